#!/usr/bin/python3
"""Writes the game's campaign: every level file of data/levels (the hundred main levels, the two
groups of nine extra levels and the 36 edition levels), the block "The game's levels" of
data/z_game.lua (their tables and the board shells), docs/levels.md, and the solution of every
puzzle level in tests/levels/solutions (one chain a line: "<field> <col>,<row> ...", in drag
order, the field counted from 0).

Seeded: one seed, one output, to the byte. --out writes the same tree under another root (the
data/z_game.lua there starts as a copy of the repository's). When tools/level_measures.json holds
the automatic player's measurements, each level's time comes from its worst time; otherwise from
an estimate of the chains its goal takes.
"""
import argparse
import json
import math
import os
import random
import shutil
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from data_block import replace_block  # noqa: E402
import level_story  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BLOCK_BEGIN = "-- The game's levels: made by tools/make_levels; do not edit by hand."
BLOCK_END = "-- End of the game's levels."
MEASURES = os.path.join(ROOT, "tools", "level_measures.json")

COLS, ROWS = 17, 11
UP, DOWN, UP_LEFT, UP_RIGHT, DOWN_LEFT, DOWN_RIGHT = range(6)
MIRROR_DIR = {UP: UP, DOWN: DOWN, UP_LEFT: UP_RIGHT, UP_RIGHT: UP_LEFT, DOWN_LEFT: DOWN_RIGHT, DOWN_RIGHT: DOWN_LEFT}
OPPOSITE = {UP: DOWN, DOWN: UP, UP_LEFT: DOWN_RIGHT, DOWN_RIGHT: UP_LEFT, UP_RIGHT: DOWN_LEFT, DOWN_LEFT: UP_RIGHT}

# Element kinds.
EMPTY, CELLAPP, CELLDEL, CELL, TILE, ETILE, EHIDDEN = 1, 8, 9, 10, 11, 12, 13
CHIP, COIN, LIGHTNING, BOMB, MEGABOMB = 100, 101, 102, 103, 104
GEM, CHEST, SWORD, KEY, LAUREL, EXTRA, SHELL = 200, 201, 202, 203, 204, 205, 206
PLANT, BLACKCHIP, FIRESTONE, WINGS, TRANS = 300, 301, 400, 500, 501
MONO, MONOMEGA, MONOSIGN, MONOMEDUSA, DOOR, CRYSTAL = 600, 601, 602, 603, 604, 605
PHOENIX, SIGN, EYE, ROPE, CLOUD, BORDER = 700, 701, 702, 800, 900, 1000

# Backgrounds: node, scenario number (the level background's order), what the name says.
BACKS = {"crystal": ("g_back_crystal", 1), "flower": ("g_back_flower", 2), "gold": ("g_back_gold", 3),
         "heart": ("g_back_heart", 4), "laureal": ("g_back_laureal", 5)}
# The part of a main level's name after its number: mode, background, task type, goal kind.
KINDS = {
    "flower": ("crash", "flower", 10, PLANT),
    "heart": ("weapon", "heart", 9, EHIDDEN),
    "laureal": ("object", "laureal", 11, LAUREL),
    "gold_gem": ("gold", "gold", 1, GEM),
    "gold_tile": ("gold", "gold", 0, TILE),
    "gold_phoenix": ("gold", "gold", 4, PHOENIX),
    "bonus": ("bonus", "gold", 3, None),
}
TASK_WORDS = {10: "plants", 9: "hidden tiles", 11: "laurels", 1: "gems", 0: "tiles", 4: "phoenixes", 3: "gold",
              14: "shell", 12: "extras", 13: "crystals"}

# The levels whose tips and help pages name them, with what they teach.
FIXED = {1: "flower", 2: "flower", 3: "heart", 4: "heart", 5: "gold_gem", 6: "gold_tile", 7: "laureal",
         8: "flower", 9: "flower", 10: "laureal", 11: "gold_gem", 12: "heart", 13: "flower", 14: "flower",
         15: "flower", 16: "flower", 18: "bonus", 19: "gold_phoenix", 20: "heart", 21: "flower",
         22: "gold_phoenix", 25: "gold_gem", 30: "heart", 33: "flower", 45: "gold_gem", 65: "gold_phoenix",
         74: "flower", 93: "gold_phoenix"}
# Special elements: the level that teaches each.
INTRO = {"trans": 2, "monoobj": 2, "coin": 2, "etile": 3, "cloud": 3, "mono": 4, "energy": 4, "lightning": 4,
         "doorkey": 7, "bomb": 8, "wings": 9, "shell": 10, "eye": 12, "rope": 13, "medusa": 14,
         "megabomb": 15, "prize": 16, "blackchip": 22, "megamono": 20, "firestone": 25, "sign": 30,
         "chest": 33, "crystal": 45}
NEW_WORDS = {"trans": "two fields, trans", "monoobj": "stone with coin", "coin": "coins", "etile": "etiles",
             "cloud": "clouds", "mono": "monoliths", "energy": "monolith energy", "lightning": "lightning",
             "doorkey": "doors and keys", "bomb": "bomb", "wings": "wings, cells that come later",
             "shell": "wings and a shell", "eye": "eyes", "rope": "ropes", "medusa": "the medusa",
             "megabomb": "megabomb", "prize": "the monolith prize", "blackchip": "black chips",
             "megamono": "great monolith", "firestone": "firestones", "sign": "sign monoliths",
             "chest": "chests", "crystal": "crystals"}
# Heroes: the level from which each stands in its slot.
HEROES = [(1, 0, "h01"), (11, 1, "h02"), (21, 2, "h03"), (45, 2, "h04"), (65, 2, "h05"), (74, 2, "h06"),
          (93, 2, "h07")]
HERO_CHIP = {"h01": 1, "h02": 2, "h03": 3, "h04": 4, "h05": 5, "h06": 6, "h07": 7}
FIELD_POS = (512, 384)
BOARD_SHELLS = 10  # level 010's and the first extra group's


# ---------------------------------------------------------------------------------------------
# Hex geometry, as the field's: odd columns stand half a cell lower.

def neighbour(c, r, d):
    odd = c & 1
    cols = (c, c, c - 1, c + 1, c - 1, c + 1)
    rows = (r - 1, r + 1, r if odd else r - 1, r if odd else r - 1, r + 1 if odd else r, r + 1 if odd else r)
    nc, nr = cols[d], rows[d]
    return (nc, nr) if 0 <= nc < COLS and 0 <= nr < ROWS else None


def mirror(c, r):
    return 16 - c, r


# ---------------------------------------------------------------------------------------------
# The level file: the editor's exact text.

def rec(kind, c, r, add=0, num=0, skin=0, flag=(0, 0), extra=0, id2=0, pos2=(-1, -1), add2=0, num2=0, skin2=0,
        flag2=(0, 0), amount=(0, 0)):
    return [kind, c, r, add, num, skin, flag[0], flag[1], extra, id2, pos2[0], pos2[1], add2, num2, skin2, flag2[0],
            flag2[1], amount[0], amount[1]]


def record_line(v):
    kind, c, r, add, num, skin, fg, fv, extra, id2, p2c, p2r, add2, num2, skin2, f2g, f2v, a, b = v
    head = "{ id = %d; pos = {%d,%d}; add = %d; num = %d; skin = %d; flag = {%d,%d}; extra = %d;" % (
        kind, c, r, add, num, skin, fg, fv, extra)
    pair = "     id2 = %d; pos2 = {%d,%d}; add2 = %d; num2 = %d; skin2 = %d; flag2 = {%d,%d};" % (
        id2, p2c, p2r, add2, num2, skin2, f2g, f2v)
    if a != 0 and b != 0:
        return head + pair + " amount = {%d,%d}; },\n" % (a, b)
    if id2 not in (0, 1):
        return head + pair + " },\n"
    return head + " },\n"


def level_text(fields):
    out = ["\nlea_amount = %d;\n\n" % len(fields)]
    for k, f in enumerate(fields, 1):
        out.append("lea_%d\t=\t{\n" % k)
        out.append("pos\t\t\t\t=\t{ %d, %d };\n" % FIELD_POS)
        out.append("extra_amount\t=\t%d;\n" % len(f.lists))
        out.append("el\t\t=\t{\n")
        out.extend(record_line(v) for v in f.records())
        out.append("};\n\n")
        for n, lst in enumerate(f.lists, 1):
            out.append("extra_%d\t=\t{\n" % n)
            out.extend(record_line(v) for v in lst)
            out.append("};\n\n")
        out.append("};\n\n\n")
    return "".join(out).replace("\n", "\r\n")


class Field:
    """One arrangement: its cells with their stacks (file order = stack order) and its lists."""

    def __init__(self):
        self.cells = {}  # (c, r) -> list of records, the cell record first
        self.lists = []

    def add_cell(self, c, r):
        self.cells.setdefault((c, r), [rec(CELL, c, r)])

    def put(self, kind, c, r, **kw):
        self.cells[(c, r)].append(rec(kind, c, r, **kw))

    def kinds(self, c, r):
        return [v[0] for v in self.cells[(c, r)]]

    def records(self):
        out = []
        for key in sorted(self.cells):
            layered = sorted(self.cells[key][1:], key=lambda v: layer(v[0]))
            out.append(self.cells[key][0])
            out.extend(layered)
        return out

    def count(self, kind):
        return sum(k == kind for key in self.cells for k in self.kinds(*key))


def layer(kind):
    if kind == CELL:
        return 0
    if kind in (TILE, ETILE, EHIDDEN):
        return 1
    if kind in (PHOENIX, SIGN, EYE):
        return 3
    if kind == ROPE:
        return 4
    if kind == CLOUD:
        return 5
    if kind in (CELLAPP, CELLDEL, BORDER):
        return 6
    return 2


PIECE_KINDS = {CHIP, COIN, LIGHTNING, BOMB, MEGABOMB, GEM, CHEST, SWORD, KEY, LAUREL, EXTRA, SHELL, PLANT,
               BLACKCHIP, FIRESTONE, WINGS, TRANS, MONO, MONOMEGA, MONOSIGN, MONOMEDUSA, DOOR, CRYSTAL, EMPTY}
FIXED_KINDS = {MONO, MONOMEGA, MONOSIGN, MONOMEDUSA, DOOR, CRYSTAL, WINGS, TRANS}
# What holds a piece in its cell, or stands in the way of one falling through it.
PIN_KINDS = {EYE, ROPE, CLOUD, SIGN, PLANT, BLACKCHIP, FIRESTONE}
COLLECTIBLE_KINDS = {GEM, CHEST, SWORD, KEY, LAUREL, EXTRA, SHELL}

# A chain takes a cell and two neighbours of its colour, so a goal on a cell with few neighbours
# waits on the colours: open neighbours (present from the start, nothing fixed on them, no border
# between) that a cell keeps. A goal a chain has to reach (tile, hidden tile, phoenix, plant,
# crystal) keeps five; a trans or wings of a fixed colour, at the foot of a column, four; each cell
# of a collectible's way down (besides the cell above it) three. A goal also stands over a cell of
# its column: a cell's piece changes only when a chain takes it or a cell under it, so one at the
# foot of its column, among neighbours that seldom change either, can wait for its colour for
# ever.
OPEN_GOAL = 5
OPEN_FIXED = 4
OPEN_WAY = 3
# Cells a goal collectible falls through before it leaves the board: its way's cells change only
# when a chain takes one, so a longer way waits longer; the smaller boards of the first 25 levels
# have too few short ones.
MAX_FALL = 2
SMALL_BOARD_FALL = 3
SHELL_FALL = 9


# ---------------------------------------------------------------------------------------------
# Boards of the normal levels.

class Board:
    """A field under construction: its shape and which cells are still free for a piece."""

    def __init__(self, rng, width, height, holes, borders):
        self.rng = rng
        self.f = Field()
        c0 = 8 - width // 2
        top = 5 - height // 2
        self.cols = list(range(c0, c0 + width))
        self.rows = list(range(top, top + height))
        shape = {(c, r) for c in self.cols for r in self.rows}
        bottom = self.rows[-1]
        left = [(c, r) for (c, r) in sorted(shape) if c < 8 and 0 < self.rows.index(r) < height - 1]
        rng.shuffle(left)
        for (c, r) in left[:holes]:
            shape.discard((c, r))
            shape.discard(mirror(c, r))
        for key in sorted(shape):
            self.f.add_cell(*key)
        self.later = set()
        self.slated = set()  # cells an energy stone lays slates on when it breaks
        self.fixed_cols = set()
        self.goal_cols = set()
        self.needs = {}  # cell -> open neighbours it keeps
        self.ways = set()  # cells a collectible falls through: nothing fixed lands there
        self.bottom = {c: max((r for (cc, r) in shape if cc == c), default=None) for c in self.cols}
        self.bottom_row = bottom
        # Side borders only: one under a cell would stop what falls.
        cand = [(c, r, d) for (c, r) in sorted(shape) if c < 8 for d in (UP_LEFT, UP_RIGHT, DOWN_LEFT, DOWN_RIGHT)
                if neighbour(c, r, d) in shape]
        rng.shuffle(cand)
        placed = 0
        for (c, r, d) in cand:
            if placed >= borders:
                break
            if BORDER in self.f.kinds(c, r):
                continue
            mc, mr = mirror(c, r)
            self.f.put(BORDER, c, r, add=d)
            if (mc, mr) != (c, r):
                self.f.put(BORDER, mc, mr, add=MIRROR_DIR[d])
            placed += 1

    def present(self):
        return sorted(self.f.cells)

    def has_piece(self, c, r):
        return any(layer(k) == 2 for k in self.f.kinds(c, r))

    def free_cells(self, rows=None, cols=None, tile_free=False, off_ways=False):
        out = []
        for (c, r) in self.present():
            if (c, r) in self.later or self.has_piece(c, r):
                continue
            if off_ways and (c, r) in self.ways:
                continue
            if rows is not None and r not in rows:
                continue
            if cols is not None and c not in cols:
                continue
            if tile_free and ((c, r) in self.slated or any(layer(k) == 1 for k in self.f.kinds(c, r))):
                continue
            out.append((c, r))
        return out

    def pick(self, cells, n):
        cells = list(cells)
        self.rng.shuffle(cells)
        return cells[:n]

    def free_column(self, c):
        return c not in self.fixed_cols

    def is_open(self, p):
        # A cell whose piece a chain can take: no fixed piece, cloud, collectible or plant on it.
        return p in self.f.cells and p not in self.later and not any(
            k in FIXED_KINDS or k in COLLECTIBLE_KINDS or k in (CLOUD, PLANT, BLACKCHIP, FIRESTONE)
            for k in self.f.kinds(*p))

    def separated(self, p, q, d):
        return (any(v[0] == BORDER and v[3] == d for v in self.f.cells[p]) or
                any(v[0] == BORDER and v[3] == OPPOSITE[d] for v in self.f.cells[q]))

    def open_count(self, p, without=None, also=None):
        n = 0
        for d in range(6):
            q = neighbour(p[0], p[1], d)
            if q is not None and q != without and q != also and self.is_open(q) and not self.separated(p, q, d):
                n += 1
        return n

    def way_down(self, p):
        c, r = p
        way = []
        while (c, r + 1) in self.f.cells:
            r += 1
            way.append((c, r))
        return way

    def need(self, p, n):
        self.needs[p] = max(n, self.needs.get(p, 0))

    def keeps(self, p):
        """Whether a piece no chain takes, on p, leaves every goal and way its open neighbours."""
        if p in self.ways or p in self.needs:
            return False
        for d in range(6):
            q = neighbour(p[0], p[1], d)
            # A way's cell counts without the cell above it, as clear_way does.
            above = (q[0], q[1] - 1) if q in self.ways else None
            if q in self.needs and self.open_count(q, without=p, also=above) < self.needs[q]:
                return False
        return True

    def goal_cells(self, tile_free=False, blocks=False):
        """Free cells with a goal's open neighbours; for a piece no chain takes, only where it leaves
        the goals and ways around it theirs."""
        return [p for p in self.free_cells(tile_free=tile_free, off_ways=blocks) if self.open_count(p) >= OPEN_GOAL and
                self.over_cell(p) and (not blocks or self.keeps(p))]

    def over_cell(self, p):
        below = (p[0], p[1] + 1)
        return below in self.f.cells and below not in self.later

    def put_goals(self, count, put, tile_free=False, blocks=False):
        """Puts count goals one by one, each on a cell the ones before leave its open neighbours."""
        taken = []
        for _ in range(count):
            cells = [p for p in self.goal_cells(tile_free, blocks) if p not in taken]
            if not cells:
                break
            p = self.rng.choice(cells)
            self.need(p, OPEN_GOAL)
            taken.append(p)
            put(*p)

    def clear_way(self, p, max_fall, roped=False):
        way = self.way_down(p)
        if not way or (max_fall is not None and len(way) > max_fall):
            return False
        for w in way:
            # The piece comes down on w from above: a chain takes w with its other neighbours.
            if w in self.later or not self.is_open(w) or self.open_count(w, without=(w[0], w[1] - 1)) < OPEN_WAY:
                return False
            if any((k in PIN_KINDS and not (roped and k == ROPE)) or k in COLLECTIBLE_KINDS for k in self.f.kinds(*w)):
                return False
        return True

    def collectible_cells(self, max_fall=None):
        # Above an exit (the bottom or a hole), in columns that nothing fixed stops, over a way
        # down whose every cell a chain can take.
        rows = self.rows[:-1]
        return [(c, r) for (c, r) in self.free_cells(rows=rows, off_ways=True) if self.free_column(c) and
                self.keeps((c, r)) and self.clear_way((c, r), max_fall)]

    def put_collectible(self, kind, c, r, **kw):
        self.goal_cols.add(c)
        for w in self.way_down((c, r)):
            self.ways.add(w)
            self.need(w, OPEN_WAY)
        self.f.put(kind, c, r, **kw)

    def beside_winged(self, p):
        # Two trans or wings side by side make a chain that takes both, which the board refuses.
        return any(k in (WINGS, TRANS) for d in range(6) for q in [neighbour(p[0], p[1], d)] if q in self.f.cells
                   for k in self.f.kinds(*q))

    def fixed_cell(self, need=0):
        # A fixed piece stands at the foot of a column, where nothing is left under it to refill,
        # and takes no open neighbour a goal counts on.
        cols = [c for c in self.cols if c not in self.goal_cols and c not in self.fixed_cols and
                self.bottom.get(c) is not None and not self.has_piece(c, self.bottom[c]) and
                (c, self.bottom[c]) not in self.later and self.keeps((c, self.bottom[c])) and
                self.open_count((c, self.bottom[c])) >= need and not self.beside_winged((c, self.bottom[c]))]
        if not cols:
            return None
        c = self.rng.choice(cols)
        self.fixed_cols.add(c)
        return c, self.bottom[c]


def colour_list(n, heroes):
    skins = list(range(1, n + 1))
    for h in heroes:
        chip = HERO_CHIP[h]
        if chip not in skins:
            skins[-1] = chip
    return sorted(skins)


def main_kinds(rng):
    order = {}
    pool_all = ["flower", "heart", "laureal", "gold_gem", "gold_tile", "gold_phoenix"]
    prev = []
    for n in range(1, 101):
        if n in FIXED:
            k = FIXED[n]
        elif n % 9 == 0:
            k = "bonus"
        else:
            pool = [k for k in pool_all if not (k == "gold_phoenix" and n < 19)]
            pool = [k for k in pool if prev[-2:] != [k, k] and (not prev or prev[-1] != k or rng.random() < 0.2)]
            k = rng.choice(pool)
        order[n] = k
        prev.append(k)
    return order


def main_shape(n, rng, kind_name):
    if n <= 6:
        # Room for the first levels' goals: four colours make long chains that take many at once.
        w, h = 9, 8
    elif n <= 25:
        w, h = 9, 8
    elif n <= 60:
        w, h = 11, 9
    else:
        # The widest board stays under the resources panel, the tallest clear of the menu.
        w, h = (13, 9) if rng.random() < 0.6 else (11, 10)
    # A few holes from the first level on break the longest chains of four colours.
    holes = 2 if n < 8 else min(1 + (n - 8) // 12, 7)
    borders = 0 if n < 12 else min(1 + (n - 12) // 14, 6)
    # Each further field is a detour through trans, and a board of its own whose last pieces wait
    # on their colours: three fields at most, and two for the crash levels past the first ones, whose
    # plants one board has too little room for. The second and third levels have two: their tips
    # teach the gate and send the player through it.
    if n in (2, 3):
        fields = 2
    elif n >= 70 and n % 15 == 0:
        fields = 3
    elif (n >= 40 and n % 10 == 7) or (n >= 20 and n % 6 == 2) or (n >= 8 and kind_name == "flower"):
        fields = 2
    else:
        fields = 1
    return w, h, holes, borders, fields, main_colours(n, kind_name)


# The pace: the chains the automatic player's median run should take at each main level. Short
# first levels that still leave a person a few moves, then a gentle rise.
def target_chains(n):
    if n <= 5:
        return 9 + (n - 1) * 0.5
    if n <= 20:
        return 14 + (n - 6) * 0.6
    return 30 + (n - 21) * 0.25


# Chains a goal piece takes the automatic player, by kind and chip colours (as tools/level_measures.json
# showed them): more colours make shorter chains, so each piece waits longer for its colour.
PIECE_CHAINS = {
    4: {PLANT: 0.45, EHIDDEN: 0.65, TILE: 1.0, GEM: 2.0, LAUREL: 6.5, PHOENIX: 1.5},
    5: {PLANT: 0.6, EHIDDEN: 1.5, TILE: 0.7, GEM: 17.0, LAUREL: 25.0, PHOENIX: 1.3},
    6: {PLANT: 2.5, EHIDDEN: 5.0, TILE: 1.2, GEM: 18.0, LAUREL: 15.0, PHOENIX: 6.0},
}
# On the smaller boards of the first 25 levels a piece waits less for its colour.
SMALL_BOARD_PIECE_CHAINS = {(6, PLANT): 1.0, (5, GEM): 4.0, (5, LAUREL): 5.0}
# Chains the automatic player plays in a second of a bonus level's time (its timer counts the
# time's seconds a little slower than the game's).
BONUS_CHAINS_PER_S = 0.766
# Chains a crystal's hit takes, with five colours, on the smaller and the larger board.
CRYSTAL_HIT_CHAINS = (0.75, 2.0)
# A trans way to a further field and back, in chains.
DETOUR_CHAINS = 4


def main_colours(n, kind_name):
    # Five colours from the first level past the opening ones. A long chain takes every goal piece
    # it passes: a crash level from the eighth on, and from the 21st one whose goal a chain takes
    # on its way (tiles, hidden tiles), has six, whose chains are shorter. A collectible
    # waits for chains under it, which six colours make too rare.
    if n <= 5:
        return 4
    if kind_name == "flower" and n >= 8:
        return 6
    if kind_name in ("gold_tile", "heart") and n >= 21:
        return 6
    return 5


def goal_counts(n, kind, colours, fields):
    """Goal pieces per field: as many as the level's pace asks, a further field a detour with a
    few (one collectible)."""
    if kind is None:
        return [0] * fields
    chains = target_chains(n) - DETOUR_CHAINS * (fields - 1)
    per_piece = PIECE_CHAINS[colours][kind]
    if n <= 25:
        per_piece = SMALL_BOARD_PIECE_CHAINS.get((colours, kind), per_piece)
    total = max(1, int(round(chains / per_piece)))
    further = [1 if kind in (LAUREL, GEM) else max(2, total // 8) for _ in range(1, fields)]
    return [max(1, total - sum(further))] + further


def heroes_at(n):
    slots = {}
    for first, slot, hero in HEROES:
        if n >= first:
            slots[slot] = hero
    return [slots[s] for s in sorted(slots)]


def specials_for(n, rng, mode):
    taught = [s for s, at in INTRO.items() if at == n]
    known = [s for s, at in sorted(INTRO.items(), key=lambda i: (i[1], i[0])) if at < n and s not in
             ("trans", "shell")]
    extra = []
    if known:
        count = 1 if n < 20 else 2 if n < 60 else 3
        extra = rng.sample(known, min(count, len(known)))
    chosen = taught + [s for s in extra if s not in taught]
    if mode == "bonus":
        chosen = [s for s in chosen if s in ("coin", "bomb", "lightning", "megabomb", "chest")] or ["coin"]
    return taught, chosen


class Level:
    def __init__(self, name, mode, back, task, goal_kind):
        self.name, self.mode, self.back = name, mode, back
        self.task, self.goal_kind = task, goal_kind
        self.goal = 0
        self.fields = []
        self.colours = []
        self.heroes = []
        self.ver = []
        self.appear = (8, 5)
        self.new = ""
        self.shell = 0
        self.res_uin = 0
        self.res_num = 0
        self.reel = ""
        self.shellspy = 0
        self.open = None
        self.solution = None
        self.est_moves = 0


def place_collectibles(board, kind, count, max_fall, rng):
    """One at a time, each where the ones before leave it a way down; a column each while the
    columns last."""
    for _ in range(count):
        cells = board.collectible_cells(max_fall)
        cells = [p for p in cells if p[0] not in board.goal_cols] or cells
        if not cells:
            break
        (c, r) = rng.choice(cells)
        board.put_collectible(kind, c, r, add=rng.randint(1, 10) if kind == GEM else 0)


def max_fall(lvl):
    return SMALL_BOARD_FALL if lvl.mode != "shell" and lvl.number <= 25 else MAX_FALL


def place_goal(board, lvl, count, rng):
    kind = lvl.goal_kind
    cols = board.colours
    if kind == PLANT:
        board.put_goals(count, lambda c, r: board.f.put(PLANT, c, r), blocks=True)
    elif kind == EHIDDEN:
        board.put_goals(count, lambda c, r: board.f.put(EHIDDEN, c, r, add=1 if rng.random() < 0.5 or lvl.number < 30
                                                        else 2), tile_free=True)
    elif kind in (LAUREL, GEM):
        place_collectibles(board, kind, count, max_fall(lvl), rng)
    elif kind == TILE:
        # A long chain takes many tiles at once and the last ones wait on their colours whatever
        # their count: double tiles, which take two chains each, make the level longer.
        double = 0.3 if lvl.number <= 20 else 0.6
        board.put_goals(count, lambda c, r: board.f.put(TILE, c, r, add=2 if rng.random() < double else 1),
                        tile_free=True)
    elif kind == PHOENIX:
        def phoenix(c, r):
            board.f.put(CHIP, c, r, add=rng.choice(cols))
            board.f.put(PHOENIX, c, r)
        board.put_goals(count, phoenix)
    elif kind == CRYSTAL:
        for _ in range(count):
            at = board.fixed_cell(OPEN_GOAL)
            if at is None:
                cells = [p for p in board.goal_cells(blocks=True) if p[1] in board.rows[1:]]
                if not cells:
                    break
                at = rng.choice(cells)
            board.need(at, OPEN_GOAL)
            board.f.put(CRYSTAL, at[0], at[1], num=rng.randint(1, 2 if lvl.number < 18 else 3))
    elif kind == SHELL:
        (c, r) = board.pick(board.collectible_cells(), 1)[0]
        board.put_collectible(SHELL, c, r)
    return board.f.count(kind)


def place_special(board, s, rng, lvl):
    cols = board.colours
    f = board.f
    if s == "coin":
        for (c, r) in board.pick(board.free_cells(), 2):
            f.put(COIN, c, r)
    elif s == "lightning":
        for (c, r) in board.pick(board.free_cells(), 1):
            f.put(LIGHTNING, c, r, add=rng.randint(1, 5))
    elif s == "bomb":
        for (c, r) in board.pick(board.free_cells(), 1):
            f.put(BOMB, c, r)
    elif s == "megabomb":
        for (c, r) in board.pick(board.free_cells(), 1):
            f.put(MEGABOMB, c, r)
    elif s == "etile":
        for (c, r) in board.pick(board.free_cells(tile_free=True), 3 + lvl.number // 20):
            f.put(ETILE, c, r, add=rng.randint(1, 2))
    elif s == "cloud":
        for (c, r) in board.pick(board.free_cells(rows=board.rows[:-1], off_ways=True), 2):
            # A cloud closes its cell to chains: none beside a goal, trans or wings that needs it.
            if not board.keeps((c, r)):
                continue
            f.put(CHIP, c, r, add=rng.choice(cols))
            f.put(CLOUD, c, r)
    elif s == "rope":
        for (c, r) in board.pick(board.free_cells(off_ways=True), 2):
            f.put(CHIP, c, r, add=rng.choice(cols))
            f.put(ROPE, c, r, add=rng.randint(1, 2))
    elif s == "eye":
        for (c, r) in board.pick(board.free_cells(off_ways=True), 1):
            f.put(CHIP, c, r, add=rng.choice(cols))
            f.put(EYE, c, r)
    elif s == "blackchip":
        for (c, r) in board.pick(board.free_cells(off_ways=True), 3):
            if not board.keeps((c, r)):
                continue
            f.put(BLACKCHIP, c, r, add=rng.choice(cols))
    elif s == "firestone":
        for (c, r) in board.pick(board.collectible_cells(), 1):
            board.put_collectible(FIRESTONE, c, r)
    elif s in ("mono", "monoobj", "prize", "energy", "megamono", "medusa", "doorkey", "sign", "crystal"):
        at = board.fixed_cell()
        if at is None:
            return
        c, r = at
        if s == "mono":
            f.put(MONO, c, r, add=rng.randint(1, 3))
        elif s == "monoobj":
            f.put(MONO, c, r, add=2, num=1, id2=COIN)
        elif s == "prize":
            target = board.pick(board.free_cells(rows=board.rows[:2]), 1)
            p2 = target[0] if target else (c, r)
            f.put(MONO, c, r, add=2, num=2, id2=COIN, pos2=p2)
        elif s == "energy":
            # Breaking it lays slates on cells without a tile.
            cells = [p for p in board.free_cells(tile_free=True) if p != (c, r)]
            targets = board.pick(cells, 4)
            if targets:
                # A tile or hidden tile there would lie under a slate.
                board.slated.update(targets)
                f.lists.append([rec(ETILE, tc, tr, add=1) for (tc, tr) in sorted(targets)])
                f.put(MONO, c, r, add=1, num=4, extra=len(f.lists))
            else:
                f.put(MONO, c, r, add=1)
        elif s == "megamono":
            f.put(MONOMEGA, c, r)
            # An energy stone beside it breaks it open.
            at2 = board.fixed_cell()
            if at2 is not None:
                f.lists.append([rec(CELLDEL, c, r)])
                f.put(MONO, at2[0], at2[1], add=2, num=5, extra=len(f.lists))
        elif s == "medusa":
            f.put(MONOMEDUSA, c, r)
            cells = board.collectible_cells()
            if cells:
                (sc, sr) = rng.choice(cells)
                board.put_collectible(SWORD, sc, sr)
        elif s == "doorkey":
            k = rng.randint(1, 4)
            f.put(DOOR, c, r, add=k)
            cells = board.collectible_cells()
            if cells:
                (kc, kr) = rng.choice(cells)
                board.put_collectible(KEY, kc, kr, add=k)
        elif s == "sign":
            colour = rng.choice(cols)
            f.put(MONOSIGN, c, r, add=colour)
            for (sc, sr) in board.pick(board.free_cells(off_ways=True), 1):
                f.put(CHIP, sc, sr, add=colour)
                f.put(SIGN, sc, sr, add=colour)
        elif s == "crystal":
            f.put(CRYSTAL, c, r, num=rng.randint(1, 3))
    elif s == "chest":
        cells = board.collectible_cells()
        if cells:
            (c, r) = rng.choice(cells)
            board.put_collectible(CHEST, c, r, num=2, id2=COIN, amount=(3, 3))
    elif s == "shell":
        cells = board.collectible_cells()
        if cells:
            (c, r) = rng.choice(cells)
            board.put_collectible(SHELL, c, r)


def add_wings(board, rng, lvl):
    """The outer columns come later; wings on the board bring them."""
    f = board.f
    outer = [board.cols[0], board.cols[-1]]
    later = [(c, r) for (c, r) in board.present() if c in outer and not board.has_piece(c, r) and
             not any(layer(k) == 1 for k in f.kinds(c, r))]
    if not later:
        return
    board.later.update(later)
    # Wings never fall: at the foot of a column, so that nothing under them waits for a refill.
    at = board.fixed_cell(OPEN_FIXED)
    if at is None:
        board.later.difference_update(later)
        return
    board.need(at, OPEN_FIXED)
    f.lists.append([rec(CELLAPP, c, r) for (c, r) in later])
    f.put(WINGS, at[0], at[1], add=rng.choice(board.colours), extra=len(f.lists))


def build_main(n, kind_name, rng, shells):
    mode, back, task, goal_kind = KINDS[kind_name]
    lvl = Level("level_%03d_%s" % (n, kind_name), mode, back, task, goal_kind)
    lvl.number = n
    w, h, holes, borders, nfields, ncol = main_shape(n, rng, kind_name)
    lvl.heroes = heroes_at(n)
    lvl.colours = colour_list(ncol, lvl.heroes)
    taught, specials = specials_for(n, rng, mode)
    wings = n in (9, 10) or (n > 10 and n % 4 == 1 and mode != "bonus")
    lvl.new = ", ".join(NEW_WORDS[s] for s in taught)
    if n == 1:
        lvl.new = "chains, plants"
    if n in (11, 21, 45, 65, 74, 93):
        hero = [h for (first, _, h) in HEROES if first == n][0]
        lvl.new = (lvl.new + ", " if lvl.new else "") + "hero " + hero
    if n == 18:
        lvl.new = "bonus"
    if n in (5, 6, 7, 19) and not lvl.new.startswith(TASK_WORDS[task]):
        lvl.new = TASK_WORDS[task] + (", " + lvl.new if lvl.new else "")
    goal_total = 0
    per_field = goal_counts(n, goal_kind, ncol, nfields)
    for fi in range(nfields):
        # A further field is smaller: half the holes and borders keep chains on it.
        if fi == 0:
            board = Board(rng, w, h, holes, borders)
        else:
            board = Board(rng, max(7, w - 2), max(7, h - 1), holes // 2, borders // 2)
        board.colours = lvl.colours
        if wings and fi == 0:
            add_wings(board, rng, lvl)
        for s in specials:
            if s == "trans" or (s == "shell" and fi > 0):
                continue
            if fi > 0 and s in ("wings",):
                continue
            place_special(board, s, rng, lvl)
        lvl.fields.append(board)
    # Trans: the first field leads to each other field and back. They stand before the goals do,
    # so that the goals count their open neighbours without them.
    for fi in range(1, nfields):
        for b, num in ((lvl.fields[0], fi), (lvl.fields[fi], fi)):
            # Trans never falls either.
            at = b.fixed_cell(OPEN_FIXED)
            if at is None:
                # Else as low as a cell allows.
                for row in reversed(b.rows):
                    cells = [p for p in b.free_cells(rows=[row]) if p[0] not in b.goal_cols and
                             p[0] not in b.fixed_cols and b.keeps(p) and b.open_count(p) >= OPEN_FIXED and
                             not b.beside_winged(p)]
                    if cells:
                        break
                at = rng.choice(cells)
                b.fixed_cols.add(at[0])
            b.need(at, OPEN_FIXED)
            b.f.put(TRANS, at[0], at[1], add=rng.choice(lvl.colours), num=num)
    if goal_kind is not None:
        # What a field has no room for goes on to the next.
        short = 0
        for fi, board in enumerate(lvl.fields):
            want = per_field[fi] + short
            placed = place_goal(board, lvl, want, rng)
            short = want - placed
            goal_total += placed
    if n == 10:
        lvl.shell = shells[0]
    lvl.goal = goal_total
    lvl.appear = rng.choice([(8, 5), (8, lvl.fields[0].rows[0]), (lvl.fields[0].cols[0], 5)])
    lvl.ver = generator_entries(n, mode, specials, lvl.colours, rng)
    lvl.res_uin = level_story.building(mode)
    lvl.reel = level_story.reel(n)
    lvl.shellspy = level_story.shellspy(n)
    lvl.est_moves = estimate_moves(lvl)
    lvl.res_num = prize_of(lvl)
    return lvl


def check_reach(lvl):
    """Every goal piece where the rules above put it: a generator change that breaks them stops
    the tool rather than ship a level that waits on luck."""
    for fi, b in enumerate(lvl.fields):
        for p in sorted(b.f.cells):
            kinds = b.f.kinds(*p)
            if lvl.goal_kind in (LAUREL, GEM, SHELL) and lvl.goal_kind in kinds:
                fall = SHELL_FALL if lvl.goal_kind == SHELL else max_fall(lvl)
                # A rope on a shell's way only slows it: chains through it break it.
                if not b.clear_way(p, fall, roped=lvl.goal_kind == SHELL) or p[0] in b.fixed_cols:
                    raise SystemExit("%s: field %d, %s has no clear way down" % (lvl.name, fi, p))
            elif lvl.goal_kind in kinds and (b.open_count(p) < OPEN_GOAL or not b.over_cell(p)):
                raise SystemExit("%s: field %d, %s has %d open neighbours or none under it" % (
                    lvl.name, fi, p, b.open_count(p)))
            elif (TRANS in kinds or WINGS in kinds) and b.open_count(p) < OPEN_FIXED:
                raise SystemExit("%s: field %d, %s has %d open neighbours" % (lvl.name, fi, p, b.open_count(p)))
            if (TRANS in kinds or WINGS in kinds) and b.beside_winged(p):
                raise SystemExit("%s: field %d, %s stands beside a trans or wings" % (lvl.name, fi, p))


def generator_entries(n, mode, specials, colours, rng):
    ver = []
    if mode == "bonus":
        ver.append({"el": CHEST, "add": 0, "max_num": 3, "scens": [(10000, 10001, 10)]})
        ver.append({"el": COIN, "add": 0, "max_num": 4, "scens": [(10000, 10001, 20)]})
    if mode == "crash" and n >= 15:
        ver.append({"el": PLANT, "add": 0, "max_num": 2, "scens": [(3, 6, 0), (1, 2, 6)]})
    if n >= 4:
        ver.append({"el": LIGHTNING, "add": -100, "max_num": 1, "scens": [(4, 9, 0), (1, 3, 3)]})
    if n >= 8:
        ver.append({"el": BOMB, "add": 0, "max_num": 1, "scens": [(5, 10, 0), (1, 3, 3)]})
    if n >= 15:
        ver.append({"el": MEGABOMB, "add": 0, "max_num": 1, "scens": [(8, 14, 0), (1, 2, 2)]})
    if "blackchip" in specials and n > 22:
        ver.append({"el": BLACKCHIP, "add": 0, "max_num": 3, "cover": True,
                    "scens": [(4, 7, 0, 0), (1, 2, 30, 1)]})
    if "rope" in specials and n > 13:
        ver.append({"el": ROPE, "add": 1, "max_num": 3, "cover": True, "scens": [(3, 6, 0, 0), (1, 2, 40, 1)]})
    if "cloud" in specials and n > 3:
        ver.append({"el": CLOUD, "add": 0, "max_num": 2, "cover": True, "scens": [(5, 8, 0, 0), (1, 2, 30, 1)]})
    return ver


def estimate_moves(lvl):
    per = {PLANT: 1.0, EHIDDEN: 0.7, LAUREL: 4.0, GEM: 3.5, TILE: 0.45, PHOENIX: 1.6, CRYSTAL: 1.2, SHELL: 6.0}
    if lvl.goal_kind is None:
        return 20
    moves = 6 + per[lvl.goal_kind] * lvl.goal
    if len(lvl.fields) > 1:
        moves += 6 * (len(lvl.fields) - 1)
    return int(math.ceil(moves))


def prize_of(lvl):
    gold = {TILE: 10, GEM: 15, PHOENIX: 25}
    if lvl.mode == "bonus":
        return 300
    return lvl.goal * gold.get(lvl.goal_kind, 10)


# ---------------------------------------------------------------------------------------------
# Extra and edition levels.

def build_shell_level(i, rng, shell):
    backs = ["flower", "laureal", "heart", "gold"]
    back = backs[(i - 1) % len(backs)]
    lvl = Level("level_extra_n_%02d" % i, "shell", back, 14, SHELL)
    lvl.number = 20 + i * 6
    # Four colours: a roped chip waits for a chain of its colour through it, twice.
    lvl.colours = list(range(1, 5))
    lvl.heroes = ["h01", "h02"]
    # The board's full height: the shell has a long way down.
    board = Board(rng, 9 if i < 5 else 11, 10, 1 + i // 2, i // 3)
    board.colours = lvl.colours
    for s in ["mono", "rope", "cloud", "bomb", "lightning", "blackchip"][: 1 + i // 2]:
        place_special(board, s, rng, lvl)
    # The shell starts high, over the longest way down the board offers.
    cells = board.collectible_cells(SHELL_FALL)
    longest = max(len(board.way_down(p)) for p in cells)
    (c, r) = rng.choice([p for p in cells if len(board.way_down(p)) == longest])
    board.put_collectible(SHELL, c, r)
    # Its way down is roped: each chip under it takes two chains through it before it goes.
    below = None
    for (wc, wr) in board.way_down((c, r)):
        if board.has_piece(wc, wr):
            continue
        colour = rng.choice([k for k in lvl.colours if k != below])
        board.f.put(CHIP, wc, wr, add=colour)
        board.f.put(ROPE, wc, wr, add=2)
        below = colour
    lvl.fields = [board]
    lvl.goal = 1
    lvl.shell = shell
    lvl.open = i - 1
    lvl.res_uin = level_story.building(lvl.mode)
    lvl.res_num = 200 + 25 * i
    lvl.appear = (8, 5)
    lvl.ver = generator_entries(lvl.number, "shell", [], lvl.colours, rng)
    lvl.est_moves = 10 + 3 * (board.rows[-1] - r)
    lvl.new = "shell to bring down" if i == 1 else ""
    return lvl


def build_crystal_level(i, rng):
    back = ["crystal", "heart", "flower", "laureal", "gold"][(i - 1) % 5]
    lvl = Level("level_gx_%02d" % i, "crystal", back, 13, CRYSTAL)
    lvl.number = 30 + i * 2
    # Five colours throughout: with six, a crystal waits on its colour so long that runs spread wide.
    lvl.colours = list(range(1, 6))
    lvl.heroes = ["h01", "h02", "h04"]
    w = 9 if i <= 12 else 11
    h = 8 if i <= 12 else 9
    board = Board(rng, w, h, 1 + i // 6, i // 8)
    board.colours = lvl.colours
    specials = rng.sample(["rope", "cloud", "bomb", "lightning", "blackchip", "etile", "coin"], 2)
    for s in specials:
        place_special(board, s, rng, lvl)
    # Crystals stand in the middle rows too: a chain beside them breaks them, nothing has to fall.
    # As many hits as the pace of its place in the list asks.
    hits = int(round(target_chains(min(lvl.number, 100)) / CRYSTAL_HIT_CHAINS[0 if i <= 12 else 1]))
    while hits > 0:
        cells = [p for p in board.goal_cells(blocks=True) if p[1] in board.rows[1:-1]]
        if not cells:
            break
        (c, r) = rng.choice(cells)
        board.need((c, r), OPEN_GOAL)
        num = min(hits, rng.randint(2, 3))
        board.f.put(CRYSTAL, c, r, num=num)
        hits -= num
    lvl.fields = [board]
    lvl.goal = board.f.count(CRYSTAL)
    lvl.res_uin = level_story.building(lvl.mode)
    lvl.res_num = 20 * lvl.goal
    lvl.appear = (8, 5)
    lvl.ver = generator_entries(lvl.number, "crystal", specials, lvl.colours, rng)
    crystal_hits = sum(v[4] for v in board.f.records() if v[0] == CRYSTAL)
    lvl.est_moves = 6 + int(math.ceil(crystal_hits * 0.9))
    lvl.new = "crystals" if i == 1 else ""
    return lvl


# ---------------------------------------------------------------------------------------------
# Puzzles: no refill. A board is accepted only with a solution of chains of three or four, found
# by playing it; the model is the field's: a column falls straight down, cell by cell, and a piece
# that can leave (an extra) drops out when the cell under it is missing.

def settle(cells, grid):
    """Falls and drop-outs until nothing moves; returns the number of extras that left."""
    left = 0
    cols = sorted({c for (c, r) in cells})
    moved = True
    while moved:
        moved = False
        for c in cols:
            rows = sorted(r for (cc, r) in cells if cc == c)
            for r in reversed(rows):
                v = grid.get((c, r))
                if v is None:
                    continue
                below = (c, r + 1)
                if below not in cells:
                    if v == "x":
                        grid[(c, r)] = None
                        left += 1
                        moved = True
                    continue
                if grid.get(below) is None:
                    grid[below] = v
                    grid[(c, r)] = None
                    moved = True
    return left


def chains_of(cells, grid, max_len=4):
    """Every simple path of 3 or 4 cells of one colour, as the drag would draw it."""
    out = []
    for start in sorted(cells):
        colour = grid.get(start)
        if colour is None or colour == "x":
            continue

        def walk(path):
            if len(path) >= 3:
                out.append(tuple(path))
            if len(path) == max_len:
                return
            c, r = path[-1]
            for d in range(6):
                nb = neighbour(c, r, d)
                if nb is None or nb not in cells or nb in path or grid.get(nb) != colour:
                    continue
                walk(path + [nb])

        walk([start])
    return out


def solve(cells, grid, extras, rng, budget):
    seen = set()
    steps = [0]

    def key(g):
        return tuple(g.get(p) or 0 for p in sorted(cells))

    def search(g, got, path):
        if got >= extras:
            return path
        steps[0] += 1
        if steps[0] > budget:
            return None
        k = key(g)
        if k in seen:
            return None
        seen.add(k)
        options = chains_of(cells, g)
        # Prefer chains low on the board, under the extras; canonical sets only once.
        uniq = {}
        for ch in options:
            uniq.setdefault(frozenset(ch), ch)
        options = list(uniq.values())
        rng.shuffle(options)
        options.sort(key=lambda ch: -sum(r for (_, r) in ch))
        for ch in options:
            g2 = dict(g)
            for p in ch:
                g2[p] = None
            got2 = got + settle(cells, g2)
            found = search(g2, got2, path + [ch])
            if found is not None:
                return found
        return None

    return search(dict(grid), 0, [])


def build_puzzle(i, rng):
    back = ["crystal", "gold"][(i - 1) % 2]
    lvl = Level("level_extra_2_%02d" % i, "puzzle", back, 12, EXTRA)
    lvl.number = 20 + i * 6
    w = 5 if i <= 3 else 7
    h = 5 if i <= 2 else 6 if i <= 6 else 7
    ncol = 3 if i <= 4 else 4
    extras = 1 if i <= 2 else 2 if i <= 6 else 3
    lvl.colours = list(range(1, ncol + 1))
    lvl.heroes = []
    c0 = 8 - w // 2
    top = 5 - h // 2
    cells = {(c, r) for c in range(c0, c0 + w) for r in range(top, top + h)}
    for attempt in range(400):
        grid = {p: rng.choice(lvl.colours) for p in cells}
        spots = [p for p in sorted(cells) if p[1] <= top + 1]
        for p in rng.sample(spots, extras):
            grid[p] = "x"
        probe = dict(grid)
        if settle(cells, probe):
            continue
        sol = solve(cells, grid, extras, rng, 4000)
        if sol is not None and 3 <= len(sol) <= 14:
            break
    else:
        raise SystemExit("no puzzle found for %s" % lvl.name)
    f = Field()
    for p in sorted(cells):
        f.add_cell(*p)
        v = grid[p]
        if v == "x":
            f.put(EXTRA, p[0], p[1])
        else:
            f.put(CHIP, p[0], p[1], add=v)
    board = Board.__new__(Board)
    board.f = f
    board.rows = list(range(top, top + h))
    board.cols = list(range(c0, c0 + w))
    lvl.fields = [board]
    lvl.goal = extras
    lvl.solution = sol
    lvl.open = i - 1
    lvl.res_uin = level_story.building(lvl.mode)
    lvl.res_num = 150 + 25 * i
    lvl.appear = (8, 5)
    lvl.est_moves = len(sol)
    lvl.new = "puzzle, no refill" if i == 1 else ""
    return lvl


# ---------------------------------------------------------------------------------------------
# Times.

def times_of(lvl, measures):
    """ttime1 (seconds) and the difficulty-2 and gold percents."""
    m = measures.get(lvl.name)
    if lvl.mode == "bonus":
        # Its goal is the time's end: the time sets the chains, as many as the pace of its place.
        return 5 * int(round(target_chains(lvl.number) / BONUS_CHAINS_PER_S / 5)), 100, 0, 0
    if lvl.mode == "puzzle":
        return 600, 0, 0, 0
    if m:
        worst_s = m["time_ms_worst"] / 1000.0
    else:
        # A chain every 1.5 s, and the board's falls between.
        worst_s = lvl.est_moves * 3.2
    # Twice the worst time for difficulty 1, about one and a half times for difficulty 2. Gold is
    # kept while the time left stays above its share: a win within 1.1 and 1.0 times the worst.
    ttime1 = max(int(math.ceil(2 * worst_s / 10.0)) * 10, 60)
    p2 = min(100, max(40, int(math.ceil(150 * worst_s / ttime1))))
    t2 = ttime1 * p2 // 100
    g1 = max(1, int(100 * (ttime1 - 1.1 * worst_s) / ttime1))
    g2 = max(1, int(100 * (t2 - worst_s) / t2))
    return ttime1, p2, g1, g2


def time_line(lvl, t):
    ttime1, p2, g1, g2 = t
    if lvl.mode == "puzzle":
        return "-", "-", "-"
    if lvl.mode == "bonus":
        return "%d s" % ttime1, "%d s" % ttime1, "-"
    t2 = ttime1 * p2 // 100
    # The gold times as the player sees them: a win within them keeps the gold.
    return "%d s" % ttime1, "%d s" % t2, "%d s / %d s" % (ttime1 - ttime1 * g1 // 100, t2 - t2 * g2 // 100)


# ---------------------------------------------------------------------------------------------
# Output.

def lua_str(s):
    return '"%s"' % s


def ver_entry(e):
    scens = ", ".join("{ %s }" % ", ".join(str(x) for x in s) for s in e["scens"])
    parts = ["el = %d" % e["el"], "add = %d" % e["add"], "flag = { 0, 0 }"]
    if e.get("max_num"):
        parts.append("max_num = %d" % e["max_num"])
    parts.append("scens_num = %d" % len(e["scens"]))
    parts.append("scens = { %s }" % scens)
    return "{ %s }" % ", ".join(parts)


def game_block(main, extra1, extra2, gx, measures):
    L = [BLOCK_BEGIN + "\n"]
    L.append("-- The campaign: a hundred main levels, the extra groups of shell levels and puzzles (each\n")
    L.append("-- opening once as many of its group as its place are won or skipped), and the edition's\n")
    L.append("-- crystal levels; per level its mode and background, chip colours and heroes, the cells its\n")
    L.append("-- board lights up from, its generator list, task and time (seconds; a puzzle has none). The\n")
    L.append("-- board shells come first in the shell table: level 010 holds one, each shell level its own.\n")
    L.append("levels_mode = levels_mode or {}\n")
    for t in ("levels_chips", "levels_fieldappear", "levels_ver", "levels_task", "levels_timer"):
        L.append("%s = %s or {}\n" % (t, t))
    L.append("for i = 1, %d do\n" % BOARD_SHELLS)
    L.append("  table.insert(a6_heroopen.shell_info, { mode = 1, colnum = 1, colpart = #a6_heroopen.shell_info + 1,\n")
    L.append("    nodeobj = \"a33_shell_fly\", nodefly = \"a33_shell_fly\" })\n")
    L.append("end\n")

    def entry(lvl, with_open):
        s = "{ name = %s, reel = %s, res_uin = %d, res_num = %d, shell = %d, shellspy = %d" % (
            lua_str(lvl.name), lua_str(lvl.reel), lvl.res_uin, lvl.res_num, lvl.shell, lvl.shellspy)
        if with_open:
            s += ", open = %d" % lvl.open
        return s + " }"

    L.append("levels_levels = {\n  main = {\n")
    for lvl in main:
        L.append("    %s,\n" % entry(lvl, False))
    L.append("  },\n")
    for key, group in (("extra_group_1", extra1), ("extra_group_2", extra2)):
        L.append("  %s = {\n" % key)
        for lvl in group:
            L.append("    %s,\n" % entry(lvl, True))
        L.append("  },\n")
    L.append("  gx = {\n")
    for lvl in gx:
        L.append("    { name = %s, reel = %s, res_uin = %d, res_num = %d },\n" % (
            lua_str(lvl.name), lua_str(lvl.reel), lvl.res_uin, lvl.res_num))
    L.append("  },\n}\n")
    for lvl in main + extra1 + extra2 + gx:
        node, scen = BACKS[lvl.back]
        n = lvl.name
        L.append("levels_mode.%s = { name = %s, back = %s, back_scenario = %d, music = \"music_level\" }\n" % (
            n, lua_str(lvl.mode), lua_str(node), scen))
        chips = "{ num = %d, skin = { %s }" % (len(lvl.colours), ", ".join(str(c) for c in lvl.colours))
        for k, h in enumerate(lvl.heroes, 1):
            chips += ", hero_%d = %s" % (k, lua_str(h))
        L.append("levels_chips.%s = %s }\n" % (n, chips))
        L.append("levels_fieldappear.%s = { field_appear = { { %d, %d } } }\n" % (n, lvl.appear[0], lvl.appear[1]))
        if lvl.ver:
            L.append("levels_ver.%s = { %s }\n" % (n, ", ".join(ver_entry(e) for e in lvl.ver)))
        L.append("levels_task.%s = { { type = %d, num = %d } }\n" % (n, lvl.task, lvl.goal))
        ttime1, p2, g1, g2 = times_of(lvl, measures)
        t = "ttime1 = %d" % ttime1
        if p2:
            t += ", ttime2 = %d" % p2
        if g1:
            t += ", gold1 = %d, gold2 = %d" % (g1, g2)
        L.append("levels_timer.%s = { %s }\n" % (n, t))
    need = level_story.stages(main, gx, measures)
    if need:
        L.append("-- The buildings' stages, from the gold each level's win brings (see tools/level_story.py).\n")
        L.append("a3_map.res_need = {\n")
        for row in need:
            L.append("  { %s },\n" % ", ".join(str(v) for v in row))
        L.append("}\n")
    L.append(BLOCK_END + "\n")
    return "".join(L)


def docs_text(main, extra1, extra2, gx, measures):
    L = ["# The levels\n\n"]
    L.append("Written by `tools/make_levels` (seed %d); do not edit by hand. Times are seconds: difficulty 1\n"
             "and 2, then the gold times of both (a win within them keeps the gold). Chains and time come\n"
             "from the automatic player's measurements (`tools/level_measures.json`) when they are there;\n"
             "otherwise the chains are the tool's estimate (marked ~) and the times follow from it.\n\n" % SEED[0])
    head = ("| # | Name | Mode | Background | Task and goal | Colours | Fields | New | Heroes | Time 1 | Time 2 | "
            "Gold 1 / 2 | Chains (median, worst) | Time (median, worst) |\n")
    sep = "|" + "---|" * 14 + "\n"

    def row(num, lvl):
        m = measures.get(lvl.name)
        if m:
            chains = "%d, %d" % (m["moves_median"], m["moves_worst"])
            tm = "%.1f s, %.1f s" % (m["time_ms_median"] / 1000.0, m["time_ms_worst"] / 1000.0)
        elif lvl.solution is not None:
            chains = "%d (its solution)" % len(lvl.solution)
            tm = "-"
        else:
            chains = "~%d" % lvl.est_moves
            tm = "-"
        t1, t2, gold = time_line(lvl, times_of(lvl, measures))
        task = "%s %d" % (TASK_WORDS[lvl.task], lvl.goal) if lvl.goal else TASK_WORDS[lvl.task]
        return "| %s | %s | %s | %s | %s | %d | %d | %s | %s | %s | %s | %s | %s | %s |\n" % (
            num, lvl.name, lvl.mode, BACKS[lvl.back][0], task, len(lvl.colours), len(lvl.fields),
            lvl.new or "-", " ".join(lvl.heroes) or "-", t1, t2, gold, chains, tm)

    for title, group in (("Main levels", main), ("Extra levels: shells", extra1), ("Extra levels: puzzles", extra2),
                         ("Edition levels", gx)):
        L.append("## %s\n\n" % title)
        L.append(head)
        L.append(sep)
        for k, lvl in enumerate(group, 1):
            L.append(row(k, lvl))
        L.append("\n")
    L.append(story_text(main, gx, measures))
    return "".join(L)


def story_text(main, gx, measures):
    """The story the main list carries: its reels and shells, and the buildings' stages."""
    names = ["the library of stars", "the farm", "the woodcutters' village", "the treasury", "the harbour"]
    L = ["## The story\n\n"]
    L.append("The reel a main level's win starts, and the map shell it reveals (its number in the shell "
             "table):\n\n| # | Name | Reel | Shell |\n|---|---|---|---|\n")
    for k, lvl in enumerate(main, 1):
        if lvl.reel or lvl.shellspy:
            L.append("| %d | %s | %s | %s |\n" % (k, lvl.name, lvl.reel or "-", lvl.shellspy or "-"))
    need = level_story.stages(main, gx, measures)
    if need:
        L.append("\nThe buildings' stages: the gold each needs, and the level whose win reaches it with the "
                 "automatic player's median gold (the edition's levels feed the library of stars):\n\n"
                 "| Building | Fed by | Stages (gold) | Reached on the win of |\n|---|---|---|---|\n")
        for b in range(5):
            feeders = [lvl for lvl in main if lvl.res_uin == b] if b else gx
            gains = [measures[lvl.name]["gold_median"] if b else lvl.res_num for lvl in feeders]
            gains = [min(g, lvl.res_num) if lvl.mode == "bonus" else g for g, lvl in zip(gains, feeders)]
            reached, total, i = [], 0, 0
            for t in need[b]:
                while i < len(feeders) and total < t:
                    total += gains[i]
                    i += 1
                reached.append(feeders[i - 1].name if total >= t else "-")
            kinds = sorted({lvl.mode for lvl in feeders})
            L.append("| %d %s | %s | %s | %s |\n" % (b + 1, names[b], ", ".join(kinds), ", ".join(str(v) for v in need[b]),
                                                     ", ".join(reached)))
    return "".join(L) + "\n"


SEED = [0]
# The draw of its layout a level takes (0 when not named). What the goals' counts leave to the
# layout (where the last pieces stand, how the colours fall round them) can keep the automatic
# player waiting for a long time; the draws named here are ones whose measures (each level played
# after the ones before it in its campaign shard, as the suite plays it) keep the level's pace.
# tools/make_levels --draw K writes every level's K-th draw, to measure it.
DRAWS = {
    "level_001_flower": 2,
    "level_002_flower": 1,
    "level_004_heart": 6,
    "level_005_gold_gem": 3,
    "level_006_gold_tile": 8,
    "level_007_laureal": 8,
    "level_008_flower": 5,
    "level_009_flower": 10,
    "level_010_laureal": 3,
    "level_011_gold_gem": 10,
    "level_012_heart": 5,
    "level_013_flower": 8,
    "level_014_flower": 3,
    "level_015_flower": 8,
    "level_016_flower": 9,
    "level_017_gold_gem": 8,
    "level_019_gold_phoenix": 7,
    "level_020_heart": 7,
    "level_021_flower": 6,
    "level_022_gold_phoenix": 9,
    "level_023_gold_gem": 8,
    "level_024_flower": 7,
    "level_025_gold_gem": 6,
    "level_026_flower": 9,
    "level_028_laureal": 10,
    "level_029_gold_phoenix": 8,
    "level_030_heart": 5,
    "level_031_flower": 5,
    "level_032_heart": 6,
    "level_033_flower": 2,
    "level_034_gold_phoenix": 10,
    "level_035_gold_tile": 13,
    "level_037_flower": 6,
    "level_038_gold_phoenix": 7,
    "level_039_gold_tile": 10,
    "level_040_flower": 9,
    "level_041_heart": 6,
    "level_042_laureal": 10,
    "level_043_heart": 10,
    "level_044_gold_phoenix": 7,
    "level_045_gold_gem": 5,
    "level_046_heart": 7,
    "level_047_gold_tile": 9,
    "level_048_laureal": 5,
    "level_049_gold_phoenix": 9,
    "level_050_flower": 5,
    "level_051_gold_tile": 28,
    "level_052_gold_gem": 8,
    "level_053_gold_tile": 23,
    "level_055_gold_tile": 5,
    "level_057_heart": 7,
    "level_058_laureal": 1,
    "level_059_laureal": 9,
    "level_060_gold_phoenix": 6,
    "level_061_laureal": 1,
    "level_062_gold_gem": 6,
    "level_064_gold_tile": 9,
    "level_065_gold_phoenix": 10,
    "level_066_flower": 10,
    "level_067_laureal": 1,
    "level_068_heart": 8,
    "level_069_gold_tile": 8,
    "level_070_gold_phoenix": 9,
    "level_071_gold_tile": 7,
    "level_073_gold_tile": 14,
    "level_074_flower": 3,
    "level_075_gold_gem": 8,
    "level_076_laureal": 10,
    "level_077_gold_phoenix": 5,
    "level_078_flower": 7,
    "level_079_gold_gem": 7,
    "level_080_flower": 3,
    "level_082_flower": 5,
    "level_083_gold_gem": 6,
    "level_084_gold_tile": 8,
    "level_085_gold_gem": 10,
    "level_086_laureal": 3,
    "level_088_gold_phoenix": 7,
    "level_090_bonus": 3,
    "level_091_heart": 5,
    "level_092_laureal": 3,
    "level_093_gold_phoenix": 9,
    "level_095_gold_tile": 9,
    "level_096_gold_gem": 7,
    "level_097_laureal": 9,
    "level_098_gold_tile": 6,
    "level_100_gold_tile": 9,
    "level_extra_n_01": 6,
    "level_extra_n_02": 7,
    "level_extra_n_04": 6,
    "level_extra_n_05": 1,
    "level_extra_n_06": 8,
    "level_extra_n_08": 9,
    "level_extra_n_09": 5,
    "level_gx_02": 8,
    "level_gx_03": 9,
    "level_gx_04": 3,
    "level_gx_05": 8,
    "level_gx_06": 9,
    "level_gx_07": 7,
    "level_gx_08": 9,
    "level_gx_09": 5,
    "level_gx_11": 1,
    "level_gx_12": 8,
    "level_gx_13": 2,
    "level_gx_14": 10,
    "level_gx_15": 10,
    "level_gx_16": 3,
    "level_gx_17": 9,
    "level_gx_18": 8,
    "level_gx_19": 5,
    "level_gx_20": 5,
    "level_gx_21": 6,
    "level_gx_22": 9,
    "level_gx_23": 9,
    "level_gx_25": 9,
    "level_gx_26": 2,
    "level_gx_27": 1,
    "level_gx_28": 3,
    "level_gx_29": 1,
    "level_gx_31": 9,
    "level_gx_32": 6,
    "level_gx_33": 8,
    "level_gx_34": 1,
    "level_gx_35": 1,
    "level_gx_36": 9,
}


def build_all(seed, draw=None):
    rng = random.Random(seed)
    shells = list(range(1, BOARD_SHELLS + 1))
    kinds = main_kinds(rng)
    def drawn(key, name, build):
        # A layout with no room for a single goal piece gives way to the next draw.
        k = DRAWS.get(name, 0) if draw is None else draw
        while True:
            lvl = build(random.Random(seed * 1000 + key + 1000000 * k))
            if lvl.goal > 0 or lvl.mode == "bonus":
                return lvl
            k += 1

    main = [drawn(n, "level_%03d_%s" % (n, kinds[n]), lambda rng, n=n: build_main(n, kinds[n], rng, shells))
            for n in range(1, 101)]
    extra1 = [drawn(200 + i, "level_extra_n_%02d" % i, lambda rng, i=i: build_shell_level(i, rng, shells[i]))
              for i in range(1, 10)]
    extra2 = [build_puzzle(i, random.Random(seed * 1000 + 300 + i)) for i in range(1, 10)]
    gx = [drawn(400 + i, "level_gx_%02d" % i, lambda rng, i=i: build_crystal_level(i, rng)) for i in range(1, 37)]
    for lvl in main + extra1 + gx:
        check_reach(lvl)
    return main, extra1, extra2, gx


def write_bytes(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def main_cli():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--seed", type=int, default=7)
    ap.add_argument("--out", default=ROOT, help="root to write under (default: the repository)")
    ap.add_argument("--measures", default=MEASURES)
    ap.add_argument("--draw", type=int, help="every board level takes this draw of its layout instead of "
                    "the one DRAWS names (for measuring other layouts)")
    args = ap.parse_args()
    SEED[0] = args.seed
    measures = {}
    if os.path.exists(args.measures):
        with open(args.measures, encoding="utf-8") as f:
            measures = json.load(f).get("levels", {})
    main, extra1, extra2, gx = build_all(args.seed, args.draw)
    out = os.path.abspath(args.out)
    levels_dir = os.path.join(out, "data", "levels")
    for lvl in main + extra1 + extra2 + gx:
        write_bytes(os.path.join(levels_dir, lvl.name + ".lua"),
                    level_text([b.f for b in lvl.fields]).encode("ascii"))
    for lvl in extra2:
        lines = ["0 " + " ".join("%d,%d" % p for p in ch) + "\n" for ch in lvl.solution]
        write_bytes(os.path.join(out, "tests", "levels", "solutions", lvl.name + ".txt"), "".join(lines).encode())
    z_game = os.path.join(out, "data", "z_game.lua")
    if out != ROOT and not os.path.exists(z_game):
        os.makedirs(os.path.dirname(z_game), exist_ok=True)
        shutil.copyfile(os.path.join(ROOT, "data", "z_game.lua"), z_game)
    replace_block(z_game, BLOCK_BEGIN, BLOCK_END, game_block(main, extra1, extra2, gx, measures))
    write_bytes(os.path.join(out, "docs", "levels.md"), docs_text(main, extra1, extra2, gx, measures).encode())
    return 0


if __name__ == "__main__":
    sys.exit(main_cli())
