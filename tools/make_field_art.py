#!/usr/bin/python3
"""Draws the playing field's art into one texture, data/field/field.png, and writes the field's
block of data/z_engine.lua (its texture, images, nodes and effects):

  s_cell                 the hexagonal cell, 72 x 62, a socket the pieces sit in
  s_chip_1 .. s_chip_10  the chips: ten colours, each with a symbol of its own (circle, square,
                         triangle, diamond, star, drop, leaf, moon, heart, cross)
  s_tile_1 .. s_tile_3   the tiles under the pieces, one to three layers of gold
  s_edge_D_V             the board's outline on side D (1..6) of a cell, in three variants V
  s_border_D_V           a bar on side D of a cell that chains cannot cross, in three skins V

and the plain backdrop a level stands on until the scenery's animated backgrounds come,
data/field/back_gold.png ("g_back_gold", 1366 x 768: the 1024-wide design and both margins).

Directions follow the board's: 1 up, 2 down, 3 up-left, 4 up-right, 5 down-left, 6 down-right.
Every piece is drawn at three times its size and reduced, in premultiplied alpha (no dark fringe
on blended edges), under one light from the top left: a soft gradient, a thin darker rim, a small
highlight and a faint shadow below right. Deterministic: the same files every run.
"""
import math
import os
import random

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

from data_block import replace_block

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
SS = 3  # supersampling
SLOT = 96  # the texture is a grid of 96 x 96 places
TEX_W, TEX_H = 1024, 512
SEED = 29

# Okabe-Ito's colour-blind-safe eight (black lifted to charcoal) and two more; neighbours in the
# list differ in lightness.
CHIPS = [
    ((230, 159, 0), "circle"),
    ((86, 180, 233), "square"),
    ((0, 158, 115), "triangle"),
    ((240, 228, 66), "diamond"),
    ((0, 114, 178), "star"),
    ((213, 94, 0), "drop"),
    ((204, 121, 167), "leaf"),
    ((72, 74, 88), "moon"),
    ((226, 232, 240), "heart"),
    ((150, 98, 52), "cross"),
]

HEX_R, HEX_H = 36.0, 31.0
# Corners of the flat-topped cell, y down: right, lower right, lower left, left, upper left,
# upper right.
CORNERS = [(HEX_R, 0), (HEX_R / 2, HEX_H), (-HEX_R / 2, HEX_H), (-HEX_R, 0), (-HEX_R / 2, -HEX_H), (HEX_R / 2, -HEX_H)]
# The two corners of each side, by the board's direction 0..5.
SIDES = [(4, 5), (2, 1), (3, 4), (5, 0), (3, 2), (0, 1)]


# ---------------------------------------------------------------------------------------------
# Drawing helpers: coverage masks drawn big and reduced, colours composited premultiplied.

def mask(w, h, draw, blur=0.0):
    """Coverage 0..1 of what draw(ImageDraw, scale) paints, drawn at SS times the size."""
    big = Image.new("L", (w * SS, h * SS), 0)
    draw(ImageDraw.Draw(big), SS)
    if blur > 0:
        big = big.filter(ImageFilter.GaussianBlur(blur * SS))
    return np.asarray(big.resize((w, h), Image.BOX), dtype=np.float32) / 255.0


def poly(points, dx=0.0, dy=0.0):
    return lambda d, s: d.polygon([((x + dx) * s, (y + dy) * s) for x, y in points], fill=255)


def circle(cx, cy, r):
    return lambda d, s: d.ellipse(((cx - r) * s, (cy - r) * s, (cx + r) * s, (cy + r) * s), fill=255)


def union(*draws):
    def draw(d, s):
        for f in draws:
            f(d, s)
    return draw


class Canvas:
    """A premultiplied RGBA float picture."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = np.zeros((h, w, 4), dtype=np.float32)

    def over(self, rgb, alpha):
        """Paints rgb (a colour, or an h x w x 3 array of 0..255) with the coverage alpha over."""
        a = np.clip(alpha, 0, 1)[..., None]
        colour = np.broadcast_to(np.asarray(rgb, dtype=np.float32) / 255.0, (self.h, self.w, 3))
        self.px[..., :3] = colour * a + self.px[..., :3] * (1 - a)
        self.px[..., 3:] = a + self.px[..., 3:] * (1 - a)

    def image(self):
        rgb, a = self.px[..., :3], self.px[..., 3:]
        straight = np.where(a > 1e-4, rgb / np.maximum(a, 1e-4), 0)
        out = np.concatenate([np.clip(straight, 0, 1), np.clip(a, 0, 1)], axis=2)
        return Image.fromarray((out * 255 + 0.5).astype(np.uint8), "RGBA")


def grid(w, h):
    ys, xs = np.mgrid[0:h, 0:w].astype(np.float32)
    return xs + 0.5, ys + 0.5


def mix(a, b, t):
    """Colour a to b by t (a number or an array)."""
    a = np.asarray(a, np.float32)
    b = np.asarray(b, np.float32)
    t = np.asarray(t, np.float32)
    return a + (b - a) * t[..., None] if t.ndim else a + (b - a) * t


def shade(colour, f):
    """f < 1 darkens towards black, f > 1 lightens towards white."""
    c = np.asarray(colour, np.float32)
    return c * f if f <= 1 else c + (255 - c) * (f - 1)


def hexagon(cx, cy, r, h):
    return [(cx + x * r / HEX_R, cy + y * h / HEX_H) for x, y in CORNERS]


def lit_gradient(w, h, cx, cy, light, base, dark, reach):
    """A light falling from the top left: light at the upper left, base in the middle, dark at
    the lower right."""
    xs, ys = grid(w, h)
    t = ((xs - cx) * 0.7 + (ys - cy) * 0.9) / reach
    t = np.clip(t * 0.5 + 0.5, 0, 1)
    up = mix(light, base, np.clip(t * 2, 0, 1))
    down = mix(base, dark, np.clip(t * 2 - 1, 0, 1))
    return np.where((t < 0.5)[..., None], up, down)


# ---------------------------------------------------------------------------------------------
# Symbols, in a box of half-size 1 around the origin.

def symbol_points(kind):
    n = 96
    if kind == "circle":  # a ring: the outer circle, then the inner one back
        outer = [(0.8 * math.cos(2 * math.pi * i / n), 0.8 * math.sin(2 * math.pi * i / n)) for i in range(n + 1)]
        inner = [(0.42 * math.cos(-2 * math.pi * i / n), 0.42 * math.sin(-2 * math.pi * i / n)) for i in range(n + 1)]
        return outer + inner
    if kind == "square":
        r, k = 0.66, 0.18  # a square with rounded corners
        pts = []
        for cx, cy, a0 in [(r - k, r - k, 0), (-(r - k), r - k, 90), (-(r - k), -(r - k), 180), (r - k, -(r - k), 270)]:
            for i in range(9):
                a = math.radians(a0 + 90 * i / 8)
                pts.append((cx + k * math.cos(a), cy + k * math.sin(a)))
        return pts
    if kind == "triangle":
        return [(0, -0.86), (0.84, 0.64), (-0.84, 0.64)]
    if kind == "diamond":
        return [(0, -0.92), (0.66, 0), (0, 0.92), (-0.66, 0)]
    if kind == "star":
        pts = []
        for i in range(10):
            a = math.radians(-90 + 36 * i)
            r = 0.92 if i % 2 == 0 else 0.4
            pts.append((r * math.cos(a), r * math.sin(a) + 0.06))
        return pts
    if kind == "drop":
        pts = [(0, -0.95)]
        for i in range(n + 1):
            a = math.radians(-30 + 240 * i / n)
            pts.append((0.58 * math.cos(a), 0.3 + 0.58 * math.sin(a)))
        return pts
    if kind == "leaf":
        pts = []
        for i in range(n + 1):  # two arcs between the tips, tilted
            t = i / n
            x, y = -0.85 + 1.7 * t, -0.52 * math.sin(math.pi * t)
            pts.append((x, y))
        for i in range(n + 1):
            t = 1 - i / n
            x, y = -0.85 + 1.7 * t, 0.52 * math.sin(math.pi * t)
            pts.append((x, y))
        a = math.radians(-40)
        return [(x * math.cos(a) - y * math.sin(a), x * math.sin(a) + y * math.cos(a)) for x, y in pts]
    if kind == "moon":
        pts = []
        for i in range(n + 1):  # the outer arc, then the inner one back
            a = math.radians(60 + 240 * i / n)
            pts.append((0.82 * math.cos(a), 0.82 * math.sin(a)))
        for i in range(n + 1):
            a = math.radians(300 - 240 * i / n)
            pts.append((0.34 + 0.62 * math.cos(a) - 0.1, 0.62 * math.sin(a)))
        return pts
    if kind == "heart":
        pts = []
        for i in range(n):
            t = 2 * math.pi * i / n
            x = 16 * math.sin(t) ** 3
            y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
            pts.append((x / 19.0, y / 19.0 - 0.05))
        return pts
    if kind == "cross":
        a, b = 0.26, 0.82
        return [(-a, -b), (a, -b), (a, -a), (b, -a), (b, a), (a, a), (a, b), (-a, b), (-a, a), (-b, a), (-b, -a), (-a, -a)]
    raise ValueError(kind)


# ---------------------------------------------------------------------------------------------
# The pieces.

def draw_chip(colour, kind):
    w = h = 64
    cx, cy, r = 32.0, 32.0, 27.0
    c = Canvas(w, h)
    c.over((16, 22, 40), mask(w, h, circle(cx + 1.5, cy + 2.5, r), blur=1.6) * 0.38)
    c.over(shade(colour, 0.5), mask(w, h, circle(cx, cy, r)))
    body = mask(w, h, circle(cx, cy, r - 2.0))
    c.over(lit_gradient(w, h, cx, cy, shade(colour, 1.42), colour, shade(colour, 0.72), r), body)
    # The symbol, pressed into the chip: a dark light-side lip, a light lower rim, then the face.
    light = (0.299 * colour[0] + 0.587 * colour[1] + 0.114 * colour[2]) > 150
    face = shade(colour, 0.38) if light else (255, 255, 255)
    pts = [(cx + 14.5 * x, cy + 14.5 * y) for x, y in symbol_points(kind)]
    c.over(shade(colour, 0.45), mask(w, h, poly(pts, -0.8, -0.8)) * 0.45 * body)
    c.over(shade(colour, 1.6), mask(w, h, poly(pts, 0.8, 0.9)) * 0.55 * body)
    c.over(face, mask(w, h, poly(pts)) * body * (0.92 if light else 0.96))
    # A small highlight at the upper left.
    gloss = mask(w, h, lambda d, s: d.ellipse(((cx - 17) * s, (cy - 21) * s, (cx + 3) * s, (cy - 9) * s), fill=255),
                 blur=1.8)
    c.over((255, 255, 255), gloss * 0.55 * body)
    return c.image()


def draw_cell():
    w, h = 72, 62
    cx, cy = 36.0, 31.0
    c = Canvas(w, h)
    outer = mask(w, h, poly(hexagon(cx, cy, 35.6, 30.6)))
    inner = mask(w, h, poly(hexagon(cx, cy, 33.2, 28.4)))
    c.over((58, 82, 128), outer * 0.96)
    c.over(lit_gradient(w, h, cx, cy, (196, 220, 244), (150, 184, 226), (112, 146, 196), 30), inner * 0.97)
    # The socket is recessed: its upper left rim in shadow, its lower right catching the light.
    socket = mask(w, h, poly(hexagon(cx, cy, 29.0, 24.8)), blur=0.6)
    shadow = mask(w, h, poly(hexagon(cx, cy, 29.0, 24.8), 1.6, 1.8))
    c.over((88, 118, 168), np.clip(socket - shadow, 0, 1) * 0.7)
    lit = mask(w, h, poly(hexagon(cx, cy, 29.0, 24.8), -1.4, -1.6))
    c.over((226, 238, 252), np.clip(socket - lit, 0, 1) * 0.75)
    return c.image()


def draw_tile(layers):
    w, h = 72, 62
    cx, cy = 36.0, 31.0
    gold = [(246, 214, 120), (236, 184, 64), (214, 142, 32)][layers - 1]
    c = Canvas(w, h)
    plate = mask(w, h, poly(hexagon(cx, cy, 33.2, 28.4)))
    c.over(shade(gold, 0.58), plate)
    face = mask(w, h, poly(hexagon(cx, cy, 31.4, 26.8)))
    c.over(lit_gradient(w, h, cx, cy, shade(gold, 1.5), gold, shade(gold, 0.8), 28), face)
    for k in range(1, layers + 1):  # one engraved ring per layer, in the corners the pieces leave free
        r = 31.4 - 2.6 * k
        ring = np.clip(mask(w, h, poly(hexagon(cx, cy, r, r * 0.855))) - mask(w, h, poly(hexagon(cx, cy, r - 1.5, (r - 1.5) * 0.855))), 0, 1)
        c.over(shade(gold, 0.62), ring * 0.8)
    shine = mask(w, h, poly([(cx - 22, cy - 20), (cx - 4, cy - 20), (cx - 22, cy + 6)]), blur=2.2)
    c.over((255, 252, 230), shine * face * 0.35)
    return c.image()


def side_frame(d, inset, w, h):
    """The side d's two corners in a frame of w x h around the cell centre, moved in (inset > 0)
    or out (inset < 0) along the side's normal, and the normal."""
    a, b = SIDES[d]
    (x1, y1), (x2, y2) = CORNERS[a], CORNERS[b]
    mx, my = (x1 + x2) / 2, (y1 + y2) / 2
    n = math.hypot(mx, my)
    nx, ny = mx / n, my / n
    cx, cy = w / 2, h / 2
    return (cx + x1 - nx * inset, cy + y1 - ny * inset), (cx + x2 - nx * inset, cy + y2 - ny * inset), (nx, ny)


def band(p1, p2, half, ends=True):
    """A bar of half-width `half` from p1 to p2 with round ends."""
    (x1, y1), (x2, y2) = p1, p2
    L = math.hypot(x2 - x1, y2 - y1)
    ux, uy = (x2 - x1) / L, (y2 - y1) / L
    px, py = -uy * half, ux * half
    quad = [(x1 + px, y1 + py), (x2 + px, y2 + py), (x2 - px, y2 - py), (x1 - px, y1 - py)]
    parts = [poly(quad)]
    if ends:
        parts += [circle(x1, y1, half), circle(x2, y2, half)]
    return union(*parts)


EDGE_TONES = [((255, 224, 140), (214, 150, 48), (132, 80, 24)),
              ((255, 230, 158), (222, 160, 58), (140, 86, 28)),
              ((250, 216, 128), (206, 142, 44), (124, 74, 22))]


def lit_bar(c, p1, p2, tones, outer, inner):
    """A bar from p1 to p2 with round ends: a soft shadow below right, a dark rim of half-width
    outer, and a face of half-width inner lit across from the top left."""
    light, base, dark = tones
    w, h = c.w, c.h
    c.over((18, 22, 40), mask(w, h, band((p1[0] + 1.5, p1[1] + 2.3), (p2[0] + 1.5, p2[1] + 2.3), outer + 0.3), blur=1.4) * 0.45)
    c.over(shade(dark, 0.8), mask(w, h, band(p1, p2, outer)))
    xs, ys = grid(w, h)
    mx, my = (p1[0] + p2[0]) / 2, (p1[1] + p2[1]) / 2
    across = ((xs - mx) * -0.6 + (ys - my) * -0.8) / 5.0
    t = np.clip(0.5 - across * 0.5, 0, 1)
    colour = np.where((t < 0.5)[..., None], mix(light, base, np.clip(t * 2, 0, 1)), mix(base, dark, np.clip(t * 2 - 1, 0, 1)))
    c.over(colour, mask(w, h, band(p1, p2, inner)))


def along(p1, p2, k):
    return p1[0] + (p2[0] - p1[0]) * k, p1[1] + (p2[1] - p1[1]) * k


def stud(c, x, y, r, light, dark):
    c.over(dark, mask(c.w, c.h, circle(x + 0.4, y + 0.5, r)))
    c.over(light, mask(c.w, c.h, circle(x - 0.3, y - 0.3, r * 0.68)))


def draw_edge(d, variant, rng):
    w, h = 96, 86
    light, base, dark = EDGE_TONES[variant]
    p1, p2, (nx, ny) = side_frame(d, -3.2, w, h)
    c = Canvas(w, h)
    lit_bar(c, p1, p2, EDGE_TONES[variant], 6.0, 4.6)
    # A thin bright groove along the bar, and the variant's marks: plain, studs, or grain.
    c.over(shade(light, 1.3), mask(w, h, band(p1, p2, 0.9, ends=False)) * 0.5)
    if variant == 1:
        for k in (0.3, 0.7):
            stud(c, *along(p1, p2, k), 1.9, shade(light, 1.2), shade(dark, 0.9))
    elif variant == 2:
        for _ in range(3):
            sx, sy = along(p1, p2, rng.uniform(0.15, 0.85))
            c.over(shade(dark, 1.1), mask(w, h, band((sx + nx * 3, sy + ny * 3), (sx - nx * 3, sy - ny * 3), 0.55)) * 0.6)
    return c.image()


BORDER_TONES = [((214, 218, 226), (150, 156, 170), (84, 88, 104)),   # stone
                ((214, 160, 104), (158, 102, 52), (92, 56, 26)),     # wood
                ((172, 196, 220), (96, 122, 152), (44, 58, 80))]     # iron


def draw_border(d, skin):
    w, h = 80, 72
    light, base, dark = BORDER_TONES[skin]
    p1, p2, (nx, ny) = side_frame(d, 1.2, w, h)
    # Kept off the corners, so bars on two sides of one cell stay apart.
    p1, p2 = along(p1, p2, 0.1), along(p1, p2, 0.9)
    c = Canvas(w, h)
    lit_bar(c, p1, p2, BORDER_TONES[skin], 6.2, 4.8)
    if skin == 2:  # rivets
        for k in (0.2, 0.5, 0.8):
            stud(c, *along(p1, p2, k), 1.7, light, dark)
    elif skin == 1:  # grain
        for off in (-1.4, 1.4):
            q1 = (p1[0] + nx * off, p1[1] + ny * off)
            q2 = (p2[0] + nx * off, p2[1] + ny * off)
            c.over(shade(dark, 1.15), mask(w, h, band(q1, q2, 0.4, ends=False)) * 0.5)
    else:  # chisel marks
        for k in (0.33, 0.66):
            sx, sy = along(p1, p2, k)
            c.over(shade(dark, 1.1), mask(w, h, band((sx + nx * 3, sy + ny * 3), (sx - nx * 3, sy - ny * 3), 0.5)) * 0.6)
    return c.image()


def ridge(rng, w, base, amplitude, roughness, steps):
    """Heights of a hill line across the width: a few soft waves and a little midpoint noise."""
    xs = np.linspace(0, 1, w)
    y = np.full(w, float(base))
    for k in range(1, steps + 1):
        y += amplitude / k * np.sin(2 * math.pi * (k * 0.7 * xs + rng.random()))
    y += np.convolve(np.asarray([rng.uniform(-roughness, roughness) for _ in range(w)]), np.ones(25) / 25, "same")
    return y


def draw_backdrop():
    w, h = 1366, 768
    rng = random.Random(SEED + 1)
    xs, ys = grid(w, h)
    c = Canvas(w, h)
    # A clear sky, warm near the horizon, with a soft sun glow at the upper right.
    t = np.clip(ys / 470.0, 0, 1)
    c.over(mix((70, 136, 206), (206, 230, 236), t ** 1.2), np.ones((h, w), np.float32))
    glow = np.exp(-(((xs - 1060) / 260.0) ** 2 + ((ys - 120) / 200.0) ** 2))
    c.over((255, 244, 210), glow * 0.55)
    for _ in range(9):  # soft clouds
        cx, cy = rng.uniform(0, w), rng.uniform(40, 300)
        sw, sh = rng.uniform(90, 220), rng.uniform(22, 46)
        cloud = mask(w, h, union(*[circle(cx + rng.uniform(-sw, sw) * 0.6, cy + rng.uniform(-sh, sh) * 0.4,
                                          rng.uniform(sh * 0.8, sh * 1.5)) for _ in range(7)]), blur=6)
        c.over((255, 255, 255), cloud * 0.55)
    # Hills in three ranges, fading with distance; trees on the nearest.
    ranges = [(430, 60, 8, (150, 186, 206), (176, 204, 218)), (520, 40, 6, (104, 164, 120), (136, 186, 136)),
              (640, 34, 5, (62, 128, 74), (92, 156, 86))]
    for base, amplitude, rough, far, near in ranges:
        top = ridge(rng, w, base, amplitude, rough, 3)
        inside = np.clip(ys - top[None, :], 0, 1)
        shading = mix(near, far, np.clip((ys - top[None, :]) / 240.0, 0, 1))
        c.over(shading, inside)
        if base == 640:
            for _ in range(40):
                tx = rng.uniform(0, w)
                ty = top[int(min(w - 1, max(0, tx)))] + rng.uniform(6, 60)
                r = rng.uniform(12, 26)
                crown = mask(w, h, union(circle(tx, ty - r, r), circle(tx - r * 0.6, ty - r * 0.5, r * 0.7),
                                         circle(tx + r * 0.6, ty - r * 0.5, r * 0.7)), blur=0.8)
                c.over((40, 96, 54), crown)
                c.over((78, 146, 80), mask(w, h, circle(tx - r * 0.3, ty - r * 1.3, r * 0.55), blur=2.0) * crown * 0.7)
    # A light vignette keeps the eye on the middle.
    v = ((xs - w / 2) / (w * 0.62)) ** 2 + ((ys - h / 2) / (h * 0.75)) ** 2
    c.over((20, 44, 60), np.clip(v - 0.5, 0, 1) * 0.4)
    out = os.path.join(ROOT, "data", "field", "back_gold.png")
    c.image().convert("RGB").save(out, optimize=True)


# ---------------------------------------------------------------------------------------------
# The sheet and the data block.

FX_BLOCK = """\
local function s_curve(...) return { data = { ... } } end
local function s_fx(lifetime, curves)
  curves.stopflags = lifetime > 0 and 1 or 0
  curves.lifetime = lifetime
  curves.pos = { -1000, -1000, -1000, -1000 }
  return curves
end
-- Held: nothing changes (a piece at rest); invisible until its cell's turn to appear.
FX.nofx = s_fx(0, {})
FX.noalpha = s_fx(0, { color_a = s_curve(0, 0, 0) })
-- The board fades in; each cell pops up from small as the spread reaches it.
FX.s_level_start_gf_app = s_fx(500, { color_a = s_curve(0, 0, 0, 500, 255, 255) })
FX.s_level_start_cell_app = s_fx(320, { color_a = s_curve(0, 0, 0, 160, 255, 255, 320, 255, 255),
  hscale = s_curve(0, 0.4, 0.4, 200, 1.12, 1.12, 320, 1, 1) })
-- The board goes: fading (failed, restarted) or fading as it swells (won).
FX.s_level_win_gf_dis = s_fx(800, { color_a = s_curve(0, 255, 255, 800, 0, 0) })
FX.s_level_win_gf_dis2 = s_fx(1000, { color_a = s_curve(0, 255, 255, 300, 255, 255, 1000, 0, 0),
  hscale = s_curve(0, 1, 1, 1000, 1.15, 1.15) })
-- The view mode hides and shows the board.
FX.s_view_hide = s_fx(300, { color_a = s_curve(0, 255, 255, 300, 0, 0) })
FX.s_view_show = s_fx(300, { color_a = s_curve(0, 0, 0, 300, 255, 255) })
-- Outline edges come and go as cells come into play.
FX.s_edge_app = s_fx(400, { color_a = s_curve(0, 0, 0, 400, 255, 255) })
FX.s_edge_dis = s_fx(400, { color_a = s_curve(0, 255, 255, 400, 0, 0) })
"""


def build():
    rng = random.Random(SEED)
    frames = []  # (name, image)
    frames.append(("s_cell", draw_cell()))
    for n in range(1, 4):
        frames.append(("s_tile_%d" % n, draw_tile(n)))
    for i, (colour, kind) in enumerate(CHIPS):
        frames.append(("s_chip_%d" % (i + 1), draw_chip(colour, kind)))
    for d in range(6):
        for v in range(3):
            frames.append(("s_edge_%d_%d" % (d + 1, v + 1), draw_edge(d, v, rng)))
    for d in range(6):
        for v in range(3):
            frames.append(("s_border_%d_%d" % (d + 1, v + 1), draw_border(d, v)))

    sheet = Image.new("RGBA", (TEX_W, TEX_H), (0, 0, 0, 0))
    per_row = TEX_W // SLOT
    lines = []
    for i, (name, img) in enumerate(frames):
        x, y = (i % per_row) * SLOT, (i // per_row) * SLOT
        assert y + SLOT <= TEX_H, "the sheet is full"
        sheet.paste(img, (x, y))
        w, h = img.size
        lines.append('IMAGES.%s = { tex = "s_field", x = %d, y = %d, w = %d, h = %d, hot_spot = { %d, %d }, blend_mode = 2 }'
                     % (name, x, y, w, h, w // 2, h // 2))
    out = os.path.join(ROOT, "data", "field", "field.png")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    sheet.save(out, optimize=True)

    draw_backdrop()
    block = ["-- Playing field: art by tools/make_field_art; do not edit by hand.",
             'TEXTURES.s_field = { file = "field/field.png", group = "100" }',
             'TEXTURES.g_back_gold = { file = "field/back_gold.png", group = "100" }',
             'IMAGES.g_back_gold = { tex = "g_back_gold", x = 0, y = 0, w = 1366, h = 768, hot_spot = { 683, 384 }, '
             'blend_mode = 2 }']
    block += lines
    block.append("local function s_data() return { x = 0, y = 0, z = 0, angle = 0, hscale = 1, vscale = 1, "
                 "color = { 255, 255, 255, 255 } } end")
    for name, _ in frames:
        block.append('NODES.%s = { type = 1, id = "%s", image = "%s", node_data = s_data() }' % (name, name, name))
    block.append('NODES.g_back_gold = { type = 1, id = "g_back_gold", image = "g_back_gold", node_data = { x = 512, '
                 'y = 384, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }')
    block.append(FX_BLOCK.rstrip("\n"))
    block.append("-- End of the playing field.")
    text = "\n".join(block) + "\n"

    replace_block(os.path.join(ROOT, "data", "z_engine.lua"), "-- Playing field: art by tools/make_field_art",
                  "-- End of the playing field.", text)
    print("field art: %d frames" % len(frames))


if __name__ == "__main__":
    build()
