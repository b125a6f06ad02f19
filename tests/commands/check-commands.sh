#!/usr/bin/env bash
# check-commands.sh COMMAND...: each prints "usage: NAME" for --help and
# "NAME (Zelvoria) VERSION" for --version, with exit status 0, and exits 2
# for an unknown option. No display is needed: none of these opens a window.
set -uo pipefail
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}
for command in "$@"; do
  name=$(basename "$command")
  help=$(env -u DISPLAY -u WAYLAND_DISPLAY "$command" --help 2>&1) || fail "$name --help ended with $?"
  [[ "$help" == "usage: $name "* ]] || fail "$name --help begins: $(head -1 <<<"$help")"
  grep -q -- '--version' <<<"$help" || fail "$name --help does not name --version"
  if [ "$name" != zelvoria ] && [ "$name" != zelvoria-run ]; then
    ! grep -q 'PROGRAM' <<<"$help" || fail "$name --help offers a PROGRAM it does not take"
  fi
  version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$command" --version 2>&1) ||
    fail "$name --version ended with $?"
  [[ "$version" =~ ^"$name (Zelvoria) "[0-9]+\.[0-9]+ ]] || fail "$name --version says: $version"
  env -u DISPLAY -u WAYLAND_DISPLAY "$command" --no-such-option >/dev/null 2>&1
  status=$?
  [ "$status" -eq 2 ] || fail "$name --no-such-option ended with $status, not 2"
done
((failed)) && exit 1
echo "$# commands answer --help and --version"
