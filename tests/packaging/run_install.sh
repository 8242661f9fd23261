#!/usr/bin/env bash
# Installs the build with `cmake --install` into a throwaway prefix, checks the layout, validates the
# desktop entry and the AppStream metadata with the real validators, and starts the installed game
# offscreen with nothing telling it where its content is: it must find share/zentorra next to
# itself, never the source tree it was built from.
# Usage: run_install.sh BUILD_DIR SOURCE_ROOT APP_ID
set -euo pipefail
build="$1" source_root="$2" app_id="$3"
work="$(mktemp -d /tmp/zentorra-install-XXXXXX)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix="$work/prefix"
content="$prefix/share/zentorra"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; fail "cmake --install"; }

echo "== layout"
# The game, its media module, the content tool and the desktop's files; nothing of tests, benches or
# the gateway.
expected="bin bin/zentorra bin/zentorra-content lib lib/zentorra share share/applications share/doc
share/icons share/man share/metainfo share/zentorra"
actual="$(cd "$prefix" && find . -mindepth 1 -maxdepth 2 | sed 's|^\./||' | sort | xargs)"
[ "$actual" = "$(echo $expected | xargs -n1 | sort | xargs)" ] || fail "installed top level is: $actual"
# The content as it stands in the repository, but for the READMEs of its authors.
for dir in data assets; do
  diff -r -x README.md "$source_root/$dir" "$content/$dir" >"$work/diff.log" || { head -20 "$work/diff.log"; fail "share/zentorra/$dir differs from $dir/"; }
done
[ -z "$(find "$content" -name README.md)" ] || fail "a README was installed among the content"
[ -z "$(find "$content" -name '*.ttf' -o -name '*.otf')" ] || fail "a font was installed among the content: it comes from fonts-lemonada"
cmp -s "$source_root/config/game.cfg" "$content/config/game.cfg" || fail "config/game.cfg is not installed"
# The service's configuration is the deployment's (/etc/zentorra, ~/.config/zentorra): only an example
# is installed, as documentation.
[ -z "$(find "$content" -name 'backend.cfg*')" ] || fail "a backend.cfg was installed among the content"
cmp -s "$source_root/config/backend.cfg.example" "$prefix/share/doc/zentorra/examples/backend.cfg" || fail "the example backend.cfg is not in share/doc"
for page in man6/zentorra.6.gz man1/zentorra-content.1.gz; do
  [ -f "$prefix/share/man/$page" ] || fail "the manual page $page is not installed"
done

echo "== icons"
shopt -s nullglob
icons=("$source_root"/assets/appicon/zentorra_*.png)
[ ${#icons[@]} -gt 0 ] || fail "no icon in assets/appicon"
for icon in "${icons[@]}"; do
  size="${icon##*_}" size="${size%.png}"
  installed="$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  cmp -s "$icon" "$installed" || fail "missing or different: $installed"
  file -b "$installed" | grep -q "PNG image data, $size x $size," || fail "$installed is not $size x $size"
done

echo "== desktop entry and metadata"
desktop="$prefix/share/applications/$app_id.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry does not name the icon $app_id"
exec_name="$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")"
[ -x "$prefix/bin/$exec_name" ] || fail "Exec=$exec_name is not an installed program"
appstreamcli validate --no-net --strict --pedantic "$prefix/share/metainfo/$app_id.metainfo.xml" || fail "appstreamcli validate"
# The tree check also proves the metadata's launchable names the installed desktop entry.
appstreamcli validate-tree --no-net --strict "$prefix" || fail "appstreamcli validate-tree"

echo "== installed content tool"
env -u ZENTORRA_CONTENT "$prefix/bin/zentorra-content" validate >"$work/validate.log" || { cat "$work/validate.log"; fail "installed content does not validate"; }
tail -n1 "$work/validate.log" | grep -q " in $content\$" || fail "the content tool read: $(tail -n1 "$work/validate.log")"

echo "== installed game"
"$source_root/packaging/start-installed" "$prefix/bin/zentorra" "$content" "$source_root"

echo "== installed game without its content"
status=0
env -u ZENTORRA_CONTENT HOME="$work/bare-home" QT_QPA_PLATFORM=offscreen \
  "$prefix/bin/zentorra" --content="$work/nowhere" --data-dir="$work/bare-data" >"$work/none.out" 2>"$work/none.log" || status=$?
[ "$status" = 1 ] || { cat "$work/none.log"; fail "without content the installed game ended with $status"; }
grep -q "no content folder at $work/nowhere" "$work/none.log" || { cat "$work/none.log"; fail "without content the installed game did not say so"; }

echo "== installed game without its media module"
# It starts silent, with the splash's still title, and never takes the module of the build tree.
find "$prefix" -name 'libzentorra_media.so' -delete
mkdir -p "$work/bare-home" "$work/bare-data"
env -u ZENTORRA_CONTENT -u ZENTORRA_DATA_DIR HOME="$work/bare-home" XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=offscreen \
  "$prefix/bin/zentorra" --report-first-frame --data-dir="$work/bare-data" >"$work/bare.out" 2>"$work/bare.log" &
bare=$!
for _ in $(seq 300); do
  grep -q "zentorra.media: " "$work/bare.log" && break
  sleep 0.1
done
kill "$bare" 2>/dev/null || true
wait "$bare" 2>/dev/null || true
grep -qx first-frame "$work/bare.out" || { cat "$work/bare.log"; fail "without its media module the installed game drew no frame"; }
grep -q "No media module" "$work/bare.log" || { cat "$work/bare.log"; fail "without its media module the installed game took another"; }
echo "installed game started silent without its media module"
