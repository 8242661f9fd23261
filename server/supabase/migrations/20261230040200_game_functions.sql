-- The game's functions on the REST surface. Each one is security definer with an empty search
-- path, works on the calling player's rows only, and reports a refusal as the message of a raised
-- exception: a machine code the game maps to its own text.

create function zentorra.current_player() returns uuid
language plpgsql stable
as $$
declare
  v_uid uuid := auth.uid();
begin
  if v_uid is null then
    raise exception 'not_authenticated';
  end if;
  return v_uid;
end
$$;

create function zentorra.profile(p_player uuid) returns jsonb
language sql stable
as $$
  select pg_catalog.jsonb_build_object(
    'nickname', p.nickname, 'points', p.points, 'hints', p.hints, 'companion', p.companion,
    'language', p.language, 'sfx_enabled', p.sfx_enabled,
    'notifications_enabled', p.notifications_enabled,
    'stars', coalesce((select pg_catalog.jsonb_object_agg(s.section || ':' || s.stage, s.stars)
                         from public.stage_stars s where s.player = p.id), '{}'::jsonb),
    'scored', coalesce((select pg_catalog.jsonb_agg(q.question_id order by q.scored_at, q.question_id)
                          from public.scored_questions q where q.player = p.id), '[]'::jsonb))
  from public.players p where p.id = p_player
$$;

-- The player's row; "no_player" before a profile exists.
create function zentorra.find_player(p_player uuid) returns public.players
language plpgsql stable
as $$
declare
  v_row public.players;
begin
  select * into v_row from public.players where id = p_player;
  if not found then
    raise exception 'no_player';
  end if;
  return v_row;
end
$$;

-- The same, locked for the rest of the call, for functions that change it.
create function zentorra.lock_player(p_player uuid) returns public.players
language plpgsql volatile
as $$
declare
  v_row public.players;
begin
  select * into v_row from public.players where id = p_player for update;
  if not found then
    raise exception 'no_player';
  end if;
  return v_row;
end
$$;

create function zentorra.valid_nickname(p_nickname text) returns text
language plpgsql immutable
as $$
declare
  v_nick text := pg_catalog.regexp_replace(coalesce(p_nickname, ''),
                                           '^[\x01-\x20]+|[\x01-\x20]+$', '', 'g');
begin
  -- Letters and numbers of any script, the combining marks those scripts write with, space,
  -- underscore and hyphen.
  if pg_catalog.char_length(v_nick) between 2 and 16
     and v_nick ~ ('^[[:alnum:] _\u0300-\u036f\u0483-\u0489\u0591-\u05bd\u05bf\u05c1\u05c2\u05c4'
                   '\u05c5\u05c7\u0610-\u061a\u064b-\u065f\u0670\u06d6-\u06dc\u06df-\u06e4\u06e7'
                   '\u06e8\u06ea-\u06ed\u0900-\u0903\u093a-\u094f\u0e31\u0e34-\u0e3a\u0e47-\u0e4e'
                   '\u1ab0-\u1aff\u1dc0-\u1dff\u20d0-\u20ff\ufe20-\ufe2f-]+$') collate "C.utf8"
  then
    return v_nick;
  end if;
  return null;
end
$$;

create function zentorra.completed_stages(p_player uuid) returns integer
language sql stable
as $$
  select pg_catalog.count(*)::integer from public.stage_stars s where s.player = p_player
$$;

-- The caller's attempt, locked; refused when it is not theirs or does not exist.
create function zentorra.lock_attempt(p_player uuid, p_attempt text) returns public.attempts
language plpgsql volatile
as $$
declare
  v_row public.attempts;
begin
  if p_attempt is null
     or p_attempt !~* '^[0-9a-f]{8}-?[0-9a-f]{4}-?[0-9a-f]{4}-?[0-9a-f]{4}-?[0-9a-f]{12}$' then
    raise exception 'bad_attempt';
  end if;
  select * into v_row from public.attempts
   where id = p_attempt::uuid and player = p_player for update;
  if not found then
    raise exception 'bad_attempt';
  end if;
  return v_row;
end
$$;

revoke execute on all functions in schema zentorra from public;

create function public.get_profile() returns jsonb
language plpgsql stable security definer
set search_path = ''
as $$
declare
  v_profile jsonb := zentorra.profile(zentorra.current_player());
begin
  if v_profile is null then
    raise exception 'no_player';
  end if;
  return v_profile;
end
$$;

create function public.ensure_player(p_nickname text, p_language text) returns jsonb
language plpgsql volatile security definer
set search_path = ''
as $$
declare
  v_player uuid := zentorra.current_player();
  v_nick text := zentorra.valid_nickname(p_nickname);
  v_language text := case when p_language in ('ar', 'tr', 'en') then p_language else 'en' end;
begin
  if v_nick is null then
    raise exception 'bad_nickname';
  end if;
  insert into public.players (id, nickname, language, hints)
  values (v_player, v_nick, v_language, zentorra.rule_int('starting_hints', 3))
  on conflict (id) do update set nickname = excluded.nickname, language = excluded.language;
  return zentorra.profile(v_player);
end
$$;

create function public.set_companion(p_id text) returns void
language plpgsql volatile security definer
set search_path = ''
as $$
declare
  v_player public.players := zentorra.lock_player(zentorra.current_player());
  v_needed integer;
begin
  if p_id is null or p_id not in ('bilo', 'mira', 'rafi', 'sami') then
    raise exception 'unknown_character';
  end if;
  v_needed := coalesce(
    (select case when pg_catalog.jsonb_typeof(r -> p_id) = 'number'
                 then pg_catalog.trunc((r ->> p_id)::numeric)::integer end
       from (select zentorra.rules() -> 'characters_unlock_at_completed_stages' as r) u
      where pg_catalog.jsonb_typeof(r) = 'object'),
    9999);
  if zentorra.completed_stages(v_player.id) < v_needed then
    raise exception 'locked';
  end if;
  update public.players set companion = p_id where id = v_player.id;
end
$$;

create function public.start_round(p_section text, p_stage integer) returns jsonb
language plpgsql volatile security definer
set search_path = ''
as $$
declare
  v_player public.players := zentorra.find_player(zentorra.current_player());
  v_needed integer := zentorra.setting_int('questions_per_stage', 5);
  v_ids text[];
  v_questions jsonb;
  v_attempt uuid;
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
  -- Rounds left unfinished a day ago will never be finished; they only take room.
  delete from public.attempts a
   where a.player = v_player.id and a.finished_at is null
     and a.created_at < pg_catalog.now() - interval '1 day';
  insert into public.attempts (player, section, stage, question_ids)
  values (v_player.id, p_section, p_stage, v_ids)
  returning id into v_attempt;
  return pg_catalog.jsonb_build_object('attempt_id', v_attempt::text, 'questions', v_questions);
end
$$;

create function public.submit_answer(p_attempt text, p_question text, p_response jsonb,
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
  v_seconds double precision;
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
  v_correct := zentorra.is_correct(v_data, p_response, coalesce(p_lang, 'en'));
  v_streak := case when v_correct then v_attempt.streak + 1 else 0 end;
  v_scored := exists (select 1 from public.scored_questions s
                       where s.player = v_player and s.question_id = p_question);
  v_result := pg_catalog.jsonb_build_object(
    'correct', v_correct,
    'points', zentorra.answer_points(v_correct, v_seconds, v_streak, v_scored),
    'already_scored', v_scored,
    'streak', v_streak,
    'correct_response', coalesce(v_data -> 'answer', 'null'::jsonb));
  insert into public.attempt_answers (attempt, position, question_id, correct, client_seconds,
                                      response, result)
  values (v_attempt.id, v_attempt.current_index, p_question, v_correct, v_seconds, p_response,
          v_result);
  update public.attempts set current_index = current_index + 1, streak = v_streak
   where id = v_attempt.id;
  return v_result;
end
$$;

create function public.finish_round(p_attempt text) returns jsonb
language plpgsql volatile security definer
set search_path = ''
as $$
declare
  v_player public.players := zentorra.lock_player(zentorra.current_player());
  v_attempt public.attempts := zentorra.lock_attempt(v_player.id, p_attempt);
  v_correct integer;
  v_answered integer;
  v_answer_points integer;
  v_newly jsonb;
  v_passed boolean;
  v_stars integer;
  v_old_stars integer;
  v_bonus integer;
  v_points integer;
  v_summary jsonb;
  v_rules jsonb := zentorra.rules();
begin
  -- A finish sent again (a retry, or a queued replay) applies nothing more.
  if v_attempt.summary is not null then
    return v_attempt.summary;
  end if;
  if v_attempt.current_index < pg_catalog.cardinality(v_attempt.question_ids) then
    raise exception 'round_not_complete';
  end if;
  select pg_catalog.count(*) filter (where a.correct), pg_catalog.count(*),
         greatest(0, coalesce(pg_catalog.sum(zentorra.to_int(a.result -> 'points' -> 'total')), 0)),
         coalesce(pg_catalog.jsonb_agg(a.question_id order by a.position)
                    filter (where a.correct and not (a.result ->> 'already_scored')::boolean),
                  '[]'::jsonb)
    into v_correct, v_answered, v_answer_points, v_newly
    from public.attempt_answers a where a.attempt = v_attempt.id;
  v_passed := zentorra.passed(v_correct, v_rules);
  v_stars := case when v_passed then zentorra.stars_for(v_correct, v_rules) else 0 end;
  v_old_stars := coalesce((select s.stars from public.stage_stars s
                            where s.player = v_player.id and s.section = v_attempt.section
                              and s.stage = v_attempt.stage), 0);
  v_bonus := zentorra.stage_bonus(v_old_stars, v_stars, v_rules);

  insert into public.scored_questions (player, question_id)
  select v_player.id, e from pg_catalog.jsonb_array_elements_text(v_newly) e
  on conflict do nothing;
  if v_passed then
    insert into public.stage_stars (player, section, stage, stars)
    values (v_player.id, v_attempt.section, v_attempt.stage, v_stars)
    on conflict (player, section, stage)
      do update set stars = greatest(public.stage_stars.stars, excluded.stars);
  end if;
  v_points := greatest(0, v_player.points::bigint + v_answer_points + v_bonus)::integer;
  update public.players set points = v_points where id = v_player.id;

  v_summary := pg_catalog.jsonb_build_object(
    'attempt_id', v_attempt.id::text, 'section_id', v_attempt.section, 'stage', v_attempt.stage,
    'correct', v_correct, 'wrong', v_answered - v_correct, 'passed', v_passed, 'stars', v_stars,
    'old_stars', v_old_stars, 'answer_points', v_answer_points, 'stage_bonus', v_bonus,
    'total_points', v_answer_points + v_bonus, 'newly_scored', v_newly,
    'hints_used', v_attempt.hints_used, 'points_now', v_points);
  update public.attempts set summary = v_summary, finished_at = pg_catalog.now()
   where id = v_attempt.id;
  return v_summary;
end
$$;

create function public.buy_hint(p_purchase text) returns jsonb
language plpgsql volatile security definer
set search_path = ''
as $$
declare
  v_player public.players := zentorra.lock_player(zentorra.current_player());
  v_price integer := greatest(zentorra.rule_int('hint_price', 15), 0);
begin
  if p_purchase is null or pg_catalog.char_length(p_purchase) not between 1 and 64 then
    raise exception 'bad_purchase';
  end if;
  -- A purchase id already applied buys nothing more; the answer is the current totals.
  if not exists (select 1 from public.purchases p
                  where p.player = v_player.id and p.purchase_id = p_purchase) then
    if v_player.points < v_price then
      raise exception 'not_enough_points';
    end if;
    insert into public.purchases (player, purchase_id, price)
    values (v_player.id, p_purchase, v_price);
    update public.players set points = points - v_price, hints = hints + 1
     where id = v_player.id
    returning * into v_player;
  end if;
  return pg_catalog.jsonb_build_object('points', v_player.points, 'hints', v_player.hints);
end
$$;

create function public.use_hint(p_attempt text, p_question text, p_step integer, p_lang text,
                                p_state jsonb)
returns jsonb
language plpgsql volatile security definer
set search_path = ''
as $$
declare
  v_player public.players := zentorra.lock_player(zentorra.current_player());
  v_attempt public.attempts := zentorra.lock_attempt(v_player.id, p_attempt);
  v_data jsonb;
  v_hint jsonb;
begin
  if v_attempt.finished_at is not null
     or p_question is distinct from v_attempt.question_ids[v_attempt.current_index + 1] then
    raise exception 'not_current_question';
  end if;
  -- A request repeated for the same step is answered again without a second charge.
  select h.data into v_hint from public.attempt_hints h
   where h.attempt = v_attempt.id and h.question_id = p_question and h.step = coalesce(p_step, 0);
  if found then
    return v_hint;
  end if;
  if v_player.hints < 1 then
    raise exception 'no_hints';
  end if;
  select q.data into v_data from public.questions q where q.id = p_question;
  v_hint := zentorra.hint_for(v_data, p_state, coalesce(p_lang, 'en'));
  if v_hint = '{}'::jsonb then
    -- Nothing left to reveal: nothing is charged.
    raise exception 'nothing_to_reveal';
  end if;
  update public.players set hints = hints - 1 where id = v_player.id;
  update public.attempts set hints_used = hints_used + 1 where id = v_attempt.id;
  insert into public.attempt_hints (attempt, question_id, step, data)
  values (v_attempt.id, p_question, coalesce(p_step, 0), v_hint);
  return v_hint;
end
$$;

create function public.delete_my_data() returns void
language plpgsql volatile security definer
set search_path = ''
as $$
begin
  -- Every table of the game hangs off the auth user, so this one row takes all of them along.
  delete from auth.users where id = zentorra.current_player();
end
$$;

revoke execute on function public.get_profile(), public.ensure_player(text, text),
  public.set_companion(text), public.start_round(text, integer),
  public.submit_answer(text, text, jsonb, double precision, text), public.finish_round(text),
  public.buy_hint(text), public.use_hint(text, text, integer, text, jsonb),
  public.delete_my_data() from public, anon;
grant execute on function public.get_profile(), public.ensure_player(text, text),
  public.set_companion(text), public.start_round(text, integer),
  public.submit_answer(text, text, jsonb, double precision, text), public.finish_round(text),
  public.buy_hint(text), public.use_hint(text, text, integer, text, jsonb),
  public.delete_my_data() to authenticated;
revoke execute on all functions in schema zentorra from public;
