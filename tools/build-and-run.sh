#!/usr/bin/env bash
# Builds the suite and starts it in a window: ./tools/build-and-run.sh [PROGRAM]
# PROGRAM is one of the suite's programs or testcard (default: shell, the start menu).
# The build is the one tools/build-and-test.sh makes, so either may come first.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/configure-build.sh
cmake --build "$build" -j"$(nproc)"
exec "$build/apps/zelvoria" "$@"
