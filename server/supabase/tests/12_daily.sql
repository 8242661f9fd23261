-- The daily round: the same ids as the game's rule, the date window, one finish a day paid once,
-- and the days in the profile.
begin;
select plan(40);

-- The vectors' content in place of the fixture's: choice questions whose answer is the first option.
delete from public.questions;
insert into public.questions (id, section, stage, sort_order, status, type, data)
select q ->> 'id', q ->> 'section', 1, 0, 'approved', 'choice',
       jsonb_build_object('id', q ->> 'id', 'type', 'choice', 'text', '{"en": "?"}'::jsonb,
                          'options', '["a", "b"]'::jsonb, 'answer', 0, 'difficulty', q -> 'difficulty')
  from tests.daily_vectors v, jsonb_array_elements(v.document -> 'questions') q;

select is(zentorra.daily_question_ids((c ->> 'date')::date, (c ->> 'version')::int),
          array(select jsonb_array_elements_text(c -> 'ids')),
          'the rule picks the shared ids on ' || (c ->> 'date') || ', version ' || (c ->> 'version'))
  from tests.daily_vectors v, jsonb_array_elements(v.document -> 'cases') c;

select is(zentorra.daily_question_ids('2027-01-04', 1),
          zentorra.daily_question_ids('2027-01-04', 1), 'the same day picks the same ids again');
-- A draft is no part of the day's content.
update public.questions set status = 'draft' where section = 'eta';
select isnt(zentorra.daily_question_ids('2027-01-04', 1) @> array['eta-x1'], true,
            'a draft question is never picked');
update public.questions set status = 'approved' where section = 'eta';

select (now() at time zone 'UTC')::date as today \gset
select tests.new_player('Daily') as p \gset

select throws_ok(format($$select tests.call(%L)$$, format('public.start_daily_round(%L)', (:'today'::date - 2)::text)),
                 'P0001', 'bad_date', 'two days before the server''s date is refused');
select throws_ok(format($$select tests.call(%L)$$, format('public.start_daily_round(%L)', (:'today'::date + 2)::text)),
                 'P0001', 'bad_date', 'two days after it is refused');
select throws_ok($$select tests.call('public.start_daily_round(''2027-02-30'')')$$, 'P0001', 'bad_date',
                 'an impossible day is refused');
select throws_ok($$select tests.call('public.start_daily_round(''04/01/2027'')')$$, 'P0001', 'bad_date',
                 'a date in another form is refused');

-- A day behind the server, as far west as time zones go, is the player's own day.
select tests.rpc(format('public.start_daily_round(%L)', (:'today'::date - 1)::text)) as west \gset
select is(array(select jsonb_array_elements(:'west'::jsonb -> 'questions') ->> 'id'),
          zentorra.daily_question_ids(:'today'::date - 1, 1), 'the day before is served its own round');

select tests.rpc(format('public.start_daily_round(%L)', :'today')) as round \gset
select :'round'::jsonb ->> 'attempt_id' as a \gset
select is(array(select jsonb_array_elements(:'round'::jsonb -> 'questions') ->> 'id'),
          zentorra.daily_question_ids(:'today'::date, 1), 'today''s five questions in play order');
select is((select count(*)::int from jsonb_array_elements(:'round'::jsonb -> 'questions') q where q ? 'answer'),
          0, 'no served question carries its answer');

select throws_ok(format($$select tests.call(%L)$$, format('public.finish_daily_round(%L)', :'a')), 'P0001',
                 'round_not_complete', 'the day''s round cannot be finished before its last answer');
select count(tests.answer(:'a', q ->> 'id', case when n <= 3 then '0' else '1' end::jsonb, 2.0)) as answered
  from jsonb_array_elements(:'round'::jsonb -> 'questions') with ordinality as t(q, n) \gset

select tests.rpc(format('public.finish_daily_round(%L)', :'a')) as s \gset
select is(:'s'::jsonb ->> 'daily_date', :'today', 'the summary names its day');
select is((:'s'::jsonb ->> 'correct')::int, 3, 'three right answers');
select is((:'s'::jsonb ->> 'stars')::int, 0, 'a daily round earns no stars');
select is((:'s'::jsonb ->> 'passed')::boolean, false, 'nor passes a stage');
select ok((:'s'::jsonb ->> 'answer_points')::int > 0, 'its answers pay like a stage round''s');
select is((select points from public.players where id = :'p'), (:'s'::jsonb ->> 'points_now')::int,
          'the points are paid');
select is((select count(*)::int from public.stage_stars where player = :'p'), 0, 'no stage is marked done');

select is(tests.rpc(format('public.finish_daily_round(%L)', :'a')), :'s'::jsonb,
          'a finish sent again answers as the first did');
select is((select points from public.players where id = :'p'), (:'s'::jsonb ->> 'points_now')::int,
          'and pays nothing more');
select throws_ok(format($$select tests.call(%L)$$, format('public.start_daily_round(%L)', :'today')), 'P0001',
                 'daily_done', 'one finished daily round a day');

select is(tests.rpc('public.get_profile()') -> 'daily_days', jsonb_build_object(:'today', 3),
          'the profile holds the day with its right answers');

-- Days played without the service are added, never over a day the service knows.
select is(tests.rpc(format($$public.add_daily_days(%L::jsonb)$$,
                           jsonb_build_object(:'today', 5, '2026-12-30', 2, 'soon', 4, '2026-02-30', 1,
                                              (:'today'::date + 5)::text, 1))),
          jsonb_build_object(:'today', 3, '2026-12-30', 2),
          'added days join, the service''s own and impossible or far days aside');

-- Rest days: two weekdays at most, kept with the profile.
select is(tests.rpc($$public.set_rest_days('[7, 6]')$$), '[6, 7]'::jsonb, 'rest days are kept in weekday order');
select is(tests.rpc('public.get_profile()') -> 'rest_days', '[6, 7]'::jsonb, 'and come with the profile');
select throws_ok($$select tests.call('public.set_rest_days(''[1, 2, 3]'')')$$, 'P0001', 'bad_rest_days',
                 'three rest days are refused');
select throws_ok($$select tests.call('public.set_rest_days(''[0.5]'')')$$, 'P0001', 'bad_rest_days',
                 'a rest day is a weekday');

-- Another player plays the same five questions that day.
select tests.new_player('Other') as other \gset
select is(array(select jsonb_array_elements(
                  tests.rpc(format('public.start_daily_round(%L)', :'today')) -> 'questions') ->> 'id'),
          zentorra.daily_question_ids(:'today'::date, 1), 'every player plays the same round that day');

-- A stage's finish refuses the day's round.
select tests.rpc(format('public.start_daily_round(%L)', :'today')) as others_round \gset
select :'others_round'::jsonb ->> 'attempt_id' as oa \gset
select count(tests.answer(:'oa', q ->> 'id', '0', 2.0)) as answered
  from jsonb_array_elements(:'others_round'::jsonb -> 'questions') q \gset
select throws_ok(format($$select tests.call(%L)$$, format('public.finish_round(%L)', :'oa')), 'P0001',
                 'bad_attempt', 'finish_round does not end a daily round');
-- Answered to the end, its finish still queued on the device: starting the day again leaves it open.
select tests.rpc(format('public.start_daily_round(%L)', :'today')) ->> 'attempt_id' as again \gset
select is((select finished_at from public.attempts where id = :'oa'::uuid), null,
          'a round of the day answered to the end stays open for its queued finish');
select is(tests.rpc(format('public.finish_daily_round(%L)', :'oa')) ->> 'daily_date', :'today',
          'and its finish still counts the day');
select is((select count(*)::int from public.daily_days where player = :'other'), 1, 'the day is recorded');

select * from finish();
rollback;
