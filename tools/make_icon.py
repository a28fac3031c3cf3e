#!/usr/bin/env python3
"""Draws the application icon, data/icon.png: 256 x 256 RGBA.

A rounded square in the brand colours with a histogram under a bell curve.
Only the standard library is used (zlib and struct write the PNG); every
pixel is supersampled 4 x 4 for smooth edges.

    python3 tools/make_icon.py [output path]
"""
import math
import os
import struct
import sys
import zlib

SIZE = 256
SUB = 4  # samples per pixel along each axis

TOP = (0xFF, 0x5C, 0x93)     # light accent, top left
BOTTOM = (0x7A, 0x5C, 0xF0)  # violet, bottom right
MARGIN = 10.0
RADIUS = 54.0

BASE_Y = 194.0               # baseline of the chart
PEAK = 118.0                 # height of the curve above the baseline
CENTRE_X = 128.0
SPREAD = 34.0                # standard deviation in pixels
CURVE_LEFT, CURVE_RIGHT = 40.0, 216.0
CURVE_HALF_WIDTH = 5.5
BAR_EDGES = [46.0 + 23.5 * i for i in range(8)]  # seven bars
BAR_GAP = 3.0


def density(x):
    u = (x - CENTRE_X) / SPREAD
    return PEAK * math.exp(-0.5 * u * u)


def slope(x):
    u = (x - CENTRE_X) / SPREAD
    return -density(x) * u / SPREAD


def inside_rounded_square(x, y):
    lo, hi = MARGIN, SIZE - MARGIN
    if x < lo or x > hi or y < lo or y > hi:
        return False
    cx = min(max(x, lo + RADIUS), hi - RADIUS)
    cy = min(max(y, lo + RADIUS), hi - RADIUS)
    return (x - cx) ** 2 + (y - cy) ** 2 <= RADIUS * RADIUS


def curve_alpha(x, y):
    if x < CURVE_LEFT or x > CURVE_RIGHT:
        return 0.0
    # The stroke's vertical half-thickness grows with the slope, so the
    # line keeps one width along the whole curve.
    half = CURVE_HALF_WIDTH * math.sqrt(1.0 + slope(x) ** 2)
    return 1.0 if abs(y - (BASE_Y - density(x))) <= half else 0.0


def bar_alpha(x, y):
    for left, right in zip(BAR_EDGES, BAR_EDGES[1:]):
        if left + BAR_GAP / 2 <= x <= right - BAR_GAP / 2:
            top = BASE_Y - 0.84 * density(0.5 * (left + right))
            return 0.34 if top <= y <= BASE_Y else 0.0
    return 0.0


def baseline_alpha(x, y):
    if 30.0 <= x <= 226.0 and BASE_Y - 1.0 <= y <= BASE_Y + 5.0:
        return 0.9
    return 0.0


def sample(x, y):
    """Straight RGBA colour (floats 0..1) of one sample point."""
    if not inside_rounded_square(x, y):
        return (0.0, 0.0, 0.0, 0.0)
    t = min(max((x + y) / (2.0 * SIZE), 0.0), 1.0)
    colour = [((1 - t) * a + t * b) / 255.0 for a, b in zip(TOP, BOTTOM)]
    white = max(curve_alpha(x, y), bar_alpha(x, y), baseline_alpha(x, y))
    colour = [c * (1 - white) + white for c in colour]
    return (colour[0], colour[1], colour[2], 1.0)


def render():
    rows = []
    n = SUB * SUB
    for py in range(SIZE):
        row = bytearray([0])  # PNG filter type 0
        for px in range(SIZE):
            r = g = b = a = 0.0
            for sy in range(SUB):
                for sx in range(SUB):
                    cr, cg, cb, ca = sample(px + (sx + 0.5) / SUB, py + (sy + 0.5) / SUB)
                    r += cr * ca
                    g += cg * ca
                    b += cb * ca
                    a += ca
            if a > 0:
                pixel = (r / a, g / a, b / a, a / n)
            else:
                pixel = (0.0, 0.0, 0.0, 0.0)
            row.extend(int(round(255 * v)) for v in pixel)
        rows.append(bytes(row))
    return b"".join(rows)


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def write_png(path, raw):
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)  # 8-bit RGBA
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data", "icon.png")
    write_png(path, render())


if __name__ == "__main__":
    main()
