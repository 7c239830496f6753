#!/usr/bin/env bash
# Runs the real velmora in its own X server with openbox: waits for the splash, clicks it
# away, checks the sizes and places of the main and the playlist window, opens the playlist's
# menu from the keyboard and drags the window small, opens a playlist of three WAV files
# through the open dialog and hears it step on by itself, saves it back, then exits with
# Ctrl+E and expects the program to end.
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
# Never the user's session bus: the player would offer itself to the desktop's media controls.
unset DBUS_SESSION_BUS_ADDRESS
start_x_session
echo "X server on $DISPLAY"
export VELMORA_NULL_OUTPUT=1

"$bin/velmora" >"$work/velmora.log" 2>&1 &
velmora=$!
pids+=($velmora)

# Prints the id of the first window whose name is exactly $1, waiting up to thirty seconds
# (a loaded machine running the sanitizer build starts slowly).
window() {
  local id
  for _ in $(seq 600); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1 || true)
    [[ -n $id ]] && { echo "$id"; return 0; }
    sleep 0.05
  done
  return 1
}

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

top_most() {
  xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE
}

splash_shown() {
  xdotool search --onlyvisible --name "^About Velmora'98\$" >/dev/null 2>&1
}

about=$(window "About Velmora'98") || fail "the splash did not show"
main=$(window "Velmora - Speed: 100%") || fail "the main window did not show"
playlist=$(window "Playlist Editor:") || fail "the playlist window did not show"
# Start-up waits at the splash: the playlist window is still top-most, as its load made it.
sleep 0.3
top_most "$playlist" || fail "start-up went past the splash before it was clicked"

# The splash waits for a click for as long as the user likes: its animation may cost no more
# than a tenth of one core meanwhile.
ticks() { awk '{print $14 + $15}' "/proc/$velmora/stat"; }
before=$(ticks)
sleep 2
after=$(ticks)
splash_cpu=$(((after - before) * 100 / $(getconf CLK_TCK) / 2))
echo "About box: ${splash_cpu}% of one core"
((splash_cpu < 10)) || fail "the splash costs ${splash_cpu}% of one core while it waits"

geometry "$about"
xdotool mousemove --sync $((X + W / 2)) $((Y + H / 2 + 40)) click 1
eventually not splash_shown || fail "the splash did not close on a click"
# The rest of the start-up runs once the splash has gone; it ends with neither window on top.
eventually not top_most "$main" || fail "the main window stayed top-most"
eventually not top_most "$playlist" || fail "the playlist window stayed top-most"

geometry "$main"
mainX=$X mainY=$Y mainW=$W mainH=$H mainL=$L mainB=$B
echo "main window: ${W}x$H at $X,$Y, frame $L,$R,$T,$B"
((mainW == 344)) || fail "main window is $mainW pixels wide, not 344"
menu=$((mainH - 105))
((menu >= 12 && menu <= 40)) ||
  fail "main window is $mainH pixels high: no client area of 105 below a menu bar"

geometry "$playlist"
echo "playlist window: ${W}x$H at $X,$Y, frame $L,$R,$T,$B"
((W == 352)) || fail "playlist window is $W pixels wide, not 352"
# Its frame's top-left corner sits at the main window frame's bottom-left corner.
((X - L == mainX - mainL)) || fail "playlist left edge $((X - L)), main $((mainX - mainL))"
((Y - T == mainY + mainH + mainB)) ||
  fail "playlist top edge $((Y - T)), main bottom $((mainY + mainH + mainB))"

# The playlist window stays out of the task bar.
xprop -id "$playlist" _NET_WM_STATE _NET_WM_WINDOW_TYPE | grep -Eq "SKIP_TASKBAR|WINDOW_TYPE_UTILITY" ||
  fail "the playlist window shows in the task bar: $(xprop -id "$playlist" _NET_WM_STATE _NET_WM_WINDOW_TYPE)"

# Its menu bar opens from the keyboard: Alt+E pops up "&Edit".
shown() { xdotool search --onlyvisible --class velmora 2>/dev/null | wc -l; }
more_shown() { (($(shown) > before)); }
as_many_shown() { (($(shown) == before)); }
before=$(shown)
xdotool windowactivate --sync "$playlist" key --clearmodifiers alt+e
eventually more_shown || fail "Alt+E opened no menu in the playlist window"
xdotool key Escape
eventually as_many_shown || fail "the Edit menu did not close on Esc"

# Dragged down to 200 x 50 it keeps at least 352 x 79 pixels, frame included.
xdotool windowsize --sync "$playlist" 200 50 2>/dev/null || xdotool windowsize "$playlist" 200 50
sleep 0.3
geometry "$playlist"
echo "playlist window after the drag: ${W}x$H, frame $L,$R,$T,$B"
((W + L + R >= 352 && H + T + B >= 79)) ||
  fail "the playlist window shrank to $((W + L + R))x$((H + T + B)) with its frame"

# A playlist of three generated WAV files (1.2 s of 8-bit mono each) opened through the open
# dialog with a typed path: the first plays, and the player steps to the next by itself.
wav() {
  printf 'RIFF\xa4\x25\x00\x00WAVEfmt \x10\x00\x00\x00\x01\x00\x01\x00'
  printf '\x40\x1f\x00\x00\x40\x1f\x00\x00\x01\x00\x08\x00data\x80\x25\x00\x00'
  head -c 9600 /dev/zero | tr '\0' '\200'
}
mkdir "$work/music"
for name in one two three; do wav >"$work/music/$name.wav"; done
length=$((${#work} + 16)) # "/music/three.wav" is the longest entry
((length >= 12)) || length=12
{
  printf ' %-4s' "$length"
  for name in one two three; do printf "%-${length}s" "$work/music/$name.wav"; done
} >"$work/list.pl3"

dialog_shown() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
choose_file() { # $1 the dialog's title, $2 the path to type
  local id
  # The first file dialog of a run is slow to build under the sanitizers.
  id=$(window "$1") || fail "the dialog \"$1\" did not open: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' '|')"
  xdotool windowactivate --sync "$id" >/dev/null 2>&1 || true
  sleep 0.3
  xdotool type --delay 5 "$2"
  xdotool key Return
  eventually not dialog_shown "$1" || fail "the dialog \"$1\" did not close"
}
playing() { ls -l "/proc/$velmora/fd" 2>/dev/null | grep -q "$1"; }

xdotool windowactivate --sync "$main" key --clearmodifiers ctrl+o
choose_file "Tarvish 98 - Choose playlist to load:" "$work/list.pl3"
eventually playing "music/one.wav" || fail "the first entry of the playlist did not play"
eventually playing "music/two.wav" || fail "the player did not step to the second entry"

# Save Playlist As writes the same bytes back.
xdotool windowactivate --sync "$main" key --clearmodifiers alt+f
sleep 0.3
xdotool key a
choose_file "Tarvish 98 - Choose playlist name to save:" "$work/again.pl3"
saved() { test -s "$work/again.pl3"; }
eventually saved || fail "Save Playlist As wrote nothing"
cmp "$work/list.pl3" "$work/again.pl3" || fail "the saved playlist differs from the one opened"

# Exit: the closing animation, then the program ends.
xdotool windowactivate --sync "$main" key --clearmodifiers ctrl+e
eventually not kill -0 "$velmora" 2>/dev/null || fail "velmora did not end after Ctrl+E"
wait "$velmora" || fail "velmora ended with status $?"
echo "PASS"
