#!/usr/bin/env bash
# Runs the desktop's own checkers on the generated files of a build:
#   check-desktop-files.sh BUILD/packaging
# menu entries (desktop-file-validate), metainfo (appstreamcli), manual pages
# (man must render them without a warning), the icons' and screenshots' sizes.
set -euo pipefail
dir=$1
failed=0
fail() { echo "FAIL: $*"; failed=1; }

entries=("$dir"/applications/*.desktop)
[ -e "${entries[0]}" ] || fail "no menu entries in $dir/applications"
for entry in "${entries[@]}"; do
  desktop-file-validate "$entry" || fail "desktop-file-validate $entry"
done

for info in "$dir"/metainfo/*.metainfo.xml; do
  appstreamcli validate --no-net --pedantic "$info" || fail "appstreamcli validate $info"
done

for page in "$dir"/man/*.6; do
  # A page that is only a link to another is checked through that one.
  grep -q '^\.so ' "$page" && continue
  warnings=$(MANWIDTH=80 man -l --warnings -E UTF-8 "$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man -l $page: $warnings"
  text=$(MANWIDTH=80 man -l -E UTF-8 "$page" 2>/dev/null)
  grep -q '^NAME' <<<"$text" || fail "man -l $page renders no NAME section"
done

for png in "$dir"/icons/hicolor/*/apps/*.png; do
  side=$(basename "$(dirname "$(dirname "$png")")")  # 48x48
  want="${side/x/ x }"
  file "$png" | grep -q "PNG image data, $want, 8-bit/color RGBA" ||
    fail "$png is not a $side RGBA PNG: $(file -b "$png")"
done

# The metainfo's screenshots: the 4:3 picture of each sample run.
for shot in "$dir"/screenshots/*.png; do
  [ -e "$shot" ] || continue
  file "$shot" | grep -q 'PNG image data, 640 x 480' || fail "$shot is not 640 x 480"
  name=$(basename "$shot")
  grep -q "/$name</image>" "$dir"/metainfo/*.metainfo.xml || fail "the metainfo does not show $name"
done

if ((failed)); then exit 1; fi
echo "desktop files: ${#entries[@]} entries, metainfo, manual pages and icons pass their checkers"
