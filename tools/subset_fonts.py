#!/usr/bin/env python3
"""Cuts the game's fonts down to the glyphs it draws, for a small download.

Text fonts (Quicksand) keep every glyph any game text can need: Basic Latin, Latin-1 Supplement,
the punctuation and symbols of TEXT_EXTRAS, and every other character the game's string literals
contain (found by scanning the sources, so a new "×" in a label is never dropped). Icon fonts
keep exactly the code points the code uses: every four-digit hex literal in the Private Use Area
(0xE000-0xF8FF, as in Icon.h and PictureFactory::Icon(font, 0xE044, ...)) and every Private Use
character written into a string, found by scanning the same sources. An icon code point the
source font lacks fails the run, naming the file and line.

What stb_truetype reads is kept as it is: the character map, outlines, advances, vertical
metrics and every GPOS lookup (all layout features, so the pair-adjustment lookups stb walks in
order stay in order); the .notdef outline stays, so a missing letter draws the same box. Hinting
goes: stb_truetype does not run it. The name table stays whole (the fonts' copyright and
licence). Timestamps are not touched, so the output is the same on every build.

  subset_fonts.py --sources REPO --out DIR --text Quicksand-Bold.ttf --icons MaterialIcons.ttf
  subset_fonts.py --sources REPO --check DIR --text ... --icons ...   # the fonts in DIR cover the code
  subset_fonts.py --sources REPO --list --text ... --icons ...        # what would be kept, and where from

Needs fontTools (Debian python3-fonttools; this is pyftsubset's own subsetter, called in-process).
"""
import argparse
import os
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# Folders whose .cpp/.h files are scanned: everything that ends up in the game.
SCAN_FOLDERS = ["platform", "app", "screens", "presentation", "flow", "data", "puzzle", "services"]

# Files whose strings the game never draws with its fonts (scanned for icons, not for text).
NOT_DRAWN = {
    "services/LocalNotificationManager.cpp": "desktop notification texts, shown by the system",
    "presentation/ResultCard.cpp": "the shared result card, read in other apps",
}

# Beyond Basic Latin and Latin-1: typographic punctuation and symbols game texts may use.
TEXT_EXTRAS = [
    0x2013, 0x2014,  # – —
    0x2018, 0x2019, 0x201A, 0x201C, 0x201D, 0x201E,  # ‘ ’ ‚ “ ” „
    0x2022, 0x2026, 0x2030, 0x2039, 0x203A,  # • … ‰ ‹ ›
    0x20AC, 0x2122, 0x2212,  # € ™ −
    0x2605, 0x2606,  # ★ ☆ (kept if the font has them; Quicksand does not)
]
TEXT_RANGES = [(0x20, 0x7E), (0xA0, 0xFF)]

PUA_FIRST, PUA_LAST = 0xE000, 0xF8FF

# One pass over C++ source: comments are blanked, string literals kept (a "//" inside a string
# is not a comment).
_TOKENS = re.compile(
    r'//[^\n]*|/\*.*?\*/|"(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)*\'', re.DOTALL)
_HEX4 = re.compile(r"\b0[xX]([0-9A-Fa-f]{4})(?![0-9A-Fa-f])")
_STRING = re.compile(r'"(?:[^"\\\n]|\\.)*"')
_UNI_ESCAPE = re.compile(r"\\u([0-9A-Fa-f]{4})|\\U([0-9A-Fa-f]{8})")
_BYTE_ESCAPES = re.compile(r"(?:\\x[0-9A-Fa-f]{2})+")


def strip_comments(text):
    def blank(m):
        s = m.group(0)
        if s.startswith("/"):
            return re.sub(r"[^\n]", " ", s)  # keep line numbers
        return s
    return _TOKENS.sub(blank, text)


def line_of(text, pos):
    return text.count("\n", 0, pos) + 1


def source_files(root):
    for folder in SCAN_FOLDERS:
        base = os.path.join(root, folder)
        for dirpath, dirnames, filenames in os.walk(base):
            dirnames.sort()
            for name in sorted(filenames):
                if name.endswith((".cpp", ".h", ".hpp")):
                    path = os.path.join(dirpath, name)
                    yield os.path.relpath(path, root).replace(os.sep, "/"), path


def string_characters(literal, with_byte_escapes):
    """The characters a C++ string literal holds: raw, \\u escapes and (optionally) \\x UTF-8."""
    body = literal[1:-1]
    out = [ord(c) for c in body if ord(c) > 0x7F]
    for m in _UNI_ESCAPE.finditer(body):
        out.append(int(m.group(1) or m.group(2), 16))
    if with_byte_escapes:
        for m in _BYTE_ESCAPES.finditer(body):
            raw = bytes(int(h, 16) for h in re.findall(r"[0-9A-Fa-f]{2}", m.group(0).replace("\\x", " ")))
            out.extend(ord(c) for c in raw.decode("utf-8", errors="ignore"))
    return out


def scan(root):
    """(text, icons): code point -> first 'file:line' that uses it."""
    text, icons = {}, {}
    for rel, path in source_files(root):
        with open(path, encoding="utf-8") as f:
            code = strip_comments(f.read())
        for m in _HEX4.finditer(code):
            cp = int(m.group(1), 16)
            if PUA_FIRST <= cp <= PUA_LAST:
                icons.setdefault(cp, f"{rel}:{line_of(code, m.start())}")
        for m in _STRING.finditer(code):
            where = f"{rel}:{line_of(code, m.start())}"
            for cp in string_characters(m.group(0), with_byte_escapes=True):
                if PUA_FIRST <= cp <= PUA_LAST:
                    icons.setdefault(cp, where)
            if rel in NOT_DRAWN:
                continue
            for cp in string_characters(m.group(0), with_byte_escapes=False):
                if not PUA_FIRST <= cp <= PUA_LAST:
                    text.setdefault(cp, where)
    return text, icons


def cmap_of(path):
    font = TTFont(path, lazy=True)
    return set(font.getBestCmap())


def wanted_text(scanned):
    """Code point -> why it is kept."""
    out = {}
    for first, last in TEXT_RANGES:
        for cp in range(first, last + 1):
            out[cp] = "range"
    for cp in TEXT_EXTRAS:
        out.setdefault(cp, "extras")
    for cp, where in scanned.items():
        out.setdefault(cp, where)
    return out


def plan(args):
    """[(source font, output name, {code point: why})] and the problems found (fatal ones first)."""
    scanned_text, scanned_icons = scan(args.sources)
    jobs, errors, notes = [], [], []
    for path in args.text:
        have = cmap_of(path)
        want = wanted_text(scanned_text)
        for cp, why in sorted(want.items()):
            if cp not in have and why not in ("range", "extras"):
                notes.append(f"subset_fonts: {why}: U+{cp:04X} {chr(cp)!r} is not in "
                             f"{os.path.basename(path)}; it draws as the missing box")
        jobs.append((path, {cp: why for cp, why in want.items() if cp in have}))
    for path in args.icons:
        have = cmap_of(path)
        for cp, why in sorted(scanned_icons.items()):
            if cp not in have:
                errors.append(f"subset_fonts: {why}: icon U+{cp:04X} is not in "
                              f"{os.path.basename(path)}")
        jobs.append((path, {cp: why for cp, why in scanned_icons.items() if cp in have}))
    return jobs, errors, notes


def options_for(is_icon_font):
    o = subset.Options()
    # stb_truetype walks every GPOS pair-adjustment lookup in order: keep all features' lookups.
    # The icon font's only layout is GSUB ligatures (icon names), which the game does not use.
    o.layout_features = [] if is_icon_font else ["*"]
    o.layout_scripts = ["*"]
    o.notdef_glyph = True
    o.notdef_outline = True  # a missing letter still draws the font's box
    o.hinting = False  # stb_truetype ignores hinting
    o.name_IDs = ["*"]
    o.name_languages = ["*"]
    o.name_legacy = True
    o.recalc_timestamp = False
    return o


def write(jobs, icon_paths, out_dir):
    os.makedirs(out_dir, exist_ok=True)
    for path, keep in jobs:
        opts = options_for(path in icon_paths)
        font = subset.load_font(path, opts)
        cutter = subset.Subsetter(opts)
        cutter.populate(unicodes=sorted(keep))
        cutter.subset(font)
        target = os.path.join(out_dir, os.path.basename(path))
        temp = target + ".part"
        subset.save_font(font, temp, opts)
        os.replace(temp, target)
        print(f"subset_fonts: {os.path.basename(path)}: {os.path.getsize(path)} -> "
              f"{os.path.getsize(target)} bytes, {len(keep)} code points")


def check(jobs, check_dir):
    bad = []
    for path, keep in jobs:
        name = os.path.basename(path)
        target = os.path.join(check_dir, name)
        if not os.path.exists(target):
            bad.append(f"subset_fonts: {target} is missing")
            continue
        have = cmap_of(target)
        for cp in sorted(set(keep) - have):
            bad.append(f"subset_fonts: {keep[cp]}: U+{cp:04X} is in the source {name} but not "
                       f"in {target}; rebuild (the build cuts the fonts from the sources)")
    for line in bad:
        print(line, file=sys.stderr)
    if not bad:
        print(f"subset_fonts: the fonts in {check_dir} cover every code point the code uses")
    return not bad


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    p.add_argument("--sources", required=True, help="the repository's folder, scanned for code points")
    p.add_argument("--text", action="append", default=[], help="a text font to cut (repeatable)")
    p.add_argument("--icons", action="append", default=[], help="an icon font to cut (repeatable)")
    mode = p.add_mutually_exclusive_group(required=True)
    mode.add_argument("--out", help="folder to write the cut fonts into, under their own names")
    mode.add_argument("--check", metavar="DIR", help="check that the fonts in DIR cover the code")
    mode.add_argument("--list", action="store_true", help="print what is kept and why")
    args = p.parse_args()

    jobs, errors, notes = plan(args)
    for line in notes:
        print(line, file=sys.stderr)
    for line in errors:
        print(line, file=sys.stderr)
    if errors:
        return 1
    if args.list:
        for path, keep in jobs:
            print(os.path.basename(path))
            for cp, why in sorted(keep.items()):
                if why != "range":
                    print(f"  U+{cp:04X}  {why}")
        return 0
    if args.check:
        return 0 if check(jobs, args.check) else 1
    write(jobs, set(args.icons), args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
