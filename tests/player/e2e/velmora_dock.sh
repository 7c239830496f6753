#!/usr/bin/env bash
# Runs the real velmora in its own X server with openbox: the playlist window, maximised by the
# window manager, comes back below the main window at its restored size on "&Dock Me!".
set -euo pipefail

bin=${SUITE_BIN_DIR:?SUITE_BIN_DIR must name the directory of the programs}
if ! command -v Xvfb >/dev/null; then
  echo "SKIP: Xvfb is not installed (Debian package xvfb)"
  exit 77
fi
for tool in openbox xdotool xwininfo xprop; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
done

source "$(dirname "$0")/../../support/x11-session.sh"
unset DBUS_SESSION_BUS_ADDRESS
start_x_session
export VELMORA_NULL_OUTPUT=1

"$bin/velmora" >"$work/velmora.log" 2>&1 &
velmora=$!
pids+=($velmora)

shown() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1; }
# Sets X, Y, W, H (the window's own area) and L, R, T, B (its frame) for window $1.
geometry() {
  local info extents
  info=$(xwininfo -id "$1")
  X=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
  Y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
  W=$(awk '/^ *Width:/ {print $NF}' <<<"$info")
  H=$(awk '/^ *Height:/ {print $NF}' <<<"$info")
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
  IFS=, read -r L R T B <<<"${extents:-0,0,0,0}"
}
maximised() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ; }

eventually shown "About Velmora'98" || fail "the splash did not show"
eval "$(xdotool getwindowgeometry --shell "$(window "About Velmora'98")")"
xdotool mousemove --sync $((X + WIDTH / 2)) $((Y + HEIGHT / 2 + 40)) click 1
eventually not shown "About Velmora'98" || fail "the splash did not close"
main=$(window "Velmora - Speed: 100%")
playlist=$(window "Playlist Editor:")
sleep 0.5

geometry "$main"
below_x=$((X - L)) below_y=$((Y + H + B))
geometry "$playlist"
restored_w=$W restored_h=$H
echo "playlist window: ${W}x$H"

# A double click on the title bar, as a user maximises a window in openbox.
xdotool windowactivate --sync "$playlist"
xdotool mousemove --sync $((X + W / 2)) $((Y - T / 2)) click --repeat 2 --delay 80 1
eventually maximised "$playlist" || fail "openbox did not maximise the playlist window"
sleep 0.5
geometry "$playlist"
echo "maximised: ${W}x$H"

# Alt+D: the menu bar's "&Dock Me!".
xdotool windowactivate --sync "$playlist" key --clearmodifiers alt+d
eventually not maximised "$playlist" || fail "Dock Me! left the window maximised"
# The place may be off by the width of a frame border: the move is made while the window
# still has the maximised window's frame, which openbox draws without borders.
near() { (($1 - $2 <= 2 && $2 - $1 <= 2)); }
docked() {
  geometry "$playlist"
  ((W == restored_w && H == restored_h)) && near $((X - L)) "$below_x" && near $((Y - T)) "$below_y"
}
eventually docked || fail "after Dock Me! the window is ${W}x$H at $((X - L)),$((Y - T)), not ${restored_w}x$restored_h at $below_x,$below_y"
echo "PASS"
