#!/usr/bin/env bash
# Builds and runs the benchmark under a private X server; pass a frame count.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test  # the private X server
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target zorbelline_bench -j"$(nproc)"
source scripts/private_x.sh
start_private_x
cd build/run
ALSOFT_DRIVERS=null ./zorbelline_bench "${1:-100}"
