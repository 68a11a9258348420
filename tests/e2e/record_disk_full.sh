#!/usr/bin/env bash
# A recording whose disk fills up during play: the game says once, naming the
# file, that the recording stopped, plays on, and ends with status 4; the file
# keeps every whole frame before and replays up to there.
# The disk is a tmpfs of one 4 KiB page when this machine lets us mount one
# (root); otherwise the same limit comes from the file size limit (ulimit -f).
set -u
binary=$1 run_dir=$2 xclose=$3
. "$(dirname "$0")/lib.bash"
scratch
disk=$scratch/disk
mkdir "$disk"
mounted=""
if mount -t tmpfs -o size=4k tmpfs "$disk" 2>/dev/null; then
  mounted=$disk
  trap 'code=$?; umount "$mounted" 2>/dev/null; end_games "$code"' EXIT
  how="a full 4 KiB tmpfs"
else
  how="a 4 KiB file size limit"
fi
cd "$run_dir"

(
  if [ -z "$mounted" ]; then
    trap '' XFSZ  # the write fails with EFBIG instead of the signal ending the game
    ulimit -f 4
  fi
  exec "$binary" --record "$disk/s.session" </dev/null >/dev/null 2>"$scratch/err"
) &
pid=$!
started_games+=("$pid")
win=$(wait_window "$pid") || fail "no window titled Zorbelline"
# Some 500 frames of the intro fill 4 KiB; the limit only catches a game that never says so.
for _ in $(seq 1 1800); do
  grep -q "recording stopped" "$scratch/err" && break
  kill -0 "$pid" 2>/dev/null || fail "the game ended: $(cat "$scratch/err")"
  sleep 0.1
done
grep -q "recording stopped" "$scratch/err" || fail "no word that the recording stopped"
# It plays on: it still takes the window's close request and ends.
"$xclose" "$win"
wait_exit "$pid" 60
code=$?
grep -v 'vertical sync\|alc_cleanup' "$scratch/err" >"$scratch/lines"  # OpenAL's note at every exit
cat "$scratch/lines"
[ "$code" -eq 4 ] || fail "exit status $code after the recording stopped, not 4"
[ "$(wc -l <"$scratch/lines")" -eq 1 ] || fail "not one line on the error stream"
grep -q "^zorbelline: $disk/s.session: the recording stopped at frame [0-9]*: " "$scratch/lines" ||
  fail "the line does not name the file and where it stopped"

"$binary" --replay "$disk/s.session" --check >"$scratch/state" 2>"$scratch/replay-err"
code=$?
[ "$code" -eq 0 ] || fail "the cut recording replays with status $code: $(cat "$scratch/replay-err")"
grep -q "without its end mark" "$scratch/replay-err" || fail "no note that the recording was cut short"
frames=$(sed -n 's/^frames //p' "$scratch/state")
stopped=$(sed -n 's/.*stopped at frame \([0-9]*\):.*/\1/p' "$scratch/lines")
[ "${frames:-0}" -eq $((stopped - 1)) ] || fail "replayed ${frames:-no} frames; the recording stopped at frame $stopped"
echo "disk full during recording ($how): stopped at frame $stopped, $frames frames replay"
