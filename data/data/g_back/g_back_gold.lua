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
effectc_cloud = {
  dir_border = 2, limit_border_min = -171, limit_border_max = 1195, num_clouds = 5,
  clouds = {
    { node = "gb_cloud_4", fx = "gb_cloud_drift_far", rect_start_area = { -330, 30, -260, 80 }, rect_end_area = { 1300, 30, 1340, 80 }, rect_full_area = { -100, 30, 1100, 80 }, is_random_appear = true, pos_start = { 0, 0 }, move_type = 1 },
    { node = "gb_cloud_3", fx = "gb_cloud_drift_far", rect_start_area = { -360, 90, -290, 150 }, rect_end_area = { 1300, 90, 1340, 150 }, rect_full_area = { -100, 90, 1100, 150 }, is_random_appear = true, pos_start = { 0, 0 }, move_type = 1 },
    { node = "gb_cloud_2", fx = "gb_cloud_drift_near", rect_start_area = { -420, 150, -350, 230 }, rect_end_area = { 1300, 150, 1340, 230 }, rect_full_area = { -60, 150, 1060, 230 }, is_random_appear = true, pos_start = { 0, 0 }, move_type = 1 },
    { node = "gb_cloud_4", fx = "gb_cloud_drift_far", rect_start_area = { -330, 210, -260, 260 }, rect_end_area = { 1300, 210, 1340, 260 }, rect_full_area = { -100, 210, 1100, 260 }, is_random_appear = true, pos_start = { 0, 0 }, move_type = 1 },
    { node = "gb_cloud_1", fx = "gb_cloud_drift_near", rect_start_area = { -500, 240, -430, 320 }, rect_end_area = { 1300, 240, 1340, 320 }, rect_full_area = { 200, 240, 800, 320 }, is_random_appear = false, pos_start = { 700, 280 }, move_type = 1 },
  },
}
