#!/usr/bin/env python3
"""Lists which game folders include which, and the pairs that include each other both ways.

    python3 tools/include_graph.py            # the table and the two-way pairs
    python3 tools/include_graph.py --files    # also each include that crosses folders

The game folders are the ones the build globs, less platform/ (the engine, which includes none of
them). A folder counts as including another when one of its files has `#include "other/..."`.
"""
import argparse
import collections
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
# Lowest first: the order the game's layers stack in; a folder may include those before it.
FOLDERS = ["text", "data", "presentation", "puzzle", "services", "flow", "screens", "app"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/[^"]+"', re.M)


def folder_of(path):
    rel = path.relative_to(ROOT).parts
    return rel[0] if rel and rel[0] in FOLDERS else None


def edges():
    found = collections.defaultdict(list)  # (from, to) -> [(file, included)]
    for folder in FOLDERS:
        base = ROOT / folder
        if not base.is_dir():
            continue
        for path in sorted(base.rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            text = path.read_text(encoding="utf-8", errors="replace")
            for match in INCLUDE.finditer(text):
                target = match.group(1)
                if target in FOLDERS and target != folder:
                    line = text[: match.start()].count("\n") + 1
                    found[(folder, target)].append(f"{path.relative_to(ROOT)}:{line}")
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--files", action="store_true", help="list each include that crosses folders")
    args = parser.parse_args()
    found = edges()
    rank = {f: i for i, f in enumerate(FOLDERS)}
    print("Includes between game folders (from -> to: files):")
    for (src, dst), where in sorted(found.items(), key=lambda kv: (rank[kv[0][0]], rank[kv[0][1]])):
        up = "  UP" if rank[dst] > rank[src] else ""
        print(f"  {src:>12} -> {dst:<12} {len(where):3}{up}")
        if args.files:
            for w in where:
                print(f"      {w}")
    both = sorted({tuple(sorted((a, b), key=rank.get)) for (a, b) in found if (b, a) in found}, key=lambda p: (rank[p[0]], rank[p[1]]))
    print("Pairs that include each other both ways:" + ("" if both else " none"))
    for a, b in both:
        print(f"  {a} <-> {b}: {len(found[(a, b)])} up, {len(found[(b, a)])} down")
    ups = sum(len(w) for (s, d), w in found.items() if rank[d] > rank[s])
    print(f"Includes that run up the order {' < '.join(FOLDERS)}: {ups}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
