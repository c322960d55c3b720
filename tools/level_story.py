"""What the campaign's list entries carry for the story, beside the levels themselves: the building
each level's gold goes to, the reel its win starts and the map shell it reveals. Read by
tools/make_levels.py; drawing no random number, it leaves the boards as they are.
"""

# The buildings by the kind of level that feeds them: 0 the library of stars (the edition's
# crystal levels), 1 the fields (crash), 2 the sawmill (weapon), 3 the treasury (gold and bonus),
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
