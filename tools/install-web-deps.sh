#!/usr/bin/env bash
# Installs the Debian packages that the web page's build and its browser test
# need (tools/web-test.sh runs it). Run as root (or through sudo) on Debian 12.
set -euo pipefail
packages=(
  emscripten   # the C++ compiler for the browser (WebAssembly) and its runtime
  chromium     # the real browser of the browser test, driven headless
  dpkg-dev     # dpkg-source unpacks libadplug's source for the FM card
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# node and npm may come from elsewhere than Debian; only a missing one is installed.
command -v node >/dev/null || missing+=(nodejs)
command -v npm >/dev/null || missing+=(npm)
if ((${#missing[@]})); then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
