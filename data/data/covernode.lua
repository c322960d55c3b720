-- Hover pop-ups: small windows that open beside the pointer once it has rested on a hit shape of
-- "intersects.lua" for a while.
--
-- covernodes[group]: the group's defaults and sounds, and one entry per pop-up (its own ttime, win,
-- intersect_group, fx_app and fx_dis replace the defaults; intersect names the shape, node the
-- content node, wide_s moves the shape with the wide-screen offset: 1 right, 2 left).
-- windows[style]: for each quarter of the screen the pointer is in, the window node and its place
-- beside the pointer.
-- managers[set]: the pop-ups a screen loads, as { group, name } pairs, 50 at most.

local hero_popups = { "_cover_0", "_cover_1", "_cover_2", "_cover_3", "_click", "_click_notarget" }

covernodes = {}

-- The heroes panel: six pop-ups per hero (its rank 0 to 3, a click on it, a click with no target).
-- Each hero slot gives its hero's pop-ups the slot's shape.
covernodes.g_heroes = {
  default_ttime = 400,
  default_win = "cover_win",
  default_intersect_group = "g_int",
  default_fx_app = "gui_show",
  default_fx_dis = "gui_hide",
  sound_app_name = "menu_cover",
  sound_dis_name = "menu_up",
}
for i = 1, 7 do
  local id = string.format("h%02d", i)
  for _, suffix in ipairs(hero_popups) do
    covernodes.g_heroes[id .. suffix] = { intersect = "hero_slot_1", node = "nt_cover_" .. id .. suffix, wide_s = 1 }
  end
  covernodes.g_heroes[id .. "_click"].ttime = 0
end

-- The tools panel: one pop-up per slot; the panel places each shape on its slot.
covernodes.g_tool = {
  default_ttime = 500,
  default_win = "cover_win",
  default_intersect_group = "g_int",
  default_fx_app = "gui_show",
  default_fx_dis = "gui_hide",
  sound_app_name = "menu_cover",
  sound_dis_name = "menu_up",
  key_1 = { intersect = "tool_slot", node = "nt_cover_key_1" },
  key_2 = { intersect = "tool_slot", node = "nt_cover_key_2" },
  key_3 = { intersect = "tool_slot", node = "nt_cover_key_3" },
  key_4 = { intersect = "tool_slot", node = "nt_cover_key_4" },
  swordmedusa_o = { intersect = "tool_slot", node = "nt_cover_swordmedusa_o" },
  swordmedusa_m = { intersect = "tool_slot", node = "nt_cover_swordmedusa_m" },
  sign_1 = { intersect = "tool_slot", node = "nt_cover_sign_1" },
}

-- The world map's buttons; their shapes move with the buttons on a wide screen.
covernodes.a3_map = {
  default_ttime = 600,
  default_win = "cover_win",
  default_intersect_group = "a3_map",
  default_fx_app = "gui_show",
  default_fx_dis = "gui_hide",
  sound_app_name = "menu_cover",
  sound_dis_name = "menu_up",
  play = { intersect = "play_button", node = "nt_cover_a3_play", wide_s = 2 },
  levels = { intersect = "levels_button", node = "nt_cover_a3_levels", wide_s = 1 },
}

-- Pop-up windows: made by tools/make_cover_art.py; do not edit by hand.
windows = {
  cover_win = {
    node = { left_up = "cover_win_lu", right_up = "cover_win_ru", right_down = "cover_win_rd", left_down = "cover_win_ld" },
    hotspot = { left_up = { 171, 116 }, right_up = { -159, 104 }, right_down = { -159, -98 }, left_down = { 159, -98 } },
  },
}
-- End of pop-up windows.

managers = {
  a3_map_info = { { "a3_map", "play" }, { "a3_map", "levels" } },
  g_heroes = {},
}
for i = 1, 7 do
  for _, suffix in ipairs(hero_popups) do
    managers.g_heroes[#managers.g_heroes + 1] = { "g_heroes", string.format("h%02d", i) .. suffix }
  end
end

-- The in-level interface: the timer's and the resources panel's pop-ups, one set per kind of level
-- (timed or relaxed), and the task cards' pop-ups by the word of their kind.
covernodes.g_interface = {
  default_ttime = 500,
  default_win = "cover_win",
  default_intersect_group = "g_int",
  default_fx_app = "gui_show",
  default_fx_dis = "gui_hide",
  sound_app_name = "menu_cover",
  sound_dis_name = "menu_up",
  timer = { intersect = "timer", node = "nt_cover_g_timer", wide_s = 2 },
  menu = { intersect = "menu", node = "nt_cover_g_menu", wide_s = 2 },
  res = { intersect = "res", node = "nt_cover_g_res", wide_s = 1 },
}
covernodes.g_task = {
  default_ttime = 500,
  default_win = "cover_win",
  default_intersect_group = "g_int",
  default_fx_app = "gui_show",
  default_fx_dis = "gui_hide",
  sound_app_name = "menu_cover",
  sound_dis_name = "menu_up",
}
for _, word in ipairs({ "tile", "laureal", "gem", "object_star", "plant", "monolith", "chest", "phoenix", "stone",
                        "bomb", "meduza", "cloud", "weapon" }) do
  covernodes.g_task[word] = { intersect = "task_slot_1", node = "nt_cover_task_" .. word, wide_s = 1 }
end
for _, kind in ipairs({ "gold_tile", "gold_gem", "object", "crystal", "weapon", "phoenix", "crash", "shell" }) do
  managers["g_interface_" .. kind .. "_timed"] = { { "g_interface", "timer" }, { "g_interface", "menu" }, { "g_interface", "res" } }
  managers["g_interface_" .. kind .. "_relax"] = { { "g_interface", "menu" }, { "g_interface", "res" } }
end
managers.g_interface_bonus = { { "g_interface", "timer" }, { "g_interface", "menu" }, { "g_interface", "res" } }
managers.g_interface_extra_puzzle = { { "g_interface", "menu" }, { "g_interface", "res" } }
-- End of the in-level interface.
