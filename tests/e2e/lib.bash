# Helpers for the end-to-end checks: start the game, find its window, press
# keys for real (XTEST), take screenshots and count colours in them.
#
# Every game started with `launch` is ended when the script exits, on every
# path (a failed check, an error, a signal): a game left running would keep
# the test's output pipe open and hang ctest until its time-out. A script that
# fails keeps its scratch folders and prints how each game ended and the end
# of its error stream: the cause of a failure seen once is still there.

started_games=()
error_streams=()
stamps_dir=$(mktemp -d)
scratch_dirs=("$stamps_dir")

# Every game a script starts keeps its settings and best games in a home of
# the script's own, never the player's.
HOME=$(mktemp -d)
export HOME
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_STATE_HOME
scratch_dirs+=("$HOME")

# The scripts judge what the game drew, never how long the machine took: they
# wait for frames the game has shown, counted by the frame-stamp library
# (tests/monkey/frame_stamps.cpp, named by ZORB_STAMPS_LIB) preloaded into
# every game `launch` starts, which adds a line to $frame_stamps at each
# buffer swap. Time limits only catch a hang: $hang_limit seconds.
hang_limit=${ZORB_HANG_LIMIT:-300}
frame_stamps=""

# launch STDERR_FILE [ARGS...]: starts the game in the current folder, its
# frames stamped; its process id is left in $pid, its standard output goes to
# $game_output (default /dev/null).
launch() {
  local errors=$1 preload=${ZORB_STAMPS_LIB:-} runtime
  shift
  if [ -n "${ZORB_FRAME_STAMPS:-}" ]; then
    # The caller stamps the frames itself (the monkey run).
    "$binary" "$@" </dev/null >"${game_output:-/dev/null}" 2>"$errors" &
  else
    [ -f "$preload" ] || fail "no frame-stamp library in ZORB_STAMPS_LIB ('$preload')"
    runtime=$(ldd "$binary" 2>/dev/null | awk '/libasan/ {print $3}')
    [ -n "$runtime" ] && preload="$runtime $preload"  # the sanitizer runtime must come first
    frame_stamps=$(mktemp -p "$stamps_dir")
    ZORB_FRAME_STAMPS=$frame_stamps LD_PRELOAD=$preload "$binary" "$@" </dev/null >"${game_output:-/dev/null}" 2>"$errors" &
  fi
  pid=$!
  started_games+=("$pid")
  [[ $errors = /* ]] || errors=$PWD/$errors
  error_streams+=("$errors")
}

# frames_shown: how many frames the game last launched has shown so far.
frames_shown() {
  if [ -n "$frame_stamps" ] && [ -f "$frame_stamps" ]; then wc -l <"$frame_stamps"; else echo 0; fi
}

# wait_frames N: until the game has shown N more frames; false when it ended
# first or hung.
wait_frames() {
  local target=$(( $(frames_shown) + $1 )) deadline=$((SECONDS + hang_limit))
  while [ "$(frames_shown)" -lt "$target" ]; do
    kill -0 "$pid" 2>/dev/null || return 1
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

# scratch: a fresh temporary folder (in $scratch), removed at exit.
scratch() {
  scratch=$(mktemp -d)
  scratch_dirs+=("$scratch")
}

# end_games [STATUS]: the exit trap; STATUS is the script's (default: $?).
end_games() {
  local status=${1:-$?} game code errors
  local -A shown=()
  for game in "${started_games[@]}"; do
    if ! kill -0 "$game" 2>/dev/null; then
      if [ "$status" -ne 0 ]; then
        wait "$game" 2>/dev/null; code=$?
        # 127: the script had already collected its status.
        if [ "$code" -eq 127 ]; then echo "--- game $game had ended" >&2; else echo "--- game $game had ended, status $code" >&2; fi
      fi
      continue
    fi
    [ "$status" -ne 0 ] && echo "--- game $game was still running" >&2
    kill "$game" 2>/dev/null
    for _ in $(seq 1 30); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$game" 2>/dev/null || true
  done
  for game in "${no_repeat_helpers[@]}"; do kill "$game" 2>/dev/null; done
  if [ "$status" -eq 0 ]; then
    rm -rf "${scratch_dirs[@]}"
    return
  fi
  for errors in "${error_streams[@]}"; do
    [ -f "$errors" ] && [ -s "$errors" ] && [ -z "${shown[$errors]:-}" ] || continue
    shown[$errors]=1
    echo "--- the end of a game's error stream, $errors:" >&2
    tail -n 40 "$errors" >&2
  done
  echo "--- the failed run's scratch folders are kept: ${scratch_dirs[*]}" >&2
}
trap end_games EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# wait_window PID -> prints the id of the game's window once it is mapped.
wait_window() {
  local pid=$1 id=""
  local deadline=$((SECONDS + hang_limit))
  while [ "$SECONDS" -lt "$deadline" ]; do
    id=$(xdotool search --onlyvisible --name '^Zorbelline$' 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# point_at WIN: the pointer in the middle of the game's window, and the focus
# given to it (a window manager may refuse; the game then waits for it).
point_at() {
  xdotool mousemove --window "$1" 320 240
  xdotool windowfocus "$1" 2>/dev/null || true
}

# keys_never_repeat: on the current display, the server's key auto-repeat is
# off until the script ends (with ZORB_NO_REPEAT naming the helper that does
# it, tests/e2e/xnorepeat.cpp). A key is held until the game has drawn frames
# with it down, which on a busy machine outlasts the repeat delay: repeated
# presses would move a menu's marker past the line meant.
declare -A no_repeat_helpers=()
keys_never_repeat() {
  [ -n "${ZORB_NO_REPEAT:-}" ] && [ -z "${no_repeat_helpers[${DISPLAY:-none}]:-}" ] || return 0
  local said
  said=$(mktemp -p "$stamps_dir")
  "$ZORB_NO_REPEAT" >"$said" 2>&1 &
  no_repeat_helpers[${DISPLAY:-none}]=$!
  for _ in $(seq 1 $((hang_limit * 10))); do
    grep -q '^off$' "$said" && return 0
    kill -0 "${no_repeat_helpers[${DISPLAY:-none}]}" 2>/dev/null || break
    sleep 0.1
  done
  fail "key auto-repeat could not be turned off: $(cat "$said")"
}

# key_down KEY: the key pressed (it never repeats).
key_down() {
  keys_never_repeat
  xdotool keydown "$1"
}

# hold KEY: down until the game has begun two frames since (it sees the press
# and the key held), then up for two frames. xdotool returns once the X server
# has taken the key. Without frame stamps (the monkey run), for 0.35 s each.
hold() {
  key_down "$1"
  if [ -n "$frame_stamps" ]; then wait_frames 3; else sleep 0.35; fi
  xdotool keyup "$1"
  if [ -n "$frame_stamps" ]; then wait_frames 3; else sleep 0.35; fi
}

# hold_for KEY N: the key held down while the game shows N frames.
hold_for() {
  key_down "$1"; wait_frames "$2"; xdotool keyup "$1"; wait_frames 2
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

# wait_exit PID [SECONDS] -> the exit code, or 124 when it hangs (after
# SECONDS, at least $hang_limit).
wait_exit() {
  local pid=$1 limit=${2:-0}
  [ "$limit" -ge "$hang_limit" ] || limit=$hang_limit
  for _ in $(seq 1 $(( limit * 10 ))); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid"; return $?
    fi
    sleep 0.1
  done
  kill "$pid" 2>/dev/null; return 124
}

# wait_colour WINDOW FILE SECONDS X Y W H COLOUR MIN: polls screenshots into
# FILE until more than MIN pixels of COLOUR show in the rectangle (a slow
# machine draws its frames late); false when it hangs (after SECONDS, at
# least $hang_limit).
wait_colour() {
  local limit=$3
  [ "$limit" -ge "$hang_limit" ] || limit=$hang_limit
  local deadline=$((SECONDS + limit))
  while :; do
    shot "$1" "$2" 2>/dev/null && [ "$(count "$2" "$4" "$5" "$6" "$7" "$8")" -gt "$9" ] && return 0
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.3
  done
}

# into_play WINDOW FOLDER: from the intro through the question (the girl) and
# the story into play, each screen seen before its key is pressed; the
# screenshots land in FOLDER. Fails the script at the screen that never came.
# $play_began: the wall time (seconds) just before the key that starts play.
into_play() {
  wait_colour "$1" "$2/question.png" 60 160 385 320 15 '#FFFF00' 0 || fail "no question"
  hold g
  wait_colour "$1" "$2/story.png" 60 193 384 240 17 '#C0C0C0' 20 || fail "no PRESS ANY KEY prompt on the story screen"
  play_began=$(date +%s.%N)
  hold space
  wait_colour "$1" "$2/play.png" 60 0 384 640 72 '#FF00FF' 1000 || fail "no HUD panel: never in play"
}

# wait_drawn WINDOW FILE: polls screenshots into FILE until the window shows
# more than black (its first frame is drawn); false when it hangs.
wait_drawn() {
  local deadline=$((SECONDS + hang_limit))
  while [ "$SECONDS" -lt "$deadline" ]; do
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

# marker_to WINDOW FILE Y: presses Down on the options or controls screen until
# its marker "O" stands at Y (the line's top), judged by screenshots into FILE:
# a key the X server repeats on a busy machine moves it on no further than
# the picture shows. False after two rounds of any screen's lines.
marker_to() {
  local _
  for _ in $(seq 1 30); do
    shot "$1" "$2" 2>/dev/null && [ "$(count "$2" 97 "$3" 16 16 '#303090')" -gt 10 ] && return 0
    hold Down
  done
  return 1
}
