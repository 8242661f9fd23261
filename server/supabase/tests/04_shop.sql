-- Buying and using hints, companions.
begin;
select plan(17);

select tests.new_player() as p \gset
select throws_ok($$select tests.call('public.buy_hint(''p-1'')')$$, 'P0001', 'not_enough_points',
                 'a hint costs points the player does not have');
update public.players set points = 20 where id = :'p';
select is(tests.rpc($$public.buy_hint('p-1')$$), '{"points":5,"hints":4}'::jsonb, 'a purchase takes the price');
select is(tests.rpc($$public.buy_hint('p-1')$$), '{"points":5,"hints":4}'::jsonb,
          'the same purchase id buys once');
select throws_ok($$select tests.call('public.buy_hint('''')')$$, 'P0001', 'bad_purchase',
                 'a purchase needs an id');

select tests.rpc($$public.start_round('logic', 1)$$) ->> 'attempt_id' as a \gset
select is(jsonb_array_length(tests.rpc(format('public.use_hint(%L, %L, 0, %L, %L::jsonb)', :'a', 'l1-choice3', 'en', '{}'))
            -> 'remove'), 1, 'three options lose one wrong option');
select is(tests.rpc(format('public.use_hint(%L, %L, 0, %L, %L::jsonb)', :'a', 'l1-choice3', 'en', '{}')) -> 'remove'
            -> 0 <> '0'::jsonb, true, 'never the right one; the same step is not charged twice');
select is(tests.rpc('public.get_profile()') -> 'hints', '3'::jsonb, 'one hint was spent');
update public.players set hints = 10 where id = :'p';
select throws_ok(format($$select tests.call(%L)$$, format('public.use_hint(%L, %L, 0, %L, %L::jsonb)', :'a', 'l1-input', 'en', '{}')),
                 'P0001', 'not_current_question', 'a hint is only for the current question');

select tests.answer(:'a', 'l1-choice3', '0');
select is(tests.rpc(format('public.use_hint(%L, %L, 0, %L, %L::jsonb)', :'a', 'l1-input', 'en', '{"letters":0}')),
          '{"position":0,"letter":"P"}'::jsonb, 'a typed answer gets its first letter');
select tests.answer(:'a', 'l1-input', '"Paris"');
select is(tests.rpc(format('public.use_hint(%L, %L, 1, %L, %L::jsonb)', :'a', 'l1-letters', 'en', '{"letters":1}')),
          '{"position":1,"letter":"O"}'::jsonb, 'letters reveal the next position');
select is(tests.rpc(format('public.use_hint(%L, %L, 2, %L, %L::jsonb)', :'a', 'l1-letters', 'en', '{"letters":9}')),
          '{"position":2,"letter":"O"}'::jsonb, 'never the last letter');
select tests.answer(:'a', 'l1-letters', '"moon"');
select is(tests.rpc(format('public.use_hint(%L, %L, 0, %L, %L::jsonb)', :'a', 'l1-diff', 'en', '{"found":[1]}')),
          '{"reveal":4}'::jsonb, 'a difference not yet found is revealed');
select throws_ok(format($$select tests.call(%L)$$, format('public.use_hint(%L, %L, 1, %L, %L::jsonb)', :'a', 'l1-diff', 'en', '{"found":[4,1]}')),
                 'P0001', 'nothing_to_reveal', 'nothing is given, or charged, when all is found');
update public.players set hints = 0 where id = :'p';
select throws_ok(format($$select tests.call(%L)$$, format('public.use_hint(%L, %L, 2, %L, %L::jsonb)', :'a', 'l1-diff', 'en', '{}')),
                 'P0001', 'no_hints', 'without hints there is no hint');

select throws_ok($$select tests.call('public.set_companion(''rafi'')')$$, 'P0001', 'locked',
                 'a companion needs its completed stages');
select throws_ok($$select tests.call('public.set_companion(''sami'')')$$, 'P0001', 'locked',
                 'a companion without an entry never unlocks');
insert into public.stage_stars values (:'p', 'logic', 1, 1), (:'p', 'logic', 2, 0);
select tests.call($$public.set_companion('rafi')$$);
select is(tests.rpc('public.get_profile()') ->> 'companion', 'rafi', 'an unlocked companion is chosen');

select * from finish();
rollback;
