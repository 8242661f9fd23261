#!/usr/bin/env bash
# Deploys the migrations with the Supabase command line a hosted project is deployed with (pinned
# in tools/supabase-cli) to a throwaway cluster that holds only what a project already has (the
# auth shim), then lints every function with it (plpgsql_check) and fails on any warning.
# Usage: run_supabase_cli.sh WORK_DIR (the command line is installed there).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
stack="$root/server/gateway/scripts/stack"
cli_dir="${1:?usage: run_supabase_cli.sh WORK_DIR}/supabase-cli"
work="$(mktemp -d /tmp/zentorra-cli-XXXXXX)"
trap '"$stack" reset "$work/stack" >/dev/null 2>&1 || true; rm -rf "$work"' EXIT

mkdir -p "$cli_dir"
cp "$root/tools/supabase-cli/package.json" "$root/tools/supabase-cli/package-lock.json" "$cli_dir/"
# Installed again only when the lock changed (npm's cache serves a repeated install).
if ! cmp -s "$cli_dir/package-lock.json" "$cli_dir/node_modules/.zentorra-lock" 2>/dev/null; then
  (cd "$cli_dir" && npm ci --no-audit --no-fund --ignore-scripts >/dev/null)
  cp "$cli_dir/package-lock.json" "$cli_dir/node_modules/.zentorra-lock"
fi
supabase="$cli_dir/node_modules/.bin/supabase"

# A cluster of its own: a shared one already holds the migrations.
env -u ZENTORRA_PG_CLUSTER "$stack" start "$work/stack" --ephemeral --shim-only
url="postgresql://postgres@localhost/postgres?host=$("$stack" socket "$work/stack")&port=5432"
"$supabase" db push --db-url "$url" --workdir "$root/server" --yes
"$supabase" db lint --db-url "$url" --workdir "$root/server" --level warning --fail-on warning
