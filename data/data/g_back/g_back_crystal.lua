-- Background g_back_crystal: made by tools/make_level_art.py; do not edit by hand.
max_textures = 1
tex_num = { 301 }
mask_color = { 110, 10, 6, 30 }
wide_per_moun_left_1 = 60
wide_per_truck = -40
wide_per_lamp = 50
