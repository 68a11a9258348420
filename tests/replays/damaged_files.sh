#!/usr/bin/env bash
# Session files that cannot be played: each gets one line on the error stream
# naming the file, exit status 2, and nothing replayed (no final state printed).
set -u
binary=$1 run_dir=$2 good=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$run_dir"
size=$(stat -c %s "$good")
failures=0

damaged() {  # NAME: the file is made by the commands on stdin
  local name=$1 file=$work/$1.session
  ( cd "$work" && bash ) || { echo "cannot make $name" >&2; exit 1; }
}
expect_refused() {  # NAME PATH WORDS: the message must contain WORDS
  local name=$1 path=$2 words=$3
  # Generous limit: only a hang (a pipe or device read to no end) meets it.
  timeout 60 "$binary" --replay "$path" --check >"$work/out" 2>"$work/err"
  local status=$?
  grep -v 'vertical sync' "$work/err" >"$work/err.lines"
  local lines
  lines=$(wc -l <"$work/err.lines")
  if [ "$status" -ne 2 ] || [ "$lines" -ne 1 ] || [ -s "$work/out" ] || ! grep -q -- "$path" "$work/err.lines" ||
     ! grep -qi -- "$words" "$work/err.lines"; then
    echo "FAIL $name: status $status, $lines error lines, $(wc -c <"$work/out") bytes of state:" >&2
    cat "$work/err.lines" >&2
    failures=$((failures + 1))
  else
    echo "ok   $name: $(cat "$work/err.lines")"
  fi
}

cp "$good" "$work/good.session"
: >"$work/empty.session"
printf 'frames 12\nstate Playing\n' >"$work/text.session"
# The format version is the byte after the 8-byte magic.
{ head -c 8 "$good"; printf '\x04'; tail -c +10 "$good"; } >"$work/version4.session"
head -c 9 "$good" >"$work/no-header.session"
head -c 14 "$good" >"$work/cut-header.session"
head -c $((size / 2)) "$good" >"$work/cut-frame.session"
head -c $((size - 1)) "$good" >"$work/cut-end.session"
# One byte in the middle of the frames, changed.
cp "$good" "$work/flipped.session"
offset=$((size / 2))
byte=$(od -An -tu1 -j "$offset" -N1 "$good" | tr -d ' ')
printf "$(printf '\\%03o' $(( (byte + 1) % 256 )))" | dd of="$work/flipped.session" bs=1 seek="$offset" conv=notrunc status=none
{ cat "$good"; printf 'more'; } >"$work/trailing.session"
# A record of a kind that does not exist where the first frame should be.
header_end=$(( 9 + 2 + $(od -An -tu1 -j 10 -N1 "$good" | tr -d ' ') + 4 ))
{ head -c "$header_end" "$good"; printf 'Q'; tail -c +$((header_end + 2)) "$good"; } >"$work/unknown-record.session"

expect_refused missing "$work/missing.session" "cannot open"
expect_refused empty "$work/empty.session" "empty"
expect_refused "not a session" "$work/text.session" "not a Zorbelline session"
expect_refused "other format version" "$work/version4.session" "format version 4"
expect_refused "no header" "$work/no-header.session" "truncated"
expect_refused "cut in the header" "$work/cut-header.session" "truncated"
expect_refused "cut in a frame" "$work/cut-frame.session" "truncated"
expect_refused "cut in the end mark" "$work/cut-end.session" "truncated: the file ends inside the end mark"
expect_refused "a changed byte" "$work/flipped.session" "corrupt"
expect_refused "bytes after the end" "$work/trailing.session" "corrupt"
expect_refused "unknown record" "$work/unknown-record.session" "corrupt"
# Not a file a session could be in: read nothing, wait for nothing.
mkfifo "$work/pipe.session"
mkdir "$work/folder.session"
cp "$good" "$work/huge.session"
truncate -s $((16 * 1024 * 1024 + 1)) "$work/huge.session"  # sparse: nothing written
expect_refused "a named pipe with no writer" "$work/pipe.session" "not a regular file"
expect_refused "a device without end" /dev/zero "not a regular file"
expect_refused "a folder" "$work/folder.session" "folder"
expect_refused "larger than any session" "$work/huge.session" "larger.*than any session"
# A working folder deleted under the player's shell: relative names cannot be found.
mkdir "$work/gone"
for mode in --record --replay; do
  (cd "$work/gone" && rmdir "$work/gone" && exec timeout 60 "$binary" $mode rel.session) >"$work/out" 2>"$work/err"
  status=$?
  if [ "$status" -ne 2 ] || [ "$(wc -l <"$work/err")" -ne 1 ] || ! grep -q "^zorbelline: rel.session: .*working folder" "$work/err"; then
    echo "FAIL $mode in a deleted working folder: status $status:" >&2
    cat "$work/err" >&2
    failures=$((failures + 1))
  else
    echo "ok   $mode in a deleted working folder: $(cat "$work/err")"
  fi
  mkdir "$work/gone"
done

# The undamaged copy plays.
"$binary" --replay "$work/good.session" --check >"$work/out" 2>/dev/null || { echo "FAIL: the good copy does not play" >&2; failures=$((failures + 1)); }
[ "$failures" -eq 0 ] || exit 1
echo "damaged session files: all refused"
