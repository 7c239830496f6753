#!/usr/bin/env bash
# Runs the real velmora in its own X server and session bus with file names that are not UTF-8:
# a Latin-1 MP3 named on the command line plays, a second one sent through the media controls'
# OpenUri as a percent-encoded URI plays next, and its tag edited with Ctrl+T and "Save ID3"
# lands in that very file.
set -euo pipefail

bin=${SUITE_BIN_DIR:?SUITE_BIN_DIR must name the directory of the programs}
src=${SUITE_SOURCE_DIR:?SUITE_SOURCE_DIR must name the source tree}
here=$(dirname "$0")
a11y_tools=gdbus
source "$here/a11y-session.sh"

click_button() {
  local x y
  read -r x y < <(a11y centre "$1" "$2") || fail "no button $2 in $1"
  xdotool mousemove --sync "$x" "$y" click 1
}
player=org.mpris.MediaPlayer2.velmora
mpris() { # method, arguments
  local method=$1
  shift
  gdbus call --session --dest "$player" --object-path /org/mpris/MediaPlayer2 --method "$method" "$@"
}
prop() { mpris org.freedesktop.DBus.Properties.Get org.mpris.MediaPlayer2.Player "$1"; }
prop_has() { prop "$1" | grep -F -- "$2" >/dev/null; }

# Twenty seconds of the project's one-second tone, tagged.
mkdir -p "$work/music"
for _ in $(seq 20); do cat "$src/tests/player/media/data/tone-1s.mp3"; done >"$work/audio"
tag() { printf 'TAG%-30s%-30s%-30s%-4s%-30s ' "$1" "Artist" "Album" "1998" "Comment"; }
first=$work/music/$'lat\xe9.mp3'
second=$work/music/$'caf\xe9.mp3'
{ cat "$work/audio"; tag "Old Title"; } >"$first"
{ cat "$work/audio"; tag "Old Title"; } >"$second"
size=$(stat -c %s "$second")

"$bin/velmora" "$first" >"$work/velmora.log" 2>&1 &
velmora=$!
pids+=($velmora)
eventually shown "About Velmora'98" || fail "the splash did not show"
eval "$(xdotool getwindowgeometry --shell "$(window "About Velmora'98")")"
xdotool mousemove --sync $((X + WIDTH / 2)) $((Y + HEIGHT / 2 + 40)) click 1
eventually not shown "About Velmora'98" || fail "the splash did not close"
main="Velmora - Speed: 100%"

eventually prop_has PlaybackStatus Playing || fail "the Latin-1 name does not play: $(prop PlaybackStatus)"
prop_has Metadata "music/lat%E9.mp3" || fail "Metadata: $(prop Metadata)"
echo "command line: $(prop Metadata | grep -o "file://[^']*")"

mpris org.mpris.MediaPlayer2.Player.OpenUri "file://$work/music/caf%E9.mp3" >/dev/null ||
  fail "OpenUri refused the Latin-1 name"
eventually prop_has Metadata "music/caf%E9.mp3" || fail "OpenUri did not load it: $(prop Metadata)"
eventually prop_has PlaybackStatus Playing || fail "OpenUri's file does not play: $(prop PlaybackStatus)"
echo "OpenUri:      $(prop Metadata | grep -o "file://[^']*")"

# The editor's caption is the path, which a window title can only show with a stand-in for é.
xdotool windowactivate --sync "$(window "$main")" key --clearmodifiers ctrl+t
editor=$(eventually xdotool search --onlyvisible --name "/music/caf.*\\.mp3\$" 2>/dev/null | head -n1) ||
  fail "Ctrl+T did not show the tag editor"
title=$(xdotool getwindowname "$editor")
[[ $(a11y text "$title" 0) == "Old Title" ]] || fail "Title shows \"$(a11y text "$title" 0)\""
a11y set-text "$title" 0 "New Title"
click_button "$title" "Save ID3"
eventually not shown "$title" || fail "the tag editor did not close after Save ID3"
(($(stat -c %s "$second") == size)) || fail "the file changed its size"
tail -c 128 "$second" | cmp - <(tag "New Title") || fail "the tag is not the one saved"
tail -c 128 "$first" | cmp - <(tag "Old Title") || fail "the other file's tag changed"
echo "tag edited:   $(tail -c 125 "$second" | head -c 30)"

xdotool windowactivate --sync "$(window "$main")" key --clearmodifiers ctrl+e
eventually not kill -0 "$velmora" || fail "velmora did not end after Ctrl+E"
wait "$velmora" || fail "velmora ended with status $?"
echo "PASS"
