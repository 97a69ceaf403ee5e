#!/usr/bin/env python3
"""Proves the cut fonts draw the same pixels as the whole ones.

Runs every end-to-end script that takes screenshots (tests/e2e/*.rgs, the way CTest runs them,
through tests/RunScript.cmake) twice: once with the build's assets (the cut fonts) and once with
the same assets but the whole fonts from the build's fonts-full/. Then compares every screenshot
pair byte for byte, and pixel for pixel where the bytes differ. A second run with the whole fonts
tells a font difference from a script that is not reproducible by itself.

  tools/compare_font_screens.py build-fonts            # after a build of that tree
  tools/compare_font_screens.py build-fonts --keep /tmp/screens   # keep the pictures

Exit status 0 when every pair is identical. Not a test: it takes a minute or two.
"""
import argparse
import concurrent.futures
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# As tests/CMakeLists.txt: every endpoint points at the loopback discard port.
NET_ENV = {
    "RUNGLE_NETHOST1": "127.0.0.1", "RUNGLE_NETHOST2": "127.0.0.1", "RUNGLE_NETHOST3": "127.0.0.1",
    "RUNGLE_NETPINGTCPPORT": "9", "RUNGLE_NETPAGEA": "http://127.0.0.1:9/",
    "RUNGLE_NETPAGEB": "http://127.0.0.1:9/", "RUNGLE_NETTIMEAPI": "http://127.0.0.1:9/",
    "RUNGLE_NETNTPSERVER": "127.0.0.1", "RUNGLE_NETNTPPORT": "9",
    "RUNGLE_NETDATESERVER": "http://127.0.0.1:9/",
}


def png_pixels(path):
    """(width, height, rows of RGBA bytes) of an 8-bit, non-interlaced RGB or RGBA PNG."""
    with open(path, "rb") as f:
        data = f.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, ctype, _, _, interlace = struct.unpack(">IIBBBBB", body)
            assert depth == 8 and ctype in (2, 6) and interlace == 0, f"{path}: unsupported PNG"
            bpp = 4 if ctype == 6 else 3
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * bpp
    rows, prev = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        ftype, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if ftype == 1:
                line[i] = (line[i] + a) & 255
            elif ftype == 2:
                line[i] = (line[i] + b) & 255
            elif ftype == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif ftype == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else b if pb <= pc else c
                line[i] = (line[i] + pred) & 255
        rows.append(bytes(line) if bpp == 4 else bytes(
            sum(([line[i], line[i + 1], line[i + 2], 255] for i in range(0, stride, 3)), [])))
        prev = line
    return width, height, rows


def pixel_difference(a, b):
    """None when the two pictures have the same pixels, else a one-line description."""
    wa, ha, ra = png_pixels(a)
    wb, hb, rb = png_pixels(b)
    if (wa, ha) != (wb, hb):
        return f"sizes differ: {wa}x{ha} and {wb}x{hb}"
    count, box = 0, None
    for y in range(ha):
        if ra[y] == rb[y]:
            continue
        for x in range(wa):
            if ra[y][4 * x:4 * x + 4] != rb[y][4 * x:4 * x + 4]:
                count += 1
                box = (x, y, x, y) if box is None else (
                    min(box[0], x), min(box[1], y), max(box[2], x), max(box[3], y))
    return None if count == 0 else f"{count} pixels differ, in x {box[0]}..{box[2]}, y {box[1]}..{box[3]}"


def run_script(rungle, script, assets, work):
    """Runs one driver script as CTest does, in `work` (where its screenshots land)."""
    name = os.path.splitext(os.path.basename(script))[0]
    os.makedirs(work, exist_ok=True)
    env = dict(os.environ, RUNGLE_ASSETS=assets, **NET_ENV)
    result = subprocess.run(
        ["cmake", f"-DRUNGLE={rungle}", f"-DSCRIPT={script}", f"-DDATA={work}/data-{name}",
         f"-DFIXTURES={REPO}/tests/e2e/fixtures", "-P", f"{REPO}/tests/RunScript.cmake"],
        cwd=work, env=env, capture_output=True, text=True)
    if result.returncode != 0:
        raise RuntimeError(f"{name} failed with {assets}:\n{result.stdout}{result.stderr}")
    return name


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    p.add_argument("build", help="a built tree (has rungle, assets/fonts and fonts-full)")
    p.add_argument("--keep", help="folder to keep the screenshots in (cut/, whole/, whole-again/)")
    p.add_argument("-j", type=int, default=8)
    args = p.parse_args()

    build = os.path.abspath(args.build)
    rungle = os.path.join(build, "rungle")
    scripts = sorted(
        os.path.join(REPO, "tests/e2e", f) for f in os.listdir(os.path.join(REPO, "tests/e2e"))
        if f.endswith(".rgs") and "screenshot" in open(os.path.join(REPO, "tests/e2e", f)).read())
    root = args.keep or tempfile.mkdtemp(prefix="rungle-font-screens-")
    if args.keep:
        shutil.rmtree(root, ignore_errors=True)

    # The whole-font assets: the build's assets with fonts-full/ over the cut fonts.
    whole_assets = os.path.join(root, "assets-whole")
    shutil.copytree(os.path.join(build, "assets"), whole_assets)
    for font in os.listdir(os.path.join(build, "fonts-full")):
        shutil.copyfile(os.path.join(build, "fonts-full", font), os.path.join(whole_assets, "fonts", font))

    runs = {"cut": os.path.join(build, "assets"), "whole": whole_assets, "whole-again": whole_assets}
    with concurrent.futures.ThreadPoolExecutor(args.j) as pool:
        jobs = [pool.submit(run_script, rungle, s, assets, os.path.join(root, run, os.path.basename(s)))
                for run, assets in runs.items() for s in scripts]
        for job in jobs:
            job.result()

    pictures = same = 0
    failed = []
    for s in scripts:
        folder = os.path.basename(s)
        cut_dir = os.path.join(root, "cut", folder)
        for png in sorted(f for f in os.listdir(cut_dir) if f.endswith(".png")):
            pictures += 1
            cut, whole = os.path.join(cut_dir, png), os.path.join(root, "whole", folder, png)
            again = os.path.join(root, "whole-again", folder, png)
            if open(cut, "rb").read() == open(whole, "rb").read():
                same += 1
                continue
            diff = pixel_difference(cut, whole)
            if diff is None:
                same += 1
                print(f"{folder} {png}: bytes differ, pixels identical")
                continue
            inherent = pixel_difference(whole, again)
            note = " (and the whole fonts differ between two runs too: " + inherent + ")" if inherent else ""
            failed.append(f"{folder} {png}: {diff}{note}")
    print(f"{len(scripts)} scripts, {pictures} screenshots: {same} identical with the cut fonts")
    for line in failed:
        print("DIFFERENT: " + line)
    if not args.keep:
        shutil.rmtree(root, ignore_errors=True)
    return 0 if not failed and pictures else 1


if __name__ == "__main__":
    sys.exit(main())
