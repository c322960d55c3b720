-- The game's tuning and content data, run once at start into the game data state.

debug = {
  is_gamelog = false,
  is_cheats = false,
  a0_is_show_fps = false,
  a49_is_mode3_empty = false,
  a49_time = { 1500, 3000, 1500, 500 },
  is_text_auto_division_after_any_symbol = false,
  play_level = "",
}

-- The logo screen's prompt leaves by itself after this many milliseconds.
a13_intro = { time_go = 30000 }

-- The world map's buttons, hidden below the screen and shown; play and exit stick to the left
-- edge, view and levels to the right.
a3_map = {
  play_hide_pos = { 90, 830 }, play_show_pos = { 90, 700 },
  exit_hide_pos = { 200, 830 }, exit_show_pos = { 200, 710 },
  view_hide_pos = { 824, 830 }, view_show_pos = { 824, 710 },
  levels_hide_pos = { 934, 830 }, levels_show_pos = { 934, 700 },
}

-- The in-level panels: the timer and menu on the left, the resources, tools, tasks and heroes on
-- the right.
g_interface = {
  timer_pos_hide = { -120, 40 }, timer_pos_show = { 70, 40 },
  menu_pos_hide = { -120, 730 }, menu_pos_show = { 70, 730 },
  res_pos_hide = { 1144, 40 }, res_pos_show = { 954, 40 }, res_pos_num = { 974, 44 },
  tool_pos_hide = { 1144, 300 }, tool_pos_show = { 964, 300 },
  pos_task_slot_hide_1 = { 1144, 140 }, pos_task_slot_show_1 = { 964, 140 }, pos_task_slot_open_1 = { 904, 140 },
  pos_task_slot_hide_2 = { 1144, 200 }, pos_task_slot_show_2 = { 964, 200 }, pos_task_slot_open_2 = { 904, 200 },
  pos_task_slot_hide_3 = { 1144, 260 }, pos_task_slot_show_3 = { 964, 260 }, pos_task_slot_open_3 = { 904, 260 },
  pos_task_slot_hide_4 = { 1144, 320 }, pos_task_slot_show_4 = { 964, 320 }, pos_task_slot_open_4 = { 904, 320 },
  pos_hide_hero_slot_1 = { 1144, 470 }, pos_show_hero_slot_1 = { 964, 470 },
  pos_hide_hero_slot_2 = { 1144, 560 }, pos_show_hero_slot_2 = { 964, 560 },
  pos_hide_hero_slot_3 = { 1144, 650 }, pos_show_hero_slot_3 = { 964, 650 },
}

-- The shells heroes collect; none yet.
a6_heroopen = { shell_info = {} }

-- The level groups: the main run, two groups of nine extra levels, and the edition's levels. The
-- levels themselves come with the level screens; until then the groups hold placeholders.
levels_mode = {}
levels_levels = { main = {}, extra_group_1 = {}, extra_group_2 = {}, gx = {} }
local function placeholder_level(name, extra)
  levels_mode[name] = { name = "chain" }
  return { name = name, reel = "", res_uin = 0, res_num = 0, shell = 0, shellspy = 0, open = extra or 0 }
end
for g = 1, 2 do
  for i = 1, 9 do
    levels_levels["extra_group_" .. g][i] = placeholder_level(string.format("extra_%d_%02d", g, i), i)
  end
end
for i = 1, 36 do
  levels_levels.gx[i] = placeholder_level(string.format("gx_%02d", i))
end

-- The world map's objects, by sheet; none yet.
a33_feat = { objects = {} }

-- Playing field: the test level ("levels/test_level.lua", two fields in ten colours with holes,
-- tiles, borders and cells that come later; on the first, clouds, ropes, slate tiles, top pieces,
-- monoliths, crystals, a firestone, a plant, a black chip, a door, coins and a few runs of one
-- colour to chain), its tables, and the field's idle times. The debug
-- "play_level" names it to start it from the title until the world map picks levels.
levels_levels.main[#levels_levels.main + 1] = { name = "test_level", reel = "", res_uin = 0, res_num = 0,
  shell = 0, shellspy = 0 }
levels_mode.test_level = { name = "gold", back = "g_back_gold" }
levels_chips = levels_chips or {}
levels_chips.test_level = { num = 10, skin = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 } }
levels_fieldappear = levels_fieldappear or {}
-- The board lights up from its middle, a cell that comes into play later.
levels_fieldappear.test_level = { field_appear = { { 8, 5 } } }
-- Milliseconds of idleness before a hint, and before the board is judged to have no move.
g_interface.hints_time_normal = 10000
g_interface.nomove_time_normal = 2000
g_interface.hints_time_puzzle = 15000
g_interface.nomove_time_puzzle = 2000
-- The board's idle waves: a wave over the tiles and one over the chips in one of their modes,
-- each cell joining k2 / k1 ms per cell of distance after the wave's origin, waves pausing a
-- random time between (ms); the chips' blinks pausing at least the minimum.
g_interface.am_tilewave_modes = 3
g_interface.am_tilewave_k = { 2, 90 }
g_interface.am_tilewave_pause = { 7000, 14000 }
g_interface.am_chipwave_modes = 2
g_interface.am_chipwave_k = { 2, 80 }
g_interface.am_chipwave_pause = { 9000, 18000 }
g_interface.am_chipblink_pause_min = 400
g_interface.am_chipblink_pause = { 2000, 5000 }
-- End of the playing field.
