#!/usr/bin/python3
"""Draws the comics player's art into data/comics/ and writes the block "Comics player: art" of
data/z_engine.lua that names it:

  comics/back.png         the page the panels lie on, over the whole wide screen
  comics/panel_*.png      the eight pictures of the intro and the final comic, each framed
  comics/parts.png        the portraits' rings and characters (tools/hero_looks.py), the
                          caption ribbon, the sparkles, packed
  sounds/a23_*.wav        a portrait's arrival and leave, a caption's turn

The story is ours: the kingdom of Veldra loses its colours to the Shadow Tide; Maren, keeper of
the last lantern, calls the player to bring them back in chains of gems, with her pupil Tamsin
the first hero to join them. The same light as
every other piece of the game: from the top left, a soft gloss, a thin dark rim, a faint shadow
below right. Drawn at twice the size and halved, in premultiplied alpha. Seeded: the same files
every run. Run through tools/make_comics_art.
"""
import math
import os
import sys

import numpy as np
from PIL import Image, ImageFilter

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hero_looks as looks  # noqa: E402
import make_window_art as kit  # noqa: E402
from data_block import replace_block  # noqa: E402

blank, mask, rounded, ellipse, polygon, over = kit.blank, kit.mask, kit.rounded, kit.ellipse, kit.polygon, kit.over
gradient, noise, drop_shadow, gloss, paint_body = kit.gradient, kit.noise, kit.drop_shadow, kit.gloss, kit.paint_body

PANEL_W, PANEL_H = 420, 260
PORTRAIT = 176  # the portraits' rings at the ribbon's left end
GEMS = [kit.ORANGE, kit.SKY, kit.GREEN, kit.YELLOW, kit.BLUE, kit.VERMILION, kit.PURPLE]


def blur(a, r):
    img = Image.fromarray((np.clip(a, 0, 1) * 255).astype(np.uint8))
    return np.asarray(img.filter(ImageFilter.GaussianBlur(r)), dtype=np.float32) / 255.0


def sky(w, h, top, bottom):
    img = blank(w, h)
    paint_body(img, gradient(w, h, top, bottom), np.ones((h, w), np.float32))
    return img


def glow(img, cx, cy, r, colour, strength=0.8):
    h, w = img.shape[:2]
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float32)
    d = np.sqrt((xx - cx) ** 2 + (yy - cy) ** 2) / r
    over(img, colour, np.clip(1 - d, 0, 1) ** 2 * strength)


def disc(img, cx, cy, r, colour, alpha=1.0):
    h, w = img.shape[:2]
    over(img, colour, mask((w, h), ellipse((cx - r, cy - r, cx + r, cy + r))) * alpha)


def hills(img, base, amp, colour, seed, dark=0.8):
    """A ridge of soft hills: lighter at the top of each crest."""
    h, w = img.shape[:2]
    rng = np.random.default_rng(seed)
    xs = np.arange(w, dtype=np.float32)
    ridge = base + sum(a * np.sin(xs / p + rng.uniform(0, 6)) for a, p in ((amp, 70), (amp * 0.5, 31), (amp * 0.2, 11)))
    yy = np.arange(h, dtype=np.float32)[:, None]
    body = np.clip(yy - ridge[None, :] + 0.5, 0, 1)
    body = blur(body, 0.6)
    shade = np.clip((yy - ridge[None, :]) / 80.0, 0, 1)[..., None]
    col = np.asarray(colour, np.float32)[None, None, :] * (1 - (1 - dark) * shade)
    paint_body(img, np.broadcast_to(col, (h, w, 3)).copy(), body)
    # A bright rim along the crest, where the light from the top left catches the grass.
    rim = np.clip(1 - np.abs(yy - ridge[None, :] - 2) / 2.5, 0, 1) * 0.35
    over(img, (255, 255, 220), rim)


def castle(img, cx, base, scale, wall, roof, lit=True):
    h, w = img.shape[:2]
    s = scale
    parts = [(cx - 50 * s, base - 60 * s, cx + 50 * s, base), (cx - 70 * s, base - 90 * s, cx - 45 * s, base),
             (cx + 45 * s, base - 90 * s, cx + 70 * s, base), (cx - 15 * s, base - 120 * s, cx + 15 * s, base - 50 * s)]
    body = np.zeros((h, w), np.float32)
    for box in parts:
        body = np.maximum(body, mask((w, h), rounded(box, 2)))
    drop_shadow(img, body, offset=(3, 3), blur=3, strength=0.35)
    col = gradient(w, h, tuple(min(255, c + 30) for c in wall), wall)
    paint_body(img, col, body)
    for x1, x2, top in ((cx - 70 * s, cx - 45 * s, base - 90 * s), (cx + 45 * s, cx + 70 * s, base - 90 * s),
                        (cx - 15 * s, cx + 15 * s, base - 120 * s)):
        over(img, roof, mask((w, h), polygon([(x1 - 4 * s, top), ((x1 + x2) / 2, top - 34 * s), (x2 + 4 * s, top)])))
    door = mask((w, h), rounded((cx - 10 * s, base - 26 * s, cx + 10 * s, base), 8 * s))
    over(img, (70, 40, 20), door)
    for wx, wy in ((cx - 57 * s, base - 70 * s), (cx + 57 * s, base - 70 * s), (cx, base - 100 * s),
                   (cx - 28 * s, base - 44 * s), (cx + 28 * s, base - 44 * s)):
        win = mask((w, h), rounded((wx - 4 * s, wy - 6 * s, wx + 4 * s, wy + 6 * s), 3 * s))
        over(img, (255, 214, 90) if lit else (40, 40, 60), win)
        if lit:
            glow(img, wx, wy, 12 * s, (255, 200, 80), 0.35)


def gem(img, cx, cy, r, colour, shine=1.0):
    """A chip as the board shows it: radial body, dark rim, highlight, shadow below right."""
    h, w = img.shape[:2]
    body = mask((w, h), ellipse((cx - r, cy - r, cx + r, cy + r)))
    drop_shadow(img, body, offset=(2, 3), blur=2, strength=0.4)
    over(img, tuple(int(c * 0.55) for c in colour), body)
    inner = mask((w, h), ellipse((cx - r + 2, cy - r + 2, cx + r - 2, cy + r - 2)))
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float32)
    d = np.clip(np.sqrt((xx - cx + r * 0.35) ** 2 + (yy - cy + r * 0.35) ** 2) / (r * 1.6), 0, 1)[..., None]
    col = np.asarray(colour, np.float32) * (1.25 - 0.55 * d)
    paint_body(img, np.clip(col, 0, 255), inner)
    hl = mask((w, h), ellipse((cx - r * 0.6, cy - r * 0.65, cx - r * 0.05, cy - r * 0.2)))
    over(img, (255, 255, 255), hl * 0.75 * shine)


def waves(img, base, colour, seed, amp=8, rows=5):
    h, w = img.shape[:2]
    rng = np.random.default_rng(seed)
    xs = np.arange(w, dtype=np.float32)
    yy = np.arange(h, dtype=np.float32)[:, None]
    for k in range(rows):
        y0 = base + k * (h - base) / rows
        crest = y0 + amp * np.sin(xs / (18 + 4 * k) + rng.uniform(0, 6)) * (1 - 0.1 * k)
        body = blur(np.clip(yy - crest[None, :], 0, 1), 0.6)
        c = tuple(int(v * (0.8 + 0.06 * k)) for v in colour)
        over(img, c, body)
        foam = np.clip(1 - np.abs(yy - crest[None, :] - 1.5) / 1.8, 0, 1) * 0.55
        over(img, (230, 240, 255), foam)


def storm(img, seed, colour, count=9, top=0.0, spread=0.45):
    h, w = img.shape[:2]
    rng = np.random.default_rng(seed)
    m = np.zeros((h, w), np.float32)
    for _ in range(count):
        cx, cy = rng.uniform(0, w), rng.uniform(top * h, (top + spread) * h)
        rx, ry = rng.uniform(40, 90), rng.uniform(20, 40)
        m = np.maximum(m, mask((w, h), ellipse((cx - rx, cy - ry, cx + rx, cy + ry))))
    over(img, colour, blur(m, 5) * 0.9)


def stars(img, seed, n=60, top=0.6):
    h, w = img.shape[:2]
    rng = np.random.default_rng(seed)
    for _ in range(n):
        x, y = rng.uniform(0, w), rng.uniform(0, h * top)
        r = rng.uniform(0.6, 1.6)
        disc(img, x, y, r, (255, 250, 220), rng.uniform(0.5, 1.0))


def sparkle(img, cx, cy, r, colour=(255, 246, 200), alpha=1.0):
    h, w = img.shape[:2]
    star = mask((w, h), polygon([(cx, cy - r), (cx + r * 0.22, cy - r * 0.22), (cx + r, cy), (cx + r * 0.22, cy + r * 0.22),
                                 (cx, cy + r), (cx - r * 0.22, cy + r * 0.22), (cx - r, cy), (cx - r * 0.22, cy - r * 0.22)]))
    glow(img, cx, cy, r * 1.6, colour, 0.5 * alpha)
    over(img, colour, star * alpha)


def framed(scene):
    """The panel: the picture with rounded corners in a gold band, a shadow below right."""
    pad = 10
    W, H = PANEL_W + 2 * pad, PANEL_H + 2 * pad
    out = blank(W, H)
    outer = (pad, pad, pad + PANEL_W, pad + PANEL_H)
    body = mask((W, H), rounded(outer, 14))
    drop_shadow(out, body, offset=(5, 7), blur=5, strength=0.5)
    pic = blank(W, H)
    pic[pad:pad + PANEL_H, pad:pad + PANEL_W] = scene
    inner = mask((W, H), rounded((pad + 6, pad + 6, pad + PANEL_W - 6, pad + PANEL_H - 6), 9))
    paint_body(out, pic[..., :3] * 255.0, inner)
    kit.gold_frame(out, outer, 14, width=7)
    return out


# ---------------------------------------------------------------------------------------------
# The pictures

def panel_castle_day():
    w, h = PANEL_W, PANEL_H
    img = sky(w, h, (120, 190, 245), (225, 240, 255))
    glow(img, 340, 60, 90, (255, 240, 170), 0.9)
    disc(img, 340, 60, 26, (255, 236, 150))
    storm(img, 11, (255, 255, 255), count=5, top=0.05, spread=0.3)
    hills(img, 170, 12, (120, 190, 90), 1)
    castle(img, 210, 175, 0.95, (214, 196, 170), (200, 70, 60))
    hills(img, 205, 10, (80, 160, 70), 2)
    for i, (x, y) in enumerate(((70, 90), (120, 60), (300, 120), (370, 150), (50, 150))):
        gem(img, x, y, 10, GEMS[i])
        sparkle(img, x + 12, y - 12, 5, alpha=0.8)
    return img


def panel_tide():
    w, h = PANEL_W, PANEL_H
    img = sky(w, h, (60, 58, 80), (130, 120, 140))
    storm(img, 21, (40, 36, 56), count=12, spread=0.5)
    castle(img, 320, 150, 0.7, (150, 145, 150), (110, 90, 100), lit=False)
    over(img, (90, 90, 100), mask((w, h), polygon([(240, 150), (420, 140), (420, 260), (260, 260)])))
    waves(img, 120, (70, 50, 110), 3, amp=10, rows=6)
    # The tide's grey takes the colour out of the gems it reaches.
    for i, x in enumerate((60, 110, 160)):
        gem(img, x, 95 - 12 * i, 9, (150, 150, 160), shine=0.4)
    return img


def panel_lantern():
    w, h = PANEL_W, PANEL_H
    img = sky(w, h, (18, 24, 60), (60, 60, 120))
    stars(img, 31, 70)
    disc(img, 70, 50, 20, (240, 240, 220))
    disc(img, 78, 44, 18, (40, 44, 90))
    hills(img, 215, 6, (30, 40, 60), 4, dark=0.9)
    tower = mask((w, h), polygon([(250, 230), (270, 90), (330, 90), (350, 230)]))
    over(img, (80, 70, 90), tower)
    over(img, (120, 60, 60), mask((w, h), polygon([(258, 92), (300, 48), (342, 92)])))
    glow(img, 300, 120, 120, (255, 190, 70), 0.7)
    lamp = mask((w, h), rounded((288, 104, 312, 136), 6))
    over(img, (255, 226, 120), lamp)
    over(img, (255, 255, 230), mask((w, h), ellipse((294, 112, 306, 128))))
    for k in range(10):
        a = k / 10 * 2 * math.pi
        sparkle(img, 300 + 70 * math.cos(a), 120 + 45 * math.sin(a), 3, (255, 220, 140), 0.7)
    return img


def hex_board(img, cx, cy, cols, rows, size, colour):
    h, w = img.shape[:2]
    for c in range(cols):
        for r in range(rows):
            x = cx + (c - cols / 2) * size * 1.5
            y = cy + (r - rows / 2) * size * 1.73 + (c % 2) * size * 0.87
            pts = [(x + size * math.cos(math.pi / 3 * k), y + size * math.sin(math.pi / 3 * k)) for k in range(6)]
            over(img, colour, mask((w, h), polygon(pts)) * 0.9)
            inner = [(x + (size - 3) * math.cos(math.pi / 3 * k), y + (size - 3) * math.sin(math.pi / 3 * k)) for k in range(6)]
            over(img, tuple(min(255, v + 25) for v in colour), mask((w, h), polygon(inner)) * 0.8)


def panel_chain():
    w, h = PANEL_W, PANEL_H
    img = sky(w, h, (40, 70, 130), (90, 140, 200))
    hex_board(img, 210, 135, 9, 5, 26, (60, 100, 160))
    chain = [(110, 160), (150, 137), (190, 160), (230, 137), (270, 114), (310, 137)]
    line = np.zeros((h, w), np.float32)
    for (x1, y1), (x2, y2) in zip(chain, chain[1:]):
        for t in np.linspace(0, 1, 30):
            x, y = x1 + (x2 - x1) * t, y1 + (y2 - y1) * t
            line = np.maximum(line, mask((w, h), ellipse((x - 4, y - 4, x + 4, y + 4))))
    over(img, (255, 214, 90), blur(line, 3) * 0.9)
    over(img, (255, 246, 200), line)
    for x, y in chain:
        gem(img, x, y, 16, kit.ORANGE)
    for x, y in ((150, 90), (330, 190), (80, 100), (360, 80)):
        gem(img, x, y, 14, kit.SKY)
    sparkle(img, 320, 110, 12)
    return img


def panel_break():
    w, h = PANEL_W, PANEL_H
    img = sky(w, h, (70, 60, 100), (200, 170, 150))
    storm(img, 41, (50, 44, 70), count=8, top=0.0, spread=0.3)
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float32)
    ang = np.arctan2(yy - 150, xx - 210)
    rays = (np.cos(ang * 12) * 0.5 + 0.5) ** 6 * np.clip(1 - np.sqrt((xx - 210) ** 2 + (yy - 150) ** 2) / 260, 0, 1)
    over(img, (255, 236, 160), rays * 0.8)
    glow(img, 210, 150, 130, (255, 226, 140), 0.9)
    for i in range(7):
        a = i / 7 * 2 * math.pi - math.pi / 2
        gem(img, 210 + 60 * math.cos(a), 150 + 50 * math.sin(a), 13, GEMS[i])
    waves(img, 215, (60, 50, 90), 5, amp=6, rows=3)
    return img


def panel_colours():
    w, h = PANEL_W, PANEL_H
    img = sky(w, h, (110, 200, 250), (230, 246, 255))
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float32)
    d = np.sqrt((xx - 210) ** 2 + (yy - 250) ** 2)
    for i, c in enumerate((kit.VERMILION, kit.ORANGE, kit.YELLOW, kit.GREEN, kit.SKY, kit.BLUE, kit.PURPLE)):
        band = np.clip(1 - np.abs(d - (200 - 9 * i)) / 5, 0, 1)
        over(img, c, band * 0.55)
    hills(img, 160, 14, (110, 200, 90), 6)
    hills(img, 200, 10, (70, 170, 70), 7)
    river = mask((w, h), polygon([(180, 260), (200, 200), (230, 170), (236, 170), (222, 205), (240, 260)]))
    over(img, (110, 180, 240), river)
    rng = np.random.default_rng(8)
    for _ in range(40):
        x, y = rng.uniform(0, w), rng.uniform(200, 255)
        disc(img, x, y, 2.5, GEMS[rng.integers(0, len(GEMS))])
    return img


def panel_celebration():
    w, h = PANEL_W, PANEL_H
    img = sky(w, h, (60, 60, 140), (250, 170, 110))
    rng = np.random.default_rng(9)
    for i, (fx, fy) in enumerate(((90, 60), (320, 50), (210, 35))):
        c = GEMS[(i * 2) % len(GEMS)]
        for k in range(16):
            a = k / 16 * 2 * math.pi
            for t in np.linspace(0.2, 1, 6):
                disc(img, fx + 40 * t * math.cos(a), fy + 40 * t * math.sin(a), 1.8, c, t)
        glow(img, fx, fy, 30, c, 0.5)
    hills(img, 200, 8, (60, 70, 90), 10, dark=0.9)
    castle(img, 210, 210, 0.9, (150, 110, 120), (170, 60, 70))
    for x in range(30, 400, 46):
        gem(img, x, 236 + rng.uniform(-4, 4), 9, GEMS[int(x) % len(GEMS)])
    return img


def panel_sunrise():
    w, h = PANEL_W, PANEL_H
    img = sky(w, h, (120, 170, 240), (255, 214, 160))
    glow(img, 210, 160, 150, (255, 220, 140), 0.9)
    disc(img, 210, 160, 34, (255, 210, 110))
    over(img, (90, 140, 200), mask((w, h), rounded((0, 160, w, h), 1)))
    waves(img, 165, (80, 140, 210), 12, amp=3, rows=5)
    boat = mask((w, h), polygon([(120, 190), (180, 190), (168, 204), (132, 204)]))
    over(img, (110, 60, 30), boat)
    over(img, (250, 246, 236), mask((w, h), polygon([(150, 140), (150, 188), (178, 188)])))
    for x, y in ((300, 70), (330, 90), (360, 60)):
        over(img, (60, 50, 60), mask((w, h), polygon([(x - 8, y), (x, y + 4), (x + 8, y), (x, y + 2)])))
    return img


# ---------------------------------------------------------------------------------------------
# The page, the portraits and the caption

def page_back():
    w, h = 1366, 768
    img = sky(w, h, (28, 40, 78), (14, 20, 44))
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float32)
    d = np.sqrt(((xx - w / 2) / (w / 2)) ** 2 + ((yy - h / 2) / (h / 2)) ** 2)
    over(img, (0, 0, 0), np.clip(d - 0.6, 0, 1) * 0.6)
    glow(img, w / 2, h * 0.42, 520, (70, 100, 170), 0.45)
    # Faint hexagons of the board, the game's own pattern, on the page.
    size = 34
    pattern = np.zeros((h, w), np.float32)
    for c in range(-1, int(w / (size * 1.5)) + 2):
        for r in range(-1, int(h / (size * 1.73)) + 2):
            x = c * size * 1.5
            y = r * size * 1.73 + (c % 2) * size * 0.87
            pts = [(x + size * math.cos(math.pi / 3 * k), y + size * math.sin(math.pi / 3 * k)) for k in range(7)]
            for (x1, y1), (x2, y2) in zip(pts, pts[1:]):
                for t in np.linspace(0, 1, 10):
                    px, py = int(x1 + (x2 - x1) * t), int(y1 + (y2 - y1) * t)
                    if 0 <= px < w and 0 <= py < h:
                        pattern[py, px] = 1
    over(img, (120, 150, 220), blur(pattern, 0.8) * 0.22)
    rng = np.random.default_rng(13)
    for _ in range(90):
        disc(img, rng.uniform(0, w), rng.uniform(0, h), rng.uniform(0.6, 1.5), (200, 220, 255), rng.uniform(0.2, 0.6))
    return img


def ribbon():
    w, h = 780, 110
    img = blank(w, h)
    body = mask((w, h), rounded((8, 8, w - 8, h - 8), 18))
    drop_shadow(img, body, offset=(4, 6), blur=5, strength=0.5)
    paint_body(img, kit.parchment(w, h, 77), body)
    kit.gold_frame(img, (8, 8, w - 8, h - 8), 18, width=6)
    return img


def sparkles():
    s = 120
    img = blank(s, s)
    rng = np.random.default_rng(15)
    for _ in range(7):
        sparkle(img, rng.uniform(20, 100), rng.uniform(20, 100), rng.uniform(6, 12))
    return img


# ---------------------------------------------------------------------------------------------
# Sounds

def make_sounds():
    tone, write_wav = kit.tone, kit.write_wav
    arrive = np.concatenate([tone(523, 523, 0.1, decay=10), tone(659, 659, 0.1, decay=10), tone(784, 784, 0.3, decay=6)])
    write_wav(arrive, "sounds/a23_hero_app.wav", -7)
    leave = np.concatenate([tone(784, 784, 0.1, decay=10), tone(587, 587, 0.25, decay=7)])
    write_wav(leave, "sounds/a23_hero_dis.wav", -8)
    write_wav(kit.rustle(0.35, 23, True) + 0.2 * tone(880, 990, 0.35, decay=8), "sounds/a23_text_app.wav", -9)


BLOCK_BEGIN = "-- Comics player: art by tools/make_comics_art; do not edit by hand.\n"
BLOCK_END = "-- End of comics player art.\n"
PANELS = [("a23_intro_1", panel_castle_day), ("a23_intro_2", panel_tide), ("a23_intro_3", panel_lantern),
          ("a23_intro_4", panel_chain), ("a23_final_1", panel_break), ("a23_final_2", panel_colours),
          ("a23_final_3", panel_celebration), ("a23_final_4", panel_sunrise)]


def main():
    lines = [BLOCK_BEGIN]
    kit.save(page_back(), "comics/back.png")
    lines.append('TEXTURES.a23_back = { file = "comics/back.png", group = "23" }\n')
    lines.append(kit.image_line("a23_back", "a23_back", (0, 0, 1366, 768)) + "\n")
    for name, draw in PANELS:
        img = framed(draw())
        file = "comics/" + name[4:] + ".png"
        kit.save(img, file)
        lines.append(f'TEXTURES.{name} = {{ file = "{file}", group = "23" }}\n')
        lines.append(kit.image_line(name, name, (0, 0, img.shape[1], img.shape[0])) + "\n")
    # Each portrait as a ring with the character's ground, and the character inside it, drawn from
    # the one table of looks (tools/hero_looks.py).
    parts = []
    for who, key in (("maren", looks.MENTOR), ("tamsin", "h01")):
        parts.append((f"a23_hero_{who}", looks.portrait_frame(key, PORTRAIT)))
        parts.append((f"hero_{who}", looks.portrait_figure(key, PORTRAIT)))
    parts += [("a23_ribbon", ribbon()), ("a23_sparkles", sparkles())]
    atlas, rects = kit.pack(parts)
    kit.save(atlas, "comics/parts.png")
    lines.append('TEXTURES.a23_parts = { file = "comics/parts.png", group = "23" }\n')
    for name, rect in rects.items():
        lines.append(kit.image_line("img_" + name, "a23_parts", rect) + "\n")
    lines.append(BLOCK_END)
    replace_block(os.path.join(kit.DATA, "z_engine.lua"), BLOCK_BEGIN.rstrip("\n"), BLOCK_END.rstrip("\n"), "".join(lines))
    make_sounds()


if __name__ == "__main__":
    main()
