#!/usr/bin/env bash
# Runs every end-to-end driver script (tests/e2e/*.rgs) twice — with the native headless driver
# and with the web build's driver under node — each on a fresh data folder and in a folder of its
# own, and checks that both pass and that every screenshot they take is the same file (both write
# with the fast PNG writer, as the native suite does).
#   bash tests/web/e2e_node.sh NATIVE_BUILD_DIR WEB_BUILD_DIR [SCRIPT...]
set -uo pipefail
cd "$(dirname "$0")/../.."
export ROOT=$PWD NATIVE=$(realpath "$1") WEB=$(realpath "$2"); shift 2
scripts=("$@")
[ ${#scripts[@]} -eq 0 ] && scripts=(tests/e2e/*.rgs)
# In memory where the system has /dev/shm: every save is synced, and waiting for the disk was most
# of the time of the scripts that play many levels.
shm=/dev/shm; [ -d "$shm" ] && [ -w "$shm" ] || shm=/tmp
export WORK=$(mktemp -d "$shm/rungle-e2e-node.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
# Every network endpoint points at the loopback discard port, as in the native suite.
export RUNGLE_NETHOST1=127.0.0.1 RUNGLE_NETHOST2=127.0.0.1 RUNGLE_NETHOST3=127.0.0.1 RUNGLE_NETPINGTCPPORT=9 \
  RUNGLE_NETPAGEA=http://127.0.0.1:9/ RUNGLE_NETPAGEB=http://127.0.0.1:9/ RUNGLE_NETTIMEAPI=http://127.0.0.1:9/ \
  RUNGLE_NETNTPSERVER=127.0.0.1 RUNGLE_NETNTPPORT=9 RUNGLE_NETDATESERVER=http://127.0.0.1:9/

# One script with both drivers; writes its findings to $WORK/<name>.result.
run_script() {
  local script=$1 name kind dir
  name=$(basename "$script" .rgs)
  # Options from the script's "#!" lines (quotes kept), fixtures/ resolved as RunScript.cmake does.
  local header
  header=$(grep '^#!' "$ROOT/$script" | sed -e 's/^#![ ]*//' -e "s|fixtures/|$ROOT/tests/e2e/fixtures/|g" | tr '\n' ' ')
  eval "local opts=($header)"
  : >"$WORK/$name.result"
  for kind in native web; do
    dir="$WORK/$kind/$name"; mkdir -p "$dir/data"
    local cmd assets
    if [ "$kind" = native ]; then cmd=("$NATIVE/rungle"); assets="$NATIVE/assets"
    else cmd=(node "$WEB/rungle_node.js"); assets="$WEB/assets"; fi
    if ! (cd "$dir" && RUNGLE_ASSETS="$assets" "${cmd[@]}" --headless --quiet --data "$dir/data" \
            --script "$ROOT/$script" --set screenshotPng=fast "${opts[@]}" >"$dir/out.txt" 2>&1); then
      { echo "FAIL $name fails with the $kind driver:"; tail -3 "$dir/out.txt" | cut -c1-400; } >>"$WORK/$name.result"
    fi
  done
  for png in "$WORK/native/$name"/*.png; do
    [ -e "$png" ] || continue
    if cmp -s "$png" "$WORK/web/$name/$(basename "$png")"; then echo "SAME $(basename "$png")" >>"$WORK/$name.result"
    else echo "FAIL $name: $(basename "$png") differs between the native and the web driver" >>"$WORK/$name.result"; fi
  done
}
export -f run_script

printf '%s\n' "${scripts[@]}" | xargs -P "${RUNGLE_JOBS:-$(nproc)}" -I{} bash -c 'run_script "$@"' _ {}
cat "$WORK"/*.result | grep -v '^SAME' | sed 's/^FAIL /e2e-node: /'
shots=$(cat "$WORK"/*.result | grep -c -e '^SAME' -e 'differs')
same=$(cat "$WORK"/*.result | grep -c '^SAME')
failed=$(cat "$WORK"/*.result | grep -c '^FAIL')
echo "e2e-node: ${#scripts[@]} scripts, $shots screenshots, $same identical between the native and the web driver, $failed failures"
[ "$failed" -eq 0 ]
