#!/usr/bin/env bash
# Idle CPU of the desktop window: opens the game under Xvfb with a fresh data folder, waits for the
# home screen, counts the CPU time of all the process's threads (/proc/<pid>/task/*/schedstat, in
# nanoseconds) over a window of seconds, then taps Play and counts again on the gameplay screen. Prints the share of one core.
#   bash bench/idle_cpu.sh [path/to/rungle] [seconds]      (defaults: build-idle/rungle, 10)
# Pictures of both screens are left in the scratch folder, to check what was measured.
set -euo pipefail
game=${1:-build-idle/rungle}
window_sec=${2:-10}
scratch=$(mktemp -d)
display=:$((90 + RANDOM % 100))

Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb_pid=$!
game_pid=
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=$display
sleep 1

SDL_AUDIODRIVER=dummy "$game" --data "$scratch/data" --quiet >/dev/null 2>&1 &
game_pid=$!

# Nanoseconds of CPU used so far by every thread of the game (threads that ended are not
# counted), and by its main thread alone (the loop; the others mix sound and serve services).
cpu_ns() { cat /proc/"$game_pid"/task/*/schedstat | awk '{ t += $1 } END { printf "%.0f", t }'; }
main_ns() { awk '{ printf "%.0f", $1 }' /proc/"$game_pid"/task/"$game_pid"/schedstat; }
# Times the main thread went to sleep of its own accord: about one per wake-up of the loop.
main_sleeps() { awk '/^voluntary_ctxt_switches/ { print $2 }' /proc/"$game_pid"/task/"$game_pid"/status; }

# Prints the percentage of one core used over window_sec seconds, all threads and main thread.
measure() {
    local before after main_before main_after sleeps_before sleeps_after
    before=$(cpu_ns)
    main_before=$(main_ns)
    sleeps_before=$(main_sleeps)
    sleep "$window_sec"
    after=$(cpu_ns)
    main_after=$(main_ns)
    sleeps_after=$(main_sleeps)
    awk -v a="$after" -v b="$before" -v ma="$main_after" -v mb="$main_before" -v s="$window_sec" \
        -v w=$((sleeps_after - sleeps_before)) \
        'BEGIN { printf "%.3f %% of a core (main thread %.3f %%, %.1f wake-ups/s)", 100 * (a - b) / 1e9 / s, 100 * (ma - mb) / 1e9 / s, w / s }'
}

sleep 6  # boot: the loading screen's bar, then the home screen settles
import -window root "$scratch/home.png"
echo "home     idle CPU: $(measure)"

wid=$(xdotool search --name '^Rungle$' | head -n 1)
# Play sits at 50 % across and 72 % down the portrait screen (the window opens at 540x960).
xdotool mousemove --window "$wid" 270 690 click 1
sleep 4  # the gameplay screen slides in, with the how-to popup of a first game
xdotool key --window "$wid" Return  # the popup's button: the board alone
sleep 3
import -window root "$scratch/gameplay.png"
echo "gameplay idle CPU: $(measure)"
echo "screens: $scratch/home.png $scratch/gameplay.png"
