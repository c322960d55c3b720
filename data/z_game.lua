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

-- World map (window 3). Its buttons, hidden below the screen and shown (play and exit stick to the
-- left edge, view and levels to the right), the player panel above the screen, the levels button's
-- lift, the idle time after which the bare map shows, the play button's blink; and the five
-- resource buildings: which show in each building mode (before the game is won, after it while
-- building 1 has resources, after it), their seven thresholds each, where they stand and hide, the
-- stage card that slides out under a building and its stars (under its words), and where the gain text rises.
a3_map = {
  play_hide_pos = { 92, 850 }, play_show_pos = { 92, 690 },
  exit_hide_pos = { 196, 850 }, exit_show_pos = { 196, 722 },
  view_hide_pos = { 846, 850 }, view_show_pos = { 846, 720 },
  levels_hide_pos = { 948, 870 }, levels_show_pos = { 948, 704 },
  player_gx_hide_pos = { 150, -70 }, player_gx_show_pos = { 150, 40 },
  but_levels_pos_n = { 0, 0 }, but_levels_pos_c = { 0, -10 },
  idle_time = 60000,
  play_blink_pause_1 = 2500, play_blink_pause_2 = 6000,
  is_res_modes = {
    { false, true, true, true, true },
    { true, true, true, true, true },
    { false, true, true, true, true },
  },
  res_builds = { 7, 7, 7, 7, 7 },
  res_need = {
    { 5, 10, 20, 30, 45, 60, 80 },
    { 4, 10, 18, 28, 40, 55, 75 },
    { 4, 10, 18, 28, 40, 55, 75 },
    { 400, 1200, 2500, 4500, 7000, 10000, 14000 },
    { 4, 10, 18, 28, 40, 55, 75 },
  },
  res_show_pos = { { 372, 58 }, { 496, 58 }, { 620, 58 }, { 744, 58 }, { 868, 58 } },
  res_hide_pos = { { 372, -90 }, { 496, -90 }, { 620, -90 }, { 744, -90 }, { 868, -90 } },
  res_add_show = { 0, 78 }, res_add_hide = { 0, -60 },
  res_add_stars = {
    pack_1 = { { 0, 210 } },
    pack_2 = { { -14, 210 }, { 14, 210 } },
    pack_3 = { { -28, 210 }, { 0, 210 }, { 28, 210 } },
    pack_4 = { { -42, 210 }, { -14, 210 }, { 14, 210 }, { 42, 210 } },
    pack_5 = { { -56, 210 }, { -28, 210 }, { 0, 210 }, { 28, 210 }, { 56, 210 } },
    pack_6 = { { -70, 210 }, { -42, 210 }, { -14, 210 }, { 14, 210 }, { 42, 210 }, { 70, 210 } },
    pack_7 = { { -75, 210 }, { -50, 210 }, { -25, 210 }, { 0, 210 }, { 25, 210 }, { 50, 210 }, { 75, 210 } },
  },
  text_add_res_pos_dx = 0, text_add_res_pos_dy = 10,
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

-- The shells heroes collect (the map's own are added with the map's objects below); when the game is
-- won and this many map shells or fewer are left open, their spots glow.
a6_heroopen = { num_shells_to_light = 3, shell_info = {} }

-- The game's levels: made by tools/make_levels; do not edit by hand.
-- The campaign: a hundred main levels, the extra groups of shell levels and puzzles (each
-- opening once as many of its group as its place are won or skipped), and the edition's
-- crystal levels; per level its mode and background, chip colours and heroes, the cells its
-- board lights up from, its generator list, task and time (seconds; a puzzle has none). The
-- board shells come first in the shell table: level 010 holds one, each shell level its own.
levels_mode = levels_mode or {}
levels_chips = levels_chips or {}
levels_fieldappear = levels_fieldappear or {}
levels_ver = levels_ver or {}
levels_task = levels_task or {}
levels_timer = levels_timer or {}
for i = 1, 10 do
  table.insert(a6_heroopen.shell_info, { mode = 1, colnum = 1, colpart = #a6_heroopen.shell_info + 1,
    nodeobj = "a33_shell_fly", nodefly = "a33_shell_fly" })
end
levels_levels = {
  main = {
    { name = "level_001_flower", reel = "", res_uin = 1, res_num = 170, shell = 0, shellspy = 0 },
    { name = "level_002_flower", reel = "", res_uin = 1, res_num = 120, shell = 0, shellspy = 0 },
    { name = "level_003_heart", reel = "", res_uin = 2, res_num = 90, shell = 0, shellspy = 0 },
    { name = "level_004_heart", reel = "", res_uin = 2, res_num = 160, shell = 0, shellspy = 0 },
    { name = "level_005_gold_gem", reel = "", res_uin = 3, res_num = 75, shell = 0, shellspy = 0 },
    { name = "level_006_gold_tile", reel = "shellspy", res_uin = 3, res_num = 200, shell = 0, shellspy = 13 },
    { name = "level_007_laureal", reel = "", res_uin = 4, res_num = 30, shell = 0, shellspy = 0 },
    { name = "level_008_flower", reel = "", res_uin = 1, res_num = 110, shell = 0, shellspy = 0 },
    { name = "level_009_flower", reel = "", res_uin = 1, res_num = 120, shell = 0, shellspy = 0 },
    { name = "level_010_laureal", reel = "a3_hero_h02", res_uin = 4, res_num = 20, shell = 1, shellspy = 0 },
    { name = "level_011_gold_gem", reel = "", res_uin = 3, res_num = 60, shell = 0, shellspy = 0 },
    { name = "level_012_heart", reel = "", res_uin = 2, res_num = 120, shell = 0, shellspy = 0 },
    { name = "level_013_flower", reel = "", res_uin = 1, res_num = 140, shell = 0, shellspy = 0 },
    { name = "level_014_flower", reel = "a3_wake_farm", res_uin = 1, res_num = 150, shell = 0, shellspy = 0 },
    { name = "level_015_flower", reel = "", res_uin = 1, res_num = 150, shell = 0, shellspy = 0 },
    { name = "level_016_flower", reel = "", res_uin = 1, res_num = 160, shell = 0, shellspy = 12 },
    { name = "level_017_gold_gem", reel = "", res_uin = 3, res_num = 60, shell = 0, shellspy = 0 },
    { name = "level_018_bonus", reel = "", res_uin = 3, res_num = 300, shell = 0, shellspy = 0 },
    { name = "level_019_gold_phoenix", reel = "", res_uin = 3, res_num = 425, shell = 0, shellspy = 0 },
    { name = "level_020_heart", reel = "a3_hero_h03", res_uin = 2, res_num = 120, shell = 0, shellspy = 0 },
    { name = "level_021_flower", reel = "", res_uin = 1, res_num = 150, shell = 0, shellspy = 0 },
    { name = "level_022_gold_phoenix", reel = "", res_uin = 3, res_num = 575, shell = 0, shellspy = 0 },
    { name = "level_023_gold_gem", reel = "", res_uin = 3, res_num = 105, shell = 0, shellspy = 0 },
    { name = "level_024_flower", reel = "", res_uin = 1, res_num = 200, shell = 0, shellspy = 0 },
    { name = "level_025_gold_gem", reel = "", res_uin = 3, res_num = 15, shell = 0, shellspy = 0 },
    { name = "level_026_flower", reel = "", res_uin = 1, res_num = 110, shell = 0, shellspy = 0 },
    { name = "level_027_bonus", reel = "", res_uin = 3, res_num = 300, shell = 0, shellspy = 14 },
    { name = "level_028_laureal", reel = "", res_uin = 4, res_num = 10, shell = 0, shellspy = 0 },
    { name = "level_029_gold_phoenix", reel = "", res_uin = 3, res_num = 625, shell = 0, shellspy = 0 },
    { name = "level_030_heart", reel = "a3_wake_castle", res_uin = 2, res_num = 60, shell = 0, shellspy = 0 },
    { name = "level_031_flower", reel = "", res_uin = 1, res_num = 110, shell = 0, shellspy = 0 },
    { name = "level_032_heart", reel = "", res_uin = 2, res_num = 60, shell = 0, shellspy = 0 },
    { name = "level_033_flower", reel = "", res_uin = 1, res_num = 120, shell = 0, shellspy = 0 },
    { name = "level_034_gold_phoenix", reel = "", res_uin = 3, res_num = 650, shell = 0, shellspy = 0 },
    { name = "level_035_gold_tile", reel = "", res_uin = 3, res_num = 280, shell = 0, shellspy = 0 },
    { name = "level_036_bonus", reel = "", res_uin = 3, res_num = 300, shell = 0, shellspy = 0 },
    { name = "level_037_flower", reel = "", res_uin = 1, res_num = 120, shell = 0, shellspy = 0 },
    { name = "level_038_gold_phoenix", reel = "", res_uin = 3, res_num = 575, shell = 0, shellspy = 11 },
    { name = "level_039_gold_tile", reel = "", res_uin = 3, res_num = 290, shell = 0, shellspy = 0 },
    { name = "level_040_flower", reel = "a3_wake_west", res_uin = 1, res_num = 120, shell = 0, shellspy = 0 },
    { name = "level_041_heart", reel = "", res_uin = 2, res_num = 70, shell = 0, shellspy = 0 },
    { name = "level_042_laureal", reel = "", res_uin = 4, res_num = 10, shell = 0, shellspy = 0 },
    { name = "level_043_heart", reel = "", res_uin = 2, res_num = 70, shell = 0, shellspy = 0 },
    { name = "level_044_gold_phoenix", reel = "a3_hero_h04", res_uin = 3, res_num = 600, shell = 0, shellspy = 0 },
    { name = "level_045_gold_gem", reel = "", res_uin = 3, res_num = 30, shell = 0, shellspy = 0 },
    { name = "level_046_heart", reel = "", res_uin = 2, res_num = 70, shell = 0, shellspy = 0 },
    { name = "level_047_gold_tile", reel = "a3_wake_east", res_uin = 3, res_num = 270, shell = 0, shellspy = 0 },
    { name = "level_048_laureal", reel = "", res_uin = 4, res_num = 10, shell = 0, shellspy = 0 },
    { name = "level_049_gold_phoenix", reel = "", res_uin = 3, res_num = 700, shell = 0, shellspy = 0 },
    { name = "level_050_flower", reel = "", res_uin = 1, res_num = 130, shell = 0, shellspy = 15 },
    { name = "level_051_gold_tile", reel = "", res_uin = 3, res_num = 310, shell = 0, shellspy = 0 },
    { name = "level_052_gold_gem", reel = "", res_uin = 3, res_num = 30, shell = 0, shellspy = 0 },
    { name = "level_053_gold_tile", reel = "", res_uin = 3, res_num = 320, shell = 0, shellspy = 0 },
    { name = "level_054_bonus", reel = "", res_uin = 3, res_num = 300, shell = 0, shellspy = 0 },
    { name = "level_055_gold_tile", reel = "", res_uin = 3, res_num = 320, shell = 0, shellspy = 0 },
    { name = "level_056_laureal", reel = "a3_wake_harbour", res_uin = 4, res_num = 20, shell = 0, shellspy = 0 },
    { name = "level_057_heart", reel = "", res_uin = 2, res_num = 70, shell = 0, shellspy = 0 },
    { name = "level_058_laureal", reel = "", res_uin = 4, res_num = 20, shell = 0, shellspy = 0 },
    { name = "level_059_laureal", reel = "", res_uin = 4, res_num = 20, shell = 0, shellspy = 0 },
    { name = "level_060_gold_phoenix", reel = "", res_uin = 3, res_num = 700, shell = 0, shellspy = 0 },
    { name = "level_061_laureal", reel = "", res_uin = 4, res_num = 20, shell = 0, shellspy = 16 },
    { name = "level_062_gold_gem", reel = "", res_uin = 3, res_num = 30, shell = 0, shellspy = 0 },
    { name = "level_063_bonus", reel = "", res_uin = 3, res_num = 300, shell = 0, shellspy = 0 },
    { name = "level_064_gold_tile", reel = "a3_hero_h05", res_uin = 3, res_num = 340, shell = 0, shellspy = 0 },
    { name = "level_065_gold_phoenix", reel = "", res_uin = 3, res_num = 800, shell = 0, shellspy = 0 },
    { name = "level_066_flower", reel = "", res_uin = 1, res_num = 150, shell = 0, shellspy = 0 },
    { name = "level_067_laureal", reel = "", res_uin = 4, res_num = 20, shell = 0, shellspy = 0 },
    { name = "level_068_heart", reel = "", res_uin = 2, res_num = 80, shell = 0, shellspy = 0 },
    { name = "level_069_gold_tile", reel = "", res_uin = 3, res_num = 350, shell = 0, shellspy = 0 },
    { name = "level_070_gold_phoenix", reel = "", res_uin = 3, res_num = 800, shell = 0, shellspy = 0 },
    { name = "level_071_gold_tile", reel = "", res_uin = 3, res_num = 350, shell = 0, shellspy = 0 },
    { name = "level_072_bonus", reel = "", res_uin = 3, res_num = 300, shell = 0, shellspy = 0 },
    { name = "level_073_gold_tile", reel = "a3_hero_h06", res_uin = 3, res_num = 360, shell = 0, shellspy = 0 },
    { name = "level_074_flower", reel = "", res_uin = 1, res_num = 160, shell = 0, shellspy = 0 },
    { name = "level_075_gold_gem", reel = "", res_uin = 3, res_num = 45, shell = 0, shellspy = 0 },
    { name = "level_076_laureal", reel = "", res_uin = 4, res_num = 20, shell = 0, shellspy = 0 },
    { name = "level_077_gold_phoenix", reel = "", res_uin = 3, res_num = 775, shell = 0, shellspy = 0 },
    { name = "level_078_flower", reel = "", res_uin = 1, res_num = 160, shell = 0, shellspy = 17 },
    { name = "level_079_gold_gem", reel = "", res_uin = 3, res_num = 45, shell = 0, shellspy = 0 },
    { name = "level_080_flower", reel = "", res_uin = 1, res_num = 160, shell = 0, shellspy = 0 },
    { name = "level_081_bonus", reel = "", res_uin = 3, res_num = 300, shell = 0, shellspy = 0 },
    { name = "level_082_flower", reel = "", res_uin = 1, res_num = 160, shell = 0, shellspy = 0 },
    { name = "level_083_gold_gem", reel = "", res_uin = 3, res_num = 45, shell = 0, shellspy = 0 },
    { name = "level_084_gold_tile", reel = "a3_wake_dragons", res_uin = 3, res_num = 380, shell = 0, shellspy = 0 },
    { name = "level_085_gold_gem", reel = "", res_uin = 3, res_num = 45, shell = 0, shellspy = 0 },
    { name = "level_086_laureal", reel = "", res_uin = 4, res_num = 20, shell = 0, shellspy = 0 },
    { name = "level_087_gold_gem", reel = "", res_uin = 3, res_num = 30, shell = 0, shellspy = 0 },
    { name = "level_088_gold_phoenix", reel = "", res_uin = 3, res_num = 650, shell = 0, shellspy = 18 },
    { name = "level_089_flower", reel = "", res_uin = 1, res_num = 170, shell = 0, shellspy = 0 },
    { name = "level_090_bonus", reel = "", res_uin = 3, res_num = 300, shell = 0, shellspy = 0 },
    { name = "level_091_heart", reel = "", res_uin = 2, res_num = 100, shell = 0, shellspy = 0 },
    { name = "level_092_laureal", reel = "a3_hero_h07", res_uin = 4, res_num = 20, shell = 0, shellspy = 0 },
    { name = "level_093_gold_phoenix", reel = "", res_uin = 3, res_num = 900, shell = 0, shellspy = 0 },
    { name = "level_094_gold_gem", reel = "", res_uin = 3, res_num = 45, shell = 0, shellspy = 0 },
    { name = "level_095_gold_tile", reel = "", res_uin = 3, res_num = 400, shell = 0, shellspy = 0 },
    { name = "level_096_gold_gem", reel = "", res_uin = 3, res_num = 45, shell = 0, shellspy = 0 },
    { name = "level_097_laureal", reel = "", res_uin = 4, res_num = 20, shell = 0, shellspy = 0 },
    { name = "level_098_gold_tile", reel = "", res_uin = 3, res_num = 380, shell = 0, shellspy = 0 },
    { name = "level_099_bonus", reel = "", res_uin = 3, res_num = 300, shell = 0, shellspy = 0 },
    { name = "level_100_gold_tile", reel = "", res_uin = 3, res_num = 370, shell = 0, shellspy = 0 },
  },
  extra_group_1 = {
    { name = "level_extra_n_01", reel = "", res_uin = 4, res_num = 225, shell = 2, shellspy = 0, open = 0 },
    { name = "level_extra_n_02", reel = "", res_uin = 4, res_num = 250, shell = 3, shellspy = 0, open = 1 },
    { name = "level_extra_n_03", reel = "", res_uin = 4, res_num = 275, shell = 4, shellspy = 0, open = 2 },
    { name = "level_extra_n_04", reel = "", res_uin = 4, res_num = 300, shell = 5, shellspy = 0, open = 3 },
    { name = "level_extra_n_05", reel = "", res_uin = 4, res_num = 325, shell = 6, shellspy = 0, open = 4 },
    { name = "level_extra_n_06", reel = "", res_uin = 4, res_num = 350, shell = 7, shellspy = 0, open = 5 },
    { name = "level_extra_n_07", reel = "", res_uin = 4, res_num = 375, shell = 8, shellspy = 0, open = 6 },
    { name = "level_extra_n_08", reel = "", res_uin = 4, res_num = 400, shell = 9, shellspy = 0, open = 7 },
    { name = "level_extra_n_09", reel = "", res_uin = 4, res_num = 425, shell = 10, shellspy = 0, open = 8 },
  },
  extra_group_2 = {
    { name = "level_extra_2_01", reel = "", res_uin = 1, res_num = 175, shell = 0, shellspy = 0, open = 0 },
    { name = "level_extra_2_02", reel = "", res_uin = 1, res_num = 200, shell = 0, shellspy = 0, open = 1 },
    { name = "level_extra_2_03", reel = "", res_uin = 1, res_num = 225, shell = 0, shellspy = 0, open = 2 },
    { name = "level_extra_2_04", reel = "", res_uin = 1, res_num = 250, shell = 0, shellspy = 0, open = 3 },
    { name = "level_extra_2_05", reel = "", res_uin = 1, res_num = 275, shell = 0, shellspy = 0, open = 4 },
    { name = "level_extra_2_06", reel = "", res_uin = 1, res_num = 300, shell = 0, shellspy = 0, open = 5 },
    { name = "level_extra_2_07", reel = "", res_uin = 1, res_num = 325, shell = 0, shellspy = 0, open = 6 },
    { name = "level_extra_2_08", reel = "", res_uin = 1, res_num = 350, shell = 0, shellspy = 0, open = 7 },
    { name = "level_extra_2_09", reel = "", res_uin = 1, res_num = 375, shell = 0, shellspy = 0, open = 8 },
  },
  gx = {
    { name = "level_gx_01", reel = "", res_uin = 0, res_num = 280 },
    { name = "level_gx_02", reel = "", res_uin = 0, res_num = 260 },
    { name = "level_gx_03", reel = "", res_uin = 0, res_num = 240 },
    { name = "level_gx_04", reel = "", res_uin = 0, res_num = 280 },
    { name = "level_gx_05", reel = "", res_uin = 0, res_num = 260 },
    { name = "level_gx_06", reel = "", res_uin = 0, res_num = 240 },
    { name = "level_gx_07", reel = "", res_uin = 0, res_num = 240 },
    { name = "level_gx_08", reel = "", res_uin = 0, res_num = 180 },
    { name = "level_gx_09", reel = "", res_uin = 0, res_num = 240 },
    { name = "level_gx_10", reel = "", res_uin = 0, res_num = 280 },
    { name = "level_gx_11", reel = "", res_uin = 0, res_num = 240 },
    { name = "level_gx_12", reel = "", res_uin = 0, res_num = 240 },
    { name = "level_gx_13", reel = "", res_uin = 0, res_num = 160 },
    { name = "level_gx_14", reel = "", res_uin = 0, res_num = 160 },
    { name = "level_gx_15", reel = "", res_uin = 0, res_num = 160 },
    { name = "level_gx_16", reel = "", res_uin = 0, res_num = 160 },
    { name = "level_gx_17", reel = "", res_uin = 0, res_num = 180 },
    { name = "level_gx_18", reel = "", res_uin = 0, res_num = 180 },
    { name = "level_gx_19", reel = "", res_uin = 0, res_num = 160 },
    { name = "level_gx_20", reel = "", res_uin = 0, res_num = 180 },
    { name = "level_gx_21", reel = "", res_uin = 0, res_num = 180 },
    { name = "level_gx_22", reel = "", res_uin = 0, res_num = 160 },
    { name = "level_gx_23", reel = "", res_uin = 0, res_num = 160 },
    { name = "level_gx_24", reel = "", res_uin = 0, res_num = 180 },
    { name = "level_gx_25", reel = "", res_uin = 0, res_num = 180 },
    { name = "level_gx_26", reel = "", res_uin = 0, res_num = 180 },
    { name = "level_gx_27", reel = "", res_uin = 0, res_num = 200 },
    { name = "level_gx_28", reel = "", res_uin = 0, res_num = 200 },
    { name = "level_gx_29", reel = "", res_uin = 0, res_num = 180 },
    { name = "level_gx_30", reel = "", res_uin = 0, res_num = 220 },
    { name = "level_gx_31", reel = "", res_uin = 0, res_num = 200 },
    { name = "level_gx_32", reel = "", res_uin = 0, res_num = 180 },
    { name = "level_gx_33", reel = "", res_uin = 0, res_num = 180 },
    { name = "level_gx_34", reel = "", res_uin = 0, res_num = 200 },
    { name = "level_gx_35", reel = "", res_uin = 0, res_num = 200 },
    { name = "level_gx_36", reel = "", res_uin = 0, res_num = 220 },
  },
}
levels_mode.level_001_flower = { name = "crash", back = "g_back_flower", back_scenario = 2, music = "music_level" }
levels_chips.level_001_flower = { num = 4, skin = { 1, 2, 3, 4 }, hero_1 = "h01" }
levels_fieldappear.level_001_flower = { field_appear = { { 8, 1 } } }
levels_task.level_001_flower = { { type = 10, num = 17 } }
levels_timer.level_001_flower = { ttime1 = 60, ttime2 = 52, gold1 = 62, gold2 = 33 }
levels_mode.level_002_flower = { name = "crash", back = "g_back_flower", back_scenario = 2, music = "music_level" }
levels_chips.level_002_flower = { num = 4, skin = { 1, 2, 3, 4 }, hero_1 = "h01" }
levels_fieldappear.level_002_flower = { field_appear = { { 8, 5 } } }
levels_task.level_002_flower = { { type = 10, num = 12 } }
levels_timer.level_002_flower = { ttime1 = 60, ttime2 = 40, gold1 = 73, gold2 = 39 }
levels_mode.level_003_heart = { name = "weapon", back = "g_back_heart", back_scenario = 4, music = "music_level" }
levels_chips.level_003_heart = { num = 4, skin = { 1, 2, 3, 4 }, hero_1 = "h01" }
levels_fieldappear.level_003_heart = { field_appear = { { 8, 1 } } }
levels_task.level_003_heart = { { type = 9, num = 9 } }
levels_timer.level_003_heart = { ttime1 = 90, ttime2 = 70, gold1 = 48, gold2 = 33 }
levels_mode.level_004_heart = { name = "weapon", back = "g_back_heart", back_scenario = 4, music = "music_level" }
levels_chips.level_004_heart = { num = 4, skin = { 1, 2, 3, 4 }, hero_1 = "h01" }
levels_fieldappear.level_004_heart = { field_appear = { { 8, 1 } } }
levels_ver.level_004_heart = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 900, add = 0, flag = { 0, 0 }, max_num = 2, scens_num = 2, scens = { { 5, 8, 0, 0 }, { 1, 2, 30, 1 } } } }
levels_task.level_004_heart = { { type = 9, num = 16 } }
levels_timer.level_004_heart = { ttime1 = 60, ttime2 = 68, gold1 = 50, gold2 = 32 }
levels_mode.level_005_gold_gem = { name = "gold", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_005_gold_gem = { num = 4, skin = { 1, 2, 3, 4 }, hero_1 = "h01" }
levels_fieldappear.level_005_gold_gem = { field_appear = { { 4, 5 } } }
levels_ver.level_005_gold_gem = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } } }
levels_task.level_005_gold_gem = { { type = 1, num = 5 } }
levels_timer.level_005_gold_gem = { ttime1 = 90, ttime2 = 67, gold1 = 50, gold2 = 33 }
levels_mode.level_006_gold_tile = { name = "gold", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_006_gold_tile = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01" }
levels_fieldappear.level_006_gold_tile = { field_appear = { { 8, 5 } } }
levels_ver.level_006_gold_tile = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } } }
levels_task.level_006_gold_tile = { { type = 0, num = 20 } }
levels_timer.level_006_gold_tile = { ttime1 = 60, ttime2 = 51, gold1 = 62, gold2 = 32 }
levels_mode.level_007_laureal = { name = "object", back = "g_back_laureal", back_scenario = 5, music = "music_level" }
levels_chips.level_007_laureal = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01" }
levels_fieldappear.level_007_laureal = { field_appear = { { 4, 5 } } }
levels_ver.level_007_laureal = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } } }
levels_task.level_007_laureal = { { type = 11, num = 3 } }
levels_timer.level_007_laureal = { ttime1 = 60, ttime2 = 74, gold1 = 46, gold2 = 33 }
levels_mode.level_008_flower = { name = "crash", back = "g_back_flower", back_scenario = 2, music = "music_level" }
levels_chips.level_008_flower = { num = 6, skin = { 1, 2, 3, 4, 5, 6 }, hero_1 = "h01" }
levels_fieldappear.level_008_flower = { field_appear = { { 4, 5 } } }
levels_ver.level_008_flower = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } } }
levels_task.level_008_flower = { { type = 10, num = 11 } }
levels_timer.level_008_flower = { ttime1 = 90, ttime2 = 73, gold1 = 46, gold2 = 33 }
levels_mode.level_009_flower = { name = "crash", back = "g_back_flower", back_scenario = 2, music = "music_level" }
levels_chips.level_009_flower = { num = 6, skin = { 1, 2, 3, 4, 5, 6 }, hero_1 = "h01" }
levels_fieldappear.level_009_flower = { field_appear = { { 8, 1 } } }
levels_ver.level_009_flower = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } } }
levels_task.level_009_flower = { { type = 10, num = 12 } }
levels_timer.level_009_flower = { ttime1 = 80, ttime2 = 66, gold1 = 51, gold2 = 32 }
levels_mode.level_010_laureal = { name = "object", back = "g_back_laureal", back_scenario = 5, music = "music_level" }
levels_chips.level_010_laureal = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01" }
levels_fieldappear.level_010_laureal = { field_appear = { { 8, 1 } } }
levels_ver.level_010_laureal = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } } }
levels_task.level_010_laureal = { { type = 11, num = 2 } }
levels_timer.level_010_laureal = { ttime1 = 60, ttime2 = 75, gold1 = 45, gold2 = 33 }
levels_mode.level_011_gold_gem = { name = "gold", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_011_gold_gem = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02" }
levels_fieldappear.level_011_gold_gem = { field_appear = { { 8, 5 } } }
levels_ver.level_011_gold_gem = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } } }
levels_task.level_011_gold_gem = { { type = 1, num = 4 } }
levels_timer.level_011_gold_gem = { ttime1 = 80, ttime2 = 67, gold1 = 51, gold2 = 33 }
levels_mode.level_012_heart = { name = "weapon", back = "g_back_heart", back_scenario = 4, music = "music_level" }
levels_chips.level_012_heart = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02" }
levels_fieldappear.level_012_heart = { field_appear = { { 8, 1 } } }
levels_ver.level_012_heart = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 900, add = 0, flag = { 0, 0 }, max_num = 2, scens_num = 2, scens = { { 5, 8, 0, 0 }, { 1, 2, 30, 1 } } } }
levels_task.level_012_heart = { { type = 9, num = 12 } }
levels_timer.level_012_heart = { ttime1 = 70, ttime2 = 71, gold1 = 48, gold2 = 33 }
levels_mode.level_013_flower = { name = "crash", back = "g_back_flower", back_scenario = 2, music = "music_level" }
levels_chips.level_013_flower = { num = 6, skin = { 1, 2, 3, 4, 5, 6 }, hero_1 = "h01", hero_2 = "h02" }
levels_fieldappear.level_013_flower = { field_appear = { { 4, 5 } } }
levels_ver.level_013_flower = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } } }
levels_task.level_013_flower = { { type = 10, num = 14 } }
levels_timer.level_013_flower = { ttime1 = 70, ttime2 = 70, gold1 = 48, gold2 = 33 }
levels_mode.level_014_flower = { name = "crash", back = "g_back_flower", back_scenario = 2, music = "music_level" }
levels_chips.level_014_flower = { num = 6, skin = { 1, 2, 3, 4, 5, 6 }, hero_1 = "h01", hero_2 = "h02" }
levels_fieldappear.level_014_flower = { field_appear = { { 8, 5 } } }
levels_ver.level_014_flower = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } } }
levels_task.level_014_flower = { { type = 10, num = 15 } }
levels_timer.level_014_flower = { ttime1 = 90, ttime2 = 68, gold1 = 50, gold2 = 34 }
levels_mode.level_015_flower = { name = "crash", back = "g_back_flower", back_scenario = 2, music = "music_level" }
levels_chips.level_015_flower = { num = 6, skin = { 1, 2, 3, 4, 5, 6 }, hero_1 = "h01", hero_2 = "h02" }
levels_fieldappear.level_015_flower = { field_appear = { { 8, 1 } } }
levels_ver.level_015_flower = { { el = 300, add = 0, flag = { 0, 0 }, max_num = 2, scens_num = 2, scens = { { 3, 6, 0 }, { 1, 2, 6 } } }, { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_015_flower = { { type = 10, num = 15 } }
levels_timer.level_015_flower = { ttime1 = 80, ttime2 = 70, gold1 = 49, gold2 = 34 }
levels_mode.level_016_flower = { name = "crash", back = "g_back_flower", back_scenario = 2, music = "music_level" }
levels_chips.level_016_flower = { num = 6, skin = { 1, 2, 3, 4, 5, 6 }, hero_1 = "h01", hero_2 = "h02" }
levels_fieldappear.level_016_flower = { field_appear = { { 8, 1 } } }
levels_ver.level_016_flower = { { el = 300, add = 0, flag = { 0, 0 }, max_num = 2, scens_num = 2, scens = { { 3, 6, 0 }, { 1, 2, 6 } } }, { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_016_flower = { { type = 10, num = 16 } }
levels_timer.level_016_flower = { ttime1 = 120, ttime2 = 74, gold1 = 46, gold2 = 33 }
levels_mode.level_017_gold_gem = { name = "gold", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_017_gold_gem = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02" }
levels_fieldappear.level_017_gold_gem = { field_appear = { { 4, 5 } } }
levels_ver.level_017_gold_gem = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_017_gold_gem = { { type = 1, num = 4 } }
levels_timer.level_017_gold_gem = { ttime1 = 160, ttime2 = 74, gold1 = 46, gold2 = 33 }
levels_mode.level_018_bonus = { name = "bonus", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_018_bonus = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02" }
levels_fieldappear.level_018_bonus = { field_appear = { { 8, 1 } } }
levels_ver.level_018_bonus = { { el = 201, add = 0, flag = { 0, 0 }, max_num = 3, scens_num = 1, scens = { { 10000, 10001, 10 } } }, { el = 101, add = 0, flag = { 0, 0 }, max_num = 4, scens_num = 1, scens = { { 10000, 10001, 20 } } }, { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_018_bonus = { { type = 3, num = 0 } }
levels_timer.level_018_bonus = { ttime1 = 30, ttime2 = 100 }
levels_mode.level_019_gold_phoenix = { name = "gold", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_019_gold_phoenix = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02" }
levels_fieldappear.level_019_gold_phoenix = { field_appear = { { 4, 5 } } }
levels_ver.level_019_gold_phoenix = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_019_gold_phoenix = { { type = 4, num = 17 } }
levels_timer.level_019_gold_phoenix = { ttime1 = 60, ttime2 = 75, gold1 = 45, gold2 = 34 }
levels_mode.level_020_heart = { name = "weapon", back = "g_back_heart", back_scenario = 4, music = "music_level" }
levels_chips.level_020_heart = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02" }
levels_fieldappear.level_020_heart = { field_appear = { { 8, 5 } } }
levels_ver.level_020_heart = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_020_heart = { { type = 9, num = 12 } }
levels_timer.level_020_heart = { ttime1 = 90, ttime2 = 68, gold1 = 50, gold2 = 33 }
levels_mode.level_021_flower = { name = "crash", back = "g_back_flower", back_scenario = 2, music = "music_level" }
levels_chips.level_021_flower = { num = 6, skin = { 1, 2, 3, 4, 5, 6 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h03" }
levels_fieldappear.level_021_flower = { field_appear = { { 8, 1 } } }
levels_ver.level_021_flower = { { el = 300, add = 0, flag = { 0, 0 }, max_num = 2, scens_num = 2, scens = { { 3, 6, 0 }, { 1, 2, 6 } } }, { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_021_flower = { { type = 10, num = 15 } }
levels_timer.level_021_flower = { ttime1 = 290, ttime2 = 74, gold1 = 46, gold2 = 33 }
levels_mode.level_022_gold_phoenix = { name = "gold", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_022_gold_phoenix = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h03" }
levels_fieldappear.level_022_gold_phoenix = { field_appear = { { 8, 1 } } }
levels_ver.level_022_gold_phoenix = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_022_gold_phoenix = { { type = 4, num = 23 } }
levels_timer.level_022_gold_phoenix = { ttime1 = 250, ttime2 = 75, gold1 = 45, gold2 = 33 }
levels_mode.level_023_gold_gem = { name = "gold", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_023_gold_gem = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h03" }
levels_fieldappear.level_023_gold_gem = { field_appear = { { 8, 1 } } }
levels_ver.level_023_gold_gem = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_023_gold_gem = { { type = 1, num = 7 } }
levels_timer.level_023_gold_gem = { ttime1 = 160, ttime2 = 72, gold1 = 47, gold2 = 33 }
levels_mode.level_024_flower = { name = "crash", back = "g_back_flower", back_scenario = 2, music = "music_level" }
levels_chips.level_024_flower = { num = 6, skin = { 1, 2, 3, 4, 5, 6 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h03" }
levels_fieldappear.level_024_flower = { field_appear = { { 4, 5 } } }
levels_ver.level_024_flower = { { el = 300, add = 0, flag = { 0, 0 }, max_num = 2, scens_num = 2, scens = { { 3, 6, 0 }, { 1, 2, 6 } } }, { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } }, { el = 800, add = 1, flag = { 0, 0 }, max_num = 3, scens_num = 2, scens = { { 3, 6, 0, 0 }, { 1, 2, 40, 1 } } } }
levels_task.level_024_flower = { { type = 10, num = 20 } }
levels_timer.level_024_flower = { ttime1 = 110, ttime2 = 75, gold1 = 45, gold2 = 33 }
levels_mode.level_025_gold_gem = { name = "gold", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_025_gold_gem = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h03" }
levels_fieldappear.level_025_gold_gem = { field_appear = { { 8, 5 } } }
levels_ver.level_025_gold_gem = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } }, { el = 301, add = 0, flag = { 0, 0 }, max_num = 3, scens_num = 2, scens = { { 4, 7, 0, 0 }, { 1, 2, 30, 1 } } } }
levels_task.level_025_gold_gem = { { type = 1, num = 1 } }
levels_timer.level_025_gold_gem = { ttime1 = 150, ttime2 = 71, gold1 = 47, gold2 = 33 }
levels_mode.level_026_flower = { name = "crash", back = "g_back_flower", back_scenario = 2, music = "music_level" }
levels_chips.level_026_flower = { num = 6, skin = { 1, 2, 3, 4, 5, 6 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h03" }
levels_fieldappear.level_026_flower = { field_appear = { { 3, 5 } } }
levels_ver.level_026_flower = { { el = 300, add = 0, flag = { 0, 0 }, max_num = 2, scens_num = 2, scens = { { 3, 6, 0 }, { 1, 2, 6 } } }, { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_026_flower = { { type = 10, num = 11 } }
levels_timer.level_026_flower = { ttime1 = 190, ttime2 = 72, gold1 = 47, gold2 = 33 }
levels_mode.level_027_bonus = { name = "bonus", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_027_bonus = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h03" }
levels_fieldappear.level_027_bonus = { field_appear = { { 8, 5 } } }
levels_ver.level_027_bonus = { { el = 201, add = 0, flag = { 0, 0 }, max_num = 3, scens_num = 1, scens = { { 10000, 10001, 10 } } }, { el = 101, add = 0, flag = { 0, 0 }, max_num = 4, scens_num = 1, scens = { { 10000, 10001, 20 } } }, { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_027_bonus = { { type = 3, num = 0 } }
levels_timer.level_027_bonus = { ttime1 = 40, ttime2 = 100 }
levels_mode.level_028_laureal = { name = "object", back = "g_back_laureal", back_scenario = 5, music = "music_level" }
levels_chips.level_028_laureal = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h03" }
levels_fieldappear.level_028_laureal = { field_appear = { { 8, 5 } } }
levels_ver.level_028_laureal = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } }, { el = 301, add = 0, flag = { 0, 0 }, max_num = 3, scens_num = 2, scens = { { 4, 7, 0, 0 }, { 1, 2, 30, 1 } } } }
levels_task.level_028_laureal = { { type = 11, num = 1 } }
levels_timer.level_028_laureal = { ttime1 = 230, ttime2 = 75, gold1 = 45, gold2 = 34 }
levels_mode.level_029_gold_phoenix = { name = "gold", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_029_gold_phoenix = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h03" }
levels_fieldappear.level_029_gold_phoenix = { field_appear = { { 3, 5 } } }
levels_ver.level_029_gold_phoenix = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_029_gold_phoenix = { { type = 4, num = 25 } }
levels_timer.level_029_gold_phoenix = { ttime1 = 130, ttime2 = 71, gold1 = 48, gold2 = 33 }
levels_mode.level_030_heart = { name = "weapon", back = "g_back_heart", back_scenario = 4, music = "music_level" }
levels_chips.level_030_heart = { num = 6, skin = { 1, 2, 3, 4, 5, 6 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h03" }
levels_fieldappear.level_030_heart = { field_appear = { { 3, 5 } } }
levels_ver.level_030_heart = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } }, { el = 800, add = 1, flag = { 0, 0 }, max_num = 3, scens_num = 2, scens = { { 3, 6, 0, 0 }, { 1, 2, 40, 1 } } } }
levels_task.level_030_heart = { { type = 9, num = 6 } }
levels_timer.level_030_heart = { ttime1 = 150, ttime2 = 71, gold1 = 48, gold2 = 33 }
levels_mode.level_031_flower = { name = "crash", back = "g_back_flower", back_scenario = 2, music = "music_level" }
levels_chips.level_031_flower = { num = 6, skin = { 1, 2, 3, 4, 5, 6 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h03" }
levels_fieldappear.level_031_flower = { field_appear = { { 3, 5 } } }
levels_ver.level_031_flower = { { el = 300, add = 0, flag = { 0, 0 }, max_num = 2, scens_num = 2, scens = { { 3, 6, 0 }, { 1, 2, 6 } } }, { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_031_flower = { { type = 10, num = 11 } }
levels_timer.level_031_flower = { ttime1 = 260, ttime2 = 73, gold1 = 47, gold2 = 33 }
levels_mode.level_032_heart = { name = "weapon", back = "g_back_heart", back_scenario = 4, music = "music_level" }
levels_chips.level_032_heart = { num = 6, skin = { 1, 2, 3, 4, 5, 6 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h03" }
levels_fieldappear.level_032_heart = { field_appear = { { 3, 5 } } }
levels_ver.level_032_heart = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_032_heart = { { type = 9, num = 6 } }
levels_timer.level_032_heart = { ttime1 = 370, ttime2 = 75, gold1 = 45, gold2 = 33 }
levels_mode.level_033_flower = { name = "crash", back = "g_back_flower", back_scenario = 2, music = "music_level" }
levels_chips.level_033_flower = { num = 6, skin = { 1, 2, 3, 4, 5, 6 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h03" }
levels_fieldappear.level_033_flower = { field_appear = { { 8, 5 } } }
levels_ver.level_033_flower = { { el = 300, add = 0, flag = { 0, 0 }, max_num = 2, scens_num = 2, scens = { { 3, 6, 0 }, { 1, 2, 6 } } }, { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_033_flower = { { type = 10, num = 12 } }
levels_timer.level_033_flower = { ttime1 = 150, ttime2 = 71, gold1 = 48, gold2 = 33 }
levels_mode.level_034_gold_phoenix = { name = "gold", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_034_gold_phoenix = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h03" }
levels_fieldappear.level_034_gold_phoenix = { field_appear = { { 3, 5 } } }
levels_ver.level_034_gold_phoenix = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } }, { el = 301, add = 0, flag = { 0, 0 }, max_num = 3, scens_num = 2, scens = { { 4, 7, 0, 0 }, { 1, 2, 30, 1 } } } }
levels_task.level_034_gold_phoenix = { { type = 4, num = 26 } }
levels_timer.level_034_gold_phoenix = { ttime1 = 130, ttime2 = 73, gold1 = 46, gold2 = 32 }
levels_mode.level_035_gold_tile = { name = "gold", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_035_gold_tile = { num = 6, skin = { 1, 2, 3, 4, 5, 6 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h03" }
levels_fieldappear.level_035_gold_tile = { field_appear = { { 8, 1 } } }
levels_ver.level_035_gold_tile = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_035_gold_tile = { { type = 0, num = 28 } }
levels_timer.level_035_gold_tile = { ttime1 = 100, ttime2 = 75, gold1 = 45, gold2 = 34 }
levels_mode.level_036_bonus = { name = "bonus", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_036_bonus = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h03" }
levels_fieldappear.level_036_bonus = { field_appear = { { 8, 1 } } }
levels_ver.level_036_bonus = { { el = 201, add = 0, flag = { 0, 0 }, max_num = 3, scens_num = 1, scens = { { 10000, 10001, 10 } } }, { el = 101, add = 0, flag = { 0, 0 }, max_num = 4, scens_num = 1, scens = { { 10000, 10001, 20 } } }, { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_036_bonus = { { type = 3, num = 0 } }
levels_timer.level_036_bonus = { ttime1 = 45, ttime2 = 100 }
levels_mode.level_037_flower = { name = "crash", back = "g_back_flower", back_scenario = 2, music = "music_level" }
levels_chips.level_037_flower = { num = 6, skin = { 1, 2, 3, 4, 5, 6 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h03" }
levels_fieldappear.level_037_flower = { field_appear = { { 3, 5 } } }
levels_ver.level_037_flower = { { el = 300, add = 0, flag = { 0, 0 }, max_num = 2, scens_num = 2, scens = { { 3, 6, 0 }, { 1, 2, 6 } } }, { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_037_flower = { { type = 10, num = 12 } }
levels_timer.level_037_flower = { ttime1 = 160, ttime2 = 75, gold1 = 45, gold2 = 33 }
levels_mode.level_038_gold_phoenix = { name = "gold", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_038_gold_phoenix = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h03" }
levels_fieldappear.level_038_gold_phoenix = { field_appear = { { 8, 5 } } }
levels_ver.level_038_gold_phoenix = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } }, { el = 800, add = 1, flag = { 0, 0 }, max_num = 3, scens_num = 2, scens = { { 3, 6, 0, 0 }, { 1, 2, 40, 1 } } } }
levels_task.level_038_gold_phoenix = { { type = 4, num = 23 } }
levels_timer.level_038_gold_phoenix = { ttime1 = 220, ttime2 = 74, gold1 = 46, gold2 = 33 }
levels_mode.level_039_gold_tile = { name = "gold", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_039_gold_tile = { num = 6, skin = { 1, 2, 3, 4, 5, 6 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h03" }
levels_fieldappear.level_039_gold_tile = { field_appear = { { 8, 1 } } }
levels_ver.level_039_gold_tile = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_039_gold_tile = { { type = 0, num = 29 } }
levels_timer.level_039_gold_tile = { ttime1 = 120, ttime2 = 72, gold1 = 47, gold2 = 33 }
levels_mode.level_040_flower = { name = "crash", back = "g_back_flower", back_scenario = 2, music = "music_level" }
levels_chips.level_040_flower = { num = 6, skin = { 1, 2, 3, 4, 5, 6 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h03" }
levels_fieldappear.level_040_flower = { field_appear = { { 8, 5 } } }
levels_ver.level_040_flower = { { el = 300, add = 0, flag = { 0, 0 }, max_num = 2, scens_num = 2, scens = { { 3, 6, 0 }, { 1, 2, 6 } } }, { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_040_flower = { { type = 10, num = 12 } }
levels_timer.level_040_flower = { ttime1 = 160, ttime2 = 73, gold1 = 46, gold2 = 33 }
levels_mode.level_041_heart = { name = "weapon", back = "g_back_heart", back_scenario = 4, music = "music_level" }
levels_chips.level_041_heart = { num = 6, skin = { 1, 2, 3, 4, 5, 6 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h03" }
levels_fieldappear.level_041_heart = { field_appear = { { 3, 5 } } }
levels_ver.level_041_heart = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_041_heart = { { type = 9, num = 7 } }
levels_timer.level_041_heart = { ttime1 = 90, ttime2 = 75, gold1 = 44, gold2 = 32 }
levels_mode.level_042_laureal = { name = "object", back = "g_back_laureal", back_scenario = 5, music = "music_level" }
levels_chips.level_042_laureal = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h03" }
levels_fieldappear.level_042_laureal = { field_appear = { { 8, 1 } } }
levels_ver.level_042_laureal = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_042_laureal = { { type = 11, num = 1 } }
levels_timer.level_042_laureal = { ttime1 = 240, ttime2 = 75, gold1 = 45, gold2 = 33 }
levels_mode.level_043_heart = { name = "weapon", back = "g_back_heart", back_scenario = 4, music = "music_level" }
levels_chips.level_043_heart = { num = 6, skin = { 1, 2, 3, 4, 5, 6 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h03" }
levels_fieldappear.level_043_heart = { field_appear = { { 3, 5 } } }
levels_ver.level_043_heart = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_043_heart = { { type = 9, num = 7 } }
levels_timer.level_043_heart = { ttime1 = 180, ttime2 = 74, gold1 = 45, gold2 = 33 }
levels_mode.level_044_gold_phoenix = { name = "gold", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_044_gold_phoenix = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h03" }
levels_fieldappear.level_044_gold_phoenix = { field_appear = { { 8, 5 } } }
levels_ver.level_044_gold_phoenix = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_044_gold_phoenix = { { type = 4, num = 24 } }
levels_timer.level_044_gold_phoenix = { ttime1 = 150, ttime2 = 74, gold1 = 46, gold2 = 34 }
levels_mode.level_045_gold_gem = { name = "gold", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_045_gold_gem = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h04" }
levels_fieldappear.level_045_gold_gem = { field_appear = { { 3, 5 } } }
levels_ver.level_045_gold_gem = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } }, { el = 800, add = 1, flag = { 0, 0 }, max_num = 3, scens_num = 2, scens = { { 3, 6, 0, 0 }, { 1, 2, 40, 1 } } } }
levels_task.level_045_gold_gem = { { type = 1, num = 2 } }
levels_timer.level_045_gold_gem = { ttime1 = 80, ttime2 = 69, gold1 = 49, gold2 = 33 }
levels_mode.level_046_heart = { name = "weapon", back = "g_back_heart", back_scenario = 4, music = "music_level" }
levels_chips.level_046_heart = { num = 6, skin = { 1, 2, 3, 4, 5, 6 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h04" }
levels_fieldappear.level_046_heart = { field_appear = { { 8, 5 } } }
levels_ver.level_046_heart = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } }, { el = 800, add = 1, flag = { 0, 0 }, max_num = 3, scens_num = 2, scens = { { 3, 6, 0, 0 }, { 1, 2, 40, 1 } } } }
levels_task.level_046_heart = { { type = 9, num = 7 } }
levels_timer.level_046_heart = { ttime1 = 250, ttime2 = 74, gold1 = 46, gold2 = 33 }
levels_mode.level_047_gold_tile = { name = "gold", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_047_gold_tile = { num = 6, skin = { 1, 2, 3, 4, 5, 6 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h04" }
levels_fieldappear.level_047_gold_tile = { field_appear = { { 8, 1 } } }
levels_ver.level_047_gold_tile = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_047_gold_tile = { { type = 0, num = 27 } }
levels_timer.level_047_gold_tile = { ttime1 = 80, ttime2 = 73, gold1 = 46, gold2 = 33 }
levels_mode.level_048_laureal = { name = "object", back = "g_back_laureal", back_scenario = 5, music = "music_level" }
levels_chips.level_048_laureal = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h04" }
levels_fieldappear.level_048_laureal = { field_appear = { { 8, 5 } } }
levels_ver.level_048_laureal = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_048_laureal = { { type = 11, num = 1 } }
levels_timer.level_048_laureal = { ttime1 = 140, ttime2 = 75, gold1 = 45, gold2 = 33 }
levels_mode.level_049_gold_phoenix = { name = "gold", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_049_gold_phoenix = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h04" }
levels_fieldappear.level_049_gold_phoenix = { field_appear = { { 8, 5 } } }
levels_ver.level_049_gold_phoenix = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_049_gold_phoenix = { { type = 4, num = 28 } }
levels_timer.level_049_gold_phoenix = { ttime1 = 190, ttime2 = 72, gold1 = 47, gold2 = 33 }
levels_mode.level_050_flower = { name = "crash", back = "g_back_flower", back_scenario = 2, music = "music_level" }
levels_chips.level_050_flower = { num = 6, skin = { 1, 2, 3, 4, 5, 6 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h04" }
levels_fieldappear.level_050_flower = { field_appear = { { 8, 1 } } }
levels_ver.level_050_flower = { { el = 300, add = 0, flag = { 0, 0 }, max_num = 2, scens_num = 2, scens = { { 3, 6, 0 }, { 1, 2, 6 } } }, { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_050_flower = { { type = 10, num = 13 } }
levels_timer.level_050_flower = { ttime1 = 160, ttime2 = 71, gold1 = 48, gold2 = 33 }
levels_mode.level_051_gold_tile = { name = "gold", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_051_gold_tile = { num = 6, skin = { 1, 2, 3, 4, 5, 6 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h04" }
levels_fieldappear.level_051_gold_tile = { field_appear = { { 8, 5 } } }
levels_ver.level_051_gold_tile = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_051_gold_tile = { { type = 0, num = 31 } }
levels_timer.level_051_gold_tile = { ttime1 = 100, ttime2 = 75, gold1 = 45, gold2 = 33 }
levels_mode.level_052_gold_gem = { name = "gold", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_052_gold_gem = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h04" }
levels_fieldappear.level_052_gold_gem = { field_appear = { { 3, 5 } } }
levels_ver.level_052_gold_gem = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_052_gold_gem = { { type = 1, num = 2 } }
levels_timer.level_052_gold_gem = { ttime1 = 270, ttime2 = 73, gold1 = 46, gold2 = 33 }
levels_mode.level_053_gold_tile = { name = "gold", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_053_gold_tile = { num = 6, skin = { 1, 2, 3, 4, 5, 6 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h04" }
levels_fieldappear.level_053_gold_tile = { field_appear = { { 3, 5 } } }
levels_ver.level_053_gold_tile = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_053_gold_tile = { { type = 0, num = 32 } }
levels_timer.level_053_gold_tile = { ttime1 = 140, ttime2 = 72, gold1 = 47, gold2 = 33 }
levels_mode.level_054_bonus = { name = "bonus", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_054_bonus = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h04" }
levels_fieldappear.level_054_bonus = { field_appear = { { 8, 5 } } }
levels_ver.level_054_bonus = { { el = 201, add = 0, flag = { 0, 0 }, max_num = 3, scens_num = 1, scens = { { 10000, 10001, 10 } } }, { el = 101, add = 0, flag = { 0, 0 }, max_num = 4, scens_num = 1, scens = { { 10000, 10001, 20 } } }, { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_054_bonus = { { type = 3, num = 0 } }
levels_timer.level_054_bonus = { ttime1 = 50, ttime2 = 100 }
levels_mode.level_055_gold_tile = { name = "gold", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_055_gold_tile = { num = 6, skin = { 1, 2, 3, 4, 5, 6 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h04" }
levels_fieldappear.level_055_gold_tile = { field_appear = { { 8, 1 } } }
levels_ver.level_055_gold_tile = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } }, { el = 800, add = 1, flag = { 0, 0 }, max_num = 3, scens_num = 2, scens = { { 3, 6, 0, 0 }, { 1, 2, 40, 1 } } } }
levels_task.level_055_gold_tile = { { type = 0, num = 32 } }
levels_timer.level_055_gold_tile = { ttime1 = 80, ttime2 = 67, gold1 = 51, gold2 = 33 }
levels_mode.level_056_laureal = { name = "object", back = "g_back_laureal", back_scenario = 5, music = "music_level" }
levels_chips.level_056_laureal = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h04" }
levels_fieldappear.level_056_laureal = { field_appear = { { 8, 5 } } }
levels_ver.level_056_laureal = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_056_laureal = { { type = 11, num = 2 } }
levels_timer.level_056_laureal = { ttime1 = 300, ttime2 = 74, gold1 = 46, gold2 = 33 }
levels_mode.level_057_heart = { name = "weapon", back = "g_back_heart", back_scenario = 4, music = "music_level" }
levels_chips.level_057_heart = { num = 6, skin = { 1, 2, 3, 4, 5, 6 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h04" }
levels_fieldappear.level_057_heart = { field_appear = { { 8, 5 } } }
levels_ver.level_057_heart = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_057_heart = { { type = 9, num = 7 } }
levels_timer.level_057_heart = { ttime1 = 270, ttime2 = 74, gold1 = 45, gold2 = 33 }
levels_mode.level_058_laureal = { name = "object", back = "g_back_laureal", back_scenario = 5, music = "music_level" }
levels_chips.level_058_laureal = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h04" }
levels_fieldappear.level_058_laureal = { field_appear = { { 3, 5 } } }
levels_ver.level_058_laureal = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_058_laureal = { { type = 11, num = 2 } }
levels_timer.level_058_laureal = { ttime1 = 240, ttime2 = 74, gold1 = 46, gold2 = 33 }
levels_mode.level_059_laureal = { name = "object", back = "g_back_laureal", back_scenario = 5, music = "music_level" }
levels_chips.level_059_laureal = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h04" }
levels_fieldappear.level_059_laureal = { field_appear = { { 8, 5 } } }
levels_ver.level_059_laureal = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_059_laureal = { { type = 11, num = 2 } }
levels_timer.level_059_laureal = { ttime1 = 260, ttime2 = 73, gold1 = 46, gold2 = 33 }
levels_mode.level_060_gold_phoenix = { name = "gold", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_060_gold_phoenix = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h04" }
levels_fieldappear.level_060_gold_phoenix = { field_appear = { { 8, 1 } } }
levels_ver.level_060_gold_phoenix = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_060_gold_phoenix = { { type = 4, num = 28 } }
levels_timer.level_060_gold_phoenix = { ttime1 = 270, ttime2 = 75, gold1 = 45, gold2 = 33 }
levels_mode.level_061_laureal = { name = "object", back = "g_back_laureal", back_scenario = 5, music = "music_level" }
levels_chips.level_061_laureal = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h04" }
levels_fieldappear.level_061_laureal = { field_appear = { { 8, 1 } } }
levels_ver.level_061_laureal = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_061_laureal = { { type = 11, num = 2 } }
levels_timer.level_061_laureal = { ttime1 = 320, ttime2 = 74, gold1 = 46, gold2 = 33 }
levels_mode.level_062_gold_gem = { name = "gold", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_062_gold_gem = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h04" }
levels_fieldappear.level_062_gold_gem = { field_appear = { { 8, 5 } } }
levels_ver.level_062_gold_gem = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_062_gold_gem = { { type = 1, num = 2 } }
levels_timer.level_062_gold_gem = { ttime1 = 250, ttime2 = 75, gold1 = 45, gold2 = 33 }
levels_mode.level_063_bonus = { name = "bonus", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_063_bonus = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h04" }
levels_fieldappear.level_063_bonus = { field_appear = { { 8, 0 } } }
levels_ver.level_063_bonus = { { el = 201, add = 0, flag = { 0, 0 }, max_num = 3, scens_num = 1, scens = { { 10000, 10001, 10 } } }, { el = 101, add = 0, flag = { 0, 0 }, max_num = 4, scens_num = 1, scens = { { 10000, 10001, 20 } } }, { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_063_bonus = { { type = 3, num = 0 } }
levels_timer.level_063_bonus = { ttime1 = 55, ttime2 = 100 }
levels_mode.level_064_gold_tile = { name = "gold", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_064_gold_tile = { num = 6, skin = { 1, 2, 3, 4, 5, 6 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h04" }
levels_fieldappear.level_064_gold_tile = { field_appear = { { 2, 5 } } }
levels_ver.level_064_gold_tile = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } }, { el = 800, add = 1, flag = { 0, 0 }, max_num = 3, scens_num = 2, scens = { { 3, 6, 0, 0 }, { 1, 2, 40, 1 } } } }
levels_task.level_064_gold_tile = { { type = 0, num = 34 } }
levels_timer.level_064_gold_tile = { ttime1 = 80, ttime2 = 69, gold1 = 49, gold2 = 33 }
levels_mode.level_065_gold_phoenix = { name = "gold", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_065_gold_phoenix = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h05" }
levels_fieldappear.level_065_gold_phoenix = { field_appear = { { 2, 5 } } }
levels_ver.level_065_gold_phoenix = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } }, { el = 800, add = 1, flag = { 0, 0 }, max_num = 3, scens_num = 2, scens = { { 3, 6, 0, 0 }, { 1, 2, 40, 1 } } } }
levels_task.level_065_gold_phoenix = { { type = 4, num = 32 } }
levels_timer.level_065_gold_phoenix = { ttime1 = 150, ttime2 = 73, gold1 = 46, gold2 = 33 }
levels_mode.level_066_flower = { name = "crash", back = "g_back_flower", back_scenario = 2, music = "music_level" }
levels_chips.level_066_flower = { num = 6, skin = { 1, 2, 3, 4, 5, 6 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h05" }
levels_fieldappear.level_066_flower = { field_appear = { { 3, 5 } } }
levels_ver.level_066_flower = { { el = 300, add = 0, flag = { 0, 0 }, max_num = 2, scens_num = 2, scens = { { 3, 6, 0 }, { 1, 2, 6 } } }, { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_066_flower = { { type = 10, num = 15 } }
levels_timer.level_066_flower = { ttime1 = 280, ttime2 = 75, gold1 = 45, gold2 = 33 }
levels_mode.level_067_laureal = { name = "object", back = "g_back_laureal", back_scenario = 5, music = "music_level" }
levels_chips.level_067_laureal = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h05" }
levels_fieldappear.level_067_laureal = { field_appear = { { 8, 5 } } }
levels_ver.level_067_laureal = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_067_laureal = { { type = 11, num = 2 } }
levels_timer.level_067_laureal = { ttime1 = 130, ttime2 = 74, gold1 = 46, gold2 = 33 }
levels_mode.level_068_heart = { name = "weapon", back = "g_back_heart", back_scenario = 4, music = "music_level" }
levels_chips.level_068_heart = { num = 6, skin = { 1, 2, 3, 4, 5, 6 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h05" }
levels_fieldappear.level_068_heart = { field_appear = { { 8, 1 } } }
levels_ver.level_068_heart = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } }, { el = 800, add = 1, flag = { 0, 0 }, max_num = 3, scens_num = 2, scens = { { 3, 6, 0, 0 }, { 1, 2, 40, 1 } } } }
levels_task.level_068_heart = { { type = 9, num = 8 } }
levels_timer.level_068_heart = { ttime1 = 350, ttime2 = 74, gold1 = 46, gold2 = 33 }
levels_mode.level_069_gold_tile = { name = "gold", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_069_gold_tile = { num = 6, skin = { 1, 2, 3, 4, 5, 6 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h05" }
levels_fieldappear.level_069_gold_tile = { field_appear = { { 8, 5 } } }
levels_ver.level_069_gold_tile = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } }, { el = 900, add = 0, flag = { 0, 0 }, max_num = 2, scens_num = 2, scens = { { 5, 8, 0, 0 }, { 1, 2, 30, 1 } } } }
levels_task.level_069_gold_tile = { { type = 0, num = 35 } }
levels_timer.level_069_gold_tile = { ttime1 = 90, ttime2 = 73, gold1 = 47, gold2 = 33 }
levels_mode.level_070_gold_phoenix = { name = "gold", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_070_gold_phoenix = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h05" }
levels_fieldappear.level_070_gold_phoenix = { field_appear = { { 8, 1 } } }
levels_ver.level_070_gold_phoenix = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_070_gold_phoenix = { { type = 4, num = 32 } }
levels_timer.level_070_gold_phoenix = { ttime1 = 240, ttime2 = 74, gold1 = 45, gold2 = 33 }
levels_mode.level_071_gold_tile = { name = "gold", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_071_gold_tile = { num = 6, skin = { 1, 2, 3, 4, 5, 6 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h05" }
levels_fieldappear.level_071_gold_tile = { field_appear = { { 2, 5 } } }
levels_ver.level_071_gold_tile = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } }, { el = 900, add = 0, flag = { 0, 0 }, max_num = 2, scens_num = 2, scens = { { 5, 8, 0, 0 }, { 1, 2, 30, 1 } } } }
levels_task.level_071_gold_tile = { { type = 0, num = 35 } }
levels_timer.level_071_gold_tile = { ttime1 = 110, ttime2 = 71, gold1 = 48, gold2 = 33 }
levels_mode.level_072_bonus = { name = "bonus", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_072_bonus = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h05" }
levels_fieldappear.level_072_bonus = { field_appear = { { 8, 5 } } }
levels_ver.level_072_bonus = { { el = 201, add = 0, flag = { 0, 0 }, max_num = 3, scens_num = 1, scens = { { 10000, 10001, 10 } } }, { el = 101, add = 0, flag = { 0, 0 }, max_num = 4, scens_num = 1, scens = { { 10000, 10001, 20 } } }, { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_072_bonus = { { type = 3, num = 0 } }
levels_timer.level_072_bonus = { ttime1 = 55, ttime2 = 100 }
levels_mode.level_073_gold_tile = { name = "gold", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_073_gold_tile = { num = 6, skin = { 1, 2, 3, 4, 5, 6 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h05" }
levels_fieldappear.level_073_gold_tile = { field_appear = { { 8, 1 } } }
levels_ver.level_073_gold_tile = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_073_gold_tile = { { type = 0, num = 36 } }
levels_timer.level_073_gold_tile = { ttime1 = 130, ttime2 = 75, gold1 = 45, gold2 = 33 }
levels_mode.level_074_flower = { name = "crash", back = "g_back_flower", back_scenario = 2, music = "music_level" }
levels_chips.level_074_flower = { num = 6, skin = { 1, 2, 3, 4, 5, 6 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h06" }
levels_fieldappear.level_074_flower = { field_appear = { { 8, 5 } } }
levels_ver.level_074_flower = { { el = 300, add = 0, flag = { 0, 0 }, max_num = 2, scens_num = 2, scens = { { 3, 6, 0 }, { 1, 2, 6 } } }, { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_074_flower = { { type = 10, num = 16 } }
levels_timer.level_074_flower = { ttime1 = 240, ttime2 = 75, gold1 = 45, gold2 = 33 }
levels_mode.level_075_gold_gem = { name = "gold", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_075_gold_gem = { num = 5, skin = { 1, 2, 3, 4, 6 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h06" }
levels_fieldappear.level_075_gold_gem = { field_appear = { { 8, 5 } } }
levels_ver.level_075_gold_gem = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } }, { el = 900, add = 0, flag = { 0, 0 }, max_num = 2, scens_num = 2, scens = { { 5, 8, 0, 0 }, { 1, 2, 30, 1 } } } }
levels_task.level_075_gold_gem = { { type = 1, num = 3 } }
levels_timer.level_075_gold_gem = { ttime1 = 270, ttime2 = 73, gold1 = 46, gold2 = 33 }
levels_mode.level_076_laureal = { name = "object", back = "g_back_laureal", back_scenario = 5, music = "music_level" }
levels_chips.level_076_laureal = { num = 5, skin = { 1, 2, 3, 4, 6 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h06" }
levels_fieldappear.level_076_laureal = { field_appear = { { 8, 1 } } }
levels_ver.level_076_laureal = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_076_laureal = { { type = 11, num = 2 } }
levels_timer.level_076_laureal = { ttime1 = 80, ttime2 = 69, gold1 = 50, gold2 = 33 }
levels_mode.level_077_gold_phoenix = { name = "gold", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_077_gold_phoenix = { num = 5, skin = { 1, 2, 3, 4, 6 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h06" }
levels_fieldappear.level_077_gold_phoenix = { field_appear = { { 3, 5 } } }
levels_ver.level_077_gold_phoenix = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_077_gold_phoenix = { { type = 4, num = 31 } }
levels_timer.level_077_gold_phoenix = { ttime1 = 370, ttime2 = 75, gold1 = 45, gold2 = 34 }
levels_mode.level_078_flower = { name = "crash", back = "g_back_flower", back_scenario = 2, music = "music_level" }
levels_chips.level_078_flower = { num = 6, skin = { 1, 2, 3, 4, 5, 6 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h06" }
levels_fieldappear.level_078_flower = { field_appear = { { 8, 0 } } }
levels_ver.level_078_flower = { { el = 300, add = 0, flag = { 0, 0 }, max_num = 2, scens_num = 2, scens = { { 3, 6, 0 }, { 1, 2, 6 } } }, { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } }, { el = 301, add = 0, flag = { 0, 0 }, max_num = 3, scens_num = 2, scens = { { 4, 7, 0, 0 }, { 1, 2, 30, 1 } } } }
levels_task.level_078_flower = { { type = 10, num = 16 } }
levels_timer.level_078_flower = { ttime1 = 260, ttime2 = 73, gold1 = 46, gold2 = 33 }
levels_mode.level_079_gold_gem = { name = "gold", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_079_gold_gem = { num = 5, skin = { 1, 2, 3, 4, 6 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h06" }
levels_fieldappear.level_079_gold_gem = { field_appear = { { 8, 5 } } }
levels_ver.level_079_gold_gem = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_079_gold_gem = { { type = 1, num = 3 } }
levels_timer.level_079_gold_gem = { ttime1 = 170, ttime2 = 72, gold1 = 47, gold2 = 33 }
levels_mode.level_080_flower = { name = "crash", back = "g_back_flower", back_scenario = 2, music = "music_level" }
levels_chips.level_080_flower = { num = 6, skin = { 1, 2, 3, 4, 5, 6 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h06" }
levels_fieldappear.level_080_flower = { field_appear = { { 8, 1 } } }
levels_ver.level_080_flower = { { el = 300, add = 0, flag = { 0, 0 }, max_num = 2, scens_num = 2, scens = { { 3, 6, 0 }, { 1, 2, 6 } } }, { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_080_flower = { { type = 10, num = 16 } }
levels_timer.level_080_flower = { ttime1 = 210, ttime2 = 74, gold1 = 46, gold2 = 33 }
levels_mode.level_081_bonus = { name = "bonus", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_081_bonus = { num = 5, skin = { 1, 2, 3, 4, 6 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h06" }
levels_fieldappear.level_081_bonus = { field_appear = { { 8, 5 } } }
levels_ver.level_081_bonus = { { el = 201, add = 0, flag = { 0, 0 }, max_num = 3, scens_num = 1, scens = { { 10000, 10001, 10 } } }, { el = 101, add = 0, flag = { 0, 0 }, max_num = 4, scens_num = 1, scens = { { 10000, 10001, 20 } } }, { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_081_bonus = { { type = 3, num = 0 } }
levels_timer.level_081_bonus = { ttime1 = 60, ttime2 = 100 }
levels_mode.level_082_flower = { name = "crash", back = "g_back_flower", back_scenario = 2, music = "music_level" }
levels_chips.level_082_flower = { num = 6, skin = { 1, 2, 3, 4, 5, 6 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h06" }
levels_fieldappear.level_082_flower = { field_appear = { { 8, 5 } } }
levels_ver.level_082_flower = { { el = 300, add = 0, flag = { 0, 0 }, max_num = 2, scens_num = 2, scens = { { 3, 6, 0 }, { 1, 2, 6 } } }, { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_082_flower = { { type = 10, num = 16 } }
levels_timer.level_082_flower = { ttime1 = 310, ttime2 = 75, gold1 = 45, gold2 = 33 }
levels_mode.level_083_gold_gem = { name = "gold", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_083_gold_gem = { num = 5, skin = { 1, 2, 3, 4, 6 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h06" }
levels_fieldappear.level_083_gold_gem = { field_appear = { { 8, 0 } } }
levels_ver.level_083_gold_gem = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_083_gold_gem = { { type = 1, num = 3 } }
levels_timer.level_083_gold_gem = { ttime1 = 270, ttime2 = 74, gold1 = 45, gold2 = 33 }
levels_mode.level_084_gold_tile = { name = "gold", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_084_gold_tile = { num = 6, skin = { 1, 2, 3, 4, 5, 6 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h06" }
levels_fieldappear.level_084_gold_tile = { field_appear = { { 2, 5 } } }
levels_ver.level_084_gold_tile = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } }, { el = 301, add = 0, flag = { 0, 0 }, max_num = 3, scens_num = 2, scens = { { 4, 7, 0, 0 }, { 1, 2, 30, 1 } } } }
levels_task.level_084_gold_tile = { { type = 0, num = 38 } }
levels_timer.level_084_gold_tile = { ttime1 = 80, ttime2 = 71, gold1 = 48, gold2 = 32 }
levels_mode.level_085_gold_gem = { name = "gold", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_085_gold_gem = { num = 5, skin = { 1, 2, 3, 4, 6 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h06" }
levels_fieldappear.level_085_gold_gem = { field_appear = { { 3, 5 } } }
levels_ver.level_085_gold_gem = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_085_gold_gem = { { type = 1, num = 3 } }
levels_timer.level_085_gold_gem = { ttime1 = 150, ttime2 = 73, gold1 = 47, gold2 = 33 }
levels_mode.level_086_laureal = { name = "object", back = "g_back_laureal", back_scenario = 5, music = "music_level" }
levels_chips.level_086_laureal = { num = 5, skin = { 1, 2, 3, 4, 6 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h06" }
levels_fieldappear.level_086_laureal = { field_appear = { { 2, 5 } } }
levels_ver.level_086_laureal = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_086_laureal = { { type = 11, num = 2 } }
levels_timer.level_086_laureal = { ttime1 = 360, ttime2 = 75, gold1 = 45, gold2 = 33 }
levels_mode.level_087_gold_gem = { name = "gold", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_087_gold_gem = { num = 5, skin = { 1, 2, 3, 4, 6 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h06" }
levels_fieldappear.level_087_gold_gem = { field_appear = { { 8, 5 } } }
levels_ver.level_087_gold_gem = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_087_gold_gem = { { type = 1, num = 2 } }
levels_timer.level_087_gold_gem = { ttime1 = 120, ttime2 = 74, gold1 = 46, gold2 = 33 }
levels_mode.level_088_gold_phoenix = { name = "gold", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_088_gold_phoenix = { num = 5, skin = { 1, 2, 3, 4, 6 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h06" }
levels_fieldappear.level_088_gold_phoenix = { field_appear = { { 8, 0 } } }
levels_ver.level_088_gold_phoenix = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_088_gold_phoenix = { { type = 4, num = 26 } }
levels_timer.level_088_gold_phoenix = { ttime1 = 220, ttime2 = 75, gold1 = 45, gold2 = 33 }
levels_mode.level_089_flower = { name = "crash", back = "g_back_flower", back_scenario = 2, music = "music_level" }
levels_chips.level_089_flower = { num = 6, skin = { 1, 2, 3, 4, 5, 6 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h06" }
levels_fieldappear.level_089_flower = { field_appear = { { 8, 5 } } }
levels_ver.level_089_flower = { { el = 300, add = 0, flag = { 0, 0 }, max_num = 2, scens_num = 2, scens = { { 3, 6, 0 }, { 1, 2, 6 } } }, { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_089_flower = { { type = 10, num = 17 } }
levels_timer.level_089_flower = { ttime1 = 420, ttime2 = 74, gold1 = 46, gold2 = 33 }
levels_mode.level_090_bonus = { name = "bonus", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_090_bonus = { num = 5, skin = { 1, 2, 3, 4, 6 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h06" }
levels_fieldappear.level_090_bonus = { field_appear = { { 8, 5 } } }
levels_ver.level_090_bonus = { { el = 201, add = 0, flag = { 0, 0 }, max_num = 3, scens_num = 1, scens = { { 10000, 10001, 10 } } }, { el = 101, add = 0, flag = { 0, 0 }, max_num = 4, scens_num = 1, scens = { { 10000, 10001, 20 } } }, { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_090_bonus = { { type = 3, num = 0 } }
levels_timer.level_090_bonus = { ttime1 = 60, ttime2 = 100 }
levels_mode.level_091_heart = { name = "weapon", back = "g_back_heart", back_scenario = 4, music = "music_level" }
levels_chips.level_091_heart = { num = 6, skin = { 1, 2, 3, 4, 5, 6 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h06" }
levels_fieldappear.level_091_heart = { field_appear = { { 8, 1 } } }
levels_ver.level_091_heart = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_091_heart = { { type = 9, num = 10 } }
levels_timer.level_091_heart = { ttime1 = 410, ttime2 = 75, gold1 = 45, gold2 = 33 }
levels_mode.level_092_laureal = { name = "object", back = "g_back_laureal", back_scenario = 5, music = "music_level" }
levels_chips.level_092_laureal = { num = 5, skin = { 1, 2, 3, 4, 6 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h06" }
levels_fieldappear.level_092_laureal = { field_appear = { { 8, 1 } } }
levels_ver.level_092_laureal = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_092_laureal = { { type = 11, num = 2 } }
levels_timer.level_092_laureal = { ttime1 = 500, ttime2 = 74, gold1 = 45, gold2 = 33 }
levels_mode.level_093_gold_phoenix = { name = "gold", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_093_gold_phoenix = { num = 5, skin = { 1, 2, 3, 4, 7 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h07" }
levels_fieldappear.level_093_gold_phoenix = { field_appear = { { 8, 1 } } }
levels_ver.level_093_gold_phoenix = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_093_gold_phoenix = { { type = 4, num = 36 } }
levels_timer.level_093_gold_phoenix = { ttime1 = 200, ttime2 = 72, gold1 = 47, gold2 = 33 }
levels_mode.level_094_gold_gem = { name = "gold", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_094_gold_gem = { num = 5, skin = { 1, 2, 3, 4, 7 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h07" }
levels_fieldappear.level_094_gold_gem = { field_appear = { { 8, 1 } } }
levels_ver.level_094_gold_gem = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } }, { el = 800, add = 1, flag = { 0, 0 }, max_num = 3, scens_num = 2, scens = { { 3, 6, 0, 0 }, { 1, 2, 40, 1 } } }, { el = 900, add = 0, flag = { 0, 0 }, max_num = 2, scens_num = 2, scens = { { 5, 8, 0, 0 }, { 1, 2, 30, 1 } } } }
levels_task.level_094_gold_gem = { { type = 1, num = 3 } }
levels_timer.level_094_gold_gem = { ttime1 = 250, ttime2 = 75, gold1 = 45, gold2 = 33 }
levels_mode.level_095_gold_tile = { name = "gold", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_095_gold_tile = { num = 6, skin = { 1, 2, 3, 4, 5, 7 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h07" }
levels_fieldappear.level_095_gold_tile = { field_appear = { { 2, 5 } } }
levels_ver.level_095_gold_tile = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } }, { el = 800, add = 1, flag = { 0, 0 }, max_num = 3, scens_num = 2, scens = { { 3, 6, 0, 0 }, { 1, 2, 40, 1 } } } }
levels_task.level_095_gold_tile = { { type = 0, num = 40 } }
levels_timer.level_095_gold_tile = { ttime1 = 100, ttime2 = 68, gold1 = 50, gold2 = 33 }
levels_mode.level_096_gold_gem = { name = "gold", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_096_gold_gem = { num = 5, skin = { 1, 2, 3, 4, 7 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h07" }
levels_fieldappear.level_096_gold_gem = { field_appear = { { 8, 5 } } }
levels_ver.level_096_gold_gem = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } }, { el = 800, add = 1, flag = { 0, 0 }, max_num = 3, scens_num = 2, scens = { { 3, 6, 0, 0 }, { 1, 2, 40, 1 } } } }
levels_task.level_096_gold_gem = { { type = 1, num = 3 } }
levels_timer.level_096_gold_gem = { ttime1 = 250, ttime2 = 73, gold1 = 46, gold2 = 33 }
levels_mode.level_097_laureal = { name = "object", back = "g_back_laureal", back_scenario = 5, music = "music_level" }
levels_chips.level_097_laureal = { num = 5, skin = { 1, 2, 3, 4, 7 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h07" }
levels_fieldappear.level_097_laureal = { field_appear = { { 8, 5 } } }
levels_ver.level_097_laureal = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_097_laureal = { { type = 11, num = 2 } }
levels_timer.level_097_laureal = { ttime1 = 170, ttime2 = 73, gold1 = 46, gold2 = 33 }
levels_mode.level_098_gold_tile = { name = "gold", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_098_gold_tile = { num = 6, skin = { 1, 2, 3, 4, 5, 7 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h07" }
levels_fieldappear.level_098_gold_tile = { field_appear = { { 3, 5 } } }
levels_ver.level_098_gold_tile = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_098_gold_tile = { { type = 0, num = 38 } }
levels_timer.level_098_gold_tile = { ttime1 = 170, ttime2 = 75, gold1 = 45, gold2 = 33 }
levels_mode.level_099_bonus = { name = "bonus", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_099_bonus = { num = 5, skin = { 1, 2, 3, 4, 7 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h07" }
levels_fieldappear.level_099_bonus = { field_appear = { { 8, 5 } } }
levels_ver.level_099_bonus = { { el = 201, add = 0, flag = { 0, 0 }, max_num = 3, scens_num = 1, scens = { { 10000, 10001, 10 } } }, { el = 101, add = 0, flag = { 0, 0 }, max_num = 4, scens_num = 1, scens = { { 10000, 10001, 20 } } }, { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_099_bonus = { { type = 3, num = 0 } }
levels_timer.level_099_bonus = { ttime1 = 65, ttime2 = 100 }
levels_mode.level_100_gold_tile = { name = "gold", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_100_gold_tile = { num = 6, skin = { 1, 2, 3, 4, 5, 7 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h07" }
levels_fieldappear.level_100_gold_tile = { field_appear = { { 3, 5 } } }
levels_ver.level_100_gold_tile = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_100_gold_tile = { { type = 0, num = 37 } }
levels_timer.level_100_gold_tile = { ttime1 = 120, ttime2 = 74, gold1 = 46, gold2 = 33 }
levels_mode.level_extra_n_01 = { name = "shell", back = "g_back_flower", back_scenario = 2, music = "music_level" }
levels_chips.level_extra_n_01 = { num = 4, skin = { 1, 2, 3, 4 }, hero_1 = "h01", hero_2 = "h02" }
levels_fieldappear.level_extra_n_01 = { field_appear = { { 8, 5 } } }
levels_ver.level_extra_n_01 = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_extra_n_01 = { { type = 14, num = 1 } }
levels_timer.level_extra_n_01 = { ttime1 = 140, ttime2 = 72, gold1 = 47, gold2 = 33 }
levels_mode.level_extra_n_02 = { name = "shell", back = "g_back_laureal", back_scenario = 5, music = "music_level" }
levels_chips.level_extra_n_02 = { num = 4, skin = { 1, 2, 3, 4 }, hero_1 = "h01", hero_2 = "h02" }
levels_fieldappear.level_extra_n_02 = { field_appear = { { 8, 5 } } }
levels_ver.level_extra_n_02 = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_extra_n_02 = { { type = 14, num = 1 } }
levels_timer.level_extra_n_02 = { ttime1 = 160, ttime2 = 75, gold1 = 45, gold2 = 33 }
levels_mode.level_extra_n_03 = { name = "shell", back = "g_back_heart", back_scenario = 4, music = "music_level" }
levels_chips.level_extra_n_03 = { num = 4, skin = { 1, 2, 3, 4 }, hero_1 = "h01", hero_2 = "h02" }
levels_fieldappear.level_extra_n_03 = { field_appear = { { 8, 5 } } }
levels_ver.level_extra_n_03 = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_extra_n_03 = { { type = 14, num = 1 } }
levels_timer.level_extra_n_03 = { ttime1 = 170, ttime2 = 72, gold1 = 47, gold2 = 33 }
levels_mode.level_extra_n_04 = { name = "shell", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_extra_n_04 = { num = 4, skin = { 1, 2, 3, 4 }, hero_1 = "h01", hero_2 = "h02" }
levels_fieldappear.level_extra_n_04 = { field_appear = { { 8, 5 } } }
levels_ver.level_extra_n_04 = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_extra_n_04 = { { type = 14, num = 1 } }
levels_timer.level_extra_n_04 = { ttime1 = 190, ttime2 = 74, gold1 = 46, gold2 = 33 }
levels_mode.level_extra_n_05 = { name = "shell", back = "g_back_flower", back_scenario = 2, music = "music_level" }
levels_chips.level_extra_n_05 = { num = 4, skin = { 1, 2, 3, 4 }, hero_1 = "h01", hero_2 = "h02" }
levels_fieldappear.level_extra_n_05 = { field_appear = { { 8, 5 } } }
levels_ver.level_extra_n_05 = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_extra_n_05 = { { type = 14, num = 1 } }
levels_timer.level_extra_n_05 = { ttime1 = 170, ttime2 = 73, gold1 = 46, gold2 = 33 }
levels_mode.level_extra_n_06 = { name = "shell", back = "g_back_laureal", back_scenario = 5, music = "music_level" }
levels_chips.level_extra_n_06 = { num = 4, skin = { 1, 2, 3, 4 }, hero_1 = "h01", hero_2 = "h02" }
levels_fieldappear.level_extra_n_06 = { field_appear = { { 8, 5 } } }
levels_ver.level_extra_n_06 = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_extra_n_06 = { { type = 14, num = 1 } }
levels_timer.level_extra_n_06 = { ttime1 = 180, ttime2 = 73, gold1 = 46, gold2 = 33 }
levels_mode.level_extra_n_07 = { name = "shell", back = "g_back_heart", back_scenario = 4, music = "music_level" }
levels_chips.level_extra_n_07 = { num = 4, skin = { 1, 2, 3, 4 }, hero_1 = "h01", hero_2 = "h02" }
levels_fieldappear.level_extra_n_07 = { field_appear = { { 8, 5 } } }
levels_ver.level_extra_n_07 = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_extra_n_07 = { { type = 14, num = 1 } }
levels_timer.level_extra_n_07 = { ttime1 = 150, ttime2 = 74, gold1 = 46, gold2 = 34 }
levels_mode.level_extra_n_08 = { name = "shell", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_extra_n_08 = { num = 4, skin = { 1, 2, 3, 4 }, hero_1 = "h01", hero_2 = "h02" }
levels_fieldappear.level_extra_n_08 = { field_appear = { { 8, 5 } } }
levels_ver.level_extra_n_08 = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_extra_n_08 = { { type = 14, num = 1 } }
levels_timer.level_extra_n_08 = { ttime1 = 190, ttime2 = 74, gold1 = 46, gold2 = 33 }
levels_mode.level_extra_n_09 = { name = "shell", back = "g_back_flower", back_scenario = 2, music = "music_level" }
levels_chips.level_extra_n_09 = { num = 4, skin = { 1, 2, 3, 4 }, hero_1 = "h01", hero_2 = "h02" }
levels_fieldappear.level_extra_n_09 = { field_appear = { { 8, 5 } } }
levels_ver.level_extra_n_09 = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_extra_n_09 = { { type = 14, num = 1 } }
levels_timer.level_extra_n_09 = { ttime1 = 200, ttime2 = 74, gold1 = 45, gold2 = 33 }
levels_mode.level_extra_2_01 = { name = "puzzle", back = "g_back_crystal", back_scenario = 1, music = "music_level" }
levels_chips.level_extra_2_01 = { num = 3, skin = { 1, 2, 3 } }
levels_fieldappear.level_extra_2_01 = { field_appear = { { 8, 5 } } }
levels_task.level_extra_2_01 = { { type = 12, num = 1 } }
levels_timer.level_extra_2_01 = { ttime1 = 600 }
levels_mode.level_extra_2_02 = { name = "puzzle", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_extra_2_02 = { num = 3, skin = { 1, 2, 3 } }
levels_fieldappear.level_extra_2_02 = { field_appear = { { 8, 5 } } }
levels_task.level_extra_2_02 = { { type = 12, num = 1 } }
levels_timer.level_extra_2_02 = { ttime1 = 600 }
levels_mode.level_extra_2_03 = { name = "puzzle", back = "g_back_crystal", back_scenario = 1, music = "music_level" }
levels_chips.level_extra_2_03 = { num = 3, skin = { 1, 2, 3 } }
levels_fieldappear.level_extra_2_03 = { field_appear = { { 8, 5 } } }
levels_task.level_extra_2_03 = { { type = 12, num = 2 } }
levels_timer.level_extra_2_03 = { ttime1 = 600 }
levels_mode.level_extra_2_04 = { name = "puzzle", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_extra_2_04 = { num = 3, skin = { 1, 2, 3 } }
levels_fieldappear.level_extra_2_04 = { field_appear = { { 8, 5 } } }
levels_task.level_extra_2_04 = { { type = 12, num = 2 } }
levels_timer.level_extra_2_04 = { ttime1 = 600 }
levels_mode.level_extra_2_05 = { name = "puzzle", back = "g_back_crystal", back_scenario = 1, music = "music_level" }
levels_chips.level_extra_2_05 = { num = 4, skin = { 1, 2, 3, 4 } }
levels_fieldappear.level_extra_2_05 = { field_appear = { { 8, 5 } } }
levels_task.level_extra_2_05 = { { type = 12, num = 2 } }
levels_timer.level_extra_2_05 = { ttime1 = 600 }
levels_mode.level_extra_2_06 = { name = "puzzle", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_extra_2_06 = { num = 4, skin = { 1, 2, 3, 4 } }
levels_fieldappear.level_extra_2_06 = { field_appear = { { 8, 5 } } }
levels_task.level_extra_2_06 = { { type = 12, num = 2 } }
levels_timer.level_extra_2_06 = { ttime1 = 600 }
levels_mode.level_extra_2_07 = { name = "puzzle", back = "g_back_crystal", back_scenario = 1, music = "music_level" }
levels_chips.level_extra_2_07 = { num = 4, skin = { 1, 2, 3, 4 } }
levels_fieldappear.level_extra_2_07 = { field_appear = { { 8, 5 } } }
levels_task.level_extra_2_07 = { { type = 12, num = 3 } }
levels_timer.level_extra_2_07 = { ttime1 = 600 }
levels_mode.level_extra_2_08 = { name = "puzzle", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_extra_2_08 = { num = 4, skin = { 1, 2, 3, 4 } }
levels_fieldappear.level_extra_2_08 = { field_appear = { { 8, 5 } } }
levels_task.level_extra_2_08 = { { type = 12, num = 3 } }
levels_timer.level_extra_2_08 = { ttime1 = 600 }
levels_mode.level_extra_2_09 = { name = "puzzle", back = "g_back_crystal", back_scenario = 1, music = "music_level" }
levels_chips.level_extra_2_09 = { num = 4, skin = { 1, 2, 3, 4 } }
levels_fieldappear.level_extra_2_09 = { field_appear = { { 8, 5 } } }
levels_task.level_extra_2_09 = { { type = 12, num = 3 } }
levels_timer.level_extra_2_09 = { ttime1 = 600 }
levels_mode.level_gx_01 = { name = "crystal", back = "g_back_crystal", back_scenario = 1, music = "music_level" }
levels_chips.level_gx_01 = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h04" }
levels_fieldappear.level_gx_01 = { field_appear = { { 8, 5 } } }
levels_ver.level_gx_01 = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } }, { el = 900, add = 0, flag = { 0, 0 }, max_num = 2, scens_num = 2, scens = { { 5, 8, 0, 0 }, { 1, 2, 30, 1 } } } }
levels_task.level_gx_01 = { { type = 13, num = 14 } }
levels_timer.level_gx_01 = { ttime1 = 110, ttime2 = 72, gold1 = 47, gold2 = 33 }
levels_mode.level_gx_02 = { name = "crystal", back = "g_back_heart", back_scenario = 4, music = "music_level" }
levels_chips.level_gx_02 = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h04" }
levels_fieldappear.level_gx_02 = { field_appear = { { 8, 5 } } }
levels_ver.level_gx_02 = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } }, { el = 900, add = 0, flag = { 0, 0 }, max_num = 2, scens_num = 2, scens = { { 5, 8, 0, 0 }, { 1, 2, 30, 1 } } } }
levels_task.level_gx_02 = { { type = 13, num = 13 } }
levels_timer.level_gx_02 = { ttime1 = 110, ttime2 = 71, gold1 = 48, gold2 = 33 }
levels_mode.level_gx_03 = { name = "crystal", back = "g_back_flower", back_scenario = 2, music = "music_level" }
levels_chips.level_gx_03 = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h04" }
levels_fieldappear.level_gx_03 = { field_appear = { { 8, 5 } } }
levels_ver.level_gx_03 = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } }, { el = 900, add = 0, flag = { 0, 0 }, max_num = 2, scens_num = 2, scens = { { 5, 8, 0, 0 }, { 1, 2, 30, 1 } } } }
levels_task.level_gx_03 = { { type = 13, num = 12 } }
levels_timer.level_gx_03 = { ttime1 = 140, ttime2 = 73, gold1 = 47, gold2 = 33 }
levels_mode.level_gx_04 = { name = "crystal", back = "g_back_laureal", back_scenario = 5, music = "music_level" }
levels_chips.level_gx_04 = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h04" }
levels_fieldappear.level_gx_04 = { field_appear = { { 8, 5 } } }
levels_ver.level_gx_04 = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } }, { el = 900, add = 0, flag = { 0, 0 }, max_num = 2, scens_num = 2, scens = { { 5, 8, 0, 0 }, { 1, 2, 30, 1 } } } }
levels_task.level_gx_04 = { { type = 13, num = 14 } }
levels_timer.level_gx_04 = { ttime1 = 150, ttime2 = 71, gold1 = 48, gold2 = 33 }
levels_mode.level_gx_05 = { name = "crystal", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_gx_05 = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h04" }
levels_fieldappear.level_gx_05 = { field_appear = { { 8, 5 } } }
levels_ver.level_gx_05 = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } }, { el = 900, add = 0, flag = { 0, 0 }, max_num = 2, scens_num = 2, scens = { { 5, 8, 0, 0 }, { 1, 2, 30, 1 } } } }
levels_task.level_gx_05 = { { type = 13, num = 13 } }
levels_timer.level_gx_05 = { ttime1 = 130, ttime2 = 73, gold1 = 47, gold2 = 33 }
levels_mode.level_gx_06 = { name = "crystal", back = "g_back_crystal", back_scenario = 1, music = "music_level" }
levels_chips.level_gx_06 = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h04" }
levels_fieldappear.level_gx_06 = { field_appear = { { 8, 5 } } }
levels_ver.level_gx_06 = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_gx_06 = { { type = 13, num = 12 } }
levels_timer.level_gx_06 = { ttime1 = 250, ttime2 = 75, gold1 = 45, gold2 = 33 }
levels_mode.level_gx_07 = { name = "crystal", back = "g_back_heart", back_scenario = 4, music = "music_level" }
levels_chips.level_gx_07 = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h04" }
levels_fieldappear.level_gx_07 = { field_appear = { { 8, 5 } } }
levels_ver.level_gx_07 = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_gx_07 = { { type = 13, num = 12 } }
levels_timer.level_gx_07 = { ttime1 = 140, ttime2 = 73, gold1 = 46, gold2 = 33 }
levels_mode.level_gx_08 = { name = "crystal", back = "g_back_flower", back_scenario = 2, music = "music_level" }
levels_chips.level_gx_08 = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h04" }
levels_fieldappear.level_gx_08 = { field_appear = { { 8, 5 } } }
levels_ver.level_gx_08 = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } }, { el = 301, add = 0, flag = { 0, 0 }, max_num = 3, scens_num = 2, scens = { { 4, 7, 0, 0 }, { 1, 2, 30, 1 } } }, { el = 800, add = 1, flag = { 0, 0 }, max_num = 3, scens_num = 2, scens = { { 3, 6, 0, 0 }, { 1, 2, 40, 1 } } } }
levels_task.level_gx_08 = { { type = 13, num = 9 } }
levels_timer.level_gx_08 = { ttime1 = 110, ttime2 = 70, gold1 = 48, gold2 = 33 }
levels_mode.level_gx_09 = { name = "crystal", back = "g_back_laureal", back_scenario = 5, music = "music_level" }
levels_chips.level_gx_09 = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h04" }
levels_fieldappear.level_gx_09 = { field_appear = { { 8, 5 } } }
levels_ver.level_gx_09 = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } }, { el = 301, add = 0, flag = { 0, 0 }, max_num = 3, scens_num = 2, scens = { { 4, 7, 0, 0 }, { 1, 2, 30, 1 } } } }
levels_task.level_gx_09 = { { type = 13, num = 12 } }
levels_timer.level_gx_09 = { ttime1 = 170, ttime2 = 72, gold1 = 47, gold2 = 33 }
levels_mode.level_gx_10 = { name = "crystal", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_gx_10 = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h04" }
levels_fieldappear.level_gx_10 = { field_appear = { { 8, 5 } } }
levels_ver.level_gx_10 = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_gx_10 = { { type = 13, num = 14 } }
levels_timer.level_gx_10 = { ttime1 = 180, ttime2 = 73, gold1 = 46, gold2 = 33 }
levels_mode.level_gx_11 = { name = "crystal", back = "g_back_crystal", back_scenario = 1, music = "music_level" }
levels_chips.level_gx_11 = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h04" }
levels_fieldappear.level_gx_11 = { field_appear = { { 8, 5 } } }
levels_ver.level_gx_11 = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_gx_11 = { { type = 13, num = 12 } }
levels_timer.level_gx_11 = { ttime1 = 130, ttime2 = 74, gold1 = 45, gold2 = 33 }
levels_mode.level_gx_12 = { name = "crystal", back = "g_back_heart", back_scenario = 4, music = "music_level" }
levels_chips.level_gx_12 = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h04" }
levels_fieldappear.level_gx_12 = { field_appear = { { 8, 5 } } }
levels_ver.level_gx_12 = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_gx_12 = { { type = 13, num = 12 } }
levels_timer.level_gx_12 = { ttime1 = 170, ttime2 = 74, gold1 = 46, gold2 = 33 }
levels_mode.level_gx_13 = { name = "crystal", back = "g_back_flower", back_scenario = 2, music = "music_level" }
levels_chips.level_gx_13 = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h04" }
levels_fieldappear.level_gx_13 = { field_appear = { { 8, 5 } } }
levels_ver.level_gx_13 = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } }, { el = 900, add = 0, flag = { 0, 0 }, max_num = 2, scens_num = 2, scens = { { 5, 8, 0, 0 }, { 1, 2, 30, 1 } } } }
levels_task.level_gx_13 = { { type = 13, num = 8 } }
levels_timer.level_gx_13 = { ttime1 = 100, ttime2 = 72, gold1 = 47, gold2 = 33 }
levels_mode.level_gx_14 = { name = "crystal", back = "g_back_laureal", back_scenario = 5, music = "music_level" }
levels_chips.level_gx_14 = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h04" }
levels_fieldappear.level_gx_14 = { field_appear = { { 8, 5 } } }
levels_ver.level_gx_14 = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } }, { el = 800, add = 1, flag = { 0, 0 }, max_num = 3, scens_num = 2, scens = { { 3, 6, 0, 0 }, { 1, 2, 40, 1 } } } }
levels_task.level_gx_14 = { { type = 13, num = 8 } }
levels_timer.level_gx_14 = { ttime1 = 170, ttime2 = 75, gold1 = 44, gold2 = 33 }
levels_mode.level_gx_15 = { name = "crystal", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_gx_15 = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h04" }
levels_fieldappear.level_gx_15 = { field_appear = { { 8, 5 } } }
levels_ver.level_gx_15 = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_gx_15 = { { type = 13, num = 8 } }
levels_timer.level_gx_15 = { ttime1 = 120, ttime2 = 72, gold1 = 47, gold2 = 33 }
levels_mode.level_gx_16 = { name = "crystal", back = "g_back_crystal", back_scenario = 1, music = "music_level" }
levels_chips.level_gx_16 = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h04" }
levels_fieldappear.level_gx_16 = { field_appear = { { 8, 5 } } }
levels_ver.level_gx_16 = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } }, { el = 301, add = 0, flag = { 0, 0 }, max_num = 3, scens_num = 2, scens = { { 4, 7, 0, 0 }, { 1, 2, 30, 1 } } } }
levels_task.level_gx_16 = { { type = 13, num = 8 } }
levels_timer.level_gx_16 = { ttime1 = 220, ttime2 = 75, gold1 = 45, gold2 = 33 }
levels_mode.level_gx_17 = { name = "crystal", back = "g_back_heart", back_scenario = 4, music = "music_level" }
levels_chips.level_gx_17 = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h04" }
levels_fieldappear.level_gx_17 = { field_appear = { { 8, 5 } } }
levels_ver.level_gx_17 = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } }, { el = 800, add = 1, flag = { 0, 0 }, max_num = 3, scens_num = 2, scens = { { 3, 6, 0, 0 }, { 1, 2, 40, 1 } } }, { el = 900, add = 0, flag = { 0, 0 }, max_num = 2, scens_num = 2, scens = { { 5, 8, 0, 0 }, { 1, 2, 30, 1 } } } }
levels_task.level_gx_17 = { { type = 13, num = 9 } }
levels_timer.level_gx_17 = { ttime1 = 210, ttime2 = 74, gold1 = 46, gold2 = 33 }
levels_mode.level_gx_18 = { name = "crystal", back = "g_back_flower", back_scenario = 2, music = "music_level" }
levels_chips.level_gx_18 = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h04" }
levels_fieldappear.level_gx_18 = { field_appear = { { 8, 5 } } }
levels_ver.level_gx_18 = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } }, { el = 301, add = 0, flag = { 0, 0 }, max_num = 3, scens_num = 2, scens = { { 4, 7, 0, 0 }, { 1, 2, 30, 1 } } }, { el = 800, add = 1, flag = { 0, 0 }, max_num = 3, scens_num = 2, scens = { { 3, 6, 0, 0 }, { 1, 2, 40, 1 } } } }
levels_task.level_gx_18 = { { type = 13, num = 9 } }
levels_timer.level_gx_18 = { ttime1 = 140, ttime2 = 72, gold1 = 47, gold2 = 33 }
levels_mode.level_gx_19 = { name = "crystal", back = "g_back_laureal", back_scenario = 5, music = "music_level" }
levels_chips.level_gx_19 = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h04" }
levels_fieldappear.level_gx_19 = { field_appear = { { 8, 5 } } }
levels_ver.level_gx_19 = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } }, { el = 800, add = 1, flag = { 0, 0 }, max_num = 3, scens_num = 2, scens = { { 3, 6, 0, 0 }, { 1, 2, 40, 1 } } } }
levels_task.level_gx_19 = { { type = 13, num = 8 } }
levels_timer.level_gx_19 = { ttime1 = 160, ttime2 = 75, gold1 = 45, gold2 = 33 }
levels_mode.level_gx_20 = { name = "crystal", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_gx_20 = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h04" }
levels_fieldappear.level_gx_20 = { field_appear = { { 8, 5 } } }
levels_ver.level_gx_20 = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } }, { el = 301, add = 0, flag = { 0, 0 }, max_num = 3, scens_num = 2, scens = { { 4, 7, 0, 0 }, { 1, 2, 30, 1 } } }, { el = 800, add = 1, flag = { 0, 0 }, max_num = 3, scens_num = 2, scens = { { 3, 6, 0, 0 }, { 1, 2, 40, 1 } } } }
levels_task.level_gx_20 = { { type = 13, num = 9 } }
levels_timer.level_gx_20 = { ttime1 = 130, ttime2 = 70, gold1 = 49, gold2 = 33 }
levels_mode.level_gx_21 = { name = "crystal", back = "g_back_crystal", back_scenario = 1, music = "music_level" }
levels_chips.level_gx_21 = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h04" }
levels_fieldappear.level_gx_21 = { field_appear = { { 8, 5 } } }
levels_ver.level_gx_21 = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } }, { el = 301, add = 0, flag = { 0, 0 }, max_num = 3, scens_num = 2, scens = { { 4, 7, 0, 0 }, { 1, 2, 30, 1 } } } }
levels_task.level_gx_21 = { { type = 13, num = 9 } }
levels_timer.level_gx_21 = { ttime1 = 150, ttime2 = 75, gold1 = 45, gold2 = 33 }
levels_mode.level_gx_22 = { name = "crystal", back = "g_back_heart", back_scenario = 4, music = "music_level" }
levels_chips.level_gx_22 = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h04" }
levels_fieldappear.level_gx_22 = { field_appear = { { 8, 5 } } }
levels_ver.level_gx_22 = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } }, { el = 800, add = 1, flag = { 0, 0 }, max_num = 3, scens_num = 2, scens = { { 3, 6, 0, 0 }, { 1, 2, 40, 1 } } } }
levels_task.level_gx_22 = { { type = 13, num = 8 } }
levels_timer.level_gx_22 = { ttime1 = 190, ttime2 = 75, gold1 = 45, gold2 = 33 }
levels_mode.level_gx_23 = { name = "crystal", back = "g_back_flower", back_scenario = 2, music = "music_level" }
levels_chips.level_gx_23 = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h04" }
levels_fieldappear.level_gx_23 = { field_appear = { { 8, 5 } } }
levels_ver.level_gx_23 = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_gx_23 = { { type = 13, num = 8 } }
levels_timer.level_gx_23 = { ttime1 = 150, ttime2 = 74, gold1 = 45, gold2 = 33 }
levels_mode.level_gx_24 = { name = "crystal", back = "g_back_laureal", back_scenario = 5, music = "music_level" }
levels_chips.level_gx_24 = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h04" }
levels_fieldappear.level_gx_24 = { field_appear = { { 8, 5 } } }
levels_ver.level_gx_24 = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } }, { el = 900, add = 0, flag = { 0, 0 }, max_num = 2, scens_num = 2, scens = { { 5, 8, 0, 0 }, { 1, 2, 30, 1 } } } }
levels_task.level_gx_24 = { { type = 13, num = 9 } }
levels_timer.level_gx_24 = { ttime1 = 360, ttime2 = 74, gold1 = 45, gold2 = 33 }
levels_mode.level_gx_25 = { name = "crystal", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_gx_25 = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h04" }
levels_fieldappear.level_gx_25 = { field_appear = { { 8, 5 } } }
levels_ver.level_gx_25 = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } }, { el = 800, add = 1, flag = { 0, 0 }, max_num = 3, scens_num = 2, scens = { { 3, 6, 0, 0 }, { 1, 2, 40, 1 } } } }
levels_task.level_gx_25 = { { type = 13, num = 9 } }
levels_timer.level_gx_25 = { ttime1 = 160, ttime2 = 72, gold1 = 47, gold2 = 34 }
levels_mode.level_gx_26 = { name = "crystal", back = "g_back_crystal", back_scenario = 1, music = "music_level" }
levels_chips.level_gx_26 = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h04" }
levels_fieldappear.level_gx_26 = { field_appear = { { 8, 5 } } }
levels_ver.level_gx_26 = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_gx_26 = { { type = 13, num = 9 } }
levels_timer.level_gx_26 = { ttime1 = 270, ttime2 = 74, gold1 = 46, gold2 = 33 }
levels_mode.level_gx_27 = { name = "crystal", back = "g_back_heart", back_scenario = 4, music = "music_level" }
levels_chips.level_gx_27 = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h04" }
levels_fieldappear.level_gx_27 = { field_appear = { { 8, 5 } } }
levels_ver.level_gx_27 = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } }, { el = 800, add = 1, flag = { 0, 0 }, max_num = 3, scens_num = 2, scens = { { 3, 6, 0, 0 }, { 1, 2, 40, 1 } } }, { el = 900, add = 0, flag = { 0, 0 }, max_num = 2, scens_num = 2, scens = { { 5, 8, 0, 0 }, { 1, 2, 30, 1 } } } }
levels_task.level_gx_27 = { { type = 13, num = 10 } }
levels_timer.level_gx_27 = { ttime1 = 170, ttime2 = 72, gold1 = 47, gold2 = 33 }
levels_mode.level_gx_28 = { name = "crystal", back = "g_back_flower", back_scenario = 2, music = "music_level" }
levels_chips.level_gx_28 = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h04" }
levels_fieldappear.level_gx_28 = { field_appear = { { 8, 5 } } }
levels_ver.level_gx_28 = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } }, { el = 301, add = 0, flag = { 0, 0 }, max_num = 3, scens_num = 2, scens = { { 4, 7, 0, 0 }, { 1, 2, 30, 1 } } } }
levels_task.level_gx_28 = { { type = 13, num = 10 } }
levels_timer.level_gx_28 = { ttime1 = 150, ttime2 = 74, gold1 = 45, gold2 = 33 }
levels_mode.level_gx_29 = { name = "crystal", back = "g_back_laureal", back_scenario = 5, music = "music_level" }
levels_chips.level_gx_29 = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h04" }
levels_fieldappear.level_gx_29 = { field_appear = { { 8, 5 } } }
levels_ver.level_gx_29 = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } }, { el = 301, add = 0, flag = { 0, 0 }, max_num = 3, scens_num = 2, scens = { { 4, 7, 0, 0 }, { 1, 2, 30, 1 } } } }
levels_task.level_gx_29 = { { type = 13, num = 9 } }
levels_timer.level_gx_29 = { ttime1 = 160, ttime2 = 73, gold1 = 47, gold2 = 33 }
levels_mode.level_gx_30 = { name = "crystal", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_gx_30 = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h04" }
levels_fieldappear.level_gx_30 = { field_appear = { { 8, 5 } } }
levels_ver.level_gx_30 = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_gx_30 = { { type = 13, num = 11 } }
levels_timer.level_gx_30 = { ttime1 = 190, ttime2 = 72, gold1 = 47, gold2 = 33 }
levels_mode.level_gx_31 = { name = "crystal", back = "g_back_crystal", back_scenario = 1, music = "music_level" }
levels_chips.level_gx_31 = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h04" }
levels_fieldappear.level_gx_31 = { field_appear = { { 8, 5 } } }
levels_ver.level_gx_31 = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } }, { el = 900, add = 0, flag = { 0, 0 }, max_num = 2, scens_num = 2, scens = { { 5, 8, 0, 0 }, { 1, 2, 30, 1 } } } }
levels_task.level_gx_31 = { { type = 13, num = 10 } }
levels_timer.level_gx_31 = { ttime1 = 120, ttime2 = 73, gold1 = 46, gold2 = 32 }
levels_mode.level_gx_32 = { name = "crystal", back = "g_back_heart", back_scenario = 4, music = "music_level" }
levels_chips.level_gx_32 = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h04" }
levels_fieldappear.level_gx_32 = { field_appear = { { 8, 5 } } }
levels_ver.level_gx_32 = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_gx_32 = { { type = 13, num = 9 } }
levels_timer.level_gx_32 = { ttime1 = 290, ttime2 = 75, gold1 = 45, gold2 = 33 }
levels_mode.level_gx_33 = { name = "crystal", back = "g_back_flower", back_scenario = 2, music = "music_level" }
levels_chips.level_gx_33 = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h04" }
levels_fieldappear.level_gx_33 = { field_appear = { { 8, 5 } } }
levels_ver.level_gx_33 = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } }, { el = 900, add = 0, flag = { 0, 0 }, max_num = 2, scens_num = 2, scens = { { 5, 8, 0, 0 }, { 1, 2, 30, 1 } } } }
levels_task.level_gx_33 = { { type = 13, num = 9 } }
levels_timer.level_gx_33 = { ttime1 = 140, ttime2 = 71, gold1 = 47, gold2 = 33 }
levels_mode.level_gx_34 = { name = "crystal", back = "g_back_laureal", back_scenario = 5, music = "music_level" }
levels_chips.level_gx_34 = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h04" }
levels_fieldappear.level_gx_34 = { field_appear = { { 8, 5 } } }
levels_ver.level_gx_34 = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } } }
levels_task.level_gx_34 = { { type = 13, num = 10 } }
levels_timer.level_gx_34 = { ttime1 = 190, ttime2 = 73, gold1 = 46, gold2 = 33 }
levels_mode.level_gx_35 = { name = "crystal", back = "g_back_gold", back_scenario = 3, music = "music_level" }
levels_chips.level_gx_35 = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h04" }
levels_fieldappear.level_gx_35 = { field_appear = { { 8, 5 } } }
levels_ver.level_gx_35 = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } }, { el = 900, add = 0, flag = { 0, 0 }, max_num = 2, scens_num = 2, scens = { { 5, 8, 0, 0 }, { 1, 2, 30, 1 } } } }
levels_task.level_gx_35 = { { type = 13, num = 10 } }
levels_timer.level_gx_35 = { ttime1 = 250, ttime2 = 74, gold1 = 46, gold2 = 34 }
levels_mode.level_gx_36 = { name = "crystal", back = "g_back_crystal", back_scenario = 1, music = "music_level" }
levels_chips.level_gx_36 = { num = 5, skin = { 1, 2, 3, 4, 5 }, hero_1 = "h01", hero_2 = "h02", hero_3 = "h04" }
levels_fieldappear.level_gx_36 = { field_appear = { { 8, 5 } } }
levels_ver.level_gx_36 = { { el = 102, add = -100, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 4, 9, 0 }, { 1, 3, 3 } } }, { el = 103, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 5, 10, 0 }, { 1, 3, 3 } } }, { el = 104, add = 0, flag = { 0, 0 }, max_num = 1, scens_num = 2, scens = { { 8, 14, 0 }, { 1, 2, 2 } } }, { el = 800, add = 1, flag = { 0, 0 }, max_num = 3, scens_num = 2, scens = { { 3, 6, 0, 0 }, { 1, 2, 40, 1 } } }, { el = 900, add = 0, flag = { 0, 0 }, max_num = 2, scens_num = 2, scens = { { 5, 8, 0, 0 }, { 1, 2, 30, 1 } } } }
levels_task.level_gx_36 = { { type = 13, num = 11 } }
levels_timer.level_gx_36 = { ttime1 = 160, ttime2 = 74, gold1 = 46, gold2 = 33 }
-- The buildings' stages, from the gold each level's win brings (see tools/level_story.py).
a3_map.res_need = {
  { 1190, 2360, 3380, 4410, 5270, 6260, 7230 },
  { 34, 73, 119, 175, 211, 257, 305 },
  { 17, 31, 52, 64, 78, 85, 102 },
  { 1407, 4257, 6747, 9472, 12417, 14446, 16057 },
  { 4, 7, 9, 13, 17, 21, 25 },
}
-- End of the game's levels.

-- Playing field: the test level ("levels/test_level.lua", two fields in ten colours with holes,
-- tiles, borders and cells that come later; on the first, clouds, ropes, slate tiles, top pieces,
-- monoliths, crystals, a firestone, a plant, a black chip, a door, coins and a few runs of one
-- colour to chain), its tables, and the field's idle times. It is on no list of the campaign: a
-- run that starts it through the debug "play_level" lists it first.
levels_mode.test_level = { name = "gold", back = "g_back_gold", back_scenario = 3, music = "music_level" }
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

-- World map scene (window 33). Its 35 sheets (33 the sky at the back, 1 the land the map's x is
-- measured on, 34 the hedge over everything, 0 a still vignette) with their widths and places, where
-- a new game looks first, the speed zones at the screen's sides (widths, half heights around y 384,
-- pixels per ms, nearest the edge fastest), the ramps, the goto speed and the slow-down near the
-- ends, the two ambient sound packs, the click marks' delays and mouse-speed radii, the scripted map
-- events, and the path movers of the creatures.
local sheet_width = {}
for i = 1, 35 do sheet_width[i] = 0 end
sheet_width[2] = 3000   -- sheet 1: the land
sheet_width[30] = 2700  -- sheet 29: near clouds
sheet_width[31] = 2450  -- sheet 30: hills
sheet_width[32] = 2000  -- sheet 31: mountains
sheet_width[33] = 1700  -- sheet 32: far clouds
sheet_width[34] = 1600  -- sheet 33: the sky
sheet_width[35] = 3500  -- sheet 34: the hedge
local sheet_pos = {}
for i = 1, 35 do sheet_pos[i] = { 0, 0 } end

a33_feat = {
  global_cx_default = 700,
  b_width = sheet_width,
  pos_sheets = sheet_pos,
  scrool_buttons_x = { 90, 55, 24 },
  scrool_buttons_y = { 300, 260, 220 },
  scrool_buttons_velocity = { 0.22, 0.5, 0.95 },
  scrool_vel_d_normal = 0.002,
  scrool_vel_d_stop = 0.003,
  scrool_goto_velocity = 0.8,
  scrool_vel_d_goto = 0.0016,
  a33_scrool_borders_len = 260,
  sound_surr_packs = { "meadow", "coast" },
  click_delay_time = { 220, 140, 90, 50 },
  click_mode_r = { 4, 12, 30 },
  click_mode_delay = 60,
  objects = {},
  -- Map events: steps { "goto", x }, { "add", object, fx, ms }, { "del", object, fx, ms },
  -- { "pause", ms }, { "anim", kind, count to start with, count after }, { "free_node", node, sheet },
  -- { "free_fish", mover, sheet }, { "sound", name }. Six wake a part of the land as the buildings
  -- grow, six build the heroes' homes as they join; together they show every object and creature.
  -- Each building's stage raises what its word names.
  events = {},
  -- Path movers: the creatures' flights and jumps over sheet 1 (see the scenery's path mover).
  fishes = {
    dragon_red = { node_name = { "a33_dragon_red", 1, false }, num = { 1, 2 }, scale = { 0.55, 0.75 }, ver = { 150, 400 },
      show_pos = { { -160, 110 }, { 3160, 250 } }, group_h = 40, border_dx = 60, start_len = 0, vel = { 7, 12 },
      bothways = true, fx_name = { "a33_fly" }, path_part_num = 24, time_start = { 0, 1 } },
    dragon_green = { node_name = { "a33_dragon_green", 1, false }, num = { 1, 2 }, scale = { 0.55, 0.75 }, ver = { 150, 400 },
      show_pos = { { -160, 120 }, { 3160, 260 } }, group_h = 40, border_dx = 60, start_len = 0, vel = { 7, 12 },
      bothways = true, fx_name = { "a33_fly" }, path_part_num = 24, time_start = { 0, 1 } },
    dragon_blue = { node_name = { "a33_dragon_blue", 1, false }, num = { 1, 2 }, scale = { 0.55, 0.75 }, ver = { 150, 400 },
      show_pos = { { -160, 100 }, { 3160, 240 } }, group_h = 40, border_dx = 60, start_len = 0, vel = { 7, 12 },
      bothways = true, fx_name = { "a33_fly" }, path_part_num = 24, time_start = { 0, 1 } },
    dragon_gold = { node_name = { "a33_dragon_gold", 1, false }, num = { 1, 2 }, scale = { 0.6, 0.8 }, ver = { 150, 400 },
      show_pos = { { -160, 110 }, { 3160, 250 } }, group_h = 40, border_dx = 60, start_len = 0, vel = { 7, 11 },
      bothways = true, fx_name = { "a33_fly" }, path_part_num = 24, time_start = { 0, 1 } },
    dragon_small = { node_name = { "a33_dragon_small", 1, false }, num = { 2, 4 }, scale = { 0.8, 1.0 }, ver = { 150, 400 },
      show_pos = { { -160, 140 }, { 3160, 300 } }, group_h = 60, border_dx = 60, start_len = 160, vel = { 9, 14 },
      bothways = true, fx_name = { "a33_fly" }, path_part_num = 30, time_start = { 400, 1200 } },
    birds_west = { node_name = { "a33_bird", 2, false }, num = { 3, 7 }, scale = { 0.7, 1.0 }, ver = { 90, 300 },
      show_pos = { { -100, 330 }, { 1700, 470 } }, group_h = 60, border_dx = 40, start_len = 90, vel = { 9, 15 },
      bothways = true, fx_name = { "a33_flap" }, path_part_num = 24, time_start = { 80, 400 } },
    birds_east = { node_name = { "a33_bird", 2, false }, num = { 3, 7 }, scale = { 0.7, 1.0 }, ver = { 90, 300 },
      show_pos = { { 1300, 320 }, { 3100, 460 } }, group_h = 60, border_dx = 40, start_len = 90, vel = { 9, 15 },
      bothways = true, fx_name = { "a33_flap" }, path_part_num = 24, time_start = { 80, 400 } },
    birds_high = { node_name = { "a33_bird", 2, false }, num = { 2, 5 }, scale = { 0.5, 0.7 }, ver = { 120, 360 },
      show_pos = { { -100, 150 }, { 3100, 260 } }, group_h = 40, border_dx = 40, start_len = 60, vel = { 7, 12 },
      bothways = true, fx_name = { "a33_flap" }, path_part_num = 40, time_start = { 80, 400 } },
    eyes_west = { node_name = { "a33_eyes", 2, false }, num = { 1, 2 }, scale = { 0.9, 1.1 }, ver = { 150, 500 },
      show_pos = { { 60, 420 }, { 300, 480 } }, group_h = 10, border_dx = 0, start_len = 0, vel = { 4, 7 },
      bothways = true, fx_name = { "a33_blink" }, path_part_num = 4, time_start = { 0, 1 } },
    eyes_north = { node_name = { "a33_eyes", 2, false }, num = { 1, 2 }, scale = { 0.8, 1.0 }, ver = { 150, 500 },
      show_pos = { { 1520, 350 }, { 1720, 400 } }, group_h = 10, border_dx = 0, start_len = 0, vel = { 4, 7 },
      bothways = true, fx_name = { "a33_blink" }, path_part_num = 4, time_start = { 0, 1 } },
    eyes_east = { node_name = { "a33_eyes", 2, false }, num = { 1, 2 }, scale = { 0.8, 1.0 }, ver = { 150, 500 },
      show_pos = { { 2000, 340 }, { 2180, 390 } }, group_h = 10, border_dx = 0, start_len = 0, vel = { 4, 7 },
      bothways = true, fx_name = { "a33_blink" }, path_part_num = 4, time_start = { 0, 1 } },
    fish_lake = { node_name = { "a33_fish", 3, false }, num = { 1, 2 }, scale = { 0.5, 0.7 }, ver = { 60, 200 },
      show_pos = { { 2130, 440 }, { 2330, 456 } }, group_h = 4, border_dx = 0, start_len = 30, vel = { 8, 12 },
      bothways = false, fx_name = { "a33_jump" }, path_part_num = 4, time_start = { 300, 900 } },
    fish_sea = { node_name = { "a33_fish", 3, false }, num = { 1, 3 }, scale = { 0.7, 0.9 }, ver = { 60, 200 },
      show_pos = { { 2720, 520 }, { 2980, 620 } }, group_h = 8, border_dx = 0, start_len = 40, vel = { 8, 12 },
      bothways = false, fx_name = { "a33_jump" }, path_part_num = 4, time_start = { 300, 900 } },
    fish_sea_l = { node_name = { "a33_fish", 3, false }, num = { 1, 3 }, scale = { 0.7, 0.9 }, ver = { 60, 200 },
      show_pos = { { 2990, 640 }, { 2760, 720 } }, group_h = 8, border_dx = 0, start_len = 40, vel = { 8, 12 },
      bothways = false, fx_name = { "a33_jumpl" }, path_part_num = 4, time_start = { 300, 900 } },
    fish_river = { node_name = { "a33_fish", 3, false }, num = { 1, 1 }, scale = { 0.5, 0.6 }, ver = { 90, 300 },
      show_pos = { { 830, 660 }, { 880, 700 } }, group_h = 4, border_dx = 0, start_len = 0, vel = { 8, 12 },
      bothways = false, fx_name = { "a33_jump" }, path_part_num = 1, time_start = { 0, 1 } },
    coleye_1 = { node_name = { "a33_coleye", 1, false }, num = { 1, 1 }, scale = { 0.9, 1.1 }, ver = { 200, 600 },
      show_pos = { { 2330, 340 }, { 2520, 400 } }, group_h = 10, border_dx = 0, start_len = 0, vel = { 4, 7 },
      bothways = true, fx_name = { "a33_blink" }, path_part_num = 4, time_start = { 0, 1 } },
    coleye_2 = { node_name = { "a33_coleye", 1, false }, num = { 1, 1 }, scale = { 0.9, 1.1 }, ver = { 200, 600 },
      show_pos = { { 440, 330 }, { 620, 390 } }, group_h = 10, border_dx = 0, start_len = 0, vel = { 4, 7 },
      bothways = true, fx_name = { "a33_blink" }, path_part_num = 4, time_start = { 0, 1 } },
    coleye_3 = { node_name = { "a33_coleye", 1, false }, num = { 1, 1 }, scale = { 0.9, 1.1 }, ver = { 200, 600 },
      show_pos = { { 40, 660 }, { 260, 720 } }, group_h = 10, border_dx = 0, start_len = 0, vel = { 4, 7 },
      bothways = true, fx_name = { "a33_blink" }, path_part_num = 4, time_start = { 0, 1 } },
    colfish_1 = { node_name = { "a33_colfish", 1, false }, num = { 1, 1 }, scale = { 0.6, 0.7 }, ver = { 200, 600 },
      show_pos = { { 2150, 444 }, { 2320, 452 } }, group_h = 4, border_dx = 0, start_len = 0, vel = { 8, 12 },
      bothways = false, fx_name = { "a33_jump" }, path_part_num = 4, time_start = { 0, 1 } },
    colfish_2 = { node_name = { "a33_colfish", 1, false }, num = { 1, 1 }, scale = { 0.8, 0.9 }, ver = { 200, 600 },
      show_pos = { { 2740, 560 }, { 2990, 640 } }, group_h = 8, border_dx = 0, start_len = 0, vel = { 8, 12 },
      bothways = false, fx_name = { "a33_jump" }, path_part_num = 4, time_start = { 0, 1 } },
    colfish_3 = { node_name = { "a33_colfish", 1, false }, num = { 1, 1 }, scale = { 0.8, 0.9 }, ver = { 200, 600 },
      show_pos = { { 2990, 660 }, { 2760, 740 } }, group_h = 8, border_dx = 0, start_len = 0, vel = { 8, 12 },
      bothways = false, fx_name = { "a33_jumpl" }, path_part_num = 4, time_start = { 0, 1 } },
  },
}

-- Each event scrolls to its place and raises its objects one after another (an event runs its
-- first 20 steps only), then starts its creatures (ambient animation kinds: 2 dragons, 3 birds, 4 eyes, 5 fishes, 6 and 7 the golden
-- eyes and fish).
do
  local function wake(x, objects, creatures, sound)
    local steps = { { "goto", x } }
    if sound then steps[#steps + 1] = { "sound", sound } end
    for i, o in ipairs(objects) do
      if i > 1 then steps[#steps + 1] = { "pause", 450 } end
      steps[#steps + 1] = { "add", o, "", 1 }
    end
    for _, kind in ipairs(creatures or {}) do steps[#steps + 1] = { "anim", kind, 1, 1 } end
    steps[#steps + 1] = { "pause", 800 }
    return steps
  end
  local e = a33_feat.events
  e.ev_farm = wake(1260, { 8, 9, 40, 41, 10, 7, 38 }, { 3 })
  e.ev_west = wake(560, { 23, 21, 20, 22, 18, 17, 24, 36, 39 }, { 4 })
  e.ev_castle = wake(1712, { 4, 5, 6, 19, 43 })
  e.ev_east = wake(2220, { 11, 12, 37, 42, 13 }, { 6 })
  e.ev_harbour = wake(2700, { 14, 1, 15, 16 }, { 5, 7 })
  e.ev_dragons = wake(1712, {}, { 2 }, "a33_dra_app_1")
  e.ev_home_h02 = wake(740, { 26, 25 })
  e.ev_home_h03 = wake(1940, { 27, 28 })
  e.ev_home_h04 = wake(2350, { 29, 30 })
  e.ev_home_h05 = wake(2240, { 32, 31 })
  e.ev_home_h06 = wake(2420, { 33, 34 })
  e.ev_home_h07 = wake(2900, { 35 })
  -- The buildings' stages (building b, stage k: ev_res_b_k): each scrolls to its building and raises
  -- what the stage's word names, with the earlier stages' things the word names beside it, so the
  -- word is said over what it names. A wake raises some of them too: the second to come finds them
  -- standing. The library of stars grows once the story is won, in the east by the temple; the
  -- farm by the fields; the woodcutters by the western forest; the treasury in the castle, its gold
  -- mine in the western hills; the harbour on the coast.
  local stages = {
    { { 2300, 30 }, { 2300, 30, 33 }, { 2300, 37 }, { 2300, 34 }, { 2300, 13 }, { 2300, 42 }, { 2300, 6, 33 } },
    { { 1260, 41 }, { 1260, 9 }, { 1260, 9, 10 }, { 1260, 8 }, { 1260, 7 }, { 1260, 40 }, { 1260, 9, 38 } },
    { { 520, 21 }, { 520, 22 }, { 520, 22, 23 }, { 520, 36 }, { 520, 17 }, { 520, 24 }, { 520, 39 } },
    { { 560, 18 }, { 1712, 4 }, { 1712, 4, 5 }, { 1712, 0, 4 }, { 1712, 5, 6 }, { 1712, 19 } },
    { { 2500, 14 }, { 2500, 14, 16 }, { 2500, 11 }, { 2500, 1 }, { 2500, 12 }, { 2500, 15, 16 }, { 2500, 11 } },
  }
  for b, list in ipairs(stages) do
    for k, stage in ipairs(list) do
      local objects = {}
      for i = 2, #stage do objects[#objects + 1] = stage[i] end
      e["ev_res_" .. b .. "_" .. k] = wake(stage[1], objects)
    end
  end
end

-- The map's ambient sound packs: names and the range of milliseconds between two plays of each.
sound_surr = {
  meadow = { name = { "map_birds_1", "map_birds_2", "map_wind" }, ttime = { { 5000, 11000 }, { 7000, 14000 }, { 9000, 18000 } } },
  coast = { name = { "map_water", "map_gull", "map_birds_1" }, ttime = { { 6000, 12000 }, { 9000, 17000 }, { 8000, 16000 } } },
}

-- The map's ambient animations: the two kinds of clouds on their sheets, and the creatures by kind,
-- each entry { mover of a33_feat.fishes, sheet, threshold: the entry leaves once the kind's count
-- passes it }, the dragons and the golden eyes and fish one at a time by weight.
-- The second chain starts half a length behind the first, inside the drift's span, so the four
-- copies of a kind stand evenly apart.
local function cloud_chains(node, fx, y1, y2, length, first_x)
  return { chains = {
    { node = node, fx = fx, dir = 2, start_x = -400, end_x = 2100, length = length, random_y = { y1, y2 }, pos_first = { first_x, y1 + 10 } },
    { node = node, fx = fx, dir = 2, start_x = -400, end_x = 2100, length = length, random_y = { y1, y2 }, pos_first = { first_x - length / 2, y2 - 10 } },
  } }
end
a33_anim = {
  cloud1 = { plan_num = 32, effect_ch = cloud_chains("a33_cloud_1", "a33_cloud_fly_1", 60, 150, 900, 1250) },
  cloud2 = { plan_num = 29, effect_ch = cloud_chains("a33_cloud_2", "a33_cloud_fly_2", 140, 230, 1300, 1750) },
  dragons = { fish = { { "dragon_red", 1, 5 }, { "dragon_green", 1, 5 }, { "dragon_blue", 1, 5 }, { "dragon_gold", 1, 5 },
                       { "dragon_small", 1, 5 } },
              plan_ver = { 30, 30, 30, 20, 15 } },
  birds = { fish = { { "birds_west", 1, 5 }, { "birds_east", 1, 5 }, { "birds_high", 1, 3 } } },
  eyes = { fish = { { "eyes_west", 1, 4 }, { "eyes_north", 1, 4 }, { "eyes_east", 1, 4 } } },
  fishes = { fish = { { "fish_lake", 1, 5 }, { "fish_sea", 1, 5 }, { "fish_sea_l", 1, 5 }, { "fish_river", 1, 3 } } },
  coleye = { fish = { { "coleye_1", 1, 3 }, { "coleye_2", 1, 3 }, { "coleye_3", 1, 3 } }, plan_ver = { 30, 25, 20 } },
  colfish = { fish = { { "colfish_1", 1, 3 }, { "colfish_2", 1, 3 }, { "colfish_3", 1, 3 } }, plan_ver = { 30, 25, 20 } },
}

-- The map-view panel (window 31): its place shown and hidden on a 4:3 screen.
a31_view = { panel_show_pos = { 130, 50 }, panel_hide_pos = { -140, 50 } }

-- World map objects and shells: made by tools/make_map_art.py; do not edit by hand.
a33_feat.objects = {
  { { "a33_obj_castle", "a33_obj_glow", 1, -55.08, 1712, 492 } },
  { { "a33_obj_lighthouse", "a33_obj_glow", 1, -55.96, 2636, 404 }, { "a33_obj_light", "a33_obj_glow", 1, -57.06, 2636, 294 } },
  { { "a33_obj_house_red", "a33_obj_glow", 1, -54.38, 250, 562 }, { "a33_obj_house_blue", "a33_obj_glow", 1, -54.5, 322, 550 }, { "a33_obj_house_brown", "a33_obj_glow", 1, -54.1, 196, 590 } },
  { { "a33_obj_bridge", "a33_obj_glow", 1, -53.88, 843.58, 611.52 } },
  { { "a33_obj_castle_wall", "a33_obj_glow", 1, -54.68, 1712, 532 } },
  { { "a33_obj_tower", "a33_obj_glow", 1, -54.76, 1586, 524 } },
  { { "a33_obj_tower", "a33_obj_glow", 1, -54.72, 1838, 528 } },
  { { "a33_obj_windmill", "a33_obj_glow", 1, -55.26, 1484, 474 } },
  { { "a33_obj_barn", "a33_obj_glow", 1, -53.86, 1010, 614 } },
  { { "a33_obj_house_red", "a33_obj_glow", 1, -53.92, 1232, 608 }, { "a33_obj_house_brown", "a33_obj_glow", 1, -53.84, 1292, 616 } },
  { { "a33_obj_orchard", "a33_obj_glow", 1, -53.52, 1386, 648 } },
  { { "a33_obj_house_blue", "a33_obj_glow", 1, -54.88, 2060, 512 }, { "a33_obj_hall_red", "a33_obj_glow", 1, -54.76, 2132, 524 }, { "a33_obj_house_red", "a33_obj_glow", 1, -54.6, 2008, 540 } },
  { { "a33_obj_market", "a33_obj_glow", 1, -54.08, 2150, 592 } },
  { { "a33_obj_temple", "a33_obj_glow", 1, -55.28, 2384, 472 } },
  { { "a33_obj_pier", "a33_obj_glow", 1, -53.44, 2604, 656 } },
  { { "a33_obj_ship", "a33_obj_glow", 1, -54.34, 2790, 566 } },
  { { "a33_obj_ship", "a33_obj_glow", 1, -53, 2890, 700 } },
  { { "a33_obj_tower", "a33_obj_glow", 1, -56.16, 604, 384 } },
  { { "a33_obj_mine", "a33_obj_glow", 1, -56.34, 424, 366 } },
  { { "a33_obj_statue", "a33_obj_glow", 1, -53.96, 1596, 604 } },
  { { "a33_obj_well", "a33_obj_glow", 1, -53.86, 282, 614 } },
  { { "a33_obj_tent", "a33_obj_glow", 1, -55.68, 150, 432 }, { "a33_obj_tent", "a33_obj_glow", 1, -55.56, 194, 444 } },
  { { "a33_obj_hall_blue", "a33_obj_glow", 1, -53.96, 384, 604 } },
  { { "a33_obj_orchard", "a33_obj_glow", 1, -53.56, 118, 644 } },
  { { "a33_obj_house_brown", "a33_obj_glow", 1, -54.34, 700, 566 } },
  { { "a33_obj_house_brown", "a33_obj_glow", 1, -53.46, 922, 654 } },
  { { "a33_obj_orchard", "a33_obj_glow", 1, -53, 560, 700 } },
  { { "a33_obj_house_red", "a33_obj_glow", 1, -53.96, 1904, 604 } },
  { { "a33_obj_hall_blue", "a33_obj_glow", 1, -53.44, 1982, 656 } },
  { { "a33_obj_house_brown", "a33_obj_glow", 1, -54.54, 2250, 546 } },
  { { "a33_obj_tent", "a33_obj_glow", 1, -54.76, 2452, 524 } },
  { { "a33_obj_house_blue", "a33_obj_glow", 1, -53.56, 2464, 644 } },
  { { "a33_obj_windmill", "a33_obj_glow", 1, -55.76, 2004, 424 } },
  { { "a33_obj_tower", "a33_obj_glow", 1, -56.16, 2292, 384 } },
  { { "a33_obj_statue", "a33_obj_glow", 1, -54.34, 2536, 566 } },
  { { "a33_obj_ship", "a33_obj_glow", 1, -55.24, 2952, 476 } },
  { { "a33_obj_barn", "a33_obj_glow", 1, -53.06, 700, 694 } },
  { { "a33_obj_well", "a33_obj_glow", 1, -53.64, 2184, 636 } },
  { { "a33_obj_house_red", "a33_obj_glow", 1, -53.54, 1484, 646 }, { "a33_obj_house_blue", "a33_obj_glow", 1, -53.36, 1534, 664 } },
  { { "a33_obj_windmill", "a33_obj_glow", 1, -56.06, 904, 394 } },
  { { "a33_obj_well", "a33_obj_glow", 1, -53, 1124, 700 } },
  { { "a33_obj_tent", "a33_obj_glow", 1, -56.06, 1302, 394 } },
  { { "a33_obj_orchard", "a33_obj_glow", 1, -53.86, 2324, 614 } },
  { { "a33_obj_market", "a33_obj_glow", 1, -53.52, 1704, 648 } },
}
-- The shells hidden on the map (mode 2), after the others of the collection.
for i, p in ipairs({ { 96, 470 }, { 520, 520 }, { 880, 470 }, { 1180, 660 }, { 1630, 430 }, { 1960, 470 }, { 2420, 700 }, { 2560, 470 } }) do
  table.insert(a6_heroopen.shell_info, { mode = 2, colnum = 1, colpart = #a6_heroopen.shell_info + 1,
    nodeobj = "a33_shell_" .. i, nodefly = "a33_shell_fly", sheet = 1, pos = p })
end
-- End of world map objects and shells.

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

-- Dialog windows: the colours of a button that may not be used and of one that may (the player
-- list's add button, the game mode's OK), the credits' pause between two lines (ms), and the
-- places of the more-games covers (group 1: the two newest titles, group 2: the older three) by
-- how many of a group are configured; a group alone takes the middle height.
a3_map.color_button_play_noactive = { 255, 150, 140, 130 }
a3_map.color_button_play_active = { 255, 255, 255, 255 }
a12_credits = { string_pause = 1300 }
a24_moregames = {
  center_y = -30,
  but_s1_pos = { { { 0, -120 } }, { { -110, -120 }, { 110, -120 } } },
  but_s2_pos = { { { 0, 70 } }, { { -110, 70 }, { 110, 70 } }, { { -220, 70 }, { 0, 70 }, { 220, 70 } } },
}
-- End of dialog windows.

-- Fall and refill: the test level's generator list ("levels_ver"). Its first colour comes three
-- times as often as each other; a gem of the third look now and then, never more than two on the
-- board; after a few moves ropes may tie down chips once the board has settled. (Its level file
-- holds a gem, a key and a laurel wreath to bring down, and a border under a cell of column 2.)
levels_ver = levels_ver or {}
levels_ver.test_level = {
  { el = 100, add = 1, flag = { 0, 0 }, scens_num = 1, scens = { { 10000, 10001, 300 } } },
  { el = 200, add = 3, flag = { 0, 0 }, max_num = 2, scens_num = 2, scens = { { 4, 7, 0 }, { 2, 4, 12 } } },
  { el = 800, add = 1, flag = { 0, 0 }, max_num = 3, scens_num = 2, scens = { { 3, 5, 0, 0 }, { 1, 2, 40, 1 } } },
}
-- End of fall and refill.

-- In-level interface: where the panels stand (the timer and the menu on the left, the resources
-- and the task cards on the right), the timer's glass and zones, the counting of arrivals, the
-- flights' time factors and gold values, and the task and time of the test level. levels_timer's
-- times are seconds; its percents make the difficulty-2 time and the gold times.
g_interface.timer_pos_hide = { -110, 14 }
g_interface.timer_pos_show = { 62, 14 }
g_interface.menu_pos_hide = { -110, 726 }
g_interface.menu_pos_show = { 90, 726 }
g_interface.res_pos_hide = { 1130, 48 }
g_interface.res_pos_show = { 932, 48 }
g_interface.res_pos_num = { 887, 48 }
for i = 1, 4 do
  local y = 140 + (i - 1) * 64
  g_interface["pos_task_slot_hide_" .. i] = { 1130, y }
  g_interface["pos_task_slot_show_" .. i] = { 934, y }
  g_interface["pos_task_slot_open_" .. i] = { 880, y }
end
g_interface.num_timer_bubbles = 8
g_interface.timer_bubbles_time = { 300, 900 }
g_interface.bubble_start_x = { -13, 13 }
g_interface.bubble_start_y = 182
g_interface.bubble_end_y = 30
g_interface.timer_back_pos = { -20, 26 }
g_interface.timer_gold_pos = { 0, 26 }
g_interface.timer_height = 160
g_interface.timer_rise_time = 1500
g_interface.timer_warning_time = 20000
g_interface.timer_warning_time_bonus = 10000
g_interface.timer_warning_sound_time = 2000
g_interface.timer_green_per = 50
g_interface.timer_red_per = 20
g_interface.timer_green_mult = 0.8
g_interface.timer_red_mult = 0.6
g_interface.timer_add_time_k = 5
g_interface.need_num_res_time = 80
g_interface.need_num_res_d = 1
g_interface.gold_tile = 10
g_interface.gold_gem = 15
g_interface.gold_phoenix = 25
g_interface.tile_fly_pause_len = { 100, 600 }
g_interface.tile_fly_pause_k = { 1, 2 }
g_interface.bonus_gold = { 100, 150, 200, 300 }
g_interface.dpos_chest_prize_text = { 0, -40 }
g_interface.dpos_task_complete_effect = { -58, 0 }
g_interface.task_icon_pos = { -58, 0 }
levels_task = levels_task or {}
levels_task.test_level = { { type = 0, num = 0 } }
levels_timer = levels_timer or {}
levels_timer.ttime2_p = 80
levels_timer.gold1_p = 60
levels_timer.gold2_p = 60
levels_timer.test_level = { ttime1 = 240 }
-- End of the in-level interface.

-- Minigames: made by tools/make_minigame_art.py; do not edit by hand.
-- The frame: its panels' places (the menu at the right edge, the help at the left), the help's
-- recharge (ms), the hidden-object tray and its parts' shadow offset.
p_common = {
  menu_pos_hide = { 958, 860 }, menu_pos_show = { 958, 714 },
  help_pos_hide = { 70, 860 }, help_pos_show = { 70, 706 },
  def_help_time = 30000,
  ispy_pos_int_main_show = { 512, 690 }, ispy_pos_int_main_hide = { 512, 880 },
  ispy_shadow_d = { 4, 5 },
}
-- The lantern (variant 0): its parts on the tray, the items on the land (sheet, place, the
-- map x a hint scrolls to).
p_ispyh_1 = { game_mode = 0, prist_name = "p_ispyh_1_", num_parts = 5, help_time = 20000,
  tip_node = "p_ispyh_1_tip", is_start_show_tip = true,
  pos_part = { { -210, -4 }, { -120, -4 }, { -30, -4 }, { 60, -4 }, { 150, -4 } },
  pos_object = { -30, -4 },
  ispy = { { 1, { 420, 470 }, 420 }, { 1, { 700, 420 }, 700 }, { 1, { 1010, 520 }, 1010 }, { 1, { 2250, 450 }, 2250 }, { 1, { 2700, 520 }, 2700 } },
}
-- The painting (variant 1) and its reward shell.
p_ispyd_1 = { game_mode = 1, prist_name = "p_ispyd_1_", num_parts = 4, help_time = 20000,
  tip_node = "p_ispyd_1_tip", is_start_show_tip = true,
  pos_object = { -110, -60 },
  ispy = { { 1, { 560, 500 }, 560 }, { 1, { 880, 430 }, 880 }, { 1, { 1900, 500 }, 1900 }, { 1, { 2450, 430 }, 2450 } },
}
-- The second kind: nothing but the frame; it ends from its menu.
p_diff_1 = { prist_name = "p_diff_1_", tip_node = "p_diff_1_tip", is_start_show_tip = true }
-- The reward shell of the painting, a shell of the first collection found in a minigame.
table.insert(a6_heroopen.shell_info, { mode = 3, colnum = 1, colpart = #a6_heroopen.shell_info + 1,
  nodeobj = "p_ispyd_1_shell", nodefly = "a33_shell_fly" })
local p_shell = #a6_heroopen.shell_info
-- The minigames on the main run, each after the level it follows (at the end when that level is
-- not listed), so that the story meets them before its end.
for _, m in ipairs({ { "p_ispyh_1", "p_ispy", 0, "level_024_flower" }, { "p_ispyd_1", "p_ispy", p_shell, "level_050_flower" },
                     { "p_diff_1", "p_diff", 0, "level_076_laureal" } }) do
  local at = #levels_levels.main + 1
  for i, level in ipairs(levels_levels.main) do if level.name == m[4] then at = i + 1 end end
  table.insert(levels_levels.main, at, { name = m[1], reel = "", res_uin = 0, res_num = 0, shell = m[3], shellspy = 0 })
  levels_mode[m[1]] = { name = m[2], music = "music_minigame" }
end
-- End of minigames.

-- Level editor: its layout, made by tools/make_editor_art; do not edit by hand. Positions are
-- given 171 pixels right of where the buttons stand (the wide screen's left margin).
e_main = {}
e_main.buttons = {
  { name = "kit", node_but = "e_but_kit_face", node_cover = "e_but_kit_cover", node_select = "e_but_kit_select", node_mark = "e_but_kit_mark", node_block = "e_but_kit_block", node_block_up = "e_but_kit_blockup", node_text = "nt_e_but", size = { 38, 38 } },
  { name = "el", node_but = "e_but_el_face", node_cover = "e_but_el_cover", node_select = "e_but_el_select", node_mark = "e_but_el_mark", node_block = "e_but_el_block", node_block_up = "e_but_el_blockup", node_text = "nt_e_but", size = { 38, 38 } },
  { name = "tool", node_but = "e_but_tool_face", node_cover = "e_but_tool_cover", node_select = "e_but_tool_select", node_mark = "e_but_tool_mark", node_block = "e_but_tool_block", node_block_up = "e_but_tool_blockup", node_text = "nt_e_but", size = { 50, 32 } },
  { name = "small", node_but = "e_but_small_face", node_cover = "e_but_small_cover", node_select = "e_but_small_select", node_mark = "e_but_small_mark", node_block = "e_but_small_block", node_block_up = "e_but_small_blockup", node_text = "nt_e_but", size = { 30, 28 } },
  { name = "list", node_but = "e_but_list_face", node_cover = "e_but_list_cover", node_select = "e_but_list_select", node_mark = "e_but_list_mark", node_block = "e_but_list_block", node_block_up = "e_but_list_blockup", node_text = "nt_e_but", size = { 30, 24 } },
  { name = "value", node_but = "e_but_value_face", node_cover = "e_but_value_cover", node_select = "e_but_value_select", node_mark = "e_but_value_mark", node_block = "e_but_value_block", node_block_up = "e_but_value_blockup", node_text = "nt_e_but_dark", size = { 50, 26 } },
  { name = "open", node_but = "e_but_open_face", node_cover = "e_but_open_cover", node_select = "e_but_open_select", node_mark = "e_but_open_mark", node_block = "e_but_open_block", node_block_up = "e_but_open_blockup", node_text = "nt_e_but", size = { 100, 20 } },
  { name = "shell", node_but = "e_but_shell_face", node_cover = "e_but_shell_cover", node_select = "e_but_shell_select", node_mark = "e_but_shell_mark", node_block = "e_but_shell_block", node_block_up = "e_but_shell_blockup", node_text = "nt_e_but", size = { 20, 20 } },
}
-- The kit: Q takes the first entry, W the fifth, E the sixth; the fourth is the start.
e_main.bar_kit = {
  { but = "kit", pic = "e_pic_e_g_cell", pos = { 51, 36 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, id = 10 } },
  { but = "kit", pic = "e_pic_e_g_empty", pos = { 91, 36 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, id = 1 } },
  { but = "kit", pic = "e_pic_e_g_tile", pos = { 131, 36 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, id = 11, add = 1 } },
  { but = "kit", pic = "e_pic_e_g_chip_1", pos = { 171, 36 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, id = 100, add = 1 } },
  { but = "kit", pic = "e_pic_e_g_border_1_1", pos = { 51, 76 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, id = 1000, num = 1, add = 0 } },
  { but = "kit", pic = "e_pic_e_g_coin", pos = { 91, 76 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, id = 101 } },
  { but = "kit", pic = "e_pic_e_g_cloud", pos = { 131, 76 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, id = 900, skin = 1 } },
  { but = "kit", pic = "e_pic_e_g_rope_1", pos = { 171, 76 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, id = 800, add = 1 } },
  { but = "kit", pic = "e_pic_e_g_cellapp", pos = { 51, 116 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, id = 8 } },
  { but = "kit", pic = "e_pic_e_g_celldel", pos = { 91, 116 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, id = 9 } },
  { but = "kit", pic = "e_pic_e_g_bomb", pos = { 131, 116 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, id = 103 } },
  { but = "kit", pic = "e_pic_e_g_megabomb", pos = { 171, 116 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, id = 104 } },
  { but = "kit", pic = "e_pic_e_g_chest_1", pos = { 51, 156 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, id = 201, num = 1, amount = { 1, 1 }, id2 = 101, pos2 = { -1, -1 } } },
  { but = "kit", pic = "e_pic_e_g_mono_0_0", pos = { 91, 156 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, id = 600, num = 0 } },
  { but = "kit", pic = "e_pic_e_g_trans", pos = { 131, 156 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, id = 501, add = 1 } },
  { but = "kit", pic = "e_pic_e_g_wings", pos = { 171, 156 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, id = 500, add = 1 } },
  { but = "kit", pic = "e_pic_e_g_crystal", pos = { 51, 196 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, id = 605, add = 1, num = 1, skin = 1 } },
  { but = "kit", pic = "e_pic_e_g_key_1", pos = { 91, 196 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, id = 203, add = 1 } },
  { but = "kit", pic = "e_pic_e_g_phoenix", pos = { 131, 196 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, id = 700 } },
  { but = "kit", pic = "e_pic_e_g_plant", pos = { 171, 196 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, id = 300, skin = 1 } },
  { but = "kit", pic = "e_pic_e_g_firestone", pos = { 51, 236 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, id = 400, skin = 1 } },
  { but = "kit", pic = "e_pic_e_g_etile", pos = { 91, 236 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, id = 12, add = 1 } },
  { but = "kit", pic = "e_pic_e_g_lightning_1", pos = { 131, 236 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, id = 102, add = 1 } },
  { but = "kit", pic = "e_pic_e_g_door_1", pos = { 171, 236 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, id = 604, add = 1 } },
}
e_main.bar_draw = { but = { { but = "tool", pic = "e_pic_sym_cells", pos = { 51, 286 } }, { but = "tool", pic = "e_pic_sym_tiles", pos = { 105, 286 } }, { but = "tool", pic = "e_pic_sym_pieces", pos = { 159, 286 } }, { but = "tool", pic = "e_pic_sym_top", pos = { 51, 322 } }, { but = "tool", pic = "e_pic_sym_empty", pos = { 105, 322 } }, { but = "tool", pic = "e_pic_sym_all", pos = { 159, 322 } } } }
e_main.bar_lea = { but_lea = { { but = "small", pos = { 51, 368 } }, { but = "small", pos = { 83, 368 } }, { but = "small", pos = { 115, 368 } }, { but = "small", pos = { 147, 368 } }, { but = "small", pos = { 179, 368 } } } }
e_main.bar_extra = { but_group = { { but = "list", pos = { 51, 406 } }, { but = "list", pos = { 83, 406 } }, { but = "list", pos = { 115, 406 } }, { but = "list", pos = { 147, 406 } }, { but = "list", pos = { 179, 406 } }, { but = "list", pos = { 51, 434 } }, { but = "list", pos = { 83, 434 } }, { but = "list", pos = { 115, 434 } }, { but = "list", pos = { 147, 434 } }, { but = "list", pos = { 179, 434 } }, { but = "list", pos = { 51, 462 } }, { but = "list", pos = { 83, 462 } }, { but = "list", pos = { 115, 462 } }, { but = "list", pos = { 147, 462 } }, { but = "list", pos = { 179, 462 } }, { but = "list", pos = { 51, 490 } }, { but = "list", pos = { 83, 490 } }, { but = "list", pos = { 115, 490 } }, { but = "list", pos = { 147, 490 } }, { but = "list", pos = { 179, 490 } } } }
e_main.bar_sys = { but_exit = { but = "tool", pic = "e_pic_sym_exit", pos = { 51, 532 } }, but_save = { but = "tool", pic = "e_pic_sym_save", pos = { 105, 532 } }, but_open = { but = "tool", pic = "e_pic_sym_open", pos = { 159, 532 } } }
-- The element bar: its field buttons, and per kind name its controls and button pages.
e_main.bar_el = {
  def_but_flag_num = { but = "value", pic = "e_pic_field_flag", pos = { 1159, 36 } },
  def_but_flag_data = { but = "value", pic = "e_pic_field_value", pos = { 1211, 36 } },
  def_but_extra = { but = "value", pic = "e_pic_field_extra", pos = { 1263, 36 } },
  def_but_amount1 = { but = "value", pic = "e_pic_field_amount1", pos = { 1159, 66 } },
  def_but_amount2 = { but = "value", pic = "e_pic_field_amount2", pos = { 1211, 66 } },
  def_but_el2pos_x = { but = "value", pic = "e_pic_field_pos2x", pos = { 1159, 96 } },
  def_but_el2pos_y = { but = "value", pic = "e_pic_field_pos2y", pos = { 1211, 96 } },
  empty = { is_flag = true },
  cell = { is_flag = true },
  coin = { is_flag = true },
  bomb = { is_flag = true },
  megabomb = { is_flag = true },
  swordmedusa = { is_flag = true },
  laureal = { is_flag = true },
  extra = { is_flag = true },
  shell = { is_flag = true },
  plant = { is_flag = true },
  firestone = { is_flag = true },
  monomega = { is_flag = true },
  monomedusa = { is_flag = true },
  phoenix = { is_flag = true },
  eye = { is_flag = true },
  cloud = { is_flag = true },
  cellapp = { is_flag = true, is_extra = true },
  celldel = { is_flag = true, is_extra = true },
  tile = { is_flag = true, add_buttons = { { { but = "el", pic = "e_pic_e_g_tile", pos = { 1159, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 1 } }, { but = "el", pic = "e_pic_e_g_tile", pos = { 1199, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 2 } }, { but = "el", pic = "e_pic_e_g_tile", pos = { 1239, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 3 } } } } },
  etile = { is_flag = true, add_buttons = { { { but = "el", pic = "e_pic_e_g_etile", pos = { 1159, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 1 } }, { but = "el", pic = "e_pic_e_g_etile", pos = { 1199, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 2 } }, { but = "el", pic = "e_pic_e_g_etile", pos = { 1239, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 3 } } } } },
  ehidden = { is_flag = true, add_buttons = { { { but = "el", pic = "e_pic_e_g_ehidden", pos = { 1159, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 1 } }, { but = "el", pic = "e_pic_e_g_ehidden", pos = { 1199, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 2 } }, { but = "el", pic = "e_pic_e_g_ehidden", pos = { 1239, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 3 } } } } },
  chip = { is_flag = true, is_extra = true, add_buttons = { { { but = "el", pic = "e_pic_e_g_chip_0", pos = { 1159, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 0 } }, { but = "el", pic = "e_pic_e_g_chip_1", pos = { 1199, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 1 } }, { but = "el", pic = "e_pic_e_g_chip_2", pos = { 1239, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 2 } }, { but = "el", pic = "e_pic_e_g_chip_3", pos = { 1279, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 3 } }, { but = "el", pic = "e_pic_e_g_chip_4", pos = { 1159, 174 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 4 } }, { but = "el", pic = "e_pic_e_g_chip_5", pos = { 1199, 174 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 5 } }, { but = "el", pic = "e_pic_e_g_chip_6", pos = { 1239, 174 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 6 } }, { but = "el", pic = "e_pic_e_g_chip_7", pos = { 1279, 174 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 7 } }, { but = "el", pic = "e_pic_e_g_chip_8", pos = { 1159, 214 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 8 } }, { but = "el", pic = "e_pic_e_g_chip_9", pos = { 1199, 214 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 9 } }, { but = "el", pic = "e_pic_e_g_chip_10", pos = { 1239, 214 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 10 } } } } },
  lightning = { is_flag = true, add_buttons = { { { but = "el", pic = "e_pic_e_g_lightning_0", pos = { 1159, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 0 } }, { but = "el", pic = "e_pic_e_g_lightning_1", pos = { 1199, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 1 } }, { but = "el", pic = "e_pic_e_g_lightning_2", pos = { 1239, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 2 } }, { but = "el", pic = "e_pic_e_g_lightning_3", pos = { 1279, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 3 } }, { but = "el", pic = "e_pic_e_g_lightning_4", pos = { 1159, 174 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 4 } }, { but = "el", pic = "e_pic_e_g_lightning_5", pos = { 1199, 174 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 5 } }, { but = "el", pic = "e_pic_e_g_lightning_6", pos = { 1239, 174 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 6 } }, { but = "el", pic = "e_pic_e_g_lightning_7", pos = { 1279, 174 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 7 } }, { but = "el", pic = "e_pic_e_g_lightning_8", pos = { 1159, 214 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 8 } }, { but = "el", pic = "e_pic_e_g_lightning_9", pos = { 1199, 214 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 9 } }, { but = "el", pic = "e_pic_e_g_lightning_10", pos = { 1239, 214 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 10 } } } }, num_buttons = { { { but = "el", pic = "e_pic_e_g_lightning_0", pos = { 1159, 266 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, num = 0 } }, { but = "el", pic = "e_pic_e_g_lightning_0", pos = { 1199, 266 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, num = 1 } }, { but = "el", pic = "e_pic_e_g_lightning_0", pos = { 1239, 266 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, num = 2 } }, { but = "el", pic = "e_pic_e_g_lightning_0", pos = { 1279, 266 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, num = 3 } }, { but = "el", pic = "e_pic_e_g_lightning_0", pos = { 1159, 306 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, num = 4 } } } } },
  gem = { is_flag = true, add_buttons = { { { but = "el", pic = "e_pic_e_g_gem_1", pos = { 1159, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 1 } }, { but = "el", pic = "e_pic_e_g_gem_2", pos = { 1199, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 2 } }, { but = "el", pic = "e_pic_e_g_gem_3", pos = { 1239, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 3 } }, { but = "el", pic = "e_pic_e_g_gem_4", pos = { 1279, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 4 } }, { but = "el", pic = "e_pic_e_g_gem_5", pos = { 1159, 174 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 5 } }, { but = "el", pic = "e_pic_e_g_gem_6", pos = { 1199, 174 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 6 } }, { but = "el", pic = "e_pic_e_g_gem_7", pos = { 1239, 174 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 7 } }, { but = "el", pic = "e_pic_e_g_gem_8", pos = { 1279, 174 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 8 } }, { but = "el", pic = "e_pic_e_g_gem_9", pos = { 1159, 214 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 9 } }, { but = "el", pic = "e_pic_e_g_gem_10", pos = { 1199, 214 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 10 } } } } },
  key = { is_flag = true, add_buttons = { { { but = "el", pic = "e_pic_e_g_key_1", pos = { 1159, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 1 } }, { but = "el", pic = "e_pic_e_g_key_2", pos = { 1199, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 2 } }, { but = "el", pic = "e_pic_e_g_key_3", pos = { 1239, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 3 } }, { but = "el", pic = "e_pic_e_g_key_4", pos = { 1279, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 4 } } } } },
  blackchip = { is_flag = true, add_buttons = { { { but = "el", pic = "e_pic_e_g_blackchip_1", pos = { 1159, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 1 } }, { but = "el", pic = "e_pic_e_g_blackchip_2", pos = { 1199, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 2 } }, { but = "el", pic = "e_pic_e_g_blackchip_3", pos = { 1239, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 3 } }, { but = "el", pic = "e_pic_e_g_blackchip_4", pos = { 1279, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 4 } }, { but = "el", pic = "e_pic_e_g_blackchip_5", pos = { 1159, 174 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 5 } }, { but = "el", pic = "e_pic_e_g_blackchip_6", pos = { 1199, 174 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 6 } }, { but = "el", pic = "e_pic_e_g_blackchip_7", pos = { 1239, 174 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 7 } }, { but = "el", pic = "e_pic_e_g_blackchip_8", pos = { 1279, 174 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 8 } }, { but = "el", pic = "e_pic_e_g_blackchip_9", pos = { 1159, 214 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 9 } }, { but = "el", pic = "e_pic_e_g_blackchip_10", pos = { 1199, 214 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 10 } } } } },
  stoneel = { is_flag = true, add_buttons = { { { but = "el", pic = "e_pic_e_g_stoneel_1", pos = { 1159, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 1 } }, { but = "el", pic = "e_pic_e_g_stoneel_2", pos = { 1199, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 2 } }, { but = "el", pic = "e_pic_e_g_stoneel_3", pos = { 1239, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 3 } }, { but = "el", pic = "e_pic_e_g_stoneel_4", pos = { 1279, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 4 } }, { but = "el", pic = "e_pic_e_g_stoneel_5", pos = { 1159, 174 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 5 } }, { but = "el", pic = "e_pic_e_g_stoneel_6", pos = { 1199, 174 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 6 } }, { but = "el", pic = "e_pic_e_g_stoneel_7", pos = { 1239, 174 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 7 } }, { but = "el", pic = "e_pic_e_g_stoneel_8", pos = { 1279, 174 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 8 } }, { but = "el", pic = "e_pic_e_g_stoneel_9", pos = { 1159, 214 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 9 } }, { but = "el", pic = "e_pic_e_g_stoneel_10", pos = { 1199, 214 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 10 } } } } },
  chest = { is_flag = true, is_amount = true, is_el2pos = true, num_buttons = { { { but = "el", pic = "e_pic_e_g_chest_1", pos = { 1159, 266 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, num = 1 }, switch = { "el2", 1 } }, { but = "el", pic = "e_pic_e_g_chest_2", pos = { 1199, 266 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, num = 2 }, switch = { "el2", 1 } }, { but = "el", pic = "e_pic_e_g_chest_3", pos = { 1239, 266 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, num = 3 }, switch = { "el2", 1 } } } }, el2_buttons = { { { but = "el", pic = "e_pic_e_g_coin", pos = { 1159, 358 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, id = 101 } }, { but = "el", pic = "e_pic_e_g_bomb", pos = { 1199, 358 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, id = 103 } }, { but = "el", pic = "e_pic_e_g_megabomb", pos = { 1239, 358 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, id = 104 } }, { but = "el", pic = "e_pic_e_g_chip_0", pos = { 1279, 358 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, id = 100, add = 0 } }, { but = "el", pic = "e_pic_e_g_lightning_0", pos = { 1159, 398 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, id = 102, add = 0 } }, { but = "el", pic = "e_pic_e_g_extra", pos = { 1199, 398 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, id = 205 } }, { but = "el", pic = "e_pic_e_g_swordmedusa", pos = { 1239, 398 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, id = 202 } }, { but = "el", pic = "e_pic_e_g_laureal", pos = { 1279, 398 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, id = 204 } }, { but = "el", pic = "e_pic_e_g_shell", pos = { 1159, 438 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, id = 206 } }, { but = "el", pic = "e_pic_e_g_gem_1", pos = { 1199, 438 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, id = 200, add = 1 } }, { but = "el", pic = "e_pic_e_g_gem_2", pos = { 1239, 438 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, id = 200, add = 2 } }, { but = "el", pic = "e_pic_e_g_gem_3", pos = { 1279, 438 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, id = 200, add = 3 } }, { but = "el", pic = "e_pic_e_g_gem_4", pos = { 1159, 478 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, id = 200, add = 4 } }, { but = "el", pic = "e_pic_e_g_key_1", pos = { 1199, 478 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, id = 203, add = 1 } }, { but = "el", pic = "e_pic_e_g_key_2", pos = { 1239, 478 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, id = 203, add = 2 } }, { but = "el", pic = "e_pic_e_g_key_3", pos = { 1279, 478 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, id = 203, add = 3 } } } } },
  mono = { is_flag = true, is_extra = true, is_el2pos = true, add_buttons = { { { but = "el", pic = "e_pic_e_g_mono_0_0", pos = { 1159, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 0 } }, { but = "el", pic = "e_pic_e_g_mono_0_1", pos = { 1199, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 1 } }, { but = "el", pic = "e_pic_e_g_mono_0_2", pos = { 1239, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 2 } }, { but = "el", pic = "e_pic_e_g_mono_0_3", pos = { 1279, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 3 } } } }, num_buttons = { { { but = "el", pic = "e_pic_e_g_mono_0_0", pos = { 1159, 266 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, num = 0 } }, { but = "el", pic = "e_pic_e_g_mono_1_0", pos = { 1199, 266 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, num = 1 }, switch = { "el2", 1 } }, { but = "el", pic = "e_pic_e_g_mono_2_0", pos = { 1239, 266 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, num = 2 }, switch = { "el2", 1 } }, { but = "el", pic = "e_pic_e_g_mono_3_0", pos = { 1279, 266 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, num = 3 }, switch = { "el2", 1 } }, { but = "el", pic = "e_pic_e_g_mono_4_0", pos = { 1159, 306 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, num = 4 } }, { but = "el", pic = "e_pic_e_g_mono_5_0", pos = { 1199, 306 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, num = 5 } } } }, el2_buttons = { { { but = "el", pic = "e_pic_e_g_coin", pos = { 1159, 358 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, id = 101 } }, { but = "el", pic = "e_pic_e_g_bomb", pos = { 1199, 358 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, id = 103 } }, { but = "el", pic = "e_pic_e_g_megabomb", pos = { 1239, 358 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, id = 104 } }, { but = "el", pic = "e_pic_e_g_chip_0", pos = { 1279, 358 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, id = 100, add = 0 } }, { but = "el", pic = "e_pic_e_g_lightning_0", pos = { 1159, 398 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, id = 102, add = 0 } }, { but = "el", pic = "e_pic_e_g_extra", pos = { 1199, 398 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, id = 205 } }, { but = "el", pic = "e_pic_e_g_swordmedusa", pos = { 1239, 398 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, id = 202 } }, { but = "el", pic = "e_pic_e_g_laureal", pos = { 1279, 398 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, id = 204 } }, { but = "el", pic = "e_pic_e_g_shell", pos = { 1159, 438 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, id = 206 } }, { but = "el", pic = "e_pic_e_g_gem_1", pos = { 1199, 438 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, id = 200, add = 1 } }, { but = "el", pic = "e_pic_e_g_gem_2", pos = { 1239, 438 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, id = 200, add = 2 } }, { but = "el", pic = "e_pic_e_g_gem_3", pos = { 1279, 438 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, id = 200, add = 3 } }, { but = "el", pic = "e_pic_e_g_gem_4", pos = { 1159, 478 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, id = 200, add = 4 } }, { but = "el", pic = "e_pic_e_g_key_1", pos = { 1199, 478 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, id = 203, add = 1 } }, { but = "el", pic = "e_pic_e_g_key_2", pos = { 1239, 478 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, id = 203, add = 2 } }, { but = "el", pic = "e_pic_e_g_key_3", pos = { 1279, 478 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, id = 203, add = 3 } } } } },
  monosign = { is_flag = true, add_buttons = { { { but = "el", pic = "e_pic_e_g_monosign_1", pos = { 1159, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 1 } }, { but = "el", pic = "e_pic_e_g_monosign_2", pos = { 1199, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 2 } }, { but = "el", pic = "e_pic_e_g_monosign_3", pos = { 1239, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 3 } }, { but = "el", pic = "e_pic_e_g_monosign_4", pos = { 1279, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 4 } }, { but = "el", pic = "e_pic_e_g_monosign_5", pos = { 1159, 174 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 5 } }, { but = "el", pic = "e_pic_e_g_monosign_6", pos = { 1199, 174 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 6 } }, { but = "el", pic = "e_pic_e_g_monosign_7", pos = { 1239, 174 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 7 } }, { but = "el", pic = "e_pic_e_g_monosign_8", pos = { 1279, 174 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 8 } }, { but = "el", pic = "e_pic_e_g_monosign_9", pos = { 1159, 214 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 9 } }, { but = "el", pic = "e_pic_e_g_monosign_10", pos = { 1199, 214 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 10 } } } } },
  door = { is_flag = true, add_buttons = { { { but = "el", pic = "e_pic_e_g_door_1", pos = { 1159, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 1 } }, { but = "el", pic = "e_pic_e_g_door_2", pos = { 1199, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 2 } }, { but = "el", pic = "e_pic_e_g_door_3", pos = { 1239, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 3 } }, { but = "el", pic = "e_pic_e_g_door_4", pos = { 1279, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 4 } } } } },
  crystal = { is_flag = true, add_buttons = { { { but = "el", pic = "e_pic_e_g_chip_1", pos = { 1159, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 1 } }, { but = "el", pic = "e_pic_e_g_chip_2", pos = { 1199, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 2 } }, { but = "el", pic = "e_pic_e_g_chip_3", pos = { 1239, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 3 } }, { but = "el", pic = "e_pic_e_g_chip_4", pos = { 1279, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 4 } }, { but = "el", pic = "e_pic_e_g_chip_5", pos = { 1159, 174 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 5 } }, { but = "el", pic = "e_pic_e_g_chip_6", pos = { 1199, 174 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 6 } }, { but = "el", pic = "e_pic_e_g_chip_7", pos = { 1239, 174 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 7 } }, { but = "el", pic = "e_pic_e_g_chip_8", pos = { 1279, 174 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 8 } }, { but = "el", pic = "e_pic_e_g_chip_9", pos = { 1159, 214 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 9 } }, { but = "el", pic = "e_pic_e_g_chip_10", pos = { 1199, 214 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 10 } } } }, num_buttons = { { { but = "el", pic = "e_pic_e_g_crystal", pos = { 1159, 266 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, num = 1 } }, { but = "el", pic = "e_pic_e_g_crystal", pos = { 1199, 266 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, num = 2 } }, { but = "el", pic = "e_pic_e_g_crystal", pos = { 1239, 266 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, num = 3 } } } } },
  sign = { is_flag = true, add_buttons = { { { but = "el", pic = "e_pic_e_g_sign_1", pos = { 1159, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 1 } }, { but = "el", pic = "e_pic_e_g_sign_2", pos = { 1199, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 2 } }, { but = "el", pic = "e_pic_e_g_sign_3", pos = { 1239, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 3 } }, { but = "el", pic = "e_pic_e_g_sign_4", pos = { 1279, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 4 } }, { but = "el", pic = "e_pic_e_g_sign_5", pos = { 1159, 174 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 5 } }, { but = "el", pic = "e_pic_e_g_sign_6", pos = { 1199, 174 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 6 } }, { but = "el", pic = "e_pic_e_g_sign_7", pos = { 1239, 174 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 7 } }, { but = "el", pic = "e_pic_e_g_sign_8", pos = { 1279, 174 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 8 } }, { but = "el", pic = "e_pic_e_g_sign_9", pos = { 1159, 214 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 9 } }, { but = "el", pic = "e_pic_e_g_sign_10", pos = { 1199, 214 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 10 } } } } },
  rope = { is_flag = true, add_buttons = { { { but = "el", pic = "e_pic_e_g_rope_1", pos = { 1159, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 1 } }, { but = "el", pic = "e_pic_e_g_rope_2", pos = { 1199, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 2 } } } } },
  wings = { is_flag = true, is_extra = true, add_buttons = { { { but = "el", pic = "e_pic_e_g_chip_1", pos = { 1159, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 1 } }, { but = "el", pic = "e_pic_e_g_chip_2", pos = { 1199, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 2 } }, { but = "el", pic = "e_pic_e_g_chip_3", pos = { 1239, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 3 } }, { but = "el", pic = "e_pic_e_g_chip_4", pos = { 1279, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 4 } }, { but = "el", pic = "e_pic_e_g_chip_5", pos = { 1159, 174 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 5 } }, { but = "el", pic = "e_pic_e_g_chip_6", pos = { 1199, 174 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 6 } }, { but = "el", pic = "e_pic_e_g_chip_7", pos = { 1239, 174 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 7 } }, { but = "el", pic = "e_pic_e_g_chip_8", pos = { 1279, 174 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 8 } }, { but = "el", pic = "e_pic_e_g_chip_9", pos = { 1159, 214 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 9 } }, { but = "el", pic = "e_pic_e_g_chip_10", pos = { 1199, 214 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 10 } } } } },
  trans = { is_flag = true, is_amount = true, add_buttons = { { { but = "el", pic = "e_pic_e_g_chip_1", pos = { 1159, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 1 } }, { but = "el", pic = "e_pic_e_g_chip_2", pos = { 1199, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 2 } }, { but = "el", pic = "e_pic_e_g_chip_3", pos = { 1239, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 3 } }, { but = "el", pic = "e_pic_e_g_chip_4", pos = { 1279, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 4 } }, { but = "el", pic = "e_pic_e_g_chip_5", pos = { 1159, 174 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 5 } }, { but = "el", pic = "e_pic_e_g_chip_6", pos = { 1199, 174 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 6 } }, { but = "el", pic = "e_pic_e_g_chip_7", pos = { 1239, 174 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 7 } }, { but = "el", pic = "e_pic_e_g_chip_8", pos = { 1279, 174 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 8 } }, { but = "el", pic = "e_pic_e_g_chip_9", pos = { 1159, 214 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 9 } }, { but = "el", pic = "e_pic_e_g_chip_10", pos = { 1199, 214 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 10 } } } }, num_buttons = { { { but = "el", pic = "e_pic_e_g_trans", pos = { 1159, 266 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, num = 0 } }, { but = "el", pic = "e_pic_e_g_trans", pos = { 1199, 266 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, num = 1 } }, { but = "el", pic = "e_pic_e_g_trans", pos = { 1239, 266 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, num = 2 } }, { but = "el", pic = "e_pic_e_g_trans", pos = { 1279, 266 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, num = 3 } }, { but = "el", pic = "e_pic_e_g_trans", pos = { 1159, 306 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, num = 4 } }, { but = "el", pic = "e_pic_e_g_trans", pos = { 1199, 306 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, num = 5 } } } } },
  border = { add_buttons = { { { but = "el", pic = "e_pic_e_g_border_1_1", pos = { 1159, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 0 } }, { but = "el", pic = "e_pic_e_g_border_1_2", pos = { 1199, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 1 } }, { but = "el", pic = "e_pic_e_g_border_1_3", pos = { 1239, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 2 } }, { but = "el", pic = "e_pic_e_g_border_1_4", pos = { 1279, 134 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 3 } }, { but = "el", pic = "e_pic_e_g_border_1_5", pos = { 1159, 174 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 4 } }, { but = "el", pic = "e_pic_e_g_border_1_6", pos = { 1199, 174 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, add = 5 } } } }, num_buttons = { { { but = "el", pic = "e_pic_e_g_border_1_1", pos = { 1159, 266 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, num = 1 } }, { but = "el", pic = "e_pic_e_g_border_2_1", pos = { 1199, 266 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, num = 2 } }, { but = "el", pic = "e_pic_e_g_border_3_1", pos = { 1239, 266 }, data = { pos = { 0, 0 }, flag = { 0, 0 }, num = 3 } } } } },
}
-- The open-level window: a column of 32 levels per 126 pixels, the shell variant beside each.
e_main.open_level = { d_width = 126, d_height = 22,
  but_open_normal = { but = "open", pos = { 51, 40 } }, but_shell_normal = { but = "shell", pic = "", pos = { 153, 40 } },
  but_open_extra1 = { but = "open", pos = { 433, 40 } }, but_shell_extra1 = { but = "shell", pic = "", pos = { 535, 40 } },
  but_open_extra2 = { but = "open", pos = { 559, 40 } }, but_shell_extra2 = { but = "shell", pic = "", pos = { 661, 40 } },
  but_open_gx = { but = "open", pos = { 685, 40 } }, but_shell_gx = { but = "shell", pic = "", pos = { 787, 40 } },
}
-- End of the level editor.

-- Comics (window 23): the intro after a new player's title and the final after the last level.
-- Each step waits "time" ms after the one before; panels go to slots 0 to 3, the portrait
-- swells in at the ribbon's left. The close button jumps to the closing part (its first step is
-- "final_scenes_start_step"), which says goodbye and ends.
local function a23_script(steps, closing)
  return { back_name = "a23_back", int_name = "a23_int", reel_pos = { 0, 0 }, skip_blocked_time = 700,
    final_scenes_start_step = closing, button_close_show_pos = { 112, 31 }, button_close_hide_pos = { 112, -60 },
    scenes = steps }
end
a23_comics = {
  intro = a23_script({
    { time = 300, music = "music_menu", reel = { "a23_intro_1", 0, 0 }, skip = true, close = true },
    { time = 500, text = "nt_a23_intro_1" },
    { time = 4500, reel = { "a23_intro_2", 1, 0 }, text = "nt_a23_intro_2" },
    { time = 4500, reel = { "a23_intro_3", 2, 0 } },
    { time = 300, pers = { "maren", true }, text = "nt_a23_intro_3" },
    { time = 4500, reel = { "a23_intro_4", 3, 0 }, text = "nt_a23_intro_4" },
    { time = 300, reel = { "a23_sparkles", 3, 3 } },
    { time = 4500, text = "nt_a23_intro_5" },
    { time = 4500, pers = { "maren", false } },
    { time = 500, pers = { "tamsin", true }, text = "nt_a23_intro_6", close = false, skip = false },
    { time = 3000, reelend = true },
  }, 10),
  final = a23_script({
    { time = 300, music = "music_menu", reel = { "a23_final_1", 0, 0 }, skip = true, close = true },
    { time = 500, text = "nt_a23_final_1" },
    { time = 4500, reel = { "a23_final_2", 1, 0 }, text = "nt_a23_final_2" },
    { time = 4500, reel = { "a23_final_3", 2, 0 } },
    { time = 300, pers = { "tamsin", true }, text = "nt_a23_final_3" },
    { time = 300, reel = { "a23_sparkles", 2, 3 } },
    { time = 4500, reel = { "a23_final_4", 3, 0 }, text = "nt_a23_final_4" },
    { time = 4500, pers = { "tamsin", false }, text = "nt_a23_final_5", close = false, skip = false },
    { time = 3500, reelend = true },
  }, 8),
}
-- End of comics.

-- Extras (window 18): the levels table (spots per row, steps, first spot), the blocks' places in
-- their pages, the pages' ids, and the files a download copies with their folders in the program
-- folder (each folder ends with its separator).
local function a18_grid(count, columns, x0, y0, dx, dy)
  local t = {}
  for i = 0, count - 1 do t[#t + 1] = { x0 + (i % columns) * dx, y0 + math.floor(i / columns) * dy } end
  return t
end
local A18_WALL_IDS = { "castle", "tide", "lantern", "chain", "dawn", "rainbow", "feast", "sail" }
local A18_ART_IDS = { "castle", "tide", "lantern", "chain", "dawn", "rainbow", "feast" }
a18_gx = {
  levels_table_hsize = 6, levels_table_hd = 82, levels_table_vd = 80, levels_table_start = { -106, -200 },
  mus_block_pos = a18_grid(9, 3, -70, -170, 178, 120),
  art_block_pos = a18_grid(7, 3, -70, -165, 178, 130),
  wall_block_pos = a18_grid(8, 3, -70, -165, 178, 130),
  heroes_block_pos = a18_grid(7, 4, -90, -120, 130, 170),
  animals_block_pos = a18_grid(8, 4, -90, -120, 130, 170),
  mus_names = {}, mus_files = {}, art_names = A18_ART_IDS, wall_names = A18_WALL_IDS,
  heroes_names = { "h01", "h02", "h03", "h04", "h05", "h06", "h07" },
  animals_names = { "birds", "cerber", "dragon", "eyes", "snake", "fishes", "kingeye", "kingfish" },
  art_files_1920 = {}, wall_files_1920 = {}, wall_files_1400 = {},
  mus_src_path = "gx/music/", art_src_path = "gx/art/", wall_src_path = "gx/wall/",
}
for i = 1, 9 do
  a18_gx.mus_names[i] = "gx_music_" .. i
  a18_gx.mus_files[i] = "gx_music_" .. i .. ".xm"
end
for i, id in ipairs(A18_ART_IDS) do a18_gx.art_files_1920[i] = "art_" .. id .. "_1920.jpg" end
for i, id in ipairs(A18_WALL_IDS) do
  a18_gx.wall_files_1920[i] = "wall_" .. id .. "_1920.jpg"
  a18_gx.wall_files_1400[i] = "wall_" .. id .. "_1400.jpg"
end
-- End of extras.

-- Map windows: the levels window (window 7): the main levels six to a row and three rows to a page,
-- the two groups of nine extra levels five to a row (positions relative to the window's centre);
-- the minigames of the main list it leaves out.
a7_levels = {
  nlevels_table_hsize = 6, nlevels_table_vsize = 3, nlevels_table_hd = 112, nlevels_table_vd = 124,
  nlevels_table_start = { -280, -140 },
  elevels_table1_hsize = 5, elevels_table1_vsize = 2, elevels_table1_hd = 120, elevels_table1_vd = 100,
  elevels_table1_start = { -190, -140 },
  elevels_table2_hsize = 5, elevels_table2_vsize = 2, elevels_table2_hd = 120, elevels_table2_vd = 100,
  elevels_table2_start = { -190, 95 },
}

-- Window 30, the reels: our story's tutorials and story pieces over the map. A speech window waits
-- for its OK (-2); each reel of the map names the reel that follows it (empty: none). A new game
-- asks the player's name, meets the first hero and leads to the first level; each later hero is
-- met (its page, its home on the map) on the win of the level before the one it joins; six other
-- wins wake a part of the map; the buildings' stages each have their word, and the seventh stage
-- of the treasury ends the story.
do
  local function say(face, text, more)
    local a = { type = "win_ok", ttime = -2, data = text, text_node = "nt_a30_text", win_node = "a30_win_speech",
      face = face, pos = { 512, 560 }, arrow_name = "empty", arrow_pos = { 0, 0 }, ok_name = "a30_ok" }
    for k, v in pairs(more or {}) do a[k] = v end
    return a
  end
  local function buttons(what) return { type = "int_buttons", ttime = 0, data = what } end
  local function hero_page(face, text) return { type = "a3_open_hero", ttime = -2, face = face, data = text } end
  -- A map event; the reel goes on at its end.
  local function event(name) return { type = "feat_event", ttime = -2, event_name = name } end
  local function map_reel(actions, next_reel)
    table.insert(actions, 1, { type = "a3_forb", ttime = 0, data = "all" })
    table.insert(actions, { type = "a3_forb", ttime = 0, data = "" })
    table.insert(actions, { type = "reel", ttime = 0, data = next_reel or "" })
    return { area = "a3_map", actions = actions }
  end
  -- The minigames' tutorials talk over the game, high enough to leave its tray and buttons free.
  local function game_say(text, more)
    local t = { pos = { 512, 300 } }
    for k, v in pairs(more or {}) do t[k] = v end
    return say("sage", text, t)
  end
  a30_reel = {
    gamestart = map_reel({
      buttons("fast_hide_all"),
      say("sage", "gs_welcome"),
      { type = "new_player", ttime = -2 },
      -- The name and mode windows give the map's buttons back as they close; they stay (the map
      -- forbids their clicks) while the arrow points at the book, and go before the hero's page.
      buttons("show_all"),
      say("sage", "gs_levels", { arrow_name = "a30_arrow_down", arrow_pos = { 948, 600 }, wide_s = 1 }),
      buttons("hide_all"),
      say("sage", "gs_hero"),
      hero_page("h01", "a6_h01_meet"),
      say("h01", "gs_tavin"),
      buttons("show_all"),
    }, "e1_plant"),
    gamestart_notips = map_reel({
      buttons("fast_hide_all"),
      { type = "new_player", ttime = -2 },
      -- The name and mode windows give the map's buttons back as they close; they stay while the
      -- arrow points at the book.
      buttons("show_all"),
      say("sage", "gs_tips_off", { arrow_name = "a30_arrow_down", arrow_pos = { 948, 600 }, wide_s = 1 }),
      buttons("hide_all"),
      hero_page("h01", "a6_h01_meet"),
      buttons("show_all"),
    }),
    -- The first level's goal, with only the play button to press; the level's start ends it.
    e1_plant = { area = "a3_map", actions = {
      { type = "a3_forb", ttime = 0, data = "play" },
      { type = "win_empty", ttime = -2, data = "e1_plant", text_node = "nt_a30_text", win_node = "a30_win_speech",
        face = "sage", pos = { 512, 470 }, arrow_name = "a30_arrow_down", arrow_pos = { 92, 600 }, wide_s = 2 },
      { type = "a3_forb", ttime = 0, data = "" },
      { type = "reel", ttime = 0, data = "" },
    } },
    final = map_reel({
      buttons("hide_all"),
      say("sage", "final_1"),
      say("h01", "final_2"),
      hero_page("h01", "a6_final"),
      { type = "award", ttime = 0, data = "AWARD_ACH_DONE" },
      say("sage", "final_3"),
      buttons("show_all"),
    }),
    a3_res_col_1 = map_reel({ say("sage", "col_done"), say("h01", "col_done_2") }),
    -- The first shell a level reveals on the map: only its spot reacts until the window is closed.
    -- The scroll is waited for: its end would otherwise count as the speech's OK.
    shellspy = { area = "a3_map", actions = {
      { type = "a3_forb", ttime = 0, data = "all" },
      { type = "feat_goto", ttime = -2, num = 880 },
      { type = "a3_forb", ttime = 0, data = "shellspy" },
      say("sage", "shellspy", { pos = { 512, 250 } }),
      { type = "a3_forb", ttime = 0, data = "" },
      { type = "reel", ttime = 0, data = "" },
    } },
    a7_extra_forb_win = { area = "a7_levels", actions = { say("sage", "extra_forbidden", { pos = { 512, 420 } }) } },
    p_ispy_tutorial = { area = "p_main", actions = {
      game_say("p_ispy_1"),
      game_say("p_ispy_2", { arrow_name = "a30_arrow_down", arrow_pos = { 512, 610 } }),
      game_say("p_ispy_3", { arrow_name = "a30_arrow_down", arrow_pos = { 70, 630 }, wide_s = 2 }),
    } },
    p_ispyd_tutorial = { area = "p_main", actions = {
      game_say("p_ispyd_1"),
      game_say("p_ispyd_2", { arrow_name = "a30_arrow_down", arrow_pos = { 512, 610 } }),
      game_say("p_ispyd_3"),
    } },
  }
  -- Heroes two to seven: met on the map, where their home then appears.
  for n = 2, 7 do
    local h = "h0" .. n
    a30_reel["a3_hero_" .. h] = map_reel({
      buttons("hide_all"),
      say("sage", "hero_" .. h .. "_1"),
      hero_page(h, "a6_" .. h .. "_meet"),
      event("ev_home_" .. h),
      say(h, "hero_" .. h .. "_2"),
      buttons("show_all"),
    })
  end
  -- Six levels' wins wake a part of the land, the parts that the buildings' work makes live.
  local wakes = { farm = "ev_farm", castle = "ev_castle", west = "ev_west", east = "ev_east", harbour = "ev_harbour",
    dragons = "ev_dragons" }
  for part, ev in pairs(wakes) do
    a30_reel["a3_wake_" .. part] = map_reel({ buttons("hide_all"), say("sage", "wake_" .. part), event(ev),
      say("h01", "wake_" .. part .. "_after"), buttons("show_all") })
  end
  -- The buildings' stages (building b + 1, stage k); the treasury's seventh is the final reel.
  for b = 1, 5 do
    for k = 1, 7 do
      -- The stage stands on the map before its word is said; showing the buttons again raises
      -- the stage on its card at once.
      if b ~= 4 or k ~= 7 then
        a30_reel["a3_res_" .. b .. "_" .. k] = map_reel({ event("ev_res_" .. b .. "_" .. k),
          say("sage", "res_" .. b .. "_" .. k), buttons("show_all") })
      end
    end
  end
end
-- End of map windows.

-- The special pieces' test level ("levels/test_specials.lua"): not on the map; the debug
-- "play_level" names it to start it from the title.
levels_mode.test_specials = { name = "gold", back = "g_back_gold" }
levels_chips.test_specials = { num = 6, skin = { 1, 2, 3, 4, 5, 6 } }
levels_fieldappear.test_specials = { field_appear = { { 8, 5 } } }
levels_task.test_specials = { { type = 0, num = 0 } }
levels_timer.test_specials = { ttime1 = 240 }
-- End of the special pieces' test level.
-- Heroes and battles. g_heroes: each hero's chips needed for ranks 1 to 3, its chip colour, whether
-- its power waits for a target (and the cursor then), how long its firing state lasts at most (ms),
-- and its shots per rank and their spacing; the reminders' delays. g_battle: where the monster's
-- panel stands, what a strike takes, and the monster's hit points, fire (by time or by chains, its
-- variants: target kind, shots, limit, weight), fire place and sounds. a35_levelstart: the start
-- card's slides. Two test levels on the test level's board: three heroes, and the battle.
g_heroes = {
  remind_start_after_power = 1500,
  remind_cycle_rank_normal_pause = 6000,
  remind_cycle_rank_max_pause = 3500,
  h01 = { collect = { 6, 7, 8 }, chip = 1, is_ready = false, ready_cursor = "", fire_time = 2500 },
  h02 = { collect = { 6, 7, 8 }, chip = 2, is_ready = true, ready_cursor = "cursor_hand", fire_time = 2500 },
  h03 = { collect = { 5, 6, 7 }, chip = 3, is_ready = false, ready_cursor = "", fire_time = 4000,
          fire_num = { 2, 3, 5 }, fire_timeout = { 250, 500 } },
  h04 = { collect = { 5, 6, 7 }, chip = 4, is_ready = false, ready_cursor = "", fire_time = 4000,
          fire_num = { 2, 3, 4 }, fire_timeout = { 250, 500 } },
  h05 = { collect = { 3, 5, 7 }, chip = 5, is_ready = false, ready_cursor = "", fire_time = 4000,
          fire_num = { 2, 3, 5 }, fire_timeout = { 300, 600 } },
  h06 = { collect = { 5, 6, 7 }, chip = 6, is_ready = false, ready_cursor = "", fire_time = 4000,
          fire_num = { 1, 2, 3 }, fire_timeout = { 300, 600 } },
  h07 = { collect = { 6, 8, 10 }, chip = 7, is_ready = false, ready_cursor = "", fire_time = 4000,
          fire_num = { 2, 3, 4 }, fire_timeout = { 300, 600 } },
}
g_interface.pos_hide_hero_slot_1 = { 1144, 470 }
g_interface.pos_show_hero_slot_1 = { 964, 470 }
g_interface.pos_hide_hero_slot_2 = { 1144, 560 }
g_interface.pos_show_hero_slot_2 = { 964, 560 }
g_interface.pos_hide_hero_slot_3 = { 1144, 650 }
g_interface.pos_show_hero_slot_3 = { 964, 650 }
g_battle = {
  monster_pos_show = { 118, 430 }, monster_pos_hide = { -230, 430 },
  weapon_action_damage = 10,
  m02_med = {
    hp = { 120 },
    fire_mode = 0,
    fire_time = { { 9000, 15000 } },
    fire_turn = { { 3, 5 } },
    fire_all_max = { 12 },
    -- Clouds and black chips now and then; a bare flash of fire more rarely.
    fire_ver = { { { 7, 2, 6, 3 }, { 5, 2, 4, 2 }, { 7, 0, 6, 1 } } },
    fire_pos = { 200, 380 },
    snd_strike = "m02_med_strike", snd_fire = "m02_med_fire", snd_fail = "m02_med_fail",
    snd_startlevel_app = "m02_med_startlevel_app", snd_startlevel_dis = "m02_med_startlevel_dis",
  },
}
a35_levelstart = {
  m02_med_pos = { { 512, -260 }, { 512, 300 } },
  battle_cover_pos = { { 512, 900 }, { 512, 620 } },
}
for _, t in ipairs({ { "test_heroes", "gold" }, { "test_battle", "battle" } }) do
  levels_mode[t[1]] = { name = t[2], back = "g_back_gold" }
  levels_ver[t[1]] = levels_ver.test_level
  levels_fieldappear[t[1]] = levels_fieldappear.test_level
  levels_task[t[1]] = { { type = 0, num = 0 } }
  levels_timer[t[1]] = { ttime1 = 240 }
end
levels_chips.test_heroes = { num = 10, skin = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 }, hero_1 = "h05", hero_2 = "h01", hero_3 = "h04" }
levels_chips.test_battle = { num = 10, skin = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 }, hero_1 = "h05" }
-- End of heroes and battles.
-- Tips and game help: made by tools/make_tips_art; do not edit by hand.
a8_tips = {
  common = { is_close_by_click = true, close_by_click_time = 1500,
    win = {
      tip = { mentor_pos = { -200, -10 }, win_node = "a8_win_tip", button_ok = "a8_ok_tip",
        arrow_dpos = { { 300, 190 }, { 350, 0 }, { 300, -190 }, { -300, 190 }, { -400, 0 }, { -300, -190 }, { 0, 210 }, { 0, -210 } } },
      tip_small = { mentor_pos = { -170, -10 }, win_node = "a8_win_tip_small", button_ok = "a8_ok_tip_small",
        arrow_dpos = { { 300, 190 }, { 350, 0 }, { 300, -190 }, { -300, 190 }, { -400, 0 }, { -300, -190 }, { 0, 210 }, { 0, -210 } } },
    },
  },
  TIP_G_CHAIN = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_chain", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 700, is_not_off = true, arrow_mode = 0, pos_win = { 512, 150 } },
  TIP_G_CRASH = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_crash", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 0, pos_win = { 512, 150 } },
  TIP_G_H01_INFO = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_h01_info", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 2, pos_win = { 480, 470 }, pos_arrows = { { 900, 470 } }, arrow_node = { "a8_arrow2_r" }, wide_s = 1 },
  TIP_G_H01_RANK = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_h01_rank", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 2, pos_win = { 480, 470 }, pos_arrows = { { 900, 470 } }, arrow_node = { "a8_arrow2_r" }, wide_s = 1 },
  TIP_G_ETILE_1 = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_etile_1", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 1, pos_arrows = { { 512, 384 } } },
  TIP_G_ETILE_2 = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_etile_2", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 1, pos_arrows = { { 512, 384 } } },
  TIP_G_CLOUD = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_cloud", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 1, pos_arrows = { { 512, 384 } } },
  TIP_G_COIN = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_coin", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 1, pos_arrows = { { 512, 384 } } },
  TIP_G_OBJECT = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_object", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 0, pos_win = { 512, 150 } },
  TIP_G_LIGHTNING = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_lightning", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 1, pos_arrows = { { 512, 384 } } },
  TIP_G_MONOLITH = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_monolith", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 1, pos_arrows = { { 512, 384 } } },
  TIP_G_TILE = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_tile", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 1, pos_arrows = { { 512, 384 } } },
  TIP_G_TILE_LITTLE1 = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_tile_little1", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 2, pos_win = { 664, 260 }, pos_arrows = { { 954, 96 } }, arrow_node = { "a8_arrow2_ru" }, wide_s = 1 },
  TIP_G_TILE_LITTLE2 = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_tile_little2", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 1, pos_arrows = { { 512, 384 } } },
  TIP_G_LOCK = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_lock", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 1, pos_arrows = { { 512, 384 } } },
  TIP_G_GEM = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_gem", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 0, pos_win = { 512, 150 } },
  TIP_G_2TASK = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_2task", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 2, pos_win = { 480, 200 }, pos_arrows = { { 904, 170 } }, arrow_node = { "a8_arrow2_r" }, wide_s = 1 },
  TIP_G_MONOSIGN = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_monosign", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 0, pos_win = { 512, 150 } },
  TIP_G_MONOSIGN2 = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_monosign2", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 0, pos_win = { 512, 150 } },
  TIP_G_TRIGGER_APP = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_trigger_app", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 0, pos_win = { 512, 150 } },
  TIP_G_TRIGGER_APP_ACTION = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_trigger_app_action", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 0, pos_win = { 512, 150 } },
  TIP_G_MONOOBJ = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_monoobj", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 1, pos_arrows = { { 512, 384 } } },
  TIP_G_TASK_MONOLITH = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_task_monolith", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 2, pos_win = { 480, 200 }, pos_arrows = { { 904, 170 } }, arrow_node = { "a8_arrow2_r" }, wide_s = 1 },
  TIP_G_TRIGGER_REMINDER = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_trigger_reminder", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 1, pos_arrows = { { 512, 384 } } },
  TIP_G_BOMB = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_bomb", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 1, pos_arrows = { { 512, 384 } } },
  TIP_G_TRIGGER_ADD_ACTION = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_trigger_add_action", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 0, pos_win = { 512, 150 } },
  TIP_G_H02_INFO = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_h02_info", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 2, pos_win = { 480, 560 }, pos_arrows = { { 900, 560 } }, arrow_node = { "a8_arrow2_r" }, wide_s = 1 },
  TIP_G_H02_RANK = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_h02_rank", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 2, pos_win = { 480, 560 }, pos_arrows = { { 900, 560 } }, arrow_node = { "a8_arrow2_r" }, wide_s = 1 },
  TIP_G_TASK_HERO = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_task_hero", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 2, pos_win = { 480, 200 }, pos_arrows = { { 904, 170 } }, arrow_node = { "a8_arrow2_r" }, wide_s = 1 },
  TIP_G_CHEST = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_chest", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 0, pos_win = { 512, 150 } },
  TIP_G_TASK_CHEST = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_task_chest", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 2, pos_win = { 480, 200 }, pos_arrows = { { 904, 170 } }, arrow_node = { "a8_arrow2_r" }, wide_s = 1 },
  TIP_G_MEGAMONO = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_megamono", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 1, pos_arrows = { { 512, 384 } } },
  TIP_G_TRIGGER_DESTROY_ACTION = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_trigger_destroy_action", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 0, pos_win = { 512, 150 } },
  TIP_G_VIEW = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_view", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 2, pos_win = { 360, 560 }, pos_arrows = { { 70, 680 } }, arrow_node = { "a8_arrow2_ld" }, wide_s = 2 },
  TIP_G_BLACKCHIP = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_blackchip", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 0, pos_win = { 512, 150 } },
  TIP_G_BONUSLEVEL_1 = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_bonuslevel_1", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 2, pos_win = { 360, 260 }, pos_arrows = { { 70, 96 } }, arrow_node = { "a8_arrow2_lu" }, wide_s = 2 },
  TIP_G_BONUSLEVEL_2 = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_bonuslevel_2", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 0, pos_win = { 512, 150 } },
  TIP_G_PHOENIX = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_phoenix", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 0, pos_win = { 512, 150 } },
  TIP_G_TASK_PHOENIX = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_task_phoenix", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 2, pos_win = { 480, 200 }, pos_arrows = { { 904, 170 } }, arrow_node = { "a8_arrow2_r" }, wide_s = 1 },
  TIP_G_EYE = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_eye", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 1, pos_arrows = { { 512, 384 } } },
  TIP_G_H03_INFO = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_h03_info", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 2, pos_win = { 480, 600 }, pos_arrows = { { 900, 650 } }, arrow_node = { "a8_arrow2_r" }, wide_s = 1 },
  TIP_G_H03_RANK = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_h03_rank", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 2, pos_win = { 480, 600 }, pos_arrows = { { 900, 650 } }, arrow_node = { "a8_arrow2_r" }, wide_s = 1 },
  TIP_G_MEGABOMB = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_megabomb", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 1, pos_arrows = { { 512, 384 } } },
  TIP_G_MEDUZA = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_meduza", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 1, pos_arrows = { { 512, 384 } } },
  TIP_G_MEDUZA2 = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_meduza2", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 1, pos_arrows = { { 512, 384 } } },
  TIP_G_DOOR = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_door", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 1, pos_arrows = { { 512, 384 } } },
  TIP_G_KEY = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_key", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 1, pos_arrows = { { 512, 384 } } },
  TIP_G_TASK_CHIP = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_task_chip", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 2, pos_win = { 480, 200 }, pos_arrows = { { 904, 170 } }, arrow_node = { "a8_arrow2_r" }, wide_s = 1 },
  TIP_G_H04_INFO = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_h04_info", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 2, pos_win = { 480, 600 }, pos_arrows = { { 900, 650 } }, arrow_node = { "a8_arrow2_r" }, wide_s = 1 },
  TIP_G_H04_RANK = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_h04_rank", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 2, pos_win = { 480, 600 }, pos_arrows = { { 900, 650 } }, arrow_node = { "a8_arrow2_r" }, wide_s = 1 },
  TIP_G_AIDSTONE = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_aidstone", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 0, pos_win = { 512, 150 } },
  TIP_G_AIDSTONE_DOWN = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_aidstone_down", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 0, pos_win = { 512, 150 } },
  TIP_G_TASK_AIDSTONE = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_task_aidstone", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 2, pos_win = { 480, 200 }, pos_arrows = { { 904, 170 } }, arrow_node = { "a8_arrow2_r" }, wide_s = 1 },
  TIP_G_TASK_COIN = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_task_coin", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 2, pos_win = { 480, 200 }, pos_arrows = { { 904, 170 } }, arrow_node = { "a8_arrow2_r" }, wide_s = 1 },
  TIP_G_H05_INFO = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_h05_info", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 2, pos_win = { 480, 600 }, pos_arrows = { { 900, 650 } }, arrow_node = { "a8_arrow2_r" }, wide_s = 1 },
  TIP_G_H05_RANK = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_h05_rank", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 2, pos_win = { 480, 600 }, pos_arrows = { { 900, 650 } }, arrow_node = { "a8_arrow2_r" }, wide_s = 1 },
  TIP_G_H05_LOCK = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_h05_lock", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 0, pos_win = { 512, 150 } },
  TIP_G_H06_INFO = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_h06_info", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 2, pos_win = { 480, 600 }, pos_arrows = { { 900, 650 } }, arrow_node = { "a8_arrow2_r" }, wide_s = 1 },
  TIP_G_H06_RANK = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_h06_rank", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 2, pos_win = { 480, 600 }, pos_arrows = { { 900, 650 } }, arrow_node = { "a8_arrow2_r" }, wide_s = 1 },
  TIP_G_H07_INFO = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_h07_info", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 2, pos_win = { 480, 600 }, pos_arrows = { { 900, 650 } }, arrow_node = { "a8_arrow2_r" }, wide_s = 1 },
  TIP_G_H07_RANK = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_h07_rank", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 2, pos_win = { 480, 600 }, pos_arrows = { { 900, 650 } }, arrow_node = { "a8_arrow2_r" }, wide_s = 1 },
  TIP_G_EXTRA = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_extra", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 0, pos_win = { 512, 150 } },
  TIP_G_PUZZLE_INFO = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_puzzle_info", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 0, pos_win = { 512, 150 } },
  TIP_G_TIMER = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_timer", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 0, is_show_always = true, arrow_mode = 2, pos_win = { 360, 260 }, pos_arrows = { { 70, 96 } }, arrow_node = { "a8_arrow2_lu" }, wide_s = 2 },
  TIP_G_TASKS_REMINDER = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_tasks_reminder", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 2, pos_win = { 480, 200 }, pos_arrows = { { 904, 170 } }, arrow_node = { "a8_arrow2_r" }, wide_s = 1 },
  TIP_G_SHELL = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_shell", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 0, pos_win = { 512, 150 } },
  TIP_G_MONO_PRIZE = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_mono_prize", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 1, pos_arrows = { { 512, 384 } } },
  TIP_G_MONO_ENERGY = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_mono_energy", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 1, pos_arrows = { { 512, 384 } } },
  TIP_G_TRANS_APP = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_trans_app", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 1, pos_arrows = { { 512, 384 } } },
  TIP_G_TRANS_DONE1 = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_trans_done1", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 1, pos_arrows = { { 512, 384 } } },
  TIP_G_TRANS_DONE2 = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_trans_done2", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 0, pos_win = { 512, 150 } },
  TIP_G_TRANS_FORGET = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_trans_forget", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 1, pos_arrows = { { 512, 384 } } },
  TIP_G_TRANS_REMINDER = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_trans_reminder", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 1, pos_arrows = { { 512, 384 } } },
  TIP_G_CRYSTAL = { win_name = "tip", mentor_node = "a8_mentor", close_mode = 0, data_node = "nt_a8_tip_g_crystal", add_node = { "a8_sparkles", "a8_sparkles_twinkle" }, show_pause = 400, arrow_mode = 0, pos_win = { 512, 150 } },
}

a44_gamehelp = {
  open_pages = { "mode_common" },
  mode_1 = { max_pages = 9,
    order = { "mode_common", "mode_crash", "mode_gold", "mode_object", "mode_weapon", "mode_bonus", "mode_extra", "mode_puzzle", "mode_crystal" },
    open_level = { "", "level_001_flower", "level_005_gold_gem", "level_007_laureal", "level_012_heart", "level_018_bonus", "any_extra_level", "any_puzzle_level", "any_gx_level" },
    mode_common = { "a44_pic_mode_common", "nt_a44_title_mode_common", "nt_a44_text_mode_common" },
    mode_crash = { "a44_pic_mode_crash", "nt_a44_title_mode_crash", "nt_a44_text_mode_crash" },
    mode_gold = { "a44_pic_mode_gold", "nt_a44_title_mode_gold", "nt_a44_text_mode_gold" },
    mode_object = { "a44_pic_mode_object", "nt_a44_title_mode_object", "nt_a44_text_mode_object" },
    mode_weapon = { "a44_pic_mode_weapon", "nt_a44_title_mode_weapon", "nt_a44_text_mode_weapon" },
    mode_bonus = { "a44_pic_mode_bonus", "nt_a44_title_mode_bonus", "nt_a44_text_mode_bonus" },
    mode_extra = { "a44_pic_mode_extra", "nt_a44_title_mode_extra", "nt_a44_text_mode_extra" },
    mode_puzzle = { "a44_pic_mode_puzzle", "nt_a44_title_mode_puzzle", "nt_a44_text_mode_puzzle" },
    mode_crystal = { "a44_pic_mode_crystal", "nt_a44_title_mode_crystal", "nt_a44_text_mode_crystal" },
  },
  mode_2 = { max_pages = 27,
    order = { "el_crash", "el_coin", "el_lightning", "el_bomb", "el_megabomb", "el_object", "el_tile", "el_etile", "el_gem", "el_chest", "el_shell", "el_trigger", "el_trans", "el_phoenix", "el_eye", "el_cloud", "el_monolith", "el_monoobj", "el_monenergy", "el_megamono", "el_meduza", "el_monosign", "el_cord", "el_blackchip", "el_aidstone", "el_door", "el_crystal" },
    open_level = { "level_001_flower", "level_002_flower", "level_004_heart", "level_008_flower", "level_015_flower", "level_007_laureal", "level_006_gold_tile", "level_003_heart", "level_005_gold_gem", "level_033_flower", "level_010_laureal", "level_009_flower", "level_002_flower", "level_019_gold_phoenix", "level_012_heart", "level_003_heart", "level_004_heart", "level_002_flower", "level_004_heart", "level_020_heart", "level_014_flower", "level_030_heart", "level_013_flower", "level_022_gold_phoenix", "level_025_gold_gem", "level_007_laureal", "level_045_gold_gem" },
    el_crash = { "a44_pic_el_crash", "nt_a44_title_el_crash", "nt_a44_text_el_crash" },
    el_coin = { "a44_pic_el_coin", "nt_a44_title_el_coin", "nt_a44_text_el_coin" },
    el_lightning = { "a44_pic_el_lightning", "nt_a44_title_el_lightning", "nt_a44_text_el_lightning" },
    el_bomb = { "a44_pic_el_bomb", "nt_a44_title_el_bomb", "nt_a44_text_el_bomb" },
    el_megabomb = { "a44_pic_el_megabomb", "nt_a44_title_el_megabomb", "nt_a44_text_el_megabomb" },
    el_object = { "a44_pic_el_object", "nt_a44_title_el_object", "nt_a44_text_el_object" },
    el_tile = { "a44_pic_el_tile", "nt_a44_title_el_tile", "nt_a44_text_el_tile" },
    el_etile = { "a44_pic_el_etile", "nt_a44_title_el_etile", "nt_a44_text_el_etile" },
    el_gem = { "a44_pic_el_gem", "nt_a44_title_el_gem", "nt_a44_text_el_gem" },
    el_chest = { "a44_pic_el_chest", "nt_a44_title_el_chest", "nt_a44_text_el_chest" },
    el_shell = { "a44_pic_el_shell", "nt_a44_title_el_shell", "nt_a44_text_el_shell" },
    el_trigger = { "a44_pic_el_trigger", "nt_a44_title_el_trigger", "nt_a44_text_el_trigger" },
    el_trans = { "a44_pic_el_trans", "nt_a44_title_el_trans", "nt_a44_text_el_trans" },
    el_phoenix = { "a44_pic_el_phoenix", "nt_a44_title_el_phoenix", "nt_a44_text_el_phoenix" },
    el_eye = { "a44_pic_el_eye", "nt_a44_title_el_eye", "nt_a44_text_el_eye" },
    el_cloud = { "a44_pic_el_cloud", "nt_a44_title_el_cloud", "nt_a44_text_el_cloud" },
    el_monolith = { "a44_pic_el_monolith", "nt_a44_title_el_monolith", "nt_a44_text_el_monolith" },
    el_monoobj = { "a44_pic_el_monoobj", "nt_a44_title_el_monoobj", "nt_a44_text_el_monoobj" },
    el_monenergy = { "a44_pic_el_monenergy", "nt_a44_title_el_monenergy", "nt_a44_text_el_monenergy" },
    el_megamono = { "a44_pic_el_megamono", "nt_a44_title_el_megamono", "nt_a44_text_el_megamono" },
    el_meduza = { "a44_pic_el_meduza", "nt_a44_title_el_meduza", "nt_a44_text_el_meduza" },
    el_monosign = { "a44_pic_el_monosign", "nt_a44_title_el_monosign", "nt_a44_text_el_monosign" },
    el_cord = { "a44_pic_el_cord", "nt_a44_title_el_cord", "nt_a44_text_el_cord" },
    el_blackchip = { "a44_pic_el_blackchip", "nt_a44_title_el_blackchip", "nt_a44_text_el_blackchip" },
    el_aidstone = { "a44_pic_el_aidstone", "nt_a44_title_el_aidstone", "nt_a44_text_el_aidstone" },
    el_door = { "a44_pic_el_door", "nt_a44_title_el_door", "nt_a44_text_el_door" },
    el_crystal = { "a44_pic_el_crystal", "nt_a44_title_el_crystal", "nt_a44_text_el_crystal" },
  },
  mode_3 = { max_pages = 7,
    order = { "hero_h01", "hero_h02", "hero_h03", "hero_h04", "hero_h05", "hero_h06", "hero_h07" },
    open_level = { "level_001_flower", "level_011_gold_gem", "level_021_flower", "level_045_gold_gem", "level_065_gold_phoenix", "level_074_flower", "level_093_gold_phoenix" },
    hero_h01 = { "a44_pic_hero_h01", "nt_a44_title_hero_h01", "nt_a44_text_hero_h01" },
    hero_h02 = { "a44_pic_hero_h02", "nt_a44_title_hero_h02", "nt_a44_text_hero_h02" },
    hero_h03 = { "a44_pic_hero_h03", "nt_a44_title_hero_h03", "nt_a44_text_hero_h03" },
    hero_h04 = { "a44_pic_hero_h04", "nt_a44_title_hero_h04", "nt_a44_text_hero_h04" },
    hero_h05 = { "a44_pic_hero_h05", "nt_a44_title_hero_h05", "nt_a44_text_hero_h05" },
    hero_h06 = { "a44_pic_hero_h06", "nt_a44_title_hero_h06", "nt_a44_text_hero_h06" },
    hero_h07 = { "a44_pic_hero_h07", "nt_a44_title_hero_h07", "nt_a44_text_hero_h07" },
  },
}
-- End of tips and game help.
-- Map windows: the hero window (window 6) and its collection page, the collection counter and the
-- awards window (window 25). The hero stands right of the page; on the page the collection's icon,
-- count and help button head the page, its description below them, and its picture fills from
-- the bottom in the page's lower part (its top-left corner at col_pic_pos, relative to the page's
-- centre); new parts
-- are placed 800 ms apart when two or fewer, 400 ms when up to five, 250 ms beyond. The counter
-- drops in at the top centre, lower while the map's player panel or an award shows.
do
  local h = a6_heroopen
  h.button_back_show_pos, h.button_back_hide_pos = { 900, 712 }, { 900, 860 }
  h.colnew_delay_num, h.colnew_delay_delay = { 2, 5, 100 }, { 800, 400, 250 }
  h.col_pic_pos = { { -150, -45 } }
  h.col_icon_pos, h.col_icontext_pos, h.col_desctext_pos = { -226, -226 }, { -176, -226 }, { -258, -130 }
  h.col_help_pos = { 350, 384 }
  h.col_but_pos, h.col_not_pos = { { 0, 0 } }, { 0, 0 }
  h.ca_show_livetime = 2500
  -- On the map with its interface up the counter stands under the player panel, clear of the
  -- panel, the extras button and the buildings along the top, and slides in from the left edge.
  h.ca_show_pos, h.ca_show_pos_player_gx, h.ca_show_pos_award = { 512, 52 }, { 150, 112 }, { 512, 130 }
  h.ca_hide_pos, h.ca_icon_pos, h.ca_num_pos = { 512, -80 }, { -52, 0 }, { 22, 2 }
  h.ca_hide_pos_player_gx = { -140, 112 }
end
-- The awards tape: five panels of 84 pixels, 10 apart, in a frame centred on the screen.
a25_treasures = {
  tape_x = -24, tape_y = -206, tape_panel_h = 84, tape_space_h = 10, tape_num_panels_visible = 5,
  tape_draw_borders_y = { -210, 172 }, tape_newfx_borders_y = { -230, 190 },
  panel_icon_pos = { -180, 0 }, panel_no_progress_title_dy = 10, panel_no_progress_desc_dy = 12,
  but_scrool_h = 330, but_scrool_y_winstart = -166,
}
-- End of the hero and awards windows.
-- The tools panel's slots, relative to tool_pos_show: two columns under the resources panel filled
-- row by row, then a third column further left for the eleventh to fifteenth tool; a slot slides
-- in from the screen's right edge.
g_interface.tool_slot_show, g_interface.tool_slot_hide = {}, {}
for p = 0, 14 do
  local x, y = -28 + 56 * (p % 2), -150 + 58 * math.floor(p / 2)
  if p >= 10 then x, y = -84, -150 + 58 * (p - 10) end
  g_interface.tool_slot_show[p + 1] = { x, y }
  g_interface.tool_slot_hide[p + 1] = { x + 160, y }
end
-- The tools' test level ("levels/test_tools.lua"): not on the map; the debug "play_level" names it
-- to start it from the title. A chain of three under key 1 brings it down and it opens door 1;
-- key 2's door waits under a cloud, so key 2 is held in the panel until the cloud is gone. Its goal
-- is the gold tiles under its outer columns.
levels_mode.test_tools = { name = "gold", back = "g_back_gold" }
levels_chips.test_tools = { num = 6, skin = { 1, 2, 3, 4, 5, 6 } }
levels_fieldappear.test_tools = { field_appear = { { 8, 5 } } }
levels_task.test_tools = { { type = 0, num = 0 } }
levels_timer.test_tools = { ttime1 = 240 }
-- End of the tools' test level.

-- A debug start opens a listed level only: one on no list of the campaign (a test level) is
-- listed first for it.
do
  local name = type(debug) == "table" and debug.play_level or ""
  local listed = false
  for _, level in ipairs(levels_levels.main) do listed = listed or level.name == name end
  if name ~= "" and not listed and type(levels_mode[name]) == "table" then
    table.insert(levels_levels.main, 1, { name = name, reel = "", res_uin = 0, res_num = 0, shell = 0, shellspy = 0 })
  end
end
