-- Cosmetic items: priced by the catalogue, charged once per purchase id, kept with the profile.
begin;
select plan(12);

insert into public.game_rules values
  ('cosmetics', '{"acc_bilo_hat":{"kind":"accessory","character":"bilo","price":400},
                  "theme_night":{"kind":"theme","price":500},
                  "broken":{"kind":"theme","price":"free"}}')
on conflict (key) do update set value = excluded.value;

select tests.new_player() as p \gset
select throws_ok($$select tests.call('public.buy_item(''acc_bilo_hat'', ''p-1'')')$$, 'P0001', 'not_enough_points',
                 'an item costs points the player does not have');
update public.players set points = 1000 where id = :'p';
select is(tests.rpc($$public.buy_item('acc_bilo_hat', 'p-1')$$), '{"points":600,"items":["acc_bilo_hat"]}'::jsonb,
          'a purchase takes the catalogue price and gives the item');
select is(tests.rpc($$public.buy_item('acc_bilo_hat', 'p-1')$$), '{"points":600,"items":["acc_bilo_hat"]}'::jsonb,
          'the same purchase id charges once');
select throws_ok($$select tests.call('public.buy_item(''acc_bilo_hat'', ''p-2'')')$$, 'P0001', 'already_owned',
                 'an item is bought once');
select throws_ok($$select tests.call('public.buy_item(''crown_of_gold'', ''p-3'')')$$, 'P0001', 'unknown_item',
                 'only the catalogue is for sale');
select throws_ok($$select tests.call('public.buy_item(''broken'', ''p-4'')')$$, 'P0001', 'unknown_item',
                 'an entry without a number for its price is not for sale');
select throws_ok($$select tests.call('public.buy_item(''theme_night'', '''')')$$, 'P0001', 'bad_purchase',
                 'a purchase needs an id');
select is(tests.rpc($$public.buy_item('theme_night', 'p-5')$$), '{"points":100,"items":["acc_bilo_hat","theme_night"]}'::jsonb,
          'a second item adds to the first');
select is(tests.rpc('public.get_profile()') -> 'items', '["acc_bilo_hat","theme_night"]'::jsonb,
          'the profile lists what the player owns');
select is((select points from public.players where id = :'p'), 100, 'both purchases were charged, once each');

select throws_ok($$select tests.exec('select * from public.player_items')$$, '42501', null,
                 'what a player owns is read through the functions only');
select tests.new_player('Other') as other \gset
select is(tests.rpc('public.get_profile()') -> 'items', '[]'::jsonb, 'another player owns none of it');

select * from finish();
rollback;
