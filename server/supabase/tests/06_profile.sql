-- Profiles: nickname rules, the profile a player gets, drafts on a deployment that plays them.
begin;
select plan(24);

select tests.use(tests.new_user());
select throws_ok($$select tests.call('public.get_profile()')$$, 'P0001', 'no_player',
                 'before a profile exists there is none');

create temp table nicknames (nickname text, valid boolean, label text);
insert into nicknames values
  ('Ali', true, 'latin letters'),
  ('علي_٣-ب', true, 'Arabic letters with Arabic-Indic digits, underscore and hyphen'),
  ('مُحَمَّد', true, 'Arabic with vowel marks'),
  ('Çağrı 2', true, 'Turkish letters, a space and a digit'),
  ('  Zed  ', true, 'surrounding spaces are trimmed'),
  (' a ', false, 'one letter after trimming'),
  ('abcdefghijklmnopq', false, 'seventeen letters'),
  ('abcdefghijklmnop', true, 'sixteen letters'),
  ('hey!', false, 'an exclamation mark'),
  ('smile😀', false, 'an emoji'),
  ('a''; drop', false, 'a quote'),
  (E'tab\there', false, 'a tab inside'),
  ('x²', true, 'a superscript digit is a number'),
  ('অর্ক', true, 'a Bengali name written with its virama'),
  ('ⒶⒷ', false, 'circled letters are symbols'),
  (E'ab\u200dc', false, 'a joiner is no letter');
select is(zentorra.valid_nickname(nickname) is not null, valid, 'nickname: ' || label) from nicknames;

select throws_ok($$select tests.call('public.ensure_player(''!!'', ''en'')')$$, 'P0001', 'bad_nickname',
                 'an invalid nickname makes no profile');
select is(tests.rpc($$public.ensure_player('  Nova ', 'tr')$$) - 'sfx_enabled' - 'notifications_enabled',
          '{"nickname":"Nova","points":0,"hints":3,"companion":"bilo","language":"tr","stars":{},"scored":[],"items":[],"daily_days":{},"rest_days":[]}'::jsonb,
          'a new profile: trimmed nickname, starting hints, the default companion');
update public.players set points = 9 where id = current_setting('tests.user')::uuid;
select is(tests.rpc($$public.ensure_player('Nova2', 'xx')$$) - 'sfx_enabled' - 'notifications_enabled' - 'stars' - 'scored' - 'items'
                    - 'daily_days' - 'rest_days',
          '{"nickname":"Nova2","points":9,"hints":3,"companion":"bilo","language":"en"}'::jsonb,
          'calling it again renames and keeps the progress; an unknown language reads as en');

select throws_ok(
  format($$select tests.exec(%L)$$,
         format('update public.players set language = %L where id = %L', 'xx', current_setting('tests.user'))),
  '23514', null, 'a settings change to a language the game does not have is refused');
select is(tests.exec(format('update public.players set language = %L where id = %L', 'tr',
                            current_setting('tests.user'))), 1,
          'while a language of the game is taken');

-- A deployment that plays drafts (as a debug build does) serves them too, in order.
update public.content_settings set value = 'true' where key = 'include_drafts';
select is(tests.rpc($$public.start_round('logic', 1)$$) -> 'questions' -> 0 ->> 'id', 'l1-draft',
          'drafts play where the content settings include them');
insert into public.stage_stars values (current_setting('tests.user')::uuid, 'logic', 2, 0);
select is(tests.rpc($$public.start_round('logic', 3)$$) -> 'questions' -> 4 ->> 'id', 'l3-5',
          'a question without status plays as a draft, and a passed round of 0 stars unlocks the next stage');

select * from finish();
rollback;
