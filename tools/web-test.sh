#!/usr/bin/env bash
# Builds the web page and tests it in a real browser (headless chromium):
# the programs' screens against the headless runner's, the idle processor
# use, the sound and drive C:. Each step is bounded in time. NATIVE_BUILD and
# WEB_BUILD choose the build folders (default build and build-web).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-web-deps.sh
timeout 1800 bash web/build.sh
native=${NATIVE_BUILD:-build}
web=${WEB_BUILD:-build-web}
timeout 300 node web/test/browser-test.mjs "$web/site" "$native/apps/zelvoria-run" "$web/browser-test"
