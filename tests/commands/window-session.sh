# Sourced by the window tests: a scratch home and drive C: ($scratch), and
# an Xvfb display of their own ($display, a free number Xvfb picks), all
# gone at exit, with whatever else is started and added to `pids`.
scratch=$(mktemp -d)
pids=()
cleanup() {
  ((${#pids[@]})) && kill "${pids[@]}" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT
mkdir -p "$scratch/drive" "$scratch/home"
export XDG_DATA_HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home XDG_RUNTIME_DIR=$scratch
export SDL_AUDIODRIVER=dummy
# Xvfb writes its display's number when it takes connections.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  [ -s "$scratch/display" ] && break
  sleep 0.1
done
display=:$(head -1 "$scratch/display")
