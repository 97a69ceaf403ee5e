#!/usr/bin/env python3
"""The table of damaged files: every file the game reads, each damaged in every way, one at a time.

A base data folder holds a little progress: level 1 won (215 coins once its coins landed), one word
of level 2 played, the statistics of that win, analytics events and a notification schedule. For
each case one file is damaged — in the data folder, or as an asset in an overlay folder given with
--assets — and the game boots through the real driver. A case holds when:
  - the game neither crashes nor hangs (it reaches home, or the loading screen's error for a word
    list no level could be finished with);
  - a warning or error line names the file, unless the damage cannot be told from good data (a
    flipped bit in sound samples or in a letter of a word list, say) — the table marks those;
  - every other file's data is still there: the coins and won level in the store, the statistics,
    and the chain, which comes back on the board;
  - a damaged file of our own is kept (in place or as a .damaged copy) for anyone to recover.

  damaged_files.py --rungle BUILD/rungle [--only NAME] [--work DIR]
"""
import argparse
import os
import random
import shutil
import stat
import subprocess
import sys

import rungle_data as rd

HUGE = 50 * 1024 * 1024
AS_ROOT = os.geteuid() == 0

# name: (where, the path in its folder, what the file's loss may take with it)
FILES = {
    "prefs.db": ("data", "prefs.db", {"prefs"}),
    "prefs.db-wal": ("data", "prefs.db-wal", {"prefs"}),
    "PlayedData.dat": ("data", "PlayedData.dat", {"chain"}),
    "StatData.dat": ("data", "StatData.dat", {"stats"}),
    "analytics.db": ("data", "analytics.db", set()),
    "notifications.json": ("data", "notifications.json", set()),
    "word list": ("assets", "words/accepted.txt", {"play", "chain"}),  # a chain must be in the list
    "font": ("assets", "fonts/Quicksand-Bold.ttf", set()),
    "sound (wav)": ("assets", "sounds/click.wav", set()),
    "sound (ogg)": ("assets", "sounds/theme.ogg", set()),
    "level record": ("assets", "Rungle/Level 2.json", {"chain"}),
    "remote defaults": ("assets", "config/remote_defaults.json", set()),
}

DAMAGES = ["empty", "1 byte", "truncated", "flipped bit", "huge", "random", "directory", "unreadable",
           "/dev/zero", "fifo"]

# Damage that leaves bytes the game cannot tell from good ones: no line is owed, only no harm.
SILENT = {
    ("sound (wav)", "flipped bit"), ("sound (ogg)", "flipped bit"), ("word list", "flipped bit"),
    ("font", "flipped bit"), ("analytics.db", "flipped bit"), ("remote defaults", "flipped bit"),
    ("sound (wav)", "huge"),  # samples after the data chunk are not read
    ("prefs.db-wal", "flipped bit"), ("prefs.db-wal", "truncated"), ("prefs.db-wal", "random"),
    ("prefs.db-wal", "empty"), ("prefs.db-wal", "1 byte"), ("prefs.db-wal", "huge"),
    # SQLite checks its log frame by frame and drops what does not match: a damaged log is
    # indistinguishable from one a kill cut short. What it held is lost; the files beside the
    # store are kept (a first start copies them aside before starting over).
    ("font", "huge"),  # bytes after the font's tables are never read
    ("level record", "huge"), ("remote defaults", "huge"),  # a NUL ends JSON text for the parser
    ("level record", "flipped bit"),  # here it changes a letter of the start word: still a level
    ("sound (wav)", "truncated"),  # a cut-off WAV plays what is there, by design
}
if AS_ROOT:
    SILENT |= {(name, "unreadable") for name in FILES}  # root reads a file of mode 000 all the same


def damage(path, how, rng):
    data = open(path, "rb").read() if os.path.isfile(path) else b""
    if how in ("directory", "/dev/zero", "fifo"):
        os.remove(path) if os.path.exists(path) else None
        if how == "directory":
            os.makedirs(path)
        elif how == "/dev/zero":
            os.symlink("/dev/zero", path)
        else:
            os.mkfifo(path)
        return
    if how == "unreadable":
        os.chmod(path, 0)
        return
    if how == "empty":
        data = b""
    elif how == "1 byte":
        data = data[:1]
    elif how == "truncated":
        data = data[:len(data) // 2]
    elif how == "flipped bit":
        at = len(data) // 2
        data = data[:at] + bytes([data[at] ^ 0x10]) + data[at + 1:]
    elif how == "random":
        data = bytes(rng.getrandbits(8) for _ in range(max(len(data), 64)))
    with open(path, "wb") as f:
        f.write(data)
        if how == "huge":
            f.truncate(len(data) + HUGE)  # the file reads as its bytes and 50 MB of zeros after


def make_base(rungle, folder):
    game = rd.Game(rungle, folder)
    for line in ["seconds 8", "tap Button_PlayNow", "frames 3", "tap Canvas/PanelManager/HowtoplayUI/Card/Button_Close",
                 "seconds 0.5", *[f"key {c}" for w in ("mitt", "mite", "bite") for c in w + "\n"], "seconds 3",
                 "tap Canvas/PanelManager/WinUI/Button_Next", "frames 3", *[f"key {c}" for c in "talk\n"],
                 "frames 3", "pause on", "frames 2", "pause off", "frames 2"]:
        game.run(line.replace("key \n", "key return"))
    game.kill()  # so the store's values stay in its log (prefs.db-wal), as after most real runs
    state = rd.read_state(folder)
    if state["prefs"].get("GEM") != 215 or state["played"] != (2, ("talk",)) or state["stats"][2] != 1:
        sys.exit(f"the base folder is not as planned: {state}")
    for name in ("analytics.db", "notifications.json"):
        if not os.path.exists(os.path.join(folder, name)):
            sys.exit(f"the base folder has no {name}")
    if not os.path.exists(os.path.join(folder, "prefs.db-wal")):
        sys.exit("the base folder has no prefs.db-wal")


def run_case(args, base, root, name, how, rng):
    where, rel, may_lose = FILES[name]
    # Numbered, so that no path in a log line names the damaged file by accident.
    case = os.path.join(root, "case-%03d" % (list(FILES).index(name) * len(DAMAGES) + DAMAGES.index(how)))
    shutil.rmtree(case, ignore_errors=True)
    data, assets = os.path.join(case, "data"), os.path.join(case, "assets")
    shutil.copytree(base, data)
    extra = []
    if where == "data":
        target = os.path.join(data, rel)
    else:
        target = os.path.join(assets, rel)
        os.makedirs(os.path.dirname(target))
        shutil.copyfile(os.path.join(args.assets, rel), target)
        extra = ["--assets", assets]
    original = open(target, "rb").read()
    damage(target, how, rng)

    faults, game, harmless = [], None, False
    try:
        game = rd.Game(args.rungle, data, extra)
        game.run("seconds 8")
        at_home = '"name": "HomeUI"' in "\n".join(game.run("dump"))
        if not at_home:
            text = game.dump("GameLoader/Text")["components"]
            shown = [c.get("text") for c in text if "text" in c]
            if "play" not in may_lose or shown != ["Word list damaged"]:
                faults.append(f"the game did not reach home (loading screen: {shown})")
        else:
            store_kept = game.pref("GEM") == "215" and game.pref("LOCK_1_Rungle") == "2"
            if "prefs" not in may_lose and not store_kept:
                faults.append(f"the store lost its values: GEM {game.pref('GEM')}, level 1 {game.pref('LOCK_1_Rungle')}")
            game.run("tap Button_PlayNow")
            game.run("frames 3")
            board = game.dump("GamePlayManager/Rungle")["components"][0]
            chain_kept = (board["playedLevel"], board["currentWordIndex"]) == (2, 1)
            if "chain" not in may_lose and "prefs" not in may_lose and not chain_kept:
                faults.append(f"the chain did not come back: level {board['playedLevel']}, "
                              f"{board['currentWordIndex']} words on the board")
            # Damage the game reads through without losing anything owes no line.
            harmless = where == "data" and store_kept and chain_kept and name != "StatData.dat"
        if name == "font":
            game.run(f"screenshot {os.path.join(case, 'shot.png')}")
    except RuntimeError as e:
        faults.append(str(e))
    except subprocess.TimeoutExpired:
        faults.append("hang")
    finally:
        if game:
            try:
                rc, err = game.close()
                if rc != 0:
                    faults.append(f"exit {rc}: {err.strip()[-200:]}")
            except subprocess.TimeoutExpired:
                game.proc.kill()
                faults.append("hang at exit")

    lines = game.errors() if game else []
    # Assets are named by their asset name ("sounds/click"), the store's log by its store.
    names = {os.path.basename(rel), os.path.splitext(rel)[0], rel.replace("-wal", "")}
    named = [l for l in lines if any(n in l for n in names)]
    if not named and (name, how) not in SILENT and not harmless:
        faults.append("no warning or error line names the file" + (f" (lines: {lines[:2]})" if lines else ""))
    after = rd.read_state(data)
    if "stats" not in may_lose and not stats_kept(data, after):
        faults.append(f"the statistics file lost its data: {after['stats']}")
    if "chain" not in may_lose and "prefs" not in may_lose and not at_home_chain_ok(after):
        faults.append(f"the played-data file lost its chain: {after['played']}")
    if "prefs" not in may_lose and after["prefs"].get("GEM") != 215:
        faults.append(f"the store on disk lost its coins: {after['prefs'].get('GEM')}")
    # (Not the store's log: SQLite takes its good frames into the database and drops the rest.)
    if where == "data" and name != "prefs.db-wal" and how in ("truncated", "flipped bit", "random", "huge") \
            and not kept(data, rel, original, how):
        faults.append("the damaged file is neither in place nor kept as a copy")
    restore(target)
    if not faults:
        shutil.rmtree(case, ignore_errors=True)
    return faults, named[:1]


def stats_kept(folder, after):
    """The win is in the statistics file, or in the copy a first start keeps of it."""
    if isinstance(after["stats"], tuple) and after["stats"][2] == 1:
        return True
    for entry in os.listdir(folder):
        if entry.startswith("StatData.dat.earlier-"):
            try:
                return rd.decode_stats(open(os.path.join(folder, entry), "rb").read())[2] == 1
            except ValueError:
                return False
    return False


def at_home_chain_ok(after):
    return after["played"] == (2, ("talk",))


def kept(folder, rel, original, how):
    """The damaged bytes are still somewhere in the folder (in place, or a .damaged copy)."""
    for entry in os.listdir(folder):
        if entry == rel or entry.startswith(rel + ".damaged"):
            path = os.path.join(folder, entry)
            if os.path.isfile(path) and os.path.getsize(path) > 0:
                return True
    return False


def restore(path):
    """Makes a case folder removable again."""
    if os.path.lexists(path) and not os.path.islink(path):
        os.chmod(path, stat.S_IRWXU)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--rungle", required=True)
    ap.add_argument("--work", default=None)
    ap.add_argument("--only", default=None, help="only the files whose name contains this")
    args = ap.parse_args()
    args.rungle = os.path.abspath(args.rungle)
    args.assets = os.path.join(os.path.dirname(args.rungle), "assets")
    root = args.work or rd.work_folder("rungle-damaged-")
    shutil.rmtree(root, ignore_errors=True)
    os.makedirs(root)
    base = os.path.join(root, "base")
    make_base(args.rungle, base)
    rng = random.Random(16)
    passed = failed = 0
    width = max(map(len, FILES))
    print(f"{'file':{width}}  damage        result")
    for name in FILES:
        if args.only and args.only not in name:
            continue
        for how in DAMAGES:
            faults, line = run_case(args, base, root, name, how, rng)
            if faults:
                failed += 1
                print(f"{name:{width}}  {how:12}  FAULT {'; '.join(faults)}")
            else:
                passed += 1
                said = line[0].split("] ", 1)[-1][:110] if line else "(no line: " + (
                    "root reads it anyway)" if how == "unreadable" and AS_ROOT else "cannot be told from good data)")
                print(f"{name:{width}}  {how:12}  ok  {said}")
    if not failed:
        shutil.rmtree(root, ignore_errors=True)
    else:
        print(f"the failed cases are kept in {root}")
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
