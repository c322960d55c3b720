local t = { "a", "b", "c" }
table.insert(t, 2, "x") table.insert(t, "z") table.remove(t, 1)
CONFIG = { screen_bpp = 32, fullscreen = 1, sound_volume = 70, list = { unpack(t) }, text = table.concat(t, ",") }
CONFIG.rep = string.rep("ab", 4)
return CONFIG
