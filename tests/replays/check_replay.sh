#!/usr/bin/env bash
# Replays a recorded session with --check and compares the state it ends in
# with the one the recording ended in (NAME.expected beside NAME.session).
# An unseen replay needs no display: it runs with DISPLAY unset. (The same
# sessions replayed drawn: tests/main/ReplayedGameTest.cpp.)
set -u
binary=$1 run_dir=$2 session=$3
expected=${session%.session}.expected
cd "$run_dir"
got=$(env -u DISPLAY "$binary" --replay "$session" --check 2> >(grep -v 'vertical sync' >&2))
status=$?
[ "$status" -eq 0 ] || { echo "FAIL: the replay ended with status $status" >&2; exit 1; }
if ! diff -u "$expected" <(printf '%s\n' "$got"); then
  echo "FAIL: $(basename "$session") ends in another state than it was recorded in (- recorded, + replayed)" >&2
  exit 1
fi
echo "$(basename "$session"): same final state"
