#!/usr/bin/env bash
# Two games asked to record to one file: the second refuses at once, in one
# line, with status 2, and leaves the file alone; the first records on, and
# its session replays whole.
set -u
binary=$1 run_dir=$2 xclose=$3
. "$(dirname "$0")/lib.bash"
scratch
cd "$run_dir"

launch "$scratch/first.err" --record "$scratch/s.session"
first=$pid
win=$(wait_window "$first") || fail "no window titled Zorbelline"
wait_frames 10 || fail "the first game stopped by itself"

timeout "$hang_limit" "$binary" --record "$scratch/s.session" </dev/null >/dev/null 2>"$scratch/second.err"
code=$?
grep -v 'vertical sync\|alc_cleanup' "$scratch/second.err" >"$scratch/lines"
cat "$scratch/lines"
[ "$code" -eq 2 ] || fail "the second game ended with status $code, not 2"
[ "$(wc -l <"$scratch/lines")" -eq 1 ] || fail "not one line from the second game"
grep -q "^zorbelline: $scratch/s.session: another game is recording to it$" "$scratch/lines" ||
  fail "the second game does not say the file is being recorded"

pid=$first
wait_frames 10 || fail "the first game stopped after the second was refused"
"$xclose" "$win"
wait_exit "$first" 60
code=$?
[ "$code" -eq 0 ] || fail "the first game ended with status $code: $(cat "$scratch/first.err")"
"$binary" --replay "$scratch/s.session" --check >"$scratch/state" 2>"$scratch/replay.err"
code=$?
[ "$code" -eq 0 ] || fail "the first game's session replays with status $code: $(cat "$scratch/replay.err")"
! grep -v 'vertical sync\|alc_cleanup' "$scratch/replay.err" | grep -q . ||
  fail "the first game's session is not whole: $(cat "$scratch/replay.err")"
echo "one recorder per file: the second refused, the first's session replays whole ($(head -1 "$scratch/state"))"
