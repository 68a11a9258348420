#!/usr/bin/env bash
# A recording game that is ended by a signal (SIGTERM, or SIGHUP when its
# terminal closes) keeps the frames it played, the one it died in as far as
# its items are whole: the file replays up to there (status 0, with a note on
# the error stream).
set -u
binary=$1 run_dir=$2
. "$(dirname "$0")/lib.bash"
scratch
work=$scratch
cd "$run_dir"

for signal in TERM HUP; do
  launch /dev/null --record "$work/$signal.session"
  wait_window "$pid" >/dev/null || fail "no window titled Zorbelline"
  wait_frames 20 || fail "the recording game stopped by itself"
  kill -"$signal" "$pid"
  wait "$pid"
  code=$?
  [ "$code" -eq $((128 + $(kill -l "$signal"))) ] || fail "SIG$signal: the game ended with status $code"
  [ -s "$work/$signal.session" ] || fail "SIG$signal: the killed game left no session"

  "$binary" --replay "$work/$signal.session" --check >"$work/state" 2>"$work/err"
  code=$?
  grep -v 'vertical sync' "$work/err" >"$work/note"
  cat "$work/note"
  [ "$code" -eq 0 ] || fail "SIG$signal: the cut session replays with status $code"
  grep -q "the recording stops inside frame [0-9]*, where the recording game was killed or crashed" "$work/note" ||
    fail "SIG$signal: no note that the recording stops inside the frame the game died in"
  frames=$(sed -n 's/^frames //p' "$work/state")
  [ "${frames:-0}" -ge 18 ] || fail "SIG$signal: only ${frames:-no} frames replayed of the 20 the game showed"
  grep -q '^state Intro$' "$work/state" || fail "SIG$signal: the replay is not in the intro: $(sed -n 2p "$work/state")"
  echo "recording ended by SIG$signal: $frames frames replayed"
done
