-- The game's rules on the server: answer normalisation and judging, pricing, stage readiness.
-- They mirror the offline game exactly, so that a round scores the same online and offline.
-- Helpers live in the private schema; none of them is reachable through the REST surface. They
-- name every object with its schema and carry no search path of their own: they run inside the
-- game functions, whose search path is already empty, and so stay cheap to call (a function with
-- its own settings can neither be inlined nor called without saving and restoring them).

create function zentorra.normalize(p_text text) returns text
language sql immutable strict parallel safe
as $$
  select pg_catalog.regexp_replace(
    pg_catalog.lower(
      pg_catalog.translate(
        pg_catalog.regexp_replace(
          pg_catalog.regexp_replace(p_text, '^[\x01-\x20]+|[\x01-\x20]+$', '', 'g'),
          '[\u064b-\u0652\u0640]', '', 'g'),
        E'\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669'
          || E'\u06f0\u06f1\u06f2\u06f3\u06f4\u06f5\u06f6\u06f7\u06f8\u06f9'
          || E'\u0623\u0625\u0622\u0671\u0629\u0649\u0130\u0049\u0131',
        '0123456789' || '0123456789' || E'\u0627\u0627\u0627\u0627\u0647\u064a' || 'iii')
      collate "C.utf8"),
    ' {2,}', ' ', 'g')
$$;

-- The languages the game is played in.
create function zentorra.languages() returns text[]
language sql immutable parallel safe
as $$ select array['ar', 'tr', 'en'] $$;

-- A JSON value read as a whole number as the game reads one: cut toward zero and held within the
-- range of a 32-bit integer; anything that is not a number (a numeric text included) reads as the
-- fallback, so that hostile input or content can never make a judgement fail.
create function zentorra.to_int(p_value jsonb, p_fallback integer default 0) returns integer
language sql immutable parallel safe
as $$
  select case
    when pg_catalog.jsonb_typeof(p_value) = 'number'
      then pg_catalog.trunc(least(greatest((p_value #>> '{}')::numeric, -2147483648), 2147483647))::integer
    else p_fallback
  end
$$;

-- A localized value: the language's own key, then "all", then "en"; a key that is present decides.
create function zentorra.pick(p_value jsonb, p_lang text) returns jsonb
language sql immutable parallel safe
as $$
  select case
    when pg_catalog.jsonb_typeof(p_value) <> 'object' then p_value
    when p_value ? p_lang then p_value -> p_lang
    when p_value ? 'all' then p_value -> 'all'
    when p_value ? 'en' then p_value -> 'en'
    else null
  end
$$;

-- A JSON value as the text the game makes of it: strings as they are, numbers and lists as
-- written, a localized map resolved in the language (a map found there is written as it is).
create function zentorra.as_text(p_value jsonb, p_lang text) returns text
language sql immutable parallel safe
as $$
  select case pg_catalog.jsonb_typeof(v)
    when 'string' then v #>> '{}'
    when 'null' then null
    else v::text
  end
  from (select case when pg_catalog.jsonb_typeof(p_value) = 'object'
                    then zentorra.pick(p_value, p_lang) else p_value end as v) r
$$;

create function zentorra.sorted_ints(p_list jsonb) returns integer[]
language sql immutable parallel safe
as $$
  select coalesce(pg_catalog.array_agg(zentorra.to_int(e) order by zentorra.to_int(e)), '{}')
    from pg_catalog.jsonb_array_elements(
      case when pg_catalog.jsonb_typeof(p_list) = 'array' then p_list else '[]'::jsonb end) e
$$;

create function zentorra.accepted_answers(p_question jsonb, p_lang text) returns jsonb
language sql immutable parallel safe
as $$
  select case
    when pg_catalog.jsonb_typeof(v) = 'array' then v
    when v is null or pg_catalog.jsonb_typeof(v) = 'null' then '[]'::jsonb
    else pg_catalog.jsonb_build_array(v)
  end
  from (select zentorra.pick(p_question -> 'answer', p_lang) as v) a
$$;

-- The word of a letters question; a word that is no text is none.
create function zentorra.letters_word(p_question jsonb, p_lang text) returns text
language sql immutable parallel safe
as $$
  select case when pg_catalog.jsonb_typeof(p_question -> 'answer') = 'object'
                and pg_catalog.jsonb_typeof(zentorra.pick(p_question -> 'answer', p_lang)) = 'string'
              then zentorra.pick(p_question -> 'answer', p_lang) #>> '{}'
              else '' end
$$;

create function zentorra.is_correct(p_question jsonb, p_response jsonb, p_lang text)
returns boolean
language plpgsql immutable parallel safe
as $$
declare
  -- Judging reads a missing type as choice; a type that is no text names no type.
  v_type text := case when not p_question ? 'type' then 'choice'
                      when pg_catalog.jsonb_typeof(p_question -> 'type') = 'string'
                        then p_question ->> 'type'
                      else '' end;
  v_given text;
  v_word text;
begin
  if p_response is null or pg_catalog.jsonb_typeof(p_response) = 'null' then
    return false;
  end if;
  if v_type = 'choice' then
    return pg_catalog.jsonb_typeof(p_response) = 'number'
       and pg_catalog.jsonb_typeof(p_question -> 'answer') = 'number'
       and zentorra.to_int(p_response) = zentorra.to_int(p_question -> 'answer');
  elsif v_type = 'input' then
    v_given := zentorra.normalize(zentorra.as_text(p_response, p_lang));
    return exists (
      select 1 from pg_catalog.jsonb_array_elements(zentorra.accepted_answers(p_question, p_lang)) a
       where zentorra.normalize(zentorra.as_text(a, p_lang)) = v_given);
  elsif v_type = 'letters' then
    v_word := zentorra.letters_word(p_question, p_lang);
    return v_word <> ''
       and zentorra.normalize(zentorra.as_text(p_response, p_lang)) = zentorra.normalize(v_word);
  elsif v_type = 'difference' then
    return pg_catalog.jsonb_typeof(p_response) = 'array'
       and pg_catalog.jsonb_typeof(p_question -> 'answer') = 'array'
       and zentorra.sorted_ints(p_response) = zentorra.sorted_ints(p_question -> 'answer');
  end if;
  return false;
end
$$;

-- The rules file as one object. Pricing reads it once per answer and hands it down, rather than
-- looking up each rule on its own.
create function zentorra.rules() returns jsonb
language sql stable parallel safe
as $$
  select coalesce(pg_catalog.jsonb_object_agg(r.key, r.value), '{}'::jsonb) from public.game_rules r
$$;

-- A whole-number rule, cut toward zero, or the fallback when absent or not a number.
create function zentorra.rule_int(p_key text, p_fallback integer, p_rules jsonb default zentorra.rules())
returns integer
language sql stable parallel safe
as $$
  select zentorra.to_int(p_rules -> p_key, p_fallback)
$$;

create function zentorra.combo_bonus(p_streak integer, p_rules jsonb default zentorra.rules())
returns integer
language sql stable parallel safe
as $$
  select case when p_streak < zentorra.rule_int('combo_start', 2, p_rules) then 0
              -- In 64 bits, so that a huge step cannot overflow before the cap applies.
              else least(
                     (p_streak::bigint - zentorra.rule_int('combo_start', 2, p_rules) + 1)
                       * zentorra.rule_int('combo_step', 1, p_rules),
                     zentorra.rule_int('combo_max', 5, p_rules))::integer
         end
$$;

-- The first tier, in the order the rules list them, whose time covers the seconds taken. A tier
-- without both numbers is passed over, as the game does, rather than pricing the answer at 0.
create function zentorra.speed_bonus(p_seconds double precision, p_rules jsonb default zentorra.rules())
returns integer
language sql stable parallel safe
as $$
  select coalesce(
    (select zentorra.to_int(t.tier -> 'points')
       from pg_catalog.jsonb_array_elements(
              case when pg_catalog.jsonb_typeof(p_rules -> 'speed_bonus') = 'array'
                   then p_rules -> 'speed_bonus' else '[]'::jsonb end)
            with ordinality as t(tier, n)
      where pg_catalog.jsonb_typeof(t.tier -> 'within_seconds') = 'number'
        and pg_catalog.jsonb_typeof(t.tier -> 'points') = 'number'
        and (t.tier ->> 'within_seconds')::double precision >= p_seconds
      order by t.n
      limit 1),
    0)
$$;

create function zentorra.answer_points(p_correct boolean, p_seconds double precision,
                                       p_streak integer, p_already_scored boolean,
                                       p_rules jsonb default zentorra.rules())
returns jsonb
language plpgsql stable parallel safe
as $$
declare
  v_base integer := 0;
  v_speed integer := 0;
  v_combo integer := 0;
  v_penalty integer := 0;
begin
  if not p_already_scored then
    if p_correct then
      v_base := zentorra.rule_int('points_correct', 5, p_rules);
      v_speed := zentorra.speed_bonus(p_seconds, p_rules);
      v_combo := zentorra.combo_bonus(p_streak, p_rules);
    else
      v_penalty := -zentorra.rule_int('wrong_penalty', 2, p_rules);
    end if;
  end if;
  return pg_catalog.jsonb_build_object('base', v_base, 'speed', v_speed, 'combo', v_combo,
                                       'penalty', v_penalty,
                                       'total', v_base + v_speed + v_combo + v_penalty);
end
$$;

create function zentorra.stars_for(p_correct integer, p_rules jsonb default zentorra.rules())
returns integer
language sql stable parallel safe
as $$
  select zentorra.to_int(p_rules -> 'stars_by_correct' -> p_correct::text)
$$;

create function zentorra.passed(p_correct integer, p_rules jsonb default zentorra.rules())
returns boolean
language sql stable parallel safe
as $$
  select p_correct >= zentorra.rule_int('pass_min_correct', 3, p_rules)
$$;

create function zentorra.stage_bonus(p_old_stars integer, p_stars integer,
                                     p_rules jsonb default zentorra.rules())
returns integer
language sql stable parallel safe
as $$
  select greatest(0, p_stars - p_old_stars) * zentorra.rule_int('stage_bonus_per_new_star', 5, p_rules)
$$;

create function zentorra.setting_int(p_key text, p_fallback integer) returns integer
language sql stable parallel safe
as $$
  select coalesce(
    (select zentorra.to_int(s.value, p_fallback) from public.content_settings s where s.key = p_key),
    p_fallback)
$$;

create function zentorra.stages_of(p_section text) returns integer
language sql stable parallel safe
as $$
  select coalesce((select s.stages from public.sections s where s.id = p_section),
                  zentorra.setting_int('stages_per_section', 30))
$$;

-- Approved questions are always playable; drafts (or questions without a status) only where the
-- deployment's content settings include drafts, as a debug build of the game does.
create function zentorra.stage_questions(p_section text, p_stage integer)
returns setof public.questions
language sql stable parallel safe
as $$
  select q.* from public.questions q
   where q.section = p_section and q.stage = p_stage
     and (q.status = 'approved'
          or (q.status = 'draft'
              and coalesce((select s.value = 'true'::jsonb from public.content_settings s
                             where s.key = 'include_drafts'), false)))
   order by q.sort_order, q.id
$$;

-- What a player may see of a question before answering it: no answer; letter tiles and the word's
-- length in its place. They are worked out for each of the game's languages as the game works them
-- out offline, so that the player's language finds its own entry; a question's own tiles or length
-- are served as they are, since the game resolves them by the same chain.
create function zentorra.public_question(p_question jsonb) returns jsonb
language plpgsql volatile
as $$
declare
  v_out jsonb := p_question - 'answer' - 'extra';
  v_own_tiles boolean := coalesce(pg_catalog.jsonb_typeof(p_question -> 'tiles') = 'object', false);
  v_own_length boolean := coalesce(pg_catalog.jsonb_typeof(p_question -> 'length') = 'object', false);
  v_tiles jsonb := case when v_own_tiles then p_question -> 'tiles' else '{}' end;
  v_length jsonb := case when v_own_length then p_question -> 'length' else '{}' end;
  v_lang text;
  v_word text;
  v_extra text;
begin
  if coalesce(p_question ->> 'type', 'choice') <> 'letters' then
    return p_question - 'answer';
  end if;
  foreach v_lang in array zentorra.languages() loop
    v_word := zentorra.letters_word(p_question, v_lang);
    -- Decoys only from a per-language map, as the game reads them.
    v_extra := case when pg_catalog.jsonb_typeof(p_question -> 'extra') = 'object'
                    then coalesce(zentorra.as_text(p_question -> 'extra', v_lang), '')
                    else '' end;
    if not v_own_length then
      v_length := v_length || pg_catalog.jsonb_build_object(v_lang, pg_catalog.char_length(v_word));
    end if;
    if not v_own_tiles then
      v_tiles := v_tiles || pg_catalog.jsonb_build_object(v_lang, (
        select coalesce(pg_catalog.string_agg(c, '' order by pg_catalog.random()), '')
          from pg_catalog.regexp_split_to_table(v_word || v_extra, '') c
         where c <> ''));
    end if;
  end loop;
  return v_out || pg_catalog.jsonb_build_object('tiles', v_tiles, 'length', v_length);
end
$$;

-- The hint for a question in the state the player's widget reports; an empty object when there is
-- nothing to give.
create function zentorra.hint_for(p_question jsonb, p_state jsonb, p_lang text) returns jsonb
language plpgsql volatile
as $$
declare
  -- Unlike judging, hints read a missing type as no type at all, as the game's generator does.
  v_type text := case when pg_catalog.jsonb_typeof(p_question -> 'type') = 'string'
                      then p_question ->> 'type' else '' end;
  v_state jsonb := case when pg_catalog.jsonb_typeof(p_state) = 'object' then p_state else '{}' end;
  v_options integer;
  v_text text;
  v_position integer;
  v_reveal integer;
  v_remove jsonb;
begin
  if v_type = 'choice' then
    v_options := case when pg_catalog.jsonb_typeof(p_question -> 'options') = 'array'
                      then pg_catalog.jsonb_array_length(p_question -> 'options') else 0 end;
    v_remove := (select pg_catalog.jsonb_agg(i)
                   from (select i from pg_catalog.generate_series(0, v_options - 1) i
                          where i <> case when pg_catalog.jsonb_typeof(p_question -> 'answer') = 'number'
                               then zentorra.to_int(p_question -> 'answer') else -1 end
                          order by pg_catalog.random()
                          limit case when v_options >= 4 then 2 else 1 end) w);
    -- No wrong option to take away is nothing to give, not an empty removal the player pays for.
    if v_remove is null then
      return '{}'::jsonb;
    end if;
    return pg_catalog.jsonb_build_object('remove', v_remove);
  elsif v_type in ('input', 'letters') then
    if v_type = 'input' then
      v_text := coalesce(zentorra.as_text(zentorra.accepted_answers(p_question, p_lang) -> 0, p_lang), '');
    else
      v_text := zentorra.letters_word(p_question, p_lang);
    end if;
    v_position := least(greatest(zentorra.to_int(v_state -> 'letters'), 0),
                        pg_catalog.char_length(v_text) - 2)::integer;
    return pg_catalog.jsonb_build_object(
      'position', v_position,
      'letter', case when v_position < 0 then ''
                     else pg_catalog.substr(v_text, v_position + 1, 1) end);
  elsif v_type = 'difference' then
    select a into v_reveal
      from pg_catalog.unnest(zentorra.sorted_ints(p_question -> 'answer')) a
     where a <> all (zentorra.sorted_ints(v_state -> 'found'))
     order by a
     limit 1;
    if v_reveal is null then
      return '{}'::jsonb;
    end if;
    return pg_catalog.jsonb_build_object('reveal', v_reveal);
  end if;
  return '{}'::jsonb;
end
$$;

revoke execute on all functions in schema zentorra from public;
