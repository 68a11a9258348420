#!/usr/bin/env bash
# Builds and runs the benchmark under a private X server; pass a frame count.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target zorbelline_bench -j"$(nproc)"
display=79
Xvfb ":${display}" -screen 0 1280x1024x24 +extension GLX -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT
sleep 1
cd build/run
DISPLAY=":${display}" ALSOFT_DRIVERS=null ./zorbelline_bench "${1:-100}"
