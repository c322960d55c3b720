#!/usr/bin/python3
"""Draws the playing field's art into two textures and writes the field's block of
data/z_engine.lua (its textures, images, nodes and effects).

data/field/field.png, the board:
  s_cell                 the hexagonal cell, 72 x 62, a socket the pieces sit in
  s_chip_1 .. s_chip_10  the chips: ten colours, each with a symbol of its own (circle, square,
                         triangle, diamond, star, drop, leaf, moon, heart, cross)
  s_tile_1 .. s_tile_3   the tiles under the pieces, one to three layers of gold
  s_edge_D_V             the board's outline on side D (1..6) of a cell, in three variants V
  s_border_D_V           a bar on side D of a cell that chains cannot cross, in three skins V

data/field/play.png, what play shows and breaks:
  s_input_cell           the lit socket under a chain's cells
  s_arrow_N              an arrow from a cell to the next in chain colour N (1..15; 100 without one)
  s_bomb_mark            a cell a blast will reach
  s_coin, s_coin_halo    the coin, and the glow of a coin a chain will leave
  s_ring                 the hover wave, tinted to the chip
  s_tile_beacon          the glow round the gem over one of the last tiles of the goal
  s_cloud_1..5, s_rope_1..2, s_firestone_1..5, s_plant_1..5, s_black_shell
                         covers and blockers (a black chip is a chip under the shell)
  s_etile_1..3, s_ehidden_1..3
                         slate tiles, plain and hiding a piece
  s_phoenix, s_sign_1..10, s_eye
                         top pieces
  s_mono_slab_1..3, s_mono_crack_1..2, s_mono_window, s_mono_mark_2, s_mono_mark_4, s_monomega,
  s_monosign_1..10, s_monomedusa, s_door_1..4, s_crystal_S_N
                         monoliths, doors and crystals
  s_fibre_1..3, s_chunk_1..4, s_burst, s_dust, s_sparkle
                         what debris, bursts and sparkles are made of, tinted by their nodes
  s_gem_1..10, s_key_1..4, s_chest, s_swordmedusa, s_laureal, s_extra
                         collectibles, which leave the board at its bottom

data/field/specials.png, the special pieces and what the hero powers show:
  s_wings_1..10, s_trans_1..10
                         winged chips and portals in the ten chip colours
  s_h02_marker, s_bolt, s_eye_mark, s_feather
                         the aimed strike's mark, a bolt (tinted by its node), the eye's mark, a
                         feather of a wings burst
(with its own block of data/z_engine.lua: the nodes and effects of doors, signs, the sword,
chests, cover pieces, wings, the trans passage, the idle glints and the hero powers),

and the plain backdrop a level stands on until the scenery's animated backgrounds come,
data/field/back_gold.png ("g_back_gold", 1366 x 768: the 1024-wide design and both margins). The
effects: how pieces appear, rock in a chain, fly off and break, fall and land, and how the board
shakes.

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
# Play: what a chain shows, the coin, the covers, blockers and top pieces the hits break, and
# the pieces their debris and bursts are made of (data/field/play.png).

# Colours 11..15 of arrows and hover waves, for levels with more chip colours than the ten drawn.
EXTRA_COLOURS = [(140, 200, 60), (0, 170, 170), (245, 130, 160), (150, 110, 220), (250, 200, 120)]
GOLD = ((255, 236, 150), (236, 180, 52), (160, 100, 16))


def chain_colour(n):
    return CHIPS[n - 1][0] if n <= 10 else EXTRA_COLOURS[n - 11]


def grow(w, h, draw, px, blur=0.0):
    """Coverage of what draw paints, grown by px pixels all round."""
    big = Image.new("L", (w * SS, h * SS), 0)
    draw(ImageDraw.Draw(big), SS)
    size = int(px * SS) * 2 + 1
    if size > 1:
        big = big.filter(ImageFilter.MaxFilter(size))
    if blur > 0:
        big = big.filter(ImageFilter.GaussianBlur(blur * SS))
    return np.asarray(big.resize((w, h), Image.BOX), dtype=np.float32) / 255.0


def radial(w, h, cx, cy, r):
    xs, ys = grid(w, h)
    return np.clip(np.hypot(xs - cx, ys - cy) / r, 0, 1)


def ellipse(cx, cy, rx, ry):
    return lambda d, s: d.ellipse(((cx - rx) * s, (cy - ry) * s, (cx + rx) * s, (cy + ry) * s), fill=255)


def rotated(points, cx, cy, degrees):
    a = math.radians(degrees)
    c, s = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in points]


def lit_body(c, shape, colour, cx, cy, reach, rim=0.5, light=1.42, dark=0.72, shadow=0.38, blur_shadow=1.6):
    """The house style: a soft shadow below right, a darker rim, a face lit from the top left."""
    w, h = c.w, c.h
    c.over((16, 22, 40), grow(w, h, shape, 0.0, blur_shadow) * shadow)
    c.over(shade(colour, rim), mask(w, h, shape))
    inner = grow_inner(w, h, shape, 1.6)
    c.over(lit_gradient(w, h, cx, cy, shade(colour, light), colour, shade(colour, dark), reach), inner)
    return inner


def grow_inner(w, h, draw, px):
    """Coverage shrunk by px pixels (the face inside a rim)."""
    big = Image.new("L", (w * SS, h * SS), 0)
    draw(ImageDraw.Draw(big), SS)
    size = int(px * SS) * 2 + 1
    if size > 1:
        big = big.filter(ImageFilter.MinFilter(size))
    return np.asarray(big.resize((w, h), Image.BOX), dtype=np.float32) / 255.0


def shifted(draw, dx, dy):
    """The same drawing moved by (dx, dy) pixels."""
    def moved(d, s):
        class Offset:
            def polygon(self, pts, fill):
                d.polygon([(x + dx * s, y + dy * s) for x, y in pts], fill=fill)

            def ellipse(self, box, fill):
                x1, y1, x2, y2 = box
                d.ellipse((x1 + dx * s, y1 + dy * s, x2 + dx * s, y2 + dy * s), fill=fill)
        draw(Offset(), s)
    return moved


def gloss(c, cx, cy, rx, ry, alpha, within):
    g = mask(c.w, c.h, ellipse(cx, cy, rx, ry), blur=1.8)
    c.over((255, 255, 255), g * alpha * within)


# The chain's own marks.

def draw_input_cell():
    """The mark under a chain cell's piece: the socket lit up inside a broad, bright gold rim."""
    w, h = 72, 62
    cx, cy = 36.0, 31.0
    c = Canvas(w, h)
    outer = mask(w, h, poly(hexagon(cx, cy, 35.6, 30.6)))
    inner = mask(w, h, poly(hexagon(cx, cy, 28.4, 24.2)))
    ring = np.clip(outer - inner, 0, 1)
    c.over((255, 238, 160), inner * 0.85)
    c.over(lit_gradient(w, h, cx, cy, (255, 240, 130), (255, 184, 20), (236, 120, 0), 30), ring)
    edge = np.clip(mask(w, h, poly(hexagon(cx, cy, 33.8, 29.0))) - mask(w, h, poly(hexagon(cx, cy, 32.4, 27.7))), 0, 1)
    c.over((255, 255, 235), edge)
    inner_edge = np.clip(mask(w, h, poly(hexagon(cx, cy, 29.4, 25.1))) - inner, 0, 1)
    c.over((200, 110, 0), inner_edge * 0.8)
    return c.image()


ARROW = [(12, -6), (36, -6), (36, -13.5), (57, 0), (36, 13.5), (36, 6), (12, 6)]


def draw_arrow(colour, plain=False):
    """An arrow from a cell's centre (the picture's left edge) across to its neighbour, in the
    chain's colour inside a broad white border and a dark outline, so it reads over any chip."""
    w, h = 66, 40
    pts = [(x, y + h / 2) for x, y in ARROW]
    shape = poly(pts)
    c = Canvas(w, h)
    c.over((16, 22, 40), grow(w, h, shifted(shape, 1.5, 2.2), 3.6, 1.6) * 0.55)
    c.over((24, 28, 44), grow(w, h, shape, 3.8))
    c.over((255, 255, 255), grow(w, h, shape, 2.6))
    fill = (226, 232, 244) if plain else colour
    face = mask(w, h, shape)
    xs, ys = grid(w, h)
    t = np.clip((ys - (h / 2 - 13.5)) / 27.0, 0, 1)
    top, bottom = shade(fill, 1.5), shade(fill, 0.8)
    c.over(mix(top, bottom, t), face)
    c.over((255, 255, 255), face * np.clip(1 - t * 2.2, 0, 1) * 0.35)
    return c.image()


def draw_bomb_mark():
    """A cell a blast will reach: a red-orange glow filling the cell, a bright rim."""
    w, h = 72, 62
    cx, cy = 36.0, 31.0
    c = Canvas(w, h)
    hexa = mask(w, h, poly(hexagon(cx, cy, 33.4, 28.6)))
    rad = radial(w, h, cx, cy, 34)
    c.over((240, 70, 30), hexa * (0.16 + 0.34 * rad ** 2))
    rim = np.clip(hexa - mask(w, h, poly(hexagon(cx, cy, 30.6, 26.0))), 0, 1)
    c.over((255, 150, 50), rim * 0.95)
    c.over((255, 236, 160), np.clip(mask(w, h, poly(hexagon(cx, cy, 32.4, 27.6))) -
                                    mask(w, h, poly(hexagon(cx, cy, 31.6, 26.9))), 0, 1) * 0.8)
    for a in range(0, 360, 60):  # six sparks at the corners
        x, y = cx + 33 * math.cos(math.radians(a)), cy + 28.6 * math.sin(math.radians(a))
        c.over((255, 240, 190), mask(w, h, circle(x, y, 2.2), blur=0.6))
    return c.image()


def draw_coin(size=64, r=27.0):
    w = h = size
    cx = cy = size / 2
    c = Canvas(w, h)
    c.over((16, 22, 40), mask(w, h, circle(cx + 1.5, cy + 2.5, r), blur=1.6) * 0.38)
    c.over((150, 92, 10), mask(w, h, circle(cx, cy, r)))
    body = mask(w, h, circle(cx, cy, r - 2.0))
    c.over(lit_gradient(w, h, cx, cy, (255, 240, 150), (242, 186, 48), (186, 112, 12), r), body)
    groove = np.clip(mask(w, h, circle(cx, cy, r - 6.5)) - mask(w, h, circle(cx, cy, r - 8.0)), 0, 1)
    c.over((170, 100, 10), groove * 0.7)
    c.over((255, 240, 170), np.clip(mask(w, h, circle(cx + 0.7, cy + 0.8, r - 6.5)) -
                                    mask(w, h, circle(cx + 0.7, cy + 0.8, r - 7.6)), 0, 1) * body * 0.6)
    star = [(cx + 13 * x, cy + 13 * y) for x, y in symbol_points("star")]
    c.over((168, 98, 8), mask(w, h, poly(star, -0.8, -0.8)) * 0.6 * body)
    c.over((255, 246, 190), mask(w, h, poly(star, 0.8, 0.9)) * 0.7 * body)
    c.over(lit_gradient(w, h, cx, cy, (255, 236, 130), (246, 196, 60), (214, 140, 20), 14), mask(w, h, poly(star)) * body)
    gloss(c, cx - 7, cy - 15, 10, 6, 0.55, body)
    return c.image()


def draw_halo(size, colour, rays=0):
    """A soft round glow, with thin rays when asked."""
    w = h = size
    cx = cy = size / 2
    c = Canvas(w, h)
    rad = radial(w, h, cx, cy, size / 2)
    c.over(colour, np.clip(1 - rad, 0, 1) ** 2 * 0.85)
    for k in range(rays):
        a = 2 * math.pi * k / rays
        tip = (cx + math.cos(a) * size * 0.48, cy + math.sin(a) * size * 0.48)
        side = (math.cos(a + math.pi / 2) * 1.6, math.sin(a + math.pi / 2) * 1.6)
        ray = poly([(cx + side[0], cy + side[1]), tip, (cx - side[0], cy - side[1])])
        c.over((255, 255, 240), mask(w, h, ray, blur=0.8) * 0.55)
    return c.image()


def draw_ring(size=76):
    """A white ring with a soft glow; tinted by the node that shows it."""
    w = h = size
    cx = cy = size / 2
    c = Canvas(w, h)
    band = np.clip(mask(w, h, circle(cx, cy, 31)) - mask(w, h, circle(cx, cy, 26.5)), 0, 1)
    glow = np.clip(mask(w, h, circle(cx, cy, 34), blur=3) - mask(w, h, circle(cx, cy, 24), blur=3), 0, 1)
    c.over((255, 255, 255), glow * 0.5)
    c.over((255, 255, 255), band)
    return c.image()


def draw_beacon():
    """A white hexagon of light a little wider than the cell, tinted by the node that shows it: it
    glows round a gem standing over what is left of the goal."""
    w, h = 100, 88
    cx, cy = w / 2, h / 2
    c = Canvas(w, h)
    band = np.clip(mask(w, h, poly(hexagon(cx, cy, 40, 34.5))) - mask(w, h, poly(hexagon(cx, cy, 33, 28.5))), 0, 1)
    glow = np.clip(mask(w, h, poly(hexagon(cx, cy, 45, 39)), blur=3.5) -
                   mask(w, h, poly(hexagon(cx, cy, 29, 25)), blur=3.5), 0, 1)
    c.over((255, 255, 255), glow * 0.55)
    c.over((255, 255, 255), band * 0.95)
    return c.image()


def draw_burst(size, rays, colour, core):
    """A flash: rays round a bright core."""
    w = h = size
    cx = cy = size / 2
    c = Canvas(w, h)
    rng = random.Random(size * 7 + rays)
    for k in range(rays):
        a = 2 * math.pi * (k + rng.uniform(-0.2, 0.2)) / rays
        length = size * rng.uniform(0.36, 0.49)
        side = (math.cos(a + math.pi / 2) * size * 0.035, math.sin(a + math.pi / 2) * size * 0.035)
        tip = (cx + math.cos(a) * length, cy + math.sin(a) * length)
        c.over(colour, mask(w, h, poly([(cx + side[0], cy + side[1]), tip, (cx - side[0], cy - side[1])]), blur=0.8) * 0.8)
    c.over(core, np.clip(1 - radial(w, h, cx, cy, size * 0.3), 0, 1) ** 1.5)
    return c.image()


def draw_dust(size, seed):
    """A soft puff of stone dust."""
    w = h = size
    cx = cy = size / 2
    rng = random.Random(seed)
    c = Canvas(w, h)
    puffs = [circle(cx + rng.uniform(-0.2, 0.2) * size, cy + rng.uniform(-0.2, 0.2) * size, rng.uniform(0.12, 0.22) * size)
             for _ in range(9)]
    m = mask(w, h, union(*puffs), blur=size * 0.05)
    c.over(lit_gradient(w, h, cx, cy, (250, 246, 236), (214, 204, 190), (160, 150, 138), size * 0.4), m * 0.85)
    return c.image()


def draw_sparkle(size=80):
    w = h = size
    cx = cy = size / 2
    c = Canvas(w, h)
    c.over((255, 230, 130), np.clip(1 - radial(w, h, cx, cy, size * 0.42), 0, 1) ** 2 * 0.7)
    for k, (l, t) in enumerate([(0.48, 0.06), (0.3, 0.045)]):
        for j in range(4):
            a = math.pi / 2 * j + (math.pi / 4 if k else 0)
            tip = (cx + math.cos(a) * size * l, cy + math.sin(a) * size * l)
            side = (math.cos(a + math.pi / 2) * size * t, math.sin(a + math.pi / 2) * size * t)
            c.over((255, 252, 230), mask(w, h, poly([(cx + side[0], cy + side[1]), tip, (cx - side[0], cy - side[1])])))
    return c.image()


# Covers.

def draw_cloud(seed):
    """A puffy cloud over the whole cell: the piece under it is out of reach."""
    w, h = 84, 76
    cx, cy = 42.0, 39.0
    rng = random.Random(seed)
    puffs = [circle(cx, cy + 2, 22)]
    for k in range(8):
        a = 2 * math.pi * k / 8 + rng.uniform(-0.25, 0.25)
        r = rng.uniform(15, 19)
        puffs.append(circle(cx + math.cos(a) * 20 * 1.15, cy + math.sin(a) * 17, r * (0.85 if math.sin(a) > 0.3 else 1.0)))
    shape = union(*puffs)
    c = Canvas(w, h)
    c.over((30, 40, 70), grow(w, h, shifted(shape, 2, 3), 0, 2.5) * 0.35)
    c.over((150, 170, 206), mask(w, h, shape))
    inner = grow_inner(w, h, shape, 1.5)
    c.over(lit_gradient(w, h, cx, cy, (255, 255, 255), (236, 242, 252), (178, 194, 224), 34), inner)
    for k in range(5):  # soft highlights on the upper puffs
        a = math.radians(-160 + 35 * k)
        x, y = cx + math.cos(a) * 16, cy + math.sin(a) * 12 - 2
        c.over((255, 255, 255), mask(w, h, circle(x, y, rng.uniform(6, 9)), blur=2.5) * inner * 0.75)
    # The folds between the puffs, faint.
    for k in range(4):
        a = math.radians(20 + 40 * k)
        x, y = cx + math.cos(a) * 14, cy + math.sin(a) * 12
        c.over((160, 176, 210), mask(w, h, circle(x, y, 9), blur=3.5) * inner * 0.35)
    return c.image()


def rope_band(c, p1, p2, thick, seed):
    w, h = c.w, c.h
    tones = ((236, 204, 150), (196, 150, 92), (120, 84, 44))
    c.over((20, 16, 10), grow(w, h, shifted(band(p1, p2, thick), 1.5, 2.2), 0, 1.5) * 0.45)
    c.over(shade(tones[2], 0.85), mask(w, h, band(p1, p2, thick)))
    inner = mask(w, h, band(p1, p2, thick - 1.3))
    xs, ys = grid(w, h)
    (x1, y1), (x2, y2) = p1, p2
    L = math.hypot(x2 - x1, y2 - y1)
    ux, uy = (x2 - x1) / L, (y2 - y1) / L
    u = (xs - x1) * ux + (ys - y1) * uy
    v = (xs - x1) * -uy + (ys - y1) * ux
    twist = 0.5 + 0.5 * np.sin((u * 0.9 + v * 1.3))  # the strands wind round the rope
    across = np.clip(0.5 - v / (thick * 2.2), 0, 1)
    colour = mix(mix(tones[2], tones[1], np.clip(twist * 1.6, 0, 1)), tones[0], np.clip(twist - 0.55, 0, 1) * across)
    c.over(colour, inner)


def draw_rope(strands):
    """A rope tied across the cell (two crossed for a double rope), pinning the piece."""
    w, h = 72, 62
    c = Canvas(w, h)
    rope_band(c, (10, 12), (62, 50), 5.2, 1)
    if strands == 2:
        rope_band(c, (62, 12), (10, 50), 5.2, 2)
        knot = ellipse(36, 31, 8.5, 7)
        c.over((90, 60, 30), mask(w, h, knot))
        c.over(lit_gradient(w, h, 36, 31, (236, 200, 140), (190, 140, 80), (120, 80, 40), 8), grow_inner(w, h, knot, 1.2))
    return c.image()


def draw_fibre(seed):
    w, h = 18, 18
    rng = random.Random(seed)
    c = Canvas(w, h)
    a = rng.uniform(0, math.pi)
    l = rng.uniform(4, 7)
    p1 = (9 - math.cos(a) * l, 9 - math.sin(a) * l)
    p2 = (9 + math.cos(a) * l, 9 + math.sin(a) * l)
    c.over((110, 76, 40), mask(w, h, band(p1, p2, 2.0)))
    c.over((214, 172, 110), mask(w, h, band(p1, p2, 1.1)))
    return c.image()


def draw_chunk(seed, size=20):
    """A piece of debris in light grey; nodes tint it to their stone."""
    w = h = size
    cx = cy = size / 2
    rng = random.Random(seed)
    n = rng.randint(5, 7)
    pts = []
    for k in range(n):
        a = 2 * math.pi * k / n + rng.uniform(-0.3, 0.3)
        r = size * rng.uniform(0.26, 0.42)
        pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    c = Canvas(w, h)
    c.over((90, 90, 90), mask(w, h, poly(pts)))
    c.over(lit_gradient(w, h, cx, cy, (255, 255, 255), (214, 214, 214), (150, 150, 150), size * 0.35),
           grow_inner(w, h, poly(pts), 1.0))
    return c.image()


# Blockers.

def rock_points(rng, cx, cy, r, n, wobble):
    return [(cx + math.cos(2 * math.pi * k / n) * r * rng.uniform(1 - wobble, 1 + wobble),
             cy + math.sin(2 * math.pi * k / n) * r * rng.uniform(1 - wobble, 1 + wobble)) for k in range(n)]


def draw_firestone(skin):
    """A dark stone with glowing cracks."""
    w, h = 64, 64
    cx, cy = 32.0, 33.0
    rng = random.Random(400 + skin)
    shape = poly(rock_points(rng, cx, cy, 25, 11, 0.1))
    c = Canvas(w, h)
    inner = lit_body(c, shape, (112, 58, 44), cx, cy, 24, rim=0.45, light=1.6, dark=0.6)
    for _ in range(3 + skin % 2):
        pts = [(cx + rng.uniform(-5, 5), cy + rng.uniform(-5, 5))]
        a = rng.uniform(0, 2 * math.pi)
        for _ in range(3):
            a += rng.uniform(-0.7, 0.7)
            x, y = pts[-1]
            pts.append((x + math.cos(a) * 7, y + math.sin(a) * 7))
        for p, q in zip(pts, pts[1:]):
            c.over((255, 120, 30), mask(w, h, band(p, q, 2.6), blur=1.6) * inner * 0.8)
            c.over((255, 220, 120), mask(w, h, band(p, q, 0.9)) * inner)
    gloss(c, cx - 8, cy - 12, 8, 4, 0.3, inner)
    return c.image()


PLANT_FLOWERS = [(235, 70, 90), (250, 200, 50), (170, 100, 220), (250, 250, 246), (80, 150, 240)]


def draw_plant(skin):
    """A sprout with four leaves and a flower of its own colour."""
    w, h = 64, 64
    c = Canvas(w, h)
    cx, cy = 32.0, 36.0
    green = (76, 170, 72)
    c.over((24, 60, 30), mask(w, h, band((cx, cy + 18), (cx, cy - 8), 2.2)))
    for angle, length in [(-40, 17), (40, 17), (-70, 13), (70, 13)]:
        a = math.radians(angle - 90)
        lx, ly = cx + math.cos(a) * length * 0.6, cy + 8 + math.sin(a) * length * 0.6
        pts = rotated([(lx - length * 0.55, ly), (lx, ly - 5.5), (lx + length * 0.55, ly), (lx, ly + 5.5)], lx, ly, angle - 90 + 90)
        leaf = poly(pts)
        c.over((16, 40, 20), grow(w, h, shifted(leaf, 1, 1.5), 0, 1.0) * 0.4)
        c.over(shade(green, 0.55), mask(w, h, leaf))
        c.over(lit_gradient(w, h, lx, ly, shade(green, 1.5), green, shade(green, 0.75), 9), grow_inner(w, h, leaf, 1.0))
    flower = PLANT_FLOWERS[(skin - 1) % 5]
    fy = cy - 12
    for k in range(6):
        a = 2 * math.pi * k / 6
        petal = ellipse(cx + math.cos(a) * 6.5, fy + math.sin(a) * 6.5, 5, 5)
        c.over(shade(flower, 0.55), mask(w, h, petal))
        c.over(lit_gradient(w, h, cx + math.cos(a) * 6.5, fy + math.sin(a) * 6.5, shade(flower, 1.4), flower,
                            shade(flower, 0.8), 5), grow_inner(w, h, petal, 0.8))
    c.over((250, 210, 60), mask(w, h, circle(cx, fy, 3.6)))
    c.over((255, 250, 200), mask(w, h, circle(cx - 1, fy - 1, 1.5)))
    return c.image()


def draw_black_shell():
    """The obsidian shell of a black chip: the colour it hides shows through its window."""
    w = h = 64
    cx, cy, r = 32.0, 32.0, 27.0
    c = Canvas(w, h)
    c.over((16, 22, 40), mask(w, h, circle(cx + 1.5, cy + 2.5, r), blur=1.6) * 0.38)
    ring = np.clip(mask(w, h, circle(cx, cy, r)) - mask(w, h, circle(cx, cy, 11.5)), 0, 1)
    c.over((14, 14, 20), ring)
    face = np.clip(mask(w, h, circle(cx, cy, r - 2)) - mask(w, h, circle(cx, cy, 13.5)), 0, 1)
    c.over(lit_gradient(w, h, cx, cy, (104, 104, 124), (46, 46, 58), (18, 18, 24), r), face)
    bevel = np.clip(mask(w, h, circle(cx + 0.8, cy + 0.8, 13.5)) - mask(w, h, circle(cx + 0.8, cy + 0.8, 12.2)), 0, 1)
    c.over((150, 150, 170), bevel * 0.6)
    rng = random.Random(301)
    for _ in range(4):
        a = rng.uniform(0, 2 * math.pi)
        p = (cx + math.cos(a) * 15, cy + math.sin(a) * 15)
        q = (cx + math.cos(a + 0.25) * 24, cy + math.sin(a + 0.25) * 24)
        c.over((170, 170, 196), mask(w, h, band(p, q, 0.55)) * face * 0.8)
    gloss(c, cx - 8, cy - 16, 10, 5, 0.5, face)
    return c.image()


def draw_stone_tile(layers, hidden):
    """An engraved slate tile, one ring per layer; a hidden one shows a faint glint."""
    w, h = 72, 62
    cx, cy = 36.0, 31.0
    slate = (86, 168, 156) if not hidden else (154, 116, 200)
    c = Canvas(w, h)
    c.over(shade(slate, 0.5), mask(w, h, poly(hexagon(cx, cy, 33.2, 28.4))))
    face = mask(w, h, poly(hexagon(cx, cy, 31.4, 26.8)))
    c.over(lit_gradient(w, h, cx, cy, shade(slate, 1.45), slate, shade(slate, 0.78), 28), face)
    for k in range(1, layers + 1):
        r = 31.4 - 2.6 * k
        ring = np.clip(mask(w, h, poly(hexagon(cx, cy, r, r * 0.855))) - mask(w, h, poly(hexagon(cx, cy, r - 1.5, (r - 1.5) * 0.855))), 0, 1)
        c.over(shade(slate, 0.55), ring * 0.85)
    if hidden:
        for x, y, s in [(cx + 22, cy - 14, 4.5), (cx - 21, cy + 15, 3.2)]:
            star = [(x + s * px, y + s * py) for px, py in symbol_points("star")]
            c.over((255, 236, 170), mask(w, h, poly(star), blur=0.4) * 0.9)
    return c.image()


# Top pieces.

def draw_phoenix():
    """A fire bird perched over the piece, its flaming wings spread round the piece's top."""
    w, h = 76, 70
    cx, cy = 38.0, 38.0
    c = Canvas(w, h)
    for side in (-1, 1):
        for k in range(4):  # long rounded feathers fanning out, the outer ones lower
            a = -90 + side * (38 + k * 22)
            length = 15 - k * 1.5
            fx = cx + math.cos(math.radians(a)) * (20 + length * 0.55)
            fy = cy - 4 + math.sin(math.radians(a)) * (20 + length * 0.55)
            feather = poly(rotated([(fx - length, fy), (fx - length * 0.2, fy - 4.6), (fx + length, fy),
                                    (fx - length * 0.2, fy + 4.6)], fx, fy, a))
            c.over((110, 24, 8), grow(w, h, feather, 1.1))
            c.over(lit_gradient(w, h, fx, fy, (255, 246, 150), (252, 150, 36), (214, 56, 18), length), mask(w, h, feather))
    body = ellipse(cx, cy - 22, 7, 6)
    c.over((110, 24, 8), grow(w, h, body, 1.1))
    c.over(lit_gradient(w, h, cx, cy - 22, (255, 246, 160), (255, 170, 40), (220, 80, 20), 7), mask(w, h, body))
    head = ellipse(cx, cy - 31, 5, 4.6)
    c.over((110, 24, 8), grow(w, h, head, 1.1))
    c.over(lit_gradient(w, h, cx, cy - 31, (255, 250, 190), (255, 196, 60), (230, 110, 30), 5), mask(w, h, head))
    c.over((255, 210, 60), mask(w, h, poly([(cx + 3.5, cy - 32), (cx + 8, cy - 30), (cx + 3.5, cy - 28.5)])))
    c.over((50, 12, 0), mask(w, h, circle(cx + 1.4, cy - 32, 1.0)))
    for x, tip in [(-2.5, -41), (0.5, -43), (3.0, -40)]:  # a crest of flame
        c.over((255, 200, 60), mask(w, h, poly([(cx + x - 1.6, cy - 34), (cx + x - 0.5, cy + tip), (cx + x + 1.6, cy - 34)]), blur=0.4))
    return c.image()


RUNES = [  # segments on a 3 x 3 grid of points (0..2, 0..2), one rune per sign number
    [((1, 0), (1, 2))],
    [((1, 0), (1, 2)), ((0, 1), (2, 1))],
    [((0, 0), (2, 2)), ((2, 0), (0, 2))],
    [((1, 0), (1, 2)), ((1, 0), (2, 1)), ((1, 1), (2, 2))],
    [((0, 2), (1, 0)), ((1, 0), (2, 2)), ((0, 1), (2, 1))],
    [((0, 0), (2, 0)), ((1, 0), (1, 2)), ((0, 2), (2, 2))],
    [((0, 0), (0, 2)), ((0, 1), (2, 0)), ((0, 1), (2, 2))],
    [((0, 0), (1, 1)), ((2, 0), (1, 1)), ((1, 1), (1, 2))],
    [((0, 1), (1, 0)), ((1, 0), (2, 1)), ((2, 1), (1, 2)), ((1, 2), (0, 1))],
    [((0, 0), (2, 0)), ((2, 0), (0, 2)), ((0, 2), (2, 2))],
]


def medallion(c, cx, cy, r, face_colour, rim=GOLD):
    w, h = c.w, c.h
    c.over((16, 22, 40), mask(w, h, circle(cx + 1, cy + 1.6, r), blur=1.2) * 0.45)
    c.over(lit_gradient(w, h, cx, cy, *rim, r), mask(w, h, circle(cx, cy, r)))
    face = mask(w, h, circle(cx, cy, r - 2.2))
    c.over(lit_gradient(w, h, cx, cy, shade(face_colour, 1.5), face_colour, shade(face_colour, 0.7), r), face)
    return face


def rune(c, number, cx, cy, size, colour=(255, 226, 120)):
    w, h = c.w, c.h
    for (a, b) in RUNES[(number - 1) % 10]:
        p = (cx + (a[0] - 1) * size, cy + (a[1] - 1) * size)
        q = (cx + (b[0] - 1) * size, cy + (b[1] - 1) * size)
        c.over(shade(colour, 0.4), mask(w, h, band((p[0] + 0.5, p[1] + 0.6), (q[0] + 0.5, q[1] + 0.6), 1.3)))
        c.over(colour, mask(w, h, band(p, q, 1.1)))


def draw_sign(number):
    """A rune medallion pinned to the lower right of the piece."""
    w, h = 72, 62
    c = Canvas(w, h)
    medallion(c, 52, 44, 12, (110, 64, 180))
    rune(c, number, 52, 44, 5.2)
    return c.image()


def draw_eye():
    """A watching eye on a medallion at the piece's lower left."""
    w, h = 72, 62
    c = Canvas(w, h)
    cx, cy = 20.0, 44.0
    face = medallion(c, cx, cy, 12.5, (40, 110, 120))
    almond = poly([(cx - 9, cy), (cx - 4, cy - 4.8), (cx + 4, cy - 4.8), (cx + 9, cy), (cx + 4, cy + 4.8), (cx - 4, cy + 4.8)])
    c.over((250, 250, 240), mask(w, h, almond))
    c.over((60, 140, 220), mask(w, h, circle(cx, cy, 3.8)) * mask(w, h, almond))
    c.over((10, 20, 40), mask(w, h, circle(cx, cy, 1.8)))
    c.over((255, 255, 255), mask(w, h, circle(cx - 1.2, cy - 1.3, 0.9)))
    return c.image()


# Monoliths.

STONES = [(150, 152, 164), (204, 172, 122), (122, 146, 112)]


def slab(c, stone, cx=36.0, cy=33.0, r=33.0, h_=28.6):
    """A stone slab filling the cell, bevelled, lit from the top left, a little speckled."""
    w, h = c.w, c.h
    outer = poly(hexagon(cx, cy, r, h_))
    c.over((16, 22, 40), grow(w, h, shifted(outer, 1.5, 2.5), 0, 1.8) * 0.45)
    c.over(shade(stone, 0.45), mask(w, h, outer))
    bevel = mask(w, h, poly(hexagon(cx, cy, r - 1.6, h_ - 1.4)))
    c.over(lit_gradient(w, h, cx, cy, shade(stone, 1.35), shade(stone, 0.95), shade(stone, 0.62), r), bevel)
    top = mask(w, h, poly(hexagon(cx - 0.6, cy - 0.8, r - 6.5, h_ - 5.8)))
    c.over(lit_gradient(w, h, cx, cy, shade(stone, 1.25), stone, shade(stone, 0.8), r - 6), top)
    rng = random.Random(sum(stone))
    xs, ys = grid(w, h)
    speck = np.zeros((h, w), np.float32)
    for _ in range(40):
        x, y = rng.uniform(8, w - 8), rng.uniform(8, h - 8)
        speck += np.exp(-((xs - x) ** 2 + (ys - y) ** 2) / 1.2)
    c.over(shade(stone, 0.7), np.clip(speck, 0, 1) * top * 0.35)
    return top


def draw_mono(skin):
    c = Canvas(72, 66)
    slab(c, STONES[skin - 1])
    return c.image()


def draw_cracks(level):
    """Cracks over a slab: a few after one hit, many after two."""
    w, h = 72, 66
    c = Canvas(w, h)
    rng = random.Random(600 + level)
    cx, cy = 36.0, 33.0
    for _ in range(3 if level == 1 else 6):
        pts = [(cx + rng.uniform(-10, 10), cy + rng.uniform(-8, 8))]
        a = rng.uniform(0, 2 * math.pi)
        for _ in range(3 + level):
            a += rng.uniform(-0.8, 0.8)
            x, y = pts[-1]
            pts.append((x + math.cos(a) * 5.5, y + math.sin(a) * 5.5))
        for p, q in zip(pts, pts[1:]):
            c.over((255, 255, 255), mask(w, h, band((p[0] + 0.7, p[1] + 0.7), (q[0] + 0.7, q[1] + 0.7), 0.7)) * 0.35)
            c.over((30, 28, 26), mask(w, h, band(p, q, 0.75)) * 0.85)
    return c.image()


def draw_mono_window():
    """A slab with a clear window in its middle: what the monolith holds shows through."""
    w, h = 72, 66
    c = Canvas(w, h)
    top = slab(c, (150, 170, 190))
    window = mask(w, h, circle(36, 33, 21))
    c.px *= (1 - window * 0.96)[..., None]  # cut the window
    rim = np.clip(mask(w, h, circle(36, 33, 23.5)) - window, 0, 1)
    c.over(lit_gradient(w, h, 36, 33, (230, 240, 250), (150, 170, 190), (80, 96, 120), 22), rim)
    c.over((210, 236, 255), window * 0.28)
    gloss(c, 29, 23, 8, 4, 0.6, window)
    return c.image()


def draw_mono_mark(kind):
    """A small gold badge on a slab: arrows out (it throws its content) or a burst (it explodes)."""
    w, h = 72, 66
    c = Canvas(w, h)
    cx, cy = 54.0, 18.0
    medallion(c, cx, cy, 8.5, (150, 40, 30) if kind >= 4 else (40, 90, 150))
    if kind >= 4:
        star = [(cx + 5.5 * x, cy + 5.5 * y) for x, y in symbol_points("star")]
        c.over((255, 220, 110), mask(w, h, poly(star)))
    else:
        for a in (-1, 1):
            c.over((255, 220, 110), mask(w, h, poly([(cx + a * 1.5, cy - 4), (cx + a * 5.5, cy), (cx + a * 1.5, cy + 4)])))
    return c.image()


def draw_monomega():
    w, h = 72, 66
    c = Canvas(w, h)
    top = slab(c, (74, 72, 92))
    for off in (-9, 9):  # two gold bands
        p, q = (8, 33 + off - 14), (64, 33 + off + 14)
        c.over((120, 80, 10), mask(w, h, band(p, q, 3.2)) * top)
        c.over((250, 206, 90), mask(w, h, band(p, q, 2.0)) * top)
    gem = poly([(36, 24), (44, 33), (36, 42), (28, 33)])
    c.over((90, 10, 20), grow(w, h, gem, 1.2))
    c.over(lit_gradient(w, h, 36, 33, (255, 140, 150), (220, 30, 50), (120, 0, 20), 9), mask(w, h, gem))
    gloss(c, 34, 29, 2.5, 2, 0.8, mask(w, h, gem))
    return c.image()


def draw_monosign(number):
    w, h = 72, 66
    c = Canvas(w, h)
    slab(c, (140, 132, 160))
    medallion(c, 36, 33, 15, (100, 56, 170))
    rune(c, number, 36, 33, 6.5)
    return c.image()


def draw_monomedusa():
    w, h = 72, 66
    c = Canvas(w, h)
    top = slab(c, (118, 142, 120))
    pts = [(36 + 11 * math.sin(t / 6.0 * math.pi * 2) * (1 - t / 14), 14 + t * 2.6) for t in range(15)]
    for p, q in zip(pts, pts[1:]):
        c.over((20, 60, 24), mask(w, h, band(p, q, 3.6)) * top)
        c.over((90, 190, 80), mask(w, h, band(p, q, 2.4)) * top)
    head = ellipse(pts[0][0], pts[0][1], 5, 4)
    c.over((20, 60, 24), grow(w, h, head, 1.0))
    c.over((120, 210, 100), mask(w, h, head))
    c.over((255, 230, 60), mask(w, h, circle(pts[0][0] - 2, pts[0][1] - 1, 1.0)))
    c.over((255, 230, 60), mask(w, h, circle(pts[0][0] + 2, pts[0][1] - 1, 1.0)))
    return c.image()


DOOR_LOCKS = [(240, 190, 60), (200, 206, 218), (214, 64, 52), (70, 120, 214)]


def draw_door(number):
    """A wooden door in a stone frame with a lock in its key's colour."""
    w, h = 72, 66
    c = Canvas(w, h)
    slab(c, (136, 132, 128))
    door = poly([(24, 54), (24, 22), (28, 14), (44, 14), (48, 22), (48, 54)])
    c.over((50, 30, 14), grow(w, h, door, 1.2))
    c.over(lit_gradient(w, h, 36, 34, (196, 138, 80), (150, 96, 48), (96, 58, 26), 20), mask(w, h, door))
    for x in (30, 36, 42):  # planks
        c.over((90, 56, 24), mask(w, h, band((x, 16), (x, 53), 0.5)) * 0.7)
    lock = DOOR_LOCKS[(number - 1) % 4]
    plate = ellipse(36, 36, 5.5, 7)
    c.over(shade(lock, 0.45), grow(w, h, plate, 0.8))
    c.over(lit_gradient(w, h, 36, 36, shade(lock, 1.4), lock, shade(lock, 0.7), 6), mask(w, h, plate))
    c.over((20, 16, 12), mask(w, h, circle(36, 34.5, 1.6)))
    c.over((20, 16, 12), mask(w, h, poly([(35, 35), (37, 35), (37.6, 40), (34.4, 40)])))
    return c.image()


CRYSTALS = [(90, 200, 240), (190, 110, 240)]


def draw_crystal(skin, lights):
    """A cluster of crystal prisms: dim while lights are still needed, glowing at the last."""
    w, h = 64, 64
    c = Canvas(w, h)
    colour = CRYSTALS[skin - 1]
    bright = {1: 1.0, 2: 0.78, 3: 0.6}[min(lights, 3)]
    base = shade(colour, bright)
    if lights == 1:
        c.over(colour, np.clip(1 - radial(w, h, 32, 34, 30), 0, 1) ** 2 * 0.6)
    for x, top, half, tilt in [(21, 20, 6, -12), (43, 22, 6, 12), (32, 8, 8, 0)]:
        pts = rotated([(x - half, 54), (x - half, top + half), (x, top), (x + half, top + half), (x + half, 54)], x, 54, tilt)
        prism = poly(pts)
        c.over((16, 22, 40), grow(w, h, shifted(prism, 1.2, 1.8), 0, 1.2) * 0.35)
        c.over(shade(base, 0.45), mask(w, h, prism))
        face = grow_inner(w, h, prism, 1.0)
        xs, _ = grid(w, h)
        c.over(mix(shade(base, 1.45), shade(base, 0.85), np.clip((xs - x + half) / (2 * half), 0, 1)), face)
        c.over((255, 255, 255), mask(w, h, band((x - half * 0.4, top + half + 2), (x - half * 0.4, 50), 0.8)) * face * 0.5)
    c.over(shade(base, 0.5), mask(w, h, ellipse(32, 55, 18, 4.5)) * 0.6)
    return c.image()



# Collectibles: what the player brings down the board and out at its bottom.

def draw_gem(n):
    """A cut gem in one of the chips' ten colours: a crown of facets over a pointed pavilion."""
    w, h = 64, 64
    c = Canvas(w, h)
    colour = CHIPS[(n - 1) % 10][0]
    cx, cy = 32.0, 30.0
    outline = [(cx - 22, cy - 6), (cx - 12, cy - 17), (cx + 12, cy - 17), (cx + 22, cy - 6), (cx, cy + 24)]
    inner = lit_body(c, poly(outline), colour, cx, cy, 24, rim=0.45, light=1.55, dark=0.6)
    table = [(cx - 9, cy - 6), (cx - 6, cy - 13), (cx + 6, cy - 13), (cx + 9, cy - 6)]
    c.over(shade(colour, 1.7), mask(w, h, poly(table)) * inner)
    for a, b in [((cx - 22, cy - 6), (cx + 22, cy - 6)), ((cx - 9, cy - 6), (cx, cy + 24)), ((cx + 9, cy - 6), (cx, cy + 24)),
                 ((cx - 12, cy - 17), (cx - 9, cy - 6)), ((cx + 12, cy - 17), (cx + 9, cy - 6))]:
        c.over(shade(colour, 0.55), mask(w, h, band(a, b, 0.6)) * inner * 0.8)
    c.over((255, 255, 255), mask(w, h, poly([(cx - 16, cy - 7), (cx - 10, cy - 14), (cx - 7, cy - 14), (cx - 12, cy - 7)])) * 0.55)
    c.over((255, 255, 255), mask(w, h, circle(cx + 6, cy - 10, 1.6), blur=0.6) * 0.9)
    return c.image()


def draw_key(n):
    """An old gold key lying aslant, its bow set with a stone of its door's colour."""
    w, h = 64, 64
    c = Canvas(w, h)
    stone = DOOR_LOCKS[(n - 1) % 4]
    shaft = poly(rotated([(14, 30), (50, 30), (50, 35), (14, 35)], 32, 32, -35))
    bit = poly(rotated([(40, 35), (46, 35), (46, 44), (43, 44), (43, 40), (40, 40)], 32, 32, -35))
    bow_x, bow_y = 22.0, 40.0
    bow = ellipse(bow_x, bow_y, 11, 11)
    union_shape = union(shaft, bit, bow)
    lit_body(c, union_shape, GOLD[1], 32, 32, 26)
    c.over(shade(GOLD[1], 0.5), mask(w, h, ellipse(bow_x, bow_y, 6.5, 6.5)))
    c.over(lit_gradient(w, h, bow_x, bow_y, shade(stone, 1.6), stone, shade(stone, 0.6), 6), mask(w, h, ellipse(bow_x, bow_y, 5.2, 5.2)))
    c.over((255, 255, 255), mask(w, h, circle(bow_x - 1.8, bow_y - 2, 1.3), blur=0.5) * 0.9)
    return c.image()


def draw_chest():
    """A small wooden chest with gold bands and a lock."""
    w, h = 66, 64
    c = Canvas(w, h)
    wood = (150, 88, 40)
    body = poly([(9, 30), (57, 30), (55, 54), (11, 54)])
    lid = union(poly([(9, 31), (9, 24), (57, 24), (57, 31)]), ellipse(33, 24, 24, 10))
    lit_body(c, body, wood, 33, 42, 22)
    lit_body(c, lid, shade(wood, 1.12), 33, 22, 22)
    for x in (17, 49):
        c.over(shade(GOLD[1], 0.55), mask(w, h, band((x, 14), (x, 54), 3.4)))
        c.over(lit_gradient(w, h, x, 34, *GOLD, 20), mask(w, h, band((x, 14), (x, 53), 2.6)))
    c.over(lit_gradient(w, h, 33, 31, *GOLD, 20), mask(w, h, band((10, 31), (56, 31), 1.6)))
    plate = poly([(28, 29), (38, 29), (38, 40), (33, 43), (28, 40)])
    c.over(shade(GOLD[1], 0.5), grow(w, h, plate, 0.8))
    c.over(lit_gradient(w, h, 33, 35, *GOLD, 8), mask(w, h, plate))
    c.over((40, 24, 10), mask(w, h, circle(33, 34, 1.6)))
    c.over((40, 24, 10), mask(w, h, poly([(32.2, 34.5), (33.8, 34.5), (34.4, 39), (31.6, 39)])))
    return c.image()


def draw_swordmedusa():
    """The medusa sword: a bright blade with a gold guard and a serpent-green grip."""
    w, h = 64, 64
    c = Canvas(w, h)
    blade = poly(rotated([(20, 30), (52, 30), (58, 32), (52, 34), (20, 34)], 32, 32, -45))
    lit_body(c, blade, (200, 214, 226), 38, 26, 20, light=1.6)
    guard = poly(rotated([(17, 24), (21, 24), (21, 40), (17, 40)], 32, 32, -45))
    lit_body(c, guard, GOLD[1], 32, 32, 14)
    grip = poly(rotated([(7, 30), (17, 30), (17, 34), (7, 34)], 32, 32, -45))
    lit_body(c, grip, (70, 150, 80), 20, 44, 10)
    c.over(lit_gradient(w, h, 13, 51, *GOLD, 4), mask(w, h, circle(13.2, 50.8, 3.6)))
    c.over((255, 255, 255), mask(w, h, band((34, 30), (50, 14), 0.7)) * 0.6)
    return c.image()


def draw_laureal():
    """A laurel wreath: two curved branches of lit leaves, tied with a red ribbon."""
    w, h = 64, 64
    c = Canvas(w, h)
    leaf_colour = (84, 158, 64)
    for side in (-1, 1):
        for k in range(7):
            a = math.radians(90 + side * (25 + k * 21))
            x, y = 32 + math.cos(a) * 19, 32 + math.sin(a) * 19
            leaf = poly(rotated([(x - 6, y), (x, y - 2.8), (x + 6, y), (x, y + 2.8)], x, y,
                                math.degrees(a) + 90 + side * 35))
            lit_body(c, leaf, shade(leaf_colour, 1.0 + 0.05 * (k % 2)), x, y, 6, shadow=0.25)
    c.over((140, 30, 30), mask(w, h, poly([(28, 49), (32, 52), (27, 60), (24, 58)])))
    c.over((140, 30, 30), mask(w, h, poly([(36, 49), (32, 52), (37, 60), (40, 58)])))
    c.over(lit_gradient(w, h, 32, 51, (240, 110, 100), (200, 50, 50), (120, 20, 20), 4), mask(w, h, circle(32, 51, 3.6)))
    return c.image()


def draw_extra():
    """An extra prize: a golden star medal on a blue ribbon."""
    w, h = 64, 64
    c = Canvas(w, h)
    c.over((30, 60, 130), mask(w, h, poly([(24, 6), (32, 6), (36, 26), (28, 26)])))
    c.over((50, 90, 170), mask(w, h, poly([(40, 6), (32, 6), (28, 26), (36, 26)])))
    medallion(c, 32, 38, 17, (236, 180, 52))
    star = [(32 + math.cos(math.radians(-90 + 36 * i)) * (11 if i % 2 == 0 else 4.6),
             38 + math.sin(math.radians(-90 + 36 * i)) * (11 if i % 2 == 0 else 4.6)) for i in range(10)]
    c.over((150, 92, 14), mask(w, h, poly([(x + 0.6, y + 0.8) for x, y in star])))
    c.over(lit_gradient(w, h, 32, 38, (255, 250, 210), (255, 214, 90), (214, 150, 30), 11), mask(w, h, poly(star)))
    return c.image()


def draw_play():
    """The frames of the play sheet, in order."""
    frames = [("s_input_cell", draw_input_cell()), ("s_bomb_mark", draw_bomb_mark()), ("s_coin", draw_coin()),
              ("s_coin_halo", draw_halo(84, (255, 214, 90), rays=12)), ("s_ring", draw_ring()),
              ("s_tile_beacon", draw_beacon())]
    for n in range(1, 16):
        frames.append(("s_arrow_%d" % n, draw_arrow(chain_colour(n))))
    frames.append(("s_arrow_100", draw_arrow(None, plain=True)))
    for s in range(1, 6):
        frames.append(("s_cloud_%d" % s, draw_cloud(900 + s)))
    frames += [("s_rope_1", draw_rope(1)), ("s_rope_2", draw_rope(2))]
    for s in range(1, 4):
        frames.append(("s_fibre_%d" % s, draw_fibre(800 + s)))
    for s in range(1, 5):
        frames.append(("s_chunk_%d" % s, draw_chunk(700 + s)))
    for s in range(1, 6):
        frames.append(("s_firestone_%d" % s, draw_firestone(s)))
        frames.append(("s_plant_%d" % s, draw_plant(s)))
    frames.append(("s_black_shell", draw_black_shell()))
    for n in range(1, 4):
        frames.append(("s_etile_%d" % n, draw_stone_tile(n, False)))
        frames.append(("s_ehidden_%d" % n, draw_stone_tile(n, True)))
    frames += [("s_phoenix", draw_phoenix()), ("s_eye", draw_eye())]
    for n in range(1, 11):
        frames.append(("s_sign_%d" % n, draw_sign(n)))
        frames.append(("s_monosign_%d" % n, draw_monosign(n)))
    for s in range(1, 4):
        frames.append(("s_mono_slab_%d" % s, draw_mono(s)))
    frames += [("s_mono_crack_1", draw_cracks(1)), ("s_mono_crack_2", draw_cracks(2)),
               ("s_mono_window", draw_mono_window()), ("s_mono_mark_2", draw_mono_mark(2)),
               ("s_mono_mark_4", draw_mono_mark(4)), ("s_monomega", draw_monomega()), ("s_monomedusa", draw_monomedusa())]
    for n in range(1, 5):
        frames.append(("s_door_%d" % n, draw_door(n)))
    for s in range(1, 3):
        for n in range(1, 4):
            frames.append(("s_crystal_%d_%d" % (s, n), draw_crystal(s, n)))
    for n in range(1, 11):
        frames.append(("s_gem_%d" % n, draw_gem(n)))
    for n in range(1, 5):
        frames.append(("s_key_%d" % n, draw_key(n)))
    frames += [("s_chest", draw_chest()), ("s_swordmedusa", draw_swordmedusa()), ("s_laureal", draw_laureal()),
               ("s_extra", draw_extra())]
    frames += [("s_burst", draw_burst(96, 14, (255, 236, 170), (255, 255, 240))),
               ("s_dust", draw_dust(96, 31)), ("s_sparkle", draw_sparkle())]
    return frames


def pack(frames, width, height):
    """Shelf packing, tallest first; the places by name."""
    order = sorted(frames, key=lambda f: (-f[1].size[1], f[0]))
    x = y = shelf = 0
    places = {}
    for name, img in order:
        w, h = img.size
        if x + w > width:
            x, y, shelf = 0, y + shelf + 2, 0
        assert y + h <= height, "the play sheet is full"
        places[name] = (x, y)
        x += w + 2
        shelf = max(shelf, h)
    sheet = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    for name, img in frames:
        sheet.paste(img, places[name])
    return sheet, places


# Hot spots other than the picture's middle.
PLAY_HOT = {"s_cloud_%d" % s: (42, 39) for s in range(1, 6)}
PLAY_HOT.update({"s_arrow_%d" % n: (0, 20) for n in list(range(1, 16)) + [100]})
PLAY_HOT["s_phoenix"] = (38, 38)

PLAY_NODES = """\
-- A node's colour is { a, r, g, b }: the helpers take the tint first and its alpha last.
local function p_data(x, y, scale, angle, r, g, b, a)
  return { x = x or 0, y = y or 0, z = 0, angle = angle or 0, hscale = scale or 1, vscale = scale or 1,
    color = { a or 255, r or 255, g or 255, b or 255 } }
end
local function p_sprite(image, x, y, scale, angle, r, g, b, a)
  return { type = 1, image = image, node_data = p_data(x, y, scale, angle, r, g, b, a) }
end
-- A picture with an effect of its own, running as long as it is shown.
local function p_live(image, fx) local s = p_sprite(image) s.fx = fx return s end
local function p_picture(id, image) NODES[id] = { type = 1, id = id, image = image or id, node_data = p_data() } end
-- A node of pictures: an effect played on it moves the whole, each picture keeps its turn and tint.
local function p_node(id, children) NODES[id] = { type = 0, id = id, node_data = p_data(), children = children } end
local chain_colours = { { 230, 159, 0 }, { 86, 180, 233 }, { 0, 158, 115 }, { 240, 228, 66 }, { 0, 114, 178 },
  { 213, 94, 0 }, { 204, 121, 167 }, { 72, 74, 88 }, { 226, 232, 240 }, { 150, 98, 52 }, { 140, 200, 60 },
  { 0, 170, 170 }, { 245, 130, 160 }, { 150, 110, 220 }, { 250, 200, 120 } }
-- n pieces of debris of one stone: chunks turned and sized each its own way, every fourth one in
-- the second colour.
local function p_debris(pattern, n, stone, second)
  for i = 1, n do
    local c = (i % 4 == 0 and second) or stone
    p_node(string.format(pattern, i), { p_sprite("s_chunk_" .. (i % 4 + 1), 0, 0, 0.6 + (i % 5) * 0.12,
      math.rad(i * 47), c[1], c[2], c[3]) })
  end
end

-- What a chain shows: the mark under its cells, arrows in its colour (set 100 without one) from
-- each cell to the next, a blast's reach, the coins it will leave, the wave of a chip under the
-- pointer.
p_picture("s_input_cell")
-- A mark shares its cell's layer: z 1 draws it over the socket, still under the piece; so with a
-- wave over its chip.
NODES.s_input_cell.node_data.z = 1
local arrow_turn = { -90, 90, -150, -30, 150, 30 }
for s = 1, 16 do
  local set = s < 16 and s or 100
  for d = 1, 6 do
    p_node("s_arrow_" .. set .. "_" .. d, { p_sprite("s_arrow_" .. set, 0, 0, 1, math.rad(arrow_turn[d])) })
  end
end
p_node("s_bomb_mark", { p_live("s_bomb_mark", "s_bomb_mark_pulse") })
p_node("s_chain_coin_fx", { p_live("s_coin_halo", "s_chain_coin_glow"), p_sprite("s_coin", 0, 0, 0.9, 0, 255, 255, 255, 215) })
for i = 1, 15 do
  local c = chain_colours[i]
  p_node("s_chip_wave_" .. i, { p_sprite("s_ring", 0, 0, 1, 0, c[1], c[2], c[3]) })
  NODES["s_chip_wave_" .. i].node_data.z = 1
  p_picture("s_chip_fly_" .. i, "s_chip_" .. ((i - 1) % 10 + 1))
end
-- Coins: on the board, flying off, and the sparkle of a new one.
p_picture("s_coin")
p_picture("s_coin_debris", "s_coin")
p_node("s_coin_create_fx", { p_sprite("s_sparkle") })
-- Covers: clouds and ropes (a rope in a ready chain strains), with what is left of them.
for s = 1, 5 do
  p_picture("s_cloud_" .. s)
  p_picture("s_cloud_" .. s .. "_dis", "s_cloud_" .. s)
end
for a = 1, 2 do
  p_picture("s_rope_" .. a)
  p_node("s_rope_" .. a .. "_shake", { p_live("s_rope_" .. a, "s_rope_shake") })
end
for i = 1, 6 do p_node("s_rope_debris_" .. i, { p_sprite("s_fibre_" .. ((i - 1) % 3 + 1), 0, 0, 1, math.rad(i * 53)) }) end
-- Blockers and their debris.
for s = 1, 5 do
  p_picture("s_firestone_" .. s)
  p_picture("s_plant_" .. s)
end
p_debris("s_firestone_debris_%d", 6, { 120, 66, 50 }, { 255, 150, 60 })
for c = 1, 10 do p_node("s_blackchip_" .. c, { p_sprite("s_chip_" .. c, 0, 0, 0.62), p_sprite("s_black_shell") }) end
p_picture("s_blackchip_dis", "s_black_shell")
p_debris("s_blackchip_debris_%d", 14, { 56, 56, 70 }, { 170, 170, 196 })
-- Tiles under the pieces that the hits break.
for n = 1, 3 do
  p_picture("s_etile_" .. n)
  p_picture("s_ehidden_" .. n)
end
p_node("s_etile_expl", { p_sprite("s_dust", 0, 0, 0.8, 0, 190, 230, 220) })
-- Top pieces.
p_picture("s_phoenix")
p_picture("s_eye")
for n = 1, 10 do
  p_picture("s_sign_" .. n)
  p_picture("s_monosign_" .. n)
end
p_node("s_eye_dis", { p_sprite("s_burst", 0, 0, 0.7, 0, 140, 230, 240) })
-- Monoliths: a slab by skin, cracked by the hits it has taken, marked when it throws its content
-- or explodes; with content, a window on it.
local function p_slab(skin, add)
  local parts = { p_sprite("s_mono_slab_" .. skin) }
  if add == 2 then parts[#parts + 1] = p_sprite("s_mono_crack_1") end
  if add == 1 then parts[#parts + 1] = p_sprite("s_mono_crack_2") end
  return parts
end
for add = 1, 5 do
  for skin = 1, 3 do
    p_node("s_mono_num0_" .. add .. "_" .. skin, p_slab(skin, add))
    for num = 2, 5 do
      local parts = p_slab(skin, add)
      parts[#parts + 1] = p_sprite(num <= 3 and "s_mono_mark_2" or "s_mono_mark_4")
      p_node("s_mono_num" .. num .. "_" .. add .. "_" .. skin, parts)
    end
  end
  local function window(id, content)
    local cracks = p_slab(1, add)
    local parts = { content, p_sprite("s_mono_window") }
    for k = 2, #cracks do parts[#parts + 1] = cracks[k] end
    p_node(id, parts)
  end
  for c = 1, 10 do window("s_mono_" .. add .. "_100_" .. c, p_sprite("s_chip_" .. c, 0, 0, 0.66)) end
  window("s_mono_" .. add .. "_101_0", p_sprite("s_coin", 0, 0, 0.66))
end
p_picture("s_monomega")
p_picture("s_monomedusa")
for n = 1, 4 do p_picture("s_door_" .. n) end
for skin = 1, 2 do
  for num = 1, 5 do p_picture("s_crystal_" .. skin .. "_" .. num, "s_crystal_" .. skin .. "_" .. math.min(num, 3)) end
end
p_node("s_crystal_light_1", { p_sprite("s_sparkle", 0, 0, 1, 0, 150, 230, 255) })
p_node("s_crystal_light_2", { p_sprite("s_sparkle", 0, 0, 1, 0, 220, 160, 255) })
p_debris("s_mono_debris_1_%d", 13, { 150, 152, 164 }, { 204, 172, 122 })
p_debris("s_mono_debris_2_%d", 8, { 150, 152, 164 }, { 122, 146, 112 })
p_debris("s_mono_debris_3_%d", 8, { 204, 172, 122 }, { 150, 152, 164 })
p_debris("s_monomega_debris_%d", 17, { 74, 72, 92 }, { 250, 206, 90 })
p_debris("s_monosign_debris_%d", 17, { 140, 132, 160 }, { 110, 64, 180 })
p_debris("s_monomedusa_debris_%d", 17, { 118, 142, 120 }, { 90, 190, 80 })
p_node("s_mono_expl", { p_sprite("s_dust") })
p_node("s_am_mon23_expl2", { p_sprite("s_burst", 0, 0, 0.9, 0, 255, 220, 140) })
p_node("s_am_mon23_expl3", { p_sprite("s_burst", 0, 0, 1.1, 0, 255, 170, 90) })
-- Collectibles the player brings out at the bottom of the board.
for n = 1, 10 do p_picture("s_gem_" .. n) end
for n = 1, 4 do p_picture("s_key_" .. n) end
for _, id in ipairs({ "s_chest", "s_swordmedusa", "s_laureal", "s_extra" }) do p_picture(id) end
-- A trigger entry changes a cell.
p_node("s_wings_fx_delete", { p_sprite("s_burst", 0, 0, 0.9, 0, 190, 220, 255) })
p_node("s_wings_fx_change", { p_sprite("s_sparkle", 0, 0, 1, 0, 210, 190, 255) })
"""

BOMB_HEADING = [-90, 90, -150, -30, 150, 30]


def lua_curve(keys, kind=None, period=None):
    """A curve of (ms, low, high) keys."""
    data = ", ".join("%g, %g, %g" % k for k in keys)
    extra = ""
    if kind:
        extra += "type = %d, " % kind
    if period:
        extra += "period = %g, " % period
    return "{ %sdata = { %s } }" % (extra, data)


def fx_line(name, lifetime, curves, restarts=0):
    parts = ["%s = %s" % (k, v) for k, v in curves]
    if restarts:
        parts.append("restarts = %d" % restarts)
    return "FX.%s = s_fx(%d, { %s })" % (name, lifetime, ", ".join(parts))


def fade(lifetime, hold=0.5):
    return lua_curve([(0, 255, 255), (int(lifetime * hold), 255, 255), (lifetime, 0, 0)])


def flight(lifetime, start, end, speed, spin):
    """A piece thrown: its heading turns from start to end over its life, it spins, shrinks and
    fades out."""
    motion = "{ type = 2, data = %s }" % lua_curve([(0, start[0], start[1]), (lifetime, end[0], end[1])])
    return [("motion", motion), ("velocity", lua_curve([(0, speed[0], speed[1]), (lifetime, speed[2], speed[3])])),
            ("angle", lua_curve([(0, spin[0], spin[1]), (lifetime, spin[0], spin[1])], kind=2)),
            ("hscale", lua_curve([(0, 1, 1), (lifetime // 6, 1.2, 1.2), (lifetime, 0.7, 0.7)])),
            ("color_a", fade(lifetime, 0.55))]


def shake(lifetime, amplitude, half, turns, wobble=0.0):
    """The board shaken: the velocity swings between +v and -v every half period (a swing of
    amplitude v * half / 4), dying out; its direction turns slowly; a slight turn of the board
    when asked."""
    keys = []
    t, sign = 0, 1
    while t <= lifetime:
        v = 4.0 * amplitude / (half / 1000.0) * (1 - t / lifetime)
        keys.append((t, sign * v, sign * v))
        t += half
        sign = -sign
    curves = [("motion", "{ type = 2, data = %s }" % lua_curve([(0, 20, 40), (lifetime, 20 + 360 * turns, 40 + 360 * turns)])),
              ("velocity", lua_curve(keys))]
    if wobble:
        curves.append(("angle", lua_curve([(0, 0, 0), (lifetime / 4, wobble, wobble), (lifetime / 2, -wobble, -wobble),
                                           (lifetime * 3 / 4, wobble / 2, wobble / 2), (lifetime, 0, 0)])))
    return curves


def play_fx():
    lines = ["-- A piece of a ready chain rocks on its cell; a rope in it strains.",
             fx_line("s_chain_shake", 0, [("angle", lua_curve([(0, 0, 0), (90, -7, -7), (180, 0, 0), (270, 7, 7), (360, 0, 0)], period=0.36))]),
             fx_line("s_rope_shake", 0, [("angle", lua_curve([(0, -3, -3), (100, 3, 3), (200, -3, -3)], period=0.2))]),
             "-- The wave of a chip under the pointer; a blast's reach comes, pulses and goes; coin previews.",
             fx_line("s_chip_wave", 420, [("hscale", lua_curve([(0, 0.85, 0.85), (420, 1.35, 1.35)])),
                                          ("color_a", lua_curve([(0, 230, 230), (420, 0, 0)]))]),
             fx_line("s_bomb_mark_app", 160, [("hscale", lua_curve([(0, 1.3, 1.3), (160, 1, 1)])),
                                              ("color_a", lua_curve([(0, 0, 0), (160, 255, 255)]))]),
             fx_line("s_bomb_mark_dis", 160, [("hscale", lua_curve([(0, 1, 1), (160, 0.8, 0.8)])),
                                              ("color_a", lua_curve([(0, 255, 255), (160, 0, 0)]))]),
             fx_line("s_bomb_mark_pulse", 700, [("color_a", lua_curve([(0, 255, 255), (350, 150, 150), (700, 255, 255)]))],
                     restarts=-1),
             fx_line("s_chain_coin_fx_app", 260, [("hscale", lua_curve([(0, 0.2, 0.2), (180, 1.15, 1.15), (260, 1, 1)])),
                                                  ("color_a", lua_curve([(0, 0, 0), (120, 255, 255)]))]),
             fx_line("s_chain_coin_glow", 900, [("hscale", lua_curve([(0, 0.9, 0.9), (450, 1.1, 1.1), (900, 0.9, 0.9)])),
                                                ("color_a", lua_curve([(0, 130, 130), (450, 240, 240), (900, 130, 130)]))],
                     restarts=-1),
             "-- A new coin pops up in a sparkle.",
             fx_line("s_coin_create_app", 320, [("hscale", lua_curve([(0, 0.2, 0.2), (200, 1.2, 1.2), (320, 1, 1)])),
                                                ("color_a", lua_curve([(0, 0, 0), (120, 255, 255)]))]),
             fx_line("s_coin_create_fx", 500, [("hscale", lua_curve([(0, 0.5, 0.5), (500, 1.6, 1.6)])),
                                               ("angle", lua_curve([(0, 90, 90), (500, 90, 90)], kind=2)),
                                               ("color_a", lua_curve([(0, 255, 255), (500, 0, 0)]))]),
             "-- What a hit leaves: puffs, flashes and bursts that swell and fade."]
    for name, ms, s0, s1 in [("s_cloud_dis", 450, 1.0, 1.5), ("s_blackchip_dis", 350, 1.0, 1.35),
                             ("s_mono_expl", 550, 0.5, 1.7), ("s_am_mon45_expl", 650, 0.4, 2.0),
                             ("g_fly_sign_start", 450, 1.0, 1.6), ("s_wings_fx_delete", 500, 0.4, 1.4),
                             ("s_wings_fx_change", 500, 0.4, 1.3)]:
        lines.append(fx_line(name, ms, [("hscale", lua_curve([(0, s0, s0), (ms, s1, s1)])),
                                        ("color_a", lua_curve([(0, 255, 255), (ms, 0, 0)]))]))
    lines.append(fx_line("s_crystal_light_fx", 700, [("hscale", lua_curve([(0, 0.4, 0.4), (700, 1.4, 1.4)])),
                                                     ("angle", lua_curve([(0, 120, 120), (700, 120, 120)], kind=2)),
                                                     ("color_a", lua_curve([(0, 0, 0), (200, 255, 255), (700, 0, 0)]))]))
    lines.append(fx_line("s_wings_cellapp", 400, [("hscale", lua_curve([(0, 0.6, 0.6), (400, 1, 1)])),
                                                  ("color_a", lua_curve([(0, 0, 0), (400, 255, 255)]))]))
    lines.append("-- A chip flies off the board: up and away in one of eight ways, or thrown from a blast.")
    for i in range(8):
        lo = -160 + 17.5 * i
        end = (-280, -250) if lo + 8.75 < -90 else (70, 100)
        spin = (-360, -180) if end[0] < 0 else (180, 360)
        lines.append(fx_line("s_chip_fly_%d" % (i + 1), 800, flight(800, (lo, lo + 17.5), end, (420, 480, 180, 220), spin)))
    for d, heading in enumerate(BOMB_HEADING):
        lines.append(fx_line("s_chip_fly_bomb_dir_%d" % (d + 1), 650,
                             flight(650, (heading - 10, heading + 10), (heading - 10, heading + 10), (650, 750, 220, 280),
                                    (-420, 420))))
    lines.append("-- A piece of debris flies in one of ten ways, falling as it goes.")
    for i in range(10):
        lo = -180 + 18 * i
        end = (-285, -255) if lo + 9 < -90 else (75, 105)
        ms = 550 + 25 * i
        lines.append(fx_line("s_rope_debris_%d" % (i + 1), ms,
                             flight(ms, (lo, lo + 18), end, (150, 300, 40, 90), (-600, 600))[:4] +
                             [("color_a", fade(ms, 0.6))]))
    lines.append("-- The board shakes under a blast, sways as wings fire, and wobbles while it is mixed.")
    for name, ms, amplitude, half, turns, wobble in [
            ("s_gfeffect_bomb", 500, 6, 45, 0.5, 0), ("s_gfeffect_megabomb", 500, 9, 40, 0.5, 0),
            ("s_gfeffect_lightningstart", 500, 3.5, 35, 1, 0), ("s_gfeffect_flyelboom", 500, 4, 40, 0.5, 0),
            ("s_gfeffect_wings_start", 3000, 4, 250, 1, 0.6), ("s_gfeffect_mix", 2200, 3, 180, 1, 1.5),
            ("s_gfeffect_mix_no_move", 1600, 3, 160, 1, 1.5), ("s_gfeffect_mon45expl", 500, 11, 40, 0.5, 0)]:
        lines.append(fx_line(name, ms, shake(ms, amplitude, half, turns, wobble)))
    lines.append("-- Falls: a piece sets off from rest, goes on at full speed, lands with a squash; a new one drops in "
                 "fading up; a firestone tumbles away below the board.")
    move = "{ type = 1 }"
    lines.append(fx_line("s_falling_0_start", 1000, [("motion", move), ("velocity", lua_curve([(0, 250, 250), (120, 820, 820)]))])
                 .replace("s_fx(1000", "s_fall_fx(1000"))
    lines.append(fx_line("s_falling_1_continue", 1000, [("motion", move), ("velocity", lua_curve([(0, 820, 820)]))])
                 .replace("s_fx(1000", "s_fall_fx(1000"))
    lines.append(fx_line("s_falling_3_new", 1000, [("motion", move), ("velocity", lua_curve([(0, 250, 250), (120, 820, 820)])),
                                                   ("color_a", lua_curve([(0, 0, 0), (90, 255, 255)]))])
                 .replace("s_fx(1000", "s_fall_fx(1000"))
    lines.append(fx_line("s_falling_2_end", 270, [("hscale", lua_curve([(0, 1, 1), (70, 1.1, 1.1), (160, 0.97, 0.97), (270, 1, 1)])),
                                                  ("vscale", lua_curve([(0, 1, 1), (70, 0.84, 0.84), (160, 1.05, 1.05), (270, 1, 1)]))]))
    lines.append(fx_line("s_firestone_drop", 1100, [("motion", "{ type = 2, data = %s }" % lua_curve([(0, 75, 105), (1100, 88, 92)])),
                                                    ("velocity", lua_curve([(0, 60, 90), (1100, 900, 1000)])),
                                                    ("angle", lua_curve([(0, -200, 200), (1100, -200, 200)], kind=2)),
                                                    ("hscale", lua_curve([(0, 1, 1), (1100, 0.8, 0.8)])),
                                                    ("color_a", fade(1100, 0.6))]))
    return "\n".join(lines)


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
-- A fall ends when the piece reaches its cell (or after its lifetime at the latest).
local function s_fall_fx(lifetime, curves)
  local fx = s_fx(lifetime, curves)
  fx.stopflags = 3
  return fx
end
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

    play_frames = draw_play()
    play, places = pack(play_frames, TEX_W, 2 * TEX_H)
    play.save(os.path.join(ROOT, "data", "field", "play.png"), optimize=True)
    play_lines = []
    for name, img in play_frames:
        x, y = places[name]
        w, h = img.size
        hx, hy = PLAY_HOT.get(name, (w // 2, h // 2))
        play_lines.append('IMAGES.%s = { tex = "s_field_play", x = %d, y = %d, w = %d, h = %d, hot_spot = { %d, %d }, '
                          'blend_mode = 2 }' % (name, x, y, w, h, hx, hy))

    draw_backdrop()
    block = ["-- Playing field: art by tools/make_field_art; do not edit by hand.",
             'TEXTURES.s_field = { file = "field/field.png", group = "100" }',
             'TEXTURES.s_field_play = { file = "field/play.png", group = "100" }',
             'TEXTURES.g_back_gold = { file = "field/back_gold.png", group = "100" }',
             'IMAGES.g_back_gold = { tex = "g_back_gold", x = 0, y = 0, w = 1366, h = 768, hot_spot = { 683, 384 }, '
             'blend_mode = 2 }']
    block += lines
    block += play_lines
    block.append("local function s_data() return { x = 0, y = 0, z = 0, angle = 0, hscale = 1, vscale = 1, "
                 "color = { 255, 255, 255, 255 } } end")
    for name, _ in frames:
        block.append('NODES.%s = { type = 1, id = "%s", image = "%s", node_data = s_data() }' % (name, name, name))
    block.append('NODES.g_back_gold = { type = 1, id = "g_back_gold", image = "g_back_gold", node_data = { x = 512, '
                 'y = 384, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }')
    block.append(PLAY_NODES.rstrip("\n"))
    block.append(FX_BLOCK.rstrip("\n"))
    block.append(play_fx())
    block.append("-- End of the playing field.")
    text = "\n".join(block) + "\n"

    replace_block(os.path.join(ROOT, "data", "z_engine.lua"), "-- Playing field: art by tools/make_field_art",
                  "-- End of the playing field.", text)
    print("field art: %d frames, %d on the play sheet" % (len(frames), len(play_frames)))


# ---------------------------------------------------------------------------------------------
# Special pieces and their shows (data/field/specials.png): wings and trans pieces in the ten
# chip colours, the hero powers' marker, bolts and blasts, the eye's mark, the feathers of a wings
# burst, and the nodes and effects of doors, signs, the sword, chests, cover pieces, the trans
# passage and the idle glints (all built from the pieces of both sheets).

def wing_shape(cx, cy, side):
    """A swept wing of three feathers on one side (-1 left, 1 right) of a piece."""
    pts = [(0, 0), (8, -13), (20, -19), (27, -15), (22, -11), (28, -8), (22, -4), (26, -1), (16, 3), (6, 5)]
    return [(cx + side * x * 1.3, cy + y * 1.3) for x, y in pts]


def draw_wings(colour, kind):
    w, h = 104, 68
    c = Canvas(w, h)
    chip = np.asarray(draw_chip(colour, kind), dtype=np.float32) / 255.0
    for side in (-1, 1):
        shape = poly(wing_shape(52 + side * 14, 36, side))
        lit_body(c, shape, (246, 246, 252), 52 + side * 32, 24, 22, rim=0.62, shadow=0.3)
        for x, y in [(21, -16), (26, -9), (24, -3)]:
            vein = poly([(52 + side * 16, 35), (52 + side * (14 + x), 36 + y), (52 + side * (14 + x), 37 + y)])
            c.over((196, 204, 226), mask(w, h, vein, blur=0.4) * 0.7)
    body = Canvas(w, h)
    body.px[2:66, 20:84] = np.dstack([chip[..., :3] * chip[..., 3:], chip[..., 3:]])
    a = body.px[..., 3:]
    c.px[..., :3] = body.px[..., :3] + c.px[..., :3] * (1 - a)
    c.px[..., 3:] = a + c.px[..., 3:] * (1 - a)
    return c.image()


def draw_trans(colour, kind):
    """A portal: a ring in the colour round a swirling well of the same colour that bears the
    chip's symbol, so that the player sees which chain takes it."""
    w = h = 64
    cx = cy = 32.0
    c = Canvas(w, h)
    c.over((16, 22, 40), mask(w, h, circle(cx + 1.5, cy + 2.5, 27), blur=1.6) * 0.38)
    c.over(shade(colour, 0.5), mask(w, h, circle(cx, cy, 27)))
    ring = mask(w, h, circle(cx, cy, 25))
    c.over(lit_gradient(w, h, cx, cy, shade(colour, 1.45), colour, shade(colour, 0.7), 27), ring)
    well = mask(w, h, circle(cx, cy, 19.5))
    xs, ys = grid(w, h)
    ang = np.arctan2(ys - cy, xs - cx)
    rad = np.hypot(xs - cx, ys - cy) / 19.5
    swirl = 0.5 + 0.5 * np.sin(ang * 3 + rad * 7.0)
    deep = mix(shade(colour, 0.62), shade(colour, 1.3), np.clip(swirl * np.clip(1.15 - rad, 0, 1) ** 0.6, 0, 1))
    c.over(deep, well)
    light = (0.299 * colour[0] + 0.587 * colour[1] + 0.114 * colour[2]) > 150
    face = shade(colour, 0.38) if light else (255, 255, 255)
    pts = [(cx + 10.5 * x, cy + 10.5 * y) for x, y in symbol_points(kind)]
    c.over(shade(colour, 0.4), mask(w, h, poly(pts, 0.9, 1.0)) * 0.5 * well)
    c.over(face, mask(w, h, poly(pts)) * well * 0.95)
    gloss(c, cx - 9, cy - 15, 10, 5, 0.55, ring)
    return c.image()


def draw_marker():
    """The aimed strike's mark: a gold ring with four red notches."""
    w, h = 72, 62
    cx, cy = 36.0, 31.0
    c = Canvas(w, h)
    band = np.clip(mask(w, h, circle(cx, cy, 25)) - mask(w, h, circle(cx, cy, 21)), 0, 1)
    c.over((40, 10, 0), np.clip(mask(w, h, circle(cx, cy, 27), blur=2) - mask(w, h, circle(cx, cy, 19), blur=2), 0, 1) * 0.4)
    c.over((255, 210, 70), band)
    for k in range(4):
        a = math.pi / 2 * k
        notch = rotated([(cx + 16, cy - 3), (cx + 29, cy - 3), (cx + 29, cy + 3), (cx + 16, cy + 3)], cx, cy, math.degrees(a))
        c.over((226, 52, 40), mask(w, h, poly(notch)))
    c.over((226, 52, 40), mask(w, h, circle(cx, cy, 3)))
    return c.image()


def draw_bolt():
    """A bright comet heading down: a hot core with a tapering tail upwards (tinted by its node)."""
    w, h = 40, 96
    cx, cy = 20.0, 76.0
    c = Canvas(w, h)
    tail = poly([(cx - 9, cy - 2), (cx, 2), (cx + 9, cy - 2)])
    c.over((255, 255, 255), mask(w, h, tail, blur=2.5) * 0.55)
    c.over((255, 255, 255), mask(w, h, poly([(cx - 4, cy), (cx, 14), (cx + 4, cy)]), blur=1.2) * 0.8)
    c.over((255, 255, 255), np.clip(1 - radial(w, h, cx, cy, 17), 0, 1) ** 1.6)
    return c.image()


def draw_eye_mark():
    """A soft violet glow with a watching eye: a hidden piece shown."""
    w, h = 72, 62
    cx, cy = 36.0, 31.0
    c = Canvas(w, h)
    c.over((170, 110, 255), np.clip(1 - radial(w, h, cx, cy, 30), 0, 1) ** 1.5 * 0.6)
    almond = poly([(cx - 16, cy), (cx - 7, cy - 9), (cx + 7, cy - 9), (cx + 16, cy), (cx + 7, cy + 9), (cx - 7, cy + 9)])
    c.over((250, 248, 255), mask(w, h, almond) * 0.92)
    c.over((120, 70, 210), mask(w, h, circle(cx, cy, 6.5)) * mask(w, h, almond))
    c.over((20, 10, 40), mask(w, h, circle(cx, cy, 3)))
    c.over((255, 255, 255), mask(w, h, circle(cx - 2, cy - 2.2, 1.4)))
    return c.image()


def draw_feather():
    w, h = 24, 48
    c = Canvas(w, h)
    shape = poly([(12, 2), (19, 14), (18, 30), (12, 46), (6, 30), (5, 14)])
    lit_body(c, shape, (250, 250, 255), 12, 20, 16, rim=0.7, shadow=0.25)
    c.over((190, 200, 225), mask(w, h, poly([(11.5, 6), (12.5, 6), (12.5, 44), (11.5, 44)])) * 0.8)
    return c.image()


SPECIAL_NODES = """\
local function q_data(x, y, scale, r, g, b, a)
  return { x = x or 0, y = y or 0, z = 0, angle = 0, hscale = scale or 1, vscale = scale or 1,
    color = { a or 255, r or 255, g or 255, b or 255 } }
end
local function q_sprite(image, x, y, scale, r, g, b, a)
  return { type = 1, image = image, node_data = q_data(x, y, scale, r, g, b, a) }
end
local function q_node(id, children) NODES[id] = { type = 0, id = id, node_data = q_data(), children = children } end
local function q_picture(id, image) NODES[id] = { type = 1, id = id, image = image or id, node_data = q_data() } end
local q_colours = { { 230, 159, 0 }, { 86, 180, 233 }, { 0, 158, 115 }, { 240, 228, 66 }, { 0, 114, 178 },
  { 213, 94, 0 }, { 204, 121, 167 }, { 120, 120, 132 }, { 180, 60, 60 }, { 150, 200, 90 } }
-- Wings and trans pieces.
for n = 1, 10 do q_picture("s_wings_" .. n) q_picture("s_trans_" .. n) end
-- The idle glints over tiles, slate tiles and the last tiles. The last few pulse under their gems:
-- a hexagon of light wider than the cell, so that it shows round the gem that stands over them.
q_node("s_tile_wave", { q_sprite("s_sparkle", 0, 0, 0.8, 255, 236, 150) })
q_node("s_etile_wave", { q_sprite("s_sparkle", 0, 0, 0.8, 200, 220, 255) })
q_node("s_tile_blink", { q_sprite("s_tile_beacon", 0, 0, 1, 255, 214, 70), q_sprite("s_coin_halo", 0, 0, 1.1, 255, 226, 120) })
q_node("s_etile_blink", { q_sprite("s_tile_beacon", 0, 0, 1, 200, 120, 255), q_sprite("s_coin_halo", 0, 0, 1.1, 214, 170, 255) })
-- Doors burst open, signs explode, the sword flies.
for n = 1, 4 do q_node("s_door_open_" .. n, { q_sprite("s_burst", 0, 0, 1, 255, 230, 170), q_sprite("s_door_" .. n) }) end
for n = 1, 10 do q_node("s_sign_" .. n .. "_expl", { q_sprite("s_burst", 0, 0, 1.2, 200, 150, 255), q_sprite("s_monosign_" .. n) }) end
q_node("s_swordmedusa_fly", { q_sprite("s_sparkle", 0, 0, 0.9, 190, 255, 190), q_sprite("s_swordmedusa", 0, 0, 1.2) })
q_node("s_eye_show", { q_sprite("s_eye_mark") })
-- Chests and flying pieces.
q_node("s_chest_show", { q_sprite("s_coin_halo", 0, 0, 1.4, 255, 220, 120), q_sprite("s_chest", 0, 0, 1.2) })
q_node("s_am_flyel_tail_2", { q_sprite("s_bolt", 0, -30, 0.7, 255, 236, 160, 200) })
q_node("s_am_flyel_tail_3", { q_sprite("s_bolt", 0, -30, 0.7, 150, 110, 230, 200) })
-- Cover pieces arriving.
for c = 1, 15 do
  local k = q_colours[(c - 1) % 10 + 1]
  q_node("s_coverel_blackchip_app_" .. c, { q_sprite("s_ring", 0, 0, 1, k[1], k[2], k[3]), q_sprite("s_black_shell") })
end
for add = 0, 5 do
  for skin = 1, 3 do q_node("s_coverel_mono_app_" .. add .. "_" .. skin, { q_sprite("s_dust", 0, 0, 0.9), q_sprite("s_mono_slab_" .. skin) }) end
end
q_node("s_coverel_eye_app", { q_sprite("s_eye_mark") })
for n = 0, 2 do q_node("s_coverel_rope_app_" .. n, { q_sprite("s_rope_" .. math.max(n, 1)) }) end
for skin = 1, 5 do q_node("s_coverel_cloud_app_" .. skin, { q_sprite("s_cloud_" .. skin) }) end
-- Wings fire: a flash, feathers flying out, a ring spreading.
local feathers = {}
for k = 0, 7 do
  local a = k * math.pi / 4
  feathers[#feathers + 1] = { type = 1, image = "s_feather", node_data = { x = math.cos(a) * 34, y = math.sin(a) * 34, z = 0,
    angle = a + math.pi / 2, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
end
q_node("s_wings_fire_1", { q_sprite("s_coin_halo", 0, 0, 1.6, 255, 255, 230) })
q_node("s_wings_fire_2", feathers)
q_node("s_wings_fire_3", { q_sprite("s_ring", 0, 0, 1.4, 255, 246, 200), q_sprite("s_burst", 0, 0, 1.3, 255, 255, 230) })
-- The trans passage: the portal swirls at both ends, pieces to go fade, the calls.
q_node("s_trans_dis_wait", { q_sprite("s_ring", 0, 0, 1.1, 160, 120, 255) })
q_node("s_trans_dis", { q_sprite("s_coin_halo", 0, 0, 1.8, 170, 130, 255), q_sprite("s_ring", 0, 0, 1.2, 220, 200, 255) })
q_node("s_trans_app", { q_sprite("s_coin_halo", 0, 0, 1.8, 170, 130, 255), q_sprite("s_ring", 0, 0, 1.2, 220, 200, 255) })
q_node("s_trans_del", { q_sprite("s_dust", 0, 0, 0.9, 200, 180, 255) })
q_node("s_trans_attention", { q_sprite("s_ring", 0, 0, 1, 220, 200, 255) })
q_node("s_trans_call", { q_sprite("s_ring", 0, 0, 1.1, 255, 230, 120), q_sprite("s_sparkle", 0, 0, 0.8, 255, 240, 180) })
-- Hero powers: the mix's flash and ray, the aimed strike's mark, bolts and blasts of every hero.
q_node("g_h01_fire_lightning", { q_sprite("s_coin_halo", 512, 384, 12, 200, 220, 255, 160) })
q_node("g_h01_fire_ray", { q_sprite("s_bolt", 0, 0, 4, 255, 244, 190) })
q_picture("g_h02_marker", "s_h02_marker")
local hero_tint = { h02 = { 255, 150, 60 }, h03 = { 255, 110, 40 }, h04 = { 255, 220, 90 }, h05 = { 150, 220, 255 },
  h06 = { 255, 90, 60 }, h07 = { 200, 160, 255 } }
for rank = 1, 3 do
  local k = hero_tint.h02
  q_node("g_h02_fire_" .. rank, { q_sprite("s_bolt", 0, -40, 0.8 + 0.2 * rank, k[1], k[2], k[3]) })
  q_node("g_h02_expl_" .. rank, { q_sprite("s_burst", 0, 0, 1.2 + 0.4 * rank, k[1], k[2], k[3]),
    q_sprite("s_dust", 0, 0, 1 + 0.3 * rank) })
end
for _, h in ipairs({ "h03", "h04", "h05", "h06", "h07" }) do
  local k = hero_tint[h]
  local fire = { q_sprite("s_bolt", 0, -40, 1, k[1], k[2], k[3]) }
  if h == "h04" then fire[#fire + 1] = q_sprite("s_coin", 0, 0, 0.8) end
  q_node("g_" .. h .. "_fire", fire)
  q_node("g_" .. h .. "_expl", { q_sprite("s_burst", 0, 0, 1.2, k[1], k[2], k[3]) })
end
"""


def special_fx():
    def pop(name, ms, s0, s1, a0=255, a1=0):
        return fx_line(name, ms, [("hscale", lua_curve([(0, s0, s0), (ms, s1, s1)])),
                                  ("color_a", lua_curve([(0, a0, a0), (ms, a1, a1)]))])

    def move(name, ms, speed):
        return fx_line(name, ms, [("motion", "{ type = 1 }"), ("velocity", lua_curve([(0, speed, speed)]))]) \
            .replace("s_fx(%d" % ms, "s_fall_fx(%d" % ms)

    lines = ["-- Glints run over the tiles and the last ones blink.",
             fx_line("s_tile_wave", 500, [("hscale", lua_curve([(0, 0.3, 0.3), (250, 1, 1), (500, 0.4, 0.4)])),
                                          ("angle", lua_curve([(0, 90, 90), (500, 90, 90)], kind=2)),
                                          ("color_a", lua_curve([(0, 0, 0), (200, 255, 255), (500, 0, 0)]))]),
             fx_line("s_tile_blink", 900, [("hscale", lua_curve([(0, 0.7, 0.7), (450, 1.15, 1.15), (900, 0.7, 0.7)])),
                                           ("color_a", lua_curve([(0, 0, 0), (450, 230, 230), (900, 0, 0)]))]),
             "-- Doors open, signs explode, the sword strikes, the eye shows what is hidden.",
             pop("s_door_open", 700, 1.0, 1.5), pop("s_sign_expl", 1600, 1.0, 1.8),
             fx_line("g_fly_swordmedusa_action", 1200,
                     [("motion", "{ type = 2, data = %s }" % lua_curve([(0, 130, 130), (1200, 130, 130)])),
                      ("velocity", lua_curve([(0, 30, 30), (700, 60, 60), (900, 0, 0)])),
                      ("angle", lua_curve([(0, -20, -20), (700, -20, -20), (900, 40, 40), (1200, 40, 40)], kind=2)),
                      ("color_a", lua_curve([(0, 0, 0), (200, 255, 255), (900, 255, 255), (1200, 0, 0)]))]),
             fx_line("s_eye_show", 7500, [("hscale", lua_curve([(0, 0.6, 0.6), (300, 1.05, 1.05), (7500, 1, 1)])),
                                          ("color_a", lua_curve([(0, 0, 0), (300, 255, 255), (6500, 220, 220), (7500, 0, 0)]))]),
             "-- A chest rises, moves to show itself and fades; its content and the flying pieces fly in.",
             move("s_am_flyel_move_left_chest", 3000, 700), move("s_am_flyel_move_right_chest", 3000, 700),
             fx_line("g_fly_chest_start", 600, [("motion", "{ type = 2, data = %s }" % lua_curve([(0, -90, -90), (600, -90, -90)])),
                                                ("velocity", lua_curve([(0, 260, 260), (600, 40, 40)])),
                                                ("hscale", lua_curve([(0, 0.8, 0.8), (600, 1.2, 1.2)]))])]
    for name, heading, short in [("g_fly_chest_show_right", -30, False), ("g_fly_chest_show_right_short", 10, True),
                                 ("g_fly_chest_show_left", -150, False), ("g_fly_chest_show_left_short", 170, True)]:
        ms = 500 if short else 700
        lines.append(fx_line(name, ms, [("motion", "{ type = 2, data = %s }" % lua_curve([(0, heading, heading), (ms, heading, heading)])),
                                        ("velocity", lua_curve([(0, 220, 220), (ms, 0, 0)])),
                                        ("hscale", lua_curve([(0, 1.2, 1.2), (ms / 2, 1.35, 1.35), (ms, 1.2, 1.2)]))]))
    lines += [pop("g_fly_key_dis", 600, 1.2, 1.6),
              pop("g_levelwin_res_win_boom", 500, 0.5, 1.6),
              fx_line("stop_empty_2000", 2000, [("color_a", lua_curve([(0, 255, 255), (1400, 255, 255), (2000, 0, 0)]))]),
              "-- Cover pieces drop on from above and settle.",
              fx_line("s_coverel_app", 600, [("hscale", lua_curve([(0, 1.6, 1.6), (450, 0.95, 0.95), (600, 1, 1)])),
                                             ("color_a", lua_curve([(0, 0, 0), (300, 255, 255), (500, 255, 255), (600, 0, 0)]))]),
              "-- Wings fire: a flash, feathers thrown out, a ring spreading; the wings lift away.",
              pop("s_wings_fire_1", 1000, 0.4, 1.4, 255, 0),
              fx_line("s_wings_fire_2", 1100, [("hscale", lua_curve([(0, 0.5, 0.5), (1100, 2.2, 2.2)])),
                                               ("angle", lua_curve([(0, 60, 60), (1100, 60, 60)], kind=2)),
                                               ("color_a", lua_curve([(0, 255, 255), (700, 255, 255), (1100, 0, 0)]))]),
              pop("s_wings_fire_3", 700, 0.5, 3.0),
              fx_line("s_wings_fire_dis", 2000, [("motion", "{ type = 2, data = %s }" % lua_curve([(0, -90, -90), (2000, -90, -90)])),
                                                 ("velocity", lua_curve([(0, 0, 0), (2000, 60, 60)])),
                                                 ("color_a", lua_curve([(0, 255, 255), (2000, 0, 0)]))]),
              "-- The trans passage: the board fades out and in, the portals swirl, a piece to go fades.",
              fx_line("s_trans_fx_dis_wait", 600, [("hscale", lua_curve([(0, 1, 1), (300, 0.99, 0.99), (600, 1, 1)]))]),
              fx_line("s_trans_fx_dis", 1950, [("hscale", lua_curve([(0, 1, 1), (1950, 0.85, 0.85)])),
                                               ("color_a", lua_curve([(0, 255, 255), (1200, 255, 255), (1950, 0, 0)]))]),
              fx_line("s_trans_fx_app", 1200, [("hscale", lua_curve([(0, 1.1, 1.1), (1200, 1, 1)])),
                                               ("color_a", lua_curve([(0, 0, 0), (1200, 255, 255)]))]),
              fx_line("s_trans_dis_wait", 0, [("angle", lua_curve([(0, 180, 180)], kind=2)),
                                              ("hscale", lua_curve([(0, 0.9, 0.9), (300, 1.1, 1.1), (600, 0.9, 0.9)], period=0.6))]),
              fx_line("s_trans_dis", 1900, [("angle", lua_curve([(0, 360, 360), (1900, 360, 360)], kind=2)),
                                            ("hscale", lua_curve([(0, 0.3, 0.3), (900, 1.3, 1.3), (1900, 0.2, 0.2)])),
                                            ("color_a", lua_curve([(0, 0, 0), (300, 255, 255), (1900, 0, 0)]))]),
              pop("s_trans_del", 1000, 0.6, 1.6),
              pop("s_trans_del_dis", 1000, 1.0, 0.3),
              "-- Hero powers: the mix's flash, ray and swaps; bolts and blasts; the mark pulses.",
              fx_line("g_h01_fire_lightning", 700, [("color_a", lua_curve([(0, 0, 0), (120, 255, 255), (700, 0, 0)]))]),
              fx_line("g_h01_fire_ray", 1200, [("motion", "{ type = 2, data = %s }" % lua_curve([(0, 110, 110), (1200, 110, 110)])),
                                               ("velocity", lua_curve([(0, 900, 900)])),
                                               ("color_a", lua_curve([(0, 255, 255), (900, 255, 255), (1200, 0, 0)]))]),
              pop("g_h01_fire_el_dis", 1600, 1.0, 0.2),
              fx_line("g_h01_fire_el_app", 600, [("hscale", lua_curve([(0, 0.2, 0.2), (400, 1.15, 1.15), (600, 1, 1)])),
                                                 ("color_a", lua_curve([(0, 0, 0), (250, 255, 255)]))]),
              move("g_h02_fire", 3000, 1400),
              move("s_coin_fly", 3000, 1100)]
    return "\n".join(lines)


def build_specials():
    frames = []
    for i, (colour, kind) in enumerate(CHIPS):
        frames.append(("s_wings_%d" % (i + 1), draw_wings(colour, kind)))
        frames.append(("s_trans_%d" % (i + 1), draw_trans(colour, kind)))
    frames += [("s_h02_marker", draw_marker()), ("s_bolt", draw_bolt()), ("s_eye_mark", draw_eye_mark()),
               ("s_feather", draw_feather())]
    sheet, places = pack(frames, TEX_W, TEX_H // 2)
    sheet.save(os.path.join(ROOT, "data", "field", "specials.png"), optimize=True)
    block = ["-- Special field pieces: art by tools/make_field_art; do not edit by hand.",
             'TEXTURES.s_field_specials = { file = "field/specials.png", group = "100" }']
    for name, img in frames:
        x, y = places[name]
        w, h = img.size
        block.append('IMAGES.%s = { tex = "s_field_specials", x = %d, y = %d, w = %d, h = %d, hot_spot = { %d, %d }, '
                     'blend_mode = 2 }' % (name, x, y, w, h, w // 2, h // 2 if name != "s_bolt" else 76))
    # Its helpers stay inside the block: the data file's main chunk has a bound on its locals.
    block.append("do")
    block.append(SPECIAL_NODES.rstrip("\n"))
    block.append(FX_BLOCK.split("-- The board fades in")[0].rstrip("\n"))
    block.append(special_fx())
    block.append("end")
    block.append("-- End of the special field pieces.")
    replace_block(os.path.join(ROOT, "data", "z_engine.lua"), "-- Special field pieces: art by tools/make_field_art",
                  "-- End of the special field pieces.", "\n".join(block) + "\n")
    print("special field art: %d frames" % len(frames))
# Blasts: bombs with their burning fuses, lightnings and their fire balls, the hint, the no-moves
# notice and re-deal, and the large monoliths' bursts and sparks (data/field/blast.png, a block
# of data/z_engine.lua of its own). The sparks' flights and bursts serve every flying element.

BLAST_W, BLAST_H = 1024, 512
# Screen headings of the board's directions 0..5, in degrees (y down).
DIR_HEADING = [-90, 90, -150, -30, 150, 30]
# The lightning sets by add 1..5.
LIGHTNING_SETS = {1: (0, 1), 2: (2, 5), 3: (3, 4), 4: (2, 3, 4, 5), 5: (0, 1, 2, 3, 4, 5)}


def flame(c, x, y, height, lean, flicker):
    """A fuse flame standing on (x, y): a red outer tongue, a yellow one, a white core."""
    w, h = c.w, c.h
    for scale, colour, alpha in [(1.0, (240, 90, 30), 0.9), (0.72, (255, 196, 60), 0.95), (0.4, (255, 250, 220), 1.0)]:
        ht = height * scale
        wd = 5.2 * scale + flicker
        tip = (x + lean * scale, y - ht)
        pts = [(x - wd, y - ht * 0.15), (x - wd * 0.7, y - ht * 0.55), tip, (x + wd * 0.7, y - ht * 0.55),
               (x + wd, y - ht * 0.15), (x + wd * 0.5, y + 2 * scale), (x - wd * 0.5, y + 2 * scale)]
        c.over(colour, mask(w, h, poly(pts), blur=0.7) * alpha)
    c.over((255, 200, 90), np.clip(1 - radial(w, h, x, y - height * 0.3, height * 1.1), 0, 1) ** 2 * 0.45)


def draw_bomb_frames(mega):
    """The bomb as an eight-frame strip: a round iron bomb (the megabomb bigger, crimson, with two
    gold bands and rivets) whose fuse burns with a flickering flame."""
    fw, fh = (80, 88) if mega else (64, 72)
    rng = random.Random(61 if mega else 60)
    strip = Image.new("RGBA", (fw * 8, fh), (0, 0, 0, 0))
    r = 30.0 if mega else 23.0
    cx, cy = fw / 2 - 2, fh - r - 6
    body_colour = (150, 40, 44) if mega else (64, 70, 92)
    nozzle = (cx + r * 0.55, cy - r * 0.78)
    for f in range(8):
        c = Canvas(fw, fh)
        inner = lit_body(c, circle(cx, cy, r), body_colour, cx, cy, r, rim=0.45, light=1.6, dark=0.55)
        bands = [0.0] if not mega else [-0.38, 0.38]
        for b in bands:
            y = cy + b * r
            band_mask = mask(fw, fh, poly([(cx - r - 2, y - 3.2), (cx + r + 2, y - 3.2), (cx + r + 2, y + 3.2),
                                           (cx - r - 2, y + 3.2)])) * inner
            c.over(lit_gradient(fw, fh, cx, y, *GOLD, r), band_mask)
            if mega:
                for k in range(-3, 4):
                    x = cx + k * r * 0.27
                    c.over((255, 240, 190), mask(fw, fh, circle(x, y, 1.3)) * inner * 0.9)
        gloss(c, cx - r * 0.35, cy - r * 0.45, r * 0.35, r * 0.2, 0.55, inner)
        neck = poly(rotated([(nozzle[0] - 6, nozzle[1] - 4), (nozzle[0] + 6, nozzle[1] - 4), (nozzle[0] + 6, nozzle[1] + 5),
                             (nozzle[0] - 6, nozzle[1] + 5)], nozzle[0], nozzle[1], 35))
        lit_body(c, neck, GOLD[1], nozzle[0], nozzle[1], 8, shadow=0.2)
        # The fuse: a curled cord from the nozzle, shorter in later frames, its end glowing.
        tip_t = 1.0 - f * 0.05
        pts = [(nozzle[0] + 3 + 10 * t * tip_t, nozzle[1] - 4 - 12 * t * tip_t + 4 * math.sin(t * 3.2)) for t in
               np.linspace(0, 1, 9)]
        for a, b in zip(pts, pts[1:]):
            c.over((120, 90, 60), mask(fw, fh, band(a, b, 1.4)))
            c.over((190, 160, 110), mask(fw, fh, band((a[0] - 0.4, a[1] - 0.4), (b[0] - 0.4, b[1] - 0.4), 0.5)) * 0.7)
        tx, ty = pts[-1]
        flame(c, tx, ty, rng.uniform(9, 14), rng.uniform(-3, 3), rng.uniform(-0.6, 0.8))
        strip.paste(c.image(), (f * fw, 0))
    return strip, (nozzle[0] + 3 + 10 * tip_t - fw / 2, nozzle[1] - 4 - 12 * tip_t - fh / 2)


def draw_blast_fire(size=128):
    """A fireball: a white-hot core, a yellow and an orange body, ragged tongues of flame."""
    w = h = size
    cx = cy = size / 2
    c = Canvas(w, h)
    rng = random.Random(71)
    tongues = []
    for k in range(13):
        a = 2 * math.pi * (k + rng.uniform(-0.3, 0.3)) / 13
        length = size * rng.uniform(0.36, 0.47)
        side = size * 0.1
        tongues.append(poly([(cx + math.cos(a + 0.5) * side, cy + math.sin(a + 0.5) * side),
                             (cx + math.cos(a) * length, cy + math.sin(a) * length),
                             (cx + math.cos(a - 0.5) * side, cy + math.sin(a - 0.5) * side)]))
    c.over((200, 60, 20), mask(w, h, union(*tongues), blur=2.0) * 0.85)
    c.over((246, 120, 30), mask(w, h, union(circle(cx, cy, size * 0.3), *tongues[::2]), blur=3.0) * 0.9)
    c.over((255, 206, 80), np.clip(1 - radial(w, h, cx, cy, size * 0.3), 0, 1) ** 0.8)
    c.over((255, 252, 230), np.clip(1 - radial(w, h, cx, cy, size * 0.15), 0, 1) ** 0.9)
    return c.image()


def draw_blast_ring(size=128):
    """A shock wave: a thin bright ring fading inwards; tinted by its node."""
    w = h = size
    cx = cy = size / 2
    c = Canvas(w, h)
    rad = np.hypot(*(np.asarray(g) - size / 2 for g in grid(w, h))) / (size * 0.46)
    c.over((255, 255, 255), np.clip(1 - np.abs(rad - 1) / 0.05, 0, 1) * 0.95)
    c.over((255, 255, 255), np.clip((rad - 0.55) / 0.45, 0, 1) * (rad < 1) * 0.35)
    return c.image()


def bolt(c, p1, p2, rng, width, colour, alpha=1.0, jag=0.22):
    """A jagged electric line from p1 to p2."""
    steps = 6
    pts = [p1]
    dx, dy = p2[0] - p1[0], p2[1] - p1[1]
    length = math.hypot(dx, dy)
    nx, ny = -dy / max(length, 1e-3), dx / max(length, 1e-3)
    for i in range(1, steps):
        t = i / steps
        off = rng.uniform(-jag, jag) * length
        pts.append((p1[0] + dx * t + nx * off, p1[1] + dy * t + ny * off))
    pts.append(p2)
    for a, b in zip(pts, pts[1:]):
        c.over(colour, mask(c.w, c.h, band(a, b, width), blur=width * 0.4) * alpha)


def draw_lightning_orb(size=64):
    """The lightning piece: a violet glass sphere with a bolt of light inside."""
    w = h = size
    cx = cy = size / 2
    r = 22.0
    c = Canvas(w, h)
    c.over((120, 170, 255), np.clip(1 - radial(w, h, cx, cy, size / 2), 0, 1) ** 2 * 0.6)
    inner = lit_body(c, circle(cx, cy, r), (90, 70, 190), cx, cy, r, rim=0.5, light=1.5, dark=0.5)
    c.over((150, 200, 255), np.clip(1 - radial(w, h, cx, cy, r), 0, 1) ** 1.5 * inner * 0.7)
    rng = random.Random(81)
    zig = [(cx - 4, cy - 14), (cx + 3, cy - 3), (cx - 3, cy + 1), (cx + 5, cy + 14)]
    for a, b in zip(zig, zig[1:]):
        c.over((120, 220, 255), mask(w, h, band(a, b, 3.0), blur=1.2) * inner)
        c.over((255, 255, 255), mask(w, h, band(a, b, 1.2)) * inner)
    bolt(c, (cx + 6, cy - 10), (cx + 14, cy + 2), rng, 0.6, (200, 240, 255), 0.6 * 1.0)
    gloss(c, cx - 8, cy - 11, 8, 5, 0.6, inner)
    return c.image()


def draw_lightning_arrow():
    """A small arrow head pointing right, bright cyan with a white edge."""
    w, h = 22, 18
    c = Canvas(w, h)
    head = poly([(3, 2), (20, 9), (3, 16), (8, 9)])
    c.over((30, 60, 140), grow(w, h, head, 0.8, 0.8) * 0.7)
    c.over(lit_gradient(w, h, 10, 9, (230, 250, 255), (90, 200, 255), (40, 110, 220), 9), mask(w, h, head))
    return c.image()


def draw_lightning_ball(size=48):
    """A ball of lightning: a white core in a cyan glow with little arcs round it."""
    w = h = size
    cx = cy = size / 2
    c = Canvas(w, h)
    rng = random.Random(91)
    c.over((80, 170, 255), np.clip(1 - radial(w, h, cx, cy, size / 2), 0, 1) ** 1.6 * 0.9)
    for k in range(6):
        a = 2 * math.pi * k / 6 + rng.uniform(-0.3, 0.3)
        bolt(c, (cx, cy), (cx + math.cos(a) * size * 0.44, cy + math.sin(a) * size * 0.44), rng, 0.7, (210, 240, 255), 0.8)
    c.over((255, 255, 255), np.clip(1 - radial(w, h, cx, cy, size * 0.22), 0, 1) ** 0.7)
    return c.image()


def draw_lightning_trail():
    """The trail behind a ball, tapering away to the left; the ball sits at its right end."""
    w, h = 72, 24
    c = Canvas(w, h)
    xs, ys = grid(w, h)
    t = np.clip(xs / (w - 8), 0, 1)
    half = 2 + 8 * t
    core = np.clip(1 - np.abs(ys - h / 2) / half, 0, 1)
    c.over((90, 170, 255), core ** 1.2 * t * 0.8)
    c.over((230, 248, 255), np.clip(1 - np.abs(ys - h / 2) / (half * 0.35), 0, 1) * t ** 1.5 * 0.9)
    return c.image()


def draw_lightning_flash(size=72):
    """Where a ball lands: a splash of jagged light, thrown forwards (to the right)."""
    w = h = size
    cx, cy = size * 0.4, size / 2
    c = Canvas(w, h)
    rng = random.Random(101)
    c.over((90, 170, 255), np.clip(1 - radial(w, h, cx, cy, size * 0.45), 0, 1) ** 2 * 0.8)
    for k in range(9):
        a = rng.uniform(-1.2, 1.2) if k < 6 else rng.uniform(0, 2 * math.pi)
        length = size * (rng.uniform(0.35, 0.55) if k < 6 else rng.uniform(0.15, 0.3))
        bolt(c, (cx, cy), (cx + math.cos(a) * length, cy + math.sin(a) * length), rng, 0.9, (220, 245, 255))
    c.over((255, 255, 255), np.clip(1 - radial(w, h, cx, cy, size * 0.16), 0, 1))
    return c.image()


def draw_star_burst(size, points, seed):
    """A white star of long and short points round a glowing core; tinted by its node."""
    w = h = size
    cx = cy = size / 2
    c = Canvas(w, h)
    rng = random.Random(seed)
    c.over((255, 255, 255), np.clip(1 - radial(w, h, cx, cy, size / 2), 0, 1) ** 2.2 * 0.7)
    for k in range(points):
        a = 2 * math.pi * k / points + rng.uniform(-0.05, 0.05)
        length = size * (0.48 if k % 2 == 0 else 0.3)
        side = size * 0.045
        c.over((255, 255, 255), mask(w, h, poly([(cx + math.cos(a + math.pi / 2) * side, cy + math.sin(a + math.pi / 2) * side),
                                                 (cx + math.cos(a) * length, cy + math.sin(a) * length),
                                                 (cx - math.cos(a + math.pi / 2) * side, cy - math.sin(a + math.pi / 2) * side)]),
                                       blur=0.7) * 0.9)
    c.over((255, 255, 255), np.clip(1 - radial(w, h, cx, cy, size * 0.16), 0, 1))
    return c.image()


def draw_spark_head(size=36):
    """A comet head: a white point in a soft glow; tinted by its node."""
    w = h = size
    c = Canvas(w, h)
    c.over((255, 255, 255), np.clip(1 - radial(w, h, size / 2, size / 2, size / 2), 0, 1) ** 2 * 0.8)
    c.over((255, 255, 255), np.clip(1 - radial(w, h, size / 2, size / 2, size * 0.18), 0, 1))
    return c.image()


def draw_blasts():
    frames = []
    bomb, bomb_tip = draw_bomb_frames(False)
    mega, mega_tip = draw_bomb_frames(True)
    frames += [("s_bomb_strip", bomb), ("s_megabomb_strip", mega)]
    frames += [("s_blast_fire", draw_blast_fire()), ("s_blast_ring", draw_blast_ring()),
               ("s_lightning_orb", draw_lightning_orb()), ("s_lightning_arrow", draw_lightning_arrow()),
               ("s_lightning_ball", draw_lightning_ball()), ("s_lightning_trail", draw_lightning_trail()),
               ("s_lightning_flash", draw_lightning_flash()), ("s_star_burst", draw_star_burst(128, 16, 111)),
               ("s_spark_head", draw_spark_head()), ("s_star_small", draw_star_burst(80, 10, 112)),
               ("s_bomb_spark", draw_spark_head(14))]
    return frames, bomb_tip, mega_tip


BLAST_NODES = """\
local function b_data(x, y, scale, angle, r, g, b, a)
  return { x = x or 0, y = y or 0, z = 0, angle = angle or 0, hscale = scale or 1, vscale = scale or 1,
    color = { a or 255, r or 255, g or 255, b or 255 } }
end
local function b_sprite(image, x, y, scale, angle, r, g, b, a)
  return { type = 1, image = image, node_data = b_data(x, y, scale, angle, r, g, b, a) }
end
local function b_node(id, children) NODES[id] = { type = 0, id = id, node_data = b_data(), children = children } end
local heading = { -90, 90, -150, -30, 150, 30 }
-- Bombs: the body with its burning fuse is the main animation; sparks leap from the fuse tip,
-- each part on its own round of points as the frames go by.
COUNTER.s_bomb_fuse = { 0, 0, 0, 7, 0, -10000, 0, 1, false, 70 }
local function bomb(id, strip, tip, size)
  NODES[id .. "_anim"] = { type = 2, id = id .. "_anim", image = strip, counter = "s_bomb_fuse", node_data = b_data() }
  NODES[id .. "_spark"] = { type = 1, id = id .. "_spark", image = "s_bomb_spark", node_data = b_data(0, 0, 1, 0, 255, 230, 140) }
  NODES[id .. "_ember"] = { type = 1, id = id .. "_ember", image = "s_bomb_spark", node_data = b_data(0, 0, 0.7, 0, 255, 170, 80) }
  local x, y = tip[1], tip[2]
  NODES[id] = { type = 100, id = id, node_data = b_data(), bomb_node = id .. "_anim", framedata = {
    { node = id .. "_spark", displacement = { { x + 2, y - 4 }, { x + 5, y - 9 }, { x + 9, y - 12 }, { x + 12, y - 10 } } },
    { node = id .. "_ember", displacement = { { x - 2, y - 3 }, { x - 5, y - 7 }, { x - 7, y - 12 } } },
    { node = id .. "_spark", displacement = { { x, y - 6 }, { x + 1, y - 12 }, { x - 1, y - 17 }, { x + 2, y - 21 }, { x, y - 24 } } } } }
end
bomb("s_bomb", "s_bomb_strip", BOMB_TIP, 1)
bomb("s_megabomb", "s_megabomb_strip", MEGA_TIP, 1)
b_node("s_bomb_expl", { b_sprite("s_blast_ring", 0, 0, 1.1, 0, 255, 200, 120), b_sprite("s_blast_fire") })
b_node("s_megabomb_expl", { b_sprite("s_blast_ring", 0, 0, 1.7, 0, 255, 170, 90), b_sprite("s_blast_fire", 0, 0, 1.6),
  b_sprite("s_star_burst", 0, 0, 1.2, 0, 255, 230, 160, 200) })
-- Lightnings: the orb with an arrow out to each direction of its set.
for add, dirs in ipairs(LIGHTNING_SETS) do
  local parts = { { type = 1, image = "s_lightning_orb", fx = "s_lightning_pulse", node_data = b_data() } }
  for _, d in ipairs(dirs) do
    local a = math.rad(heading[d + 1])
    parts[#parts + 1] = b_sprite("s_lightning_arrow", math.cos(a) * 24, math.sin(a) * 24, 1, a)
  end
  b_node("s_lightning_" .. add, parts)
end
-- The fire balls, one per direction: a trail behind the ball; where a ball lands, a splash.
for d = 1, 6 do
  local a = math.rad(heading[d])
  b_node("s_lightning_fire_" .. d, { b_sprite("s_lightning_trail", 0, 0, 1, a), b_sprite("s_lightning_ball") })
  b_node("s_lightning_fireland_" .. d, { b_sprite("s_lightning_flash", 0, 0, 1, a) })
end
-- The large monoliths' bursts and sparks, light (num 4) and dark (num 5); the bursts where any
-- flying element lands.
b_node("s_am_mon45_expl4", { b_sprite("s_blast_ring", 0, 0, 1.4, 0, 255, 236, 170), b_sprite("s_star_burst", 0, 0, 1, 0, 255, 240, 190) })
b_node("s_am_mon45_expl5", { b_sprite("s_blast_ring", 0, 0, 1.4, 0, 170, 120, 255), b_sprite("s_star_burst", 0, 0, 1, 0, 190, 140, 255) })
b_node("s_am_mon45_tail4", { b_sprite("s_spark_head", 0, 0, 1.3, 0, 255, 210, 110), b_sprite("s_spark_head", 0, 0, 0.6) })
b_node("s_am_mon45_tail5", { b_sprite("s_spark_head", 0, 0, 1.3, 0, 160, 100, 255), b_sprite("s_spark_head", 0, 0, 0.6) })
b_node("s_am_flyel_boom_light", { b_sprite("s_star_small", 0, 0, 1, 0, 255, 236, 150), b_sprite("s_blast_ring", 0, 0, 0.6, 0, 255, 240, 200) })
b_node("s_am_flyel_boom_dark", { b_sprite("s_star_small", 0, 0, 1, 0, 180, 130, 255), b_sprite("s_blast_ring", 0, 0, 0.6, 0, 200, 160, 255) })
-- The board has no move left.
NODES.nt_g_int_no_moves = { type = 4, id = "nt_g_int_no_moves", font = "nt_title", text = "No more moves!", h_al = 1, v_al = 1,
  node_data = { x = 512, y = 330, z = 10, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 236, 160 } } }
"""


def blast_fx():
    move = "{ type = 1 }"
    lines = ["-- A blast swells and fades; a lightning's orb throbs.",
             fx_line("s_bomb_expl", 650, [("hscale", lua_curve([(0, 0.35, 0.35), (250, 1.2, 1.2), (650, 1.5, 1.5)])),
                                          ("color_a", lua_curve([(0, 255, 255), (300, 255, 255), (650, 0, 0)]))]),
             fx_line("s_lightning_pulse", 900, [("hscale", lua_curve([(0, 1, 1), (450, 1.08, 1.08), (900, 1, 1)])),
                                                ("color_a", lua_curve([(0, 255, 255), (450, 215, 215), (900, 255, 255)]))],
                     restarts=-1),
             "-- A ball comes out of its lightning, crosses cells at speed and flies off the board.",
             fx_line("s_lightning_fire_move_0_create", 140, [("hscale", lua_curve([(0, 0.2, 0.2), (140, 1, 1)])),
                                                             ("color_a", lua_curve([(0, 0, 0), (100, 255, 255)]))]),
             fx_line("s_lightning_fire_move_1_start", 400, [("motion", move), ("velocity", lua_curve([(0, 500, 500), (60, 900, 900)]))])
             .replace("s_fx(400", "s_fall_fx(400"),
             fx_line("s_lightning_fire_move_2_move", 400, [("motion", move), ("velocity", lua_curve([(0, 950, 950)]))])
             .replace("s_fx(400", "s_fall_fx(400"),
             fx_line("s_lightning_fire_move_3_end", 450, [("motion", move), ("velocity", lua_curve([(0, 950, 950)])),
                                                          ("color_a", fade(450, 0.3))]).replace("s_fx(450", "s_fall_fx(450"),
             fx_line("s_lightning_fireland", 380, [("hscale", lua_curve([(0, 0.6, 0.6), (380, 1.4, 1.4)])),
                                                   ("color_a", lua_curve([(0, 255, 255), (380, 0, 0)]))]),
             "-- The hint: the pieces of a group throb twice.",
             fx_line("s_hint", 900, [("hscale", lua_curve([(0, 1, 1), (200, 1.22, 1.22), (420, 1, 1), (620, 1.14, 1.14), (900, 1, 1)]))]),
             "-- No move left: the notice; the old chips spin away, the new ones pop in.",
             fx_line("nt_g_int_no_moves", 2300, [("hscale", lua_curve([(0, 0.5, 0.5), (300, 1.12, 1.12), (500, 1, 1)])),
                                                 ("color_a", lua_curve([(0, 0, 0), (300, 255, 255), (1800, 255, 255), (2300, 0, 0)]))]),
             fx_line("s_nomove_dis", 900, [("hscale", lua_curve([(0, 1, 1), (250, 1.15, 1.15), (900, 0.1, 0.1)])),
                                           ("angle", lua_curve([(0, 0, 0), (900, 360, 360)], kind=2)),
                                           ("color_a", lua_curve([(0, 255, 255), (500, 255, 255), (900, 0, 0)]))]),
             fx_line("s_nomove_app", 450, [("hscale", lua_curve([(0, 0.1, 0.1), (300, 1.15, 1.15), (450, 1, 1)])),
                                           ("color_a", lua_curve([(0, 0, 0), (200, 255, 255)]))]),
             "-- A flying element or spark arcs to its cell (up to its left or right) and bursts there."]
    for name, direction in [("s_am_flyel_move_left", -60), ("s_am_flyel_move_right", 60)]:
        lines.append("FX.%s = s_fall_fx(3000, { motion = { type = 4, data = { rmin = 0.2, rmax = 0.35, angle_dir = %d, angle_spread = 30 } }, "
                     "velocity = { data = { 0, 420, 420, 400, 700, 700 } }, hscale = { data = { 0, 0.6, 0.6, 200, 1, 1 } } })"
                     % (name, direction))
    lines.append(fx_line("g_levelwin_res_win_boom", 550, [("hscale", lua_curve([(0, 0.3, 0.3), (200, 1.2, 1.2), (550, 1.5, 1.5)])),
                                                          ("color_a", lua_curve([(0, 255, 255), (250, 255, 255), (550, 0, 0)]))]))
    return "\n".join(lines)


def build_blasts():
    frames, bomb_tip, mega_tip = draw_blasts()
    sheet, places = pack(frames, BLAST_W, BLAST_H)
    sheet.save(os.path.join(ROOT, "data", "field", "blast.png"), optimize=True)
    # Its helpers stay local to the block: one chunk holds at most 200 locals.
    block = ["-- Field blasts: art by tools/make_field_art; do not edit by hand.", "do",
             'TEXTURES.s_field_blast = { file = "field/blast.png", group = "100" }']
    for name, img in frames:
        x, y = places[name]
        w, h = img.size
        if name.endswith("_strip"):
            block.append('IMAGES.%s = { tex = "s_field_blast", x = %d, y = %d, w = %d, h = %d, hot_spot = { %d, %d }, '
                         'frames = 8, blend_mode = 2 }' % (name, x, y, w // 8, h, w // 16, h // 2))
        elif name == "s_lightning_trail":
            block.append('IMAGES.%s = { tex = "s_field_blast", x = %d, y = %d, w = %d, h = %d, hot_spot = { %d, %d }, '
                         'blend_mode = 2 }' % (name, x, y, w, h, w - 6, h // 2))
        else:
            block.append('IMAGES.%s = { tex = "s_field_blast", x = %d, y = %d, w = %d, h = %d, hot_spot = { %d, %d }, '
                         'blend_mode = 2 }' % (name, x, y, w, h, w // 2, h // 2))
    sets = ", ".join("{ %s }" % ", ".join(str(d) for d in LIGHTNING_SETS[a]) for a in range(1, 6))
    block.append("local LIGHTNING_SETS = { %s }" % sets)
    block.append("local BOMB_TIP = { %d, %d }" % bomb_tip)
    block.append("local MEGA_TIP = { %d, %d }" % mega_tip)
    block.append("local function s_fx(lifetime, curves)\n  curves.stopflags = lifetime > 0 and 1 or 0\n  curves.lifetime = lifetime\n"
                 "  curves.pos = { -1000, -1000, -1000, -1000 }\n  return curves\nend")
    block.append("local function s_fall_fx(lifetime, curves) local fx = s_fx(lifetime, curves) fx.stopflags = 3 return fx end")
    block.append(BLAST_NODES.rstrip("\n"))
    block.append(blast_fx())
    block.append("end")
    block.append("-- End of the field blasts.")
    replace_block(os.path.join(ROOT, "data", "z_engine.lua"), block[0], block[-1], "\n".join(block) + "\n")
    print("field blasts: %d pictures" % len(frames))


if __name__ == "__main__":
    build()
    build_specials()
    build_blasts()
