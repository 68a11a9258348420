#!/usr/bin/env bash
# Played through a real sound server (PulseAudio with a null sink whose
# monitor is listened to): the server killed, the game says so in its own one
# line (OpenAL says nothing of its own) and plays on; the server started
# again, the game's sound is back on the sink within 40 frames (the game looks
# every 30), and one line says so.
set -u
binary=$1 run_dir=$2 xclose=$3
. "$(dirname "$0")/lib.bash"
command -v pulseaudio >/dev/null || fail "no pulseaudio (bash scripts/deps.sh test installs it)"
scratch
runtime=$scratch/pulse
mkdir -p "$runtime"
export PULSE_SERVER=unix:$runtime/native ALSOFT_DRIVERS=pulse
server=""
trap 'status=$?; [ -n "$server" ] && kill "$server" 2>/dev/null; end_games "$status"' EXIT

# until COMMAND: polls COMMAND until it succeeds; false when the game ended or it hung.
until_true() {
  local deadline=$((SECONDS + hang_limit))
  until eval "$1" >/dev/null 2>&1; do
    if [ -n "${pid:-}" ]; then kill -0 "$pid" 2>/dev/null || return 1; fi
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}
start_server() {
  XDG_RUNTIME_DIR=$runtime HOME=$runtime pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    -L "module-null-sink sink_name=zorbsink" \
    -L "module-native-protocol-unix socket=$runtime/native auth-anonymous=1" >>"$scratch/server.log" 2>&1 &
  server=$!
  until_true 'pactl info' || fail "the sound server did not start: $(tail -n 5 "$scratch/server.log")"
}
stop_server() {
  kill "$server"
  wait "$server" 2>/dev/null
  server=""
}
game_stream() { [ -n "$(pactl list short sink-inputs)" ]; }
# loudness: RMS of half a second of the sink's monitor (16-bit mono).
loudness() {
  timeout "$hang_limit" parec --raw --format=s16le --channels=1 --rate=22050 -d zorbsink.monitor 2>/dev/null |
    head -c 22050 | od -An -v -td2 -w2 | awk '{s += $1 * $1; n++} END {printf "%d\n", n ? sqrt(s / n) : 0}'
}

cd "$run_dir"
start_server
launch "$scratch/err" --defaults
win=$(wait_window "$pid") || fail "no window titled Zorbelline: $(head -c 500 "$scratch/err")"
until_true game_stream || fail "the game's sound never reached the server"
before=$(loudness)
[ "$before" -gt 100 ] || fail "the game is not heard on the sink (RMS $before)"

stop_server
until_true 'grep -q "sound device is gone" "$scratch/err"' || fail "the lost server was not said"
start_server
from=$(frames_shown)
until_true game_stream || fail "the game's sound did not come back"
took=$(( $(frames_shown) - from ))
[ "$took" -le 40 ] || fail "the sound came back after $took frames"
after=$(loudness)
[ "$after" -gt 100 ] || fail "the game is not heard on the sink again (RMS $after)"

"$xclose" "$win"
wait_exit "$pid" 60 || fail "exit status $?"
lines=$(wc -l <"$scratch/err")
[ "$lines" -eq 2 ] &&
  grep -qx "zorbelline: the sound device is gone; playing on without sound" "$scratch/err" &&
  grep -qx "zorbelline: the sound device is back; playing with sound again" "$scratch/err" ||
  fail "not the game's two lines alone: $(head -c 800 "$scratch/err")"
echo "sound server restarted: heard at RMS $before, back after $took frames at RMS $after; $lines lines on the error stream"
