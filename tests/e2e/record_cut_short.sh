#!/usr/bin/env bash
# A recording game that is killed keeps the frames it played: the file replays
# up to where it stopped (status 0, with a note on the error stream).
set -u
binary=$1 run_dir=$2
. "$(dirname "$0")/lib.bash"
scratch
work=$scratch
cd "$run_dir"

launch /dev/null --record "$work/s.session"
wait_window "$pid" >/dev/null || fail "no window titled Zorbelline"
wait_frames 20 || fail "the recording game stopped by itself"
kill -TERM "$pid"
wait "$pid"
[ -s "$work/s.session" ] || fail "the killed game left no session"

"$binary" --replay "$work/s.session" --check >"$work/state" 2>"$work/err"
code=$?
grep -v 'vertical sync' "$work/err" >"$work/note"
cat "$work/note"
[ "$code" -eq 0 ] || fail "the cut session replays with status $code"
grep -q "the recording stops inside frame\|without its end mark" "$work/note" || fail "no note that the recording was cut short"
frames=$(sed -n 's/^frames //p' "$work/state")
[ "${frames:-0}" -ge 18 ] || fail "only ${frames:-no} frames replayed of the 20 the game showed"
grep -q '^state Intro$' "$work/state" || fail "the replay is not in the intro: $(sed -n 2p "$work/state")"
echo "cut-short recording: $frames frames replayed"
