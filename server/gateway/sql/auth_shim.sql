-- What a hosted Supabase project already provides and our migrations rely on: the API roles, the
-- auth schema with its users, and the claim accessors. Applied to a local cluster only, before the
-- migrations; never part of a deployment. The session and refresh-token tables back the gateway's
-- own auth endpoints.

do $$
begin
  if not exists (select 1 from pg_roles where rolname = 'anon') then
    create role anon nologin noinherit;
  end if;
  if not exists (select 1 from pg_roles where rolname = 'authenticated') then
    create role authenticated nologin noinherit;
  end if;
  if not exists (select 1 from pg_roles where rolname = 'service_role') then
    create role service_role nologin noinherit bypassrls;
  end if;
  -- The REST side logs in as this role and switches to the caller's role per request.
  if not exists (select 1 from pg_roles where rolname = 'authenticator') then
    create role authenticator login noinherit;
  end if;
  -- The auth side logs in as this role; it owns the auth tables and nothing else.
  if not exists (select 1 from pg_roles where rolname = 'supabase_auth_admin') then
    create role supabase_auth_admin login noinherit;
  end if;
end
$$;

grant anon, authenticated, service_role to authenticator;

create schema if not exists auth authorization supabase_auth_admin;
grant usage on schema auth to anon, authenticated, service_role;

create table if not exists auth.users (
  id uuid primary key default gen_random_uuid(),
  aud text not null default 'authenticated',
  role text not null default 'authenticated',
  email text,
  phone text,
  is_anonymous boolean not null default false,
  raw_app_meta_data jsonb not null default '{}',
  raw_user_meta_data jsonb not null default '{}',
  created_at timestamptz not null default now(),
  updated_at timestamptz not null default now(),
  last_sign_in_at timestamptz
);

create table if not exists auth.sessions (
  id uuid primary key default gen_random_uuid(),
  user_id uuid not null references auth.users (id) on delete cascade,
  created_at timestamptz not null default now(),
  updated_at timestamptz not null default now()
);
-- Refreshes are counted per session in a fixed window, so that one session cannot rotate its
-- tokens without end.
alter table auth.sessions add column if not exists refresh_window_start timestamptz;
alter table auth.sessions add column if not exists refreshes_in_window integer not null default 0;

-- A reused token must be answered with the session's active token, so tokens are kept as issued
-- (as the hosted service keeps them); the cluster's folder is private to its owner.
create table if not exists auth.refresh_tokens (
  id bigserial primary key,
  token text not null unique,
  parent text,
  user_id uuid not null references auth.users (id) on delete cascade,
  session_id uuid not null references auth.sessions (id) on delete cascade,
  revoked boolean not null default false,
  created_at timestamptz not null default now(),
  updated_at timestamptz not null default now()
);
create index if not exists refresh_tokens_session on auth.refresh_tokens (session_id);
-- Closing an account deletes its sessions and tokens by user: a hosted project has these indexes.
create index if not exists sessions_user_id_idx on auth.sessions (user_id);
create index if not exists refresh_tokens_user_id_idx on auth.refresh_tokens (user_id);

alter table auth.users owner to supabase_auth_admin;
alter table auth.sessions owner to supabase_auth_admin;
alter table auth.refresh_tokens owner to supabase_auth_admin;
alter table auth.users enable row level security;
alter table auth.sessions enable row level security;
alter table auth.refresh_tokens enable row level security;

create or replace function auth.uid() returns uuid
language sql stable
as $$
  select coalesce(
    nullif(current_setting('request.jwt.claim.sub', true), ''),
    (nullif(current_setting('request.jwt.claims', true), '')::jsonb ->> 'sub')
  )::uuid
$$;

create or replace function auth.role() returns text
language sql stable
as $$
  select coalesce(
    nullif(current_setting('request.jwt.claim.role', true), ''),
    (nullif(current_setting('request.jwt.claims', true), '')::jsonb ->> 'role')
  )::text
$$;

create or replace function auth.jwt() returns jsonb
language sql stable
as $$
  select coalesce(
    nullif(current_setting('request.jwt.claim', true), ''),
    nullif(current_setting('request.jwt.claims', true), '')
  )::jsonb
$$;

alter function auth.uid() owner to supabase_auth_admin;
alter function auth.role() owner to supabase_auth_admin;
alter function auth.jwt() owner to supabase_auth_admin;
grant execute on function auth.uid(), auth.role(), auth.jwt() to anon, authenticated, service_role;

-- Like a hosted project: extensions live in a schema of their own on everyone's search path, and
-- whatever the migrations create in public is reachable by the API roles unless a migration
-- revokes it.
create schema if not exists extensions;
grant usage on schema extensions to anon, authenticated, service_role;
do $$
begin
  execute format('alter database %I set search_path = "$user", public, extensions', current_database());
end
$$;

grant usage on schema public to anon, authenticated, service_role;
alter default privileges for role postgres in schema public
  grant all on tables to anon, authenticated, service_role;
alter default privileges for role postgres in schema public
  grant all on functions to anon, authenticated, service_role;
alter default privileges for role postgres in schema public
  grant all on sequences to anon, authenticated, service_role;

-- Auth endpoints of the gateway. Each one runs in one transaction of the auth role; the gateway
-- signs the access tokens itself, so no secret ever reaches the database.
create or replace function auth.gateway_user_json(p_user auth.users) returns jsonb
language sql stable
as $$
  select jsonb_build_object(
    'id', p_user.id, 'aud', p_user.aud, 'role', p_user.role,
    'email', coalesce(p_user.email, ''), 'phone', coalesce(p_user.phone, ''),
    'app_metadata', p_user.raw_app_meta_data, 'user_metadata', p_user.raw_user_meta_data,
    'identities', '[]'::jsonb, 'created_at', p_user.created_at, 'updated_at', p_user.updated_at,
    'is_anonymous', p_user.is_anonymous)
$$;

create or replace function auth.gateway_new_token() returns text
language sql volatile
as $$
  select encode(sha256(convert_to(gen_random_uuid()::text || gen_random_uuid()::text, 'UTF8')), 'hex')
$$;

create or replace function auth.gateway_signup(p_meta jsonb) returns jsonb
language plpgsql volatile
as $$
declare
  v_user auth.users;
  v_session uuid;
  v_token text := auth.gateway_new_token();
begin
  insert into auth.users (is_anonymous, raw_app_meta_data, raw_user_meta_data, last_sign_in_at)
  values (true, '{"provider":"anonymous","providers":["anonymous"]}',
          case when jsonb_typeof(p_meta) = 'object' then p_meta else '{}'::jsonb end, now())
  returning * into v_user;
  insert into auth.sessions (user_id) values (v_user.id) returning id into v_session;
  insert into auth.refresh_tokens (token, user_id, session_id) values (v_token, v_user.id, v_session);
  return jsonb_build_object('user', auth.gateway_user_json(v_user), 'session_id', v_session,
                            'refresh_token', v_token);
end
$$;

-- Rotation with the hosted service's tolerance: a token used again within the reuse interval of
-- its rotation gets the session's active token back (the client missed the answer, or two of its
-- requests raced), never a token of its own; any later reuse ends the whole session. A session
-- refreshes at most p_limit times in p_window_seconds.
drop function if exists auth.gateway_refresh(text, integer);
drop function if exists auth.gateway_logout(uuid, uuid, text);
create or replace function auth.gateway_refresh(p_token text, p_reuse_seconds integer,
                                                p_limit integer, p_window_seconds integer) returns jsonb
language plpgsql volatile
as $$
declare
  v_old auth.refresh_tokens;
  v_active auth.refresh_tokens;
  v_session auth.sessions;
  v_user auth.users;
  v_token text;
begin
  select * into v_old from auth.refresh_tokens where token = p_token for update;
  if not found then
    return jsonb_build_object('error', 'refresh_token_not_found');
  end if;
  select * into v_session from auth.sessions where id = v_old.session_id for update;
  if v_session.refresh_window_start is null
     or v_session.refresh_window_start < now() - make_interval(secs => p_window_seconds) then
    update auth.sessions set refresh_window_start = now(), refreshes_in_window = 1 where id = v_session.id;
  elsif v_session.refreshes_in_window >= p_limit then
    return jsonb_build_object('error', 'over_request_rate_limit');
  else
    update auth.sessions set refreshes_in_window = refreshes_in_window + 1 where id = v_session.id;
  end if;
  if not v_old.revoked then
    update auth.refresh_tokens set revoked = true, updated_at = now() where id = v_old.id;
    v_token := auth.gateway_new_token();
    insert into auth.refresh_tokens (token, parent, user_id, session_id)
    values (v_token, v_old.token, v_old.user_id, v_old.session_id);
  else
    select * into v_active from auth.refresh_tokens
     where session_id = v_old.session_id and not revoked order by id desc limit 1;
    if v_active.id is null or v_old.updated_at < now() - make_interval(secs => p_reuse_seconds) then
      delete from auth.sessions where id = v_old.session_id;
      return jsonb_build_object('error', 'refresh_token_already_used');
    end if;
    v_token := v_active.token;
  end if;
  update auth.sessions set updated_at = now() where id = v_old.session_id;
  select * into v_user from auth.users where id = v_old.user_id;
  return jsonb_build_object('user', auth.gateway_user_json(v_user), 'session_id', v_old.session_id,
                            'refresh_token', v_token);
end
$$;

-- The user behind an access token, while its session lasts: {"user": …} or {"error": …}.
create or replace function auth.gateway_user(p_user uuid, p_session uuid) returns jsonb
language plpgsql stable
as $$
declare
  v_user auth.users;
begin
  select * into v_user from auth.users where id = p_user;
  if not found then
    return jsonb_build_object('error', 'user_not_found');
  end if;
  if p_session is not null and not exists (select 1 from auth.sessions s where s.id = p_session) then
    return jsonb_build_object('error', 'session_not_found');
  end if;
  return jsonb_build_object('user', auth.gateway_user_json(v_user));
end
$$;

-- Signing out: 'local' ends the token's session, 'others' every other session of the user, 'global'
-- all of them; their refresh tokens go with them.
create or replace function auth.gateway_logout(p_user uuid, p_session uuid, p_scope text) returns jsonb
language plpgsql volatile
as $$
begin
  if p_session is not null and not exists (select 1 from auth.sessions s where s.id = p_session) then
    return jsonb_build_object('error', 'session_not_found');
  end if;
  delete from auth.sessions s
   where s.user_id = p_user
     and case p_scope when 'local' then s.id = p_session
                      when 'others' then s.id is distinct from p_session
                      else true end;
  return '{}'::jsonb;
end
$$;

-- Every REST request of a signed-in player runs this first, in its own transaction: the access
-- token of a session that was signed out, ended by a reused refresh token, or removed with its
-- user (deleted data, progress restored onto another device) is refused from then on.
create or replace function auth.gateway_require_session(p_session uuid) returns void
language plpgsql stable security definer
set search_path = ''
as $$
begin
  if p_session is not null and not exists (select 1 from auth.sessions s where s.id = p_session) then
    raise exception 'session_not_found' using errcode = '28000';
  end if;
end
$$;

alter function auth.gateway_user_json(auth.users) owner to supabase_auth_admin;
alter function auth.gateway_new_token() owner to supabase_auth_admin;
alter function auth.gateway_signup(jsonb) owner to supabase_auth_admin;
alter function auth.gateway_refresh(text, integer, integer, integer) owner to supabase_auth_admin;
alter function auth.gateway_user(uuid, uuid) owner to supabase_auth_admin;
alter function auth.gateway_logout(uuid, uuid, text) owner to supabase_auth_admin;
alter function auth.gateway_require_session(uuid) owner to supabase_auth_admin;
revoke execute on function auth.gateway_user_json(auth.users), auth.gateway_new_token(),
  auth.gateway_signup(jsonb), auth.gateway_refresh(text, integer, integer, integer),
  auth.gateway_user(uuid, uuid), auth.gateway_logout(uuid, uuid, text),
  auth.gateway_require_session(uuid) from public;
grant usage on schema auth to authenticator;
grant execute on function auth.gateway_require_session(uuid) to authenticator;

-- The migration history, as the Supabase command line keeps it.
create schema if not exists supabase_migrations;
create table if not exists supabase_migrations.schema_migrations (
  version text primary key,
  name text,
  applied_at timestamptz not null default now()
);
