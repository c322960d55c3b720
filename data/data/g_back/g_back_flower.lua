-- Background g_back_flower: made by tools/make_level_art.py; do not edit by hand.
max_textures = 1
tex_num = { 302 }
sound_surr_packs = { "meadow" }
mask_color = { 90, 20, 40, 20 }
wide_per_buds1 = 60
wide_per_buds2 = -60
wide_per_flowers = 80
wide_per_earth = 0
