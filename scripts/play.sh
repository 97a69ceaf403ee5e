#!/usr/bin/env bash
# Builds the game and opens it in a window. Extra arguments go to the game (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."
# The window needs a display: say so before a build that would be for nothing. Runs that open
# no window (--headless, --help, --version, the data folder listings) need none.
needs_window=1
for a in "$@"; do
  case $a in --headless|--help|-h|--version|--notifications|--analytics) needs_window=0 ;; esac
done
if [[ $needs_window == 1 && -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "play: no display found. Play under a virtual one: xvfb-run -s '-screen 0 1280x1024x24' bash scripts/play.sh" >&2
  exit 1
fi
bash scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRUNGLE_BENCH=OFF >/dev/null
cmake --build build/release --target rungle
exec build/release/rungle "$@"
