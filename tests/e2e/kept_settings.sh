#!/usr/bin/env bash
# The game remembers the player: DAMAGE and the FORWARD key changed, RETURN,
# the window closed; started again, the options and controls screens show
# them and they are in play (the state --record --check prints), while
# --defaults neither reads nor writes the settings file.
set -u
binary=$1 run_dir=$2 xclose=$3
. "$(dirname "$0")/lib.bash"
scratch
work=$scratch
settings=$HOME/.config/zorbelline/settings
cd "$run_dir"

# start_game ERRORS [ARGS...]: the game launched, its window in $win.
start_game() {
  launch "$@"
  win=$(wait_window "$pid") || fail "no window titled Zorbelline"
  point_at "$win"
}
close_game() {
  "$xclose" "$win"
  wait_exit "$pid"
  local code=$?
  [ "$code" -eq 0 ] || fail "the game ended with status $code: $(cat "$1")"
}
# The options screen has no text where the controls screen has its second row.
options_screen() { wait_colour "$win" "$1" 60 0 0 40 40 '#00C0C0' 1000 || fail "no options panel"; }
controls_screen() { wait_colour "$win" "$1" 60 97 116 400 10 '#303090' 20 || fail "no controls screen"; }

# 1. DAMAGE 1 -> 5 and FORWARD on I, RETURN, close.
start_game "$work/1.err"
into_play "$win" "$work"
hold Escape
options_screen "$work/options.png"
hold Down
for _ in 1 2 3 4; do hold Right; done
marker_to "$win" "$work/options.png" 297 || fail "the marker never reached CONTROL"
hold Return
controls_screen "$work/controls.png"
hold Return  # FORWARD waits for its key
hold i
wait_frames 3
[ -f "$settings" ] || fail "the new key was not kept at once"
grep -qx 'key_forward = I' "$settings" || fail "the settings file does not hold FORWARD on I: $(cat "$settings")"
hold Up
hold Return  # back to the options
options_screen "$work/options.png"
marker_to "$win" "$work/options.png" 326 || fail "the marker never reached RETURN"
hold Return  # RETURN: the window is made again, play goes on
win=$(wait_window "$pid") || fail "no window after RETURN"
wait_frames 3
close_game "$work/1.err"
# Four presses of Right: DAMAGE 5, or more where the X server repeated a key on a busy machine.
damage=$(sed -n 's/^damage = //p' "$settings")
[ "${damage:-1}" -ge 5 ] || fail "the settings file does not hold the DAMAGE set: $(cat "$settings")"
kept=$(md5sum <"$settings")

# 2. The options and controls screens, started again with and without --defaults.
for how in kept defaults; do
  echo "the screens, $how"
  start_game "$work/2.err" $([ "$how" = defaults ] && echo --defaults)
  into_play "$win" "$work"
  hold Escape
  options_screen "$work/options-$how.png"
  marker_to "$win" "$work/marker.png" 297 || fail "the marker never reached CONTROL"
  hold Return
  controls_screen "$work/controls-$how.png"
  close_game "$work/2.err"
done
[ "$(md5sum <"$settings")" = "$kept" ] || fail "a game changed the settings file without a setting changed"
# differ A B X Y W H: how many pixels differ in that rectangle.
differ() {
  convert "$1" -crop "${5}x${6}+${3}+${4}" +repage "$work/a.png"
  convert "$2" -crop "${5}x${6}+${3}+${4}" +repage "$work/b.png"
  compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1 || true
}
[ "$(differ "$work/options-kept.png" "$work/options-defaults.png" 97 129 450 16)" -gt 20 ] ||
  fail "the options screen does not show the kept DAMAGE"
[ "$(differ "$work/options-kept.png" "$work/options-defaults.png" 97 97 450 16)" -eq 0 ] ||
  fail "the options screen shows another VOLUMEN"
[ "$(differ "$work/controls-kept.png" "$work/controls-defaults.png" 97 82 450 16)" -gt 20 ] ||
  fail "the controls screen does not show FORWARD's kept key"
[ "$(differ "$work/controls-kept.png" "$work/controls-defaults.png" 97 99 450 16)" -eq 0 ] ||
  fail "the controls screen shows another key for RIGHT"

# 3. In play: I walks with the kept keys and not with --defaults; the ants bite by 5.
for how in kept defaults; do
  game_output=$work/$how.state
  echo "in play, $how"
  start_game "$work/3.err" --record "$work/$how.session" --check $([ "$how" = defaults ] && echo --defaults)
  game_output=""
  into_play "$win" "$work"
  hold_for i 12
  close_game "$work/3.err"
done
grep -q "^settings volume 50 damage $damage " "$work/kept.state" || fail "DAMAGE $damage not in play: $(grep settings "$work/kept.state")"
grep -q '^settings volume 50 damage 1 ' "$work/defaults.state" || fail "--defaults plays with DAMAGE $(grep settings "$work/defaults.state")"
grep -q " bite $damage\$" "$work/kept.state" || fail "no ant bites by $damage"
[ "$(grep '^hero' "$work/kept.state")" != "$(grep '^hero' "$work/defaults.state")" ] ||
  fail "I held walks the hero no more with the kept keys than with the defaults"
[ "$(md5sum <"$settings")" = "$kept" ] || fail "a game changed the settings file"
cp "$work/options-kept.png" "$work/controls-kept.png" "$run_dir/../e2e-shots/" 2>/dev/null || true
echo "kept settings: ok"
