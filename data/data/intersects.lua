-- Hit shapes of the game's screens, one table per group, each mapping shape names to shapes made
-- of rectangles, circles and polygons. The screens that test them add their groups here.
-- A shape: nr rectangles { x, y, w, h }, nc circles { x, y, r }, np polygons { n, x1, y1, ... },
-- and the reference point (sx, sy) that a placed test moves to the given place.

-- The in-level panels: the hero slots, a tool slot (placed on its slot, so drawn around its
-- reference point), the timer and the menu button.
g_int = {
  hero_slot_1 = { nr = 1, rect = { { 924, 430, 80, 80 } } },
  hero_slot_2 = { nr = 1, rect = { { 924, 520, 80, 80 } } },
  hero_slot_3 = { nr = 1, rect = { { 924, 610, 80, 80 } } },
  tool_slot = { nr = 1, sx = 0, sy = 0, rect = { { -28, -28, 56, 56 } } },
  timer = { nr = 1, rect = { { 20, 10, 100, 60 } } },
  menu = { nr = 1, rect = { { 20, 700, 100, 60 } } },
}
-- The in-level interface: the resources plate, and the task cards closed and open (these move with
-- the wide-screen offset).
g_int.res = { nr = 1, rect = { { 847, 10, 170, 76 } } }
for i = 1, 4 do
  local y = 140 + (i - 1) * 64
  g_int["task_slot_" .. i] = { nr = 1, rect = { { 850, y - 29, 168, 58 } } }
  g_int["task_full_" .. i] = { nr = 1, rect = { { 796, y - 29, 168, 58 } } }
end

-- The world map: its play and levels buttons where they stand shown (the levels button's shape
-- moves with its group on a wide screen), and the spot of each shell hidden on the map, placed on
-- the spot by the map.
a3_map = {
  play_button = { nr = 1, rect = { { 42, 636, 100, 108 } } },
  levels_button = { nr = 1, rect = { { 888, 654, 120, 100 } } },
  but_levels = { nr = 1, rect = { { 888, 654, 120, 100 } } },
}
for i = 1, 8 do a3_map["a33_shell_" .. i] = { nr = 1, sx = 0, sy = 0, rect = { { -18, -16, 36, 30 } } } end

-- The dialog windows: a click outside a window's shape dismisses it.
menu = {
  win_dialog = { nr = 1, rect = { { 244, 211, 536, 346 } } },
  win_medium = { nr = 1, rect = { { 212, 104, 600, 560 } } },
  win_scrool_medium = { nr = 1, rect = { { 172, 80, 680, 600 } } },
  win_scrool_3_norm = { nr = 1, rect = { { 292, 83, 440, 580 } } },
  win_scrool_big = { nr = 1, rect = { { 112, 50, 800, 660 } } },
  win_huge = { nr = 1, rect = { { 92, 44, 840, 680 } } },
  win_vert_s1 = { nr = 1, rect = { { 262, 44, 500, 680 } } },
  win_levels = { nr = 1, rect = { { 112, 84, 800, 600 } } },
}

-- The levels window's spots, placed on each spot: a won spot and one not yet won.
common = {
  a7_nlevels_spot_done = { nc = 1, sx = 0, sy = 0, circ = { { 0, 0, 46 } } },
  a7_nlevels_spot_undone = { nc = 1, sx = 0, sy = 0, circ = { { 0, 0, 44 } } },
}

-- Minigames: made by tools/make_minigame_art.py; do not edit by hand.
-- The minigames: the tray, the frame's menu and help areas (moved by the wide-screen offset),
-- the reward shell on the tray, and each item, placed on it by the minigame.
ispy = {
  p_ispy_int_main = { nr = 1, rect = { { 202, 615, 620, 150 } } },
  p_ispy_int_menu = { nr = 1, sx = 0, sy = 0, rect = { { 892, 660, 132, 108 } } },
  p_ispy_int_help = { nr = 1, sx = 0, sy = 0, rect = { { 0, 634, 140, 140 } } },
  p_ispy_shell = { nr = 1, rect = { { 472, 650, 80, 80 } } },
}
for i = 1, 5 do ispy[string.format("p_ispyh_1_ispy_%02d", i)] = { nr = 1, sx = 0, sy = 0, rect = { { -30, -36, 60, 72 } } } end
for i = 1, 4 do ispy[string.format("p_ispyd_1_ispy_%02d", i)] = { nr = 1, sx = 0, sy = 0, rect = { { -30, -18, 60, 36 } } } end
-- End of minigames.

-- The extras screen (window 18): the shapes its pages place on their spots and blocks, the
-- mode buttons' help area, the download button and window, and the locked levels table.
common = common or {}
common.a18_buthelp = { nr = 1, sx = 0, sy = 0, rect = { { -97, -25, 194, 50 } } }
common.a7_nlevels_spot_done = common.a7_nlevels_spot_done or { nr = 1, sx = 0, sy = 0, rect = { { -34, -30, 68, 60 } } }
common.a7_nlevels_spot_undone = common.a7_nlevels_spot_undone or { nr = 1, sx = 0, sy = 0, rect = { { -34, -30, 68, 60 } } }
common.a18_levels_closed = { nr = 1, rect = { { 352, 140, 520, 480 } } }
common.a18_block_common = { nr = 1, sx = 0, sy = 0, rect = { { -84, -52, 168, 104 } } }
common.a18_block_heroes = { nr = 1, sx = 0, sy = 0, rect = { { -59, -71, 118, 142 } } }
common.a18_download = { nc = 1, sx = 0, sy = 0, circ = { { 0, 0, 18 } } }
common.a18_download_win = { nr = 1, sx = 0, sy = 0, rect = { { -190, -37, 380, 74 } } }
-- End of the extras screen.

-- The awards window: its frame's outline (a click outside closes it) and its scroll thumb, placed
-- where the thumb stands.
menu.win_vert_s1 = { nr = 1, rect = { { 214, 40, 596, 690 } } }
common.a25_but_scrool = { nr = 1, sx = 0, sy = 0, rect = { { -18, -24, 36, 48 } } }
