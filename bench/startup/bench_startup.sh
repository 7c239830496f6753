#!/usr/bin/env bash
# Time until the player's splash is on screen, against the time another desktop player needs for
# its main window, in the same X server, run for run in turns:
#
#   bench/startup/bench_startup.sh [BUILD_DIR] [RUNS]
#
# BUILD_DIR defaults to build/release (velmora) with map_timer from build/dev. The reference is
# Audacious from Debian, installed for this benchmark only (apt-get install audacious); it is not in
# the project's package list. Both programs run with a fresh temporary home, null audio output and
# no settings of the user.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
build=${1:-build/release}
runs=${2:-15}
timer=build/dev/bench/startup/map_timer
[[ -x $timer ]] || { echo "build the dev preset first ($timer)" >&2; exit 2; }
[[ -x $build/bin/velmora ]] || { echo "no $build/bin/velmora: cmake --build --preset release" >&2; exit 2; }
reference=$(command -v audacious || true)
[[ -n $reference ]] || echo "audacious is not installed (apt-get install audacious): velmora only" >&2

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
for _ in $(seq 100); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.05; done
DISPLAY=$display openbox >/dev/null 2>&1 &
sleep 0.5

run() { # NAME TITLE PROGRAM...
  local name=$1 title=$2
  shift 2
  local home="$work/home-$name"
  rm -rf "$home" && mkdir -p "$home"
  DISPLAY=$display HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
    XDG_CACHE_HOME=$home/.cache VELMORA_NULL_OUTPUT=1 SDL_AUDIODRIVER=dummy \
    "$timer" "$title" 10000 "$@" || echo "nan"
}

: >"$work/velmora" && : >"$work/reference"
for _ in $(seq "$runs"); do
  run velmora "About Velmora" "$build/bin/velmora" >>"$work/velmora"
  [[ -n $reference ]] && run reference "Audacious" "$reference" >>"$work/reference"
done

python3 - "$work/velmora" "$work/reference" <<'PY'
import statistics, sys
def read(path):
    return [float(x) for x in open(path).read().split() if x != "nan"]
v, r = read(sys.argv[1]), read(sys.argv[2])
def line(name, xs):
    print(f"{name:28s} median {statistics.median(xs):7.1f} ms  min {min(xs):7.1f}  max {max(xs):7.1f}  ({len(xs)} runs)")
line("velmora: splash on screen", v)
if r:
    line("audacious: main window", r)
    pairs = sorted(a / b for a, b in zip(v, r))
    print(f"velmora / audacious         median {statistics.median(pairs):.2f}  "
          f"(paired, {pairs[0]:.2f}-{pairs[-1]:.2f})")
PY
