# Helpers for the end-to-end checks: start the game, find its window, press
# keys for real (XTEST), take screenshots and count colours in them.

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

# shot WINDOW FILE
shot() { import -window "$1" "$2"; }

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
