#!/usr/bin/env bash
# Play waits while the player is away. In play, W is held; the player goes
# away (another window takes the focus, or the game's window is minimised by
# a window manager, or unmapped) and lets W go there; 20 s later the player
# comes back and presses Space. The mission's timer counted only the time in
# play, the hero stood still from the moment play paused (W let go elsewhere
# holds nothing), and the press that went on did nothing else.
set -u
binary=$1 run_dir=$2 xclose=$3
. "$(dirname "$0")/lib.bash"
scratch
cd "$run_dir"

now() { date +%s.%N; }

# A second X server with a window manager (openbox), for the minimised window.
wm_pid="" wm_x_pid=""
start_wm_display() {
  command -v openbox >/dev/null || return 1
  local number_file=$scratch/wm-display
  Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 +extension GLX -nolisten tcp 3>"$number_file" \
    >/dev/null 2>&1 &
  wm_x_pid=$!
  for _ in $(seq 1 200); do [ -s "$number_file" ] && break; sleep 0.1; done
  [ -s "$number_file" ] || return 1
  export DISPLAY=":$(tr -dc '0-9' <"$number_file")"
  openbox >/dev/null 2>&1 &
  wm_pid=$!
  # openbox has taken the screen when it names itself on the root window.
  for _ in $(seq 1 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0; sleep 0.1; done
  return 1
}
stop_wm_display() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
  [ -n "$wm_x_pid" ] && kill "$wm_x_pid" 2>/dev/null
  wm_pid="" wm_x_pid=""
}
trap 'code=$?; stop_wm_display; end_games "$code"' EXIT

# away MODE: one game, away by MODE (focus, minimise or unmap) and back.
away() {
  local mode=$1 out=$scratch/$1 other_pid="" other_win=""
  mkdir -p "$out"
  game_output=$out/state launch "$out/err" --record "$out/s.session" --check
  win=$(wait_window "$pid") || fail "$mode: no window: $(head -c 500 "$out/err")"
  point_at "$win"
  into_play "$win" "$out"
  local began left back ended
  began=$play_began  # play can count no second before this
  xdotool keydown w
  wait_frames 6 || fail "$mode: the game stopped drawing"
  case $mode in
    focus)
      xmessage -name elsewhere -geometry 200x80+700+700 "somewhere else" &
      other_pid=$!
      started_games+=("$other_pid")
      for _ in $(seq 1 100); do
        other_win=$(xdotool search --onlyvisible --name '^elsewhere$' 2>/dev/null | head -n 1)
        [ -n "$other_win" ] && break
        sleep 0.1
      done
      [ -n "$other_win" ] || fail "no second window"
      xdotool windowfocus --sync "$other_win" ;;
    minimise) xdotool windowminimize --sync "$win" ;;
    unmap) xdotool windowunmap --sync "$win" ;;
  esac
  left=$(now)
  xdotool keyup w  # let go in the other window, or with no window of the game's in sight
  wait_frames 3 || fail "$mode: the game stopped drawing while away"
  if [ "$mode" = focus ]; then
    shot "$win" "$out/paused.png"
    [ "$(count "$out/paused.png" 80 56 480 84 '#FFFF00')" -gt 100 ] || fail "$mode: no PAUSED notice"
  fi
  sleep 20
  case $mode in
    focus) xdotool windowfocus --sync "$win" ;;
    minimise) xdotool windowactivate --sync "$win" ;;
    unmap) xdotool windowmap --sync "$win"; xdotool windowfocus --sync "$win" ;;
  esac
  back=$(now)
  wait_frames 3 || fail "$mode: the game stopped drawing after coming back"
  hold space
  wait_frames 20 || fail "$mode: the game stopped drawing after going on"
  shot "$win" "$out/after.png"
  "$xclose" "$win"
  wait_exit "$pid" 60 || fail "$mode: exit status $?: $(head -c 500 "$out/err")"
  ended=$(now)
  [ -n "$other_pid" ] && kill "$other_pid" 2>/dev/null

  grep -q '^state Playing$' "$out/state" || fail "$mode: not in play at the end: $(head -3 "$out/state")"
  local timer hero_y
  timer=$(sed -n 's/^timer //p' "$out/state")
  hero_y=$(sed -n 's/^hero [0-9]*,\([0-9]*\),.*/\1/p' "$out/state")
  # The seconds the game could count: at most those from the key that
  # started play to going away, and from coming back to the end; a second
  # more for the timer's granularity.
  local in_play counted
  in_play=$(awk "BEGIN { printf \"%.1f\", $left - $began + $ended - $back }")
  counted=$((999 - timer))
  awk "BEGIN { exit !($counted <= $in_play + 1) }" ||
    fail "$mode: the timer counted $counted s, with only $in_play s in play (20 s away)"
  # Six frames of W take the girl at most four cells up from the gate (y 136).
  [ "$((136 - hero_y))" -le 4 ] || fail "$mode: the hero walked on to y $hero_y after W was let go"
  grep -q ' Standing$' <(grep '^hero ' "$out/state") || fail "$mode: the hero is not standing: $(grep '^hero ' "$out/state")"
  echo "$mode: timer $timer ($counted s counted, $in_play s in play, 20 s away), hero at y $hero_y"
  "$binary" --replay "$out/s.session" --check 2>/dev/null | diff "$out/state" - >&2 ||
    fail "$mode: the recorded session does not replay to the same state"
}

away focus
away unmap
if start_wm_display; then
  away minimise
  stop_wm_display
else
  echo "no window manager here (openbox): the minimised window is tried by unmapping alone"
fi
