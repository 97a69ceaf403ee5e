#!/usr/bin/env python3
"""Draws the app icon of the web build into platform/backends/web/shell/icons/.

The motif is the game's own: three letter tiles climbing a diagonal like the rungs of a word
ladder, the top one green (the end word reached, the game's "correct" tile colour) on the accent
blue of the buttons. Shapes are signed distance fields (rounded squares, capsules, rings); each
pixel is shaded by 4 x 4 supersampling where an edge crosses it and by one sample elsewhere, so
the edges are smooth at every size. PNGs are written with zlib and struct; no other library.

    python3 tools/make_icons.py [--out platform/backends/web/shell/icons] [--only icon-512.png]

Outputs (the same bytes on every run):
    icon-192.png, icon-512.png         purpose "any": a rounded square, transparent corners
    maskable-192.png, maskable-512.png purpose "maskable": full bleed, motif inside the 80 % circle
    apple-touch-icon-180.png           full bleed and opaque (iOS rounds the corners itself)
    favicon-32.png                     a rounded square, the motif without letters
"""
import argparse
import math
import os
import struct
import zlib

# The game's palette (app/UiKit.h, app/GameplayScene.cpp).
ACCENT = 0x2A5FC4        # buttons, the loading bar
ACCENT_TOP = 0x3A74DA    # the background's lighter top, a step up from ACCENT
ACCENT_BOTTOM = 0x2452AD  # ...and its darker bottom
CARD = 0xFFFFFF          # a tile of the chain
CURRENT = 0xCFE0FF       # the row being typed
CORRECT = 0x3FA66B       # a tile that matches the end word
INK = 0x1E2230           # letters
SHADOW = 0x0B1A3A        # tile shadow, a deep blue rather than grey so it sits in the background

SUPERSAMPLE = 4          # samples per axis where an edge crosses a pixel

# The motif in unit coordinates (0..1 across the icon, y down), before a variant scales it
# about the centre. Three tiles of side TILE stepping up and to the right by STEP.
TILE = 0.40
STEP = 0.27
TILE_RADIUS = 0.22 * TILE  # the game's tile picture: radius 28 on 128


def rgb(hex_colour):
    return ((hex_colour >> 16) & 255) / 255.0, ((hex_colour >> 8) & 255) / 255.0, (hex_colour & 255) / 255.0


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


# ---------------------------------------------------------------------------------------------
# Signed distances: negative inside, in the same units as the arguments.

def sd_round_box(px, py, cx, cy, half, radius):
    qx = abs(px - cx) - half + radius
    qy = abs(py - cy) - half + radius
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - radius


def sd_segment(px, py, ax, ay, bx, by, half_width):
    pax, pay, bax, bay = px - ax, py - ay, bx - ax, by - ay
    h = max(0.0, min(1.0, (pax * bax + pay * bay) / (bax * bax + bay * bay)))
    return math.hypot(pax - bax * h, pay - bay * h) - half_width


def sd_half_ring(px, py, cx, cy, radius, half_width):
    """The right half of a ring (a letter's bowl), with round ends."""
    if px >= cx:
        return abs(math.hypot(px - cx, py - cy) - radius) - half_width
    return min(math.hypot(px - cx, py - (cy - radius)), math.hypot(px - cx, py - (cy + radius))) - half_width


class Shape:
    """A filled region: a distance function over unit coordinates, its bounds and its paint."""

    def __init__(self, sdf, bounds, paint, blur=0.0, opacity=1.0):
        self.sdf = sdf          # (x, y) -> signed distance in unit coordinates
        self.bounds = bounds    # (x0, y0, x1, y1) in unit coordinates, the shape lies inside
        self.paint = paint      # (x, y) -> (r, g, b), straight colour
        self.blur = blur        # soft edge width in unit coordinates (shadows); 0 for a crisp edge
        self.opacity = opacity


def glyph_strokes(letter, cx, cy, h):
    """Strokes of a bold rounded capital `letter` of cap height `h` centred on (cx, cy):
    a list of distance functions. Only the letters the icon uses are drawn."""
    sw = 0.12 * h      # half the stroke width: a bold weight
    top, bottom = cy - h / 2 + sw, cy + h / 2 - sw  # stroke centre lines; outer edges span h
    if letter == "R":
        left = cx - 0.28 * h
        bowl_r = 0.23 * h                 # the bowl's centre-line radius
        bowl_cy = top + bowl_r
        bowl_cx = cx + 0.04 * h
        waist = bowl_cy + bowl_r
        return [
            lambda x, y: sd_segment(x, y, left, top, left, bottom, sw),
            lambda x, y: sd_segment(x, y, left, top, bowl_cx, top, sw),
            lambda x, y: sd_segment(x, y, left, waist, bowl_cx, waist, sw),
            lambda x, y: sd_half_ring(x, y, bowl_cx, bowl_cy, bowl_r, sw),
            lambda x, y: sd_segment(x, y, bowl_cx - 0.02 * h, waist, cx + 0.28 * h, bottom, sw),
        ]
    raise ValueError("no strokes for letter %r" % letter)


def motif(scale, letters, shadow):
    """The three climbing tiles, scaled about the icon's centre by `scale`; the top tile carries
    an R when `letters` is set. Returns shapes in painting order."""
    def at(u):  # unit motif coordinate -> icon coordinate
        return 0.5 + (u - 0.5) * scale

    shapes = []
    half = TILE * scale / 2
    radius = TILE_RADIUS * scale
    span = TILE + 2 * STEP
    first = 0.5 - span / 2 + TILE / 2  # centre of the bottom-left tile in motif coordinates
    centres = [(at(first + i * STEP), at(1 - first - i * STEP)) for i in range(3)]
    fills = [lambda x, y: rgb(CARD), lambda x, y: rgb(CURRENT), lambda x, y: rgb(CORRECT)]
    for (cx, cy), fill in zip(centres, fills):
        if shadow:
            offset = 0.022 * scale
            blur = 0.05 * scale
            sx, sy = cx, cy + offset
            pad = half + blur
            shapes.append(Shape(lambda x, y, sx=sx, sy=sy: sd_round_box(x, y, sx, sy, half, radius),
                                (sx - pad, sy - pad, sx + pad, sy + pad), lambda x, y: rgb(SHADOW),
                                blur=blur, opacity=0.38))
        shapes.append(Shape(lambda x, y, cx=cx, cy=cy: sd_round_box(x, y, cx, cy, half, radius),
                            (cx - half, cy - half, cx + half, cy + half), fill))
    if letters:
        cx, cy = centres[2]
        cap = 0.60 * TILE * scale
        for stroke in glyph_strokes("R", cx, cy, cap):
            shapes.append(Shape(stroke, (cx - half, cy - half, cx + half, cy + half), lambda x, y: rgb(CARD)))
    return shapes, centres, half, radius


def background(full_bleed, inset, corner):
    """The accent square: full bleed, or inset by `inset` with corner radius `corner`."""
    def paint(x, y):
        return mix(rgb(ACCENT_TOP), rgb(ACCENT_BOTTOM), max(0.0, min(1.0, 0.65 * y + 0.35 * x)))
    if full_bleed:
        return Shape(lambda x, y: -1.0, (0.0, 0.0, 1.0, 1.0), paint)
    half = 0.5 - inset
    return Shape(lambda x, y: sd_round_box(x, y, 0.5, 0.5, half, corner), (inset, inset, 1 - inset, 1 - inset), paint)


# ---------------------------------------------------------------------------------------------
# Rendering

def coverage(shape, x, y, px_size):
    """How much of the pixel centred on (x, y), of side px_size (unit coordinates), the shape covers."""
    d = shape.sdf(x, y)
    if shape.blur > 0:
        t = max(0.0, min(1.0, 0.5 - d / shape.blur))
        return t * t * (3 - 2 * t)
    reach = px_size * 0.7072  # half the pixel's diagonal: beyond it no edge crosses the pixel
    if d <= -reach:
        return 1.0
    if d >= reach:
        return 0.0
    hits = 0
    step = px_size / SUPERSAMPLE
    start = -px_size / 2 + step / 2
    for j in range(SUPERSAMPLE):
        sy = y + start + j * step
        for i in range(SUPERSAMPLE):
            if shape.sdf(x + start + i * step, sy) < 0:
                hits += 1
    return hits / (SUPERSAMPLE * SUPERSAMPLE)


def render(size, shapes):
    """Premultiplied RGBA floats, painted shape over shape."""
    px_size = 1.0 / size
    buf = [[0.0, 0.0, 0.0, 0.0] for _ in range(size * size)]
    for shape in shapes:
        x0, y0, x1, y1 = shape.bounds
        pad = shape.blur + px_size
        i0, i1 = max(0, int((x0 - pad) * size)), min(size, int(math.ceil((x1 + pad) * size)))
        j0, j1 = max(0, int((y0 - pad) * size)), min(size, int(math.ceil((y1 + pad) * size)))
        for j in range(j0, j1):
            y = (j + 0.5) * px_size
            row = j * size
            for i in range(i0, i1):
                x = (i + 0.5) * px_size
                a = coverage(shape, x, y, px_size) * shape.opacity
                if a <= 0:
                    continue
                r, g, b = shape.paint(x, y)
                p = buf[row + i]
                k = 1 - a
                p[0] = r * a + p[0] * k
                p[1] = g * a + p[1] * k
                p[2] = b * a + p[2] * k
                p[3] = a + p[3] * k
    return buf


def write_png(path, size, buf, opaque):
    """An 8-bit RGBA (or RGB when `opaque`) PNG of straight colour."""
    raw = bytearray()
    for j in range(size):
        raw.append(0)  # filter: none
        for i in range(size):
            r, g, b, a = buf[j * size + i]
            if a > 0 and not opaque:
                r, g, b = r / a, g / a, b / a
            px = [r, g, b] if opaque else [r, g, b, a]
            raw.extend(max(0, min(255, int(round(v * 255)))) for v in px)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 2 if opaque else 6, 0, 0, 0)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


# ---------------------------------------------------------------------------------------------
# The variants

def variant(kind, size):
    """Shapes of one output and, for the maskable kind, the motif's reach from the centre."""
    if kind == "any":
        shapes, *_ = motif(0.80, letters=size >= 96, shadow=True)
        return [background(False, 0.03, 0.21)] + shapes, None
    if kind == "favicon":
        shapes, *_ = motif(0.92, letters=False, shadow=False)
        return [background(False, 0.0, 0.22)] + shapes, None
    if kind == "apple":
        shapes, *_ = motif(0.78, letters=True, shadow=True)
        return [background(True, 0, 0)] + shapes, None
    if kind == "maskable":
        scale = 0.63
        shapes, centres, half, radius = motif(scale, letters=True, shadow=True)
        # The farthest point of a tile from the centre: a corner's rounding arc.
        reach = max(math.hypot(abs(cx - 0.5) + half - radius, abs(cy - 0.5) + half - radius) + radius
                    for cx, cy in centres)
        return [background(True, 0, 0)] + shapes, reach
    raise ValueError(kind)


OUTPUTS = [
    ("icon-192.png", "any", 192),
    ("icon-512.png", "any", 512),
    ("maskable-192.png", "maskable", 192),
    ("maskable-512.png", "maskable", 512),
    ("apple-touch-icon-180.png", "apple", 180),
    ("favicon-32.png", "favicon", 32),
]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--out", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..",
                                                      "platform", "backends", "web", "shell", "icons"))
    parser.add_argument("--only", help="draw only this file name (for quick looks)")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for name, kind, size in OUTPUTS:
        if args.only and name != args.only:
            continue
        shapes, reach = variant(kind, size)
        if reach is not None:
            # The maskable safe zone is the circle of 40 % radius about the centre.
            assert reach <= 0.40, "maskable motif reaches %.3f from the centre; the safe zone is 0.40" % reach
        opaque = kind in ("maskable", "apple")
        write_png(os.path.join(args.out, name), size, render(size, shapes), opaque)
        note = "" if reach is None else " (motif reaches %.1f %% of the width from the centre)" % (reach * 100)
        print("%-26s %4d px%s" % (name, size, note))


if __name__ == "__main__":
    main()
