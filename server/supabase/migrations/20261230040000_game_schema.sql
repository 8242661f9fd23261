-- The game's tables. Players reach their own row through the REST surface (settings columns only);
-- everything else is read and written by the game functions alone.

create schema if not exists zentorra;
revoke all on schema zentorra from public;

-- Content, loaded from data/ by the generated seed.
create table public.sections (
  id text primary key,
  position integer not null,
  stages integer not null check (stages >= 0),
  data jsonb not null default '{}'
);

create table public.content_settings (
  key text primary key,
  value jsonb not null
);

create table public.game_rules (
  key text primary key,
  value jsonb not null
);

create table public.questions (
  id text primary key,
  section text not null,
  stage integer not null,
  sort_order integer not null,
  status text not null default 'draft',
  type text not null default 'choice',
  data jsonb not null
);
create index questions_stage on public.questions (section, stage, sort_order, id);

-- Players and their progress. Every row hangs off the auth user, so that removing the user
-- removes everything that belongs to them.
create table public.players (
  id uuid primary key references auth.users (id) on delete cascade,
  nickname text not null,
  points integer not null default 0 check (points >= 0),
  hints integer not null default 0 check (hints >= 0),
  companion text not null default 'bilo',
  -- One of the game's languages (zentorra.languages()); a check cannot call the private helper,
  -- whose execute right the players' role lacks.
  language text not null default 'en' check (language in ('ar', 'tr', 'en')),
  sfx_enabled boolean not null default true,
  notifications_enabled boolean not null default true,
  created_at timestamptz not null default now(),
  updated_at timestamptz not null default now()
);

create table public.stage_stars (
  player uuid not null references public.players (id) on delete cascade,
  section text not null,
  stage integer not null,
  stars integer not null check (stars >= 0),
  primary key (player, section, stage)
);

create table public.scored_questions (
  player uuid not null references public.players (id) on delete cascade,
  question_id text not null,
  scored_at timestamptz not null default now(),
  primary key (player, question_id)
);

create table public.purchases (
  player uuid not null references public.players (id) on delete cascade,
  purchase_id text not null,
  price integer not null,
  created_at timestamptz not null default now(),
  primary key (player, purchase_id)
);

create table public.attempts (
  id uuid primary key default gen_random_uuid(),
  player uuid not null references public.players (id) on delete cascade,
  section text not null,
  stage integer not null,
  question_ids text[] not null,
  current_index integer not null default 0,
  streak integer not null default 0,
  hints_used integer not null default 0,
  summary jsonb,
  created_at timestamptz not null default now(),
  -- When the current question was served: the round's start, then each answer.
  served_at timestamptz not null default now(),
  finished_at timestamptz
);
create index attempts_player on public.attempts (player, created_at);

create table public.attempt_answers (
  attempt uuid not null references public.attempts (id) on delete cascade,
  position integer not null,
  question_id text not null,
  correct boolean not null,
  client_seconds double precision not null,
  response jsonb,
  result jsonb not null,
  primary key (attempt, position)
);

-- One row per hint request, so that a repeated request is answered again without a second charge.
create table public.attempt_hints (
  attempt uuid not null references public.attempts (id) on delete cascade,
  question_id text not null,
  step integer not null,
  data jsonb not null,
  primary key (attempt, question_id, step)
);

-- At most one live code per player; only its digest is stored.
create table public.recovery_codes (
  player uuid primary key references public.players (id) on delete cascade,
  code_hash text not null unique,
  created_at timestamptz not null default now(),
  expires_at timestamptz not null
);

-- Every failed look-up of a code, counted per player for the attempt limit, and the code a player
-- last previewed successfully: only that code can then be restored, and once it is, a restore sent
-- again answers as the first did.
create table public.restore_attempts (
  id bigserial primary key,
  player uuid not null references auth.users (id) on delete cascade,
  attempted_at timestamptz not null default now()
);
create index restore_attempts_player on public.restore_attempts (player, attempted_at);

create table public.restore_previews (
  player uuid primary key references auth.users (id) on delete cascade,
  code_hash text not null,
  previewed_at timestamptz not null default now(),
  restored_at timestamptz
);

-- Row-level security everywhere; only the player's own row has policies, the rest is reachable
-- through the security definer functions only.
alter table public.sections enable row level security;
alter table public.content_settings enable row level security;
alter table public.game_rules enable row level security;
alter table public.questions enable row level security;
alter table public.players enable row level security;
alter table public.stage_stars enable row level security;
alter table public.scored_questions enable row level security;
alter table public.purchases enable row level security;
alter table public.attempts enable row level security;
alter table public.attempt_answers enable row level security;
alter table public.attempt_hints enable row level security;
alter table public.recovery_codes enable row level security;
alter table public.restore_attempts enable row level security;
alter table public.restore_previews enable row level security;

revoke all on table public.sections, public.content_settings, public.game_rules, public.questions,
  public.players, public.stage_stars, public.scored_questions, public.purchases, public.attempts,
  public.attempt_answers, public.attempt_hints, public.recovery_codes, public.restore_attempts,
  public.restore_previews from anon, authenticated;
revoke all on sequence public.restore_attempts_id_seq from anon, authenticated;

grant select on table public.players to authenticated;
grant update (language, sfx_enabled, notifications_enabled) on table public.players to authenticated;

create policy players_select_own on public.players
  for select to authenticated using ((select auth.uid()) = id);
create policy players_update_own on public.players
  for update to authenticated
  using ((select auth.uid()) = id) with check ((select auth.uid()) = id);

create function zentorra.touch_updated_at() returns trigger
language plpgsql
set search_path = ''
as $$
begin
  new.updated_at := now();
  return new;
end
$$;
revoke execute on function zentorra.touch_updated_at() from public;

create trigger players_touch before update on public.players
  for each row execute function zentorra.touch_updated_at();
