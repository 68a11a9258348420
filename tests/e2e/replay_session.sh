#!/usr/bin/env bash
# Records a session played with real key presses, replays it in its window
# (at the recorded pace and with --fast) and checks that the replay shows the
# same pixels at the same frames and ends in the same state as the recorded
# game, and says nothing on its error stream (the recording of a game that
# ended normally has its end mark); closing a replay's window ends it.
set -u
binary=$1 run_dir=$2 xclose=$3
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.bash"
scratch
work=$scratch
frames=5,20,40,50,62,70,80,90,100,110,120,130,140,150,160,170,180
mkdir -p "$work/recorded"
cd "$run_dir"

# replay_quiet FILE: a replay's error stream holds nothing but the lines SFML
# and OpenAL Soft print on this machine (vertical sync cannot be set; the
# audio device is left open at exit): the session of a game that ended
# normally has its end mark and plays as recorded.
replay_quiet() {
  local said
  said=$(grep -v -e 'vertical sync' -e 'alc_cleanup: 1 device not closed' "$1")
  [ -z "$said" ] || { echo "$said" >&2; return 1; }
}

# end_mark FILE: the count of frames in the end mark the session file ends
# with ('X', the payload's length, the count as a varint, a 4-byte checksum);
# false when the file does not end with one.
end_mark() {
  local bytes n i j len count shift
  bytes=($(tail -c 16 "$1" | od -An -v -tu1))
  n=${#bytes[@]}
  for len in 1 2 3; do
    i=$((n - 4 - len - 2))
    [ "$i" -ge 0 ] || continue
    [ "${bytes[i]}" -eq 88 ] && [ "${bytes[i+1]}" -eq "$len" ] || continue
    count=0 shift=0
    for ((j = i + 2; j < i + 2 + len; j++)); do count=$((count | (bytes[j] & 127) << shift)); shift=$((shift + 7)); done
    echo "$count"
    return 0
  done
  return 1
}

game_output=$work/recorded.state
launch "$work/record.err" --record "$work/s.session" --check --shots "$work/recorded" --shot-frames "$frames"
game_output=""
win=$(wait_window "$pid") || fail "no window titled Zorbelline"
point_at "$win"
wait_colour "$win" "$work/screen.png" 60 160 385 320 15 '#FFFF00' 0 || fail "no question"
hold b
wait_colour "$win" "$work/screen.png" 60 193 384 240 17 '#C0C0C0' 20 || fail "no prompt on the story screen"
hold space
wait_frames 10
hold_for w 15
hold a
hold_for w 8
hold 4
wait_frames 5
hold Escape
hold Down
hold Right
hold Escape
for _ in 1 2 3 4 5 6 7; do hold Down; done  # past SCALE, OUTLINES and GUIDE
hold Return   # RETURN: the window is made again, and play goes on
wait_frames 6
hold_for w 6
win=$(wait_window "$pid") || fail "no window after RETURN"
"$xclose" "$win"
wait_exit "$pid"
code=$?
[ "$code" -eq 0 ] || { cat "$work/record.err" >&2; fail "the recording game ended with status $code"; }
echo "recorded: $(stat -c %s "$work/s.session") bytes, $(head -1 "$work/recorded.state")"
# The game ended normally (its window closed): the file ends with its end mark,
# counting every frame from frame 0.
last=$(sed -n 's/^frames //p' "$work/recorded.state")
marked=$(end_mark "$work/s.session") || fail "the session of a game closed normally has no end mark"
[ "$marked" = "$((last + 1))" ] || fail "the end mark counts $marked frames, the game played $((last + 1))"

# The replay in its window, at the recorded pace and with --fast; it ends by itself.
for mode in paced fast; do
  mkdir -p "$work/$mode"
  launch "$work/replay.err" --replay "$work/s.session" $([ "$mode" = fast ] && echo --fast) \
    --shots "$work/$mode" --shot-frames "$frames"
  wait_exit "$pid"
  code=$?
  [ "$code" -eq 0 ] || { cat "$work/replay.err" >&2; fail "the $mode replay ended with status $code"; }
  replay_quiet "$work/replay.err" || fail "the $mode replay of a normally ended recording wrote to its error stream"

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
replay_quiet "$work/check.err" || fail "the --check replay of a normally ended recording wrote to its error stream"
diff -u "$work/recorded.state" "$work/replayed.state" || fail "the replay ends in another state than the recording"
# Closing the window of a replay ends it, with status 0.
launch /dev/null --replay "$here/../replays/timeup.session"
win=$(wait_window "$pid") || fail "no window for the replay"
wait_frames 5 || fail "the replay ended before it was closed"
"$xclose" "$win"
wait_exit "$pid"
code=$?
[ "$code" -eq 0 ] || fail "closing the replay's window ended it with status $code"

echo "replay session: $compared frames alike (${#play[@]} of them in play), same final state"
