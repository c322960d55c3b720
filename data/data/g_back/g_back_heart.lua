-- Background g_back_heart: made by tools/make_level_art.py; do not edit by hand.
max_textures = 1
tex_num = { 304 }
sound_surr_packs = { "meadow" }
mask_color = { 100, 30, 10, 30 }
wide_per_tower = -60
wide_per_grass_1 = 30
wide_per_grass_2 = -30
wide_per_tree_1 = 80
wide_per_tree_2 = 60
effectch_chain_1 = {
  chains = {
    { node = "gb_cloud_3", fx = "gb_chain_fly", dir = 2, start_x = -200, end_x = 1300, length = 820, random_y = { 60, 180 }, pos_first = { 250, 120 } },
    { node = "gb_wisp_1", fx = "gb_chain_fly", dir = 2, start_x = -200, end_x = 1300, length = 700, random_y = { 200, 300 }, pos_first = { 0, -20000 } },
    { node = "gb_wisp_3", fx = "gb_chain_fly", dir = 2, start_x = -200, end_x = 1300, length = 640, random_y = { 40, 120 }, pos_first = { 820, 70 } },
  },
}
