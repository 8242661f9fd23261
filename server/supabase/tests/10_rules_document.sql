-- The rules the functions read are the rules loaded, after every change of them.
begin;
select plan(3);

select is(zentorra.rules(), (select jsonb_object_agg(key, value) from public.game_rules),
          'the rules read are the rules loaded');
update public.game_rules set value = '7'::jsonb where key = 'points_correct';
select is(zentorra.rules() -> 'points_correct', '7'::jsonb, 'a changed rule is read changed');
delete from public.game_rules;
select is(zentorra.rules(), '{}'::jsonb, 'no rules read as none');

select * from finish();
rollback;
