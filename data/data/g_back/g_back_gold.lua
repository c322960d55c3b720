-- Background g_back_gold: made by tools/make_level_art.py; do not edit by hand.
max_textures = 1
tex_num = { 303 }
sound_surr_packs = { "meadow" }
mask_color = { 80, 30, 16, 0 }
wide_per_earth = 0
wide_per_moun_far = 20
wide_per_pillar_1 = 70
wide_per_pillar_2 = -70
wide_per_gold = 60
wide_per_chest = -60
