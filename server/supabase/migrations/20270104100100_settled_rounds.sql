-- Rounds a player leaves are closed, not forgotten. Every answer's reply shows the right answer,
-- so a round answered wrongly and left would otherwise teach a fresh round of the same stage for
-- nothing, its penalties counted only at a finish that never came.
--
-- - Starting a round closes the player's rounds of that stage left half-way, as they stand: every
--   judged answer priced, penalties included, no stars. A round answered to the end stays open for
--   its finish, which may be waiting in the game's queue of undelivered calls. Rounds that hold
--   answers are never dropped: past their age, or beyond the few kept open (rounds answered to
--   the end are kept as few as those left half-way), they are closed too. Rounds without an
--   answer are dropped as before.
-- - What a closed round showed pays nothing in the next round of its stage: its questions, and
--   those it was itself not to pay for, earn no points there and are not scored, though a right
--   answer still counts for that round's stars. The same holds for a question answered in
--   another round still open.
--
-- A child who finishes a round badly and plays the stage again is priced as before.

alter table public.attempts
  add column closed boolean not null default false,        -- ended by a later start, not a finish
  add column handed_on boolean not null default false,     -- its lessons passed to a next round
  add column unpaid text[] not null default '{}';          -- questions this round does not pay for
alter table public.attempt_answers add column paid boolean not null default true;
-- Open rounds are looked up per player at every answer.
create index attempts_open on public.attempts (player) where finished_at is null;

-- Settles a round of a player whose row the caller holds locked: the points of its priced answers
-- and, when it earns stars (a finished round answered to the end), its stars and their bonus.
-- The summary, also kept.
create function zentorra.settle_round(p_player uuid, p_attempt public.attempts, p_rules jsonb,
                                      p_stars boolean)
returns jsonb
language plpgsql volatile
as $$
declare
  v_correct integer;
  v_answered integer;
  v_answer_points bigint;
  v_newly jsonb;
  v_passed boolean;
  v_stars integer;
  v_old_stars integer;
  v_bonus bigint;
  v_points integer;
  v_summary jsonb;
begin
  -- A question pays once, whatever rounds of the stage ran side by side: what an answer was worth
  -- when it came counts only if no round settled since has scored its question. The player's
  -- lock, held by the caller, puts every settling of the player in one order.
  select pg_catalog.count(*) filter (where a.correct), pg_catalog.count(*),
         greatest(0, coalesce(pg_catalog.sum(zentorra.to_int(a.result -> 'points' -> 'total'))
                                filter (where s.question_id is null), 0)),
         coalesce(pg_catalog.jsonb_agg(a.question_id order by a.position)
                    filter (where a.correct and a.paid and s.question_id is null),
                  '[]'::jsonb)
    into v_correct, v_answered, v_answer_points, v_newly
    from public.attempt_answers a
    left join public.scored_questions s on s.player = p_player and s.question_id = a.question_id
   where a.attempt = p_attempt.id;
  v_passed := p_stars and zentorra.passed(v_correct, p_rules);
  v_stars := case when v_passed then zentorra.stars_for(v_correct, p_rules) else 0 end;
  v_old_stars := coalesce((select s.stars from public.stage_stars s
                            where s.player = p_player and s.section = p_attempt.section
                              and s.stage = p_attempt.stage), 0);
  v_bonus := zentorra.stage_bonus(v_old_stars, v_stars, p_rules);

  insert into public.scored_questions (player, question_id)
  select p_player, e from pg_catalog.jsonb_array_elements_text(v_newly) e
  on conflict do nothing;
  if v_passed then
    insert into public.stage_stars (player, section, stage, stars)
    values (p_player, p_attempt.section, p_attempt.stage, v_stars)
    on conflict (player, section, stage)
      do update set stars = greatest(public.stage_stars.stars, excluded.stars);
  end if;
  -- Held within the column's range, as the game holds its own total.
  update public.players
     set points = least(greatest(0, points::bigint + v_answer_points + v_bonus), 2147483647)::integer
   where id = p_player
  returning points into v_points;

  v_summary := pg_catalog.jsonb_build_object(
    'attempt_id', p_attempt.id::text, 'section_id', p_attempt.section, 'stage', p_attempt.stage,
    'correct', v_correct, 'wrong', v_answered - v_correct, 'passed', v_passed, 'stars', v_stars,
    'old_stars', v_old_stars, 'answer_points', v_answer_points, 'stage_bonus', v_bonus,
    'total_points', v_answer_points + v_bonus, 'newly_scored', v_newly,
    'hints_used', p_attempt.hints_used, 'points_now', v_points);
  update public.attempts set summary = v_summary, finished_at = pg_catalog.now(), closed = not p_stars
   where id = p_attempt.id;
  return v_summary;
end
$$;

revoke execute on function zentorra.settle_round(uuid, public.attempts, jsonb, boolean) from public;

create or replace function public.finish_round(p_attempt text) returns jsonb
language plpgsql volatile security definer
set search_path = ''
as $$
declare
  v_player public.players := zentorra.lock_player(zentorra.current_player());
  v_attempt public.attempts := zentorra.lock_attempt(v_player.id, p_attempt);
begin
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

create or replace function public.start_round(p_section text, p_stage integer) returns jsonb
language plpgsql volatile security definer
set search_path = ''
as $$
declare
  -- Locked: rounds left open are settled into the player's points below.
  v_player public.players := zentorra.lock_player(zentorra.current_player());
  v_needed integer := zentorra.setting_int('questions_per_stage', 5);
  v_rules jsonb := zentorra.rules();
  v_ids text[];
  v_questions jsonb;
  v_attempt uuid;
  v_open public.attempts;
  v_unpaid text[];
begin
  if p_stage is null or not exists (select 1 from public.sections s where s.id = p_section)
     or p_stage < 1 or p_stage > zentorra.stages_of(p_section) then
    raise exception 'bad_stage';
  end if;
  if p_stage > 1 and not exists (
       select 1 from public.stage_stars s
        where s.player = v_player.id and s.section = p_section and s.stage = p_stage - 1) then
    raise exception 'stage_locked';
  end if;
  select pg_catalog.array_agg(q.id order by q.n), pg_catalog.jsonb_agg(q.shown order by q.n)
    into v_ids, v_questions
    from (select s.id, zentorra.public_question(s.data) as shown,
                 pg_catalog.row_number() over (order by s.sort_order, s.id) as n
            from zentorra.stage_questions(p_section, p_stage) s
           limit v_needed) q;
  if coalesce(pg_catalog.cardinality(v_ids), 0) < v_needed or v_needed < 1 then
    raise exception 'stage_not_ready';
  end if;
  -- Open rounds that hold answers, or lessons of a closed round: those of this stage left
  -- half-way, those past their age (a day for a round left half-way, a month for one answered to
  -- the end), and those beyond the newest few of their kind.
  for v_open in
    select a.* from public.attempts a
     where a.player = v_player.id and a.finished_at is null
       and (a.current_index > 0 or pg_catalog.cardinality(a.unpaid) > 0)
       and ((a.section = p_section and a.stage = p_stage and a.current_index > 0
             and a.current_index < pg_catalog.cardinality(a.question_ids))
            or a.created_at < pg_catalog.now() - case
                 when a.current_index < pg_catalog.cardinality(a.question_ids) then interval '1 day'
                 else interval '30 days' end
            or a.id in (select o.id from public.attempts o
                         where o.player = v_player.id and o.finished_at is null
                           and (o.current_index < pg_catalog.cardinality(o.question_ids))
                               = (a.current_index < pg_catalog.cardinality(a.question_ids))
                         order by o.created_at desc, o.id desc
                        offset zentorra.open_rounds_kept() - 1))
       and not (a.section = p_section and a.stage = p_stage and a.current_index = 0)
     order by a.created_at, a.id
       for update
  loop
    perform zentorra.settle_round(v_player.id, v_open, v_rules, false);
  end loop;
  -- What the closed rounds of this stage showed, and what the open ones are not to pay for.
  select coalesce(pg_catalog.array_agg(distinct u.question), '{}')
    into v_unpaid
    from public.attempts a
   cross join lateral (select x.question_id from public.attempt_answers x where x.attempt = a.id
                       union select e from pg_catalog.unnest(a.unpaid) e) u(question)
   where a.player = v_player.id and a.section = p_section and a.stage = p_stage
     and ((a.closed and not a.handed_on) or a.finished_at is null)
     and (a.finished_at is not null or a.current_index = 0);
  update public.attempts set handed_on = true
   where player = v_player.id and section = p_section and stage = p_stage and closed and not handed_on;
  -- Rounds without an answer are only dropped: the newest few stay open beside the new one, and
  -- none older than a day.
  delete from public.attempts a
   where a.player = v_player.id and a.finished_at is null and a.current_index = 0
     and (a.created_at < pg_catalog.now() - interval '1 day'
          or a.id in (select o.id from public.attempts o
                       where o.player = v_player.id and o.finished_at is null and o.current_index = 0
                       order by o.created_at desc, o.id desc
                      offset zentorra.open_rounds_kept() - 1));
  insert into public.attempts (player, section, stage, question_ids, unpaid)
  values (v_player.id, p_section, p_stage, v_ids, v_unpaid)
  returning id into v_attempt;
  return pg_catalog.jsonb_build_object('attempt_id', v_attempt::text, 'questions', v_questions);
end
$$;

create or replace function public.submit_answer(p_attempt text, p_question text, p_response jsonb,
                                                p_client_seconds double precision, p_lang text)
returns jsonb
language plpgsql volatile security definer
set search_path = ''
as $$
declare
  v_player uuid := zentorra.current_player();
  v_attempt public.attempts := zentorra.lock_attempt(v_player, p_attempt);
  v_data jsonb;
  v_correct boolean;
  v_streak integer;
  v_scored boolean;
  v_paid boolean;
  v_seconds double precision;
  v_response jsonb := case when pg_catalog.octet_length(p_response::text) <= zentorra.response_bytes_kept()
                           then p_response end;
  v_result jsonb;
begin
  -- The same answer sent again (its reply was lost) gets the reply it had; any other question
  -- than the current one is refused.
  if v_attempt.current_index > 0
     and v_attempt.question_ids[v_attempt.current_index] = p_question then
    select a.result into v_result from public.attempt_answers a
     where a.attempt = v_attempt.id and a.position = v_attempt.current_index - 1;
    return v_result;
  end if;
  if v_attempt.finished_at is not null
     or v_attempt.current_index >= pg_catalog.cardinality(v_attempt.question_ids) then
    raise exception 'round_complete';
  end if;
  if p_question is distinct from v_attempt.question_ids[v_attempt.current_index + 1] then
    raise exception 'not_current_question';
  end if;
  select q.data into v_data from public.questions q where q.id = p_question;
  if v_data is null then
    raise exception 'not_current_question';
  end if;
  v_seconds := case when p_client_seconds is null or p_client_seconds = 'NaN'::double precision
                         or p_client_seconds < 0 then 0 else p_client_seconds end;
  -- A response larger than any answer is judged and kept as none at all.
  v_correct := zentorra.is_correct(v_data, v_response, coalesce(p_lang, 'en'));
  v_streak := case when v_correct then v_attempt.streak + 1 else 0 end;
  v_scored := exists (select 1 from public.scored_questions s
                       where s.player = v_player and s.question_id = p_question);
  -- Shown its answer in a round closed before this one, or in another round still open: this
  -- one learns nothing it did not know.
  v_paid := not (p_question = any (v_attempt.unpaid)) and not exists (select 1 from public.attempt_answers x
                          join public.attempts o on o.id = x.attempt
                         where o.player = v_player and o.finished_at is null and o.id <> v_attempt.id
                           and x.question_id = p_question);
  v_result := pg_catalog.jsonb_build_object(
    'correct', v_correct,
    'points', zentorra.answer_points(
                v_correct, zentorra.priced_seconds(v_seconds, v_attempt.served_at, v_data), v_streak,
                v_scored or not v_paid),
    'already_scored', v_scored,
    'streak', v_streak,
    'correct_response', coalesce(v_data -> 'answer', 'null'::jsonb));
  insert into public.attempt_answers (attempt, position, question_id, correct, client_seconds,
                                      response, result, paid)
  values (v_attempt.id, v_attempt.current_index, p_question, v_correct, v_seconds, v_response,
          v_result, v_paid);
  update public.attempts
     set current_index = current_index + 1, streak = v_streak, served_at = pg_catalog.now()
   where id = v_attempt.id;
  return v_result;
end
$$;
