#!/usr/bin/env bash
# Serves the built page (web/build.sh) on http://127.0.0.1:8080/ (PORT and
# WEB_BUILD choose others) until Ctrl+C.
set -euo pipefail
cd "$(dirname "$0")/.."
exec node web/serve.mjs "${WEB_BUILD:-build-web}/site" "${PORT:-8080}"
