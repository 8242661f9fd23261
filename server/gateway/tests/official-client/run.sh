#!/usr/bin/env bash
# The official client's conformance test: `run.sh install DIR` installs the pinned client into DIR
# (npm ci from the lock file, nothing run from the packages); `run.sh check DIR` starts a throwaway
# stack, runs conformance.mjs from DIR against it with Node's test runner, and removes the stack.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../../../.." && pwd)"
stack="$root/server/gateway/scripts/stack"
[ $# -eq 2 ] || { echo "usage: run.sh install|check DIR" >&2; exit 2; }
mode="$1"; dir="$2"
mkdir -p "$dir"

case "$mode" in
  install)
    if ! cmp -s "$here/package-lock.json" "$dir/package-lock.json" || [ ! -d "$dir/node_modules" ]; then
      cp "$here/package.json" "$here/package-lock.json" "$dir/"
      (cd "$dir" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
    fi ;;
  check)
    cp "$here/conformance.mjs" "$dir/"
    work="$(mktemp -d /tmp/zentorra-conformance-XXXXXX)"
    trap '"$stack" reset "$work/stack" >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
    "$stack" start "$work/stack" --ephemeral --content "$root/tests/server/fixtures/content" >/dev/null
    eval "$("$stack" env "$work/stack")"
    cd "$dir"
    ZENTORRA_URL="$url" ZENTORRA_ANON_KEY="$anon_key" ZENTORRA_STACK_SCRIPT="$stack" \
      ZENTORRA_STACK_DIR="$work/stack" node --test --test-reporter=spec conformance.mjs ;;
  *) echo "usage: run.sh install|check DIR" >&2; exit 2 ;;
esac
