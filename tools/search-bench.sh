#!/usr/bin/env bash
# Times the desk calendar's word search over N reminder files (10000 unless
# given) in the headless runner: the files are laid on a fresh drive just
# before the run, so the folder is as new as right after a start. Prints the
# wall time of the whole run; the word is in no file, so every file is read.
#   tools/search-bench.sh [N]      (BUILD_DIR chooses the build folder)
set -euo pipefail
cd "$(dirname "$0")/.."
count=${1:-10000}
run=${RUN:-${BUILD_DIR:-build}/apps/zelvoria-run}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/drive/CALENDAR"

# Sixteen blank 67-byte lines, as the calendar writes a new reminder file.
python3 - "$work/drive/CALENDAR" "$count" <<'EOF'
import os, sys
folder, count = sys.argv[1], int(sys.argv[2])
body = b" " * (67 * 16)
made = 0
year = 1994
while made < count:
    for month in range(1, 13):
        for day in range(1, 32):
            if made == count:
                break
            digits = f"{month:02d}{day:02d}{year:04d}"
            with open(os.path.join(folder, f"RMR{digits[:5]}.{digits[5:]}"), "wb") as f:
                f.write(body)
            made += 1
    year += 1
EOF

printf 'wait 1\nkey s\nwait 0.3\ntype ZZZ\nkey enter\nwait 3\nkey Esc\n' >"$work/search.txt"
start=$(date +%s.%N)
status=0
${PERF:-} "$run" dorvane --c "$work/drive" --script "$work/search.txt" --date 02-14-1994 \
  --time 10:00:00 >/dev/null || status=$?
end=$(date +%s.%N)
printf 'search of %d reminder files: %.2f s (exit %d)\n' "$count" "$(echo "$end - $start" | bc)" \
  "$status"
