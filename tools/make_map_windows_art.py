#!/usr/bin/python3
"""Draws the art of the world map's windows into data/map_windows/:

  levels_frame.png  the levels window's large scroll
  reel.png          the reels' speech frame, the speakers' portraits (Maren, the sage who tells
                    the story, and the seven heroes, from tools/hero_looks.py) and the pointer
                    arrow, packed
  levels.png        its logo, mode mark, page arrows, the spots' kind medallions (plain and with a
                    shell's pearl rim), plates, glows, current-level marker, medals, shell marks,
                    the extra levels' backing and opening burst, packed

and writes the TEXTURES and IMAGES of the block "Map windows art" of data/z_engine.lua (the
descriptors that use them are written by hand around that block).

It draws with the dialog windows' kit (tools/make_window_art.py): one light from the top left, a
thin dark rim, gloss on the upper half, parts drawn at twice the size and halved, premultiplied
alpha. Seeded: the same files every run. Run through tools/make_map_windows_art.
"""
import math
import os
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hero_looks as looks  # noqa: E402
import make_window_art as kit  # noqa: E402
from data_block import replace_block  # noqa: E402

BLOCK_BEGIN = "-- Map windows art: made by tools/make_map_windows_art.py; do not edit by hand.\n"
BLOCK_END = "-- End of map windows art.\n"

SPOT = 92  # a spot's medallion
PEARL = (150, 226, 222)

# Each level kind: the medallion's colour and the emblem drawn on it, the emblem the level's goal
# panel shows (the gold levels by their goal: jewels, gold tiles, phoenixes or coins).
KINDS = {
    "crystal": (70, 120, 210),
    "plant": (70, 160, 70),
    "phoenix": (214, 86, 30),
    "heart": (200, 70, 100),
    "gold": (214, 160, 30),
    "gem": (214, 160, 30),
    "tile": (214, 160, 30),
    "laurel": (150, 60, 150),
    "bonus": (200, 50, 80),
    "shell": (40, 150, 170),
    "puzzle": (90, 100, 190),
    "battle": (110, 110, 124),
}


def star_points(cx, cy, r_out, r_in, n=5, turn=-math.pi / 2):
    pts = []
    for k in range(n * 2):
        r = r_out if k % 2 == 0 else r_in
        a = turn + k * math.pi / n
        pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    return pts


def emblem_mask(kind, size):
    """The kind's emblem as a coverage mask, centred in a square of the size."""
    s = size
    c = s / 2
    m = lambda shape: kit.mask((s, s), shape)  # noqa: E731
    if kind == "crystal":
        return m(kit.polygon([(c, c - 24), (c + 18, c - 8), (c + 11, c + 22), (c - 11, c + 22), (c - 18, c - 8)]))
    if kind == "plant":
        out = m(kit.leaf_shape(c - 9, c - 4, 30, 14, math.radians(-40)))
        out = np.maximum(out, m(kit.leaf_shape(c + 9, c - 8, 30, 14, math.radians(-140))))
        return np.maximum(out, m(kit.rounded((c - 2, c - 6, c + 2, c + 22), 2)))
    if kind == "phoenix":
        pts = []
        for t in np.linspace(0, 2 * math.pi, 60):
            r = 17 * (1 - math.sin(t)) ** 0.9 * 0.55 + 4
            pts.append((c + math.cos(t) * r, c + 8 + math.sin(t) * r * 1.45))
        return m(kit.polygon(pts))
    if kind == "heart":
        out = m(kit.ellipse((c - 21, c - 18, c + 1, c + 4)))
        out = np.maximum(out, m(kit.ellipse((c - 1, c - 18, c + 21, c + 4))))
        return np.maximum(out, m(kit.polygon([(c - 20, c - 3), (c + 20, c - 3), (c, c + 22)])))
    if kind == "gem":
        out = m(kit.polygon([(c - 20, c - 6), (c - 10, c - 18), (c + 10, c - 18), (c + 20, c - 6), (c, c + 22)]))
        # The girdle and the crown's facets as thin cuts.
        cut = m(kit.polygon([(c - 20, c - 7), (c + 20, c - 7), (c + 20, c - 4), (c - 20, c - 4)]))
        for x in (-5, 5):
            cut = np.maximum(cut, m(kit.polygon([(c + x * 2 - 1, c - 18), (c + x * 2 + 1, c - 18), (c + x + 1, c - 6), (c + x - 1, c - 6)])))
        return np.clip(out - cut, 0, 1)
    if kind == "tile":
        def hexagon(r):
            return kit.polygon([(c + math.cos(math.radians(a)) * r, c + 2 + math.sin(math.radians(a)) * r * 0.88)
                                for a in range(0, 360, 60)])
        # A flat-topped hexagon with a bevel line inside, as the board's gold tiles.
        return np.clip(m(hexagon(23)) - (m(hexagon(17)) - m(hexagon(14))), 0, 1)
    if kind == "gold":
        out = np.zeros((s, s), np.float32)
        for k in range(3):
            y = c + 14 - k * 10
            out = np.maximum(out, m(kit.ellipse((c - 18, y - 7, c + 18, y + 7))))
        return out
    if kind == "laurel":
        # Two branches of leaves rising from the foot around a star, open at the top.
        out = m(kit.polygon(star_points(c, c, 9, 4)))
        for side in (-1, 1):
            for k in range(5):
                a = math.radians(250 - k * 30) if side < 0 else math.radians(290 + k * 30)
                x, y = c + math.cos(a) * 19, c + 1 - math.sin(a) * 19
                out = np.maximum(out, m(kit.leaf_shape(x, y, 13, 6, math.atan2(-math.cos(a), -math.sin(a)))))
        return out
    if kind == "bonus":
        return m(kit.polygon(star_points(c, c + 2, 24, 10)))
    if kind == "shell":
        out = np.zeros((s, s), np.float32)
        for k in range(5):
            a = math.radians(-150 + k * 30)
            out = np.maximum(out, m(kit.leaf_shape(c + math.cos(a) * 10, c + 8 + math.sin(a) * 10, 30, 11, a)))
        return np.maximum(out, m(kit.rounded((c - 6, c + 12, c + 6, c + 20), 3)))
    if kind == "puzzle":
        out = m(kit.rounded((c - 15, c - 13, c + 15, c + 17), 3))
        out = np.maximum(out, m(kit.ellipse((c - 6, c - 23, c + 6, c - 11))))
        out = np.maximum(out, m(kit.ellipse((c + 13, c - 4, c + 25, c + 8))))
        return np.clip(out - m(kit.ellipse((c - 27, c - 4, c - 15, c + 8))), 0, 1)
    if kind == "battle":
        out = np.zeros((s, s), np.float32)
        for side in (-1, 1):
            a = math.radians(45 * side)
            ca, sa = math.cos(a), math.sin(a)
            blade = [(-3, -24), (3, -24), (3, 12), (-3, 12)]
            guard = [(-10, 12), (10, 12), (10, 16), (-10, 16)]
            hilt = [(-2.5, 16), (2.5, 16), (2.5, 25), (-2.5, 25)]
            for shape in (blade, guard, hilt):
                pts = [(c + x * ca - y * sa, c + x * sa + y * ca) for x, y in shape]
                out = np.maximum(out, m(kit.polygon(pts)))
        return out
    raise ValueError(kind)


def medallion(kind, with_shell):
    """A spot: a coloured disc in a golden rim (a pearl rim when the level hides a shell), the emblem."""
    s = SPOT + 8
    img = kit.blank(s, s)
    c = s / 2
    colour = KINDS[kind]
    outer = kit.mask((s, s), kit.ellipse((c - 44, c - 44, c + 44, c + 44)))
    kit.over(img, (60, 34, 8), outer)
    rim = kit.mask((s, s), kit.ellipse((c - 42, c - 42, c + 42, c + 42)))
    rim_colours = [(0, (255, 240, 170)), (0.5, (226, 160, 50)), (1, (140, 80, 16))]
    if with_shell:
        rim_colours = [(0, (240, 255, 255)), (0.5, PEARL), (1, (60, 130, 140))]
    kit.paint_body(img, kit.band_gradient(s, s, c - 42, c + 42, rim_colours), rim)
    face = kit.mask((s, s), kit.ellipse((c - 34, c - 34, c + 34, c + 34)))
    kit.over(img, tuple(int(v * 0.45) for v in colour), face)
    face_in = kit.mask((s, s), kit.ellipse((c - 32, c - 32, c + 32, c + 32)))
    light = tuple(min(255, int(v * 1.25 + 45)) for v in colour)
    kit.paint_body(img, kit.band_gradient(s, s, c - 32, c + 32, [(0, light), (1, colour)]), face_in)
    em = emblem_mask(kind, s)
    shadow = np.roll(np.roll(em, 2, axis=0), 2, axis=1)
    kit.over(img, (20, 10, 0), shadow * 0.45 * face_in)
    kit.over(img, (255, 250, 232), em * face_in)
    kit.gloss(img, face_in, strength=0.35, height=0.5)
    if with_shell:
        for k in range(8):
            a = k * math.pi / 4 + math.pi / 8
            px, py = c + math.cos(a) * 38, c + math.sin(a) * 38
            kit.over(img, (255, 255, 255), kit.mask((s, s), kit.ellipse((px - 3, py - 3, px + 3, py + 3))) * 0.9)
    return img


def plate(won, with_shell):
    """What a spot stands on: a soft shadow, with a golden wreath glow once the level is won."""
    s = SPOT + 20
    img = kit.blank(s, s)
    c = s / 2
    disc = kit.mask((s, s), kit.ellipse((c - 44, c - 40, c + 48, c + 50)), blur=5)
    kit.over(img, (20, 12, 4), disc * 0.5)
    if won:
        ring = kit.mask((s, s), kit.ellipse((c - 52, c - 52, c + 52, c + 52)), blur=3)
        kit.over(img, (120, 200, 200) if with_shell else (255, 206, 90), ring * 0.55)
        # No leaf at the foot: the spot's number stands there.
        for k in (0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11):
            a = k * math.pi / 6
            kit.over(img, (70, 140, 50), kit.mask((s, s), kit.leaf_shape(c + math.cos(a) * 48, c + math.sin(a) * 48, 16, 7,
                                                                        a + math.pi / 2)))
    return img


def glow(colour, size=SPOT + 24, width=7):
    s = size
    img = kit.blank(s, s)
    c = s / 2
    ring = np.clip(kit.mask((s, s), kit.ellipse((c - 50, c - 50, c + 50, c + 50)), blur=4)
                   - kit.mask((s, s), kit.ellipse((c - 50 + width, c - 50 + width, c + 50 - width, c + 50 - width)),
                              blur=3), 0, 1)
    kit.over(img, colour, np.clip(ring * 1.6, 0, 1))
    return img


def current_marker(with_shell):
    """A bright arrow over the player's current level."""
    w, h = 44, 46
    img = kit.blank(w, h)
    arrow = kit.mask((w, h), kit.polygon([(8, 4), (36, 4), (36, 20), (42, 20), (22, 42), (2, 20), (8, 20)]))
    kit.drop_shadow(img, arrow, offset=(2, 3), blur=2)
    kit.over(img, (120, 20, 10), arrow)
    inner = kit.mask((w, h), kit.polygon([(11, 7), (33, 7), (33, 23), (37, 23), (22, 38), (7, 23), (11, 23)]))
    top = (255, 140, 90) if not with_shell else (150, 240, 230)
    bottom = (210, 40, 20) if not with_shell else (30, 140, 150)
    kit.paint_body(img, kit.gradient(w, h, top, bottom), inner)
    kit.gloss(img, inner, strength=0.4)
    return img


def medal(kind):
    """A small medal at a spot's lower right: 1 to 5 by time, 0 a tick, skipped a grey double arrow."""
    s = 40
    img = kit.blank(s, s)
    c = s / 2
    looks = {"1": ((230, 170, 120), (150, 80, 30)), "2": ((245, 245, 250), (150, 156, 170)),
             "3": ((255, 236, 140), (210, 140, 20)), "4": ((255, 236, 140), (210, 140, 20)),
             "5": ((190, 240, 255), (60, 150, 220)), "0": ((160, 236, 130), (40, 150, 60)),
             "skipped": ((220, 220, 220), (120, 120, 130))}
    top, bottom = looks[kind]
    disc = kit.mask((s, s), kit.ellipse((3, 3, s - 3, s - 3)))
    kit.drop_shadow(img, disc, offset=(1, 2), blur=1.5)
    kit.over(img, (60, 36, 10), disc)
    face = kit.mask((s, s), kit.ellipse((5, 5, s - 5, s - 5)))
    kit.paint_body(img, kit.gradient(s, s, top, bottom), face)
    if kind == "0":
        mark = kit.mask((s, s), kit.polygon([(10, 20), (16, 14), (19, 19), (28, 9), (33, 14), (19, 30)]))
    elif kind == "skipped":
        mark = np.maximum(kit.mask((s, s), kit.polygon([(9, 11), (19, 20), (9, 29)])),
                          kit.mask((s, s), kit.polygon([(20, 11), (30, 20), (20, 29)])))
    else:
        stars = int(kind) if kind in ("4", "5") else 1
        mark = kit.mask((s, s), kit.polygon(star_points(c, c + 1, 11, 4.5)))
        if stars > 1:
            mark = np.maximum(mark, kit.mask((s, s), kit.ellipse((c - 14, c - 14, c + 14, c + 14)))
                              - kit.mask((s, s), kit.ellipse((c - 12, c - 12, c + 12, c + 12))))
    kit.over(img, (255, 255, 245), np.clip(mark, 0, 1) * face)
    kit.gloss(img, face, strength=0.35)
    return img


def shell_mark():
    s = 34
    img = kit.blank(s, s)
    c = s / 2
    em = np.zeros((s, s), np.float32)
    for k in range(5):
        a = math.radians(-150 + k * 30)
        em = np.maximum(em, kit.mask((s, s), kit.leaf_shape(c + math.cos(a) * 5, c + 5 + math.sin(a) * 5, 17, 7, a)))
    kit.drop_shadow(img, em, offset=(1, 2), blur=1)
    kit.over(img, (40, 90, 100), em)
    inner = np.clip(em * 1.8 - 0.8, 0, 1)
    kit.paint_body(img, kit.gradient(s, s, (250, 255, 255), PEARL), inner)
    return img


def soft_glow(colour, size):
    s = size
    img = kit.blank(s, s)
    c = s / 2
    kit.over(img, colour, kit.mask((s, s), kit.ellipse((c - s * 0.4, c - s * 0.4, c + s * 0.4, c + s * 0.4)),
                                   blur=s * 0.1) * 0.75)
    return img


def burst(colour):
    """Rays and sparkles: an extra level that opens."""
    s = 140
    img = kit.blank(s, s)
    c = s / 2
    rays = np.zeros((s, s), np.float32)
    for k in range(12):
        a = k * math.pi / 6
        rays = np.maximum(rays, kit.mask((s, s), kit.leaf_shape(c + math.cos(a) * 42, c + math.sin(a) * 42, 46, 8, a)))
    kit.over(img, colour, rays * 0.8)
    kit.over(img, (255, 255, 255), kit.mask((s, s), kit.ellipse((c - 20, c - 20, c + 20, c + 20)), blur=6) * 0.7)
    return img


def arrow_button(state, direction):
    s = 64
    img = kit.button((s, s), "amber", state, radius=25)
    dy = 2 if state == "pressed" else 0
    c = s / 2 - 1
    pts = [(c - 8, c - 12 + dy), (c + 12, c + dy), (c - 8, c + 12 + dy)]
    if direction < 0:
        pts = [(2 * c - x, y) for x, y in pts]
    tri = kit.mask((s, s), kit.polygon(pts))
    kit.over(img, (110, 56, 8), tri)
    return img


def extra_back():
    """A soft parchment bed behind each group of extra levels."""
    w, h = 660, 200
    img = kit.blank(w, h)
    body = kit.mask((w, h), kit.rounded((6, 6, w - 6, h - 6), 30))
    kit.over(img, (120, 80, 30), body * 0.22)
    inner = kit.mask((w, h), kit.rounded((10, 10, w - 10, h - 10), 26))
    kit.paint_body(img, kit.gradient(w, h, (255, 250, 232), (240, 222, 180)) * 1.0, inner * 0.55)
    ring = np.clip(inner - kit.mask((w, h), kit.rounded((13, 13, w - 13, h - 13), 23)), 0, 1)
    kit.over(img, (170, 120, 60), ring * 0.6)
    return img


def group_emblem(kind):
    """The emblem at a group's left: the kind's medallion, larger."""
    return medallion(kind, False)


def speech_frame():
    """A parchment speech panel in a golden band, a round socket for the speaker on its left."""
    w, h = 640, 200
    img = kit.blank(w, h)
    outer = (8, 8, w - 8, h - 8)
    body = kit.mask((w, h), kit.rounded(outer, 28))
    kit.drop_shadow(img, body, offset=(5, 7), blur=7)
    kit.paint_body(img, kit.parchment(w, h, 81), body)
    kit.gold_frame(img, outer, 28, width=10)
    cx, cy, r = 100, h / 2, 76
    socket = kit.mask((w, h), kit.ellipse((cx - r, cy - r, cx + r, cy + r)))
    kit.over(img, kit.GOLD_RIM, socket)
    inner = kit.mask((w, h), kit.ellipse((cx - r + 5, cy - r + 5, cx + r - 5, cy + r - 5)))
    kit.paint_body(img, kit.gradient(w, h, (120, 170, 220), (60, 96, 160)), inner)
    return img


# The reels' speakers: the sage is Maren, the mentor; each speaker's portrait is the same ring as
# every other picture of the character (tools/hero_looks.py).
SPEAKERS = {"sage": looks.MENTOR}
SPEAKERS.update({h: h for h in looks.HERO_IDS})


def portrait(speaker):
    return looks.portrait(SPEAKERS[speaker], 140)


def pointer_arrow():
    w, h = 64, 84
    img = kit.blank(w, h)
    arrow = kit.mask((w, h), kit.polygon([(18, 4), (46, 4), (46, 44), (60, 44), (32, 80), (4, 44), (18, 44)]))
    kit.drop_shadow(img, arrow, offset=(3, 4), blur=3)
    kit.over(img, (120, 60, 0), arrow)
    inner = kit.mask((w, h), kit.polygon([(22, 8), (42, 8), (42, 48), (52, 48), (32, 74), (12, 48), (22, 48)]))
    kit.paint_body(img, kit.gradient(w, h, (255, 240, 150), (236, 150, 30)), inner)
    kit.gloss(img, inner, strength=0.4)
    return img


def main():
    kit.save(kit.scroll_window(840, 640, 71), "map_windows/levels_frame.png")
    parts = [("win_giant_logo", kit.logo((220, 120), kit.ORANGE, 72)),
             ("a7_mode_mark", kit.glow_frame((236, 82), colour=(255, 214, 90), width=6, radius=26))]
    for state in ("normal", "cover", "pressed"):
        parts.append((f"a7_next_{state}", arrow_button(state, 1)))
        parts.append((f"a7_prev_{state}", arrow_button(state, -1)))
    for kind in KINDS:
        parts.append((f"a7_icon_{kind}", medallion(kind, False)))
        parts.append((f"a7_icon_{kind}2", medallion(kind, True)))
    for won in (False, True):
        for shell in (False, True):
            suffix = ("_c" if won else "") + ("2" if shell else "")
            parts.append((f"a7_plate{suffix}", plate(won, shell)))
            parts.append((f"a7_glow{suffix}", glow((150, 240, 230) if shell else (255, 226, 120))))
            parts.append((f"a7_cur{suffix}", current_marker(shell)))
    for kind in ("0", "1", "2", "3", "4", "5", "skipped"):
        parts.append((f"a7_medal_{kind}", medal(kind)))
    parts.append(("a7_shell_mark", shell_mark()))
    parts.append(("a7_shell_glow", soft_glow((180, 250, 240), 120)))
    parts.append(("a7_open_normal", burst((150, 240, 230))))
    parts.append(("a7_open_puzzle", burst((190, 170, 255))))
    parts.append(("a7_extra_bed", extra_back()))
    atlas, rects = kit.pack(parts)
    assert atlas.shape[0] <= 2048, atlas.shape
    kit.save(atlas, "map_windows/levels.png")
    reel_parts = [("a30_speech", speech_frame())] + [(f"a30_face_{who}", portrait(who)) for who in SPEAKERS]
    reel, reel_rects = kit.pack(reel_parts + [("a30_arrow", pointer_arrow())])
    kit.save(reel, "map_windows/reel.png")

    lines = [BLOCK_BEGIN,
             'TEXTURES.a7_frame = { file = "map_windows/levels_frame.png", group = "windows" }\n',
             'TEXTURES.a7_parts = { file = "map_windows/levels.png", group = "windows" }\n',
             kit.image_line("win_giant", "a7_frame", (0, 0, 840, 640)) + "\n"]
    for name, rect in rects.items():
        lines.append(kit.image_line(name, "a7_parts", rect) + "\n")
    lines.append('TEXTURES.a30_parts = { file = "map_windows/reel.png", group = "windows" }\n')
    for name, rect in reel_rects.items():
        lines.append(kit.image_line(name, "a30_parts", rect) + "\n")
    lines.append(BLOCK_END)
    replace_block(os.path.join(kit.DATA, "z_engine.lua"), BLOCK_BEGIN.rstrip("\n"), BLOCK_END.rstrip("\n"), "".join(lines))


if __name__ == "__main__":
    main()
