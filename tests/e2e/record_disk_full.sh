#!/usr/bin/env bash
# A recording whose disk fills up, or whose file reaches the file size limit
# (ulimit -f), during play: the game says once, naming the file, that the
# recording stopped, plays on, and ends with status 4; the file keeps every
# whole frame before and replays up to there, naming why it was cut short.
# The full disk is a tmpfs of one 4 KiB page when this machine lets us mount
# one (root); the file size limit is tried everywhere, with SIGXFSZ left as
# the shell has it (it would end the game, were the game not ready for it).
# A recording whose folder is deleted while it records ends the same way.
set -u
binary=$1 run_dir=$2 xclose=$3
. "$(dirname "$0")/lib.bash"
scratch
mounted=""
trap 'code=$?; if [ -n "$mounted" ]; then umount "$mounted" 2>/dev/null; fi; end_games "$code"' EXIT
cd "$run_dir"

# cut_short HOW FILE WORDS [ULIMIT]: records to FILE until the game says it
# stopped; WORDS are the replay's words for why.
cut_short() {
  local how=$1 file=$2 words=$3 limit=${4:-unlimited}
  rm -f "$scratch/err"
  (
    ulimit -f "$limit"
    exec "$binary" --record "$file" </dev/null >/dev/null 2>"$scratch/err"
  ) &
  pid=$!
  started_games+=("$pid")
  win=$(wait_window "$pid") || fail "$how: no window titled Zorbelline: $(cat "$scratch/err")"
  # Some 500 frames of the intro fill 4 KiB; the limit only catches a game that never says so.
  local deadline=$((SECONDS + hang_limit))
  until grep -q "recording stopped" "$scratch/err"; do
    kill -0 "$pid" 2>/dev/null || fail "$how: the game ended: $(cat "$scratch/err")"
    [ "$SECONDS" -lt "$deadline" ] || fail "$how: no word that the recording stopped"
    sleep 0.1
  done
  # It plays on: it still takes the window's close request and ends.
  "$xclose" "$win"
  wait_exit "$pid" 60
  local code=$?
  grep -v 'vertical sync\|alc_cleanup' "$scratch/err" >"$scratch/lines"  # OpenAL's note at every exit
  cat "$scratch/lines"
  [ "$code" -eq 4 ] || fail "$how: exit status $code after the recording stopped, not 4"
  [ "$(wc -l <"$scratch/lines")" -eq 1 ] || fail "$how: not one line on the error stream"
  grep -q "^zorbelline: $file: the recording stopped at frame [0-9]*: " "$scratch/lines" ||
    fail "$how: the line does not name the file and where it stopped"

  "$binary" --replay "$file" --check >"$scratch/state" 2>"$scratch/replay-err"
  code=$?
  cat "$scratch/replay-err"
  [ "$code" -eq 0 ] || fail "$how: the cut recording replays with status $code"
  local stopped frames
  stopped=$(sed -n 's/.*stopped at frame \([0-9]*\):.*/\1/p' "$scratch/lines")
  grep -q "the recording stopped at frame $stopped ($words); the replay played every frame before it" \
    "$scratch/replay-err" || fail "$how: the replay does not name the cut-short recording"
  frames=$(sed -n 's/^frames //p' "$scratch/state")
  [ "${frames:-0}" -eq $((stopped - 1)) ] || fail "$how: replayed ${frames:-no} frames; the recording stopped at frame $stopped"
  echo "$how: stopped at frame $stopped, $frames frames replay"
}

# ulimit -f counts blocks of 1024 bytes in bash.
cut_short "a file size limit of 4 KiB" "$scratch/limited.session" \
  "the file reached the file size limit of the game's process (ulimit -f)" 4
disk=$scratch/disk
mkdir "$disk"
if mount -t tmpfs -o size=4k tmpfs "$disk" 2>/dev/null; then
  mounted=$disk
  cut_short "a full 4 KiB tmpfs" "$disk/s.session" "the disk was full"
else
  echo "no tmpfs can be mounted here: the full disk is not tried"
fi

# The recording's folder deleted while it records: one line, and status 4.
mkdir "$scratch/gone"
launch "$scratch/gone-err" --record "$scratch/gone/s.session"
win=$(wait_window "$pid") || fail "removed: no window titled Zorbelline: $(cat "$scratch/gone-err")"
wait_frames 3 || fail "removed: the game showed no frames"
rm -rf "$scratch/gone"
deadline=$((SECONDS + hang_limit))
until grep -q "recording stopped" "$scratch/gone-err"; do
  kill -0 "$pid" 2>/dev/null || fail "removed: the game ended: $(cat "$scratch/gone-err")"
  [ "$SECONDS" -lt "$deadline" ] || fail "removed: no word that the recording stopped"
  sleep 0.1
done
"$xclose" "$win"
wait_exit "$pid" 60
code=$?
grep -v 'vertical sync\|alc_cleanup' "$scratch/gone-err" >"$scratch/lines"
cat "$scratch/lines"
[ "$code" -eq 4 ] || fail "removed: exit status $code, not 4"
[ "$(wc -l <"$scratch/lines")" -eq 1 ] || fail "removed: not one line on the error stream"
grep -q "^zorbelline: $scratch/gone/s.session: the recording stopped at frame [0-9]*: the file was removed" "$scratch/lines" ||
  fail "removed: the line does not say the file was removed"
