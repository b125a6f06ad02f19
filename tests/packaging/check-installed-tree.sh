#!/usr/bin/env bash
# Installs a build into a scratch root and checks that the installed tree
# holds together:
#   check-installed-tree.sh BUILD SCRATCH [PROGRAM...]
# every menu entry starts an installed command and has its icon at every
# size, every installed command has a manual page, the slot machine's
# pictures sit in the data folder, and the installed headless runner plays
# the sample script of each PROGRAM (packaging/shots/PROGRAM.txt) from there.
set -euo pipefail
build=$1
scratch=$2
shift 2
here=$(cd "$(dirname "$0")/../.." && pwd)
rm -rf "$scratch"
mkdir -p "$scratch"
DESTDIR="$scratch/root" cmake --install "$build" --prefix /usr >/dev/null
usr="$scratch/root/usr"
failed=0
fail() { echo "FAIL: $*"; failed=1; }

for command in zelvoria-run zelvoria-calendar; do
  [ -x "$usr/bin/$command" ] || fail "bin/$command is not installed"
done
for command in "$usr"/bin/*; do
  name=$(basename "$command")
  [ -f "$usr/share/man/man6/$name.6.gz" ] || fail "bin/$name has no manual page"
done

entries=("$usr"/share/applications/*.desktop)
[ -e "${entries[0]}" ] || fail "no menu entries installed"
for entry in "${entries[@]}"; do
  exec_line=$(sed -n 's/^Exec=//p' "$entry")
  command=${exec_line%% *}
  [ -x "$usr/bin/$command" ] || fail "$(basename "$entry") starts $command, which is not installed"
  program=${exec_line#"$command"}
  program=${program# }
  if [ -n "$program" ]; then
    grep -q "^\.B $program\$" <(gzip -dc "$usr/share/man/man6/zelvoria.6.gz") ||
      fail "the manual page does not name $program"
  fi
  icon=$(sed -n 's/^Icon=//p' "$entry")
  for side in 16 32 48 64 128 256; do
    [ -f "$usr/share/icons/hicolor/${side}x${side}/apps/$icon.png" ] ||
      fail "$(basename "$entry"): no $icon.png at ${side}x${side}"
  done
done

ls "$usr"/share/metainfo/*.metainfo.xml >/dev/null 2>&1 || fail "no metainfo installed"

if [ -d "$build/assets/slots" ]; then
  for picture in plum.pcc Orange.pcc Bar.pcc Lemon.pcc cherry.pcc Coin.pcc corrazo.kvt; do
    cmp -s "$build/assets/slots/$picture" "$usr/share/zelvoria/slots/$picture" ||
      fail "share/zelvoria/slots/$picture is not the picture the build drew"
  done
  [ ! -e "$usr/share/zelvoria/slots/preview" ] || fail "the picture previews were installed"
fi

# The installed runner, away from the build tree, on each sample script.
for program in "$@"; do
  drive="$scratch/drive-$program"
  mkdir -p "$drive"
  status=0
  (cd "$scratch" && timeout 120 "$usr/bin/zelvoria-run" "$program" --c "$drive" \
    --date 06-15-1994 --time 10:00:00 --script "$here/packaging/shots/$program.txt" \
    --shot "$scratch/$program.png" >"$scratch/$program.out" 2>&1) || status=$?
  [ "$status" -eq 0 ] || [ "$status" -eq 3 ] || fail "installed zelvoria-run $program ended with $status: $(cat "$scratch/$program.out")"
  file "$scratch/$program.png" | grep -q 'PNG image data, 640 x 350' ||
    fail "installed zelvoria-run $program wrote no screenshot"
done

# The installed calendar bridge exports an empty drive.
mkdir -p "$scratch/drive-calendar"
"$usr/bin/zelvoria-calendar" export --c "$scratch/drive-calendar" "$scratch/calendar.ics" \
  >/dev/null 2>"$scratch/calendar.out" || fail "installed zelvoria-calendar: $(cat "$scratch/calendar.out")"
grep -q "^BEGIN:VCALENDAR" "$scratch/calendar.ics" 2>/dev/null || fail "installed zelvoria-calendar wrote no calendar"

if ((failed)); then exit 1; fi
echo "installed tree: ${#entries[@]} menu entries, $(ls "$usr/bin" | wc -l) commands, $# sample runs pass"
