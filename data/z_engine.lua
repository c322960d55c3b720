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
