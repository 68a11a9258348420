#!/usr/bin/env bash
# A change on the options screen is kept however the player leaves, not only
# by RETURN: DAMAGE one step up, then EXIT, the window closed, or SIGTERM
# (the game ends at its next frame, status 143); the settings file holds it,
# and the next start's options screen shows it (the start after SIGTERM is
# left out: the file says it, and each start costs seconds).
set -u
binary=$1 run_dir=$2 xclose=$3
. "$(dirname "$0")/lib.bash"
scratch
work=$scratch
settings=$HOME/.config/zorbelline/settings
cd "$run_dir"

# The options screen, its DAMAGE value's pixels in FILE.
options_screen() { wait_colour "$win" "$1" 60 0 0 40 40 '#00C0C0' 1000 || fail "no options panel"; }
damage_value() { convert "$1" -crop 96x16+456+123 +repage "$2"; }
same() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" -eq 0 ]; }

expected=1
for how in exit close term; do
  echo "leaving by $how"
  launch "$work/$how.err"
  win=$(wait_window "$pid") || fail "$how: no window titled Zorbelline"
  point_at "$win"
  into_play "$win" "$work"
  hold Escape
  options_screen "$work/$how-shown.png"
  damage_value "$work/$how-shown.png" "$work/$how-shown-damage.png"
  # The start shows what the game before it left.
  if [ -f "$work/left-damage.png" ]; then
    same "$work/$how-shown-damage.png" "$work/left-damage.png" ||
      fail "$how: the options screen does not show the DAMAGE the last game left"
    same "$work/$how-shown-damage.png" "$work/before-damage.png" &&
      fail "$how: the options screen shows the DAMAGE from before the last game's change"
  fi
  cp "$work/$how-shown-damage.png" "$work/before-damage.png"
  hold Down
  hold Right
  expected=$((expected + 1))
  for _ in $(seq 1 30); do
    options_screen "$work/$how-left.png"
    damage_value "$work/$how-left.png" "$work/left-damage.png"
    same "$work/left-damage.png" "$work/before-damage.png" || break
  done
  case $how in
    exit) hold Up; hold Up; hold Return; want=0 ;;  # up past the top line, round to EXIT
    close) "$xclose" "$win"; want=0 ;;
    term) kill -TERM "$pid"; want=$((128 + 15)) ;;
  esac
  wait_exit "$pid"
  code=$?
  [ "$code" -eq "$want" ] || fail "$how: the game ended with status $code, not $want: $(tail -5 "$work/$how.err")"
  grep -qx "damage = $expected" "$settings" || fail "$how: the settings file does not hold DAMAGE $expected: $(cat "$settings" 2>&1)"
done
echo "kept on leaving: ok"
