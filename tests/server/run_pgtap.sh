#!/usr/bin/env bash
# Runs the database tests: a throwaway cluster with the shim, the migrations and the fixture
# content, the shared normalisation and daily round vectors loaded, then pg_prove over server/supabase/tests.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
stack="$root/server/gateway/scripts/stack"
work="$(mktemp -d /tmp/zentorra-pgtap-XXXXXX)"
trap '"$stack" reset "$work/stack" >/dev/null 2>&1 || true; rm -rf "$work"' EXIT

"$stack" start "$work/stack" --no-gateway --ephemeral --content "$root/tests/server/fixtures/content"
"$stack" psql "$work/stack" -v vectors="$(cat "$root/tests/vectors/normalize.json")" \
  -v daily="$(cat "$root/tests/vectors/daily_round.json")" \
  -f "$root/tests/server/fixtures/pgtap_helpers.sql" >/dev/null
pg_prove --failures -h "$("$stack" socket "$work/stack")" -p 5432 -U postgres -d "$("$stack" database "$work/stack")" \
  "$root"/server/supabase/tests/*.sql
