#!/usr/bin/env bash
# Builds and runs the benchmark under a private X server; pass a frame count.
# A whole game (999 seconds, about 22,400 frames) is recorded first, for the
# replay figures; it is written to a temporary file, never kept.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test  # the private X server
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target zorbelline_bench zorb_session_driver -j"$(nproc)"
source scripts/private_x.sh
start_private_x
cd build/run
whole=$(mktemp --suffix=.session)
trap 'rm -f "$whole" "$private_x_log"; kill "$private_x_pid" 2>/dev/null || true' EXIT
ALSOFT_DRIVERS=null ./zorb_session_driver wholegame "$whole" >/dev/null
ALSOFT_DRIVERS=null ./zorbelline_bench "${1:-100}" "$whole"
