-- Background g_back_laureal: made by tools/make_level_art.py; do not edit by hand.
max_textures = 1
tex_num = { 305 }
sound_surr_packs = { "meadow" }
mask_color = { 100, 10, 20, 40 }
wide_per_moun = 30
effect_ma_cloud_1 = {
  el = {
    { node = "gb_cloud_2", fx = "gb_cloud_drift_near", start_area = { -520, 260, -440, 360 }, start_angle = { -2, 2 }, start_len = 1900, ver_app = 200, screen_out = { -210, -80, 420, 160 }, first_app = { 600, 320, 0, 1700 } },
  },
}
effect_ma_cloud_2 = {
  el = {
    { node = "gb_cloud_4", fx = "gb_cloud_drift_far", start_area = { -420, 60, -340, 200 }, start_angle = { -2, 2 }, start_len = 1900, ver_app = 150, screen_out = { -165, -70, 330, 140 }, first_app = { 300, 120, 0, 1700 } },
    { node = "gb_wisp_2", fx = "gb_wisp_fly", start_area = { 1260, 120, 1340, 260 }, start_angle = { 177, 183 }, start_len = 1900, ver_app = 120, screen_out = { -104, -24, 208, 48 } },
  },
}
effect_ma_eagle_1 = {
  el = {
    { node = "gb_eagle", fx = "gb_eagle_fly_r", start_area = { -300, 300, -220, 420 }, start_angle = { -8, 5 }, start_len = 1900, ver_app = 260, screen_out = { -64, -56, 128, 112 } },
  },
}
effect_ma_eagle_2 = {
  el = {
    { node = "gb_eagle", fx = "gb_eagle_fly_l", start_area = { 1240, 160, 1320, 300 }, start_angle = { 175, 189 }, start_len = 1900, ver_app = 220, screen_out = { -64, -56, 128, 112 }, first_app = { 700, 220, 184, 1700 } },
  },
}
effect_ma_eagle_3 = {
  el = {
    { node = "gb_eagle", fx = "gb_eagle_fly_r", start_area = { -300, 60, -220, 180 }, start_angle = { -6, 6 }, start_len = 1900, ver_app = 300, screen_out = { -64, -56, 128, 112 } },
  },
}
