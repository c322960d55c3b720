#!/usr/bin/python3
"""Draws the hover pop-up window (one speech bubble per quarter of the screen, its tail towards the
pointer) into data/gui/cover.png, writes the pop-up art and texts block of data/z_engine.lua and the
window styles block of data/data/covernode.lua.

A pop-up's window stands beside the pointer on the side away from the nearer screen edges: with the
pointer in the upper left quarter the bubble hangs below right of it, and so on. Its tail points at
the pointer; the hotspots place the window's centre so that the tail's tip stands a little off the
pointer, clear of the cursor image.

The contents are a title and a short text under it: what a hero's power does at each rank and the
answers to a click on it, what the in-level panels and the task cards are for, and the world map's
buttons. The tools panel's pop-ups are made with the tools' art.
"""
import os

import numpy as np

from data_block import replace_block
from make_gui_art import RIM, lit_part, polygon, rounded, shape_mask, to_image
from PIL import Image

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
W, H = 320, 184  # one window image
BODY = (16, 28, W - 16, H - 28)  # the bubble's body, centred on the image
RADIUS = 18
PAD = 8
CORNERS = ["lu", "ru", "rd", "ld"]
CORNER_KEYS = {"lu": "left_up", "ru": "right_up", "rd": "right_down", "ld": "left_down"}
# Where each window stands on the texture.
PLACES = {"lu": (0, 0), "ru": (W, 0), "rd": (W, H), "ld": (0, H)}
# The tail's tip relative to the pointer: below right of it the cursor image would hide the tail.
TIP_OFFSET = {"lu": (20, 26), "ru": (-8, 14), "rd": (-8, -8), "ld": (8, -8)}

TITLE_Y, TEXT_DY = -38, 54  # the title over the centre, the text below the title
TEXT_WIDTH = 262
TITLE_COLOR = (255, 128, 62, 8)  # a, r, g, b
TEXT_COLOR = (255, 58, 44, 30)


def flip(corner, x, y):
    """A point of the left-up window moved to the corner's window."""
    if corner in ("ru", "rd"):
        x = W - x
    if corner in ("rd", "ld"):
        y = H - y
    return x, y


def tail(corner, inner):
    """The tail as a triangle from the body's edge to the tip near the image's corner; the inner one
    reaches into the body so that no rim runs across its base."""
    if inner:
        pts = [(13.5, 7.5), (34, BODY[1] + 6), (56, BODY[1] + 6)]
    else:
        pts = [(9, 2), (30, BODY[1] + 1), (60, BODY[1] + 1)]
    return [flip(corner, x, y) for x, y in pts]


def union(*shapes):
    def draw(d, s):
        for shape in shapes:
            shape(d, s)
    return draw


def window(corner):
    """The window drawn on a canvas PAD taller at both ends, so that no shadow wraps round, then cut."""
    ch = H + 2 * PAD

    def box(b, inset=0):
        return (b[0] + inset, b[1] + inset + PAD, b[2] - inset, b[3] - inset + PAD)

    def moved(pts):
        return [(x, y + PAD) for x, y in pts]

    outer = union(rounded(box(BODY), RADIUS), polygon(moved(tail(corner, False))))
    inner = union(rounded(box(BODY, RIM), RADIUS - RIM), polygon(moved(tail(corner, True))))
    part = lit_part((W, ch), outer, inner, (255, 251, 236), (244, 226, 186), (126, 78, 22), gloss=0.3)
    # A thin gold line inside the rim, and a small gem at the middle of the edge the tail is on.
    ring = shape_mask((W, ch), rounded(box(BODY, 7), RADIUS - 7))
    hole = shape_mask((W, ch), rounded(box(BODY, 9), RADIUS - 9))
    line = np.clip(ring - hole, 0, 1) * 0.75

    def over(rgb, alpha):
        a = alpha[..., None]
        part[..., :3] = np.asarray(rgb, np.float32) / 255.0 * a + part[..., :3] * (1 - a)
        part[..., 3:] = a + part[..., 3:] * (1 - a)

    over((214, 160, 60), line)
    cx = W // 2
    gy = (BODY[1] if corner in ("lu", "ru") else BODY[3]) + PAD
    over((126, 78, 22), shape_mask((W, ch), polygon([(cx, gy - 9), (cx + 11, gy), (cx, gy + 9), (cx - 11, gy)])))
    over((70, 170, 200), shape_mask((W, ch), polygon([(cx, gy - 6), (cx + 8, gy), (cx, gy + 6), (cx - 8, gy)])))
    over((210, 245, 255), shape_mask((W, ch), polygon([(cx - 2, gy - 4), (cx + 2, gy - 3), (cx - 3, gy)])))
    return part[PAD:PAD + H]


def hotspot(corner):
    tx, ty = flip(corner, 9, 2)
    ox, oy = TIP_OFFSET[corner]
    return (W // 2 - tx + ox, H // 2 - ty + oy)


# --- The texts ---

HEROES = [
    # the power's name, what it does, what a fire asks of the player after the click
    ("Whirlwind", "mixes all the gems on the board", ""),
    ("Thunderbolt", "blasts the gems where you aim", " and then the board"),
    ("Fire Arrows", "cracks the firestones", ""),
    ("Golden Touch", "turns dark gems into coins", ""),
    ("Gale", "blows the clouds away", ""),
    ("Powder Keg", "turns firestones into bombs", ""),
    ("Stonebreaker", "breaks the monoliths", ""),
]


def hero_texts(power, does, aim):
    return {
        "_cover_0": (power, f"Chains of this hero's colour charge the power. It {does}."),
        "_cover_1": (f"{power}: ready", f"Click the hero{aim}: it {does}."),
        "_cover_2": (f"{power}: rank 2", f"Stronger now. Click the hero{aim}: it {does}."),
        "_cover_3": (f"{power}: top rank", f"Full strength! Click the hero{aim}: it {does}."),
        "_click": ("Not charged yet", "Take chains of this hero's colour: each gem charges the power."),
        "_click_notarget": ("Nothing to do yet", "There is no target for this power on the board now."),
    }


PANELS = {
    "g_timer": ("Sand clock", "The sand runs from your first chain. Finish before the gold line to earn gold time!"),
    "g_menu": ("Menu", "Pause the level, change the options or look at the scene without the panels."),
    "g_res": ("Your task", "Gather what the icon shows. The number tells how many are still to go."),
    "a3_play": ("Play", "Start the next level of your journey."),
    "a3_levels": ("Levels", "Play again any level you have won, and beat your best time."),
}

TASKS = {
    "tile": ("Gold tiles", "Make chains on the gold tiles to break them."),
    "laureal": ("Laurels", "Bring the laurels down to the bottom of the board."),
    "gem": ("Jewels", "Bring the jewels down to the bottom of the board."),
    "object_star": ("Stars", "Bring the stars down to the bottom of the board."),
    "plant": ("Flowers", "Chains next to a flower pick it."),
    "monolith": ("Monoliths", "Chains next to a monolith crack it, stroke by stroke."),
    "chest": ("Chests", "Chains next to a chest open it."),
    "phoenix": ("Phoenixes", "Chains next to a caged phoenix set it free."),
    "stone": ("Firestones", "Chains next to a firestone crack it."),
    "bomb": ("Bombs", "Chains next to a bomb set it off."),
    "meduza": ("Medusa stones", "Strike them with a sword from the tools panel."),
    "cloud": ("Clouds", "Chains under a cloud blow it away."),
    "weapon": ("Hearts", "Find the hearts hidden under the tiles."),
}


def lua_text(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def content(name, title, text):
    a, r, g, b = TITLE_COLOR
    ta, tr, tg, tb = TEXT_COLOR
    return (f'NODES.{name} = {{ type = 4, font = "nt_main", text = {lua_text(title)}, h_al = 1, v_al = 1, '
            f'max_width = {TEXT_WIDTH},\n'
            f'  node_data = {{ x = 0, y = {TITLE_Y}, z = 1, hscale = 1, vscale = 1, color = {{ {a}, {r}, {g}, {b} }} }},\n'
            f'  children = {{ {{ type = 4, font = "nt_small", text = {lua_text(text)}, h_al = 1, v_al = 1, '
            f'max_width = {TEXT_WIDTH},\n'
            f'    node_data = {{ x = 0, y = {TEXT_DY}, z = 0, hscale = 1, vscale = 1, '
            f'color = {{ {ta}, {tr}, {tg}, {tb} }} }} }} }} }}')


def engine_block():
    lines = ["-- Hover pop-up art: made by tools/make_cover_art.py; do not edit by hand.",
             "-- The pop-up window for each quarter of the screen, and the contents of the heroes', the",
             "-- in-level panels', the task cards' and the world map's pop-ups: a title and a short text.",
             'TEXTURES.cover = { file = "gui/cover.png", group = "gui" }']
    for corner in CORNERS:
        x, y = PLACES[corner]
        lines.append(f'IMAGES.cover_win_{corner} = {{ tex = "cover", x = {x}, y = {y}, w = {W}, h = {H}, '
                     f'hot_spot = {{ {W // 2}, {H // 2} }}, blend_mode = 2 }}')
        lines.append(f'NODES.cover_win_{corner} = {{ type = 1, image = "cover_win_{corner}", '
                     f'node_data = {{ x = 0, y = 0, z = 0, hscale = 1, vscale = 1, color = {{ 255, 255, 255, 255 }} }} }}')
    for i, hero in enumerate(HEROES):
        for suffix, (title, text) in hero_texts(*hero).items():
            lines.append(content(f"nt_cover_h{i + 1:02d}{suffix}", title, text))
    for name, (title, text) in PANELS.items():
        lines.append(content(f"nt_cover_{name}", title, text))
    for word, (title, text) in TASKS.items():
        lines.append(content(f"nt_cover_task_{word}", title, text))
    lines.append("-- End of hover pop-up art.")
    return "\n".join(lines) + "\n"


def covernode_block():
    nodes = ", ".join(f'{CORNER_KEYS[c]} = "cover_win_{c}"' for c in CORNERS)
    spots = ", ".join(f"{CORNER_KEYS[c]} = {{ {hotspot(c)[0]}, {hotspot(c)[1]} }}" for c in CORNERS)
    return ("-- Pop-up windows: made by tools/make_cover_art.py; do not edit by hand.\n"
            "windows = {\n"
            "  cover_win = {\n"
            f"    node = {{ {nodes} }},\n"
            f"    hotspot = {{ {spots} }},\n"
            "  },\n"
            "}\n"
            "-- End of pop-up windows.\n")


def main():
    atlas = Image.new("RGBA", (2 * W, 2 * H), (0, 0, 0, 0))
    for corner in CORNERS:
        atlas.paste(to_image(window(corner)), PLACES[corner])
    out = os.path.join(ROOT, "data", "gui", "cover.png")
    atlas.save(out, optimize=True)
    replace_block(os.path.join(ROOT, "data", "z_engine.lua"), "-- Hover pop-up art: made by tools/make_cover_art.py",
                  "-- End of hover pop-up art.", engine_block())
    replace_block(os.path.join(ROOT, "data", "data", "covernode.lua"),
                  "-- Pop-up windows: made by tools/make_cover_art.py", "-- End of pop-up windows.", covernode_block())


if __name__ == "__main__":
    main()
