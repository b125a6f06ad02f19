#!/usr/bin/env bash
# Builds everything and runs every test. BUILD_DIR and ZELVORIA_SANITIZE
# choose another build folder and the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/configure-build.sh
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
