#!/usr/bin/env bash
# Builds the web bundle into build/web/dist: the page (index.html, rungle.js, rungle.wasm and
# rungle.data, the assets the first screen needs), the music fetched after the first frame
# (late/), the manifest, icons and service worker, precache.json, and a .gz beside each file.
# Also builds build/web/rungle_node.js, the headless driver under node.
#   bash scripts/web/build.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
for tool in em++ emcmake node; do
  if ! command -v "$tool" >/dev/null; then
    echo "web: $tool is missing: run scripts/deps.sh as root (emscripten, nodejs)" >&2
    exit 1
  fi
done
# Debian's emscripten runs its optimisers on node with Debian's node modules.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs:/usr/lib/nodejs}
build=build/web
dist=$build/dist
# The asset folder is packaged whole: start it afresh so no file of an older build rides along.
rm -rf "$build/assets"
# A unity build, as scripts/test.sh's native ones: 138 s -> 64 s on two cores.
emcmake cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DRUNGLE_WERROR=ON -DCMAKE_UNITY_BUILD=ON >/dev/null
cmake --build "$build" -j "$(nproc)"

rm -rf "$dist"
mkdir -p "$dist/late/sounds"
cp "$build/rungle.js" "$build/rungle.wasm" "$build/rungle.data" "$dist/"
cp -r platform/backends/web/shell/. "$dist/"
cp "$build/assets/sounds/theme.ogg" "$dist/late/sounds/"
node tools/make_precache.mjs "$dist"
bash scripts/web/compress.sh "$dist" >/dev/null
echo "web: bundle in $dist ($(du -sh --exclude='*.gz' "$dist" | cut -f1), $(cat "$dist"/*.gz "$dist"/late/sounds/theme.ogg | wc -c) bytes compressed)"
