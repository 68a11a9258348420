#!/usr/bin/env bash
# Plays the shipped game with real key presses under the test X server:
# intro, question, story, play with the HUD, the help card, the pause notice
# (in the window and in full screen), options, controls and back,
# then EXIT ends it with code 0. Screenshots land in build/e2e-shots/.
set -u
binary=$1 run_dir=$2 xclose=${3:-}
. "$(dirname "$0")/lib.bash"
shots="$run_dir/../e2e-shots"
mkdir -p "$shots"

cd "$run_dir"
launch "$shots/session.stderr"
win=$(wait_window "$pid") || fail "no window titled Zorbelline"
point_at "$win"

# The intro is 34 frames at 10 a second, then the question blinks yellow and
# black. Counted in frames shown (read before and after each screenshot): the
# question never shows before the intro's 34 frames, and the intro never shows
# after them; those frames take 3.4 s at 10 a second, and a busy machine only
# makes that longer, so only the lower bound is a verdict.
intro_seen="" yellow=0 last_intro=0 question_at=0
deadline=$((SECONDS + hang_limit))
while [ "$SECONDS" -lt "$deadline" ]; do
  before=$(frames_shown)
  shot "$win" "$shots/question.png" || fail "the window is gone"
  after=$(frames_shown)
  yellow=$(count "$shots/question.png" 160 385 320 15 '#FFFF00')
  if [ "$yellow" -gt 0 ]; then
    question_at=$after
    break
  fi
  if [ "$(convert "$shots/question.png" -format '%[fx:mean>0.05]' info:)" = 1 ]; then
    [ -n "$intro_seen" ] || cp "$shots/question.png" "$shots/intro.png"
    intro_seen=1 last_intro=$before
  fi
  sleep 0.05
done
[ "$yellow" -gt 0 ] || fail "no yellow question bar"
[ -n "$intro_seen" ] || fail "the intro flashed by unseen; it lasts 34 frames"
echo "the intro showed at least until frame $last_intro, the question by frame $question_at"
[ "$question_at" -ge 34 ] || fail "the question shows by frame $question_at, within the intro's 34 frames"
[ "$last_intro" -le 36 ] || fail "the intro still shows at frame $last_intro; it lasts 34 frames"
intro_ms=$(awk 'NR == 1 { first = $1 } NR == 34 { print $1 - first; exit }' "$frame_stamps")
echo "the intro's frames took ${intro_ms} ms"
[ "${intro_ms:-0}" -ge 3000 ] || fail "the intro's 34 frames took ${intro_ms} ms; at 10 a second they take 3.4 s"
size=$(identify -format '%wx%h' "$shots/intro.png")
[ "$size" = "640x480" ] || fail "window is $size, not 640x480"
dark=$(count "$shots/intro.png" 0 0 640 480 '#000000')
[ "$dark" -lt 300000 ] || fail "the intro shows nothing but black ($dark black pixels)"

hold g
wait_colour "$win" "$shots/story.png" 20 193 384 240 17 '#C0C0C0' 20 ||
  fail "no PRESS ANY KEY prompt on the story screen"

hold space
wait_colour "$win" "$shots/play.png" 20 0 384 640 72 '#FF00FF' 1000 || fail "no HUD panel during play"
wait_frames 5 || fail "the game stopped in play"
shot "$win" "$shots/play.png"
white=$(count "$shots/play.png" 0 0 640 48 '#FFFFFF')
[ "$white" -gt 20 ] || fail "no status line during play"

# A few steps and a turn, to see the hero walk.
hold_for w 12
hold d
wait_frames 5
shot "$win" "$shots/walk.png"

# F1: the help card, over the whole picture; a key goes back to play.
hold F1
wait_colour "$win" "$shots/help.png" 20 16 100 8 200 '#C000C0' 1000 || fail "no help card after F1"
black=$(count "$shots/help.png" 40 76 400 8 '#000000')
[ "$black" -gt 200 ] || fail "the help card shows no text"
hold space
wait_colour "$win" "$shots/play-again.png" 20 0 384 640 72 '#FF00FF' 1000 || fail "a key did not lead back to play"

# P: the pause notice in the upper part of the play area, above the hero; a
# key goes on. Then the same in a full screen (F11), letterboxed on the test
# server's 1280 x 1024 screen, and back in the window. On a server without a
# window manager a window made anew has no focus: it is given it, and where
# play paused by itself meanwhile, a key goes on.
hold p
wait_colour "$win" "$shots/pause.png" 20 80 56 480 84 '#FFFF00' 100 || fail "no pause notice in the upper play area"
hold space
# focused_anew: after F11, the new window in $win, with the focus, playing or paused.
focused_anew() {
  win=$(wait_window "$pid") || fail "no window after F11"
  for _ in $(seq 1 100); do
    xdotool windowfocus "$win" 2>/dev/null || true
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$win" ] && break
    sleep 0.1
  done
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$win" ] || fail "the window made anew never got the focus"
  wait_frames 3 || fail "the game stopped after F11"
}
# paused_now FILE X Y W H: the pause notice's yellow shows in that rectangle.
paused_now() { shot "$win" "$1" && [ "$(count "$1" "$2" "$3" "$4" "$5" '#FFFF00')" -gt 100 ]; }
hold F11
focused_anew
paused_now "$shots/fullscreen.png" 160 144 960 168 || hold p
wait_colour "$win" "$shots/pause-fullscreen.png" 20 160 144 960 168 '#FFFF00' 400 ||
  fail "no pause notice in the upper play area of the full screen"
hold space
hold F11
focused_anew
paused_now "$shots/play-again.png" 80 56 480 84 && hold space
wait_colour "$win" "$shots/play-again.png" 20 0 384 640 72 '#FF00FF' 1000 || fail "no play in the window again"

hold Escape
wait_colour "$win" "$shots/options.png" 20 0 0 40 40 '#00C0C0' 1000 || fail "no options panel"
blue=$(count "$shots/options.png" 97 97 400 210 '#303090')
[ "$blue" -gt 100 ] || fail "no option lines"
# Between two option lines (108 to 124) the controls screen has rows, the options none.
[ "$(count "$shots/options.png" 120 110 377 13 '#303090')" -eq 0 ] || fail "options screen shows a controls row"

for _ in 1 2 3 4 5 6 7; do hold Down; done  # past SCALE, OUTLINES and GUIDE to CONTROL
hold Return
wait_colour "$win" "$shots/controls.png" 20 120 110 377 13 '#303090' 20 || fail "no controls screen: no rows between the option lines"

hold Up
hold Return
wait_frames 3 || fail "the game stopped on the controls screen"
shot "$win" "$shots/options-again.png"
[ "$(count "$shots/options-again.png" 120 110 377 13 '#303090')" -eq 0 ] || fail "RETURN did not lead back to options"

hold Up
hold Return
wait_exit "$pid"
code=$?
[ "$code" -eq 0 ] || fail "EXIT ended the game with code $code"
echo "play session: ok"
