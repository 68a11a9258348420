#!/usr/bin/env bash
# Watching a kept game again. A game kept three seconds before its time-up
# (played by the session driver, its clock a second a frame) is continued and
# reaches its time-up. On the best games' table Down chooses its entry (the
# row yellow on black), Return plays it back in the window (the playback's
# band along the picture's bottom), and Escape brings the table back with
# the same entry chosen.
set -u
binary=$1 run_dir=$2 xclose=$3
. "$(dirname "$0")/lib.bash"
scratch
cd "$run_dir"
kept=$HOME/.local/state/zorbelline
mkdir -p "$kept"
./zorb_session_driver nearend "$kept/unfinished.session" >/dev/null 2>"$scratch/driver.err" ||
  fail "no game near its time-up: $(tail -n 3 "$scratch/driver.err")"

# The table's first row, the playback's band (its yellow words), as rectangles X Y W H.
row=(93 166 466 13)
band=(0 458 640 22)

launch "$scratch/err"
win=$(wait_window "$pid") || fail "no window: $(head -c 500 "$scratch/err")"
point_at "$win"
wait_colour "$win" "$scratch/offer.png" 60 112 410 416 15 '#FFFF00' 1000 || fail "no offer to continue"
hold c
wait_colour "$win" "$scratch/paused.png" 60 40 30 560 330 '#FFFF00' 300 || fail "not restored paused"
hold space
# The time-up table, waiting for a key: its PRESS ANY KEY prompt.
wait_colour "$win" "$scratch/table.png" 60 193 384 240 17 '#C0C0C0' 20 || fail "no time-up table"
[ "$(count "$scratch/table.png" "${row[@]}" '#FFFF00')" -eq 0 ] || fail "an entry chosen before any key"
[ -n "$(ls "$kept"/game-*.session 2>/dev/null)" ] || fail "the game's recording not kept with its entry"

hold Down
wait_colour "$win" "$scratch/chosen.png" 60 "${row[@]}" '#FFFF00' 100 || fail "Down chose no entry"
hold Return
wait_colour "$win" "$scratch/playback.png" 60 "${band[@]}" '#FFFF00' 50 || fail "Return played nothing back"
wait_frames 5 || fail "the playback stopped"
hold Escape
wait_colour "$win" "$scratch/back.png" 60 "${row[@]}" '#FFFF00' 100 || fail "Escape did not bring the table back with the entry chosen"
[ "$(count "$scratch/back.png" "${band[@]}" '#FFFF00')" -eq 0 ] || fail "the playback's band stays on the table"

"$xclose" "$win"
wait_exit "$pid" >/dev/null
said=$(grep -v -e 'vertical sync' -e 'alc_cleanup' "$scratch/err")
[ -z "$said" ] || fail "the game said: $said"
echo "ok: a kept game chosen on the time-up table, played back, and the table back with it chosen"
