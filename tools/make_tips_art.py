#!/usr/bin/python3
"""Draws the tips' and the game help's art into data/tips/ and writes their data:

  tips/parts.png    the mentor (Old Maren on her ring, drawn by tools/hero_looks.py), the two
                    tip panels, eight arrows, the sparkles over the mentor, the help book's
                    section marker and its page arrows, packed
  tips/book.png     the help book's dark scroll
  tips/pages.png    one picture card per help topic: the level kinds and the chain on a small
                    board of the field's own cells and pieces (cut from data/field/), the heroes'
                    portraits (cut from data/extras/parts.png), and the bare card on which a
                    piece's page shows the board's own nodes of the piece, drawn by the game

and the blocks "Tips and game help: art" of data/z_engine.lua (the pictures, the tip and help
page nodes with their words) and "Tips and game help" of data/z_game.lua (the tables "a8_tips"
and "a44_gamehelp"). Seeded: the same files every run. Run through tools/make_tips_art after the
field and extras art.
"""
import math
import os
import re
import sys

import numpy as np
from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hero_looks as looks  # noqa: E402
import make_comics_art as comics  # noqa: E402
import make_window_art as kit  # noqa: E402
from data_block import replace_block  # noqa: E402

blank, mask, rounded, ellipse, polygon, over = kit.blank, kit.mask, kit.rounded, kit.ellipse, kit.polygon, kit.over
gradient, paint_body, gloss, drop_shadow = kit.gradient, kit.paint_body, kit.gloss, kit.drop_shadow

ENGINE_BEGIN = "-- Tips and game help: art by tools/make_tips_art; do not edit by hand.\n"
ENGINE_END = "-- End of tips and game help art.\n"
GAME_BEGIN = "-- Tips and game help: made by tools/make_tips_art; do not edit by hand.\n"
GAME_END = "-- End of tips and game help.\n"

# ---------------------------------------------------------------------------------------------
# The tips: name, the level or kind that brings them, the mentor's words, and how they point.
# Layout kinds: ("board",) one arrow at the piece found; ("at", x, y) one arrow at a fixed place;
# ("list", [(x, y, arrow)...], win) arrows at interface places; ("plain", win) no arrow.
TIMER, RES, MENU, TOOL = (70, 96), (954, 96), (70, 680), (964, 352)
TASKS, HERO1, HERO2, HERO3 = (904, 170), (900, 470), (900, 560), (900, 650)
# A tip without an arrow stands over the board's top rows, clear of the pieces at the foot of their
# columns. A tip that speaks of one piece points at it instead ("board").
PLAIN = (512, 150)
TIPS = [
    ("TIP_G_CHAIN", "Drag across gems of one colour, three or more, to make a chain. Let go and they are gone!", ("plain", PLAIN)),
    ("TIP_G_CRASH", "A chain touches the pieces beside it too: chain next to a wilted flower to make it bloom.", ("plain", PLAIN)),
    ("TIP_G_H01_INFO", "Tamsin joins you! Gems of her colour fill her gauge; click her when it glows.", ("list", [(HERO1[0], HERO1[1], "a8_arrow2_r")], (480, 470))),
    ("TIP_G_H01_RANK", "Tamsin's gauge is full. Click her portrait and her whirlwind mixes up the board.", ("list", [(HERO1[0], HERO1[1], "a8_arrow2_r")], (480, 470))),
    ("TIP_G_ETILE_1", "A slate covers this cell. Run a chain over it to wash it away; a thick slate takes two chains.", ("board",)),
    ("TIP_G_ETILE_2", "The hearts you seek lie under the purple slates: wash them all away to win.", ("board",)),
    ("TIP_G_CLOUD", "A cloud pins its cell: no chain takes what is under it, and nothing falls past it. Chain beside it to blow it away.", ("board",)),
    ("TIP_G_COIN", "A coin joins a chain of any colour. Coins you take count toward the coin awards: see Awards in the map's menu.", ("board",)),
    ("TIP_G_OBJECT", "Bring the treasures down to the bottom row to collect them.", ("plain", PLAIN)),
    ("TIP_G_LIGHTNING", "A lightning gem! Put it in a chain and it strikes a whole line.", ("board",)),
    ("TIP_G_MONOLITH", "A stone cracks each time a chain passes beside it, until it breaks.", ("board",)),
    ("TIP_G_TILE", "Golden tiles glow under the gems. Chain over each of them to gather the gold.", ("board",)),
    ("TIP_G_TILE_LITTLE1", "Fewer than six golden tiles are left to find. The counter at the top right tells how many.", ("list", [(RES[0], RES[1], "a8_arrow2_ru")], (664, 260))),
    ("TIP_G_TILE_LITTLE2", "One golden tile to go! Find it and finish the level.", ("board",)),
    ("TIP_G_LOCK", "A rope ties a gem in place: it does not fall. Take the gem in a chain to cut the rope; a double rope takes two.", ("board",)),
    ("TIP_G_GEM", "Gather the big jewels: chain the gems under them to bring them down.", ("plain", PLAIN)),
    ("TIP_G_2TASK", "This level asks for two things at once. Both goals are shown at the right.", ("list", [(TASKS[0], TASKS[1], "a8_arrow2_r")], (480, 200))),
    ("TIP_G_MONOSIGN", "A sign stone! Take the gem that carries its sign in a chain and the stone blows up.", ("plain", PLAIN)),
    ("TIP_G_MONOSIGN2", "A sign you take waits in the tools panel until its stone can blow up.", ("plain", PLAIN)),
    ("TIP_G_TRIGGER_APP", "A wing stone! Take it in a chain of its colour and it brings new cells to the board.", ("plain", PLAIN)),
    ("TIP_G_TRIGGER_APP_ACTION", "Look, the wing stone opened a new path.", ("plain", PLAIN)),
    ("TIP_G_MONOOBJ", "Chain beside this stone until it breaks, and what it holds comes free.", ("board",)),
    ("TIP_G_TASK_MONOLITH", "Break the stones to finish this task.", ("list", [(TASKS[0], TASKS[1], "a8_arrow2_r")], (480, 200))),
    ("TIP_G_TRIGGER_REMINDER", "Don't forget the wing stone: take it in a chain of its colour to open the rest of the board.", ("board",)),
    ("TIP_G_BOMB", "A bomb joins a chain of any colour. Take it in a chain and it blasts everything around it.", ("board",)),
    ("TIP_G_TRIGGER_ADD_ACTION", "The wing stone called more pieces. Keep chaining!", ("plain", PLAIN)),
    ("TIP_G_H02_INFO", "Bram joins you! His gauge fills with the gems of his colour.", ("list", [(HERO2[0], HERO2[1], "a8_arrow2_r")], (480, 560))),
    ("TIP_G_H02_RANK", "Bram is ready. Click his portrait to send him out.", ("list", [(HERO2[0], HERO2[1], "a8_arrow2_r")], (480, 560))),
    ("TIP_G_TASK_HERO", "Call on a hero to finish this task.", ("list", [(TASKS[0], TASKS[1], "a8_arrow2_r")], (480, 200))),
    ("TIP_G_CHEST", "A treasure chest! Bring it down to the bottom row and it opens with a prize.", ("plain", PLAIN)),
    ("TIP_G_TASK_CHEST", "Open the chests to finish this task.", ("list", [(TASKS[0], TASKS[1], "a8_arrow2_r")], (480, 200))),
    ("TIP_G_MEGAMONO", "A great stone stands firm: no chain, bomb or hero can break it. Only a wing stone can.", ("board",)),
    ("TIP_G_TRIGGER_DESTROY_ACTION", "The wing stone broke the stones around it.", ("plain", PLAIN)),
    ("TIP_G_VIEW", "Click the eye to see the whole board, and again to go back.", ("list", [(MENU[0], MENU[1], "a8_arrow2_ld")], (360, 560))),
    ("TIP_G_BLACKCHIP", "Dark gems belong to the Tide. Chain next to them to turn them back.", ("plain", PLAIN)),
    ("TIP_G_BONUSLEVEL_1", "A bonus level! There is no goal: gather as much gold as you can before the time runs out.", ("list", [(TIMER[0], TIMER[1], "a8_arrow2_lu")], (360, 260))),
    ("TIP_G_BONUSLEVEL_2", "Bring the chests down to the bottom row: each one pays out more gold.", ("plain", PLAIN)),
    ("TIP_G_PHOENIX", "The phoenix is trapped! Chain the gems under it until it reaches the bottom.", ("plain", PLAIN)),
    ("TIP_G_TASK_PHOENIX", "Set the phoenixes free to finish this task.", ("list", [(TASKS[0], TASKS[1], "a8_arrow2_r")], (480, 200))),
    ("TIP_G_EYE", "An eye! Take the gem under it in a chain and it shows where the hidden hearts lie.", ("board",)),
    ("TIP_G_H03_INFO", "Liora joins you! Her spark lights up a whole row.", ("list", [(HERO3[0], HERO3[1], "a8_arrow2_r")], (480, 600))),
    ("TIP_G_H03_RANK", "Liora is ready. Click her portrait to let her spark fly.", ("list", [(HERO3[0], HERO3[1], "a8_arrow2_r")], (480, 600))),
    ("TIP_G_MEGABOMB", "A great bomb joins a chain of any colour, and its blast reaches twice as far as a bomb's.", ("board",)),
    ("TIP_G_MEDUZA", "A medusa stone! No chain, bomb or hero can break it: only a sword can.", ("board",)),
    ("TIP_G_MEDUZA2", "Bring the sword down to the bottom row: it flies to the medusa stone and breaks it.", ("board",)),
    ("TIP_G_DOOR", "A locked door: only its key opens it. Find the key on the board.", ("board",)),
    ("TIP_G_KEY", "Bring the key down to the bottom row and it opens its door, or waits in the tools panel until it can.", ("board",)),
    ("TIP_G_TASK_CHIP", "Chain the gems of the colour shown to finish this task.", ("list", [(TASKS[0], TASKS[1], "a8_arrow2_r")], (480, 200))),
    ("TIP_G_H04_INFO", "Orsk joins you! His hammer shakes the stubborn pieces loose.", ("list", [(HERO3[0], HERO3[1], "a8_arrow2_r")], (480, 600))),
    ("TIP_G_H04_RANK", "Orsk is ready. Click his portrait and let the hammer fall.", ("list", [(HERO3[0], HERO3[1], "a8_arrow2_r")], (480, 600))),
    ("TIP_G_AIDSTONE", "A helping stone! No chain takes it: it falls with the gems and leaves the board at the bottom row.", ("plain", PLAIN)),
    ("TIP_G_AIDSTONE_DOWN", "The helping stone has done its work.", ("plain", PLAIN)),
    ("TIP_G_TASK_AIDSTONE", "Bring the helping stones down to finish this task.", ("list", [(TASKS[0], TASKS[1], "a8_arrow2_r")], (480, 200))),
    ("TIP_G_TASK_COIN", "Collect the coins to finish this task.", ("list", [(TASKS[0], TASKS[1], "a8_arrow2_r")], (480, 200))),
    ("TIP_G_H05_INFO", "Ysolde joins you! She reads the Tide and calms it.", ("list", [(HERO3[0], HERO3[1], "a8_arrow2_r")], (480, 600))),
    ("TIP_G_H05_RANK", "Ysolde is ready. Click her portrait to calm the board.", ("list", [(HERO3[0], HERO3[1], "a8_arrow2_r")], (480, 600))),
    ("TIP_G_H05_LOCK", "Ysolde can open locked gems too.", ("plain", PLAIN)),
    ("TIP_G_H06_INFO", "Kestrel joins you! His feathers bring coins to the board.", ("list", [(HERO3[0], HERO3[1], "a8_arrow2_r")], (480, 600))),
    ("TIP_G_H06_RANK", "Kestrel is ready. Click his portrait and catch the coins.", ("list", [(HERO3[0], HERO3[1], "a8_arrow2_r")], (480, 600))),
    ("TIP_G_H07_INFO", "Vane joins you! Once a servant of the Tide, now its sharpest foe.", ("list", [(HERO3[0], HERO3[1], "a8_arrow2_r")], (480, 600))),
    ("TIP_G_H07_RANK", "Vane is ready. Click his portrait to turn the Tide against itself.", ("list", [(HERO3[0], HERO3[1], "a8_arrow2_r")], (480, 600))),
    ("TIP_G_EXTRA", "An extra level! Find the shell hidden on the board.", ("plain", PLAIN)),
    ("TIP_G_PUZZLE_INFO", "A puzzle: there are no new gems. Plan your chains to clear the board.", ("plain", PLAIN)),
    ("TIP_G_TIMER", "Hurry, the sand is running out!", ("list", [(TIMER[0], TIMER[1], "a8_arrow2_lu")], (360, 260))),
    ("TIP_G_TASKS_REMINDER", "Your tasks are listed at the right. Keep an eye on them!", ("list", [(TASKS[0], TASKS[1], "a8_arrow2_r")], (480, 200))),
    ("TIP_G_SHELL", "A shell hides on this board. Bring it down to the bottom row to take it to your collection.", ("plain", PLAIN)),
    ("TIP_G_MONO_PRIZE", "Some stones hold a prize. Break them to see!", ("board",)),
    ("TIP_G_MONO_ENERGY", "A spark stone! Break it and its sparks fly out and change the cells they land on.", ("board",)),
    ("TIP_G_TRANS_APP", "A gate to a second board! Run a chain of its colour through it to pass.", ("board",)),
    ("TIP_G_TRANS_DONE1", "You are on the second board. Use the gate to go back when you like.", ("board",)),
    ("TIP_G_TRANS_DONE2", "The second board is yours. Finish the goal here.", ("plain", PLAIN)),
    ("TIP_G_TRANS_FORGET", "Remember the gate: it leads to another board!", ("board",)),
    ("TIP_G_TRANS_REMINDER", "The goal may lie beyond the gate. Try the other board!", ("board",)),
    ("TIP_G_CRYSTAL", "A crystal shatters when a chain passes beside it. A dim one lights up first: it takes a chain more.", ("plain", PLAIN)),
]
# Where the single-arrow tips point when no piece is given.
BOARD_DEFAULT = (512, 384)
# Tips that stay on screen until the level moves on: none; all close by OK, Escape or a click.
PAUSE = {"TIP_G_CHAIN": 700, "TIP_G_TIMER": 0}
SHOW_ALWAYS = {"TIP_G_TIMER"}
NOT_OFF = {"TIP_G_CHAIN"}
# Panels that sit at the screen's edge follow it on a wide screen: right (1) or left (2).
WIDE = {TIMER: 2, MENU: 2, RES: 1, TASKS: 1, HERO1: 1, HERO2: 1, HERO3: 1, TOOL: 1}

# ---------------------------------------------------------------------------------------------
# The help book: three sections; each page is a topic, the level that brings it and its words.
HELP = {
    "mode_1": [
        ("mode_common", "", "Your journey", "Chain gems of one colour, three or more, to reach the goal of each level. The goal is shown at the top."),
        ("mode_crash", "level_001_flower", "Flower levels", "Chain the gems around the wilted flowers to make them bloom. Every flower must bloom to win."),
        ("mode_gold", "level_005_gold_gem", "Golden levels", "Bring down the jewels, break the gold tiles or free the phoenixes: the goal at the top says which."),
        ("mode_object", "level_007_laureal", "Treasure levels", "Bring each treasure down to the bottom row of the board."),
        ("mode_weapon", "level_012_heart", "Heart levels", "Hearts lie hidden under the purple slates. Run chains over the slates to find them all."),
        ("mode_bonus", "level_018_bonus", "Bonus levels", "No goal, only gold! Gather all you can before the time is up."),
        ("mode_extra", "any_extra_level", "Extra levels", "Find the shell hidden on the board and take it home."),
        ("mode_puzzle", "any_puzzle_level", "Puzzles", "No new gems fall. Plan every chain to clear the board."),
        ("mode_crystal", "any_gx_level", "Crystal levels", "Chain beside the crystals to shatter them; a dim one lights up first and takes a chain more."),
    ],
    "mode_2": [
        ("el_crash", "level_001_flower", "Chains", "Three or more gems of one colour, joined side by side, make a chain."),
        ("el_coin", "level_002_flower", "Coins", "A coin joins a chain of any colour. Coins you take count toward the coin awards: see Awards in the map's menu."),
        ("el_lightning", "level_004_heart", "Lightning", "Put the lightning gem in a chain and it strikes a whole line."),
        ("el_bomb", "level_008_flower", "Bombs", "A bomb in a chain blasts everything around it."),
        ("el_megabomb", "level_015_flower", "Great bombs", "Its blast reaches twice as far as a bomb's."),
        ("el_object", "level_007_laureal", "Treasures", "Chain the gems under a treasure to bring it down."),
        ("el_tile", "level_006_gold_tile", "Golden tiles", "Chain over each golden tile to gather its gold."),
        ("el_etile", "level_003_heart", "Slates", "Run a chain over a slate to wash it clean. Hearts hide under the purple ones."),
        ("el_gem", "level_005_gold_gem", "Jewels", "Bring the big jewels down to collect them."),
        ("el_chest", "level_033_flower", "Chests", "Bring a chest down to the bottom row and it opens with a prize."),
        ("el_shell", "level_010_laureal", "Shells", "Bring a shell down to the bottom row and it goes to your collection."),
        ("el_trigger", "level_009_flower", "Wing stones", "Take a wing stone in a chain of its colour and it brings new cells."),
        ("el_trans", "level_002_flower", "Gates", "A chain of its colour through a gate leads to a second board."),
        ("el_phoenix", "level_019_gold_phoenix", "Phoenixes", "Chain under a phoenix until it reaches the bottom."),
        ("el_eye", "level_012_heart", "Watching eyes", "Take the gem under an eye and it shows where the hidden hearts lie."),
        ("el_cloud", "level_003_heart", "Clouds", "A cloud hides a gem. Chain beside it to blow it away."),
        ("el_monolith", "level_004_heart", "Stones", "Stones crack when a chain passes beside them."),
        ("el_monoobj", "level_002_flower", "Treasure stones", "Break the stone and what it holds comes free."),
        ("el_monenergy", "level_004_heart", "Spark stones", "Break one and its sparks change the cells they land on."),
        ("el_megamono", "level_020_heart", "Great stones", "No chain, bomb or hero breaks them. Only a wing stone can."),
        ("el_meduza", "level_014_flower", "Medusa stones", "No chain breaks them. Bring a sword down to the bottom row and it strikes one."),
        ("el_monosign", "level_030_heart", "Sign stones", "Take the gem with the stone's sign in a chain and the stone blows up."),
        ("el_cord", "level_013_flower", "Ropes", "A rope ties a gem in place. Take the gem in a chain to cut the rope."),
        ("el_blackchip", "level_022_gold_phoenix", "Dark gems", "Gems of the Tide. Chain beside them to turn them back."),
        ("el_aidstone", "level_025_gold_gem", "Helping stones", "No chain takes one: it falls with the gems and leaves the board at the bottom row."),
        ("el_door", "level_007_laureal", "Doors and keys", "Bring the key down to the bottom row and it opens its door."),
        ("el_crystal", "level_045_gold_gem", "Crystals", "Chain beside a crystal to shatter it."),
    ],
    "mode_3": [
        ("hero_h01", "level_001_flower", "Tamsin", "Maren's pupil. Her whirlwind mixes up the gems on the board."),
        ("hero_h02", "level_011_gold_gem", "Bram", "The forester. His roots hold the stones still."),
        ("hero_h03", "level_021_flower", "Liora", "Her bright spark lights up a whole row."),
        ("hero_h04", "level_045_gold_gem", "Orsk", "His hammer shakes the stubborn pieces loose."),
        ("hero_h05", "level_065_gold_phoenix", "Ysolde", "She reads the Tide and calms the board."),
        ("hero_h06", "level_074_flower", "Kestrel", "His feathers bring coins to the board."),
        ("hero_h07", "level_093_gold_phoenix", "Vane", "He turns the Tide's own power against it."),
    ],
}
OPEN_PAGES = ["mode_common"]

# The pieces pages show the board's own nodes, which the game draws over a bare card: per cell,
# bottom up, what stands on it as the board names it (the cell itself under each). A piece that
# rides on a gem or pins one stands over the gem it covers on the board.
PIECES = {"el_coin": [["s_coin"]], "el_lightning": [["s_lightning_1"]], "el_bomb": [["s_bomb"]],
          "el_megabomb": [["s_megabomb"]], "el_object": [["s_laureal"]], "el_tile": [["s_tile_1"]],
          "el_etile": [["s_etile_1"]], "el_gem": [["s_gem_1"]], "el_chest": [["s_chest"]],
          "el_shell": [["a33_shell_fly"]], "el_trigger": [["s_wings_1"]], "el_trans": [["s_trans_5"]],
          "el_phoenix": [["s_chip_2", "s_phoenix"]], "el_eye": [["s_chip_2", "s_eye"]],
          "el_cloud": [["s_chip_2", "s_cloud_1"]], "el_monolith": [["s_mono_num0_2_1"]],
          "el_monoobj": [["s_mono_3_101_0"]], "el_monenergy": [["s_mono_num4_1_1"]],
          "el_megamono": [["s_monomega"]], "el_meduza": [["s_monomedusa"], ["s_swordmedusa"]], "el_monosign": [["s_monosign_1"]],
          "el_cord": [["s_chip_2", "s_rope_1"]], "el_blackchip": [["s_blackchip_2"]],
          "el_aidstone": [["s_firestone_1"]], "el_door": [["s_door_1"], ["s_key_1"]],
          "el_crystal": [["s_crystal_1_1"]]}
# The board's nodes are drawn this much larger on the card: one cell, or two side by side.
PIECE_SCALE = {1: 1.9, 2: 1.3}
PIECE_STEP = 112
MODE_COLOURS = {"mode_common": kit.SKY, "mode_crash": kit.PURPLE, "mode_gold": kit.YELLOW, "mode_object": kit.GREEN,
                "mode_weapon": kit.VERMILION, "mode_bonus": kit.ORANGE, "mode_extra": kit.BLUE,
                "mode_puzzle": (150, 150, 170), "mode_crystal": (120, 200, 230)}
CARD = (250, 210)


def image_rects(path, tex_file):
    """IMAGES rectangles of the data file whose texture is that file."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    tex = re.search(r'TEXTURES\.(\w+) = \{ file = "' + re.escape(tex_file) + '"', text)
    rects = {}
    if not tex:
        return rects
    for m in re.finditer(r'IMAGES\.(\w+) = \{ tex = "' + tex.group(1) + r'", x = (\d+), y = (\d+), w = (\d+), h = (\d+)', text):
        rects[m.group(1)] = tuple(int(v) for v in m.groups()[1:])
    return rects


def as_part(pic):
    arr = np.asarray(pic.convert("RGBA"), np.float32) / 255.0
    arr[..., :3] *= arr[..., 3:]
    return arr


def card_back(seed, tint=None):
    w, h = CARD
    img = blank(w, h)
    body = mask((w, h), rounded((6, 6, w - 8, h - 8), 14))
    drop_shadow(img, body, offset=(3, 5), blur=4, strength=0.45)
    paint_body(img, kit.parchment(w, h, seed), body)
    if tint:
        glow = mask((w, h), ellipse((30, 20, w - 30, h - 20)), blur=18)
        over(img, tint, glow * 0.35)
    kit.gold_frame(img, (6, 6, w - 8, h - 8), 14, width=6)
    return img


def paste(img, part, cx, cy, scale):
    """Alpha-composites a premultiplied part, scaled, centred at (cx, cy)."""
    ph, pw = part.shape[:2]
    pic = kit.to_image(part).resize((max(1, int(pw * scale)), max(1, int(ph * scale))), Image.LANCZOS)
    arr = as_part(pic)
    h, w = arr.shape[:2]
    x0, y0 = int(cx - w / 2), int(cy - h / 2)
    x1, y1 = max(0, x0), max(0, y0)
    x2, y2 = min(img.shape[1], x0 + w), min(img.shape[0], y0 + h)
    if x2 <= x1 or y2 <= y1:
        return
    src = arr[y1 - y0:y2 - y0, x1 - x0:x2 - x0]
    dst = img[y1:y2, x1:x2]
    dst[...] = src + dst * (1 - src[..., 3:])


# A small board as the level draws it: flat-topped cells, odd columns half a row lower, at a scale
# that fits the card. The cells stand a few pixels further apart than the board's 54 x 62 steps:
# the board frames its cells with a lattice of its own, and these bare cells laid edge to edge read
# as hexagons drawn over each other. What stands on each cell, bottom up (tiles under their gem),
# and the chains drawn over it. Any cell not named holds a gem of the first level's colours
# in a pattern that makes no chain of its own.
BOARD_K = 0.64
BOARD_STEP = (59, 67)
FILLER = [[2, 3, 4], [3, 4, 2], [4, 2, 3], [2, 4, 3], [3, 2, 4]]
BOARDS = {
    "mode_common": {"chain": [(1, 1), (2, 1), (3, 1)], "cells": {}},
    "el_crash": {"chain": [(1, 1), (2, 1), (3, 1)], "cells": {}},
    "mode_crash": {"chain": [(1, 0), (2, 0), (3, 0)], "cells": {(2, 1): ["s_plant_1"]}},
    "mode_gold": {"cells": {(1, 1): ["s_tile_1", "s_chip_2"], (3, 1): ["s_tile_1", "s_chip_4"],
                            (2, 2): ["s_tile_1", "s_chip_3"], (2, 0): ["s_gem_1"]}},
    "mode_object": {"cells": {(2, 0): ["s_laureal"]}},
    "mode_weapon": {"cells": {(1, 1): ["s_ehidden_1", "s_chip_2"], (3, 0): ["s_ehidden_1", "s_chip_3"],
                              (2, 2): ["s_ehidden_1"]}},
    "mode_bonus": {"cells": {(1, 0): ["s_coin"], (3, 1): ["s_coin"], (2, 1): ["s_chest"]}},
    "mode_extra": {"cells": {(2, 0): ["a33_shell"]}},
    "mode_puzzle": {"cells": {(1, 0): ["s_extra"], (3, 0): ["s_extra"]}},
    "mode_crystal": {"cells": {(1, 1): ["s_crystal_1_1"], (3, 0): ["s_crystal_1_1"]}},
}


def board_card(topic, pictures, seed):
    img = card_back(seed, MODE_COLOURS.get(topic, (255, 230, 160)))
    w, h = CARD
    k = BOARD_K
    layout = BOARDS[topic]
    chain = layout.get("chain", [])

    def centre(c, r):
        return w / 2 + (c - 2) * BOARD_STEP[0] * k, h / 2 + 6 + (r - 1) * BOARD_STEP[1] * k + (c % 2 - 0.5) * BOARD_STEP[1] / 2 * k

    cell = pictures["s_cell"]
    for c in range(5):
        for r in range(3):
            x, y = centre(c, r)
            paste(img, cell, x, y, k)
    for c in range(5):
        for r in range(3):
            x, y = centre(c, r)
            names = layout["cells"].get((c, r))
            if names is None:
                names = ["s_chip_1" if (c, r) in chain else "s_chip_%d" % FILLER[c][r]]
            for name in names:
                part = pictures[name]
                fit = min(1.0, 60.0 / max(part.shape[:2]))
                paste(img, part, x, y, k * fit if name.startswith("s_chip") or name.startswith("s_tile") or
                      name.startswith("s_ehidden") else k * min(fit * 1.1, 0.95))
    if chain:
        line = np.zeros((h, w), np.float32)
        pts = [centre(c, r) for c, r in chain]
        for (x1, y1), (x2, y2) in zip(pts, pts[1:]):
            for t in np.linspace(0, 1, 24):
                x, y = x1 + (x2 - x1) * t, y1 + (y2 - y1) * t
                line = np.maximum(line, mask((w, h), ellipse((x - 3, y - 3, x + 3, y + 3))))
        over(img, (255, 214, 90), comics.blur(line, 2.5) * 0.8)
        over(img, (255, 246, 200), line * 0.9)
    return img


def hero_card(topic, extras, rects, seed):
    img = card_back(seed, (200, 220, 255))
    name = "img_a18_heroes_block_mini_" + topic[5:]
    if name in rects:
        x, y, pw, ph = rects[name]
        paste(img, as_part(extras.crop((x, y, x + pw, y + ph))), CARD[0] / 2, CARD[1] / 2, 1.35)
    return img


# ---------------------------------------------------------------------------------------------
# The tip window's parts

def mentor():
    """Old Maren on her ring, as the reels and the comics show her."""
    return looks.portrait(looks.MENTOR, 176)


def tip_panel(w, h, seed):
    img = blank(w, h)
    body = mask((w, h), rounded((8, 8, w - 10, h - 10), 24))
    drop_shadow(img, body, offset=(5, 8), blur=7, strength=0.5)
    paint_body(img, kit.parchment(w, h, seed), body)
    kit.gold_frame(img, (8, 8, w - 10, h - 10), 24, width=7)
    kit.corner_gems(img, (8, 8, w - 10, h - 10), kit.SKY)
    return img


def arrow_right():
    """An arrow pointing right, its tip at the right edge's middle."""
    s = 112
    img = blank(s, s)
    shape = mask((s, s), polygon([(6, 44), (62, 44), (62, 18), (108, 56), (62, 94), (62, 68), (6, 68)]))
    drop_shadow(img, shape, offset=(3, 4), blur=3, strength=0.45)
    over(img, kit.GOLD_RIM, shape)
    inner = mask((s, s), polygon([(10, 48), (66, 48), (66, 27), (101, 56), (66, 85), (66, 64), (10, 64)]))
    paint_body(img, gradient(s, s, (255, 236, 140), (236, 120, 20)), inner)
    gloss(img, inner, 0.35, 0.45)
    return img


ARROWS = {"r": 0, "rd": 45, "d": 90, "ld": 135, "l": 180, "lu": 225, "u": 270, "ru": 315}


def arrow(direction):
    """The right arrow turned to a direction (screen angles, clockwise); the hot spot is the tip."""
    base = kit.to_image(arrow_right())
    angle = ARROWS[direction]
    pic = base.rotate(-angle, resample=Image.BICUBIC, expand=False)
    s = base.size[0]
    tip = (s / 2 + 52 * math.cos(math.radians(angle)), s / 2 + 52 * math.sin(math.radians(angle)))
    return as_part(pic), (int(round(tip[0])), int(round(tip[1])))


def page_arrow(left):
    s = 64
    img = blank(s, s)
    disc = mask((s, s), ellipse((4, 4, s - 4, s - 4)))
    drop_shadow(img, disc, offset=(2, 3), blur=3, strength=0.45)
    over(img, kit.GOLD_RIM, disc)
    paint_body(img, gradient(s, s, (255, 226, 130), (196, 128, 34)), mask((s, s), ellipse((7, 7, s - 7, s - 7))))
    pts = [(40, 18), (22, 32), (40, 46)] if left else [(24, 18), (42, 32), (24, 46)]
    over(img, (110, 60, 14), mask((s, s), polygon(pts)))
    gloss(img, disc, 0.3, 0.45)
    return img


def lua_str(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def vec(p):
    return "{ %d, %d }" % (p[0], p[1])


def main():
    extras_png = os.path.join(kit.DATA, "extras", "parts.png")
    engine = os.path.join(kit.DATA, "z_engine.lua")
    extras_rects = image_rects(engine, "extras/parts.png")
    extras = Image.open(extras_png).convert("RGBA")
    pictures = {}
    # The board's sheets, and the map's for the shell the board shows.
    for sheet in ("field/field.png", "field/play.png", "field/specials.png", "map/scene.png"):
        pic = Image.open(os.path.join(kit.DATA, sheet)).convert("RGBA")
        for name, (x, y, pw, ph) in image_rects(engine, sheet).items():
            pictures[name] = as_part(pic.crop((x, y, x + pw, y + ph)))

    lines = [ENGINE_BEGIN]
    kit.save(kit.scroll_window(780, 640, 443, dark=True), "tips/book.png")
    lines.append('TEXTURES.a44_book = { file = "tips/book.png", group = "44" }\n')
    lines.append(kit.image_line("win_scrool_2_dark", "a44_book", (0, 0, 780, 640)) + "\n")

    parts = [("a8_mentor", mentor()), ("a8_panel", tip_panel(560, 200, 81)), ("a8_panel_small", tip_panel(470, 170, 82)),
             ("a44_active", kit.glow_frame((204, 60), width=4, radius=14)), ("a44_next", page_arrow(False)),
             ("a44_prev", page_arrow(True)), ("a8_sparkles", comics.sparkles())]
    hot = {}
    for d in ARROWS:
        part, tip = arrow(d)
        parts.append(("a8_arrow2_" + d, part))
        hot["a8_arrow2_" + d] = tip
    atlas, rects = kit.pack(parts, width=1024)
    kit.save(atlas, "tips/parts.png")
    lines.append('TEXTURES.a8_parts = { file = "tips/parts.png", group = "8" }\n')
    for name, rect in rects.items():
        lines.append(kit.image_line("img_" + name, "a8_parts", rect, hot.get(name)) + "\n")

    cards = []
    seed = 500
    for section in ("mode_1", "mode_2", "mode_3"):
        for topic, _, _, _ in HELP[section]:
            seed += 1
            if topic in BOARDS:
                cards.append((topic, board_card(topic, pictures, seed)))
            elif topic.startswith("hero_"):
                cards.append((topic, hero_card(topic, extras, extras_rects, seed)))
    # The pieces pages' bare card, under the board's nodes.
    cards.append(("card", card_back(seed + 1, (255, 230, 160))))
    atlas, rects = kit.pack(cards, width=2048)
    kit.save(atlas, "tips/pages.png")
    lines.append('TEXTURES.a44_pages = { file = "tips/pages.png", group = "44" }\n')
    for name, rect in rects.items():
        lines.append(kit.image_line("img_a44_" + name, "a44_pages", rect) + "\n")

    # The words: one text node per tip, one picture, title and text per help page.
    lines.append("local function a8_words(text)\n"
                 "  return { type = 4, font = \"nt_main\", text = text, h_al = 0, v_al = 1, max_width = 350,\n"
                 "    node_data = { x = -110, y = -8, z = 0.3, angle = 0, hscale = 1, vscale = 1, color = { 255, 96, 56, 22 } } }\n"
                 "end\n")
    for name, text, _ in TIPS:
        lines.append(f"NODES.nt_a8_{name.lower()} = a8_words({lua_str(text)})\n")
    lines.append("local function a44_page(topic, title, text)\n"
                 "  NODES[\"a44_pic_\" .. topic] = { type = 1, image = \"img_a44_\" .. topic,\n"
                 "    node_data = { x = -170, y = 10, z = 0.3, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }\n"
                 "  NODES[\"nt_a44_title_\" .. topic] = { type = 4, font = \"nt_bold\", text = title, h_al = 0, v_al = 1,\n"
                 "    node_data = { x = -20, y = -80, z = 0.3, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 214, 120 } } }\n"
                 "  NODES[\"nt_a44_text_\" .. topic] = { type = 4, font = \"nt_main\", text = text, h_al = 0, v_al = 0, max_width = 300,\n"
                 "    node_data = { x = -20, y = -50, z = 0.3, angle = 0, hscale = 1, vscale = 1, color = { 255, 238, 232, 214 } } }\n"
                 "end\n")
    lines.append("-- A piece's page shows the board's own nodes on the bare card: one stack of nodes per cell.\n"
                 "local function a44_piece(topic, cells)\n"
                 "  local function at(x, k) return { x = x, y = 0, z = 0, angle = 0, hscale = k, vscale = k, color = { 255, 255, 255, 255 } } end\n"
                 "  local scale = { " + ", ".join(f"{PIECE_SCALE[n]}" for n in sorted(PIECE_SCALE)) + " }\n"
                 "  local children = { { type = 1, image = \"img_a44_card\", node_data = at(0, 1) } }\n"
                 "  for i, stack in ipairs(cells) do\n"
                 "    local names = { \"s_cell\" }\n"
                 "    for _, name in ipairs(stack) do names[#names + 1] = name end\n"
                 f"    children[#children + 1] = {{ type = 0, node_data = at((i - (#cells + 1) / 2) * {PIECE_STEP}, scale[#cells]), children = names }}\n"
                 "  end\n"
                 "  NODES[\"a44_pic_\" .. topic] = { type = 0, children = children,\n"
                 "    node_data = { x = -170, y = 10, z = 0.3, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }\n"
                 "end\n")
    for section in ("mode_1", "mode_2", "mode_3"):
        for topic, _, title, text in HELP[section]:
            lines.append(f"a44_page({lua_str(topic)}, {lua_str(title)}, {lua_str(text)})\n")
            if topic in PIECES:
                cells = ", ".join("{ " + ", ".join(lua_str(n) for n in stack) + " }" for stack in PIECES[topic])
                lines.append(f"a44_piece({lua_str(topic)}, {{ {cells} }})\n")
    lines.append(ENGINE_END)
    # The block is found by its first and last lines without their line ends.
    replace_block(engine, ENGINE_BEGIN.rstrip("\n"), ENGINE_END.rstrip("\n"), "".join(lines))

    game = [GAME_BEGIN, "a8_tips = {\n"]
    game.append("  common = { is_close_by_click = true, close_by_click_time = 1500,\n    win = {\n")
    dpos = {1: (300, 190), 2: (350, 0), 3: (300, -190), 4: (-300, 190), 5: (-400, 0), 6: (-300, -190),
            7: (0, 210), 8: (0, -210)}
    for style, mentor_x in (("tip", -200), ("tip_small", -170)):
        game.append(f'      {style} = {{ mentor_pos = {{ {mentor_x}, -10 }}, win_node = "a8_win_{style}", button_ok = "a8_ok_{style}",\n')
        game.append("        arrow_dpos = { " + ", ".join(vec(dpos[d]) for d in range(1, 9)) + " } },\n")
    game.append("    },\n  },\n")
    for name, _, layout in TIPS:
        style = "tip"
        fields = [f'win_name = "{style}"', 'mentor_node = "a8_mentor"', "close_mode = 0",
                  f'data_node = "nt_a8_{name.lower()}"', 'add_node = { "a8_sparkles", "a8_sparkles_twinkle" }',
                  f"show_pause = {PAUSE.get(name, 400)}"]
        if name in SHOW_ALWAYS:
            fields.append("is_show_always = true")
        if name in NOT_OFF:
            fields.append("is_not_off = true")
        kind = layout[0]
        if kind == "plain":
            fields += ["arrow_mode = 0", f"pos_win = {vec(layout[1])}"]
        elif kind == "board":
            fields += ["arrow_mode = 1", f"pos_arrows = {{ {vec(BOARD_DEFAULT)} }}"]
        else:
            arrows = layout[1]
            fields += ["arrow_mode = 2", f"pos_win = {vec(layout[2])}",
                       "pos_arrows = { " + ", ".join(vec(a[:2]) for a in arrows) + " }",
                       "arrow_node = { " + ", ".join(lua_str(a[2]) for a in arrows) + " }"]
            wide = WIDE.get(tuple(arrows[0][:2]), 0)
            if wide:
                fields.append(f"wide_s = {wide}")
        game.append(f"  {name} = {{ " + ", ".join(fields) + " },\n")
    game.append("}\n\n")
    game.append("a44_gamehelp = {\n  open_pages = { " + ", ".join(lua_str(p) for p in OPEN_PAGES) + " },\n")
    for section in ("mode_1", "mode_2", "mode_3"):
        pages = HELP[section]
        game.append(f"  {section} = {{ max_pages = {len(pages)},\n")
        game.append("    order = { " + ", ".join(lua_str(p[0]) for p in pages) + " },\n")
        game.append("    open_level = { " + ", ".join(lua_str(p[1]) for p in pages) + " },\n")
        for topic, _, _, _ in pages:
            game.append(f'    {topic} = {{ "a44_pic_{topic}", "nt_a44_title_{topic}", "nt_a44_text_{topic}" }},\n')
        game.append("  },\n")
    game.append("}\n")
    game.append(GAME_END)
    replace_block(os.path.join(kit.DATA, "z_game.lua"), GAME_BEGIN.rstrip("\n"), GAME_END.rstrip("\n"), "".join(game))


if __name__ == "__main__":
    main()
