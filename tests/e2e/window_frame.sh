#!/usr/bin/env bash
# Under a window manager (openbox, on an X server of its own), the window that
# RETURN makes anew lies wholly on the screen, its title bar and borders
# counted: the player left its frame reaching past the bottom of the screen.
set -u
binary=$1 run_dir=$2
. "$(dirname "$0")/lib.bash"
command -v openbox >/dev/null || fail "openbox is not installed (scripts/deps.sh installs it)"
scratch
cd "$run_dir"

# A server of its own: a window manager on the shared one would place every
# other test's windows. Without key repeat (-r): on a busy machine a key held
# for a few frames would repeat and walk the options' marker past RETURN.
server="" manager=""
trap '[ -n "$manager" ] && kill "$manager" 2>/dev/null; end_games; [ -n "$server" ] && kill "$server" 2>/dev/null' EXIT
Xvfb -displayfd 3 -noreset -r -screen 0 1280x1024x24 +extension GLX -nolisten tcp 3>"$scratch/number" >/dev/null 2>&1 &
server=$!
for _ in $(seq 1 200); do [ -s "$scratch/number" ] && break; sleep 0.05; done
[ -s "$scratch/number" ] || fail "Xvfb did not start"
export DISPLAY=":$(tr -dc '0-9' <"$scratch/number")"
openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
manager=$!
deadline=$((SECONDS + hang_limit))
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
  [ "$SECONDS" -lt "$deadline" ] && kill -0 "$manager" 2>/dev/null || fail "openbox did not start: $(cat "$scratch/openbox.log")"
  sleep 0.1
done

# frame WINDOW -> "x y width height left right top bottom": the window's own
# place and size on the root, and the manager's frame around it.
frame() {
  local x y w h extents
  x=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {print $4}')
  y=$(xwininfo -id "$1" | awk '/Absolute upper-left Y/ {print $4}')
  w=$(xwininfo -id "$1" | awk '/Width:/ {print $2}')
  h=$(xwininfo -id "$1" | awk '/Height:/ {print $2}')
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ',')
  echo "$x $y $w $h ${extents:-0 0 0 0}"
}
# on_screen "x y w h left right top bottom": the frame wholly on the 1280 x 1024 screen.
on_screen() {
  set -- $1
  [ "$(( $1 - $5 ))" -ge 0 ] && [ "$(( $2 - $7 ))" -ge 0 ] &&
    [ "$(( $1 + $3 + $6 ))" -le 1280 ] && [ "$(( $2 + $4 + $8 ))" -le 1024 ]
}

# activate WINDOW: the manager gives it the keyboard; keys pressed before go elsewhere.
activate() {
  local deadline=$((SECONDS + hang_limit))
  until [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "openbox never gave the game's window the keyboard"
    xdotool windowactivate "$1" 2>/dev/null
    sleep 0.2
  done
}

launch "$scratch/game.stderr"
win=$(wait_window "$pid") || fail "no window titled Zorbelline"
activate "$win"
into_play "$win" "$scratch"

# The player drags the window down until its frame reaches past the screen.
xdotool windowmove "$win" 100 600
deadline=$((SECONDS + hang_limit))
until ! on_screen "$(frame "$win")"; do
  [ "$SECONDS" -lt "$deadline" ] || fail "the window did not move: $(frame "$win")"
  sleep 0.1
done
read -r _ _ _ _ _ _ top bottom <<<"$(frame "$win")"
[ "$((top + bottom))" -gt 0 ] || fail "openbox put no frame around the window"
echo "left with its frame past the screen: $(frame "$win")"

# Escape, down to RETURN, Return: the window is made anew.
read -r left_x _ <<<"$(frame "$win")"
old=$win
activate "$win"
hold Escape
for _ in 1 2 3 4 5 6 7 8; do hold Down; done
hold Return
deadline=$((SECONDS + hang_limit))
until win=$(xdotool search --onlyvisible --name '^Zorbelline$' 2>/dev/null | head -n 1) && [ -n "$win" ] && [ "$win" != "$old" ]; do
  [ "$SECONDS" -lt "$deadline" ] && kill -0 "$pid" 2>/dev/null || fail "no new window after RETURN"
  sleep 0.1
done
wait_colour "$win" "$scratch/play.png" 60 0 384 640 72 '#FF00FF' 1000 || fail "not back in play after RETURN"

# The manager first puts the new window where it likes, then where the game
# asks: back at the player's x (that side was on the screen). Then judge.
deadline=$((SECONDS + hang_limit))
until read -r x _ <<<"$(frame "$win")" && [ "$x" = "$left_x" ]; do
  [ "$SECONDS" -lt "$deadline" ] || fail "the new window never came back to x $left_x: $(frame "$win")"
  sleep 0.1
done
on_screen "$(frame "$win")" ||
  fail "after RETURN the window's frame reaches past the screen: $(frame "$win") (x y w h left right top bottom)"
read -r _ _ w h _ _ _ _ <<<"$(frame "$win")"
[ "${w}x${h}" = "640x480" ] || fail "after RETURN the window is ${w}x${h}, not 640x480 as the player left it"
echo "after RETURN: $(frame "$win")"
echo "window frame: ok"
