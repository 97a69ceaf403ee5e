#!/usr/bin/env bash
# Builds and runs every test: a normal build, then the web build, whose tests (the end-to-end
# scripts under node, compared with the native screenshots, and the browser tests in phone-shaped
# Chromium) run in the background while an AddressSanitizer + UndefinedBehaviorSanitizer build is
# made and tested and every fuzz harness runs for a few seconds (scripts/fuzz.sh). Warnings are
# errors here.
# Each phase ends with a line "time: <phase> <seconds>", for the CI log and bench/suite_time.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

# Runs the command and says how long it took, in seconds of the clock and of processor time (its
# processes' user and system time, which a machine busy with other work changes less).
timed() {
  local phase=$1 start=$SECONDS shell=$BASHPID cpu; shift
  cpu=$(child_cpu "$shell")
  "$@"
  echo "time: $phase $((SECONDS - start)) (cpu $(( ($(child_cpu "$shell") - cpu) / $(getconf CLK_TCK) )))"
}
# Processor time of the shell's finished children, in clock ticks (/proc/<pid>/stat: cutime, cstime).
child_cpu() {
  local stat
  read -ra stat <"/proc/$1/stat"
  echo $(( stat[15] + stat[16] ))
}

# Configures and builds into the folder, then runs its tests.
run() {
  local name=$1 dir=$2; shift 2
  cmake -S . -B "$dir" -G Ninja -DRUNGLE_WERROR=ON "$@" >/dev/null
  timed "$name-build" cmake --build "$dir" -j "$jobs"
  (cd "$dir" && timed "$name-ctest" ctest --output-on-failure -j "$jobs" --timeout 600)
}

timed deps bash scripts/deps.sh
# Both builds keep only line tables (-g1): a failure's stack trace still names every function,
# file and line, and writing the full debug information took a fifth of the compile time. Both
# are unity builds (a few .cpp files compiled as one): each header is read once a batch instead of
# once a file, which took the normal build from 238 s to 97 s on two cores.
echo "== normal build =="
run normal build/test -DCMAKE_UNITY_BUILD=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
# The web build comes before the sanitizer build so that its end-to-end scripts and browser tests
# (mostly waits on the game's own timers) run beside the sanitizer build and the fuzz runs instead
# of after them; their output is kept apart and shown at the end.
web_log=build/web-tests.log web_pid=
echo "== web build =="
if timed web-deps bash scripts/deps.sh --web-tests &&
   node -e 'process.exit(Number(process.versions.node.split(".")[0]) >= 20 ? 0 : 1)'; then
  timed web-build bash scripts/web/build.sh
  web_tests() {
    timed web-e2e-node bash tests/web/e2e_node.sh build/test build/web
    timed web-browser node --test --test-concurrency=1 tests/web/serve_test.mjs tests/web/node_store_test.mjs \
      tests/web/browser_test.mjs tests/web/daily_test.mjs tests/web/ladder_test.mjs tests/web/services_test.mjs \
      tests/web/access_test.mjs tests/web/keys_test.mjs
  }
  export -f timed child_cpu web_tests
  # A process group of its own, so that a failure of the rest stops it too.
  setsid bash -c 'set -euo pipefail; web_tests' >"$web_log" 2>&1 </dev/null &
  web_pid=$!
  trap '[ -z "$web_pid" ] || kill -- -"$web_pid" 2>/dev/null || true' EXIT
  # The rest yields the processor to them: the browser tests wait on the game's timers and would
  # otherwise wait behind the compiler too (this shell and what it starts from now on).
  renice -n 10 -p $$ >/dev/null
  echo "web: end-to-end scripts under node and browser tests started beside the sanitizer build (log in $web_log)"
else
  echo "web: skipped — the web toolchain (emscripten, node 20 or later, chromium, playwright-core) is not here"
fi
echo "== sanitizer build =="
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run sanitizer build/asan -DCMAKE_UNITY_BUILD=ON -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DRUNGLE_SANITIZE=ON -DRUNGLE_BENCH=OFF
echo "== fuzz harnesses, a few seconds each =="
timed fuzz bash scripts/fuzz.sh 3
[ -n "$web_pid" ] || exit 0
echo "== web: end-to-end scripts under node, browser tests =="
web_rc=0
wait "$web_pid" || web_rc=$?
web_pid=
cat "$web_log"
exit "$web_rc"
