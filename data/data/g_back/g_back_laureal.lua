-- Background g_back_laureal: made by tools/make_level_art.py; do not edit by hand.
max_textures = 1
tex_num = { 305 }
sound_surr_packs = { "meadow" }
mask_color = { 100, 10, 20, 40 }
wide_per_moun = 30
