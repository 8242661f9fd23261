-- The day's puzzle played without time limits earns no speed bonus; played with them, the same
-- quick answer does. Either way the day is the player's once finished.
begin;
select plan(7);

delete from public.questions;
insert into public.questions (id, section, stage, sort_order, status, type, data)
select q ->> 'id', q ->> 'section', 1, 0, 'approved', 'choice',
       jsonb_build_object('id', q ->> 'id', 'type', 'choice', 'text', '{"en": "?"}'::jsonb,
                          'options', '["a", "b"]'::jsonb, 'answer', 0, 'difficulty', q -> 'difficulty')
  from tests.daily_vectors v, jsonb_array_elements(v.document -> 'questions') q;

select (now() at time zone 'UTC')::date as today \gset

select tests.new_player('Calm') as calm \gset
select tests.rpc(format('public.start_untimed_daily_round(%L)', :'today')) as calm_round \gset
select :'calm_round'::jsonb ->> 'attempt_id' as calm_attempt \gset
select is(array(select jsonb_array_elements(:'calm_round'::jsonb -> 'questions') ->> 'id'),
          zentorra.daily_question_ids(:'today'::date, 1), 'an untimed start serves the day''s five questions');
select is((select untimed from public.attempts where id = :'calm_attempt'::uuid), true, '... kept as untimed');
select tests.answer(:'calm_attempt', :'calm_round'::jsonb -> 'questions' -> 0 ->> 'id', '0', 0.01) as quick \gset
select is(:'quick'::jsonb -> 'points' -> 'speed', '0'::jsonb, 'an instant right answer earns no speed bonus');
select is(:'quick'::jsonb -> 'points' -> 'total', :'quick'::jsonb -> 'points' -> 'base',
          '... and its other points as usual');
select count(tests.answer(:'calm_attempt', q ->> 'id', '0', 2.0)) as answered
  from jsonb_array_elements(:'calm_round'::jsonb -> 'questions') with ordinality as t(q, n) where n > 1 \gset
select is(tests.rpc(format('public.finish_daily_round(%L)', :'calm_attempt')) ->> 'daily_date', :'today',
          'the untimed round finishes as the day''s');

select tests.new_player('Quick') as quick_player \gset
select tests.rpc(format('public.start_daily_round(%L)', :'today')) as timed_round \gset
select is((select untimed from public.attempts where id = (:'timed_round'::jsonb ->> 'attempt_id')::uuid), false,
          'a daily round started as before is timed');
select is(tests.answer(:'timed_round'::jsonb ->> 'attempt_id', :'timed_round'::jsonb -> 'questions' -> 0 ->> 'id',
                       '0', 0.01) -> 'points' -> 'speed', '3'::jsonb,
          'the same quick answer in it earns the top tier');

select * from finish();
rollback;
