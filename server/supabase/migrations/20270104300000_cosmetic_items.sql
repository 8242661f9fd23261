-- Cosmetic items bought with points: an accessory for each companion and themes for the stage
-- map. The catalogue and its prices are the game rule "cosmetics", so that the client and the
-- service price an item alike; what a player owns is kept here and travels with the profile.

create table public.player_items (
  player uuid not null references public.players (id) on delete cascade,
  item text not null,
  bought_at timestamptz not null default now(),
  primary key (player, item)
);
alter table public.player_items enable row level security;
revoke all on table public.player_items from anon, authenticated;

-- The item's price from the catalogue, or null for an item the catalogue does not sell.
create function zentorra.item_price(p_item text, p_rules jsonb default zentorra.rules()) returns integer
language sql stable parallel safe
as $$
  select case when pg_catalog.jsonb_typeof(p_rules -> 'cosmetics' -> p_item -> 'price') = 'number'
              then greatest(zentorra.to_int(p_rules -> 'cosmetics' -> p_item -> 'price'), 0) end
$$;

create function zentorra.owned_items(p_player uuid) returns jsonb
language sql stable
as $$
  select coalesce(pg_catalog.jsonb_agg(i.item order by i.item), '[]'::jsonb)
    from public.player_items i where i.player = p_player
$$;

create or replace function zentorra.profile(p_player uuid) returns jsonb
language sql stable
as $$
  select pg_catalog.jsonb_build_object(
    'nickname', p.nickname, 'points', p.points, 'hints', p.hints, 'companion', p.companion,
    'language', p.language, 'sfx_enabled', p.sfx_enabled,
    'notifications_enabled', p.notifications_enabled,
    'stars', coalesce((select pg_catalog.jsonb_object_agg(s.section || ':' || s.stage, s.stars)
                         from public.stage_stars s where s.player = p.id), '{}'::jsonb),
    'scored', coalesce((select pg_catalog.jsonb_agg(q.question_id order by q.scored_at, q.question_id)
                          from public.scored_questions q where q.player = p.id), '[]'::jsonb),
    'items', zentorra.owned_items(p.id))
  from public.players p where p.id = p_player
$$;

-- Buys one item of the catalogue. Like a hint, a purchase is charged once however often its
-- client-made id is sent: a repeat answers with the current totals and charges nothing.
create function public.buy_item(p_item text, p_purchase text) returns jsonb
language plpgsql volatile security definer
set search_path = ''
as $$
declare
  v_player public.players := zentorra.lock_player(zentorra.current_player());
  v_price integer := zentorra.item_price(p_item);
begin
  if p_purchase is null or pg_catalog.char_length(p_purchase) not between 1 and 64 then
    raise exception 'bad_purchase';
  end if;
  if not exists (select 1 from public.purchases p
                  where p.player = v_player.id and p.purchase_id = p_purchase) then
    if v_price is null then
      raise exception 'unknown_item';
    end if;
    if exists (select 1 from public.player_items i where i.player = v_player.id and i.item = p_item) then
      raise exception 'already_owned';
    end if;
    if v_player.points < v_price then
      raise exception 'not_enough_points';
    end if;
    insert into public.purchases (player, purchase_id, price) values (v_player.id, p_purchase, v_price);
    insert into public.player_items (player, item) values (v_player.id, p_item);
    update public.players set points = points - v_price where id = v_player.id
    returning * into v_player;
  end if;
  return pg_catalog.jsonb_build_object('points', v_player.points, 'items', zentorra.owned_items(v_player.id));
end
$$;

revoke execute on function public.buy_item(text, text) from public, anon;
grant execute on function public.buy_item(text, text) to authenticated;
revoke execute on function zentorra.item_price(text, jsonb), zentorra.owned_items(uuid) from public;

-- A restore moves the items with the rest of the progress.
create or replace function public.restore_with_code(p_code text, p_overwrite boolean) returns jsonb
language plpgsql volatile security definer
set search_path = ''
as $$
declare
  v_caller uuid := zentorra.current_player();
  v_digest text := zentorra.code_digest(p_code);
  v_owner uuid;
  v_source public.players;
begin
  perform zentorra.check_restore_attempts(v_caller);
  -- A restore sent again because its answer was lost: the code is used up by then, yet the
  -- player must hear of the success rather than of a bad code.
  if exists (select 1 from public.restore_previews r
              where r.player = v_caller and r.code_hash = v_digest
                and r.restored_at > pg_catalog.now() - interval '15 minutes') then
    return pg_catalog.jsonb_build_object('ok', true, 'needs_confirm', false,
                                         'profile', zentorra.profile(v_caller));
  end if;
  v_owner := zentorra.code_owner(v_digest);
  if v_owner is null or not exists (
       select 1 from public.restore_previews r
        where r.player = v_caller and r.code_hash = v_digest and r.restored_at is null
          and r.previewed_at > pg_catalog.now() - interval '15 minutes') then
    raise exception 'bad_code';
  end if;
  if v_owner = v_caller then
    update public.restore_previews set restored_at = pg_catalog.now() where player = v_caller;
    return pg_catalog.jsonb_build_object('ok', true, 'needs_confirm', false,
                                         'profile', zentorra.profile(v_caller));
  end if;
  -- Progress of this device's own account is only replaced when the player said so.
  if not coalesce(p_overwrite, false) and exists (
       select 1 from public.players p
        where p.id = v_caller
          and (p.points > 0
               or exists (select 1 from public.stage_stars s where s.player = p.id)
               or exists (select 1 from public.scored_questions q where q.player = p.id))) then
    return pg_catalog.jsonb_build_object('ok', false, 'needs_confirm', true);
  end if;

  -- The accounts first, in one order, then the source's progress: closing an account takes its
  -- user before its player row, and two restores may close each other's; taking the rows in
  -- any other order deadlocks against them.
  perform 1 from auth.users u where u.id in (v_caller, v_owner) order by u.id for update;
  select * into v_source from public.players where id = v_owner for update;
  if not found then
    -- Another device restored the same code meanwhile and closed the account it came from.
    raise exception 'bad_code';
  end if;
  insert into public.players (id, nickname, points, hints, companion)
  values (v_caller, v_source.nickname, v_source.points, v_source.hints, v_source.companion)
  on conflict (id) do update
    set nickname = excluded.nickname, points = excluded.points, hints = excluded.hints,
        companion = excluded.companion;
  delete from public.stage_stars where player = v_caller;
  delete from public.scored_questions where player = v_caller;
  delete from public.attempts where player = v_caller;
  insert into public.stage_stars (player, section, stage, stars)
  select v_caller, s.section, s.stage, s.stars from public.stage_stars s where s.player = v_owner;
  insert into public.scored_questions (player, question_id, scored_at)
  select v_caller, q.question_id, q.scored_at from public.scored_questions q where q.player = v_owner;
  insert into public.purchases (player, purchase_id, price)
  select v_caller, p.purchase_id, p.price from public.purchases p where p.player = v_owner
  on conflict do nothing;
  delete from public.player_items where player = v_caller;
  insert into public.player_items (player, item, bought_at)
  select v_caller, i.item, i.bought_at from public.player_items i where i.player = v_owner;
  update public.restore_previews set restored_at = pg_catalog.now() where player = v_caller;
  -- The progress moves: the old account is closed, its code with it, so that one code cannot
  -- copy the same progress onto several devices.
  delete from auth.users where id = v_owner;
  return pg_catalog.jsonb_build_object('ok', true, 'needs_confirm', false,
                                       'profile', zentorra.profile(v_caller));
end
$$;
