#!/usr/bin/env bash
# The Debian packages as scripts/package makes them, from a clean build folder: lintian-clean at
# --pedantic, installable, started from a throwaway root (scripts/package checks these); built
# again in a second folder they are the same bytes; no installed program names a folder of the
# machine that built it; the installed game keeps the player's files in the XDG folders; and
# purging the packages leaves nothing of what they installed.
# Usage: run_package.sh SOURCE_ROOT
set -euo pipefail
source_root="$1"
work="$(mktemp -d /tmp/zentorra-package-XXXXXX)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

echo "== two builds"
ZENTORRA_PACKAGE_BUILD_DIR="$work/build-a" ZENTORRA_DIST_DIR="$work/dist-a" "$source_root/scripts/package" \
  >"$work/package-a.log" 2>&1 || { cat "$work/package-a.log"; fail "scripts/package"; }
grep -A200 '^== lintian' "$work/package-a.log"
ZENTORRA_PACKAGE_ONLY=1 ZENTORRA_PACKAGE_BUILD_DIR="$work/elsewhere/build-b" ZENTORRA_DIST_DIR="$work/dist-b" \
  "$source_root/scripts/package" >"$work/package-b.log" 2>&1 || { cat "$work/package-b.log"; fail "the second build"; }

echo "== the same packages from both"
(cd "$work/dist-a" && ls *.deb *.ddeb) >"$work/names-a"
(cd "$work/dist-b" && ls *.deb *.ddeb) >"$work/names-b"
diff "$work/names-a" "$work/names-b" || fail "the two builds made different packages"
for want in zentorra_ zentorra-data_ zentorra-tools_ zentorra-dbgsym_ zentorra-tools-dbgsym_; do
  grep -q "^$want" "$work/names-a" || fail "no package $want*"
done
dpkg-deb --field "$work/dist-a"/zentorra-data_*.deb Architecture | grep -qx all || fail "zentorra-data is not architecture-independent"
while IFS= read -r name; do
  if ! cmp -s "$work/dist-a/$name" "$work/dist-b/$name"; then
    for side in a b; do
      mkdir -p "$work/x-$side"
      dpkg-deb -R "$work/dist-$side/$name" "$work/x-$side/$name"
    done
    diff -r "$work/x-a/$name" "$work/x-b/$name" | head -20 || true
    fail "$name differs between the two build folders"
  fi
done <"$work/names-a"
echo "$(wc -l <"$work/names-a") packages, the same bytes from both build folders"

echo "== no build paths in the installed programs"
root="$work/root"
for deb in "$work/dist-a"/*.deb; do dpkg-deb -x "$deb" "$root"; done
found=0
while IFS= read -r -d '' file; do
  file -b "$file" | grep -q '^ELF' || continue
  for encoding in s l; do
    if strings -a -e"$encoding" "$file" | grep -F -e "$source_root" -e "$work"; then
      echo "$file names a build path" >&2
      found=1
    fi
  done
done < <(find "$root" -type f -print0)
[ "$found" = 0 ] || fail "installed programs name folders of the build machine"
appstreamcli validate --no-net --strict --pedantic "$root"/usr/share/metainfo/*.metainfo.xml || fail "appstreamcli validate"

echo "== a packaged game without content says so and stops"
# Alone in a folder, with nothing naming its content, it has nowhere else to look.
mkdir -p "$work/lone"
cp "$root/usr/games/zentorra" "$work/lone/"
status=0
env -u ZENTORRA_CONTENT HOME="$work/lone" QT_QPA_PLATFORM=offscreen "$work/lone/zentorra" >"$work/lone.log" 2>&1 || status=$?
[ "$status" = 1 ] && grep -q "no content folder: none was given" "$work/lone.log" \
  || { cat "$work/lone.log"; fail "the packaged game without content ended with $status"; }

echo "== the player's files go to the XDG folders"
home="$work/home"
mkdir -p "$home"
coproc GAME { exec env -u ZENTORRA_CONTENT -u ZENTORRA_DATA_DIR -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$home" \
  XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=offscreen "$root/usr/games/zentorra" --report-first-frame 2>"$work/game.log"; }
game="$GAME_PID"
read -r -t 120 line <&"${GAME[0]}" || true
# The splash hands over to the language screen, which leaves the device key and no settings yet.
sleep 1
kill "$game" 2>/dev/null || true
wait "$game" 2>/dev/null || true
[ "${line:-}" = first-frame ] || { cat "$work/game.log"; fail "the packaged game drew no frame"; }
[ -d "$home/.local/share/zentorra" ] || { find "$home"; fail "no data folder in ~/.local/share/zentorra"; }
[ -d "$home/.config/zentorra" ] || { find "$home"; fail "no settings folder in ~/.config/zentorra"; }
[ ! -e "$home/.local/share/Zentorra" ] || fail "the packaged game still writes to ~/.local/share/Zentorra"

echo "== purge leaves nothing"
target="$work/target"
mkdir -p "$target/var/lib/dpkg/info" "$target/var/lib/dpkg/updates" "$target/var/lib/dpkg/triggers"
touch "$target/var/lib/dpkg/status" "$target/var/lib/dpkg/available"
dpkg --root="$target" --force-not-root --force-depends --force-script-chrootless --log=/dev/null \
  -i "$work/dist-a"/zentorra-data_*.deb "$work/dist-a"/zentorra_*.deb "$work/dist-a"/zentorra-tools_*.deb >"$work/dpkg.log" 2>&1 \
  || { cat "$work/dpkg.log"; fail "dpkg -i"; }
[ -x "$target/usr/games/zentorra" ] || fail "dpkg did not install the game"
dpkg --root="$target" --force-not-root --force-depends --force-script-chrootless --log=/dev/null \
  --purge zentorra-tools zentorra zentorra-data >>"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg --purge"; }
left="$(cd "$target" && find . -mindepth 1 -not -path './var/lib/dpkg*' -not -path './var/lib' -not -path './var' | sort)"
[ -z "$left" ] || { echo "$left"; fail "purge left files behind"; }
echo "packages built twice alike, clean of build paths, and purged without a trace"
