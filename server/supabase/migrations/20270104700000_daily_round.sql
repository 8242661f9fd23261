-- The daily puzzle: one round a calendar day, the same five questions for every player with the
-- same content, judged and priced like a stage round but earning no stars, finished once a day.
--
-- - The day is the player's own local date, sent as YYYY-MM-DD; a date more than a day from the
--   server's own (UTC) is refused, which leaves room for every time zone.
-- - The questions come from the date and the content version by the rule the game itself follows
--   offline (core/DailyRound), step by step, so that both sides pick the same ids.
-- - Answers go through submit_answer like any round's; the finish is settled once, and a finish
--   sent again (a retry, a queued replay) answers as the first did.
-- - The days played, and the player's rest days, are kept per player and travel with the profile
--   and the recovery code; the game joins the days to its own (a union), and hands the service
--   days it played without it.

alter table public.attempts add column daily_date date; -- the day of a daily round; null otherwise

create table public.daily_days (
  player uuid not null references public.players (id) on delete cascade,
  day date not null,
  correct integer not null default 0 check (correct >= 0),
  -- The round that played the day; null for a day the game played without the service.
  attempt uuid references public.attempts (id) on delete set null,
  primary key (player, day)
);
alter table public.daily_days enable row level security;
revoke all on table public.daily_days from anon, authenticated;

-- The player's rest days (weekdays from 1 for Monday, two at most): they keep the streak, which
-- the game counts from the days and these, the same on every copy of the profile.
alter table public.players add column rest_days integer[] not null default '{}'
  check (pg_catalog.cardinality(rest_days) <= 2 and rest_days <@ array[1, 2, 3, 4, 5, 6, 7]);

-- Playable questions of the whole content, as a round of a stage counts them playable.
create function zentorra.playable_questions() returns setof public.questions
language sql stable parallel safe
as $$
  select q.* from public.questions q
   where q.status = 'approved'
      or (q.status = 'draft'
          and coalesce((select s.value = 'true'::jsonb from public.content_settings s
                         where s.key = 'include_drafts'), false))
$$;

-- A date written as YYYY-MM-DD, or null for anything else (an impossible day included).
create function zentorra.day_of(p_text text) returns date
language plpgsql immutable
as $$
declare
  v_date date;
begin
  if p_text is null or p_text !~ '^[0-9]{4}-[0-9]{2}-[0-9]{2}$' then
    return null;
  end if;
  v_date := p_text::date;
  return case when pg_catalog.to_char(v_date, 'YYYY-MM-DD') = p_text then v_date end;
exception when others then
  return null;
end
$$;

-- The playable questions as the day's rule sees them: id, section and difficulty ('' unless a text).
create function zentorra.daily_pool()
returns table (id text, section text, difficulty text)
language sql stable parallel safe
as $$
  select q.id, q.section,
         case when pg_catalog.jsonb_typeof(q.data -> 'difficulty') = 'string' then q.data ->> 'difficulty'
              else '' end
    from zentorra.playable_questions() q
$$;

-- The five ids of a day's round, in play order; empty when fewer than five sections hold a
-- playable question. Digests are ordered in the C collation, byte by byte, as the game orders them.
create function zentorra.daily_question_ids(p_date date, p_version integer) returns text[]
language plpgsql stable
as $$
declare
  v_places constant text[] := array['easy', 'easy', 'medium', 'medium', 'hard'];
  v_key constant text := pg_catalog.to_char(p_date, 'YYYY-MM-DD');
  v_day constant bigint := p_date - date '1970-01-01';
  v_sections text[];
  v_candidates text[];
  v_count bigint;
  v_ids text[] := '{}'::text[];
begin
  select pg_catalog.array_agg(s.section
                              order by pg_catalog.md5(v_key || '|' || p_version || '|' || s.section) collate "C",
                                       s.section collate "C")
    into v_sections
    from (select distinct p.section from zentorra.daily_pool() p) s;
  if coalesce(pg_catalog.cardinality(v_sections), 0) < 5 then
    return '{}'::text[];
  end if;
  for v_place in 1..5 loop
    select pg_catalog.array_agg(p.id order by pg_catalog.md5(p_version || '|' || p.id) collate "C",
                                              p.id collate "C")
      into v_candidates
      from zentorra.daily_pool() p
     where p.section = v_sections[v_place] and p.difficulty = v_places[v_place];
    -- A section without a question of the place's difficulty offers all of its questions.
    if v_candidates is null then
      select pg_catalog.array_agg(p.id order by pg_catalog.md5(p_version || '|' || p.id) collate "C",
                                                p.id collate "C")
        into v_candidates
        from zentorra.daily_pool() p
       where p.section = v_sections[v_place];
    end if;
    v_count := pg_catalog.cardinality(v_candidates);
    v_ids := v_ids || v_candidates[((v_day % v_count) + v_count) % v_count + 1];
  end loop;
  return v_ids;
end
$$;

create function public.start_daily_round(p_date text) returns jsonb
language plpgsql volatile security definer
set search_path = ''
as $$
declare
  -- Locked: a round of the day left half-way is settled into the player's points below.
  v_player public.players := zentorra.lock_player(zentorra.current_player());
  v_rules jsonb := zentorra.rules();
  v_today date := (pg_catalog.now() at time zone 'UTC')::date;
  v_date date;
  v_ids text[];
  v_questions jsonb;
  v_unpaid text[];
  v_open public.attempts;
  v_attempt uuid;
begin
  v_date := zentorra.day_of(p_date);
  if v_date is null or v_date < v_today - 1 or v_date > v_today + 1 then
    raise exception 'bad_date';
  end if;
  if exists (select 1 from public.daily_days d where d.player = v_player.id and d.day = v_date) then
    raise exception 'daily_done';
  end if;
  v_ids := zentorra.daily_question_ids(v_date, zentorra.rule_int('content_version', 1, v_rules));
  if pg_catalog.cardinality(v_ids) < 5 then
    raise exception 'daily_not_ready';
  end if;
  -- The day's rounds left half-way before: those with answers are settled as they stand (their
  -- penalties counted), those without are dropped, and what they showed pays nothing in this one. A
  -- round answered to the end is left open: its finish may still wait in the game's queue, and closing
  -- it here would lose the day that finish records.
  for v_open in
    select a.* from public.attempts a
     where a.player = v_player.id and a.daily_date = v_date and a.finished_at is null and a.current_index > 0
       and a.current_index < pg_catalog.cardinality(a.question_ids)
     order by a.created_at, a.id
       for update
  loop
    perform zentorra.settle_round(v_player.id, v_open, v_rules, false);
  end loop;
  delete from public.attempts a
   where a.player = v_player.id and a.daily_date = v_date and a.finished_at is null and a.current_index = 0;
  select coalesce(pg_catalog.array_agg(distinct x.question_id), '{}')
    into v_unpaid
    from public.attempt_answers x join public.attempts a on a.id = x.attempt
   where a.player = v_player.id and a.daily_date = v_date;
  select pg_catalog.jsonb_agg(zentorra.public_question(q.data) order by pg_catalog.array_position(v_ids, q.id))
    into v_questions
    from public.questions q where q.id = any (v_ids);
  insert into public.attempts (player, section, stage, question_ids, unpaid, daily_date)
  values (v_player.id, '', 0, v_ids, v_unpaid, v_date)
  returning id into v_attempt;
  return pg_catalog.jsonb_build_object('attempt_id', v_attempt::text, 'questions', v_questions,
                                       'daily_date', p_date);
end
$$;

-- A stage's finish is no way to end the day's round: it would pay stars to no stage and record no day.
create or replace function public.finish_round(p_attempt text) returns jsonb
language plpgsql volatile security definer
set search_path = ''
as $$
declare
  v_player public.players := zentorra.lock_player(zentorra.current_player());
  v_attempt public.attempts := zentorra.lock_attempt(v_player.id, p_attempt);
begin
  if v_attempt.daily_date is not null then
    raise exception 'bad_attempt';
  end if;
  -- A finish sent again (a retry, or a queued replay) applies nothing more.
  if v_attempt.summary is not null then
    return v_attempt.summary;
  end if;
  if v_attempt.current_index < pg_catalog.cardinality(v_attempt.question_ids) then
    raise exception 'round_not_complete';
  end if;
  return zentorra.settle_round(v_player.id, v_attempt, zentorra.rules(), true);
end
$$;

create function public.finish_daily_round(p_attempt text) returns jsonb
language plpgsql volatile security definer
set search_path = ''
as $$
declare
  v_player public.players := zentorra.lock_player(zentorra.current_player());
  v_attempt public.attempts := zentorra.lock_attempt(v_player.id, p_attempt);
  v_summary jsonb;
begin
  if v_attempt.daily_date is null then
    raise exception 'bad_attempt';
  end if;
  -- Sent again: the first finish's answer, nothing paid twice.
  if v_attempt.summary is not null then
    return v_attempt.summary;
  end if;
  if v_attempt.current_index < pg_catalog.cardinality(v_attempt.question_ids) then
    raise exception 'round_not_complete';
  end if;
  if exists (select 1 from public.daily_days d where d.player = v_player.id and d.day = v_attempt.daily_date) then
    raise exception 'daily_done';
  end if;
  v_summary := zentorra.settle_round(v_player.id, v_attempt, zentorra.rules(), false)
               || pg_catalog.jsonb_build_object('daily_date', pg_catalog.to_char(v_attempt.daily_date, 'YYYY-MM-DD'));
  -- Finished, not closed: settle_round marks a round without stars as closed by a later start.
  update public.attempts set summary = v_summary, closed = false where id = v_attempt.id;
  insert into public.daily_days (player, day, correct, attempt)
  values (v_player.id, v_attempt.daily_date, zentorra.to_int(v_summary -> 'correct'), v_attempt.id);
  return v_summary;
end
$$;

-- Days the game played without the service (before it was configured, or on another copy of the
-- profile): added, never replacing a day the service knows. They pay nothing; they only count for
-- the streak, which the game counts itself. The days as the service now holds them.
create function public.add_daily_days(p_days jsonb) returns jsonb
language plpgsql volatile security definer
set search_path = ''
as $$
declare
  v_player public.players := zentorra.lock_player(zentorra.current_player());
  v_today date := (pg_catalog.now() at time zone 'UTC')::date;
begin
  if pg_catalog.jsonb_typeof(p_days) = 'object' then
    insert into public.daily_days (player, day, correct)
    select v_player.id, zentorra.day_of(e.key),
           least(greatest(zentorra.to_int(e.value), 0), zentorra.setting_int('questions_per_stage', 5))
      from pg_catalog.jsonb_each(p_days) e
     where zentorra.day_of(e.key) <= v_today + 1
     limit 1000
    on conflict do nothing;
  end if;
  return zentorra.daily_days_of(v_player.id);
end
$$;

create function public.set_rest_days(p_days jsonb) returns jsonb
language plpgsql volatile security definer
set search_path = ''
as $$
declare
  v_player public.players := zentorra.lock_player(zentorra.current_player());
  v_days integer[];
begin
  if pg_catalog.jsonb_typeof(p_days) <> 'array' or pg_catalog.jsonb_array_length(p_days) > 2
     or exists (select 1 from pg_catalog.jsonb_array_elements(p_days) e
                 where pg_catalog.jsonb_typeof(e) <> 'number' or zentorra.to_int(e) not between 1 and 7
                    or (e #>> '{}')::numeric <> zentorra.to_int(e)) then
    raise exception 'bad_rest_days';
  end if;
  select coalesce(pg_catalog.array_agg(distinct zentorra.to_int(e) order by zentorra.to_int(e)), '{}'::integer[])
    into v_days from pg_catalog.jsonb_array_elements(p_days) e;
  update public.players set rest_days = v_days where id = v_player.id;
  return pg_catalog.to_jsonb(v_days);
end
$$;

create function zentorra.daily_days_of(p_player uuid) returns jsonb
language sql stable
as $$
  select coalesce(pg_catalog.jsonb_object_agg(pg_catalog.to_char(d.day, 'YYYY-MM-DD'), d.correct), '{}'::jsonb)
    from public.daily_days d where d.player = p_player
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
    'items', zentorra.owned_items(p.id),
    'daily_days', zentorra.daily_days_of(p.id), 'rest_days', pg_catalog.to_jsonb(p.rest_days))
  from public.players p where p.id = p_player
$$;

-- A restore moves the days with the rest of the progress: once it is marked restored, the code's
-- account, still there until the restore closes it, hands its days over to the restoring one.
create function zentorra.carry_daily_days() returns trigger
language plpgsql volatile
as $$
declare
  v_owner uuid := zentorra.code_owner(new.code_hash);
begin
  if v_owner is not null and v_owner <> new.player then
    delete from public.daily_days where player = new.player;
    insert into public.daily_days (player, day, correct)
    select new.player, d.day, d.correct from public.daily_days d where d.player = v_owner;
    update public.players set rest_days = (select o.rest_days from public.players o where o.id = v_owner)
     where id = new.player;
  end if;
  return new;
end
$$;

create trigger restore_carries_daily_days
  after update of restored_at on public.restore_previews
  for each row when (new.restored_at is not null and old.restored_at is distinct from new.restored_at)
  execute function zentorra.carry_daily_days();

revoke execute on function public.start_daily_round(text), public.finish_daily_round(text),
  public.add_daily_days(jsonb), public.set_rest_days(jsonb) from public, anon;
grant execute on function public.start_daily_round(text), public.finish_daily_round(text),
  public.add_daily_days(jsonb), public.set_rest_days(jsonb) to authenticated;
revoke execute on function zentorra.playable_questions(), zentorra.daily_pool(), zentorra.day_of(text),
  zentorra.daily_question_ids(date, integer), zentorra.daily_days_of(uuid), zentorra.carry_daily_days()
  from public;
