#!/usr/bin/env bash
# Whatever stands in place of the settings file, the game starts, says at most
# three lines, plays with the defaults where an entry was bad (the settings
# --record --check prints) and leaves the file as it was; a setting changed
# then moves the bad file aside. A write cut short (a full disk) leaves the old
# file whole, is said in one line naming it, and play goes on.
set -u
binary=$1 run_dir=$2 xclose=$3
. "$(dirname "$0")/lib.bash"
scratch
work=$scratch
folder=$HOME/.config/zorbelline
settings=$folder/settings
mkdir -p "$folder"
cd "$run_dir"

# said FILE: the lines the game wrote to its error stream (SFML's and OpenAL's own apart).
said() { grep -v -e 'vertical sync' -e 'alc_cleanup' "$1"; }
# what_is PATH: the kind and contents of what stands there.
what_is() { if [ -f "$1" ]; then md5sum <"$1"; else stat -c %F "$1"; fi; }

# One case: NAME, the settings the game must play with, and how to make the file.
check_case() {
  local name=$1 expected=$2 before
  before=$(what_is "$settings")
  game_output=$work/state
  launch "$work/err" --record "$work/s.session" --check
  game_output=""
  win=$(wait_window "$pid") || fail "$name: no window: $(cat "$work/err")"
  wait_frames 5 || fail "$name: the game stopped"
  "$xclose" "$win"
  wait_exit "$pid" || fail "$name: the game ended with status $?: $(cat "$work/err")"
  [ "$(said "$work/err" | wc -l)" -le 3 ] || fail "$name: more than three lines: $(said "$work/err")"
  grep -qx "settings $expected fullscreen 0" "$work/state" || fail "$name: plays with $(grep '^settings' "$work/state")"
  [ "$(what_is "$settings")" = "$before" ] || fail "$name: the file was changed without a setting changed"
  echo "ok   $name: $(said "$work/err" | head -1)"
  rm -rf "$settings"
}

defaults="volume 50 damage 1 radius 2"
head -c 3000 /dev/urandom >"$settings"; check_case "garbage bytes" "$defaults"
: >"$settings"; check_case "an empty file" "$defaults"
mkdir "$settings"; check_case "a folder" "$defaults"
mkfifo "$settings"; check_case "a pipe" "$defaults"
head -c 10485760 /dev/zero | tr '\0' 'v' >"$settings"; check_case "10 MiB" "$defaults"
printf 'speed = 9\ndamage = 4\nvolumen = 20\n' >"$settings"; check_case "unknown names" "volume 50 damage 4 radius 2"
printf 'volume = 35\ndamage = 3\nradius = 4\n' >"$settings"; check_case "values off their steps" "volume 50 damage 3 radius 2"
printf 'key_forward = Up\nkey_jump = Up\nradius = 1\n' >"$settings"; check_case "one key bound twice" "volume 50 damage 1 radius 1"
printf 'damage = 3\n\x00\x01\x02' >"$settings"; check_case "truncated, binary tail" "volume 50 damage 3 radius 2"

# change_volume: into play, VOLUMEN 50 -> 60 and RETURN.
change_volume() {
  win=$(wait_window "$pid") || fail "no window: $(cat "$work/err")"
  point_at "$win"
  into_play "$win" "$work"
  hold Escape
  wait_colour "$win" "$work/options.png" 60 0 0 40 40 '#00C0C0' 1000 || fail "no options panel"
  hold Right
  marker_to "$win" "$work/return.png" 326 || fail "the marker never reached RETURN"
  hold Return
  win=$(wait_window "$pid") || fail "no window after RETURN: $(cat "$work/err")"
  wait_frames 3
}

# A setting changed: the damaged file is kept aside, a new one written.
head -c 3000 /dev/urandom >"$settings"
cp "$settings" "$work/garbage"
launch "$work/err"
change_volume
cmp -s "$settings.bad" "$work/garbage" || fail "the damaged file was not kept aside as settings.bad"
grep -qx 'volume = 60' "$settings" || fail "no new settings file: $(cat "$settings")"
"$xclose" "$win"
wait_exit "$pid" || fail "the game ended with status $?"
echo "ok   kept aside: $(ls "$folder")"

# A write cut short: the settings folder is a full disk (a tmpfs of one 4 KiB
# page, holding the old file), when this machine lets us mount one. (A file
# size limit would stop the frame stamps too; the unit tests cut writes short
# with ulimit -f and a failing write call.)
rm -rf "$folder"
mkdir -p "$folder"
if mount -t tmpfs -o size=4k tmpfs "$folder" 2>/dev/null; then
  trap 'umount "$folder" 2>/dev/null; end_games' EXIT
  printf 'damage = 3\n' >"$settings"
  launch "$work/err"
  change_volume
  kill -0 "$pid" 2>/dev/null || fail "the game ended on a write that failed"
  [ "$(cat "$settings")" = "damage = 3" ] || fail "the old file is not whole: $(cat "$settings")"
  # settings.lock: taken while the file is read again and written.
  [ "$(ls "$folder" | grep -vx settings.lock)" = settings ] || fail "a temporary file was left: $(ls "$folder")"
  said "$work/err" | grep -q "^zorbelline: $settings: cannot be written" || fail "no line naming the file: $(said "$work/err")"
  [ "$(said "$work/err" | wc -l)" -eq 1 ] || fail "more than one line: $(said "$work/err")"
  "$xclose" "$win"
  wait_exit "$pid" || fail "the game ended with status $?"
  echo "ok   cut short: $(said "$work/err")"
else
  echo "skipped: a write cut short (no tmpfs can be mounted here)"
fi
echo "damaged settings: ok"
