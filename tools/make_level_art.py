#!/usr/bin/python3
"""Draws the level backgrounds' five scenarios into data/g_back/ and writes the background files
and the level block of data/z_engine.lua (textures, images and nodes of the decor, the mask):

  g_back/gbN_back.png    the sky and the far land of scenario N, 1366 x 768
  g_back/gbN_decor.png   the scenario's decor pieces (mountains, crystals, pillars, trees ...)
  data/g_back/g_back_*.lua  the background files (under the game-data folder "data/"): texture groups, ambient packs, mask colour and
                         the wide factors of the shifted decor

Scenarios: 1 crystal caves at dusk, 2 a flower meadow in the morning, 3 a treasure valley in warm
light, 4 a castle on green hills, 5 high laurel mountains. One light from the top left. Shapes are
drawn four times larger and reduced for clean edges (the scenery tool's canvas). Deterministic: the
same files every run. Run through tools/make_level_art.
"""
import math
import os
import random

import numpy as np
from PIL import Image

from data_block import replace_block
from make_scenery_art import Canvas, mask, soften, vertical

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
BACK_W, BACK_H = 1366, 768


# ---- painters: each returns an RGBA image of w x h ----------------------------------------------

def sky(w, h, top, bottom, sun, seed, far):
    """Gradient sky, a soft sun glow and two bands of far land."""
    c = Canvas(w, h)
    c.paint(np.ones((h, w), np.float32), vertical(h, w, top, bottom, 0.8))
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float32)
    sx, sy, sr, scol = sun
    d = np.sqrt((xx - sx) ** 2 + (yy - sy) ** 2)
    c.paint(np.clip(1 - d / sr, 0, 1) ** 2, scol, 0.8)
    for k, (base, amp, colour) in enumerate(far):
        rng = random.Random(seed + k)
        pts = ridge_points(w, base, amp, rng, 9 + k * 4)
        cov = mask(w, h, lambda dr, s: dr.polygon([(x * s, y * s) for x, y in pts] + [(w * s, h * s), (0, h * s)], fill=255))
        shade = vertical(h, w, colour, tuple(max(0, v - 40) for v in colour), 1.2)
        c.paint(soften(cov, 1.2 + k), shade)
    return c.image()


def ridge_points(w, base, amp, rng, n):
    pts = []
    for i in range(n + 1):
        x = w * i / n
        pts.append((x, base - amp * (0.4 + 0.6 * rng.random()) * (0.6 + 0.4 * math.sin(i * 1.7 + rng.random()))))
    return pts


def ridge(w, h, seed, top, bottom, peaks=5, rim=(255, 240, 210)):
    """A mountain or hill silhouette filling the bottom of the frame, lit along its crest."""
    rng = random.Random(seed)
    pts = ridge_points(w, h * 0.15, -h * 0.0, rng, peaks)
    pts = [(x, h * (0.08 + 0.55 * rng.random() * (1 - abs(2 * x / w - 1) * 0.6))) for x, _ in pts]
    body = mask(w, h, lambda d, s: d.polygon([(x * s, y * s) for x, y in pts] + [(w * s, h * s), (0, h * s)], fill=255))
    c = Canvas(w, h)
    c.paint(body, vertical(h, w, top, bottom, 0.9))
    crest = np.clip(body - np.roll(body, 6, axis=0), 0, 1)
    c.paint(soften(crest, 2), rim, 0.45)
    return c.image()


def crystal(w, h, seed, colour):
    """A cluster of faceted crystals: the lit left faces, the darker right faces, a bright edge."""
    rng = random.Random(seed)
    c = Canvas(w, h)
    for k in range(5):
        cx = w * (0.2 + 0.6 * rng.random())
        bw = w * rng.uniform(0.12, 0.22)
        top = h * rng.uniform(0.05, 0.5)
        lean = rng.uniform(-0.15, 0.15) * w
        apex = (cx + lean, top)
        left = [(cx - bw, h), (cx - bw * 0.8 + lean * 0.7, top + h * 0.12), apex, (cx, h)]
        right = [(cx, h), apex, (cx + bw * 0.8 + lean * 0.7, top + h * 0.12), (cx + bw, h)]
        light = tuple(min(255, v + 70) for v in colour)
        dark = tuple(max(0, v - 60) for v in colour)
        c.paint(mask(w, h, lambda d, s: d.polygon([(x * s, y * s) for x, y in left], fill=255)), vertical(h, w, light, colour), 0.95)
        c.paint(mask(w, h, lambda d, s: d.polygon([(x * s, y * s) for x, y in right], fill=255)), vertical(h, w, colour, dark), 0.95)
        c.paint(mask(w, h, lambda d, s: d.line([(apex[0] * s, apex[1] * s), (cx * s, h * s)], fill=255, width=2 * s)),
                (255, 255, 255), 0.5)
    return c.image()


def glow(w, h, colour):
    c = Canvas(w, h)
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float32)
    d = np.sqrt(((xx - w / 2) / (w / 2)) ** 2 + ((yy - h / 2) / (h / 2)) ** 2)
    c.paint(np.clip(1 - d, 0, 1) ** 1.6, colour)
    return c.image()


def column(w, h, colour):
    """A stone pillar with a capital and a base, shaded round."""
    c = Canvas(w, h)
    xx = np.linspace(-1, 1, w, dtype=np.float32)[None, :]
    shade = np.clip(0.65 + 0.5 * (-xx * 0.6 + np.sqrt(np.clip(1 - xx * xx, 0, 1)) * 0.5), 0, 1.2)
    base = np.asarray(colour, np.float32)[None, None, :] * shade[..., None]
    body = mask(w, h, lambda d, s: d.rectangle([w * 0.18 * s, h * 0.1 * s, w * 0.82 * s, h * 0.92 * s], fill=255))
    caps = mask(w, h, lambda d, s: (d.rectangle([0, 0, w * s, h * 0.1 * s], fill=255),
                                    d.rectangle([0, h * 0.92 * s, w * s, h * s], fill=255)))
    c.paint(body, np.broadcast_to(np.clip(base, 0, 255), (h, w, 3)))
    c.paint(caps, tuple(min(255, v + 25) for v in colour))
    for k in range(1, 4):
        x = w * (0.18 + 0.16 * k)
        c.paint(mask(w, h, lambda d, s: d.line([(x * s, h * 0.12 * s), (x * s, h * 0.9 * s)], fill=255, width=s)),
                tuple(max(0, v - 50) for v in colour), 0.5)
    return c.image()


def heap(w, h, seed):
    """A pile of gold coins with bright glints."""
    rng = random.Random(seed)
    c = Canvas(w, h)
    c.paint(mask(w, h, lambda d, s: d.ellipse([0, h * 0.35 * s, w * s, h * 1.6 * s], fill=255)),
            vertical(h, w, (255, 214, 90), (170, 110, 20)))
    for _ in range(40):
        x, y, r = rng.uniform(0.1, 0.9) * w, rng.uniform(0.45, 0.95) * h, rng.uniform(0.04, 0.08) * w
        c.paint(mask(w, h, lambda d, s: d.ellipse([(x - r) * s, (y - r * 0.55) * s, (x + r) * s, (y + r * 0.55) * s], fill=255)),
                (255, 226, 120), 0.9)
        c.paint(mask(w, h, lambda d, s: d.ellipse([(x - r * 0.5) * s, (y - r * 0.4) * s, (x + r * 0.1) * s, (y - r * 0.05) * s], fill=255)),
                (255, 250, 220), 0.8)
    return c.image()


def chest(w, h):
    c = Canvas(w, h)
    c.paint(mask(w, h, lambda d, s: d.rounded_rectangle([w * 0.05 * s, h * 0.35 * s, w * 0.95 * s, h * 0.98 * s], 6 * s, fill=255)),
            vertical(h, w, (150, 84, 34), (86, 44, 16)))
    c.paint(mask(w, h, lambda d, s: d.pieslice([w * 0.05 * s, h * 0.02 * s, w * 0.95 * s, h * 0.7 * s], 180, 360, fill=255)),
            vertical(h, w, (176, 102, 44), (120, 64, 24)))
    for x in (0.18, 0.78):
        c.paint(mask(w, h, lambda d, s: d.rectangle([w * x * s, h * 0.05 * s, w * (x + 0.06) * s, h * 0.98 * s], fill=255)),
                (236, 190, 80))
    c.paint(mask(w, h, lambda d, s: d.rectangle([w * 0.44 * s, h * 0.38 * s, w * 0.56 * s, h * 0.56 * s], fill=255)), (250, 214, 110))
    c.paint(soften(mask(w, h, lambda d, s: d.ellipse([w * 0.2 * s, h * 0.2 * s, w * 0.8 * s, h * 0.5 * s], fill=255)), 6),
            (255, 230, 140), 0.5)
    return c.image()


def tree(w, h, seed, leaf, trunk=(92, 60, 36)):
    """A round-crowned tree: a trunk and lit leafy puffs over darker ones."""
    rng = random.Random(seed)
    c = Canvas(w, h)
    c.paint(mask(w, h, lambda d, s: d.polygon([(w * 0.44 * s, h * s), (w * 0.47 * s, h * 0.45 * s), (w * 0.53 * s, h * 0.45 * s),
                                               (w * 0.56 * s, h * s)], fill=255)), trunk)
    dark = tuple(max(0, v - 50) for v in leaf)
    light = tuple(min(255, v + 60) for v in leaf)
    puffs = [(rng.uniform(0.2, 0.8) * w, rng.uniform(0.12, 0.5) * h, rng.uniform(0.14, 0.24) * w) for _ in range(9)]
    for colour, dx, dy, k in ((dark, 0, 0, 1.0), (leaf, -3, -3, 0.85), (light, -6, -7, 0.45)):
        c.paint(mask(w, h, lambda d, s: [d.ellipse([(x + dx - r * k) * s, (y + dy - r * k) * s, (x + dx + r * k) * s,
                                                    (y + dy + r * k) * s], fill=255) for x, y, r in puffs]), colour)
    return c.image()


def grass(w, h, seed, colour, tuft=None, feather=0):
    """A strip of ground: a low mound, darker below, with blades standing out of it, 60 to every
    tuft pixels of width and leaning up to a tenth of tuft (tuft is the strip's own width by
    default, so a strip made wider keeps the blades of a narrower one). A feather fades both ends
    out over that many pixels, for strips that overlap a neighbour: no cut edge of mound or blades
    shows."""
    rng = random.Random(seed)
    c = Canvas(w, h)
    tuft = tuft or w
    c.paint(mask(w, h, lambda d, s: d.ellipse([-w * 0.1 * s, h * 0.6 * s, w * 1.1 * s, h * 1.4 * s], fill=255)),
            vertical(h, w, colour, tuple(max(0, v - 50) for v in colour)))
    for _ in range(round(60 * w / tuft)):
        x = rng.uniform(0, w)
        top = rng.uniform(0.05, 0.6) * h
        bend = rng.uniform(-0.1, 0.1) * tuft
        shade = tuple(min(255, max(0, v + rng.randint(-30, 40))) for v in colour)
        c.paint(mask(w, h, lambda d, s: d.polygon([((x - 3) * s, h * 0.85 * s), ((x + bend) * s, top * s), ((x + 3) * s, h * 0.85 * s)],
                                                  fill=255)), shade)
    if feather:
        xx = np.arange(w, dtype=np.float32) + 0.5
        fade = np.clip(np.minimum(xx, w - xx) / feather, 0, 1)[None, :]
        c.a *= fade
        c.rgb *= fade[..., None]
    return c.image()


def tower(w, h):
    """A round castle tower with a pointed red roof and a lit window."""
    c = Canvas(w, h)
    xx = np.linspace(-1, 1, w, dtype=np.float32)[None, :]
    shade = np.clip(0.7 - 0.35 * xx, 0.3, 1.1)
    stone = np.broadcast_to(np.asarray((200, 190, 172), np.float32)[None, None, :] * shade[..., None], (h, w, 3))
    c.paint(mask(w, h, lambda d, s: d.rectangle([w * 0.2 * s, h * 0.35 * s, w * 0.8 * s, h * s], fill=255)), stone)
    c.paint(mask(w, h, lambda d, s: d.polygon([(w * 0.1 * s, h * 0.37 * s), (w * 0.5 * s, 0), (w * 0.9 * s, h * 0.37 * s)], fill=255)),
            vertical(h, w, (220, 70, 50), (130, 30, 24)))
    c.paint(mask(w, h, lambda d, s: d.rounded_rectangle([w * 0.43 * s, h * 0.5 * s, w * 0.57 * s, h * 0.62 * s], 4 * s, fill=255)),
            (255, 214, 120))
    for k in range(4):
        y = h * (0.42 + 0.15 * k)
        c.paint(mask(w, h, lambda d, s: d.line([(w * 0.2 * s, y * s), (w * 0.8 * s, y * s)], fill=255, width=s)), (120, 110, 96), 0.5)
    return c.image()


def leaves(w, h, seed, colour, flip=False):
    """A laurel branch: a curved twig with paired pointed leaves, for the foreground corners."""
    rng = random.Random(seed)
    c = Canvas(w, h)
    pts = [(w * t, h * (0.9 - 0.7 * t + 0.15 * math.sin(t * 3))) for t in np.linspace(0, 1, 12)]
    c.paint(mask(w, h, lambda d, s: d.line([(x * s, y * s) for x, y in pts], fill=255, width=3 * s)), (90, 70, 40))
    for i, (x, y) in enumerate(pts[1:-1]):
        for side in (-1, 1):
            ln = rng.uniform(0.1, 0.16) * w
            ang = -0.6 + side * 0.9 + rng.uniform(-0.2, 0.2)
            tip = (x + ln * math.cos(ang), y + ln * math.sin(ang) * side)
            mid = ((x + tip[0]) / 2, (y + tip[1]) / 2)
            nx, ny = -(tip[1] - y) * 0.25, (tip[0] - x) * 0.25
            poly = [(x, y), (mid[0] + nx, mid[1] + ny), tip, (mid[0] - nx, mid[1] - ny)]
            shade = tuple(min(255, max(0, v + (25 if side < 0 else -20))) for v in colour)
            c.paint(mask(w, h, lambda d, s: d.polygon([(px * s, py * s) for px, py in poly], fill=255)), shade)
    img = c.image()
    return img.transpose(Image.FLIP_LEFT_RIGHT) if flip else img


def flowers(w, h, seed, colours):
    rng = random.Random(seed)
    c = Canvas(w, h)
    for _ in range(14):
        x, y = rng.uniform(0.1, 0.9) * w, rng.uniform(0.2, 0.9) * h
        r = rng.uniform(0.05, 0.09) * w
        col = colours[rng.randrange(len(colours))]
        c.paint(mask(w, h, lambda d, s: d.line([(x * s, y * s), (x * s, h * s)], fill=255, width=2 * s)), (70, 130, 50))
        for k in range(5):
            a = k * 2 * math.pi / 5
            px, py = x + r * math.cos(a), y + r * math.sin(a)
            c.paint(mask(w, h, lambda d, s: d.ellipse([(px - r * 0.6) * s, (py - r * 0.6) * s, (px + r * 0.6) * s, (py + r * 0.6) * s],
                                                      fill=255)), col)
        c.paint(mask(w, h, lambda d, s: d.ellipse([(x - r * 0.4) * s, (y - r * 0.4) * s, (x + r * 0.4) * s, (y + r * 0.4) * s], fill=255)),
                (255, 220, 90))
    return c.image()


def specks(w, h, seed, colour, n=18):
    """Drifting petals, sparks or motes."""
    rng = random.Random(seed)
    c = Canvas(w, h)
    for _ in range(n):
        x, y, r = rng.uniform(0, w), rng.uniform(0, h), rng.uniform(2, 5)
        c.paint(mask(w, h, lambda d, s: d.ellipse([(x - r) * s, (y - r * 0.6) * s, (x + r) * s, (y + r * 0.6) * s], fill=255)),
                colour, rng.uniform(0.6, 1.0))
    return c.image()


# ---- the five scenarios -------------------------------------------------------------------------
# Each piece: name, painter, w, h, node x, node y (layout pixels, the 1024 design centred), the
# looping FX of its node or None. Shifted pieces get their factor from the background file.

SCENARIOS = {
    1: dict(bg="g_back_crystal", sky=((28, 20, 62), (120, 70, 140), (300, 220, 500, (255, 170, 220)), 11,
                                      [(430, 90, (70, 50, 110)), (520, 60, (50, 36, 84))]),
            mask=(110, 10, 6, 30), ambient=False,
            pieces=[("gb1_moun_left_1", lambda: ridge(360, 420, 1, (88, 64, 130), (30, 20, 54)), 360, 420, 10, 560, None),
                    ("gb1_moun_left_2", lambda: ridge(420, 300, 2, (110, 80, 150), (44, 30, 70)), 420, 300, 900, 620, None),
                    ("gb1_crystal_1", lambda: crystal(170, 240, 3, (120, 200, 255)), 170, 240, -60, 650, None),
                    ("gb1_crystal_2", lambda: crystal(150, 200, 4, (220, 120, 255)), 150, 200, 1070, 560, None),
                    ("gb1_fly_p1", lambda: specks(200, 120, 5, (200, 240, 255)), 200, 120, 120, 200, "gb_drift_slow"),
                    ("gb1_fly_p2", lambda: specks(200, 120, 6, (255, 200, 255)), 200, 120, 900, 160, "gb_drift"),
                    ("gb1_fly_p3", lambda: specks(160, 100, 7, (180, 255, 230)), 160, 100, 560, 90, "gb_drift_slow"),
                    ("gb1_lamp", lambda: glow(120, 120, (140, 220, 255)), 120, 120, 40, 470, "gb_pulse"),
                    ("gb1_up", lambda: ridge(1366, 160, 8, (40, 28, 70), (20, 14, 40)), 1366, 160, 512, 720, None),
                    ("gb1_earth", lambda: ridge(1366, 140, 9, (64, 44, 96), (26, 18, 40), 9), 1366, 140, 512, 710, None),
                    ("gb1_truck", lambda: crystal(120, 150, 10, (120, 255, 220)), 120, 150, 1010, 680, None),
                    ("gb1_light_1", lambda: glow(400, 300, (180, 140, 255)), 400, 300, 200, 250, "gb_pulse"),
                    ("gb1_light_2", lambda: glow(300, 240, (120, 200, 255)), 300, 240, 860, 420, "gb_pulse_slow")],
            factors={"wide_per_moun_left_1": 60, "wide_per_truck": -40, "wide_per_lamp": 50}),
    2: dict(bg="g_back_flower", sky=((120, 190, 240), (236, 236, 200), (880, 160, 520, (255, 246, 200)), 21,
                                     [(470, 60, (130, 180, 140)), (540, 40, (104, 160, 96))]),
            mask=(90, 20, 40, 20), ambient=True,
            pieces=[("gb2_hill", lambda: ridge(1366, 300, 22, (120, 186, 90), (70, 130, 56), 4), 1366, 300, 512, 600, None),
                    ("gb2_tree_far", lambda: tree(220, 280, 23, (90, 150, 80)), 220, 280, 960, 430, None),
                    ("gb2_earth", lambda: grass(1366, 160, 24, (96, 160, 64)), 1366, 160, 512, 700, None),
                    ("gb2_buds1", lambda: flowers(260, 200, 25, [(255, 140, 170), (255, 250, 250)]), 260, 200, 40, 640, None),
                    ("gb2_buds2", lambda: flowers(240, 180, 26, [(250, 200, 80), (255, 150, 90)]), 240, 180, 990, 650, None),
                    ("gb2_flowers", lambda: flowers(300, 220, 27, [(200, 120, 255), (255, 120, 140), (255, 255, 255)]), 300, 220,
                     -40, 700, None),
                    ("gb2_petals_1", lambda: specks(260, 200, 28, (255, 190, 210)), 260, 200, 200, 300, "gb_drift"),
                    ("gb2_petals_2", lambda: specks(220, 160, 29, (255, 240, 250)), 220, 160, 820, 260, "gb_drift_slow"),
                    ("gb2_petals_3", lambda: specks(200, 140, 30, (255, 210, 160)), 200, 140, 540, 120, "gb_drift"),
                    ("gb2_petals_4", lambda: specks(200, 140, 31, (255, 255, 255), 10), 200, 140, 300, 80, "gb_drift_slow")],
            factors={"wide_per_buds1": 60, "wide_per_buds2": -60, "wide_per_flowers": 80, "wide_per_earth": 0}),
    3: dict(bg="g_back_gold", sky=((120, 170, 230), (250, 214, 150), (240, 200, 560, (255, 220, 150)), 41,
                                   [(450, 70, (170, 130, 110)), (530, 40, (150, 110, 80))]),
            mask=(80, 30, 16, 0), ambient=True,
            pieces=[("gb3_moun_far", lambda: ridge(1366, 320, 42, (170, 130, 120), (120, 86, 70), 6), 1366, 320, 512, 520, None),
                    ("gb3_earth", lambda: ridge(1366, 180, 43, (176, 130, 70), (110, 74, 34), 8), 1366, 180, 512, 690, None),
                    ("gb3_pillar_1", lambda: column(80, 380, (214, 196, 170)), 80, 380, -20, 470, None),
                    ("gb3_pillar_2", lambda: column(70, 320, (196, 178, 150)), 70, 320, 1050, 500, None),
                    ("gb3_gold", lambda: heap(240, 120, 44), 240, 120, 40, 690, None),
                    ("gb3_chest", lambda: chest(150, 120), 150, 120, 1000, 690, None),
                    ("gb3_wind", lambda: specks(300, 160, 45, (255, 236, 180), 14), 300, 160, 512, 160, "gb_drift")],
            factors={"wide_per_earth": 0, "wide_per_moun_far": 20, "wide_per_pillar_1": 70, "wide_per_pillar_2": -70,
                     "wide_per_gold": 60, "wide_per_chest": -60}),
    4: dict(bg="g_back_heart", sky=((110, 170, 230), (230, 220, 240), (700, 140, 460, (255, 240, 230)), 61,
                                    [(480, 60, (140, 170, 150)), (560, 50, (110, 150, 100))]),
            mask=(100, 30, 10, 30), ambient=True,
            # The two grass strips overlap at every width: their factors move them 103 pixels further
            # apart on a 1024 screen (centres 833 apart there, 730 at 1366), so 1000 wide with
            # 60-pixel feathered ends they still cross over 167 pixels and the ground has no seam.
            pieces=[("gb4_cloud_2", lambda: glow(500, 160, (255, 255, 255)), 500, 160, 760, 170, "gb_drift_slow"),
                    ("gb4_grass_1", lambda: grass(1000, 180, 62, (100, 170, 70), 700, 60), 1000, 180, 150, 680, None),
                    ("gb4_grass_2", lambda: grass(1000, 180, 63, (86, 150, 60), 700, 60), 1000, 180, 880, 690, None),
                    ("gb4_tower", lambda: tower(150, 360), 150, 360, 1040, 470, None),
                    ("gb4_tree_1", lambda: tree(260, 340, 64, (80, 150, 70)), 260, 340, -40, 520, None),
                    ("gb4_tree_2", lambda: tree(220, 300, 65, (96, 160, 60)), 220, 300, 70, 600, None)],
            factors={"wide_per_tower": -60, "wide_per_grass_1": 30, "wide_per_grass_2": -30, "wide_per_tree_1": 80,
                     "wide_per_tree_2": 60}),
    5: dict(bg="g_back_laureal", sky=((60, 110, 180), (200, 220, 236), (400, 120, 520, (255, 250, 230)), 81,
                                      [(400, 120, (130, 150, 180)), (500, 80, (100, 120, 150))]),
            mask=(100, 10, 20, 40), ambient=True,
            pieces=[("gb5_moun", lambda: ridge(1366, 380, 82, (150, 160, 190), (70, 84, 110), 5, (255, 255, 255)), 1366, 380, 512,
                     580, None),
                    ("gb5_leaf_1", lambda: leaves(360, 300, 83, (80, 140, 60)), 360, 300, 20, 620, None),
                    ("gb5_leaf_2", lambda: leaves(320, 260, 84, (70, 120, 56), True), 320, 260, 1010, 640, None)],
            factors={"wide_per_moun": 30}),
}


def cloud(node, fx, y0, y1, full, random=True, start=(0, 0)):
    w = {"gb_cloud_1": 500, "gb_cloud_2": 420, "gb_cloud_3": 360, "gb_cloud_4": 330}[node]
    return (f'{{ node = "{node}", fx = "{fx}", rect_start_area = {{ {-w}, {y0}, {-w + 70}, {y1} }}, '
            f'rect_end_area = {{ 1300, {y0}, 1340, {y1} }}, rect_full_area = {{ {full[0]}, {y0}, {full[1]}, {y1} }}, '
            f'is_random_appear = {"true" if random else "false"}, pos_start = {{ {start[0]}, {start[1]} }}, move_type = 1 }}')


def flyer(node, fx, area, angle, ver, out, first=None):
    first_text = f", first_app = {{ {first[0]}, {first[1]}, {first[2]}, {first[3]} }}" if first else ""
    return (f'{{ node = "{node}", fx = "{fx}", start_area = {{ {area[0]}, {area[1]}, {area[2]}, {area[3]} }}, '
            f'start_angle = {{ {angle[0]}, {angle[1]} }}, start_len = 1900, ver_app = {ver}, '
            f'screen_out = {{ {out[0]}, {out[1]}, {out[2]}, {out[3]} }}{first_text} }}')


def table(entries, key):
    return "{\n  " + key + " = {\n    " + ",\n    ".join(entries) + ",\n  },\n}"


# What drifts and flies over each scenario's sky: the gold valley's clouds behind its far
# mountains, the heart meadow's clouds passing as a chain, the laurel heights' clouds and eagles.
EFFECTS = {
    3: {"effectc_cloud": "{\n  dir_border = 2, limit_border_min = -171, limit_border_max = 1195, num_clouds = 5,\n  clouds = {\n    " +
        ",\n    ".join([cloud("gb_cloud_4", "gb_cloud_drift_far", 30, 80, (-100, 1100)),
                         cloud("gb_cloud_3", "gb_cloud_drift_far", 90, 150, (-100, 1100)),
                         cloud("gb_cloud_2", "gb_cloud_drift_near", 150, 230, (-60, 1060)),
                         cloud("gb_cloud_4", "gb_cloud_drift_far", 210, 260, (-100, 1100)),
                         cloud("gb_cloud_1", "gb_cloud_drift_near", 240, 320, (200, 800), False, (700, 280))]) +
        ",\n  },\n}"},
    4: {"effectch_chain_1": table([
        '{ node = "gb_cloud_3", fx = "gb_chain_fly", dir = 2, start_x = -200, end_x = 1300, length = 820, random_y = { 60, 180 }, pos_first = { 250, 120 } }',
        '{ node = "gb_wisp_1", fx = "gb_chain_fly", dir = 2, start_x = -200, end_x = 1300, length = 700, random_y = { 200, 300 }, pos_first = { 0, -20000 } }',
        '{ node = "gb_wisp_3", fx = "gb_chain_fly", dir = 2, start_x = -200, end_x = 1300, length = 640, random_y = { 40, 120 }, pos_first = { 820, 70 } }'],
        "chains")},
    5: {"effect_ma_cloud_1": table([
            flyer("gb_cloud_2", "gb_cloud_drift_near", (-520, 260, -440, 360), (-2, 2), 200, (-210, -80, 420, 160), (600, 320, 0, 1700))],
            "el"),
        "effect_ma_cloud_2": table([
            flyer("gb_cloud_4", "gb_cloud_drift_far", (-420, 60, -340, 200), (-2, 2), 150, (-165, -70, 330, 140), (300, 120, 0, 1700)),
            flyer("gb_wisp_2", "gb_wisp_fly", (1260, 120, 1340, 260), (177, 183), 120, (-104, -24, 208, 48))],
            "el"),
        "effect_ma_eagle_1": table([
            flyer("gb_eagle", "gb_eagle_fly_r", (-300, 300, -220, 420), (-8, 5), 260, (-64, -56, 128, 112))], "el"),
        "effect_ma_eagle_2": table([
            flyer("gb_eagle", "gb_eagle_fly_l", (1240, 160, 1320, 300), (175, 189), 220, (-64, -56, 128, 112), (700, 220, 184, 1700))],
            "el"),
        "effect_ma_eagle_3": table([
            flyer("gb_eagle", "gb_eagle_fly_r", (-300, 60, -220, 180), (-6, 6), 300, (-64, -56, 128, 112))], "el")},
}


def save(img, relative):
    path = os.path.join(ROOT, "data", relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.save(path, optimize=True)


def pack(pieces):
    """Shelf packing of the decor on one sheet 2048 wide; the sheet and each piece's place."""
    x = y = shelf = 0
    places = {}
    images = {}
    for name, paint, w, h, *_ in sorted(pieces, key=lambda p: -p[3]):
        if x + w > 2048:
            x, y, shelf = 0, y + shelf + 2, 0
        places[name] = (x, y, w, h)
        images[name] = paint()
        x += w + 2
        shelf = max(shelf, h)
    sheet = Image.new("RGBA", (2048, y + shelf), (0, 0, 0, 0))
    for name, (px, py, _, _) in places.items():
        sheet.paste(images[name], (px, py))
    return sheet, places


def main():
    lines = ["-- Level backgrounds: art by tools/make_level_art.py; do not edit by hand.",
             "-- The five scenarios' sky and decor (texture groups 301 to 305, named by the background",
             "-- files in g_back/) and the darkening mask under the board.",
             "do",
             'TEXTURES.gb_mask = { file = "g_back/gb_mask.png", group = "100" }',
             'IMAGES.gb_mask = { tex = "gb_mask", x = 0, y = 0, w = 8, h = 8, hot_spot = { 4, 4 }, blend_mode = 2 }',
             'NODES.gb_mask = { type = 1, image = "gb_mask", node_data = { x = 512, y = 384, z = 0, angle = 0, '
             'hscale = 171, vscale = 96, color = { 255, 255, 255, 255 } } }',
             'FX.gb_mask_on = { stopflags = 1, lifetime = 600, color_a = { data = { 0, 0, 0, 600, 255, 255 } } }',
             'FX.gb_mask_off = { stopflags = 1, lifetime = 600, color_a = { data = { 0, 255, 255, 600, 0, 0 } } }',
             "local function gb_loop(ms, lo, hi, grow) return { stopflags = 1, restarts = -1, lifetime = ms, "
             "pos = { -1000, -1000, -1000, -1000 }, color_a = { data = { 0, lo, lo, ms / 2, hi, hi, ms, lo, lo } }, "
             "hscale = { data = { 0, 1, 1, ms / 2, grow, grow, ms, 1, 1 } }, vscale = { data = { 0, 1, 1, ms / 2, grow, grow, ms, 1, 1 } } } end",
             "FX.gb_drift = gb_loop(6000, 140, 255, 1.06)",
             "FX.gb_drift_slow = gb_loop(9000, 110, 230, 1.1)",
             "FX.gb_pulse = gb_loop(3000, 150, 255, 1)",
             "FX.gb_pulse_slow = gb_loop(5000, 110, 230, 1)"]
    save(Image.new("RGBA", (8, 8), (255, 255, 255, 255)), "g_back/gb_mask.png")
    for n, s in SCENARIOS.items():
        top, bottom, sun, seed, far = s["sky"]
        save(sky(BACK_W, BACK_H, top, bottom, sun, seed, far), f"g_back/gb{n}_back.png")
        sheet, places = pack(s["pieces"])
        save(sheet, f"g_back/gb{n}_decor.png")
        group = 300 + n
        lines.append(f'TEXTURES.gb{n}_back = {{ file = "g_back/gb{n}_back.png", group = "{group}" }}')
        lines.append(f'TEXTURES.gb{n}_decor = {{ file = "g_back/gb{n}_decor.png", group = "{group}" }}')
        lines.append(f'IMAGES.gb{n}_back = {{ tex = "gb{n}_back", x = 0, y = 0, w = {BACK_W}, h = {BACK_H}, '
                     f'hot_spot = {{ {BACK_W // 2}, {BACK_H // 2} }}, blend_mode = 2 }}')
        lines.append(f'NODES.gb{n}_back = {{ type = 1, image = "gb{n}_back", node_data = {{ x = 512, y = 384, z = 0, angle = 0, '
                     'hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }')
        for name, _, w, h, x, y, fx in s["pieces"]:
            px, py, _, _ = places[name]
            lines.append(f'IMAGES.{name} = {{ tex = "gb{n}_decor", x = {px}, y = {py}, w = {w}, h = {h}, '
                         f'hot_spot = {{ {w // 2}, {h // 2} }}, blend_mode = 2 }}')
            fx_text = f'fx = "{fx}", ' if fx else ""
            lines.append(f'NODES.{name} = {{ type = 1, image = "{name}", {fx_text}node_data = {{ x = {x}, y = {y}, z = 0, angle = 0, '
                         'hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }')
        factors = "\n".join(f"{k} = {v}" for k, v in s["factors"].items())
        packs = 'sound_surr_packs = { "meadow" }\n' if s["ambient"] else ""
        a, r, g, b = s["mask"]
        text = (f"-- Background {s['bg']}: made by tools/make_level_art.py; do not edit by hand.\n"
                f"max_textures = 1\ntex_num = {{ {group} }}\n{packs}mask_color = {{ {a}, {r}, {g}, {b} }}\n{factors}\n")
        for key, value in EFFECTS.get(n, {}).items():
            text += f"{key} = {value}\n"
        os.makedirs(os.path.join(ROOT, "data", "data", "g_back"), exist_ok=True)
        with open(os.path.join(ROOT, "data", "data", "g_back", s["bg"] + ".lua"), "w", encoding="utf-8") as f:
            f.write(text)
    lines.append("end")
    lines.append("-- End of level backgrounds.")
    replace_block(os.path.join(ROOT, "data", "z_engine.lua"), lines[0], lines[-1], "\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
