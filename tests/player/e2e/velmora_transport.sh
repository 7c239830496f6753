#!/usr/bin/env bash
# Runs the real velmora in its own X server with openbox and reads its display through the
# accessibility bus and from the screen: the splash goes with Return, the display's time moves
# on by itself (on the screen too), Space
# pauses (the time holds) and resumes, the position bar seeks, and so does MPRIS SetPosition.
set -euo pipefail

bin=${SUITE_BIN_DIR:?SUITE_BIN_DIR must name the directory of the programs}
here=$(dirname "$0")
a11y_tools="dbus-send"
source "$here/a11y-session.sh"
main="Velmora - Speed: 100%"
# "Song.wav 0:07 / 1:00" -> 7
seconds() {
  local text
  text=$(a11y description "$main" Display) || return 1
  [[ $text =~ ([0-9]+):([0-9]{2})\ / ]] || return 1
  echo $((10#${BASH_REMATCH[1]} * 60 + 10#${BASH_REMATCH[2]}))
}
at_least() { local s; s=$(seconds) && ((s >= $1)); }
between() { local s; s=$(seconds) && ((s >= $1 && s <= $2)); }

# A minute of quiet 8 kHz mono sound.
song=$work/Song.wav
/usr/bin/python3 - "$song" <<'PY'
import sys, wave
with wave.open(sys.argv[1], "wb") as w:
    w.setnchannels(1)
    w.setsampwidth(2)
    w.setframerate(8000)
    w.writeframes(b"\0\0" * 8000 * 60)
PY

"$bin/velmora" "$song" >"$work/velmora.log" 2>&1 &
velmora=$!
pids+=($velmora)
eventually shown "About Velmora'98" || fail "the splash did not show"
xdotool windowactivate --sync "$(window "About Velmora'98")" key --clearmodifiers Return
eventually not shown "About Velmora'98" || fail "the splash did not close on Return"

# The time moves on with nothing else happening on the screen.
eventually at_least 1 || fail "the display shows \"$(a11y description "$main" Display)\""
first=$(seconds)
drawn=$(a11y pixels "$main" Display) || fail "the display is not on the screen"
eventually at_least $((first + 2)) || fail "the display's time stands at $(seconds)"
sleep 0.5 # a repaint a quarter of a second after the time changed at the latest
[[ $(a11y pixels "$main" Display) != "$drawn" ]] || fail "the screen still shows the old time"
[[ $(a11y description "$main" Display) == "Song.wav "* ]] || fail "the display does not name the track"
echo "time moves on: PASS"

# Space pauses: the time holds for two seconds; Space again and it moves on.
xdotool windowactivate --sync "$(window "$main")" key --clearmodifiers space
sleep 0.5
held=$(seconds)
sleep 2
(($(seconds) == held)) || fail "the time moved on while paused: $held, then $(seconds)"
xdotool key --clearmodifiers space
eventually at_least $((held + 2)) || fail "Space did not resume: $(seconds)"
echo "Space pauses and resumes: PASS"

# The position bar counts tenths of a second.
a11y set-slider "$main" Position 450 || fail "no position bar"
eventually between 45 50 || fail "the bar did not seek: $(seconds)"
echo "position bar seeks: PASS"

mpris() {
  dbus-send --session --print-reply --dest=org.mpris.MediaPlayer2.velmora /org/mpris/MediaPlayer2 "$@"
}
eventually mpris org.freedesktop.DBus.Properties.Get string:org.mpris.MediaPlayer2.Player \
  string:CanSeek >"$work/canseek" || fail "the player is not on the session bus"
grep -q "boolean true" "$work/canseek" || fail "CanSeek: $(cat "$work/canseek")"
mpris org.mpris.MediaPlayer2.Player.SetPosition objpath:/net/tarvish/Velmora/Track/0 \
  int64:10000000 >/dev/null || fail "SetPosition was refused"
eventually between 10 14 || fail "SetPosition did not seek: $(seconds)"
echo "MPRIS SetPosition seeks: PASS"

xdotool windowactivate --sync "$(window "$main")" key --clearmodifiers ctrl+e
eventually not kill -0 "$velmora" || fail "velmora did not end after Ctrl+E"
wait "$velmora" || fail "velmora ended with status $?"
echo "PASS"
