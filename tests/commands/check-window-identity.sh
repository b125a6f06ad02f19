#!/usr/bin/env bash
# check-window-identity.sh ZELVORIA APPLICATIONS_DIR: under Xvfb, the window
# of each menu entry's command has the entry's StartupWMClass as its
# WM_CLASS and an icon (_NET_WM_ICON), so a desktop matches the two.
# Skipped (77) where Xvfb or xprop is missing, or the build made no entries.
set -uo pipefail
zelvoria=$1
entries=$2
command -v Xvfb >/dev/null && command -v xprop >/dev/null || exit 77
compgen -G "$entries/*.desktop" >/dev/null || exit 77
source "$(dirname "$0")/window-session.sh"
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}
for entry in "$entries"/*.desktop; do
  exec_line=$(sed -n 's/^Exec=//p' "$entry")
  want=$(sed -n 's/^StartupWMClass=//p' "$entry")
  [ -n "$want" ] || fail "$(basename "$entry") has no StartupWMClass"
  # Exec=zelvoria [PROGRAM]: the build's launcher with the same words.
  DISPLAY=$display "$zelvoria" ${exec_line#zelvoria} --c "$scratch/drive" >/dev/null 2>&1 &
  run=$!
  window=""
  for _ in $(seq 50); do
    # This run's window (a window of the run before may linger a moment),
    # once it has its icon, which comes a moment after the window.
    for id in $(DISPLAY=$display xwininfo -root -children 2>/dev/null | awk '/Zelvoria/ {print $1}'); do
      # (grep -q on a pipe would cut xprop short, which pipefail counts.)
      [[ "$(DISPLAY=$display xprop -id "$id" _NET_WM_PID 2>/dev/null)" == *"= $run" ]] || continue
      [[ "$(DISPLAY=$display xprop -id "$id" _NET_WM_ICON 2>/dev/null)" == *"Icon ("* ]] || continue
      window=$id
    done
    [ -n "$window" ] && break
    sleep 0.1
  done
  if [ -z "$window" ]; then
    fail "$exec_line showed no window"
  else
    class=$(DISPLAY=$display xprop -id "$window" WM_CLASS)
    grep -q "\"$want\"" <<<"$class" || fail "$exec_line: WM_CLASS is $class, the entry says $want"
    [[ "$(DISPLAY=$display xprop -id "$window" _NET_WM_ICON)" == *"Icon (64 x 64)"* ]] ||
      fail "$exec_line: the window has no 64 x 64 icon"
  fi
  kill -TERM "$run"
  wait "$run"
done
((failed)) && exit 1
echo "every menu entry's window has its class and icon"
