#!/usr/bin/env bash
# Builds the game (Release) with its generated pictures, sounds and font, and
# starts it. One line per step; the packages' and the build's output go to
# build/logs/play.log, named with its last lines when a step fails.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/steps.sh
steps_log "$PWD/build/logs/play.log"
bash scripts/deps.sh play
step "Configuring the build" cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
step "Generating the pictures, sounds, music and font" cmake --build build --target assets -j"$(nproc)"
step "Building the game" cmake --build build --target zorbelline -j"$(nproc)"
echo "Starting the game (build/run/zorbelline)"
cd build/run
exec ./zorbelline
