#!/usr/bin/env bash
# Records the sessions kept in tests/replays again, for when a rule of the game
# changed on purpose. Builds the game and the session driver, plays each
# scripted session through the real game under a private X server, and writes
# tests/replays/NAME.session and NAME.expected (the state the session ends in).
# A session that misses its goal with one seed is played with the next. Each
# new session is then replayed with --replay --check to see it ends the same.
#   bash tools/replays/record_all.sh [rescue] [eaten] [options] [timeup] [pad] [newmission] [fairplay] [hidden] [guide]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${BUILD_DIR:-build}
cmake -S . -B "$build" >/dev/null
nice -n 10 cmake --build "$build" -j2 --target zorbelline zorb_session_driver

source scripts/private_x.sh
start_private_x
export ALSOFT_DRIVERS=null LIBGL_ALWAYS_SOFTWARE=1

replays=$PWD/tests/replays
log=$(mktemp)
cd "$build/run"
for scenario in "${@:-rescue eaten options timeup pad newmission fairplay hidden guide}"; do
  for scenario in $scenario; do
    seed=1
    for attempt in $(seq 1 30); do
      if ./zorb_session_driver "$scenario" "$replays/$scenario.session" "$seed" \
           >"$replays/$scenario.expected" 2>"$log"; then
        break
      fi
      grep -v 'vertical sync' "$log" | head -3 >&2
      [ "$attempt" -lt 30 ] || { echo "$scenario: no seed reached the goal" >&2; exit 1; }
      seed=$(( $(sed -n "s/^$scenario: seed //p" "$log") + 1 ))
    done
    ./zorbelline --replay "$replays/$scenario.session" --check 2> >(grep -v "vertical sync" >&2) |
      diff -u "$replays/$scenario.expected" - ||
      { echo "$scenario: the replay does not end as the recording did" >&2; exit 1; }
    echo "$scenario: $(head -1 "$replays/$scenario.expected"), $(stat -c %s "$replays/$scenario.session") bytes," \
         "$(sed -n "s/^$scenario: seed //p" "$log" | sed 's/^/seed /')"
  done
done
rm -f "$log"
