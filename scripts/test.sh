#!/usr/bin/env bash
# Builds the game and every test, then runs them all under a private X server
# (Xvfb with Mesa's software OpenGL) with OpenAL on its null device.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)"

display=""
for n in $(seq 80 120); do
  if [ ! -e "/tmp/.X${n}-lock" ] && [ ! -e "/tmp/.X11-unix/X${n}" ]; then display=$n; break; fi
done
[ -n "$display" ] || { echo "no free X display number" >&2; exit 1; }
Xvfb ":${display}" -screen 0 1280x1024x24 +extension GLX -nolisten tcp >/tmp/zorbelline-xvfb.log 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT
for _ in $(seq 1 50); do
  [ -e "/tmp/.X11-unix/X${display}" ] && break
  sleep 0.1
done

export DISPLAY=":${display}"
export ALSOFT_DRIVERS=null
export LIBGL_ALWAYS_SOFTWARE=1
ctest --test-dir build --output-on-failure -j2 "$@"
