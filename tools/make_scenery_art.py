#!/usr/bin/python3
"""Draws the art of the scenery's decorative effects into data/scenery/ and writes their block of
data/z_engine.lua (textures, images, nodes, the eagle's wing beat, the flights' FX):

  scenery/clouds.png   four soft layered clouds (large to tiny) and three thin wisps
  scenery/eagle.png    an eagle in flight, eight frames of one wing beat
  scenery/surf.png     spray and foam: a droplet fan, a splash crown, a foam cluster, a foam
                       streak, a single drop and a puff of mist
  scenery/sea.png      a band of sea 1366 wide whose left and right ends meet without a seam

One light from the top left. Shapes are drawn four times larger and reduced for clean edges; the
colour under transparent texels is bled out from the shapes, so filtered edges carry no dark
fringe over light or dark backgrounds. Deterministic: the same files every run. Run through
tools/make_scenery_art.
"""
import math
import os
import random

import numpy as np
from PIL import Image, ImageDraw

from data_block import replace_block

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
SS = 4  # supersampling of every shape


# ---- canvas: premultiplied float layers ---------------------------------------------------------

class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.rgb = np.zeros((h, w, 3), np.float32)  # premultiplied, 0..1
        self.a = np.zeros((h, w), np.float32)

    def paint(self, cov, colour, opacity=1.0):
        """Lays a colour (a tuple, or an h x w x 3 array of 0..255) over the canvas by coverage."""
        a = np.clip(cov, 0, 1) * opacity
        c = np.asarray(colour, np.float32) / 255.0
        if c.ndim == 1:
            c = c[None, None, :]
        self.rgb = c * a[..., None] + self.rgb * (1 - a[..., None])
        self.a = a + self.a * (1 - a)

    def image(self):
        """Straight-alpha RGBA; transparent texels take the colour of the shapes nearby."""
        a = self.a
        bled_rgb = self.rgb.copy()
        bled_a = a.copy()
        for radius in (2, 6, 16, 40):
            blur_a = blur(bled_a, radius)
            blur_rgb = np.stack([blur(bled_rgb[..., k], radius) for k in range(3)], axis=2)
            empty = bled_a < 1e-3
            bled_rgb[empty] = blur_rgb[empty]
            bled_a[empty] = blur_a[empty]
        colour = np.where(a[..., None] > 1e-3, self.rgb / np.maximum(a, 1e-6)[..., None],
                          bled_rgb / np.maximum(bled_a, 1e-6)[..., None])
        colour = np.where(bled_a[..., None] > 1e-6, colour, 1.0)
        out = np.concatenate([np.clip(colour, 0, 1) * 255, np.clip(a, 0, 1)[..., None] * 255], axis=2)
        return Image.fromarray(np.round(out).astype(np.uint8), "RGBA")


def blur(channel, radius):
    """A Gaussian blur of a float channel, zero beyond its edges; the radius is the deviation."""
    if radius <= 0:
        return channel.copy()
    reach = int(math.ceil(radius * 3))
    x = np.arange(-reach, reach + 1, dtype=np.float32)
    kernel = np.exp(-x * x / (2 * radius * radius))
    kernel /= kernel.sum()

    def along(line):
        return np.convolve(line, kernel, mode="full")[reach:reach + len(line)]

    return np.apply_along_axis(along, 0, np.apply_along_axis(along, 1, channel.astype(np.float32)))


def mask(w, h, draw):
    """Coverage 0..1 of shapes drawn by draw(d, s) on an image s = SS times larger."""
    big = Image.new("L", (w * SS, h * SS), 0)
    draw(ImageDraw.Draw(big), SS)
    return np.asarray(big.resize((w, h), Image.BOX), np.float32) / 255.0


def soften(cov, radius):
    return np.clip(blur(cov, radius), 0, 1)


def shifted(cov, dx, dy):
    """The coverage moved by whole pixels, with zeros where it moved away from."""
    out = np.zeros_like(cov)
    h, w = cov.shape
    xs, xd = (slice(0, w - dx), slice(dx, w)) if dx >= 0 else (slice(-dx, w), slice(0, w + dx))
    ys, yd = (slice(0, h - dy), slice(dy, h)) if dy >= 0 else (slice(-dy, h), slice(0, h + dy))
    out[yd, xd] = cov[ys, xs]
    return out


def vertical(h, w, top, bottom, power=1.0):
    t = (np.linspace(0, 1, h, dtype=np.float32) ** power)[:, None, None]
    return np.broadcast_to(np.asarray(top, np.float32) * (1 - t) + np.asarray(bottom, np.float32) * t, (h, w, 3))


# ---- clouds and wisps ---------------------------------------------------------------------------

def cloud(w, h, seed):
    """A cumulus of round puffs on a flat base. Every puff is lit on its own from the top left
    over a blue-grey underside, the front puffs over the crowning ones, so the layers read."""
    rng = random.Random(seed)
    pad = max(5, h // 14)
    puffs = []  # x, y, r in a unit box, fitted to the frame below
    n = max(5, w // 40)
    for i in range(n):
        t = (i + 0.5) / n
        dome = 1 - (2 * t - 1) ** 2
        r = 0.5 + 0.55 * dome * rng.uniform(0.85, 1.15)
        puffs.append((t * 6 + rng.uniform(-0.15, 0.15), -r * 0.55 - 0.5 * dome * rng.uniform(0.7, 1.0), r))
    crown = []
    for _ in range(max(2, n // 2)):
        t = rng.uniform(0.25, 0.75)
        dome = 1 - (2 * t - 1) ** 2
        r = rng.uniform(0.55, 0.8) * (0.7 + 0.3 * dome)
        crown.append((t * 6, -1.3 * dome - r * 0.4, r))
    everything = crown + puffs
    x0 = min(x - r for x, _, r in everything)
    x1 = max(x + r for x, _, r in everything)
    y0 = min(y - r for _, y, r in everything)
    y1 = 0.0  # the flat base
    scale = min((w - 2 * pad) / (x1 - x0), (h - 2 * pad) / (y1 - y0))
    ox = (w - (x1 - x0) * scale) / 2 - x0 * scale
    oy = h - pad - y1 * scale
    base = oy
    place = lambda p: (ox + p[0] * scale, oy + p[1] * scale, p[2] * scale)
    crown = [place(p) for p in crown]
    puffs = [place(p) for p in puffs]

    rows = np.arange(h, dtype=np.float32)[:, None]
    cols = np.arange(w, dtype=np.float32)[None, :]
    flat = np.clip((base + 1.0 - rows) / max(2.0, h / 40), 0, 1)
    shadow = np.array((190, 206, 234), np.float32)
    light = np.array((255, 255, 255), np.float32)

    c = Canvas(w, h)
    for x, y, r in crown + puffs:
        cov = mask(w, h, lambda d, s: d.ellipse([(x - r) * s, (y - r) * s, (x + r) * s, (y + r) * s], fill=255)) * flat
        # Lit from the top left: brightest off the centre towards the light, shaded round the far side.
        u = ((cols - x) * 0.6 + (rows - y) * 0.8) / r
        t = np.clip(0.82 - 0.55 * u - 0.25 * np.clip(((cols - x) ** 2 + (rows - y) ** 2) / (r * r) - 0.55, 0, 1), 0, 1) ** 1.3
        colour = shadow[None, None, :] * (1 - t[..., None]) + light[None, None, :] * t[..., None]
        c.paint(soften(cov, max(0.6, r * 0.05)), colour)
    # The underside along the flat base, then the rim softened a touch.
    under = np.clip((rows - (base - h * 0.24)) / (h * 0.24), 0, 1) * c.a
    c.paint(under, (160, 180, 216), 0.45)
    soft = soften(c.a, max(0.8, h / 120))
    keep = np.where(c.a > 1e-4, soft / np.maximum(c.a, 1e-4), 0)
    c.rgb *= np.minimum(keep, 1)[..., None]
    c.a = np.minimum(c.a, soft)
    return c.image()


def wisp(w, h, seed):
    """A thin streak of cloud drawn out by the wind: overlapping flat ellipses, blurred."""
    rng = random.Random(seed)
    cy = h * 0.55

    def shape(d, s):
        for _ in range(14):
            x = rng.uniform(w * 0.12, w * 0.88)
            rx = w * rng.uniform(0.1, 0.28)
            ry = h * rng.uniform(0.06, 0.16)
            y = cy + rng.uniform(-h * 0.12, h * 0.1)
            d.ellipse([(x - rx) * s, (y - ry) * s, (x + rx) * s, (y + ry) * s], fill=255)

    cov = soften(mask(w, h, shape), h / 10)
    # Fades out towards both ends.
    cols = np.linspace(-1, 1, w, dtype=np.float32)[None, :]
    cov = cov * np.clip(1.25 - np.abs(cols) ** 2 * 1.2, 0, 1)
    c = Canvas(w, h)
    c.paint(cov, vertical(h, w, (255, 255, 255), (214, 226, 246), 1.4), 0.85)
    return c.image()


# ---- the eagle ----------------------------------------------------------------------------------

EAGLE_CELL = (128, 112)
EAGLE_FRAMES = 8
DARK = (66, 42, 24)
BROWN = (112, 72, 42)
LIGHT_BROWN = (160, 112, 66)
WHITE = (250, 248, 240)
YELLOW = (246, 190, 42)
RIM = (40, 26, 16)


def wing_outline(shoulder, tip, scale=1.0, fingers=5):
    """A broad eagle wing from the shoulder to the tip, its chord along the body: a smooth
    leading edge ahead, the trailing edge behind, and the primaries spread as fingers at the tip."""
    (sx, sy), (tx, ty) = shoulder, tip

    def at(u, v):  # u along the span (0 shoulder, 1 tip), v along the body (ahead positive)
        return (sx + (tx - sx) * u + v * scale, sy + (ty - sy) * u)

    def lead(u):
        return (11 + 4 * math.sin(math.pi * u) - 12 * u * u)

    def trail(u):
        return -(19 + 7 * math.sin(math.pi * min(u, 0.8)))

    points = [at(u, lead(u)) for u in np.linspace(0, 0.9, 10)]
    v_top, v_bottom = lead(0.93), trail(0.74)
    for k in range(fingers):
        f = (k + 0.5) / fingers
        v = v_top + (v_bottom - v_top) * f
        half = (v_top - v_bottom) / fingers * 0.36
        reach = 1.04 + 0.16 * math.sin(math.pi * (0.25 + 0.6 * f))
        points += [at(0.9 + 0.02 * f, v + half), at(reach, v + half * 0.35), at(reach + 0.03, v - half * 0.2),
                   at(reach - 0.02, v - half), at(0.86 + 0.04 * f, v - half * 1.3)]
    points += [at(u, trail(u)) for u in np.linspace(0.74, 0, 9)]
    return points


def eagle_frame(k):
    w, h = EAGLE_CELL
    phase = 2 * math.pi * k / EAGLE_FRAMES
    flap = math.radians(10 + 46 * math.cos(phase))  # +56 degrees at the top of the beat, -36 at the bottom
    length = 44
    shoulder = (64, 56)
    # Seen a little from below: the near wing's span leans down towards the viewer, the far
    # wing's up and away.
    near_tip = (shoulder[0] - 8 - 5 * math.cos(flap), shoulder[1] - length * math.sin(flap) + 0.34 * length * math.cos(flap))
    far_tip = (shoulder[0] - 4 - 3 * math.cos(flap), shoulder[1] - 3 - 0.84 * length * math.sin(flap) - 0.3 * length * math.cos(flap))

    c = Canvas(w, h)

    def poly(points):
        return mask(w, h, lambda d, s: d.polygon([(x * s, y * s) for x, y in points], fill=255))

    def ell(box, angle=0.0):
        x1, y1, x2, y2 = box
        cx, cy, rx, ry = (x1 + x2) / 2, (y1 + y2) / 2, (x2 - x1) / 2, (y2 - y1) / 2
        pts = [(cx + rx * math.cos(a) * math.cos(angle) - ry * math.sin(a) * math.sin(angle),
                cy + rx * math.cos(a) * math.sin(angle) + ry * math.sin(a) * math.cos(angle))
               for a in np.linspace(0, 2 * math.pi, 48, endpoint=False)]
        return poly(pts)

    rows = np.arange(h, dtype=np.float32)[:, None]

    def rimmed(cov, colour, shade_from=None):
        grown = np.clip(blur(cov, 0.8) * 2.4, 0, 1)
        c.paint(np.maximum(grown, cov), RIM)
        c.paint(cov, colour)
        if shade_from is not None:  # darker away from the light
            c.paint(cov * np.clip((rows - shade_from) / 10.0, 0, 1), DARK, 0.45)

    dy = shoulder[1] - 47  # the body's parts were laid out around y 47
    far = poly(wing_outline((shoulder[0] + 2, shoulder[1] - 2), far_tip, 0.85))
    rimmed(far, (86, 56, 32))
    c.paint(far * np.clip((rows - far_tip[1]) / 30.0, 0, 1), DARK, 0.35)
    # Tail: a white fan behind the body.
    rimmed(poly([(40, 44 + dy), (17, 38 + dy), (12, 45 + dy), (13, 52 + dy), (16, 58 + dy), (40, 54 + dy)]), WHITE)
    c.paint(poly([(17, 39 + dy), (21, 40 + dy), (15, 57 + dy)]), (214, 210, 200), 0.6)
    # Body, lit on its back.
    body = ell((30, 38 + dy, 92, 60 + dy), math.radians(-6))
    rimmed(body, BROWN, 50 + dy)
    c.paint(body * np.clip((44 + dy - rows) / 6.0, 0, 1), (190, 140, 90), 0.35)
    # Talons tucked under the belly.
    rimmed(ell((50, 56 + dy, 58, 61 + dy)), (214, 160, 40))
    # Head and neck in white, the hooked beak in yellow, a dark eye with a glint.
    rimmed(poly([(78, 40 + dy), (90, 35 + dy), (98, 40 + dy), (97, 52 + dy), (84, 55 + dy), (76, 52 + dy)]), WHITE)
    rimmed(ell((88, 33 + dy, 106, 50 + dy)), WHITE)
    c.paint(ell((89, 42 + dy, 105, 51 + dy)) * 0.35, (200, 196, 186))
    rimmed(poly([(103, 39 + dy), (111, 40 + dy), (115, 45 + dy), (113, 49 + dy), (110, 46 + dy), (104, 47 + dy)]), YELLOW)
    c.paint(poly([(111, 43 + dy), (115, 45 + dy), (113, 49 + dy), (111, 46 + dy)]), (150, 96, 20), 0.8)
    c.paint(ell((97.5, 38 + dy, 101.5, 42 + dy)), (30, 20, 12))
    c.paint(ell((98.6, 38.8 + dy, 100, 40.2 + dy)), (255, 255, 255))
    # Near wing over the body: lighter coverts along the leading edge, darker primaries.
    outline = wing_outline(shoulder, near_tip)
    near = poly(outline)
    rimmed(near, BROWN)
    span = (near_tip[0] - shoulder[0], near_tip[1] - shoulder[1])
    coverts = poly([(shoulder[0] + 12, shoulder[1]), (shoulder[0] + span[0] * 0.62 + 8, shoulder[1] + span[1] * 0.62),
                    (shoulder[0] + span[0] * 0.62 - 6, shoulder[1] + span[1] * 0.62), (shoulder[0] - 8, shoulder[1])])
    c.paint(coverts * near, LIGHT_BROWN, 0.8)
    tips = poly([(shoulder[0] + span[0] * 0.8 + 14, shoulder[1] + span[1] * 0.8),
                 (shoulder[0] + span[0] * 1.3 + 14, shoulder[1] + span[1] * 1.3),
                 (shoulder[0] + span[0] * 1.3 - 30, shoulder[1] + span[1] * 1.3),
                 (shoulder[0] + span[0] * 0.8 - 30, shoulder[1] + span[1] * 0.8)])
    c.paint(tips * near, DARK, 0.55)
    return c.image()


# ---- spray and foam -----------------------------------------------------------------------------

FOAM = (248, 252, 255)
WATER_EDGE = (170, 220, 236)


def droplet_fan(w, h, seed):
    rng = random.Random(seed)
    c = Canvas(w, h)
    mist = soften(mask(w, h, lambda d, s: d.ellipse([w * 0.2 * s, h * 0.45 * s, w * 0.8 * s, h * 0.95 * s], fill=255)), 5)
    c.paint(mist, FOAM, 0.35)
    drops = []
    for _ in range(26):
        a = math.radians(rng.uniform(-160, -20))
        dist = rng.uniform(4, h * 0.62)
        r = rng.uniform(1.0, 3.2) * (1.1 - dist / (h * 0.8))
        drops.append((w / 2 + math.cos(a) * dist, h * 0.8 + math.sin(a) * dist, max(0.8, r)))
    shape = mask(w, h, lambda d, s: [d.ellipse([(x - r) * s, (y - r) * s, (x + r) * s, (y + r) * s], fill=255) for x, y, r in drops])
    c.paint(np.clip(blur(shape, 0.8) * 1.8, 0, 1), WATER_EDGE)
    c.paint(shape, FOAM)
    return c.image()


def splash_crown(w, h, seed):
    """Jets of water thrown up and out from one point, thinning as they arc, each ending in a drop."""
    rng = random.Random(seed)
    c = Canvas(w, h)
    bx, by = w / 2, h * 0.9
    mist = soften(mask(w, h, lambda d, s: d.ellipse([w * 0.15 * s, h * 0.62 * s, w * 0.85 * s, h * 1.0 * s], fill=255)), 4)
    c.paint(mist, FOAM, 0.45)
    blobs, drops = [], []
    for k in range(7):
        a = math.radians(-158 + k * 22 + rng.uniform(-6, 6))
        reach = h * rng.uniform(0.7, 0.85) * (0.8 + 0.2 * -math.sin(a))
        path = lambda t: (bx + math.cos(a) * reach * t * 0.75, by + math.sin(a) * reach * t + h * 0.16 * t * t)
        for i in range(16):
            t = i / 15
            x, y = path(t)
            blobs.append((x, y, 2.6 * (1 - t) + 0.6))
        x, y = path(1.12)
        drops.append((x, y, rng.uniform(1.3, 2.1)))
    jets = mask(w, h, lambda d, s: [d.ellipse([(x - r) * s, (y - r) * s, (x + r) * s, (y + r) * s], fill=255) for x, y, r in blobs])
    dots = mask(w, h, lambda d, s: [d.ellipse([(x - r) * s, (y - r) * s, (x + r) * s, (y + r) * s], fill=255) for x, y, r in drops])
    c.paint(np.clip(blur(jets, 0.8) * 1.6, 0, 1), WATER_EDGE, 0.8)
    c.paint(jets, vertical(h, w, (255, 255, 255), (200, 236, 248)), 0.9)
    c.paint(dots, FOAM)
    return c.image()


def bubbles(w, h, seed, count, rx, ry):
    """A cluster of foam bubbles, each a bright ring with a soft fill, inside an ellipse."""
    rng = random.Random(seed)
    c = Canvas(w, h)
    base = soften(mask(w, h, lambda d, s: d.ellipse([(w / 2 - rx) * s, (h / 2 - ry) * s, (w / 2 + rx) * s, (h / 2 + ry) * s], fill=255)),
                  min(rx, ry) * 0.35)
    c.paint(base, FOAM, 0.55)
    spots = []
    for _ in range(count):
        a = rng.uniform(0, 2 * math.pi)
        f = math.sqrt(rng.uniform(0, 1)) * 0.85
        r = rng.uniform(1.4, 3.6)
        spots.append((w / 2 + math.cos(a) * rx * f, h / 2 + math.sin(a) * ry * f, r))
    rings = mask(w, h, lambda d, s: [d.ellipse([(x - r) * s, (y - r) * s, (x + r) * s, (y + r) * s], outline=255, width=max(1, int(0.9 * s)))
                                     for x, y, r in spots])
    fills = mask(w, h, lambda d, s: [d.ellipse([(x - r) * s, (y - r) * s, (x + r) * s, (y + r) * s], fill=255) for x, y, r in spots])
    c.paint(fills, (226, 242, 250), 0.7)
    c.paint(rings, (255, 255, 255))
    return c.image()


def single_drop(w, h):
    c = Canvas(w, h)
    drop = mask(w, h, lambda d, s: (d.ellipse([w * 0.12 * s, h * 0.38 * s, w * 0.88 * s, h * 0.96 * s], fill=255),
                                    d.polygon([(w * 0.5 * s, h * 0.02 * s), (w * 0.16 * s, h * 0.62 * s), (w * 0.84 * s, h * 0.62 * s)],
                                              fill=255)))
    c.paint(np.clip(blur(drop, 0.7) * 1.6, 0, 1), (120, 196, 226))
    c.paint(drop, vertical(h, w, (236, 248, 255), (150, 214, 236)))
    c.paint(mask(w, h, lambda d, s: d.ellipse([w * 0.3 * s, h * 0.5 * s, w * 0.48 * s, h * 0.68 * s], fill=255)), (255, 255, 255))
    return c.image()


def mist_puff(w, h):
    c = Canvas(w, h)
    cov = soften(mask(w, h, lambda d, s: d.ellipse([w * 0.18 * s, h * 0.18 * s, w * 0.82 * s, h * 0.82 * s], fill=255)), w / 9)
    c.paint(cov, FOAM, 0.7)
    return c.image()


# ---- the sea strip ------------------------------------------------------------------------------

SEA_W, SEA_H = 1366, 160


def sea_strip(seed):
    """Open sea from its crest line down: every wave is a sum of whole cycles over the width, and
    every sparkle and fleck is drawn again one width to each side, so the ends meet."""
    rng = random.Random(seed)
    w, h = SEA_W, SEA_H
    x = np.arange(w, dtype=np.float32)
    tau = 2 * math.pi

    def wave(cycles, amp, phase):
        return sum(a * np.sin(tau * c * x / w + p) for c, a, p in zip(cycles, amp, phase))

    crest = 20 + wave((3, 7, 13), (5, 3, 1.5), (0.4, 1.9, 4.0))
    rows = np.arange(h, dtype=np.float32)[:, None]
    inside = np.clip(rows - crest[None, :] + 0.5, 0, 1)
    c = Canvas(w, h)
    c.paint(inside, vertical(h, w, (78, 186, 214), (20, 82, 150), 0.8))
    # Lighter swell bands that grow flatter towards the horizon below.
    for band in range(7):
        y0 = 34 + band * 17 + rng.uniform(-3, 3)
        cyc = (5 + band * 2, 11 + band * 3)
        line = y0 + wave(cyc, (3.5 - band * 0.3, 1.5), (rng.uniform(0, tau), rng.uniform(0, tau)))
        thick = 2.6 - band * 0.18
        cov = np.clip(1 - np.abs(rows - line[None, :]) / thick, 0, 1) * inside
        # Broken into lengths, each fading in and out, periodic over the width.
        breaks = np.clip(0.5 + 0.8 * np.sin(tau * (9 + band) * x / w + rng.uniform(0, tau)), 0, 1)[None, :]
        c.paint(cov * breaks, (150, 222, 240), 0.5 - band * 0.04)
        c.paint(np.clip(1 - np.abs(rows - line[None, :] - 3) / (thick * 1.4), 0, 1) * breaks * inside, (16, 70, 130), 0.18)
    # Foam along the crest.
    foam = np.clip(1 - np.abs(rows - crest[None, :] - 2.5) / 4.0, 0, 1)
    lace = np.clip(0.55 + 0.45 * np.sin(tau * 41 * x / w) * np.sin(tau * 17 * x / w + 1.0), 0, 1)[None, :]
    c.paint(foam * (0.6 + 0.4 * lace), (250, 253, 255))
    # Flecks of foam and sparkles, wrapped around the width.
    flecks = []
    for _ in range(70):
        fx = rng.uniform(0, w)
        fy = rng.uniform(26, h - 10)
        flecks.append((fx, fy, rng.uniform(3, 9) * (1.2 - fy / h), rng.uniform(0.6, 1.3)))

    def draw_flecks(d, s):
        for fx, fy, rx, ry in flecks:
            for off in (-w, 0, w):
                d.ellipse([(fx + off - rx) * s, (fy - ry) * s, (fx + off + rx) * s, (fy + ry) * s], fill=255)

    c.paint(mask(w, h, draw_flecks) * inside, (214, 244, 252), 0.55)
    sparkles = [(rng.uniform(0, w), rng.uniform(28, 90), rng.uniform(1.5, 3.5)) for _ in range(40)]

    def draw_sparkles(d, s):
        for sx, sy, r in sparkles:
            for off in (-w, 0, w):
                cx = sx + off
                d.polygon([((cx - r) * s, sy * s), (cx * s, (sy - r * 0.45) * s), ((cx + r) * s, sy * s), (cx * s, (sy + r * 0.45) * s)],
                          fill=255)

    c.paint(mask(w, h, draw_sparkles) * inside, (255, 255, 255), 0.9)
    return c.image()


# ---- layout and the Lua block -------------------------------------------------------------------

CLOUDS = [  # name, x, y, w, h
    ("gb_cloud_1", 0, 0, 384, 160),
    ("gb_cloud_2", 384, 0, 288, 124),
    ("gb_cloud_3", 672, 0, 208, 92),
    ("gb_cloud_4", 880, 0, 144, 66),
    ("gb_wisp_1", 0, 168, 256, 56),
    ("gb_wisp_2", 256, 168, 208, 48),
    ("gb_wisp_3", 464, 168, 160, 40),
]
SURF = [
    ("gb_surf_1", 0, 0, 48, 48),
    ("gb_surf_2", 48, 0, 64, 48),
    ("gb_surf_3", 112, 0, 72, 32),
    ("gb_surf_4", 184, 0, 96, 24),
    ("gb_surf_5", 280, 0, 16, 22),
    ("gb_surf_6", 296, 0, 56, 56),
]

LUA_BLOCK = """-- Scenery effects: art by tools/make_scenery_art.py; do not edit by hand.
-- Clouds and wisps, an eagle in flight, spray and foam, and a band of sea that wraps without a
-- seam, with the FX that fly them; the scenery's effect tables in z_game.lua name them.
TEXTURES.gb_clouds = {{ file = "scenery/clouds.png", group = "scenery" }}
TEXTURES.gb_eagle = {{ file = "scenery/eagle.png", group = "scenery" }}
TEXTURES.gb_surf = {{ file = "scenery/surf.png", group = "scenery" }}
TEXTURES.gb_sea = {{ file = "scenery/sea.png", group = "scenery" }}
{images}
IMAGES.gb_eagle = {{ tex = "gb_eagle", x = 0, y = 0, w = {ew}, h = {eh}, frames = {ef}, hot_spot = {{ {ehx}, {ehy} }}, blend_mode = 2 }}
IMAGES.gb_sea_strip = {{ tex = "gb_sea", x = 0, y = 0, w = {sw}, h = {sh}, hot_spot = {{ 0, 0 }}, blend_mode = 2 }}
local function gb_data() return {{ x = 0, y = 0, z = 0, angle = 0, hscale = 1, vscale = 1, color = {{ 255, 255, 255, 255 }} }} end
{nodes}
NODES.gb_eagle = {{ type = 2, id = "gb_eagle", image = "gb_eagle", counter = "gb_eagle_flap", node_data = gb_data() }}
NODES.gb_sea_strip = {{ type = 1, id = "gb_sea_strip", image = "gb_sea_strip", node_data = gb_data() }}
-- The wing beat: eight frames, each held 55 to 75 ms.
COUNTER.gb_eagle_flap = {{ 0, 0, 0, 7, 0, -10000, 0, 1, true, 55, 75 }}
local function gb_curve(...) return {{ data = {{ ... }} }} end
-- A straight flight at a speed drawn from the range, ending where the motion ends.
local function gb_flight(speed_min, speed_max, extra)
  local fx = {{ stopflags = 2, lifetime = 0, pos = {{ 0, 0, 0, 0 }}, motion = {{ type = 1 }}, velocity = gb_curve(0, speed_min, speed_max) }}
  for k, v in pairs(extra or {{}}) do fx[k] = v end
  return fx
end
FX.gb_cloud_drift_near = gb_flight(16, 26)
FX.gb_cloud_drift_far = gb_flight(7, 12, {{ color_a = gb_curve(0, 225, 225) }})
FX.gb_chain_fly = gb_flight(14, 20)
FX.gb_eagle_fly_r = gb_flight(110, 150, {{ color_a = gb_curve(0, 0, 0, 400, 255, 255) }})
FX.gb_eagle_fly_l = gb_flight(110, 150, {{ color_a = gb_curve(0, 0, 0, 400, 255, 255), hscale = gb_curve(0, -1, -1), vscale = gb_curve(0, 1, 1) }})
FX.gb_wisp_fly = gb_flight(28, 44, {{ color_a = gb_curve(0, 0, 0, 1500, 190, 190) }})
-- Spray and foam: short rises that swell and fade; the sway carries the place they start from.
local function gb_surf(life, speed, grow)
  return {{ stopflags = 1, lifetime = life, pos = {{ 0, 0, 0, 0 }}, motion = {{ type = 1 }}, velocity = gb_curve(0, speed, speed),
    color_a = gb_curve(0, 0, 0, 150, 255, 255, life * 0.55, 230, 230, life, 0, 0),
    hscale = gb_curve(0, 0.6, 0.7, life, grow, grow + 0.2), vscale = gb_curve(0, 0.6, 0.7, life, grow, grow + 0.2) }}
end
FX.gb_surf_fx_1 = gb_surf(900, 90, 1.0)
FX.gb_surf_fx_2 = gb_surf(1300, 60, 1.2)
FX.gb_surf_fx_3 = gb_surf(1700, 40, 1.35)
FX.gb_surf_sway_1 = {{ stopflags = 2, lifetime = 0, pos = {{ 0, 0, 360, 0 }}, motion = {{ type = 1 }}, velocity = gb_curve(0, 14, 20) }}
FX.gb_surf_sway_2 = {{ stopflags = 2, lifetime = 0, pos = {{ 360, 0, 0, 0 }}, motion = {{ type = 1 }}, velocity = gb_curve(0, 14, 20) }}
-- End of scenery effects.
"""


def lua_block():
    images, nodes = [], []
    for tex, frames in (("gb_clouds", CLOUDS), ("gb_surf", SURF)):
        for name, x, y, w, h in frames:
            images.append(f'IMAGES.{name} = {{ tex = "{tex}", x = {x}, y = {y}, w = {w}, h = {h}, '
                          f'hot_spot = {{ {w // 2}, {h // 2} }}, blend_mode = 2 }}')
            nodes.append(f'NODES.{name} = {{ type = 1, id = "{name}", image = "{name}", node_data = gb_data() }}')
    ew, eh = EAGLE_CELL
    return LUA_BLOCK.format(images="\n".join(images), nodes="\n".join(nodes), ew=ew, eh=eh, ef=EAGLE_FRAMES,
                            ehx=ew // 2, ehy=eh // 2, sw=SEA_W, sh=SEA_H)


def save(img, relative):
    path = os.path.join(ROOT, "data", relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.save(path, optimize=True)


def main():
    sheet = Image.new("RGBA", (1024, 232), (0, 0, 0, 0))
    makers = {
        "gb_cloud_1": lambda w, h: cloud(w, h, 1), "gb_cloud_2": lambda w, h: cloud(w, h, 2),
        "gb_cloud_3": lambda w, h: cloud(w, h, 3), "gb_cloud_4": lambda w, h: cloud(w, h, 4),
        "gb_wisp_1": lambda w, h: wisp(w, h, 5), "gb_wisp_2": lambda w, h: wisp(w, h, 6),
        "gb_wisp_3": lambda w, h: wisp(w, h, 7),
    }
    for name, x, y, w, h in CLOUDS:
        sheet.paste(makers[name](w, h), (x, y))
    save(sheet, "scenery/clouds.png")

    ew, eh = EAGLE_CELL
    eagle = Image.new("RGBA", (ew * 4, eh * 2), (0, 0, 0, 0))
    for k in range(EAGLE_FRAMES):
        eagle.paste(eagle_frame(k), ((k % 4) * ew, (k // 4) * eh))
    save(eagle, "scenery/eagle.png")

    surf = Image.new("RGBA", (352, 56), (0, 0, 0, 0))
    pieces = {
        "gb_surf_1": lambda w, h: droplet_fan(w, h, 8), "gb_surf_2": lambda w, h: splash_crown(w, h, 9),
        "gb_surf_3": lambda w, h: bubbles(w, h, 10, 22, 32, 12), "gb_surf_4": lambda w, h: bubbles(w, h, 11, 26, 44, 8),
        "gb_surf_5": lambda w, h: single_drop(w, h), "gb_surf_6": lambda w, h: mist_puff(w, h),
    }
    for name, x, y, w, h in SURF:
        surf.paste(pieces[name](w, h), (x, y))
    save(surf, "scenery/surf.png")

    save(sea_strip(12), "scenery/sea.png")

    replace_block(os.path.join(ROOT, "data", "z_engine.lua"), "-- Scenery effects: art by tools/make_scenery_art.py",
                  "-- End of scenery effects.", lua_block())

if __name__ == "__main__":
    main()
