#!/usr/bin/env bash
# Records a session played with real key presses, replays it in its window
# (at the recorded pace and with --fast) and checks that the replay shows the
# same pixels at the same frames and ends in the same state as the recorded
# game; closing a replay's window ends it.
set -u
binary=$1 run_dir=$2 xclose=$3
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.bash"
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
frames=5,20,40,50,62,70,80,90,100,110,120,130,140,150,160,170,180
mkdir -p "$work/recorded"
cd "$run_dir"

"$binary" --record "$work/s.session" --check --shots "$work/recorded" --shot-frames "$frames" \
  >"$work/recorded.state" 2>"$work/record.err" &
pid=$!
win=$(wait_window "$pid") || fail "no window titled Zorbelline"
xdotool mousemove --window "$win" 320 240
xdotool windowfocus "$win" 2>/dev/null || true
sleep 4.5
hold b
sleep 1.6
hold space
sleep 1
xdotool keydown w; sleep 1.5; xdotool keyup w
hold a
xdotool keydown w; sleep 0.8; xdotool keyup w
hold 4
sleep 0.5
hold Escape
hold Down
hold Right
hold Escape
for _ in 1 2 3 4; do hold Down; done
hold Return   # RETURN: the window is made again, and play goes on
sleep 0.6
xdotool keydown w; sleep 0.6; xdotool keyup w
win=$(wait_window "$pid") || fail "no window after RETURN"
"$xclose" "$win"
wait_exit "$pid" 20
code=$?
pid=""
[ "$code" -eq 0 ] || { cat "$work/record.err" >&2; fail "the recording game ended with status $code"; }
echo "recorded: $(stat -c %s "$work/s.session") bytes, $(head -1 "$work/recorded.state")"

# The replay in its window, at the recorded pace and with --fast; it ends by itself.
for mode in paced fast; do
  mkdir -p "$work/$mode"
  "$binary" --replay "$work/s.session" $([ "$mode" = fast ] && echo --fast) \
    --shots "$work/$mode" --shot-frames "$frames" 2>"$work/replay.err" &
  pid=$!
  wait_exit "$pid" 120
  code=$?
  pid=""
  [ "$code" -eq 0 ] || { cat "$work/replay.err" >&2; fail "the $mode replay ended with status $code"; }

  compared=0
  for shot in "$work"/recorded/frame-*.png; do
    name=$(basename "$shot")
    [ -f "$work/$mode/$name" ] || fail "the $mode replay has no $name"
    differing=$(compare -metric AE "$shot" "$work/$mode/$name" null: 2>&1) || true
    [ "$differing" = "0" ] || fail "$name: $differing pixels differ between the recording and the $mode replay"
    compared=$((compared + 1))
  done
done
[ "$compared" -ge 12 ] || fail "only $compared frames were recorded"
# The pictures compared show the game: the story, play with its panel, the options.
# (The game saves its frames with an alpha channel; the colours are counted without it.)
convert "$work/recorded/frame-5.png" -alpha off "$work/opaque.png"
[ "$(count "$work/opaque.png" 0 0 640 480 '#000000')" -lt 300000 ] || fail "frame 5 shows no intro"
play=()
for shot in "$work"/recorded/frame-*.png; do
  convert "$shot" -alpha off "$work/opaque.png"
  [ "$(count "$work/opaque.png" 0 384 640 72 '#FF00FF')" -gt 1000 ] && play+=("$shot")
done
[ "${#play[@]}" -ge 4 ] || fail "only ${#play[@]} of the frames compared show play"
moved=$(compare -metric AE "${play[0]}" "${play[1]}" null: 2>&1) || true
[ "$moved" != "0" ] || fail "$(basename "${play[0]}") and $(basename "${play[1]}") look the same: nothing moved"

"$binary" --replay "$work/s.session" --check >"$work/replayed.state" 2>"$work/check.err" ||
  { cat "$work/check.err" >&2; fail "--check failed"; }
diff -u "$work/recorded.state" "$work/replayed.state" || fail "the replay ends in another state than the recording"
# Closing the window of a replay ends it, with status 0.
"$binary" --replay "$here/../replays/timeup.session" 2>/dev/null &
pid=$!
win=$(wait_window "$pid") || fail "no window for the replay"
sleep 1
"$xclose" "$win"
wait_exit "$pid" 20
code=$?
pid=""
[ "$code" -eq 0 ] || fail "closing the replay's window ended it with status $code"

echo "replay session: $compared frames alike (${#play[@]} of them in play), same final state"
