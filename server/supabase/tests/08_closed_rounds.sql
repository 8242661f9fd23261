-- Rounds a player leaves are closed as they stand, and what they showed pays nothing in the next
-- round of their stage: answering wrongly, leaving and replaying the shown answers in a fresh
-- round earns no more than finishing the bad round would have.
begin;
select plan(15);

create temp table wrong_play (n integer, question text, response jsonb);
insert into wrong_play values
  (1, 'l1-choice3', '1'), (2, 'l1-input', '"x"'), (3, 'l1-letters', '"x"'),
  (4, 'l1-diff', '[0]'), (5, 'l1-choice', '0');
create temp table right_play (n integer, question text, response jsonb);
insert into right_play values
  (1, 'l1-choice3', '0'), (2, 'l1-input', '"Paris"'), (3, 'l1-letters', '"MOON"'),
  (4, 'l1-diff', '[1, 4]'), (5, 'l1-choice', '2');

-- Four questions answered wrongly, their answers seen, the round left.
select tests.new_player('Learner') as learner \gset
select tests.rpc($$public.start_round('logic', 1)$$) ->> 'attempt_id' as left_round \gset
select count(tests.answer(:'left_round', question, response)) as answered from wrong_play where n <= 4 \gset
select tests.rpc($$public.start_round('logic', 1)$$) ->> 'attempt_id' as replay \gset
select is((select closed and summary ->> 'stars' = '0' from public.attempts where id = :'left_round'), true,
          'starting the stage again closes the round left half-way, without stars');
select is((select summary -> 'wrong' from public.attempts where id = :'left_round'), '4'::jsonb,
          '... as it stood, its answers judged');
create temp table replayed as
select n, tests.answer(:'replay', question, response) as reply from right_play order by n;
select is((select array_agg((reply -> 'points' ->> 'total')::int order by n) from replayed where n <= 4),
          array[0, 0, 0, 0], 'the answers it showed earn nothing in the next round');
select ok((select (reply -> 'points' ->> 'total')::int > 0 from replayed where n = 5),
          'the one it did not show pays as ever');
select is((select bool_and((reply ->> 'correct')::boolean) from replayed), true, '... and all are judged right');
select tests.rpc(format('public.finish_round(%L)', :'replay')) as finished \gset
select is(:'finished'::jsonb -> 'newly_scored', '["l1-choice"]'::jsonb,
          'only the question it did not show is scored');
select is(:'finished'::jsonb -> 'stars', '3'::jsonb, 'right answers still count for the stars');
select ok((tests.play('logic', 1, '[0, "Paris", "MOON", [1, 4], 2]') -> 'answer_points')::int > 0,
          'the round after that pays for the questions again');

-- A round answered to the end stays open for its finish, and teaches the next round nothing
-- meanwhile; once it is pushed out by newer rounds it is closed, without stars.
select tests.new_player('Quitter') as quitter \gset
select tests.rpc($$public.start_round('logic', 1)$$) ->> 'attempt_id' as quit \gset
select count(tests.answer(:'quit', question, response)) as answered from wrong_play \gset
select tests.rpc($$public.start_round('logic', 1)$$) ->> 'attempt_id' as again \gset
select is((select sum((tests.answer(:'again', question, response) -> 'points' ->> 'total')::int)
             from right_play), 0::bigint, 'a round answered to the end and left teaches the next for nothing');
select is((select closed from public.attempts where id = :'quit'), false, '... and waits for its finish');

-- Rounds started and left empty pass the lesson on rather than lose it.
select tests.new_player('Hopper') as hopper \gset
select tests.rpc($$public.start_round('logic', 1)$$) ->> 'attempt_id' as first_try \gset
select count(tests.answer(:'first_try', question, response)) as answered from wrong_play where n <= 2 \gset
select count(tests.rpc($$public.start_round('logic', 1)$$)) as started from generate_series(1, 5) \gset
select tests.rpc($$public.start_round('logic', 1)$$) ->> 'attempt_id' as sixth \gset
select is((select sum((tests.answer(:'sixth', question, response) -> 'points' ->> 'total')::int)
             from right_play where n <= 2), 0::bigint, 'empty rounds in between do not wash the lesson out');

-- Rounds of other stages started meanwhile do not either: a played round is closed, never dropped.
select tests.new_player('Wanderer') as wanderer \gset
select tests.play('logic', 1, '[0, "Paris", "MOON", [1, 4], 2]') is not null as unlocked \gset
select tests.rpc($$public.start_round('logic', 2)$$) ->> 'attempt_id' as stage_two \gset
select tests.answer(:'stage_two', 'l2-1', '3') is not null as answered \gset
-- (one transaction has one clock: the round is made the older one by hand)
update public.attempts set created_at = now() - interval '1 minute' where id = :'stage_two';
select count(tests.rpc($$public.start_round('logic', 1)$$)) as started from generate_series(1, 6) \gset
select is((select closed from public.attempts where id = :'stage_two'), true,
          'a played round pushed out by newer ones is closed');
select tests.rpc($$public.start_round('logic', 2)$$) ->> 'attempt_id' as back \gset
select is((select (tests.answer(:'back', 'l2-1', '0') -> 'points' ->> 'total')::int), 0,
          '... and its lesson still pays nothing in the next round of its stage');

-- Two rounds open side by side: what one shows, the other does not pay for.
select tests.new_player('Twin') as twin \gset
select tests.rpc($$public.start_round('logic', 1)$$) ->> 'attempt_id' as one \gset
select tests.rpc($$public.start_round('logic', 1)$$) ->> 'attempt_id' as other \gset
select tests.answer(:'one', 'l1-choice3', '1') is not null as shown \gset
select is((tests.answer(:'other', 'l1-choice3', '0') -> 'points' ->> 'total')::int, 0,
          'an answer shown in a round still open pays nothing in its twin');

-- A child who finishes a bad round and plays the stage again is paid in full.
select tests.new_player('Child') as child \gset
select tests.play('logic', 1, '[1, "x", "x", [0], 0]') is not null as failed \gset
select is(tests.play('logic', 1, '[0, "Paris", "MOON", [1, 4], 2]') -> 'answer_points', '50'::jsonb,
          'an honest replay after a finished round pays as before');

select * from finish();
rollback;
