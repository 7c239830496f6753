#!/usr/bin/env bash
# The real velmora on a private session bus, driven the way a desktop's media keys and controls
# drive it (MPRIS over D-Bus): files from the command line fill the playlist and the first
# plays, Next and Previous step, Metadata and PlaybackStatus follow, PropertiesChanged is sent,
# Volume moves the volume bar, a second player (--new-instance) takes an instance name, Quit ends
# each player.
set -euo pipefail

bin=${SUITE_BIN_DIR:?SUITE_BIN_DIR must name the directory of the programs}
source "$(dirname "$0")/../../support/x11-session.sh"
require_tools "xvfb, openbox, xdotool, x11-utils, dbus, libglib2.0-bin" Xvfb openbox xdotool xprop dbus-daemon gdbus

start_x_session
export VELMORA_NULL_OUTPUT=1
start_session_bus
echo "private session bus: $DBUS_SESSION_BUS_ADDRESS"

mkdir -p "$work/music"
for name in One Two Three; do
  silent_wav "$work/music/$name.wav"
done

start_player() { # log name, then arguments
  local log=$1
  shift
  "$bin/velmora" "$@" >"$work/$log" 2>&1 &
  pids+=($!)
  last_pid=$!
}
click_splash() {
  local id
  id=$(eventually xdotool search --onlyvisible --name "^About Velmora'98\$" 2>/dev/null | head -n1) ||
    fail "no splash"
  # The splash closes under the click; xdotool may still ask after it.
  xdotool mousemove --sync --window "$id" 100 100 click 1 2>/dev/null
}
has_owner() {
  gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.NameHasOwner "$1" | grep -q true
}
mpris() { # destination, method, arguments
  local dest=$1 method=$2
  shift 2
  gdbus call --session --dest "$dest" --object-path /org/mpris/MediaPlayer2 --method "$method" "$@"
}
player=org.mpris.MediaPlayer2.velmora
prop() { mpris "$player" org.freedesktop.DBus.Properties.Get org.mpris.MediaPlayer2.Player "$1"; }
prop_has() { prop "$1" | grep -- "$2" >/dev/null; }

# The second as a desktop entry passes it (%U): a file:// URI.
start_player velmora.log "$work/music/One.wav" "file://$work/music/Two.wav" "$work/music/Three.wav"
first=$last_pid
click_splash
eventually has_owner "$player" || fail "velmora did not take $player after start-up"
echo "velmora owns $player"
gdbus monitor --session --dest "$player" >"$work/monitor.log" 2>&1 &
pids+=($!)

eventually prop_has PlaybackStatus Playing || fail "PlaybackStatus: $(prop PlaybackStatus)"
eventually prop_has Metadata "One.wav" || fail "Metadata: $(prop Metadata)"
echo "playing:  $(prop Metadata)"

mpris "$player" org.mpris.MediaPlayer2.Player.Next >/dev/null
eventually prop_has Metadata "Two.wav" || fail "Next did not step: $(prop Metadata)"
prop_has Metadata "Track/1" || fail "the track id does not follow: $(prop Metadata)"
eventually prop_has PlaybackStatus Playing || fail "after Next: $(prop PlaybackStatus)"
echo "Next:     $(prop Metadata)"
mpris "$player" org.mpris.MediaPlayer2.Player.Previous >/dev/null
eventually prop_has Metadata "One.wav" || fail "Previous did not step: $(prop Metadata)"
echo "Previous: $(prop Metadata)"

mpris "$player" org.mpris.MediaPlayer2.Player.Pause >/dev/null
eventually prop_has PlaybackStatus Paused || fail "after Pause: $(prop PlaybackStatus)"
echo "Pause:    $(prop PlaybackStatus)"
mpris "$player" org.mpris.MediaPlayer2.Player.PlayPause >/dev/null
eventually prop_has PlaybackStatus Playing || fail "after PlayPause: $(prop PlaybackStatus)"
echo "PlayPause: $(prop PlaybackStatus)"

mpris "$player" org.freedesktop.DBus.Properties.Set org.mpris.MediaPlayer2.Player Volume "<0.5>" >/dev/null
eventually prop_has Volume "0.5" || fail "Volume: $(prop Volume)"
echo "Volume set to 0.5: $(prop Volume)"

eventually grep -q "PlaybackStatus" "$work/monitor.log" || fail "no PropertiesChanged seen"
echo "PropertiesChanged seen: $(grep -c PropertiesChanged "$work/monitor.log") signals"

start_player velmora-2.log --new-instance
second=$last_pid
click_splash
instance="$player.instance$second"
eventually has_owner "$instance" || fail "the second player did not take $instance"
echo "second player owns $instance"
mpris "$instance" org.mpris.MediaPlayer2.Quit >/dev/null
eventually not kill -0 "$second" 2>/dev/null || fail "the second player did not quit"

mpris "$player" org.mpris.MediaPlayer2.Raise >/dev/null
mpris "$player" org.mpris.MediaPlayer2.Quit >/dev/null
eventually not kill -0 "$first" 2>/dev/null || fail "velmora did not quit"
wait "$first" || fail "velmora ended with status $?"
echo "Quit: both players ended"
echo "PASS"
