-- Closing an account follows its foreign keys into every table that hangs off it: each of those
-- deletions finds its rows through an index, not by reading the whole table.
begin;
select plan(2);

-- The tables whose cascaded deletion (the statement each foreign key runs, for one key) would
-- read the whole table: with sequential scans priced out, such a plan is one no index serves.
create function tests.unindexed_cascades() returns text[]
language plpgsql as $$
declare
  v_fk record;
  v_line text;
  v_missing text[] := '{}';
begin
  set local enable_seqscan = off;
  for v_fk in
    select c.conrelid::regclass::text as child, r.relname, a.attname as column_name
      from pg_catalog.pg_constraint c
      join pg_catalog.pg_class r on r.oid = c.conrelid
      join pg_catalog.pg_attribute a on a.attrelid = c.conrelid and a.attnum = c.conkey[1]
     where c.contype = 'f' and c.confdeltype = 'c' and pg_catalog.cardinality(c.conkey) = 1
       and c.confrelid in ('auth.users'::regclass, 'auth.sessions'::regclass,
                           'public.players'::regclass, 'public.attempts'::regclass)
  loop
    for v_line in execute format('explain delete from %s where %I = %L', v_fk.child, v_fk.column_name,
                                 '00000000-0000-4000-8000-000000000000')
    loop
      if v_line like '%Seq Scan on ' || v_fk.relname || '%' then
        v_missing := v_missing || (v_fk.child || '.' || v_fk.column_name);
      end if;
    end loop;
  end loop;
  return v_missing;
end
$$;

select ok((select count(*) from pg_catalog.pg_constraint
            where contype = 'f' and confrelid = 'auth.users'::regclass) >= 4,
          'the account has tables hanging off it');
select is(tests.unindexed_cascades(), '{}'::text[], 'every cascade from an account finds its rows by an index');

select * from finish();
rollback;
