"""What a data folder holds, read the way the game reads it, and a headless game to talk to.

Shared by the crash suite and the damaged-file table. The readers decode the game's own formats
(see puzzle/PlayedData.h and data/StatDataFile.h) so a test can say what a folder means without
trusting the game that wrote it.
"""
import json
import os
import resource
import shutil
import sqlite3
import struct
import subprocess
import tempfile
import threading
import zlib

GAME_SETTINGS = ["--set", "adsAppKey=e2e", "--set", "adsFillRate=0"]
# Every network endpoint points at the loopback discard port, as in the other tests.
NET_ENV = {
    "RUNGLE_NETHOST1": "127.0.0.1", "RUNGLE_NETHOST2": "127.0.0.1", "RUNGLE_NETHOST3": "127.0.0.1",
    "RUNGLE_NETPINGTCPPORT": "9", "RUNGLE_NETPAGEA": "http://127.0.0.1:9/", "RUNGLE_NETPAGEB": "http://127.0.0.1:9/",
    "RUNGLE_NETTIMEAPI": "http://127.0.0.1:9/", "RUNGLE_NETNTPSERVER": "127.0.0.1", "RUNGLE_NETNTPPORT": "9",
    "RUNGLE_NETDATESERVER": "http://127.0.0.1:9/",
}
TIMEOUT = 15  # seconds a run may take before it counts as hung
MEMORY = 4 << 30  # bytes a run may map: a file read without end fails here, not on the machine


def limit_memory():
    resource.setrlimit(resource.RLIMIT_AS, (MEMORY, MEMORY))


def work_folder(prefix):
    """A fresh folder for the runs, in memory where the system has one: a kill keeps what was
    written whatever the disk, and thousands of real syncs would only make the suite slow."""
    shm = "/dev/shm"
    return tempfile.mkdtemp(prefix=prefix, dir=shm if os.access(shm, os.W_OK) else None)


def game_env(extra=None):
    env = dict(os.environ)
    env.update(NET_ENV)
    for key in [k for k in env if k.startswith("RUNGLE_SYNC_") or k.startswith("RUNGLE_WRITE_")]:
        del env[key]
    env.pop("LD_PRELOAD", None)
    env.update(extra or {})
    return env


def decode_played(data):
    """(level, words) of a PlayedData.dat, or raises ValueError. Version 3 adds a byte per word
    (1 when a hint played it) before the checksum; the flags are checked, not returned."""
    if data[:4] != b"RGPD" or len(data) < 16:
        raise ValueError("not a played-data file")
    version, level, count = struct.unpack_from("<IiI", data, 4)
    if version not in (1, 2, 3) or count > 1000:
        raise ValueError(f"version {version}, {count} words")
    at, words = 16, []
    for _ in range(count):
        (n,) = struct.unpack_from("<I", data, at)
        words.append(data[at + 4:at + 4 + n].decode("ascii"))
        at += 4 + n
    if version == 3:
        if any(flag not in (0, 1) for flag in data[at:at + count]):
            raise ValueError("a hint flag is not 0 or 1")
        at += count
    if version >= 2 and struct.unpack_from("<I", data, at)[0] != zlib.crc32(data[:at]):
        raise ValueError("checksum does not match")
    return level, tuple(words)


def decode_stats(data):
    """(currentStreak, bestStreak, winCount, perfectCount) of a StatData.dat, or raises ValueError."""
    if data[:4] != b"RGST" or len(data) != 28 or struct.unpack_from("<I", data, 4)[0] != 2:
        raise ValueError("not a version 2 statistics file")
    if struct.unpack_from("<I", data, 24)[0] != zlib.crc32(data[:24]):
        raise ValueError("checksum does not match")
    return struct.unpack_from("<4i", data, 8)


def read_store(folder, name):
    """(integrity verdict, {key: value}) of an SQLite store, read from a copy so that opening it
    (which replays and checkpoints the journal) never changes the folder the game will use."""
    path = os.path.join(folder, name)
    if not os.path.lexists(path):
        return "missing", {}
    if not os.path.isfile(path) or os.path.islink(path):
        return "not a regular file", {}
    with tempfile.TemporaryDirectory() as tmp:
        for suffix in ("", "-wal", "-journal"):  # never -shm: SQLite rebuilds the index from the log
            if os.path.isfile(path + suffix):
                shutil.copyfile(path + suffix, os.path.join(tmp, name + suffix))
        db = sqlite3.connect(os.path.join(tmp, name))
        try:
            verdict = db.execute("PRAGMA integrity_check").fetchone()[0]
            rows = {}
            if name == "prefs.db" and db.execute("SELECT 1 FROM sqlite_master WHERE name='prefs'").fetchone():
                rows = {k: v for k, _, v in db.execute("SELECT key, kind, value FROM prefs")}
            return verdict, rows
        finally:
            db.close()


def read_state(folder):
    """Everything a restart would find: the preferences, the chain and the statistics, each with
    any fault in reading it."""
    verdict, prefs = read_store(folder, "prefs.db")
    state = {"prefs": prefs, "prefs_check": verdict, "analytics_check": read_store(folder, "analytics.db")[0]}
    for key, name, decode in (("played", "PlayedData.dat", decode_played), ("stats", "StatData.dat", decode_stats)):
        path = os.path.join(folder, name)
        try:
            if not os.path.lexists(path):
                state[key] = None
            elif not os.path.isfile(path) or os.path.islink(path):
                state[key] = "damaged: not a regular file"
            else:
                state[key] = decode(open(path, "rb").read())
        except (ValueError, struct.error, UnicodeDecodeError, PermissionError) as e:
            state[key] = "damaged: " + str(e)
    return state


# Values the services store at a first start (advertising and rating settings from the remote
# configuration, which answers on a worker thread outside the headless driver): they are no
# player's progress, so they are left out when two runs are compared.
SERVICE_KEYS = ("AdSetting_", "level_show_rate", "tutorial_reward", "TimeToShowAds", "TroasCache",
                "Did player rate game", "IsGameStartedForTheFirstTime")


def progress(prefs):
    return {k: v for k, v in prefs.items() if not k.startswith(SERVICE_KEYS)}


def same_progress(a, b):
    """The parts of two states a player would miss: preferences, chain, statistics."""
    return progress(a["prefs"]) == progress(b["prefs"]) and a["played"] == b["played"] and a["stats"] == b["stats"]


class Game:
    """A headless game run fed one command at a time through standard input."""

    def __init__(self, rungle, data, args=(), env=None):
        self.data = data
        self.hung = False
        self.proc = subprocess.Popen([rungle, "--headless", "--data", data, "--quiet", *GAME_SETTINGS, *args],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                     text=True, env=env or game_env(), preexec_fn=limit_memory)
        self.watchdog = threading.Timer(TIMEOUT, self._hang)
        self.watchdog.start()

    def _hang(self):
        self.hung = True
        self.proc.kill()

    def run(self, command):
        """Runs one command; its printed lines. A failed expectation raises with the game's words."""
        self.proc.stdin.write(command + "\necho --done--\n")
        self.proc.stdin.flush()
        lines = []
        while True:
            line = self.proc.stdout.readline()
            if not line:
                if self.hung:
                    raise RuntimeError(f"the game hung at '{command}' (killed after {TIMEOUT} s)")
                err = self.proc.stderr.read()
                raise RuntimeError(f"the game stopped at '{command}' (exit {self.proc.wait()}): {err.strip()[-300:]}")
            if line.rstrip("\n") == "--done--":
                return lines
            lines.append(line.rstrip("\n"))

    def pref(self, key):
        line = self.run("pref get " + key)[-1]
        value = line.split(" = ", 1)[1]
        return None if value == "(none)" else value

    def dump(self, path):
        return json.loads("\n".join(self.run("dump " + path)))

    def close(self):
        try:
            self.proc.stdin.write("quit\n")
            self.proc.stdin.close()
        except BrokenPipeError:
            pass
        rc = self.proc.wait()
        self.watchdog.cancel()
        err = self.proc.stderr.read()
        return rc, ("hung: killed" if self.hung else err)

    def kill(self):
        """Ends the run as the system would: the store's log is left for the next start to replay."""
        self.proc.kill()
        self.proc.wait()
        self.watchdog.cancel()

    def errors(self):
        """The error and warning lines of the game's log."""
        log = os.path.join(self.data, "rungle.log")
        if not os.path.exists(log):
            return []
        return [l.rstrip() for l in open(log, errors="replace") if "] ERROR " in l or "] WARN " in l]
