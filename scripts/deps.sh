#!/usr/bin/env bash
# Installs the Debian packages a command needs, when missing:
#   deps.sh play   what building and playing the game needs (scripts/play.sh)
#   deps.sh test   that, and what the tests, the sanitizer build, the fuzzer,
#                  the end-to-end checks and the Debian package need (scripts/test.sh)
set -euo pipefail
source "$(dirname "$0")/steps.sh"
# The play and test scripts name their own log; alone, this writes its own.
steps_log "${ZORB_LOG:-$(cd "$(dirname "$0")/.." && pwd)/build/logs/deps.log}"

# The compiler and CMake, SFML and OpenAL, Xlib's headers (the display check),
# Mesa's OpenGL, and Python's fontTools for the font the asset tools build.
# python3-munkres is the small one of fontTools' two choices of an assignment
# solver (the font builder needs neither); without it apt takes SciPy, which
# brings 30 packages and 390 MB more.
play_packages=(
  g++ cmake make pkg-config
  libsfml-dev libx11-dev libgl1-mesa-dri libopenal1 libopenal-dev
  python3 python3-fonttools python3-munkres
)
# GoogleTest; clang for libFuzzer; a private X server, key presses and
# screenshots for the end-to-end checks; a sound server to kill and restart
# under a playing game; gdb for a crashed game's backtrace; the Debian
# package's tools and checks.
test_packages=(
  googletest libgtest-dev clang libclang-rt-14-dev
  xvfb xauth xdotool x11-utils imagemagick gdb openbox pulseaudio
  desktop-file-utils appstream dpkg-dev file lintian
)

case "${1:-}" in
  play) packages=("${play_packages[@]}") ;;
  test) packages=("${play_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: deps.sh play|test" >&2; exit 2 ;;
esac

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "The Debian packages for '$1' are installed"
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
  # Asked here, on the terminal, not inside a step whose output goes to the log.
  sudo -v
fi
apt=($sudo env DEBIAN_FRONTEND=noninteractive apt-get)
step "Reading the Debian package lists (apt-get update)" "${apt[@]}" update
# What apt will install with them, counted before it starts.
count=$(apt-get install -s --no-install-recommends "${missing[@]}" 2>/dev/null | grep -c '^Inst ' || true)
step "Installing ${#missing[@]} Debian packages (${count} with what they need)" \
  "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
