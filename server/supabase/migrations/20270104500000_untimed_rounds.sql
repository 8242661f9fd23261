-- Rounds played without time limits. A player who needs all the time they like plays with no
-- clock, so their answers have no speed to reward: a round started untimed prices every answer
-- without the speed bonus. Being untimed can only take a bonus away, never earn one, so the game
-- may ask for it freely; rounds started as before are priced as before.
--
-- The untimed start is a function of its own rather than a new argument of start_round, so that
-- start_round keeps its one signature and every caller of it its meaning.

alter table public.attempts add column untimed boolean not null default false;

create function public.start_untimed_round(p_section text, p_stage integer) returns jsonb
language plpgsql volatile security definer
set search_path = ''
as $$
declare
  v_player uuid := zentorra.current_player();
  v_round jsonb := public.start_round(p_section, p_stage);
begin
  update public.attempts set untimed = true
   where id = (v_round ->> 'attempt_id')::uuid and player = v_player;
  return v_round;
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
    -- No tier of the speed bonus reaches an endless time: an untimed round earns none.
    'points', zentorra.answer_points(
                v_correct,
                case when v_attempt.untimed then 'infinity'::double precision
                     else zentorra.priced_seconds(v_seconds, v_attempt.served_at, v_data) end,
                v_streak, v_scored or not v_paid),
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

revoke execute on function public.start_untimed_round(text, integer) from public, anon;
grant execute on function public.start_untimed_round(text, integer) to authenticated;
