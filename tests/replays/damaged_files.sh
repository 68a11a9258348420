#!/usr/bin/env bash
# Session files that cannot be played or recorded to: each gets one line on
# the error stream naming the file, exit status 2, and nothing replayed (no
# final state printed). A file cut short or damaged in its last record plays
# up to its last whole frame, with one line saying where and why it stops.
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
expect_refused() {  # NAME PATH WORDS [--record]: the message must contain WORDS
  local name=$1 path=$2 words=$3 mode=${4:---replay}
  # Generous limit: only a hang (a pipe or device read to no end, or opened with no reader) meets it.
  timeout 60 "$binary" "$mode" "$path" --check >"$work/out" 2>"$work/err"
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
{ head -c 8 "$good"; printf '\x05'; tail -c +10 "$good"; } >"$work/version5.session"
head -c 9 "$good" >"$work/no-header.session"
head -c 14 "$good" >"$work/cut-header.session"
head -c $((size / 2)) "$good" >"$work/cut-frame.session"
head -c $((size - 1)) "$good" >"$work/cut-end.session"
# The last frame's checksum changed in a copy without its end mark; a frame
# of 10001 "no more events" where the first frame should be.
python3 - "$good" "$work" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
frames = data[:data.rindex(b"X")]  # the end mark is the last record
open(sys.argv[2] + "/damaged-last.session", "wb").write(frames[:-1] + bytes([frames[-1] ^ 1]))
header_end = 9 + 2 + data[10] + 4
payload = bytes([2]) * 10001
def varint(n):
    out = b""
    while n >= 0x80:
        out += bytes([n & 0x7f | 0x80])
        n >>= 7
    return out + bytes([n])
h = 2166136261
for c in b"F" + payload:
    h = ((h ^ c) * 16777619) & 0xffffffff
open(sys.argv[2] + "/too-full.session", "wb").write(
    data[:header_end] + b"F" + varint(len(payload)) + payload + h.to_bytes(4, "little"))
PY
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
expect_refused "other format version" "$work/version5.session" "format version 5"
expect_refused "no header" "$work/no-header.session" "truncated"
expect_refused "cut in the header" "$work/cut-header.session" "truncated"
expect_refused "a frame of more items than a frame can hold" "$work/too-full.session" "more than 10000 items"
expect_refused "a changed byte" "$work/flipped.session" "corrupt"
expect_refused "bytes after the end" "$work/trailing.session" "corrupt"
expect_refused "unknown record" "$work/unknown-record.session" "corrupt"
# Cut short or damaged at the end: played up to the last whole frame.
expect_plays() {  # NAME PATH WORDS: the one line must contain WORDS
  local name=$1 path=$2 words=$3
  timeout 600 "$binary" --replay "$path" --check >"$work/out" 2>"$work/err"
  local status=$?
  grep -v 'vertical sync' "$work/err" >"$work/err.lines"
  if [ "$status" -ne 0 ] || [ "$(wc -l <"$work/err.lines")" -ne 1 ] || ! grep -q '^frames [0-9]' "$work/out" ||
     ! grep -q -- "$path: $words" "$work/err.lines"; then
    echo "FAIL $name: status $status, $(wc -l <"$work/err.lines") error lines, $(head -1 "$work/out"):" >&2
    cat "$work/err.lines" >&2
    failures=$((failures + 1))
  else
    echo "ok   $name: $(head -1 "$work/out"); $(cat "$work/err.lines")"
  fi
}
expect_plays "cut in a frame" "$work/cut-frame.session" \
  "the file ends inside frame [0-9]*; the replay stops after frame [0-9]*, the last whole one"
expect_plays "cut in the end mark" "$work/cut-end.session" "the file ends inside the end mark"
expect_plays "the last frame damaged" "$work/damaged-last.session" \
  "frame [0-9]*, the file's last record, is damaged (its checksum does not match)"

# Not a file a session could be in: read nothing, wait for nothing.
mkfifo "$work/pipe.session"
mkdir "$work/folder.session"
cp "$good" "$work/huge.session"
truncate -s $((16 * 1024 * 1024 + 1)) "$work/huge.session"  # sparse: nothing written
expect_refused "a named pipe with no writer" "$work/pipe.session" "not a regular file"
expect_refused "a device without end" /dev/zero "not a regular file"
expect_refused "a folder" "$work/folder.session" "folder"
expect_refused "larger than any session" "$work/huge.session" "larger.*than any session"
# Nor recorded to: a pipe without a reader would hold the game before its window.
expect_refused "recording to a named pipe with no reader" "$work/pipe.session" "not a regular file" --record
expect_refused "recording to a device" /dev/zero "not a regular file" --record
expect_refused "recording to a folder" "$work/folder.session" "a folder" --record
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
echo "damaged session files: all refused or played up to their last whole frame"
