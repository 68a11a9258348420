#!/usr/bin/env bash
# A game is never lost. A game played for about 30 s is closed (its window
# closed); the next start offers to continue it, and C restores it paused:
# its timer, score, hero, hostage, ants and view are those of the closed game,
# as `--replay FILE --check` of its recording tells them. A key resumes it.
# The same after SIGTERM and after SIGHUP. A damaged recording is said in one
# line and kept aside, and a new game starts.
set -u
binary=$1 run_dir=$2 xclose=$3
. "$(dirname "$0")/lib.bash"
scratch
cd "$run_dir"
kept=$HOME/.local/state/zorbelline
n=0

# report RECORDING NAME: the state the recording ends in, into $scratch/NAME.
report() {
  "$binary" --replay "$1" --check >"$scratch/$2" 2>"$scratch/$2.err" || fail "$2: --check failed: $(cat "$scratch/$2.err")"
  grep -q '^timer ' "$scratch/$2" || fail "$2: no state reported"
}
# what a restore brings back: every line of a report but the game's state and the frame count.
held() { grep -v -e '^state ' -e '^frames ' "$scratch/$1"; }
state_of() { sed -n 's/^state //p' "$scratch/$1"; }
# what game N said, but for SFML's and OpenAL's own words.
said() { grep -v -e 'vertical sync' -e 'alc_cleanup' "$scratch/err$1"; }

# start: a game, its window in $win, focused.
start() {
  n=$((n + 1))
  launch "$scratch/err$n"
  win=$(wait_window "$pid") || fail "game $n: no window: $(head -c 500 "$scratch/err$n")"
  point_at "$win"
}
# continue_last: the offer seen on the question screen, C pressed, the game restored paused.
continue_last() {
  start
  wait_colour "$win" "$scratch/offer$n.png" 60 112 410 416 15 '#FFFF00' 1000 || fail "game $n: no offer to continue"
  hold c
  wait_colour "$win" "$scratch/paused$n.png" 60 40 30 560 330 '#FFFF00' 300 || fail "game $n: not restored paused"
}
# walk N: W held (and D for a turn) while the game shows about N frames.
walk() {
  hold_for w "$1"
  hold d
  hold_for w "$1"
}
# end_by HOW: the window closed, or a signal sent; the game's end waited for.
end_by() {
  case $1 in
    close) "$xclose" "$win" ;;
    *) kill "-$1" "$pid" ;;
  esac
  wait_exit "$pid" >/dev/null
  [ -f "$kept/unfinished.session" ] || fail "game $n ended by $1: no unfinished game kept"
}
# restored_as NAME: the restored game, closed while paused, is the game of report NAME.
restored_as() {
  end_by close
  report "$kept/unfinished.session" "restored$n"
  [ "$(state_of "restored$n")" = Paused ] || fail "game $n: restored as $(state_of "restored$n"), not paused"
  diff <(held "$1") <(held "restored$n") >&2 || fail "game $n: not restored as the game closed ($1)"
}

# About 30 s of play (10 frames a second), then the window closed.
start
into_play "$win" "$scratch"
walk 140
end_by close
report "$kept/unfinished.session" closed
continue_last
restored_as closed

# A key resumes the game; it is played on, and the game is killed.
for signal in TERM HUP; do
  continue_last
  hold space
  walk 10
  end_by "$signal"
  report "$kept/unfinished.session" "$signal"
  [ "$(state_of "$signal")" != Paused ] || fail "after SIG$signal: a key did not resume the restored game"
  continue_last
  restored_as "$signal"
done
for i in $(seq 1 "$n"); do
  [ -z "$(said "$i")" ] || fail "game $i said: $(said "$i")"
done

# A damaged recording: one line, a new game, the recording kept aside.
printf 'ZORBSESS\003not a session' >"$kept/unfinished.session"
start
wait_colour "$win" "$scratch/offer-damaged.png" 60 112 410 416 15 '#FFFF00' 1000 || fail "no offer to continue"
hold c
wait_frames 40 || fail "the game ended after a damaged recording"
wait_colour "$win" "$scratch/new.png" 60 160 385 320 15 '#FFFF00' 0 || fail "no question of a new game"
[ "$(count "$scratch/new.png" 112 410 416 15 '#FFFF00')" -eq 0 ] || fail "a damaged game offered again"
[ "$(said "$n" | wc -l)" -eq 1 ] && said "$n" | grep -q 'cannot be continued' ||
  fail "a damaged recording not said in one line: $(said "$n")"
cmp -s "$kept/unfinished.session.bad" <(printf 'ZORBSESS\003not a session') || fail "the damaged recording not kept aside"
"$xclose" "$win"
wait_exit "$pid" >/dev/null
echo "ok: restored after the window closed, SIGTERM and SIGHUP; a damaged recording kept aside"
