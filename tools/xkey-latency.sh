#!/usr/bin/env bash
# Measures every window program from outside (tools/xkey-latency) on an Xvfb
# display of its own: key to first visible change, idle share, wake-ups and
# memory. Arguments go to xkey-latency (e.g. `dorvane --all`). CPUS=12-14
# puts Xvfb, the bench and the window program on those cores (taskset), away
# from other work on the machine. BUILD_DIR chooses the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bench=${BUILD_DIR:-build}/tools/xkey-latency/xkey-latency
if [ ! -x "$bench" ]; then
  echo "xkey-latency.sh: $bench is missing; build with benchmarks on and libxtst-dev installed" >&2
  exit 2
fi
pin=()
[ -n "${CPUS:-}" ] && pin=(taskset -c "$CPUS")
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
status=0
"${pin[@]}" xvfb-run -a -s "-screen 0 1280x1024x24" "$bench" "$@" || status=$?
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
exit "$status"
