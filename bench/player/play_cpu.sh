#!/usr/bin/env bash
# What playing costs: the player's and the sound server's CPU time while one 120-second
# 192 kbps MP3 plays through a private PulseAudio null sink, for Velmora and for Audacious
# (the comparison, with its window, in the same X server), one after the other in each round.
# Then a playlist of 0.1-second MP3s (60 ms of tone, 40 ms of silence each): the tracks heard
# a second, recorded from the sink's monitor, and the player's and server's CPU per track.
# Each line has the load average beside it.
#
#   bench/player/play_cpu.sh [BUILD_DIR] [SECONDS] [ROUNDS]
#
# BUILD_DIR defaults to build/release; SECONDS (default 30) is each measured stretch, taken after
# three seconds of playing. Needs pulseaudio, pulseaudio-utils, audacious, sox, lame, Xvfb,
# openbox and xdotool.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
build=${1:-build/release}
seconds=${2:-30}
rounds=${3:-3}
[[ -x $build/bin/velmora ]] || { echo "no $build/bin/velmora: cmake --build --preset release" >&2; exit 2; }
scripts/ensure-packages.sh bench-packages.txt
here=bench/player
source "$here/sound-session.sh"

song=$work/song.mp3
sox -n -r 44100 -c 2 "$work/song.wav" synth 120 sine 440 vol 0.5
lame --quiet -b 192 "$work/song.wav" "$song"
mkdir "$work/short"
sox -n -r 44100 -c 2 "$work/tick.wav" synth 0.06 sine 660 vol 0.5 pad 0 0.04
shorts=()
# More than the whole stretch takes: Audacious stops at the end of its list.
for i in $(seq -w $(((seconds + 10) * 10))); do
  lame --quiet -b 192 "$work/tick.wav" "$work/short/$i.mp3"
  shorts+=("$work/short/$i.mp3")
done

start_audacious() {
  audacious "$@" >>"$work/audacious.log" 2>&1 &
  audacious=$!
  pids+=("$audacious")
}
stop_audacious() {
  kill "$audacious" 2>/dev/null || true
  wait "$audacious" 2>/dev/null || true
}
playing() {
  for _ in $(seq 100); do
    [[ -n $(pactl list short sink-inputs) ]] && return 0
    sleep 0.1
  done
  echo "$1 does not play" >&2
  exit 2
}

# measure NAME PID: CPU of PID and of the server over $seconds, as % of one core.
measure() {
  local before player server
  before=$(load)
  player=$(ticks "$2") server=$(ticks "$pulse")
  sleep "$seconds"
  player=$(($(ticks "$2") - player)) server=$(($(ticks "$pulse") - server))
  awk -v n="$1" -v p="$player" -v s="$server" -v hz="$hz" -v t="$seconds" -v l="$before" 'BEGIN {
    printf "playing   %-10s player %5.2f %%  server %5.2f %%  both %5.2f %%   load %s\n",
           n, 100 * p / hz / t, 100 * s / hz / t, 100 * (p + s) / hz / t, l }'
}

# step NAME PID: tracks heard a second and CPU per track over $seconds.
step() {
  local before player server tracks
  before=$(load)
  parec -d "$sink.monitor" --raw --format=s16le --rate=44100 --channels=2 >"$work/rec.raw" &
  local recorder=$!
  player=$(ticks "$2") server=$(ticks "$pulse")
  sleep "$seconds"
  player=$(($(ticks "$2") - player)) server=$(($(ticks "$pulse") - server))
  kill "$recorder" && wait "$recorder" 2>/dev/null || true
  tracks=$({ "$here/silences.py" "$work/rec.raw" 100000 2>/dev/null || true; } | awk -F'|' '{ if (NF > 1) print split($2, a, " "); else print 0 }')
  awk -v n="$1" -v p="$player" -v s="$server" -v hz="$hz" -v t="$seconds" -v k="$tracks" -v l="$before" 'BEGIN {
    per = k > 0 ? k : 1 # none heard: the ms per track are then per stretch
    printf "stepping  %-10s %5.1f tracks/s  player %5.1f ms/track  server %5.1f ms/track  player %5.1f %%   load %s\n",
           n, k / t, 1000 * p / hz / per, 1000 * s / hz / per, 100 * p / hz / t, l }'
}

for _ in $(seq "$rounds"); do
  start_velmora "$song"
  playing velmora
  sleep 3
  measure velmora "$velmora"
  stop_velmora
  start_audacious "$song"
  playing audacious
  sleep 3
  measure audacious "$audacious"
  stop_audacious
done
for _ in $(seq "$rounds"); do
  start_velmora "${shorts[@]}"
  playing velmora
  sleep 3
  step velmora "$velmora"
  stop_velmora
  start_audacious "${shorts[@]}"
  playing audacious
  sleep 3
  step audacious "$audacious"
  stop_audacious
done
