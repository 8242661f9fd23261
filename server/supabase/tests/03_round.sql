-- A whole round on the server: unlocks, readiness, what is served, judging, retries and finishing.
begin;
select plan(32);

select tests.new_player() as p \gset

select throws_ok($$select tests.call('public.start_round(''logic'', 2)')$$, 'P0001', 'stage_locked',
                 'stage 2 is locked until stage 1 is completed');
select throws_ok($$select tests.call('public.start_round(''words'', 1)')$$, 'P0001', 'stage_not_ready',
                 'a stage without enough playable questions is not ready');
select throws_ok($$select tests.call('public.start_round(''logic'', 4)')$$, 'P0001', 'bad_stage',
                 'a stage beyond the section is refused');
select throws_ok($$select tests.call('public.start_round(''nowhere'', 1)')$$, 'P0001', 'bad_stage',
                 'an unknown section is refused');

select tests.rpc($$public.start_round('logic', 1)$$) as round \gset
select is((select jsonb_agg(q ->> 'id') from jsonb_array_elements(:'round'::jsonb -> 'questions') q),
          '["l1-choice3","l1-input","l1-letters","l1-diff","l1-choice"]'::jsonb,
          'approved questions only, in sort order, as many as a round holds');
select is((select count(*)::int from jsonb_array_elements(:'round'::jsonb -> 'questions') q where q ? 'answer'),
          0, 'no served question carries its answer');
select is(:'round'::jsonb -> 'questions' -> 2 -> 'length', '{"ar":3,"tr":4,"en":4}'::jsonb,
          'a letters question carries the length of its word per language');
select is((select string_agg(c, '' order by c) from regexp_split_to_table(
             :'round'::jsonb -> 'questions' -> 2 -> 'tiles' ->> 'tr', '') c),
          'MNOOXY', 'its tiles are the word''s letters and the decoys');
select ok(not (:'round'::jsonb -> 'questions' -> 2 ? 'extra'), 'the decoy list itself is not served');

select :'round'::jsonb ->> 'attempt_id' as a \gset

select throws_ok(format($$select tests.answer(%L, 'l1-input', '"Paris"')$$, :'a'), 'P0001',
                 'not_current_question', 'an answer to a later question is refused');

select tests.answer(:'a', 'l1-choice3', '0', 2.5) as r1 \gset
select is(:'r1'::jsonb - 'correct_response',
          '{"correct":true,"already_scored":false,"streak":1,"points":{"base":5,"speed":3,"combo":0,"penalty":0,"total":8}}'::jsonb,
          'a quick right answer is judged and priced');
select is(:'r1'::jsonb -> 'correct_response', '0'::jsonb, 'the correct response comes with the verdict');
select is(tests.answer(:'a', 'l1-choice3', '1', 2.5), :'r1'::jsonb,
          'the same answer sent again gets the reply it had, not a second judgement');

select tests.answer(:'a', 'l1-input', '"  PARIS "', 4.0) as r2 \gset
select is(:'r2'::jsonb -> 'points' ->> 'total', '7', 'second right answer: base, slower speed tier, combo');
select tests.answer(:'a', 'l1-letters', 'null', 20) as r3 \gset
select is(:'r3'::jsonb - 'correct_response',
          '{"correct":false,"already_scored":false,"streak":0,"points":{"base":0,"speed":0,"combo":0,"penalty":-2,"total":-2}}'::jsonb,
          'a timed-out answer is wrong, breaks the streak and costs the penalty');
select is(:'r3'::jsonb -> 'correct_response', '{"ar":"قمر","all":"MOON"}'::jsonb,
          'the letters word is revealed after the answer');
select tests.answer(:'a', 'l1-diff', '[1, 4]', 7) as r4 \gset
select is(:'r4'::jsonb ->> 'streak', '1', 'the streak starts again');

select throws_ok(format($$select tests.call(%L)$$, format('public.finish_round(%L)', :'a')), 'P0001',
                 'round_not_complete', 'a round cannot be finished before its last answer');
select tests.answer(:'a', 'l1-choice', '2', 1) as r5 \gset

select tests.rpc(format('public.finish_round(%L)', :'a')) as s \gset
select is(:'s'::jsonb - 'attempt_id',
          '{"section_id":"logic","stage":1,"correct":4,"wrong":1,"passed":true,"stars":2,"old_stars":0,
            "answer_points":27,"stage_bonus":10,"total_points":37,"hints_used":0,"points_now":37,
            "newly_scored":["l1-choice3","l1-input","l1-diff","l1-choice"]}'::jsonb,
          'the summary counts, prices and applies the round');
select is(:'s'::jsonb ->> 'attempt_id', :'a', 'the summary names its attempt');
select is(tests.rpc(format('public.finish_round(%L)', :'a')), :'s'::jsonb,
          'finishing again returns the same summary');
select is(tests.rpc('public.get_profile()') -> 'points', '37'::jsonb, '... and applies nothing more');
select is(tests.rpc('public.get_profile()') -> 'stars', '{"logic:1":2}'::jsonb, 'the stage has its stars');
select throws_ok(format($$select tests.answer(%L, 'l1-input', '"Paris"')$$, :'a'), 'P0001', 'round_complete',
                 'a finished round takes no more answers');

-- Replaying the stage: scored questions pay nothing, a wrong one costs nothing, new stars still pay.
select tests.play('logic', 1, '[0, "Paris", "MOON", [4, 1], 2]') as replay \gset
select is(:'replay'::jsonb -> 'answer_points', '10'::jsonb, 'only the question not scored before pays');
select is(:'replay'::jsonb -> 'newly_scored', '["l1-letters"]'::jsonb, 'and only it is newly scored');
select is(:'replay'::jsonb -> 'stage_bonus', '5'::jsonb, 'one more star pays one bonus');
select is(tests.rpc('public.get_profile()') -> 'stars', '{"logic:1":3}'::jsonb, 'stars only go up');

select tests.play('logic', 1, '[1, "x", "x", [0], 0]') as failed \gset
select is(:'failed'::jsonb - 'attempt_id' - 'newly_scored' - 'points_now' - 'section_id' - 'stage' - 'hints_used',
          '{"correct":0,"wrong":5,"passed":false,"stars":0,"old_stars":3,"answer_points":0,"stage_bonus":0,"total_points":0}'::jsonb,
          'a failed replay of scored questions costs nothing and keeps the stars');

-- A round answered to the end whose finish is still on its way (queued while offline) outlives the
-- clearing of stale rounds at the next start; a round left half-way does not.
select tests.rpc($$public.start_round('logic', 1)$$) as late_round \gset
select :'late_round'::jsonb ->> 'attempt_id' as late \gset
select count(tests.answer(:'late', q ->> 'id', '0')) as answered
  from jsonb_array_elements(:'late_round'::jsonb -> 'questions') q \gset
select tests.rpc($$public.start_round('logic', 1)$$) ->> 'attempt_id' as halfway \gset
update public.attempts set created_at = now() - interval '2 days' where id in (:'late', :'halfway');
select tests.rpc($$public.start_round('logic', 1)$$) ->> 'attempt_id' as fresh \gset
select is((select count(*)::int from public.attempts where id = :'halfway'), 0,
          'a stale round left half-way is cleared');
select is(tests.rpc(format('public.finish_round(%L)', :'late')) ->> 'attempt_id', :'late',
          'a stale round answered to the end can still be finished');

select tests.new_player('Other') as other \gset
select throws_ok(format($$select tests.call(%L)$$, format('public.finish_round(%L)', :'a')), 'P0001',
                 'bad_attempt', 'another player cannot touch the attempt');

select * from finish();
rollback;
