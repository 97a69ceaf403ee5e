#!/usr/bin/env python3
"""Kills the game during a short scripted play and checks that a restart loses nothing.

An uninterrupted run of play.rgs under the sync_kill library records every durable write (fsync,
fdatasync) and a copy of the data folder after each one: the states a kill can leave. Then, for
every durable write N, the play runs again and is killed with SIGKILL there (after the call, and
before it), and for a number of random moments (a seeded random write into the data folder). Each
killed folder must:
  - be one of the recorded states at or after the last durable write that completed (nothing lost
    beyond the last frame's input), each recorded state being itself consistent: the store passes
    integrity_check, the chain and statistics decode, a won level has the next one open, the
    unlocked count is the number of open levels, a win's coins arrive in the same write as the
    win, the statistics count the won levels, and no won level keeps a chain;
  - boot without the library, pay any win reward still pending, restore the saved chain on the
    board, and play the level on to its win, which is stored with its coins.

  crash_suite.py --rungle BUILD/rungle --shim BUILD/libsync_kill.so [--slice I/N] [--random K]
                 [--seed S] [--no-every] [--long]
--long kills at every durable write in both ways and at 200 random moments.
"""
import argparse
import json
import os
import random
import shutil
import signal
import subprocess
import sys

import rungle_data as rd

HERE = os.path.dirname(os.path.abspath(__file__))
PLAY = os.path.join(HERE, "play.rgs")
LEVELS = None  # the level records, for the words that finish a level
START_COINS = 200  # what a first start gives


def level_words(level):
    path = os.path.join(LEVELS, f"Level {level}.json")
    return [w.lower() for w in json.load(open(path))["listWord"]]


def run_play(args, data, env):
    """Runs the scripted play on `data`; its exit code (-9 when killed)."""
    env = rd.game_env({"LD_PRELOAD": args.shim, "RUNGLE_SYNC_DATA": os.path.realpath(data), **env})
    cmd = [args.rungle, "--headless", "--data", data, "--quiet", "--script", PLAY, *rd.GAME_SETTINGS]
    return subprocess.run(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                          timeout=rd.TIMEOUT).returncode


def fresh(root, name):
    path = os.path.join(root, name)
    shutil.rmtree(path, ignore_errors=True)
    os.makedirs(path)
    return path


def record(args, root):
    """The states of an uninterrupted run: [state before any write, after write 1, ...], and the
    count of writes into the data folder."""
    data, snaps = fresh(root, "record"), fresh(root, "snapshots")
    writes = os.path.join(root, "record-writes.log")
    if os.path.exists(writes):
        os.remove(writes)
    rc = run_play(args, data, {"RUNGLE_SYNC_SNAPSHOT": snaps, "RUNGLE_WRITE_LOG": writes})
    if rc != 0:
        sys.exit(f"the uninterrupted play failed (exit {rc}); log: {data}/rungle.log")
    errors = [l for l in open(os.path.join(data, "rungle.log"), errors="replace") if "] ERROR " in l or "] WARN " in l]
    if errors:
        sys.exit("the uninterrupted play logged: " + "".join(errors))
    count = len(os.listdir(snaps))
    states = [rd.read_state(fresh(root, "empty"))] + [rd.read_state(os.path.join(snaps, str(n)))
                                                      for n in range(1, count + 1)]
    return states, sum(1 for _ in open(writes))


def won(prefs):
    return {int(k.split("_")[1]) for k, v in prefs.items() if k.startswith("LOCK_") and v == 2}


def coins(prefs):
    return prefs.get("GEM", 0) + prefs.get("WinRewardPending", 0)


def first_input(states):
    """The first durable write the player caused (the music switched off in the settings)."""
    return next((n for n, s in enumerate(states) if "Music" in s["prefs"]), len(states))


def stats_of(state):
    """The statistics a restart takes: the numbers a stored win left in the store while its file
    was not yet written, else the file's."""
    pending = state["prefs"].get("StatDataPending")
    return tuple(int(v) for v in pending.split(",")) if pending else state["stats"]


def state_faults(state):
    """What is wrong with one state on its own."""
    faults = []
    prefs = state["prefs"]
    if state["prefs_check"] not in ("ok", "missing"):
        faults.append("prefs.db integrity_check: " + state["prefs_check"])
    if state["analytics_check"] not in ("ok", "missing"):
        faults.append("analytics.db integrity_check: " + state["analytics_check"])
    for key in ("played", "stats"):
        if isinstance(state[key], str):
            faults.append(f"{key}: {state[key]}")
    wins = won(prefs)
    for level in wins:
        if prefs.get(f"LOCK_{level + 1}_Rungle", 0) < 1:
            faults.append(f"level {level} won, level {level + 1} not open")
    open_levels = sum(1 for k, v in prefs.items() if k.startswith("LOCK_") and v >= 1)
    if "TotalUnlockedLevel_Rungle" in prefs and prefs["TotalUnlockedLevel_Rungle"] != open_levels:
        faults.append(f"unlocked count {prefs['TotalUnlockedLevel_Rungle']}, {open_levels} levels open")
    played = state["played"]
    # A chain the store says a win cleared is cleared by the next start.
    cleared = prefs.get("PlayedDataClearPending")
    if isinstance(played, tuple) and played[0] in wins and played[1] and played[0] != cleared:
        faults.append(f"the chain of won level {played[0]} is still saved: {played[1]}")
    stats = stats_of(state)
    if isinstance(stats, tuple) and stats[2] != len(wins):
        faults.append(f"the statistics count {stats[2]} wins, {len(wins)} levels are won")
    return faults


def sequence_faults(states):
    """What is wrong between consecutive states: a win whose coins come in another write."""
    faults = []
    for n in range(1, len(states)):
        before, after = states[n - 1]["prefs"], states[n]["prefs"]
        if won(after) - won(before) and coins(after) <= coins(before):
            faults.append(f"write {n}: level(s) {sorted(won(after) - won(before))} won without their coins")
        start_coins = "start_coin" in after and "start_coin" not in before
        if coins(after) > coins(before) and not won(after) - won(before) and not start_coins:
            faults.append(f"write {n}: {coins(after) - coins(before)} coins without a win")
    return faults


def play_on(args, data, state):
    """Boots the killed folder without the library and plays on: the pending reward is paid, the
    chain comes back, the level is won with its coins. The faults found."""
    game = rd.Game(args.rungle, data)
    faults = []
    try:
        game.run("seconds 8")
        gem = int(game.pref("GEM") or 0)
        # Killed before the start coins were stored, the restart is still the first start and pays
        # them. Under the headless driver the remote configuration's local work runs at once, so
        # they are in by now on any machine: no wait in real time, which a loaded one can outrun.
        expected = coins(state["prefs"]) if "start_coin" in state["prefs"] else START_COINS
        if gem != expected or game.pref("WinRewardPending"):
            faults.append(f"after the restart {gem} coins, expected {expected} (with any pending win)")
        game.run("expect HomeUI active")  # past the loading screen
        game.run("tap Button_PlayNow")
        game.run("frames 3")
        if game.dump("HowtoplayUI")["activeInHierarchy"]:
            game.run("tap Canvas/PanelManager/HowtoplayUI/Card/Button_Close")
            game.run("seconds 0.5")
        board = game.dump("GamePlayManager/Rungle")["components"][0]
        level = board["playedLevel"]
        words = level_words(level)
        saved = state["played"]
        chain = list(saved[1]) if isinstance(saved, tuple) and saved[0] == level else []
        if board["currentWordIndex"] != len(chain) or (chain and board["lastAnswer"] != chain[-1]):
            faults.append(f"level {level}: the board shows {board['currentWordIndex']} words, the saved chain {chain}")
        first_win = level not in won(state["prefs"])
        before = int(game.pref("GEM") or 0)
        for word in words[1 + board["currentWordIndex"]:]:
            for letter in word:
                game.run("key " + letter)
            game.run("key return")
        reward = int(game.pref("WinRewardPending") or 0)
        game.run("seconds 3")
        if first_win and (game.pref(f"LOCK_{level}_Rungle") != "2" or game.pref(f"LOCK_{level + 1}_Rungle") is None):
            faults.append(f"level {level} played on to its end is not stored as won")
        if reward <= 0 or int(game.pref("GEM")) != before + reward:
            faults.append(f"level {level} won: {game.pref('GEM')} coins, expected {before} + the reward {reward}")
    except RuntimeError as e:
        faults.append(str(e))
    finally:
        rc, err = game.close()
        if rc != 0:
            faults.append(f"the restarted game exited {rc}: {err.strip()[-300:]}")
    after = rd.read_state(data)
    faults += [f"after playing on: {f}" for f in state_faults(after)]
    for key in ("StatDataPending", "PlayedDataClearPending"):
        if key in after["prefs"]:
            faults.append(f"after playing on the store still holds {key}")
    # Killed while SQLite made the very first store, the file is left empty: the restart says so,
    # and nothing was in it.
    first = "was an empty file; starting with no saved values"
    faults += [f"log: {line}" for line in game.errors() if not (first in line and not state["prefs"])]
    return faults


def kill_case(args, root, states, label, env, allowed):
    """One killed run: the faults found ([] when it held)."""
    data = fresh(root, label)
    synclog = os.path.join(root, label + ".sync")
    if os.path.exists(synclog):
        os.remove(synclog)
    rc = run_play(args, data, {**env, "RUNGLE_SYNC_LOG": synclog})
    if rc != -signal.SIGKILL:
        return [f"the play was not killed (exit {rc})"]
    done = sum(1 for _ in open(synclog)) if os.path.exists(synclog) else 0
    # Every durable write that returned is kept; the one under way may have landed as well.
    candidates = allowed(done)
    found = rd.read_state(data)
    match = [n for n in candidates if n < len(states) and rd.same_progress(found, states[n])]
    if not match and candidates[-1] < first_input(states):
        # Before the player's first tap the first start's writes may race a worker thread (the
        # browser page's remote configuration still answers on one), so their order need not be
        # the recorded one: there is nothing of the player's to lose yet, and the state need only
        # be consistent (below).
        match = [candidates[-1]]
    faults = []
    if not match:
        near = min(candidates[-1], len(states) - 1)
        faults.append(f"the killed folder is none of the states after write {candidates}: " +
                      json.dumps(diff(states[near], found)))
    faults += state_faults(found)
    # The restart's own log only: the killed run's lines are not the restart's problem.
    os.rename(os.path.join(data, "rungle.log"), os.path.join(root, label + ".killed.log"))
    faults += play_on(args, data, found)
    if not faults:
        shutil.rmtree(data, ignore_errors=True)
    return faults


def diff(expected, found):
    out = {}
    for key in ("played", "stats"):
        if expected[key] != found[key]:
            out[key] = [expected[key], found[key]]
    a, b = expected["prefs"], found["prefs"]
    for k in sorted(set(a) | set(b)):
        if a.get(k) != b.get(k):
            out[k] = [a.get(k), b.get(k)]
    return out


def main():
    global LEVELS
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--rungle", required=True)
    ap.add_argument("--shim", required=True)
    ap.add_argument("--work", default=None, help="a folder for the runs (default: a temporary one)")
    ap.add_argument("--slice", default="1/1", help="I/N: only every Nth durable write, from the Ith")
    ap.add_argument("--when", default="after,before", help="kill after and/or before the durable write")
    ap.add_argument("--no-every", action="store_true", help="skip the kills at every durable write")
    ap.add_argument("--random", type=int, default=0, help="kills at this many random moments")
    ap.add_argument("--seed", type=int, default=None)
    ap.add_argument("--long", action="store_true")
    args = ap.parse_args()
    args.rungle, args.shim = os.path.abspath(args.rungle), os.path.abspath(args.shim)
    LEVELS = os.path.join(os.path.dirname(args.rungle), "assets", "Rungle")
    if args.long:
        args.random = max(args.random, 200)
    root = args.work or rd.work_folder("rungle-crash-")
    os.makedirs(root, exist_ok=True)

    states, writes = record(args, root)
    count = len(states) - 1
    faults = [f"uninterrupted run, state after write {n}: {f}" for n, s in enumerate(states) for f in state_faults(s)]
    faults += ["uninterrupted run, " + f for f in sequence_faults(states)]
    print(f"uninterrupted play: {count} durable writes, {writes} writes into the data folder")

    cases = []
    if not args.no_every:
        first, step = (int(x) for x in args.slice.split("/"))
        for when in args.when.split(","):
            # Killed before write N, the folder holds what writes 1..N-1 made and maybe N's data
            # (written but not yet synced); killed after it, what 1..N made.
            allowed = (lambda done: [done - 1, done]) if when == "before" else (lambda done: [done])
            for n in range(first, count + 1, step):
                cases.append((f"{when}-{n}", {"RUNGLE_SYNC_KILL_AT": str(n), "RUNGLE_SYNC_KILL_WHEN": when}, allowed))
    if args.random:
        seed = args.seed if args.seed is not None else random.SystemRandom().randrange(1 << 31)
        print(f"random kills: seed {seed} (rerun with --seed {seed})")
        rng = random.Random(seed)
        for m in sorted(rng.sample(range(1, writes + 1), min(args.random, writes))):
            # Killed before a write, the folder holds every durable write that returned, and the
            # data of the next if it was already written.
            cases.append((f"write-{m}", {"RUNGLE_WRITE_KILL_AT": str(m)}, lambda done: [done, done + 1]))

    held = 0
    for label, env, allowed in cases:
        found = kill_case(args, root, states, label, env, allowed)
        if found:
            faults += [f"killed {label}: {f}" for f in found]
        else:
            held += 1
    print(f"kills survived: {held} of {len(cases)}")
    for f in faults:
        print("FAULT", f)
    if faults:
        print(f"the runs are kept in {root}")
    else:
        shutil.rmtree(root, ignore_errors=True)
    print(f"{held} passed, {len(cases) - held} failed")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
