#!/usr/bin/env bash
# check-window-place.sh ZELVORIA: under Xvfb with a window manager that
# frames its windows (openbox), a window left at a place opens there again:
# three starts from a settings file that names a place keep that place.
# Skipped (77) where Xvfb or openbox is missing.
set -uo pipefail
zelvoria=$1
command -v Xvfb >/dev/null && command -v openbox >/dev/null || exit 77
source "$(dirname "$0")/window-session.sh"
DISPLAY=$display openbox >/dev/null 2>&1 &
pids+=($!)
# The window manager is up once it names itself on the root window.
for _ in $(seq 100); do
  [[ "$(DISPLAY=$display xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null)" == *"window id"* ]] && break
  sleep 0.1
done

# place ARGS...: starts the start menu, waits until the window manager has
# framed its window, closes it as the desktop would (SDL takes SIGTERM as a
# close) and prints the kept x,y.
place() {
  DISPLAY=$display timeout -s KILL 30 "$zelvoria" --c "$scratch/drive" "$@" >/dev/null 2>&1 &
  local run=$! id
  for _ in $(seq 100); do
    id=$(DISPLAY=$display xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -o '0x[0-9a-f]*' | head -1)
    [ -n "$id" ] && [[ "$(DISPLAY=$display xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null)" == *=* ]] &&
      break
    sleep 0.1
  done
  sleep 0.3
  kill -TERM "$run" 2>/dev/null
  wait "$run"
  sed -n 's/^ *\([xy]\) *= *\(-\?[0-9]*\).*/\2/p' "$scratch/home/zelvoria/zelvoria.ini" | paste -sd,
}
# --position is for one run only, so the place comes from the settings file.
mkdir -p "$scratch/home/zelvoria"
printf '[window]\nx = 52\ny = 100\n' >"$scratch/home/zelvoria/zelvoria.ini"
first=52,100
for start in 1 2 3; do
  now=$(place)
  [ "$now" = "$first" ] || {
    echo "FAIL: start $start kept $now, not $first"
    exit 1
  }
done
echo "the window stays at $first over three starts"
