-- Recovery codes and deletion of all of a player's data.
begin;
select plan(21);

select tests.new_player('Saver') as old \gset
insert into public.stage_stars values (:'old', 'logic', 1, 3), (:'old', 'logic', 2, 1);
insert into public.scored_questions (player, question_id) values (:'old', 'l1-choice');
update public.players set points = 42 where id = :'old';
insert into public.player_items (player, item) values (:'old', 'acc_bilo_hat');
insert into public.daily_days (player, day, correct) values (:'old', '2027-01-03', 4);
update public.players set rest_days = '{5,6}' where id = :'old';

select tests.call('public.create_recovery_code()') as code \gset
select matches(:'code'::text, '^[ABCDEFGHJKMNPQRSTUVWXYZ23456789]{4}-[ABCDEFGHJKMNPQRSTUVWXYZ23456789]{4}-[ABCDEFGHJKMNPQRSTUVWXYZ23456789]{4}$',
               'a code is XXXX-XXXX-XXXX without look-alike characters');
select is((select count(*)::int from public.recovery_codes where code_hash like '%' || replace(:'code', '-', '') || '%'),
          0, 'the code itself is not stored');
select isnt(tests.call('public.create_recovery_code()'), :'code'::text, 'a new code replaces the old one');
select tests.call('public.create_recovery_code()') as code \gset
select is((select count(*)::int from public.recovery_codes where player = :'old'), 1, 'one live code per player');

select tests.new_player('Newcomer') as new \gset
select is(tests.rpc(format('public.preview_recovery(%L)', lower(replace(:'code', '-', '')))),
          '{"found":true,"saved":{"nickname":"Saver","points":42,"stages":2}}'::jsonb,
          'a preview shows whose progress it is; case and dashes do not matter');
select throws_ok(format($$select tests.call(%L)$$, format('public.restore_with_code(%L, false)', 'AAAA-BBBB-CCCC')),
                 'P0001', 'bad_code', 'only the previewed code can be restored');
update public.players set points = 3 where id = :'new';
insert into public.player_items (player, item) values (:'new', 'theme_night');
insert into public.daily_days (player, day, correct) values (:'new', '2027-01-02', 1);
select is(tests.rpc(format('public.restore_with_code(%L, false)', :'code')), '{"ok":false,"needs_confirm":true}'::jsonb,
          'progress of this device is only replaced when confirmed');
select tests.rpc(format('public.restore_with_code(%L, true)', :'code')) as restored \gset
select is(:'restored'::jsonb -> 'ok', 'true'::jsonb, 'the confirmed restore succeeds');
select is((:'restored'::jsonb -> 'profile') - 'language'::text - 'sfx_enabled' - 'notifications_enabled',
          '{"nickname":"Saver","points":42,"hints":3,"companion":"bilo","stars":{"logic:1":3,"logic:2":1},"scored":["l1-choice"],"items":["acc_bilo_hat"],"daily_days":{"2027-01-03":4},"rest_days":[5,6]}'::jsonb,
          'the saved progress, its items, daily days and rest days too, is now this player''s');
select is((select count(*)::int from auth.users where id = :'old'), 0, 'the old account is closed');
select is(tests.rpc(format('public.restore_with_code(%L, true)', :'code')), :'restored'::jsonb,
          'a restore sent again (its answer was lost) reports the same success');
select is(tests.rpc(format('public.preview_recovery(%L)', :'code')), '{"found":false}'::jsonb,
          'the code is used up');

-- Guessing: five wrong tries are answered, then the player is refused for a while.
select tests.new_player('Guesser') as g \gset
select is(tests.rpc($$public.preview_recovery('ZZZZ-ZZZZ-ZZZZ')$$), '{"found":false}'::jsonb, 'an unknown code is not found')
  from generate_series(1, 5);
select throws_ok($$select tests.call('public.preview_recovery(''ZZZZ-ZZZZ-ZZZ2'')')$$, 'P0001', 'too_many_attempts',
                 'too many wrong tries are refused');

-- An expired code finds nothing.
select tests.new_player('Lapsed') as lapsed \gset
select tests.call('public.create_recovery_code()') as lapsed_code \gset
update public.recovery_codes set expires_at = now() - interval '1 second' where player = :'lapsed';
select tests.new_player('Finder');
select is(tests.rpc(format('public.preview_recovery(%L)', :'lapsed_code')), '{"found":false}'::jsonb,
          'an expired code is not found');

select tests.use(:'new');
select tests.rpc($$public.start_round('logic', 1)$$) is not null as started \gset
select tests.call('public.delete_my_data()');
select is((select count(*)::int from auth.users where id = :'new')
        + (select count(*)::int from public.players where id = :'new')
        + (select count(*)::int from public.stage_stars where player = :'new')
        + (select count(*)::int from public.scored_questions where player = :'new')
        + (select count(*)::int from public.attempts where player = :'new')
        + (select count(*)::int from public.restore_attempts where player = :'new')
        + (select count(*)::int from public.restore_previews where player = :'new'), 0,
          'deleting removes every row of the player, the auth user included');
select throws_ok($$select tests.call('public.get_profile()')$$, 'P0001', 'no_player', 'afterwards there is no profile');

select * from finish();
rollback;
