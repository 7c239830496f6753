#!/usr/bin/env bash
# Runs the real velmora in its own X server with openbox: F12 asks whether to switch the
# computer off, and Enter answers No, so the player goes on and nothing else is asked. The
# system bus is one that does not exist, so no answer could switch this machine off.
set -euo pipefail

bin=${SUITE_BIN_DIR:?SUITE_BIN_DIR must name the directory of the programs}
if ! command -v Xvfb >/dev/null; then
  echo "SKIP: Xvfb is not installed (Debian package xvfb)"
  exit 77
fi
for tool in openbox xdotool; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
done

source "$(dirname "$0")/../../support/x11-session.sh"
unset DBUS_SESSION_BUS_ADDRESS
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$work/no-system-bus"
[[ ! -e $work/no-system-bus ]] || fail "$work/no-system-bus exists"
start_x_session
export VELMORA_NULL_OUTPUT=1

"$bin/velmora" >"$work/velmora.log" 2>&1 &
velmora=$!
pids+=($velmora)

shown() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1; }
eventually shown "About Velmora'98" || fail "the splash did not show"
eval "$(xdotool getwindowgeometry --shell "$(window "About Velmora'98")")"
xdotool mousemove --sync $((X + WIDTH / 2)) $((Y + HEIGHT / 2 + 40)) click 1
eventually not shown "About Velmora'98" || fail "the splash did not close"
main="Velmora - Speed: 100%"
eventually shown "$main" || fail "the main window did not show"

xdotool windowactivate --sync "$(window "$main")" key --clearmodifiers F12
eventually shown "W a r n n i n g :" || fail "F12 asked nothing"
xdotool windowactivate --sync "$(window "W a r n n i n g :")" key --clearmodifiers Return
eventually not shown "W a r n n i n g :" || fail "Enter did not close the question"
# Yes would have gone on to the closing animation and the refusal's message.
sleep 1
shown Velmora98 && fail "Enter answered Yes: $(tail -n 5 "$work/velmora.log")"
kill -0 "$velmora" || fail "velmora ended"
shown "$main" || fail "the main window is gone"
echo "PASS"
