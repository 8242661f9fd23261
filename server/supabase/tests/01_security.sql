-- Row-level security, function privileges and the settings-only update path.
begin;
select plan(18);

select is(
  (select count(*)::int from pg_class c join pg_namespace n on n.oid = c.relnamespace
    where n.nspname = 'public' and c.relkind = 'r' and not c.relrowsecurity),
  0, 'every table of the game has row-level security');

select is(
  (select count(*)::int from pg_proc p join pg_namespace n on n.oid = p.pronamespace
    where n.nspname = 'public' and p.prokind = 'f'
      and not exists (select 1 from pg_depend d where d.objid = p.oid and d.deptype = 'e')
      and not (p.prosecdef and p.proconfig @> array['search_path=""'])),
  0, 'every public function is security definer with an empty search path');

select is(
  (select count(*)::int from pg_proc p join pg_namespace n on n.oid = p.pronamespace
    where n.nspname = 'public' and p.prokind = 'f'
      and not exists (select 1 from pg_depend d where d.objid = p.oid and d.deptype = 'e')
      and (has_function_privilege('anon', p.oid, 'execute')
           or not has_function_privilege('authenticated', p.oid, 'execute'))),
  0, 'game functions are for signed-in players only');

-- Everything the API roles can run outside the system catalogue, the test tool aside: the claim
-- accessors, the game's functions for signed-in players, and what the statistics extension offers
-- everyone (its reset is not among them).
create temp view api_functions as
select r.rolname, n.nspname || '.' || p.proname as function
  from pg_proc p join pg_namespace n on n.oid = p.pronamespace
  cross join (values ('anon'), ('authenticated')) r(rolname)
 where n.nspname not in ('pg_catalog', 'information_schema')
   and has_schema_privilege(r.rolname, n.oid, 'usage')
   and has_function_privilege(r.rolname, p.oid, 'execute')
   and not exists (select 1 from pg_depend d join pg_extension e on e.oid = d.refobjid
                    where d.objid = p.oid and d.deptype = 'e' and e.extname = 'pgtap');
select is(
  (select array_agg(function order by function) from api_functions where rolname = 'anon'),
  array['auth.jwt', 'auth.role', 'auth.uid', 'extensions.pg_stat_statements',
        'extensions.pg_stat_statements_info'],
  'signed out, only the claim accessors and the statistics views are callable');
select is(
  (select array_agg(function order by function) from api_functions where rolname = 'authenticated'),
  array['auth.jwt', 'auth.role', 'auth.uid', 'extensions.pg_stat_statements',
        'extensions.pg_stat_statements_info', 'public.buy_hint', 'public.buy_item', 'public.create_recovery_code',
        'public.delete_my_data', 'public.ensure_player', 'public.finish_round', 'public.get_profile',
        'public.preview_recovery', 'public.restore_with_code', 'public.set_companion',
        'public.start_round', 'public.start_untimed_round', 'public.submit_answer', 'public.use_hint'],
  'signed in, the game''s functions are callable besides');
select ok(not has_function_privilege('anon', 'extensions.pg_stat_statements_reset(oid, oid, bigint)', 'execute')
          and not has_function_privilege('authenticated', 'extensions.pg_stat_statements_reset(oid, oid, bigint)',
                                         'execute'),
          'the statistics cannot be reset through the API');

select ok(not has_schema_privilege('authenticated', 'zentorra', 'usage'),
          'the helper schema is not reachable through the API roles');

select ok(not has_table_privilege('authenticated', 'public.questions', 'select'),
          'questions (with their answers) cannot be read directly');

select ok(not has_column_privilege('authenticated', 'public.players', 'points', 'update')
          and has_column_privilege('authenticated', 'public.players', 'language', 'update'),
          'players may change their settings columns only');

select is((select data -> 'text' ->> 'en' from public.questions where id = 'l3-5'),
          'it''s $content$ \ "quoted"; drop table x; --', 'content text reaches the server unchanged');
select is((select count(*)::int from public.questions), 17, 'every question of the content is loaded');

select tests.new_player('First') as first \gset
select tests.new_player('Second') as second \gset

select tests.use(:'first');
select is(tests.call('(select count(*) from public.players)'), '1',
          'a player sees only their own row');
select is(tests.call(format('(select nickname from public.players where id = %L)', :'second')), null,
          'the other player''s row is invisible');

select tests.use(:'first');
select is(tests.exec(format('update public.players set language = %L where id = %L', 'tr', :'second')), 0,
          'updating another player''s row changes nothing');
select is(tests.exec(format('update public.players set language = %L where id = %L', 'ar', :'first')), 1,
          'while the player''s own row takes the change');
select is((select language from public.players where id = :'second'), 'en',
          'the other player''s settings are untouched');

select throws_ok(
  format($$select tests.exec(%L)$$, format('update public.players set points = 999 where id = %L', :'first')),
  '42501', null, 'points cannot be written through the table');

select throws_ok($$select tests.call('(select count(*) from public.attempts)')$$, '42501', null,
                 'attempts are not readable through the table');

select * from finish();
rollback;
