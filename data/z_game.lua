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
-- tiles, borders and cells that come later), its tables, and the field's idle times. The debug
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
-- End of the playing field.

-- Scenery effects: the decorations a level background runs, as its file will give them. A sky of
-- clouds that hand over at the wide view's right edge, far small ones above and near large ones
-- below; eagles from either side and wisps drifting left; clouds in chains; spray and foam
-- breaking at one stretch of the sea's crest, which a slow sway carries to and fro; and the sea
-- scrolling left under them.
scenery_effects = {
  clouds = {
    dir_border = 2, limit_border_min = -171, limit_border_max = 1195, num_clouds = 7,
    clouds = {
      { node = "gb_cloud_4", fx = "gb_cloud_drift_far", rect_start_area = { -330, 40, -260, 90 }, rect_end_area = { 1290, 40, 1330, 90 },
        rect_full_area = { -100, 40, 1100, 90 }, is_random_appear = true, pos_start = { 0, 0 }, move_type = 1 },
      { node = "gb_cloud_3", fx = "gb_cloud_drift_far", rect_start_area = { -360, 70, -300, 130 }, rect_end_area = { 1320, 70, 1360, 130 },
        rect_full_area = { -100, 70, 1100, 130 }, is_random_appear = true, pos_start = { 0, 0 }, move_type = 1 },
      { node = "gb_cloud_4", fx = "gb_cloud_drift_far", rect_start_area = { -330, 110, -260, 150 }, rect_end_area = { 1290, 110, 1330, 150 },
        rect_full_area = { -100, 110, 1100, 150 }, is_random_appear = true, pos_start = { 0, 0 }, move_type = 1 },
      { node = "gb_cloud_2", fx = "gb_cloud_drift_near", rect_start_area = { -420, 150, -340, 230 }, rect_end_area = { 1360, 150, 1400, 230 },
        rect_full_area = { -60, 150, 1060, 230 }, is_random_appear = true, pos_start = { 0, 0 }, move_type = 1 },
      { node = "gb_cloud_3", fx = "gb_cloud_drift_near", rect_start_area = { -360, 200, -300, 280 }, rect_end_area = { 1320, 200, 1360, 280 },
        rect_full_area = { -60, 200, 1060, 280 }, is_random_appear = true, pos_start = { 0, 0 }, move_type = 1 },
      { node = "gb_cloud_1", fx = "gb_cloud_drift_near", rect_start_area = { -500, 250, -420, 330 }, rect_end_area = { 1400, 250, 1440, 330 },
        rect_full_area = { 0, 250, 1000, 330 }, is_random_appear = true, pos_start = { 0, 0 }, move_type = 1 },
      { node = "gb_cloud_2", fx = "gb_cloud_drift_near", rect_start_area = { -420, 330, -340, 400 }, rect_end_area = { 1360, 330, 1400, 400 },
        rect_full_area = { 200, 330, 800, 400 }, is_random_appear = false, pos_start = { 620, 360 }, move_type = 1 },
    },
  },
  eagles = {
    el = {
      { node = "gb_eagle", fx = "gb_eagle_fly_r", start_area = { -300, 150, -220, 330 }, start_angle = { -8, 5 }, start_len = 1900,
        ver_app = 150, screen_out = { -64, -56, 128, 112 }, first_app = { 240, 250, -4, 1700 } },
      { node = "gb_eagle", fx = "gb_eagle_fly_l", start_area = { 1240, 120, 1320, 300 }, start_angle = { 175, 189 }, start_len = 1900,
        ver_app = 240, screen_out = { -64, -56, 128, 112 } },
    },
  },
  wisps = {
    el = {
      { node = "gb_wisp_1", fx = "gb_wisp_fly", start_area = { 1260, 60, 1340, 200 }, start_angle = { 177, 183 }, start_len = 1800,
        ver_app = 90, screen_out = { -128, -28, 256, 56 }, first_app = { 820, 130, 180, 1400 } },
      { node = "gb_wisp_2", fx = "gb_wisp_fly", start_area = { 1260, 120, 1340, 300 }, start_angle = { 177, 183 }, start_len = 1800,
        ver_app = 120, screen_out = { -104, -24, 208, 48 } },
      { node = "gb_wisp_3", fx = "gb_wisp_fly", start_area = { 1260, 200, 1340, 420 }, start_angle = { 176, 184 }, start_len = 1800,
        ver_app = 150, screen_out = { -80, -20, 160, 40 } },
    },
  },
  chains = {
    chains = {
      { node = "gb_cloud_3", fx = "gb_chain_fly", dir = 2, start_x = -160, end_x = 1300, length = 780, random_y = { 90, 200 },
        pos_first = { 0, -20000 } },
      { node = "gb_wisp_2", fx = "gb_chain_fly", dir = 2, start_x = -160, end_x = 1300, length = 700, random_y = { 220, 320 },
        pos_first = { 300, 260 } },
    },
  },
  surf = {
    node = "gb_surf", num_nodes = 6, fx = "gb_surf_fx", num_fx = 3,
    min_surfs = 10, max_surfs = 24, min_surfs_time = 2000, max_surfs_time = 5000,
    min_surfs_ver = 1, max_surfs_ver = 4, min_surfs_ver_time = 1000, max_surfs_ver_time = 3000,
    num_every_time = 2, common_time = 0,
    intersect_rect = { start = { 340, 628, 420, 636 }, endd = { 330, 556, 430, 580 } },
    is_parent = true, parent_name = "gb_surf_sway", parent_num = 2,
  },
  strip = { node = "gb_sea_strip", start_pos = { -171, 608 }, vel = 0.25, dir = 1 },
}
-- End of scenery effects.
