-- Question reports: validated, one per question and player, idempotent for a repeated send, limited
-- per day, private to their reporter, resolved by the author alone, a fix paid with one hint once.
begin;
select plan(32);

-- Runs one expression as the service role, the way a request with the service key does.
create function tests.as_author(p_expr text) returns jsonb
language plpgsql as $$
declare
  v_result text;
begin
  perform set_config('request.jwt.claims', '{"role":"service_role"}', true);
  execute 'set local role service_role';
  execute 'select (' || p_expr || ')::text' into v_result;
  execute 'reset role';
  perform set_config('request.jwt.claims', '', true);
  return v_result::jsonb;
end
$$;

select tests.new_player('Reporter') as p \gset
select is(tests.rpc($$public.report_question('00000000-0000-4000-a000-000000000001', 'l1-choice', 'wrong',
                                             'the answer is 8', 'en', 'abc123', '1.0.0')$$),
          '{"id":"00000000-0000-4000-a000-000000000001","question":"l1-choice","reason":"wrong","lang":"en",
            "status":"open","resolution":null}'::jsonb,
          'a report is taken and answered with its record');
select is(tests.rpc($$public.report_question('00000000-0000-4000-a000-000000000001', 'l1-choice', 'wrong',
                                             'the answer is 8', 'en')$$) ->> 'id',
          '00000000-0000-4000-a000-000000000001', 'a repeated send answers as the first did');
select is((select count(*)::integer from public.question_reports where player = :'p'), 1,
          'a repeated send is kept once');
select is((select content_version || ' ' || game_version from public.question_reports where player = :'p'),
          'abc123 1.0.0', 'the versions the player played are kept');
select throws_ok($$select tests.call('public.report_question(''00000000-0000-4000-a000-000000000002'', ''l1-choice'', ''unclear'', '''', ''en'')')$$,
                 'P0001', 'already_reported', 'one report per question and player');
select throws_ok($$select tests.call('public.report_question(''00000000-0000-4000-a000-000000000003'', ''l1-input'', ''rude'', '''', ''en'')')$$,
                 'P0001', 'bad_reason', 'a reason of the four only');
select throws_ok($$select tests.call('public.report_question(''00000000-0000-4000-a000-000000000003'', ''nowhere-1'', ''wrong'', '''', ''en'')')$$,
                 'P0001', 'unknown_question', 'the question must be in the content');
select throws_ok($$select tests.call('public.report_question(''00000000-0000-4000-a000-000000000003'', ''l1-input'', ''wrong'', '''', ''de'')')$$,
                 'P0001', 'bad_language', 'a language of the game');
select throws_ok($$select tests.call('public.report_question(''00000000-0000-4000-a000-000000000003'', ''l1-input'', ''other'', repeat(''ب'', 201), ''ar'')')$$,
                 'P0001', 'note_too_long', 'a note of 201 characters is refused');
select lives_ok($$select tests.call('public.report_question(''00000000-0000-4000-a000-000000000004'', ''l1-input'', ''other'', repeat(''ب'', 200), ''ar'')')$$,
                'a note of 200 Arabic characters is taken');

-- The day's limit counts this day's reports only.
insert into public.question_reports (id, player, question_id, reason, lang, created_at)
select gen_random_uuid(), :'p', 'old-' || n, 'other', 'en', now() - interval '2 days'
  from generate_series(1, 30) n;
insert into public.question_reports (id, player, question_id, reason, lang)
select gen_random_uuid(), :'p', 'today-' || n, 'other', 'en' from generate_series(1, 17) n;
select lives_ok($$select tests.call('public.report_question(''00000000-0000-4000-a000-000000000005'', ''l1-letters'', ''spelling'', '''', ''tr'')')$$,
                'the twentieth report of the day is taken');
select throws_ok($$select tests.call('public.report_question(''00000000-0000-4000-a000-000000000006'', ''l1-diff'', ''unclear'', '''', ''tr'')')$$,
                 'P0001', 'report_limit', 'the twenty-first of the day is refused');
select is(tests.rpc($$public.report_question('00000000-0000-4000-a000-000000000005', 'l1-letters', 'spelling',
                                             '', 'tr')$$) ->> 'status',
          'open', 'a repeated send is answered even past the limit');

-- Private to the reporter.
select is(jsonb_array_length(tests.rpc('public.my_reports()')), 50, 'the player lists all their reports');
select tests.new_player('Other') as other \gset
select is(tests.rpc('public.my_reports()'), '[]'::jsonb, 'another player lists none of them');
select is(tests.exec('select * from public.question_reports'), 0, 'nor reads them from the table');
select throws_ok($$select tests.call('public.report_question(''00000000-0000-4000-a000-000000000001'', ''l1-input'', ''wrong'', '''', ''en'')')$$,
                 'P0001', 'bad_report', 'nor takes over one of their ids');
select lives_ok($$select tests.call('public.report_question(''00000000-0000-4000-a000-000000000011'', ''l1-choice'', ''unclear'', ''which one?'', ''ar'')')$$,
                'another player reports the same question');
select tests.use(:'p');
select is(tests.exec('select * from public.question_reports'), 50, 'a player reads their own rows');
select throws_ok($$select tests.exec('update public.question_reports set status = ''fixed''')$$, '42501', null,
                 'a player cannot resolve their own reports');

-- The author's side.
select throws_ok($$select tests.call('public.resolve_report(''l1-choice'', ''fixed'', ''{"ar":"ا","tr":"t","en":"e"}'')')$$,
                 '42501', null, 'a player may not resolve');
select throws_ok($$select tests.call('public.open_reports()')$$, '42501', null, 'a player may not list');
select is((tests.as_author($$public.open_reports('l1-choice')$$) -> 0) - 'text' - 'reports',
          '{"question":"l1-choice","count":2,"reasons":{"wrong":1,"unclear":1},"languages":{"en":1,"ar":1}}'::jsonb,
          'open reports are grouped by question with counts by reason and language');
select is(jsonb_array_length(tests.as_author($$public.open_reports('l1-choice')$$) -> 0 -> 'reports'), 2,
          'a question shown lists its reports');
select throws_ok($$select tests.as_author('public.resolve_report(''l1-choice'', ''fixed'', ''{"ar":"ا","en":"e"}'')')$$,
                 'P0001', 'bad_resolution', 'a resolution speaks the three languages');
select hints as p_hints from public.players where id = :'p' \gset
select hints as other_hints from public.players where id = :'other' \gset
select is(tests.as_author($$public.resolve_report('l1-input', 'not_a_fault', '{"ar":"ا","tr":"t","en":"e"}')$$),
          '{"resolved":1,"hints_given":0}'::jsonb, 'not a fault resolves without a hint');
select is(tests.as_author($$public.resolve_report('l1-choice', 'fixed', '{"ar":"صُحّح","tr":"Düzeltildi","en":"Fixed"}')$$),
          '{"resolved":2,"hints_given":2}'::jsonb, 'a fix resolves the question''s open reports');
select is(tests.as_author($$public.resolve_report('l1-choice', 'fixed', '{"ar":"صُحّح","tr":"Düzeltildi","en":"Fixed"}')$$),
          '{"resolved":0,"hints_given":0}'::jsonb, 'resolving again gives nothing more');
select is((select hints - :p_hints from public.players where id = :'p') || ' ' ||
          (select hints - :other_hints from public.players where id = :'other'), '1 1',
          'each reporter got one hint, once');
select is((select r -> 'resolution' ->> 'tr' from jsonb_array_elements(tests.rpc('public.my_reports()')) r
            where r ->> 'question' = 'l1-choice'), 'Düzeltildi', 'the reporter reads the verdict');

-- The explanation tells the answer: a round never hands it out with the question.
update public.questions set data = data || '{"explain":{"ar":"ا","tr":"t","en":"8"}}'
 where section = 'logic' and stage = 1;
select tests.rpc($$public.start_round('logic', 1)$$) -> 'questions' as served \gset
select ok(jsonb_array_length(:'served'::jsonb) > 0, 'the round still hands out its questions');
select ok(not exists (select 1 from jsonb_array_elements(:'served'::jsonb) q where q ? 'explain' or q ? 'answer'),
          'a round hands out neither the answers nor the explanations');

select * from finish();
rollback;
