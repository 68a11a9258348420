#!/usr/bin/env bash
# Where the window opens and what of its place is kept. Under Wayland (here
# WAYLAND_DISPLAY alone, over Xvfb) the game never asks for a place and keeps
# only the size: a kept place reaching past the screen opens inside it, where
# the system puts it. Everywhere: a kept size too small to play in is raised
# to 320 x 240, and a place off the screen (a window closed while maximised
# is kept at -32) opens on it, and a window manager is asked never to make
# the window smaller.
set -u
binary=$1 run_dir=$2 xclose=$3
. "$(dirname "$0")/lib.bash"
scratch
cd "$run_dir"
settings=$HOME/.config/zorbelline/settings
mkdir -p "$(dirname "$settings")"
read -r screen_w screen_h < <(xwininfo -root | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')

# open_kept LABEL "SETTINGS": the game started with that settings file; once
# it has shown frames, its window's place and size on the root are in $x $y $w $h.
open_kept() {
  printf '%b' "$2" >"$settings"
  launch "$scratch/$1.stderr"
  win=$(wait_window "$pid") || fail "$1: no window ($(cat "$scratch/$1.stderr"))"
  wait_frames 3 || fail "$1: no frames shown"
  read -r x y w h < <(xwininfo -id "$win" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
    /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$screen_w" ] && [ $((y + h)) -le "$screen_h" ] ||
    fail "$1: the window at $x,$y, $w x $h reaches past the $screen_w x $screen_h screen"
}
# close_kept LABEL: closed as a window manager asks; the game ends with 0.
close_kept() {
  "$xclose" "$win"
  wait_exit "$pid" 60
  local code=$?
  [ "$code" -eq 0 ] || fail "$1: status $code on closing"
}

# Wayland: a place kept by an earlier X session, reaching past the screen's
# bottom right, and a width larger than the screen. The window opens where it
# opens without a kept place: the game never asks for one.
export WAYLAND_DISPLAY=wayland-e2e
too_wide="window_width = $((screen_w + 200))\nwindow_height = 600\n"
open_kept unplaced "$too_wide"
unplaced="$x $y"
close_kept unplaced
open_kept wayland "${too_wide}window_left = $((screen_w - 100))\nwindow_top = $((screen_h - 100))\n"
[ "$w" -eq "$screen_w" ] && [ "$h" -eq 600 ] || fail "wayland: opened $w x $h, not $screen_w x 600"
[ "$x $y" = "$unplaced" ] || fail "wayland: the game placed its window at $x,$y (unplaced: $unplaced)"
xdotool windowsize "$win" 700 500 windowmove "$win" 30 40
until [ "$(xwininfo -id "$win" | awk '/Width:/ {print $2}')" = 700 ]; do sleep 0.1; done
wait_frames 3 || fail "wayland: no frames after the move"
close_kept wayland
grep -q '^window_left\|^window_top' "$settings" && fail "wayland: a place was kept: $(cat "$settings")"
grep -qx 'window_width = 700' "$settings" && grep -qx 'window_height = 500' "$settings" ||
  fail "wayland: the size was not kept: $(cat "$settings")"
unset WAYLAND_DISPLAY

# X: too small to play in, and off the top left as a maximised window is kept.
open_kept small "window_width = 1\nwindow_height = 1\nwindow_left = -32\nwindow_top = -32\n"
[ "$w" -eq 320 ] && [ "$h" -eq 240 ] || fail "small: opened $w x $h, not 320 x 240"
[ "$x" -eq 0 ] && [ "$y" -eq 0 ] || fail "small: opened at $x,$y, not at the top left"
# A window manager is asked never to make it smaller.
xprop -id "$win" WM_NORMAL_HINTS | grep -q 'minimum size: 320 by 240' ||
  fail "small: no least size for the window manager: $(xprop -id "$win" WM_NORMAL_HINTS)"
close_kept small
echo "kept place: under Wayland only the size is kept and the window opens inside the screen; a 1 x 1 window opens at 320 x 240, a place at -32 on the screen"
