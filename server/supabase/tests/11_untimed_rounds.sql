-- A round played without time limits earns no speed bonus, however quick its answers; being
-- untimed cannot earn a bonus either, and a timed round is priced as before.
begin;
select plan(9);

select tests.new_player('Calm') as calm \gset
select tests.rpc($$public.start_untimed_round('logic', 1)$$) as calm_round \gset
select is(jsonb_array_length(:'calm_round'::jsonb -> 'questions'), 5, 'an untimed round has its questions');
select ok(not (:'calm_round'::jsonb -> 'questions' -> 0 ? 'answer'), '... without their answers');
select is((select untimed from public.attempts where id = (:'calm_round'::jsonb ->> 'attempt_id')::uuid), true,
          '... and is kept as untimed');
select tests.answer(:'calm_round'::jsonb ->> 'attempt_id', 'l1-choice3', '0', 0.01) as quick \gset
select is(:'quick'::jsonb -> 'points' -> 'speed', '0'::jsonb, 'an instant right answer earns no speed bonus');
select is(:'quick'::jsonb -> 'points' -> 'total', :'quick'::jsonb -> 'points' -> 'base',
          '... and the rest of its points as usual');
select is(tests.answer(:'calm_round'::jsonb ->> 'attempt_id', 'l1-input', '"nowhere"', 0.01) -> 'points' -> 'penalty',
          '-2'::jsonb, 'a wrong answer costs what it always does');

-- The same answer in a timed round earns the bonus.
select tests.new_player('Quick') as quick_player \gset
select tests.rpc($$public.start_round('logic', 1)$$) ->> 'attempt_id' as timed_round \gset
select is((select untimed from public.attempts where id = :'timed_round'), false, 'a round started as before is timed');
select is(tests.answer(:'timed_round', 'l1-choice3', '0', 0.01) -> 'points' -> 'speed', '3'::jsonb,
          'the same quick answer in it earns the top tier');

-- Another player's round cannot be marked untimed from here: only the caller's own start is.
select tests.new_player('Other') as other \gset
select tests.rpc($$public.start_round('logic', 1)$$) ->> 'attempt_id' as others_round \gset
select tests.use(:'calm');
select tests.rpc($$public.start_untimed_round('logic', 1)$$) as again \gset
select is((select untimed from public.attempts where id = :'others_round'), false,
          'an untimed start leaves every other player''s rounds as they were');

select * from finish();
rollback;
