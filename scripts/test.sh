#!/usr/bin/env bash
# Builds and runs every test: a normal build, then an AddressSanitizer + UndefinedBehaviorSanitizer
# build, then every fuzz harness for a few seconds (scripts/fuzz.sh), then the web build (the
# end-to-end scripts under node, compared with the native screenshots, and the browser tests in
# phone-shaped Chromium). Warnings are errors here.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=$(nproc)

run() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DRUNGLE_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && ctest --output-on-failure -j "$jobs" --timeout 600)
}

echo "== normal build =="
run build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo
echo "== sanitizer build =="
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run build/asan -DCMAKE_BUILD_TYPE=Debug -DRUNGLE_SANITIZE=ON -DRUNGLE_BENCH=OFF
echo "== fuzz harnesses, a few seconds each =="
bash scripts/fuzz.sh 3
echo "== web build =="
if ! bash scripts/deps.sh --web-tests || ! node -e 'process.exit(Number(process.versions.node.split(".")[0]) >= 20 ? 0 : 1)'; then
  echo "web: skipped — the web toolchain (emscripten, node 20 or later, chromium, playwright-core) is not here"
  exit 0
fi
bash scripts/web/build.sh
bash tests/web/e2e_node.sh build/test build/web
node --test --test-concurrency=1 tests/web/serve_test.mjs tests/web/node_store_test.mjs tests/web/browser_test.mjs tests/web/daily_test.mjs \
  tests/web/ladder_test.mjs \
  tests/web/services_test.mjs
