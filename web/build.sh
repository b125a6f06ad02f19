#!/usr/bin/env bash
# Builds the web page into build-web/site (NATIVE_BUILD and WEB_BUILD choose
# the folders): the native pieces it needs (glyph sets, slot pictures, the
# headless runner for the browser test), libadplug's Debian source, the npm
# packages, then the emscripten build.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
native=$(realpath -m "${NATIVE_BUILD:-build}")
web=$(realpath -m "${WEB_BUILD:-build-web}")
jobs=${JOBS:-4}
# emscripten's tools need Debian's node modules (acorn), which a node from
# elsewhere does not look for.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

cmake -S . -B "$native" -DZELVORIA_WERROR=ON >/dev/null
cmake --build "$native" -j"$jobs" --target zelvoria_glyphs slots_pictures zelvoria-run

bash web/fetch-adplug-source.sh "$web/adplug-source"
(cd web && npm ci --no-audit --no-fund --loglevel=error)

emcmake cmake -S web -B "$web" -DZELVORIA_NATIVE_BUILD="$native" \
  -DZELVORIA_ADPLUG_SOURCE="$web/adplug-source" >/dev/null
cmake --build "$web" -j"$jobs"
cp "$root/web/node_modules/fflate/umd/index.js" "$web/site/fflate.js"
echo "web page: $web/site (serve it with: bash web/serve.sh)"
