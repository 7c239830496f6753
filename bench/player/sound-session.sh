# Sourced by the player's sound benchmarks: a private PulseAudio server with a null sink (its
# own runtime directory and home, never the user's), an X server with openbox for the player,
# and a work directory, all gone on exit. Sets $work, $sink (the sink's name) and DISPLAY.
work=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset PULSE_SERVER PULSE_SINK DBUS_SESSION_BUS_ADDRESS
sink=bench
pulseaudio --daemonize=no -n --exit-idle-time=-1 --disallow-exit --log-target=stderr \
  -L "module-null-sink sink_name=$sink" -L module-native-protocol-unix \
  >"$work/pulseaudio.log" 2>&1 &
pulse=$!
pids+=("$pulse")
for _ in $(seq 100); do pactl info >/dev/null 2>&1 && break; sleep 0.05; done
pactl info >/dev/null 2>&1 || { echo "the private pulseaudio did not start" >&2; exit 2; }

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")"
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 0.5

# Process time of a process in clock ticks.
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)
load() { cut -d' ' -f1 /proc/loadavg; }

# Starts velmora on the given files and closes its splash: playback begins then. Sets $velmora.
start_velmora() {
  local window=
  "$build/bin/velmora" --new-instance "$@" >>"$work/velmora.log" 2>&1 &
  velmora=$!
  pids+=("$velmora")
  for _ in $(seq 200); do
    window=$(xdotool search --onlyvisible --name "^About Velmora'98\$" 2>/dev/null) && break
    sleep 0.05
  done
  [[ -n $window ]] || { echo "velmora showed no splash" >&2; exit 2; }
  xdotool windowactivate --sync "$window" key --clearmodifiers Return
}
stop_velmora() {
  kill "$velmora" 2>/dev/null || true
  wait "$velmora" 2>/dev/null || true
}
