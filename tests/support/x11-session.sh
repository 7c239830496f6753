# Sourced by end-to-end scripts: a temporary directory $work, the processes in $pids ended in
# reverse order on exit, waits that poll, and start_x_session: an X server of the test's own
# with openbox, and a home, settings and runtime directory that are not the user's.

work=$(mktemp -d)
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

# A failure shows the end of every log the test wrote.
fail() {
  echo "FAIL: $*" >&2
  for log in "$work"/*.log; do
    [[ -s $log ]] && { echo "== $log" >&2; tail -20 "$log" >&2; }
  done
  exit 1
}

# Skips the test (status 77) unless every tool after the first argument, the packages that
# hold them, is installed.
require_tools() {
  local packages=$1 tool
  shift
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (packages $packages)"; exit 77; }
  done
}

# Waits up to fifteen seconds until "$@" succeeds.
eventually() {
  for _ in $(seq 300); do
    "$@" && return 0
    sleep 0.05
  done
  return 1
}
not() { ! "$@"; }

start_x_session() {
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  exec 3>&-
  eventually test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$(head -n1 "$work/display")"

  export HOME=$work XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
  mkdir -m 700 -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
  unset QT_QPA_PLATFORM

  openbox >"$work/openbox.log" 2>&1 &
  pids+=($!)
  eventually bash -c 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window' ||
    fail "openbox did not start"
  # The window manager announces itself before it has finished starting: wait for the hints
  # xdotool's windowactivate needs, then a moment more.
  eventually bash -c 'xprop -root _NET_SUPPORTED 2>/dev/null | grep _NET_ACTIVE_WINDOW >/dev/null' ||
    fail "openbox does not support _NET_ACTIVE_WINDOW"
  sleep 0.5
}

# A session bus of the test's own, never the user's.
start_session_bus() {
  dbus-daemon --session --fork --nopidfile --print-address=3 --print-pid=4 \
    3>"$work/bus-address" 4>"$work/bus-pid"
  pids+=("$(cat "$work/bus-pid")")
  DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus-address")
  export DBUS_SESSION_BUS_ADDRESS
}

# Writes $1: thirty seconds of 16-bit mono silence at 8 kHz, long enough never to end during a
# test.
silent_wav() {
  local bytes=480000
  le32() {
    # shellcheck disable=SC2059 # the inner printf writes the escapes the outer one reads
    printf "$(printf '\\%03o' $(($1 & 255)) $(($1 >> 8 & 255)) $(($1 >> 16 & 255)) $(($1 >> 24 & 255)))"
  }
  {
    printf 'RIFF'; le32 $((36 + bytes)); printf 'WAVEfmt '; le32 16
    printf '\x01\x00\x01\x00'; le32 8000; le32 16000; printf '\x02\x00\x10\x00'
    printf 'data'; le32 $bytes
    head -c $bytes /dev/zero
  } >"$1"
}
