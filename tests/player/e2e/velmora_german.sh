#!/usr/bin/env bash
# The real velmora under LANG=de_DE.UTF-8, read through the accessibility bus: its panels and
# the help message are German, and so are Qt's own buttons in the fade-time box.
set -euo pipefail

bin=${SUITE_BIN_DIR:?SUITE_BIN_DIR must name the directory of the programs}
here=$(dirname "$0")
source "$here/a11y-session.sh"
# grep reads to the end: with pipefail a reader that stops early fails the writer, and the pipe.
panel_shown() { a11y panels "$1" | grep -xF -- "$2" >/dev/null; }
label_shown() { a11y labels "$1" | grep -xF -- "$2" >/dev/null; }
button_shown() { a11y centre "$1" "$2" >/dev/null; }

# Qt reads the language from the environment; the locale need not be generated.
unset LC_ALL LC_MESSAGES LANGUAGE
LANG=de_DE.UTF-8 "$bin/velmora" >"$work/velmora.log" 2>&1 &
velmora=$!
pids+=($velmora)
# xdotool's search does not match the Ü of "Über"; "ber Velmora'98" still tells it from English.
splash=".*ber Velmora'98"
eventually shown "$splash" || fail "the splash did not show"
id=$(window "$splash")
eval "$(xdotool getwindowgeometry --shell "$id")"
xdotool mousemove --sync $((X + WIDTH / 2)) $((Y + HEIGHT / 2 + 40)) click 1
eventually not shown "$splash" || fail "the splash did not close"
main="Velmora - Tempo: 100%"

for panel in "Lautstärke" "Tempo:"; do
  eventually panel_shown "$main" "$panel" || fail "no panel \"$panel\": $(a11y panels "$main" | tr '\n' '|')"
done
echo "panels: $(a11y panels "$main" | grep -v '^$' | tr '\n' '|')"

xdotool windowactivate --sync "$(window "$main")" key --clearmodifiers F1
text="Weitere Informationen stehen in der Datei readme.txt"
eventually label_shown Velmora98 "$text" || fail "the help message is not German"
xdotool windowactivate --sync "$(window Velmora98)" key --clearmodifiers Return
eventually not shown Velmora98 || fail "the help message did not close"
echo "help: $text"

# The entry's action waits for the box, so the click through the bus runs beside the test.
a11y toggle "$main" "Einblendzeit wählen..." &
pids+=($!)
eventually button_shown Velmora98 Abbrechen ||
  fail "Qt's buttons are not German: $(a11y labels Velmora98 | tr '\n' '|')"
xdotool windowactivate --sync "$(window Velmora98)" key --clearmodifiers Escape
eventually not shown Velmora98 || fail "the fade-time box did not close"
echo "Qt's own button: Abbrechen"

xdotool windowactivate --sync "$(window "$main")" key --clearmodifiers ctrl+e
eventually not kill -0 "$velmora" || fail "velmora did not end after Ctrl+E"
wait "$velmora" || fail "velmora ended with status $?"
echo "PASS"
