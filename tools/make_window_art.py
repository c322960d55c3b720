#!/usr/bin/python3
"""Draws the dialog windows' kit and the art of the menus and player windows into data/:

  windows/win_small.png     the small modal window (questions, notices, player name)
  windows/win_menu.png      the main menu's tall scroll
  windows/win_medium.png    the options window's scroll
  windows/win_dark.png      the dark scroll of the game mode and the credits
  windows/win_light.png     the light scroll of the text window
  windows/win_huge.png      the large scroll of the player list and the more-games window
  windows/shadow.png        the darkening under a window, over the whole wide screen
  windows/parts.png         logos, buttons, player slots, name field, difficulty plaques
                            and icons, notice badge, more-games frames and covers, packed
  windows/standin_back.png  the backdrop the world map's buttons stand on until the map is drawn
  sounds/win_*.wav          the windows' open and close sounds, the volume test, the text
                            window's chime

and writes the TEXTURES and IMAGES of the block "Dialog windows: art" of data/z_engine.lua (the
window descriptors are written by hand below that block).

One light from the top left for everything: a vertical gradient, a thin darker rim, a soft gloss
on the upper half, a faint shadow below right. Parts are drawn at twice the size and halved, in
premultiplied alpha (no dark fringes on blended edges). Seeded: the same files every run. Run
through tools/make_window_art.
"""
import math
import os
import random
import re
import wave

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
DATA = os.path.join(ROOT, "data")
SS = 2  # supersampling
RIM = 3  # outline width of frames and plaques
FONT_SERIF = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf"
FONT_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
if not os.path.exists(FONT_SERIF):
    FONT_SERIF = FONT_BOLD

# The chips' colour-blind-safe palette, reused for accents.
ORANGE = (230, 159, 0)
SKY = (86, 180, 233)
GREEN = (0, 158, 115)
YELLOW = (240, 228, 66)
BLUE = (0, 114, 178)
VERMILION = (213, 94, 0)
PURPLE = (204, 121, 167)

GOLD_RIM = (122, 70, 18)
PARCHMENT_TOP = (255, 246, 222)
PARCHMENT_BOTTOM = (240, 218, 172)


# ---------------------------------------------------------------------------------------------
# Drawing helpers (premultiplied float RGBA images)

def blank(w, h):
    return np.zeros((h, w, 4), dtype=np.float32)


def mask(size, draw_shape, blur=0.0):
    """An antialiased coverage mask (0..1) of a shape drawn at SS times the size."""
    w, h = size
    big = Image.new("L", (w * SS, h * SS), 0)
    draw_shape(ImageDraw.Draw(big), SS)
    if blur > 0:
        big = big.filter(ImageFilter.GaussianBlur(blur * SS))
    return np.asarray(big.resize((w, h), Image.LANCZOS), dtype=np.float32) / 255.0


def rounded(box, radius):
    x1, y1, x2, y2 = box
    return lambda d, s: d.rounded_rectangle((x1 * s, y1 * s, x2 * s - 1, y2 * s - 1), radius=radius * s, fill=255)


def ellipse(box):
    x1, y1, x2, y2 = box
    return lambda d, s: d.ellipse((x1 * s, y1 * s, x2 * s - 1, y2 * s - 1), fill=255)


def polygon(points):
    return lambda d, s: d.polygon([(x * s, y * s) for x, y in points], fill=255)


def over(img, rgb, alpha):
    """Paints a colour (or a per-pixel colour array) with the coverage alpha over img."""
    a = alpha[..., None]
    col = np.asarray(rgb, dtype=np.float32) / 255.0
    img[..., :3] = col * a + img[..., :3] * (1 - a)
    img[..., 3:] = a + img[..., 3:] * (1 - a)


def gradient(w, h, top, bottom, curve=1.0):
    t = np.linspace(0, 1, h, dtype=np.float32)[:, None, None] ** curve
    a = np.asarray(top, np.float32)[None, None, :]
    b = np.asarray(bottom, np.float32)[None, None, :]
    return np.broadcast_to(a * (1 - t) + b * t, (h, w, 3)).copy()


def noise(w, h, seed, scale=6, amount=1.0):
    """Smooth value noise in -1..1, for paper and wood grain."""
    rng = np.random.default_rng(seed)
    small = rng.standard_normal((h // scale + 2, w // scale + 2)).astype(np.float32)
    img = Image.fromarray(((small - small.min()) / (np.ptp(small) + 1e-6) * 255).astype(np.uint8))
    img = img.resize((w, h), Image.BICUBIC).filter(ImageFilter.GaussianBlur(scale / 3))
    out = np.asarray(img, dtype=np.float32) / 255.0 * 2 - 1
    return out * amount


def drop_shadow(img, shape_mask, offset=(4, 6), blur=6, strength=0.45):
    m = Image.fromarray((shape_mask * 255).astype(np.uint8)).filter(ImageFilter.GaussianBlur(blur))
    s = np.asarray(m, dtype=np.float32) / 255.0
    s = np.roll(np.roll(s, offset[1], axis=0), offset[0], axis=1) * strength
    over(img, (25, 15, 5), s)


def gloss(img, body, strength=0.35, height=0.45):
    h, w = body.shape
    ys = np.linspace(0, 1, h, dtype=np.float32)[:, None]
    xs = np.linspace(1, 0.55, w, dtype=np.float32)[None, :]
    over(img, (255, 255, 255), np.clip(1 - ys / height, 0, 1) * xs * strength * body)


def to_image(img):
    rgb = img[..., :3]
    a = img[..., 3:]
    straight = np.where(a > 1e-4, rgb / np.maximum(a, 1e-4), 0)
    rgba = np.concatenate([np.clip(straight, 0, 1), np.clip(a, 0, 1)], axis=2)
    return Image.fromarray((rgba * 255 + 0.5).astype(np.uint8), "RGBA")


def paint_body(img, colours, body):
    """Fills the body mask with a per-pixel colour array."""
    a = body[..., None]
    img[..., :3] = colours / 255.0 * a + img[..., :3] * (1 - a)
    img[..., 3:] = a + img[..., 3:] * (1 - a)


def text_mask(size, text, font_path, font_size, centre, stroke=0):
    w, h = size
    big = Image.new("L", (w * SS, h * SS), 0)
    d = ImageDraw.Draw(big)
    font = ImageFont.truetype(font_path, font_size * SS)
    d.text((centre[0] * SS, centre[1] * SS), text, font=font, fill=255, anchor="mm", stroke_width=stroke * SS,
           stroke_fill=255)
    return np.asarray(big.resize((w, h), Image.LANCZOS), dtype=np.float32) / 255.0


# ---------------------------------------------------------------------------------------------
# Window frames

def parchment(w, h, seed, top=PARCHMENT_TOP, bottom=PARCHMENT_BOTTOM):
    col = gradient(w, h, top, bottom)
    grain = noise(w, h, seed, scale=5, amount=7) + noise(w, h, seed + 1, scale=40, amount=9)
    col += grain[..., None]
    # Edges a little warmer and darker, like old paper.
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float32)
    edge = np.minimum(np.minimum(xx, w - 1 - xx), np.minimum(yy, h - 1 - yy))
    burn = np.clip(1 - edge / 40.0, 0, 1) ** 2
    col = col * (1 - 0.18 * burn[..., None]) + np.array([120, 70, 20], np.float32) * 0.18 * burn[..., None]
    return np.clip(col, 0, 255)


def gold_frame(img, outer, radius, width=10):
    """A golden band with a dark rim inside and out, lit from the top left."""
    w, h = img.shape[1], img.shape[0]
    x1, y1, x2, y2 = outer
    band_outer = mask((w, h), rounded(outer, radius))
    band_inner = mask((w, h), rounded((x1 + width, y1 + width, x2 - width, y2 - width), max(radius - width, 4)))
    band = np.clip(band_outer - band_inner, 0, 1)
    over(img, GOLD_RIM, band)
    inset = mask((w, h), rounded((x1 + 2, y1 + 2, x2 - 2, y2 - 2), radius - 2))
    inset_in = mask((w, h), rounded((x1 + width - 2, y1 + width - 2, x2 - width + 2, y2 - width + 2),
                                    max(radius - width + 2, 4)))
    gold_band = np.clip(inset - inset_in, 0, 1)
    col = gradient(w, h, (255, 226, 130), (196, 128, 34))
    shade = np.linspace(1.12, 0.88, w, dtype=np.float32)[None, :, None]
    paint_body(img, np.clip(col * shade, 0, 255), gold_band)
    # A bright line along the band's middle.
    mid = mask((w, h), rounded((x1 + width // 2, y1 + width // 2, x2 - width // 2, y2 - width // 2),
                               max(radius - width // 2, 4)))
    mid_in = mask((w, h), rounded((x1 + width // 2 + 1, y1 + width // 2 + 1, x2 - width // 2 - 1,
                                   y2 - width // 2 - 1), max(radius - width // 2 - 1, 4)))
    over(img, (255, 246, 200), np.clip(mid - mid_in, 0, 1) * 0.55)


def corner_gems(img, outer, colour):
    x1, y1, x2, y2 = outer
    w, h = img.shape[1], img.shape[0]
    for cx, cy in ((x1 + 14, y1 + 14), (x2 - 14, y1 + 14), (x1 + 14, y2 - 14), (x2 - 14, y2 - 14)):
        r = 11
        over(img, GOLD_RIM, mask((w, h), ellipse((cx - r, cy - r, cx + r, cy + r))))
        r2 = 8
        gem = mask((w, h), ellipse((cx - r2, cy - r2, cx + r2, cy + r2)))
        over(img, colour, gem)
        hr = 3
        over(img, (255, 255, 255), mask((w, h), ellipse((cx - 5, cy - 6, cx - 5 + 2 * hr, cy - 6 + 2 * hr))) * 0.8)


def small_window():
    w, h = 536, 346
    img = blank(w, h)
    outer = (8, 8, w - 8, h - 8)
    body = mask((w, h), rounded(outer, 26))
    drop_shadow(img, body, offset=(5, 7), blur=7)
    paint_body(img, parchment(w, h, 11), body)
    gold_frame(img, outer, 26, width=12)
    # A thin inner line framing the text.
    inner = mask((w, h), rounded((30, 30, w - 30, h - 30), 14))
    inner_in = mask((w, h), rounded((32, 32, w - 32, h - 32), 12))
    over(img, (170, 120, 60), np.clip(inner - inner_in, 0, 1) * 0.5)
    corner_gems(img, outer, SKY)
    return img


def band_gradient(w, h, y1, y2, stops):
    """Colours down a horizontal band from y1 to y2: stops of (t, colour), t from 0 to 1."""
    ys = np.clip((np.arange(h, dtype=np.float32) - y1) / max(y2 - y1, 1), 0, 1)
    ts = np.array([t for t, _ in stops], np.float32)
    cols = np.array([c for _, c in stops], np.float32)
    out = np.stack([np.interp(ys, ts, cols[:, k]) for k in range(3)], axis=1)
    return np.broadcast_to(out[:, None, :], (h, w, 3)).copy()


def roller(img, cy, radius, x1, x2, seed):
    """A wooden rod lit from above with golden end knobs."""
    h, w = img.shape[:2]
    rod = (x1 + 10, cy - radius, x2 - 10, cy + radius)
    rod_mask = mask((w, h), rounded(rod, radius))
    over(img, (30, 15, 0), np.roll(rod_mask, 5, axis=0) * 0.3)
    over(img, (70, 34, 10), rod_mask)
    inner = mask((w, h), rounded((rod[0] + 2, rod[1] + 2, rod[2] - 2, rod[3] - 2), radius - 2))
    wood = band_gradient(w, h, rod[1], rod[3], [(0, (168, 100, 50)), (0.28, (226, 160, 96)), (0.55, (160, 92, 44)),
                                                 (1, (92, 48, 18))])
    grain = noise(w, h, seed, scale=2, amount=9)
    wood += grain[..., None] * np.array([1, 0.7, 0.45], np.float32)
    paint_body(img, np.clip(wood, 0, 255), inner)
    shine = mask((w, h), rounded((rod[0] + 14, rod[1] + 5, rod[2] - 14, rod[1] + 9), 2))
    over(img, (255, 236, 200), shine * 0.45)
    for cx in (x1 + radius + 2, x2 - radius - 2):
        r = radius + 4
        over(img, GOLD_RIM, mask((w, h), ellipse((cx - r, cy - r, cx + r, cy + r))))
        r2 = r - 3
        knob = mask((w, h), ellipse((cx - r2, cy - r2, cx + r2, cy + r2)))
        paint_body(img, band_gradient(w, h, cy - r2, cy + r2, [(0, (255, 240, 170)), (0.45, (236, 176, 60)),
                                                                (1, (150, 90, 20))]), knob)
        over(img, (255, 255, 240), mask((w, h), ellipse((cx - r2 * 0.55, cy - r2 * 0.7, cx - r2 * 0.05,
                                                        cy - r2 * 0.25))) * 0.85)


def scroll_window(w, h, seed, dark=False):
    """A sheet hanging between two wooden rollers with golden knobs."""
    img = blank(w, h)
    radius = 15
    top_y, bottom_y = radius + 6, h - radius - 8
    sheet = (28, top_y, w - 28, bottom_y)
    body = mask((w, h), rounded(sheet, 6))
    drop_shadow(img, body, offset=(6, 8), blur=8)
    if dark:
        col = gradient(w, h, (48, 64, 122), (22, 28, 66)) + noise(w, h, seed, scale=6, amount=5)[..., None]
        yy, xx = np.mgrid[0:h, 0:w].astype(np.float32)
        glow = np.clip(1 - np.hypot((xx - w / 2) / (w * 0.55), (yy - h * 0.42) / (h * 0.6)), 0, 1) ** 1.5
        col += glow[..., None] * np.array([40, 50, 80], np.float32)
        paint_body(img, np.clip(col, 0, 255), body)
        line_colour = (210, 170, 90)
    else:
        paint_body(img, parchment(w, h, seed), body)
        line_colour = (170, 120, 60)
    gold_frame(img, sheet, 6, width=8)
    # A fine double line framing the content.
    for inset, alpha in ((24, 0.55), (29, 0.3)):
        ring = np.clip(mask((w, h), rounded((sheet[0] + inset, sheet[1] + inset, sheet[2] - inset, sheet[3] - inset), 10))
                       - mask((w, h), rounded((sheet[0] + inset + 2, sheet[1] + inset + 2, sheet[2] - inset - 2,
                                               sheet[3] - inset - 2), 8)), 0, 1)
        over(img, line_colour, ring * alpha)
    roller(img, top_y, radius, 0, w, seed + 1)
    roller(img, bottom_y, radius, 0, w, seed + 2)
    return img


# ---------------------------------------------------------------------------------------------
# Parts

def leaf_shape(cx, cy, length, width, angle):
    """A pointed leaf centred on (cx, cy), its long axis at the angle (radians)."""
    def draw(d, s):
        pts = []
        for t in np.linspace(0, 2 * math.pi, 48):
            px = math.cos(t) * length / 2
            py = math.sin(t) * width / 2 * abs(math.sin(t)) ** 0.15 * (1 if t < math.pi else 1)
            pts.append(((cx + px * math.cos(angle) - py * math.sin(angle)) * s,
                        (cy + px * math.sin(angle) + py * math.cos(angle)) * s))
        d.polygon(pts, fill=255)
    return draw


def logo(size, gem_colour, seed):
    """A golden medallion with a jewel in a laurel wreath, sitting on a window's top edge."""
    w, h = size
    img = blank(w, h)
    cx, cy = w / 2, h * 0.46
    r = min(w * 0.2, h * 0.36)
    rng = random.Random(seed)
    wreath_r = r * 1.32
    leaves = np.zeros((h, w), np.float32)
    for side in (-1, 1):
        for k in range(6):
            deg = 100 + k * 24 + rng.uniform(-3, 3)  # from below the medallion round to its side
            a = math.radians(deg if side > 0 else 180 - deg)
            lx, ly = cx + math.cos(a) * wreath_r * 1.15, cy + math.sin(a) * wreath_r * 0.95
            tangent = a + (math.pi / 2 if side > 0 else -math.pi / 2) + side * 0.5
            leaves = np.maximum(leaves, mask((w, h), leaf_shape(lx, ly, r * 0.95, r * 0.42, tangent)))
    drop_shadow(img, leaves, offset=(2, 3), blur=2, strength=0.4)
    over(img, (34, 84, 26), leaves)
    inner_leaves = np.clip(leaves * 1.6 - 0.6, 0, 1)
    paint_body(img, band_gradient(w, h, cy - r, cy + r * 1.6, [(0, (170, 226, 100)), (1, (64, 140, 48))]), inner_leaves)
    # The medallion.
    disc = mask((w, h), ellipse((cx - r, cy - r, cx + r, cy + r)))
    drop_shadow(img, disc, offset=(3, 4), blur=3)
    over(img, GOLD_RIM, disc)
    face = mask((w, h), ellipse((cx - r + 3, cy - r + 3, cx + r - 3, cy + r - 3)))
    paint_body(img, band_gradient(w, h, cy - r, cy + r, [(0, (255, 242, 170)), (0.5, (240, 180, 60)),
                                                          (1, (176, 106, 24))]), face)
    ring = np.clip(mask((w, h), ellipse((cx - r * 0.74, cy - r * 0.74, cx + r * 0.74, cy + r * 0.74)))
                   - mask((w, h), ellipse((cx - r * 0.68, cy - r * 0.68, cx + r * 0.68, cy + r * 0.68))), 0, 1)
    over(img, (150, 90, 20), ring * 0.8)
    gem_r = r * 0.5
    gem = mask((w, h), ellipse((cx - gem_r, cy - gem_r, cx + gem_r, cy + gem_r)))
    over(img, tuple(int(c * 0.5) for c in gem_colour), gem)
    gem_in = mask((w, h), ellipse((cx - gem_r * 0.82, cy - gem_r * 0.82, cx + gem_r * 0.82, cy + gem_r * 0.82)))
    paint_body(img, band_gradient(w, h, cy - gem_r, cy + gem_r, [(0, tuple(min(255, int(c * 1.3 + 50)) for c in gem_colour)),
                                                                 (1, gem_colour)]), gem_in)
    over(img, (255, 255, 255), mask((w, h), ellipse((cx - gem_r * 0.55, cy - gem_r * 0.6, cx - gem_r * 0.1,
                                                    cy - gem_r * 0.2))) * 0.9)
    gloss(img, face, strength=0.25)
    return img


def shadow_sheet():
    """The full-screen shadow over the wide screen's whole width: darker towards the edges."""
    w, h = 1366, 768
    img = blank(w, h)
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float32)
    d = np.hypot((xx - w / 2) / (w / 2), (yy - h / 2) / (h / 2))
    alpha = 0.48 + 0.22 * np.clip(d - 0.3, 0, 1)
    img[..., :3] = np.array([6, 8, 20], np.float32) / 255.0 * alpha[..., None]
    img[..., 3] = alpha
    return img


BUTTON_LOOKS = {
    "green": ((120, 214, 110), (28, 142, 64), (18, 80, 30)),
    "red": ((246, 128, 98), (188, 48, 30), (100, 22, 10)),
    "amber": ((255, 218, 120), (234, 150, 40), (130, 70, 10)),
    "blue": ((130, 196, 246), (30, 110, 200), (14, 50, 110)),
}


def button(size, look, state, radius=None):
    w, h = size
    top, bottom, rim = BUTTON_LOOKS[look]
    if state == "cover":
        top = tuple(min(255, int(c * 1.1 + 16)) for c in top)
        bottom = tuple(min(255, int(c * 1.12 + 14)) for c in bottom)
    elif state == "pressed":
        top = tuple(int(c * 0.86) for c in top)
        bottom = tuple(int(c * 0.86) for c in bottom)
    dy = 2 if state == "pressed" else 0
    radius = radius or (h - 14) // 2
    outer = (6, 5 + dy, w - 8, h - 9 + dy)
    inner = (outer[0] + RIM, outer[1] + RIM, outer[2] - RIM, outer[3] - RIM)
    img = blank(w, h)
    om = mask(size, rounded(outer, radius))
    if state != "pressed":
        drop_shadow(img, om, offset=(2, 3), blur=2, strength=0.5)
    over(img, rim, om)
    body = mask(size, rounded(inner, radius - RIM))
    paint_body(img, gradient(w, h, top, bottom, curve=0.9), body)
    gloss(img, body, strength=0.45 if state != "pressed" else 0.25, height=0.5)
    if state == "cover":
        # A soft glow line along the top edge.
        edge = np.clip(body - mask(size, rounded((inner[0] + 2, inner[1] + 2, inner[2] - 2, inner[3] - 2),
                                                 max(radius - RIM - 2, 2))), 0, 1)
        over(img, (255, 255, 240), edge * 0.5)
    return img


def plaque(size, state, seed, dark=False):
    """A parchment plaque with a brown rim (player slots, game-mode choices)."""
    w, h = size
    img = blank(w, h)
    outer = (4, 4, w - 6, h - 6)
    inner = (outer[0] + RIM, outer[1] + RIM, outer[2] - RIM, outer[3] - RIM)
    om = mask(size, rounded(outer, 12))
    drop_shadow(img, om, offset=(2, 3), blur=2, strength=0.35)
    over(img, (150, 96, 40) if not dark else (200, 160, 70), om)
    body = mask(size, rounded(inner, 10))
    if dark:
        top, bottom = ((70, 88, 150), (40, 50, 100)) if state == "normal" else ((96, 118, 190), (56, 70, 132))
        col = gradient(w, h, top, bottom) + noise(w, h, seed, scale=4, amount=4)[..., None]
    else:
        top, bottom = ((255, 248, 228), (236, 214, 170)) if state == "normal" else ((255, 252, 236), (252, 228, 170))
        col = gradient(w, h, top, bottom) + noise(w, h, seed, scale=4, amount=5)[..., None]
    paint_body(img, np.clip(col, 0, 255), body)
    gloss(img, body, strength=0.3, height=0.5)
    return img


def glow_frame(size, colour=(255, 214, 90), width=6, radius=16):
    """A glowing ring around a plaque: the chosen slot, the chosen game mode."""
    w, h = size
    img = blank(w, h)
    ring_outer = mask(size, rounded((6, 6, w - 6, h - 6), radius))
    ring_inner = mask(size, rounded((6 + width, 6 + width, w - 6 - width, h - 6 - width), max(radius - width, 3)))
    ring = np.clip(ring_outer - ring_inner, 0, 1)
    halo = np.asarray(Image.fromarray((ring * 255).astype(np.uint8)).filter(ImageFilter.GaussianBlur(4)),
                      np.float32) / 255.0
    over(img, colour, np.clip(halo * 1.3, 0, 1) * 0.7)
    over(img, (255, 246, 190), ring)
    return img


def name_field():
    w, h = 360, 56
    img = blank(w, h)
    outer = (4, 4, w - 6, h - 6)
    om = mask((w, h), rounded(outer, 12))
    over(img, (150, 96, 40), om)
    body = mask((w, h), rounded((outer[0] + RIM, outer[1] + RIM, outer[2] - RIM, outer[3] - RIM), 10))
    paint_body(img, gradient(w, h, (236, 232, 222), (255, 255, 252)), body)
    # An inner shadow at the top: the field is sunk into the window.
    ys = np.linspace(0, 1, h, dtype=np.float32)[:, None]
    over(img, (90, 60, 30), np.clip(1 - ys * 5, 0, 1) * body * 0.25)
    return img


def mode_icon(kind):
    """The three game modes: a leaf (no clock), an hourglass, an hourglass with a flame."""
    w = h = 96
    img = blank(w, h)
    disc = mask((w, h), ellipse((6, 6, 90, 90)))
    drop_shadow(img, disc, offset=(2, 3), blur=3, strength=0.4)
    colour = {1: GREEN, 2: BLUE, 3: VERMILION}[kind]
    over(img, tuple(int(c * 0.55) for c in colour), disc)
    inner = mask((w, h), ellipse((10, 10, 86, 86)))
    top = tuple(min(255, int(c * 1.25 + 40)) for c in colour)
    paint_body(img, gradient(w, h, top, colour), inner)
    white = (255, 252, 240)
    if kind == 1:
        lm = mask((w, h), leaf_shape(48, 48, 62, 34, math.radians(-50)))
        over(img, white, lm)
        vein = mask((w, h), lambda d, s: d.line([(28 * s, 70 * s), (68 * s, 26 * s)], fill=255, width=3 * s))
        over(img, (40, 140, 90), vein * lm)
    else:
        glass = [(28, 22), (68, 22), (68, 28), (52, 48), (68, 68), (68, 74), (28, 74), (28, 68), (44, 48), (28, 28)]
        over(img, white, mask((w, h), polygon(glass)))
        sand_top = [(34, 30), (62, 30), (50, 44), (46, 44)]
        sand_bot = [(48, 56), (64, 72), (32, 72)]
        over(img, ORANGE, mask((w, h), polygon(sand_top)))
        over(img, ORANGE, mask((w, h), polygon(sand_bot)))
        if kind == 3:
            flame = [(70, 40), (80, 54), (82, 66), (74, 78), (64, 74), (62, 60)]
            over(img, (255, 214, 60), mask((w, h), polygon(flame)))
            inner_flame = [(71, 54), (76, 64), (72, 73), (67, 68)]
            over(img, (255, 120, 40), mask((w, h), polygon(inner_flame)))
    gloss(img, inner, strength=0.3)
    return img


def badge():
    w = h = 44
    img = blank(w, h)
    disc = mask((w, h), ellipse((3, 3, 41, 41)))
    drop_shadow(img, disc, offset=(1, 2), blur=2, strength=0.5)
    over(img, (255, 255, 255), disc)
    inner = mask((w, h), ellipse((6, 6, 38, 38)))
    paint_body(img, gradient(w, h, (255, 110, 80), (200, 30, 20)), inner)
    gloss(img, inner, strength=0.4)
    return img


def book_cover(numeral, colour, seed):
    """A sibling title's cover: a tome with a gilded numeral."""
    w = h = 150
    img = blank(w, h)
    outer = (18, 8, 132, 142)
    om = mask((w, h), rounded(outer, 8))
    drop_shadow(img, om, offset=(4, 5), blur=4)
    over(img, tuple(int(c * 0.45) for c in colour), om)
    body = mask((w, h), rounded((22, 12, 128, 138), 6))
    col = gradient(w, h, tuple(min(255, int(c * 1.2 + 20)) for c in colour), colour)
    col += noise(w, h, seed, scale=3, amount=6)[..., None]
    paint_body(img, np.clip(col, 0, 255), body)
    spine = mask((w, h), rounded((22, 12, 36, 138), 4))
    over(img, (0, 0, 0), spine * 0.25)
    # Golden frame and numeral.
    frame = np.clip(mask((w, h), rounded((44, 26, 118, 124), 6)) - mask((w, h), rounded((47, 29, 115, 121), 5)), 0, 1)
    over(img, (255, 214, 100), frame)
    num = text_mask((w, h), numeral, FONT_SERIF, 34, (81, 72), stroke=1)
    over(img, (80, 40, 0), np.roll(np.roll(num, 2, axis=0), 2, axis=1) * 0.6)
    over(img, (255, 222, 120), num)
    gloss(img, body, strength=0.25)
    return img


def games_frame(state):
    w = h = 176
    img = blank(w, h)
    outer = (6, 6, 170, 170)
    om = mask((w, h), rounded(outer, 18))
    drop_shadow(img, om, offset=(3, 4), blur=3, strength=0.35)
    over(img, GOLD_RIM, om)
    body = mask((w, h), rounded((10, 10, 166, 166), 15))
    top, bottom = ((255, 244, 214), (232, 204, 150)) if state == "normal" else ((255, 250, 226), (255, 220, 140))
    paint_body(img, gradient(w, h, top, bottom), body)
    if state == "cover":
        over(img, (255, 220, 90), np.clip(om - body, 0, 1) * 0.8)
    return img


# ---------------------------------------------------------------------------------------------
# The map stand-in's backdrop

def standin_back():
    w, h = 1366, 768
    sky = gradient(w, h, (70, 140, 214), (190, 226, 246), curve=0.8)
    img = np.concatenate([sky / 255.0, np.ones((h, w, 1), np.float32)], axis=2)
    rng = random.Random(7)
    # Soft clouds.
    for _ in range(9):
        cx, cy = rng.uniform(0, w), rng.uniform(60, 300)
        for k in range(5):
            r = rng.uniform(30, 70)
            ox, oy = rng.uniform(-80, 80), rng.uniform(-15, 15)
            m = mask((w, h), ellipse((cx + ox - r * 1.6, cy + oy - r, cx + ox + r * 1.6, cy + oy + r)), blur=6)
            over(img, (255, 255, 255), m * 0.55)
    # Three rows of hills, lighter towards the back.
    land = None
    for row, (base, colour, amp) in enumerate(((430, (128, 190, 120), 60), (520, (88, 160, 90), 70),
                                                (620, (56, 128, 70), 50))):
        xs = np.arange(w + 1)
        phase = rng.uniform(0, 6)
        ys = base - amp * (0.6 * np.sin(xs / (180 + row * 40) + phase) + 0.4 * np.sin(xs / 77 + phase * 2))
        pts = [(0, h)] + [(int(x), float(y)) for x, y in zip(xs[::8], ys[::8])] + [(w, float(ys[-1])), (w, h)]
        m = mask((w, h), polygon(pts))
        land = m if row == 0 else np.maximum(land, m)
        col = gradient(w, h, tuple(min(255, c + 30) for c in colour), tuple(int(c * 0.75) for c in colour))
        paint_body(img, col, m)
    # A faint hex pattern over the meadow, the game's board motif.
    hexes = np.zeros((h, w), np.float32)
    big = Image.new("L", (w, h), 0)
    d = ImageDraw.Draw(big)
    for col in range(-1, w // 54 + 2):
        for r in range(6, 14):
            cx = col * 54
            cy = r * 62 + (31 if col % 2 else 0)
            pts = [(cx + 36 * math.cos(math.radians(60 * k)), cy + 36 * math.sin(math.radians(60 * k))) for k in range(6)]
            d.polygon(pts, outline=255)
    hexes = np.asarray(big, np.float32) / 255.0
    over(img, (255, 255, 255), hexes * land * 0.12)
    return img


# ---------------------------------------------------------------------------------------------
# Packing and the Lua block

def pack(parts, width=1024):
    """Shelf packing in the given order; returns the atlas and each part's rectangle."""
    x = y = shelf = 0
    rects = {}
    for name, part in parts:
        h, w = part.shape[:2]
        if x + w > width:
            x, y, shelf = 0, y + shelf + 2, 0
        rects[name] = (x, y, w, h)
        x += w + 2
        shelf = max(shelf, h)
    height = y + shelf
    atlas = blank(width, height)
    for name, part in parts:
        x, y, w, h = rects[name]
        atlas[y:y + h, x:x + w] = part
    return atlas, rects


def save(img, relative):
    path = os.path.join(DATA, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    to_image(img).save(path, optimize=True)


BLOCK_BEGIN = "-- Dialog windows: art by tools/make_window_art; do not edit by hand.\n"
BLOCK_END = "-- End of dialog windows art.\n"


def image_line(name, tex, rect, hot=None):
    x, y, w, h = rect
    hx, hy = hot if hot else (w // 2, h // 2)
    return (f'IMAGES.{name} = {{ tex = "{tex}", x = {x}, y = {y}, w = {w}, h = {h}, '
            f'hot_spot = {{ {hx}, {hy} }}, blend_mode = 2 }}')


def write_block(frames, rects):
    lines = [BLOCK_BEGIN]
    textures = [("win_small", "windows/win_small.png"), ("win_menu", "windows/win_menu.png"),
                ("win_medium", "windows/win_medium.png"), ("win_dark", "windows/win_dark.png"),
                ("win_light", "windows/win_light.png"), ("win_huge", "windows/win_huge.png"),
                ("win_parts", "windows/parts.png"), ("win_shadow", "windows/shadow.png"),
                ("a3_standin_back", "windows/standin_back.png")]
    for name, file in textures:
        lines.append(f'TEXTURES.{name} = {{ file = "{file}", group = "windows" }}\n')
    for name, (tex, size) in frames.items():
        lines.append(image_line(name, tex, (0, 0, size[0], size[1])) + "\n")
    for name, rect in rects.items():
        lines.append(image_line(name, "win_parts", rect) + "\n")
    lines.append(BLOCK_END)
    block = "".join(lines)
    path = os.path.join(DATA, "z_engine.lua")
    with open(path, encoding="utf-8") as f:
        text = f.read()
    pattern = re.compile(re.escape(BLOCK_BEGIN) + r".*?" + re.escape(BLOCK_END), re.S)
    text = pattern.sub(lambda _: block, text) if pattern.search(text) else text.rstrip("\n") + "\n\n" + block
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


# ---------------------------------------------------------------------------------------------
# Sounds (44100 Hz, 16-bit mono)

RATE = 44100


def write_wav(samples, relative, peak_db=-4.0):
    samples = samples / (np.max(np.abs(samples)) + 1e-9) * 10 ** (peak_db / 20)
    path = os.path.join(DATA, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes((samples * 32767).astype("<i2").tobytes())


def envelope(n, attack, release):
    env = np.ones(n)
    a, r = int(attack * RATE), int(release * RATE)
    env[:a] = np.linspace(0, 1, a)
    env[n - r:] *= np.linspace(1, 0, r)
    return env


def tone(hz_from, hz_to, seconds, harmonics=((1, 1.0), (2, 0.25)), decay=4.0):
    n = int(seconds * RATE)
    t = np.arange(n) / RATE
    hz = np.linspace(hz_from, hz_to, n)
    phase = 2 * np.pi * np.cumsum(hz) / RATE
    wave_ = sum(a * np.sin(k * phase) for k, a in harmonics)
    return wave_ * np.exp(-decay * t) * envelope(n, 0.004, 0.03)


def rustle(seconds, seed, rising):
    """Paper sliding: filtered noise swelling up or down."""
    rng = np.random.default_rng(seed)
    n = int(seconds * RATE)
    white = rng.standard_normal(n)
    # A moving band: a one-pole low pass whose cutoff follows the swell.
    t = np.linspace(0, 1, n)
    swell = np.sin(np.pi * (t ** (0.6 if rising else 1.4)))
    out = np.zeros(n)
    y = 0.0
    for i in range(n):
        k = 0.05 + 0.35 * swell[i]
        y += k * (white[i] - y)
        out[i] = y
    out -= np.convolve(out, np.ones(40) / 40, mode="same")  # takes the rumble out
    return out * swell * envelope(n, 0.01, 0.05)


def make_sounds():
    pop_up = tone(520, 880, 0.16, decay=10) + 0.5 * tone(780, 1320, 0.16, decay=12)
    pop_down = tone(820, 440, 0.16, decay=10) + 0.5 * tone(1230, 660, 0.16, decay=12)
    write_wav(pop_up, "sounds/win_small_app.wav", -6)
    write_wav(pop_down, "sounds/win_small_dis.wav", -7)
    write_wav(rustle(0.45, 3, True) + 0.3 * tone(600, 900, 0.45, decay=6), "sounds/win_normal_app.wav", -7)
    write_wav(rustle(0.4, 4, False) + 0.3 * tone(900, 600, 0.4, decay=7), "sounds/win_normal_dis.wav", -8)
    write_wav(rustle(0.5, 5, True), "sounds/win_scrool_app.wav", -6)
    write_wav(rustle(0.4, 6, False), "sounds/win_scrool_dis.wav", -7)
    chime = np.concatenate([tone(988, 988, 0.12, decay=14), tone(1319, 1319, 0.3, decay=9)])
    write_wav(chime, "sounds/a5_volume_test.wav", -5)
    bell = tone(660, 660, 0.9, harmonics=((1, 1.0), (2.76, 0.4), (5.4, 0.2)), decay=3.5)
    write_wav(bell, "sounds/w_boreas_slot3.wav", -6)


# ---------------------------------------------------------------------------------------------

def main():
    frames = {
        "win_light_small_2": ("win_small", (536, 346)),
        "win_scrool_3_norm": ("win_menu", (440, 580)),
        "win_medium": ("win_medium", (660, 580)),
        "win_scrool_1_dark": ("win_dark", (680, 600)),
        "win_scrool_1_light": ("win_light", (680, 600)),
        "win_huge_2": ("win_huge", (800, 660)),
        "win_shadow": ("win_shadow", (1366, 768)),
        "a3_standin_back": ("a3_standin_back", (1366, 768)),
    }
    save(small_window(), "windows/win_small.png")
    save(scroll_window(440, 580, 21), "windows/win_menu.png")
    save(scroll_window(660, 580, 22), "windows/win_medium.png")
    save(scroll_window(680, 600, 23, dark=True), "windows/win_dark.png")
    save(scroll_window(680, 600, 24), "windows/win_light.png")
    save(scroll_window(800, 660, 25), "windows/win_huge.png")
    save(standin_back(), "windows/standin_back.png")

    save(shadow_sheet(), "windows/shadow.png")
    parts = [
        ("win_huge_logo", logo((220, 120), SKY, 31)),
        ("win_medium_logo", logo((180, 100), GREEN, 32)),
        ("a12_win_logo", logo((160, 90), PURPLE, 33)),
    ]
    for look in ("green", "red", "amber", "blue"):
        for state in ("normal", "cover", "pressed"):
            parts.append((f"win_button_{look}_{state}", button((210, 64), look, state)))
    for state in ("normal", "cover", "pressed"):
        parts.append((f"win_button_wide_{state}", button((320, 68), "amber", state)))
    for state in ("normal", "cover"):
        parts.append((f"a9_slot_{state}", plaque((400, 54), state, 41)))
    parts.append(("a9_light_frame", glow_frame((420, 72))))
    parts.append(("a16_field", name_field()))
    for state in ("normal", "cover"):
        parts.append((f"a20_mode_{state}", plaque((560, 112), state, 42, dark=True)))
    parts.append(("a20_select", glow_frame((584, 136), colour=(255, 200, 80), width=7, radius=18)))
    for k in (1, 2, 3):
        parts.append((f"a20_icon_{k}", mode_icon(k)))
    parts.append(("a3_not_badge", badge()))
    for state in ("normal", "cover"):
        parts.append((f"a24_frame_{state}", games_frame(state)))
    for i, (numeral, colour) in enumerate((("V", VERMILION), ("IV", BLUE), ("III", GREEN), ("II", PURPLE),
                                           ("I", SKY))):
        parts.append((f"a24_cover_{5 - i}", book_cover(numeral, colour, 50 + i)))
    atlas, rects = pack(parts)
    assert atlas.shape[0] <= 2048, atlas.shape
    save(atlas, "windows/parts.png")
    write_block(frames, rects)
    make_sounds()


if __name__ == "__main__":
    main()
