#!/usr/bin/python3
"""Draws the art of the hero window, the collection counter and the awards window into
data/map_windows/:

  hero.png        the seven heroes' busts (tools/hero_looks.py), the rays behind them, the burst
                  of their coming, the text panel
  collection.png  the collection page, the collection's picture (empty, full, white, done), its
                  icon, the help window and button, the counter's plaque and glow, a flying shell
  awards.png      the awards frame, the panel, the 52 award icons won ("_a") and not yet ("_n"),
                  the progress bar, the scroll thumb, the arrows and the new-award glow

and writes the TEXTURES and IMAGES of the block "Hero windows art" of data/z_engine.lua (the
descriptors that use them are written by hand after that block).

It draws with the dialog windows' kit (tools/make_window_art.py): one light from the top left,
gloss on the upper half, premultiplied alpha. Seeded: the same files every run. Run through
tools/make_hero_windows_art.
"""
import math
import os
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hero_looks as looks  # noqa: E402
import make_window_art as kit  # noqa: E402
from data_block import replace_block  # noqa: E402

BLOCK_BEGIN = "-- Hero windows art: made by tools/make_hero_windows_art.py; do not edit by hand.\n"
BLOCK_END = "-- End of hero windows art.\n"

def m(size, shape):
    return kit.mask(size, shape)


def lighter(c, k=1.25, add=40):
    return tuple(min(255, int(v * k + add)) for v in c)


def darker(c, k=0.6):
    return tuple(int(v * k) for v in c)


def hero_bust(hero):
    """A hero from the chest up, as every picture of the hero shows them (tools/hero_looks.py), with
    a soft shadow below right and no ground."""
    fig = looks.figure(hero, (300, 360))
    img = kit.blank(300, 360)
    kit.drop_shadow(img, fig[..., 3], offset=(6, 6), blur=8, strength=0.3)
    img[:8] = 0  # the shadow's roll wraps the chest's bottom rows round to the top
    return fig + img * (1 - fig[..., 3:])


def rays(size=560, n=18):
    img = kit.blank(size, size)
    c = size / 2
    yy, xx = np.mgrid[0:size, 0:size].astype(np.float32)
    a = np.arctan2(yy - c, xx - c)
    r = np.hypot(yy - c, xx - c) / c
    ray = (np.cos(a * n) * 0.5 + 0.5) ** 3
    fall = np.clip(1 - r, 0, 1) ** 1.4
    core = np.clip(1 - r * 2.2, 0, 1) ** 2
    kit.over(img, (255, 226, 120), np.clip(ray * fall * 0.85 + core * 0.6, 0, 1))
    return img


def burst(size=240):
    img = kit.blank(size, size)
    c = size / 2
    yy, xx = np.mgrid[0:size, 0:size].astype(np.float32)
    a = np.arctan2(yy - c, xx - c)
    r = np.hypot(yy - c, xx - c) / c
    star = np.clip((np.cos(a * 8) * 0.5 + 0.5) ** 6 * np.clip(1 - r, 0, 1) * 1.5, 0, 1)
    glow = np.clip(1 - r, 0, 1) ** 3
    kit.over(img, (255, 240, 170), np.clip(star + glow, 0, 1))
    kit.over(img, (255, 255, 255), np.clip(1 - r * 4, 0, 1))
    return img


def panel(w, h, seed):
    img = kit.blank(w, h)
    outer = (8, 8, w - 8, h - 8)
    body = m((w, h), kit.rounded(outer, 26))
    kit.drop_shadow(img, body, offset=(6, 8), blur=8)
    kit.paint_body(img, kit.parchment(w, h, seed), body)
    kit.gold_frame(img, outer, 26, width=10)
    kit.corner_gems(img, outer, (200, 40, 60))
    return img


def shell_mask(size, cx, cy, r):
    """A scallop shell: a fan of ribs over a small hinge."""
    pts = []
    for k in range(0, 181, 6):
        a = math.radians(180 + k)
        bump = 1 + 0.06 * math.cos(math.radians(k) * 9)
        pts.append((cx + math.cos(a) * r * bump, cy + math.sin(a) * r * 0.95 * bump))
    pts += [(cx + r * 0.3, cy + r * 0.35), (cx - r * 0.3, cy + r * 0.35)]
    return m(size, kit.polygon(pts))


def draw_shell(img, cx, cy, r, colours=((255, 214, 200), (230, 120, 110))):
    h, w = img.shape[:2]
    s = shell_mask((w, h), cx, cy, r)
    kit.drop_shadow(img, s, offset=(2, 3), blur=3, strength=0.35)
    kit.paint_body(img, kit.band_gradient(w, h, cy - r, cy + r * 0.4, [(0, colours[0]), (1, colours[1])]), s)
    for k in range(1, 9):
        a = math.radians(180 + k * 20)
        rib = m((w, h), kit.polygon([(cx, cy + r * 0.25), (cx + math.cos(a - 0.03) * r * 0.95, cy + math.sin(a - 0.03) * r * 0.9),
                                     (cx + math.cos(a + 0.03) * r * 0.95, cy + math.sin(a + 0.03) * r * 0.9)]))
        kit.over(img, darker(colours[1], 0.75), rib * s * 0.6)
    kit.gloss(img, s, strength=0.35)


def picture(kind):
    """The collection's picture: a bay at sunset with a great shell and its pearl on the sand."""
    w = h = 300
    img = kit.blank(w, h)
    frame = m((w, h), kit.rounded((0, 0, w, h), 18))
    sky = kit.band_gradient(w, h, 0, 170, [(0, (90, 80, 170)), (0.55, (250, 140, 110)), (1, (255, 214, 140))])
    kit.paint_body(img, sky, frame)
    kit.over(img, (255, 236, 170), m((w, h), kit.ellipse((170, 110, 250, 190))) * frame)
    sea = m((w, h), kit.rounded((0, 160, w, h), 1)) * frame
    kit.paint_body(img, kit.band_gradient(w, h, 160, 230, [(0, (60, 140, 190)), (1, (20, 80, 130))]), sea)
    for y in range(172, 230, 12):
        kit.over(img, (255, 220, 170), m((w, h), kit.rounded((150 + (y % 24), y, 270 - (y % 36), y + 3), 1)) * 0.5)
    sand = m((w, h), kit.ellipse((-80, 212, w + 80, 420))) * frame
    kit.paint_body(img, kit.band_gradient(w, h, 212, 300, [(0, (250, 222, 160)), (1, (214, 170, 100))]) +
                   kit.noise(w, h, 13, scale=3, amount=8)[..., None], sand)
    draw_shell(img, 130, 250, 70)
    pearl = m((w, h), kit.ellipse((186, 238, 214, 266)))
    kit.paint_body(img, kit.gradient(w, h, (255, 255, 255), (200, 210, 230)), pearl)
    kit.gloss(img, pearl, strength=0.6)
    for px, py in ((40, 40), (80, 22), (250, 30), (220, 60)):
        kit.over(img, (255, 255, 230), m((w, h), kit.ellipse((px - 2, py - 2, px + 2, py + 2))) * 0.8)
    rim = np.clip(frame - m((w, h), kit.rounded((5, 5, w - 5, h - 5), 14)), 0, 1)
    kit.over(img, kit.GOLD_RIM, rim)
    if kind == "full":
        return img
    if kind == "white":
        out = kit.blank(w, h)
        kit.over(out, (255, 255, 255), img[..., 3])
        return out
    if kind == "empty":
        # The outline of the picture to come, in pale sepia on old paper.
        lum = img[..., :3].mean(axis=2, keepdims=True)
        out = img.copy()
        out[..., :3] = (lum * np.array([1.0, 0.92, 0.78], np.float32) * 0.35 + np.array([0.6, 0.52, 0.4], np.float32) * 0.65) * img[..., 3:]
        out[..., 3:] = img[..., 3:] * 0.55
        out[..., :3] *= 0.55
        return out
    # Done: the full picture in a golden frame with sparkles.
    out = img.copy()
    kit.gold_frame(out, (0, 0, w, h), 18, width=12)
    for px, py, r in ((40, 200, 8), (250, 120, 10), (70, 90, 6), (200, 220, 7)):
        star = m((w, h), kit.polygon([(px, py - r * 2), (px + r * 0.4, py - r * 0.4), (px + r * 2, py), (px + r * 0.4, py + r * 0.4),
                                      (px, py + r * 2), (px - r * 0.4, py + r * 0.4), (px - r * 2, py), (px - r * 0.4, py - r * 0.4)]))
        kit.over(out, (255, 255, 240), star)
    return out


def collection_icon(size=64):
    img = kit.blank(size, size)
    c = size / 2
    disc = m((size, size), kit.ellipse((3, 3, size - 3, size - 3)))
    kit.drop_shadow(img, disc, offset=(1, 2), blur=2)
    kit.over(img, kit.GOLD_RIM, disc)
    kit.paint_body(img, kit.gradient(size, size, (120, 200, 230), (30, 100, 160)), m((size, size), kit.ellipse((7, 7, size - 7, size - 7))))
    draw_shell(img, c, c + 8, size * 0.3)
    return img


def flying_shell(size=64):
    img = kit.blank(size, size)
    draw_shell(img, size / 2, size / 2 + 8, size * 0.38)
    return img


def round_button(state, glyph, size=64, colours=((130, 196, 246), (30, 110, 200))):
    img = kit.blank(size, size)
    dy = 2 if state == "pressed" else 0
    outer = m((size, size), kit.ellipse((4, 3 + dy, size - 6, size - 7 + dy)))
    if state != "pressed":
        kit.drop_shadow(img, outer, offset=(2, 3), blur=2, strength=0.5)
    kit.over(img, (14, 50, 110), outer)
    top, bottom = colours
    if state == "cover":
        top, bottom = lighter(top, 1.08, 18), lighter(bottom, 1.1, 16)
    elif state == "pressed":
        top, bottom = darker(top, 0.86), darker(bottom, 0.86)
    body = m((size, size), kit.ellipse((7, 6 + dy, size - 9, size - 10 + dy)))
    kit.paint_body(img, kit.gradient(size, size, top, bottom), body)
    kit.gloss(img, body, strength=0.45)
    if glyph == "?":
        kit.over(img, (255, 255, 255), kit.text_mask((size, size), "?", kit.FONT_BOLD, int(size * 0.5), (size / 2 - 1, size / 2 - 2 + dy)))
    else:
        d = 1 if glyph == "down" else -1
        cy = size / 2 - 2 + dy
        tri = m((size, size), kit.polygon([(size / 2 - 11, cy - 6 * d), (size / 2 + 10, cy - 6 * d), (size / 2 - 0.5, cy + 8 * d)]))
        kit.over(img, (255, 255, 255), tri)
    return img


def counter_back():
    w, h = 210, 70
    img = kit.blank(w, h)
    outer = (6, 6, w - 6, h - 8)
    body = m((w, h), kit.rounded(outer, 26))
    kit.drop_shadow(img, body, offset=(3, 4), blur=4)
    kit.over(img, kit.GOLD_RIM, body)
    inner = m((w, h), kit.rounded((10, 10, w - 10, h - 12), 22))
    kit.paint_body(img, kit.gradient(w, h, (70, 110, 190), (24, 44, 110)), inner)
    kit.gloss(img, inner, strength=0.3)
    return img


def soft_glow(w, h, colour):
    img = kit.blank(w, h)
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float32)
    r = np.hypot((xx - w / 2) / (w / 2), (yy - h / 2) / (h / 2))
    kit.over(img, colour, np.clip(1 - r, 0, 1) ** 1.5)
    return img


def awards_frame():
    w, h = 600, 700
    img = panel(w, h, 251)
    well = m((w, h), kit.rounded((30, 64, 530, 590), 16))
    kit.over(img, (120, 80, 40), well * 0.25)
    slot = m((w, h), kit.rounded((540, 100, 572, 560), 14))
    kit.over(img, (110, 70, 30), slot * 0.45)
    return img


# The award icons: each kind's emblem and colour; tiers add pips below.
AWARD_LOOKS = {
    "chip": ("♦", (70, 120, 210)), "level": ("★", (214, 160, 30)), "chain": ("⚒", (120, 120, 140)),
    "monolith": ("♜", (140, 100, 70)), "trans": ("✿", (150, 60, 150)), "coin": ("♛", (230, 170, 30)),
    "bomb": ("✚", (200, 60, 40)), "shell": ("⚓", (40, 150, 170)), "cloud": ("☁", (110, 170, 230)),
    "hero": ("⚔", (200, 50, 80)), "nozeus": ("⚡", (90, 100, 190)), "helios": ("☀", (240, 150, 30)),
    "halftime": ("◔", (70, 160, 90)), "hardtime": ("♥", (210, 40, 60)), "playtime": ("♣", (60, 140, 70)),
    "puzzle": ("❄", (100, 160, 220)), "done": ("★", (255, 200, 60)),
}
AWARD_KEYS = ["chip_1", "chip_2", "chip_3", "level_coins", "chain_coins", "chain_long", "monolith_1", "monolith_2",
              "monolith_3", "level_fast", "level_red", "trans_1", "trans_2", "trans_3", "coin_1", "coin_2", "coin_3",
              "bomb_1", "bomb_2", "bomb_3", "shell_1", "chain_1", "chain_2", "chain_3", "cloud_1", "cloud_2", "hero_1",
              "hero_2", "hero_3", "nozeus_1", "nozeus_2", "nozeus_3", "helios_gold_1", "helios_gold_2", "helios_gold_3",
              "helios_one_1", "helios_one_2", "helios_one_3", "halftime_1", "halftime_2", "halftime_3", "hardtime_1",
              "hardtime_2", "hardtime_3", "playtime_1", "playtime_2", "puzzle_1", "puzzle_2", "puzzle_3", "level_1",
              "level_2", "done"]


def award_icon(key, achieved, size=72):
    family = key.split("_")[0]
    glyph, colour = AWARD_LOOKS.get(family, ("★", (200, 160, 60)))
    tier = int(key[-1]) if key[-1].isdigit() else 0
    if not achieved:
        grey = int(sum(colour) / 3)
        colour = (grey, grey, int(grey * 1.05))
    img = kit.blank(size, size)
    c = size / 2
    disc = m((size, size), kit.ellipse((3, 3, size - 3, size - 5)))
    kit.drop_shadow(img, disc, offset=(1, 2), blur=2, strength=0.4)
    rim = [(0, (255, 240, 170)), (0.5, (226, 160, 50)), (1, (140, 80, 16))] if achieved else \
        [(0, (220, 220, 220)), (0.5, (160, 160, 160)), (1, (90, 90, 90))]
    kit.paint_body(img, kit.band_gradient(size, size, 3, size - 5, rim), disc)
    face = m((size, size), kit.ellipse((9, 9, size - 9, size - 11)))
    kit.paint_body(img, kit.band_gradient(size, size, 9, size - 11, [(0, lighter(colour)), (1, colour)]), face)
    em = kit.text_mask((size, size), glyph, kit.FONT_BOLD, int(size * 0.42), (c, c - 3))
    kit.over(img, (20, 10, 0), np.roll(np.roll(em, 2, axis=0), 2, axis=1) * 0.4 * face)
    kit.over(img, (255, 250, 232) if achieved else (235, 235, 235), em * face)
    for k in range(tier):
        px = c + (k - (tier - 1) / 2) * 11
        kit.over(img, (255, 240, 170) if achieved else (200, 200, 200), m((size, size), kit.ellipse((px - 4, size - 22, px + 4, size - 14))))
    kit.gloss(img, face, strength=0.3)
    if not achieved:
        img *= 0.85
    return img


def bar(full):
    w, h = 240, 18
    img = kit.blank(w, h)
    body = m((w, h), kit.rounded((0, 0, w, h), 8))
    if full:
        kit.paint_body(img, kit.gradient(w, h, (160, 236, 110), (40, 150, 60)), body)
        kit.gloss(img, body, strength=0.5)
    else:
        kit.over(img, (90, 56, 24), body)
        kit.over(img, (60, 34, 12), m((w, h), kit.rounded((2, 2, w - 2, h - 2), 6)))
    return img


def thumb(state):
    w, h = 36, 50
    img = kit.blank(w, h)
    outer = m((w, h), kit.rounded((3, 2, w - 3, h - 4), 12))
    kit.drop_shadow(img, outer, offset=(1, 2), blur=2)
    kit.over(img, kit.GOLD_RIM, outer)
    top, bottom = (255, 226, 130), (196, 128, 34)
    if state == "c":
        top, bottom = (255, 246, 190), (236, 170, 60)
    elif state == "p":
        top, bottom = (220, 180, 90), (160, 100, 24)
    body = m((w, h), kit.rounded((6, 5, w - 6, h - 7), 9))
    kit.paint_body(img, kit.gradient(w, h, top, bottom), body)
    for y in (18, 24, 30):
        kit.over(img, darker(bottom, 0.7), m((w, h), kit.rounded((12, y, w - 12, y + 2), 1)))
    kit.gloss(img, body, strength=0.4)
    return img


def main():
    heroes = [(f"a6_hero_{hero}", hero_bust(hero)) for hero in looks.HERO_IDS]
    hero_parts = heroes + [("a6_rays", rays()), ("a6_burst", burst()), ("a6_panel", panel(520, 250, 61))]
    hero_atlas, hero_rects = kit.pack(hero_parts, width=1280)
    kit.save(hero_atlas, "map_windows/hero.png")

    col_parts = [("a6_panel_col", panel(620, 600, 62))]
    for kind in ("empty", "full", "white", "done"):
        col_parts.append((f"a6_col_pic_{kind}", picture(kind)))
    col_parts += [("a6_help_win", panel(560, 300, 63)), ("a6_col_icon", collection_icon()), ("a6_shell_fly", flying_shell()),
                  ("a6_counter_back", counter_back()), ("a6_counter_glow", soft_glow(250, 100, (255, 230, 140)))]
    for state in ("normal", "cover", "pressed"):
        col_parts.append((f"a6_help_{state}", round_button(state, "?")))
    col_atlas, col_rects = kit.pack(col_parts, width=1600)
    kit.save(col_atlas, "map_windows/collection.png")

    aw_parts = [("a25_frame", awards_frame()), ("a25_panel", kit.plaque((480, 88), "normal", 71)),
                ("a25_new_glow", kit.glow_frame((490, 98), colour=(255, 214, 90), width=6, radius=18)),
                ("a25_bar_e", bar(False)), ("a25_bar_f", bar(True))]
    for s in ("n", "c", "p"):
        aw_parts.append((f"a25_thumb_{s}", thumb(s)))
    for state in ("normal", "cover", "pressed"):
        aw_parts.append((f"a25_next_{state}", round_button(state, "down", 44)))
        aw_parts.append((f"a25_prev_{state}", round_button(state, "up", 44)))
    for key in AWARD_KEYS:
        aw_parts.append((f"a25_icon_{key}_a", award_icon(key, True)))
        aw_parts.append((f"a25_icon_{key}_n", award_icon(key, False)))
    aw_atlas, aw_rects = kit.pack(aw_parts, width=1600)
    assert aw_atlas.shape[0] <= 2048, aw_atlas.shape
    kit.save(aw_atlas, "map_windows/awards.png")

    # The picture, its crops and the bars are placed by their top-left corner (the bars' by their
    # left end's middle).
    hot = {f"a6_col_pic_{k}": (0, 0) for k in ("empty", "full", "white", "done")}
    hot.update({"a25_bar_e": (0, 9), "a25_bar_f": (0, 9)})
    lines = [BLOCK_BEGIN]
    for tex, file, rects in (("a6_hero", "hero.png", hero_rects), ("a6_col", "collection.png", col_rects),
                             ("a25_parts", "awards.png", aw_rects)):
        lines.append(f'TEXTURES.{tex} = {{ file = "map_windows/{file}", group = "windows" }}\n')
        for name, rect in rects.items():
            lines.append(kit.image_line(name, tex, rect, hot.get(name)) + "\n")
    lines.append(BLOCK_END)
    replace_block(os.path.join(kit.DATA, "z_engine.lua"), BLOCK_BEGIN.rstrip("\n"), BLOCK_END.rstrip("\n"), "".join(lines))


if __name__ == "__main__":
    main()
