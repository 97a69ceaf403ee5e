#!/usr/bin/env python3
"""Builds the game's four-letter word lists from Debian's SCOWL word lists.

    python3 tools/make_words.py            # writes assets/words/*.txt
    python3 tools/make_words.py --check    # fails if the committed lists are out of date

Three lists come out, each sorted, one word a line, LF line ends:

  accepted.txt     every word a ladder step may use: the english, american, british and
                   variant_1 "words" lists of SCOWL, sizes 10 to 70
  common.txt       the words levels are made of: english and american, sizes 10 to 35
  common-easy.txt  the endpoints of the first levels: english and american, sizes 10 and 20

Only entries matching ^[a-z]{4}$ are kept, so capitalised names, accented words and
apostrophes never get in. Words in tools/words-blocklist.txt and tools/words-not-words.txt
are removed from all three lists; words in tools/words-mild.txt are removed from the two
common lists only. SCOWL's copyright notice is copied beside the lists, as its licence asks.

Python 3 standard library only.
"""

import argparse
import re
import shutil
import sys
from pathlib import Path

REPO = Path(__file__).resolve().parent.parent
TOOLS = REPO / "tools"
OUT_DIR = REPO / "assets" / "words"
DEFAULT_SCOWL = Path("/usr/share/dict/scowl")
DEFAULT_COPYRIGHT = Path("/usr/share/doc/scowl/copyright")

WORD = re.compile(r"^[a-z]{4}$")
SIZES = (10, 20, 35, 40, 50, 55, 60, 70)

# (output file, SCOWL spelling categories, largest size, mild words removed?)
LISTS = (
    ("accepted.txt", ("english", "american", "british", "variant_1"), 70, False),
    ("common.txt", ("english", "american"), 35, True),
    ("common-easy.txt", ("english", "american"), 20, True),
)


def read_word_file(path):
    """A committed word list of ours: one word a line, '#' starts a comment line."""
    words = []
    for line in path.read_text(encoding="utf-8").splitlines():
        line = line.strip()
        if line and not line.startswith("#"):
            if not WORD.match(line):
                sys.exit(f"make_words: {path.name}: '{line}' is not a four-letter lower-case word")
            words.append(line)
    return set(words)


def read_scowl(scowl_dir, categories, max_size):
    words = set()
    for category in categories:
        for size in SIZES:
            if size > max_size:
                continue
            path = scowl_dir / f"{category}-words.{size}"
            if not path.exists():
                continue  # not every category has every size (american has no 40)
            for line in path.read_text(encoding="utf-8").splitlines():
                if WORD.match(line):
                    words.add(line)
    if not words:
        sys.exit(f"make_words: no words found under {scowl_dir} (is Debian's scowl package installed?)")
    return words


def build(scowl_dir):
    blocked = read_word_file(TOOLS / "words-blocklist.txt")
    not_words = read_word_file(TOOLS / "words-not-words.txt")
    mild = read_word_file(TOOLS / "words-mild.txt")
    results = {}
    for name, categories, max_size, drop_mild in LISTS:
        words = read_scowl(scowl_dir, categories, max_size) - blocked - not_words
        if drop_mild:
            words -= mild
        results[name] = sorted(words)

    # A stale entry in our own lists usually means a typo: say so rather than ignore it.
    everything = read_scowl(scowl_dir, LISTS[0][1], LISTS[0][2])
    for label, entries in (("blocklist", blocked), ("not-words", not_words), ("mild", mild)):
        for word in sorted(entries - everything):
            print(f"make_words: note: {label} word '{word}' is not in the source lists")
    return results


def render(words):
    return "".join(w + "\n" for w in words)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--scowl", type=Path, default=DEFAULT_SCOWL, help="folder of SCOWL's raw lists")
    parser.add_argument("--copyright", type=Path, default=DEFAULT_COPYRIGHT, help="SCOWL's copyright file")
    parser.add_argument("--check", action="store_true", help="compare with the committed lists, write nothing")
    args = parser.parse_args()

    results = build(args.scowl)
    stale = []
    OUT_DIR.mkdir(parents=True, exist_ok=True)
    for name, words in results.items():
        path = OUT_DIR / name
        text = render(words)
        if args.check:
            if not path.exists() or path.read_text(encoding="utf-8") != text:
                stale.append(name)
        else:
            path.write_text(text, encoding="utf-8", newline="\n")
        print(f"{name}: {len(words)} words")

    notice = OUT_DIR / "SCOWL-COPYRIGHT.txt"
    if args.check:
        if not notice.exists() or notice.read_bytes() != args.copyright.read_bytes():
            stale.append(notice.name)
    else:
        shutil.copyfile(args.copyright, notice)

    if stale:
        sys.exit("make_words: out of date: " + ", ".join(stale) + " (run python3 tools/make_words.py)")


if __name__ == "__main__":
    main()
