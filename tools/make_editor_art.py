#!/usr/bin/python3
"""Draws the level editor's art and writes its blocks of data/z_engine.lua (textures, images,
nodes, effects) and data/z_game.lua (the layout table "e_main": button templates, the kit, the
element bar's kinds, the tool bars and the open-level window).

data/editor/back.png       "e_back": the editor's workshop backdrop with its two tool panels
data/editor/board.png      "e_gfback": the board picture, every one of the 17 x 11 cells engraved
data/editor/open_back.png  "e_open_back": the open-level window's backdrop with its group headings
data/editor/icons.png      "e_g_*": the icon of every element kind in every colour, side and
                           sub-kind its name takes, cut from the playing field's own art
                           (data/field/*.png) or drawn with the field's drawing code where the
                           field has no picture of its own yet
data/editor/ui.png         the button templates (faces and their cover, select, mark, block and
                           blocked-up looks), the tool symbols, the board cursor and the
                           second-cell pick

Deterministic: the same files every run.
"""
import math
import os
import re
import sys

import numpy as np
from PIL import Image, ImageDraw, ImageFont

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_field_art as fa  # noqa: E402
from data_block import replace_block  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
OUT = os.path.join(ROOT, "data", "editor")
SEED = 44
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
WIDE = 171  # a button entry's x is given 171 pixels right of where it stands

# ---------------------------------------------------------------------------------------------
# The field's pictures, as its block of data/z_engine.lua places them on its textures.


def field_images():
    text = open(os.path.join(ROOT, "data", "z_engine.lua"), encoding="utf-8").read()
    tex = {}
    for name, file in re.findall(r'TEXTURES\.(s_\w+) = \{ file = "([^"]+)"', text):
        tex[name] = Image.open(os.path.join(ROOT, "data", file)).convert("RGBA")
    out = {}
    for name, t, x, y, w, h in re.findall(
            r'IMAGES\.(s_\w+) = \{ tex = "(\w+)", x = (\d+), y = (\d+), w = (\d+), h = (\d+)', text):
        if t in tex:
            x, y, w, h = int(x), int(y), int(w), int(h)
            out[name] = tex[t].crop((x, y, x + w, y + h))
    return out


FIELD = field_images()
ICON = 72  # an icon's place: a cell's width, the pieces centred in it


def place(img, size=ICON):
    """A picture centred on an icon place."""
    out = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    out.alpha_composite(img, ((size - img.width) // 2, (size - img.height) // 2))
    return out


def stack(*imgs):
    out = Image.new("RGBA", (ICON, ICON), (0, 0, 0, 0))
    for img in imgs:
        out.alpha_composite(place(img))
    return out


def tinted(img, factor):
    a = np.asarray(img, dtype=np.float32)
    grey = a[..., :3].mean(axis=2, keepdims=True)
    a[..., :3] = grey + (a[..., :3] - grey) * factor
    return Image.fromarray(np.clip(a, 0, 255).astype(np.uint8), "RGBA")


# ---------------------------------------------------------------------------------------------
# Pieces the field has no picture of yet, drawn with its own helpers (the same light and rims).

def colour_of(add):
    return fa.CHIPS[(add - 1) % 10][0] if add >= 1 else (176, 180, 192)


def canvas():
    return fa.Canvas(ICON, ICON)


def draw_any_chip():
    c = canvas()
    cx = cy = 36.0
    inner = fa.lit_body(c, fa.circle(cx, cy, 26), (150, 150, 160), cx, cy, 26)
    for i in range(4):  # four colour quarters: any colour
        a0 = -90 + 90 * i
        pts = [(cx, cy)] + [(cx + 23 * math.cos(math.radians(a0 + 90 * k / 12)),
                             cy + 23 * math.sin(math.radians(a0 + 90 * k / 12))) for k in range(13)]
        c.over(fa.CHIPS[i * 2][0], fa.mask(ICON, ICON, fa.poly(pts)) * inner * 0.9)
    fa.gloss(c, cx - 7, cy - 14, 10, 6, 0.5, inner)
    return c.image()


def bolt(c, cx, cy, s, colour=(255, 236, 90)):
    pts = [(cx + x * s, cy + y * s) for x, y in [(0.2, -1), (-0.45, 0.1), (0.0, 0.1), (-0.25, 1), (0.5, -0.2), (0.05, -0.2), (0.35, -1)]]
    c.over((120, 70, 10), fa.grow(ICON, ICON, fa.poly(pts), 1.2))
    c.over(colour, fa.mask(ICON, ICON, fa.poly(pts)))


def draw_lightning(add):
    base = FIELD.get("s_chip_%d" % add) if add >= 1 else Image.fromarray(np.zeros((64, 64, 4), np.uint8))
    img = place(base) if add >= 1 else draw_any_chip()
    c = canvas()
    bolt(c, 36, 36, 20)
    img.alpha_composite(c.image())
    return img


def draw_bomb(mega):
    c = canvas()
    cx, cy, r = 34.0, 38.0, 22.0 if not mega else 25.0
    body = (70, 72, 86) if not mega else (170, 40, 36)
    inner = fa.lit_body(c, fa.circle(cx, cy, r), body, cx, cy, r)
    fa.gloss(c, cx - 8, cy - 11, 8, 5, 0.6, inner)
    c.over((196, 160, 96), fa.mask(ICON, ICON, fa.poly([(cx + 10, cy - r + 4), (cx + 20, cy - r - 8), (cx + 23, cy - r - 6), (cx + 14, cy - r + 6)])))
    c.over((255, 200, 60), fa.mask(ICON, ICON, fa.circle(cx + 22, cy - r - 8, 4), blur=1.0))
    c.over((255, 255, 220), fa.mask(ICON, ICON, fa.circle(cx + 22, cy - r - 8, 2)))
    return c.image()


def draw_gem(add):
    c = canvas()
    colour = colour_of(add)
    cx, cy = 36.0, 37.0
    outline = [(cx - 22, cy - 8), (cx - 12, cy - 20), (cx + 12, cy - 20), (cx + 22, cy - 8), (cx, cy + 22)]
    fa.lit_body(c, fa.poly(outline), colour, cx, cy, 24)
    c.over(fa.shade(colour, 1.5), fa.mask(ICON, ICON, fa.poly([(cx - 12, cy - 20), (cx + 12, cy - 20), (cx + 6, cy - 8), (cx - 6, cy - 8)])) * 0.8)
    c.over(fa.shade(colour, 0.7), fa.mask(ICON, ICON, fa.poly([(cx + 6, cy - 8), (cx + 22, cy - 8), (cx, cy + 22)])) * 0.6)
    c.over((255, 255, 255), fa.mask(ICON, ICON, fa.circle(cx - 8, cy - 13, 2.5), blur=0.8) * 0.9)
    return c.image()


def draw_chest(num):
    c = canvas()
    wood = (150, 92, 44)
    x0, y0, x1, y1 = 14.0, 24.0, 58.0, 56.0
    fa.lit_body(c, fa.poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)]), wood, 36, 40, 26)
    fa.lit_body(c, fa.poly([(x0 - 1, y0 - 10), (x1 + 1, y0 - 10), (x1 + 1, y0 + 4), (x0 - 1, y0 + 4)]), fa.shade(wood, 1.15), 36, 20, 24, shadow=0.2)
    for x in (x0 + 6, x1 - 10):
        c.over(fa.GOLD[1], fa.mask(ICON, ICON, fa.poly([(x, y0 - 10), (x + 4, y0 - 10), (x + 4, y1), (x, y1)])) * 0.9)
    c.over(fa.GOLD[0], fa.mask(ICON, ICON, fa.circle(36, y0 + 4, 4.5)))
    img = c.image()
    badge(img, str(num))
    return img


def badge(img, text, colour=(40, 60, 110)):
    d = ImageDraw.Draw(img)
    d.ellipse((48, 46, 68, 66), fill=colour + (255,), outline=(255, 255, 255, 255), width=2)
    font = ImageFont.truetype(FONT, 13)
    d.text((58, 56), text, font=font, fill=(255, 255, 255, 255), anchor="mm")


def draw_sword():
    c = canvas()
    blade = [(36, 8), (41, 16), (40, 48), (32, 48), (31, 16)]
    fa.lit_body(c, fa.poly(blade), (200, 210, 226), 36, 28, 22)
    fa.lit_body(c, fa.poly([(22, 48), (50, 48), (50, 53), (22, 53)]), fa.GOLD[1], 36, 50, 14)
    fa.lit_body(c, fa.poly([(33, 53), (39, 53), (39, 64), (33, 64)]), (120, 70, 40), 36, 58, 8)
    c.over((90, 200, 120), fa.mask(ICON, ICON, fa.circle(36, 50.5, 3)))
    return c.image()


def draw_key(add):
    c = canvas()
    colour = colour_of(add) if add >= 1 else fa.GOLD[1]
    ring = fa.circle(24, 30, 12)
    fa.lit_body(c, fa.union(ring, fa.poly([(30, 27), (60, 27), (60, 34), (30, 34)]),
                            fa.poly([(50, 34), (55, 34), (55, 44), (50, 44)]), fa.poly([(42, 34), (46, 34), (46, 41), (42, 41)])),
                colour, 36, 32, 24)
    img = c.image()
    a = np.asarray(img).copy()
    hole = fa.mask(ICON, ICON, fa.circle(24, 30, 5.5))
    a[..., 3] = (a[..., 3] * (1 - hole)).astype(np.uint8)
    return Image.fromarray(a, "RGBA")


def draw_laurel():
    c = canvas()
    green = (70, 150, 60)
    for side in (-1, 1):
        for k in range(6):
            a = math.radians(100 + 22 * k) if side < 0 else math.radians(80 - 22 * k)
            x, y = 36 + 21 * math.cos(a), 36 - 21 * math.sin(a)
            leaf = fa.poly(fa.rotated([(x - 7, y), (x, y - 3.5), (x + 7, y), (x, y + 3.5)], x, y, math.degrees(a) + 90))
            fa.lit_body(c, leaf, green, x, y, 7, shadow=0.2)
    c.over(fa.GOLD[1], fa.mask(ICON, ICON, fa.circle(36, 58, 4)))
    return c.image()


def star_points(cx, cy, r1, r2, n=5, turn=-90):
    return [(cx + (r1 if i % 2 == 0 else r2) * math.cos(math.radians(turn + 180 * i / n)),
             cy + (r1 if i % 2 == 0 else r2) * math.sin(math.radians(turn + 180 * i / n))) for i in range(2 * n)]


def draw_extra():
    c = canvas()
    fa.lit_body(c, fa.poly(star_points(36, 38, 26, 11)), fa.GOLD[1], 36, 36, 24)
    img = c.image()
    d = ImageDraw.Draw(img)
    d.text((36, 39), "+", font=ImageFont.truetype(FONT, 20), fill=(120, 70, 10, 255), anchor="mm")
    return img


def draw_shell():
    c = canvas()
    cx, cy = 36.0, 50.0
    fan = [(cx, cy)] + [(cx + 26 * math.cos(math.radians(a)), cy - 6 - 26 * math.sin(math.radians(a))) for a in range(10, 171, 8)]
    inner = fa.lit_body(c, fa.poly(fan), (246, 186, 170), cx, cy - 14, 24)
    for a in range(30, 160, 25):
        x, y = cx + 24 * math.cos(math.radians(a)), cy - 6 - 24 * math.sin(math.radians(a))
        c.over((200, 120, 110), fa.mask(ICON, ICON, lambda d, s, x=x, y=y: d.line((cx * s, cy * s, x * s, y * s), fill=255, width=int(2 * s))) * inner)
    return c.image()


def draw_stoneel(add):
    c = canvas()
    rng = np.random.default_rng(SEED + add)
    pts = fa.rock_points(rng, 36, 37, 24, 11, 0.16)
    fa.lit_body(c, fa.poly(pts), (150, 152, 164), 36, 37, 24)
    colour = colour_of(add)
    fa.lit_body(c, fa.circle(36, 37, 9), colour, 36, 37, 9, shadow=0.15)
    return c.image()


def draw_wings():
    c = canvas()
    for side in (-1, 1):
        feathers = []
        for k in range(4):
            x = 36 + side * (8 + 7 * k)
            feathers.append(fa.poly([(36 + side * 4, 40), (x, 16 + 5 * k), (x + side * 6, 22 + 5 * k), (36 + side * 6, 48)]))
        fa.lit_body(c, fa.union(*feathers), (240, 244, 252), 36, 30, 26, shadow=0.3)
    return c.image()


def draw_trans():
    c = canvas()
    cx = cy = 36.0
    inner = fa.lit_body(c, fa.circle(cx, cy, 27), (110, 90, 200), cx, cy, 27)
    for k in range(3):
        pts = []
        for i in range(40):
            t = i / 39
            a = math.radians(120 * k + 300 * t)
            r = 4 + 20 * t
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
        c.over((230, 220, 255), fa.mask(ICON, ICON, lambda d, s, pts=pts: d.line([(x * s, y * s) for x, y in pts], fill=255, width=int(3 * s))) * inner)
    return c.image()


def draw_empty():
    img = Image.new("RGBA", (ICON, ICON), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    pts = fa.hexagon(36, 36, 33, 28)
    for i in range(6):
        x1, y1 = pts[i]
        x2, y2 = pts[(i + 1) % 6]
        for k in range(4):  # dashes
            t1, t2 = k / 4, k / 4 + 0.14
            d.line((x1 + (x2 - x1) * t1, y1 + (y2 - y1) * t1, x1 + (x2 - x1) * t2, y1 + (y2 - y1) * t2), fill=(230, 240, 255, 230), width=3)
    return img


def cell_with(mark, colour):
    img = stack(FIELD["s_cell"])
    d = ImageDraw.Draw(img)
    d.ellipse((22, 22, 50, 50), fill=colour + (255,), outline=(255, 255, 255, 255), width=2)
    d.text((36, 35), mark, font=ImageFont.truetype(FONT, 22), fill=(255, 255, 255, 255), anchor="mm")
    return img


def draw_mono(num, add):
    slab = FIELD["s_mono_slab_%d" % (add % 3 + 1)]
    layers = [slab]
    if num in (1, 2, 3):
        layers.append(FIELD["s_mono_window"])
    if num == 2:
        layers.append(FIELD["s_mono_mark_2"])
    if num == 4:
        layers.append(FIELD["s_mono_mark_4"])
    if num == 5:
        layers.append(FIELD["s_mono_crack_2"])
    img = stack(*layers)
    badge(img, str(num), (90, 70, 50))
    return img


def draw_border(num, side):
    return stack(FIELD["s_border_%d_%d" % (side, max(1, min(3, num)))])


def icons():
    """Every icon name with its picture."""
    out = {}
    out["e_g_empty"] = draw_empty()
    out["e_g_cellapp"] = cell_with("+", (60, 160, 80))
    out["e_g_celldel"] = cell_with("\u00d7", (200, 60, 50))
    out["e_g_cell"] = stack(FIELD["s_cell"])
    out["e_g_tile"] = stack(FIELD["s_tile_1"])
    out["e_g_etile"] = stack(FIELD["s_etile_1"])
    out["e_g_ehidden"] = stack(FIELD["s_ehidden_1"])
    for add in range(0, 11):
        out["e_g_chip_%d" % add] = stack(FIELD["s_chip_%d" % add]) if add >= 1 else draw_any_chip()
        out["e_g_lightning_%d" % add] = draw_lightning(add)
        out["e_g_gem_%d" % add] = draw_gem(add)
        out["e_g_key_%d" % add] = draw_key(add)
        out["e_g_blackchip_%d" % add] = stack(out["e_g_chip_%d" % add], FIELD["s_black_shell"])
        out["e_g_stoneel_%d" % add] = draw_stoneel(add)
        n = max(1, add)
        out["e_g_sign_%d" % add] = stack(FIELD["s_sign_%d" % n])
        out["e_g_monosign_%d" % add] = stack(FIELD["s_monosign_%d" % n])
    out["e_g_coin"] = stack(FIELD["s_coin"])
    out["e_g_bomb"] = draw_bomb(False)
    out["e_g_megabomb"] = draw_bomb(True)
    for num in range(0, 4):
        out["e_g_chest_%d" % num] = draw_chest(num)
    out["e_g_swordmedusa"] = draw_sword()
    out["e_g_laureal"] = draw_laurel()
    out["e_g_extra"] = draw_extra()
    out["e_g_shell"] = draw_shell()
    out["e_g_plant"] = stack(FIELD["s_plant_1"])
    out["e_g_firestone"] = stack(FIELD["s_firestone_1"])
    out["e_g_wings"] = draw_wings()
    out["e_g_trans"] = draw_trans()
    for num in range(0, 6):
        for add in range(0, 4):
            out["e_g_mono_%d_%d" % (num, add)] = draw_mono(num, add)
    out["e_g_monomega"] = stack(FIELD["s_monomega"])
    out["e_g_monomedusa"] = stack(FIELD["s_monomedusa"])
    for add in range(0, 5):
        out["e_g_door_%d" % add] = stack(FIELD["s_door_%d" % max(1, add)])
    out["e_g_crystal"] = stack(FIELD["s_crystal_1_1"])
    out["e_g_phoenix"] = stack(FIELD["s_phoenix"])
    out["e_g_eye"] = stack(FIELD["s_eye"])
    for add in range(0, 3):
        out["e_g_rope_%d" % add] = stack(FIELD["s_rope_%d" % max(1, add)])
    out["e_g_cloud"] = stack(FIELD["s_cloud_1"])
    for num in range(0, 4):
        for side in range(1, 7):
            out["e_g_border_%d_%d" % (num, side)] = draw_border(num, side)
    return out


# ---------------------------------------------------------------------------------------------
# The interface: backdrops, button looks, symbols, cursor.

def rounded(w, h, r, fill, outline=None, width=2, ss=3):
    big = Image.new("RGBA", (w * ss, h * ss), (0, 0, 0, 0))
    d = ImageDraw.Draw(big)
    d.rounded_rectangle((width * ss / 2, width * ss / 2, w * ss - 1 - width * ss / 2, h * ss - 1 - width * ss / 2),
                        r * ss, fill=fill, outline=outline, width=width * ss if outline else 0)
    return big.resize((w, h), Image.LANCZOS)


def vertical(w, h, top, bottom):
    t = np.linspace(0, 1, h, dtype=np.float32)[:, None, None]
    a = np.asarray(top, np.float32) * (1 - t) + np.asarray(bottom, np.float32) * t
    return np.broadcast_to(a, (h, w, len(top))).copy()


def button_face(w, h, top, bottom, rim):
    face = rounded(w, h, 7, (255, 255, 255, 255), None)
    grad = vertical(w, h, top + (255,), bottom + (255,))
    a = np.asarray(face, np.float32) / 255.0
    grad[..., 3] *= a[..., 3]
    img = Image.fromarray(grad.astype(np.uint8), "RGBA")
    img.alpha_composite(rounded(w, h, 7, None, rim + (255,), 2))
    shine = rounded(w - 6, h // 2 - 2, 5, (255, 255, 255, 56), None)
    img.alpha_composite(shine, (3, 3))
    return img


def overlay(w, h, kind):
    if kind == "cover":
        return rounded(w, h, 7, (255, 255, 255, 60), (255, 244, 200, 220), 2)
    if kind == "select":
        img = rounded(w, h, 7, (255, 214, 90, 40), (255, 200, 40, 255), 3)
        return img
    if kind == "mark":
        img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
        d = ImageDraw.Draw(img)
        d.ellipse((w - 11, 3, w - 3, 11), fill=(90, 220, 110, 255), outline=(20, 80, 30, 255))
        return img
    if kind == "block":
        return rounded(w, h, 7, (20, 24, 36, 150), None)
    img = rounded(w, h, 7, (40, 50, 70, 110), (130, 150, 180, 160), 1)  # blocked up: an empty slot
    return img


TEMPLATES = [  # name, size, face colours (top, bottom, rim)
    ("kit", (38, 38), (84, 116, 170), (44, 66, 110), (22, 34, 60)),
    ("el", (38, 38), (96, 132, 120), (50, 84, 74), (22, 44, 38)),
    ("tool", (50, 32), (120, 96, 170), (70, 52, 116), (34, 24, 64)),
    ("small", (30, 28), (180, 130, 60), (128, 84, 30), (70, 44, 14)),
    ("list", (30, 24), (70, 140, 160), (34, 90, 110), (16, 48, 60)),
    ("value", (50, 26), (232, 224, 200), (190, 178, 150), (100, 88, 64)),
    ("open", (100, 20), (84, 116, 170), (44, 66, 110), (22, 34, 60)),
    ("shell", (20, 20), (246, 186, 170), (200, 120, 110), (110, 60, 50)),
]


def symbol(name, w=30, h=26):
    """The tool bars' symbols, white on the button faces."""
    img = Image.new("RGBA", (w * 3, h * 3), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    s = 3
    white = (250, 250, 255, 255)
    cx, cy = w * s / 2, h * s / 2
    hexa = lambda r: [(cx + x * r / fa.HEX_R * s, cy + y * r * 0.86 / fa.HEX_R * s) for x, y in fa.CORNERS]
    if name == "cells":
        d.polygon(hexa(11), outline=white, width=2 * s)
    elif name == "tiles":
        d.polygon(hexa(11), fill=(236, 184, 64, 255), outline=white, width=s)
    elif name == "pieces":
        d.ellipse((cx - 9 * s, cy - 9 * s, cx + 9 * s, cy + 9 * s), fill=(230, 159, 0, 255), outline=white, width=s)
    elif name == "top":
        d.ellipse((cx - 11 * s, cy - 5 * s, cx + 1 * s, cy + 7 * s), fill=white)
        d.ellipse((cx - 4 * s, cy - 9 * s, cx + 10 * s, cy + 5 * s), fill=white)
    elif name == "empty":
        d.polygon(hexa(11), outline=(200, 210, 230, 255), width=s)
        d.line((cx - 8 * s, cy + 8 * s, cx + 8 * s, cy - 8 * s), fill=white, width=2 * s)
    elif name == "all":
        d.ellipse((cx - 12 * s, cy - 7 * s, cx + 12 * s, cy + 7 * s), outline=white, width=2 * s)
        d.ellipse((cx - 4 * s, cy - 4 * s, cx + 4 * s, cy + 4 * s), fill=white)
    elif name == "exit":
        d.rectangle((cx - 10 * s, cy - 9 * s, cx + 2 * s, cy + 9 * s), outline=white, width=2 * s)
        d.polygon([(cx + 2 * s, cy - 5 * s), (cx + 12 * s, cy), (cx + 2 * s, cy + 5 * s)], fill=(120, 230, 120, 255))
    elif name == "save":
        d.rectangle((cx - 9 * s, cy - 9 * s, cx + 9 * s, cy + 9 * s), fill=(70, 110, 200, 255), outline=white, width=s)
        d.rectangle((cx - 5 * s, cy - 9 * s, cx + 5 * s, cy - 3 * s), fill=white)
        d.rectangle((cx - 6 * s, cy + 2 * s, cx + 6 * s, cy + 8 * s), fill=(230, 236, 250, 255))
    elif name == "open":
        d.polygon([(cx - 11 * s, cy - 7 * s), (cx - 3 * s, cy - 7 * s), (cx - 1 * s, cy - 4 * s), (cx + 11 * s, cy - 4 * s),
                   (cx + 11 * s, cy + 8 * s), (cx - 11 * s, cy + 8 * s)], fill=(240, 200, 90, 255), outline=white)
    return img.resize((w, h), Image.LANCZOS)


def draw_cursor():
    c = fa.Canvas(76, 66)
    outer = fa.mask(76, 66, fa.poly(fa.hexagon(38, 33, 37, 32)))
    inner = fa.mask(76, 66, fa.poly(fa.hexagon(38, 33, 32.5, 27.6)))
    c.over((255, 214, 90), np.clip(outer - inner, 0, 1))
    c.over((255, 250, 220), np.clip(fa.mask(76, 66, fa.poly(fa.hexagon(38, 33, 35, 30))) - fa.mask(76, 66, fa.poly(fa.hexagon(38, 33, 34, 29))), 0, 1) * 0.8)
    return c.image()


def draw_wait():
    img = Image.new("RGBA", (64 * 3, 64 * 3), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    s = 3
    d.ellipse((10 * s, 10 * s, 54 * s, 54 * s), outline=(120, 230, 255, 255), width=4 * s)
    for x1, y1, x2, y2 in [(32, 2, 32, 20), (32, 44, 32, 62), (2, 32, 20, 32), (44, 32, 62, 32)]:
        d.line((x1 * s, y1 * s, x2 * s, y2 * s), fill=(120, 230, 255, 255), width=3 * s)
    d.ellipse((28 * s, 28 * s, 36 * s, 36 * s), fill=(255, 255, 255, 255))
    return img.resize((64, 64), Image.LANCZOS)


def backdrop(seed, panels, headings=()):
    rng = np.random.default_rng(seed)
    w, h = 1366, 768
    base = vertical(w, h, (34, 52, 78), (18, 28, 46))
    ys, xs = np.mgrid[0:h, 0:w].astype(np.float32)
    # A faint woven pattern of hexagons, as on a workbench's cloth.
    pattern = (np.sin(xs / 9.0) * np.sin(ys / 9.0 + xs / 15.0)) * 3.0 + rng.normal(0, 0.6, (h, w))
    base += pattern[..., None]
    vignette = np.clip(np.hypot((xs - w / 2) / w, (ys - h / 2) / h) * 1.4, 0, 1)
    base *= (1 - 0.35 * vignette)[..., None]
    img = Image.fromarray(np.clip(base, 0, 255).astype(np.uint8), "RGB").convert("RGBA")
    for x, y, pw, ph in panels:
        shadow = rounded(pw, ph, 14, (0, 0, 0, 90), None)
        img.alpha_composite(shadow, (x + 4, y + 5))
        panel = rounded(pw, ph, 14, (54, 72, 104, 235), (150, 176, 214, 255), 2)
        img.alpha_composite(panel, (x, y))
        img.alpha_composite(rounded(pw - 8, 28, 10, (255, 255, 255, 22), None), (x + 4, y + 4))
    d = ImageDraw.Draw(img)
    for text, x, y, size in headings:
        font = ImageFont.truetype(FONT, size)
        d.text((x + 2, y + 2), text, font=font, fill=(0, 0, 0, 150))
        d.text((x, y), text, font=font, fill=(255, 226, 140, 255))
    return img


def draw_board():
    """The board picture: a felt panel with every cell engraved, centred on the arrangement."""
    w, h = 944, 722
    c = fa.Canvas(w, h)
    c.over((10, 14, 24), fa.grow(w, h, lambda d, s: d.rounded_rectangle((4 * s, 6 * s, (w - 2) * s, (h - 1) * s), 18 * s, fill=255), 0, 4) * 0.5)
    c.over((60, 84, 120), fa.mask(w, h, lambda d, s: d.rounded_rectangle((0, 0, (w - 4) * s, (h - 6) * s), 18 * s, fill=255)))
    felt = fa.mask(w, h, lambda d, s: d.rounded_rectangle((4 * s, 4 * s, (w - 8) * s, (h - 10) * s), 15 * s, fill=255))
    c.over(vertical(w, h, (46, 92, 84), (28, 62, 58)), felt)
    ox, oy = w / 2 - 2 - 432, h / 2 - 3 - 310
    for col in range(17):
        for row in range(11):
            cx, cy = ox + 54 * col, oy + 62 * row + (31 if col % 2 else 0)
            ring = np.clip(fa.mask(w, h, fa.poly(fa.hexagon(cx, cy, 35, 30))) - fa.mask(w, h, fa.poly(fa.hexagon(cx, cy, 33.4, 28.6))), 0, 1)
            c.over((140, 196, 180), ring * 0.55)
    return c.image()


# ---------------------------------------------------------------------------------------------
# Atlases and the data blocks.

def pack(items, width, pad=2):
    """Shelf-packs (name, image) pairs; gives the atlas and each name's rectangle."""
    x = y = shelf = 0
    rects = {}
    for name, img in items:
        if x + img.width > width:
            x, y, shelf = 0, y + shelf + pad, 0
        rects[name] = (x, y, img.width, img.height)
        x += img.width + pad
        shelf = max(shelf, img.height)
    height = 1 << math.ceil(math.log2(y + shelf))
    atlas = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    for name, img in items:
        atlas.alpha_composite(img, rects[name][:2])
    return atlas, rects


def lua_image(name, tex, rect, hot):
    x, y, w, h = rect
    return 'IMAGES.%s = { tex = "%s", x = %d, y = %d, w = %d, h = %d, hot_spot = { %d, %d }, blend_mode = 2 }' % (
        name, tex, x, y, w, h, hot[0], hot[1])


def engine_block(icon_rects, ui_rects):
    L = ["-- Level editor: art by tools/make_editor_art; do not edit by hand."]
    for tex, file in [("e_back", "back.png"), ("e_board", "board.png"), ("e_open_back", "open_back.png"),
                      ("e_icons", "icons.png"), ("e_ui", "ui.png")]:
        L.append('TEXTURES.%s = { file = "editor/%s", group = "e" }' % (tex, file))
    L.append(lua_image("e_back", "e_back", (0, 0, 1366, 768), (683, 384)))
    L.append(lua_image("e_open_back", "e_open_back", (0, 0, 1366, 768), (683, 384)))
    L.append(lua_image("e_gfback", "e_board", (0, 0, 944, 722), (470, 358)))
    for name, rect in icon_rects.items():
        L.append(lua_image(name, "e_icons", rect, (rect[2] // 2, rect[3] // 2)))
    for name, rect in ui_rects.items():
        hot = (rect[2] // 2, rect[3] // 2) if name in ("e_cursor_gf", "e_bar_el_wait") else (0, 0)
        L.append(lua_image(name, "e_ui", rect, hot))
    L.append('local function e_data(x, y, s, a) return { x = x or 0, y = y or 0, z = 0, angle = 0, hscale = s or 1, '
             'vscale = s or 1, color = { a or 255, 255, 255, 255 } } end')
    L.append('local function e_sprite(id, image, x, y, s) NODES[id] = { type = 1, id = id, image = image or id, '
             'node_data = e_data(x, y, s) } end')
    L.append('-- The backdrops, the board picture, the cursor (hidden until the mouse is on a cell) and the pick.')
    for name, x, y in [("e_back", 512, 384), ("e_open_back", 512, 384), ("e_gfback", 512, 354)]:
        L.append('e_sprite("%s", "%s", %d, %d)' % (name, name, x, y))
    L.append('e_sprite("e_cursor_gf")')
    L.append('e_sprite("e_bar_el_wait")')
    L.append('-- The icons, drawn at the cell they stand on.')
    L.append('local e_icons = { %s }' % ", ".join('"%s"' % n for n in icon_rects))
    L.append('for _, name in ipairs(e_icons) do e_sprite(name) end')
    L.append('-- A button\'s picture: the icon or symbol centred on a button of that size.')
    L.append('local function e_pic(id, image, w, h, s) NODES[id] = { type = 0, id = id, node_data = e_data(), '
             'children = { { type = 1, image = image, node_data = e_data(w / 2, h / 2, s) } } } end')
    L.append('for _, name in ipairs(e_icons) do e_pic("e_pic_" .. name, name, 38, 38, 0.5) end')
    L.append('for _, name in ipairs({ "cells", "tiles", "pieces", "top", "empty", "all", "exit", "save", "open" }) do')
    L.append('  e_pic("e_pic_sym_" .. name, "e_sym_" .. name, 50, 32, 1)')
    L.append('end')
    L.append('-- A field button\'s picture: its letter at the right, its value (the label) at the left.')
    L.append('local function e_letter(id, text) NODES[id] = { type = 0, id = id, node_data = e_data(), children = {')
    L.append('  { type = 4, font = "nt_small", text = text, h_al = 2, v_al = 0, node_data = { x = 46, y = 4, z = 0, '
             'angle = 0, hscale = 0.62, vscale = 0.62, color = { 255, 110, 80, 40 } } } } } end')
    for key, text in [("flag", "flag"), ("value", "val"), ("extra", "list"), ("amount1", "min"), ("amount2", "max"),
                      ("pos2x", "col"), ("pos2y", "row")]:
        L.append('e_letter("e_pic_field_%s", "%s")' % (key, text))
    L.append('-- The button templates\' looks: faces, and the cover, select, mark, block and blocked-up overlays.')
    for t in TEMPLATES:
        for look in ("face", "cover", "select", "mark", "block", "blockup"):
            L.append('e_sprite("e_but_%s_%s")' % (t[0], look))
    L.append('NODES.e_but_main = { type = 0, id = "e_but_main", node_data = e_data() }')
    L.append('NODES.nt_e_but = { type = 4, id = "nt_e_but", font = "nt_small", text = "", h_al = 0, v_al = 0, '
             'node_data = { x = 0, y = 0, z = 0, angle = 0, hscale = 0.7, vscale = 0.7, color = { 255, 255, 255, 255 } } }')
    L.append('NODES.nt_e_but_dark = { type = 4, id = "nt_e_but_dark", font = "nt_small", text = "", h_al = 0, v_al = 0, '
             'node_data = { x = 0, y = 0, z = 0, angle = 0, hscale = 0.7, vscale = 0.7, color = { 255, 50, 40, 30 } } }')
    L.append('-- The file name over the kit, the status line under the board, and a record\'s flag and list texts.')
    L.append('NODES.nt_e_title = { type = 4, id = "nt_e_title", font = "nt_main", text = "", h_al = 0, v_al = 0, '
             'node_data = { x = -118, y = 6, z = 0, angle = 0, hscale = 0.8, vscale = 0.8, color = { 255, 255, 226, 140 } } }')
    L.append('NODES.nt_e_info1 = { type = 4, id = "nt_e_info1", font = "nt_small", text = "", h_al = 0, v_al = 0, '
             'max_width = 2100, node_data = { x = -118, y = 730, z = 0, angle = 0, hscale = 0.6, vscale = 0.6, '
             'color = { 255, 230, 238, 255 } } }')
    L.append('NODES.nt_e_g_flag = { type = 4, id = "nt_e_g_flag", font = "nt_small", text = "", h_al = 1, v_al = 1, '
             'node_data = { x = 0, y = -18, z = 0, angle = 0, hscale = 0.8, vscale = 0.8, color = { 255, 255, 255, 255 } } }')
    L.append('NODES.nt_e_g_extra = { type = 4, id = "nt_e_g_extra", font = "nt_small", text = "", h_al = 1, v_al = 1, '
             'node_data = { x = 16, y = 16, z = 0, angle = 0, hscale = 0.8, vscale = 0.8, color = { 255, 140, 255, 160 } } }')
    L.append('-- The previewed piece under the cursor shows through.')
    L.append('FX.e_cursor_el = { stopflags = 0, lifetime = 0, pos = { -1000, -1000, -1000, -1000 }, '
             'color_a = { data = { 0, 190, 190 } } }')
    L.append("-- End of the level editor.")
    return "\n".join(L) + "\n"


# The kit: ready-made records; the fourth is the brush the editor starts with; Q, W and E choose
# the first, fifth and sixth.
KIT = [
    "id = 10", "id = 1", "id = 11, add = 1", "id = 100, add = 1", "id = 1000, num = 1, add = 0", "id = 101",
    "id = 900, skin = 1", "id = 800, add = 1", "id = 8", "id = 9", "id = 103", "id = 104",
    "id = 201, num = 1, amount = { 1, 1 }, id2 = 101, pos2 = { -1, -1 }", "id = 600, num = 0", "id = 501, add = 1",
    "id = 500, add = 1", "id = 605, add = 1, num = 1, skin = 1", "id = 203, add = 1", "id = 700", "id = 300, skin = 1",
    "id = 400, skin = 1", "id = 12, add = 1", "id = 102, add = 1", "id = 604, add = 1",
]


def kit_icon(rec):
    vals = dict(re.findall(r"(\w+) = (-?\d+)", rec))
    i = {k: int(v) for k, v in vals.items()}
    kid, add, num = i.get("id", 0), i.get("add", 0), i.get("num", 0)
    names = {1: "e_g_empty", 8: "e_g_cellapp", 9: "e_g_celldel", 10: "e_g_cell", 11: "e_g_tile", 12: "e_g_etile",
             100: "e_g_chip_%d" % add, 101: "e_g_coin", 102: "e_g_lightning_%d" % add, 103: "e_g_bomb",
             104: "e_g_megabomb", 201: "e_g_chest_%d" % num, 203: "e_g_key_%d" % add, 300: "e_g_plant",
             400: "e_g_firestone", 500: "e_g_wings", 501: "e_g_trans", 600: "e_g_mono_%d_%d" % (num, add),
             604: "e_g_door_%d" % add, 605: "e_g_crystal", 700: "e_g_phoenix", 800: "e_g_rope_%d" % add,
             900: "e_g_cloud", 1000: "e_g_border_%d_%d" % (num, add + 1)}
    return names[kid]


def record(fields):
    return "{ pos = { 0, 0 }, flag = { 0, 0 }, %s }" % fields


def el_buttons(entries, x0=988 + WIDE, y0=134, cols=4, step=40, but="el"):
    """One page of element-bar buttons: (icon, data fields, switch or None)."""
    out = []
    for k, (icon, fields, switch) in enumerate(entries):
        x, y = x0 + (k % cols) * step, y0 + (k // cols) * step
        sw = ', switch = { "%s", %d }' % switch if switch else ""
        out.append('{ but = "%s", pic = "e_pic_%s", pos = { %d, %d }, data = %s%s }' % (but, icon, x, y, record(fields), sw))
    return "{ " + ", ".join(out) + " }"


def colours(prefix, first=1, last=10):
    return [("%s_%d" % (prefix, a), "add = %d" % a, None) for a in range(first, last + 1)]


def kinds():
    """The element bar's table for every kind a kit entry or the board can give."""
    num_y, el2_y = 266, 358
    contents = [("e_g_coin", "id = 101", None), ("e_g_bomb", "id = 103", None), ("e_g_megabomb", "id = 104", None),
                ("e_g_chip_0", "id = 100, add = 0", None), ("e_g_lightning_0", "id = 102, add = 0", None),
                ("e_g_extra", "id = 205", None), ("e_g_swordmedusa", "id = 202", None), ("e_g_laureal", "id = 204", None),
                ("e_g_shell", "id = 206", None)] + [("e_g_gem_%d" % a, "id = 200, add = %d" % a, None) for a in range(1, 5)] + \
               [("e_g_key_%d" % a, "id = 203, add = %d" % a, None) for a in range(1, 4)]
    K = {}

    def kind(name, flags="is_flag = true", add=None, num=None, el2=None):
        parts = [flags] if flags else []
        if add:
            parts.append("add_buttons = { %s }" % ", ".join(el_buttons(p) for p in add))
        if num:
            parts.append("num_buttons = { %s }" % ", ".join(el_buttons(p, y0=num_y) for p in num))
        if el2:
            parts.append("el2_buttons = { %s }" % ", ".join(el_buttons(p, y0=el2_y) for p in el2))
        K[name] = "{ %s }" % ", ".join(parts)

    for plain in ["empty", "cell", "coin", "bomb", "megabomb", "swordmedusa", "laureal", "extra", "shell", "plant",
                  "firestone", "monomega", "monomedusa", "phoenix", "eye", "cloud"]:
        kind(plain)
    kind("cellapp", "is_flag = true, is_extra = true")
    kind("celldel", "is_flag = true, is_extra = true")
    for name in ["tile", "etile", "ehidden"]:
        kind(name, add=[[("e_g_%s" % name, "add = %d" % a, None) for a in range(1, 4)]])
    kind("chip", "is_flag = true, is_extra = true", add=[[("e_g_chip_0", "add = 0", None)] + colours("e_g_chip")])
    kind("lightning", "is_flag = true", add=[[("e_g_lightning_0", "add = 0", None)] + colours("e_g_lightning")],
         num=[[("e_g_lightning_0", "num = %d" % n, None) for n in range(0, 5)]])
    kind("gem", add=[colours("e_g_gem")])
    kind("key", add=[colours("e_g_key", 1, 4)])
    kind("blackchip", add=[colours("e_g_blackchip")])
    kind("stoneel", add=[colours("e_g_stoneel")])
    kind("chest", "is_flag = true, is_amount = true, is_el2pos = true",
         num=[[("e_g_chest_%d" % n, "num = %d" % n, ("el2", 1)) for n in range(1, 4)]], el2=[contents])
    kind("mono", "is_flag = true, is_extra = true, is_el2pos = true",
         add=[[("e_g_mono_0_%d" % a, "add = %d" % a, None) for a in range(0, 4)]],
         num=[[("e_g_mono_%d_0" % n, "num = %d" % n, ("el2", 1) if n in (1, 2, 3) else None) for n in range(0, 6)]],
         el2=[contents])
    kind("monosign", add=[colours("e_g_monosign")])
    kind("door", add=[[("e_g_door_%d" % a, "add = %d" % a, None) for a in range(1, 5)]])
    kind("crystal", add=[colours("e_g_chip")], num=[[("e_g_crystal", "num = %d" % n, None) for n in range(1, 4)]])
    kind("sign", add=[colours("e_g_sign")])
    kind("rope", add=[[("e_g_rope_%d" % a, "add = %d" % a, None) for a in range(1, 3)]])
    kind("wings", "is_flag = true, is_extra = true", add=[colours("e_g_chip")])
    kind("trans", "is_flag = true, is_amount = true", add=[colours("e_g_chip")],
         num=[[("e_g_trans", "num = %d" % n, None) for n in range(0, 6)]])
    kind("border", "", add=[[("e_g_border_1_%d" % s, "add = %d" % (s - 1), None) for s in range(1, 7)]],
         num=[[("e_g_border_%d_1" % n, "num = %d" % n, None) for n in range(1, 4)]])
    return K


def game_block():
    L = ["-- Level editor: its layout, made by tools/make_editor_art; do not edit by hand. Positions are"]
    L.append("-- given 171 pixels right of where the buttons stand (the wide screen's left margin).")
    L.append("e_main = {}")
    tmpl = []
    for t in TEMPLATES:
        n = t[0]
        text = "nt_e_but_dark" if n == "value" else "nt_e_but"
        tmpl.append('  { name = "%s", node_but = "e_but_%s_face", node_cover = "e_but_%s_cover", node_select = "e_but_%s_select", '
                    'node_mark = "e_but_%s_mark", node_block = "e_but_%s_block", node_block_up = "e_but_%s_blockup", '
                    'node_text = "%s", size = { %d, %d } },' % (n, n, n, n, n, n, n, text, t[1][0], t[1][1]))
    L.append("e_main.buttons = {\n%s\n}" % "\n".join(tmpl))
    x0 = -120 + WIDE
    kit = []
    for k, rec in enumerate(KIT):
        x, y = x0 + (k % 4) * 40, 36 + (k // 4) * 40
        kit.append('  { but = "kit", pic = "e_pic_%s", pos = { %d, %d }, data = %s },' % (kit_icon(rec), x, y, record(rec)))
    L.append("-- The kit: Q takes the first entry, W the fifth, E the sixth; the fourth is the start.")
    L.append("e_main.bar_kit = {\n%s\n}" % "\n".join(kit))
    draw = []
    for k, sym in enumerate(["cells", "tiles", "pieces", "top", "empty", "all"]):
        draw.append('{ but = "tool", pic = "e_pic_sym_%s", pos = { %d, %d } }' % (sym, x0 + (k % 3) * 54, 286 + (k // 3) * 36))
    L.append("e_main.bar_draw = { but = { %s } }" % ", ".join(draw))
    lea = ['{ but = "small", pos = { %d, %d } }' % (x0 + k * 32, 368) for k in range(5)]
    L.append("e_main.bar_lea = { but_lea = { %s } }" % ", ".join(lea))
    lists = ['{ but = "list", pos = { %d, %d } }' % (x0 + (k % 5) * 32, 406 + (k // 5) * 28) for k in range(20)]
    L.append("e_main.bar_extra = { but_group = { %s } }" % ", ".join(lists))
    L.append('e_main.bar_sys = { but_exit = { but = "tool", pic = "e_pic_sym_exit", pos = { %d, 532 } }, '
             'but_save = { but = "tool", pic = "e_pic_sym_save", pos = { %d, 532 } }, '
             'but_open = { but = "tool", pic = "e_pic_sym_open", pos = { %d, 532 } } }' % (x0, x0 + 54, x0 + 108))
    rx = 988 + WIDE
    L.append("-- The element bar: its field buttons, and per kind name its controls and button pages.")
    L.append("e_main.bar_el = {")
    for key, pic, x, y in [("def_but_flag_num", "flag", rx, 36), ("def_but_flag_data", "value", rx + 52, 36),
                           ("def_but_extra", "extra", rx + 104, 36), ("def_but_amount1", "amount1", rx, 66),
                           ("def_but_amount2", "amount2", rx + 52, 66), ("def_but_el2pos_x", "pos2x", rx, 96),
                           ("def_but_el2pos_y", "pos2y", rx + 52, 96)]:
        L.append('  %s = { but = "value", pic = "e_pic_field_%s", pos = { %d, %d } },' % (key, pic, x, y))
    for name, table in kinds().items():
        L.append("  %s = %s," % (name, table))
    L.append("}")
    L.append("-- The open-level window: a column of 32 levels per 126 pixels, the shell variant beside each.")
    L.append("e_main.open_level = { d_width = 126, d_height = 22,")
    for group, x in [("normal", -120), ("extra1", 262), ("extra2", 388), ("gx", 514)]:
        L.append('  but_open_%s = { but = "open", pos = { %d, 40 } }, but_shell_%s = { but = "shell", pic = "", pos = { %d, 40 } },'
                 % (group, x + WIDE, group, x + WIDE + 102))
    L.append("}")
    L.append("-- End of the level editor.")
    return "\n".join(L) + "\n"


def main():
    os.makedirs(OUT, exist_ok=True)
    icon_items = sorted(icons().items())
    icon_atlas, icon_rects = pack(icon_items, 1024, pad=0)
    icon_atlas.save(os.path.join(OUT, "icons.png"), optimize=True)

    ui = []
    for name, size, top, bottom, rim in TEMPLATES:
        w, h = size
        ui.append(("e_but_%s_face" % name, button_face(w, h, top, bottom, rim)))
        for look in ("cover", "select", "mark", "block", "blockup"):
            ui.append(("e_but_%s_%s" % (name, look), overlay(w, h, look)))
    for sym in ["cells", "tiles", "pieces", "top", "empty", "all", "exit", "save", "open"]:
        ui.append(("e_sym_" + sym, symbol(sym)))
    ui.append(("e_cursor_gf", draw_cursor()))
    ui.append(("e_bar_el_wait", draw_wait()))
    ui_atlas, ui_rects = pack(ui, 512)
    ui_atlas.save(os.path.join(OUT, "ui.png"), optimize=True)

    # Panels in the design's coordinates + 171 (the image spans the widest screen).
    backdrop(SEED, [(-128 + WIDE, 30, 172, 548), (982 + WIDE, 30, 172, 500), (-128 + WIDE, 724, 1282, 44)]).save(
        os.path.join(OUT, "back.png"), optimize=True)
    backdrop(SEED + 1, [(-128 + WIDE, 30, 1282, 730)],
             [("Main levels", -118 + WIDE, 8, 18), ("Extra 1", 264 + WIDE, 8, 18), ("Extra 2", 390 + WIDE, 8, 18),
              ("Edition", 516 + WIDE, 8, 18)]).save(os.path.join(OUT, "open_back.png"), optimize=True)
    draw_board().save(os.path.join(OUT, "board.png"), optimize=True)

    replace_block(os.path.join(ROOT, "data", "z_engine.lua"), "-- Level editor: art by tools/make_editor_art",
                  "-- End of the level editor.", engine_block(dict(icon_rects), dict(ui_rects)))
    replace_block(os.path.join(ROOT, "data", "z_game.lua"), "-- Level editor: its layout",
                  "-- End of the level editor.", game_block())


if __name__ == "__main__":
    main()
