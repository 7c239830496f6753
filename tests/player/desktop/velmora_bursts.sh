#!/usr/bin/env bash
# Bursts of calls at the real velmora on a private session bus, sent without waiting for the
# answers: 20,000 MPRIS Next calls mixed with 20,000 OpenUri calls of remote URLs, then 3,000
# --next of later players through the instance interface, then 5,000 OpenUri of a local file.
# Every call is answered, the player lives on, answers, and stands on the track the steps lead
# to. A later `velmora -- -platform FILE` hands FILE over: after "--" nothing is Qt's option.
# Last, OpenUri of a folder walks it and plays its first file.
set -euo pipefail

bin=${SUITE_BIN_DIR:?SUITE_BIN_DIR must name the directory of the programs}
source "$(dirname "$0")/../../support/x11-session.sh"
require_tools "xvfb, openbox, xdotool, x11-utils, dbus, libglib2.0-bin" Xvfb openbox xdotool xprop dbus-daemon gdbus timeout
if ! /usr/bin/python3 -c "from gi.repository import Gio" 2>/dev/null; then
  echo "SKIP: Python's GObject bindings are not installed (package python3-gi)"
  exit 77
fi

start_x_session
export VELMORA_NULL_OUTPUT=1
start_session_bus

mkdir -p "$work/music"
for name in One Two Three Four -platform; do
  silent_wav "$work/music/$name.wav"
done
mv -- "$work/music/-platform.wav" "$work/music/-platform"

click_splash() {
  local id
  id=$(eventually xdotool search --onlyvisible --name "^About Velmora'98\$" 2>/dev/null | head -n1) ||
    fail "no splash"
  xdotool mousemove --sync --window "$id" 100 100 click 1 2>/dev/null || true
}
player=org.mpris.MediaPlayer2.velmora
prop() {
  timeout 5 gdbus call --session --dest "$player" --object-path /org/mpris/MediaPlayer2 \
    --method org.freedesktop.DBus.Properties.Get org.mpris.MediaPlayer2.Player "$1"
}
prop_has() { prop "$1" 2>/dev/null | grep -- "$2" >/dev/null; }
burst() { /usr/bin/python3 "$(dirname "$0")/dbus_burst.py" "$@"; }

"$bin/velmora" "$work/music/One.wav" "$work/music/Two.wav" "$work/music/Three.wav" \
  >"$work/velmora.log" 2>&1 &
first=$!
pids+=("$first")
click_splash
eventually prop_has Metadata One.wav || fail "the first track does not play"

# 20,000 steps from the first of three entries end on the third (20,000 mod 3 = 2).
figures=$(burst 20000 "$player" /org/mpris/MediaPlayer2 org.mpris.MediaPlayer2.Player.Next \
  "org.mpris.MediaPlayer2.Player.OpenUri=http://example.invalid/stream.mp3") ||
  fail "the player did not answer after the burst: $figures"
echo "MPRIS burst: $figures"
kill -0 "$first" 2>/dev/null || fail "the player did not live through the burst"
eventually prop_has Metadata Three.wav || fail "not on the third track after 20,000 Next: $(prop Metadata)"
prop_has Metadata "Track/2" || fail "the track id does not follow: $(prop Metadata)"
eventually prop_has PlaybackStatus Playing || fail "not playing after the burst: $(prop PlaybackStatus)"
refusal=$(timeout 5 gdbus call --session --dest "$player" --object-path /org/mpris/MediaPlayer2 \
  --method org.mpris.MediaPlayer2.Player.OpenUri http://example.invalid/stream.mp3 2>&1 || true)
[[ $refusal == *"Velmora plays local files only"* ]] || fail "a remote URI was not refused: $refusal"
echo "after the burst: $(prop Metadata | grep -o '[A-Za-z]*\.wav' | head -n1), $(prop PlaybackStatus)"

# Later players' --next come through the instance interface: 3,000 more steps, 3,000 mod 3 = 0.
figures=$(burst 3000 net.tarvish.Velmora /net/tarvish/Velmora net.tarvish.Velmora.Instance.Command=next) ||
  fail "the player did not answer after the instance burst: $figures"
echo "instance burst: $figures"
kill -0 "$first" 2>/dev/null || fail "the player did not live through the instance burst"
sleep 0.5
eventually prop_has Metadata Three.wav || fail "not on the third track after 3,000 more: $(prop Metadata)"

# What follows "--" are items, even when they look like Qt's options.
status=0
(cd "$work/music" && timeout 10 "$bin/velmora" -- -platform Four.wav) >>"$work/later.log" 2>&1 || status=$?
[[ $status == 0 ]] || fail "velmora -- -platform Four.wav ended with status $status"
figures=$(burst 2 "$player" /org/mpris/MediaPlayer2 org.mpris.MediaPlayer2.Player.Next)
eventually prop_has Metadata "Four.wav" || fail "-platform and Four.wav did not go in: $(prop Metadata)"
echo "velmora -- -platform Four.wav: handed over"

# 5,000 OpenUri of a local file: all go in, in a few openings, and the last one plays.
figures=$(burst 5000 "$player" /org/mpris/MediaPlayer2 \
  "org.mpris.MediaPlayer2.Player.OpenUri=file://$work/music/One.wav") ||
  fail "the player did not answer after the OpenUri burst: $figures"
echo "OpenUri burst: $figures"
eventually prop_has Metadata "Track/5004" || fail "not on the last opened entry: $(prop Metadata)"
prop_has Metadata One.wav || fail "the last opened file does not play: $(prop Metadata)"

# OpenUri of a folder walks it as "&Add Directory..." does and plays its first file.
mkdir -p "$work/folder"
silent_wav "$work/folder/Five.mp3"
silent_wav "$work/folder/Six.mp3"
timeout 5 gdbus call --session --dest "$player" --object-path /org/mpris/MediaPlayer2 \
  --method org.mpris.MediaPlayer2.Player.OpenUri "file://$work/folder" >/dev/null ||
  fail "OpenUri refused a folder"
eventually prop_has Metadata "Five.mp3" || fail "the folder's first file does not play: $(prop Metadata)"
prop_has Metadata "Track/5005" || fail "the folder's files did not go in after the others: $(prop Metadata)"
echo "OpenUri of a folder: $(prop Metadata | grep -o '[A-Za-z]*\.mp3' | head -n1)"

timeout 5 gdbus call --session --dest "$player" --object-path /org/mpris/MediaPlayer2 \
  --method org.mpris.MediaPlayer2.Quit >/dev/null
eventually not kill -0 "$first" 2>/dev/null || fail "velmora did not quit"
wait "$first" || fail "velmora ended with status $?"
echo "PASS"
