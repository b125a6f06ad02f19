#!/usr/bin/env bash
# Builds the Debian package and tries it: ./tools/package-test.sh
# Unpacks it into a scratch root (no root rights needed), checks its
# dependencies and contents, and runs the unpacked zelvoria-run on the sample
# script of each program there is one for. With ZELVORIA_DPKG_INSTALL=1 (and
# root) it also installs the package with dpkg -i, plays the same samples
# from /usr/bin and removes the package again. BUILD_DIR chooses the build.
set -euo pipefail
cd "$(dirname "$0")/.."
here=$(pwd)
source tools/configure-build.sh
timeout 1200 cmake --build "$build" -j"$(nproc)"
rm -f "$build"/zelvoria_*.deb
(cd "$build" && timeout 600 cpack -G DEB >cpack.log 2>&1) || {
  cat "$build/cpack.log"
  exit 1
}
deb=$(ls "$build"/zelvoria_*.deb)
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

depends=$(dpkg-deb -f "$deb" Depends)
echo "package: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB, installed size $(dpkg-deb -f "$deb" Installed-Size) KiB"
echo "depends: $depends"
for library in libsdl2 libpng16 libinih libc6 libstdc++6; do
  grep -q "$library" <<<"$depends" || fail "the package does not depend on $library"
done

# Debian's own checker: every tag it reports fails the test.
if command -v lintian >/dev/null; then
  tags=$(lintian --tag-display-limit 0 --allow-root "$deb" 2>&1 | grep -E '^[EWI]: ' || true)
  [ -z "$tags" ] || fail "lintian reports: $tags"
else
  fail "lintian is not installed (tools/install-deps.sh installs it)"
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg-deb -x "$deb" "$scratch/root"
usr="$scratch/root/usr"
for path in bin/zelvoria bin/zelvoria-run share/man/man6/zelvoria.6.gz \
  share/man/man6/zelvoria-run.6.gz share/metainfo share/applications share/icons/hicolor; do
  [ -e "$usr/$path" ] || fail "the package lacks usr/$path"
done
for command in "$usr"/bin/*; do
  file "$command" | grep -q 'stripped' && ! file "$command" | grep -q 'not stripped' ||
    fail "$(basename "$command") is not stripped"
  ! ldd "$command" | grep -q 'not found' || fail "$(basename "$command") lacks a library"
done

samples=$(sed -n 's/^ZELVORIA_SAMPLE_PROGRAMS:INTERNAL=//p' "$build/CMakeCache.txt" | tr ';' ' ')
[ -n "$samples" ] || fail "no program has a sample run"
play() {  # play RUNNER PROGRAM
  local drive="$scratch/drive-$2" status=0
  rm -rf "$drive"
  mkdir -p "$drive"
  (cd "$scratch" && timeout 120 "$1" "$2" --c "$drive" --date 06-15-1994 --time 10:00:00 \
    --script "$here/packaging/shots/$2.txt" --shot "$scratch/$2.png" >"$scratch/$2.out" 2>&1) ||
    status=$?
  if [ "$status" -ne 0 ] && [ "$status" -ne 3 ]; then
    fail "$1 $2 ended with $status: $(cat "$scratch/$2.out")"
  elif ! cmp -s "$scratch/$2.png" "$here/$build/packaging/samples/$2.png"; then
    fail "$1 $2 does not show what the build tree's runner showed"
  fi
}
for program in $samples; do play "$usr/bin/zelvoria-run" "$program"; done

if [ "${ZELVORIA_DPKG_INSTALL:-0}" = 1 ]; then
  if dpkg-query -W zelvoria >/dev/null 2>&1; then
    fail "a zelvoria package is installed already; not touching it"
  else
    timeout 300 dpkg -i "$deb" >/dev/null
    for program in $samples; do play /usr/bin/zelvoria-run "$program"; done
    man -w zelvoria >/dev/null || fail "man does not find the installed page"
    timeout 300 dpkg -r zelvoria >/dev/null
  fi
fi

if ((failed)); then exit 1; fi
echo "package test: $(wc -w <<<"$samples") sample runs of the unpacked package pass"
