#!/usr/bin/env bash
# Fuzzes the session file reader: libFuzzer drives loadSession with
# AddressSanitizer and UBSan for a bounded time (FUZZ_SECONDS, default 60),
# starting from the recorded sessions and every file that ever crashed it
# (tests/replays/crashers). Any crash fails the run; the crashing file is
# left in OUT_DIR/crashes: add it to tests/replays/crashers, where the
# unit tests load every one of them.
#   fuzz.sh OUT_DIR
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
out=${1:?usage: fuzz.sh OUT_DIR}
seconds=${FUZZ_SECONDS:-60}
mkdir -p "$out"
out=$(cd "$out" && pwd)
rm -rf "$out/corpus" "$out/crashes"
mkdir -p "$out/corpus" "$out/crashes"

clang++ -std=c++17 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$source_dir/src" "$source_dir/src/session/SessionFile.cpp" "$source_dir/src/base/KeyBindings.cpp" \
  "$source_dir/tests/session/fuzz_session.cpp" \
  -o "$out/fuzz_session"
cp "$source_dir"/tests/replays/*.session "$source_dir"/tests/replays/crashers/* "$out/corpus/"
seeds=$(ls "$out/corpus" | wc -l)

status=0
(cd "$out" && ./fuzz_session -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$out/crashes/" \
  -timeout=10 corpus >"$out/fuzz.log" 2>&1) || status=$?
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/fuzz.log")
crashes=$(ls "$out/crashes" | wc -l)
echo "session fuzzing: ${seconds} s, ${runs:-?} executions, corpus $seeds seeds -> $(ls "$out/corpus" | wc -l) files, $crashes crashes"
if [ "$status" -ne 0 ] || [ "$crashes" -ne 0 ]; then
  grep -E 'ERROR|runtime error|SUMMARY|deadly' "$out/fuzz.log" | head -20 >&2 || true
  echo "session fuzzing FAILED (status $status); crashing files in $out/crashes" >&2
  exit 1
fi
