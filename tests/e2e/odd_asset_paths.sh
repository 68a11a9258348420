#!/usr/bin/env bash
# A named pipe or a folder where an asset file should be is an asset that
# cannot be loaded: it is reported and the game goes on (a pipe must never
# block the start-up). In place of the font, the game ends as without it.
set -u
binary=$1 run_dir=$2 xclose=${3:-}
. "$(dirname "$0")/lib.bash"

pictures=(images/Suelo.png images/Cubo1.png images/man.png images/girl.png images/ant2.png
          images/grenade.png images/intro_white.png images/story.png)
sounds=(sounds/step.wav sounds/Explosion.wav)

# game_folder KIND PATH...: a copy of the game's folder (links to its files)
# with a named pipe (KIND fifo) or an empty folder (KIND folder) at each PATH.
game_folder() {
  local kind=$1 path
  shift
  scratch
  cp -rs "$run_dir/images" "$run_dir/sounds" "$run_dir/fonts" "$scratch/"
  for path in "$@"; do
    rm -f "$scratch/$path"
    if [ "$kind" = fifo ]; then mkfifo "$scratch/$path"; else mkdir "$scratch/$path"; fi
  done
  cd "$scratch"
}

# Every picture, both sounds and the music at once: the game opens, reaches
# the question, reports each path and closes normally.
for kind in fifo folder; do
  odd=("${pictures[@]}" "${sounds[@]}" sounds/music.wav)
  game_folder "$kind" "${odd[@]}"
  launch errors.txt
  win=$(wait_window "$pid") || { cat errors.txt >&2; fail "$kind assets: no window"; }
  wait_colour "$win" question.png 30 160 385 320 15 '#FFFF00' 0 || fail "$kind assets: the game never reaches the question"
  hold g
  hold space
  wait_frames 10 || fail "$kind assets: the game stopped in play"
  "$xclose" "$win"
  wait_exit "$pid"
  code=$?
  [ "$code" -eq 0 ] || fail "$kind assets: close ended the game with code $code"
  for path in "${odd[@]}"; do
    grep -q "\"$path\"" errors.txt || { cat errors.txt >&2; fail "$kind at $path is not reported"; }
  done
done

# The font: "Couldn't load font" and exit code -1 (255 to the shell).
for kind in fifo folder; do
  game_folder "$kind" fonts/zxspectr.ttf
  launch errors.txt
  wait_exit "$pid" 30
  code=$?
  [ "$code" -eq 255 ] || fail "$kind font: exit code $code, not -1"
  grep -qx "Couldn't load font" errors.txt || fail "$kind font: no \"Couldn't load font\" message"
done
echo "odd asset paths: ok"
