-- The rules as one document, kept whole beside the table they are loaded into: every answer
-- priced read them by aggregating the whole table, several times a round for every player.

create table zentorra.rules_document (
  one boolean primary key default true check (one),
  document jsonb not null
);

create function zentorra.refresh_rules_document() returns trigger
language plpgsql
set search_path = ''
as $$
begin
  insert into zentorra.rules_document (document)
  select coalesce(pg_catalog.jsonb_object_agg(r.key, r.value), '{}'::jsonb) from public.game_rules r
  on conflict (one) do update set document = excluded.document;
  return null;
end
$$;

create trigger game_rules_document
after insert or update or delete or truncate on public.game_rules
for each statement execute function zentorra.refresh_rules_document();

insert into zentorra.rules_document (document)
select coalesce(pg_catalog.jsonb_object_agg(r.key, r.value), '{}'::jsonb) from public.game_rules r;

create or replace function zentorra.rules() returns jsonb
language sql stable parallel safe
as $$
  select coalesce((select d.document from zentorra.rules_document d), '{}'::jsonb)
$$;

revoke execute on function zentorra.refresh_rules_document() from public;
