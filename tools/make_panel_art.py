#!/usr/bin/python3
"""Draws the in-level interface's art into data/interface/panels.png and writes its block of
data/z_engine.lua (pictures, nodes, buttons, effects, texts):

  the sand glass     brass caps, the glass tube with its shine, golden sand and its red warning
                     look, the sand's surface, bubbles, the gold line and the warning glow
  the menu panel     a wooden plate with its menu and view buttons in three looks each
  the resources panel  its plate, an icon per task type and the completed badge and glow
  the task cards     the card, its highlight, its completed look, the progress bar and 13 kind icons

Deterministic: every random choice comes from seeded generators. Drawn at twice the size and
halved for clean edges; one light from the top left. Run through tools/make_panel_art.
"""
import math
import os
import random

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

from data_block import replace_block
from make_map_art import ROOT, SS, S, big, bleed, mix, pts, shade, shadow_of, small

OUTLINE = (58, 36, 22)
BRASS = (214, 166, 72)
BRASS_DARK = (138, 92, 34)
BRASS_LIGHT = (255, 232, 160)
WOOD = (150, 94, 52)
WOOD_DARK = (92, 54, 28)
SAND = (246, 200, 92)
SAND_DARK = (214, 150, 48)
RED = (222, 64, 44)
GREEN = (72, 178, 70)

rng = random.Random(33)


# --- Painting helpers -----------------------------------------------------------------------------

def vertical(img_w, img_h, top, bottom):
    t = np.linspace(0, 1, img_h, dtype=np.float32)[:, None, None]
    a = np.array(top, np.float32)[None, None, :3]
    b = np.array(bottom, np.float32)[None, None, :3]
    return np.repeat(a + (b - a) * t, img_w, axis=1)


def masked(shape_mask, rgb):
    """An RGBA image of the RGB array inside the mask (L image)."""
    arr = np.dstack([np.clip(rgb, 0, 255), np.asarray(shape_mask, np.float32)]).astype(np.uint8)
    return Image.fromarray(arr, "RGBA")


def rounded(w, h, r, top, bottom, outline=OUTLINE, width=2, shine=0.35):
    """A rounded plate with a vertical gradient, an outline and a soft shine on its upper half."""
    W, H = int(round(S(w))), int(round(S(h)))
    mask = Image.new("L", (W, H), 0)
    ImageDraw.Draw(mask).rounded_rectangle((S(1), S(1), W - S(1) - 1, H - S(1) - 1), S(r), fill=255)
    img = masked(mask, vertical(W, H, top, bottom))
    if shine:
        glow = Image.new("L", (W, H), 0)
        ImageDraw.Draw(glow).rounded_rectangle((S(4), S(3), W - S(4), H // 2), S(max(r - 3, 2)), fill=int(255 * shine))
        glow = glow.filter(ImageFilter.GaussianBlur(S(2)))
        white = Image.new("RGBA", (W, H), (255, 255, 255, 0))
        white.putalpha(Image.fromarray(np.minimum(np.asarray(glow), np.asarray(mask)).astype(np.uint8)))
        img.alpha_composite(white)
    if outline:
        ImageDraw.Draw(img).rounded_rectangle((S(1), S(1), W - S(1) - 1, H - S(1) - 1), S(r),
                                              outline=tuple(outline) + (255,), width=int(S(width)))
    return img


def disc(d, cx, cy, r, colour, outline=OUTLINE, width=1.5):
    d.ellipse((S(cx - r), S(cy - r), S(cx + r), S(cy + r)), fill=tuple(colour[:3]) + (255,),
              outline=tuple(outline) + (255,) if outline else None, width=max(1, int(S(width))))


def ball(img, cx, cy, r, colour, outline=OUTLINE):
    """A shaded sphere: base colour, darker rim, a highlight at the top left."""
    d = ImageDraw.Draw(img)
    disc(d, cx, cy, r, shade(colour, 0.7), outline)
    disc(d, cx - r * 0.08, cy - r * 0.1, r * 0.82, colour, None)
    disc(d, cx - r * 0.35, cy - r * 0.4, r * 0.28, shade(colour, 1.6), None)


def poly(d, points, colour, outline=OUTLINE, width=1.5):
    d.polygon(pts(points), fill=tuple(colour[:3]) + (255,))
    if outline:
        d.line(pts(points + [points[0]]), fill=tuple(outline) + (255,), width=max(1, int(S(width))), joint="curve")


def star_points(cx, cy, r1, r2, n=5, turn=-90):
    out = []
    for i in range(n * 2):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(turn + i * 180 / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def finish(img, shadow=True):
    img = small(img)
    return shadow_of(img, (2, 2), 2, 0.35) if shadow else img


# --- The sand glass ---------------------------------------------------------------------------------

GAUGE = 160
TUBE_W = 40


def cap(w, h, flip):
    img, d = big(w, h)
    # A moulded brass cap: a wide rim and a narrower collar towards the glass.
    rim = rounded(w - 2, h * 0.55, 6, BRASS_LIGHT, BRASS_DARK, width=2)
    collar = rounded(w - 22, h * 0.5, 4, BRASS, BRASS_DARK, width=2, shine=0.2)
    if not flip:
        img.alpha_composite(collar, (S(11), int(S(h * 0.45))))
        img.alpha_composite(rim, (S(1), 0))
    else:
        img.alpha_composite(collar, (S(11), S(1)))
        img.alpha_composite(rim, (S(1), int(S(h * 0.42))))
    d = ImageDraw.Draw(img)
    # Rivets along the rim.
    y = h * 0.27 if not flip else h * 0.42 + h * 0.27
    for i in range(5):
        x = 10 + i * (w - 20) / 4
        disc(d, x, y, 2.6, BRASS_LIGHT, BRASS_DARK, 1)
    return finish(img)


def glass():
    w, h = TUBE_W + 14, GAUGE + 18
    img, d = big(w, h)
    d.rounded_rectangle((S(2), S(1), S(w - 2), S(h - 1)), S(9), fill=(70, 110, 150, 90),
                        outline=(230, 245, 255, 200), width=int(S(2)))
    return finish(img, False)


def glass_shine():
    w, h = TUBE_W + 14, GAUGE + 18
    img, d = big(w, h)
    d.rounded_rectangle((S(7), S(8), S(13), S(h - 10)), S(3), fill=(255, 255, 255, 120))
    d.rounded_rectangle((S(w - 12), S(14), S(w - 9), S(h - 24)), S(1.5), fill=(255, 255, 255, 70))
    img = img.filter(ImageFilter.GaussianBlur(S(0.8)))
    return small(img)


def sand(light, dark):
    w, h = TUBE_W, GAUGE
    rgb = vertical(S(w), S(h), light, dark)
    grain = np.random.default_rng(5).random((S(h), S(w)))
    rgb = rgb * (0.9 + 0.12 * grain[..., None])
    # Rounder at the sides: darker edges give the column its volume.
    x = np.linspace(-1, 1, S(w))[None, :, None]
    rgb = rgb * (1 - 0.28 * x ** 4)
    mask = Image.new("L", (S(w), S(h)), 255)
    return small(masked(mask, rgb))


def surface(kind):
    w, h = TUBE_W, 10
    img, d = big(w, h)
    if kind == 0:
        d.ellipse((S(0), S(2), S(w), S(8)), fill=shade(SAND, 1.35) + (255,))
        d.ellipse((S(3), S(3), S(w - 3), S(6)), fill=shade(SAND, 1.1) + (255,))
    elif kind == 1:
        for i in range(6):
            x = 4 + i * 6.5
            d.ellipse((S(x), S(4), S(x + 3), S(6)), fill=(255, 246, 210, 200))
    else:
        d.ellipse((S(-2), S(0), S(w + 2), S(10)), fill=(255, 236, 170, 120))
        img = img.filter(ImageFilter.GaussianBlur(S(1.5)))
    return small(img)


def bubble():
    img, d = big(10, 10)
    d.ellipse((S(1), S(1), S(9), S(9)), fill=(255, 250, 225, 90), outline=(255, 255, 255, 220), width=int(S(1)))
    d.ellipse((S(3), S(2.5), S(5), S(4.5)), fill=(255, 255, 255, 255))
    return small(img)


def gold_line():
    w, h = TUBE_W + 20, 12
    img, d = big(w, h)
    d.rounded_rectangle((S(1), S(4), S(w - 1), S(8)), S(2), fill=BRASS + (255,), outline=OUTLINE + (255,), width=int(S(1)))
    poly(d, [(0, 1), (8, 6), (0, 11)], BRASS_LIGHT, OUTLINE, 1)
    poly(d, [(w, 1), (w - 8, 6), (w, 11)], BRASS_LIGHT, OUTLINE, 1)
    for x in range(12, w - 10, 9):
        disc(d, x, 6, 1.2, (255, 255, 220), None)
    return small(img)


def warning_glow():
    w, h = 110, GAUGE + 90
    img = Image.new("L", (w, h), 0)
    ImageDraw.Draw(img).rounded_rectangle((22, 18, w - 22, h - 18), 30, fill=255)
    img = img.filter(ImageFilter.GaussianBlur(12))
    out = Image.new("RGBA", (w, h), (255, 70, 40, 0))
    out.putalpha(img)
    return out


# --- Buttons and plates ------------------------------------------------------------------------------

def button(symbol, look):
    w = h = 56
    top, bottom = {"n": ((120, 196, 240), (40, 104, 180)), "c": ((160, 222, 255), (60, 134, 210)),
                   "p": ((40, 104, 180), (100, 170, 226))}[look]
    img, d = big(w, h)
    disc(d, 28, 28, 26, BRASS_DARK, OUTLINE, 1.5)
    disc(d, 28, 28, 23.5, BRASS, None)
    inner = Image.new("L", (S(w), S(h)), 0)
    ImageDraw.Draw(inner).ellipse((S(9), S(9), S(47), S(47)), fill=255)
    img.alpha_composite(masked(inner, vertical(S(w), S(h), top, bottom)))
    d = ImageDraw.Draw(img)
    d.ellipse((S(9), S(9), S(47), S(47)), outline=OUTLINE + (255,), width=int(S(1.5)))
    d.ellipse((S(14), S(12), S(42), S(28)), fill=(255, 255, 255, 70))
    white = (255, 255, 255, 255)
    dy = 1 if look == "p" else 0
    if symbol == "menu":
        for i in range(3):
            y = 20 + i * 8 + dy
            d.rounded_rectangle((S(18), S(y), S(38), S(y + 4.5)), S(2), fill=white, outline=OUTLINE + (255,), width=int(S(1)))
    else:
        d.ellipse((S(14), S(19 + dy), S(42), S(37 + dy)), fill=white, outline=OUTLINE + (255,), width=int(S(1.5)))
        disc(d, 28, 28 + dy, 6.5, (60, 120, 60), OUTLINE, 1)
        disc(d, 28, 28 + dy, 3, (20, 30, 20), None)
        disc(d, 26, 26 + dy, 1.5, (255, 255, 255), None)
    return finish(img)


def menu_plate():
    img = rounded(156, 70, 16, shade(WOOD, 1.2), WOOD_DARK, width=2, shine=0.25)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((S(6), S(6), S(150), S(64)), S(12), outline=BRASS + (255,), width=int(S(1.5)))
    return finish(img)


def res_plate():
    img = rounded(170, 76, 18, (255, 244, 214), (226, 196, 140), width=2, shine=0.3)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((S(5), S(5), S(165), S(71)), S(14), outline=BRASS + (255,), width=int(S(2)))
    # The icon's well on the left.
    d.ellipse((S(10), S(8), S(70), S(68)), fill=(120, 78, 40, 255), outline=OUTLINE + (255,), width=int(S(1.5)))
    d.ellipse((S(13), S(11), S(67), S(65)), fill=(86, 52, 26, 255))
    return finish(img)


def card(top, bottom):
    img = rounded(168, 58, 12, top, bottom, width=2, shine=0.3)
    d = ImageDraw.Draw(img)
    d.ellipse((S(6), S(5), S(54), S(53)), fill=(255, 255, 255, 70), outline=BRASS_DARK + (255,), width=int(S(1)))
    # The bar's groove.
    d.rounded_rectangle((S(60), S(38), S(160), S(48)), S(4), fill=(70, 46, 28, 255), outline=OUTLINE + (255,), width=int(S(1)))
    return finish(img)


def card_cover():
    img = Image.new("L", (180, 70), 0)
    ImageDraw.Draw(img).rounded_rectangle((6, 6, 174, 64), 14, outline=255, width=5)
    img = img.filter(ImageFilter.GaussianBlur(3))
    out = Image.new("RGBA", img.size, (255, 240, 160, 0))
    out.putalpha(img)
    return out


def bar():
    w, h = 98, 8
    rgb = vertical(S(w), S(h), (150, 236, 110), (40, 150, 40))
    mask = Image.new("L", (S(w), S(h)), 255)
    img = masked(mask, rgb)
    ImageDraw.Draw(img).rectangle((0, 0, S(w), S(2)), fill=(220, 255, 200, 160))
    return small(img)


def badge():
    img, d = big(30, 30)
    disc(d, 15, 15, 13, GREEN, OUTLINE, 1.5)
    disc(d, 13, 12, 5, shade(GREEN, 1.5), None)
    d.line(pts([(8, 15), (13, 20), (22, 9)]), fill=(255, 255, 255, 255), width=int(S(3.2)), joint="curve")
    return finish(img)


def glow(colour, size=96):
    img = Image.new("L", (size, size), 0)
    ImageDraw.Draw(img).ellipse((size * 0.18, size * 0.18, size * 0.82, size * 0.82), fill=255)
    img = img.filter(ImageFilter.GaussianBlur(size / 9))
    out = Image.new("RGBA", (size, size), colour + (0,))
    out.putalpha(img)
    d = ImageDraw.Draw(out)
    c = size / 2
    for i in range(8):
        a = math.radians(i * 45 + 22)
        d.line((c, c, c + math.cos(a) * size * 0.48, c + math.sin(a) * size * 0.48), fill=colour + (120,), width=2)
    return out


# --- Icons (48 x 48) -----------------------------------------------------------------------------------

def icon(painter, size=48):
    img, d = big(size, size)
    painter(img, ImageDraw.Draw(img))
    return finish(img)


def i_tile(img, d):
    # A gold tile: a golden hexagon with a darker bevel and a glint, as the board's gold tiles.
    poly(d, [(12, 8), (36, 8), (46, 24), (36, 40), (12, 40), (2, 24)], (206, 146, 28))
    poly(d, [(15, 12), (33, 12), (41, 24), (33, 36), (15, 36), (7, 24)], (252, 204, 64), None)
    poly(d, [(15, 12), (33, 12), (37, 18), (11, 18)], (255, 232, 140), None)
    d.line(pts([(15, 14), (24, 14)]), fill=(255, 255, 255, 255), width=int(S(2)))
    poly(d, star_points(33, 30, 4, 1.5, 4, 45), (255, 252, 230), None)


def i_grain(img, d):
    # A sheaf of wheat: three ears fanned out over a red band, the farm's emblem on the map.
    for ang in (-24, 0, 24):
        t = math.radians(ang)
        def at(r, off=0.0):
            return (24 + math.sin(t) * r + math.cos(t) * off, 36 - math.cos(t) * r + math.sin(t) * off)
        d.line(pts([at(-8), at(12)]), fill=(150, 110, 30, 255), width=int(S(2)))
        for j in range(4):
            for side in (-1, 1):
                cx, cy = at(14 + j * 5, side * 2.6)
                poly(d, [at(11 + j * 5, side * 0.8), (cx + side * 0.6, cy), at(17 + j * 5, side * 1.4)], (240, 196, 66), OUTLINE, 0.8)
        poly(d, [at(32, -1.5), at(37), at(32, 1.5)], (240, 196, 66), OUTLINE, 0.8)
    d.rounded_rectangle((S(17), S(33), S(31), S(38)), S(2), fill=(200, 70, 50, 255), outline=OUTLINE + (255,), width=int(S(1)))


def i_timber(img, d):
    # Three logs: the woodcutters' emblem on the map.
    for x, y in ((15, 32), (33, 32), (24, 18)):
        d.rounded_rectangle((S(x - 13), S(y - 7), S(x + 9), S(y + 7)), S(7), fill=(170, 110, 60, 255),
                            outline=OUTLINE + (255,), width=int(S(1.3)))
        disc(d, x + 7, y, 6.5, (236, 200, 150), OUTLINE, 1.2)
        d.ellipse((S(x + 4.5), S(y - 2.5), S(x + 9.5), S(y + 2.5)), outline=(170, 110, 60, 255), width=int(S(1)))


def i_cargo(img, d):
    # A crate marked with the harbour's anchor.
    d.rounded_rectangle((S(6), S(10), S(42), S(42)), S(3), fill=(196, 140, 76, 255), outline=OUTLINE + (255,), width=int(S(1.5)))
    for y in (18, 34):
        d.line(pts([(7, y), (41, y)]), fill=(150, 96, 48, 255), width=int(S(1.2)))
    c = (50, 80, 130, 255)
    d.ellipse((S(21.5), S(14), S(26.5), S(19)), outline=c, width=int(S(1.6)))
    d.line(pts([(24, 19), (24, 37)]), fill=c, width=int(S(2.2)))
    d.line(pts([(18, 23), (30, 23)]), fill=c, width=int(S(1.8)))
    d.arc((S(14), S(24), S(34), S(39)), 20, 160, fill=c, width=int(S(2.2)))


def i_gem(img, d):
    # The board's jewel: its cut (crown, table, pointed pavilion) in the white of the palest one.
    # White so that a flying jewel, this icon tinted, takes its own colour.
    crown_l, crown_r = (14, 6), (34, 6)
    girdle_l, girdle_r, point = (4, 17), (44, 17), (24, 44)
    table = [(16, 17), (18.5, 9.5), (29.5, 9.5), (32, 17)]
    poly(d, [girdle_l, crown_l, crown_r, girdle_r, point], (214, 222, 234))
    poly(d, [girdle_l, crown_l, table[1], table[0]], (244, 248, 252), None)
    poly(d, [table[3], table[2], crown_r, girdle_r], (188, 198, 214), None)
    poly(d, [crown_l, crown_r, table[2], table[1]], (232, 238, 246), None)
    poly(d, table, (255, 255, 255), None)
    poly(d, [table[0], table[3], point], (192, 202, 218), None)
    poly(d, [table[3], girdle_r, point], (150, 160, 180), None)
    facet = (96, 104, 124, 255)
    for a, b in ((girdle_l, girdle_r), (table[0], point), (table[3], point), (crown_l, table[0]), (crown_r, table[3])):
        d.line(pts([a, b]), fill=facet, width=int(S(1.1)))
    rim = [girdle_l, crown_l, crown_r, girdle_r, point]
    d.line(pts(rim + [rim[0]]), fill=OUTLINE + (255,), width=int(S(1.5)), joint="curve")


def i_gold(img, d):
    for k, (x, y) in enumerate(((16, 30), (32, 30), (24, 20))):
        disc(d, x, y, 11, (200, 140, 30), OUTLINE, 1.3)
        disc(d, x - 1, y - 1, 8.5, (252, 206, 70), None)
        disc(d, x - 4, y - 4, 2.5, (255, 244, 190), None)


def i_phoenix(img, d):
    for a, c in ((-40, (240, 120, 30)), (0, (252, 190, 40)), (40, (240, 120, 30))):
        x = 24 + math.sin(math.radians(a)) * 14
        poly(d, [(24, 34), (x - 6, 8 + abs(a) * 0.2), (x + 6, 8 + abs(a) * 0.2)], c)
    disc(d, 24, 32, 8, (230, 70, 30), OUTLINE, 1.3)
    disc(d, 22, 30, 2, (255, 230, 160), None)


def i_ehidden(img, d):
    # A heart locked in a stone (the hidden weapon's treasure).
    poly(d, [(6, 12), (42, 12), (44, 40), (4, 40)], (150, 146, 150))
    disc(d, 19, 23, 7, (220, 50, 70), OUTLINE, 1.2)
    disc(d, 29, 23, 7, (220, 50, 70), OUTLINE, 1.2)
    poly(d, [(12.5, 25), (35.5, 25), (24, 37)], (220, 50, 70), None)
    disc(d, 17, 20, 2, (255, 200, 200), None)


def i_plant(img, d):
    d.line(pts([(24, 44), (24, 22)]), fill=(40, 120, 40, 255), width=int(S(3)))
    poly(d, [(24, 34), (12, 28), (14, 38)], (70, 170, 60))
    poly(d, [(24, 30), (36, 24), (34, 34)], (70, 170, 60))
    for i in range(6):
        a = math.radians(i * 60)
        disc(d, 24 + math.cos(a) * 7, 16 + math.sin(a) * 7, 5.5, (240, 90, 120), OUTLINE, 1)
    disc(d, 24, 16, 4.5, (255, 220, 80), OUTLINE, 1)


def i_laureal(img, d):
    for side in (-1, 1):
        for k in range(5):
            a = math.radians(200 + k * 28) if side < 0 else math.radians(-20 - k * 28)
            x, y = 24 + math.cos(a) * 15, 26 - math.sin(a) * 15
            d.ellipse((S(x - 5), S(y - 3), S(x + 5), S(y + 3)), fill=(90, 170, 70, 255), outline=OUTLINE + (255,), width=int(S(1)))
    poly(d, star_points(24, 24, 9, 4), (252, 206, 70))


def i_extra(img, d):
    # A puzzle piece.
    d.rounded_rectangle((S(8), S(14), S(36), S(42)), S(3), fill=(160, 110, 220, 255), outline=OUTLINE + (255,), width=int(S(1.5)))
    disc(d, 22, 12, 6, (160, 110, 220), OUTLINE, 1.5)
    disc(d, 38, 28, 6, (160, 110, 220), OUTLINE, 1.5)
    d.rectangle((S(17), S(14), S(27), S(17)), fill=(160, 110, 220, 255))
    d.rectangle((S(33), S(23), S(36), S(33)), fill=(160, 110, 220, 255))
    d.line(pts([(12, 18), (20, 18)]), fill=(230, 210, 255, 255), width=int(S(2)))


def i_crystal(img, d):
    for x, h, c in ((14, 26, (150, 110, 230)), (34, 24, (120, 90, 210)), (24, 34, (190, 160, 250))):
        poly(d, [(x - 6, 44), (x - 6, 44 - h + 8), (x, 44 - h), (x + 6, 44 - h + 8), (x + 6, 44)], c)
        d.line(pts([(x - 2, 42), (x - 2, 44 - h + 9)]), fill=(255, 255, 255, 150), width=int(S(1.5)))


def i_shell(img, d):
    poly(d, [(24, 42), (4, 20), (10, 10), (24, 6), (38, 10), (44, 20)], (250, 190, 170))
    for x in (12, 18, 24, 30, 36):
        d.line(pts([(24, 40), (x, 9)]), fill=(200, 120, 110, 255), width=int(S(1.3)))
    disc(d, 24, 42, 4, (230, 150, 140), OUTLINE, 1)


def i_hero(img, d):
    poly(d, star_points(24, 25, 20, 9), (252, 206, 70))
    poly(d, star_points(24, 25, 11, 5), (255, 236, 150), None)


def i_monolith(img, d):
    poly(d, [(12, 44), (10, 12), (18, 4), (32, 4), (38, 12), (36, 44)], (140, 136, 150))
    d.line(pts([(18, 14), (24, 24), (20, 34)]), fill=(80, 76, 90, 255), width=int(S(1.5)))
    d.line(pts([(14, 10), (16, 40)]), fill=(190, 186, 200, 255), width=int(S(2)))


def i_chest(img, d):
    d.rounded_rectangle((S(6), S(20), S(42), S(42)), S(3), fill=(160, 96, 44, 255), outline=OUTLINE + (255,), width=int(S(1.5)))
    d.chord((S(6), S(8), S(42), S(32)), 180, 360, fill=(186, 116, 56, 255), outline=OUTLINE + (255,), width=int(S(1.5)))
    d.rectangle((S(6), S(20), S(42), S(24)), fill=BRASS + (255,), outline=OUTLINE + (255,), width=int(S(1)))
    d.rectangle((S(20), S(18), S(28), S(30)), fill=BRASS_LIGHT + (255,), outline=OUTLINE + (255,), width=int(S(1)))


def i_stone(img, d):
    poly(d, [(8, 30), (14, 12), (30, 6), (42, 18), (40, 36), (22, 42)], (120, 50, 30))
    d.line(pts([(14, 24), (22, 20), (28, 28), (36, 22)]), fill=(255, 150, 40, 255), width=int(S(2.5)))
    d.line(pts([(22, 34), (26, 30)]), fill=(255, 200, 60, 255), width=int(S(2)))


def i_bomb(img, d):
    ball(img, 22, 28, 14, (70, 74, 90))
    d = ImageDraw.Draw(img)
    d.line(pts([(30, 16), (36, 8)]), fill=(160, 120, 70, 255), width=int(S(2.5)))
    poly(d, star_points(38, 7, 5, 2, 6), (255, 210, 60), None)


def i_meduza(img, d):
    poly(d, [(12, 44), (10, 14), (18, 6), (30, 6), (38, 14), (36, 44)], (110, 150, 120))
    for x in (14, 20, 26, 32):
        d.arc((S(x - 4), S(2), S(x + 4), S(12)), 180, 360, fill=(50, 110, 60, 255), width=int(S(2)))
    disc(d, 19, 22, 3, (255, 230, 80), OUTLINE, 1)
    disc(d, 29, 22, 3, (255, 230, 80), OUTLINE, 1)


def i_cloud(img, d):
    for x, y, r in ((16, 28, 10), (28, 22, 12), (36, 30, 8), (24, 32, 9)):
        disc(d, x, y, r, (236, 242, 250), (120, 140, 170), 1.3)
    for x, y, r in ((16, 28, 8.5), (28, 22, 10.5), (36, 30, 6.5), (24, 32, 7.5)):
        disc(d, x, y, r, (250, 252, 255), None)


def i_animal(img, d):
    # A small heart-marked beast's paw.
    disc(d, 24, 30, 11, (170, 110, 70), OUTLINE, 1.3)
    for x, y in ((12, 16), (20, 10), (30, 10), (38, 16)):
        disc(d, x, y, 5, (170, 110, 70), OUTLINE, 1.2)
    disc(d, 21, 28, 3.5, (230, 80, 90), None)
    disc(d, 27, 28, 3.5, (230, 80, 90), None)
    poly(d, [(18, 29.5), (30, 29.5), (24, 36)], (230, 80, 90), None)


# --- Packing and the block ----------------------------------------------------------------------------

def pack(pictures, width=1024):
    """Shelf packing, tallest first, 2 px apart."""
    order = sorted(pictures, key=lambda n: -pictures[n].size[1])
    x = y = shelf = 0
    places = {}
    for name in order:
        w, h = pictures[name].size
        if x + w + 2 > width:
            x, y, shelf = 0, y + shelf + 2, 0
        places[name] = (x, y)
        x += w + 2
        shelf = max(shelf, h)
    height = 1
    while height < y + shelf:
        height *= 2
    atlas = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    for name, (px, py) in places.items():
        atlas.alpha_composite(pictures[name], (px, py))
    return atlas, places


def main():
    pics = {}
    hots = {}
    pics["g_int_timer_up"] = cap(84, 30, False)
    pics["g_int_timer_down"] = cap(92, 34, True)
    pics["g_int_timer_glass"] = glass()
    pics["g_int_timer_shine"] = glass_shine()
    pics["g_int_timer_fill_active"] = sand(SAND, SAND_DARK)
    hots["g_int_timer_fill_active"] = (0, 0)
    pics["g_int_timer_fill_warning"] = sand((250, 120, 80), (200, 40, 30))
    hots["g_int_timer_fill_warning"] = (0, 0)
    for i, n in enumerate(("g_int_timer_fill_up", "g_int_timer_fill_up2", "g_int_timer_fill_up_soft")):
        pics[n] = surface(i)
        hots[n] = (0, 5)
    pics["g_int_timer_bubble"] = bubble()
    pics["g_int_timer_gold"] = gold_line()
    pics["g_int_timer_warning_light"] = warning_glow()
    for look in "ncp":
        pics["g_menu_" + look] = button("menu", look)
        pics["g_view_" + look] = button("view", look)
    pics["g_int_menu_plate"] = menu_plate()
    pics["g_int_res_back"] = res_plate()
    pics["g_int_res_icon_completed"] = badge()
    pics["g_int_res_complete_effect"] = glow((255, 226, 120))
    pics["g_int_task_back"] = card((255, 244, 214), (224, 190, 130))
    pics["g_int_task_back_completed"] = card((214, 250, 190), (120, 196, 100))
    pics["g_int_task_cover"] = card_cover()
    pics["g_int_task_progress"] = bar()
    hots["g_int_task_progress"] = (0, 0)
    painters = {"tile": i_tile, "gem": i_gem, "gold": i_gold, "phoenix": i_phoenix, "ehidden": i_ehidden,
                "plant": i_plant, "laureal": i_laureal, "extra": i_extra, "crystal": i_crystal, "shell": i_shell,
                "hero": i_hero, "monolith": i_monolith, "chest": i_chest, "stone": i_stone, "bomb": i_bomb,
                "meduza": i_meduza, "cloud": i_cloud, "animal": i_animal, "grain": i_grain, "timber": i_timber,
                "cargo": i_cargo}
    for name, painter in painters.items():
        pics["g_icon_" + name] = icon(painter)
    atlas, places = pack(pics)
    path = os.path.join(ROOT, "interface", "panels.png")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    bleed(atlas).save(path, optimize=True)

    lines = ["-- In-level interface art: made by tools/make_panel_art.py; do not edit by hand.",
             'TEXTURES.g_int_panels = { file = "interface/panels.png", group = "100" }']
    for name in sorted(pics):
        w, h = pics[name].size
        x, y = places[name]
        hx, hy = hots.get(name, (w // 2, h // 2))
        lines.append('IMAGES.%s = { tex = "g_int_panels", x = %d, y = %d, w = %d, h = %d, hot_spot = { %d, %d }, '
                     'blend_mode = 2 }' % (name, x, y, w, h, hx, hy))
    lines.append("-- End of the in-level interface art.")
    replace_block(os.path.join(ROOT, "z_engine.lua"), lines[0], lines[-1], "\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
