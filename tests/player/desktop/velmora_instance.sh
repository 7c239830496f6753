#!/usr/bin/env bash
# One player per desktop, with the real velmora on a private session bus: a later `velmora`
# hands its items (relative paths from its own directory, URIs, in order) and its --next,
# --previous and --play-pause to the running player and ends at once with status 0, bringing the
# minimised window back; a player that does not answer, or no session bus, and the new one
# starts as before.
set -euo pipefail

bin=${SUITE_BIN_DIR:?SUITE_BIN_DIR must name the directory of the programs}
source "$(dirname "$0")/../../support/x11-session.sh"
require_tools "xvfb, openbox, xdotool, x11-utils, dbus, libglib2.0-bin" Xvfb openbox xdotool xprop dbus-daemon gdbus timeout

start_x_session
export VELMORA_NULL_OUTPUT=1
start_session_bus

mkdir -p "$work/music"
for name in One Two Three; do
  silent_wav "$work/music/$name.wav"
done

splashes() { xdotool search --onlyvisible --name "^About Velmora'98\$" 2>/dev/null || true; }
splash_shown() { [[ -n $(splashes) ]]; }
click_splash() {
  local id
  eventually splash_shown || fail "no splash"
  id=$(splashes | head -n1)
  xdotool mousemove --sync --window "$id" 100 100 click 1 2>/dev/null || true
}
owner() {
  gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.GetNameOwner "$1" 2>/dev/null
}
mpris=org.mpris.MediaPlayer2.velmora
prop() {
  gdbus call --session --dest "$mpris" --object-path /org/mpris/MediaPlayer2 \
    --method org.freedesktop.DBus.Properties.Get org.mpris.MediaPlayer2.Player "$1"
}
prop_has() { prop "$1" 2>/dev/null | grep -- "$2" >/dev/null; }
# A later velmora, from `directory`; it has to end by itself, with status 0.
hand_over() {
  local directory=$1 status=0
  shift
  (cd "$directory" && timeout 10 "$bin/velmora" "$@") >>"$work/later.log" 2>&1 || status=$?
  [[ $status == 0 ]] || fail "velmora $* ended with status $status"
}

"$bin/velmora" "$work/music/One.wav" >"$work/velmora.log" 2>&1 &
first=$!
pids+=("$first")
click_splash
eventually owner net.tarvish.Velmora >/dev/null || fail "the player did not take net.tarvish.Velmora"
eventually prop_has Metadata One.wav || fail "the first track does not play"
name_owner=$(owner net.tarvish.Velmora)
echo "the running player is $name_owner"

main=$(xdotool search --onlyvisible --name '^Velmora - Speed: 100%$' | head -n1)
xdotool windowminimize --sync "$main"
hand_over "$work/music" Two.wav "file://$work/music/Three.wav"
[[ -z $(splashes) ]] || fail "the later velmora showed a splash of its own"
eventually xdotool search --onlyvisible --name '^Velmora - Speed: 100%$' >/dev/null ||
  fail "the running player did not bring its window back"
[[ $(owner net.tarvish.Velmora) == "$name_owner" ]] || fail "the name changed hands"
prop_has Metadata One.wav || fail "the hand-over changed the playing track: $(prop Metadata)"
echo "handed over: Two.wav (relative), Three.wav (URI)"

hand_over / --next
eventually prop_has Metadata Two.wav || fail "--next: $(prop Metadata)"
hand_over / --next
eventually prop_has Metadata Three.wav || fail "the entries are not in order: $(prop Metadata)"
hand_over / --previous
eventually prop_has Metadata Two.wav || fail "--previous: $(prop Metadata)"
eventually prop_has PlaybackStatus Playing || fail "not playing: $(prop PlaybackStatus)"
hand_over / --play-pause
eventually prop_has PlaybackStatus Paused || fail "--play-pause: $(prop PlaybackStatus)"
echo "--next, --previous, --play-pause: $(prop Metadata | grep -o '[A-Za-z]*\.wav' | head -n1), $(prop PlaybackStatus)"

# A player that does not answer within a second: the new one starts as before.
kill -STOP "$first"
"$bin/velmora" "$work/music/One.wav" >"$work/velmora-unanswered.log" 2>&1 &
unanswered=$!
pids+=("$unanswered")
eventually splash_shown || fail "no player started beside the one that does not answer"
kill -CONT "$first"
click_splash
eventually owner "$mpris.instance$unanswered" >/dev/null ||
  fail "the new player did not come up beside the first"
kill "$unanswered"
wait "$unanswered" 2>/dev/null || true
echo "a player that does not answer: a new one started"

# Without a session bus the same.
DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" "$bin/velmora" >"$work/velmora-nobus.log" 2>&1 &
nobus=$!
pids+=("$nobus")
eventually splash_shown || fail "no player started without a session bus"
kill "$nobus"
wait "$nobus" 2>/dev/null || true
echo "without a session bus: a new one started"

gdbus call --session --dest "$mpris" --object-path /org/mpris/MediaPlayer2 \
  --method org.mpris.MediaPlayer2.Quit >/dev/null
eventually not kill -0 "$first" 2>/dev/null || fail "velmora did not quit"
wait "$first" || fail "velmora ended with status $?"
echo "PASS"
