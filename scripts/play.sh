#!/usr/bin/env bash
# Builds the game (Release) with its generated pictures, sounds and font, and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh play
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target zorbelline -j"$(nproc)"
cd build/run
exec ./zorbelline
