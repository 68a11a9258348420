#!/usr/bin/env bash
# Builds the game and every test, then runs them all under a private X server
# (Xvfb with Mesa's software OpenGL) with OpenAL on its null device.
#
# Then libFuzzer on the session file reader (tests/session/fuzz.sh).
# Then the same again in a second build folder (build-asan) built with
# AddressSanitizer and UBSan, and a seeded monkey run of that game
# (tests/monkey/monkey.sh; MONKEY_SECONDS, default 180, and MONKEY_SEED).
# Any sanitizer report of any program fails the run.
#
# Installing and building show one line a step; their output goes to
# build/logs/test.log, whose last lines a failed step shows. The tests print
# as they run.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/steps.sh
steps_log "$PWD/build/logs/test.log"
bash scripts/deps.sh test
step "Configuring the build" cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
step "Generating the pictures, sounds, music and font" cmake --build build --target assets -j"$(nproc)"
step "Building the game and its tests" cmake --build build -j"$(nproc)"

source scripts/private_x.sh
start_private_x

export ALSOFT_DRIVERS=null
export LIBGL_ALWAYS_SOFTWARE=1
status=0
ctest --test-dir build --no-tests=error --output-on-failure -j2 "$@" || status=$?

# The session file reader, fuzzed for a bounded time (FUZZ_SECONDS, default 60).
bash tests/session/fuzz.sh build/fuzz || status=1

# The sanitizer build. Reports land in files, so that one from a program
# whose exit status no test looks at (a helper tool, a game an end-to-end
# script stops) is seen too; each report ends that program.
reports=$PWD/build-asan/sanitizer-reports
rm -rf "$reports"
mkdir -p "$reports"
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:log_path=$reports/asan"
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:log_path=$reports/ubsan"
step "Configuring the sanitizer build" cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORB_SANITIZE=ON ||
  status=1
step "Building the game and its tests with AddressSanitizer and UBSan" cmake --build build-asan -j"$(nproc)" || status=1
ctest --test-dir build-asan --no-tests=error --output-on-failure -j2 "$@" || status=$?
asan=$PWD/build-asan
# The monkey run gets its play time plus five minutes for the rest, never more.
monkey_seconds=${MONKEY_SECONDS:-180}
timeout -k 10 $((monkey_seconds + 300)) \
  bash tests/monkey/monkey.sh "$asan/run/zorbelline" "$asan/run" "$asan/tests/e2e-xclose" \
  "$asan/tests/libzorb-frame-stamps.so" "$monkey_seconds" ${MONKEY_SEED:-} || status=1
if compgen -G "$reports/*" >/dev/null; then
  echo "sanitizer reports:" >&2
  for report in "$reports"/*; do
    echo "--- $report" >&2
    head -60 "$report" >&2
  done
  status=1
fi

[ "$status" -eq 0 ] || report_private_x
exit "$status"
