#!/usr/bin/env bash
# Plays the shipped game with real key presses under the test X server:
# intro, question, story, play with the HUD, options, controls and back,
# then EXIT ends it with code 0. Screenshots land in build/e2e-shots/.
set -u
binary=$1 run_dir=$2 xclose=${3:-}
. "$(dirname "$0")/lib.bash"
shots="$run_dir/../e2e-shots"
mkdir -p "$shots"

cd "$run_dir"
launch "$shots/session.stderr"
win=$(wait_window "$pid") || fail "no window titled Zorbelline"
xdotool mousemove --window "$win" 320 240
xdotool windowfocus "$win" 2>/dev/null || true

# 34 intro frames at 10 a second, then the question blinks yellow and black:
# from its first picture to the question, the intro holds the screen for
# about 3.4 s of wall time. Times are those of the screenshots; the first
# frames may come before the window is found, hence the margin below.
intro_at="" yellow=0
for _ in $(seq 1 300); do
  taken=$(date +%s%N)
  shot "$win" "$shots/question.png"
  yellow=$(count "$shots/question.png" 160 385 320 15 '#FFFF00')
  [ "$yellow" -gt 0 ] && break
  if [ -z "$intro_at" ] && [ "$(convert "$shots/question.png" -format '%[fx:mean>0.05]' info:)" = 1 ]; then
    intro_at=$taken
    cp "$shots/question.png" "$shots/intro.png"
  fi
  sleep 0.05
done
[ "$yellow" -gt 0 ] || fail "no yellow question bar"
[ -n "$intro_at" ] || fail "the intro flashed by unseen; 34 frames at 10 a second take 3.4 s"
intro_ms=$(( (taken - intro_at) / 1000000 ))
echo "the intro showed for ${intro_ms} ms"
[ "$intro_ms" -ge 1500 ] || fail "the intro flashed by in ${intro_ms} ms; 34 frames at 10 a second take 3.4 s"
[ "$intro_ms" -le 15000 ] || fail "the intro took ${intro_ms} ms; 34 frames at 10 a second take 3.4 s"
size=$(identify -format '%wx%h' "$shots/intro.png")
[ "$size" = "640x480" ] || fail "window is $size, not 640x480"
dark=$(count "$shots/intro.png" 0 0 640 480 '#000000')
[ "$dark" -lt 300000 ] || fail "the intro shows nothing but black ($dark black pixels)"

hold g
wait_colour "$win" "$shots/story.png" 20 193 384 240 17 '#C0C0C0' 20 ||
  fail "no PRESS ANY KEY prompt on the story screen"

hold space
wait_colour "$win" "$shots/play.png" 20 0 384 640 72 '#FF00FF' 1000 || fail "no HUD panel during play"
sleep 0.5
shot "$win" "$shots/play.png"
white=$(count "$shots/play.png" 0 0 640 48 '#FFFFFF')
[ "$white" -gt 20 ] || fail "no status line during play"

# A few steps and a turn, to see the hero walk.
xdotool keydown w; sleep 1.2; xdotool keyup w
hold d
sleep 0.5
shot "$win" "$shots/walk.png"

hold Escape
wait_colour "$win" "$shots/options.png" 20 0 0 40 40 '#00C0C0' 1000 || fail "no options panel"
blue=$(count "$shots/options.png" 97 97 400 210 '#303090')
[ "$blue" -gt 100 ] || fail "no option lines"
[ "$(count "$shots/options.png" 97 320 400 16 '#303090')" -eq 0 ] || fail "options screen shows a controls row"

for _ in 1 2 3 4; do hold Down; done
hold Return
sleep 0.5
shot "$win" "$shots/controls.png"
[ "$(count "$shots/controls.png" 97 320 400 16 '#303090')" -gt 20 ] || fail "controls screen has no RETURN row"

hold Up
hold Return
sleep 0.5
shot "$win" "$shots/options-again.png"
[ "$(count "$shots/options-again.png" 97 320 400 16 '#303090')" -eq 0 ] || fail "RETURN did not lead back to options"

hold Up
hold Return
wait_exit "$pid" 20
code=$?
[ "$code" -eq 0 ] || fail "EXIT ended the game with code $code"
echo "play session: ok"
