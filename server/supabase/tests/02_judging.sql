-- Answer normalisation (the vectors shared with the game), judging by type and pricing.
begin;
select * from no_plan();

select is(zentorra.normalize(v.input), v.expected, 'normalize: ' || v.note)
  from tests.normalize_vectors v;
select cmp_ok((select count(*)::int from tests.normalize_vectors), '>', 0, 'the shared vectors are loaded');

create temp table cases (question jsonb, response jsonb, lang text, expected boolean, label text);
insert into cases values
  ('{"type":"choice","answer":2}', '2', 'en', true, 'choice index as a whole number'),
  ('{"type":"choice","answer":2.0}', '2.0', 'en', true, 'choice index stored as a real'),
  ('{"type":"choice","answer":2}', '"2"', 'en', false, 'choice index as text is never correct'),
  ('{"answer":1}', '1', 'en', true, 'a missing type reads as choice'),
  ('{"type":"input","answer":{"tr":["İstanbul"],"all":["Paris"]}}', '"  ISTANBUL "', 'tr', true, 'input normalised in the language'),
  ('{"type":"input","answer":{"tr":["İstanbul"],"all":["Paris"]}}', '"paris"', 'ar', true, 'input falls back to all'),
  ('{"type":"input","answer":{"en":["cat"]}}', '"cat"', 'tr', true, 'input falls back to en'),
  ('{"type":"input","answer":{"ar":["قط"]}}', '"cat"', 'en', false, 'no entry for the language: nothing is correct'),
  ('{"type":"input","answer":["12"]}', '"١٢"', 'en', true, 'Arabic-Indic digits match'),
  ('{"type":"input","answer":"مدرسه"}', '"مَدْرَسَةٌ"', 'ar', true, 'one accepted text; marks and teh marbuta'),
  ('{"type":"input","answer":[12]}', '12', 'en', true, 'numbers compare as text'),
  ('{"type":"letters","answer":{"all":"MOON"}}', '"moon"', 'en', true, 'letters word ignoring case'),
  ('{"type":"letters","answer":{"all":"MOON"}}', '"MOO"', 'en', false, 'letters word must be complete'),
  ('{"type":"difference","answer":[0,2]}', '[2,0]', 'en', true, 'differences in any order'),
  ('{"type":"difference","answer":[0,2]}', '[0,0,2]', 'en', false, 'differences keep multiplicities'),
  ('{"type":"difference","answer":[0,2]}', '"0,2"', 'en', false, 'differences need a list'),
  ('{"type":"choice","answer":0}', 'null', 'en', false, 'a timed-out answer is wrong'),
  ('{"type":"input","answer":["x"]}', null, 'en', false, 'no response is wrong'),
  ('{"type":"puzzle","answer":0}', '0', 'en', false, 'an unknown type is never correct'),
  ('{"type":"choice","answer":"0"}', '0', 'en', false, 'a choice answer stored as text matches nothing'),
  ('{"type":null,"answer":1}', '1', 'en', false, 'a type that is no text is never correct'),
  ('{"type":"letters","answer":{"all":""}}', '""', 'en', false, 'an empty word is never spelled'),
  ('{"type":"letters","answer":{"all":"MOON"}}', '{"tr":"ay","en":"moon"}', 'en', true,
   'a response given as a localized map is read in the language'),
  ('{"type":"input","answer":[{"tr":"kedi","en":"cat"}]}', '"cat"', 'en', true,
   'an accepted answer given as a localized map is read in the language'),
  ('{"type":"letters","answer":{"all":12}}', '"12"', 'en', false, 'a word that is no text is never spelled'),
  ('{"type":"difference","answer":"none"}', '[]', 'en', false, 'differences need a list in the question too'),
  ('{"type":"difference","answer":[1,2]}', '["1","2"]', 'en', false, 'difference indices as text are no numbers');
select is(zentorra.is_correct(question, response, lang), expected, 'judging: ' || label) from cases;

select is(zentorra.to_int(v), w, 'whole number of ' || coalesce(v::text, 'nothing'))
  from (values ('2.9'::jsonb, 2), ('-2.9', -2), ('"3"', 0), ('true', 0), ('null', 0), (null, 0),
               ('1e10', 2147483647), ('-1e10', -2147483648)) c(v, w);

select is(zentorra.speed_bonus(s), b, format('speed bonus of %s s', s))
  from (values (2.5::float8, 3), (3.0, 3), (3.01, 1), (6.0, 1), (7.0, 0)) v(s, b);
select is(zentorra.combo_bonus(s), b, format('combo bonus of a streak of %s', s))
  from (values (1, 0), (2, 1), (3, 2), (5, 4), (6, 5), (9, 5)) v(s, b);
select is(zentorra.rule_int('x', 7, '{"x": 1e12}'), 2147483647, 'a huge rule is held within 32 bits');
select is(zentorra.rule_int('x', 7, '{"x": "5"}'), 7, 'a rule that is no number takes its fallback');
select is(zentorra.combo_bonus(3, '{"combo_step": 2000000000}'), 5, 'a huge combo step still stops at the cap');
select is(zentorra.answer_points(false, 1, 0, true) ->> 'total', '0',
          'a wrong answer on a scored question costs nothing');
select is(zentorra.answer_points(true, 1, 4, true) ->> 'total', '0',
          'a right answer on a scored question pays nothing');
select is(zentorra.answer_points(true, 2.5, 3, false),
          '{"base":5,"speed":3,"combo":2,"penalty":0,"total":10}'::jsonb, 'a quick third right answer');
select is(zentorra.answer_points(false, 2.5, 0, false),
          '{"base":0,"speed":0,"combo":0,"penalty":-2,"total":-2}'::jsonb, 'a wrong answer');
select is(zentorra.stage_bonus(o, n), b, format('stage bonus from %s to %s stars', o, n))
  from (values (2, 3, 5), (3, 1, 0), (0, 3, 15)) v(o, n, b);
select is(zentorra.stars_for(4), 2, 'stars are read by the count as text');

-- The rules as the rules file gives them, with a tier order that makes the second tier unreachable.
update public.game_rules set value = '[{"within_seconds":6,"points":1},{"within_seconds":3,"points":3}]'
 where key = 'speed_bonus';
select is(zentorra.speed_bonus(2.0), 1, 'tiers are used in file order, never sorted');
update public.game_rules
   set value = '[{"within_seconds":3},{"within_seconds":"4","points":7},{"within_seconds":6,"points":1}]'
 where key = 'speed_bonus';
select is(zentorra.speed_bonus(2.0), 1, 'a tier without both numbers is passed over');

-- Hints whose outcome does not depend on chance, as the game's own generator gives them.
create temp table hint_cases (question jsonb, state jsonb, expected jsonb, label text);
insert into hint_cases values
  ('{"type":"letters","answer":{"all":"MOON"}}', '{"letters":-3}', '{"position":0,"letter":"M"}',
   'a negative letter count starts at the first letter'),
  ('{"type":"letters","answer":{"all":"MOON"}}', '{"letters":1e12}', '{"position":2,"letter":"O"}',
   'a huge letter count stops before the last letter'),
  ('{"type":"letters","answer":{"all":"MOON"}}', '{"letters":1}', '{"position":1,"letter":"O"}',
   'the next letter of the word'),
  ('{"type":"input","answer":["x"]}', '{"letters":0}', '{"position":-1,"letter":""}',
   'a one-character answer gets an empty letter'),
  ('{"type":"input","answer":{"tr":["Ağaç"],"all":["Tree"]}}', '{}', '{"position":0,"letter":"A"}',
   'a typed answer gets its first letter in the language'),
  ('{"type":"choice","options":["a"],"answer":0}', '{}', '{}',
   'a choice without a wrong option gives nothing'),
  ('{"type":"choice","options":["a"],"answer":"0"}', '{}', '{"remove":[0]}',
   'an answer that is no number spares no option'),
  ('{"type":"difference","answer":[4,1,7]}', '{"found":[1]}', '{"reveal":4}',
   'the lowest difference not found yet'),
  ('{"type":"difference","answer":[4,1,7]}', '{"found":[7,4,1]}', '{}',
   'everything found gives nothing'),
  ('{"type":"puzzle","answer":0}', '{}', '{}', 'an unknown type gives nothing'),
  ('{"options":["a","b"],"answer":0}', '{}', '{}', 'a question without a type gives nothing');
select is(zentorra.hint_for(question, state, 'tr'), expected, 'hint: ' || label) from hint_cases;

-- A served letters question, resolved in the player's language as the game resolves it: the
-- letters of its tiles (in any order) and its length are those the game would use offline.
create temp table served_cases (question jsonb, lang text, letters text, length int, label text);
insert into served_cases values
  ('{"type":"letters","answer":{"tr":"KEDİ","en":"CAT"},"length":{"all":4}}', 'en', 'ACT', 4,
   'an own length for every language outweighs the word''s'),
  ('{"type":"letters","answer":{"all":"KEDİ"},"extra":{"tr":"AB","en":"XY"}}', 'tr', 'ABDEKİ', 4,
   'decoys in the player''s language'),
  ('{"type":"letters","answer":{"all":"KEDİ"},"extra":{"tr":"AB","en":"XY"}}', 'ar', 'DEKXYİ', 4,
   'decoys fall back to English like the word'),
  ('{"type":"letters","answer":{"all":"CAT"},"extra":"XY"}', 'en', 'ACT', 3,
   'decoys that are no per-language map are not used'),
  ('{"type":"letters","answer":{"ar":"قمر","en":"MOON"}}', 'ar', 'رقم', 3,
   'each language its own word'),
  ('{"type":"letters","answer":{"all":"CAT"},"tiles":{"all":"TACK"}}', 'tr', 'ACKT', 3,
   'own tiles are served as they are');
select is((select string_agg(c, '' order by c collate "C")
             from regexp_split_to_table(zentorra.pick(zentorra.public_question(question) -> 'tiles', lang)
                                          #>> '{}', '') c),
          letters, 'served tiles: ' || label)
  from served_cases;
select is(zentorra.to_int(zentorra.pick(zentorra.public_question(question) -> 'length', lang)), length,
          'served length: ' || label)
  from served_cases;

delete from public.game_rules;
select is(zentorra.answer_points(true, 1, 1, false) ->> 'total', '5', 'without rules a right answer is worth 5');
select is(zentorra.answer_points(false, 1, 0, false) ->> 'total', '-2', 'without rules a wrong one costs 2');
select is(zentorra.stars_for(5), 0, 'without stars_by_correct a round earns no stars');

select * from finish();
rollback;
