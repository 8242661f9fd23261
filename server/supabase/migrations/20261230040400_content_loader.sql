-- Replaces the content tables with the game's content files, given as they are on disk: the
-- sections file, the rules file and an object from section id to that section's question file.
-- The seed calls it; only the database owner may.

create function zentorra.load_content(p_sections jsonb, p_rules jsonb, p_questions jsonb,
                                      p_include_drafts boolean default false)
returns void
language plpgsql volatile
set search_path = ''
as $$
declare
  v_sections jsonb := case when pg_catalog.jsonb_typeof(p_sections) = 'object' then p_sections
                           else '{}'::jsonb end;
  v_list jsonb := case when pg_catalog.jsonb_typeof(v_sections -> 'sections') = 'array'
                       then v_sections -> 'sections' else '[]'::jsonb end;
  v_default_stages integer;
begin
  delete from public.questions;
  delete from public.sections;
  delete from public.game_rules;
  delete from public.content_settings;

  insert into public.content_settings (key, value)
  select k, v_sections -> k from pg_catalog.unnest(array['stages_per_section', 'questions_per_stage']) k
   where pg_catalog.jsonb_typeof(v_sections -> k) = 'number';
  insert into public.content_settings (key, value)
  values ('include_drafts', pg_catalog.to_jsonb(coalesce(p_include_drafts, false)));
  v_default_stages := zentorra.setting_int('stages_per_section', 30);

  insert into public.sections (id, position, stages, data)
  select s.value ->> 'id', s.n,
         greatest(zentorra.to_int(s.value -> 'stages', v_default_stages), 0),
         s.value
    from pg_catalog.jsonb_array_elements(v_list) with ordinality as s(value, n)
   where pg_catalog.jsonb_typeof(s.value) = 'object' and s.value ? 'id'
  on conflict (id) do nothing;

  if pg_catalog.jsonb_typeof(p_rules) = 'object' then
    insert into public.game_rules (key, value) select * from pg_catalog.jsonb_each(p_rules);
  end if;

  -- In catalog order and file order; the first record of an id wins, as content checks report
  -- the others.
  insert into public.questions (id, section, stage, sort_order, status, type, data)
  select q.value ->> 'id', s.id,
         zentorra.to_int(q.value -> 'stage'), zentorra.to_int(q.value -> 'order'),
         coalesce(q.value ->> 'status', 'draft'), coalesce(q.value ->> 'type', 'choice'),
         q.value || pg_catalog.jsonb_build_object('section', s.id)
    from public.sections s
    cross join lateral pg_catalog.jsonb_array_elements(
      case when pg_catalog.jsonb_typeof(p_questions -> s.id -> 'questions') = 'array'
           then p_questions -> s.id -> 'questions' else '[]'::jsonb end)
      with ordinality as q(value, n)
   where pg_catalog.jsonb_typeof(q.value) = 'object' and coalesce(q.value ->> 'id', '') <> ''
   order by s.position, q.n
  on conflict (id) do nothing;
end
$$;

revoke execute on function zentorra.load_content(jsonb, jsonb, jsonb, boolean) from public;
