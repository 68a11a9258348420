#!/usr/bin/env bash
# Without a sound device (OpenAL's ALSA backend forced onto a device that does
# not exist, as on a machine without a sound card) the game plays as usual,
# silently: one line says so, and it is the only line on the error stream
# (ALSA and OpenAL say nothing of their own) through ten seconds of play,
# however many frames that is.
set -u
binary=$1 run_dir=$2 xclose=$3
. "$(dirname "$0")/lib.bash"
scratch
printf '[alsa]\ndevice = zorbelline-no-such-device\n' >"$scratch/alsoft.conf"
export ALSOFT_DRIVERS=alsa ALSOFT_CONF=$scratch/alsoft.conf
cd "$run_dir"

launch "$scratch/err" --record "$scratch/s.session"
win=$(wait_window "$pid") || fail "no window titled Zorbelline: $(head -c 500 "$scratch/err")"
xdotool mousemove --window "$win" 320 240
xdotool windowfocus "$win" 2>/dev/null || true
into_play "$win" "$scratch"
xdotool keydown w; sleep 1; xdotool keyup w
sleep 9  # the span the error stream is watched over
shot "$win" "$scratch/play.png"
[ "$(count "$scratch/play.png" 0 0 640 48 '#FFFFFF')" -gt 20 ] || fail "no status line during play"
"$xclose" "$win"
wait_exit "$pid" 60
code=$?
bytes=$(wc -c <"$scratch/err")
grep -c "^zorbelline: no sound device; playing without sound$" "$scratch/err" >"$scratch/said"
[ "$code" -eq 0 ] || fail "exit status $code"
[ "$(cat "$scratch/said")" -eq 1 ] || fail "not one line saying there is no sound device: $(head -c 500 "$scratch/err")"
lines=$(wc -l <"$scratch/err")
[ "$lines" -eq 1 ] || fail "$lines lines on the error stream, not the game's one: $(head -c 800 "$scratch/err")"
[ "$bytes" -lt 4096 ] || fail "$bytes bytes on the error stream: $(head -c 500 "$scratch/err")"

"$binary" --replay "$scratch/s.session" --check >"$scratch/state" 2>/dev/null || fail "the session does not replay"
frames=$(sed -n 's/^frames //p' "$scratch/state")
[ "${frames:-0}" -ge 100 ] || fail "only ${frames:-no} frames played"
grep -q '^state Playing$' "$scratch/state" || fail "not in play at the end: $(sed -n 2p "$scratch/state")"
echo "no sound device: $frames frames played, $bytes bytes on the error stream"
