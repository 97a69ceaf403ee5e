#!/usr/bin/env bash
# Where the time of the whole CI run goes: clones a branch into a fresh folder (no build folder,
# no npm packages, as on a clean CI machine), runs .ci/run pinned to the given cores and prints
# the seconds of each phase and of the whole, with the load of the machine before and after
# (it is shared: compare two branches in the same conditions, not with an old figure).
#   bash bench/suite_time.sh [BRANCH] [CPUS] [REPO]   (defaults: main, 0,1, this repository)
# The phases are the "time: <phase> <seconds>" lines scripts/test.sh prints; for an older
# scripts/test.sh without them, the times of its "== ... ==" and "Test project" lines are given.
# The whole log, each line with its second, is kept beside the clone (both named at the end).
set -uo pipefail
branch=${1:-main}
cpus=${2:-0,1}
repo=${3:-$(git -C "$(dirname "$0")" rev-parse --show-toplevel)}
clone=$(mktemp -d /tmp/suite-time.XXXXXX)
log=$clone.log

git clone -q --branch "$branch" "$repo" "$clone/src" || exit 2
echo "suite: $(git -C "$clone/src" log -1 --format='%h %s' | cut -c1-90)"
echo "suite: cores $cpus; load before: $(cut -d' ' -f1-3 /proc/loadavg)"
start=$(date +%s.%N)
# Every line gets the seconds since the start, so the phases can be read off the log.
(cd "$clone/src" && taskset -c "$cpus" bash .ci/run 2>&1) |
  perl -MTime::HiRes=time -e '$t0 = shift; $| = 1; while (<>) { printf "%7.1f %s", time - $t0, $_ }' "$start" >"$log"
rc=${PIPESTATUS[0]}
end=$(date +%s.%N)
echo "suite: load after: $(cut -d' ' -f1-3 /proc/loadavg)"

if grep -q '^ *[0-9.]* time: ' "$log"; then
  grep '^ *[0-9.]* time: ' "$log" | sed 's/^ *[0-9.]* //'
else
  grep -E '^ *[0-9.]* (== .* ==|Test project|e2e-node:|web: bundle|# (tests|pass|fail) )' "$log"
fi
grep -E '^ *[0-9.]* (100% tests passed|[0-9]+% tests passed|e2e-node: [0-9]+ scripts|# (pass|fail) )' "$log" | sed 's/^ *[0-9.]* /result: /'
awk -v s="$start" -v e="$end" -v rc="$rc" 'BEGIN { printf "time: total %.0f (exit %d)\n", e - s, rc }'
echo "suite: log in $log; clone in $clone/src (delete both when done)"
exit "$rc"
