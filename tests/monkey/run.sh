#!/usr/bin/env bash
# A long monkey run in the sanitizer build (AddressSanitizer + UndefinedBehaviorSanitizer, the
# build scripts/test.sh makes in build/asan):
#   bash tests/monkey/run.sh [ACTIONS] [SEED]      60000 actions, seed 1 by default
# Plays from a fresh data folder (build/asan/monkey-data/long) and writes the actions to
# build/asan/monkey-long.rgs, which `rungle --headless --seed SEED --script` replays.
set -euo pipefail
cd "$(dirname "$0")/../.."
actions=${1:-60000}
seed=${2:-1}
build=build/asan
cmake -S . -B "$build" -G Ninja -DRUNGLE_WERROR=ON -DCMAKE_BUILD_TYPE=Debug -DRUNGLE_SANITIZE=ON -DRUNGLE_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(( $(nproc) < 4 ? $(nproc) : 4 ))" --target rungle_monkey rungle
data=$build/monkey-data/long
rm -rf "$data"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export RUNGLE_ASSETS=$PWD/$build/assets
# Every network endpoint on the loopback discard port, as in the tests: nothing leaves the machine.
export RUNGLE_NETHOST1=127.0.0.1 RUNGLE_NETHOST2=127.0.0.1 RUNGLE_NETHOST3=127.0.0.1 RUNGLE_NETPINGTCPPORT=9 \
  RUNGLE_NETPAGEA=http://127.0.0.1:9/ RUNGLE_NETPAGEB=http://127.0.0.1:9/ RUNGLE_NETTIMEAPI=http://127.0.0.1:9/ \
  RUNGLE_NETNTPSERVER=127.0.0.1 RUNGLE_NETNTPPORT=9 RUNGLE_NETDATESERVER=http://127.0.0.1:9/
time "$build/tests/monkey/rungle_monkey" --actions "$actions" --seed "$seed" --data "$data" \
  --script-out "$build/monkey-long.rgs"
