#!/usr/bin/env bash
# Installs the Debian packages that building and testing the suite need.
# Run it as root or as a user with sudo on Debian 12: it installs only what
# is missing, through sudo when it is not root.
set -euo pipefail
packages=(
  build-essential cmake pkg-config clang
  libsdl2-dev          # window, keyboard, mouse and audio of the native host
  libadplug-dev        # OPL2 (YM3812) emulator cores for the FM card
  libpng-dev           # headless screenshots
  zlib1g-dev           # reads the compressed console fonts when converting the glyph sets
  libgtest-dev libgmock-dev  # unit tests
  libbenchmark-dev     # drawing benchmarks
  console-data         # the IBM glyph sets, converted at build time
  netpbm imagemagick   # independent PCX decoders that check our picture files
  xvfb                 # a display for trying the window host without a screen
  libxtst-dev libxext-dev  # tools/xkey-latency presses keys (XTest) and reads the window (XShm) from outside
  openbox x11-utils    # a window manager that frames windows (and xdpyinfo, xprop) for the window place and desktop tests
  lintian              # checks the Debian package in tools/package-test.sh
  sox                  # checks the WAV files of tools/sound-wav (levels, lengths)
  libinih-dev          # reads the window programs' settings file (INI)
  libical-dev          # zelvoria-calendar reads and writes iCalendar files
  libnotify-dev        # the window's desktop notification of a ringing alarm (optional)
  tzdata               # zone names that iCalendar files give without their own VTIMEZONE
  dbus-daemon          # a private session bus for the test of the desktop notification
  desktop-file-utils   # desktop-file-validate checks the menu entries
  appstream            # appstreamcli validate checks the metainfo
  dpkg-dev file        # cpack -G DEB finds the package's dependencies with dpkg-shlibdeps
  man-db               # man -l checks that the manual pages render
  libclang-rt-dev      # libFuzzer and the sanitizer runtimes of clang, for tests/fuzz
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "install-deps: missing ${missing[*]}; run this script as root (there is no sudo)" >&2
      exit 1
    fi
    SUDO=sudo
  fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi
