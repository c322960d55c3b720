#!/usr/bin/python3
"""Draws the minigames' art and sounds into data/ and writes their descriptors:

  minigame/parts.png        the frame's menu and help panels with their buttons and charge bar,
                            the tip window's card and shade, the hidden-object tray, its counter
                            badge, the hint ring, sparkles and bursts, and the two hidden-object
                            minigames of our own: "p_ispyh_1", a lantern in five parts hidden on
                            the map, and "p_ispyd_1", a painting in four scraps revealed as a
                            curtain lowers, with its reward shell
  sounds/minigame/*.wav     start, tip, help ready, finish, collect, flight, place and hint

and the marked blocks "Minigames" of data/z_engine.lua (pictures, nodes, effects, buttons,
sounds), data/z_game.lua (the frame's "p_common", the minigames' tables, their levels on the
main list, a minigame shell) and data/data/intersects.lua (the group "ispy").

Drawn with the dialog windows' kit (tools/make_window_art.py): one light from the top left, a
thin darker rim, gloss on the upper half, premultiplied edges. Seeded: the same files every run.
Run through tools/make_minigame_art.
"""
import math
import os

import numpy as np

import make_window_art as wa
from data_block import replace_block

DATA = wa.DATA
SS = wa.SS

GOLD = (236, 178, 60)
GOLD_DARK = (122, 70, 18)
WOOD_TOP = (150, 96, 52)
WOOD_BOTTOM = (98, 58, 28)
GLASS = (255, 238, 170)


# ---------------------------------------------------------------------------------------------
# Parts of the frame

def plaque(size, seed, radius=22):
    """A wooden plaque with a golden rim, lit from the top left."""
    w, h = size
    img = wa.blank(w, h)
    outer = (6, 6, w - 8, h - 8)
    om = wa.mask(size, wa.rounded(outer, radius))
    wa.drop_shadow(img, om, offset=(3, 4), blur=4, strength=0.5)
    wa.over(img, GOLD_DARK, om)
    rim = wa.mask(size, wa.rounded((outer[0] + 2, outer[1] + 2, outer[2] - 2, outer[3] - 2), radius - 2))
    wa.paint_body(img, wa.gradient(w, h, (255, 222, 130), (190, 124, 36)), rim)
    body_box = (outer[0] + 7, outer[1] + 7, outer[2] - 7, outer[3] - 7)
    body = wa.mask(size, wa.rounded(body_box, radius - 7))
    col = wa.gradient(w, h, WOOD_TOP, WOOD_BOTTOM) + wa.noise(w, h, seed, scale=4, amount=10)[..., None]
    # Grain running along the plaque.
    grain = np.sin(np.linspace(0, 40, h)[:, None] + wa.noise(w, h, seed + 1, scale=30, amount=3)) * 6
    wa.paint_body(img, np.clip(col + grain[..., None], 0, 255), body)
    wa.gloss(img, body, strength=0.25, height=0.5)
    return img


def round_button(size, state, colour, icon):
    w, h = size
    img = wa.blank(w, h)
    lift = 2 if state == "pressed" else 0
    r = min(w, h) // 2 - 6
    cx, cy = w // 2, h // 2 + lift
    om = wa.mask(size, wa.ellipse((cx - r, cy - r, cx + r, cy + r)))
    if state != "pressed":
        wa.drop_shadow(img, om, offset=(2, 3), blur=2, strength=0.5)
    wa.over(img, GOLD_DARK, om)
    body = wa.mask(size, wa.ellipse((cx - r + 3, cy - r + 3, cx + r - 3, cy + r - 3)))
    top = tuple(min(255, int(c * (1.15 if state == "cover" else 1.0) + (18 if state == "cover" else 0))) for c in colour)
    bottom = tuple(int(c * (0.55 if state != "pressed" else 0.45)) for c in colour)
    wa.paint_body(img, wa.gradient(w, h, top, bottom), body)
    wa.gloss(img, body, strength=0.5 if state != "pressed" else 0.3, height=0.5)
    icon(img, cx, cy, r)
    return img


def magnifier(img, cx, cy, r):
    size = (img.shape[1], img.shape[0])
    lr = r * 0.42
    lx, ly = cx - r * 0.12, cy - r * 0.12
    ring = np.clip(wa.mask(size, wa.ellipse((lx - lr, ly - lr, lx + lr, ly + lr))) -
                   wa.mask(size, wa.ellipse((lx - lr + 5, ly - lr + 5, lx + lr - 5, ly + lr - 5))), 0, 1)
    a = math.radians(45)
    x1, y1 = lx + lr * math.cos(a), ly + lr * math.sin(a)
    x2, y2 = cx + r * 0.62, cy + r * 0.62
    nx, ny = -math.sin(a) * 4, math.cos(a) * 4
    handle = wa.mask(size, wa.polygon([(x1 + nx, y1 + ny), (x2 + nx, y2 + ny), (x2 - nx, y2 - ny), (x1 - nx, y1 - ny)]))
    wa.over(img, (60, 32, 10), np.clip(ring + handle, 0, 1) * 0.35)
    wa.over(img, (255, 250, 235), ring)
    wa.over(img, (255, 250, 235), handle)
    glass = wa.mask(size, wa.ellipse((lx - lr + 5, ly - lr + 5, lx + lr - 5, ly + lr - 5)))
    wa.over(img, (200, 235, 255), glass * 0.45)


def menu_lines(img, cx, cy, r):
    size = (img.shape[1], img.shape[0])
    for k in (-1, 0, 1):
        y = cy + k * r * 0.32
        bar = wa.mask(size, wa.rounded((cx - r * 0.45, y - 3, cx + r * 0.45, y + 3), 3))
        wa.over(img, (255, 250, 235), bar)


def groove(size):
    w, h = size
    img = wa.blank(w, h)
    m = wa.mask(size, wa.rounded((1, 1, w - 1, h - 1), h // 2 - 1))
    wa.over(img, (40, 24, 10), m * 0.85)
    inner = wa.mask(size, wa.rounded((3, 3, w - 3, h - 3), h // 2 - 3))
    wa.over(img, (20, 12, 4), inner * 0.9)
    return img


def charge_bar(size):
    """The growing bar: drawn from its left end, so any width of it reads."""
    w, h = size
    img = wa.blank(w, h)
    m = wa.mask(size, wa.rounded((0, 0, w, h), 3))
    wa.paint_body(img, wa.gradient(w, h, (150, 240, 120), (40, 150, 60)), m)
    wa.gloss(img, m, strength=0.5, height=0.55)
    return img


def glow_ring(size, colour, width):
    w, h = size
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float32)
    d = np.hypot(xx - w / 2, yy - h / 2)
    r = min(w, h) / 2 - width * 1.5
    a = np.exp(-((d - r) / width) ** 2)
    img = wa.blank(w, h)
    wa.over(img, colour, a.astype(np.float32))
    wa.over(img, (255, 255, 255), (np.exp(-((d - r) / (width * 0.35)) ** 2) * 0.7).astype(np.float32))
    return img


def sparkle(size, colour):
    w, h = size
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float32)
    dx, dy = (xx - w / 2) / (w / 2), (yy - h / 2) / (h / 2)
    d = np.hypot(dx, dy)
    star = np.exp(-np.abs(dx) * 14) * np.exp(-np.abs(dy) * 2.2) + np.exp(-np.abs(dy) * 14) * np.exp(-np.abs(dx) * 2.2)
    core = np.exp(-(d / 0.22) ** 2)
    a = np.clip(star * 0.9 + core, 0, 1).astype(np.float32)
    img = wa.blank(w, h)
    wa.over(img, colour, a)
    wa.over(img, (255, 255, 255), (core * 0.9).astype(np.float32))
    return img


def burst(size, colour, rays, seed):
    w, h = size
    rng = np.random.default_rng(seed)
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float32)
    dx, dy = xx - w / 2, yy - h / 2
    d = np.hypot(dx, dy) / (w / 2)
    ang = np.arctan2(dy, dx)
    phase = rng.uniform(0, 6.28)
    ray = np.clip(np.cos(ang * rays + phase), 0, 1) ** 8 * np.clip(1 - d, 0, 1)
    glow = np.exp(-(d / 0.45) ** 2)
    a = np.clip(ray * 0.9 + glow * 0.8, 0, 1).astype(np.float32)
    img = wa.blank(w, h)
    wa.over(img, colour, a)
    wa.over(img, (255, 255, 240), (glow * 0.6).astype(np.float32))
    return img


def tray():
    """The hidden-object panel: a wide wooden tray with a golden rim and a parchment bed."""
    w, h = 620, 150
    img = plaque((w, h), 71, radius=30)
    bed_box = (30, 24, w - 130, h - 26)
    bed = wa.mask((w, h), wa.rounded(bed_box, 14))
    col = wa.parchment(w, h, 72)
    wa.paint_body(img, col, bed)
    # The bed sits a little lower than the wood: an inner shade along its top and left.
    inner = np.clip(bed - wa.mask((w, h), wa.rounded((bed_box[0] + 5, bed_box[1] + 6, bed_box[2], bed_box[3]), 12)),
                    0, 1)
    wa.over(img, (80, 44, 12), inner * 0.35)
    return img


def badge():
    size = (92, 92)
    img = wa.blank(*size)
    om = wa.mask(size, wa.ellipse((6, 6, 84, 84)))
    wa.drop_shadow(img, om, offset=(2, 3), blur=3, strength=0.5)
    wa.over(img, GOLD_DARK, om)
    body = wa.mask(size, wa.ellipse((10, 10, 80, 80)))
    wa.paint_body(img, wa.gradient(92, 92, (255, 226, 130), (200, 128, 34)), body)
    face = wa.mask(size, wa.ellipse((17, 17, 73, 73)))
    wa.paint_body(img, wa.gradient(92, 92, (120, 62, 26), (70, 34, 12)), face)
    wa.gloss(img, body, strength=0.35, height=0.5)
    return img


def tip_card():
    w, h = 560, 300
    img = wa.blank(w, h)
    outer = (8, 8, w - 10, h - 10)
    om = wa.mask((w, h), wa.rounded(outer, 26))
    wa.drop_shadow(img, om, offset=(5, 7), blur=8, strength=0.55)
    wa.paint_body(img, wa.parchment(w, h, 81), om)
    wa.gold_frame(img, outer, 26, width=10)
    wa.corner_gems(img, outer, (0, 114, 178))
    return img


def shade():
    img = wa.blank(16, 16)
    wa.over(img, (10, 14, 30), np.ones((16, 16), np.float32) * 0.55)
    return img


# ---------------------------------------------------------------------------------------------
# The lantern of "p_ispyh_1": five parts drawn apart and as one

LANTERN = (120, 150)


def lantern_masks():
    size = LANTERN
    cx = 60
    handle = np.clip(wa.mask(size, wa.ellipse((cx - 24, 4, cx + 24, 52))) -
                     wa.mask(size, wa.ellipse((cx - 17, 11, cx + 17, 45))), 0, 1)
    handle[30:, :] = 0
    cap = wa.mask(size, wa.polygon([(cx - 38, 48), (cx + 38, 48), (cx + 22, 28), (cx - 22, 28)]))
    cap = np.clip(cap + wa.mask(size, wa.ellipse((cx - 8, 20, cx + 8, 34))), 0, 1)
    glass = wa.mask(size, wa.rounded((cx - 30, 48, cx + 30, 118), 10))
    flame = wa.mask(size, wa.polygon([(cx, 64), (cx + 12, 92), (cx + 7, 104), (cx - 7, 104), (cx - 12, 92)]), blur=0.6)
    base = wa.mask(size, wa.polygon([(cx - 40, 118), (cx + 40, 118), (cx + 30, 140), (cx - 30, 140)]))
    return {"handle": handle, "cap": cap, "glass": np.clip(glass - flame, 0, 1), "flame": flame, "base": base}


def paint_lantern_part(img, name, m):
    w, h = LANTERN
    if name in ("handle", "cap", "base"):
        wa.over(img, GOLD_DARK, m)
        inner = np.clip(m - (m < 0.999) * 0.0, 0, 1)
        col = wa.gradient(w, h, (255, 224, 120), (176, 104, 24)) * np.linspace(1.1, 0.85, w)[None, :, None]
        core = np.clip(m * 1.0, 0, 1)
        shrink = np.clip(core - np.clip(1 - core, 0, 1) * 3, 0, 1)
        wa.paint_body(img, np.clip(col, 0, 255), shrink * inner)
    elif name == "glass":
        wa.over(img, GOLD_DARK, m)
        col = wa.gradient(w, h, (255, 246, 200), (250, 196, 90))
        wa.paint_body(img, col, np.clip(m - (1 - m) * 4, 0, 1))
        # Window bars.
        bars = np.zeros((h, w), np.float32)
        bars[48:118, 58:62] = 1
        wa.over(img, GOLD_DARK, bars * m)
    else:  # flame
        col = wa.gradient(w, h, (255, 250, 200), (240, 110, 20))
        wa.paint_body(img, col, m)
    wa.gloss(img, m, strength=0.35, height=0.55)


def lantern_part(name, masks):
    img = wa.blank(*LANTERN)
    paint_lantern_part(img, name, masks[name])
    return img


def lantern_full(masks):
    img = wa.blank(*LANTERN)
    for name in ("handle", "cap", "glass", "base", "flame"):
        paint_lantern_part(img, name, masks[name])
    return img


def silhouette(part, colour=(40, 22, 8), alpha=0.55):
    a = part[..., 3]
    img = wa.blank(part.shape[1], part.shape[0])
    wa.over(img, colour, a * alpha)
    return img


def crop(img):
    a = img[..., 3]
    ys, xs = np.nonzero(a > 0.01)
    x1, y1, x2, y2 = xs.min(), ys.min(), xs.max() + 1, ys.max() + 1
    return img[y1:y2, x1:x2], (x1, y1, x2, y2)


# ---------------------------------------------------------------------------------------------
# The painting of "p_ispyd_1", its curtain and scraps, and the reward shell

PICTURE = (220, 120)


def painting():
    w, h = PICTURE
    img = wa.blank(w, h)
    frame = wa.mask((w, h), wa.rounded((0, 0, w, h), 8))
    sky = wa.gradient(w, h, (120, 196, 244), (250, 226, 170), curve=1.2)
    wa.paint_body(img, sky, frame)
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float32)
    sun = np.exp(-(((xx - 160) ** 2 + (yy - 38) ** 2) / 180.0))
    wa.over(img, (255, 240, 170), (sun * frame).astype(np.float32))
    hills = (yy > 74 + 10 * np.sin(xx / 26.0) + 6 * np.sin(xx / 11.0 + 1)).astype(np.float32) * frame
    wa.paint_body(img, wa.gradient(w, h, (110, 186, 90), (40, 120, 60)), hills)
    sea = ((yy > 92 + 2 * np.sin(xx / 8.0)) & (xx > 120)).astype(np.float32) * frame
    wa.paint_body(img, wa.gradient(w, h, (70, 150, 210), (20, 90, 160)), sea)
    # A small castle on the hill.
    castle = wa.mask((w, h), wa.polygon([(52, 76), (52, 50), (58, 50), (58, 56), (64, 56), (64, 50), (70, 50), (70, 56),
                                         (76, 56), (76, 50), (82, 50), (82, 76)]))
    wa.over(img, (236, 222, 200), castle)
    tower = wa.mask((w, h), wa.polygon([(62, 50), (67, 34), (72, 50)]))
    wa.over(img, (213, 94, 0), tower)
    # Frame line.
    edge = np.clip(frame - wa.mask((w, h), wa.rounded((3, 3, w - 3, h - 3), 6)), 0, 1)
    wa.over(img, GOLD_DARK, edge)
    return img


def curtain():
    """Velvet folds under a golden rod: the top rows stay in view as it lowers."""
    w, h = PICTURE
    img = wa.blank(w, h)
    xx = np.arange(w, dtype=np.float32)
    folds = 0.75 + 0.25 * np.cos(xx / 9.0) + 0.05 * np.cos(xx / 3.1)
    col = np.zeros((h, w, 3), np.float32)
    base = np.array([150, 28, 48], np.float32)
    col[:] = base[None, None, :] * folds[None, :, None]
    col *= np.linspace(1.05, 0.8, h)[:, None, None]
    wa.paint_body(img, np.clip(col, 0, 255), np.ones((h, w), np.float32))
    rod = np.zeros((h, w), np.float32)
    rod[0:9, :] = 1
    wa.paint_body(img, wa.gradient(w, h, (255, 230, 140), (170, 100, 20)), rod)
    fringe = np.zeros((h, w), np.float32)
    fringe[9:15, :] = (np.sin(xx / 2.0) > 0)[None, :]
    wa.over(img, (240, 196, 90), fringe)
    return img


def scrap(picture, box, seed):
    """A torn scrap of the painting: its part of the picture inside a ragged edge."""
    x1, y1, x2, y2 = box
    part = picture[y1:y2, x1:x2].copy()
    h, w = part.shape[:2]
    rng = np.random.default_rng(seed)
    pts = []
    for t in np.linspace(0, 1, 9, endpoint=False):
        pts.append((t * w, rng.uniform(0, 5)))
    for t in np.linspace(0, 1, 6, endpoint=False):
        pts.append((w - rng.uniform(0, 5), t * h))
    for t in np.linspace(1, 0, 9, endpoint=False):
        pts.append((t * w, h - rng.uniform(0, 5)))
    for t in np.linspace(1, 0, 6, endpoint=False):
        pts.append((rng.uniform(0, 5), t * h))
    m = wa.mask((w, h), wa.polygon(pts))
    part *= m[..., None]
    out = wa.blank(w + 8, h + 8)
    sm = np.zeros((h + 8, w + 8), np.float32)
    sm[2:h + 2, 2:w + 2] = m
    wa.drop_shadow(out, sm, offset=(2, 3), blur=2, strength=0.6)
    a = part[..., 3:]
    region = out[2:h + 2, 2:w + 2]
    region[...] = part + region * (1 - a)
    return out


def shell():
    size = (72, 72)
    img = wa.blank(*size)
    cx, cy = 36, 40
    pts = [(cx, cy + 26)]
    for k in range(13):
        a = math.radians(200 + k * 140 / 12)
        r = 30 + (3 if k % 2 else 0)
        pts.append((cx + r * math.cos(a), cy + 4 + r * math.sin(a)))
    m = wa.mask(size, wa.polygon(pts))
    wa.drop_shadow(img, m, offset=(2, 3), blur=2, strength=0.5)
    wa.over(img, (150, 60, 90), m)
    body = wa.mask(size, wa.polygon([(cx, cy + 22)] + [(cx + 0.86 * (x - cx), cy + 0.86 * (y - cy)) for x, y in pts[1:]]))
    wa.paint_body(img, wa.gradient(72, 72, (255, 214, 226), (224, 120, 160)), body)
    for k in range(1, 12, 2):
        a = math.radians(200 + k * 140 / 12)
        line = wa.mask(size, wa.polygon([(cx - 1, cy + 22), (cx + 1, cy + 22), (cx + 26 * math.cos(a) + 1, cy + 4 + 26 * math.sin(a)),
                                         (cx + 26 * math.cos(a) - 1, cy + 4 + 26 * math.sin(a))]))
        wa.over(img, (190, 80, 120), line * 0.6)
    wa.gloss(img, body, strength=0.45, height=0.6)
    return img


# ---------------------------------------------------------------------------------------------
# Sounds

RATE = wa.RATE


def chord(freqs, seconds, decay):
    return sum(wa.tone(f, f, seconds, harmonics=((1, 1.0), (2, 0.3), (3, 0.1)), decay=decay) for f in freqs)


def make_sounds():
    out = "sounds/minigame/"
    up = np.concatenate([wa.tone(f, f, 0.12, decay=9) for f in (523, 659, 784)] + [chord((1047, 1319), 0.5, 5)])
    wa.write_wav(up, out + "p_start.wav", -6)
    wa.write_wav(wa.rustle(0.35, 91, True) + 0.4 * wa.tone(880, 1175, 0.35, decay=7), out + "m_reel.wav", -7)
    wa.write_wav(chord((1568, 2093), 0.6, 6) + 0.5 * wa.tone(2637, 2637, 0.6, decay=9), out + "p_solve_ready.wav", -8)
    fanfare = np.concatenate([chord((523, 659), 0.16, 6), chord((587, 740), 0.16, 6), chord((659, 784, 1047), 0.9, 3)])
    wa.write_wav(fanfare, out + "p_finish.wav", -5)
    pick = wa.tone(1200, 1800, 0.14, decay=14) + 0.5 * wa.tone(2400, 3000, 0.14, decay=18)
    wa.write_wav(pick, out + "p_ispy_collect_start.wav", -6)
    paper = wa.rustle(0.25, 92, True) + 0.35 * wa.tone(900, 1400, 0.25, decay=10)
    wa.write_wav(paper, out + "p_ispy_d_collect_start.wav", -6)
    whoosh = wa.rustle(0.5, 93, False) + 0.2 * wa.tone(700, 1600, 0.5, decay=4)
    wa.write_wav(whoosh, out + "p_ispy_collect_fly.wav", -8)
    place = np.concatenate([wa.tone(784, 784, 0.08, decay=18), chord((1175, 1568), 0.35, 8)])
    wa.write_wav(place, out + "p_ispy_collect_place.wav", -6)
    t = np.arange(int(0.9 * RATE)) / RATE
    shimmer = sum(np.sin(2 * np.pi * f * t) * np.exp(-3 * t) * (0.5 + 0.5 * np.sin(2 * np.pi * 7 * t + i))
                  for i, f in enumerate((1760, 2217, 2637)))
    wa.write_wav(shimmer * wa.envelope(len(t), 0.02, 0.2), out + "p_ispy_hint.wav", -9)


# ---------------------------------------------------------------------------------------------
# The descriptors

ENGINE_BEGIN = "-- Minigames: art by tools/make_minigame_art; do not edit by hand.\n"
ENGINE_END = "-- End of minigames.\n"
GAME_BEGIN = "-- Minigames: made by tools/make_minigame_art.py; do not edit by hand.\n"
GAME_END = "-- End of minigames.\n"
SHAPES_BEGIN = "-- Minigames: made by tools/make_minigame_art.py; do not edit by hand.\n"
SHAPES_END = "-- End of minigames.\n"

# Where the frame's panels stand (4:3 layout): the menu at the right edge, the help at the left,
# the hidden-object tray at the foot.
MENU_SHOW, MENU_HIDE = (958, 714), (958, 860)
HELP_SHOW, HELP_HIDE = (70, 706), (70, 860)
TRAY_SHOW, TRAY_HIDE = (512, 690), (512, 880)
COUNTER_AT = (250, -2)
# The lantern's parts in a row on the tray, in the order of the items.
LANTERN_PARTS = ("handle", "cap", "glass", "flame", "base")
LANTERN_ROW = (-210, -120, -30, 60, 150)
# The items on the land (sheet 1): x, y; the hint centres the map on x.
ISPYH_ITEMS = ((420, 470), (700, 420), (1010, 520), (2250, 450), (2700, 520))
ISPYD_ITEMS = ((560, 500), (880, 430), (1900, 500), (2450, 430))
ISPYD_SCRAPS = ((0, 0, 110, 60), (110, 0, 220, 60), (0, 60, 110, 120), (110, 60, 220, 120))
ITEM_SCALE = 0.75


def lua_pair(p):
    return "{ %g, %g }" % p


def engine_block(rects, hots):
    L = [ENGINE_BEGIN]
    L.append('TEXTURES.p_minigame = { file = "minigame/parts.png", group = "500" }\n')
    for name, (x, y, w, h) in rects.items():
        hx, hy = hots.get(name, (w // 2, h // 2))
        L.append(f'IMAGES.{name} = {{ tex = "p_minigame", x = {x}, y = {y}, w = {w}, h = {h}, '
                 f'hot_spot = {{ {hx}, {hy} }}, blend_mode = 2 }}\n')
    L.append('''local function p_at(x, y, z, scale, colour)
  return { x = x or 0, y = y or 0, z = z or 0, angle = 0, hscale = scale or 1, vscale = scale or 1, color = colour or { 255, 255, 255, 255 } }
end
local function p_sprite(image, x, y, z, fx, scale) return { type = 1, image = image, fx = fx, node_data = p_at(x, y, z, scale) } end
local function p_group(children, x, y, z) return { type = 0, children = children, node_data = p_at(x, y, z) } end
local function p_text(font, text, x, y, colour, fx, max_width)
  return { type = 4, font = font, text = text, h_al = 1, v_al = 1, fx = fx, max_width = max_width,
    node_data = { x = x, y = y, z = 1, angle = 0, hscale = 1, vscale = 1, color = colour } }
end
local function p_curve(...) return { data = { ... } } end
local function p_fx(lifetime, t)
  t.stopflags = t.stopflags or 1
  t.lifetime = lifetime
  t.pos = t.pos or { -1000, -1000, -1000, -1000 }
  return t
end
-- A slide to the point given when played: quick, then settling.
local function p_slide(speed)
  return p_fx(3000, { stopflags = 3, motion = { type = 1 }, velocity = p_curve(0, speed, speed, 250, speed / 3, speed / 3, 600, 100, 100) })
end
local P_GOLD = { 255, 255, 214, 120 }
local P_INK = { 255, 96, 56, 22 }
local P_CREAM = { 255, 255, 246, 222 }

-- The frame's panels: the menu at the right edge, the help at the left with its charge bar (drawn
-- from its left end); their slides.
local function p_button(name, looks, w, h, x, y)
  GUI[name] = { type = 1, name = name, width = w, height = h,
    normal_visual = looks .. "_n", cover_visual = looks .. "_c", pressed_visual = looks .. "_p",
    normal_text = "nt_gui_none", cover_text = "nt_gui_none", pressed_text = "nt_gui_none", text = "",
    fx_normal_cover = "gui_hide", fx_cover_cover = "gui_show", fx_txt_normal_cover = "gui_stay", fx_txt_cover_cover = "gui_stay",
    fx_normal_uncover = "gui_show", fx_cover_uncover = "gui_hide", fx_txt_normal_uncover = "gui_stay", fx_txt_cover_uncover = "gui_stay",
    cover_sound = "menu_cover", up_sound = "menu_click", node_data = p_at(x, y, 2) }
  for _, s in ipairs({ "n", "c", "p" }) do NODES[looks .. "_" .. s] = p_sprite(looks .. "_" .. s) end
end
NODES.p_int_menu_main = p_group({ "p_int_menu_plaque" }, 958, 860)
NODES.p_int_menu_plaque = p_sprite("p_int_plaque", 0, 0, 0)
p_button("p_menu", "p_menu", 64, 64, 0, -2)
p_button("p_tip", "p_menu", 64, 64, 0, -2)
NODES.p_int_help_main = p_group({ "p_int_help_plaque" }, 70, 860)
NODES.p_int_help_plaque = p_sprite("p_int_plaque_tall", 0, 0, 0)
p_button("p_help", "p_help", 64, 64, 0, -14)
NODES.p_int_button_help_loading_1 = p_sprite("p_int_groove", 0, 32, 1)
NODES.p_int_button_help_loading_2 = p_sprite("p_int_bar", -46, 27, 2)
NODES.p_int_help_ready = p_sprite("p_help_ring", 0, 0, 0)
FX.p_int_help_ready = p_fx(900, { color_a = p_curve(0, 255, 255, 900, 0, 0), hscale = p_curve(0, 0.6, 0.6, 900, 1.6, 1.6),
  vscale = p_curve(0, 0.6, 0.6, 900, 1.6, 1.6) })
FX.p_menu_show = p_slide(900)
FX.p_menu_hide = p_slide(900)
FX.p_help_show = p_slide(900)
FX.p_help_hide = p_slide(900)

-- The tip: a shade over the map and the minigame's card, dropping in and out.
NODES.p_int_tip_win_dark = p_sprite("p_tip_shade", 512, 384, 0, nil, 100)
FX.p_tip_app = p_fx(300, { stopflags = 0, color_a = p_curve(0, 0, 0, 300, 255, 255) })
FX.p_tip_dis = p_fx(300, { stopflags = 0, color_a = p_curve(0, 255, 255, 300, 0, 0) })
FX.a30_win_app = p_fx(350, { stopflags = 0, color_a = p_curve(0, 0, 0, 200, 255, 255),
  hscale = p_curve(0, 0.7, 0.7, 250, 1.05, 1.05, 350, 1, 1), vscale = p_curve(0, 0.7, 0.7, 250, 1.05, 1.05, 350, 1, 1) })
FX.a30_win_dis = p_fx(300, { stopflags = 0, color_a = p_curve(0, 255, 255, 300, 0, 0),
  hscale = p_curve(0, 1, 1, 300, 0.85, 0.85), vscale = p_curve(0, 1, 1, 300, 0.85, 0.85) })
local function p_tip(name, title, body)
  NODES[name] = p_group({ name .. "_card", name .. "_title", name .. "_body", name .. "_click" }, 512, 360, 0)
  NODES[name .. "_card"] = p_sprite("p_tip_card", 0, 0, 0)
  NODES[name .. "_title"] = p_text("nt_title", title, 0, -92, P_GOLD)
  NODES[name .. "_body"] = p_text("nt_main", body, 0, 4, P_INK, nil, 470)
  NODES[name .. "_click"] = p_text("nt_small", "Click to play", 0, 104, { 255, 150, 90, 40 })
end
p_tip("p_ispyh_1_tip", "The lost lantern", "Its five parts lie hidden about the land. Scroll the map at its edges and click each part you find.")
p_tip("p_ispyd_1_tip", "The hidden painting", "Find the four scraps of the painting on the map: each one you bring lowers the curtain.")
p_tip("p_diff_1_tip", "Look closely", "Search the land at your ease. When you are done, the menu lets you finish or leave.")

-- The start, the win text and the prompt.
NODES.nt_p_start = p_text("nt_title", "Find the hidden objects!", 512, 300, P_GOLD, "p_start_text")
-- An effect sets a node's whole colour: the texts' tints are given again as its curves.
local function p_tint(t, c)
  t.color_r, t.color_g, t.color_b = p_curve(0, c[2], c[2]), p_curve(0, c[3], c[3]), p_curve(0, c[4], c[4])
  return t
end
FX.p_start_text = p_fx(2200, { color_a = p_curve(0, 0, 0, 300, 255, 255, 1600, 255, 255, 2200, 0, 0),
  hscale = p_curve(0, 0.6, 0.6, 300, 1.05, 1.05, 2200, 1.15, 1.15), vscale = p_curve(0, 0.6, 0.6, 300, 1.05, 1.05, 2200, 1.15, 1.15) })
NODES.nt_p_win_text = p_text("nt_title", "Well done!", 512, 330, P_GOLD)
-- The prompt stands on a shade of its own, laid twice: the map under it may be pale grass.
NODES.n_p_win_continue = p_group({ "n_p_win_continue_shade", "n_p_win_continue_shade", "nt_p_win_continue" }, 512, 404, 1)
NODES.n_p_win_continue_shade = { type = 1, image = "p_tip_shade", node_data = { x = 0, y = 0, z = 0, angle = 0, hscale = 15, vscale = 2.6,
  color = { 255, 255, 255, 255 } } }
NODES.nt_p_win_continue = p_text("nt_bold", "Click to continue", 0, -1, P_CREAM)
FX.p_win_text = p_fx(600, { stopflags = 0, color_a = p_curve(0, 0, 0, 300, 255, 255),
  hscale = p_curve(0, 2, 2, 350, 0.92, 0.92, 600, 1, 1), vscale = p_curve(0, 2, 2, 350, 0.92, 0.92, 600, 1, 1) })
FX.p_win_continue = p_fx(1600, { stopflags = 0, restarts = 1000000, color_a = p_curve(0, 190, 190, 800, 255, 255, 1600, 190, 190) })
p_tint(FX.p_start_text, P_GOLD)
p_tint(FX.p_win_text, P_GOLD)
p_tint(FX.p_win_continue, P_CREAM)

-- The hidden-object tray at the foot, its counter, the parts' flights and the completion.
NODES.p_int_ispy_main = p_group({ "p_int_ispy_tray", "p_int_ispy_badge" }, 512, 880)
NODES.p_int_ispy_tray = p_sprite("p_tray", 0, 0, -2)
NODES.p_int_ispy_badge = p_sprite("p_badge", 250, 0, -1)
NODES.nt_p_ispyh_int_num = p_text("nt_title", "0", 250, -4, P_GOLD)
FX.p_ispy_int_main_show = p_slide(800)
FX.p_ispy_int_main_hide = p_slide(800)
NODES.p_ispy_collect_fly = p_group({ "p_ispy_fly_glow" }, 0, 0, 5)
NODES.p_ispy_fly_glow = p_sprite("p_sparkle", 0, 0, -0.5, "p_ispy_fly_glow", 1.6)
FX.p_ispy_fly_glow = p_fx(600, { stopflags = 0, restarts = 1000000, angle = p_curve(0, 0, 0, 600, 90, 90),
  color_a = p_curve(0, 160, 160, 300, 255, 255, 600, 160, 160) })
FX.p_ispy_collect_fly_left = p_fx(3000, { stopflags = 2, motion = { type = 1 }, velocity = p_curve(0, 200, 200, 400, 650, 650) })
FX.p_ispy_collect_fly_right = p_fx(3000, { stopflags = 2, motion = { type = 1 }, velocity = p_curve(0, 200, 200, 400, 650, 650) })
FX.p_ispy_collect_dis = p_fx(350, { stopflags = 0, color_a = p_curve(0, 255, 255, 350, 0, 0),
  hscale = p_curve(0, 0.5, 0.5, 350, 0.9, 0.9), vscale = p_curve(0, 0.5, 0.5, 350, 0.9, 0.9) })
FX.p_ispy_d_collect_dis = FX.p_ispy_collect_dis
FX.p_ispy_collect_part_dis = p_fx(500, { stopflags = 0, color_a = p_curve(0, 255, 255, 500, 0, 0),
  hscale = p_curve(0, 1, 1, 200, 1.25, 1.25, 500, 0.6, 0.6), vscale = p_curve(0, 1, 1, 200, 1.25, 1.25, 500, 0.6, 0.6) })
NODES.p_ispy_d_collect_fx = p_sprite("p_burst_blue", 0, 0, 6)
FX.p_ispy_d_collect_fx = p_fx(700, { color_a = p_curve(0, 255, 255, 700, 0, 0), hscale = p_curve(0, 0.4, 0.4, 700, 1.5, 1.5),
  vscale = p_curve(0, 0.4, 0.4, 700, 1.5, 1.5), angle = p_curve(0, 0, 0, 700, 60, 60) })
NODES.p_int_ispy_complete_fx = p_sprite("p_burst_gold", 0, 0, 6)
FX.p_int_ispy_complete_fx = p_fx(1400, { color_a = p_curve(0, 0, 0, 200, 255, 255, 1400, 0, 0),
  hscale = p_curve(0, 0.5, 0.5, 1400, 2.4, 2.4), vscale = p_curve(0, 0.5, 0.5, 1400, 2.4, 2.4), angle = p_curve(0, 0, 0, 1400, 45, 45) })
FX.p_ispy_complete_object_app = p_fx(700, { stopflags = 0, color_a = p_curve(0, 0, 0, 300, 255, 255),
  hscale = p_curve(0, 0.3, 0.3, 450, 1.2, 1.2, 700, 1, 1), vscale = p_curve(0, 0.3, 0.3, 450, 1.2, 1.2, 700, 1, 1) })
FX.p_ispy_d_complete_shadow_dis = p_fx(600, { stopflags = 0, color_a = p_curve(0, 255, 255, 600, 0, 0) })
FX.p_ispyd_shell_app = p_fx(800, { stopflags = 0, color_a = p_curve(0, 0, 0, 300, 255, 255),
  hscale = p_curve(0, 0.2, 0.2, 500, 1.3, 1.3, 800, 1, 1), vscale = p_curve(0, 0.2, 0.2, 500, 1.3, 1.3, 800, 1, 1) })
FX.p_ispy_complete_num_dis = p_fx(400, { stopflags = 0, color_a = p_curve(0, 255, 255, 400, 0, 0) })
NODES.p_ispy_hint = p_sprite("p_hint_ring", 0, 0, 7, "p_ispy_hint_pulse")
FX.p_ispy_hint_pulse = p_fx(700, { stopflags = 0, restarts = 1000000, color_a = p_curve(0, 255, 255, 700, 120, 120),
  hscale = p_curve(0, 1.2, 1.2, 350, 0.85, 0.85, 700, 1.2, 1.2), vscale = p_curve(0, 1.2, 1.2, 350, 0.85, 0.85, 700, 1.2, 1.2) })

-- "p_ispyh_1": the lantern's parts on the tray (each with its shadow), the parts as items on the
-- land, and the whole lantern.
''')
    for n, name in enumerate(LANTERN_PARTS, start=1):
        L.append(f'NODES.p_ispyh_1_part_0{n} = p_sprite("p_ispyh_1_part_0{n}", 0, 0, 1)\n')
        L.append(f'NODES.p_ispyh_1_partsh_0{n} = p_sprite("p_ispyh_1_partsh_0{n}", 0, 0, 0)\n')
        x, y = ISPYH_ITEMS[n - 1]
        L.append(f'NODES.p_ispyh_1_ispy_0{n} = p_sprite("p_ispyh_1_part_0{n}", {x}, {y}, -50, nil, {ITEM_SCALE})\n')
    L.append('NODES.p_ispyh_1_int_full = p_sprite("p_ispyh_1_int_full", 0, 0, 3)\n')
    L.append('-- "p_ispyd_1": the painting under its curtain, its scraps flying and on the land, the shell.\n')
    L.append('NODES.p_ispyd_1_int_full = p_sprite("p_ispyd_1_curtain", 0, 0, 1)\n')
    L.append('NODES.p_ispyd_1_int_shadow = p_sprite("p_ispyd_1_painting", 0, 0, 0)\n')
    for n in range(1, 5):
        x, y = ISPYD_ITEMS[n - 1]
        L.append(f'NODES.p_ispyd_1_int_0{n} = p_sprite("p_ispyd_1_scrap_0{n}", 0, 0, 1)\n')
        L.append(f'NODES.p_ispyd_1_ispy_0{n} = p_sprite("p_ispyd_1_scrap_0{n}", {x}, {y}, -50, nil, {ITEM_SCALE})\n')
    L.append('NODES.p_ispyd_1_shell = p_sprite("p_ispyd_1_shell", 0, 0, 4)\n')
    L.append('''
SOUNDS.music_minigame = { "sounds/music_minigame.xm", 2, true, 80 }
for _, s in ipairs({ "p_start", "m_reel", "p_solve_ready", "p_finish", "p_ispy_collect_start", "p_ispy_d_collect_start",
                     "p_ispy_collect_fly", "p_ispy_collect_place", "p_ispy_hint" }) do
  SOUNDS[s] = { "sounds/minigame/" .. s .. ".wav", 0, false, 90 }
end

-- Window 28, the minigame pause menu: four choices on the tall scroll.
NODES.a28_title = { type = 4, font = "nt_title", text = "Paused", h_al = 1, v_al = 1,
  node_data = { x = 0, y = -190, z = 0.2, angle = 0, hscale = 1, vscale = 1, color = P_GOLD } }
local function a28_button(name, text, y)
  local t = "nt_win_button_dark"
  GUI[name] = { type = 1, name = name, width = 300, height = 50,
    normal_visual = "win_button_wide_normal", cover_visual = "win_button_wide_cover", pressed_visual = "win_button_wide_pressed",
    normal_text = t, cover_text = t, pressed_text = t, text = text,
    fx_normal_cover = "gui_hide", fx_cover_cover = "gui_show", fx_txt_normal_cover = "gui_stay", fx_txt_cover_cover = "gui_show_bounce",
    fx_normal_uncover = "gui_show", fx_cover_uncover = "gui_hide", fx_txt_normal_uncover = "gui_stay", fx_txt_cover_uncover = "gui_stay",
    cover_sound = "menu_cover", up_sound = "menu_click", node_data = p_at(0, y, 1) }
  return name
end
GUI.a28_pmenu = { type = 6, name = "a28_pmenu", node_data = p_at(0, 0, 1),
  a28_button("a28_con", "Continue", -90), a28_button("a28_help", "Tip", -10),
  a28_button("a28_abort", "Give up", 70), a28_button("a28_solve", "Solve", 150) }
''')
    L.append(ENGINE_END)
    replace_block(os.path.join(DATA, "z_engine.lua"), ENGINE_BEGIN.rstrip("\n"), ENGINE_END.rstrip("\n"), "".join(L))


def game_block(part_points, object_point):
    L = [GAME_BEGIN]
    L.append("-- The frame: its panels' places (the menu at the right edge, the help at the left), the help's\n")
    L.append("-- recharge (ms), the hidden-object tray and its parts' shadow offset.\n")
    L.append("p_common = {\n")
    L.append(f"  menu_pos_hide = {lua_pair(MENU_HIDE)}, menu_pos_show = {lua_pair(MENU_SHOW)},\n")
    L.append(f"  help_pos_hide = {lua_pair(HELP_HIDE)}, help_pos_show = {lua_pair(HELP_SHOW)},\n")
    L.append("  def_help_time = 30000,\n")
    L.append(f"  ispy_pos_int_main_show = {lua_pair(TRAY_SHOW)}, ispy_pos_int_main_hide = {lua_pair(TRAY_HIDE)},\n")
    L.append("  ispy_shadow_d = { 4, 5 },\n}\n")
    L.append("-- The lantern (variant 0): its parts on the tray, the items on the land (sheet, place, the\n")
    L.append("-- map x a hint scrolls to).\n")
    L.append("p_ispyh_1 = { game_mode = 0, prist_name = \"p_ispyh_1_\", num_parts = 5, help_time = 20000,\n")
    L.append("  tip_node = \"p_ispyh_1_tip\", is_start_show_tip = true,\n")
    L.append("  pos_part = { " + ", ".join(lua_pair(p) for p in part_points) + " },\n")
    L.append(f"  pos_object = {lua_pair(object_point)},\n")
    L.append("  ispy = { " + ", ".join("{ 1, %s, %d }" % (lua_pair(p), p[0]) for p in ISPYH_ITEMS) + " },\n}\n")
    L.append("-- The painting (variant 1) and its reward shell.\n")
    L.append("p_ispyd_1 = { game_mode = 1, prist_name = \"p_ispyd_1_\", num_parts = 4, help_time = 20000,\n")
    L.append("  tip_node = \"p_ispyd_1_tip\", is_start_show_tip = true,\n")
    L.append(f"  pos_object = {{ {-PICTURE[0] // 2}, {-PICTURE[1] // 2} }},\n")
    L.append("  ispy = { " + ", ".join("{ 1, %s, %d }" % (lua_pair(p), p[0]) for p in ISPYD_ITEMS) + " },\n}\n")
    L.append("-- The second kind: nothing but the frame; it ends from its menu.\n")
    L.append("p_diff_1 = { prist_name = \"p_diff_1_\", tip_node = \"p_diff_1_tip\", is_start_show_tip = true }\n")
    L.append("-- The reward shell of the painting, a shell of the first collection found in a minigame.\n")
    L.append("table.insert(a6_heroopen.shell_info, { mode = 3, colnum = 1, colpart = #a6_heroopen.shell_info + 1,\n")
    L.append("  nodeobj = \"p_ispyd_1_shell\", nodefly = \"a33_shell_fly\" })\n")
    L.append("local p_shell = #a6_heroopen.shell_info\n")
    L.append("-- The minigames on the main run, each after the level it follows (at the end when that level is\n")
    L.append("-- not listed), so that the story meets them before its end.\n")
    L.append("for _, m in ipairs({ { \"p_ispyh_1\", \"p_ispy\", 0, \"level_024_flower\" }, { \"p_ispyd_1\", \"p_ispy\", p_shell, \"level_050_flower\" },\n")
    L.append("                     { \"p_diff_1\", \"p_diff\", 0, \"level_076_laureal\" } }) do\n")
    L.append("  local at = #levels_levels.main + 1\n")
    L.append("  for i, level in ipairs(levels_levels.main) do if level.name == m[4] then at = i + 1 end end\n")
    L.append("  table.insert(levels_levels.main, at, { name = m[1], reel = \"\", res_uin = 0, res_num = 0, shell = m[3], shellspy = 0 })\n")
    L.append("  levels_mode[m[1]] = { name = m[2], music = \"music_minigame\" }\n")
    L.append("end\n")
    L.append(GAME_END)
    replace_block(os.path.join(DATA, "z_game.lua"), GAME_BEGIN.rstrip("\n"), GAME_END.rstrip("\n"), "".join(L))


def shapes_block():
    L = [SHAPES_BEGIN]
    L.append("-- The minigames: the tray, the frame's menu and help areas (moved by the wide-screen offset),\n")
    L.append("-- the reward shell on the tray, and each item, placed on it by the minigame.\n")
    tx, ty = TRAY_SHOW
    L.append("ispy = {\n")
    L.append(f"  p_ispy_int_main = {{ nr = 1, rect = {{ {{ {tx - 310}, {ty - 75}, 620, 150 }} }} }},\n")
    L.append(f"  p_ispy_int_menu = {{ nr = 1, sx = 0, sy = 0, rect = {{ {{ {MENU_SHOW[0] - 66}, {MENU_SHOW[1] - 54}, 132, 108 }} }} }},\n")
    L.append(f"  p_ispy_int_help = {{ nr = 1, sx = 0, sy = 0, rect = {{ {{ {HELP_SHOW[0] - 70}, {HELP_SHOW[1] - 72}, 140, 140 }} }} }},\n")
    L.append(f"  p_ispy_shell = {{ nr = 1, rect = {{ {{ {tx - 40}, {ty - 40}, 80, 80 }} }} }},\n")
    L.append("}\n")
    L.append("for i = 1, 5 do ispy[string.format(\"p_ispyh_1_ispy_%02d\", i)] = { nr = 1, sx = 0, sy = 0, rect = { { -30, -36, 60, 72 } } } end\n")
    L.append("for i = 1, 4 do ispy[string.format(\"p_ispyd_1_ispy_%02d\", i)] = { nr = 1, sx = 0, sy = 0, rect = { { -30, -18, 60, 36 } } } end\n")
    L.append(SHAPES_END)
    replace_block(os.path.join(DATA, "data", "intersects.lua"), SHAPES_BEGIN.rstrip("\n"), SHAPES_END.rstrip("\n"), "".join(L))


def main():
    parts, hots = [], {}
    parts.append(("p_int_plaque", plaque((132, 104), 61)))
    parts.append(("p_int_plaque_tall", plaque((132, 132), 62)))
    for s in ("n", "c", "p"):
        state = {"n": "normal", "c": "cover", "p": "pressed"}[s]
        parts.append((f"p_menu_{s}", round_button((72, 72), state, (230, 159, 0), menu_lines)))
        parts.append((f"p_help_{s}", round_button((72, 72), state, (0, 158, 115), magnifier)))
    parts.append(("p_int_groove", groove((100, 16))))
    parts.append(("p_int_bar", charge_bar((92, 10))))
    hots["p_int_bar"] = (0, 0)
    parts.append(("p_help_ring", glow_ring((120, 120), (120, 255, 150), 6)))
    parts.append(("p_hint_ring", glow_ring((110, 110), (255, 220, 90), 7)))
    parts.append(("p_sparkle", sparkle((48, 48), (255, 230, 140))))
    parts.append(("p_burst_gold", burst((160, 160), (255, 210, 90), 8, 5)))
    parts.append(("p_burst_blue", burst((110, 110), (140, 210, 255), 6, 6)))
    parts.append(("p_tip_shade", shade()))
    parts.append(("p_tip_card", tip_card()))
    parts.append(("p_tray", tray()))
    parts.append(("p_badge", badge()))

    masks = lantern_masks()
    part_points = []
    for n, name in enumerate(LANTERN_PARTS, start=1):
        img, _ = crop(lantern_part(name, masks))
        pad = wa.blank(img.shape[1] + 12, img.shape[0] + 12)
        pad[6:-6, 6:-6] = img
        parts.append((f"p_ispyh_1_part_0{n}", pad))
        parts.append((f"p_ispyh_1_partsh_0{n}", silhouette(pad)))
        part_points.append((LANTERN_ROW[n - 1], -4))
    parts.append(("p_ispyh_1_int_full", lantern_full(masks)))

    picture = painting()
    parts.append(("p_ispyd_1_painting", picture))
    parts.append(("p_ispyd_1_curtain", curtain()))
    hots["p_ispyd_1_painting"] = (0, 0)
    hots["p_ispyd_1_curtain"] = (0, 0)
    for n, box in enumerate(ISPYD_SCRAPS, start=1):
        parts.append((f"p_ispyd_1_scrap_0{n}", scrap(picture, box, 100 + n)))
    parts.append(("p_ispyd_1_shell", shell()))

    atlas, rects = wa.pack(parts)
    assert atlas.shape[0] <= 1024, atlas.shape
    wa.save(atlas, "minigame/parts.png")
    engine_block(rects, hots)
    game_block(part_points, (-30, -4))
    shapes_block()
    make_sounds()


if __name__ == "__main__":
    main()
