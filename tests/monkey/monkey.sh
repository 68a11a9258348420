#!/usr/bin/env bash
# A seeded monkey run: the game (best the sanitizer build) under the test X
# server gets a few minutes of random key presses, releases and holds, the
# game's own keys more often than others, Escape into the options and the
# controls screens, a RETURN now and then; then a close request.
#
# Fails on a sanitizer report, a crash, an exit status other than 0, a gap of
# more than 1 s between two shown frames, or memory that keeps growing: the
# last sample more than 10% over the first one in play. In the sanitizer
# build the sample is the live heap (what the game and its libraries hold,
# stamped by the preloaded library): the resident size there also counts the
# sanitizer's quarantine and free lists, which rise for minutes on some
# machines with nothing held; it only fails the run past 25%. Elsewhere the
# resident size is the sample. A full-screen window holds some 4 MB more
# heap (its larger picture) for as long as it is shown. Every sample (time,
# screen, window size, resident size, live heap) is kept beside the session.
#
# No call to the X server may hold the run up: each X tool is given a few
# seconds (the shots too, in the helpers), and one that does not answer is
# ended, told on standard error and counted in the summary (the game's own
# frame gaps still decide the run).
#
# usage: monkey.sh GAME RUN_DIR XCLOSE FRAME_STAMPS_LIB [SECONDS] [SEED]
# The seed is printed; give it again to replay the same key sequence.
set -u
binary=$1 run_dir=$2 xclose=$3 stamps_lib=$4
duration=${5:-180}
seed=${6:-$(( $(date +%s%N) % 32768 ))}
. "$(dirname "$0")/../e2e/lib.bash"
echo "monkey run: seed $seed, $duration s"
RANDOM=$seed

scratch
work=$scratch
stalls=$work/stalls.txt
: >"$stalls"
# bounded SECONDS COMMAND...: runs an X tool with a time limit.
bounded() {
  local limit=$1 code=0
  shift
  timeout -k 2 "$limit" "$@" || code=$?
  if [ "$code" -eq 124 ] || [ "$code" -eq 137 ]; then
    echo "monkey run: '$*' did not answer in $limit s; ended it" | tee -a "$stalls" >&2
    return 1
  fi
  return "$code"
}
xdotool() { bounded 10 xdotool "$@"; }
convert() { bounded 20 convert "$@"; }
stamps=$work/frames.txt
errors=$work/game.stderr
# The run records its session beside the game's folder: a failure found here
# is played back, frame for frame, with zorbelline --replay FILE.
session="$(cd "$run_dir/.." && pwd)/monkey-$seed.session"
record=(--record "$session")
echo "monkey run: recording to $session (play it back with: zorbelline --replay $session)"

# Sanitizer reports go to the game's error stream; a small quarantine keeps
# the resident size of the sanitizer build steady enough to see real growth.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=16:log_path=stderr"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:+$UBSAN_OPTIONS:}log_path=stderr"
preload=$stamps_lib
asan_runtime=$(ldd "$binary" | awk '/libasan/ {print $3}')
[ -n "$asan_runtime" ] && preload="$asan_runtime $preload"  # the sanitizer runtime must come first

cd "$run_dir"
ZORB_FRAME_STAMPS=$stamps LD_PRELOAD=$preload launch "$errors" "${record[@]}"
win=$(wait_window "$pid") || { cat "$errors" >&2; fail "no window"; }

# The game's window: found again after a full-screen switch re-creates it.
# Leaves its id in $win and its size in $width and $height.
find_window() {
  local id
  id=$(xdotool search --onlyvisible --name '^Zorbelline$' 2>/dev/null | tail -n 1)
  [ -n "$id" ] || return 1
  if [ "$id" != "$win" ] || [ -z "${width:-}" ]; then
    win=$id
    local geometry
    geometry=$(xdotool getwindowgeometry --shell "$win")
    width=$(sed -n 's/^WIDTH=//p' <<<"$geometry")
    height=$(sed -n 's/^HEIGHT=//p' <<<"$geometry")
    xdotool mousemove --window "$win" 100 100 2>/dev/null
    xdotool windowfocus "$win" 2>/dev/null || true
  fi
}
find_window || fail "no window"
rss() { sed -n 's/^VmRSS:[[:space:]]*\([0-9]*\).*/\1/p' "/proc/$pid/status" 2>/dev/null; }
# The live heap at the last frame shown, in kB (0 outside the sanitizer build).
heap() { tail -n 1 "$stamps" 2>/dev/null | awk 'NF >= 2 { printf "%d", $2 / 1024 }'; }
# Each memory sample, one line: seconds into play, screen, window size,
# resident size and live heap (kB); printed when the memory check fails.
memory_log=${session%.session}.memory
: >"$memory_log"

# Into play: past the question with the girl or the boy, past the story.
wait_colour "$win" "$work/shot.png" 60 160 385 320 15 '#FFFF00' 0 || fail "no question"
if [ $((RANDOM % 2)) -eq 0 ]; then hold g; else hold b; fi
wait_colour "$win" "$work/shot.png" 60 193 384 240 17 '#C0C0C0' 20 || fail "no prompt on the story screen"
hold space
wait_colour "$win" "$work/shot.png" 60 0 384 640 72 '#FF00FF' 1000 || fail "never in play"
first_rss=$(rss) first_heap=$(heap)
last_rss=$first_rss last_heap=$first_heap
echo "in play: resident size $first_rss kB, live heap $first_heap kB"

# The game's keys (weighted up by appearing more than once) and others.
game_keys=(w w w w a a d d space space 2 4 6 8 h j k l g b Escape Escape Up Down Down Left Right)
other_keys=(q e r t y u i o p s f z x c v n m 1 3 5 7 9 0 Tab BackSpace minus period slash F1 F5 Shift_L
            Control_L Alt_L Home End Delete)
held=()
sent=0

pick_key() {
  if [ $((RANDOM % 4)) -ne 0 ]; then
    key=${game_keys[RANDOM % ${#game_keys[@]}]}
  else
    key=${other_keys[RANDOM % ${#other_keys[@]}]}
  fi
}
press() { xdotool keydown "$1"; sent=$((sent + 1)); }
release_all() {
  local k
  for k in "${held[@]}"; do xdotool keyup "$k"; done
  held=()
}
# pause MS: up to MS milliseconds (under 1000); RANDOM is read here, not in a
# subshell, so that the seed alone fixes the sequence.
pause() {
  local ms=$((RANDOM % $1))
  sleep "$(printf '0.%03d' "$ms")"
}

# on_screen X Y W H: a rectangle of the 640 x 480 menus, in window pixels (a
# full-screen window stretches them to the screen, each axis on its own).
on_screen() {
  local w=${width:-640} h=${height:-480}
  echo $(($1 * w / 640)) $(($2 * h / 480)) $(($3 * w / 640)) $(($4 * h / 480))
}

# look: which screen the game shows, from a shot: $screen is play (anything
# but the cyan menus), options or controls (cyan too, with text below the
# options' last line); in a menu, $marker is the row its O stands on (options:
# 0 VOLUMEN to 5 RETURN and 6 EXIT, 32 pixels apart from 97; controls: 14
# rows, 17 apart from 82, 13 RETURN), or empty. False when no shot could be taken.
screen=play marker=
look() {
  local file=$work/look.png rows step top row
  marker=
  shot "$win" "$file" 2>/dev/null || return 1
  if [ "$(count "$file" $(on_screen 0 0 40 40) '#00C0C0')" -le 1000 ]; then
    screen=play
    return 0
  fi
  # Between the options' first two lines (113 to 129) only the controls have rows.
  if [ "$(count "$file" $(on_screen 97 114 400 14) '#303090')" -gt 20 ]; then
    screen=controls rows=14 step=17 top=80
  else
    screen=options rows=7 step=32 top=97
  fi
  for ((row = 0; row < rows; row++)); do
    if [ "$(count "$file" $(on_screen 97 $((top + step * row)) 16 14) '#303090')" -gt 0 ]; then
      marker=$row
      return 0
    fi
  done
}
# tap_return: RETURN, with everything released and the game caught up. In a
# menu, the marker is first walked down to RETURN half the time (back into
# play, or back to the options), to the options' CONTROL line a quarter of the
# time; on the options' EXIT line RETURN is never given, since it would end
# the game before its time.
tap_return() {
  local target rows
  release_all
  sleep 0.6
  find_window || return
  if look && [ "$screen" != play ]; then
    [ -n "$marker" ] || return  # no RETURN on a guess in a menu
    if [ "$screen" = options ]; then target=5 rows=7; else target=13 rows=14; fi
    case $((RANDOM % 4)) in
      0 | 1) ;;                                  # to RETURN
      2) [ "$screen" = options ] && target=4 ;; # to CONTROL
      3) target=$marker ;;                      # where it is
    esac
    while [ "$marker" -ne "$target" ]; do hold Down; marker=$(((marker + 1) % rows)); done
    [ "$screen" = options ] && [ "$marker" -eq 6 ] && { hold Down; return; }
  fi
  xdotool keydown Return; sent=$((sent + 1)); sleep 0.35; xdotool keyup Return
}

# Which screen a sample shot shows, counted for the summary: the monkey
# should see the options and the controls, not only play.
seen_play=0 seen_options=0 seen_controls=0
screen_seen() {
  look || return 0
  case $screen in
    play) seen_play=$((seen_play + 1)) ;;
    options) seen_options=$((seen_options + 1)) ;;
    controls) seen_controls=$((seen_controls + 1)) ;;
  esac
}

started=$SECONDS
next_sample=$((SECONDS + 5))
next_word=$((SECONDS + 60))
while [ $((SECONDS - started)) -lt "$duration" ]; do
  kill -0 "$pid" 2>/dev/null || break
  roll=$((RANDOM % 100))
  pick_key
  # Off the play screen (as last seen), RETURN comes more often: the run
  # should spend most of its time in play, not in the menus Escape opens.
  return_chance=3
  [ "$screen" = play ] || return_chance=20
  if [ "$roll" -lt "$return_chance" ]; then
    tap_return
  elif [ "$roll" -lt 55 ]; then  # a tap
    press "$key"; pause 250; xdotool keyup "$key"
  elif [ "$roll" -lt 75 ]; then  # a key goes down and stays held for a while
    press "$key"; held+=("$key")
    [ ${#held[@]} -gt 3 ] && release_all
  elif [ "$roll" -lt 85 ]; then  # held keys come up
    release_all
  else                           # a long hold
    press "$key"; sleep 1; pause 999; xdotool keyup "$key"
  fi
  pause 300
  if [ "$SECONDS" -ge "$next_sample" ]; then
    find_window 2>/dev/null
    screen_seen
    sample=$(rss)
    [ -n "$sample" ] && last_rss=$sample
    sample=$(heap)
    [ -n "$sample" ] && last_heap=$sample
    echo "$((SECONDS - started)) $screen ${width:-?}x${height:-?} $last_rss $last_heap" >>"$memory_log"
    next_sample=$((SECONDS + 5))
    if [ "$SECONDS" -ge "$next_word" ]; then  # a line now and then: a stuck run shows where
      echo "monkey run: $((SECONDS - started)) s, $sent keys sent, resident size $last_rss kB, live heap $last_heap kB"
      next_word=$((SECONDS + 60))
    fi

  fi
done
release_all
sanitizer_report() { grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:|Sanitizer:DEADLYSIGNAL' "$errors"; }
kill -0 "$pid" 2>/dev/null || {
  wait "$pid"
  code=$?
  grep -vE '^(Setting vertical sync|Failed to load)' "$errors" | head -80 >&2
  sanitizer_report && fail "sanitizer report after $((SECONDS - started)) s (seed $seed)"
  fail "the game ended by itself (code $code) after $((SECONDS - started)) s (seed $seed)"
}
sample=$(rss)
[ -n "$sample" ] && last_rss=$sample
sample=$(heap)
[ -n "$sample" ] && last_heap=$sample
played=$((SECONDS - started))

find_window || fail "the window is gone"
bounded 10 "$xclose" "$win"
wait_exit "$pid" 60
code=$?

gap=$(awk 'NR > 1 && $1 - last > max { max = $1 - last } { last = $1 } END { print max + 0 }' "$stamps")
frames=$(wc -l <"$stamps")
echo "monkey run: seed $seed, $played s of play, $sent keys sent, $frames frames, longest frame gap $gap ms," \
  "resident size first $first_rss kB, last $last_rss kB; live heap first $first_heap kB, last $last_heap kB;" \
  "samples in play $seen_play, options $seen_options, controls $seen_controls;" \
  "X tools ended for not answering: $(wc -l <"$stalls")"
if sanitizer_report; then
  grep -vE '^(Setting vertical sync|Failed to load)' "$errors" | head -80 >&2
  fail "sanitizer report (seed $seed)"
fi
[ "$code" -eq 0 ] || { tail -40 "$errors" >&2; fail "the close request ended the game with code $code (seed $seed)"; }
if [ "$gap" -gt 1000 ]; then
  awk 'NR == 1 { first = $1 } NR > 1 && $1 - last > 1000 { printf "a %d ms gap before frame %d, %.1f s after the first\n", $1 - last, NR, ($1 - first) / 1000 } { last = $1 }' "$stamps" >&2
  fail "a frame gap of $gap ms (seed $seed)"
fi
memory_grew() {
  echo "memory samples (seconds, screen, window, resident kB, live heap kB):" >&2
  cat "$memory_log" >&2
  fail "$1 (seed $seed)"
}
if [ "${first_heap:-0}" -gt 0 ]; then
  [ "$last_heap" -le $((first_heap * 110 / 100)) ] ||
    memory_grew "the live heap grew from $first_heap kB to $last_heap kB"
  [ "$last_rss" -le $((first_rss * 125 / 100)) ] ||
    memory_grew "the resident size grew from $first_rss kB to $last_rss kB"
else
  [ "$last_rss" -le $((first_rss * 110 / 100)) ] ||
    memory_grew "memory grew from $first_rss kB to $last_rss kB"
fi
echo "monkey run: ok"
