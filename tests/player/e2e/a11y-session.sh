# Sourced first by the player's end-to-end scripts that read its windows through the
# accessibility bus: skips without the tools (the script's extra ones in $a11y_tools), reruns the
# script inside a session bus of its own, then starts the X session and the accessibility bus,
# and gives a11y, shown and window.
a11y_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
if ! command -v Xvfb >/dev/null; then
  echo "SKIP: Xvfb is not installed (Debian package xvfb)"
  exit 77
fi
if ! /usr/bin/python3 -c "import pyatspi" 2>/dev/null || [[ ! -x /usr/libexec/at-spi-bus-launcher ]]; then
  echo "SKIP: the accessibility bus is not installed (Debian packages python3-pyatspi, at-spi2-core)"
  exit 77
fi
for tool in openbox xdotool xprop dbus-run-session ${a11y_tools:-}; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
done

# The session bus carries the accessibility bus (and the media controls); all that follows
# runs inside it.
if [[ -z ${VELMORA_E2E_IN_SESSION:-} ]]; then
  export VELMORA_E2E_IN_SESSION=1
  exec dbus-run-session -- "$0" "$@"
fi

source "$a11y_dir/../../support/x11-session.sh"
start_x_session
export VELMORA_NULL_OUTPUT=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/a11y.log" 2>&1 &
pids+=($!)

a11y() { /usr/bin/python3 "$a11y_dir/a11y.py" "$@" 2>>"$work/a11y-calls.log"; }
shown() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1; }
