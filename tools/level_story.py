"""What the campaign's list entries carry for the story, beside the levels themselves: the building
each level's gold goes to, the reel its win starts and the map shell it reveals. Read by
tools/make_levels.py; drawing no random number, it leaves the boards as they are.
"""

# The buildings by the kind of level that feeds them: 0 the library of stars (the edition's
# crystal levels), 1 the farm (crash), 2 the woodcutters' village (weapon), 3 the treasury (gold and bonus),
# 4 the harbour (object). The extra groups' shell levels go to the harbour, their puzzles to the
# fields; both are played once the story is won.
BUILDING = {"crystal": 0, "crash": 1, "weapon": 2, "gold": 3, "bonus": 3, "object": 4, "shell": 4, "puzzle": 1}

# Each later hero is met on the win of the level before the one it joins.
HERO_MEETINGS = {10: "a3_hero_h02", 20: "a3_hero_h03", 44: "a3_hero_h04", 64: "a3_hero_h05", 73: "a3_hero_h06",
                 92: "a3_hero_h07"}

# Six wins wake a part of the map, spread between the heroes' meetings.
WAKES = {14: "a3_wake_farm", 30: "a3_wake_castle", 40: "a3_wake_west", 47: "a3_wake_east", 56: "a3_wake_harbour",
         84: "a3_wake_dragons"}

# The main levels that reveal the map's shells (their number in the shell table, counted from 1:
# the map's shells follow the ten board shells, from west to east). The first one found is taught
# by the reel "shellspy", which scrolls to it.
MAP_SHELLS = {6: 13, 16: 12, 27: 14, 38: 11, 50: 15, 61: 16, 78: 17, 88: 18}
FIRST_SHELL_LEVEL = 6


def building(mode):
    return BUILDING[mode]


def reel(number):
    if number == FIRST_SHELL_LEVEL:
        return "shellspy"
    return HERO_MEETINGS.get(number, WAKES.get(number, ""))


def shellspy(number):
    return MAP_SHELLS.get(number, 0)


# The buildings' seven stages, read from the gold the automatic player's wins bring (its median
# per level, tools/level_measures.json): stage k of a building is reached on the win of the level
# at k sevenths of the levels that feed it, halfway through that level's gold, so that each
# building grows through the whole main list. The treasury's last stage, the end of the story,
# comes on the win of its third level from the end, a quarter into that level's gold: no gold comes
# to the treasury once the main list is won, so a player poorer than the automatic one (by up to
# three quarters of that level's gold and all of the last two levels') still reaches the end by
# the last level. A bonus level counts as its prize whatever its luck, for the game moves the
# treasury's stages by the difference. The library of stars grows with the edition's levels, by
# their prizes.
STAGES = 7
FINAL_BUILDING = 3
FINAL_SLACK_LEVELS = 2


def _stages(gains, final):
    """Seven ascending thresholds over the gains of a building's levels in play order."""
    m = len(gains)
    if m == 0:
        return None
    out = []
    before = 0
    total = [0]
    for g in gains:
        total.append(total[-1] + g)
    for k in range(1, STAGES + 1):
        j = max(1, int(round(k * m / STAGES)))  # the level whose win reaches stage k, from 1
        last = final and k == STAGES
        if last:
            j = max(1, m - FINAL_SLACK_LEVELS)
        share = gains[j - 1] // 4 if last else gains[j - 1] // 2
        t = total[j - 1] + max(1, share)
        out.append(max(t, before + 1))
        before = out[-1]
    return out


def stages(main, gx, measures):
    """res_need of the five buildings, or None when the measures hold no gold."""
    if not all("gold_median" in measures.get(lvl.name, {}) for lvl in main):
        return None
    gains = {b: [] for b in range(5)}
    for lvl in main:
        g = measures[lvl.name]["gold_median"]
        if lvl.mode == "bonus":
            g = lvl.res_num
        gains[lvl.res_uin].append(g)
    gains[0] = [lvl.res_num for lvl in gx]
    rows = []
    for b in range(5):
        row = _stages(gains[b], b == FINAL_BUILDING)
        if row is None:
            return None
        rows.append(row)
    return rows
