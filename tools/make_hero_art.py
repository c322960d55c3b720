#!/usr/bin/python3
"""Draws the heroes' and the battle's art into data/interface/heroes.png and writes its block of
data/z_engine.lua (pictures only; the nodes and effects that use them are in the heroes' and the
battle's section of that file):

  the hero slot     a wooden plate, the medallion's golden ring and its hover light, three pip
                    columns (one picture per column and number of lit pips), dim and lit rank spots,
                    glows, sparks and flames for the reminders and rank-ups
  seven heroes      a bust each (tools/hero_looks.py), over a medallion face in three looks:
                    passive (asleep, grey-blue), active (the hero's chip colour, rayed) and pressed
  the monster       "m02_med", the serpent-haired sorceress, small for the panel and large for the
                    start card, with her storm cloud, the health frame, bar and damage strip, the
                    fire burst and the strike spark
  the start card    the parchment card, the dark band of its cover and the title ribbon

Deterministic: every random choice comes from seeded generators. Drawn at twice the size and
halved for clean edges; one light from the top left. Run through tools/make_hero_art.
"""
import math
import os
import random

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

import hero_looks as looks
from data_block import replace_block
from make_map_art import ROOT, S, big, bleed, pts, shade, shadow_of, small
from make_panel_art import ball, disc, pack, poly, rounded, star_points, OUTLINE

# The chip colours of the field (tools/make_field_art.py), by chip number.
CHIP_COLOURS = [(230, 159, 0), (86, 180, 233), (0, 158, 115), (240, 228, 66), (0, 114, 178),
                (213, 94, 0), (204, 121, 167), (72, 74, 88), (226, 232, 240), (150, 98, 52)]
# The hero of each chip colour (g_heroes in data/z_game.lua): h01 .. h07 take chips 1 .. 7.
HEROES = ["h01", "h02", "h03", "h04", "h05", "h06", "h07"]
ROW_COLOURS = [(80, 200, 255), (255, 210, 70), (255, 90, 120)]
MEDALLION_R = 31
PIP_D = 5.5
PIP_STEP = 6.5

rng = random.Random(37)


def finish(img, shadow=True):
    img = small(img)
    return shadow_of(img, (2, 2), 2, 0.35) if shadow else img


def glow(r, colour, strength=1.0):
    """A soft round light fading out from its middle."""
    n = 2 * r + 2
    y, x = np.mgrid[0:n, 0:n].astype(np.float32)
    d = np.sqrt((x - n / 2) ** 2 + (y - n / 2) ** 2) / r
    a = np.clip(1 - d, 0, 1) ** 1.6 * 255 * strength
    rgb = np.zeros((n, n, 3), np.float32) + np.array(colour[:3], np.float32)
    return Image.fromarray(np.dstack([rgb, a]).astype(np.uint8), "RGBA")


# --- The hero slot ------------------------------------------------------------------------------------

def plate():
    img = rounded(116, 88, 14, (168, 112, 64), (104, 62, 32), width=2.2)
    d = ImageDraw.Draw(img)
    # Grain lines and a brass strip along the pip columns.
    for i in range(7):
        y = S(12 + i * 11 + rng.uniform(-2, 2))
        d.line([(S(8), y), (S(108), y + S(rng.uniform(-1.5, 1.5)))], fill=(90, 52, 26, 70), width=int(S(1)))
    d.rounded_rectangle((S(6), S(6), S(40), S(82)), S(6), fill=(70, 40, 20, 150), outline=(214, 166, 72, 255),
                        width=int(S(1.5)))
    return finish(img)


def ring():
    img, d = big(2 * MEDALLION_R + 12, 2 * MEDALLION_R + 12)
    c = MEDALLION_R + 6
    d.ellipse((S(c - MEDALLION_R - 5), S(c - MEDALLION_R - 5), S(c + MEDALLION_R + 5), S(c + MEDALLION_R + 5)),
              outline=OUTLINE + (255,), width=int(S(2)))
    d.ellipse((S(c - MEDALLION_R - 4), S(c - MEDALLION_R - 4), S(c + MEDALLION_R + 4), S(c + MEDALLION_R + 4)),
              outline=(214, 166, 72, 255), width=int(S(4)))
    d.arc((S(c - MEDALLION_R - 3), S(c - MEDALLION_R - 3), S(c + MEDALLION_R + 3), S(c + MEDALLION_R + 3)), 180, 290,
          fill=(255, 236, 170, 255), width=int(S(1.6)))
    d.ellipse((S(c - MEDALLION_R), S(c - MEDALLION_R), S(c + MEDALLION_R), S(c + MEDALLION_R)),
              outline=(120, 80, 30, 255), width=int(S(1.2)))
    return finish(img)


def medallion(top, bottom, rays=None):
    n = 2 * MEDALLION_R + 4
    img, d = big(n, n)
    c = n / 2
    mask = Image.new("L", img.size, 0)
    ImageDraw.Draw(mask).ellipse((S(c - MEDALLION_R), S(c - MEDALLION_R), S(c + MEDALLION_R), S(c + MEDALLION_R)),
                                 fill=255)
    t = np.linspace(0, 1, img.size[1], dtype=np.float32)[:, None, None]
    rgb = np.array(top, np.float32)[None, None, :] * (1 - t) + np.array(bottom, np.float32)[None, None, :] * t
    rgb = np.repeat(rgb, img.size[0], axis=1)
    face = Image.fromarray(np.dstack([rgb, np.asarray(mask, np.float32)]).astype(np.uint8), "RGBA")
    if rays:
        rd = ImageDraw.Draw(face)
        for i in range(12):
            a = math.radians(i * 30 + 8)
            a2 = a + math.radians(11)
            p = [(c, c), (c + math.cos(a) * 40, c + math.sin(a) * 40), (c + math.cos(a2) * 40, c + math.sin(a2) * 40)]
            rd.polygon(pts(p), fill=rays + (90,))
        face.putalpha(Image.fromarray(np.minimum(np.asarray(face.split()[3]), np.asarray(mask)).astype(np.uint8)))
    img.alpha_composite(face)
    return finish(img, shadow=False)


def hover_light():
    return glow(44, (255, 240, 170), 0.8)


def pip_column(row, lit):
    h = int(10 * PIP_STEP + 4)
    img, d = big(10, h)
    for i in range(lit):
        y = h - 2 - PIP_STEP * i - PIP_STEP / 2
        disc(d, 5, y, PIP_D / 2 + 0.3, shade(ROW_COLOURS[row], 0.6), OUTLINE, 0.8)
        disc(d, 5, y, PIP_D / 2 - 0.6, ROW_COLOURS[row], None)
        disc(d, 4.2, y - 0.9, 1.0, shade(ROW_COLOURS[row], 1.6), None)
    return small(img)


def spot(row, lit):
    img, d = big(14, 14)
    if lit:
        ball(img, 7, 7, 5.6, ROW_COLOURS[row])
    else:
        disc(d, 7, 7, 5, (60, 38, 20), (30, 18, 10), 1)
        disc(d, 6, 6, 2, (96, 66, 40), None)
    return small(img)


def spark(colour, r, points=8):
    img, d = big(2 * r + 4, 2 * r + 4)
    c = r + 2
    poly(d, star_points(c, c, r, r * 0.3, points), shade(colour, 1.3), None)
    poly(d, star_points(c, c, r * 0.55, r * 0.18, points, -90 + 180 / points), (255, 255, 240), None)
    img = small(img)
    g = glow(r, colour, 0.7)
    out = Image.new("RGBA", g.size, (0, 0, 0, 0))
    out.alpha_composite(g)
    out.alpha_composite(img, ((g.size[0] - img.size[0]) // 2, (g.size[1] - img.size[1]) // 2))
    return out


def flame(colour):
    img, d = big(18, 26)
    for k, (f, s) in enumerate(((1.0, 1.0), (1.35, 0.66), (1.8, 0.36))):
        w = 7 * s
        poly(d, [(9, 24), (9 - w, 16), (9 - w * 0.6, 8), (9, 2 + k * 4), (9 + w * 0.6, 8), (9 + w, 16)],
             shade(colour, f), None)
    return small(img).filter(ImageFilter.GaussianBlur(0.4))


# --- The heroes ---------------------------------------------------------------------------------------

def bust(hero):
    """Head and shoulders of the hero inside the medallion, on a clear ground, as every picture of
    the hero shows them (tools/hero_looks.py)."""
    n = 2 * MEDALLION_R + 4
    return looks.as_image(looks.figure(hero, (n, n), "head", circle=MEDALLION_R - 1))


# --- The battle -----------------------------------------------------------------------------------------

def sorceress(scale):
    w, h = int(180 * scale), int(200 * scale)
    img, d = big(w, h)

    def p(x, y):
        return (x * scale, y * scale)

    def P(points):
        return [p(x, y) for x, y in points]

    green, dark = (110, 170, 90), (50, 96, 50)
    # Robe.
    poly(d, P([(30, 200), (50, 130), (90, 115), (130, 130), (150, 200)]), (110, 50, 140), OUTLINE, 1.5 * scale)
    poly(d, P([(78, 122), (90, 150), (102, 122)]), (252, 206, 70), OUTLINE, scale)
    # Snakes behind the head.
    r2 = random.Random(52)
    for k in range(9):
        a = math.radians(200 + k * 17.5)
        x0, y0 = 90 + math.cos(a) * 30, 70 + math.sin(a) * 34
        path = []
        for s in range(12):
            t = s / 11
            rr = 30 + t * (26 + r2.uniform(-4, 6))
            aa = a + math.sin(t * 5 + k) * 0.25
            path.append(p(90 + math.cos(aa) * rr, 70 + math.sin(aa) * (rr + 4)))
        d.line(pts(path), fill=OUTLINE + (255,), width=int(S(7.5 * scale)), joint="curve")
        d.line(pts(path), fill=(k % 2 and green or dark) + (255,), width=int(S(5.5 * scale)), joint="curve")
        hx, hy = path[-1]
        d.ellipse((S(hx - 5 * scale), S(hy - 4 * scale), S(hx + 5 * scale), S(hy + 4 * scale)),
                  fill=green + (255,), outline=OUTLINE + (255,), width=max(1, int(S(scale))))
        disc(d, hx / 1 + 1.5 * scale, hy - 1 * scale, 1.1 * scale, (255, 220, 40), None)
    # Face.
    d.ellipse(pts([p(62, 40), p(118, 104)]), fill=(160, 210, 140, 255), outline=OUTLINE + (255,),
              width=int(S(1.5 * scale)))
    for dx in (-11, 11):
        d.ellipse(pts([p(90 + dx - 7, 62), p(90 + dx + 7, 74)]), fill=(255, 230, 80, 255), outline=OUTLINE + (255,),
                  width=max(1, int(S(scale))))
        d.ellipse(pts([p(90 + dx - 1.5, 62.5), p(90 + dx + 1.5, 73.5)]), fill=(20, 20, 20, 255))
        d.line(pts([p(90 + dx - 8, 56 + (3 if dx < 0 else 0)), p(90 + dx + 8, 56 + (0 if dx < 0 else 3))]),
               fill=dark + (255,), width=int(S(2.2 * scale)))
    d.arc(pts([p(80, 82), p(100, 94)]), 200, 340, fill=(90, 20, 40, 255), width=int(S(2 * scale)))
    poly(d, P([(75, 42), (90, 28), (105, 42), (90, 50)]), (252, 206, 70), OUTLINE, scale)
    disc(d, 90 * scale, 41 * scale, 3.2 * scale, (220, 40, 60), OUTLINE, scale)
    return finish(img)


def storm_cloud():
    img, d = big(260, 130)
    r2 = random.Random(8)
    puffs = [(r2.uniform(40, 220), r2.uniform(50, 90), r2.uniform(26, 42)) for _ in range(14)]
    for x, y, r in puffs:
        disc(d, x, y + 3, r, (40, 36, 64), None)
    for x, y, r in puffs:
        disc(d, x - 2, y - 2, r * 0.92, (92, 84, 128), None)
    for x, y, r in puffs[:7]:
        disc(d, x - 6, y - 8, r * 0.5, (130, 122, 170), None)
    img = small(img).filter(ImageFilter.GaussianBlur(1.2))
    return img


def health_frame():
    img = rounded(236, 40, 12, (120, 78, 44), (70, 40, 22), width=2)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((S(26), S(12), S(226), S(28)), S(4), fill=(40, 20, 16, 255), outline=(214, 166, 72, 255),
                        width=int(S(1.5)))
    disc(d, 14, 20, 9, (220, 50, 70), OUTLINE, 1.2)
    poly(d, [(8, 18), (20, 18), (14, 26)], (220, 50, 70), None)
    disc(d, 11, 16, 2.2, (255, 190, 190), None)
    return finish(img)


def bar(top, bottom):
    img = rounded(200, 16, 4, top, bottom, outline=None, shine=0.45)
    return small(img)


def fire_burst():
    r = 60
    g = glow(r, (255, 140, 40), 1.0)
    img, d = big(2 * r + 2, 2 * r + 2)
    poly(d, star_points(r + 1, r + 1, r * 0.9, r * 0.45, 12), (255, 120, 30), None)
    poly(d, star_points(r + 1, r + 1, r * 0.6, r * 0.3, 12, -75), (255, 220, 90), None)
    disc(d, r + 1, r + 1, r * 0.25, (255, 250, 220), None)
    out = Image.new("RGBA", g.size, (0, 0, 0, 0))
    out.alpha_composite(g)
    out.alpha_composite(small(img).filter(ImageFilter.GaussianBlur(0.8)), (0, 0))
    return out


def card():
    img = rounded(300, 340, 18, (250, 236, 200), (222, 190, 140), width=3)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((S(12), S(12), S(288), S(328)), S(12), outline=(170, 120, 60, 255), width=int(S(2)))
    for x, y in ((24, 24), (276, 24), (24, 316), (276, 316)):
        poly(d, star_points(x, y, 8, 3.5), (214, 166, 72))
    return finish(img)


def cover_band():
    w, h = 1024, 170
    t = np.linspace(0, 1, h, dtype=np.float32)[:, None]
    a = (np.clip(np.sin(np.pi * t), 0, 1) ** 0.6) * 215
    rgb = np.zeros((h, w, 3), np.float32) + np.array((30, 16, 40), np.float32)
    alpha = np.repeat(a, w, axis=1)
    return Image.fromarray(np.dstack([rgb, alpha]).astype(np.uint8), "RGBA")


def ribbon():
    img, d = big(380, 64)
    poly(d, [(0, 14), (40, 14), (40, 54), (0, 54), (14, 34)], (150, 30, 40), OUTLINE, 1.5)
    poly(d, [(380, 14), (340, 14), (340, 54), (380, 54), (366, 34)], (150, 30, 40), OUTLINE, 1.5)
    img.alpha_composite(rounded(320, 48, 6, (214, 60, 60), (150, 30, 40), width=2), (S(30), S(6)))
    return finish(img)


# --- Packing and the block ---------------------------------------------------------------------------

def main():
    pics, hots = {}, {}
    pics["g_hero_back"] = plate()
    pics["g_hero_ring"] = ring()
    pics["g_hero_cover"] = hover_light()
    pics["g_hero_glow"] = glow(40, (255, 250, 200), 0.9)
    for r in range(3):
        for k in range(1, 11):
            name = "g_hero_pips_%d_%d" % (r + 1, k)
            pics[name] = pip_column(r, k)
            hots[name] = (5, pics[name].size[1])
        pics["g_hero_spot_%d_off" % (r + 1)] = spot(r, False)
        pics["g_hero_spot_%d_on" % (r + 1)] = spot(r, True)
        pics["g_hero_spark_%d" % (r + 1)] = spark(ROW_COLOURS[r], 14)
        pics["g_hero_flame_%d" % (r + 1)] = flame(ROW_COLOURS[r])
        pics["g_hero_halo_%d" % (r + 1)] = glow(11, ROW_COLOURS[r], 1.0)
    pics["g_hero_burst"] = spark((255, 220, 90), 44, 12)
    for i, hero in enumerate(HEROES):
        colour = CHIP_COLOURS[i]
        pics["g_hero_%s_passive" % hero] = medallion((150, 160, 178), (86, 94, 118))
        pics["g_hero_%s_active" % hero] = medallion(shade(colour, 1.35), shade(colour, 0.7), shade(colour, 1.7))
        pics["g_hero_%s_down" % hero] = medallion(shade(colour, 0.8), shade(colour, 0.45))
        pics["g_hero_%s_face" % hero] = bust(hero)
    pics["g_battle_m02_med"] = sorceress(1.0)
    pics["g_battle_m02_med_big"] = sorceress(1.35)
    pics["g_battle_cloud"] = storm_cloud()
    pics["g_battle_frame"] = health_frame()
    pics["g_battle_progress"] = bar((250, 90, 90), (170, 20, 40))
    hots["g_battle_progress"] = (0, 0)
    pics["g_battle_damage"] = bar((255, 250, 210), (255, 190, 90))
    hots["g_battle_damage"] = (0, 0)
    pics["g_battle_firemain"] = fire_burst()
    pics["g_battle_strike"] = spark((255, 240, 160), 24)
    pics["a35_card"] = card()
    pics["a35_ribbon"] = ribbon()
    band = cover_band()

    atlas, places = pack(pics)
    path = os.path.join(ROOT, "interface", "heroes.png")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    bleed(atlas).save(path, optimize=True)
    band_path = os.path.join(ROOT, "interface", "battle_band.png")
    bleed(band).save(band_path, optimize=True)

    lines = ["-- Hero and battle art: made by tools/make_hero_art.py; do not edit by hand.",
             'TEXTURES.g_heroes_art = { file = "interface/heroes.png", group = "100" }',
             'TEXTURES.g_battle_band = { file = "interface/battle_band.png", group = "100" }',
             'IMAGES.a35_band = { tex = "g_battle_band", x = 0, y = 0, w = %d, h = %d, hot_spot = { %d, %d }, '
             'blend_mode = 2 }' % (band.size[0], band.size[1], band.size[0] // 2, band.size[1] // 2)]
    for name in sorted(pics):
        w, h = pics[name].size
        x, y = places[name]
        hx, hy = hots.get(name, (w // 2, h // 2))
        lines.append('IMAGES.%s = { tex = "g_heroes_art", x = %d, y = %d, w = %d, h = %d, hot_spot = { %d, %d }, '
                     'blend_mode = 2 }' % (name, x, y, w, h, hx, hy))
    lines.append("-- End of the hero and battle art.")
    replace_block(os.path.join(ROOT, "z_engine.lua"), lines[0], lines[-1], "\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
