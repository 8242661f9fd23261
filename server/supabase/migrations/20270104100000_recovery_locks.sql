-- Recovery and account deletion, mended: one lock order for the accounts a restore touches and
-- the one a deletion closes, a bounded search for a free code, and a deletion that asks who is
-- calling before it plans its statement.

create or replace function public.create_recovery_code() returns text
language plpgsql volatile security definer
set search_path = ''
as $$
declare
  v_player public.players := zentorra.lock_player(zentorra.current_player());
  v_code text;
begin
  -- Twelve letters of 31 make a taken code all but impossible; a few draws are plenty, and a
  -- run of them all taken means something else is wrong.
  for v_draw in 1..8 loop
    v_code := zentorra.new_code();
    begin
      -- A new code replaces the player's previous one.
      insert into public.recovery_codes (player, code_hash, expires_at)
      values (v_player.id, zentorra.code_digest(v_code), pg_catalog.now() + interval '30 days')
      on conflict (player) do update
        set code_hash = excluded.code_hash, created_at = excluded.created_at,
            expires_at = excluded.expires_at;
      return v_code;
    exception when unique_violation then
      -- Another player holds the same code: draw again.
    end;
  end loop;
  raise exception 'no_free_code';
end
$$;

create or replace function public.delete_my_data() returns void
language plpgsql volatile security definer
set search_path = ''
as $$
declare
  -- Asked once, before any statement: in a statement's condition the planner may ask it while
  -- planning, and a check of the function without a caller then fails where no call would.
  v_player uuid := zentorra.current_player();
begin
  -- Every table of the game hangs off the auth user, so this one row takes all of them along.
  delete from auth.users where id = v_player;
end
$$;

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
  update public.restore_previews set restored_at = pg_catalog.now() where player = v_caller;
  -- The progress moves: the old account is closed, its code with it, so that one code cannot
  -- copy the same progress onto several devices.
  delete from auth.users where id = v_owner;
  return pg_catalog.jsonb_build_object('ok', true, 'needs_confirm', false,
                                       'profile', zentorra.profile(v_caller));
end
$$;
