#!/usr/bin/env bash
# Installs the Debian 12 packages the build needs when run as root; otherwise prints the one
# apt-get line to run, and fails if something is missing.
set -euo pipefail

PACKAGES=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libsqlite3-dev libstb-dev nlohmann-json3-dev libcurl4-openssl-dev libnotify-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-quicksand fonts-material-design-icons-iconfont python3-fonttools
  scowl xvfb xauth
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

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
