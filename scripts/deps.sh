#!/usr/bin/env bash
# Installs the Debian 12 packages the build needs when run as root; otherwise prints the one
# apt-get line to run, and fails if something is missing.
#   bash scripts/deps.sh              the desktop game and its tests (clang-14 and its runtime
#                                     libraries for the fuzz harnesses among them)
#   bash scripts/deps.sh --web        also the web build (Debian's emscripten and node)
#   bash scripts/deps.sh --web-tests  also what the browser tests drive: Debian's Chromium and
#                                     playwright-core from the npm registry (tests/web/package-lock.json)
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libsqlite3-dev libstb-dev nlohmann-json3-dev libcurl4-openssl-dev libnotify-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-quicksand fonts-material-design-icons-iconfont python3-fonttools
  scowl xvfb xauth
  clang-14 libclang-rt-14-dev
)
case ${1:-} in
  --web) PACKAGES+=(emscripten nodejs) ;;
  --web-tests) PACKAGES+=(emscripten nodejs chromium) ;;
  "") ;;
  *) echo "deps: unknown option $1 (takes --web or --web-tests)" >&2; exit 2 ;;
esac

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# Some node packages carry npm inside; Debian's own keeps it apart.
if [[ ${1:-} == --web-tests ]] && ! command -v npm >/dev/null; then missing+=(npm); PACKAGES+=(npm); fi

if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    echo "deps: installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${PACKAGES[@]}"
  else
    echo "deps: missing packages. Run as root:"
    echo "  apt-get install -y ${PACKAGES[*]}"
    exit 1
  fi
fi

# The browser tests' one npm package, at the version the lock file pins (no browser download).
if [[ ${1:-} == --web-tests && ! -d tests/web/node_modules/playwright-core ]]; then
  echo "deps: installing playwright-core for the browser tests"
  npm ci --prefix tests/web --no-audit --no-fund --loglevel=error
fi
