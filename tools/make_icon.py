#!/usr/bin/env python3
"""Draws the window icon, a hexagonal cell with a gem, as data/icon_101.png (64 x 64, RGBA)."""
import math
import os
import struct
import sys
import zlib

SIZE = 64


def inside_hexagon(x, y, cx, cy, r):
    # Flat-topped hexagon, as the board's cells are.
    dx, dy = abs(x - cx), abs(y - cy)
    return dy <= r * math.sqrt(3) / 2 and dx * math.sqrt(3) / 2 + dy / 2 <= r * math.sqrt(3) / 2


def pixel(x, y):
    c = SIZE / 2
    px, py = x + 0.5, y + 0.5
    if not inside_hexagon(px, py, c, c, 30):
        return (0, 0, 0, 0)
    if not inside_hexagon(px, py, c, c, 26):
        return (90, 60, 30, 255)  # wooden rim
    # A round gem lit from the top left.
    d = math.hypot(px - c, py - c)
    if d <= 14:
        light = max(0.0, 1.0 - math.hypot(px - (c - 5), py - (c - 5)) / 20)
        return (int(60 + 195 * light), int(20 + 120 * light), int(140 + 115 * light), 255)
    return (40, 110, 60, 255)  # cloth of the board


def png(width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    rows = [[pixel(x, y) for x in range(SIZE)] for y in range(SIZE)]
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "icon_101.png")
    with open(out, "wb") as f:
        f.write(png(SIZE, SIZE, rows))


if __name__ == "__main__":
    if sys.argv[1:] in (["-h"], ["--help"]):
        print(__doc__)
        sys.exit(0)
    main()
