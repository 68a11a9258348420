#!/usr/bin/env bash
# The installed game: `cmake --install` into a temporary prefix (DESTDIR),
# the command line (--help, --version, an unknown option), the menu entry
# and AppStream metadata pass their validators, and the installed game
# started from an unrelated working directory opens its window with the
# intro and its icon, keeps the icon when the options re-create the window,
# and ends with code 0 on a close request.
set -u
binary=$1 run_dir=$2 xclose=$3 build_dir=${4:-$2/..}
. "$(dirname "$0")/lib.bash"
work=$(mktemp -d)
pid=""
# A failed check leaves no game behind (it would hold the test's output open).
trap 'code=$?; [ -n "${KEEP_SHOTS:-}" ] && cp "$work"/*.png "$KEEP_SHOTS"/ 2>/dev/null; end_games "$code"; rm -rf "$work"' EXIT

prefix=/opt/zorbelline-test
root=$work/root
DESTDIR=$root cmake --install "$build_dir" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; fail "cmake --install failed"; }
# The program's and the data's folders as this build was configured.
setting() { sed -n "s/^$1:PATH=//p" "$build_dir/CMakeCache.txt"; }
bindir=$(setting CMAKE_INSTALL_BINDIR) datadir=$(setting ZORB_INSTALL_DATADIR)
[ -n "$bindir" ] && [ -n "$datadir" ] || fail "no install folders in $build_dir/CMakeCache.txt"
installed=$root$prefix/$bindir/zorbelline
share=$root$prefix/share
binary=$installed  # for the backtrace of a crash
[ -x "$installed" ] || fail "no program at $prefix/$bindir/zorbelline"

for file in fonts/zxspectr.ttf images/Cubo1.png images/story.png images/icon.png sounds/music.wav; do
  [ -f "$root$prefix/$datadir/$file" ] || fail "not installed: $prefix/$datadir/$file"
done
for file in man/man6/zorbelline.6.gz applications/org.zorbelline.Zorbelline.desktop \
            metainfo/org.zorbelline.Zorbelline.metainfo.xml doc/zorbelline/copyright; do
  [ -f "$share/$file" ] || fail "not installed: $prefix/share/$file"
done
for size in 16 32 48 64 128 256; do
  icon=$share/icons/hicolor/${size}x${size}/apps/zorbelline.png
  [ -f "$icon" ] || fail "no ${size}px icon"
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "the ${size}px icon is $(identify -format '%wx%h' "$icon")"
done
zcat "$share/man/man6/zorbelline.6.gz" | grep -q '^\.TH ZORBELLINE 6 ' || fail "the manual page is not in section 6"

# The menu entry and the metadata, checked as the desktop checks them, and
# pointing at the installed program and icon.
desktop=$share/applications/org.zorbelline.Zorbelline.desktop
metainfo=$share/metainfo/org.zorbelline.Zorbelline.metainfo.xml
desktop-file-validate "$desktop" >"$work/dfv.log" 2>&1 || { cat "$work/dfv.log" >&2; fail "desktop-file-validate"; }
[ ! -s "$work/dfv.log" ] || { cat "$work/dfv.log" >&2; fail "desktop-file-validate has remarks"; }
appstreamcli validate --no-net "$metainfo" >"$work/as.log" 2>&1 || { cat "$work/as.log" >&2; fail "appstreamcli validate"; }
grep -qx 'Categories=Game;ActionGame;' "$desktop" || fail "menu entry categories"
[ -x "$root$prefix/$bindir/$(sed -n 's/^Exec=//p' "$desktop")" ] || fail "Exec= is not the installed program"
[ -f "$share/icons/hicolor/48x48/apps/$(sed -n 's/^Icon=//p' "$desktop").png" ] || fail "Icon= names no installed icon"

# The command line. Without a display, an attempt to open a window would fail.
elsewhere=$work/elsewhere
mkdir -p "$elsewhere"
cd "$elsewhere"
env -u DISPLAY "$installed" --help >"$work/help.out" 2>"$work/help.err"
code=$?
[ "$code" -eq 0 ] || fail "--help ended with code $code: $(cat "$work/help.err")"
grep -q '^Usage: zorbelline' "$work/help.out" || fail "--help prints no usage"
grep -q -- '--version' "$work/help.out" || fail "--help does not list --version"
env -u DISPLAY "$installed" --version >"$work/version.out" 2>&1
code=$?
[ "$code" -eq 0 ] || fail "--version ended with code $code"
version=$(sed -n 's/^zorbelline \([0-9][0-9.]*\)$/\1/p' "$work/version.out")
[ -n "$version" ] || fail "--version printed: $(cat "$work/version.out")"
grep -q "<release version=\"$version\"" "$metainfo" || fail "no release $version in the metadata"
env -u DISPLAY "$installed" --no-such-option >"$work/bad.out" 2>"$work/bad.err"
code=$?
[ "$code" -eq 2 ] || fail "an unknown option ended with code $code, not 2"
[ "$(head -n 1 "$work/bad.err")" = "zorbelline: unknown option '--no-such-option'" ] ||
  fail "unknown option message: $(head -n 1 "$work/bad.err")"
grep -q '^Usage: zorbelline' "$work/bad.err" || fail "no usage after an unknown option"
[ ! -s "$work/bad.out" ] || fail "an unknown option printed to standard output"

# icon_size WINDOW -> the size of the window's icon, e.g. "64x64", or nothing.
icon_size() {
  xprop -id "$1" 32c _NET_WM_ICON 2>/dev/null | sed -n 's/^_NET_WM_ICON(CARDINAL) = \([0-9]*\), \([0-9]*\),.*/\1x\2/p'
}

# The game, from a folder with none of its files.
launch "$work/game.stderr"
win=$(wait_window "$pid") || { tail -20 "$work/game.stderr" >&2; fail "no window from the installed game"; }
point_at "$win"
# The first frames may not be drawn yet when the window maps.
wait_drawn "$win" "$work/intro.png" || fail "the intro shows nothing but black"
[ "$(identify -format '%wx%h' "$work/intro.png")" = "640x480" ] || fail "the window is not 640x480"
[ "$(icon_size "$win")" = "64x64" ] || fail "the window has no 64x64 icon: '$(icon_size "$win")'"

# Into play, then RETURN on the options screen re-creates the window.
into_play "$win" "$work"
hold Escape
wait_colour "$win" "$work/options.png" 60 0 0 40 40 '#00C0C0' 1000 || fail "no options panel"
for _ in 1 2 3 4 5 6 7 8; do hold Down; done  # to RETURN (past SCALE, OUTLINES and GUIDE)
hold Return
kill -0 "$pid" 2>/dev/null || fail "the game ended on RETURN"
win=$(wait_window "$pid") || fail "no window after RETURN"
xdotool mousemove --window "$win" 320 240
wait_colour "$win" "$work/play.png" 60 0 384 640 72 '#FF00FF' 1000 || fail "RETURN did not lead back to play"
[ "$(icon_size "$win")" = "64x64" ] || fail "the re-created window lost its icon: '$(icon_size "$win")'"
[ -z "${KEEP_SHOTS:-}" ] || xprop -id "$win" >"$KEEP_SHOTS/xprop.txt"

"$xclose" "$win"
wait_exit "$pid"
code=$?
[ "$code" -eq 0 ] || fail "a close request ended the installed game with code $code"
[ -z "$(ls -A "$elsewhere")" ] || fail "the game left files in its working directory: $(ls -A "$elsewhere")"
echo "install: ok"
