#!/usr/bin/env bash
# Builds the game and every test, then runs them all under a private X server
# (Xvfb with Mesa's software OpenGL) with OpenAL on its null device.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)"

source scripts/private_x.sh
start_private_x

export ALSOFT_DRIVERS=null
export LIBGL_ALWAYS_SOFTWARE=1
status=0
ctest --test-dir build --output-on-failure -j2 "$@" || status=$?
[ "$status" -eq 0 ] || report_private_x
exit "$status"
