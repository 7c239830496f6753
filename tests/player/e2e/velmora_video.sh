#!/usr/bin/env bash
# Runs the real velmora with real video output in its own X server with openbox, a machine
# without a GPU: a generated AVI and MPG given on the command line play one after the other,
# the engine takes every option it is given, and the program is still alive after both.
set -euo pipefail

bin=${SUITE_BIN_DIR:?SUITE_BIN_DIR must name the directory of the programs}
if ! command -v Xvfb >/dev/null; then
  echo "SKIP: Xvfb is not installed (Debian package xvfb)"
  exit 77
fi
for tool in openbox xdotool ffmpeg; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
done

source "$(dirname "$0")/../../support/x11-session.sh"
unset DBUS_SESSION_BUS_ADDRESS VELMORA_NULL_OUTPUT
start_x_session
echo "X server on $DISPLAY"

# Two seconds of a moving test picture each, without sound.
mkdir "$work/video"
make_video() { ffmpeg -nostdin -loglevel error -f lavfi -i testsrc=size=160x120:rate=25 -t 2 "$@"; }
make_video -c:v mpeg4 "$work/video/clip.avi"
make_video -c:v mpeg1video "$work/video/clip.mpg"

"$bin/velmora" "$work/video/clip.avi" "$work/video/clip.mpg" >"$work/velmora.log" 2>&1 &
velmora=$!
pids+=($velmora)

shown() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
alive() { kill -0 "$velmora" 2>/dev/null || fail "velmora ended: $(tail -n 20 "$work/velmora.log")"; }
eventually shown "About Velmora'98" || fail "the splash did not show"
id=$(xdotool search --onlyvisible --name "^About Velmora'98\$" | head -n1)
eval "$(xdotool getwindowgeometry --shell "$id")"
xdotool mousemove --sync $((X + WIDTH / 2)) $((Y + HEIGHT / 2 + 40)) click 1
eventually not shown "About Velmora'98" || fail "the splash did not close"

playing() { alive && ls -l "/proc/$velmora/fd" 2>/dev/null | grep -q "$1"; }
eventually playing "video/clip.avi" || fail "the AVI did not play"
eventually playing "video/clip.mpg" || fail "the player did not step to the MPG"
# At the end of the list the player wraps round to the first entry.
eventually playing "video/clip.avi" || fail "the player did not step on after the MPG"
alive
if grep -Ei "refused|X Error" "$work/velmora.log"; then
  fail "the engine refused an option or drew into a window that is gone"
fi
echo "PASS"
