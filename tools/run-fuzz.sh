#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each one for SECONDS (default 60) on a
# copy of its seed corpus, as many at once as there are cores (FUZZ_JOBS sets
# another number). A crash fails the script with a non-zero status and leaves
# the input in build-fuzz/crashes/; add it to the corpus once mended.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=${FUZZ_BUILD_DIR:-build-fuzz}
# The targets' scratch drives live in memory where there is room: the drive
# syncs every file it replaces, which costs milliseconds on a disk.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi
CC=clang CXX=clang++ cmake -S . -B "$build" -DZELVORIA_FUZZ=ON -DZELVORIA_SDL=OFF \
  -DZELVORIA_BENCHMARKS=OFF >/dev/null
shopt -s nullglob
targets=()
for source in tests/fuzz/*_fuzz.cpp; do
  targets+=("$(basename "$source" .cpp)")
done
if ((${#targets[@]} == 0)); then
  echo "no fuzz targets"
  exit 0
fi
cmake --build "$build" -j"$(nproc)" --target "${targets[@]}"
mkdir -p "$build/crashes" "$build/logs"
# fuzz TARGET: one run into its own log, so that runs side by side do not mix.
fuzz() {
  local target=$1 corpus_name=${1%_fuzz}
  local work="$build/corpus/$corpus_name"
  mkdir -p "$work"
  if [ -d "tests/fuzz/corpus/$corpus_name" ]; then
    cp -r "tests/fuzz/corpus/$corpus_name/." "$work/"
  fi
  "$build/tests/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$build/crashes/$target-" "$work" >"$build/logs/$target.log" 2>&1 || true
}
parallel=${FUZZ_JOBS:-$(nproc)}
for target in "${targets[@]}"; do
  while (($(jobs -rp | wc -l) >= parallel)); do wait -n || true; done
  fuzz "$target" &
done
wait
status=0
for target in "${targets[@]}"; do
  echo "== $target: $seconds s"
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|==|SUMMARY|Done)' \
    "$build/logs/$target.log" || true
  found=("$build/crashes/$target-"*)
  if ((${#found[@]})); then
    echo "$target found a crash: ${found[*]}"
    status=1
  fi
done
exit "$status"
