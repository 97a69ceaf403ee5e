#!/usr/bin/env bash
# Builds the game and opens it in a window. Extra arguments go to the game (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRUNGLE_BENCH=OFF >/dev/null
cmake --build build/release --target rungle
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && "$*" != *--headless* ]]; then
  echo "play: no display found. Play anyway under a virtual one: xvfb-run -s '-screen 0 1280x1024x24' bash scripts/play.sh"
  exit 1
fi
exec build/release/rungle "$@"
