#!/usr/bin/env bash
# The silence between consecutive tracks: three 3-second MP3 tones played through a private
# PulseAudio null sink and recorded from its monitor with parec, in 10 ms windows. Velmora,
# mpv with its defaults and mpv with --gapless-audio=no play the same files on the same sink,
# one after the other in each round; each line gives the two silences (track 1 to 2, 2 to 3)
# and the load average beside them.
#
#   bench/player/gap_bench.sh [BUILD_DIR] [ROUNDS]
#
# BUILD_DIR defaults to build/release. Needs pulseaudio, pulseaudio-utils, mpv, sox, lame,
# Xvfb, openbox and xdotool.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
build=${1:-build/release}
rounds=${2:-3}
[[ -x $build/bin/velmora ]] || { echo "no $build/bin/velmora: cmake --build --preset release" >&2; exit 2; }
scripts/ensure-packages.sh bench-packages.txt
here=bench/player
source "$here/sound-session.sh"

files=()
for pitch in 440 660 880; do
  sox -n -r 44100 -c 2 "$work/$pitch.wav" synth 3 sine "$pitch" vol 0.5
  lame --quiet -b 192 "$work/$pitch.wav" "$work/tone$pitch.mp3"
  files+=("$work/tone$pitch.mp3")
done

record() { parec -d "$sink.monitor" --raw --format=s16le --rate=44100 --channels=2 >"$work/rec.raw" & recorder=$!; }
report() {
  kill "$recorder" && wait "$recorder" 2>/dev/null || true
  printf '%-26s silences | sounds %s ms   load %s\n' "$1" "$("$here/silences.py" "$work/rec.raw" 2)" "$2"
}

for _ in $(seq "$rounds"); do
  before=$(load)
  record
  start_velmora "${files[@]}"
  # Three tracks and a little: the player then wraps to the first, after the measured gaps.
  sleep 10
  stop_velmora
  report velmora "$before"
  # weak is mpv's default: it keeps its output open across files.
  for option in --gapless-audio=weak --gapless-audio=no; do
    before=$(load)
    record
    mpv --no-config --really-quiet --vo=null --ao=pulse "$option" "${files[@]}"
    report "mpv $option" "$before"
  done
done
