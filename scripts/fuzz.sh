#!/usr/bin/env bash
# Builds the libFuzzer harnesses of tests/fuzz/ (clang-14, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for the given time, several at once.
#   bash scripts/fuzz.sh            a few seconds each (what scripts/test.sh runs)
#   bash scripts/fuzz.sh 600        ten minutes each
#   bash scripts/fuzz.sh 600 font   only the named harnesses
# RUNGLE_FUZZ_JOBS sets how many run at once (default: the cores, at most 4).
# Each harness starts from its seeds — tests/fuzz/corpus/<name>/, crashing inputs of the past
# among them, and the game's own assets — and keeps what it finds in build/fuzz/corpus/<name>/.
# A crash, leak, time-out or memory blow-up is saved under build/fuzz/faults/<name>/; the run
# fails if any harness found one. Replay one with build/fuzz/tests/fuzz/fuzz_<name> FILE.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-4}
shift || true
[[ $seconds =~ ^[0-9]+$ && $seconds -gt 0 ]] || { echo "fuzz: the time is whole seconds, got '$seconds'" >&2; exit 2; }
build=build/fuzz

# Not a unity build, unlike the others of scripts/test.sh: the harnesses link only the objects
# they reach from the core's hand-picked sources, and a batch would pull in its neighbours' needs.
cmake -S . -B "$build" -G Ninja -DRUNGLE_FUZZ=ON -DRUNGLE_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_UNITY_BUILD=OFF \
  -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 >/dev/null
jobs=${RUNGLE_FUZZ_JOBS:-$(( $(nproc) < 4 ? $(nproc) : 4 ))}
cmake --build "$build" -j "$jobs"

names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for h in tests/fuzz/*_fuzz.cpp; do n=${h##*/}; names+=("${n%_fuzz.cpp}"); done
fi

# Seeds that come from the game's assets rather than from tests/fuzz/corpus/.
seed_assets() {
  local name=$1 out=$build/seeds/$1
  rm -rf "$out"; mkdir -p "$out"
  case $name in
    level_record) cp "assets/Rungle/Level 1.json" "assets/Rungle/Level 150.json" "assets/Rungle/Level 275.json" "$out/" ;;
    remote_config) cp assets/config/remote_defaults.json "$out/" ;;
    wav) cp assets/sounds/*.wav "$out/" ;;
    ogg) find assets/sounds -name '*.ogg' -size -16k -exec cp {} "$out/" \; ;;  # the long music slows every run
    word_list) cp assets/words/common-easy.txt "$out/" ;;
    font) cp "$build"/fonts/*.ttf "$out/" ;;
  esac
}

# A scratch folder in memory where there is one: the preference store syncs every write.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi

run_one() {
  local name=$1 seconds=$2 build=$3
  local faults=$build/faults/$name corpus=$build/corpus/$name log=$build/logs/$name.log
  rm -rf "$faults"; mkdir -p "$faults" "$corpus" "$(dirname "$log")"
  local seeds=()
  [ -d "tests/fuzz/corpus/$name" ] && seeds+=("tests/fuzz/corpus/$name")
  [ -n "$(ls -A "$build/seeds/$name" 2>/dev/null)" ] && seeds+=("$build/seeds/$name")
  # -timeout: an input that takes 10 s is a hang; -rss_limit_mb: one that needs 2 GB a blow-up.
  "$build/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$faults/" "$corpus" "${seeds[@]}" >"$log" 2>&1 || true
  local runs found
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)
  found=$(find "$faults" -type f | wc -l)
  printf '%-16s %12s inputs  %d faults\n' "$name" "${runs:-?}" "$found"
}
export -f run_one

for n in "${names[@]}"; do
  [ -x "$build/tests/fuzz/fuzz_$n" ] || { echo "fuzz: no harness '$n'" >&2; exit 2; }
  seed_assets "$n"
done
echo "fuzz: ${#names[@]} harnesses, ${seconds} s each, $jobs at a time"
printf '%s\n' "${names[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {} "$seconds" "$build" | tee "$build/summary.txt"

if grep -qv ' 0 faults$' "$build/summary.txt"; then
  echo "fuzz: faults found; inputs under $build/faults/, logs under $build/logs/" >&2
  exit 1
fi
