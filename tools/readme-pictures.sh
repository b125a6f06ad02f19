#!/usr/bin/env bash
# Makes the README's pictures in docs/pictures/ with the headless runner:
#   bash tools/readme-pictures.sh [BUILD]
# the start menu, and each program on the screen of its sample run
# (packaging/shots/NAME.txt), as the 4:3 monitor shows it. Run it again when
# a screen changes.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=docs/pictures
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$out"
shoot() {  # shoot PROGRAM SCRIPT
  local drive="$scratch/drive-$1" status=0
  mkdir -p "$drive"
  "$build/apps/zelvoria-run" "$1" --c "$drive" --date 06-15-1994 --time 10:00:00 \
    --script "$2" --shot "$scratch/$1.png" >/dev/null || status=$?
  [ "$status" -eq 0 ] || [ "$status" -eq 3 ] || {
    echo "$1: the run ended with $status" >&2
    exit 1
  }
  "$build/packaging/zelvoria-shot43" "$scratch/$1.png" "$out/$1.png"
}
printf 'wait 1\n' >"$scratch/shell.txt"
shoot shell "$scratch/shell.txt"
for program in dorvane stackrum corrazo kivetra; do
  shoot "$program" "packaging/shots/$program.txt"
done
ls -l "$out"
