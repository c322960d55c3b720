#!/usr/bin/env python3
"""Draws the engine's particle sprites as data/particles.png: one strip of 32 x 32 frames.

Frame 0 is a soft round glow, frame 1 a four-pointed sparkle, frame 2 a small smoke puff. All are
white with the shape in the alpha channel only, so that emitters and colour affectors tint them and
blending leaves no dark fringes. Supersampled four times per axis for clean edges; deterministic.
"""
import math
import os
import struct
import sys
import zlib

FRAME = 32
FRAMES = 3
SUPER = 4


def glow(u, v):
    # Gaussian-like falloff that reaches zero at the frame's edge.
    d = math.hypot(u, v)
    if d >= 1.0:
        return 0.0
    return (1.0 - d * d) ** 2


def sparkle(u, v):
    # Two thin crossed rays and a bright core.
    d = math.hypot(u, v)
    if d >= 1.0:
        return 0.0
    ray = max(0.0, 1.0 - abs(u) * 9.0) * (1.0 - abs(v)) + max(0.0, 1.0 - abs(v) * 9.0) * (1.0 - abs(u))
    core = max(0.0, 1.0 - d * 3.0)
    return min(1.0, ray * 0.9 + core)


def puff(u, v):
    # A round puff with three soft lobes, lighter towards its rim.
    a = 0.0
    for cx, cy, r in ((-0.25, 0.1, 0.55), (0.25, 0.15, 0.5), (0.0, -0.25, 0.55)):
        d = math.hypot(u - cx, v - cy) / r
        if d < 1.0:
            a = max(a, (1.0 - d * d) * 0.8)
    return a


SHAPES = (glow, sparkle, puff)


def alpha(frame, x, y):
    total = 0.0
    for sy in range(SUPER):
        for sx in range(SUPER):
            u = ((x + (sx + 0.5) / SUPER) / FRAME) * 2.0 - 1.0
            v = ((y + (sy + 0.5) / SUPER) / FRAME) * 2.0 - 1.0
            total += SHAPES[frame](u, v)
    return int(round(255 * total / (SUPER * SUPER)))


def png(width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    rows = [[(255, 255, 255, alpha(x // FRAME, x % FRAME, y)) for x in range(FRAME * FRAMES)] for y in range(FRAME)]
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "particles.png")
    with open(out, "wb") as f:
        f.write(png(FRAME * FRAMES, FRAME, rows))


if __name__ == "__main__":
    if sys.argv[1:] in (["-h"], ["--help"]):
        print(__doc__)
        sys.exit(0)
    main()
