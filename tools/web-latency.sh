#!/usr/bin/env bash
# The web page's answer to a key in each program and the start menu, in
# headless chromium (web/test/latency-bench.mjs: key to the changed canvas,
# to the page given back, to the frame rendered; then the idle share).
# Builds the page first when WEB_BUILD (default build-web) has none, or when
# REBUILD=1. Arguments go to the bench: [PROGRAM] [--all]. HEADED=1 runs a
# browser window under xvfb-run instead. Not part of the tests: it times.
set -euo pipefail
cd "$(dirname "$0")/.."
web=${WEB_BUILD:-build-web}
if [ "${REBUILD:-0}" = 1 ] || [ ! -f "$web/site/zelvoria.wasm" ]; then
  bash tools/install-web-deps.sh
  timeout 1800 bash web/build.sh
fi
[ -d web/node_modules/puppeteer-core ] || (cd web && npm ci --no-audit --no-fund --loglevel=error)
run=(node web/test/latency-bench.mjs "$web/site" "$@")
if [ "${HEADED:-0}" = 1 ]; then
  run=(xvfb-run -a -s "-screen 0 1280x800x24" "${run[@]}")
fi
timeout 1200 "${run[@]}"
