-- Hover texts: short tips beside the pointer over hit shapes of "intersects.lua". One table per
-- group: its defaults (holder node, the text node for the left and the right half of the screen,
-- shape group, hover time, effects, sounds) and one entry per text (its shape, its text and
-- optionally its own hover time "ttime").

covertext = {
  g_int = {
    default_node = "empty",
    default_node_left = "nt_covertext_left",
    default_node_right = "nt_covertext_right",
    default_intersect_group = "g_int",
    default_time_wait = 700,
    default_fx_appear = "gui_show",
    default_fx_disappear = "gui_hide",
    sound_app_name = "menu_cover",
    sound_dis_name = "menu_up",
    timer = { intersect = "timer", text = "Time left in this level" },
    menu = { intersect = "menu", ttime = 400, text = "Options, restart or leave the level" },
  },
}
