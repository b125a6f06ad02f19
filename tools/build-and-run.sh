#!/usr/bin/env bash
# Builds the suite and starts it in a window: ./tools/build-and-run.sh [PROGRAM]
# PROGRAM is one of the suite's programs or testcard (default: shell, the start menu).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
cmake -S . -B "$build" >/dev/null
cmake --build "$build" -j"$(nproc)"
exec "$build/apps/zelvoria" "$@"
