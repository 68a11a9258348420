#!/usr/bin/env bash
# One game, real keys, a real second window.
# 1. F11 held for 0.3, 1.2 and 2.0 s with the X server's key auto-repeat on:
#    each hold switches full screen exactly once (one new window each), and the
#    settings file says so after each.
# 2. The key that takes the game into play and the focus going to another
#    window in the same instant, from the story screen and from the pause:
#    play stays paused; 60 frames (6 s of play) later the PAUSED notice shows,
#    and the mission's timer stands at 999 or 998 when the game ends.
set -u
binary=$1 run_dir=$2 xclose=$3
. "$(dirname "$0")/lib.bash"
scratch
cd "$run_dir"
settings=$HOME/.config/zorbelline/settings

game_output=$scratch/state launch "$scratch/err" --record /dev/null --check
win=$(wait_window "$pid") || fail "no window: $(head -c 500 "$scratch/err")"

# --- F11 held, auto-repeat on ---
"$ZORB_NO_REPEAT" on >/dev/null || fail "key auto-repeat could not be turned on"
# The windows the game has drawn to so far, one a line.
windows_drawn() { awk '{ print $3 }' "$frame_stamps" | sort -u; }
# The pointer rests on the window: a key goes to the window under it when
# the focus went with a window the switch took away.
eval "$(xdotool getwindowgeometry --shell "$win")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
expected=off
for seconds in 0.3 1.2 2.0; do
  win=$(wait_window "$pid") || fail "no window before F11 held for $seconds s"
  xdotool windowfocus --sync "$win" 2>/dev/null || true
  wait_frames 2 || fail "the game stopped drawing"
  before=$(windows_drawn)
  xdotool keydown F11
  sleep "$seconds"  # how long the player holds the key, not a wait for the game
  xdotool keyup F11
  wait_frames 5 || fail "the game stopped drawing after F11 held for $seconds s"
  new=$(comm -13 <(echo "$before") <(windows_drawn) | wc -l)
  [ "$expected" = off ] && expected=on || expected=off
  [ "$new" -eq 1 ] || fail "F11 held for $seconds s switched $new times"
  grep -qx "fullscreen = $expected" "$settings" || fail "F11 held for $seconds s: the file says $(grep fullscreen "$settings")"
  echo "F11 held for $seconds s: one switch, fullscreen = $expected"
done
# Back to the window for the rest.
win=$(wait_window "$pid") || fail "no window"
xdotool windowfocus --sync "$win" 2>/dev/null || true
xdotool key F11
wait_frames 5 || fail "the game stopped drawing"
grep -qx "fullscreen = off" "$settings" || fail "F11 did not go back to the window"

# --- The focus away at the very moment play would come back ---
win=$(wait_window "$pid") || fail "no window after full screen"
xdotool mousemove --window "$win" 320 240
xdotool windowfocus --sync "$win" 2>/dev/null || true
xmessage -name elsewhere -geometry 200x80+900+900 "somewhere else" &
started_games+=("$!")
other=""
for _ in $(seq 1 100); do
  other=$(xdotool search --onlyvisible --name '^elsewhere$' 2>/dev/null | head -n 1)
  [ -n "$other" ] && break
  sleep 0.1
done
[ -n "$other" ] || fail "no second window"
xdotool windowfocus --sync "$win"

wait_colour "$win" "$scratch/question.png" 60 160 385 320 15 '#FFFF00' 0 || fail "no question"
hold g
wait_colour "$win" "$scratch/story.png" 60 193 384 240 17 '#C0C0C0' 20 || fail "no PRESS ANY KEY prompt"

# away_as_play_comes_back CASE: Space and the focus to the other window in one instant.
away_as_play_comes_back() {
  xdotool keydown space windowfocus "$other" keyup space
  wait_frames 60 || fail "$1: the game stopped drawing"
  wait_colour "$win" "$scratch/away-$1.png" 30 80 56 480 84 '#FFFF00' 100 || fail "$1: no PAUSED notice 6 s later"
  echo "$1: paused 60 frames later"
}
away_as_play_comes_back story
xdotool windowfocus --sync "$win"
wait_frames 3 || fail "the game stopped drawing"
away_as_play_comes_back pause

"$xclose" "$win"
wait_exit "$pid" 60 || fail "exit status $?: $(head -c 500 "$scratch/err")"
grep -q '^state Paused$' "$scratch/state" || fail "not paused at the end: $(head -3 "$scratch/state")"
timer=$(sed -n 's/^timer //p' "$scratch/state")
[ "$timer" -ge 998 ] || fail "the timer counted while away: $timer"
echo "timer $timer at the end"
