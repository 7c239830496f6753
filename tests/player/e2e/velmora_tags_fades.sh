#!/usr/bin/env bash
# Runs the real velmora in its own X server with openbox and reads its windows through the
# accessibility bus. Without a file: Ctrl+T says "No file in player!", the fade-out button says
# "Choose A Filename !!!", the rate bar names the speed in the caption. With a tagged MP3 given
# on the command line (where the player takes files there): Ctrl+T shows the tag, a new title
# saved with "Save ID3" changes only the file's last 128 bytes and the player is back on the
# file, and the fade-out button moves the volume bar to -3950.
set -euo pipefail

bin=${SUITE_BIN_DIR:?SUITE_BIN_DIR must name the directory of the programs}
src=${SUITE_SOURCE_DIR:?SUITE_SOURCE_DIR must name the source tree}
here=$(dirname "$0")
source "$here/a11y-session.sh"
label_shown() { a11y labels "$1" | grep -xF -- "$2" >/dev/null; }
value_is() { [[ $(a11y value "$1" "$2") == "$3" ]]; }

# The message box titled "Velmora98" shows $1; Enter closes it.
expect_message() {
  eventually label_shown Velmora98 "$1" || fail "no message \"$1\""
  xdotool windowactivate --sync "$(window Velmora98)" key --clearmodifiers Return
  eventually not shown Velmora98 || fail "the message \"$1\" did not close"
}

click_button() {
  local x y
  read -r x y < <(a11y centre "$1" "$2") || fail "no button $2 in $1"
  xdotool mousemove --sync "$x" "$y" click 1
}

# Starts velmora with the arguments given and clicks the splash away.
start_player() {
  "$bin/velmora" "$@" >"$work/velmora.log" 2>&1 &
  velmora=$!
  pids+=($velmora)
  eventually shown "About Velmora'98" || fail "the splash did not show"
  local id
  id=$(window "About Velmora'98")
  eval "$(xdotool getwindowgeometry --shell "$id")"
  xdotool mousemove --sync $((X + WIDTH / 2)) $((Y + HEIGHT / 2 + 40)) click 1
  eventually not shown "About Velmora'98" || fail "the splash did not close"
  main="Velmora - Speed: 100%"
  eventually a11y value "$main" Volume || fail "the main window is not on the accessibility bus"
}

stop_player() {
  xdotool windowactivate --sync "$(window "$1")" key --clearmodifiers ctrl+e
  eventually not kill -0 "$velmora" || fail "velmora did not end after Ctrl+E"
  wait "$velmora" || fail "velmora ended with status $?"
}

# Without a file.
start_player
xdotool windowactivate --sync "$(window "$main")" key --clearmodifiers ctrl+t
expect_message "No file in player!"
click_button "$main" "Fade Out Current Song"
expect_message "Choose A Filename !!!"
value_is "$main" Volume 0 || fail "the volume bar moved without a file"
a11y set-value "$main" Playrate: 150
eventually shown "Velmora - Speed: 150%" || fail "the caption does not name the speed"
stop_player "Velmora - Speed: 150%"
echo "without a file: PASS"

# A tagged MP3 of twenty seconds, made of the project's one-second tone.
song=$work/music/Song.mp3
mkdir -p "$work/music"
for _ in $(seq 20); do cat "$src/tests/player/media/data/tone-1s.mp3"; done >"$work/audio"
tag() { printf 'TAG%-30s%-30s%-30s%-4s%-30s ' "$1" "Artist" "Album" "1998" "Comment"; }
{ cat "$work/audio"; tag "Old Title"; } >"$song"
size=$(stat -c %s "$song")

start_player "$song"
eventually a11y panels "$main" || fail "no frames in the main window"
xdotool windowactivate --sync "$(window "$main")" key --clearmodifiers ctrl+t
eventually shown "$song" || fail "Ctrl+T did not show the tag editor for $song"
[[ $(a11y text "$song" 0) == "Old Title" ]] || fail "Title shows \"$(a11y text "$song" 0)\""
[[ $(a11y text "$song" 3) == "1998" ]] || fail "Year shows \"$(a11y text "$song" 3)\""
a11y set-text "$song" 0 "New Title"
click_button "$song" "Save ID3"
eventually not shown "$song" || fail "the tag editor did not close after Save ID3"

(($(stat -c %s "$song") == size)) || fail "the file changed its size"
cmp -n $((size - 128)) "$song" "$work/audio" || fail "bytes before the tag changed"
tail -c 128 "$song" | cmp - <(tag "New Title") || fail "the tag is not the one saved"
# About a second after the save the player is back on the file.
eventually bash -c "/usr/bin/python3 '$here/a11y.py' panels '$main' | grep -x Song >/dev/null" ||
  fail "the player is not back on the file: $(a11y panels "$main" | tr '\n' '|')"

# Fade-out with the hand-over switched off: the bar ends at -3950 after eight seconds.
a11y toggle "$main" "Play Next Track When Fade Out"
click_button "$main" "Fade Out Current Song"
for _ in $(seq 400); do
  value_is "$main" Volume -3950 && break
  sleep 0.05
done
value_is "$main" Volume -3950 || fail "the volume bar stands at $(a11y value "$main" Volume)"
stop_player "$main"
echo "PASS"
