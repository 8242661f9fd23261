-- What a player cannot get out of the service: pay twice for a question by running rounds of one
-- stage side by side, keep rounds or responses without end, earn a speed bonus by claiming it, or
-- break a finish at the top of the points range.
begin;
select plan(17);

create temp table correct_play (n integer, question text, response jsonb);
insert into correct_play values
  (1, 'l1-choice3', '0'), (2, 'l1-input', '"Paris"'), (3, 'l1-letters', '"MOON"'),
  (4, 'l1-diff', '[1, 4]'), (5, 'l1-choice', '2');

-- Three rounds of stage 1, every one answered right question by question before any is finished.
select tests.new_player('Farmer') as farmer \gset
create temp table farm as
select n, tests.rpc($$public.start_round('logic', 1)$$) ->> 'attempt_id' as attempt
  from generate_series(1, 3) n;
do $$
declare
  v_play record;
  v_round record;
begin
  for v_play in select * from correct_play order by n loop
    for v_round in select * from farm order by n loop
      perform tests.answer(v_round.attempt, v_play.question, v_play.response);
    end loop;
  end loop;
end
$$;
select tests.rpc(format('public.finish_round(%L)', (select attempt from farm where n = 1))) as first \gset
select tests.rpc(format('public.finish_round(%L)', (select attempt from farm where n = 2))) as second \gset
select tests.rpc(format('public.finish_round(%L)', (select attempt from farm where n = 3))) as third \gset
select is(:'first'::jsonb -> 'answer_points', '50'::jsonb, 'the first finish pays the five questions');
select is(:'first'::jsonb -> 'stage_bonus', '15'::jsonb, '... and the three new stars');
select is(array[:'second'::jsonb -> 'answer_points', :'third'::jsonb -> 'answer_points'],
          array['0'::jsonb, '0'::jsonb], 'the rounds finished after it pay no question again');
select is(array[:'second'::jsonb -> 'newly_scored', :'third'::jsonb -> 'newly_scored'],
          array['[]'::jsonb, '[]'::jsonb], '... and score none');
select is(array[:'second'::jsonb -> 'stage_bonus', :'third'::jsonb -> 'stage_bonus'],
          array['0'::jsonb, '0'::jsonb], '... and pay no stars already earned');
select is(tests.rpc('public.get_profile()') -> 'points', '65'::jsonb, 'the player has the stage''s worth once');
select is(:'third'::jsonb -> 'stars', '3'::jsonb, 'every finished round still reports its stars');

-- Open rounds: a new start keeps the newest few left half-way, and every round answered to the end.
select tests.new_player('Starter') as starter \gset
select tests.rpc($$public.start_round('logic', 1)$$) ->> 'attempt_id' as done \gset
select count(tests.answer(:'done', question, response)) as answered from correct_play \gset
select count(tests.rpc($$public.start_round('logic', 1)$$)) as started from generate_series(1, 20) \gset
select is((select count(*)::int from public.attempts where player = :'starter' and current_index = 0),
          zentorra.open_rounds_kept(), 'twenty starts keep only a few rounds open');
select is(tests.rpc(format('public.finish_round(%L)', :'done')) -> 'answer_points', '50'::jsonb,
          'a round answered to the end outlives them and can still be finished');
update public.attempts set created_at = now() - (n.k || ' minutes')::interval
  from (select id, row_number() over (order by id) as k from public.attempts
         where player = :'starter' and finished_at is null) n
 where public.attempts.id = n.id;
select array_agg(id::text order by created_at desc) as newest from public.attempts
 where player = :'starter' and finished_at is null \gset
select tests.rpc($$public.start_round('logic', 1)$$) ->> 'attempt_id' as latest \gset
select is((select array_agg(id::text order by created_at desc) from public.attempts
            where player = :'starter' and finished_at is null and id <> :'latest'),
          (:'newest'::text[])[1:zentorra.open_rounds_kept() - 1], 'the oldest open round is the one dropped');
select tests.rpc($$public.start_round('logic', 1)$$) ->> 'attempt_id' as late \gset
select count(tests.answer(:'late', question, response)) as answered from correct_play \gset
update public.attempts set created_at = now() - interval '31 days' where id = :'late';
select tests.rpc($$public.start_round('logic', 1)$$) ->> 'attempt_id' as after_a_month \gset
select is((select closed from public.attempts where id = :'late'), true,
          'a round answered to the end but never finished is closed by the next start of its stage');

-- A response larger than any answer is kept as none.
select tests.rpc($$public.start_round('logic', 1)$$) ->> 'attempt_id' as stuffed \gset
select is(tests.answer(:'stuffed', 'l1-choice3', to_jsonb(repeat('0', 100000))) -> 'correct', 'false'::jsonb,
          'a huge response is judged as no response');
select is((select response from public.attempt_answers where attempt = :'stuffed'), null,
          '... and not stored');

-- The speed bonus goes by the time the server saw pass, less the time the game spends off its clock.
select tests.new_player('Quick') as quick \gset
select tests.rpc($$public.start_round('logic', 1)$$) ->> 'attempt_id' as quick_round \gset
update public.attempts set served_at = now() - interval '8 seconds' where id = :'quick_round';
select is(tests.answer(:'quick_round', 'l1-choice3', '0', 0.01) -> 'points' -> 'speed', '1'::jsonb,
          'an answer claimed in 0.01 s eight seconds after its question was served earns no top tier');
select is(tests.answer(:'quick_round', 'l1-input', '"Paris"', 0.01) -> 'points' -> 'speed', '3'::jsonb,
          'an answer that came as quickly as claimed does');
select is(zentorra.priced_seconds(0.5, now() - interval '8 seconds', '{"memorize": {"text": "x"}}'), 1.0::float8,
          'the memorise phase (four seconds unless the question says) is off the clock too');

-- The points saturate at the top of their range instead of failing every finish from then on.
select tests.new_player('Rich') as rich \gset
update public.players set points = 2147483600 where id = :'rich';
select is(tests.play('logic', 1, '[0, "Paris", "MOON", [1, 4], 2]') -> 'points_now', '2147483647'::jsonb,
          'a finish near the largest total holds it at the largest');

select * from finish();
rollback;
