#!/usr/bin/env bash
# The game on displays other than the usual 24-bit one, each a fresh Xvfb:
# on a 16-bit display (as VNC and remote desktops often give) it plays, and
# opens at a kept place; on an
# 8-bit one it says in one line that it cannot and ends with status 1; and
# when the X server dies under it, its own line comes first and it ends with
# status 1. KEEP_SHOTS=FOLDER keeps the 16-bit screenshot of play.
set -u
binary=$1 run_dir=$2
. "$(dirname "$0")/lib.bash"
ulimit -c 0
scratch
cd "$run_dir"
servers=()
trap 'code=$?; for s in "${servers[@]}"; do kill "$s" 2>/dev/null; done; end_games "$code"' EXIT

# start_server DEPTH: a fresh Xvfb of that depth; DISPLAY points at it, its
# process id is in $server.
start_server() {
  : >"$scratch/number"
  Xvfb -displayfd 3 -noreset -screen 0 "1280x1024x$1" +extension GLX -nolisten tcp 3>"$scratch/number" \
    >"$scratch/xvfb$1.log" 2>&1 &
  server=$!
  servers+=("$server")
  for _ in $(seq 1 200); do [ -s "$scratch/number" ] && break; sleep 0.05; done
  [ -s "$scratch/number" ] || fail "Xvfb at depth $1 did not start: $(cat "$scratch/xvfb$1.log")"
  export DISPLAY=":$(tr -dc '0-9' <"$scratch/number")"
}

# shot8 WINDOW FILE: a screenshot in 8 bits a channel, as `count` reads them
# (a 16-bit display's are read back in 16).
shot8() { shot "$1" "$2" && mogrify -depth 8 "$2"; }

# 16 bits: the window opens, and the game plays through the question and the story.
start_server 16
launch "$scratch/err16"
win=$(wait_window "$pid") || fail "16-bit display: no window ($(cat "$scratch/err16"))"
xdotool windowfocus "$win" 2>/dev/null || true
deadline=$((SECONDS + hang_limit))
until shot8 "$win" "$scratch/question16.png" && [ "$(count "$scratch/question16.png" 160 385 320 15 '#FFFF00')" -gt 0 ]; do
  [ "$SECONDS" -lt "$deadline" ] && kill -0 "$pid" 2>/dev/null || fail "16-bit display: no question"
  sleep 0.3
done
hold g
# The story's prompt is grey, which 16 bits do not show exactly: a key is
# pressed until the play panel's magenta (exact at any depth) shows.
until shot8 "$win" "$scratch/play16.png" && [ "$(count "$scratch/play16.png" 0 384 640 72 '#FF00FF')" -gt 1000 ]; do
  [ "$SECONDS" -lt "$deadline" ] && kill -0 "$pid" 2>/dev/null || fail "16-bit display: never in play"
  hold space
done
hold_for w 8
shot8 "$win" "$scratch/play16.png" || fail "16-bit display: no screenshot"
[ "$(count "$scratch/play16.png" 0 0 640 384 '#000000')" -lt 200000 ] || fail "16-bit display: the city is not drawn"
[ -n "${KEEP_SHOTS:-}" ] && cp "$scratch/play16.png" "$KEEP_SHOTS/depth16-play.png"
kill "$pid"
wait_exit "$pid"
# A window at a kept place (made by another call than the first window's) takes the display's depth too.
settings=$HOME/.config/zorbelline/settings
mkdir -p "$(dirname "$settings")"
printf 'window_left = 40\nwindow_top = 30\n' >"$settings"
launch "$scratch/err16placed"
win=$(wait_window "$pid") || fail "16-bit display, kept place: no window ($(cat "$scratch/err16placed"))"
wait_frames 5 || fail "16-bit display, kept place: no frames ($(cat "$scratch/err16placed"))"
kill "$pid"
wait_exit "$pid"
kill "$server"

# 8 bits: one line, status 1, before SFML is asked for anything.
start_server 8
launch "$scratch/err8"
wait_exit "$pid" 60
code=$?
said=$(cat "$scratch/err8")
[ "$code" -eq 1 ] || fail "8-bit display: status $code, not 1 ($said)"
[ "$(echo "$said" | wc -l)" -eq 1 ] || fail "8-bit display: more than one line: $said"
case "$said" in
  "zorbelline: cannot play on the display \"$DISPLAY\": it has 8-bit colour"*) ;;
  *) fail "8-bit display: the line is \"$said\"" ;;
esac
kill "$server"

# The server dies under the game: the game's own line first, status 1.
start_server 24
launch "$scratch/err24"
wait_frames 5 || fail "24-bit display: the game showed no frames ($(cat "$scratch/err24"))"
kill -9 "$server"
wait_exit "$pid" 60
code=$?
[ "$code" -eq 1 ] || fail "server gone: status $code, not 1 ($(cat "$scratch/err24"))"
# SFML's word on vertical sync, said when the window opened, may come before.
first=$(grep -v 'vertical sync' "$scratch/err24" | head -n 1)
[ "$first" = "zorbelline: lost the connection to the display \"$DISPLAY\"" ] ||
  fail "server gone: the first line is \"$first\""
echo "display kinds: 16-bit plays, 8-bit said in one line, a lost server said first"
