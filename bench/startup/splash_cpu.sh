#!/usr/bin/env bash
# How much of one core the player's splash costs while it waits for its click: the process's
# user and system time over a stretch of its band animation, in its own X server.
#
#   bench/startup/splash_cpu.sh [BUILD_DIR] [SECONDS] [RUNS]
#
# BUILD_DIR defaults to build/release. The X server's own time (drawing what the player sends)
# is printed beside it. Pin it like the start-up benchmark: taskset -c 0,1 bench/startup/...
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
build=${1:-build/release}
seconds=${2:-10}
runs=${3:-3}
[[ -x $build/bin/velmora ]] || { echo "no $build/bin/velmora: cmake --build --preset release" >&2; exit 2; }

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
pids+=("$xvfb")
exec 3>&-
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")"
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 0.5
export HOME=$work XDG_CONFIG_HOME=$work/config VELMORA_NULL_OUTPUT=1

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)
for _ in $(seq "$runs"); do
  "$build/bin/velmora" >/dev/null 2>&1 &
  velmora=$!
  for _ in $(seq 200); do
    xdotool search --onlyvisible --name "^About Velmora'98\$" >/dev/null 2>&1 && break
    sleep 0.05
  done
  sleep 0.5 # past the start-up's own work
  player=$(ticks "$velmora") server=$(ticks "$xvfb")
  sleep "$seconds"
  player=$(($(ticks "$velmora") - player)) server=$(($(ticks "$xvfb") - server))
  kill "$velmora" && wait "$velmora" 2>/dev/null || true
  awk -v p="$player" -v s="$server" -v hz="$hz" -v t="$seconds" 'BEGIN {
    printf "splash: velmora %.1f %% of one core, X server %.1f %% (over %d s)\n",
           100 * p / hz / t, 100 * s / hz / t, t }'
done
