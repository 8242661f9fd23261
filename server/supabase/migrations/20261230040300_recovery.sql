-- Recovery codes: a player creates a code on one device and restores the progress on another.
-- Codes are XXXX-XXXX-XXXX from an alphabet without look-alike characters, stored as digests only,
-- expire, and a player who guesses wrong too often is refused for a while. A code can only be
-- restored right after a successful preview, so guessing goes through the counted preview alone.

create function zentorra.code_alphabet() returns text
language sql immutable
as $$ select 'ABCDEFGHJKMNPQRSTUVWXYZ23456789'::text $$;

-- A code as typed: case, dashes and spaces do not matter. Null when it cannot be a code.
create function zentorra.code_digest(p_code text) returns text
language sql immutable
as $$
  select case
    when c ~ ('^[' || zentorra.code_alphabet() || ']{12}$')
      then pg_catalog.encode(pg_catalog.sha256(pg_catalog.convert_to(c, 'UTF8')), 'hex')
  end
  from (select pg_catalog.upper(pg_catalog.regexp_replace(coalesce(p_code, ''), '[\s-]', '', 'g'))
          as c) n
$$;

create function zentorra.new_code() returns text
language plpgsql volatile
as $$
declare
  v_alphabet text := zentorra.code_alphabet();
  v_size integer := pg_catalog.char_length(zentorra.code_alphabet());
  v_code text := '';
  v_bytes bytea;
  v_byte integer;
begin
  while pg_catalog.char_length(v_code) < 12 loop
    -- The random bytes of a version 4 UUID (the version and variant bytes carry fixed bits),
    -- kept only below the largest multiple of the alphabet's size so that no letter is favoured.
    v_bytes := pg_catalog.decode(pg_catalog.replace(pg_catalog.gen_random_uuid()::text, '-', ''), 'hex');
    for i in 0..15 loop
      continue when i in (6, 8);
      v_byte := pg_catalog.get_byte(v_bytes, i);
      if v_byte < 256 - 256 % v_size and pg_catalog.char_length(v_code) < 12 then
        v_code := v_code || pg_catalog.substr(v_alphabet, v_byte % v_size + 1, 1);
      end if;
    end loop;
  end loop;
  return pg_catalog.substr(v_code, 1, 4) || '-' || pg_catalog.substr(v_code, 5, 4) || '-'
      || pg_catalog.substr(v_code, 9, 4);
end
$$;

create function zentorra.check_restore_attempts(p_player uuid) returns void
language plpgsql volatile
as $$
begin
  -- One check of a player at a time, held to the end of the call: guesses sent all at once would
  -- otherwise each count the failures before any of them is recorded.
  perform pg_catalog.pg_advisory_xact_lock(pg_catalog.hashtextextended('restore:' || p_player::text, 0));
  if (select pg_catalog.count(*) from public.restore_attempts r
       where r.player = p_player and r.attempted_at > pg_catalog.now() - interval '1 hour') >= 5 then
    raise exception 'too_many_attempts';
  end if;
end
$$;

-- The owner of a live code with this digest, or null.
create function zentorra.code_owner(p_digest text) returns uuid
language sql stable
as $$
  select c.player from public.recovery_codes c
   where c.code_hash = p_digest and c.expires_at > pg_catalog.now()
$$;

revoke execute on all functions in schema zentorra from public;

create function public.create_recovery_code() returns text
language plpgsql volatile security definer
set search_path = ''
as $$
declare
  v_player public.players := zentorra.lock_player(zentorra.current_player());
  v_code text;
begin
  loop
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
end
$$;

create function public.preview_recovery(p_code text) returns jsonb
language plpgsql volatile security definer
set search_path = ''
as $$
declare
  v_caller uuid := zentorra.current_player();
  v_digest text := zentorra.code_digest(p_code);
  v_owner uuid;
begin
  perform zentorra.check_restore_attempts(v_caller);
  v_owner := zentorra.code_owner(v_digest);
  if v_owner is null then
    insert into public.restore_attempts (player) values (v_caller);
    return pg_catalog.jsonb_build_object('found', false);
  end if;
  insert into public.restore_previews (player, code_hash) values (v_caller, v_digest)
  on conflict (player) do update set code_hash = excluded.code_hash,
                                     previewed_at = excluded.previewed_at, restored_at = null;
  return pg_catalog.jsonb_build_object(
    'found', true,
    'saved', (select pg_catalog.jsonb_build_object('nickname', p.nickname, 'points', p.points,
                                                   'stages', zentorra.completed_stages(p.id))
                from public.players p where p.id = v_owner));
end
$$;

create function public.restore_with_code(p_code text, p_overwrite boolean) returns jsonb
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

revoke execute on function public.create_recovery_code(), public.preview_recovery(text),
  public.restore_with_code(text, boolean) from public, anon;
grant execute on function public.create_recovery_code(), public.preview_recovery(text),
  public.restore_with_code(text, boolean) to authenticated;
