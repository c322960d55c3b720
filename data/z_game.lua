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
