# Helpers for the end-to-end checks: start the game, find its window, press
# keys for real (XTEST), take screenshots and count colours in them.
#
# Every game started with `launch` is ended when the script exits, on every
# path (a failed check, an error, a signal): a game left running would keep
# the test's output pipe open and hang ctest until its time-out.

started_games=()
scratch_dirs=()

# launch STDERR_FILE [ARGS...]: starts the game in the current folder; its
# process id is left in $pid.
launch() {
  local errors=$1
  shift
  "$binary" "$@" </dev/null >/dev/null 2>"$errors" &
  pid=$!
  started_games+=("$pid")
}

# scratch: a fresh temporary folder (in $scratch), removed at exit.
scratch() {
  scratch=$(mktemp -d)
  scratch_dirs+=("$scratch")
}

end_games() {
  local game
  for game in "${started_games[@]}"; do
    kill -0 "$game" 2>/dev/null || continue
    kill "$game" 2>/dev/null
    for _ in $(seq 1 30); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$game" 2>/dev/null || true
  done
  rm -rf "${scratch_dirs[@]}"
}
trap end_games EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# wait_window PID -> prints the id of the game's window once it is mapped.
wait_window() {
  local pid=$1 id=""
  for _ in $(seq 1 300); do
    id=$(xdotool search --onlyvisible --name '^Zorbelline$' 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# hold KEY: down long enough for the game to see it held at its next frame.
hold() {
  xdotool keydown "$1"; sleep 0.35; xdotool keyup "$1"; sleep 0.35
}

# shot WINDOW FILE. import does not fail on a window that is gone (a
# full-screen switch re-creates the game's window; a game that ended takes it
# along): it waits for a mouse click to pick one, for ever. So the window is
# looked up first, and import is never waited for long.
shot() {
  xwininfo -id "$1" >/dev/null 2>&1 || return 1
  timeout -k 2 15 import -window "$1" "$2"
}

# count FILE X Y W H COLOUR(#RRGGBB): pixels of that colour in the rectangle.
count() {
  convert "$1" -crop "${4}x${5}+${2}+${3}" +repage txt:- | grep -ci " $6 " || true
}

# wait_exit PID SECONDS -> the exit code, or 124 on time-out.
wait_exit() {
  local pid=$1
  for _ in $(seq 1 $(( $2 * 10 ))); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid"; return $?
    fi
    sleep 0.1
  done
  kill "$pid" 2>/dev/null; return 124
}

# wait_colour WINDOW FILE SECONDS X Y W H COLOUR MIN: polls screenshots into
# FILE until more than MIN pixels of COLOUR show in the rectangle (a slow
# build draws its frames late); false after SECONDS.
wait_colour() {
  local deadline=$((SECONDS + $3))
  while :; do
    shot "$1" "$2" 2>/dev/null && [ "$(count "$2" "$4" "$5" "$6" "$7" "$8")" -gt "$9" ] && return 0
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.3
  done
}

# wait_drawn WINDOW FILE: polls screenshots into FILE until the window shows
# more than black (its first frame is drawn); fails after 30 s.
wait_drawn() {
  for _ in $(seq 1 60); do
    shot "$1" "$2" 2>/dev/null && [ "$(count "$2" 0 0 640 480 '#000000')" -lt 300000 ] && return 0
    sleep 0.5
  done
  return 1
}

# A crashed game leaves a core file in its folder: show where it died.
ulimit -c unlimited 2>/dev/null || true
backtrace() {
  local core
  for core in core core.*; do
    [ -f "$core" ] || continue
    echo "--- the game crashed; backtrace from $PWD/$core:" >&2
    gdb -q -batch -ex "thread apply all bt 12" "$binary" "$core" >&2 2>&1 | tail -60 >&2
    rm -f "$core"
  done
}

fail() { echo "FAIL: $*" >&2; backtrace; exit 1; }
