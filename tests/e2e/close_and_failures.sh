#!/usr/bin/env bash
# The window's close button ends the game with code 0; missing pictures,
# sounds and music leave it running; a missing font ends it with -1.
set -u
binary=$1 run_dir=$2 xclose=${3:-}
. "$(dirname "$0")/lib.bash"
scratch
work=$scratch

# Close button, with every asset in place.
cd "$run_dir"
launch /dev/null
win=$(wait_window "$pid") || fail "no window"
wait_frames 10 || fail "the game stopped by itself"
"$xclose" "$win"
wait_exit "$pid"
code=$?
[ "$code" -eq 0 ] || fail "close ended the game with code $code"

# Only the font: no pictures, no sounds, no music. The game runs on.
mkdir -p "$work/fontonly/fonts"
cp "$run_dir/fonts/zxspectr.ttf" "$work/fontonly/fonts/"
cd "$work/fontonly"
launch "$work/fontonly.stderr"
win=$(wait_window "$pid") || { tail -20 "$work/fontonly.stderr" >&2; fail "no window without pictures and sounds"; }
wait_frames 45 || fail "the game stopped without its pictures and sounds"  # past the intro's 34
hold g
hold space
wait_frames 10 || fail "the game stopped in play without its pictures and sounds"
"$xclose" "$win"
wait_exit "$pid"
code=$?
[ "$code" -eq 0 ] || fail "close without assets ended with code $code"

# No font: the message and exit code -1 (255 to the shell).
mkdir -p "$work/nofont"
cp -r "$run_dir/images" "$run_dir/sounds" "$work/nofont/" 2>/dev/null
cd "$work/nofont"
launch "$work/nofont.stderr"
wait_exit "$pid" 60
code=$?
[ "$code" -eq 255 ] || fail "without the font the exit code is $code, not -1"
grep -qx "Couldn't load font" "$work/nofont.stderr" || fail "no \"Couldn't load font\" message"
echo "close and failures: ok"
