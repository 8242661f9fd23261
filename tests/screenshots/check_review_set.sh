#!/usr/bin/env bash
# Writes the screenshot review set with the given game and checks it: every image written, at its
# size, none blank, and no screen's picture identical to another screen's (a preview that fell back
# to the same empty stage, say). Usage: check_review_set.sh SOURCE_ROOT GAME
set -euo pipefail
root="$1"
game="$2"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
ZENTORRA_GAME="$game" "$root/scripts/screenshots" "$out" >/dev/null

faults=0
fail() { echo "review set: $*" >&2; faults=$((faults + 1)); }
declare -A digest_of
count=0
for image in "$out"/*_*x*.png; do
  name="$(basename "$image" .png)"
  case "$name" in contact_sheet*) continue ;; esac
  count=$((count + 1))
  size="${name##*_}"
  read -r w h sd <<<"$(identify -format '%w %h %[fx:standard_deviation]' "$image")"
  [ "${w}x${h}" = "$size" ] || fail "$name is ${w}x${h}, not $size"
  # A picture of one flat colour (or nearly) shows nothing.
  awk -v sd="$sd" 'BEGIN { exit !(sd < 0.02) }' && fail "$name is blank (deviation $sd)"
  digest="$(convert "$image" rgba:- | sha256sum | cut -c1-64)"
  screen="${name%_*_*}"
  key="$digest"
  if [ -n "${digest_of[$key]:-}" ] && [ "${digest_of[$key]}" != "$screen" ]; then
    fail "$name is the same picture as a ${digest_of[$key]} image"
  fi
  digest_of[$key]="$screen"
done
# 14 pictures a language and size: 3 languages on the two canvas sizes, 2 in five other windows.
[ "$count" -ge 224 ] || fail "only $count images written"
for sheet in contact_sheet contact_sheet_360x640 contact_sheet_720x957 contact_sheet_720x680 \
             contact_sheet_1920x1080 contact_sheet_640x360; do
  [ -s "$out/$sheet.png" ] || fail "no $sheet.png"
done
[ "$faults" -eq 0 ] || exit 1
echo "review set: $count images checked"
