#!/usr/bin/env bash
# The game as the first and only client of a fresh X server that resets when
# its last client leaves (a bare X session; Xvfb without -noreset): it opens
# its window every time, never aborts. TRIES servers (default 10), one game each;
# before the display connection was held, 1 start in 5 aborted here.
# No other X client connects before the game's window exists: the game records
# its session, and its frame 0 (written once the window is open) tells.
set -u
binary=$1 run_dir=$2
tries=${TRIES:-10}
. "$(dirname "$0")/lib.bash"
scratch
cd "$run_dir"
server=""
trap 'code=$?; [ -n "$server" ] && kill "$server" 2>/dev/null; end_games "$code"' EXIT

aborts=0 opened=0
for try in $(seq 1 "$tries"); do
  : >"$scratch/number"
  Xvfb -displayfd 3 -screen 0 800x600x24 +extension GLX -nolisten tcp 3>"$scratch/number" >/dev/null 2>&1 &
  server=$!
  for _ in $(seq 1 200); do [ -s "$scratch/number" ] && break; sleep 0.05; done
  [ -s "$scratch/number" ] || fail "Xvfb did not start"
  rm -f "$scratch/s.session"
  DISPLAY=":$(tr -dc '0-9' <"$scratch/number")" launch "$scratch/err" --record "$scratch/s.session"
  # The header is written before the window opens, frame 0 after.
  header=0 status=""
  for _ in $(seq 1 600); do
    size=$(stat -c %s "$scratch/s.session" 2>/dev/null || echo 0)
    [ "$header" -eq 0 ] && header=$size
    [ "$header" -gt 0 ] && [ "$size" -gt "$header" ] && break
    if ! kill -0 "$pid" 2>/dev/null; then wait "$pid"; status=$?; break; fi
    sleep 0.05
  done
  if [ -n "$status" ]; then
    echo "try $try: the game ended with status $status before its window opened: $(head -c 300 "$scratch/err")"
    [ "$status" -eq 134 ] && aborts=$((aborts + 1))
  else
    [ "$size" -gt "$header" ] || fail "try $try: no frame after 30 s"
    opened=$((opened + 1))
    kill -TERM "$pid"
    wait "$pid"
  fi
  kill "$server"; wait "$server" 2>/dev/null
  server=""
done
echo "first client of a fresh X server: $opened of $tries windows opened, $aborts aborts"
[ "$opened" -eq "$tries" ] || fail "$((tries - opened)) of $tries starts failed"
