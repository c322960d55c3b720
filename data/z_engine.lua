-- Engine configuration: descriptor tables and folder names.
shared_config_dir = "data/"
dir_gamedata = "data/"
dir_leveldata = "levels/"

TEXTURES = {}
IMAGES = {}
FONTS = {}
NODES = {}
GUI = {}
FX = {}
COUNTER = {}
CURSOR = {}
PS = {}
SOUNDS = {}
texts = {}
texts_format = {}

-- Particles: the engine's particle sprites, drawn by tools/make_particles.py. An emitter whose
-- entry names no sprite draws "default_image".
TEXTURES.particles = { file = "particles.png" }
IMAGES.default_image = { tex = "particles", x = 0, y = 0, w = 32, h = 32, hot_spot = {16, 16}, blend_mode = 2 }
IMAGES.ps_sparkle = { tex = "particles", x = 32, y = 0, w = 32, h = 32, hot_spot = {16, 16}, blend_mode = 2 }
IMAGES.ps_puff = { tex = "particles", x = 64, y = 0, w = 32, h = 32, hot_spot = {16, 16}, blend_mode = 2 }
