-- Players' reports about questions: a reason and a short note per question, read by the content
-- author, who resolves all of a question's open reports at once. A report resolved as fixed gives
-- its reporter one hint, which reaches the game with the profile.

create table public.question_reports (
  -- Made by the client, so that a send repeated after a lost answer is known as the same report.
  id uuid primary key,
  player uuid not null references public.players (id) on delete cascade,
  question_id text not null,
  reason text not null check (reason in ('wrong', 'unclear', 'spelling', 'other')),
  note text not null default '' check (pg_catalog.char_length(note) <= 200),
  lang text not null check (lang in ('ar', 'tr', 'en')),
  content_version text not null default '' check (pg_catalog.char_length(content_version) <= 64),
  game_version text not null default '' check (pg_catalog.char_length(game_version) <= 32),
  status text not null default 'open' check (status in ('open', 'fixed', 'not_a_fault')),
  resolution jsonb,
  hint_given boolean not null default false,
  created_at timestamptz not null default now(),
  resolved_at timestamptz,
  unique (player, question_id)
);
create index question_reports_open on public.question_reports (question_id) where status = 'open';
create index question_reports_by_day on public.question_reports (player, created_at);

-- A player may read their own reports and no one else's; every change goes through the functions.
alter table public.question_reports enable row level security;
revoke all on table public.question_reports from anon, authenticated;
grant select on table public.question_reports to authenticated;
create policy question_reports_own on public.question_reports for select to authenticated
  using (player = (select auth.uid()));

create function zentorra.reports_per_day() returns integer
language sql immutable parallel safe
as $$ select 20 $$;

create function zentorra.report_record(p_report public.question_reports) returns jsonb
language sql stable
as $$
  select pg_catalog.jsonb_build_object(
    'id', p_report.id, 'question', p_report.question_id, 'reason', p_report.reason,
    'lang', p_report.lang, 'status', p_report.status, 'resolution', p_report.resolution)
$$;

-- The explanation of a question tells its answer: the service keeps it out of the records a round
-- hands out, as it does the answer itself. The game shows its own copy when the round is over.
alter function zentorra.public_question(jsonb) rename to playable_question;
create function zentorra.public_question(p_question jsonb) returns jsonb
language sql volatile
as $$ select zentorra.playable_question(p_question - 'explain') $$;
revoke execute on function zentorra.playable_question(jsonb), zentorra.public_question(jsonb) from public;

create function public.report_question(p_report uuid, p_question text, p_reason text, p_note text,
                                       p_lang text, p_content_version text default '',
                                       p_game_version text default '') returns jsonb
language plpgsql volatile security definer
set search_path = ''
as $$
declare
  -- The player's row is locked so that two sends at once count against the day's limit in turn.
  v_player public.players := zentorra.lock_player(zentorra.current_player());
  v_report public.question_reports;
begin
  if p_report is null then
    raise exception 'bad_report';
  end if;
  select * into v_report from public.question_reports where id = p_report;
  if found then
    -- A repeated send answers as the first did; another player's id is no one's to reuse.
    if v_report.player <> v_player.id then
      raise exception 'bad_report';
    end if;
    return zentorra.report_record(v_report);
  end if;
  if p_reason is null or p_reason not in ('wrong', 'unclear', 'spelling', 'other') then
    raise exception 'bad_reason';
  end if;
  if p_lang is null or not (p_lang = any (zentorra.languages())) then
    raise exception 'bad_language';
  end if;
  if pg_catalog.char_length(coalesce(p_note, '')) > 200 then
    raise exception 'note_too_long';
  end if;
  if pg_catalog.char_length(coalesce(p_content_version, '')) > 64
     or pg_catalog.char_length(coalesce(p_game_version, '')) > 32 then
    raise exception 'bad_report';
  end if;
  if not exists (select 1 from public.questions q where q.id = p_question) then
    raise exception 'unknown_question';
  end if;
  if exists (select 1 from public.question_reports r
              where r.player = v_player.id and r.question_id = p_question) then
    raise exception 'already_reported';
  end if;
  if (select pg_catalog.count(*) from public.question_reports r
       where r.player = v_player.id
         and r.created_at >= pg_catalog.date_trunc('day', now() at time zone 'UTC') at time zone 'UTC')
     >= zentorra.reports_per_day() then
    raise exception 'report_limit';
  end if;
  insert into public.question_reports (id, player, question_id, reason, note, lang, content_version,
                                       game_version)
  values (p_report, v_player.id, p_question, p_reason, coalesce(p_note, ''), p_lang,
          coalesce(p_content_version, ''), coalesce(p_game_version, ''))
  returning * into v_report;
  return zentorra.report_record(v_report);
end
$$;

create function public.my_reports() returns jsonb
language plpgsql stable security definer
set search_path = ''
as $$
declare
  v_player uuid := zentorra.current_player();
begin
  return coalesce((select pg_catalog.jsonb_agg(zentorra.report_record(r) order by r.created_at, r.id)
                     from public.question_reports r where r.player = v_player), '[]'::jsonb);
end
$$;

-- The author's side: only the service role, never a player, whatever the grants say.
create function zentorra.require_author() returns void
language plpgsql stable
as $$
begin
  if coalesce(auth.role(), '') <> 'service_role' then
    raise exception 'not_allowed';
  end if;
end
$$;

-- The open reports grouped by question, most reported first: counts by reason and by language,
-- the question's texts, and with a question named, its reports one by one.
create function public.open_reports(p_question text default null) returns jsonb
language plpgsql stable security definer
set search_path = ''
as $$
begin
  perform zentorra.require_author();
  return coalesce((
    select pg_catalog.jsonb_agg(g.record order by g.total desc, g.question_id)
      from (select r.question_id, pg_catalog.count(*) as total,
                   pg_catalog.jsonb_build_object(
                     'question', r.question_id,
                     'count', pg_catalog.count(*),
                     'reasons', (select pg_catalog.jsonb_object_agg(x.reason, x.n)
                                   from (select reason, pg_catalog.count(*) as n from public.question_reports
                                          where question_id = r.question_id and status = 'open'
                                          group by reason) x),
                     'languages', (select pg_catalog.jsonb_object_agg(x.lang, x.n)
                                     from (select lang, pg_catalog.count(*) as n from public.question_reports
                                            where question_id = r.question_id and status = 'open'
                                            group by lang) x),
                     'text', (select q.data -> 'text' from public.questions q where q.id = r.question_id),
                     'reports', case when p_question is null then null else
                       pg_catalog.jsonb_agg(pg_catalog.jsonb_build_object(
                         'reason', r.reason, 'note', r.note, 'lang', r.lang,
                         'content_version', r.content_version, 'game_version', r.game_version,
                         'created_at', r.created_at) order by r.created_at, r.id) end) as record
              from public.question_reports r
             where r.status = 'open' and (p_question is null or r.question_id = p_question)
             group by r.question_id) g), '[]'::jsonb);
end
$$;

-- Resolves every open report of a question. A fix gives each of its reporters one hint; the flag
-- beside it keeps that to once per report, however often the author resolves.
create function public.resolve_report(p_question text, p_status text, p_resolution jsonb) returns jsonb
language plpgsql volatile security definer
set search_path = ''
as $$
declare
  v_lang text;
  v_text text;
  v_resolved integer;
  v_hints integer;
begin
  perform zentorra.require_author();
  if p_status is null or p_status not in ('fixed', 'not_a_fault') then
    raise exception 'bad_status';
  end if;
  if p_resolution is null or pg_catalog.jsonb_typeof(p_resolution) <> 'object' then
    raise exception 'bad_resolution';
  end if;
  foreach v_lang in array zentorra.languages() loop
    v_text := case when pg_catalog.jsonb_typeof(p_resolution -> v_lang) = 'string'
                   then pg_catalog.btrim(p_resolution ->> v_lang) end;
    if v_text is null or v_text = '' or pg_catalog.char_length(v_text) > 120 then
      raise exception 'bad_resolution';
    end if;
  end loop;
  with resolved as (
    update public.question_reports r
       set status = p_status,
           resolution = pg_catalog.jsonb_build_object('ar', p_resolution ->> 'ar', 'tr', p_resolution ->> 'tr',
                                                      'en', p_resolution ->> 'en'),
           resolved_at = now(),
           hint_given = r.hint_given or p_status = 'fixed'
     where r.question_id = p_question and r.status = 'open'
    returning r.player, p_status = 'fixed' as gives_hint
  ), rewarded as (
    update public.players p set hints = p.hints + x.n
      from (select player, pg_catalog.count(*)::integer as n from resolved where gives_hint group by player) x
     where p.id = x.player
    returning x.n
  )
  select (select pg_catalog.count(*) from resolved), coalesce((select pg_catalog.sum(n) from rewarded), 0)
    into v_resolved, v_hints;
  return pg_catalog.jsonb_build_object('resolved', v_resolved, 'hints_given', v_hints);
end
$$;

revoke execute on function public.report_question(uuid, text, text, text, text, text, text),
                           public.my_reports() from public, anon;
grant execute on function public.report_question(uuid, text, text, text, text, text, text),
                          public.my_reports() to authenticated;
revoke execute on function public.open_reports(text), public.resolve_report(text, text, jsonb)
  from public, anon, authenticated;
grant execute on function public.open_reports(text), public.resolve_report(text, text, jsonb) to service_role;
revoke execute on function zentorra.reports_per_day(), zentorra.report_record(public.question_reports),
                           zentorra.require_author() from public;
