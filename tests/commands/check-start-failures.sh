#!/usr/bin/env bash
# check-start-failures.sh ZELVORIA ZELVORIA_RUN: a run that cannot start
# says why and never ends with status 0.
#  - no display: the window launcher fails at once instead of running unseen;
#  - a home for drive C: that cannot be made;
#  - a portable folder without the suite's data: the slot machine, which
#    cannot start without its background picture, says so, in the window
#    (SDL's dummy driver, which shows no message box) and headless alike.
set -uo pipefail
zelvoria=$1
runner=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}
mkdir -p "$scratch/drive" "$scratch/home"
export XDG_DATA_HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home

# expect STATUS TEXT COMMAND...: the command ends within 20 s with STATUS
# and says TEXT on stderr.
expect() {
  local want=$1 text=$2 status=0
  shift 2
  timeout 20 "$@" >"$scratch/out" 2>"$scratch/err" || status=$?
  [ "$status" -eq "$want" ] || fail "$* ended with $status, not $want: $(cat "$scratch/err")"
  grep -q "$text" "$scratch/err" || fail "$* did not say '$text': $(cat "$scratch/err")"
}

expect 1 "no display to open a window on" \
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$zelvoria" --c "$scratch/drive"
expect 1 "no display to open a window on" \
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$zelvoria" stackrum --c "$scratch/drive"

# A home for drive C: that cannot be made (a file stands in its way).
: >"$scratch/file"
expect 1 "cannot make $scratch/file/zelvoria/C" env XDG_DATA_HOME="$scratch/file" \
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$zelvoria" stackrum

portable=$scratch/portable
mkdir -p "$portable"
cp "$zelvoria" "$runner" "$portable/"
: >"$portable/zelvoria.ini"
expect 1 "corrazo cannot start: its picture corrazo.kvt" \
  env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$portable/zelvoria" corrazo
[ -d "$portable/C" ] || fail "the portable launcher did not make its drive C: beside it"
expect 1 "corrazo cannot start" "$portable/$(basename "$runner")" corrazo --c "$scratch/drive"
((failed)) && exit 1
echo "runs that cannot start say so"
