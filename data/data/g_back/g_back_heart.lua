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
