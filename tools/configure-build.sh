#!/usr/bin/env bash
# Configures the build folder the one way every tools/ script builds it, so
# that building with one script and then another compiles nothing twice:
#   source tools/configure-build.sh   (sets $build, configures it)
# BUILD_DIR chooses another folder; ZELVORIA_SANITIZE=ON the sanitizer build.
build=${BUILD_DIR:-build}
# The sanitizer build leaves the benchmarks out: they are timed, not tested.
benchmarks=ON
[ "${ZELVORIA_SANITIZE:-OFF}" = ON ] && benchmarks=OFF
cmake -S . -B "$build" -DZELVORIA_SANITIZE="${ZELVORIA_SANITIZE:-OFF}" -DZELVORIA_WERROR=ON \
  -DZELVORIA_BENCHMARKS="$benchmarks" >/dev/null
