#!/usr/bin/env bash
# The hero shows through the city: the recorded session in which the girl
# walks to where a stack of blocks hides her in the third view, replayed with
# screenshots. While she walks in the first view, seen, no pixel of the
# hero's outline colour shows; once the city is turned, her outline shows in
# the play area where she stands.
set -u
binary=$1 run_dir=$2
. "$(dirname "$0")/lib.bash"
scratch
cd "$run_dir"
session=$(dirname "$0")/../replays/hidden.session
# The last frame played (the expected state counts frames from 1).
last=$(( $(sed -n 's/^frames //p' "$(dirname "$0")/../replays/hidden.expected") - 1 ))
"$binary" --replay "$session" --fast --shots "$scratch" --shot-frames "20,55,$last" 2>"$scratch/err" ||
  fail "the session does not replay: $(head -c 500 "$scratch/err")"
cyan='#00FFFFFF'  # the hero's outline; the shots keep their alpha
for frame in 20 55; do
  [ "$(count "$scratch/frame-$frame.png" 0 0 640 480 "$cyan")" -eq 0 ] || fail "an outline at frame $frame, nothing hidden"
done
# The girl stands in the middle of the play area (the camera follows her).
shown=$(count "$scratch/frame-$last.png" 280 130 100 120 "$cyan")
[ "$shown" -gt 100 ] || fail "no outline where the hidden hero stands ($shown pixels)"
echo "outline: $shown pixels of the hero's colour where she stands behind the blocks"
