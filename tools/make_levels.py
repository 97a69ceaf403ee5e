#!/usr/bin/env python3
"""Makes the 275 level records of the Rungle mode from the committed word lists.

    python3 tools/make_levels.py            # writes assets/Rungle/Level N.json and docs/content/curve.png
    python3 tools/make_levels.py --check    # fails if the committed files differ from a fresh run

Run tools/make_words.py first when the word lists change. Output is the same on every run:
everything is drawn from one seeded generator, and sets are always sorted before they are used.

A level is {"best": B, "listWord": [start, ..., end]} where
  - start and end are common words (common-easy for the first tier), never used by another level;
  - B is the length of the shortest chain over the ACCEPTED list (a move is one word, the end
    word included), and listWord is one such shortest chain made of common words only;
  - B follows the tier table TIERS below.

Python 3 standard library only.
"""

import argparse
import json
import random
import struct
import sys
import zlib
from collections import deque
from pathlib import Path

REPO = Path(__file__).resolve().parent.parent
WORDS_DIR = REPO / "assets" / "words"
LEVELS_DIR = REPO / "assets" / "Rungle"
CURVE_PNG = REPO / "docs" / "content" / "curve.png"

SEED = 275
LEVEL_COUNT = 275

# (best, first level, last level). The first tier's endpoints come from common-easy.
TIERS = (
    (3, 1, 15),
    (4, 16, 40),
    (5, 41, 75),
    (6, 76, 120),
    (7, 121, 165),
    (8, 166, 210),
    (9, 211, 255),
    (10, 256, 275),
)
EASY_TIER_BEST = 3


# ---------------------------------------------------------------- word graph


def read_list(name):
    path = WORDS_DIR / f"{name}.txt"
    if not path.exists():
        sys.exit(f"make_levels: {path} is missing (run python3 tools/make_words.py)")
    return path.read_text(encoding="utf-8").split()


class WordGraph:
    """Words one letter apart are neighbours. Neighbour lists are sorted, so walks are stable."""

    def __init__(self, words):
        buckets = {}
        for w in words:
            for i in range(4):
                buckets.setdefault(w[:i] + "_" + w[i + 1:], []).append(w)
        self.neighbours = {}
        for w in words:
            near = set()
            for i in range(4):
                near.update(buckets[w[:i] + "_" + w[i + 1:]])
            near.discard(w)
            self.neighbours[w] = sorted(near)

    def distances(self, start, allowed=None):
        """Breadth-first moves from start; with allowed, the walk stays inside that set."""
        dist = {start: 0}
        queue = deque([start])
        while queue:
            u = queue.popleft()
            for v in self.neighbours[u]:
                if v not in dist and (allowed is None or v in allowed):
                    dist[v] = dist[u] + 1
                    queue.append(v)
        return dist


# ---------------------------------------------------------------- choosing levels


def looks_inflected(word):
    """Plurals and third-person forms (cats, gets) make duller endpoints than base words."""
    return word.endswith("s") and not word.endswith(("ss", "us", "is"))


def endpoint_penalty(word, easy):
    return int(word not in easy) + int(looks_inflected(word))


def candidate_pairs(graph, common, easy):
    """best -> sorted list of (a, b), a < b, whose accepted distance is best and equals the
    distance over common words alone (so a shortest chain of common words exists)."""
    wanted = {best for best, _, _ in TIERS}
    pairs = {best: [] for best in wanted}
    common_set = set(common)
    for a in common:
        over_accepted = graph.distances(a)
        over_common = graph.distances(a, common_set)
        for b, moves in over_common.items():
            if b > a and moves in wanted and over_accepted[b] == moves:
                if moves == EASY_TIER_BEST and not (a in easy and b in easy):
                    continue
                pairs[moves].append((a, b))
    for best in pairs:
        pairs[best].sort()
    return pairs


def choose_endpoints(pairs, easy, rng):
    """Fills the hardest tier first: it has the fewest candidates. Within a tier, pairs of
    familiar base words are preferred; ties are broken by the seeded generator."""
    used = set()
    chosen = {}
    for best, first, last in sorted(TIERS, reverse=True):
        need = last - first + 1
        pool = list(pairs[best])
        rng.shuffle(pool)
        pool.sort(key=lambda p: endpoint_penalty(p[0], easy) + endpoint_penalty(p[1], easy))
        picked = []
        for a, b in pool:
            if len(picked) == need:
                break
            if a in used or b in used:
                continue
            used.update((a, b))
            picked.append((a, b) if rng.random() < 0.5 else (b, a))
        if len(picked) < need:
            sys.exit(f"make_levels: tier best={best} needs {need} levels, found only {len(picked)}")
        rng.shuffle(picked)
        chosen[best] = picked
    return chosen


def shortest_common_chain(graph, start, end, common_set, easy, rng):
    """One shortest chain from start to end over common words, preferring common-easy steps."""
    to_end = graph.distances(end, common_set)
    chain = [start]
    word = start
    while word != end:
        steps = [v for v in graph.neighbours[word] if to_end.get(v) == to_end[word] - 1]
        easy_steps = [v for v in steps if v in easy]
        word = rng.choice(easy_steps or steps)
        chain.append(word)
    return chain


def make_levels():
    accepted = read_list("accepted")
    common = read_list("common")
    easy = set(read_list("common-easy"))
    graph = WordGraph(accepted)
    common_set = set(common)
    rng = random.Random(SEED)

    chosen = choose_endpoints(candidate_pairs(graph, common, easy), easy, rng)
    levels = {}
    for best, first, last in TIERS:
        for number, (start, end) in zip(range(first, last + 1), chosen[best]):
            chain = shortest_common_chain(graph, start, end, common_set, easy, rng)
            assert len(chain) == best + 1
            levels[number] = {"best": best, "listWord": chain}
    assert sorted(levels) == list(range(1, LEVEL_COUNT + 1))
    return levels


def render_level(record):
    return json.dumps(record) + "\n"


# ---------------------------------------------------------------- the curve picture

# 5x7 glyphs, only those the picture uses.
GLYPHS = {
    "0": (".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."),
    "1": ("..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."),
    "2": (".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"),
    "3": ("#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."),
    "4": ("...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."),
    "5": ("#####", "#....", "####.", "....#", "....#", "#...#", ".###."),
    "6": ("..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."),
    "7": ("#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."),
    "8": (".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."),
    "9": (".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."),
    "a": (".....", ".....", ".###.", "....#", ".####", "#...#", ".####"),
    "b": ("#....", "#....", "#.##.", "##..#", "#...#", "#...#", "####."),
    "c": (".....", ".....", ".###.", "#....", "#....", "#...#", ".###."),
    "d": ("....#", "....#", ".##.#", "#..##", "#...#", "#...#", ".####"),
    "e": (".....", ".....", ".###.", "#...#", "#####", "#....", ".###."),
    "f": ("..##.", ".#..#", ".#...", "###..", ".#...", ".#...", ".#..."),
    "g": (".....", ".....", ".####", "#...#", ".####", "....#", ".###."),
    "h": ("#....", "#....", "#.##.", "##..#", "#...#", "#...#", "#...#"),
    "i": ("..#..", ".....", ".##..", "..#..", "..#..", "..#..", ".###."),
    "l": (".##..", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."),
    "m": (".....", ".....", "##.#.", "#.#.#", "#.#.#", "#...#", "#...#"),
    "n": (".....", ".....", "#.##.", "##..#", "#...#", "#...#", "#...#"),
    "o": (".....", ".....", ".###.", "#...#", "#...#", "#...#", ".###."),
    "r": (".....", ".....", "#.##.", "##..#", "#....", "#....", "#...."),
    "s": (".....", ".....", ".####", "#....", ".###.", "....#", "####."),
    "t": (".#...", ".#...", "###..", ".#...", ".#...", ".#..#", "..##."),
    "u": (".....", ".....", "#...#", "#...#", "#...#", "#..##", ".##.#"),
    "v": (".....", ".....", "#...#", "#...#", "#...#", ".#.#.", "..#.."),
    "w": (".....", ".....", "#...#", "#...#", "#.#.#", "#.#.#", ".#.#."),
    "y": (".....", ".....", "#...#", "#...#", ".####", "....#", ".###."),
    "(": ("...#.", "..#..", ".#...", ".#...", ".#...", "..#..", "...#."),
    ")": (".#...", "..#..", "...#.", "...#.", "...#.", "..#..", ".#..."),
    ",": (".....", ".....", ".....", ".....", ".##..", "..#..", ".#..."),
    " ": (".....",) * 7,
}

WHITE = (255, 255, 255)
INK = (40, 40, 48)
GRID = (224, 224, 230)
TIER_COLOURS = ((74, 144, 217), (99, 190, 123))  # alternate tiers in blue and green


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = [bytearray(WHITE * width) for _ in range(height)]

    def fill(self, x0, y0, x1, y1, colour):
        """Fills the half-open box [x0, x1) x [y0, y1), clipped to the canvas."""
        x0, x1 = max(0, x0), min(self.width, x1)
        for y in range(max(0, y0), min(self.height, y1)):
            self.pixels[y][x0 * 3:x1 * 3] = bytes(colour) * max(0, x1 - x0)

    def text(self, x, y, string, colour=INK, scale=2):
        for ch in string:
            for row, bits in enumerate(GLYPHS[ch]):
                for col, bit in enumerate(bits):
                    if bit == "#":
                        px, py = x + col * scale, y + row * scale
                        self.fill(px, py, px + scale, py + scale, colour)
            x += 6 * scale

    @staticmethod
    def text_width(string, scale=2):
        return len(string) * 6 * scale - scale

    def png(self):
        raw = b"".join(b"\x00" + bytes(row) for row in self.pixels)

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def draw_curve(levels):
    bar_px, unit_px = 3, 30
    max_best = max(t[0] for t in TIERS)
    left, top, bottom_margin = 64, 56, 64
    plot_w, plot_h = LEVEL_COUNT * bar_px, max_best * unit_px
    canvas = Canvas(left + plot_w + 24, top + plot_h + bottom_margin)
    base_y = top + plot_h

    canvas.text(left, 16, "best moves by level (shortest chain)")
    for best in range(max_best + 1):
        y = base_y - best * unit_px
        canvas.fill(left, y, left + plot_w, y + 1, GRID)
        label = str(best)
        canvas.text(left - 12 - Canvas.text_width(label), y - 7, label)

    for index, (best, first, last) in enumerate(TIERS):
        colour = TIER_COLOURS[index % 2]
        for number in range(first, last + 1):
            x = left + (number - 1) * bar_px
            canvas.fill(x, base_y - levels[number]["best"] * unit_px, x + bar_px, base_y, colour)

    canvas.fill(left - 1, top, left, base_y + 1, INK)  # axes
    canvas.fill(left - 1, base_y, left + plot_w, base_y + 1, INK)
    for number in (1, 25, 50, 75, 100, 125, 150, 175, 200, 225, 250, 275):
        x = left + (number - 1) * bar_px + bar_px // 2
        canvas.fill(x, base_y, x + 1, base_y + 6, INK)
        label = str(number)
        canvas.text(x - Canvas.text_width(label) // 2, base_y + 12, label)
    canvas.text(left + plot_w // 2 - Canvas.text_width("level") // 2, base_y + 38, "level")
    return canvas.png()


# ---------------------------------------------------------------- main


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare with the committed files, write nothing")
    args = parser.parse_args()

    levels = make_levels()
    outputs = {LEVELS_DIR / f"Level {n}.json": render_level(r).encode() for n, r in levels.items()}
    outputs[CURVE_PNG] = draw_curve(levels)
    strays = [p for p in LEVELS_DIR.glob("Level *.json") if p not in outputs] if LEVELS_DIR.exists() else []

    if args.check:
        stale = [p.name for p, data in outputs.items() if not p.exists() or p.read_bytes() != data]
        stale += [p.name + " (stray)" for p in strays]
        if stale:
            sys.exit(f"make_levels: out of date: {', '.join(sorted(stale)[:10])} ... "
                     f"({len(stale)} files; run python3 tools/make_levels.py)")
    else:
        LEVELS_DIR.mkdir(parents=True, exist_ok=True)
        CURVE_PNG.parent.mkdir(parents=True, exist_ok=True)
        for path in strays:
            path.unlink()
        for path, data in outputs.items():
            path.write_bytes(data)

    for best, first, last in TIERS:
        print(f"levels {first:3}-{last:3}: best {best:2} ({last - first + 1} levels)")
    print(f"{len(levels)} levels" + (", up to date" if args.check else f" written to {LEVELS_DIR}"))


if __name__ == "__main__":
    main()
