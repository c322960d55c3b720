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

-- Fonts: made by tools/make_fonts.py; do not edit by hand.
TEXTURES.nt_small = { file = "fonts/nt_small.png", group = "fonts" }
IMAGES.nt_small = { tex = "nt_small", x = 0, y = 0, w = 19, h = 21, frames = 209, hot_spot = { 0, 0 }, blend_mode = 2 }
FONTS.nt_small = { num_symbols = 209, fw = 19, fh = 21, dh = 3, image = "nt_small",
  w = { 5, 8, 9, 15, 12, 17, 14, 6, 8, 8, 10, 15, 7, 8, 7, 7, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 7, 7, 15, 15, 15, 10, 18, 13, 13, 13, 14, 12, 11, 14, 14, 7, 7, 12, 11, 16, 14, 15, 12, 15, 13, 12, 12, 14, 13, 18, 13, 12, 13, 8, 7, 8, 15, 10, 10, 12, 12, 11, 12, 12, 8, 12, 12, 6, 6, 11, 6, 18, 12, 12, 12, 12, 9, 10, 8, 12, 11, 15, 11, 11, 10, 12, 7, 12, 15, 8, 12, 12, 12, 12, 7, 10, 10, 18, 10, 12, 15, 18, 10, 10, 15, 8, 8, 10, 12, 12, 7, 10, 8, 10, 12, 18, 18, 18, 10, 13, 13, 13, 13, 13, 13, 18, 13, 12, 12, 12, 12, 7, 7, 7, 7, 14, 14, 15, 15, 15, 15, 15, 15, 15, 14, 14, 14, 14, 12, 12, 12, 12, 12, 12, 12, 12, 12, 18, 11, 12, 12, 12, 12, 6, 6, 6, 6, 12, 12, 12, 12, 12, 12, 12, 15, 12, 12, 12, 12, 12, 11, 12, 11, 10, 18, 7, 7, 7, 10, 10, 10, 11, 18, 8, 8, 12, 18, 15, 15, 15, 15, 16, 16 },
  k = { 0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2 },
  char_map = { [33] = 1, [34] = 2, [35] = 3, [36] = 4, [37] = 5, [38] = 6, [39] = 7, [40] = 8, [41] = 9, [42] = 10, [43] = 11, [44] = 12, [45] = 13, [46] = 14, [47] = 15, [48] = 16, [49] = 17, [50] = 18, [51] = 19, [52] = 20, [53] = 21, [54] = 22, [55] = 23, [56] = 24, [57] = 25, [58] = 26, [59] = 27, [60] = 28, [61] = 29, [62] = 30, [63] = 31, [64] = 32, [65] = 33, [66] = 34, [67] = 35, [68] = 36, [69] = 37, [70] = 38, [71] = 39, [72] = 40, [73] = 41, [74] = 42, [75] = 43, [76] = 44, [77] = 45, [78] = 46, [79] = 47, [80] = 48, [81] = 49, [82] = 50, [83] = 51, [84] = 52, [85] = 53, [86] = 54, [87] = 55, [88] = 56, [89] = 57, [90] = 58, [91] = 59, [92] = 60, [93] = 61, [94] = 62, [95] = 63, [96] = 64, [97] = 65, [98] = 66, [99] = 67, [100] = 68, [101] = 69, [102] = 70, [103] = 71, [104] = 72, [105] = 73, [106] = 74, [107] = 75, [108] = 76, [109] = 77, [110] = 78, [111] = 79, [112] = 80, [113] = 81, [114] = 82, [115] = 83, [116] = 84, [117] = 85, [118] = 86, [119] = 87, [120] = 88, [121] = 89, [122] = 90, [123] = 91, [124] = 92, [125] = 93, [126] = 94, [161] = 95, [162] = 96, [163] = 97, [164] = 98, [165] = 99, [166] = 100, [167] = 101, [168] = 102, [169] = 103, [170] = 104, [171] = 105, [172] = 106, [174] = 107, [175] = 108, [176] = 109, [177] = 110, [178] = 111, [179] = 112, [180] = 113, [181] = 114, [182] = 115, [183] = 116, [184] = 117, [185] = 118, [186] = 119, [187] = 120, [188] = 121, [189] = 122, [190] = 123, [191] = 124, [192] = 125, [193] = 126, [194] = 127, [195] = 128, [196] = 129, [197] = 130, [198] = 131, [199] = 132, [200] = 133, [201] = 134, [202] = 135, [203] = 136, [204] = 137, [205] = 138, [206] = 139, [207] = 140, [208] = 141, [209] = 142, [210] = 143, [211] = 144, [212] = 145, [213] = 146, [214] = 147, [215] = 148, [216] = 149, [217] = 150, [218] = 151, [219] = 152, [220] = 153, [221] = 154, [222] = 155, [223] = 156, [224] = 157, [225] = 158, [226] = 159, [227] = 160, [228] = 161, [229] = 162, [230] = 163, [231] = 164, [232] = 165, [233] = 166, [234] = 167, [235] = 168, [236] = 169, [237] = 170, [238] = 171, [239] = 172, [240] = 173, [241] = 174, [242] = 175, [243] = 176, [244] = 177, [245] = 178, [246] = 179, [247] = 180, [248] = 181, [249] = 182, [250] = 183, [251] = 184, [252] = 185, [253] = 186, [254] = 187, [255] = 188, [8211] = 189, [8212] = 190, [8216] = 191, [8217] = 192, [8218] = 193, [8220] = 194, [8221] = 195, [8222] = 196, [8226] = 197, [8230] = 198, [8249] = 199, [8250] = 200, [8364] = 201, [8482] = 202, [8592] = 203, [8593] = 205, [8594] = 204, [8595] = 206, [9733] = 207, [9829] = 208 } }
TEXTURES.nt_main = { file = "fonts/nt_main.png", group = "fonts" }
IMAGES.nt_main = { tex = "nt_main", x = 0, y = 0, w = 24, h = 26, frames = 209, hot_spot = { 0, 0 }, blend_mode = 2 }
FONTS.nt_main = { num_symbols = 209, fw = 24, fh = 26, dh = 4, image = "nt_main",
  w = { 6, 11, 12, 20, 16, 22, 19, 9, 11, 11, 13, 20, 9, 10, 9, 10, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 10, 10, 20, 20, 20, 14, 23, 17, 17, 17, 18, 16, 15, 19, 18, 9, 9, 16, 14, 20, 18, 19, 15, 19, 17, 16, 15, 18, 17, 23, 17, 15, 17, 11, 10, 11, 20, 13, 13, 15, 16, 14, 16, 15, 10, 16, 16, 9, 9, 15, 9, 22, 16, 15, 16, 16, 11, 13, 11, 16, 15, 19, 15, 15, 13, 16, 10, 16, 20, 11, 16, 16, 16, 16, 10, 13, 13, 23, 12, 15, 20, 23, 13, 13, 20, 11, 11, 13, 16, 16, 9, 13, 11, 12, 15, 22, 22, 22, 14, 17, 17, 17, 17, 17, 17, 22, 17, 16, 16, 16, 16, 9, 9, 9, 9, 19, 18, 19, 19, 19, 19, 19, 20, 19, 18, 18, 18, 18, 15, 15, 16, 15, 15, 15, 15, 15, 15, 23, 14, 15, 15, 15, 15, 9, 9, 9, 9, 15, 16, 15, 15, 15, 15, 15, 20, 15, 16, 16, 16, 16, 15, 16, 15, 13, 23, 9, 9, 9, 13, 13, 13, 15, 23, 11, 11, 16, 23, 20, 20, 20, 20, 21, 21 },
  k = { 0, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3 },
  char_map = { [33] = 1, [34] = 2, [35] = 3, [36] = 4, [37] = 5, [38] = 6, [39] = 7, [40] = 8, [41] = 9, [42] = 10, [43] = 11, [44] = 12, [45] = 13, [46] = 14, [47] = 15, [48] = 16, [49] = 17, [50] = 18, [51] = 19, [52] = 20, [53] = 21, [54] = 22, [55] = 23, [56] = 24, [57] = 25, [58] = 26, [59] = 27, [60] = 28, [61] = 29, [62] = 30, [63] = 31, [64] = 32, [65] = 33, [66] = 34, [67] = 35, [68] = 36, [69] = 37, [70] = 38, [71] = 39, [72] = 40, [73] = 41, [74] = 42, [75] = 43, [76] = 44, [77] = 45, [78] = 46, [79] = 47, [80] = 48, [81] = 49, [82] = 50, [83] = 51, [84] = 52, [85] = 53, [86] = 54, [87] = 55, [88] = 56, [89] = 57, [90] = 58, [91] = 59, [92] = 60, [93] = 61, [94] = 62, [95] = 63, [96] = 64, [97] = 65, [98] = 66, [99] = 67, [100] = 68, [101] = 69, [102] = 70, [103] = 71, [104] = 72, [105] = 73, [106] = 74, [107] = 75, [108] = 76, [109] = 77, [110] = 78, [111] = 79, [112] = 80, [113] = 81, [114] = 82, [115] = 83, [116] = 84, [117] = 85, [118] = 86, [119] = 87, [120] = 88, [121] = 89, [122] = 90, [123] = 91, [124] = 92, [125] = 93, [126] = 94, [161] = 95, [162] = 96, [163] = 97, [164] = 98, [165] = 99, [166] = 100, [167] = 101, [168] = 102, [169] = 103, [170] = 104, [171] = 105, [172] = 106, [174] = 107, [175] = 108, [176] = 109, [177] = 110, [178] = 111, [179] = 112, [180] = 113, [181] = 114, [182] = 115, [183] = 116, [184] = 117, [185] = 118, [186] = 119, [187] = 120, [188] = 121, [189] = 122, [190] = 123, [191] = 124, [192] = 125, [193] = 126, [194] = 127, [195] = 128, [196] = 129, [197] = 130, [198] = 131, [199] = 132, [200] = 133, [201] = 134, [202] = 135, [203] = 136, [204] = 137, [205] = 138, [206] = 139, [207] = 140, [208] = 141, [209] = 142, [210] = 143, [211] = 144, [212] = 145, [213] = 146, [214] = 147, [215] = 148, [216] = 149, [217] = 150, [218] = 151, [219] = 152, [220] = 153, [221] = 154, [222] = 155, [223] = 156, [224] = 157, [225] = 158, [226] = 159, [227] = 160, [228] = 161, [229] = 162, [230] = 163, [231] = 164, [232] = 165, [233] = 166, [234] = 167, [235] = 168, [236] = 169, [237] = 170, [238] = 171, [239] = 172, [240] = 173, [241] = 174, [242] = 175, [243] = 176, [244] = 177, [245] = 178, [246] = 179, [247] = 180, [248] = 181, [249] = 182, [250] = 183, [251] = 184, [252] = 185, [253] = 186, [254] = 187, [255] = 188, [8211] = 189, [8212] = 190, [8216] = 191, [8217] = 192, [8218] = 193, [8220] = 194, [8221] = 195, [8222] = 196, [8226] = 197, [8230] = 198, [8249] = 199, [8250] = 200, [8364] = 201, [8482] = 202, [8592] = 203, [8593] = 205, [8594] = 204, [8595] = 206, [9733] = 207, [9829] = 208 } }
TEXTURES.nt_bold = { file = "fonts/nt_bold.png", group = "fonts" }
IMAGES.nt_bold = { tex = "nt_bold", x = 0, y = 0, w = 28, h = 29, frames = 209, hot_spot = { 0, 0 }, blend_mode = 2 }
FONTS.nt_bold = { num_symbols = 209, fw = 28, fh = 29, dh = 4, image = "nt_bold",
  w = { 8, 13, 14, 21, 18, 25, 22, 10, 13, 13, 15, 21, 11, 12, 11, 11, 18, 18, 18, 18, 18, 18, 18, 18, 18, 18, 12, 12, 21, 21, 21, 16, 25, 20, 20, 19, 21, 18, 18, 21, 21, 11, 11, 20, 17, 25, 21, 22, 19, 22, 20, 19, 18, 21, 20, 27, 20, 19, 19, 13, 11, 13, 21, 14, 14, 18, 19, 16, 19, 18, 13, 19, 19, 11, 11, 18, 11, 26, 19, 18, 19, 19, 14, 16, 14, 19, 17, 23, 17, 17, 16, 19, 11, 19, 21, 13, 18, 18, 17, 18, 11, 14, 14, 25, 15, 17, 21, 25, 14, 14, 21, 13, 13, 14, 19, 17, 11, 14, 13, 15, 17, 26, 26, 26, 16, 20, 20, 20, 20, 20, 20, 27, 19, 18, 18, 18, 18, 11, 11, 11, 11, 21, 21, 22, 22, 22, 22, 22, 21, 22, 21, 21, 21, 21, 19, 19, 19, 18, 18, 18, 18, 18, 18, 26, 16, 18, 18, 18, 18, 11, 11, 11, 11, 18, 19, 18, 18, 18, 18, 18, 21, 18, 19, 19, 19, 19, 17, 19, 17, 14, 25, 11, 11, 11, 17, 17, 17, 17, 25, 12, 12, 18, 25, 21, 21, 21, 21, 23, 23 },
  k = { 0, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3 },
  char_map = { [33] = 1, [34] = 2, [35] = 3, [36] = 4, [37] = 5, [38] = 6, [39] = 7, [40] = 8, [41] = 9, [42] = 10, [43] = 11, [44] = 12, [45] = 13, [46] = 14, [47] = 15, [48] = 16, [49] = 17, [50] = 18, [51] = 19, [52] = 20, [53] = 21, [54] = 22, [55] = 23, [56] = 24, [57] = 25, [58] = 26, [59] = 27, [60] = 28, [61] = 29, [62] = 30, [63] = 31, [64] = 32, [65] = 33, [66] = 34, [67] = 35, [68] = 36, [69] = 37, [70] = 38, [71] = 39, [72] = 40, [73] = 41, [74] = 42, [75] = 43, [76] = 44, [77] = 45, [78] = 46, [79] = 47, [80] = 48, [81] = 49, [82] = 50, [83] = 51, [84] = 52, [85] = 53, [86] = 54, [87] = 55, [88] = 56, [89] = 57, [90] = 58, [91] = 59, [92] = 60, [93] = 61, [94] = 62, [95] = 63, [96] = 64, [97] = 65, [98] = 66, [99] = 67, [100] = 68, [101] = 69, [102] = 70, [103] = 71, [104] = 72, [105] = 73, [106] = 74, [107] = 75, [108] = 76, [109] = 77, [110] = 78, [111] = 79, [112] = 80, [113] = 81, [114] = 82, [115] = 83, [116] = 84, [117] = 85, [118] = 86, [119] = 87, [120] = 88, [121] = 89, [122] = 90, [123] = 91, [124] = 92, [125] = 93, [126] = 94, [161] = 95, [162] = 96, [163] = 97, [164] = 98, [165] = 99, [166] = 100, [167] = 101, [168] = 102, [169] = 103, [170] = 104, [171] = 105, [172] = 106, [174] = 107, [175] = 108, [176] = 109, [177] = 110, [178] = 111, [179] = 112, [180] = 113, [181] = 114, [182] = 115, [183] = 116, [184] = 117, [185] = 118, [186] = 119, [187] = 120, [188] = 121, [189] = 122, [190] = 123, [191] = 124, [192] = 125, [193] = 126, [194] = 127, [195] = 128, [196] = 129, [197] = 130, [198] = 131, [199] = 132, [200] = 133, [201] = 134, [202] = 135, [203] = 136, [204] = 137, [205] = 138, [206] = 139, [207] = 140, [208] = 141, [209] = 142, [210] = 143, [211] = 144, [212] = 145, [213] = 146, [214] = 147, [215] = 148, [216] = 149, [217] = 150, [218] = 151, [219] = 152, [220] = 153, [221] = 154, [222] = 155, [223] = 156, [224] = 157, [225] = 158, [226] = 159, [227] = 160, [228] = 161, [229] = 162, [230] = 163, [231] = 164, [232] = 165, [233] = 166, [234] = 167, [235] = 168, [236] = 169, [237] = 170, [238] = 171, [239] = 172, [240] = 173, [241] = 174, [242] = 175, [243] = 176, [244] = 177, [245] = 178, [246] = 179, [247] = 180, [248] = 181, [249] = 182, [250] = 183, [251] = 184, [252] = 185, [253] = 186, [254] = 187, [255] = 188, [8211] = 189, [8212] = 190, [8216] = 191, [8217] = 192, [8218] = 193, [8220] = 194, [8221] = 195, [8222] = 196, [8226] = 197, [8230] = 198, [8249] = 199, [8250] = 200, [8364] = 201, [8482] = 202, [8592] = 203, [8593] = 205, [8594] = 204, [8595] = 206, [9733] = 207, [9829] = 208 } }
TEXTURES.nt_title = { file = "fonts/nt_title.png", group = "fonts" }
IMAGES.nt_title = { tex = "nt_title", x = 0, y = 0, w = 53, h = 54, frames = 209, hot_spot = { 0, 0 }, blend_mode = 2 }
FONTS.nt_title = { num_symbols = 209, fw = 53, fh = 54, dh = 4, image = "nt_title",
  w = { 13, 21, 24, 35, 30, 41, 36, 16, 21, 21, 24, 35, 19, 20, 19, 18, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 19, 19, 35, 35, 35, 26, 41, 33, 32, 31, 35, 30, 30, 35, 35, 18, 18, 33, 28, 41, 35, 36, 31, 36, 33, 31, 30, 34, 33, 45, 33, 31, 31, 21, 18, 21, 35, 23, 23, 29, 31, 26, 31, 29, 21, 31, 31, 17, 17, 29, 17, 43, 31, 30, 31, 31, 23, 26, 22, 31, 28, 38, 28, 28, 26, 31, 18, 31, 35, 21, 30, 30, 28, 30, 18, 23, 23, 41, 25, 28, 35, 41, 23, 23, 35, 21, 21, 23, 31, 28, 19, 23, 21, 25, 28, 42, 42, 42, 26, 33, 33, 33, 33, 33, 33, 44, 31, 30, 30, 30, 30, 18, 18, 18, 18, 35, 35, 36, 36, 36, 36, 36, 35, 36, 34, 34, 34, 34, 31, 32, 31, 29, 29, 29, 29, 29, 29, 43, 26, 29, 29, 29, 29, 17, 17, 17, 17, 30, 31, 30, 30, 30, 30, 30, 35, 30, 31, 31, 31, 31, 28, 31, 28, 23, 41, 19, 19, 19, 29, 29, 29, 28, 41, 20, 20, 30, 41, 35, 35, 35, 35, 37, 37 },
  k = { 0, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5 },
  char_map = { [33] = 1, [34] = 2, [35] = 3, [36] = 4, [37] = 5, [38] = 6, [39] = 7, [40] = 8, [41] = 9, [42] = 10, [43] = 11, [44] = 12, [45] = 13, [46] = 14, [47] = 15, [48] = 16, [49] = 17, [50] = 18, [51] = 19, [52] = 20, [53] = 21, [54] = 22, [55] = 23, [56] = 24, [57] = 25, [58] = 26, [59] = 27, [60] = 28, [61] = 29, [62] = 30, [63] = 31, [64] = 32, [65] = 33, [66] = 34, [67] = 35, [68] = 36, [69] = 37, [70] = 38, [71] = 39, [72] = 40, [73] = 41, [74] = 42, [75] = 43, [76] = 44, [77] = 45, [78] = 46, [79] = 47, [80] = 48, [81] = 49, [82] = 50, [83] = 51, [84] = 52, [85] = 53, [86] = 54, [87] = 55, [88] = 56, [89] = 57, [90] = 58, [91] = 59, [92] = 60, [93] = 61, [94] = 62, [95] = 63, [96] = 64, [97] = 65, [98] = 66, [99] = 67, [100] = 68, [101] = 69, [102] = 70, [103] = 71, [104] = 72, [105] = 73, [106] = 74, [107] = 75, [108] = 76, [109] = 77, [110] = 78, [111] = 79, [112] = 80, [113] = 81, [114] = 82, [115] = 83, [116] = 84, [117] = 85, [118] = 86, [119] = 87, [120] = 88, [121] = 89, [122] = 90, [123] = 91, [124] = 92, [125] = 93, [126] = 94, [161] = 95, [162] = 96, [163] = 97, [164] = 98, [165] = 99, [166] = 100, [167] = 101, [168] = 102, [169] = 103, [170] = 104, [171] = 105, [172] = 106, [174] = 107, [175] = 108, [176] = 109, [177] = 110, [178] = 111, [179] = 112, [180] = 113, [181] = 114, [182] = 115, [183] = 116, [184] = 117, [185] = 118, [186] = 119, [187] = 120, [188] = 121, [189] = 122, [190] = 123, [191] = 124, [192] = 125, [193] = 126, [194] = 127, [195] = 128, [196] = 129, [197] = 130, [198] = 131, [199] = 132, [200] = 133, [201] = 134, [202] = 135, [203] = 136, [204] = 137, [205] = 138, [206] = 139, [207] = 140, [208] = 141, [209] = 142, [210] = 143, [211] = 144, [212] = 145, [213] = 146, [214] = 147, [215] = 148, [216] = 149, [217] = 150, [218] = 151, [219] = 152, [220] = 153, [221] = 154, [222] = 155, [223] = 156, [224] = 157, [225] = 158, [226] = 159, [227] = 160, [228] = 161, [229] = 162, [230] = 163, [231] = 164, [232] = 165, [233] = 166, [234] = 167, [235] = 168, [236] = 169, [237] = 170, [238] = 171, [239] = 172, [240] = 173, [241] = 174, [242] = 175, [243] = 176, [244] = 177, [245] = 178, [246] = 179, [247] = 180, [248] = 181, [249] = 182, [250] = 183, [251] = 184, [252] = 185, [253] = 186, [254] = 187, [255] = 188, [8211] = 189, [8212] = 190, [8216] = 191, [8217] = 192, [8218] = 193, [8220] = 194, [8221] = 195, [8222] = 196, [8226] = 197, [8230] = 198, [8249] = 199, [8250] = 200, [8364] = 201, [8482] = 202, [8592] = 203, [8593] = 205, [8594] = 204, [8595] = 206, [9733] = 207, [9829] = 208 } }
-- End of fonts.

-- GUI elements: made by tools/make_gui_art.py; do not edit by hand.
-- The engine's standard looks of the GUI elements; a screen names them or copies them under its own
-- names with its own texts and places.
TEXTURES.gui = { file = "gui/gui.png", group = "gui" }
IMAGES.gui_button_normal = { tex = "gui", x = 0, y = 0, w = 208, h = 64, hot_spot = { 104, 32 }, blend_mode = 2 }
IMAGES.gui_button_cover = { tex = "gui", x = 0, y = 64, w = 208, h = 64, hot_spot = { 104, 32 }, blend_mode = 2 }
IMAGES.gui_button_pressed = { tex = "gui", x = 0, y = 128, w = 208, h = 64, hot_spot = { 104, 32 }, blend_mode = 2 }
IMAGES.gui_check_off = { tex = "gui", x = 0, y = 192, w = 40, h = 40, hot_spot = { 20, 20 }, blend_mode = 2 }
IMAGES.gui_check_on = { tex = "gui", x = 40, y = 192, w = 40, h = 40, hot_spot = { 20, 20 }, blend_mode = 2 }
IMAGES.gui_knob = { tex = "gui", x = 80, y = 192, w = 32, h = 32, hot_spot = { 16, 16 }, blend_mode = 2 }
IMAGES.gui_arrow_left = { tex = "gui", x = 116, y = 192, w = 32, h = 40, hot_spot = { 16, 20 }, blend_mode = 2 }
IMAGES.gui_arrow_right = { tex = "gui", x = 152, y = 192, w = 32, h = 40, hot_spot = { 16, 20 }, blend_mode = 2 }
IMAGES.gui_caret = { tex = "gui", x = 192, y = 192, w = 8, h = 32, hot_spot = { 4, 16 }, blend_mode = 2 }
IMAGES.gui_track = { tex = "gui", x = 0, y = 240, w = 216, h = 20, hot_spot = { 8, 8 }, blend_mode = 2 }
IMAGES.gui_fill = { tex = "gui", x = 0, y = 260, w = 216, h = 20, hot_spot = { 8, 8 }, blend_mode = 2 }
IMAGES.gui_field = { tex = "gui", x = 0, y = 280, w = 248, h = 40, hot_spot = { 124, 20 }, blend_mode = 2 }
NODES.gui_button_normal = { type = 1, image = "gui_button_normal", node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
NODES.gui_button_cover = { type = 1, image = "gui_button_cover", node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
NODES.gui_button_pressed = { type = 1, image = "gui_button_pressed", node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
NODES.gui_check_off = { type = 1, image = "gui_check_off", node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
NODES.gui_check_on = { type = 1, image = "gui_check_on", node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
NODES.gui_knob = { type = 1, image = "gui_knob", node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
NODES.gui_arrow_left = { type = 1, image = "gui_arrow_left", node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
NODES.gui_arrow_right = { type = 1, image = "gui_arrow_right", node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
NODES.gui_caret = { type = 1, image = "gui_caret", node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
NODES.gui_track = { type = 1, image = "gui_track", node_data = { x = -100, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
NODES.gui_fill = { type = 1, image = "gui_fill", node_data = { x = -100, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
NODES.gui_field = { type = 1, image = "gui_field", node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
NODES.nt_gui_button = { type = 4, font = "nt_bold", h_al = 1, v_al = 1, node_data = { x = 0, y = -3, hscale = 1, vscale = 1, color = { 255, 90, 40, 0 } } }
NODES.nt_gui_label = { type = 4, font = "nt_main", h_al = 0, v_al = 1, node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
NODES.nt_gui_field = { type = 4, font = "nt_main", h_al = 1, v_al = 1, node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 40, 40, 60 } } }
NODES.nt_gui_none = { type = 4, font = "nt_small", node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
NODES.gui_nothing = { type = 0, node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
FX.gui_show = { stopflags = 1, lifetime = 150, pos = { 0, 0, 0, 0 }, color_a = { data = { 0, 0, 0, 150, 255, 255 } } }
FX.gui_hide = { stopflags = 1, lifetime = 150, pos = { 0, 0, 0, 0 }, color_a = { data = { 0, 255, 255, 150, 0, 0 } } }
FX.gui_show_bounce = { stopflags = 1, lifetime = 150, pos = { 0, 0, 0, 0 }, color_a = { data = { 0, 0, 0, 150, 255, 255 } },
  hscale = { data = { 0, 1, 1, 75, 1.06, 1.06, 150, 1, 1 } }, vscale = { data = { 0, 1, 1, 75, 1.06, 1.06, 150, 1, 1 } } }
FX.gui_stay = { stopflags = 1, lifetime = 150, pos = { 0, 0, 0, 0 } }
FX.gui_bounce = { stopflags = 1, lifetime = 150, pos = { 0, 0, 0, 0 }, hscale = { data = { 0, 1, 1, 75, 1.06, 1.06, 150, 1, 1 } },
  vscale = { data = { 0, 1, 1, 75, 1.06, 1.06, 150, 1, 1 } } }
GUI.gui_button = { type = 1, name = "gui_button", width = 196, height = 48,
  normal_visual = "gui_button_normal", cover_visual = "gui_button_cover", pressed_visual = "gui_button_pressed",
  normal_text = "nt_gui_button", cover_text = "nt_gui_button", pressed_text = "nt_gui_button", text = "",
  fx_normal_cover = "gui_hide", fx_cover_cover = "gui_show", fx_txt_normal_cover = "gui_hide", fx_txt_cover_cover = "gui_show_bounce",
  fx_normal_uncover = "gui_show", fx_cover_uncover = "gui_hide", fx_txt_normal_uncover = "gui_show", fx_txt_cover_uncover = "gui_hide",
  node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
GUI.gui_check_off = { type = 1, name = "gui_check_off", width = 32, height = 32,
  normal_visual = "gui_check_off", cover_visual = "gui_nothing", pressed_visual = "gui_check_off",
  normal_text = "nt_gui_none", cover_text = "nt_gui_none", pressed_text = "nt_gui_none",
  fx_normal_cover = "gui_bounce", fx_cover_cover = "gui_stay", fx_txt_normal_cover = "gui_stay", fx_txt_cover_cover = "gui_stay",
  fx_normal_uncover = "gui_stay", fx_cover_uncover = "gui_stay", fx_txt_normal_uncover = "gui_stay", fx_txt_cover_uncover = "gui_stay",
  node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
GUI.gui_check_on = { type = 1, name = "gui_check_on", width = 32, height = 32,
  normal_visual = "gui_check_on", cover_visual = "gui_nothing", pressed_visual = "gui_check_on",
  normal_text = "nt_gui_none", cover_text = "nt_gui_none", pressed_text = "nt_gui_none",
  fx_normal_cover = "gui_bounce", fx_cover_cover = "gui_stay", fx_txt_normal_cover = "gui_stay", fx_txt_cover_cover = "gui_stay",
  fx_normal_uncover = "gui_stay", fx_cover_uncover = "gui_stay", fx_txt_normal_uncover = "gui_stay", fx_txt_cover_uncover = "gui_stay",
  node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
GUI.gui_check_box = { type = 4, name = "gui_check_box", width = 32, height = 32,
  button_checked = { "gui_check_on", { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } },
  button_unchecked = { "gui_check_off", { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } },
  text = { "nt_gui_label", { x = 28, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } },
  node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
GUI.gui_knob = { type = 1, name = "gui_knob", width = 28, height = 28,
  normal_visual = "gui_knob", cover_visual = "gui_nothing", pressed_visual = "gui_knob",
  normal_text = "nt_gui_none", cover_text = "nt_gui_none", pressed_text = "nt_gui_none",
  fx_normal_cover = "gui_bounce", fx_cover_cover = "gui_stay", fx_txt_normal_cover = "gui_stay", fx_txt_cover_cover = "gui_stay",
  fx_normal_uncover = "gui_stay", fx_cover_uncover = "gui_stay", fx_txt_normal_uncover = "gui_stay", fx_txt_cover_uncover = "gui_stay",
  node_data = { x = 0, y = -1, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
GUI.gui_slider = { type = 3, name = "gui_slider", button = "gui_knob", background = "gui_track", foreground = "gui_fill",
  width = 200, min_value = 0, max_value = 100, node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
GUI.gui_arrow_left = { type = 1, name = "gui_arrow_left", width = 28, height = 36,
  normal_visual = "gui_arrow_left", cover_visual = "gui_nothing", pressed_visual = "gui_arrow_left",
  normal_text = "nt_gui_none", cover_text = "nt_gui_none", pressed_text = "nt_gui_none",
  fx_normal_cover = "gui_bounce", fx_cover_cover = "gui_stay", fx_txt_normal_cover = "gui_stay", fx_txt_cover_cover = "gui_stay",
  fx_normal_uncover = "gui_stay", fx_cover_uncover = "gui_stay", fx_txt_normal_uncover = "gui_stay", fx_txt_cover_uncover = "gui_stay",
  node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
GUI.gui_arrow_right = { type = 1, name = "gui_arrow_right", width = 28, height = 36,
  normal_visual = "gui_arrow_right", cover_visual = "gui_nothing", pressed_visual = "gui_arrow_right",
  normal_text = "nt_gui_none", cover_text = "nt_gui_none", pressed_text = "nt_gui_none",
  fx_normal_cover = "gui_bounce", fx_cover_cover = "gui_stay", fx_txt_normal_cover = "gui_stay", fx_txt_cover_cover = "gui_stay",
  fx_normal_uncover = "gui_stay", fx_cover_uncover = "gui_stay", fx_txt_normal_uncover = "gui_stay", fx_txt_cover_uncover = "gui_stay",
  node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
GUI.gui_list = { type = 2, name = "gui_list",
  button_left = { "gui_arrow_left", { x = -110, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } },
  button_right = { "gui_arrow_right", { x = 110, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } },
  text = { "nt_gui_field", { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } },
  background = { "gui_field", { x = 0, y = 0, hscale = 0.75, vscale = 1, color = { 255, 255, 255, 255 } } },
  caption = { "" }, node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
GUI.gui_edit = { type = 5, name = "gui_edit", width = 240, height = 32, max_width = 220,
  background = { "gui_field", { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } },
  cursor = "gui_caret", text = { "nt_gui_field", { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } },
  node_data = { x = 0, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
-- End of GUI elements.

-- Particles: the engine's particle sprites, drawn by tools/make_particles.py. "default_image" is
-- the sprite of an emitter made without a "PS" entry.
TEXTURES.particles = { file = "particles.png" }
IMAGES.default_image = { tex = "particles", x = 0, y = 0, w = 32, h = 32, hot_spot = {16, 16}, blend_mode = 2 }
IMAGES.ps_sparkle = { tex = "particles", x = 32, y = 0, w = 32, h = 32, hot_spot = {16, 16}, blend_mode = 2 }
IMAGES.ps_puff = { tex = "particles", x = 64, y = 0, w = 32, h = 32, hot_spot = {16, 16}, blend_mode = 2 }

-- Cursors and interface sounds: art by tools/make_cursors, sounds by tools/make_sounds.
TEXTURES.cursors = { file = "cursors/cursors.png", group = "cursors" }
IMAGES.cursor_arrow = { tex = "cursors", x = 0, y = 0, w = 32, h = 32, hot_spot = { 1, 1 }, blend_mode = 2 }
IMAGES.cursor_hand = { tex = "cursors", x = 32, y = 0, w = 32, h = 32, hot_spot = { 13, 2 }, blend_mode = 2 }
NODES.n_cursor_arrow = { type = 1, id = "cursor_arrow", image = "cursor_arrow",
  node_data = { x = 0, y = 0, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
NODES.n_cursor_hand = { type = 1, id = "cursor_hand", image = "cursor_hand",
  node_data = { x = 0, y = 0, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
CURSOR.cursor_menu = { node = "n_cursor_arrow", system_icon = "arrow" }
CURSOR.cursor_hand = { node = "n_cursor_hand", system_icon = "hand" }
SOUNDS.menu_cover = { "sounds/menu_cover.wav", 0, false, 100 }
SOUNDS.menu_click = { "sounds/menu_click.wav", 0, false, 100 }
-- End of cursors and interface sounds.

-- Award pop-up: shown over every screen when an award is unlocked.
NODES.a25_info_main = { type = 0, node_data = { x = 512, y = 43, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
NODES.a25_info_back = { type = 1, image = "gui_field", node_data = { x = 0, y = 0, z = 0, hscale = 1.6, vscale = 2, color = { 255, 255, 255, 230 } } }
NODES.a25_info_icon = { type = 0, node_data = { x = -160, y = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
NODES.nt_a25_info_title_1 = { type = 4, font = "nt_bold", h_al = 0, v_al = 1, w = 300, node_data = { x = -130, y = -18, z = -1, hscale = 1, vscale = 1, color = { 255, 230, 150, 255 } } }
NODES.nt_a25_info_title_2 = { type = 4, font = "nt_bold", h_al = 0, v_al = 1, w = 300, node_data = { x = -130, y = -18, z = -1, hscale = 0.85, vscale = 0.85, color = { 255, 230, 150, 255 } } }
NODES.nt_a25_info_title_3 = { type = 4, font = "nt_main", h_al = 0, v_al = 1, w = 300, node_data = { x = -130, y = -18, z = -1, hscale = 1, vscale = 1, color = { 255, 230, 150, 255 } } }
NODES.nt_a25_info_title_4 = { type = 4, font = "nt_main", h_al = 0, v_al = 1, w = 300, node_data = { x = -130, y = -18, z = -1, hscale = 0.85, vscale = 0.85, color = { 255, 230, 150, 255 } } }
NODES.nt_a25_info_desc_1 = { type = 4, font = "nt_small", h_al = 0, v_al = 1, w = 300, node_data = { x = -130, y = 12, z = -1, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
NODES.nt_a25_info_desc_2 = { type = 4, font = "nt_small", h_al = 0, v_al = 1, w = 300, node_data = { x = -130, y = 12, z = -1, hscale = 0.9, vscale = 0.9, color = { 255, 255, 255, 255 } } }
NODES.nt_a25_info_desc_3 = { type = 4, font = "nt_small", h_al = 0, v_al = 1, w = 300, node_data = { x = -130, y = 12, z = -1, hscale = 0.8, vscale = 0.8, color = { 255, 255, 255, 255 } } }
FX.a25_info_show = { stopflags = 1, lifetime = 4000, pos = { 0, 0, 0, 0 }, color_a = { data = { 0, 0, 0, 400, 255, 255, 3500, 255, 255, 4000, 0, 0 } } }
FX.a25_info_show2 = { stopflags = 1, lifetime = 4000, pos = { 0, 60, 0, 60 }, color_a = { data = { 0, 0, 0, 400, 255, 255, 3500, 255, 255, 4000, 0, 0 } } }
SOUNDS.a25_info_show = { "sounds/menu_click.wav", 0, false, 100 }
for _, key in ipairs({ "chip_1", "chip_2", "chip_3", "level_coins", "chain_coins", "chain_long", "monolith_1", "monolith_2", "monolith_3", "level_fast", "level_red", "trans_1", "trans_2", "trans_3", "coin_1", "coin_2", "coin_3", "bomb_1", "bomb_2", "bomb_3", "shell_1", "chain_1", "chain_2", "chain_3", "cloud_1", "cloud_2", "hero_1", "hero_2", "hero_3", "nozeus_1", "nozeus_2", "nozeus_3", "helios_gold_1", "helios_gold_2", "helios_gold_3", "helios_one_1", "helios_one_2", "helios_one_3", "halftime_1", "halftime_2", "halftime_3", "hardtime_1", "hardtime_2", "hardtime_3", "playtime_1", "playtime_2", "puzzle_1", "puzzle_2", "puzzle_3", "level_1", "level_2", "done" }) do
  NODES["a25_xicon_" .. key .. "_a"] = { type = 1, image = "ps_sparkle", node_data = { x = 0, y = 0, z = -1, hscale = 1.5, vscale = 1.5, color = { 255, 220, 120, 255 } } }
end
texts.a25_treasures = { award_texts = {
  chip_1 = { "Gem Breaker I", "Destroy 3000 gems." },
  chip_2 = { "Gem Breaker II", "Destroy 40000 gems." },
  chip_3 = { "Gem Breaker III", "Destroy 80000 gems." },
  level_coins = { "Coin Keeper", "Collect 80 coins in one level." },
  chain_coins = { "Golden Chain", "Take 15 coins in one chain." },
  chain_long = { "Long Chain", "Make a chain of 25 pieces." },
  monolith_1 = { "Stone Cutter I", "Break 50 monoliths." },
  monolith_2 = { "Stone Cutter II", "Break 2000 monoliths." },
  monolith_3 = { "Stone Cutter III", "Break 10000 monoliths." },
  level_fast = { "Quick Hands", "Win a timed level in 30 seconds or less." },
  level_red = { "Last Second", "Win a timed level with the clock in the red." },
  trans_1 = { "Traveller I", "Use 10 passages between fields." },
  trans_2 = { "Traveller II", "Use 100 passages between fields." },
  trans_3 = { "Traveller III", "Use 300 passages between fields." },
  coin_1 = { "Treasurer I", "Collect 300 coins." },
  coin_2 = { "Treasurer II", "Collect 2000 coins." },
  coin_3 = { "Treasurer III", "Collect 8000 coins." },
  bomb_1 = { "Blaster I", "Set off 30 bombs and lightnings." },
  bomb_2 = { "Blaster II", "Set off 500 bombs and lightnings." },
  bomb_3 = { "Blaster III", "Set off 3000 bombs and lightnings." },
  shell_1 = { "Seal Finder I", "Collect all 84 seals of the first collection." },
  chain_1 = { "Chain Maker I", "Make 1000 chains." },
  chain_2 = { "Chain Maker II", "Make 5000 chains." },
  chain_3 = { "Chain Maker III", "Make 15000 chains." },
  cloud_1 = { "Clear Skies I", "Blow away 2000 clouds." },
  cloud_2 = { "Clear Skies II", "Blow away 5000 clouds." },
  hero_1 = { "Hero's Call I", "Use hero powers 50 times." },
  hero_2 = { "Hero's Call II", "Use hero powers 1000 times." },
  hero_3 = { "Hero's Call III", "Use hero powers 4000 times." },
  nozeus_1 = { "On Your Own I", "Win 20 levels without the first hero's power." },
  nozeus_2 = { "On Your Own II", "Win 40 levels without the first hero's power." },
  nozeus_3 = { "On Your Own III", "Win 80 levels without the first hero's power." },
  helios_gold_1 = { "Sun Gold I", "Gather 4000 gold in bonus levels." },
  helios_gold_2 = { "Sun Gold II", "Gather 7000 gold in bonus levels." },
  helios_gold_3 = { "Sun Gold III", "Gather 12000 gold in bonus levels." },
  helios_one_1 = { "Sun Hoard I", "Earn 1000 gold in one bonus level." },
  helios_one_2 = { "Sun Hoard II", "Earn 2000 gold in one bonus level." },
  helios_one_3 = { "Sun Hoard III", "Earn 3000 gold in one bonus level." },
  halftime_1 = { "Swift I", "Win 30 levels in gold time." },
  halftime_2 = { "Swift II", "Win 70 levels in gold time." },
  halftime_3 = { "Swift III", "Win 100 levels in gold time." },
  hardtime_1 = { "Swift and Bold I", "Win 20 levels in gold time on the hard difficulty." },
  hardtime_2 = { "Swift and Bold II", "Win 60 levels in gold time on the hard difficulty." },
  hardtime_3 = { "Swift and Bold III", "Win 90 levels in gold time on the hard difficulty." },
  playtime_1 = { "Devoted I", "Play for 500 minutes." },
  playtime_2 = { "Devoted II", "Play for 1500 minutes." },
  puzzle_1 = { "Puzzle Solver I", "Complete 3 puzzle levels." },
  puzzle_2 = { "Puzzle Solver II", "Complete 6 puzzle levels." },
  puzzle_3 = { "Puzzle Solver III", "Complete 9 puzzle levels." },
  level_1 = { "Marathon I", "Win 20 levels in one sitting." },
  level_2 = { "Marathon II", "Win 40 levels in one sitting." },
  done = { "Journey's End", "Finish the game." },
} }
-- End of the award pop-up.
-- Logo and loading screen, screen transitions: art by tools/make_logo_screen.
TEXTURES.logo_1 = { file = "logo/logo_1.png", group = "13" }
TEXTURES.a13_back = { file = "a13/back.png", group = "13" }
TEXTURES.a13_title = { file = "a13/title.png", group = "13" }
TEXTURES.a13_bar = { file = "a13/bar.png", group = "13" }
TEXTURES.trans_cloud = { file = "trans/cloud.png", group = "trans" }
TEXTURES.trans_white = { file = "trans/white.png", group = "trans" }
IMAGES.a13_logo_1 = { tex = "logo_1", x = 0, y = 0, w = 512, h = 256, hot_spot = { 256, 128 }, blend_mode = 2 }
IMAGES.a13_back = { tex = "a13_back", x = 0, y = 0, w = 1366, h = 768, hot_spot = { 683, 384 }, blend_mode = 2 }
IMAGES.a13_title = { tex = "a13_title", x = 0, y = 0, w = 751, h = 150, hot_spot = { 375, 75 }, blend_mode = 2 }
IMAGES.a13_subtitle = { tex = "a13_title", x = 0, y = 150, w = 258, h = 75, hot_spot = { 129, 37 }, blend_mode = 2 }
IMAGES.a13_bar_frame = { tex = "a13_bar", x = 0, y = 0, w = 420, h = 40, hot_spot = { 210, 20 }, blend_mode = 2 }
IMAGES.a13_bar_fill = { tex = "a13_bar", x = 0, y = 42, w = 400, h = 20, hot_spot = { 0, 10 }, blend_mode = 2 }
IMAGES.trans_cloud = { tex = "trans_cloud", x = 0, y = 0, w = 683, h = 384, hot_spot = { 341, 192 }, blend_mode = 2 }
IMAGES.trans_white = { tex = "trans_white", x = 0, y = 0, w = 8, h = 8, hot_spot = { 4, 4 }, blend_mode = 2 }

local function a13_data(x, y) return { x = x, y = y, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } end
NODES.empty = { type = 0, id = "empty", node_data = a13_data(0, 0) }
NODES.a13_logo_1 = { type = 1, id = "a13_logo_1", image = "a13_logo_1", fx = "a13_logo_show", node_data = a13_data(512, 384) }
NODES.a13_back = { type = 1, id = "a13_back", image = "a13_back", node_data = a13_data(512, 384) }
NODES.a13_back_fx = { type = 0, id = "a13_back_fx", node_data = a13_data(0, 0) }
NODES.a13_name_gx_main = { type = 1, id = "a13_name_gx_main", image = "a13_title", fx = "a13_fade_in", node_data = a13_data(512, 210) }
NODES.a13_name_gx_shadow = { type = 0, id = "a13_name_gx_shadow", node_data = a13_data(512, 210) }
NODES.a13_name2_main = { type = 1, id = "a13_name2_main", image = "a13_subtitle", fx = "a13_fade_in", node_data = a13_data(512, 310) }
NODES.a13_name2_dist = { type = 0, id = "a13_name2_dist", node_data = a13_data(512, 310) }
NODES.a13_live_gx = { type = 0, id = "a13_live_gx", node_data = a13_data(0, 0) }
NODES.a13_loading_bar = { type = 1, id = "a13_loading_bar", image = "a13_bar_frame", node_data = a13_data(512, 600) }
NODES.a13_loading = { type = 1, id = "a13_loading", image = "a13_bar_fill", node_data = a13_data(312, 600) }
NODES.nt_a13_loading = { type = 4, id = "nt_a13_loading", font = "nt_main", text = "Loading...", h_al = 1, v_al = 1,
  node_data = a13_data(512, 650) }
-- The prompt also leaves by itself after a13_intro.time_go: its words say so.
NODES.a13_loading_done = { type = 4, id = "a13_loading_done", font = "nt_bold", text = "Click or press any key to play, or wait: the game starts by itself",
  h_al = 1, v_al = 1, max_width = 460, node_data = a13_data(512, 600) }
NODES.a13_light_dynamic = { type = 0, id = "a13_light_dynamic", node_data = a13_data(0, 0) }
NODES.a13_light_static = { type = 0, id = "a13_light_static", node_data = a13_data(0, 0) }
NODES.rays_01_light = { type = 0, id = "rays_01_light", node_data = a13_data(0, 0) }
NODES.wide_upborder_black_u = { type = 0, id = "wide_upborder_black_u", node_data = a13_data(0, 0) }
NODES.wide_upborder_black_d = { type = 0, id = "wide_upborder_black_d", node_data = a13_data(0, 0) }
NODES.nt_global_fps = { type = 4, id = "nt_global_fps", font = "nt_small", text = "", h_al = 0, v_al = 0,
  node_data = a13_data(8, 8) }

-- The covers of the screen transitions: black fades, and clouds over the whole wide screen.
NODES.trans_fadeout = { type = 1, id = "trans_fadeout", image = "trans_white", fx = "trans_fadeout", node_data = a13_data(512, 384) }
NODES.trans_fadein = { type = 1, id = "trans_fadein", image = "trans_white", fx = "trans_fadein", node_data = a13_data(512, 384) }
NODES.trans_cloud_start_3 = { type = 1, id = "trans_cloud_start_3", image = "trans_cloud", fx = "trans_cloud_close", node_data = a13_data(512, 384) }
NODES.trans_cloud_end_3 = { type = 1, id = "trans_cloud_end_3", image = "trans_cloud", fx = "trans_cloud_open", node_data = a13_data(512, 384) }
NODES.trans_cloud_start_3_loading = { type = 1, id = "trans_cloud_start_3_loading", image = "trans_cloud", fx = "trans_cloud_close", node_data = a13_data(512, 384) }
NODES.trans_cloud_end_3_loading = { type = 1, id = "trans_cloud_end_3_loading", image = "trans_cloud", fx = "trans_cloud_open", node_data = a13_data(512, 384) }
NODES.trans_empty_start = { type = 0, id = "trans_empty_start", fx = "trans_empty", node_data = a13_data(0, 0) }
NODES.trans_empty_end = { type = 0, id = "trans_empty_end", fx = "trans_empty", node_data = a13_data(0, 0) }

local function a13_curve(...) return { data = { ... } } end
local function a13_white(alpha) return { color_r = a13_curve(0, 255, 255), color_g = a13_curve(0, 255, 255), color_b = a13_curve(0, 255, 255), color_a = alpha } end
local function a13_fx(lifetime, curves)
  curves.stopflags = 1
  curves.lifetime = lifetime
  return curves
end
-- One logo: fades in, holds (at a slower clock, which a key lifts), fades out.
FX.a13_logo = a13_fx(2600, a13_white(a13_curve(0, 0, 0, 500, 255, 255, 2100, 255, 255, 2600, 0, 0)))
FX.a13_logo.pause = a13_curve(0, 1, 1, 500, 1, 1, 510, 0.6, 0.6)
FX.a13_logo_show = a13_fx(500, a13_white(a13_curve(0, 0, 0, 500, 255, 255)))
FX.a13_fade_in = a13_fx(600, a13_white(a13_curve(0, 0, 0, 600, 255, 255)))
FX.a13_name2_dist_app = a13_fx(400, a13_white(a13_curve(0, 0, 0, 400, 255, 255)))
FX.a13_name2_dist_dis = a13_fx(1, a13_white(a13_curve(0, 255, 255)))
FX.a13_loading_dis = a13_fx(400, a13_white(a13_curve(0, 255, 255, 400, 0, 0)))
FX.a13_fx_dis = a13_fx(400, a13_white(a13_curve(0, 255, 255, 400, 0, 0)))
-- The prompt fades in, then breathes.
FX.a13_press_app = a13_fx(0, a13_white({ data = { 0, 0, 0, 500, 255, 255, 1100, 140, 140, 1700, 255, 255 }, period = 1700 }))
FX.a13_press_app.stopflags = 0
FX.a13_name_main_idle = a13_fx(0, a13_white(a13_curve(0, 255, 255)))
FX.a13_name_main_idle.stopflags = 0
FX.a13_name_shadow_idle = a13_fx(0, a13_white(a13_curve(0, 255, 255)))
FX.a13_name_shadow_idle.stopflags = 0
local function a13_black(alpha, lifetime)
  return a13_fx(lifetime, { color_r = a13_curve(0, 0, 0), color_g = a13_curve(0, 0, 0), color_b = a13_curve(0, 0, 0),
    color_a = alpha, hscale = a13_curve(0, 171, 171), vscale = a13_curve(0, 96, 96) })
end
FX.trans_fadeout = a13_black(a13_curve(0, 255, 255, 700, 0, 0), 700)
FX.trans_fadein = a13_black(a13_curve(0, 0, 0, 1000, 255, 255), 1000)
local function a13_cloud(alpha, scale, lifetime)
  local fx = a13_white(alpha)
  fx.hscale = scale
  return a13_fx(lifetime, fx)
end
FX.trans_cloud_close = a13_cloud(a13_curve(0, 0, 0, 450, 255, 255, 600, 255, 255), a13_curve(0, 3, 3, 450, 2.05, 2.05, 600, 2.05, 2.05), 600)
FX.trans_cloud_open = a13_cloud(a13_curve(0, 255, 255, 150, 255, 255, 650, 0, 0), a13_curve(0, 2.05, 2.05, 150, 2.05, 2.05, 650, 3, 3), 650)
FX.trans_empty = a13_fx(300, {})
SOUNDS.a13_name_app = { "sounds/a13_name_app.wav", 0, false, 90 }
SOUNDS.a13_loading_done = { "sounds/a13_loading_done.wav", 0, false, 90 }
SOUNDS.menu_up = { "sounds/menu_up.wav", 0, false, 100 }
SOUNDS.trans_cloud_start = { "sounds/trans_cloud_start.wav", 0, false, 80 }
SOUNDS.trans_cloud_end = { "sounds/trans_cloud_end.wav", 0, false, 80 }
SOUNDS.music_menu = { "sounds/music_menu.xm", 2, true, 80 }
-- End of logo and loading screen, screen transitions.

-- Game frame: the frame-rate read-out.
NODES.nt_global_fps = { id = "nt_global_fps", type = 4, font = "nt_small", text = "", layer = 20000,
  node_data = { x = 8, y = 8, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }

-- Screen log (window 60): a dark panel and one small text line per message.
NODES.a60_back = { type = 1, image = "gui_field", node_data = { x = 512, y = 384, z = 0, hscale = 4, vscale = 12, color = { 255, 20, 20, 30 } } }
NODES.nt_a60_string = { type = 4, font = "nt_small", h_al = 0, v_al = 1, w = 1000, node_data = { x = 0, y = 0, z = -1, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }

-- Hover pop-ups ("data/covernode.lua") and hover texts ("data/covertext.lua"): the tools panel's
-- pop-up texts and the hover text lines. The window and the other pop-ups' contents are made by
-- tools/make_cover_art.py below; a content draws over the window (z 1).
local function cover_text(text, h_al)
  return { type = 4, font = "nt_small", text = text, h_al = h_al, v_al = 1, max_width = 220, node_data = { x = 0, y = 0, z = 1, hscale = 1, vscale = 1, color = { 255, 40, 40, 60 } } }
end
for name, text in pairs({
  key_1 = "Gold key: opens the doors with a gold lock.", key_2 = "Silver key: opens the doors with a silver lock.",
  key_3 = "Copper key: opens the doors with a copper lock.", key_4 = "Blue key: opens the doors with a blue lock.",
  swordmedusa_o = "Sword: strikes one medusa monolith.", swordmedusa_m = "Swords: each strikes one medusa monolith.",
  sign_1 = "Sign: breaks the monoliths that bear it.",
}) do
  NODES["nt_cover_" .. name] = cover_text(text, 1)
end
NODES.nt_covertext_left = cover_text("", 0)
NODES.nt_covertext_right = cover_text("", 2)
-- End of hover pop-ups and hover texts.

-- Hover pop-up art: made by tools/make_cover_art.py; do not edit by hand.
-- The pop-up window for each quarter of the screen, and the contents of the heroes', the
-- in-level panels', the task cards' and the world map's pop-ups: a title and a short text.
TEXTURES.cover = { file = "gui/cover.png", group = "gui" }
IMAGES.cover_win_lu = { tex = "cover", x = 0, y = 0, w = 320, h = 184, hot_spot = { 160, 92 }, blend_mode = 2 }
NODES.cover_win_lu = { type = 1, image = "cover_win_lu", node_data = { x = 0, y = 0, z = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.cover_win_ru = { tex = "cover", x = 320, y = 0, w = 320, h = 184, hot_spot = { 160, 92 }, blend_mode = 2 }
NODES.cover_win_ru = { type = 1, image = "cover_win_ru", node_data = { x = 0, y = 0, z = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.cover_win_rd = { tex = "cover", x = 320, y = 184, w = 320, h = 184, hot_spot = { 160, 92 }, blend_mode = 2 }
NODES.cover_win_rd = { type = 1, image = "cover_win_rd", node_data = { x = 0, y = 0, z = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.cover_win_ld = { tex = "cover", x = 0, y = 184, w = 320, h = 184, hot_spot = { 160, 92 }, blend_mode = 2 }
NODES.cover_win_ld = { type = 1, image = "cover_win_ld", node_data = { x = 0, y = 0, z = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
NODES.nt_cover_h01_cover_0 = { type = 4, font = "nt_main", text = "Whirlwind", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "Chains of this hero's colour charge the power. It mixes all the gems on the board.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_h01_cover_1 = { type = 4, font = "nt_main", text = "Whirlwind: ready", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "Click the hero: it mixes all the gems on the board.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_h01_cover_2 = { type = 4, font = "nt_main", text = "Whirlwind: rank 2", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "Stronger now. Click the hero: it mixes all the gems on the board.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_h01_cover_3 = { type = 4, font = "nt_main", text = "Whirlwind: top rank", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "Full strength! Click the hero: it mixes all the gems on the board.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_h01_click = { type = 4, font = "nt_main", text = "Not charged yet", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "Take chains of this hero's colour: each gem charges the power.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_h01_click_notarget = { type = 4, font = "nt_main", text = "Nothing to do yet", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "There is no target for this power on the board now.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_h02_cover_0 = { type = 4, font = "nt_main", text = "Thunderbolt", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "Chains of this hero's colour charge the power. It blasts the gems where you aim.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_h02_cover_1 = { type = 4, font = "nt_main", text = "Thunderbolt: ready", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "Click the hero and then the board: it blasts the gems where you aim.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_h02_cover_2 = { type = 4, font = "nt_main", text = "Thunderbolt: rank 2", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "Stronger now. Click the hero and then the board: it blasts the gems where you aim.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_h02_cover_3 = { type = 4, font = "nt_main", text = "Thunderbolt: top rank", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "Full strength! Click the hero and then the board: it blasts the gems where you aim.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_h02_click = { type = 4, font = "nt_main", text = "Not charged yet", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "Take chains of this hero's colour: each gem charges the power.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_h02_click_notarget = { type = 4, font = "nt_main", text = "Nothing to do yet", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "There is no target for this power on the board now.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_h03_cover_0 = { type = 4, font = "nt_main", text = "Fire Arrows", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "Chains of this hero's colour charge the power. It cracks the firestones.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_h03_cover_1 = { type = 4, font = "nt_main", text = "Fire Arrows: ready", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "Click the hero: it cracks the firestones.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_h03_cover_2 = { type = 4, font = "nt_main", text = "Fire Arrows: rank 2", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "Stronger now. Click the hero: it cracks the firestones.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_h03_cover_3 = { type = 4, font = "nt_main", text = "Fire Arrows: top rank", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "Full strength! Click the hero: it cracks the firestones.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_h03_click = { type = 4, font = "nt_main", text = "Not charged yet", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "Take chains of this hero's colour: each gem charges the power.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_h03_click_notarget = { type = 4, font = "nt_main", text = "Nothing to do yet", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "There is no target for this power on the board now.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_h04_cover_0 = { type = 4, font = "nt_main", text = "Golden Touch", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "Chains of this hero's colour charge the power. It turns dark gems into coins.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_h04_cover_1 = { type = 4, font = "nt_main", text = "Golden Touch: ready", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "Click the hero: it turns dark gems into coins.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_h04_cover_2 = { type = 4, font = "nt_main", text = "Golden Touch: rank 2", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "Stronger now. Click the hero: it turns dark gems into coins.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_h04_cover_3 = { type = 4, font = "nt_main", text = "Golden Touch: top rank", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "Full strength! Click the hero: it turns dark gems into coins.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_h04_click = { type = 4, font = "nt_main", text = "Not charged yet", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "Take chains of this hero's colour: each gem charges the power.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_h04_click_notarget = { type = 4, font = "nt_main", text = "Nothing to do yet", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "There is no target for this power on the board now.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_h05_cover_0 = { type = 4, font = "nt_main", text = "Gale", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "Chains of this hero's colour charge the power. It blows the clouds away.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_h05_cover_1 = { type = 4, font = "nt_main", text = "Gale: ready", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "Click the hero: it blows the clouds away.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_h05_cover_2 = { type = 4, font = "nt_main", text = "Gale: rank 2", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "Stronger now. Click the hero: it blows the clouds away.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_h05_cover_3 = { type = 4, font = "nt_main", text = "Gale: top rank", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "Full strength! Click the hero: it blows the clouds away.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_h05_click = { type = 4, font = "nt_main", text = "Not charged yet", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "Take chains of this hero's colour: each gem charges the power.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_h05_click_notarget = { type = 4, font = "nt_main", text = "Nothing to do yet", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "There is no target for this power on the board now.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_h06_cover_0 = { type = 4, font = "nt_main", text = "Powder Keg", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "Chains of this hero's colour charge the power. It turns firestones into bombs.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_h06_cover_1 = { type = 4, font = "nt_main", text = "Powder Keg: ready", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "Click the hero: it turns firestones into bombs.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_h06_cover_2 = { type = 4, font = "nt_main", text = "Powder Keg: rank 2", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "Stronger now. Click the hero: it turns firestones into bombs.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_h06_cover_3 = { type = 4, font = "nt_main", text = "Powder Keg: top rank", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "Full strength! Click the hero: it turns firestones into bombs.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_h06_click = { type = 4, font = "nt_main", text = "Not charged yet", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "Take chains of this hero's colour: each gem charges the power.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_h06_click_notarget = { type = 4, font = "nt_main", text = "Nothing to do yet", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "There is no target for this power on the board now.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_h07_cover_0 = { type = 4, font = "nt_main", text = "Stonebreaker", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "Chains of this hero's colour charge the power. It breaks the monoliths.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_h07_cover_1 = { type = 4, font = "nt_main", text = "Stonebreaker: ready", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "Click the hero: it breaks the monoliths.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_h07_cover_2 = { type = 4, font = "nt_main", text = "Stonebreaker: rank 2", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "Stronger now. Click the hero: it breaks the monoliths.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_h07_cover_3 = { type = 4, font = "nt_main", text = "Stonebreaker: top rank", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "Full strength! Click the hero: it breaks the monoliths.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_h07_click = { type = 4, font = "nt_main", text = "Not charged yet", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "Take chains of this hero's colour: each gem charges the power.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_h07_click_notarget = { type = 4, font = "nt_main", text = "Nothing to do yet", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "There is no target for this power on the board now.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_g_timer = { type = 4, font = "nt_main", text = "Sand clock", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "The sand runs from your first chain. Finish before the gold line to earn gold time!", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_g_menu = { type = 4, font = "nt_main", text = "Menu", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "Pause the level, change the options or look at the scene without the panels.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_g_res = { type = 4, font = "nt_main", text = "Your task", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "Gather what the icon shows. The number tells how many are still to go.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_a3_play = { type = 4, font = "nt_main", text = "Play", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "Start the next level of your journey.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_a3_levels = { type = 4, font = "nt_main", text = "Levels", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "Play again any level you have won, and beat your best time.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_task_tile = { type = 4, font = "nt_main", text = "Gold tiles", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "Make chains on the gold tiles to break them.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_task_laureal = { type = 4, font = "nt_main", text = "Laurels", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "Bring the laurels down to the bottom of the board.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_task_gem = { type = 4, font = "nt_main", text = "Jewels", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "Bring the jewels down to the bottom of the board.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_task_object_star = { type = 4, font = "nt_main", text = "Stars", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "Bring the stars down to the bottom of the board.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_task_plant = { type = 4, font = "nt_main", text = "Flowers", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "Chains next to a flower pick it.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_task_monolith = { type = 4, font = "nt_main", text = "Monoliths", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "Chains next to a monolith crack it, stroke by stroke.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_task_chest = { type = 4, font = "nt_main", text = "Chests", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "Chains next to a chest open it.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_task_phoenix = { type = 4, font = "nt_main", text = "Phoenixes", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "Chains next to a caged phoenix set it free.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_task_stone = { type = 4, font = "nt_main", text = "Firestones", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "Chains next to a firestone crack it.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_task_bomb = { type = 4, font = "nt_main", text = "Bombs", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "Chains next to a bomb set it off.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_task_meduza = { type = 4, font = "nt_main", text = "Medusa stones", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "Strike them with a sword from the tools panel.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_task_cloud = { type = 4, font = "nt_main", text = "Clouds", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "Chains under a cloud blow it away.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
NODES.nt_cover_task_weapon = { type = 4, font = "nt_main", text = "Hearts", h_al = 1, v_al = 1, max_width = 262,
  node_data = { x = 0, y = -38, z = 1, hscale = 1, vscale = 1, color = { 255, 128, 62, 8 } },
  children = { { type = 4, font = "nt_small", text = "Find the hearts hidden under the tiles.", h_al = 1, v_al = 1, max_width = 262,
    node_data = { x = 0, y = 54, z = 0, hscale = 1, vscale = 1, color = { 255, 58, 44, 30 } } } } }
-- End of hover pop-up art.

-- Effects every screen plays: "noalpha" hides a node at once, "nofx" shows it at once and stops
-- its movement. Both end at once and the node keeps that look, so that nothing waiting for a
-- node's effect to end (a panel's vanish, a free node, a group's slide) is held by them.
FX.nofx = { stopflags = 1, lifetime = 1 }
FX.noalpha = { stopflags = 1, lifetime = 1, color_a = { data = { 0, 0, 0 } } }
-- End of effects every screen plays.

-- Playing field: art by tools/make_field_art; do not edit by hand.
TEXTURES.s_field = { file = "field/field.png", group = "100" }
TEXTURES.s_field_play = { file = "field/play.png", group = "100" }
TEXTURES.g_back_gold = { file = "field/back_gold.png", group = "100" }
IMAGES.g_back_gold = { tex = "g_back_gold", x = 0, y = 0, w = 1366, h = 768, hot_spot = { 683, 384 }, blend_mode = 2 }
IMAGES.s_cell = { tex = "s_field", x = 0, y = 0, w = 72, h = 62, hot_spot = { 36, 31 }, blend_mode = 2 }
IMAGES.s_tile_1 = { tex = "s_field", x = 96, y = 0, w = 72, h = 62, hot_spot = { 36, 31 }, blend_mode = 2 }
IMAGES.s_tile_2 = { tex = "s_field", x = 192, y = 0, w = 72, h = 62, hot_spot = { 36, 31 }, blend_mode = 2 }
IMAGES.s_tile_3 = { tex = "s_field", x = 288, y = 0, w = 72, h = 62, hot_spot = { 36, 31 }, blend_mode = 2 }
IMAGES.s_chip_1 = { tex = "s_field", x = 384, y = 0, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.s_chip_2 = { tex = "s_field", x = 480, y = 0, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.s_chip_3 = { tex = "s_field", x = 576, y = 0, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.s_chip_4 = { tex = "s_field", x = 672, y = 0, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.s_chip_5 = { tex = "s_field", x = 768, y = 0, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.s_chip_6 = { tex = "s_field", x = 864, y = 0, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.s_chip_7 = { tex = "s_field", x = 0, y = 96, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.s_chip_8 = { tex = "s_field", x = 96, y = 96, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.s_chip_9 = { tex = "s_field", x = 192, y = 96, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.s_chip_10 = { tex = "s_field", x = 288, y = 96, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.s_edge_1_1 = { tex = "s_field", x = 384, y = 96, w = 96, h = 86, hot_spot = { 48, 43 }, blend_mode = 2 }
IMAGES.s_edge_1_2 = { tex = "s_field", x = 480, y = 96, w = 96, h = 86, hot_spot = { 48, 43 }, blend_mode = 2 }
IMAGES.s_edge_1_3 = { tex = "s_field", x = 576, y = 96, w = 96, h = 86, hot_spot = { 48, 43 }, blend_mode = 2 }
IMAGES.s_edge_2_1 = { tex = "s_field", x = 672, y = 96, w = 96, h = 86, hot_spot = { 48, 43 }, blend_mode = 2 }
IMAGES.s_edge_2_2 = { tex = "s_field", x = 768, y = 96, w = 96, h = 86, hot_spot = { 48, 43 }, blend_mode = 2 }
IMAGES.s_edge_2_3 = { tex = "s_field", x = 864, y = 96, w = 96, h = 86, hot_spot = { 48, 43 }, blend_mode = 2 }
IMAGES.s_edge_3_1 = { tex = "s_field", x = 0, y = 192, w = 96, h = 86, hot_spot = { 48, 43 }, blend_mode = 2 }
IMAGES.s_edge_3_2 = { tex = "s_field", x = 96, y = 192, w = 96, h = 86, hot_spot = { 48, 43 }, blend_mode = 2 }
IMAGES.s_edge_3_3 = { tex = "s_field", x = 192, y = 192, w = 96, h = 86, hot_spot = { 48, 43 }, blend_mode = 2 }
IMAGES.s_edge_4_1 = { tex = "s_field", x = 288, y = 192, w = 96, h = 86, hot_spot = { 48, 43 }, blend_mode = 2 }
IMAGES.s_edge_4_2 = { tex = "s_field", x = 384, y = 192, w = 96, h = 86, hot_spot = { 48, 43 }, blend_mode = 2 }
IMAGES.s_edge_4_3 = { tex = "s_field", x = 480, y = 192, w = 96, h = 86, hot_spot = { 48, 43 }, blend_mode = 2 }
IMAGES.s_edge_5_1 = { tex = "s_field", x = 576, y = 192, w = 96, h = 86, hot_spot = { 48, 43 }, blend_mode = 2 }
IMAGES.s_edge_5_2 = { tex = "s_field", x = 672, y = 192, w = 96, h = 86, hot_spot = { 48, 43 }, blend_mode = 2 }
IMAGES.s_edge_5_3 = { tex = "s_field", x = 768, y = 192, w = 96, h = 86, hot_spot = { 48, 43 }, blend_mode = 2 }
IMAGES.s_edge_6_1 = { tex = "s_field", x = 864, y = 192, w = 96, h = 86, hot_spot = { 48, 43 }, blend_mode = 2 }
IMAGES.s_edge_6_2 = { tex = "s_field", x = 0, y = 288, w = 96, h = 86, hot_spot = { 48, 43 }, blend_mode = 2 }
IMAGES.s_edge_6_3 = { tex = "s_field", x = 96, y = 288, w = 96, h = 86, hot_spot = { 48, 43 }, blend_mode = 2 }
IMAGES.s_border_1_1 = { tex = "s_field", x = 192, y = 288, w = 80, h = 72, hot_spot = { 40, 36 }, blend_mode = 2 }
IMAGES.s_border_1_2 = { tex = "s_field", x = 288, y = 288, w = 80, h = 72, hot_spot = { 40, 36 }, blend_mode = 2 }
IMAGES.s_border_1_3 = { tex = "s_field", x = 384, y = 288, w = 80, h = 72, hot_spot = { 40, 36 }, blend_mode = 2 }
IMAGES.s_border_2_1 = { tex = "s_field", x = 480, y = 288, w = 80, h = 72, hot_spot = { 40, 36 }, blend_mode = 2 }
IMAGES.s_border_2_2 = { tex = "s_field", x = 576, y = 288, w = 80, h = 72, hot_spot = { 40, 36 }, blend_mode = 2 }
IMAGES.s_border_2_3 = { tex = "s_field", x = 672, y = 288, w = 80, h = 72, hot_spot = { 40, 36 }, blend_mode = 2 }
IMAGES.s_border_3_1 = { tex = "s_field", x = 768, y = 288, w = 80, h = 72, hot_spot = { 40, 36 }, blend_mode = 2 }
IMAGES.s_border_3_2 = { tex = "s_field", x = 864, y = 288, w = 80, h = 72, hot_spot = { 40, 36 }, blend_mode = 2 }
IMAGES.s_border_3_3 = { tex = "s_field", x = 0, y = 384, w = 80, h = 72, hot_spot = { 40, 36 }, blend_mode = 2 }
IMAGES.s_border_4_1 = { tex = "s_field", x = 96, y = 384, w = 80, h = 72, hot_spot = { 40, 36 }, blend_mode = 2 }
IMAGES.s_border_4_2 = { tex = "s_field", x = 192, y = 384, w = 80, h = 72, hot_spot = { 40, 36 }, blend_mode = 2 }
IMAGES.s_border_4_3 = { tex = "s_field", x = 288, y = 384, w = 80, h = 72, hot_spot = { 40, 36 }, blend_mode = 2 }
IMAGES.s_border_5_1 = { tex = "s_field", x = 384, y = 384, w = 80, h = 72, hot_spot = { 40, 36 }, blend_mode = 2 }
IMAGES.s_border_5_2 = { tex = "s_field", x = 480, y = 384, w = 80, h = 72, hot_spot = { 40, 36 }, blend_mode = 2 }
IMAGES.s_border_5_3 = { tex = "s_field", x = 576, y = 384, w = 80, h = 72, hot_spot = { 40, 36 }, blend_mode = 2 }
IMAGES.s_border_6_1 = { tex = "s_field", x = 672, y = 384, w = 80, h = 72, hot_spot = { 40, 36 }, blend_mode = 2 }
IMAGES.s_border_6_2 = { tex = "s_field", x = 768, y = 384, w = 80, h = 72, hot_spot = { 40, 36 }, blend_mode = 2 }
IMAGES.s_border_6_3 = { tex = "s_field", x = 864, y = 384, w = 80, h = 72, hot_spot = { 40, 36 }, blend_mode = 2 }
IMAGES.s_input_cell = { tex = "s_field_play", x = 856, y = 370, w = 72, h = 62, hot_spot = { 36, 31 }, blend_mode = 2 }
IMAGES.s_bomb_mark = { tex = "s_field_play", x = 264, y = 370, w = 72, h = 62, hot_spot = { 36, 31 }, blend_mode = 2 }
IMAGES.s_coin = { tex = "s_field_play", x = 0, y = 238, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.s_coin_halo = { tex = "s_field_play", x = 298, y = 0, w = 84, h = 84, hot_spot = { 42, 42 }, blend_mode = 2 }
IMAGES.s_ring = { tex = "s_field_play", x = 896, y = 0, w = 76, h = 76, hot_spot = { 38, 38 }, blend_mode = 2 }
IMAGES.s_tile_beacon = { tex = "s_field_play", x = 196, y = 0, w = 100, h = 88, hot_spot = { 50, 44 }, blend_mode = 2 }
IMAGES.s_arrow_1 = { tex = "s_field_play", x = 814, y = 436, w = 66, h = 40, hot_spot = { 0, 20 }, blend_mode = 2 }
IMAGES.s_arrow_2 = { tex = "s_field_play", x = 340, y = 500, w = 66, h = 40, hot_spot = { 0, 20 }, blend_mode = 2 }
IMAGES.s_arrow_3 = { tex = "s_field_play", x = 408, y = 500, w = 66, h = 40, hot_spot = { 0, 20 }, blend_mode = 2 }
IMAGES.s_arrow_4 = { tex = "s_field_play", x = 476, y = 500, w = 66, h = 40, hot_spot = { 0, 20 }, blend_mode = 2 }
IMAGES.s_arrow_5 = { tex = "s_field_play", x = 544, y = 500, w = 66, h = 40, hot_spot = { 0, 20 }, blend_mode = 2 }
IMAGES.s_arrow_6 = { tex = "s_field_play", x = 612, y = 500, w = 66, h = 40, hot_spot = { 0, 20 }, blend_mode = 2 }
IMAGES.s_arrow_7 = { tex = "s_field_play", x = 680, y = 500, w = 66, h = 40, hot_spot = { 0, 20 }, blend_mode = 2 }
IMAGES.s_arrow_8 = { tex = "s_field_play", x = 748, y = 500, w = 66, h = 40, hot_spot = { 0, 20 }, blend_mode = 2 }
IMAGES.s_arrow_9 = { tex = "s_field_play", x = 816, y = 500, w = 66, h = 40, hot_spot = { 0, 20 }, blend_mode = 2 }
IMAGES.s_arrow_10 = { tex = "s_field_play", x = 882, y = 436, w = 66, h = 40, hot_spot = { 0, 20 }, blend_mode = 2 }
IMAGES.s_arrow_11 = { tex = "s_field_play", x = 0, y = 500, w = 66, h = 40, hot_spot = { 0, 20 }, blend_mode = 2 }
IMAGES.s_arrow_12 = { tex = "s_field_play", x = 68, y = 500, w = 66, h = 40, hot_spot = { 0, 20 }, blend_mode = 2 }
IMAGES.s_arrow_13 = { tex = "s_field_play", x = 136, y = 500, w = 66, h = 40, hot_spot = { 0, 20 }, blend_mode = 2 }
IMAGES.s_arrow_14 = { tex = "s_field_play", x = 204, y = 500, w = 66, h = 40, hot_spot = { 0, 20 }, blend_mode = 2 }
IMAGES.s_arrow_15 = { tex = "s_field_play", x = 272, y = 500, w = 66, h = 40, hot_spot = { 0, 20 }, blend_mode = 2 }
IMAGES.s_arrow_100 = { tex = "s_field_play", x = 950, y = 436, w = 66, h = 40, hot_spot = { 0, 20 }, blend_mode = 2 }
IMAGES.s_cloud_1 = { tex = "s_field_play", x = 466, y = 0, w = 84, h = 76, hot_spot = { 42, 39 }, blend_mode = 2 }
IMAGES.s_cloud_2 = { tex = "s_field_play", x = 552, y = 0, w = 84, h = 76, hot_spot = { 42, 39 }, blend_mode = 2 }
IMAGES.s_cloud_3 = { tex = "s_field_play", x = 638, y = 0, w = 84, h = 76, hot_spot = { 42, 39 }, blend_mode = 2 }
IMAGES.s_cloud_4 = { tex = "s_field_play", x = 724, y = 0, w = 84, h = 76, hot_spot = { 42, 39 }, blend_mode = 2 }
IMAGES.s_cloud_5 = { tex = "s_field_play", x = 810, y = 0, w = 84, h = 76, hot_spot = { 42, 39 }, blend_mode = 2 }
IMAGES.s_rope_1 = { tex = "s_field_play", x = 930, y = 370, w = 72, h = 62, hot_spot = { 36, 31 }, blend_mode = 2 }
IMAGES.s_rope_2 = { tex = "s_field_play", x = 0, y = 436, w = 72, h = 62, hot_spot = { 36, 31 }, blend_mode = 2 }
IMAGES.s_fibre_1 = { tex = "s_field_play", x = 972, y = 500, w = 18, h = 18, hot_spot = { 9, 9 }, blend_mode = 2 }
IMAGES.s_fibre_2 = { tex = "s_field_play", x = 992, y = 500, w = 18, h = 18, hot_spot = { 9, 9 }, blend_mode = 2 }
IMAGES.s_fibre_3 = { tex = "s_field_play", x = 0, y = 542, w = 18, h = 18, hot_spot = { 9, 9 }, blend_mode = 2 }
IMAGES.s_chunk_1 = { tex = "s_field_play", x = 884, y = 500, w = 20, h = 20, hot_spot = { 10, 10 }, blend_mode = 2 }
IMAGES.s_chunk_2 = { tex = "s_field_play", x = 906, y = 500, w = 20, h = 20, hot_spot = { 10, 10 }, blend_mode = 2 }
IMAGES.s_chunk_3 = { tex = "s_field_play", x = 928, y = 500, w = 20, h = 20, hot_spot = { 10, 10 }, blend_mode = 2 }
IMAGES.s_chunk_4 = { tex = "s_field_play", x = 950, y = 500, w = 20, h = 20, hot_spot = { 10, 10 }, blend_mode = 2 }
IMAGES.s_firestone_1 = { tex = "s_field_play", x = 528, y = 238, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.s_plant_1 = { tex = "s_field_play", x = 858, y = 304, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.s_firestone_2 = { tex = "s_field_play", x = 594, y = 238, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.s_plant_2 = { tex = "s_field_play", x = 924, y = 304, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.s_firestone_3 = { tex = "s_field_play", x = 660, y = 238, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.s_plant_3 = { tex = "s_field_play", x = 0, y = 370, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.s_firestone_4 = { tex = "s_field_play", x = 726, y = 238, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.s_plant_4 = { tex = "s_field_play", x = 66, y = 370, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.s_firestone_5 = { tex = "s_field_play", x = 792, y = 238, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.s_plant_5 = { tex = "s_field_play", x = 132, y = 370, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.s_black_shell = { tex = "s_field_play", x = 888, y = 170, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.s_etile_1 = { tex = "s_field_play", x = 560, y = 370, w = 72, h = 62, hot_spot = { 36, 31 }, blend_mode = 2 }
IMAGES.s_ehidden_1 = { tex = "s_field_play", x = 338, y = 370, w = 72, h = 62, hot_spot = { 36, 31 }, blend_mode = 2 }
IMAGES.s_etile_2 = { tex = "s_field_play", x = 634, y = 370, w = 72, h = 62, hot_spot = { 36, 31 }, blend_mode = 2 }
IMAGES.s_ehidden_2 = { tex = "s_field_play", x = 412, y = 370, w = 72, h = 62, hot_spot = { 36, 31 }, blend_mode = 2 }
IMAGES.s_etile_3 = { tex = "s_field_play", x = 708, y = 370, w = 72, h = 62, hot_spot = { 36, 31 }, blend_mode = 2 }
IMAGES.s_ehidden_3 = { tex = "s_field_play", x = 486, y = 370, w = 72, h = 62, hot_spot = { 36, 31 }, blend_mode = 2 }
IMAGES.s_phoenix = { tex = "s_field_play", x = 0, y = 98, w = 76, h = 70, hot_spot = { 38, 38 }, blend_mode = 2 }
IMAGES.s_eye = { tex = "s_field_play", x = 782, y = 370, w = 72, h = 62, hot_spot = { 36, 31 }, blend_mode = 2 }
IMAGES.s_sign_1 = { tex = "s_field_play", x = 74, y = 436, w = 72, h = 62, hot_spot = { 36, 31 }, blend_mode = 2 }
IMAGES.s_monosign_1 = { tex = "s_field_play", x = 148, y = 170, w = 72, h = 66, hot_spot = { 36, 33 }, blend_mode = 2 }
IMAGES.s_sign_2 = { tex = "s_field_play", x = 222, y = 436, w = 72, h = 62, hot_spot = { 36, 31 }, blend_mode = 2 }
IMAGES.s_monosign_2 = { tex = "s_field_play", x = 296, y = 170, w = 72, h = 66, hot_spot = { 36, 33 }, blend_mode = 2 }
IMAGES.s_sign_3 = { tex = "s_field_play", x = 296, y = 436, w = 72, h = 62, hot_spot = { 36, 31 }, blend_mode = 2 }
IMAGES.s_monosign_3 = { tex = "s_field_play", x = 370, y = 170, w = 72, h = 66, hot_spot = { 36, 33 }, blend_mode = 2 }
IMAGES.s_sign_4 = { tex = "s_field_play", x = 370, y = 436, w = 72, h = 62, hot_spot = { 36, 31 }, blend_mode = 2 }
IMAGES.s_monosign_4 = { tex = "s_field_play", x = 444, y = 170, w = 72, h = 66, hot_spot = { 36, 33 }, blend_mode = 2 }
IMAGES.s_sign_5 = { tex = "s_field_play", x = 444, y = 436, w = 72, h = 62, hot_spot = { 36, 31 }, blend_mode = 2 }
IMAGES.s_monosign_5 = { tex = "s_field_play", x = 518, y = 170, w = 72, h = 66, hot_spot = { 36, 33 }, blend_mode = 2 }
IMAGES.s_sign_6 = { tex = "s_field_play", x = 518, y = 436, w = 72, h = 62, hot_spot = { 36, 31 }, blend_mode = 2 }
IMAGES.s_monosign_6 = { tex = "s_field_play", x = 592, y = 170, w = 72, h = 66, hot_spot = { 36, 33 }, blend_mode = 2 }
IMAGES.s_sign_7 = { tex = "s_field_play", x = 592, y = 436, w = 72, h = 62, hot_spot = { 36, 31 }, blend_mode = 2 }
IMAGES.s_monosign_7 = { tex = "s_field_play", x = 666, y = 170, w = 72, h = 66, hot_spot = { 36, 33 }, blend_mode = 2 }
IMAGES.s_sign_8 = { tex = "s_field_play", x = 666, y = 436, w = 72, h = 62, hot_spot = { 36, 31 }, blend_mode = 2 }
IMAGES.s_monosign_8 = { tex = "s_field_play", x = 740, y = 170, w = 72, h = 66, hot_spot = { 36, 33 }, blend_mode = 2 }
IMAGES.s_sign_9 = { tex = "s_field_play", x = 740, y = 436, w = 72, h = 62, hot_spot = { 36, 31 }, blend_mode = 2 }
IMAGES.s_monosign_9 = { tex = "s_field_play", x = 814, y = 170, w = 72, h = 66, hot_spot = { 36, 33 }, blend_mode = 2 }
IMAGES.s_sign_10 = { tex = "s_field_play", x = 148, y = 436, w = 72, h = 62, hot_spot = { 36, 31 }, blend_mode = 2 }
IMAGES.s_monosign_10 = { tex = "s_field_play", x = 222, y = 170, w = 72, h = 66, hot_spot = { 36, 33 }, blend_mode = 2 }
IMAGES.s_mono_slab_1 = { tex = "s_field_play", x = 670, y = 98, w = 72, h = 66, hot_spot = { 36, 33 }, blend_mode = 2 }
IMAGES.s_mono_slab_2 = { tex = "s_field_play", x = 744, y = 98, w = 72, h = 66, hot_spot = { 36, 33 }, blend_mode = 2 }
IMAGES.s_mono_slab_3 = { tex = "s_field_play", x = 818, y = 98, w = 72, h = 66, hot_spot = { 36, 33 }, blend_mode = 2 }
IMAGES.s_mono_crack_1 = { tex = "s_field_play", x = 374, y = 98, w = 72, h = 66, hot_spot = { 36, 33 }, blend_mode = 2 }
IMAGES.s_mono_crack_2 = { tex = "s_field_play", x = 448, y = 98, w = 72, h = 66, hot_spot = { 36, 33 }, blend_mode = 2 }
IMAGES.s_mono_window = { tex = "s_field_play", x = 892, y = 98, w = 72, h = 66, hot_spot = { 36, 33 }, blend_mode = 2 }
IMAGES.s_mono_mark_2 = { tex = "s_field_play", x = 522, y = 98, w = 72, h = 66, hot_spot = { 36, 33 }, blend_mode = 2 }
IMAGES.s_mono_mark_4 = { tex = "s_field_play", x = 596, y = 98, w = 72, h = 66, hot_spot = { 36, 33 }, blend_mode = 2 }
IMAGES.s_monomega = { tex = "s_field_play", x = 74, y = 170, w = 72, h = 66, hot_spot = { 36, 33 }, blend_mode = 2 }
IMAGES.s_monomedusa = { tex = "s_field_play", x = 0, y = 170, w = 72, h = 66, hot_spot = { 36, 33 }, blend_mode = 2 }
IMAGES.s_door_1 = { tex = "s_field_play", x = 78, y = 98, w = 72, h = 66, hot_spot = { 36, 33 }, blend_mode = 2 }
IMAGES.s_door_2 = { tex = "s_field_play", x = 152, y = 98, w = 72, h = 66, hot_spot = { 36, 33 }, blend_mode = 2 }
IMAGES.s_door_3 = { tex = "s_field_play", x = 226, y = 98, w = 72, h = 66, hot_spot = { 36, 33 }, blend_mode = 2 }
IMAGES.s_door_4 = { tex = "s_field_play", x = 300, y = 98, w = 72, h = 66, hot_spot = { 36, 33 }, blend_mode = 2 }
IMAGES.s_crystal_1_1 = { tex = "s_field_play", x = 66, y = 238, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.s_crystal_1_2 = { tex = "s_field_play", x = 132, y = 238, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.s_crystal_1_3 = { tex = "s_field_play", x = 198, y = 238, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.s_crystal_2_1 = { tex = "s_field_play", x = 264, y = 238, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.s_crystal_2_2 = { tex = "s_field_play", x = 330, y = 238, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.s_crystal_2_3 = { tex = "s_field_play", x = 396, y = 238, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.s_gem_1 = { tex = "s_field_play", x = 858, y = 238, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.s_gem_2 = { tex = "s_field_play", x = 0, y = 304, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.s_gem_3 = { tex = "s_field_play", x = 66, y = 304, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.s_gem_4 = { tex = "s_field_play", x = 132, y = 304, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.s_gem_5 = { tex = "s_field_play", x = 198, y = 304, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.s_gem_6 = { tex = "s_field_play", x = 264, y = 304, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.s_gem_7 = { tex = "s_field_play", x = 330, y = 304, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.s_gem_8 = { tex = "s_field_play", x = 396, y = 304, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.s_gem_9 = { tex = "s_field_play", x = 462, y = 304, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.s_gem_10 = { tex = "s_field_play", x = 924, y = 238, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.s_key_1 = { tex = "s_field_play", x = 528, y = 304, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.s_key_2 = { tex = "s_field_play", x = 594, y = 304, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.s_key_3 = { tex = "s_field_play", x = 660, y = 304, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.s_key_4 = { tex = "s_field_play", x = 726, y = 304, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.s_chest = { tex = "s_field_play", x = 954, y = 170, w = 66, h = 64, hot_spot = { 33, 32 }, blend_mode = 2 }
IMAGES.s_swordmedusa = { tex = "s_field_play", x = 198, y = 370, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.s_laureal = { tex = "s_field_play", x = 792, y = 304, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.s_extra = { tex = "s_field_play", x = 462, y = 238, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.s_burst = { tex = "s_field_play", x = 0, y = 0, w = 96, h = 96, hot_spot = { 48, 48 }, blend_mode = 2 }
IMAGES.s_dust = { tex = "s_field_play", x = 98, y = 0, w = 96, h = 96, hot_spot = { 48, 48 }, blend_mode = 2 }
IMAGES.s_sparkle = { tex = "s_field_play", x = 384, y = 0, w = 80, h = 80, hot_spot = { 40, 40 }, blend_mode = 2 }
local function s_data() return { x = 0, y = 0, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } end
NODES.s_cell = { type = 1, id = "s_cell", image = "s_cell", node_data = s_data() }
NODES.s_tile_1 = { type = 1, id = "s_tile_1", image = "s_tile_1", node_data = s_data() }
NODES.s_tile_2 = { type = 1, id = "s_tile_2", image = "s_tile_2", node_data = s_data() }
NODES.s_tile_3 = { type = 1, id = "s_tile_3", image = "s_tile_3", node_data = s_data() }
NODES.s_chip_1 = { type = 1, id = "s_chip_1", image = "s_chip_1", node_data = s_data() }
NODES.s_chip_2 = { type = 1, id = "s_chip_2", image = "s_chip_2", node_data = s_data() }
NODES.s_chip_3 = { type = 1, id = "s_chip_3", image = "s_chip_3", node_data = s_data() }
NODES.s_chip_4 = { type = 1, id = "s_chip_4", image = "s_chip_4", node_data = s_data() }
NODES.s_chip_5 = { type = 1, id = "s_chip_5", image = "s_chip_5", node_data = s_data() }
NODES.s_chip_6 = { type = 1, id = "s_chip_6", image = "s_chip_6", node_data = s_data() }
NODES.s_chip_7 = { type = 1, id = "s_chip_7", image = "s_chip_7", node_data = s_data() }
NODES.s_chip_8 = { type = 1, id = "s_chip_8", image = "s_chip_8", node_data = s_data() }
NODES.s_chip_9 = { type = 1, id = "s_chip_9", image = "s_chip_9", node_data = s_data() }
NODES.s_chip_10 = { type = 1, id = "s_chip_10", image = "s_chip_10", node_data = s_data() }
NODES.s_edge_1_1 = { type = 1, id = "s_edge_1_1", image = "s_edge_1_1", node_data = s_data() }
NODES.s_edge_1_2 = { type = 1, id = "s_edge_1_2", image = "s_edge_1_2", node_data = s_data() }
NODES.s_edge_1_3 = { type = 1, id = "s_edge_1_3", image = "s_edge_1_3", node_data = s_data() }
NODES.s_edge_2_1 = { type = 1, id = "s_edge_2_1", image = "s_edge_2_1", node_data = s_data() }
NODES.s_edge_2_2 = { type = 1, id = "s_edge_2_2", image = "s_edge_2_2", node_data = s_data() }
NODES.s_edge_2_3 = { type = 1, id = "s_edge_2_3", image = "s_edge_2_3", node_data = s_data() }
NODES.s_edge_3_1 = { type = 1, id = "s_edge_3_1", image = "s_edge_3_1", node_data = s_data() }
NODES.s_edge_3_2 = { type = 1, id = "s_edge_3_2", image = "s_edge_3_2", node_data = s_data() }
NODES.s_edge_3_3 = { type = 1, id = "s_edge_3_3", image = "s_edge_3_3", node_data = s_data() }
NODES.s_edge_4_1 = { type = 1, id = "s_edge_4_1", image = "s_edge_4_1", node_data = s_data() }
NODES.s_edge_4_2 = { type = 1, id = "s_edge_4_2", image = "s_edge_4_2", node_data = s_data() }
NODES.s_edge_4_3 = { type = 1, id = "s_edge_4_3", image = "s_edge_4_3", node_data = s_data() }
NODES.s_edge_5_1 = { type = 1, id = "s_edge_5_1", image = "s_edge_5_1", node_data = s_data() }
NODES.s_edge_5_2 = { type = 1, id = "s_edge_5_2", image = "s_edge_5_2", node_data = s_data() }
NODES.s_edge_5_3 = { type = 1, id = "s_edge_5_3", image = "s_edge_5_3", node_data = s_data() }
NODES.s_edge_6_1 = { type = 1, id = "s_edge_6_1", image = "s_edge_6_1", node_data = s_data() }
NODES.s_edge_6_2 = { type = 1, id = "s_edge_6_2", image = "s_edge_6_2", node_data = s_data() }
NODES.s_edge_6_3 = { type = 1, id = "s_edge_6_3", image = "s_edge_6_3", node_data = s_data() }
NODES.s_border_1_1 = { type = 1, id = "s_border_1_1", image = "s_border_1_1", node_data = s_data() }
NODES.s_border_1_2 = { type = 1, id = "s_border_1_2", image = "s_border_1_2", node_data = s_data() }
NODES.s_border_1_3 = { type = 1, id = "s_border_1_3", image = "s_border_1_3", node_data = s_data() }
NODES.s_border_2_1 = { type = 1, id = "s_border_2_1", image = "s_border_2_1", node_data = s_data() }
NODES.s_border_2_2 = { type = 1, id = "s_border_2_2", image = "s_border_2_2", node_data = s_data() }
NODES.s_border_2_3 = { type = 1, id = "s_border_2_3", image = "s_border_2_3", node_data = s_data() }
NODES.s_border_3_1 = { type = 1, id = "s_border_3_1", image = "s_border_3_1", node_data = s_data() }
NODES.s_border_3_2 = { type = 1, id = "s_border_3_2", image = "s_border_3_2", node_data = s_data() }
NODES.s_border_3_3 = { type = 1, id = "s_border_3_3", image = "s_border_3_3", node_data = s_data() }
NODES.s_border_4_1 = { type = 1, id = "s_border_4_1", image = "s_border_4_1", node_data = s_data() }
NODES.s_border_4_2 = { type = 1, id = "s_border_4_2", image = "s_border_4_2", node_data = s_data() }
NODES.s_border_4_3 = { type = 1, id = "s_border_4_3", image = "s_border_4_3", node_data = s_data() }
NODES.s_border_5_1 = { type = 1, id = "s_border_5_1", image = "s_border_5_1", node_data = s_data() }
NODES.s_border_5_2 = { type = 1, id = "s_border_5_2", image = "s_border_5_2", node_data = s_data() }
NODES.s_border_5_3 = { type = 1, id = "s_border_5_3", image = "s_border_5_3", node_data = s_data() }
NODES.s_border_6_1 = { type = 1, id = "s_border_6_1", image = "s_border_6_1", node_data = s_data() }
NODES.s_border_6_2 = { type = 1, id = "s_border_6_2", image = "s_border_6_2", node_data = s_data() }
NODES.s_border_6_3 = { type = 1, id = "s_border_6_3", image = "s_border_6_3", node_data = s_data() }
NODES.g_back_gold = { type = 1, id = "g_back_gold", image = "g_back_gold", node_data = { x = 512, y = 384, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
-- A node's colour is { a, r, g, b }: the helpers take the tint first and its alpha last.
local function p_data(x, y, scale, angle, r, g, b, a)
  return { x = x or 0, y = y or 0, z = 0, angle = angle or 0, hscale = scale or 1, vscale = scale or 1,
    color = { a or 255, r or 255, g or 255, b or 255 } }
end
local function p_sprite(image, x, y, scale, angle, r, g, b, a)
  return { type = 1, image = image, node_data = p_data(x, y, scale, angle, r, g, b, a) }
end
-- A picture with an effect of its own, running as long as it is shown.
local function p_live(image, fx) local s = p_sprite(image) s.fx = fx return s end
local function p_picture(id, image) NODES[id] = { type = 1, id = id, image = image or id, node_data = p_data() } end
-- A node of pictures: an effect played on it moves the whole, each picture keeps its turn and tint.
local function p_node(id, children) NODES[id] = { type = 0, id = id, node_data = p_data(), children = children } end
local chain_colours = { { 230, 159, 0 }, { 86, 180, 233 }, { 0, 158, 115 }, { 240, 228, 66 }, { 0, 114, 178 },
  { 213, 94, 0 }, { 204, 121, 167 }, { 72, 74, 88 }, { 226, 232, 240 }, { 150, 98, 52 }, { 140, 200, 60 },
  { 0, 170, 170 }, { 245, 130, 160 }, { 150, 110, 220 }, { 250, 200, 120 } }
-- n pieces of debris of one stone: chunks turned and sized each its own way, every fourth one in
-- the second colour.
local function p_debris(pattern, n, stone, second)
  for i = 1, n do
    local c = (i % 4 == 0 and second) or stone
    p_node(string.format(pattern, i), { p_sprite("s_chunk_" .. (i % 4 + 1), 0, 0, 0.6 + (i % 5) * 0.12,
      math.rad(i * 47), c[1], c[2], c[3]) })
  end
end

-- What a chain shows: the mark under its cells, arrows in its colour (set 100 without one) from
-- each cell to the next, a blast's reach, the coins it will leave, the wave of a chip under the
-- pointer.
p_picture("s_input_cell")
-- A mark shares its cell's layer: z 1 draws it over the socket, still under the piece; so with a
-- wave over its chip.
NODES.s_input_cell.node_data.z = 1
local arrow_turn = { -90, 90, -150, -30, 150, 30 }
for s = 1, 16 do
  local set = s < 16 and s or 100
  for d = 1, 6 do
    p_node("s_arrow_" .. set .. "_" .. d, { p_sprite("s_arrow_" .. set, 0, 0, 1, math.rad(arrow_turn[d])) })
  end
end
p_node("s_bomb_mark", { p_live("s_bomb_mark", "s_bomb_mark_pulse") })
p_node("s_chain_coin_fx", { p_live("s_coin_halo", "s_chain_coin_glow"), p_sprite("s_coin", 0, 0, 0.9, 0, 255, 255, 255, 215) })
for i = 1, 15 do
  local c = chain_colours[i]
  p_node("s_chip_wave_" .. i, { p_sprite("s_ring", 0, 0, 1, 0, c[1], c[2], c[3]) })
  NODES["s_chip_wave_" .. i].node_data.z = 1
  p_picture("s_chip_fly_" .. i, "s_chip_" .. ((i - 1) % 10 + 1))
end
-- Coins: on the board, flying off, and the sparkle of a new one.
p_picture("s_coin")
p_picture("s_coin_debris", "s_coin")
p_node("s_coin_create_fx", { p_sprite("s_sparkle") })
-- Covers: clouds and ropes (a rope in a ready chain strains), with what is left of them.
for s = 1, 5 do
  p_picture("s_cloud_" .. s)
  p_picture("s_cloud_" .. s .. "_dis", "s_cloud_" .. s)
end
for a = 1, 2 do
  p_picture("s_rope_" .. a)
  p_node("s_rope_" .. a .. "_shake", { p_live("s_rope_" .. a, "s_rope_shake") })
end
for i = 1, 6 do p_node("s_rope_debris_" .. i, { p_sprite("s_fibre_" .. ((i - 1) % 3 + 1), 0, 0, 1, math.rad(i * 53)) }) end
-- Blockers and their debris.
for s = 1, 5 do
  p_picture("s_firestone_" .. s)
  p_picture("s_plant_" .. s)
end
p_debris("s_firestone_debris_%d", 6, { 120, 66, 50 }, { 255, 150, 60 })
for c = 1, 10 do p_node("s_blackchip_" .. c, { p_sprite("s_chip_" .. c, 0, 0, 0.62), p_sprite("s_black_shell") }) end
p_picture("s_blackchip_dis", "s_black_shell")
p_debris("s_blackchip_debris_%d", 14, { 56, 56, 70 }, { 170, 170, 196 })
-- Tiles under the pieces that the hits break.
for n = 1, 3 do
  p_picture("s_etile_" .. n)
  p_picture("s_ehidden_" .. n)
end
p_node("s_etile_expl", { p_sprite("s_dust", 0, 0, 0.8, 0, 190, 230, 220) })
-- Top pieces.
p_picture("s_phoenix")
p_picture("s_eye")
for n = 1, 10 do
  p_picture("s_sign_" .. n)
  p_picture("s_monosign_" .. n)
end
p_node("s_eye_dis", { p_sprite("s_burst", 0, 0, 0.7, 0, 140, 230, 240) })
-- Monoliths: a slab by skin, cracked by the hits it has taken, marked when it throws its content
-- or explodes; with content, a window on it.
local function p_slab(skin, add)
  local parts = { p_sprite("s_mono_slab_" .. skin) }
  if add == 2 then parts[#parts + 1] = p_sprite("s_mono_crack_1") end
  if add == 1 then parts[#parts + 1] = p_sprite("s_mono_crack_2") end
  return parts
end
for add = 1, 5 do
  for skin = 1, 3 do
    p_node("s_mono_num0_" .. add .. "_" .. skin, p_slab(skin, add))
    for num = 2, 5 do
      local parts = p_slab(skin, add)
      parts[#parts + 1] = p_sprite(num <= 3 and "s_mono_mark_2" or "s_mono_mark_4")
      p_node("s_mono_num" .. num .. "_" .. add .. "_" .. skin, parts)
    end
  end
  local function window(id, content)
    local cracks = p_slab(1, add)
    local parts = { content, p_sprite("s_mono_window") }
    for k = 2, #cracks do parts[#parts + 1] = cracks[k] end
    p_node(id, parts)
  end
  for c = 1, 10 do window("s_mono_" .. add .. "_100_" .. c, p_sprite("s_chip_" .. c, 0, 0, 0.66)) end
  window("s_mono_" .. add .. "_101_0", p_sprite("s_coin", 0, 0, 0.66))
end
p_picture("s_monomega")
p_picture("s_monomedusa")
for n = 1, 4 do p_picture("s_door_" .. n) end
for skin = 1, 2 do
  for num = 1, 5 do p_picture("s_crystal_" .. skin .. "_" .. num, "s_crystal_" .. skin .. "_" .. math.min(num, 3)) end
end
p_node("s_crystal_light_1", { p_sprite("s_sparkle", 0, 0, 1, 0, 150, 230, 255) })
p_node("s_crystal_light_2", { p_sprite("s_sparkle", 0, 0, 1, 0, 220, 160, 255) })
p_debris("s_mono_debris_1_%d", 13, { 150, 152, 164 }, { 204, 172, 122 })
p_debris("s_mono_debris_2_%d", 8, { 150, 152, 164 }, { 122, 146, 112 })
p_debris("s_mono_debris_3_%d", 8, { 204, 172, 122 }, { 150, 152, 164 })
p_debris("s_monomega_debris_%d", 17, { 74, 72, 92 }, { 250, 206, 90 })
p_debris("s_monosign_debris_%d", 17, { 140, 132, 160 }, { 110, 64, 180 })
p_debris("s_monomedusa_debris_%d", 17, { 118, 142, 120 }, { 90, 190, 80 })
p_node("s_mono_expl", { p_sprite("s_dust") })
p_node("s_am_mon23_expl2", { p_sprite("s_burst", 0, 0, 0.9, 0, 255, 220, 140) })
p_node("s_am_mon23_expl3", { p_sprite("s_burst", 0, 0, 1.1, 0, 255, 170, 90) })
-- Collectibles the player brings out at the bottom of the board.
for n = 1, 10 do p_picture("s_gem_" .. n) end
for n = 1, 4 do p_picture("s_key_" .. n) end
for _, id in ipairs({ "s_chest", "s_swordmedusa", "s_laureal", "s_extra" }) do p_picture(id) end
-- A trigger entry changes a cell.
p_node("s_wings_fx_delete", { p_sprite("s_burst", 0, 0, 0.9, 0, 190, 220, 255) })
p_node("s_wings_fx_change", { p_sprite("s_sparkle", 0, 0, 1, 0, 210, 190, 255) })
local function s_curve(...) return { data = { ... } } end
local function s_fx(lifetime, curves)
  curves.stopflags = lifetime > 0 and 1 or 0
  curves.lifetime = lifetime
  curves.pos = { -1000, -1000, -1000, -1000 }
  return curves
end
-- A fall ends when the piece reaches its cell (or after its lifetime at the latest).
local function s_fall_fx(lifetime, curves)
  local fx = s_fx(lifetime, curves)
  fx.stopflags = 3
  return fx
end
-- The board fades in; each cell pops up from small as the spread reaches it.
FX.s_level_start_gf_app = s_fx(500, { color_a = s_curve(0, 0, 0, 500, 255, 255) })
FX.s_level_start_cell_app = s_fx(320, { color_a = s_curve(0, 0, 0, 160, 255, 255, 320, 255, 255),
  hscale = s_curve(0, 0.4, 0.4, 200, 1.12, 1.12, 320, 1, 1) })
-- The board goes: fading (failed, restarted) or fading as it swells (won).
FX.s_level_win_gf_dis = s_fx(800, { color_a = s_curve(0, 255, 255, 800, 0, 0) })
FX.s_level_win_gf_dis2 = s_fx(1000, { color_a = s_curve(0, 255, 255, 300, 255, 255, 1000, 0, 0),
  hscale = s_curve(0, 1, 1, 1000, 1.15, 1.15) })
-- The view mode hides and shows the board.
FX.s_view_hide = s_fx(300, { color_a = s_curve(0, 255, 255, 300, 0, 0) })
FX.s_view_show = s_fx(300, { color_a = s_curve(0, 0, 0, 300, 255, 255) })
-- Outline edges come and go as cells come into play.
FX.s_edge_app = s_fx(400, { color_a = s_curve(0, 0, 0, 400, 255, 255) })
FX.s_edge_dis = s_fx(400, { color_a = s_curve(0, 255, 255, 400, 0, 0) })
-- A piece of a ready chain rocks on its cell; a rope in it strains.
FX.s_chain_shake = s_fx(0, { angle = { period = 0.36, data = { 0, 0, 0, 90, -7, -7, 180, 0, 0, 270, 7, 7, 360, 0, 0 } } })
FX.s_rope_shake = s_fx(0, { angle = { period = 0.2, data = { 0, -3, -3, 100, 3, 3, 200, -3, -3 } } })
-- The wave of a chip under the pointer; a blast's reach comes, pulses and goes; coin previews.
FX.s_chip_wave = s_fx(420, { hscale = { data = { 0, 0.85, 0.85, 420, 1.35, 1.35 } }, color_a = { data = { 0, 230, 230, 420, 0, 0 } } })
FX.s_bomb_mark_app = s_fx(160, { hscale = { data = { 0, 1.3, 1.3, 160, 1, 1 } }, color_a = { data = { 0, 0, 0, 160, 255, 255 } } })
FX.s_bomb_mark_dis = s_fx(160, { hscale = { data = { 0, 1, 1, 160, 0.8, 0.8 } }, color_a = { data = { 0, 255, 255, 160, 0, 0 } } })
FX.s_bomb_mark_pulse = s_fx(700, { color_a = { data = { 0, 255, 255, 350, 150, 150, 700, 255, 255 } }, restarts = -1 })
FX.s_chain_coin_fx_app = s_fx(260, { hscale = { data = { 0, 0.2, 0.2, 180, 1.15, 1.15, 260, 1, 1 } }, color_a = { data = { 0, 0, 0, 120, 255, 255 } } })
FX.s_chain_coin_glow = s_fx(900, { hscale = { data = { 0, 0.9, 0.9, 450, 1.1, 1.1, 900, 0.9, 0.9 } }, color_a = { data = { 0, 130, 130, 450, 240, 240, 900, 130, 130 } }, restarts = -1 })
-- A new coin pops up in a sparkle.
FX.s_coin_create_app = s_fx(320, { hscale = { data = { 0, 0.2, 0.2, 200, 1.2, 1.2, 320, 1, 1 } }, color_a = { data = { 0, 0, 0, 120, 255, 255 } } })
FX.s_coin_create_fx = s_fx(500, { hscale = { data = { 0, 0.5, 0.5, 500, 1.6, 1.6 } }, angle = { type = 2, data = { 0, 90, 90, 500, 90, 90 } }, color_a = { data = { 0, 255, 255, 500, 0, 0 } } })
-- What a hit leaves: puffs, flashes and bursts that swell and fade.
FX.s_cloud_dis = s_fx(450, { hscale = { data = { 0, 1, 1, 450, 1.5, 1.5 } }, color_a = { data = { 0, 255, 255, 450, 0, 0 } } })
FX.s_blackchip_dis = s_fx(350, { hscale = { data = { 0, 1, 1, 350, 1.35, 1.35 } }, color_a = { data = { 0, 255, 255, 350, 0, 0 } } })
FX.s_mono_expl = s_fx(550, { hscale = { data = { 0, 0.5, 0.5, 550, 1.7, 1.7 } }, color_a = { data = { 0, 255, 255, 550, 0, 0 } } })
FX.s_am_mon45_expl = s_fx(650, { hscale = { data = { 0, 0.4, 0.4, 650, 2, 2 } }, color_a = { data = { 0, 255, 255, 650, 0, 0 } } })
FX.g_fly_sign_start = s_fx(450, { hscale = { data = { 0, 1, 1, 450, 1.6, 1.6 } }, color_a = { data = { 0, 255, 255, 450, 0, 0 } } })
FX.s_wings_fx_delete = s_fx(500, { hscale = { data = { 0, 0.4, 0.4, 500, 1.4, 1.4 } }, color_a = { data = { 0, 255, 255, 500, 0, 0 } } })
FX.s_wings_fx_change = s_fx(500, { hscale = { data = { 0, 0.4, 0.4, 500, 1.3, 1.3 } }, color_a = { data = { 0, 255, 255, 500, 0, 0 } } })
FX.s_crystal_light_fx = s_fx(700, { hscale = { data = { 0, 0.4, 0.4, 700, 1.4, 1.4 } }, angle = { type = 2, data = { 0, 120, 120, 700, 120, 120 } }, color_a = { data = { 0, 0, 0, 200, 255, 255, 700, 0, 0 } } })
FX.s_wings_cellapp = s_fx(400, { hscale = { data = { 0, 0.6, 0.6, 400, 1, 1 } }, color_a = { data = { 0, 0, 0, 400, 255, 255 } } })
-- A chip flies off the board: up and away in one of eight ways, or thrown from a blast.
FX.s_chip_fly_1 = s_fx(800, { motion = { type = 2, data = { data = { 0, -160, -142.5, 800, -280, -250 } } }, velocity = { data = { 0, 420, 480, 800, 180, 220 } }, angle = { type = 2, data = { 0, -360, -180, 800, -360, -180 } }, hscale = { data = { 0, 1, 1, 133, 1.2, 1.2, 800, 0.7, 0.7 } }, color_a = { data = { 0, 255, 255, 440, 255, 255, 800, 0, 0 } } })
FX.s_chip_fly_2 = s_fx(800, { motion = { type = 2, data = { data = { 0, -142.5, -125, 800, -280, -250 } } }, velocity = { data = { 0, 420, 480, 800, 180, 220 } }, angle = { type = 2, data = { 0, -360, -180, 800, -360, -180 } }, hscale = { data = { 0, 1, 1, 133, 1.2, 1.2, 800, 0.7, 0.7 } }, color_a = { data = { 0, 255, 255, 440, 255, 255, 800, 0, 0 } } })
FX.s_chip_fly_3 = s_fx(800, { motion = { type = 2, data = { data = { 0, -125, -107.5, 800, -280, -250 } } }, velocity = { data = { 0, 420, 480, 800, 180, 220 } }, angle = { type = 2, data = { 0, -360, -180, 800, -360, -180 } }, hscale = { data = { 0, 1, 1, 133, 1.2, 1.2, 800, 0.7, 0.7 } }, color_a = { data = { 0, 255, 255, 440, 255, 255, 800, 0, 0 } } })
FX.s_chip_fly_4 = s_fx(800, { motion = { type = 2, data = { data = { 0, -107.5, -90, 800, -280, -250 } } }, velocity = { data = { 0, 420, 480, 800, 180, 220 } }, angle = { type = 2, data = { 0, -360, -180, 800, -360, -180 } }, hscale = { data = { 0, 1, 1, 133, 1.2, 1.2, 800, 0.7, 0.7 } }, color_a = { data = { 0, 255, 255, 440, 255, 255, 800, 0, 0 } } })
FX.s_chip_fly_5 = s_fx(800, { motion = { type = 2, data = { data = { 0, -90, -72.5, 800, 70, 100 } } }, velocity = { data = { 0, 420, 480, 800, 180, 220 } }, angle = { type = 2, data = { 0, 180, 360, 800, 180, 360 } }, hscale = { data = { 0, 1, 1, 133, 1.2, 1.2, 800, 0.7, 0.7 } }, color_a = { data = { 0, 255, 255, 440, 255, 255, 800, 0, 0 } } })
FX.s_chip_fly_6 = s_fx(800, { motion = { type = 2, data = { data = { 0, -72.5, -55, 800, 70, 100 } } }, velocity = { data = { 0, 420, 480, 800, 180, 220 } }, angle = { type = 2, data = { 0, 180, 360, 800, 180, 360 } }, hscale = { data = { 0, 1, 1, 133, 1.2, 1.2, 800, 0.7, 0.7 } }, color_a = { data = { 0, 255, 255, 440, 255, 255, 800, 0, 0 } } })
FX.s_chip_fly_7 = s_fx(800, { motion = { type = 2, data = { data = { 0, -55, -37.5, 800, 70, 100 } } }, velocity = { data = { 0, 420, 480, 800, 180, 220 } }, angle = { type = 2, data = { 0, 180, 360, 800, 180, 360 } }, hscale = { data = { 0, 1, 1, 133, 1.2, 1.2, 800, 0.7, 0.7 } }, color_a = { data = { 0, 255, 255, 440, 255, 255, 800, 0, 0 } } })
FX.s_chip_fly_8 = s_fx(800, { motion = { type = 2, data = { data = { 0, -37.5, -20, 800, 70, 100 } } }, velocity = { data = { 0, 420, 480, 800, 180, 220 } }, angle = { type = 2, data = { 0, 180, 360, 800, 180, 360 } }, hscale = { data = { 0, 1, 1, 133, 1.2, 1.2, 800, 0.7, 0.7 } }, color_a = { data = { 0, 255, 255, 440, 255, 255, 800, 0, 0 } } })
FX.s_chip_fly_bomb_dir_1 = s_fx(650, { motion = { type = 2, data = { data = { 0, -100, -80, 650, -100, -80 } } }, velocity = { data = { 0, 650, 750, 650, 220, 280 } }, angle = { type = 2, data = { 0, -420, 420, 650, -420, 420 } }, hscale = { data = { 0, 1, 1, 108, 1.2, 1.2, 650, 0.7, 0.7 } }, color_a = { data = { 0, 255, 255, 357, 255, 255, 650, 0, 0 } } })
FX.s_chip_fly_bomb_dir_2 = s_fx(650, { motion = { type = 2, data = { data = { 0, 80, 100, 650, 80, 100 } } }, velocity = { data = { 0, 650, 750, 650, 220, 280 } }, angle = { type = 2, data = { 0, -420, 420, 650, -420, 420 } }, hscale = { data = { 0, 1, 1, 108, 1.2, 1.2, 650, 0.7, 0.7 } }, color_a = { data = { 0, 255, 255, 357, 255, 255, 650, 0, 0 } } })
FX.s_chip_fly_bomb_dir_3 = s_fx(650, { motion = { type = 2, data = { data = { 0, -160, -140, 650, -160, -140 } } }, velocity = { data = { 0, 650, 750, 650, 220, 280 } }, angle = { type = 2, data = { 0, -420, 420, 650, -420, 420 } }, hscale = { data = { 0, 1, 1, 108, 1.2, 1.2, 650, 0.7, 0.7 } }, color_a = { data = { 0, 255, 255, 357, 255, 255, 650, 0, 0 } } })
FX.s_chip_fly_bomb_dir_4 = s_fx(650, { motion = { type = 2, data = { data = { 0, -40, -20, 650, -40, -20 } } }, velocity = { data = { 0, 650, 750, 650, 220, 280 } }, angle = { type = 2, data = { 0, -420, 420, 650, -420, 420 } }, hscale = { data = { 0, 1, 1, 108, 1.2, 1.2, 650, 0.7, 0.7 } }, color_a = { data = { 0, 255, 255, 357, 255, 255, 650, 0, 0 } } })
FX.s_chip_fly_bomb_dir_5 = s_fx(650, { motion = { type = 2, data = { data = { 0, 140, 160, 650, 140, 160 } } }, velocity = { data = { 0, 650, 750, 650, 220, 280 } }, angle = { type = 2, data = { 0, -420, 420, 650, -420, 420 } }, hscale = { data = { 0, 1, 1, 108, 1.2, 1.2, 650, 0.7, 0.7 } }, color_a = { data = { 0, 255, 255, 357, 255, 255, 650, 0, 0 } } })
FX.s_chip_fly_bomb_dir_6 = s_fx(650, { motion = { type = 2, data = { data = { 0, 20, 40, 650, 20, 40 } } }, velocity = { data = { 0, 650, 750, 650, 220, 280 } }, angle = { type = 2, data = { 0, -420, 420, 650, -420, 420 } }, hscale = { data = { 0, 1, 1, 108, 1.2, 1.2, 650, 0.7, 0.7 } }, color_a = { data = { 0, 255, 255, 357, 255, 255, 650, 0, 0 } } })
-- A piece of debris flies in one of ten ways, falling as it goes.
FX.s_rope_debris_1 = s_fx(550, { motion = { type = 2, data = { data = { 0, -180, -162, 550, -285, -255 } } }, velocity = { data = { 0, 150, 300, 550, 40, 90 } }, angle = { type = 2, data = { 0, -600, 600, 550, -600, 600 } }, hscale = { data = { 0, 1, 1, 91, 1.2, 1.2, 550, 0.7, 0.7 } }, color_a = { data = { 0, 255, 255, 330, 255, 255, 550, 0, 0 } } })
FX.s_rope_debris_2 = s_fx(575, { motion = { type = 2, data = { data = { 0, -162, -144, 575, -285, -255 } } }, velocity = { data = { 0, 150, 300, 575, 40, 90 } }, angle = { type = 2, data = { 0, -600, 600, 575, -600, 600 } }, hscale = { data = { 0, 1, 1, 95, 1.2, 1.2, 575, 0.7, 0.7 } }, color_a = { data = { 0, 255, 255, 345, 255, 255, 575, 0, 0 } } })
FX.s_rope_debris_3 = s_fx(600, { motion = { type = 2, data = { data = { 0, -144, -126, 600, -285, -255 } } }, velocity = { data = { 0, 150, 300, 600, 40, 90 } }, angle = { type = 2, data = { 0, -600, 600, 600, -600, 600 } }, hscale = { data = { 0, 1, 1, 100, 1.2, 1.2, 600, 0.7, 0.7 } }, color_a = { data = { 0, 255, 255, 360, 255, 255, 600, 0, 0 } } })
FX.s_rope_debris_4 = s_fx(625, { motion = { type = 2, data = { data = { 0, -126, -108, 625, -285, -255 } } }, velocity = { data = { 0, 150, 300, 625, 40, 90 } }, angle = { type = 2, data = { 0, -600, 600, 625, -600, 600 } }, hscale = { data = { 0, 1, 1, 104, 1.2, 1.2, 625, 0.7, 0.7 } }, color_a = { data = { 0, 255, 255, 375, 255, 255, 625, 0, 0 } } })
FX.s_rope_debris_5 = s_fx(650, { motion = { type = 2, data = { data = { 0, -108, -90, 650, -285, -255 } } }, velocity = { data = { 0, 150, 300, 650, 40, 90 } }, angle = { type = 2, data = { 0, -600, 600, 650, -600, 600 } }, hscale = { data = { 0, 1, 1, 108, 1.2, 1.2, 650, 0.7, 0.7 } }, color_a = { data = { 0, 255, 255, 390, 255, 255, 650, 0, 0 } } })
FX.s_rope_debris_6 = s_fx(675, { motion = { type = 2, data = { data = { 0, -90, -72, 675, 75, 105 } } }, velocity = { data = { 0, 150, 300, 675, 40, 90 } }, angle = { type = 2, data = { 0, -600, 600, 675, -600, 600 } }, hscale = { data = { 0, 1, 1, 112, 1.2, 1.2, 675, 0.7, 0.7 } }, color_a = { data = { 0, 255, 255, 405, 255, 255, 675, 0, 0 } } })
FX.s_rope_debris_7 = s_fx(700, { motion = { type = 2, data = { data = { 0, -72, -54, 700, 75, 105 } } }, velocity = { data = { 0, 150, 300, 700, 40, 90 } }, angle = { type = 2, data = { 0, -600, 600, 700, -600, 600 } }, hscale = { data = { 0, 1, 1, 116, 1.2, 1.2, 700, 0.7, 0.7 } }, color_a = { data = { 0, 255, 255, 420, 255, 255, 700, 0, 0 } } })
FX.s_rope_debris_8 = s_fx(725, { motion = { type = 2, data = { data = { 0, -54, -36, 725, 75, 105 } } }, velocity = { data = { 0, 150, 300, 725, 40, 90 } }, angle = { type = 2, data = { 0, -600, 600, 725, -600, 600 } }, hscale = { data = { 0, 1, 1, 120, 1.2, 1.2, 725, 0.7, 0.7 } }, color_a = { data = { 0, 255, 255, 435, 255, 255, 725, 0, 0 } } })
FX.s_rope_debris_9 = s_fx(750, { motion = { type = 2, data = { data = { 0, -36, -18, 750, 75, 105 } } }, velocity = { data = { 0, 150, 300, 750, 40, 90 } }, angle = { type = 2, data = { 0, -600, 600, 750, -600, 600 } }, hscale = { data = { 0, 1, 1, 125, 1.2, 1.2, 750, 0.7, 0.7 } }, color_a = { data = { 0, 255, 255, 450, 255, 255, 750, 0, 0 } } })
FX.s_rope_debris_10 = s_fx(775, { motion = { type = 2, data = { data = { 0, -18, 0, 775, 75, 105 } } }, velocity = { data = { 0, 150, 300, 775, 40, 90 } }, angle = { type = 2, data = { 0, -600, 600, 775, -600, 600 } }, hscale = { data = { 0, 1, 1, 129, 1.2, 1.2, 775, 0.7, 0.7 } }, color_a = { data = { 0, 255, 255, 465, 255, 255, 775, 0, 0 } } })
-- The board shakes under a blast, sways as wings fire, and wobbles while it is mixed.
FX.s_gfeffect_bomb = s_fx(500, { motion = { type = 2, data = { data = { 0, 20, 40, 500, 200, 220 } } }, velocity = { data = { 0, 533.333, 533.333, 45, -485.333, -485.333, 90, 437.333, 437.333, 135, -389.333, -389.333, 180, 341.333, 341.333, 225, -293.333, -293.333, 270, 245.333, 245.333, 315, -197.333, -197.333, 360, 149.333, 149.333, 405, -101.333, -101.333, 450, 53.3333, 53.3333, 495, -5.33333, -5.33333 } } })
FX.s_gfeffect_megabomb = s_fx(500, { motion = { type = 2, data = { data = { 0, 20, 40, 500, 200, 220 } } }, velocity = { data = { 0, 900, 900, 40, -828, -828, 80, 756, 756, 120, -684, -684, 160, 612, 612, 200, -540, -540, 240, 468, 468, 280, -396, -396, 320, 324, 324, 360, -252, -252, 400, 180, 180, 440, -108, -108, 480, 36, 36 } } })
FX.s_gfeffect_lightningstart = s_fx(500, { motion = { type = 2, data = { data = { 0, 20, 40, 500, 380, 400 } } }, velocity = { data = { 0, 400, 400, 35, -372, -372, 70, 344, 344, 105, -316, -316, 140, 288, 288, 175, -260, -260, 210, 232, 232, 245, -204, -204, 280, 176, 176, 315, -148, -148, 350, 120, 120, 385, -92, -92, 420, 64, 64, 455, -36, -36, 490, 8, 8 } } })
FX.s_gfeffect_flyelboom = s_fx(500, { motion = { type = 2, data = { data = { 0, 20, 40, 500, 200, 220 } } }, velocity = { data = { 0, 400, 400, 40, -368, -368, 80, 336, 336, 120, -304, -304, 160, 272, 272, 200, -240, -240, 240, 208, 208, 280, -176, -176, 320, 144, 144, 360, -112, -112, 400, 80, 80, 440, -48, -48, 480, 16, 16 } } })
FX.s_gfeffect_wings_start = s_fx(3000, { motion = { type = 2, data = { data = { 0, 20, 40, 3000, 380, 400 } } }, velocity = { data = { 0, 64, 64, 250, -58.6667, -58.6667, 500, 53.3333, 53.3333, 750, -48, -48, 1000, 42.6667, 42.6667, 1250, -37.3333, -37.3333, 1500, 32, 32, 1750, -26.6667, -26.6667, 2000, 21.3333, 21.3333, 2250, -16, -16, 2500, 10.6667, 10.6667, 2750, -5.33333, -5.33333, 3000, 0, 0 } }, angle = { data = { 0, 0, 0, 750, 0.6, 0.6, 1500, -0.6, -0.6, 2250, 0.3, 0.3, 3000, 0, 0 } } })
FX.s_gfeffect_mix = s_fx(2200, { motion = { type = 2, data = { data = { 0, 20, 40, 2200, 380, 400 } } }, velocity = { data = { 0, 66.6667, 66.6667, 180, -61.2121, -61.2121, 360, 55.7576, 55.7576, 540, -50.303, -50.303, 720, 44.8485, 44.8485, 900, -39.3939, -39.3939, 1080, 33.9394, 33.9394, 1260, -28.4848, -28.4848, 1440, 23.0303, 23.0303, 1620, -17.5758, -17.5758, 1800, 12.1212, 12.1212, 1980, -6.66667, -6.66667, 2160, 1.21212, 1.21212 } }, angle = { data = { 0, 0, 0, 550, 1.5, 1.5, 1100, -1.5, -1.5, 1650, 0.75, 0.75, 2200, 0, 0 } } })
FX.s_gfeffect_mix_no_move = s_fx(1600, { motion = { type = 2, data = { data = { 0, 20, 40, 1600, 380, 400 } } }, velocity = { data = { 0, 75, 75, 160, -67.5, -67.5, 320, 60, 60, 480, -52.5, -52.5, 640, 45, 45, 800, -37.5, -37.5, 960, 30, 30, 1120, -22.5, -22.5, 1280, 15, 15, 1440, -7.5, -7.5, 1600, 0, 0 } }, angle = { data = { 0, 0, 0, 400, 1.5, 1.5, 800, -1.5, -1.5, 1200, 0.75, 0.75, 1600, 0, 0 } } })
FX.s_gfeffect_mon45expl = s_fx(500, { motion = { type = 2, data = { data = { 0, 20, 40, 500, 200, 220 } } }, velocity = { data = { 0, 1100, 1100, 40, -1012, -1012, 80, 924, 924, 120, -836, -836, 160, 748, 748, 200, -660, -660, 240, 572, 572, 280, -484, -484, 320, 396, 396, 360, -308, -308, 400, 220, 220, 440, -132, -132, 480, 44, 44 } } })
-- Falls: a piece sets off from rest, goes on at full speed, lands with a squash; a new one drops in fading up; a firestone tumbles away below the board.
FX.s_falling_0_start = s_fall_fx(1000, { motion = { type = 1 }, velocity = { data = { 0, 250, 250, 120, 820, 820 } } })
FX.s_falling_1_continue = s_fall_fx(1000, { motion = { type = 1 }, velocity = { data = { 0, 820, 820 } } })
FX.s_falling_3_new = s_fall_fx(1000, { motion = { type = 1 }, velocity = { data = { 0, 250, 250, 120, 820, 820 } }, color_a = { data = { 0, 0, 0, 90, 255, 255 } } })
FX.s_falling_2_end = s_fx(270, { hscale = { data = { 0, 1, 1, 70, 1.1, 1.1, 160, 0.97, 0.97, 270, 1, 1 } }, vscale = { data = { 0, 1, 1, 70, 0.84, 0.84, 160, 1.05, 1.05, 270, 1, 1 } } })
FX.s_firestone_drop = s_fx(1100, { motion = { type = 2, data = { data = { 0, 75, 105, 1100, 88, 92 } } }, velocity = { data = { 0, 60, 90, 1100, 900, 1000 } }, angle = { type = 2, data = { 0, -200, 200, 1100, -200, 200 } }, hscale = { data = { 0, 1, 1, 1100, 0.8, 0.8 } }, color_a = { data = { 0, 255, 255, 660, 255, 255, 1100, 0, 0 } } })
-- End of the playing field.

-- World map art: made by tools/make_map_art.py; do not edit by hand.
TEXTURES.a33_sky = { file = "map/sky.png", group = "33" }
IMAGES.a33_sky = { tex = "a33_sky", x = 0, y = 0, w = 1602, h = 768, hot_spot = { 0, 0 }, blend_mode = 2 }
TEXTURES.a33_mountains = { file = "map/mountains.png", group = "33" }
IMAGES.a33_mountains = { tex = "a33_mountains", x = 0, y = 0, w = 2002, h = 380, hot_spot = { 0, 0 }, blend_mode = 2 }
TEXTURES.a33_hills_1 = { file = "map/hills_1.png", group = "33" }
IMAGES.a33_hills_1 = { tex = "a33_hills_1", x = 0, y = 0, w = 1227, h = 300, hot_spot = { 0, 0 }, blend_mode = 2 }
TEXTURES.a33_hills_2 = { file = "map/hills_2.png", group = "33" }
IMAGES.a33_hills_2 = { tex = "a33_hills_2", x = 0, y = 0, w = 1229, h = 300, hot_spot = { 0, 0 }, blend_mode = 2 }
TEXTURES.a33_land_1 = { file = "map/land_1.png", group = "33" }
IMAGES.a33_land_1 = { tex = "a33_land_1", x = 0, y = 0, w = 1502, h = 518, hot_spot = { 0, 0 }, blend_mode = 2 }
TEXTURES.a33_land_2 = { file = "map/land_2.png", group = "33" }
IMAGES.a33_land_2 = { tex = "a33_land_2", x = 0, y = 0, w = 1504, h = 518, hot_spot = { 0, 0 }, blend_mode = 2 }
TEXTURES.a33_front_1 = { file = "map/front_1.png", group = "33" }
IMAGES.a33_front_1 = { tex = "a33_front_1", x = 0, y = 0, w = 1752, h = 200, hot_spot = { 0, 0 }, blend_mode = 2 }
TEXTURES.a33_front_2 = { file = "map/front_2.png", group = "33" }
IMAGES.a33_front_2 = { tex = "a33_front_2", x = 0, y = 0, w = 1754, h = 200, hot_spot = { 0, 0 }, blend_mode = 2 }
TEXTURES.a33_objects = { file = "map/objects.png", group = "33" }
IMAGES.a33_obj_castle = { tex = "a33_objects", x = 2, y = 2, w = 230, h = 190, hot_spot = { 120, 178 }, blend_mode = 2 }
NODES.a33_obj_castle = { type = 1, image = "a33_obj_castle", node_data = { x = 0, y = 0, z = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.a33_obj_castle_wall = { tex = "a33_objects", x = 592, y = 2, w = 240, h = 100, hot_spot = { 120, 92 }, blend_mode = 2 }
NODES.a33_obj_castle_wall = { type = 1, image = "a33_obj_castle_wall", node_data = { x = 0, y = 0, z = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.a33_obj_tower = { tex = "a33_objects", x = 316, y = 2, w = 60, h = 150, hot_spot = { 30, 140 }, blend_mode = 2 }
NODES.a33_obj_tower = { type = 1, image = "a33_obj_tower", node_data = { x = 0, y = 0, z = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.a33_obj_house_red = { tex = "a33_objects", x = 166, y = 280, w = 80, h = 70, hot_spot = { 30, 56 }, blend_mode = 2 }
NODES.a33_obj_house_red = { type = 1, image = "a33_obj_house_red", node_data = { x = 0, y = 0, z = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.a33_obj_house_blue = { tex = "a33_objects", x = 2, y = 280, w = 80, h = 70, hot_spot = { 30, 56 }, blend_mode = 2 }
NODES.a33_obj_house_blue = { type = 1, image = "a33_obj_house_blue", node_data = { x = 0, y = 0, z = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.a33_obj_house_brown = { tex = "a33_objects", x = 84, y = 280, w = 80, h = 70, hot_spot = { 30, 56 }, blend_mode = 2 }
NODES.a33_obj_house_brown = { type = 1, image = "a33_obj_house_brown", node_data = { x = 0, y = 0, z = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.a33_obj_hall_red = { tex = "a33_objects", x = 852, y = 194, w = 90, h = 70, hot_spot = { 40, 54 }, blend_mode = 2 }
NODES.a33_obj_hall_red = { type = 1, image = "a33_obj_hall_red", node_data = { x = 0, y = 0, z = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.a33_obj_hall_blue = { tex = "a33_objects", x = 760, y = 194, w = 90, h = 70, hot_spot = { 40, 54 }, blend_mode = 2 }
NODES.a33_obj_hall_blue = { type = 1, image = "a33_obj_hall_blue", node_data = { x = 0, y = 0, z = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.a33_obj_windmill = { tex = "a33_objects", x = 378, y = 2, w = 80, h = 126, hot_spot = { 40, 118 }, blend_mode = 2 }
NODES.a33_obj_windmill = { type = 1, image = "a33_obj_windmill", node_data = { x = 0, y = 0, z = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.a33_obj_lighthouse = { tex = "a33_objects", x = 234, y = 2, w = 80, h = 162, hot_spot = { 40, 154 }, blend_mode = 2 }
NODES.a33_obj_lighthouse = { type = 1, image = "a33_obj_lighthouse", node_data = { x = 0, y = 0, z = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.a33_obj_light = { tex = "a33_objects", x = 404, y = 194, w = 120, h = 80, hot_spot = { 60, 40 }, blend_mode = 2 }
NODES.a33_obj_light = { type = 1, image = "a33_obj_light", node_data = { x = 0, y = 0, z = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.a33_obj_bridge = { tex = "a33_objects", x = 272, y = 194, w = 130, h = 80, hot_spot = { 65, 40 }, blend_mode = 2 }
NODES.a33_obj_bridge = { type = 1, image = "a33_obj_bridge", node_data = { x = 0, y = 0, z = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.a33_obj_temple = { tex = "a33_objects", x = 460, y = 2, w = 130, h = 104, hot_spot = { 65, 98 }, blend_mode = 2 }
NODES.a33_obj_temple = { type = 1, image = "a33_obj_temple", node_data = { x = 0, y = 0, z = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.a33_obj_market = { tex = "a33_objects", x = 248, y = 280, w = 120, h = 66, hot_spot = { 60, 60 }, blend_mode = 2 }
NODES.a33_obj_market = { type = 1, image = "a33_obj_market", node_data = { x = 0, y = 0, z = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.a33_obj_ship = { tex = "a33_objects", x = 2, y = 194, w = 104, h = 84, hot_spot = { 52, 74 }, blend_mode = 2 }
NODES.a33_obj_ship = { type = 1, image = "a33_obj_ship", node_data = { x = 0, y = 0, z = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.a33_obj_pier = { tex = "a33_objects", x = 484, y = 280, w = 150, h = 46, hot_spot = { 75, 30 }, blend_mode = 2 }
NODES.a33_obj_pier = { type = 1, image = "a33_obj_pier", node_data = { x = 0, y = 0, z = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.a33_obj_barn = { tex = "a33_objects", x = 170, y = 194, w = 100, h = 80, hot_spot = { 45, 66 }, blend_mode = 2 }
NODES.a33_obj_barn = { type = 1, image = "a33_obj_barn", node_data = { x = 0, y = 0, z = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.a33_obj_mine = { tex = "a33_objects", x = 526, y = 194, w = 100, h = 76, hot_spot = { 50, 70 }, blend_mode = 2 }
NODES.a33_obj_mine = { type = 1, image = "a33_obj_mine", node_data = { x = 0, y = 0, z = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.a33_obj_statue = { tex = "a33_objects", x = 108, y = 194, w = 60, h = 84, hot_spot = { 30, 80 }, blend_mode = 2 }
NODES.a33_obj_statue = { type = 1, image = "a33_obj_statue", node_data = { x = 0, y = 0, z = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.a33_obj_well = { tex = "a33_objects", x = 434, y = 280, w = 48, h = 50, hot_spot = { 24, 44 }, blend_mode = 2 }
NODES.a33_obj_well = { type = 1, image = "a33_obj_well", node_data = { x = 0, y = 0, z = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.a33_obj_tent = { tex = "a33_objects", x = 370, y = 280, w = 62, h = 50, hot_spot = { 30, 44 }, blend_mode = 2 }
NODES.a33_obj_tent = { type = 1, image = "a33_obj_tent", node_data = { x = 0, y = 0, z = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.a33_obj_orchard = { tex = "a33_objects", x = 628, y = 194, w = 130, h = 72, hot_spot = { 65, 62 }, blend_mode = 2 }
NODES.a33_obj_orchard = { type = 1, image = "a33_obj_orchard", node_data = { x = 0, y = 0, z = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.a33_obj_glow = { tex = "a33_objects", x = 834, y = 2, w = 100, h = 100, hot_spot = { 50, 50 }, blend_mode = 2 }
NODES.a33_obj_glow = { type = 1, image = "a33_obj_glow", node_data = { x = 0, y = 0, z = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
TEXTURES.a33_creatures = { file = "map/creatures.png", group = "33" }
IMAGES.a33_dragon_red_1 = { tex = "a33_creatures", x = 380, y = 2, w = 124, h = 72, hot_spot = { 62, 36 }, blend_mode = 2 }
NODES.a33_dragon_red_1 = { type = 1, image = "a33_dragon_red_1", node_data = { x = 0, y = 0, z = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.a33_dragon_green_1 = { tex = "a33_creatures", x = 254, y = 2, w = 124, h = 72, hot_spot = { 62, 36 }, blend_mode = 2 }
NODES.a33_dragon_green_1 = { type = 1, image = "a33_dragon_green_1", node_data = { x = 0, y = 0, z = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.a33_dragon_blue_1 = { tex = "a33_creatures", x = 2, y = 2, w = 124, h = 72, hot_spot = { 62, 36 }, blend_mode = 2 }
NODES.a33_dragon_blue_1 = { type = 1, image = "a33_dragon_blue_1", node_data = { x = 0, y = 0, z = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.a33_dragon_gold_1 = { tex = "a33_creatures", x = 128, y = 2, w = 124, h = 72, hot_spot = { 62, 36 }, blend_mode = 2 }
NODES.a33_dragon_gold_1 = { type = 1, image = "a33_dragon_gold_1", node_data = { x = 0, y = 0, z = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.a33_dragon_small_1 = { tex = "a33_creatures", x = 2, y = 76, w = 70, h = 42, hot_spot = { 35, 21 }, blend_mode = 2 }
NODES.a33_dragon_small_1 = { type = 1, image = "a33_dragon_small_1", node_data = { x = 0, y = 0, z = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.a33_bird_1 = { tex = "a33_creatures", x = 74, y = 76, w = 30, h = 22, hot_spot = { 15, 11 }, blend_mode = 2 }
NODES.a33_bird_1 = { type = 1, image = "a33_bird_1", node_data = { x = 0, y = 0, z = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.a33_bird_2 = { tex = "a33_creatures", x = 106, y = 76, w = 30, h = 22, hot_spot = { 15, 11 }, blend_mode = 2 }
NODES.a33_bird_2 = { type = 1, image = "a33_bird_2", node_data = { x = 0, y = 0, z = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.a33_eyes_1 = { tex = "a33_creatures", x = 312, y = 76, w = 28, h = 14, hot_spot = { 14, 7 }, blend_mode = 2 }
NODES.a33_eyes_1 = { type = 1, image = "a33_eyes_1", node_data = { x = 0, y = 0, z = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.a33_eyes_2 = { tex = "a33_creatures", x = 342, y = 76, w = 28, h = 14, hot_spot = { 14, 7 }, blend_mode = 2 }
NODES.a33_eyes_2 = { type = 1, image = "a33_eyes_2", node_data = { x = 0, y = 0, z = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.a33_fish_1 = { tex = "a33_creatures", x = 174, y = 76, w = 34, h = 20, hot_spot = { 17, 10 }, blend_mode = 2 }
NODES.a33_fish_1 = { type = 1, image = "a33_fish_1", node_data = { x = 0, y = 0, z = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.a33_fish_2 = { tex = "a33_creatures", x = 210, y = 76, w = 34, h = 20, hot_spot = { 17, 10 }, blend_mode = 2 }
NODES.a33_fish_2 = { type = 1, image = "a33_fish_2", node_data = { x = 0, y = 0, z = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.a33_fish_3 = { tex = "a33_creatures", x = 246, y = 76, w = 34, h = 20, hot_spot = { 17, 10 }, blend_mode = 2 }
NODES.a33_fish_3 = { type = 1, image = "a33_fish_3", node_data = { x = 0, y = 0, z = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.a33_coleye_1 = { tex = "a33_creatures", x = 282, y = 76, w = 28, h = 14, hot_spot = { 14, 7 }, blend_mode = 2 }
NODES.a33_coleye_1 = { type = 1, image = "a33_coleye_1", node_data = { x = 0, y = 0, z = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.a33_colfish_1 = { tex = "a33_creatures", x = 138, y = 76, w = 34, h = 20, hot_spot = { 17, 10 }, blend_mode = 2 }
NODES.a33_colfish_1 = { type = 1, image = "a33_colfish_1", node_data = { x = 0, y = 0, z = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
TEXTURES.a33_scene = { file = "map/scene.png", group = "33" }
IMAGES.a33_scrool_l = { tex = "a33_scene", x = 950, y = 2, w = 64, h = 116, hot_spot = { 0, 58 }, blend_mode = 2 }
IMAGES.a33_scrool_r = { tex = "a33_scene", x = 2, y = 144, w = 64, h = 116, hot_spot = { 64, 58 }, blend_mode = 2 }
IMAGES.a3_bubble_1 = { tex = "a33_scene", x = 2, y = 2, w = 220, h = 140, hot_spot = { 36, 132 }, blend_mode = 2 }
IMAGES.a3_bubble_2 = { tex = "a33_scene", x = 224, y = 2, w = 220, h = 140, hot_spot = { 184, 132 }, blend_mode = 2 }
IMAGES.a33_shell = { tex = "a33_scene", x = 330, y = 144, w = 48, h = 44, hot_spot = { 24, 22 }, blend_mode = 2 }
IMAGES.a33_shell_light = { tex = "a33_scene", x = 380, y = 144, w = 48, h = 44, hot_spot = { 24, 22 }, blend_mode = 2 }
IMAGES.a33_cloud_1 = { tex = "a33_scene", x = 68, y = 144, w = 260, h = 90, hot_spot = { 130, 45 }, blend_mode = 2 }
IMAGES.a33_cloud_2 = { tex = "a33_scene", x = 446, y = 2, w = 340, h = 124, hot_spot = { 170, 62 }, blend_mode = 2 }
IMAGES.a33_vignette = { tex = "a33_scene", x = 788, y = 2, w = 160, h = 120, hot_spot = { 80, 60 }, blend_mode = 2 }
IMAGES.a33_click_1 = { tex = "a33_scene", x = 430, y = 144, w = 40, h = 40, hot_spot = { 20, 20 }, blend_mode = 2 }
IMAGES.a33_click_2 = { tex = "a33_scene", x = 472, y = 144, w = 40, h = 40, hot_spot = { 20, 20 }, blend_mode = 2 }
IMAGES.a33_click_3 = { tex = "a33_scene", x = 514, y = 144, w = 40, h = 40, hot_spot = { 20, 20 }, blend_mode = 2 }
IMAGES.a33_click_4 = { tex = "a33_scene", x = 556, y = 144, w = 40, h = 40, hot_spot = { 20, 20 }, blend_mode = 2 }
TEXTURES.a3_ui = { file = "map/ui.png", group = "3" }
IMAGES.a3_play_n = { tex = "a3_ui", x = 2, y = 240, w = 140, h = 130, hot_spot = { 70, 65 }, blend_mode = 2 }
IMAGES.a3_play_c = { tex = "a3_ui", x = 750, y = 2, w = 140, h = 130, hot_spot = { 70, 65 }, blend_mode = 2 }
IMAGES.a3_play_p = { tex = "a3_ui", x = 144, y = 240, w = 140, h = 130, hot_spot = { 70, 65 }, blend_mode = 2 }
IMAGES.a3_exit_n = { tex = "a3_ui", x = 522, y = 372, w = 70, h = 70, hot_spot = { 35, 35 }, blend_mode = 2 }
IMAGES.a3_exit_c = { tex = "a3_ui", x = 450, y = 372, w = 70, h = 70, hot_spot = { 35, 35 }, blend_mode = 2 }
IMAGES.a3_exit_p = { tex = "a3_ui", x = 594, y = 372, w = 70, h = 70, hot_spot = { 35, 35 }, blend_mode = 2 }
IMAGES.a3_view_n = { tex = "a3_ui", x = 218, y = 458, w = 70, h = 70, hot_spot = { 35, 35 }, blend_mode = 2 }
IMAGES.a3_view_c = { tex = "a3_ui", x = 146, y = 458, w = 70, h = 70, hot_spot = { 35, 35 }, blend_mode = 2 }
IMAGES.a3_view_p = { tex = "a3_ui", x = 290, y = 458, w = 70, h = 70, hot_spot = { 35, 35 }, blend_mode = 2 }
IMAGES.a3_menu_n = { tex = "a3_ui", x = 2, y = 458, w = 70, h = 70, hot_spot = { 35, 35 }, blend_mode = 2 }
IMAGES.a3_menu_c = { tex = "a3_ui", x = 882, y = 372, w = 70, h = 70, hot_spot = { 35, 35 }, blend_mode = 2 }
IMAGES.a3_menu_p = { tex = "a3_ui", x = 74, y = 458, w = 70, h = 70, hot_spot = { 35, 35 }, blend_mode = 2 }
IMAGES.a3_gx_n = { tex = "a3_ui", x = 738, y = 372, w = 70, h = 70, hot_spot = { 35, 35 }, blend_mode = 2 }
IMAGES.a3_gx_c = { tex = "a3_ui", x = 666, y = 372, w = 70, h = 70, hot_spot = { 35, 35 }, blend_mode = 2 }
IMAGES.a3_gx_p = { tex = "a3_ui", x = 810, y = 372, w = 70, h = 70, hot_spot = { 35, 35 }, blend_mode = 2 }
IMAGES.a31_back_n = { tex = "a3_ui", x = 306, y = 372, w = 70, h = 70, hot_spot = { 35, 35 }, blend_mode = 2 }
IMAGES.a31_back_c = { tex = "a3_ui", x = 234, y = 372, w = 70, h = 70, hot_spot = { 35, 35 }, blend_mode = 2 }
IMAGES.a31_back_p = { tex = "a3_ui", x = 378, y = 372, w = 70, h = 70, hot_spot = { 35, 35 }, blend_mode = 2 }
IMAGES.a3_player_n = { tex = "a3_ui", x = 2, y = 530, w = 260, h = 60, hot_spot = { 130, 30 }, blend_mode = 2 }
IMAGES.a3_player_c = { tex = "a3_ui", x = 692, y = 458, w = 260, h = 60, hot_spot = { 130, 30 }, blend_mode = 2 }
IMAGES.a3_player_p = { tex = "a3_ui", x = 264, y = 530, w = 260, h = 60, hot_spot = { 130, 30 }, blend_mode = 2 }
IMAGES.button_a3_levels_n = { tex = "a3_ui", x = 634, y = 240, w = 128, h = 104, hot_spot = { 64, 52 }, blend_mode = 2 }
IMAGES.button_a3_levels_c = { tex = "a3_ui", x = 504, y = 240, w = 128, h = 104, hot_spot = { 64, 52 }, blend_mode = 2 }
IMAGES.a3_res_preview_star_empty = { tex = "a3_ui", x = 594, y = 530, w = 26, h = 26, hot_spot = { 13, 13 }, blend_mode = 2 }
IMAGES.a3_res_preview_star_full = { tex = "a3_ui", x = 622, y = 530, w = 26, h = 26, hot_spot = { 13, 13 }, blend_mode = 2 }
IMAGES.a3_res_preview_star_cur = { tex = "a3_ui", x = 566, y = 530, w = 26, h = 26, hot_spot = { 13, 13 }, blend_mode = 2 }
IMAGES.a3_res_plate = { tex = "a3_ui", x = 286, y = 240, w = 110, h = 124, hot_spot = { 52, 48 }, blend_mode = 2 }
IMAGES.a3_res_progress = { tex = "a3_ui", x = 650, y = 530, w = 78, h = 12, hot_spot = { 0, 6 }, blend_mode = 2 }
IMAGES.a3_res_icon_1 = { tex = "a3_ui", x = 362, y = 458, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.a3_res_icon_2 = { tex = "a3_ui", x = 428, y = 458, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.a3_res_icon_3 = { tex = "a3_ui", x = 494, y = 458, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.a3_res_icon_4 = { tex = "a3_ui", x = 560, y = 458, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.a3_res_icon_5 = { tex = "a3_ui", x = 626, y = 458, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.a3_res_wreath = { tex = "a3_ui", x = 398, y = 240, w = 104, h = 104, hot_spot = { 52, 52 }, blend_mode = 2 }
IMAGES.a3_res_add_back = { tex = "a3_ui", x = 2, y = 2, w = 240, h = 236, hot_spot = { 120, 0 }, blend_mode = 2 }
IMAGES.a3_not_back = { tex = "a3_ui", x = 526, y = 530, w = 38, h = 38, hot_spot = { 19, 19 }, blend_mode = 2 }
IMAGES.a3_play_hilight = { tex = "a3_ui", x = 466, y = 2, w = 150, h = 150, hot_spot = { 75, 75 }, blend_mode = 2 }
IMAGES.a3_addfx_stars = { tex = "a3_ui", x = 764, y = 240, w = 90, h = 90, hot_spot = { 45, 45 }, blend_mode = 2 }
IMAGES.a3_addfx_scrool = { tex = "a3_ui", x = 618, y = 2, w = 130, h = 130, hot_spot = { 65, 65 }, blend_mode = 2 }
IMAGES.a3_res_complete_fx = { tex = "a3_ui", x = 244, y = 2, w = 220, h = 220, hot_spot = { 110, 110 }, blend_mode = 2 }
IMAGES.a31_main = { tex = "a3_ui", x = 2, y = 372, w = 230, h = 84, hot_spot = { 115, 42 }, blend_mode = 2 }
TEXTURES.a3_stages = { file = "map/stages.png", group = "3" }
IMAGES.a3_res_1_preview_1 = { tex = "a3_stages", x = 2, y = 2, w = 150, h = 100, hot_spot = { 75, 0 }, blend_mode = 2 }
IMAGES.a3_res_1_preview_2 = { tex = "a3_stages", x = 154, y = 2, w = 150, h = 100, hot_spot = { 75, 0 }, blend_mode = 2 }
IMAGES.a3_res_1_preview_3 = { tex = "a3_stages", x = 306, y = 2, w = 150, h = 100, hot_spot = { 75, 0 }, blend_mode = 2 }
IMAGES.a3_res_1_preview_4 = { tex = "a3_stages", x = 458, y = 2, w = 150, h = 100, hot_spot = { 75, 0 }, blend_mode = 2 }
IMAGES.a3_res_1_preview_5 = { tex = "a3_stages", x = 610, y = 2, w = 150, h = 100, hot_spot = { 75, 0 }, blend_mode = 2 }
IMAGES.a3_res_1_preview_6 = { tex = "a3_stages", x = 762, y = 2, w = 150, h = 100, hot_spot = { 75, 0 }, blend_mode = 2 }
IMAGES.a3_res_1_preview_7 = { tex = "a3_stages", x = 2, y = 104, w = 150, h = 100, hot_spot = { 75, 0 }, blend_mode = 2 }
IMAGES.a3_res_2_preview_1 = { tex = "a3_stages", x = 154, y = 104, w = 150, h = 100, hot_spot = { 75, 0 }, blend_mode = 2 }
IMAGES.a3_res_2_preview_2 = { tex = "a3_stages", x = 306, y = 104, w = 150, h = 100, hot_spot = { 75, 0 }, blend_mode = 2 }
IMAGES.a3_res_2_preview_3 = { tex = "a3_stages", x = 458, y = 104, w = 150, h = 100, hot_spot = { 75, 0 }, blend_mode = 2 }
IMAGES.a3_res_2_preview_4 = { tex = "a3_stages", x = 610, y = 104, w = 150, h = 100, hot_spot = { 75, 0 }, blend_mode = 2 }
IMAGES.a3_res_2_preview_5 = { tex = "a3_stages", x = 762, y = 104, w = 150, h = 100, hot_spot = { 75, 0 }, blend_mode = 2 }
IMAGES.a3_res_2_preview_6 = { tex = "a3_stages", x = 2, y = 206, w = 150, h = 100, hot_spot = { 75, 0 }, blend_mode = 2 }
IMAGES.a3_res_2_preview_7 = { tex = "a3_stages", x = 154, y = 206, w = 150, h = 100, hot_spot = { 75, 0 }, blend_mode = 2 }
IMAGES.a3_res_3_preview_1 = { tex = "a3_stages", x = 306, y = 206, w = 150, h = 100, hot_spot = { 75, 0 }, blend_mode = 2 }
IMAGES.a3_res_3_preview_2 = { tex = "a3_stages", x = 458, y = 206, w = 150, h = 100, hot_spot = { 75, 0 }, blend_mode = 2 }
IMAGES.a3_res_3_preview_3 = { tex = "a3_stages", x = 610, y = 206, w = 150, h = 100, hot_spot = { 75, 0 }, blend_mode = 2 }
IMAGES.a3_res_3_preview_4 = { tex = "a3_stages", x = 762, y = 206, w = 150, h = 100, hot_spot = { 75, 0 }, blend_mode = 2 }
IMAGES.a3_res_3_preview_5 = { tex = "a3_stages", x = 2, y = 308, w = 150, h = 100, hot_spot = { 75, 0 }, blend_mode = 2 }
IMAGES.a3_res_3_preview_6 = { tex = "a3_stages", x = 154, y = 308, w = 150, h = 100, hot_spot = { 75, 0 }, blend_mode = 2 }
IMAGES.a3_res_3_preview_7 = { tex = "a3_stages", x = 306, y = 308, w = 150, h = 100, hot_spot = { 75, 0 }, blend_mode = 2 }
IMAGES.a3_res_4_preview_1 = { tex = "a3_stages", x = 458, y = 308, w = 150, h = 100, hot_spot = { 75, 0 }, blend_mode = 2 }
IMAGES.a3_res_4_preview_2 = { tex = "a3_stages", x = 610, y = 308, w = 150, h = 100, hot_spot = { 75, 0 }, blend_mode = 2 }
IMAGES.a3_res_4_preview_3 = { tex = "a3_stages", x = 762, y = 308, w = 150, h = 100, hot_spot = { 75, 0 }, blend_mode = 2 }
IMAGES.a3_res_4_preview_4 = { tex = "a3_stages", x = 2, y = 410, w = 150, h = 100, hot_spot = { 75, 0 }, blend_mode = 2 }
IMAGES.a3_res_4_preview_5 = { tex = "a3_stages", x = 154, y = 410, w = 150, h = 100, hot_spot = { 75, 0 }, blend_mode = 2 }
IMAGES.a3_res_4_preview_6 = { tex = "a3_stages", x = 306, y = 410, w = 150, h = 100, hot_spot = { 75, 0 }, blend_mode = 2 }
IMAGES.a3_res_4_preview_7 = { tex = "a3_stages", x = 458, y = 410, w = 150, h = 100, hot_spot = { 75, 0 }, blend_mode = 2 }
IMAGES.a3_res_5_preview_1 = { tex = "a3_stages", x = 610, y = 410, w = 150, h = 100, hot_spot = { 75, 0 }, blend_mode = 2 }
IMAGES.a3_res_5_preview_2 = { tex = "a3_stages", x = 762, y = 410, w = 150, h = 100, hot_spot = { 75, 0 }, blend_mode = 2 }
IMAGES.a3_res_5_preview_3 = { tex = "a3_stages", x = 2, y = 512, w = 150, h = 100, hot_spot = { 75, 0 }, blend_mode = 2 }
IMAGES.a3_res_5_preview_4 = { tex = "a3_stages", x = 154, y = 512, w = 150, h = 100, hot_spot = { 75, 0 }, blend_mode = 2 }
IMAGES.a3_res_5_preview_5 = { tex = "a3_stages", x = 306, y = 512, w = 150, h = 100, hot_spot = { 75, 0 }, blend_mode = 2 }
IMAGES.a3_res_5_preview_6 = { tex = "a3_stages", x = 458, y = 512, w = 150, h = 100, hot_spot = { 75, 0 }, blend_mode = 2 }
IMAGES.a3_res_5_preview_7 = { tex = "a3_stages", x = 610, y = 512, w = 150, h = 100, hot_spot = { 75, 0 }, blend_mode = 2 }
-- End of world map art.

-- World map: the screen (window 3), the map scene (window 33) and the map-view panel (window 31).
-- Their pictures come from the art block of tools/make_map_art below.
local function map_data(x, y, z)
  return { x = x or 0, y = y or 0, z = z or 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } }
end
local function map_sprite(image, x, y, z, fx)
  return { type = 1, image = image, fx = fx, node_data = map_data(x, y, z) }
end
local function map_group(children, x, y, z)
  return { type = 0, children = children, node_data = map_data(x, y, z) }
end
local function map_text(font, text, h_al, x, y, z, colour)
  return { type = 4, font = font, text = text, h_al = h_al, v_al = 1,
           node_data = { x = x, y = y, z = z or 0, angle = 0, hscale = 1, vscale = 1, color = colour } }
end
-- A button of three looks (its normal, cover and pressed pictures), its text in those looks.
local function map_button(name, looks, w, h, x, y, text_node)
  local t = text_node or "nt_gui_none"
  NODES[looks .. "_n"] = map_sprite(looks .. "_n")
  NODES[looks .. "_c"] = map_sprite(looks .. "_c")
  NODES[looks .. "_p"] = map_sprite(looks .. "_p")
  GUI[name] = { type = 1, name = name, width = w, height = h,
    normal_visual = looks .. "_n", cover_visual = looks .. "_c", pressed_visual = looks .. "_p",
    normal_text = t, cover_text = t, pressed_text = t, text = "",
    fx_normal_cover = "gui_hide", fx_cover_cover = "gui_show", fx_txt_normal_cover = "gui_stay", fx_txt_cover_cover = "gui_stay",
    fx_normal_uncover = "gui_show", fx_cover_uncover = "gui_hide", fx_txt_normal_uncover = "gui_stay", fx_txt_cover_uncover = "gui_stay",
    node_data = map_data(x, y, 1) }
end
local function map_fx(lifetime, t)
  t.stopflags = t.stopflags or 1
  t.lifetime = lifetime
  t.pos = t.pos or { -1000, -1000, -1000, -1000 }
  return t
end
local function curve(...) return { data = { ... } } end
-- A slide to the end point given when played, fast at first and settling.
local function slide(speed)
  return map_fx(3000, { stopflags = 3, motion = { type = 1 }, velocity = curve(0, speed, speed, 250, speed / 3, speed / 3, 600, 120, 120) })
end

-- The screen's groups and their slides.
FX.a3_show_play = slide(1100)
FX.a3_hide_play = slide(1100)
FX.a3_show_menu = slide(900)
FX.a3_hide_menu = slide(900)
FX.a3_show_res = slide(900)
NODES.a3_play_main = map_group({}, 0, 0)
NODES.a3_play_hilight_main = map_group({}, 0, -8, -1)
NODES.a3_play_hilight = map_sprite("a3_play_hilight", 0, 0, 0, "a3_play_hilight_pulse")
FX.a3_play_hilight_pulse = map_fx(1600, { color_a = curve(0, 0, 0, 500, 220, 220, 1600, 0, 0),
  hscale = curve(0, 0.8, 0.8, 1600, 1.25, 1.25) })
map_button("a3_play", "a3_play", 110, 120, 0, 0)
NODES.a3_exit_main = map_group({}, 0, 0)
map_button("a3_exit", "a3_exit", 60, 60, 0, 0)
NODES.a3_player_main = map_group({}, 0, 0)
NODES.a3_nt_player = map_text("nt_small", "Player", 0, -104, 0, 2, { 255, 140, 90, 40 })
NODES.nt_a3_player = map_text("nt_main", "", 1, 26, -1, 2, { 255, 90, 50, 20 })
map_button("a3_player", "a3_player", 250, 52, 0, 0, "nt_a3_player")
map_button("a3_gx", "a3_gx", 60, 60, 164, 2)
NODES.a3_view_main = map_group({}, 0, 0)
map_button("a3_view", "a3_view", 60, 60, 0, 0)
map_button("a3_menu", "a3_menu", 60, 60, -76, 0)
-- Built and bound by the screen but never shown: the main menu offers them.
map_button("a3_options", "a3_menu", 60, 60, -76, 0)
map_button("a3_awards", "a3_menu", 60, 60, -76, 0)
map_button("a3_shell", "a3_menu", 60, 60, -76, 0)
NODES.a3_not_main = map_group({}, -52, -26, 3)
NODES.a3_not_back = map_sprite("a3_not_back", 0, 0, 0)
NODES.nt_a3_not = map_text("nt_small", "", 1, 0, -1, 1, { 255, 255, 255, 255 })
FX.a3_not_new = map_fx(400, { hscale = curve(0, 1.7, 1.7, 250, 0.9, 0.9, 400, 1, 1) })
NODES.a3_levels_main = map_group({}, 0, 0)
NODES.button_a3_levels_n = map_sprite("button_a3_levels_n", 0, 0, 0)
NODES.button_a3_levels_c = map_sprite("button_a3_levels_c", 0, 0, 1)
FX.a3_but_levels_app = map_fx(2000, { stopflags = 3, motion = { type = 1 }, velocity = curve(0, 120, 120),
  color_a = curve(0, 0, 0, 150, 255, 255) })
FX.a3_but_levels_dis = map_fx(2000, { stopflags = 3, motion = { type = 1 }, velocity = curve(0, 120, 120),
  color_a = curve(0, 255, 255, 150, 0, 0) })
texts.a3_map = { player_create = "New player", player_change = "%1%", not_1 = "%1%", not_2 = "%1%+",
  -- The buildings' cards: each building's name, what it collects (the count and the next stage's
  -- need) and the levels that bring it.
  res_name_1 = "Library of stars", res_need_1 = "Crystals: %1% of %2%", res_from_1 = "from the edition levels",
  res_name_2 = "Farm", res_need_2 = "Grain: %1% of %2%", res_from_2 = "from the flower levels",
  res_name_3 = "Woodcutters' village", res_need_3 = "Timber: %1% of %2%", res_from_3 = "from the heart levels",
  res_name_4 = "Treasury", res_need_4 = "Gold: %1% of %2%", res_from_4 = "from the gold levels",
  res_name_5 = "Harbour", res_need_5 = "Cargo: %1% of %2%", res_from_5 = "from the laurel levels" }
SOUNDS.menu_show = { "sounds/map/menu_show.wav", 0, false, 80 }
SOUNDS.menu_hide = { "sounds/map/menu_hide.wav", 0, false, 80 }
SOUNDS.a3_but_levels_cover = { "sounds/map/a3_but_levels_cover.wav", 0, false, 80 }
SOUNDS.music_map = { "sounds/music_map.xm", 2, true, 80 }

-- The buildings: a medallion with the building's emblem and its progress bar, the crest of a
-- complete building, the stage card with the next stage and a star per threshold.
for b = 1, 5 do
  NODES["a3_res_main_" .. b] = map_group({ "a3_res_plate" }, 0, 0)
  NODES["a3_res_icon_" .. b] = map_sprite("a3_res_icon_" .. b, 0, -2, 0)
  NODES["a3_res_complete_" .. b] = map_sprite("a3_res_wreath", 0, -2, 3)
  for k = 1, 7 do
    NODES["a3_res_" .. b .. "_preview_" .. k] = map_sprite("a3_res_" .. b .. "_preview_" .. k, 0, 12, 1)
  end
end
for n = 1, 7 do NODES["a3_res_preview_star_main_" .. n] = map_group({}, 0, 0, 2) end
NODES.a3_res_plate = map_sprite("a3_res_plate", 0, 0, 0)
NODES.a3_res_progress = map_sprite("a3_res_progress", -39, 59, 1)
-- The card waits unseen behind its medallion until the pointer rests on the building.
NODES.a3_res_add_back = map_sprite("a3_res_add_back", 0, 0, -6, "noalpha")
NODES.a3_res_icon_main = map_group({}, 0, 0, 1)
NODES.nt_a3_res_name = map_text("nt_bold", "", 1, 0, 137, 1, { 255, 110, 60, 20 })
NODES.nt_a3_res_name.node_data.hscale, NODES.nt_a3_res_name.node_data.vscale = 0.8, 0.8
NODES.nt_a3_res_need = map_text("nt_small", "", 1, 0, 160, 1, { 255, 70, 44, 24 })
NODES.nt_a3_res_from = map_text("nt_small", "", 1, 0, 180, 1, { 255, 120, 90, 60 })
NODES.a3_res_preview_star_empty = map_sprite("a3_res_preview_star_empty", 0, 0, 0)
NODES.a3_res_preview_star_full = map_sprite("a3_res_preview_star_full", 0, 0, 0)
NODES.a3_res_preview_star_cur = map_sprite("a3_res_preview_star_cur", 0, 0, 1, "a3_res_star_pulse")
FX.a3_res_star_pulse = map_fx(0, { stopflags = 0, hscale = { data = { 0, 0.9, 0.9, 500, 1.15, 1.15, 1000, 0.9, 0.9 }, period = 1000 } })
NODES.a3_res_hit = { type = 0, node_data = map_data() }
GUI.a3_res = { type = 1, name = "a3_res", width = 96, height = 124,
  normal_visual = "a3_res_hit", cover_visual = "a3_res_hit", pressed_visual = "a3_res_hit",
  normal_text = "nt_gui_none", cover_text = "nt_gui_none", pressed_text = "nt_gui_none", text = "",
  fx_normal_cover = "gui_stay", fx_cover_cover = "gui_stay", fx_txt_normal_cover = "gui_stay", fx_txt_cover_cover = "gui_stay",
  fx_normal_uncover = "gui_stay", fx_cover_uncover = "gui_stay", fx_txt_normal_uncover = "gui_stay", fx_txt_cover_uncover = "gui_stay",
  node_data = map_data(0, 12, 4) }
FX.a3_res_add_app = map_fx(3000, { stopflags = 3, motion = { type = 1 }, velocity = curve(0, 700, 700, 200, 250, 250),
  color_a = curve(0, 0, 0, 120, 255, 255) })
FX.a3_res_add_dis = map_fx(3000, { stopflags = 3, motion = { type = 1 }, velocity = curve(0, 700, 700, 200, 250, 250),
  color_a = curve(0, 255, 255, 200, 0, 0) })
-- The gain after a level: "+N" rising in gold with sparkles, a glow under the building.
NODES.nt_a3_add_res_rom = map_text("nt_title", "", 1, 0, 0, 5, { 255, 255, 214, 90 })
NODES.a3_addfx_stars = map_sprite("a3_addfx_stars", 0, 0, 4)
NODES.a3_addfx_scrool = map_sprite("a3_addfx_scrool", 0, 0, 3)
FX.a3_add_res_rom = map_fx(1600, { motion = { type = 2, data = curve(0, -90, -90) }, velocity = curve(0, 60, 60, 1600, 20, 20),
  color_a = curve(0, 0, 0, 150, 255, 255, 1100, 255, 255, 1600, 0, 0), hscale = curve(0, 0.6, 0.6, 200, 1.1, 1.1, 350, 1, 1) })
FX.a3_res_addfx_scrool_main = map_fx(1200, { color_a = curve(0, 0, 0, 200, 230, 230, 1200, 0, 0),
  hscale = curve(0, 0.5, 0.5, 1200, 1.4, 1.4) })
NODES.a3_res_complete_fx = map_sprite("a3_res_complete_fx", 0, 0, 6)
FX.a3_res_complete_fx = map_fx(1500, { color_a = curve(0, 0, 0, 200, 255, 255, 1500, 0, 0),
  hscale = curve(0, 0.3, 0.3, 600, 1.3, 1.3, 1500, 1.6, 1.6), angle = curve(0, 0, 0, 1500, 40, 40) })
SOUNDS.g_task_open = { "sounds/map/g_task_open.wav", 0, false, 90 }
SOUNDS.a3_res_add = { "sounds/map/a3_res_add.wav", 0, false, 90 }
SOUNDS.a3_res_complete = { "sounds/map/a3_res_complete.wav", 0, false, 100 }

-- The map scene's sheets: the sky at the back (33), far clouds (32), mountains (31), hills (30),
-- near clouds (29), the land (1), the hedge in front (34) and a still vignette (0).
for i = 0, 34 do NODES[string.format("a33_s%02d_main", i)] = map_group({}, 0, 0) end
NODES.a33_s00_main = { type = 1, image = "a33_vignette", node_data = { x = 512, y = 384, z = 0, angle = 0, hscale = 8.6, vscale = 6.5, color = { 255, 255, 255, 255 } } }
-- Each picture has a clear column at either side (it stands a pixel left of its art); a later tile
-- starts two pixels early, its art covering its neighbour's edge.
NODES.a33_s01_main = map_group({ "a33_land_1", "a33_land_2" }, 0, 0)
NODES.a33_s30_main = map_group({ "a33_hills_1", "a33_hills_2" }, 0, 0)
NODES.a33_s31_main = map_group({ "a33_mountains" }, 0, 0)
NODES.a33_s33_main = map_group({ "a33_sky" }, 0, 0)
NODES.a33_s34_main = map_group({ "a33_front_1", "a33_front_2" }, 0, 0)
NODES.a33_sky = map_sprite("a33_sky", -1, 0)
NODES.a33_mountains = map_sprite("a33_mountains", -1, 20)
NODES.a33_hills_1 = map_sprite("a33_hills_1", -1, 150)
NODES.a33_hills_2 = map_sprite("a33_hills_2", 1222, 150)
NODES.a33_land_1 = map_sprite("a33_land_1", -1, 250, -100)
NODES.a33_land_2 = map_sprite("a33_land_2", 1497, 250, -100)
NODES.a33_front_1 = map_sprite("a33_front_1", -1, 568)
NODES.a33_front_2 = map_sprite("a33_front_2", 1747, 568)
NODES.a33_cloud_1 = map_sprite("a33_cloud_1", 0, 0)
NODES.a33_cloud_2 = map_sprite("a33_cloud_2", 0, 0)
-- A cloud's pass ends where its drift reaches the chain's end, so that it comes round at once
-- behind its partner instead of waiting there for the rest of the lifetime.
FX.a33_cloud_fly_1 = map_fx(300000, { stopflags = 3, motion = { type = 1 }, velocity = curve(0, 8, 8) })
FX.a33_cloud_fly_2 = map_fx(300000, { stopflags = 3, motion = { type = 1 }, velocity = curve(0, 14, 14) })

-- The scroll arrows at the screen's sides: three strengths by speed zone, and the whole side
-- fading out at the map's end.
NODES.a33_scrool_l = map_sprite("a33_scrool_l", 0, 384)
NODES.a33_scrool_r = map_sprite("a33_scrool_r", 1024, 384)
local arrow_alpha = { 110, 180, 255 }
local arrow_scale = { 0.8, 0.9, 1.05 }
for k = 1, 3 do
  local a, s = arrow_alpha[k], arrow_scale[k]
  FX["a33_scrool_app_" .. k] = map_fx(0, { stopflags = 0, color_a = curve(0, a * 0.3, a * 0.3, 200, a, a),
    hscale = { data = { 0, s, s, 400, s * 1.06, s * 1.06, 800, s, s }, period = 800 } })
end
for k = 0, 2 do
  local a, s = k == 0 and 0 or arrow_alpha[k], k == 0 and 0.8 or arrow_scale[k]
  FX["a33_scrool_dis_" .. k] = map_fx(0, { stopflags = 0, color_a = curve(0, 255, 255, 250, a, a), hscale = curve(0, s, s) })
end
FX.a33_scrool_app_border = map_fx(300, { color_a = curve(0, 0, 0, 300, 255, 255) })
FX.a33_scrool_dis_border = map_fx(300, { color_a = curve(0, 255, 255, 300, 0, 0) })
FX.a33_scrool_dis_border.stopflags = 0

-- Speech bubbles of the reels.
NODES.a3_bubble_1 = map_sprite("a3_bubble_1", 0, 0)
NODES.a3_bubble_2 = map_sprite("a3_bubble_2", 0, 0)
FX.a3_bubble_app = map_fx(300, { color_a = curve(0, 0, 0, 200, 255, 255), hscale = curve(0, 0.4, 0.4, 200, 1.08, 1.08, 300, 1, 1) })
FX.a3_bubble_app.stopflags = 0
FX.a3_bubble_dis_fast = map_fx(250, { color_a = curve(0, 255, 255, 250, 0, 0), hscale = curve(0, 1, 1, 250, 0.7, 0.7) })
FX.a3_bubble_dis_fast.stopflags = 0
SOUNDS.a33_bubble_app = { "sounds/map/a33_bubble_app.wav", 0, false, 80 }

-- Map objects appear with a glow; each picture stands on its foot.
FX.a33_event_object_app_normal = map_fx(700, { color_a = curve(0, 0, 0, 500, 255, 255), vscale = curve(0, 0.2, 0.2, 450, 1.1, 1.1, 700, 1, 1),
  hscale = curve(0, 0.7, 0.7, 450, 1.05, 1.05, 700, 1, 1) })
FX.a33_event_object_dis_normal = map_fx(600, { color_a = curve(0, 255, 255, 600, 0, 0) })
FX.a33_event_object_dis_normal.stopflags = 0
NODES.a33_obj_glow.fx = "a33_obj_glow_fx"
FX.a33_obj_glow_fx = map_fx(1400, { color_a = curve(0, 0, 0, 300, 255, 255, 1400, 0, 0), hscale = curve(0, 0.4, 0.4, 1400, 2.2, 2.2),
  angle = curve(0, 0, 0, 1400, 60, 60) })
FX.a33_obj_glow_fx.stopflags = 0
SOUNDS.a33_object_add = { "sounds/map/a33_object_add.wav", 0, false, 80 }
SOUNDS.a33_object_light_add = { "sounds/map/a33_object_light_add.wav", 0, false, 90 }

-- Click marks: sparkles that rise a little and fade.
FX.a33_click_fx = map_fx(600, { color_a = curve(0, 255, 255, 600, 0, 0), hscale = curve(0, 0.5, 0.5, 200, 1.1, 1.1, 600, 0.6, 0.6),
  angle = curve(0, 0, 0, 600, 90, 90) })
for k = 1, 4 do NODES["a33_click_" .. k] = map_sprite("a33_click_" .. k, 0, 0, 30, "a33_click_fx") end

-- The shells' spots on the map, and their fading around a minigame and when collected.
for i = 1, 8 do
  NODES["a33_shell_" .. i] = map_sprite("a33_shell", 0, 0, 25)
  NODES["a33_shell_" .. i .. "_light"] = map_sprite("a33_shell_light", 0, 0, 25, "a33_shell_glint")
end
NODES.a33_shell_fly = map_sprite("a33_shell", 0, 0, 40)
FX.a33_shell_glint = map_fx(0, { stopflags = 0, hscale = { data = { 0, 1, 1, 600, 1.12, 1.12, 1200, 1, 1 }, period = 1200 } })
FX.a33_shellspy_dis = map_fx(500, { color_a = curve(0, 255, 255, 500, 0, 0), hscale = curve(0, 1, 1, 200, 1.4, 1.4, 500, 0.2, 0.2) })
FX.a33_shellspy_dis.stopflags = 0
FX.p_ispy_ispy_dis = map_fx(400, { color_a = curve(0, 255, 255, 400, 0, 0) })
FX.p_ispy_ispy_dis.stopflags = 0
FX.p_ispy_ispy_app = map_fx(400, { color_a = curve(0, 0, 0, 400, 255, 255) })
-- A shell flying from its spot to the menu corner (nothing starts such a flight yet).
FX.p_ispy_collect_start = map_fx(500, { hscale = curve(0, 1, 1, 250, 1.5, 1.5, 500, 1.2, 1.2) })
FX.a33_shellspy_collect_fly = slide(700)
NODES.p_ispy_collect_fx = map_sprite("a3_addfx_stars", 0, 0, 40)
FX.p_ispy_collect_fx = map_fx(600, { color_a = curve(0, 255, 255, 600, 0, 0), hscale = curve(0, 0.5, 0.5, 600, 1.6, 1.6) })

-- The creatures' hops: a part fades in where it starts, then each hop flies, flaps, blinks or
-- jumps to its next point ("_up" and "_down" in turn).
FX.quillon_fish_move_start = map_fx(300, { color_a = curve(0, 0, 0, 300, 255, 255) })
for _, turn in ipairs({ "_up", "_down" }) do
  local lift = turn == "_up" and 0.94 or 1.04
  FX["a33_fly" .. turn] = map_fx(60000, { stopflags = 2, motion = { type = 1 }, velocity = curve(0, 90, 90),
    vscale = { data = { 0, 1, 1, 350, lift, lift, 700, 1, 1 }, period = 700 } })
  FX["a33_flap" .. turn] = map_fx(60000, { stopflags = 2, motion = { type = 1 }, velocity = curve(0, 110, 110),
    vscale = { data = { 0, 1, 1, 120, 0.55, 0.55, 240, 1, 1 }, period = 240 } })
  FX["a33_blink" .. turn] = map_fx(60000, { stopflags = 2, motion = { type = 1 }, velocity = curve(0, 16, 16),
    color_a = { data = { 0, 255, 255, 1800, 255, 255, 1900, 0, 0, 2000, 255, 255 }, period = 2000 } })
end
-- Fish jump over an arc above the water and dive back; "jumpl" for fish swimming to the left.
FX.a33_jump_up = map_fx(60000, { stopflags = 2, motion = { type = 4, data = { rmin = 0.7, rmax = 0.8, angle_dir = 135, angle_spread = 10 } },
  velocity = curve(0, 70, 70), angle = curve(0, -30, -30, 1000, 30, 30) })
FX.a33_jump_down = map_fx(60000, { stopflags = 2, motion = { type = 1 }, velocity = curve(0, 90, 90), color_a = curve(0, 0, 0) })
FX.a33_jumpl_up = map_fx(60000, { stopflags = 2, motion = { type = 4, data = { rmin = 0.7, rmax = 0.8, angle_dir = -135, angle_spread = 10 } },
  velocity = curve(0, 70, 70), angle = curve(0, 30, 30, 1000, -30, -30) })
FX.a33_jumpl_down = FX.a33_jump_down
SOUNDS.a33_dra_app_1 = { "sounds/map/a33_dra_app_1.wav", 0, false, 80 }
SOUNDS.a33_dra_app_2 = { "sounds/map/a33_dra_app_2.wav", 0, false, 80 }
SOUNDS.a33_dra_app_3 = { "sounds/map/a33_dra_app_3.wav", 0, false, 80 }
for _, name in ipairs({ "map_birds_1", "map_birds_2", "map_wind", "map_water", "map_gull" }) do
  SOUNDS[name] = { "sounds/map/" .. name .. ".wav", 0, false, 70 }
end

-- The map-view panel: a small sign with the way back, sliding in at the left.
NODES.a31_main = map_sprite("a31_main", 0, 0)
map_button("a31_back", "a31_back", 60, 60, -80, -2)
FX.a31_show = slide(900)
FX.a31_hide = slide(900)
FX.a31_vanish = map_fx(3000, { stopflags = 3, motion = { type = 1 }, velocity = curve(0, 300, 300, 300, 900, 900),
  color_a = curve(0, 255, 255, 400, 0, 0) })
-- End of world map.

-- Scenery effects: art by tools/make_scenery_art.py; do not edit by hand.
-- Clouds and wisps, an eagle in flight, spray and foam, and a band of sea that wraps without a
-- seam, with the FX that fly them; the scenery's effect tables in z_game.lua name them.
TEXTURES.gb_clouds = { file = "scenery/clouds.png", group = "scenery" }
TEXTURES.gb_eagle = { file = "scenery/eagle.png", group = "scenery" }
TEXTURES.gb_surf = { file = "scenery/surf.png", group = "scenery" }
TEXTURES.gb_sea = { file = "scenery/sea.png", group = "scenery" }
IMAGES.gb_cloud_1 = { tex = "gb_clouds", x = 0, y = 0, w = 384, h = 160, hot_spot = { 192, 80 }, blend_mode = 2 }
IMAGES.gb_cloud_2 = { tex = "gb_clouds", x = 384, y = 0, w = 288, h = 124, hot_spot = { 144, 62 }, blend_mode = 2 }
IMAGES.gb_cloud_3 = { tex = "gb_clouds", x = 672, y = 0, w = 208, h = 92, hot_spot = { 104, 46 }, blend_mode = 2 }
IMAGES.gb_cloud_4 = { tex = "gb_clouds", x = 880, y = 0, w = 144, h = 66, hot_spot = { 72, 33 }, blend_mode = 2 }
IMAGES.gb_wisp_1 = { tex = "gb_clouds", x = 0, y = 168, w = 256, h = 56, hot_spot = { 128, 28 }, blend_mode = 2 }
IMAGES.gb_wisp_2 = { tex = "gb_clouds", x = 256, y = 168, w = 208, h = 48, hot_spot = { 104, 24 }, blend_mode = 2 }
IMAGES.gb_wisp_3 = { tex = "gb_clouds", x = 464, y = 168, w = 160, h = 40, hot_spot = { 80, 20 }, blend_mode = 2 }
IMAGES.gb_surf_1 = { tex = "gb_surf", x = 0, y = 0, w = 48, h = 48, hot_spot = { 24, 24 }, blend_mode = 2 }
IMAGES.gb_surf_2 = { tex = "gb_surf", x = 48, y = 0, w = 64, h = 48, hot_spot = { 32, 24 }, blend_mode = 2 }
IMAGES.gb_surf_3 = { tex = "gb_surf", x = 112, y = 0, w = 72, h = 32, hot_spot = { 36, 16 }, blend_mode = 2 }
IMAGES.gb_surf_4 = { tex = "gb_surf", x = 184, y = 0, w = 96, h = 24, hot_spot = { 48, 12 }, blend_mode = 2 }
IMAGES.gb_surf_5 = { tex = "gb_surf", x = 280, y = 0, w = 16, h = 22, hot_spot = { 8, 11 }, blend_mode = 2 }
IMAGES.gb_surf_6 = { tex = "gb_surf", x = 296, y = 0, w = 56, h = 56, hot_spot = { 28, 28 }, blend_mode = 2 }
IMAGES.gb_eagle = { tex = "gb_eagle", x = 0, y = 0, w = 128, h = 112, frames = 8, hot_spot = { 64, 56 }, blend_mode = 2 }
IMAGES.gb_sea_strip = { tex = "gb_sea", x = 0, y = 0, w = 1366, h = 160, hot_spot = { 0, 0 }, blend_mode = 2 }
local function gb_data() return { x = 0, y = 0, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } end
NODES.gb_cloud_1 = { type = 1, id = "gb_cloud_1", image = "gb_cloud_1", node_data = gb_data() }
NODES.gb_cloud_2 = { type = 1, id = "gb_cloud_2", image = "gb_cloud_2", node_data = gb_data() }
NODES.gb_cloud_3 = { type = 1, id = "gb_cloud_3", image = "gb_cloud_3", node_data = gb_data() }
NODES.gb_cloud_4 = { type = 1, id = "gb_cloud_4", image = "gb_cloud_4", node_data = gb_data() }
NODES.gb_wisp_1 = { type = 1, id = "gb_wisp_1", image = "gb_wisp_1", node_data = gb_data() }
NODES.gb_wisp_2 = { type = 1, id = "gb_wisp_2", image = "gb_wisp_2", node_data = gb_data() }
NODES.gb_wisp_3 = { type = 1, id = "gb_wisp_3", image = "gb_wisp_3", node_data = gb_data() }
NODES.gb_surf_1 = { type = 1, id = "gb_surf_1", image = "gb_surf_1", node_data = gb_data() }
NODES.gb_surf_2 = { type = 1, id = "gb_surf_2", image = "gb_surf_2", node_data = gb_data() }
NODES.gb_surf_3 = { type = 1, id = "gb_surf_3", image = "gb_surf_3", node_data = gb_data() }
NODES.gb_surf_4 = { type = 1, id = "gb_surf_4", image = "gb_surf_4", node_data = gb_data() }
NODES.gb_surf_5 = { type = 1, id = "gb_surf_5", image = "gb_surf_5", node_data = gb_data() }
NODES.gb_surf_6 = { type = 1, id = "gb_surf_6", image = "gb_surf_6", node_data = gb_data() }
NODES.gb_eagle = { type = 2, id = "gb_eagle", image = "gb_eagle", counter = "gb_eagle_flap", node_data = gb_data() }
NODES.gb_sea_strip = { type = 1, id = "gb_sea_strip", image = "gb_sea_strip", node_data = gb_data() }
-- The wing beat: eight frames, each held 55 to 75 ms.
COUNTER.gb_eagle_flap = { 0, 0, 0, 7, 0, -10000, 0, 1, true, 55, 75 }
local function gb_curve(...) return { data = { ... } } end
-- A straight flight at a speed drawn from the range, ending where the motion ends.
local function gb_flight(speed_min, speed_max, extra)
  local fx = { stopflags = 2, lifetime = 0, pos = { 0, 0, 0, 0 }, motion = { type = 1 }, velocity = gb_curve(0, speed_min, speed_max) }
  for k, v in pairs(extra or {}) do fx[k] = v end
  return fx
end
FX.gb_cloud_drift_near = gb_flight(16, 26)
FX.gb_cloud_drift_far = gb_flight(7, 12, { color_a = gb_curve(0, 225, 225) })
FX.gb_chain_fly = gb_flight(14, 20)
FX.gb_eagle_fly_r = gb_flight(110, 150, { color_a = gb_curve(0, 0, 0, 400, 255, 255) })
FX.gb_eagle_fly_l = gb_flight(110, 150, { color_a = gb_curve(0, 0, 0, 400, 255, 255), hscale = gb_curve(0, -1, -1), vscale = gb_curve(0, 1, 1) })
FX.gb_wisp_fly = gb_flight(28, 44, { color_a = gb_curve(0, 0, 0, 1500, 190, 190) })
-- Spray and foam: short rises that swell and fade; the sway carries the place they start from.
local function gb_surf(life, speed, grow)
  return { stopflags = 1, lifetime = life, pos = { 0, 0, 0, 0 }, motion = { type = 1 }, velocity = gb_curve(0, speed, speed),
    color_a = gb_curve(0, 0, 0, 150, 255, 255, life * 0.55, 230, 230, life, 0, 0),
    hscale = gb_curve(0, 0.6, 0.7, life, grow, grow + 0.2), vscale = gb_curve(0, 0.6, 0.7, life, grow, grow + 0.2) }
end
FX.gb_surf_fx_1 = gb_surf(900, 90, 1.0)
FX.gb_surf_fx_2 = gb_surf(1300, 60, 1.2)
FX.gb_surf_fx_3 = gb_surf(1700, 40, 1.35)
FX.gb_surf_sway_1 = { stopflags = 2, lifetime = 0, pos = { 0, 0, 360, 0 }, motion = { type = 1 }, velocity = gb_curve(0, 14, 20) }
FX.gb_surf_sway_2 = { stopflags = 2, lifetime = 0, pos = { 360, 0, 0, 0 }, motion = { type = 1 }, velocity = gb_curve(0, 14, 20) }
-- End of scenery effects.

-- Dialog windows: art by tools/make_window_art; do not edit by hand.
TEXTURES.win_small = { file = "windows/win_small.png", group = "windows" }
TEXTURES.win_menu = { file = "windows/win_menu.png", group = "windows" }
TEXTURES.win_medium = { file = "windows/win_medium.png", group = "windows" }
TEXTURES.win_dark = { file = "windows/win_dark.png", group = "windows" }
TEXTURES.win_light = { file = "windows/win_light.png", group = "windows" }
TEXTURES.win_huge = { file = "windows/win_huge.png", group = "windows" }
TEXTURES.win_parts = { file = "windows/parts.png", group = "windows" }
TEXTURES.win_shadow = { file = "windows/shadow.png", group = "windows" }
TEXTURES.a3_standin_back = { file = "windows/standin_back.png", group = "windows" }
IMAGES.win_light_small_2 = { tex = "win_small", x = 0, y = 0, w = 536, h = 346, hot_spot = { 268, 173 }, blend_mode = 2 }
IMAGES.win_scrool_3_norm = { tex = "win_menu", x = 0, y = 0, w = 440, h = 580, hot_spot = { 220, 290 }, blend_mode = 2 }
IMAGES.win_medium = { tex = "win_medium", x = 0, y = 0, w = 660, h = 580, hot_spot = { 330, 290 }, blend_mode = 2 }
IMAGES.win_scrool_1_dark = { tex = "win_dark", x = 0, y = 0, w = 680, h = 600, hot_spot = { 340, 300 }, blend_mode = 2 }
IMAGES.win_scrool_1_light = { tex = "win_light", x = 0, y = 0, w = 680, h = 600, hot_spot = { 340, 300 }, blend_mode = 2 }
IMAGES.win_huge_2 = { tex = "win_huge", x = 0, y = 0, w = 800, h = 660, hot_spot = { 400, 330 }, blend_mode = 2 }
IMAGES.win_shadow = { tex = "win_shadow", x = 0, y = 0, w = 1366, h = 768, hot_spot = { 683, 384 }, blend_mode = 2 }
IMAGES.a3_standin_back = { tex = "a3_standin_back", x = 0, y = 0, w = 1366, h = 768, hot_spot = { 683, 384 }, blend_mode = 2 }
IMAGES.win_huge_logo = { tex = "win_parts", x = 0, y = 0, w = 220, h = 120, hot_spot = { 110, 60 }, blend_mode = 2 }
IMAGES.win_medium_logo = { tex = "win_parts", x = 222, y = 0, w = 180, h = 100, hot_spot = { 90, 50 }, blend_mode = 2 }
IMAGES.a12_win_logo = { tex = "win_parts", x = 404, y = 0, w = 160, h = 90, hot_spot = { 80, 45 }, blend_mode = 2 }
IMAGES.win_button_green_normal = { tex = "win_parts", x = 566, y = 0, w = 210, h = 64, hot_spot = { 105, 32 }, blend_mode = 2 }
IMAGES.win_button_green_cover = { tex = "win_parts", x = 778, y = 0, w = 210, h = 64, hot_spot = { 105, 32 }, blend_mode = 2 }
IMAGES.win_button_green_pressed = { tex = "win_parts", x = 0, y = 122, w = 210, h = 64, hot_spot = { 105, 32 }, blend_mode = 2 }
IMAGES.win_button_red_normal = { tex = "win_parts", x = 212, y = 122, w = 210, h = 64, hot_spot = { 105, 32 }, blend_mode = 2 }
IMAGES.win_button_red_cover = { tex = "win_parts", x = 424, y = 122, w = 210, h = 64, hot_spot = { 105, 32 }, blend_mode = 2 }
IMAGES.win_button_red_pressed = { tex = "win_parts", x = 636, y = 122, w = 210, h = 64, hot_spot = { 105, 32 }, blend_mode = 2 }
IMAGES.win_button_amber_normal = { tex = "win_parts", x = 0, y = 188, w = 210, h = 64, hot_spot = { 105, 32 }, blend_mode = 2 }
IMAGES.win_button_amber_cover = { tex = "win_parts", x = 212, y = 188, w = 210, h = 64, hot_spot = { 105, 32 }, blend_mode = 2 }
IMAGES.win_button_amber_pressed = { tex = "win_parts", x = 424, y = 188, w = 210, h = 64, hot_spot = { 105, 32 }, blend_mode = 2 }
IMAGES.win_button_blue_normal = { tex = "win_parts", x = 636, y = 188, w = 210, h = 64, hot_spot = { 105, 32 }, blend_mode = 2 }
IMAGES.win_button_blue_cover = { tex = "win_parts", x = 0, y = 254, w = 210, h = 64, hot_spot = { 105, 32 }, blend_mode = 2 }
IMAGES.win_button_blue_pressed = { tex = "win_parts", x = 212, y = 254, w = 210, h = 64, hot_spot = { 105, 32 }, blend_mode = 2 }
IMAGES.win_button_wide_normal = { tex = "win_parts", x = 424, y = 254, w = 320, h = 68, hot_spot = { 160, 34 }, blend_mode = 2 }
IMAGES.win_button_wide_cover = { tex = "win_parts", x = 0, y = 324, w = 320, h = 68, hot_spot = { 160, 34 }, blend_mode = 2 }
IMAGES.win_button_wide_pressed = { tex = "win_parts", x = 322, y = 324, w = 320, h = 68, hot_spot = { 160, 34 }, blend_mode = 2 }
IMAGES.a9_slot_normal = { tex = "win_parts", x = 0, y = 394, w = 400, h = 54, hot_spot = { 200, 27 }, blend_mode = 2 }
IMAGES.a9_slot_cover = { tex = "win_parts", x = 402, y = 394, w = 400, h = 54, hot_spot = { 200, 27 }, blend_mode = 2 }
IMAGES.a9_light_frame = { tex = "win_parts", x = 0, y = 450, w = 420, h = 72, hot_spot = { 210, 36 }, blend_mode = 2 }
IMAGES.a16_field = { tex = "win_parts", x = 422, y = 450, w = 360, h = 56, hot_spot = { 180, 28 }, blend_mode = 2 }
IMAGES.a20_mode_normal = { tex = "win_parts", x = 0, y = 524, w = 560, h = 112, hot_spot = { 280, 56 }, blend_mode = 2 }
IMAGES.a20_mode_cover = { tex = "win_parts", x = 0, y = 638, w = 560, h = 112, hot_spot = { 280, 56 }, blend_mode = 2 }
IMAGES.a20_select = { tex = "win_parts", x = 0, y = 752, w = 584, h = 136, hot_spot = { 292, 68 }, blend_mode = 2 }
IMAGES.a20_icon_1 = { tex = "win_parts", x = 586, y = 752, w = 96, h = 96, hot_spot = { 48, 48 }, blend_mode = 2 }
IMAGES.a20_icon_2 = { tex = "win_parts", x = 684, y = 752, w = 96, h = 96, hot_spot = { 48, 48 }, blend_mode = 2 }
IMAGES.a20_icon_3 = { tex = "win_parts", x = 782, y = 752, w = 96, h = 96, hot_spot = { 48, 48 }, blend_mode = 2 }
IMAGES.a3_not_badge = { tex = "win_parts", x = 880, y = 752, w = 44, h = 44, hot_spot = { 22, 22 }, blend_mode = 2 }
IMAGES.a24_frame_normal = { tex = "win_parts", x = 0, y = 890, w = 176, h = 176, hot_spot = { 88, 88 }, blend_mode = 2 }
IMAGES.a24_frame_cover = { tex = "win_parts", x = 178, y = 890, w = 176, h = 176, hot_spot = { 88, 88 }, blend_mode = 2 }
IMAGES.a24_cover_5 = { tex = "win_parts", x = 356, y = 890, w = 150, h = 150, hot_spot = { 75, 75 }, blend_mode = 2 }
IMAGES.a24_cover_4 = { tex = "win_parts", x = 508, y = 890, w = 150, h = 150, hot_spot = { 75, 75 }, blend_mode = 2 }
IMAGES.a24_cover_3 = { tex = "win_parts", x = 660, y = 890, w = 150, h = 150, hot_spot = { 75, 75 }, blend_mode = 2 }
IMAGES.a24_cover_2 = { tex = "win_parts", x = 812, y = 890, w = 150, h = 150, hot_spot = { 75, 75 }, blend_mode = 2 }
IMAGES.a24_cover_1 = { tex = "win_parts", x = 0, y = 1068, w = 150, h = 150, hot_spot = { 75, 75 }, blend_mode = 2 }
-- End of dialog windows art.

-- Dialog windows: the frame's kit (frames, logos, shadows, the modal, cloud and scroll effect
-- families with their sounds), the exit question, the message box, the player windows, the main
-- menu, game mode, options, credits, more games and the text window; the art is named by the
-- block above. Positions of a window's parts are local to its frame's centre.
local function win_at(x, y, z, scale, colour)
  return { x = x, y = y, z = z or 0, angle = 0, hscale = scale or 1, vscale = scale or 1, color = colour or { 255, 255, 255, 255 } }
end
local function win_sprite(image, x, y, z)
  return { type = 1, image = image, node_data = win_at(x, y, z) }
end
local function win_group(children, z)
  return { type = 0, children = children, node_data = win_at(0, 0, z or 0.1) }
end
-- Text on the light parchment, on the dark scrolls, and the outlined titles.
local WIN_INK = { 255, 96, 56, 22 }
local WIN_LIGHT_INK = { 255, 238, 232, 214 }
local WIN_GOLD = { 255, 255, 214, 120 }
local WIN_RED_INK = { 255, 196, 40, 24 }
local function win_text(font, text, x, y, colour, h_al, max_width)
  return { type = 4, font = font, text = text or "", h_al = h_al or 1, v_al = 1, max_width = max_width,
    node_data = { x = x, y = y, z = 0.2, angle = 0, hscale = 1, vscale = 1, color = colour or WIN_INK } }
end
local function win_title(text, y) return win_text("nt_title", text, 0, y, WIN_GOLD) end
local function win_curve(...) return { data = { ... } } end

-- Frames: the modal window in the middle of the screen, the scrolls where their drop settles.
NODES.win_light_small_2 = win_sprite("win_light_small_2", 512, 384)
NODES.win_scrool_3_norm = win_sprite("win_scrool_3_norm", 512, 373)
NODES.win_medium = win_sprite("win_medium", 512, 380)
NODES.win_scrool_1_dark = win_sprite("win_scrool_1_dark", 512, 380)
NODES.win_scrool_1_light = win_sprite("win_scrool_1_light", 512, 384)
NODES.win_huge_2 = win_sprite("win_huge_2", 512, 380)
NODES.win_huge_logo = win_sprite("win_huge_logo", 0, -320, 2)
NODES.win_medium_logo = win_sprite("win_medium_logo", 0, -292, 2)
NODES.a12_win_logo = win_sprite("a12_win_logo", 0, -292, 2)
-- The darkening under a window: over the whole wide screen, fading in as it is built.
NODES.windows_shadow = { type = 1, image = "win_shadow", fx = "windows_shadow_app", node_data = win_at(512, 384) }
NODES.windows_shadow_old = { type = 1, image = "win_shadow", fx = "windows_shadow_old_app", node_data = win_at(512, 384) }

FX.windows_shadow_app = { stopflags = 1, lifetime = 300, color_a = win_curve(0, 0, 0, 300, 255, 255) }
FX.windows_shadow_old_app = { stopflags = 1, lifetime = 400, color_a = win_curve(0, 0, 0, 400, 255, 255) }
FX.windows_shadow_appear_instantly = { stopflags = 1, lifetime = 1, color_a = win_curve(0, 255, 255) }
FX.windows_shadow_disappear_normal = { stopflags = 1, lifetime = 300, color_a = win_curve(0, 255, 255, 300, 0, 0) }
FX.fadein_300 = { stopflags = 1, lifetime = 300, color_a = win_curve(0, 0, 0, 300, 255, 255) }
FX.fadeout_300 = { stopflags = 1, lifetime = 300, color_a = win_curve(0, 255, 255, 300, 0, 0) }
FX.fadein_500 = { stopflags = 1, lifetime = 500, color_a = win_curve(0, 0, 0, 500, 255, 255) }
FX.fadeout_500 = { stopflags = 1, lifetime = 500, color_a = win_curve(0, 255, 255, 500, 0, 0) }
-- Modal: a quick pop. Cloud: a softer swell. Scroll: dropped from the top, slowing down, then
-- settling a little higher; it leaves upwards, speeding up.
FX.win_modal_app_norm = { stopflags = 1, lifetime = 260, color_a = win_curve(0, 0, 0, 140, 255, 255),
  hscale = win_curve(0, 0.82, 0.82, 170, 1.04, 1.04, 260, 1, 1) }
FX.win_modal_dis_norm = { stopflags = 1, lifetime = 200, color_a = win_curve(0, 255, 255, 200, 0, 0),
  hscale = win_curve(0, 1, 1, 200, 0.88, 0.88) }
FX.win_cloud_app_norm = { stopflags = 1, lifetime = 420, color_a = win_curve(0, 0, 0, 250, 255, 255),
  hscale = win_curve(0, 0.6, 0.6, 300, 1.05, 1.05, 420, 1, 1) }
FX.win_cloud_dis_norm = { stopflags = 1, lifetime = 320, color_a = win_curve(0, 255, 255, 320, 0, 0),
  hscale = win_curve(0, 1, 1, 320, 1.15, 1.15) }
FX.win_scrool_app_norm = { stopflags = 2, pos = { 512, 50, 512, 410 }, motion = { type = 1 },
  velocity = { data = { 0, 2600, 2600, 100, 420, 420 }, param = 1 }, color_a = win_curve(0, 0, 0, 120, 255, 255) }
FX.win_scrool_app2_norm = { stopflags = 2, pos = { 512, 410, 512, 380 }, motion = { type = 1 },
  velocity = { data = { 0, 260, 260, 100, 90, 90 }, param = 1 } }
FX.win_scrool_dis_norm = { stopflags = 2, pos = { 512, 380, 512, -420 }, motion = { type = 1 },
  velocity = { data = { 0, 250, 250, 100, 3200, 3200 }, param = 1 }, color_a = win_curve(0, 255, 255, 250, 255, 255, 450, 0, 0) }
FX.a35_logo_app = { stopflags = 1, lifetime = 450, color_a = win_curve(0, 0, 0, 150, 0, 0, 330, 255, 255),
  hscale = win_curve(0, 0.5, 0.5, 150, 0.5, 0.5, 350, 1.12, 1.12, 450, 1, 1) }
FX.a35_logo_dis = { stopflags = 1, lifetime = 200, color_a = win_curve(0, 255, 255, 200, 0, 0) }
SOUNDS.win_small_app = { "sounds/win_small_app.wav", 0, false, 80 }
SOUNDS.win_small_dis = { "sounds/win_small_dis.wav", 0, false, 70 }
SOUNDS.win_normal_app = { "sounds/win_normal_app.wav", 0, false, 80 }
SOUNDS.win_normal_dis = { "sounds/win_normal_dis.wav", 0, false, 70 }
SOUNDS.win_scrool_app = { "sounds/win_scrool_app.wav", 0, false, 80 }
SOUNDS.win_scrool_dis = { "sounds/win_scrool_dis.wav", 0, false, 70 }
SOUNDS.a5_volume_test = { "sounds/a5_volume_test.wav", 0, false, 100 }
SOUNDS.w_boreas_slot3 = { "sounds/w_boreas_slot3.wav", 0, false, 80 }

-- Buttons: green for yes and OK, red for no and cancel, amber for the rest; the wide amber ones
-- are the main menu's items.
for _, look in ipairs({ "green", "red", "amber", "wide" }) do
  for _, state in ipairs({ "normal", "cover", "pressed" }) do
    local name = "win_button_" .. look .. "_" .. state
    NODES[name] = win_sprite(name, 0, 0)
  end
end
NODES.nt_win_button_light = { type = 4, font = "nt_bold", h_al = 1, v_al = 1, node_data = { x = 0, y = -4, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
NODES.nt_win_button_dark = { type = 4, font = "nt_bold", h_al = 1, v_al = 1, node_data = { x = 0, y = -4, hscale = 1, vscale = 1, color = { 255, 100, 48, 6 } } }
local function win_button(name, look, text, x, y, extra)
  local text_node = (look == "amber" or look == "wide") and "nt_win_button_dark" or "nt_win_button_light"
  local d = { type = 1, name = name, width = look == "wide" and 300 or 194, height = 50,
    normal_visual = "win_button_" .. look .. "_normal", cover_visual = "win_button_" .. look .. "_cover",
    pressed_visual = "win_button_" .. look .. "_pressed",
    normal_text = text_node, cover_text = text_node, pressed_text = text_node, text = text,
    fx_normal_cover = "gui_hide", fx_cover_cover = "gui_show", fx_txt_normal_cover = "gui_stay", fx_txt_cover_cover = "gui_show_bounce",
    fx_normal_uncover = "gui_show", fx_cover_uncover = "gui_hide", fx_txt_normal_uncover = "gui_stay", fx_txt_cover_uncover = "gui_stay",
    cover_sound = "menu_cover", up_sound = "menu_click", node_data = win_at(x, y, 1) }
  for k, v in pairs(extra or {}) do d[k] = v end
  GUI[name] = d
  return name
end
local function win_menu(name, items)
  local d = { type = 6, name = name, node_data = win_at(0, 0, 1) }
  for i, item in ipairs(items) do d[i] = item end
  GUI[name] = d
end

-- Window 10, the exit question.
NODES.a10_win = win_group({ win_title("Leave the game?", -105),
  win_text("nt_main", "Your progress is saved. Do you really want to quit?", 0, -35, WIN_INK, 1, 420) })
win_menu("a10_exit", { win_button("a10_yes", "green", "Yes", -115, 100), win_button("a10_no", "red", "No", 115, 100) })

-- Window 11, the message box: one layout and one menu per kind.
local function a11_layout(name, title, body)
  NODES[name] = win_group({ win_title(title, -105), win_text("nt_main", body, 0, -30, WIN_INK, 1, 430) })
end
a11_layout("a11_win_player_active_delete", "Player in use", "This player is playing now and cannot be deleted.")
a11_layout("a11_win_change_dif", "Game mode changed", "The new game mode applies from the next level on.")
a11_layout("a11_win_extra_level_done", "Play again?", "You have won this level already. Play it once more?")
a11_layout("a11_win_extra_level_skip", "Play it now?", "You skipped this level. Play it now?")
a11_layout("a11_win_p_menu", "Leave the search?", "Give up this search and go back to the map?")
a11_layout("a11_win_gamerestart", "Restart the level?", "What you have done in this level will be lost.")
a11_layout("a11_win_extraforb", "Not yet", "Finish the main journey to open these levels.")
a11_layout("a11_win_p_solve", "Show everything?", "The objects still hidden will be found for you.")
a11_layout("a11_win_battle_dif", "Choose the battle", "How hard should the fight be?")
a11_layout("a11_win_puzzle_skip", "Level skipped", "You may go on with the next level.")
a11_layout("a11_win_options_nowindow", "Full screen only", "Your screen is too small to show the game in a window.")
a11_layout("a11_win_gx_level_done", "Play again?", "You have won this level already. Play it once more?")
a11_layout("a11_win_level_unreadable", "Level unavailable", "Sorry, the level could not be read.")
win_menu("a11_player_active_delete", { win_button("a11_player_active_delete_ok", "green", "OK", 0, 100) })
win_menu("a11_change_dif", { win_button("a11_change_dif_ok", "green", "OK", 0, 100) })
win_menu("a11_extra_level_done", { win_button("a11_extra_yes", "green", "Yes", -115, 100), win_button("a11_extra_no", "red", "No", 115, 100) })
win_menu("a11_p_menu", { win_button("a11_p_menu_yes", "green", "Yes", -115, 100), win_button("a11_p_menu_no", "red", "No", 115, 100) })
win_menu("a11_gamerestart", { win_button("a11_gamerestart_yes", "green", "Yes", -115, 100), win_button("a11_gamerestart_no", "red", "No", 115, 100) })
win_menu("a11_extraforb", { win_button("a11_extraforb_ok", "green", "OK", 0, 100) })
win_menu("a11_p_solve", { win_button("a11_p_solve_yes", "green", "Yes", -115, 100), win_button("a11_p_solve_no", "red", "No", 115, 100) })
win_menu("a11_battle_dif", {
  win_button("a11_battle_dif_1", "amber", "Easy", -165, 100, { width = 150, node_data = win_at(-165, 100, 1, 0.75) }),
  win_button("a11_battle_dif_2", "amber", "Normal", 0, 100, { width = 150, node_data = win_at(0, 100, 1, 0.75) }),
  win_button("a11_battle_dif_3", "amber", "Hard", 165, 100, { width = 150, node_data = win_at(165, 100, 1, 0.75) }) })
win_menu("a11_puzzle_skip", { win_button("a11_puzzle_skip_ok", "green", "OK", 0, 100) })
win_menu("a11_restart", { win_button("a11_restart_ok", "green", "OK", 0, 100) })
win_menu("a11_level_unreadable", { win_button("a11_level_unreadable_ok", "green", "OK", 0, 100) })
win_menu("a11_continue_newgame", { win_button("a11_newgame_yes", "green", "Yes", -115, 100), win_button("a11_newgame_no", "red", "No", 115, 100) })

-- Windows 14 and 17, the abort and delete questions; window 48, the new-player question.
NODES.a14_win = win_group({ win_title("Abort the level?", -105),
  win_text("nt_main", "What you have done in this level will be lost.", 0, -30, WIN_INK, 1, 430) })
win_menu("a14_abort", { win_button("a14_yes", "green", "Yes", -115, 100), win_button("a14_no", "red", "No", 115, 100) })
NODES.a17_win = win_group({ win_title("Delete the player?", -105) })
-- The question names the player; the window fills in the name.
NODES.nt_a17_text = win_text("nt_main", "", 0, -30, WIN_INK, 1, 430)
win_menu("a17_player_delete", { win_button("a17_yes", "green", "Yes", -115, 100), win_button("a17_no", "red", "No", 115, 100) })
NODES.a48_win = win_group({ win_title("New player", -105),
  win_text("nt_main", "Start a new game as a new player?", 0, -30, WIN_INK, 1, 430) })
win_menu("a48_player_new", { win_button("a48_yes", "green", "Yes", -115, 100), win_button("a48_no", "red", "No", 115, 100) })

-- Window 16, the player's name: a field for typing it, the hint for a name already taken.
NODES.a16_add_win = win_group({ win_title("Welcome!", -112), win_text("nt_main", "Please enter your name:", 0, -62) })
NODES.a16_rename_win = win_group({ win_title("Rename the player", -112), win_text("nt_main", "Please enter the new name:", 0, -62) })
NODES.nt_a16_add_wrong = win_text("nt_small", "Another player has this name already.", 0, 38, WIN_RED_INK)
NODES.nt_a16_add_wrong.id = "nt_a16_add_wrong"
NODES.a16_name_field = win_sprite("a16_field", 0, 0)
NODES.nt_a16_name = { type = 4, font = "nt_main", h_al = 1, v_al = 1, node_data = win_at(0, -1) }
NODES.nt_a16_name.node_data.color = WIN_INK
GUI.a16_name = { type = 5, name = "a16_name", width = 340, height = 48, max_width = 300,
  background = { "a16_name_field", win_at(0, 0) }, cursor = "gui_caret", text = { "nt_a16_name", win_at(0, -1, 0, 1, WIN_INK) },
  node_data = win_at(0, -8, 1) }
win_menu("a16_player_add", { win_button("a16_add_ok", "green", "OK", 0, 100), "a16_name" })
win_menu("a16_player_rename", { win_button("a16_rename_ok", "green", "OK", -115, 100),
  win_button("a16_rename_cancel", "red", "Cancel", 115, 100), "a16_name" })

-- Window 9, the player list: six slots on the left, the list's buttons on the right, both clear of
-- the frame's inner border; the chosen slot's glow stays below "Who is playing?".
NODES.a9_win = win_group({ win_title("Players", -230), win_text("nt_main", "Who is playing?", 0, -188) })
NODES.a9_slot_normal = win_sprite("a9_slot_normal", 0, 0)
NODES.a9_slot_cover = win_sprite("a9_slot_cover", 0, 0)
NODES.nt_a9_slot = { type = 4, font = "nt_main", h_al = 1, v_al = 1, node_data = win_at(0, -2) }
NODES.nt_a9_slot.node_data.color = WIN_INK
for i = 1, 6 do
  GUI["a9_slot_" .. i] = { type = 1, name = "a9_slot_" .. i, width = 390, height = 48,
    normal_visual = "a9_slot_normal", cover_visual = "a9_slot_cover", pressed_visual = "a9_slot_cover",
    normal_text = "nt_a9_slot", cover_text = "nt_a9_slot", pressed_text = "nt_a9_slot", text = "",
    fx_normal_cover = "gui_hide", fx_cover_cover = "gui_show", fx_txt_normal_cover = "gui_stay", fx_txt_cover_cover = "gui_stay",
    fx_normal_uncover = "gui_show", fx_cover_uncover = "gui_hide", fx_txt_normal_uncover = "gui_stay", fx_txt_cover_uncover = "gui_stay",
    cover_sound = "menu_cover", up_sound = "menu_click", node_data = win_at(-125, -138 + 58 * (i - 1), 1) }
end
NODES.a9_light = win_sprite("a9_light_frame", -5000, -5000, 1.5)
win_button("a9_add", "amber", "New player", 220, -138)
win_button("a9_rename", "amber", "Rename", 220, -68)
win_button("a9_delete", "amber", "Delete", 220, 2)
win_button("a9_ok", "green", "OK", 0, 228)

-- Window 21, the main menu; its notices count new awards and new shells.
NODES.nt_a21_title = win_title("Menu", -222)
local function a21_item(name, text, y) return win_button(name, "wide", text, 0, y) end
win_menu("a21_menu_normal", { a21_item("a21_options_2", "Options", -105), a21_item("a21_awards_2", "Awards", -25),
  a21_item("a21_shell_2", "Collections", 55), a21_item("a21_ok_2", "Back to the map", 135) })
GUI.a21_menu_normal.children = { "nt_a21_title" }
win_menu("a21_menu_moregames", { a21_item("a21_moregames", "More games", -125), a21_item("a21_options", "Options", -55),
  a21_item("a21_awards", "Awards", 15), a21_item("a21_shell", "Collections", 85), a21_item("a21_ok", "Back to the map", 155) })
GUI.a21_menu_moregames.children = { "nt_a21_title" }
NODES.a21_not_main = { type = 0, node_data = win_at(128, -14, 0.5) }
NODES.a21_not_main_2 = { type = 0, node_data = win_at(128, -14, 0.5) }
NODES.a3_not_back = win_sprite("a3_not_badge", 0, 0, 0.1)
NODES.nt_a3_not = { type = 4, font = "nt_small", h_al = 1, v_al = 1, node_data = win_at(0, -2, 0.1) }

-- Window 5, the options.
local function a5_label(text, x, y) return win_text("nt_main", text, x, y, WIN_INK, 0) end
NODES.a5_win = win_group({ win_title("Options", -220), a5_label("Music", -250, -150), a5_label("Sound", -250, -92) })
GUI.a5_music = { type = 3, name = "a5_music", button = "gui_knob", background = "gui_track", foreground = "gui_fill",
  width = 200, min_value = 0, max_value = 100, node_data = win_at(60, -150, 1) }
GUI.a5_sound = { type = 3, name = "a5_sound", button = "gui_knob", background = "gui_track", foreground = "gui_fill",
  width = 200, min_value = 0, max_value = 100, node_data = win_at(60, -92, 1) }
local function a5_check(name, label, y)
  NODES["nt_" .. name] = win_text("nt_main", label, 0, 0, WIN_INK, 0)
  GUI[name] = { type = 4, name = name, width = 32, height = 32,
    button_checked = { "gui_check_on", win_at(0, 0) }, button_unchecked = { "gui_check_off", win_at(0, 0) },
    text = { "nt_" .. name, win_at(30, 0, 0, 1, WIN_INK) }, node_data = win_at(-240, y, 1) }
  return name
end
win_menu("a5_options", { "a5_music", "a5_sound", a5_check("a5_custom", "The game's own cursor", -30),
  a5_check("a5_fullscreen", "Full screen", 20), a5_check("a5_tips", "Show the tips", 70),
  win_button("a5_dif", "amber", "Game mode", -130, 140), win_button("a5_credits", "amber", "Credits", 130, 140),
  win_button("a5_ok", "green", "OK", 0, 208) })

-- Window 20, the game mode: three plaques, each with its icon, title and description.
NODES.nt_a20_main_title = win_title("Game mode", -230)
NODES.nt_a20_main_desc = win_text("nt_main", "Choose how you want to play.", 0, -188, WIN_LIGHT_INK)
NODES.a20_mode_normal = win_sprite("a20_mode_normal", 0, 0)
NODES.a20_mode_cover = win_sprite("a20_mode_cover", 0, 0)
NODES.a20_mode_select = win_sprite("a20_select", 0, 0, 0.3)
for n = 1, 3 do
  NODES["a20_mode_icon_" .. n] = win_sprite("a20_icon_" .. n, -212, 0, 0.1)
  GUI["a20_mode_" .. n] = { type = 1, name = "a20_mode_" .. n, width = 550, height = 104,
    normal_visual = "a20_mode_normal", cover_visual = "a20_mode_cover", pressed_visual = "a20_mode_cover",
    normal_text = "nt_gui_none", cover_text = "nt_gui_none", pressed_text = "nt_gui_none", text = "",
    fx_normal_cover = "gui_hide", fx_cover_cover = "gui_show", fx_txt_normal_cover = "gui_stay", fx_txt_cover_cover = "gui_stay",
    fx_normal_uncover = "gui_show", fx_cover_uncover = "gui_hide", fx_txt_normal_uncover = "gui_stay", fx_txt_cover_uncover = "gui_stay",
    cover_sound = "menu_cover", up_sound = "menu_click", node_data = win_at(0, -102 + 115 * (n - 1), 1) }
end
NODES.nt_a20_mode_title_norm = win_text("nt_bold", "", -150, -18, WIN_GOLD, 0)
NODES.nt_a20_mode_desc_norm = win_text("nt_small", "", -150, 16, WIN_LIGHT_INK, 0, 380)
NODES.nt_a20_mode_title_big = win_text("nt_bold", "", -150, -28, WIN_GOLD, 0)
NODES.nt_a20_mode_desc_big = win_text("nt_small", "", -150, 14, WIN_LIGHT_INK, 0, 380)
win_button("a20_ok", "green", "OK", 0, 226)
FX.a20_select_app = { stopflags = 1, lifetime = 250, color_a = win_curve(0, 0, 0, 250, 255, 255),
  hscale = win_curve(0, 1.06, 1.06, 250, 1, 1) }
FX.a20_select_dis = { stopflags = 1, lifetime = 200, color_a = win_curve(0, 255, 255, 200, 0, 0) }
FX.a16_wrong_app = { stopflags = 1, lifetime = 400, color_a = win_curve(0, 0, 0, 120, 255, 255),
  hscale = win_curve(0, 1.3, 1.3, 200, 0.95, 0.95, 400, 1, 1) }

-- Window 12, the credits: the lines rise through the scroll and fade at both ends, in the warm
-- white of their effect; the styles differ by font.
NODES.a12_win = win_group({ win_title("Credits", -226) })
NODES.nt_a12_string_1 = win_text("nt_bold", "", 0, 0, WIN_GOLD)
NODES.nt_a12_string_2 = win_text("nt_main", "", 0, 0, WIN_LIGHT_INK)
NODES.nt_a12_string_3 = win_text("nt_small", "", 0, 0, { 255, 170, 200, 240 })
FX.a12_string = { stopflags = 2, pos = { 0, 170, 0, -170 }, motion = { type = 1 }, velocity = win_curve(0, 42, 42),
  color_r = win_curve(0, 255, 255), color_g = win_curve(0, 238, 238), color_b = win_curve(0, 196, 196),
  color_a = { data = { 0, 0, 0, 12, 255, 255, 88, 255, 255, 100, 0, 0 }, param = 1 } }
win_button("a12_ok", "green", "OK", 0, 222)

-- Window 24, more games: a framed cover per configured sibling title.
NODES.nt_a24_title = win_title("More games", -230)
for _, game in ipairs({ { "a24_game_s1_vld5", 1 }, { "a24_game_s1", 1 }, { "a24_game_s2", 2 } }) do
  GUI[game[1]] = { type = 1, name = game[1], width = 164, height = 164,
    normal_visual = "a24_frame_normal_n", cover_visual = "a24_frame_cover_n", pressed_visual = "a24_frame_cover_n",
    normal_text = "nt_gui_none", cover_text = "nt_gui_none", pressed_text = "nt_gui_none", text = "",
    fx_normal_cover = "gui_hide", fx_cover_cover = "gui_show", fx_txt_normal_cover = "gui_stay", fx_txt_cover_cover = "gui_stay",
    fx_normal_uncover = "gui_show", fx_cover_uncover = "gui_hide", fx_txt_normal_uncover = "gui_stay", fx_txt_cover_uncover = "gui_stay",
    cover_sound = "menu_cover", up_sound = "menu_click", node_data = win_at(0, 0, 1) }
end
NODES.a24_frame_normal_n = win_sprite("a24_frame_normal", 0, 0)
NODES.a24_frame_cover_n = win_sprite("a24_frame_cover", 0, 0)
for n = 1, 5 do
  NODES["a24_icon_veldra_" .. n] = win_sprite("a24_cover_" .. n, 0, 0, 1.2)
  NODES["a24_icon_veldra_" .. n].id = "a24_icon_veldra_" .. n
end
win_button("a24_ok", "green", "OK", 0, 228)

-- Window 47, the text window: a date line and one of eight text pictures.
NODES.a47_win = win_group({ win_text("nt_title", "Notes", 0, -226, { 255, 255, 230, 170 }) })
NODES.nt_a47_text_1 = win_text("nt_small", "", 0, -186, WIN_INK)
for i = 0, 7 do NODES["nt_a47_text_2_" .. i] = win_text("nt_small", "", 0, 20, WIN_INK) end
win_button("a47_ok", "green", "OK", 0, 222)

-- The world map's stand-in: its backdrop and the five buttons that open the dialog windows.
NODES.a3_standin_back = win_sprite("a3_standin_back", 512, 384)
win_button("a3_standin_exit", "amber", "Exit", 112, 712)
win_button("a3_standin_player", "amber", "", 312, 712)
win_button("a3_standin_gx", "amber", "Extras", 512, 712)
win_button("a3_standin_options", "amber", "Options", 712, 712)
win_button("a3_standin_menu", "amber", "Menu", 912, 712)

-- Texts the windows fill in.
texts.a16_player_add = { player_default = "Player" }
texts.a17_player_delete = { text = "\"%1%\" and all of their progress will be deleted." }
texts.a3_map = texts.a3_map or {}
texts.a3_map.not_1 = "%1%"
texts.a3_map.not_2 = "%1%+"
texts.a20_dif = {
  mode_1_title = "Relaxed", mode_1_desc = "No clock: take all the time you need.",
  mode_2_title = "Timed", mode_2_desc = "A clock runs in every level: beat it for the best medal.",
  mode_3_title = "Expert", mode_3_desc = "Less time in every level and finer medals to earn, for seasoned players.",
}
texts.a12_credits = { strings = {
  { "Veldra Rising: Tome II", 1 }, { "", 2 },
  { "Made with", 1 }, { "SDL2, SDL2_mixer and SDL2_image", 2 }, { "OpenGL through Mesa", 2 }, { "Lua 5.1", 2 },
  { "Boost", 2 }, { "libxmp for the music", 2 }, { "", 2 },
  { "Fonts", 1 }, { "DejaVu Sans and DejaVu Serif", 2 }, { "", 2 },
  { "Art, sound and music", 1 }, { "Drawn and synthesised by our own tools", 2 },
  { "in Python with Pillow and NumPy", 3 }, { "", 2 },
  { "Built and tested with", 1 }, { "GCC, CMake and ccache", 2 }, { "GoogleTest and Google Benchmark", 2 },
  { "Xvfb and xdotool", 3 }, { "", 2 },
  { "Thank you for playing!", 1 },
} }
texts.a47_text = {
  picture_0 = "____________________________________\n__________________*_________________\n_________________*^^________________\n________________*^^*^_______________\n_______________*^^*^^*______________\n______________*^^*^^*^^_____________\n_____________*^^*^^*^^*^____________\n____________*^^*^^*^^*^^*___________\n___________*^^*^^*^^*^^*^^__________\n__________*^^*^^*^^*^^*^^*^_________\n_________*^^*^^*^^*^^*^^*^^*________\n_________________|||________________\n_________________|||________________\n_________________|||________________\n",
  picture_1 = "____________________________________\n____________________________________\n__________________**________________\n___________**_______________________\n________________OOOOO____**_________\n______________OOOOOOOOO_____________\n____________OOOOOOOOOOOOO___________\n________*___OOOOOOOOOOOOO___*_______\n____________OOOOOOOOOOOOO___*_______\n______________OOOOOOOOO_____________\n_________***____OOOOO_______________\n________________________**__________\n________________***_________________\n____________________________________\n",
  picture_2 = "____#_#_#__________________#_#_#____\n____#####__________________#####____\n____#####__________________#####____\n____#####__________________#####____\n____#####__________________#####____\n____#####_#_#_#_#_#_#_#_#_######____\n____############################____\n____############################____\n____############################____\n____############################____\n____############nnnn############____\n____############nnnn############____\n____############nnnn############____\n____############nnnn############____\n",
  picture_3 = "____________~~~~~______________~~~~~\n________~~_____~~__________~~_____~~\n____~~_________~~~_____~~_________~~\n~~______________~~~~~_____________~~\n____~~~~~______________~~~~~________\n~~_____~~__________~~_____~~________\n_______~~~_____~~_________~~_____~~~\n________~~~~~_____________~~~~~_____\n~______________~~~~~______________~~\n~__________~~_____~~__________~~____\n~~_____~~_________~~_____~~~________\n~~~~~_____________~~~~~_____________\n_______~~~~~______________~~~~~_____\n",
  picture_4 = "__________________|_________________\n__________________|/________________\n__________________|//_______________\n__________________|///______________\n__________________|////_____________\n__________________|/////____________\n__________________|//////___________\n__________________|///////__________\n__________________|////////_________\n__________________|_________________\n______========================______\n________\\\\\\\\\\//////////________\n____________________________________\n_~_~_~_~_~_~_~_~_~_~_~_~_~_~_~_~_~_~\n",
  picture_5 = "____________________________________\n____________________________________\n__________^______^______^___________\n_________^^^____^^^____^^^__________\n________^^^^^__^^^^^__^^^^^_________\n_______AAAAAAAAAAAAAAAAAAAAA________\n______AAAAAAAAAAAAAAAAAAAAAAA_______\n_____AAAAAAAAAAAAAAAAAAAAAAAAA______\n____AAAAAAAAAAAAAAAAAAAAAAAAAAA_____\n___AAAAAAAAAAAAAAAAAAAAAAAAAAAAA____\n__AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA___\n_AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA__\nAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA_\n",
  picture_6 = "____________________________________\n___________________****_____________\n_________________*******____________\n_________*******_*******____________\n_________***************____________\n__________*******************_______\n____________*****************_______\n__________*******************_______\n_________***************____________\n_________*******_*******____________\n_________________*******____________\n___________________****_____________\n____________________________________\n",
  picture_7 = "_______vvvvvvvvvvvvvvvvvvvvvvv______\n______vvvvvvvvvvvvvvvvvvvvvvvvv_____\n______vvvvvvvvvvvvvvvvvvvvvvvvv_____\n______vvvvvvvvvvvvvvvvvvvvvvvvv_____\n_______vvvvvvvvvvvvvvvvvvvvvvv______\n________vvvvvvvvvvvvvvvvvvvvv_______\n_________vvvvvvvvvvvvvvvvvvv________\n__________vvvvvvvvvvvvvvvvv_________\n____________vvvvvvvvvvvvv___________\n______________vvvvvvvvv_____________\n________________vvvvv_______________\n____________________________________\n____________________________________\n",
}
-- End of dialog windows.

-- Field sounds: made by tools/make_sounds; do not edit by hand.
SOUNDS.g_select_1 = { "sounds/g_select_1.wav", 0, false, 100 }
SOUNDS.g_select_2 = { "sounds/g_select_2.wav", 0, false, 100 }
SOUNDS.g_select_3 = { "sounds/g_select_3.wav", 0, false, 100 }
SOUNDS.g_select_4 = { "sounds/g_select_4.wav", 0, false, 100 }
SOUNDS.g_select_5 = { "sounds/g_select_5.wav", 0, false, 100 }
SOUNDS.g_select_6 = { "sounds/g_select_6.wav", 0, false, 100 }
SOUNDS.g_select_7 = { "sounds/g_select_7.wav", 0, false, 100 }
SOUNDS.g_select_8 = { "sounds/g_select_8.wav", 0, false, 100 }
SOUNDS.g_chain_1 = { "sounds/g_chain_1.wav", 0, false, 100 }
SOUNDS.g_chain_2 = { "sounds/g_chain_2.wav", 0, false, 100 }
SOUNDS.g_chain_3 = { "sounds/g_chain_3.wav", 0, false, 100 }
SOUNDS.g_chain_4 = { "sounds/g_chain_4.wav", 0, false, 100 }
SOUNDS.g_chain_5 = { "sounds/g_chain_5.wav", 0, false, 100 }
SOUNDS.g_coin_app = { "sounds/g_coin_app.wav", 0, false, 100 }
SOUNDS.g_lock_destroy = { "sounds/g_lock_destroy.wav", 0, false, 100 }
SOUNDS.g_cloud_destroy = { "sounds/g_cloud_destroy.wav", 0, false, 100 }
SOUNDS.g_stone_destroy = { "sounds/g_stone_destroy.wav", 0, false, 100 }
SOUNDS.g_black_chip_destroy = { "sounds/g_black_chip_destroy.wav", 0, false, 100 }
SOUNDS.g_etile_expl = { "sounds/g_etile_expl.wav", 0, false, 100 }
SOUNDS.g_megamonolith_destroy = { "sounds/g_megamonolith_destroy.wav", 0, false, 100 }
SOUNDS.g_meduza_destroy = { "sounds/g_meduza_destroy.wav", 0, false, 100 }
SOUNDS.g_monolith_1_destroy = { "sounds/g_monolith_1_destroy.wav", 0, false, 100 }
SOUNDS.g_monolith_2_destroy = { "sounds/g_monolith_2_destroy.wav", 0, false, 100 }
SOUNDS.g_mon23_expl = { "sounds/g_mon23_expl.wav", 0, false, 100 }
SOUNDS.g_crystal_light = { "sounds/g_crystal_light.wav", 0, false, 100 }
SOUNDS.g_eye = { "sounds/g_eye.wav", 0, false, 100 }
SOUNDS.g_trigger_cell_action = { "sounds/g_trigger_cell_action.wav", 0, false, 100 }
SOUNDS.g_fall = { "sounds/g_fall.wav", 0, false, 100 }
SOUNDS.g_stone_down = { "sounds/g_stone_down.wav", 0, false, 100 }
-- End of the field sounds.

-- In-level interface: the sand-glass timer, the menu panel, the resources panel with the flights to
-- it, the task cards, their effects, texts and sounds. Pictures and sounds come from the generated
-- blocks inside (tools/make_panel_art, tools/make_sounds).
-- In-level interface art: made by tools/make_panel_art.py; do not edit by hand.
TEXTURES.g_int_panels = { file = "interface/panels.png", group = "100" }
IMAGES.g_icon_animal = { tex = "g_int_panels", x = 550, y = 312, w = 48, h = 48, hot_spot = { 24, 24 }, blend_mode = 2 }
IMAGES.g_icon_bomb = { tex = "g_int_panels", x = 400, y = 312, w = 48, h = 48, hot_spot = { 24, 24 }, blend_mode = 2 }
IMAGES.g_icon_cargo = { tex = "g_int_panels", x = 700, y = 312, w = 48, h = 48, hot_spot = { 24, 24 }, blend_mode = 2 }
IMAGES.g_icon_chest = { tex = "g_int_panels", x = 300, y = 312, w = 48, h = 48, hot_spot = { 24, 24 }, blend_mode = 2 }
IMAGES.g_icon_cloud = { tex = "g_int_panels", x = 500, y = 312, w = 48, h = 48, hot_spot = { 24, 24 }, blend_mode = 2 }
IMAGES.g_icon_crystal = { tex = "g_int_panels", x = 100, y = 312, w = 48, h = 48, hot_spot = { 24, 24 }, blend_mode = 2 }
IMAGES.g_icon_ehidden = { tex = "g_int_panels", x = 888, y = 252, w = 48, h = 48, hot_spot = { 24, 24 }, blend_mode = 2 }
IMAGES.g_icon_extra = { tex = "g_int_panels", x = 50, y = 312, w = 48, h = 48, hot_spot = { 24, 24 }, blend_mode = 2 }
IMAGES.g_icon_gem = { tex = "g_int_panels", x = 738, y = 252, w = 48, h = 48, hot_spot = { 24, 24 }, blend_mode = 2 }
IMAGES.g_icon_gold = { tex = "g_int_panels", x = 788, y = 252, w = 48, h = 48, hot_spot = { 24, 24 }, blend_mode = 2 }
IMAGES.g_icon_grain = { tex = "g_int_panels", x = 600, y = 312, w = 48, h = 48, hot_spot = { 24, 24 }, blend_mode = 2 }
IMAGES.g_icon_hero = { tex = "g_int_panels", x = 200, y = 312, w = 48, h = 48, hot_spot = { 24, 24 }, blend_mode = 2 }
IMAGES.g_icon_laureal = { tex = "g_int_panels", x = 0, y = 312, w = 48, h = 48, hot_spot = { 24, 24 }, blend_mode = 2 }
IMAGES.g_icon_meduza = { tex = "g_int_panels", x = 450, y = 312, w = 48, h = 48, hot_spot = { 24, 24 }, blend_mode = 2 }
IMAGES.g_icon_monolith = { tex = "g_int_panels", x = 250, y = 312, w = 48, h = 48, hot_spot = { 24, 24 }, blend_mode = 2 }
IMAGES.g_icon_phoenix = { tex = "g_int_panels", x = 838, y = 252, w = 48, h = 48, hot_spot = { 24, 24 }, blend_mode = 2 }
IMAGES.g_icon_plant = { tex = "g_int_panels", x = 938, y = 252, w = 48, h = 48, hot_spot = { 24, 24 }, blend_mode = 2 }
IMAGES.g_icon_shell = { tex = "g_int_panels", x = 150, y = 312, w = 48, h = 48, hot_spot = { 24, 24 }, blend_mode = 2 }
IMAGES.g_icon_stone = { tex = "g_int_panels", x = 350, y = 312, w = 48, h = 48, hot_spot = { 24, 24 }, blend_mode = 2 }
IMAGES.g_icon_tile = { tex = "g_int_panels", x = 688, y = 252, w = 48, h = 48, hot_spot = { 24, 24 }, blend_mode = 2 }
IMAGES.g_icon_timber = { tex = "g_int_panels", x = 650, y = 312, w = 48, h = 48, hot_spot = { 24, 24 }, blend_mode = 2 }
IMAGES.g_int_menu_plate = { tex = "g_int_panels", x = 578, y = 0, w = 156, h = 70, hot_spot = { 78, 35 }, blend_mode = 2 }
IMAGES.g_int_res_back = { tex = "g_int_panels", x = 406, y = 0, w = 170, h = 76, hot_spot = { 85, 38 }, blend_mode = 2 }
IMAGES.g_int_res_complete_effect = { tex = "g_int_panels", x = 308, y = 0, w = 96, h = 96, hot_spot = { 48, 48 }, blend_mode = 2 }
IMAGES.g_int_res_icon_completed = { tex = "g_int_panels", x = 930, y = 312, w = 30, h = 30, hot_spot = { 15, 15 }, blend_mode = 2 }
IMAGES.g_int_task_back = { tex = "g_int_panels", x = 0, y = 252, w = 168, h = 58, hot_spot = { 84, 29 }, blend_mode = 2 }
IMAGES.g_int_task_back_completed = { tex = "g_int_panels", x = 170, y = 252, w = 168, h = 58, hot_spot = { 84, 29 }, blend_mode = 2 }
IMAGES.g_int_task_cover = { tex = "g_int_panels", x = 736, y = 0, w = 180, h = 70, hot_spot = { 90, 35 }, blend_mode = 2 }
IMAGES.g_int_task_progress = { tex = "g_int_panels", x = 138, y = 362, w = 98, h = 8, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.g_int_timer_bubble = { tex = "g_int_panels", x = 126, y = 362, w = 10, h = 10, hot_spot = { 5, 5 }, blend_mode = 2 }
IMAGES.g_int_timer_down = { tex = "g_int_panels", x = 750, y = 312, w = 92, h = 34, hot_spot = { 46, 17 }, blend_mode = 2 }
IMAGES.g_int_timer_fill_active = { tex = "g_int_panels", x = 224, y = 0, w = 40, h = 160, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.g_int_timer_fill_up = { tex = "g_int_panels", x = 0, y = 362, w = 40, h = 10, hot_spot = { 0, 5 }, blend_mode = 2 }
IMAGES.g_int_timer_fill_up2 = { tex = "g_int_panels", x = 42, y = 362, w = 40, h = 10, hot_spot = { 0, 5 }, blend_mode = 2 }
IMAGES.g_int_timer_fill_up_soft = { tex = "g_int_panels", x = 84, y = 362, w = 40, h = 10, hot_spot = { 0, 5 }, blend_mode = 2 }
IMAGES.g_int_timer_fill_warning = { tex = "g_int_panels", x = 266, y = 0, w = 40, h = 160, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.g_int_timer_glass = { tex = "g_int_panels", x = 112, y = 0, w = 54, h = 178, hot_spot = { 27, 89 }, blend_mode = 2 }
IMAGES.g_int_timer_gold = { tex = "g_int_panels", x = 962, y = 312, w = 60, h = 12, hot_spot = { 30, 6 }, blend_mode = 2 }
IMAGES.g_int_timer_shine = { tex = "g_int_panels", x = 168, y = 0, w = 54, h = 178, hot_spot = { 27, 89 }, blend_mode = 2 }
IMAGES.g_int_timer_up = { tex = "g_int_panels", x = 844, y = 312, w = 84, h = 30, hot_spot = { 42, 15 }, blend_mode = 2 }
IMAGES.g_int_timer_warning_light = { tex = "g_int_panels", x = 0, y = 0, w = 110, h = 250, hot_spot = { 55, 125 }, blend_mode = 2 }
IMAGES.g_menu_c = { tex = "g_int_panels", x = 456, y = 252, w = 56, h = 56, hot_spot = { 28, 28 }, blend_mode = 2 }
IMAGES.g_menu_n = { tex = "g_int_panels", x = 340, y = 252, w = 56, h = 56, hot_spot = { 28, 28 }, blend_mode = 2 }
IMAGES.g_menu_p = { tex = "g_int_panels", x = 572, y = 252, w = 56, h = 56, hot_spot = { 28, 28 }, blend_mode = 2 }
IMAGES.g_view_c = { tex = "g_int_panels", x = 514, y = 252, w = 56, h = 56, hot_spot = { 28, 28 }, blend_mode = 2 }
IMAGES.g_view_n = { tex = "g_int_panels", x = 398, y = 252, w = 56, h = 56, hot_spot = { 28, 28 }, blend_mode = 2 }
IMAGES.g_view_p = { tex = "g_int_panels", x = 630, y = 252, w = 56, h = 56, hot_spot = { 28, 28 }, blend_mode = 2 }
-- End of the in-level interface art.
-- Panel sounds: made by tools/make_sounds; do not edit by hand.
SOUNDS.g_combo_1 = { "sounds/g_combo_1.wav", 0, false, 100 }
SOUNDS.g_combo_2 = { "sounds/g_combo_2.wav", 0, false, 100 }
SOUNDS.g_combo_3 = { "sounds/g_combo_3.wav", 0, false, 100 }
SOUNDS.g_view_hide = { "sounds/g_view_hide.wav", 0, false, 100 }
SOUNDS.g_view_show = { "sounds/g_view_show.wav", 0, false, 100 }
SOUNDS.g_task_complete = { "sounds/g_task_complete.wav", 0, false, 100 }
SOUNDS.g_int_timer_warning = { "sounds/g_int_timer_warning.wav", 0, false, 100 }
SOUNDS.g_timer_gold_dis = { "sounds/g_timer_gold_dis.wav", 0, false, 100 }
SOUNDS.g_tile_collect = { "sounds/g_tile_collect.wav", 0, false, 100 }
SOUNDS.g_gem_collect = { "sounds/g_gem_collect.wav", 0, false, 100 }
SOUNDS.g_phoenix_collect = { "sounds/g_phoenix_collect.wav", 0, false, 100 }
SOUNDS.g_chest_prize = { "sounds/g_chest_prize.wav", 0, false, 100 }
SOUNDS.g_weapon_found = { "sounds/g_weapon_found.wav", 0, false, 100 }
SOUNDS.g_task_close = { "sounds/g_task_close.wav", 0, false, 100 }
SOUNDS.g_task_cover = { "sounds/g_task_cover.wav", 0, false, 100 }
-- End of the panel sounds.
local function g_data(x, y, z, a)
  return { x = x or 0, y = y or 0, z = z or 0, angle = 0, hscale = 1, vscale = 1, color = { a or 255, 255, 255, 255 } }
end
local function g_sprite(image, x, y, z, fx)
  return { type = 1, image = image, fx = fx, node_data = g_data(x, y, z) }
end
local function g_group(children, x, y, z)
  return { type = 0, children = children, node_data = g_data(x, y, z) }
end
local function g_text(font, h_al, x, y, z, colour, max_width)
  return { type = 4, font = font, text = "", h_al = h_al, v_al = 1, max_width = max_width,
           node_data = { x = x, y = y, z = z or 0, angle = 0, hscale = 1, vscale = 1, color = colour } }
end
local function g_fx(lifetime, t)
  t.stopflags = t.stopflags or (lifetime > 0 and 1 or 0)
  t.lifetime = lifetime
  t.pos = t.pos or { -1000, -1000, -1000, -1000 }
  return t
end
local function g_curve(...) return { data = { ... } } end
-- A slide to the end point given when played, fast at first and settling.
local function g_slide(speed)
  return g_fx(3000, { stopflags = 3, motion = { type = 1 }, velocity = g_curve(0, speed, speed, 250, speed / 3, speed / 3, 600, 120, 120) })
end
-- A flight to the resources panel: gathering speed, shrinking a little as it lands.
local function g_flight(speed)
  return g_fx(6000, { stopflags = 3, motion = { type = 1 }, velocity = g_curve(0, speed * 0.4, speed * 0.4, 500, speed, speed),
    hscale = g_curve(0, 1.15, 1.15, 900, 0.8, 0.8) })
end
-- The first leg: the piece swells where it was and drifts a little towards the panel.
local function g_hop(ms)
  return g_fx(ms, { motion = { type = 1 }, velocity = g_curve(0, 40, 40, ms, 90, 90),
    hscale = g_curve(0, 1, 1, ms / 2, 1.35, 1.35, ms, 1.1, 1.1) })
end
local g_ink = { 255, 82, 48, 24 }

-- The sand glass: its caps, the glass with its shine, the sand and its red warning look, the
-- surface kept on the sand's top, bubbles, the gold line and the warning glow behind it all.
NODES.g_int_timer_main = g_group({}, 0, 0)
NODES.g_int_timer_up = g_sprite("g_int_timer_up", 0, 12, 5)
NODES.g_int_timer_down = g_sprite("g_int_timer_down", 0, 196, 5)
NODES.g_int_timer_glass_1 = g_group({ g_sprite("g_int_timer_glass", 0, 0, 0), g_sprite("g_int_timer_shine", 0, 0, 4) }, 0, 106, 0)
NODES.g_int_timer_fill_active = g_sprite("g_int_timer_fill_active", 0, 0, 1)
NODES.g_int_timer_fill_warning = g_sprite("g_int_timer_fill_warning", 0, 0, 1.1)
NODES.g_int_timer_fill_up = g_sprite("g_int_timer_fill_up", 0, 0, 2)
NODES.g_int_timer_fill_up2 = g_sprite("g_int_timer_fill_up2", 0, 0, 2.1)
NODES.g_int_timer_fill_up_soft = g_sprite("g_int_timer_fill_up_soft", 0, 0, 2.2)
NODES.g_int_timer_gold = g_sprite("g_int_timer_gold", 0, 0, 3)
NODES.g_int_timer_warning_light = g_sprite("g_int_timer_warning_light", 0, 106, -1)
for i = 1, 20 do NODES["g_int_timer_bubble_" .. i] = g_sprite("g_int_timer_bubble", 0, 0, 1.5) end
NODES.g_int_timer_bubble_explode = { type = 3, ps_file = "g_int_timer_bubble_burst", node_data = g_data(0, 0, 2.5) }
PS.g_int_timer_bubble_burst = {
  emitters = { { type = "point", position = { 0, 0 }, duration = 0.08, emission_rate = 60,
    time_to_live_min = 0.3, time_to_live_max = 0.5, sprite = "ps_sparkle", blend_mode = 2 } },
  affectors = { { type = "color", position = { 0, 0 }, start_color_min = { 255, 255, 240, 200 },
    start_color_max = { 255, 255, 250, 220 }, end_color = { 255, 255, 220, 0 } } } }
NODES.nt_g_dbg_timer = g_text("nt_small", 1, 0, 230, 6, g_ink)
NODES.nt_g_int_timer_warning_notify = { type = 4, font = "nt_title", text = "Hurry up!", h_al = 1, v_al = 1,
  fx = "g_int_timer_notify", node_data = { x = 512, y = 300, z = 10, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 220, 90 } } }
FX.g_int_timer_show = g_slide(900)
FX.g_int_timer_hide = g_slide(900)
FX.g_int_timer_gold_dis = g_fx(0, { color_a = g_curve(0, 255, 255, 250, 255, 255, 900, 0, 0), hscale = g_curve(0, 1, 1, 900, 1.4, 1.4) })
FX.g_int_timer_warning = g_fx(700, { restarts = -1, color_a = g_curve(0, 40, 40, 350, 255, 255, 700, 40, 40) })
FX.g_int_timer_notify = g_fx(2200, { color_a = g_curve(0, 0, 0, 300, 255, 255, 1700, 255, 255, 2200, 0, 0),
  hscale = g_curve(0, 0.6, 0.6, 300, 1.1, 1.1, 500, 1, 1) })
for i, speed in ipairs({ 28, 40, 55 }) do
  FX["g_timer_bubble_" .. i] = g_fx(9000, { stopflags = 3, motion = { type = 1 }, velocity = g_curve(0, speed, speed),
    color_a = g_curve(0, 0, 0, 300, 255, 255) })
end

-- The menu panel: a wooden plate with the menu and view buttons.
NODES.g_int_menu_main = g_group({ g_sprite("g_int_menu_plate", 0, 0, -1) }, 0, 0)
for _, b in ipairs({ { "g_menu", -36 }, { "g_view", 36 } }) do
  local name = b[1]
  for _, look in ipairs({ "n", "c", "p" }) do NODES[name .. "_" .. look] = g_sprite(name .. "_" .. look) end
  GUI[name] = { type = 1, name = name, width = 52, height = 52,
    normal_visual = name .. "_n", cover_visual = name .. "_c", pressed_visual = name .. "_p",
    normal_text = "nt_gui_none", cover_text = "nt_gui_none", pressed_text = "nt_gui_none", text = "",
    fx_normal_cover = "gui_hide", fx_cover_cover = "gui_show", fx_txt_normal_cover = "gui_stay", fx_txt_cover_cover = "gui_stay",
    fx_normal_uncover = "gui_show", fx_cover_uncover = "gui_hide", fx_txt_normal_uncover = "gui_stay", fx_txt_cover_uncover = "gui_stay",
    node_data = g_data(b[2], 0, 1) }
end
FX.g_int_menu_show = g_slide(900)
FX.g_int_menu_hide = g_slide(900)

-- The resources panel: one root per task type's look, its plate, the task's icon and its count.
for _, kind in ipairs({ "gold", "weapon", "crash", "object", "puzzle", "crystal", "shell" }) do
  NODES["g_int_res_main_" .. kind] = g_group({}, 0, 0)
end
NODES.g_int_res_back = g_sprite("g_int_res_back", 0, 0, 0)
for _, icon in ipairs({ "tile", "gem", "gold", "phoenix", "ehidden", "plant", "laureal", "extra", "crystal" }) do
  NODES["g_int_res_icon_" .. icon] = g_sprite("g_icon_" .. icon, -45, 0, 1)
end
NODES.g_int_res_icon_shell_1 = g_sprite("g_icon_shell", -45, 0, 1)
NODES.g_int_res_icon_completed = g_sprite("g_int_res_icon_completed", -26, 20, 3, "g_int_res_badge_app")
NODES.g_int_res_complete_effect = g_sprite("g_int_res_complete_effect", -45, 0, 0.5, "g_int_res_glow")
NODES.nt_g_int_res = g_text("nt_bold", 1, 30, 0, 2, g_ink)
NODES.nt_g_int_task_prize = g_text("nt_main", 1, 0, 0, 2, { 255, 255, 220, 90 })
NODES.sunduk_prize_effect1 = g_sprite("g_int_res_complete_effect", 0, 0, 0, "g_int_res_glow")
FX.g_int_res_show = g_slide(900)
FX.g_int_res_hide = g_slide(900)
FX.g_int_icon_gold_add = g_fx(260, { hscale = g_curve(0, 1, 1, 100, 1.25, 1.25, 260, 1, 1) })
FX.g_int_text_res_add = g_fx(260, { hscale = g_curve(0, 1, 1, 100, 1.15, 1.15, 260, 1, 1) })
FX.g_int_res_completed_text_app = g_fx(0, { color_a = g_curve(0, 0, 0, 400, 255, 255), hscale = g_curve(0, 1.6, 1.6, 400, 1, 1) })
FX.g_int_res_completed_text_dis = g_fx(0, { color_a = g_curve(0, 255, 255, 300, 0, 0) })
FX.g_int_res_badge_app = g_fx(0, { color_a = g_curve(0, 0, 0, 250, 255, 255), hscale = g_curve(0, 2, 2, 250, 0.9, 0.9, 400, 1, 1) })
FX.g_int_res_glow = g_fx(0, { color_a = g_curve(0, 0, 0, 200, 255, 255, 1400, 0, 0), hscale = g_curve(0, 0.5, 0.5, 1400, 1.8, 1.8),
  angle = { type = 2, data = { 0, 60, 60, 1400, 60, 60 } } })
FX.g_int_score_add_box = g_fx(1500, { motion = { type = 1 }, velocity = g_curve(0, 60, 60), color_a = g_curve(0, 255, 255, 1000, 255, 255, 1500, 0, 0) })

-- What flies to the resources panel.
for i = 1, 3 do NODES["s_tile_fly_" .. i] = g_sprite("s_tile_" .. i, 0, 0, 0) end
-- One a board gem skin (1 to 10), in its colour.
local gem_tints = { { 237, 187, 76 }, { 136, 202, 239 }, { 76, 187, 157 }, { 244, 236, 122 }, { 76, 156, 201 }, { 225, 142, 76 }, { 219, 161, 193 }, { 126, 128, 138 }, { 234, 238, 244 }, { 181, 145, 112 } }
for i, c in ipairs(gem_tints) do
  NODES["s_gem_fly_" .. i] = g_sprite("g_icon_gem", 0, 0, 0)
  NODES["s_gem_fly_" .. i].node_data.color = { 255, c[1], c[2], c[3] }
end
NODES.s_ehidden_fly = g_sprite("g_icon_ehidden", 0, 0, 0)
NODES.s_laureal_fly = g_sprite("g_icon_laureal", 0, 0, 0)
NODES.s_extra_fly = g_sprite("g_icon_extra", 0, 0, 0)
NODES.s_phoenix_fly = g_sprite("s_phoenix", 0, 0, 0)
NODES.s_plant_fly = g_sprite("ps_sparkle", 0, -10, 1)
NODES.s_crystal_fly_1 = g_sprite("s_crystal_1_3", 0, 0, 0)
NODES.s_crystal_fly_2 = g_sprite("s_crystal_2_3", 0, 0, 0)
NODES.s_gold_fly = g_sprite("s_coin", 0, 0, 0)
FX.g_fly_tile_main = g_flight(900)
FX.g_fly_res_main = g_flight(900)
FX.g_fly_res_main_fast = g_flight(1400)
FX.g_fly_phoenix_main = g_flight(700)
FX.g_fly_ehidden_main = g_flight(800)
FX.g_fly_res_start = g_hop(350)
FX.g_fly_ehidden_start = g_hop(500)
FX.g_fly_plant_start = g_hop(400)
FX.g_fly_crystal_start = g_hop(400)

-- The task cards: the card, its highlight and completed look, the progress bar and a kind's icon.
for i = 1, 4 do NODES["g_int_task_main_" .. i] = g_group({ g_sprite("g_int_task_back", 0, 0, -1) }, 0, 0) end
NODES.g_int_task_cover = g_sprite("g_int_task_cover", 0, 0, 3)
NODES.g_int_task_back_completed = g_sprite("g_int_task_back_completed", 0, 0, -0.5)
NODES.g_int_task_progress = g_sprite("g_int_task_progress", -23, 10, 2)
NODES.nt_g_int_task_desc = g_text("nt_small", 0, -26, -10, 2, g_ink, 104)
NODES.g_int_task_icon_completed = g_sprite("g_int_res_icon_completed", -42, 14, 3, "g_int_res_badge_app")
NODES.g_int_task_complete_effect = g_sprite("g_int_res_complete_effect", -58, 0, 0.5, "g_int_res_glow")
NODES.g_task_complete_effect = g_sprite("g_int_res_complete_effect", 0, 0, 0, "g_task_complete_glow")
for _, icon in ipairs({ "tile", "extra", "gem", "hero", "plant", "monolith", "chest", "phoenix", "stone", "bomb",
                        "meduza", "cloud", "animal" }) do
  NODES["g_int_task_icon_" .. icon] = g_sprite("g_icon_" .. icon, 0, 0, 1)
end
FX.g_int_task_show = g_slide(900)
FX.g_int_task_hide = g_slide(900)
FX.g_int_task_open = g_slide(700)
FX.g_int_task_cover = g_fx(0, { color_a = g_curve(0, 0, 0, 150, 255, 255) })
FX.g_int_task_uncover = g_fx(0, { color_a = g_curve(0, 255, 255, 150, 0, 0) })
FX.g_int_task_back_completed_app = g_fx(0, { color_a = g_curve(0, 0, 0, 400, 255, 255) })
FX.g_int_task_icon_dis = g_fx(0, { color_a = g_curve(0, 255, 255, 400, 90, 90) })
FX.g_task_complete_glow = g_fx(1400, { color_a = g_curve(0, 0, 0, 200, 255, 255, 1400, 0, 0), hscale = g_curve(0, 0.5, 0.5, 1400, 2, 2) })

texts.g_int_common = { coins_box = "+%1%" }
texts.g_int_task_desc = {
  task_tile_all_desc2 = "Break all gold tiles", task_tile_num_desc2 = "Break %1% gold tiles",
  task_laureal_all_desc2 = "Find all laurels", task_laureal_num_desc2 = "Find %1% laurels",
  task_gem_all_desc2 = "Collect all gems", task_gem_num_desc2 = "Collect %1% gems",
  task_object_star_all_desc2 = "Collect all stars", task_object_star_num_desc2 = "Collect %1% stars",
  task_plant_all_desc2 = "Pick all flowers", task_plant_num_desc2 = "Pick %1% flowers",
  task_monolith_all_desc2 = "Break all monoliths", task_monolith_num_desc2 = "Break %1% monoliths",
  task_chest_all_desc2 = "Open all chests", task_chest_num_desc2 = "Open %1% chests",
  task_phoenix_all_desc2 = "Free all phoenixes", task_phoenix_num_desc2 = "Free %1% phoenixes",
  task_stone_all_desc2 = "Crack all firestones", task_stone_num_desc2 = "Crack %1% firestones",
  task_bomb_all_desc2 = "Blow all bombs", task_bomb_num_desc2 = "Blow %1% bombs",
  task_meduza_all_desc2 = "Break all medusa stones", task_meduza_num_desc2 = "Break %1% medusa stones",
  task_cloud_all_desc2 = "Clear all clouds", task_cloud_num_desc2 = "Clear %1% clouds",
  task_weapon_all_desc2 = "Find the hidden hearts",
}
-- End of the in-level interface.

-- Minigames: art by tools/make_minigame_art; do not edit by hand.
TEXTURES.p_minigame = { file = "minigame/parts.png", group = "500" }
IMAGES.p_int_plaque = { tex = "p_minigame", x = 0, y = 0, w = 132, h = 104, hot_spot = { 66, 52 }, blend_mode = 2 }
IMAGES.p_int_plaque_tall = { tex = "p_minigame", x = 134, y = 0, w = 132, h = 132, hot_spot = { 66, 66 }, blend_mode = 2 }
IMAGES.p_menu_n = { tex = "p_minigame", x = 268, y = 0, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.p_help_n = { tex = "p_minigame", x = 342, y = 0, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.p_menu_c = { tex = "p_minigame", x = 416, y = 0, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.p_help_c = { tex = "p_minigame", x = 490, y = 0, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.p_menu_p = { tex = "p_minigame", x = 564, y = 0, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.p_help_p = { tex = "p_minigame", x = 638, y = 0, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.p_int_groove = { tex = "p_minigame", x = 712, y = 0, w = 100, h = 16, hot_spot = { 50, 8 }, blend_mode = 2 }
IMAGES.p_int_bar = { tex = "p_minigame", x = 814, y = 0, w = 92, h = 10, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.p_help_ring = { tex = "p_minigame", x = 0, y = 134, w = 120, h = 120, hot_spot = { 60, 60 }, blend_mode = 2 }
IMAGES.p_hint_ring = { tex = "p_minigame", x = 122, y = 134, w = 110, h = 110, hot_spot = { 55, 55 }, blend_mode = 2 }
IMAGES.p_sparkle = { tex = "p_minigame", x = 234, y = 134, w = 48, h = 48, hot_spot = { 24, 24 }, blend_mode = 2 }
IMAGES.p_burst_gold = { tex = "p_minigame", x = 284, y = 134, w = 160, h = 160, hot_spot = { 80, 80 }, blend_mode = 2 }
IMAGES.p_burst_blue = { tex = "p_minigame", x = 446, y = 134, w = 110, h = 110, hot_spot = { 55, 55 }, blend_mode = 2 }
IMAGES.p_tip_shade = { tex = "p_minigame", x = 558, y = 134, w = 16, h = 16, hot_spot = { 8, 8 }, blend_mode = 2 }
IMAGES.p_tip_card = { tex = "p_minigame", x = 0, y = 296, w = 560, h = 300, hot_spot = { 280, 150 }, blend_mode = 2 }
IMAGES.p_tray = { tex = "p_minigame", x = 0, y = 598, w = 620, h = 150, hot_spot = { 310, 75 }, blend_mode = 2 }
IMAGES.p_badge = { tex = "p_minigame", x = 622, y = 598, w = 92, h = 92, hot_spot = { 46, 46 }, blend_mode = 2 }
IMAGES.p_ispyh_1_part_01 = { tex = "p_minigame", x = 716, y = 598, w = 64, h = 40, hot_spot = { 32, 20 }, blend_mode = 2 }
IMAGES.p_ispyh_1_partsh_01 = { tex = "p_minigame", x = 782, y = 598, w = 64, h = 40, hot_spot = { 32, 20 }, blend_mode = 2 }
IMAGES.p_ispyh_1_part_02 = { tex = "p_minigame", x = 848, y = 598, w = 92, h = 45, hot_spot = { 46, 22 }, blend_mode = 2 }
IMAGES.p_ispyh_1_partsh_02 = { tex = "p_minigame", x = 0, y = 750, w = 92, h = 45, hot_spot = { 46, 22 }, blend_mode = 2 }
IMAGES.p_ispyh_1_part_03 = { tex = "p_minigame", x = 94, y = 750, w = 76, h = 86, hot_spot = { 38, 43 }, blend_mode = 2 }
IMAGES.p_ispyh_1_partsh_03 = { tex = "p_minigame", x = 172, y = 750, w = 76, h = 86, hot_spot = { 38, 43 }, blend_mode = 2 }
IMAGES.p_ispyh_1_part_04 = { tex = "p_minigame", x = 250, y = 750, w = 39, h = 55, hot_spot = { 19, 27 }, blend_mode = 2 }
IMAGES.p_ispyh_1_partsh_04 = { tex = "p_minigame", x = 291, y = 750, w = 39, h = 55, hot_spot = { 19, 27 }, blend_mode = 2 }
IMAGES.p_ispyh_1_part_05 = { tex = "p_minigame", x = 332, y = 750, w = 97, h = 38, hot_spot = { 48, 19 }, blend_mode = 2 }
IMAGES.p_ispyh_1_partsh_05 = { tex = "p_minigame", x = 431, y = 750, w = 97, h = 38, hot_spot = { 48, 19 }, blend_mode = 2 }
IMAGES.p_ispyh_1_int_full = { tex = "p_minigame", x = 530, y = 750, w = 120, h = 150, hot_spot = { 60, 75 }, blend_mode = 2 }
IMAGES.p_ispyd_1_painting = { tex = "p_minigame", x = 652, y = 750, w = 220, h = 120, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.p_ispyd_1_curtain = { tex = "p_minigame", x = 0, y = 902, w = 220, h = 120, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.p_ispyd_1_scrap_01 = { tex = "p_minigame", x = 222, y = 902, w = 118, h = 68, hot_spot = { 59, 34 }, blend_mode = 2 }
IMAGES.p_ispyd_1_scrap_02 = { tex = "p_minigame", x = 342, y = 902, w = 118, h = 68, hot_spot = { 59, 34 }, blend_mode = 2 }
IMAGES.p_ispyd_1_scrap_03 = { tex = "p_minigame", x = 462, y = 902, w = 118, h = 68, hot_spot = { 59, 34 }, blend_mode = 2 }
IMAGES.p_ispyd_1_scrap_04 = { tex = "p_minigame", x = 582, y = 902, w = 118, h = 68, hot_spot = { 59, 34 }, blend_mode = 2 }
IMAGES.p_ispyd_1_shell = { tex = "p_minigame", x = 702, y = 902, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
local function p_at(x, y, z, scale, colour)
  return { x = x or 0, y = y or 0, z = z or 0, angle = 0, hscale = scale or 1, vscale = scale or 1, color = colour or { 255, 255, 255, 255 } }
end
local function p_sprite(image, x, y, z, fx, scale) return { type = 1, image = image, fx = fx, node_data = p_at(x, y, z, scale) } end
local function p_group(children, x, y, z) return { type = 0, children = children, node_data = p_at(x, y, z) } end
local function p_text(font, text, x, y, colour, fx, max_width)
  return { type = 4, font = font, text = text, h_al = 1, v_al = 1, fx = fx, max_width = max_width,
    node_data = { x = x, y = y, z = 1, angle = 0, hscale = 1, vscale = 1, color = colour } }
end
local function p_curve(...) return { data = { ... } } end
local function p_fx(lifetime, t)
  t.stopflags = t.stopflags or 1
  t.lifetime = lifetime
  t.pos = t.pos or { -1000, -1000, -1000, -1000 }
  return t
end
-- A slide to the point given when played: quick, then settling.
local function p_slide(speed)
  return p_fx(3000, { stopflags = 3, motion = { type = 1 }, velocity = p_curve(0, speed, speed, 250, speed / 3, speed / 3, 600, 100, 100) })
end
local P_GOLD = { 255, 255, 214, 120 }
local P_INK = { 255, 96, 56, 22 }
local P_CREAM = { 255, 255, 246, 222 }

-- The frame's panels: the menu at the right edge, the help at the left with its charge bar (drawn
-- from its left end); their slides.
local function p_button(name, looks, w, h, x, y)
  GUI[name] = { type = 1, name = name, width = w, height = h,
    normal_visual = looks .. "_n", cover_visual = looks .. "_c", pressed_visual = looks .. "_p",
    normal_text = "nt_gui_none", cover_text = "nt_gui_none", pressed_text = "nt_gui_none", text = "",
    fx_normal_cover = "gui_hide", fx_cover_cover = "gui_show", fx_txt_normal_cover = "gui_stay", fx_txt_cover_cover = "gui_stay",
    fx_normal_uncover = "gui_show", fx_cover_uncover = "gui_hide", fx_txt_normal_uncover = "gui_stay", fx_txt_cover_uncover = "gui_stay",
    cover_sound = "menu_cover", up_sound = "menu_click", node_data = p_at(x, y, 2) }
  for _, s in ipairs({ "n", "c", "p" }) do NODES[looks .. "_" .. s] = p_sprite(looks .. "_" .. s) end
end
NODES.p_int_menu_main = p_group({ "p_int_menu_plaque" }, 958, 860)
NODES.p_int_menu_plaque = p_sprite("p_int_plaque", 0, 0, 0)
p_button("p_menu", "p_menu", 64, 64, 0, -2)
p_button("p_tip", "p_menu", 64, 64, 0, -2)
NODES.p_int_help_main = p_group({ "p_int_help_plaque" }, 70, 860)
NODES.p_int_help_plaque = p_sprite("p_int_plaque_tall", 0, 0, 0)
p_button("p_help", "p_help", 64, 64, 0, -14)
NODES.p_int_button_help_loading_1 = p_sprite("p_int_groove", 0, 32, 1)
NODES.p_int_button_help_loading_2 = p_sprite("p_int_bar", -46, 27, 2)
NODES.p_int_help_ready = p_sprite("p_help_ring", 0, 0, 0)
FX.p_int_help_ready = p_fx(900, { color_a = p_curve(0, 255, 255, 900, 0, 0), hscale = p_curve(0, 0.6, 0.6, 900, 1.6, 1.6),
  vscale = p_curve(0, 0.6, 0.6, 900, 1.6, 1.6) })
FX.p_menu_show = p_slide(900)
FX.p_menu_hide = p_slide(900)
FX.p_help_show = p_slide(900)
FX.p_help_hide = p_slide(900)

-- The tip: a shade over the map and the minigame's card, dropping in and out.
NODES.p_int_tip_win_dark = p_sprite("p_tip_shade", 512, 384, 0, nil, 100)
FX.p_tip_app = p_fx(300, { stopflags = 0, color_a = p_curve(0, 0, 0, 300, 255, 255) })
FX.p_tip_dis = p_fx(300, { stopflags = 0, color_a = p_curve(0, 255, 255, 300, 0, 0) })
FX.a30_win_app = p_fx(350, { stopflags = 0, color_a = p_curve(0, 0, 0, 200, 255, 255),
  hscale = p_curve(0, 0.7, 0.7, 250, 1.05, 1.05, 350, 1, 1), vscale = p_curve(0, 0.7, 0.7, 250, 1.05, 1.05, 350, 1, 1) })
FX.a30_win_dis = p_fx(300, { stopflags = 0, color_a = p_curve(0, 255, 255, 300, 0, 0),
  hscale = p_curve(0, 1, 1, 300, 0.85, 0.85), vscale = p_curve(0, 1, 1, 300, 0.85, 0.85) })
local function p_tip(name, title, body)
  NODES[name] = p_group({ name .. "_card", name .. "_title", name .. "_body", name .. "_click" }, 512, 360, 0)
  NODES[name .. "_card"] = p_sprite("p_tip_card", 0, 0, 0)
  NODES[name .. "_title"] = p_text("nt_title", title, 0, -92, P_GOLD)
  NODES[name .. "_body"] = p_text("nt_main", body, 0, 4, P_INK, nil, 470)
  NODES[name .. "_click"] = p_text("nt_small", "Click to play", 0, 104, { 255, 150, 90, 40 })
end
p_tip("p_ispyh_1_tip", "The lost lantern", "Its five parts lie hidden about the land. Scroll the map at its edges and click each part you find.")
p_tip("p_ispyd_1_tip", "The hidden painting", "Find the four scraps of the painting on the map: each one you bring lowers the curtain.")
p_tip("p_diff_1_tip", "Look closely", "Search the land at your ease. When you are done, the menu lets you finish or leave.")

-- The start, the win text and the prompt.
NODES.nt_p_start = p_text("nt_title", "Find the hidden objects!", 512, 300, P_GOLD, "p_start_text")
-- An effect sets a node's whole colour: the texts' tints are given again as its curves.
local function p_tint(t, c)
  t.color_r, t.color_g, t.color_b = p_curve(0, c[2], c[2]), p_curve(0, c[3], c[3]), p_curve(0, c[4], c[4])
  return t
end
FX.p_start_text = p_fx(2200, { color_a = p_curve(0, 0, 0, 300, 255, 255, 1600, 255, 255, 2200, 0, 0),
  hscale = p_curve(0, 0.6, 0.6, 300, 1.05, 1.05, 2200, 1.15, 1.15), vscale = p_curve(0, 0.6, 0.6, 300, 1.05, 1.05, 2200, 1.15, 1.15) })
NODES.nt_p_win_text = p_text("nt_title", "Well done!", 512, 330, P_GOLD)
-- The prompt stands on a shade of its own, laid twice: the map under it may be pale grass.
NODES.n_p_win_continue = p_group({ "n_p_win_continue_shade", "n_p_win_continue_shade", "nt_p_win_continue" }, 512, 404, 1)
NODES.n_p_win_continue_shade = { type = 1, image = "p_tip_shade", node_data = { x = 0, y = 0, z = 0, angle = 0, hscale = 15, vscale = 2.6,
  color = { 255, 255, 255, 255 } } }
NODES.nt_p_win_continue = p_text("nt_bold", "Click to continue", 0, -1, P_CREAM)
FX.p_win_text = p_fx(600, { stopflags = 0, color_a = p_curve(0, 0, 0, 300, 255, 255),
  hscale = p_curve(0, 2, 2, 350, 0.92, 0.92, 600, 1, 1), vscale = p_curve(0, 2, 2, 350, 0.92, 0.92, 600, 1, 1) })
FX.p_win_continue = p_fx(1600, { stopflags = 0, restarts = 1000000, color_a = p_curve(0, 190, 190, 800, 255, 255, 1600, 190, 190) })
p_tint(FX.p_start_text, P_GOLD)
p_tint(FX.p_win_text, P_GOLD)
p_tint(FX.p_win_continue, P_CREAM)

-- The hidden-object tray at the foot, its counter, the parts' flights and the completion.
NODES.p_int_ispy_main = p_group({ "p_int_ispy_tray", "p_int_ispy_badge" }, 512, 880)
NODES.p_int_ispy_tray = p_sprite("p_tray", 0, 0, -2)
NODES.p_int_ispy_badge = p_sprite("p_badge", 250, 0, -1)
NODES.nt_p_ispyh_int_num = p_text("nt_title", "0", 250, -4, P_GOLD)
FX.p_ispy_int_main_show = p_slide(800)
FX.p_ispy_int_main_hide = p_slide(800)
NODES.p_ispy_collect_fly = p_group({ "p_ispy_fly_glow" }, 0, 0, 5)
NODES.p_ispy_fly_glow = p_sprite("p_sparkle", 0, 0, -0.5, "p_ispy_fly_glow", 1.6)
FX.p_ispy_fly_glow = p_fx(600, { stopflags = 0, restarts = 1000000, angle = p_curve(0, 0, 0, 600, 90, 90),
  color_a = p_curve(0, 160, 160, 300, 255, 255, 600, 160, 160) })
FX.p_ispy_collect_fly_left = p_fx(3000, { stopflags = 2, motion = { type = 1 }, velocity = p_curve(0, 200, 200, 400, 650, 650) })
FX.p_ispy_collect_fly_right = p_fx(3000, { stopflags = 2, motion = { type = 1 }, velocity = p_curve(0, 200, 200, 400, 650, 650) })
FX.p_ispy_collect_dis = p_fx(350, { stopflags = 0, color_a = p_curve(0, 255, 255, 350, 0, 0),
  hscale = p_curve(0, 0.5, 0.5, 350, 0.9, 0.9), vscale = p_curve(0, 0.5, 0.5, 350, 0.9, 0.9) })
FX.p_ispy_d_collect_dis = FX.p_ispy_collect_dis
FX.p_ispy_collect_part_dis = p_fx(500, { stopflags = 0, color_a = p_curve(0, 255, 255, 500, 0, 0),
  hscale = p_curve(0, 1, 1, 200, 1.25, 1.25, 500, 0.6, 0.6), vscale = p_curve(0, 1, 1, 200, 1.25, 1.25, 500, 0.6, 0.6) })
NODES.p_ispy_d_collect_fx = p_sprite("p_burst_blue", 0, 0, 6)
FX.p_ispy_d_collect_fx = p_fx(700, { color_a = p_curve(0, 255, 255, 700, 0, 0), hscale = p_curve(0, 0.4, 0.4, 700, 1.5, 1.5),
  vscale = p_curve(0, 0.4, 0.4, 700, 1.5, 1.5), angle = p_curve(0, 0, 0, 700, 60, 60) })
NODES.p_int_ispy_complete_fx = p_sprite("p_burst_gold", 0, 0, 6)
FX.p_int_ispy_complete_fx = p_fx(1400, { color_a = p_curve(0, 0, 0, 200, 255, 255, 1400, 0, 0),
  hscale = p_curve(0, 0.5, 0.5, 1400, 2.4, 2.4), vscale = p_curve(0, 0.5, 0.5, 1400, 2.4, 2.4), angle = p_curve(0, 0, 0, 1400, 45, 45) })
FX.p_ispy_complete_object_app = p_fx(700, { stopflags = 0, color_a = p_curve(0, 0, 0, 300, 255, 255),
  hscale = p_curve(0, 0.3, 0.3, 450, 1.2, 1.2, 700, 1, 1), vscale = p_curve(0, 0.3, 0.3, 450, 1.2, 1.2, 700, 1, 1) })
FX.p_ispy_d_complete_shadow_dis = p_fx(600, { stopflags = 0, color_a = p_curve(0, 255, 255, 600, 0, 0) })
FX.p_ispyd_shell_app = p_fx(800, { stopflags = 0, color_a = p_curve(0, 0, 0, 300, 255, 255),
  hscale = p_curve(0, 0.2, 0.2, 500, 1.3, 1.3, 800, 1, 1), vscale = p_curve(0, 0.2, 0.2, 500, 1.3, 1.3, 800, 1, 1) })
FX.p_ispy_complete_num_dis = p_fx(400, { stopflags = 0, color_a = p_curve(0, 255, 255, 400, 0, 0) })
NODES.p_ispy_hint = p_sprite("p_hint_ring", 0, 0, 7, "p_ispy_hint_pulse")
FX.p_ispy_hint_pulse = p_fx(700, { stopflags = 0, restarts = 1000000, color_a = p_curve(0, 255, 255, 700, 120, 120),
  hscale = p_curve(0, 1.2, 1.2, 350, 0.85, 0.85, 700, 1.2, 1.2), vscale = p_curve(0, 1.2, 1.2, 350, 0.85, 0.85, 700, 1.2, 1.2) })

-- "p_ispyh_1": the lantern's parts on the tray (each with its shadow), the parts as items on the
-- land, and the whole lantern.
NODES.p_ispyh_1_part_01 = p_sprite("p_ispyh_1_part_01", 0, 0, 1)
NODES.p_ispyh_1_partsh_01 = p_sprite("p_ispyh_1_partsh_01", 0, 0, 0)
NODES.p_ispyh_1_ispy_01 = p_sprite("p_ispyh_1_part_01", 420, 470, -50, nil, 0.75)
NODES.p_ispyh_1_part_02 = p_sprite("p_ispyh_1_part_02", 0, 0, 1)
NODES.p_ispyh_1_partsh_02 = p_sprite("p_ispyh_1_partsh_02", 0, 0, 0)
NODES.p_ispyh_1_ispy_02 = p_sprite("p_ispyh_1_part_02", 700, 420, -50, nil, 0.75)
NODES.p_ispyh_1_part_03 = p_sprite("p_ispyh_1_part_03", 0, 0, 1)
NODES.p_ispyh_1_partsh_03 = p_sprite("p_ispyh_1_partsh_03", 0, 0, 0)
NODES.p_ispyh_1_ispy_03 = p_sprite("p_ispyh_1_part_03", 1010, 520, -50, nil, 0.75)
NODES.p_ispyh_1_part_04 = p_sprite("p_ispyh_1_part_04", 0, 0, 1)
NODES.p_ispyh_1_partsh_04 = p_sprite("p_ispyh_1_partsh_04", 0, 0, 0)
NODES.p_ispyh_1_ispy_04 = p_sprite("p_ispyh_1_part_04", 2250, 450, -50, nil, 0.75)
NODES.p_ispyh_1_part_05 = p_sprite("p_ispyh_1_part_05", 0, 0, 1)
NODES.p_ispyh_1_partsh_05 = p_sprite("p_ispyh_1_partsh_05", 0, 0, 0)
NODES.p_ispyh_1_ispy_05 = p_sprite("p_ispyh_1_part_05", 2700, 520, -50, nil, 0.75)
NODES.p_ispyh_1_int_full = p_sprite("p_ispyh_1_int_full", 0, 0, 3)
-- "p_ispyd_1": the painting under its curtain, its scraps flying and on the land, the shell.
NODES.p_ispyd_1_int_full = p_sprite("p_ispyd_1_curtain", 0, 0, 1)
NODES.p_ispyd_1_int_shadow = p_sprite("p_ispyd_1_painting", 0, 0, 0)
NODES.p_ispyd_1_int_01 = p_sprite("p_ispyd_1_scrap_01", 0, 0, 1)
NODES.p_ispyd_1_ispy_01 = p_sprite("p_ispyd_1_scrap_01", 560, 500, -50, nil, 0.75)
NODES.p_ispyd_1_int_02 = p_sprite("p_ispyd_1_scrap_02", 0, 0, 1)
NODES.p_ispyd_1_ispy_02 = p_sprite("p_ispyd_1_scrap_02", 880, 430, -50, nil, 0.75)
NODES.p_ispyd_1_int_03 = p_sprite("p_ispyd_1_scrap_03", 0, 0, 1)
NODES.p_ispyd_1_ispy_03 = p_sprite("p_ispyd_1_scrap_03", 1900, 500, -50, nil, 0.75)
NODES.p_ispyd_1_int_04 = p_sprite("p_ispyd_1_scrap_04", 0, 0, 1)
NODES.p_ispyd_1_ispy_04 = p_sprite("p_ispyd_1_scrap_04", 2450, 430, -50, nil, 0.75)
NODES.p_ispyd_1_shell = p_sprite("p_ispyd_1_shell", 0, 0, 4)

SOUNDS.music_minigame = { "sounds/music_minigame.xm", 2, true, 80 }
for _, s in ipairs({ "p_start", "m_reel", "p_solve_ready", "p_finish", "p_ispy_collect_start", "p_ispy_d_collect_start",
                     "p_ispy_collect_fly", "p_ispy_collect_place", "p_ispy_hint" }) do
  SOUNDS[s] = { "sounds/minigame/" .. s .. ".wav", 0, false, 90 }
end

-- Window 28, the minigame pause menu: four choices on the tall scroll.
NODES.a28_title = { type = 4, font = "nt_title", text = "Paused", h_al = 1, v_al = 1,
  node_data = { x = 0, y = -190, z = 0.2, angle = 0, hscale = 1, vscale = 1, color = P_GOLD } }
local function a28_button(name, text, y)
  local t = "nt_win_button_dark"
  GUI[name] = { type = 1, name = name, width = 300, height = 50,
    normal_visual = "win_button_wide_normal", cover_visual = "win_button_wide_cover", pressed_visual = "win_button_wide_pressed",
    normal_text = t, cover_text = t, pressed_text = t, text = text,
    fx_normal_cover = "gui_hide", fx_cover_cover = "gui_show", fx_txt_normal_cover = "gui_stay", fx_txt_cover_cover = "gui_show_bounce",
    fx_normal_uncover = "gui_show", fx_cover_uncover = "gui_hide", fx_txt_normal_uncover = "gui_stay", fx_txt_cover_uncover = "gui_stay",
    cover_sound = "menu_cover", up_sound = "menu_click", node_data = p_at(0, y, 1) }
  return name
end
GUI.a28_pmenu = { type = 6, name = "a28_pmenu", node_data = p_at(0, 0, 1),
  a28_button("a28_con", "Continue", -90), a28_button("a28_help", "Tip", -10),
  a28_button("a28_abort", "Give up", 70), a28_button("a28_solve", "Solve", 150) }
-- End of minigames.

-- Level editor: art by tools/make_editor_art; do not edit by hand.
TEXTURES.e_back = { file = "editor/back.png", group = "e" }
TEXTURES.e_board = { file = "editor/board.png", group = "e" }
TEXTURES.e_open_back = { file = "editor/open_back.png", group = "e" }
TEXTURES.e_icons = { file = "editor/icons.png", group = "e" }
TEXTURES.e_ui = { file = "editor/ui.png", group = "e" }
IMAGES.e_back = { tex = "e_back", x = 0, y = 0, w = 1366, h = 768, hot_spot = { 683, 384 }, blend_mode = 2 }
IMAGES.e_open_back = { tex = "e_open_back", x = 0, y = 0, w = 1366, h = 768, hot_spot = { 683, 384 }, blend_mode = 2 }
IMAGES.e_gfback = { tex = "e_board", x = 0, y = 0, w = 944, h = 722, hot_spot = { 470, 358 }, blend_mode = 2 }
IMAGES.e_g_blackchip_0 = { tex = "e_icons", x = 0, y = 0, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_blackchip_1 = { tex = "e_icons", x = 72, y = 0, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_blackchip_10 = { tex = "e_icons", x = 144, y = 0, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_blackchip_2 = { tex = "e_icons", x = 216, y = 0, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_blackchip_3 = { tex = "e_icons", x = 288, y = 0, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_blackchip_4 = { tex = "e_icons", x = 360, y = 0, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_blackchip_5 = { tex = "e_icons", x = 432, y = 0, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_blackchip_6 = { tex = "e_icons", x = 504, y = 0, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_blackchip_7 = { tex = "e_icons", x = 576, y = 0, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_blackchip_8 = { tex = "e_icons", x = 648, y = 0, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_blackchip_9 = { tex = "e_icons", x = 720, y = 0, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_bomb = { tex = "e_icons", x = 792, y = 0, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_border_0_1 = { tex = "e_icons", x = 864, y = 0, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_border_0_2 = { tex = "e_icons", x = 936, y = 0, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_border_0_3 = { tex = "e_icons", x = 0, y = 72, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_border_0_4 = { tex = "e_icons", x = 72, y = 72, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_border_0_5 = { tex = "e_icons", x = 144, y = 72, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_border_0_6 = { tex = "e_icons", x = 216, y = 72, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_border_1_1 = { tex = "e_icons", x = 288, y = 72, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_border_1_2 = { tex = "e_icons", x = 360, y = 72, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_border_1_3 = { tex = "e_icons", x = 432, y = 72, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_border_1_4 = { tex = "e_icons", x = 504, y = 72, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_border_1_5 = { tex = "e_icons", x = 576, y = 72, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_border_1_6 = { tex = "e_icons", x = 648, y = 72, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_border_2_1 = { tex = "e_icons", x = 720, y = 72, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_border_2_2 = { tex = "e_icons", x = 792, y = 72, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_border_2_3 = { tex = "e_icons", x = 864, y = 72, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_border_2_4 = { tex = "e_icons", x = 936, y = 72, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_border_2_5 = { tex = "e_icons", x = 0, y = 144, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_border_2_6 = { tex = "e_icons", x = 72, y = 144, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_border_3_1 = { tex = "e_icons", x = 144, y = 144, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_border_3_2 = { tex = "e_icons", x = 216, y = 144, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_border_3_3 = { tex = "e_icons", x = 288, y = 144, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_border_3_4 = { tex = "e_icons", x = 360, y = 144, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_border_3_5 = { tex = "e_icons", x = 432, y = 144, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_border_3_6 = { tex = "e_icons", x = 504, y = 144, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_cell = { tex = "e_icons", x = 576, y = 144, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_cellapp = { tex = "e_icons", x = 648, y = 144, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_celldel = { tex = "e_icons", x = 720, y = 144, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_chest_0 = { tex = "e_icons", x = 792, y = 144, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_chest_1 = { tex = "e_icons", x = 864, y = 144, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_chest_2 = { tex = "e_icons", x = 936, y = 144, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_chest_3 = { tex = "e_icons", x = 0, y = 216, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_chip_0 = { tex = "e_icons", x = 72, y = 216, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_chip_1 = { tex = "e_icons", x = 144, y = 216, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_chip_10 = { tex = "e_icons", x = 216, y = 216, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_chip_2 = { tex = "e_icons", x = 288, y = 216, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_chip_3 = { tex = "e_icons", x = 360, y = 216, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_chip_4 = { tex = "e_icons", x = 432, y = 216, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_chip_5 = { tex = "e_icons", x = 504, y = 216, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_chip_6 = { tex = "e_icons", x = 576, y = 216, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_chip_7 = { tex = "e_icons", x = 648, y = 216, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_chip_8 = { tex = "e_icons", x = 720, y = 216, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_chip_9 = { tex = "e_icons", x = 792, y = 216, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_cloud = { tex = "e_icons", x = 864, y = 216, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_coin = { tex = "e_icons", x = 936, y = 216, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_crystal = { tex = "e_icons", x = 0, y = 288, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_door_0 = { tex = "e_icons", x = 72, y = 288, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_door_1 = { tex = "e_icons", x = 144, y = 288, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_door_2 = { tex = "e_icons", x = 216, y = 288, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_door_3 = { tex = "e_icons", x = 288, y = 288, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_door_4 = { tex = "e_icons", x = 360, y = 288, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_ehidden = { tex = "e_icons", x = 432, y = 288, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_empty = { tex = "e_icons", x = 504, y = 288, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_etile = { tex = "e_icons", x = 576, y = 288, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_extra = { tex = "e_icons", x = 648, y = 288, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_eye = { tex = "e_icons", x = 720, y = 288, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_firestone = { tex = "e_icons", x = 792, y = 288, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_gem_0 = { tex = "e_icons", x = 864, y = 288, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_gem_1 = { tex = "e_icons", x = 936, y = 288, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_gem_10 = { tex = "e_icons", x = 0, y = 360, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_gem_2 = { tex = "e_icons", x = 72, y = 360, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_gem_3 = { tex = "e_icons", x = 144, y = 360, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_gem_4 = { tex = "e_icons", x = 216, y = 360, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_gem_5 = { tex = "e_icons", x = 288, y = 360, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_gem_6 = { tex = "e_icons", x = 360, y = 360, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_gem_7 = { tex = "e_icons", x = 432, y = 360, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_gem_8 = { tex = "e_icons", x = 504, y = 360, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_gem_9 = { tex = "e_icons", x = 576, y = 360, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_key_0 = { tex = "e_icons", x = 648, y = 360, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_key_1 = { tex = "e_icons", x = 720, y = 360, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_key_10 = { tex = "e_icons", x = 792, y = 360, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_key_2 = { tex = "e_icons", x = 864, y = 360, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_key_3 = { tex = "e_icons", x = 936, y = 360, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_key_4 = { tex = "e_icons", x = 0, y = 432, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_key_5 = { tex = "e_icons", x = 72, y = 432, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_key_6 = { tex = "e_icons", x = 144, y = 432, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_key_7 = { tex = "e_icons", x = 216, y = 432, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_key_8 = { tex = "e_icons", x = 288, y = 432, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_key_9 = { tex = "e_icons", x = 360, y = 432, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_laureal = { tex = "e_icons", x = 432, y = 432, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_lightning_0 = { tex = "e_icons", x = 504, y = 432, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_lightning_1 = { tex = "e_icons", x = 576, y = 432, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_lightning_10 = { tex = "e_icons", x = 648, y = 432, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_lightning_2 = { tex = "e_icons", x = 720, y = 432, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_lightning_3 = { tex = "e_icons", x = 792, y = 432, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_lightning_4 = { tex = "e_icons", x = 864, y = 432, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_lightning_5 = { tex = "e_icons", x = 936, y = 432, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_lightning_6 = { tex = "e_icons", x = 0, y = 504, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_lightning_7 = { tex = "e_icons", x = 72, y = 504, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_lightning_8 = { tex = "e_icons", x = 144, y = 504, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_lightning_9 = { tex = "e_icons", x = 216, y = 504, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_megabomb = { tex = "e_icons", x = 288, y = 504, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_mono_0_0 = { tex = "e_icons", x = 360, y = 504, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_mono_0_1 = { tex = "e_icons", x = 432, y = 504, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_mono_0_2 = { tex = "e_icons", x = 504, y = 504, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_mono_0_3 = { tex = "e_icons", x = 576, y = 504, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_mono_1_0 = { tex = "e_icons", x = 648, y = 504, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_mono_1_1 = { tex = "e_icons", x = 720, y = 504, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_mono_1_2 = { tex = "e_icons", x = 792, y = 504, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_mono_1_3 = { tex = "e_icons", x = 864, y = 504, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_mono_2_0 = { tex = "e_icons", x = 936, y = 504, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_mono_2_1 = { tex = "e_icons", x = 0, y = 576, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_mono_2_2 = { tex = "e_icons", x = 72, y = 576, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_mono_2_3 = { tex = "e_icons", x = 144, y = 576, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_mono_3_0 = { tex = "e_icons", x = 216, y = 576, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_mono_3_1 = { tex = "e_icons", x = 288, y = 576, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_mono_3_2 = { tex = "e_icons", x = 360, y = 576, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_mono_3_3 = { tex = "e_icons", x = 432, y = 576, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_mono_4_0 = { tex = "e_icons", x = 504, y = 576, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_mono_4_1 = { tex = "e_icons", x = 576, y = 576, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_mono_4_2 = { tex = "e_icons", x = 648, y = 576, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_mono_4_3 = { tex = "e_icons", x = 720, y = 576, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_mono_5_0 = { tex = "e_icons", x = 792, y = 576, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_mono_5_1 = { tex = "e_icons", x = 864, y = 576, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_mono_5_2 = { tex = "e_icons", x = 936, y = 576, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_mono_5_3 = { tex = "e_icons", x = 0, y = 648, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_monomedusa = { tex = "e_icons", x = 72, y = 648, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_monomega = { tex = "e_icons", x = 144, y = 648, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_monosign_0 = { tex = "e_icons", x = 216, y = 648, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_monosign_1 = { tex = "e_icons", x = 288, y = 648, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_monosign_10 = { tex = "e_icons", x = 360, y = 648, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_monosign_2 = { tex = "e_icons", x = 432, y = 648, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_monosign_3 = { tex = "e_icons", x = 504, y = 648, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_monosign_4 = { tex = "e_icons", x = 576, y = 648, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_monosign_5 = { tex = "e_icons", x = 648, y = 648, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_monosign_6 = { tex = "e_icons", x = 720, y = 648, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_monosign_7 = { tex = "e_icons", x = 792, y = 648, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_monosign_8 = { tex = "e_icons", x = 864, y = 648, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_monosign_9 = { tex = "e_icons", x = 936, y = 648, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_phoenix = { tex = "e_icons", x = 0, y = 720, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_plant = { tex = "e_icons", x = 72, y = 720, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_rope_0 = { tex = "e_icons", x = 144, y = 720, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_rope_1 = { tex = "e_icons", x = 216, y = 720, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_rope_2 = { tex = "e_icons", x = 288, y = 720, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_shell = { tex = "e_icons", x = 360, y = 720, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_sign_0 = { tex = "e_icons", x = 432, y = 720, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_sign_1 = { tex = "e_icons", x = 504, y = 720, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_sign_10 = { tex = "e_icons", x = 576, y = 720, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_sign_2 = { tex = "e_icons", x = 648, y = 720, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_sign_3 = { tex = "e_icons", x = 720, y = 720, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_sign_4 = { tex = "e_icons", x = 792, y = 720, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_sign_5 = { tex = "e_icons", x = 864, y = 720, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_sign_6 = { tex = "e_icons", x = 936, y = 720, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_sign_7 = { tex = "e_icons", x = 0, y = 792, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_sign_8 = { tex = "e_icons", x = 72, y = 792, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_sign_9 = { tex = "e_icons", x = 144, y = 792, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_stoneel_0 = { tex = "e_icons", x = 216, y = 792, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_stoneel_1 = { tex = "e_icons", x = 288, y = 792, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_stoneel_10 = { tex = "e_icons", x = 360, y = 792, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_stoneel_2 = { tex = "e_icons", x = 432, y = 792, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_stoneel_3 = { tex = "e_icons", x = 504, y = 792, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_stoneel_4 = { tex = "e_icons", x = 576, y = 792, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_stoneel_5 = { tex = "e_icons", x = 648, y = 792, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_stoneel_6 = { tex = "e_icons", x = 720, y = 792, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_stoneel_7 = { tex = "e_icons", x = 792, y = 792, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_stoneel_8 = { tex = "e_icons", x = 864, y = 792, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_stoneel_9 = { tex = "e_icons", x = 936, y = 792, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_swordmedusa = { tex = "e_icons", x = 0, y = 864, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_tile = { tex = "e_icons", x = 72, y = 864, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_trans = { tex = "e_icons", x = 144, y = 864, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_g_wings = { tex = "e_icons", x = 216, y = 864, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.e_but_kit_face = { tex = "e_ui", x = 0, y = 0, w = 38, h = 38, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.e_but_kit_cover = { tex = "e_ui", x = 40, y = 0, w = 38, h = 38, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.e_but_kit_select = { tex = "e_ui", x = 80, y = 0, w = 38, h = 38, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.e_but_kit_mark = { tex = "e_ui", x = 120, y = 0, w = 38, h = 38, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.e_but_kit_block = { tex = "e_ui", x = 160, y = 0, w = 38, h = 38, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.e_but_kit_blockup = { tex = "e_ui", x = 200, y = 0, w = 38, h = 38, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.e_but_el_face = { tex = "e_ui", x = 240, y = 0, w = 38, h = 38, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.e_but_el_cover = { tex = "e_ui", x = 280, y = 0, w = 38, h = 38, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.e_but_el_select = { tex = "e_ui", x = 320, y = 0, w = 38, h = 38, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.e_but_el_mark = { tex = "e_ui", x = 360, y = 0, w = 38, h = 38, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.e_but_el_block = { tex = "e_ui", x = 400, y = 0, w = 38, h = 38, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.e_but_el_blockup = { tex = "e_ui", x = 440, y = 0, w = 38, h = 38, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.e_but_tool_face = { tex = "e_ui", x = 0, y = 40, w = 50, h = 32, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.e_but_tool_cover = { tex = "e_ui", x = 52, y = 40, w = 50, h = 32, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.e_but_tool_select = { tex = "e_ui", x = 104, y = 40, w = 50, h = 32, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.e_but_tool_mark = { tex = "e_ui", x = 156, y = 40, w = 50, h = 32, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.e_but_tool_block = { tex = "e_ui", x = 208, y = 40, w = 50, h = 32, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.e_but_tool_blockup = { tex = "e_ui", x = 260, y = 40, w = 50, h = 32, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.e_but_small_face = { tex = "e_ui", x = 312, y = 40, w = 30, h = 28, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.e_but_small_cover = { tex = "e_ui", x = 344, y = 40, w = 30, h = 28, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.e_but_small_select = { tex = "e_ui", x = 376, y = 40, w = 30, h = 28, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.e_but_small_mark = { tex = "e_ui", x = 408, y = 40, w = 30, h = 28, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.e_but_small_block = { tex = "e_ui", x = 440, y = 40, w = 30, h = 28, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.e_but_small_blockup = { tex = "e_ui", x = 472, y = 40, w = 30, h = 28, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.e_but_list_face = { tex = "e_ui", x = 0, y = 74, w = 30, h = 24, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.e_but_list_cover = { tex = "e_ui", x = 32, y = 74, w = 30, h = 24, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.e_but_list_select = { tex = "e_ui", x = 64, y = 74, w = 30, h = 24, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.e_but_list_mark = { tex = "e_ui", x = 96, y = 74, w = 30, h = 24, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.e_but_list_block = { tex = "e_ui", x = 128, y = 74, w = 30, h = 24, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.e_but_list_blockup = { tex = "e_ui", x = 160, y = 74, w = 30, h = 24, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.e_but_value_face = { tex = "e_ui", x = 192, y = 74, w = 50, h = 26, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.e_but_value_cover = { tex = "e_ui", x = 244, y = 74, w = 50, h = 26, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.e_but_value_select = { tex = "e_ui", x = 296, y = 74, w = 50, h = 26, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.e_but_value_mark = { tex = "e_ui", x = 348, y = 74, w = 50, h = 26, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.e_but_value_block = { tex = "e_ui", x = 400, y = 74, w = 50, h = 26, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.e_but_value_blockup = { tex = "e_ui", x = 452, y = 74, w = 50, h = 26, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.e_but_open_face = { tex = "e_ui", x = 0, y = 102, w = 100, h = 20, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.e_but_open_cover = { tex = "e_ui", x = 102, y = 102, w = 100, h = 20, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.e_but_open_select = { tex = "e_ui", x = 204, y = 102, w = 100, h = 20, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.e_but_open_mark = { tex = "e_ui", x = 306, y = 102, w = 100, h = 20, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.e_but_open_block = { tex = "e_ui", x = 408, y = 102, w = 100, h = 20, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.e_but_open_blockup = { tex = "e_ui", x = 0, y = 124, w = 100, h = 20, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.e_but_shell_face = { tex = "e_ui", x = 102, y = 124, w = 20, h = 20, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.e_but_shell_cover = { tex = "e_ui", x = 124, y = 124, w = 20, h = 20, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.e_but_shell_select = { tex = "e_ui", x = 146, y = 124, w = 20, h = 20, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.e_but_shell_mark = { tex = "e_ui", x = 168, y = 124, w = 20, h = 20, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.e_but_shell_block = { tex = "e_ui", x = 190, y = 124, w = 20, h = 20, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.e_but_shell_blockup = { tex = "e_ui", x = 212, y = 124, w = 20, h = 20, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.e_sym_cells = { tex = "e_ui", x = 234, y = 124, w = 30, h = 26, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.e_sym_tiles = { tex = "e_ui", x = 266, y = 124, w = 30, h = 26, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.e_sym_pieces = { tex = "e_ui", x = 298, y = 124, w = 30, h = 26, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.e_sym_top = { tex = "e_ui", x = 330, y = 124, w = 30, h = 26, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.e_sym_empty = { tex = "e_ui", x = 362, y = 124, w = 30, h = 26, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.e_sym_all = { tex = "e_ui", x = 394, y = 124, w = 30, h = 26, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.e_sym_exit = { tex = "e_ui", x = 426, y = 124, w = 30, h = 26, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.e_sym_save = { tex = "e_ui", x = 458, y = 124, w = 30, h = 26, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.e_sym_open = { tex = "e_ui", x = 0, y = 152, w = 30, h = 26, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.e_cursor_gf = { tex = "e_ui", x = 32, y = 152, w = 76, h = 66, hot_spot = { 38, 33 }, blend_mode = 2 }
IMAGES.e_bar_el_wait = { tex = "e_ui", x = 110, y = 152, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
local function e_data(x, y, s, a) return { x = x or 0, y = y or 0, z = 0, angle = 0, hscale = s or 1, vscale = s or 1, color = { a or 255, 255, 255, 255 } } end
local function e_sprite(id, image, x, y, s) NODES[id] = { type = 1, id = id, image = image or id, node_data = e_data(x, y, s) } end
-- The backdrops, the board picture, the cursor (hidden until the mouse is on a cell) and the pick.
e_sprite("e_back", "e_back", 512, 384)
e_sprite("e_open_back", "e_open_back", 512, 384)
e_sprite("e_gfback", "e_gfback", 512, 354)
e_sprite("e_cursor_gf")
e_sprite("e_bar_el_wait")
-- The icons, drawn at the cell they stand on.
local e_icons = { "e_g_blackchip_0", "e_g_blackchip_1", "e_g_blackchip_10", "e_g_blackchip_2", "e_g_blackchip_3", "e_g_blackchip_4", "e_g_blackchip_5", "e_g_blackchip_6", "e_g_blackchip_7", "e_g_blackchip_8", "e_g_blackchip_9", "e_g_bomb", "e_g_border_0_1", "e_g_border_0_2", "e_g_border_0_3", "e_g_border_0_4", "e_g_border_0_5", "e_g_border_0_6", "e_g_border_1_1", "e_g_border_1_2", "e_g_border_1_3", "e_g_border_1_4", "e_g_border_1_5", "e_g_border_1_6", "e_g_border_2_1", "e_g_border_2_2", "e_g_border_2_3", "e_g_border_2_4", "e_g_border_2_5", "e_g_border_2_6", "e_g_border_3_1", "e_g_border_3_2", "e_g_border_3_3", "e_g_border_3_4", "e_g_border_3_5", "e_g_border_3_6", "e_g_cell", "e_g_cellapp", "e_g_celldel", "e_g_chest_0", "e_g_chest_1", "e_g_chest_2", "e_g_chest_3", "e_g_chip_0", "e_g_chip_1", "e_g_chip_10", "e_g_chip_2", "e_g_chip_3", "e_g_chip_4", "e_g_chip_5", "e_g_chip_6", "e_g_chip_7", "e_g_chip_8", "e_g_chip_9", "e_g_cloud", "e_g_coin", "e_g_crystal", "e_g_door_0", "e_g_door_1", "e_g_door_2", "e_g_door_3", "e_g_door_4", "e_g_ehidden", "e_g_empty", "e_g_etile", "e_g_extra", "e_g_eye", "e_g_firestone", "e_g_gem_0", "e_g_gem_1", "e_g_gem_10", "e_g_gem_2", "e_g_gem_3", "e_g_gem_4", "e_g_gem_5", "e_g_gem_6", "e_g_gem_7", "e_g_gem_8", "e_g_gem_9", "e_g_key_0", "e_g_key_1", "e_g_key_10", "e_g_key_2", "e_g_key_3", "e_g_key_4", "e_g_key_5", "e_g_key_6", "e_g_key_7", "e_g_key_8", "e_g_key_9", "e_g_laureal", "e_g_lightning_0", "e_g_lightning_1", "e_g_lightning_10", "e_g_lightning_2", "e_g_lightning_3", "e_g_lightning_4", "e_g_lightning_5", "e_g_lightning_6", "e_g_lightning_7", "e_g_lightning_8", "e_g_lightning_9", "e_g_megabomb", "e_g_mono_0_0", "e_g_mono_0_1", "e_g_mono_0_2", "e_g_mono_0_3", "e_g_mono_1_0", "e_g_mono_1_1", "e_g_mono_1_2", "e_g_mono_1_3", "e_g_mono_2_0", "e_g_mono_2_1", "e_g_mono_2_2", "e_g_mono_2_3", "e_g_mono_3_0", "e_g_mono_3_1", "e_g_mono_3_2", "e_g_mono_3_3", "e_g_mono_4_0", "e_g_mono_4_1", "e_g_mono_4_2", "e_g_mono_4_3", "e_g_mono_5_0", "e_g_mono_5_1", "e_g_mono_5_2", "e_g_mono_5_3", "e_g_monomedusa", "e_g_monomega", "e_g_monosign_0", "e_g_monosign_1", "e_g_monosign_10", "e_g_monosign_2", "e_g_monosign_3", "e_g_monosign_4", "e_g_monosign_5", "e_g_monosign_6", "e_g_monosign_7", "e_g_monosign_8", "e_g_monosign_9", "e_g_phoenix", "e_g_plant", "e_g_rope_0", "e_g_rope_1", "e_g_rope_2", "e_g_shell", "e_g_sign_0", "e_g_sign_1", "e_g_sign_10", "e_g_sign_2", "e_g_sign_3", "e_g_sign_4", "e_g_sign_5", "e_g_sign_6", "e_g_sign_7", "e_g_sign_8", "e_g_sign_9", "e_g_stoneel_0", "e_g_stoneel_1", "e_g_stoneel_10", "e_g_stoneel_2", "e_g_stoneel_3", "e_g_stoneel_4", "e_g_stoneel_5", "e_g_stoneel_6", "e_g_stoneel_7", "e_g_stoneel_8", "e_g_stoneel_9", "e_g_swordmedusa", "e_g_tile", "e_g_trans", "e_g_wings" }
for _, name in ipairs(e_icons) do e_sprite(name) end
-- A button's picture: the icon or symbol centred on a button of that size.
local function e_pic(id, image, w, h, s) NODES[id] = { type = 0, id = id, node_data = e_data(), children = { { type = 1, image = image, node_data = e_data(w / 2, h / 2, s) } } } end
for _, name in ipairs(e_icons) do e_pic("e_pic_" .. name, name, 38, 38, 0.5) end
for _, name in ipairs({ "cells", "tiles", "pieces", "top", "empty", "all", "exit", "save", "open" }) do
  e_pic("e_pic_sym_" .. name, "e_sym_" .. name, 50, 32, 1)
end
-- A field button's picture: its letter at the right, its value (the label) at the left.
local function e_letter(id, text) NODES[id] = { type = 0, id = id, node_data = e_data(), children = {
  { type = 4, font = "nt_small", text = text, h_al = 2, v_al = 0, node_data = { x = 46, y = 4, z = 0, angle = 0, hscale = 0.62, vscale = 0.62, color = { 255, 110, 80, 40 } } } } } end
e_letter("e_pic_field_flag", "flag")
e_letter("e_pic_field_value", "val")
e_letter("e_pic_field_extra", "list")
e_letter("e_pic_field_amount1", "min")
e_letter("e_pic_field_amount2", "max")
e_letter("e_pic_field_pos2x", "col")
e_letter("e_pic_field_pos2y", "row")
-- The button templates' looks: faces, and the cover, select, mark, block and blocked-up overlays.
e_sprite("e_but_kit_face")
e_sprite("e_but_kit_cover")
e_sprite("e_but_kit_select")
e_sprite("e_but_kit_mark")
e_sprite("e_but_kit_block")
e_sprite("e_but_kit_blockup")
e_sprite("e_but_el_face")
e_sprite("e_but_el_cover")
e_sprite("e_but_el_select")
e_sprite("e_but_el_mark")
e_sprite("e_but_el_block")
e_sprite("e_but_el_blockup")
e_sprite("e_but_tool_face")
e_sprite("e_but_tool_cover")
e_sprite("e_but_tool_select")
e_sprite("e_but_tool_mark")
e_sprite("e_but_tool_block")
e_sprite("e_but_tool_blockup")
e_sprite("e_but_small_face")
e_sprite("e_but_small_cover")
e_sprite("e_but_small_select")
e_sprite("e_but_small_mark")
e_sprite("e_but_small_block")
e_sprite("e_but_small_blockup")
e_sprite("e_but_list_face")
e_sprite("e_but_list_cover")
e_sprite("e_but_list_select")
e_sprite("e_but_list_mark")
e_sprite("e_but_list_block")
e_sprite("e_but_list_blockup")
e_sprite("e_but_value_face")
e_sprite("e_but_value_cover")
e_sprite("e_but_value_select")
e_sprite("e_but_value_mark")
e_sprite("e_but_value_block")
e_sprite("e_but_value_blockup")
e_sprite("e_but_open_face")
e_sprite("e_but_open_cover")
e_sprite("e_but_open_select")
e_sprite("e_but_open_mark")
e_sprite("e_but_open_block")
e_sprite("e_but_open_blockup")
e_sprite("e_but_shell_face")
e_sprite("e_but_shell_cover")
e_sprite("e_but_shell_select")
e_sprite("e_but_shell_mark")
e_sprite("e_but_shell_block")
e_sprite("e_but_shell_blockup")
NODES.e_but_main = { type = 0, id = "e_but_main", node_data = e_data() }
NODES.nt_e_but = { type = 4, id = "nt_e_but", font = "nt_small", text = "", h_al = 0, v_al = 0, node_data = { x = 0, y = 0, z = 0, angle = 0, hscale = 0.7, vscale = 0.7, color = { 255, 255, 255, 255 } } }
NODES.nt_e_but_dark = { type = 4, id = "nt_e_but_dark", font = "nt_small", text = "", h_al = 0, v_al = 0, node_data = { x = 0, y = 0, z = 0, angle = 0, hscale = 0.7, vscale = 0.7, color = { 255, 50, 40, 30 } } }
-- The file name over the kit, the status line under the board, and a record's flag and list texts.
NODES.nt_e_title = { type = 4, id = "nt_e_title", font = "nt_main", text = "", h_al = 0, v_al = 0, node_data = { x = -118, y = 6, z = 0, angle = 0, hscale = 0.8, vscale = 0.8, color = { 255, 255, 226, 140 } } }
NODES.nt_e_info1 = { type = 4, id = "nt_e_info1", font = "nt_small", text = "", h_al = 0, v_al = 0, max_width = 2100, node_data = { x = -118, y = 730, z = 0, angle = 0, hscale = 0.6, vscale = 0.6, color = { 255, 230, 238, 255 } } }
NODES.nt_e_g_flag = { type = 4, id = "nt_e_g_flag", font = "nt_small", text = "", h_al = 1, v_al = 1, node_data = { x = 0, y = -18, z = 0, angle = 0, hscale = 0.8, vscale = 0.8, color = { 255, 255, 255, 255 } } }
NODES.nt_e_g_extra = { type = 4, id = "nt_e_g_extra", font = "nt_small", text = "", h_al = 1, v_al = 1, node_data = { x = 16, y = 16, z = 0, angle = 0, hscale = 0.8, vscale = 0.8, color = { 255, 140, 255, 160 } } }
-- The previewed piece under the cursor shows through.
FX.e_cursor_el = { stopflags = 0, lifetime = 0, pos = { -1000, -1000, -1000, -1000 }, color_a = { data = { 0, 190, 190 } } }
-- End of the level editor.

-- Comics player: art by tools/make_comics_art; do not edit by hand.
TEXTURES.a23_back = { file = "comics/back.png", group = "23" }
IMAGES.a23_back = { tex = "a23_back", x = 0, y = 0, w = 1366, h = 768, hot_spot = { 683, 384 }, blend_mode = 2 }
TEXTURES.a23_intro_1 = { file = "comics/intro_1.png", group = "23" }
IMAGES.a23_intro_1 = { tex = "a23_intro_1", x = 0, y = 0, w = 440, h = 280, hot_spot = { 220, 140 }, blend_mode = 2 }
TEXTURES.a23_intro_2 = { file = "comics/intro_2.png", group = "23" }
IMAGES.a23_intro_2 = { tex = "a23_intro_2", x = 0, y = 0, w = 440, h = 280, hot_spot = { 220, 140 }, blend_mode = 2 }
TEXTURES.a23_intro_3 = { file = "comics/intro_3.png", group = "23" }
IMAGES.a23_intro_3 = { tex = "a23_intro_3", x = 0, y = 0, w = 440, h = 280, hot_spot = { 220, 140 }, blend_mode = 2 }
TEXTURES.a23_intro_4 = { file = "comics/intro_4.png", group = "23" }
IMAGES.a23_intro_4 = { tex = "a23_intro_4", x = 0, y = 0, w = 440, h = 280, hot_spot = { 220, 140 }, blend_mode = 2 }
TEXTURES.a23_final_1 = { file = "comics/final_1.png", group = "23" }
IMAGES.a23_final_1 = { tex = "a23_final_1", x = 0, y = 0, w = 440, h = 280, hot_spot = { 220, 140 }, blend_mode = 2 }
TEXTURES.a23_final_2 = { file = "comics/final_2.png", group = "23" }
IMAGES.a23_final_2 = { tex = "a23_final_2", x = 0, y = 0, w = 440, h = 280, hot_spot = { 220, 140 }, blend_mode = 2 }
TEXTURES.a23_final_3 = { file = "comics/final_3.png", group = "23" }
IMAGES.a23_final_3 = { tex = "a23_final_3", x = 0, y = 0, w = 440, h = 280, hot_spot = { 220, 140 }, blend_mode = 2 }
TEXTURES.a23_final_4 = { file = "comics/final_4.png", group = "23" }
IMAGES.a23_final_4 = { tex = "a23_final_4", x = 0, y = 0, w = 440, h = 280, hot_spot = { 220, 140 }, blend_mode = 2 }
TEXTURES.a23_parts = { file = "comics/parts.png", group = "23" }
IMAGES.img_a23_hero_maren = { tex = "a23_parts", x = 0, y = 0, w = 176, h = 176, hot_spot = { 88, 88 }, blend_mode = 2 }
IMAGES.img_hero_maren = { tex = "a23_parts", x = 178, y = 0, w = 176, h = 176, hot_spot = { 88, 88 }, blend_mode = 2 }
IMAGES.img_a23_hero_tamsin = { tex = "a23_parts", x = 356, y = 0, w = 176, h = 176, hot_spot = { 88, 88 }, blend_mode = 2 }
IMAGES.img_hero_tamsin = { tex = "a23_parts", x = 534, y = 0, w = 176, h = 176, hot_spot = { 88, 88 }, blend_mode = 2 }
IMAGES.img_a23_ribbon = { tex = "a23_parts", x = 0, y = 178, w = 780, h = 110, hot_spot = { 390, 55 }, blend_mode = 2 }
IMAGES.img_a23_sparkles = { tex = "a23_parts", x = 782, y = 178, w = 120, h = 120, hot_spot = { 60, 60 }, blend_mode = 2 }
-- End of comics player art.

-- Comics player (window 23): the page, the panels as they pop up, the portraits in their
-- medallions, the caption ribbon with its lines, the skip prompt and the close button; the art is
-- named by the block above. Panels stand in a 2 x 2 grid above the ribbon, the portrait at the
-- ribbon's left end, the close button at the top left corner (its place comes from the script).
local function a23_at(x, y, z) return { x = x, y = y, z = z or 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } end
local function a23_curve(...) return { data = { ... } } end
NODES.a23_back = { type = 1, image = "a23_back", node_data = a23_at(512, 384) }
NODES.a23_sky_frame = { type = 0, node_data = a23_at(0, 0) }
NODES.a23_sky_frame2 = { type = 0, node_data = a23_at(0, 0) }
NODES.a23_int = { type = 0, node_data = a23_at(0, 0) }
local A23_PANEL_AT = { { 290, 186 }, { 734, 186 }, { 290, 462 }, { 734, 462 } }
for i, at in ipairs(A23_PANEL_AT) do
  for _, story in ipairs({ "intro", "final" }) do
    local name = "a23_" .. story .. "_" .. i
    NODES[name] = { type = 1, image = name, fx = "a23_panel_app", node_data = a23_at(at[1], at[2]) }
  end
end
NODES.a23_sparkles = { type = 1, image = "img_a23_sparkles", fx = "a23_sparkles_twinkle", node_data = a23_at(150, -70, 1) }
FX.a23_panel_app = { stopflags = 1, lifetime = 450, color_a = a23_curve(0, 0, 0, 250, 255, 255),
  hscale = a23_curve(0, 0.7, 0.7, 300, 1.04, 1.04, 450, 1, 1) }
FX.a23_panel_glow = { stopflags = 1, lifetime = 900, color_r = a23_curve(0, 255, 255, 900, 255, 255),
  hscale = a23_curve(0, 1, 1, 450, 1.03, 1.03, 900, 1, 1) }
FX.a23_sparkles_twinkle = { stopflags = 1, lifetime = 1200, restarts = -1,
  color_a = a23_curve(0, 0, 0, 300, 255, 255, 900, 255, 255, 1200, 0, 0) }
-- Portraits: the medallion with the character inside; they swell in and shrink away.
for _, who in ipairs({ "maren", "tamsin" }) do
  NODES["a23_hero_" .. who] = { type = 1, image = "img_a23_hero_" .. who, node_data = a23_at(112, 662, 2) }
  NODES["hero_" .. who] = { type = 1, image = "img_hero_" .. who, node_data = a23_at(0, 0, 1) }
  NODES["a23_hero_" .. who .. "_app"] = { type = 1, image = "img_a23_sparkles", node_data = a23_at(112, 662, 3) }
  NODES["a23_hero_" .. who .. "_dis"] = { type = 1, image = "img_a23_sparkles", node_data = a23_at(112, 662, 3) }
end
FX.a6_hero_app = FX.a6_hero_app or { stopflags = 1, lifetime = 400, color_a = a23_curve(0, 0, 0, 200, 255, 255),
  hscale = a23_curve(0, 0.4, 0.4, 280, 1.08, 1.08, 400, 1, 1) }
FX.a6_hero_dis = FX.a6_hero_dis or { stopflags = 1, lifetime = 300, color_a = a23_curve(0, 255, 255, 300, 0, 0),
  hscale = a23_curve(0, 1, 1, 300, 0.6, 0.6) }
FX.a6_heroapp = FX.a6_heroapp or { stopflags = 1, lifetime = 600, color_a = a23_curve(0, 255, 255, 600, 0, 0),
  hscale = a23_curve(0, 0.8, 0.8, 600, 1.8, 1.8) }
FX.a6_herodis = FX.a6_herodis or { stopflags = 1, lifetime = 500, color_a = a23_curve(0, 200, 200, 500, 0, 0),
  hscale = a23_curve(0, 1, 1, 500, 0.3, 0.3) }
-- The caption: a ribbon holding one line of the story; two ribbons cross-fade as the lines turn.
NODES.a23_text_main = { type = 1, image = "img_a23_ribbon", fx = "noalpha", node_data = a23_at(570, 668, 1) }
FX.a23_text_app = { stopflags = 1, lifetime = 400, color_a = a23_curve(0, 0, 0, 400, 255, 255) }
FX.a23_text_dis = { stopflags = 1, lifetime = 400, color_a = a23_curve(0, 255, 255, 400, 0, 0) }
local function a23_caption(name, text)
  NODES[name] = { type = 4, font = "nt_main", text = text, h_al = 1, v_al = 1, max_width = 700,
    node_data = { x = 0, y = -2, z = 0.2, angle = 0, hscale = 1, vscale = 1, color = { 255, 96, 56, 22 } } }
end
a23_caption("nt_a23_intro_1", "Long ago the kingdom of Veldra shone with living gems of every colour.")
a23_caption("nt_a23_intro_2", "Then the Shadow Tide rose from the sea and washed the colour out of the land.")
a23_caption("nt_a23_intro_3", "Maren, keeper of the last lantern, kept one spark of light alive.")
a23_caption("nt_a23_intro_4", "\"Join gems of one colour in chains of three or more, and the colour comes back!\"")
a23_caption("nt_a23_intro_5", "\"And you, traveller, are the one to carry the light across Veldra.\"")
a23_caption("nt_a23_intro_6", "\"I am Tamsin, Maren's pupil. I wait for you at the edge of the world map. Good luck!\"")
a23_caption("nt_a23_final_1", "Chain by chain, the light broke the Shadow Tide.")
a23_caption("nt_a23_final_2", "Colour flowed back into every field and river of Veldra.")
a23_caption("nt_a23_final_3", "\"You did it, traveller! The kingdom sings again.\"")
a23_caption("nt_a23_final_4", "And each morning the sun rises over a sea of living colour.")
a23_caption("nt_a23_final_5", "Thank you for playing! The extras are open for you now.")
-- The comic also goes on by itself, step after timed step, and leaves for the map: its prompt says so.
NODES.nt_a23_skip = { type = 4, font = "nt_small", text = "Click to go on, or wait: the story goes on by itself", h_al = 2, v_al = 1,
  node_data = { x = 944, y = 744, z = 0.2, angle = 0, hscale = 1, vscale = 1, color = { 255, 238, 232, 214 } } }
FX.a23_skip_app = { stopflags = 1, lifetime = 1600, restarts = -1,
  color_a = a23_curve(0, 90, 90, 800, 255, 255, 1600, 90, 90) }
FX.a23_skip_dis = { stopflags = 1, lifetime = 300, color_a = a23_curve(0, 255, 255, 300, 0, 0) }
NODES.a23_button_close = { type = 0, node_data = a23_at(110, -60, 5) }
win_button("a23_close", "amber", "Skip", 0, 0)
SOUNDS.a23_hero_app = { "sounds/a23_hero_app.wav", 0, false, 80 }
SOUNDS.a23_hero_dis = { "sounds/a23_hero_dis.wav", 0, false, 70 }
SOUNDS.a23_text_app = { "sounds/a23_text_app.wav", 0, false, 60 }
-- End of comics player.

-- Extras: art by tools/make_extras_art; do not edit by hand.
TEXTURES.a18_win_giant = { file = "extras/win_giant.png", group = "45" }
IMAGES.win_giant = { tex = "a18_win_giant", x = 0, y = 0, w = 840, h = 640, hot_spot = { 420, 320 }, blend_mode = 2 }
TEXTURES.a18_parts = { file = "extras/parts.png", group = "45" }
IMAGES.img_a18_mode_select = { tex = "a18_parts", x = 0, y = 0, w = 226, h = 80, hot_spot = { 113, 40 }, blend_mode = 2 }
IMAGES.img_a18_tip = { tex = "a18_parts", x = 228, y = 0, w = 300, h = 56, hot_spot = { 150, 28 }, blend_mode = 2 }
IMAGES.img_a18_lev_main_crystal = { tex = "a18_parts", x = 530, y = 0, w = 76, h = 70, hot_spot = { 38, 35 }, blend_mode = 2 }
IMAGES.img_a18_lev_shadow = { tex = "a18_parts", x = 608, y = 0, w = 76, h = 70, hot_spot = { 38, 35 }, blend_mode = 2 }
IMAGES.img_a18_lev_shadow_c = { tex = "a18_parts", x = 686, y = 0, w = 76, h = 70, hot_spot = { 38, 35 }, blend_mode = 2 }
IMAGES.img_a18_lev_cover = { tex = "a18_parts", x = 764, y = 0, w = 76, h = 70, hot_spot = { 38, 35 }, blend_mode = 2 }
IMAGES.img_a18_lev_cover_c = { tex = "a18_parts", x = 842, y = 0, w = 76, h = 70, hot_spot = { 38, 35 }, blend_mode = 2 }
IMAGES.img_a18_lev_com_1 = { tex = "a18_parts", x = 920, y = 0, w = 32, h = 32, hot_spot = { 16, 16 }, blend_mode = 2 }
IMAGES.img_a18_lev_com_2 = { tex = "a18_parts", x = 954, y = 0, w = 32, h = 32, hot_spot = { 16, 16 }, blend_mode = 2 }
IMAGES.img_a18_lev_com_3 = { tex = "a18_parts", x = 988, y = 0, w = 32, h = 32, hot_spot = { 16, 16 }, blend_mode = 2 }
IMAGES.img_a18_lev_com_4 = { tex = "a18_parts", x = 1022, y = 0, w = 32, h = 32, hot_spot = { 16, 16 }, blend_mode = 2 }
IMAGES.img_a18_lev_com_5 = { tex = "a18_parts", x = 1056, y = 0, w = 32, h = 32, hot_spot = { 16, 16 }, blend_mode = 2 }
IMAGES.img_a18_blocks_main = { tex = "a18_parts", x = 1090, y = 0, w = 170, h = 92, hot_spot = { 85, 46 }, blend_mode = 2 }
IMAGES.img_a18_blocks_shadow = { tex = "a18_parts", x = 1262, y = 0, w = 170, h = 92, hot_spot = { 85, 46 }, blend_mode = 2 }
IMAGES.img_a18_blocks_cover = { tex = "a18_parts", x = 1434, y = 0, w = 178, h = 100, hot_spot = { 89, 50 }, blend_mode = 2 }
IMAGES.img_a18_mus_block_play = { tex = "a18_parts", x = 1614, y = 0, w = 40, h = 40, hot_spot = { 20, 20 }, blend_mode = 2 }
IMAGES.img_a18_mus_block_pause = { tex = "a18_parts", x = 1656, y = 0, w = 40, h = 40, hot_spot = { 20, 20 }, blend_mode = 2 }
IMAGES.img_a18_download_main = { tex = "a18_parts", x = 1698, y = 0, w = 40, h = 40, hot_spot = { 20, 20 }, blend_mode = 2 }
IMAGES.img_a18_download_cover = { tex = "a18_parts", x = 1740, y = 0, w = 48, h = 48, hot_spot = { 24, 24 }, blend_mode = 2 }
IMAGES.img_a18_pic_block_shadow = { tex = "a18_parts", x = 1790, y = 0, w = 164, h = 112, hot_spot = { 82, 56 }, blend_mode = 2 }
IMAGES.img_a18_pic_block_cover = { tex = "a18_parts", x = 0, y = 114, w = 172, h = 120, hot_spot = { 86, 60 }, blend_mode = 2 }
IMAGES.img_a18_tall_block_main = { tex = "a18_parts", x = 174, y = 114, w = 118, h = 142, hot_spot = { 59, 71 }, blend_mode = 2 }
IMAGES.img_a18_tall_block_shadow = { tex = "a18_parts", x = 294, y = 114, w = 118, h = 142, hot_spot = { 59, 71 }, blend_mode = 2 }
IMAGES.img_a18_tall_block_cover = { tex = "a18_parts", x = 414, y = 114, w = 126, h = 150, hot_spot = { 63, 75 }, blend_mode = 2 }
IMAGES.img_a18_download_win = { tex = "a18_parts", x = 542, y = 114, w = 380, h = 74, hot_spot = { 190, 37 }, blend_mode = 2 }
IMAGES.img_a18_download_win_glow = { tex = "a18_parts", x = 924, y = 114, w = 388, h = 82, hot_spot = { 194, 41 }, blend_mode = 2 }
IMAGES.img_a18_wall_block_mini_castle = { tex = "a18_parts", x = 1314, y = 114, w = 164, h = 112, hot_spot = { 82, 56 }, blend_mode = 2 }
IMAGES.img_a18_wall_block_mini_tide = { tex = "a18_parts", x = 1480, y = 114, w = 164, h = 112, hot_spot = { 82, 56 }, blend_mode = 2 }
IMAGES.img_a18_wall_block_mini_lantern = { tex = "a18_parts", x = 1646, y = 114, w = 164, h = 112, hot_spot = { 82, 56 }, blend_mode = 2 }
IMAGES.img_a18_wall_block_mini_chain = { tex = "a18_parts", x = 1812, y = 114, w = 164, h = 112, hot_spot = { 82, 56 }, blend_mode = 2 }
IMAGES.img_a18_wall_block_mini_dawn = { tex = "a18_parts", x = 0, y = 266, w = 164, h = 112, hot_spot = { 82, 56 }, blend_mode = 2 }
IMAGES.img_a18_wall_block_mini_rainbow = { tex = "a18_parts", x = 166, y = 266, w = 164, h = 112, hot_spot = { 82, 56 }, blend_mode = 2 }
IMAGES.img_a18_wall_block_mini_feast = { tex = "a18_parts", x = 332, y = 266, w = 164, h = 112, hot_spot = { 82, 56 }, blend_mode = 2 }
IMAGES.img_a18_wall_block_mini_sail = { tex = "a18_parts", x = 498, y = 266, w = 164, h = 112, hot_spot = { 82, 56 }, blend_mode = 2 }
IMAGES.img_a18_art_block_mini_castle = { tex = "a18_parts", x = 664, y = 266, w = 164, h = 112, hot_spot = { 82, 56 }, blend_mode = 2 }
IMAGES.img_a18_art_block_mini_tide = { tex = "a18_parts", x = 830, y = 266, w = 164, h = 112, hot_spot = { 82, 56 }, blend_mode = 2 }
IMAGES.img_a18_art_block_mini_lantern = { tex = "a18_parts", x = 996, y = 266, w = 164, h = 112, hot_spot = { 82, 56 }, blend_mode = 2 }
IMAGES.img_a18_art_block_mini_chain = { tex = "a18_parts", x = 1162, y = 266, w = 164, h = 112, hot_spot = { 82, 56 }, blend_mode = 2 }
IMAGES.img_a18_art_block_mini_dawn = { tex = "a18_parts", x = 1328, y = 266, w = 164, h = 112, hot_spot = { 82, 56 }, blend_mode = 2 }
IMAGES.img_a18_art_block_mini_rainbow = { tex = "a18_parts", x = 1494, y = 266, w = 164, h = 112, hot_spot = { 82, 56 }, blend_mode = 2 }
IMAGES.img_a18_art_block_mini_feast = { tex = "a18_parts", x = 1660, y = 266, w = 164, h = 112, hot_spot = { 82, 56 }, blend_mode = 2 }
IMAGES.img_a18_heroes_block_mini_h01 = { tex = "a18_parts", x = 1826, y = 266, w = 104, h = 128, hot_spot = { 52, 64 }, blend_mode = 2 }
IMAGES.img_a18_heroes_full_pic_h01 = { tex = "a18_parts", x = 0, y = 396, w = 208, h = 256, hot_spot = { 104, 128 }, blend_mode = 2 }
IMAGES.img_a18_heroes_block_mini_h02 = { tex = "a18_parts", x = 210, y = 396, w = 104, h = 128, hot_spot = { 52, 64 }, blend_mode = 2 }
IMAGES.img_a18_heroes_full_pic_h02 = { tex = "a18_parts", x = 316, y = 396, w = 208, h = 256, hot_spot = { 104, 128 }, blend_mode = 2 }
IMAGES.img_a18_heroes_block_mini_h03 = { tex = "a18_parts", x = 526, y = 396, w = 104, h = 128, hot_spot = { 52, 64 }, blend_mode = 2 }
IMAGES.img_a18_heroes_full_pic_h03 = { tex = "a18_parts", x = 632, y = 396, w = 208, h = 256, hot_spot = { 104, 128 }, blend_mode = 2 }
IMAGES.img_a18_heroes_block_mini_h04 = { tex = "a18_parts", x = 842, y = 396, w = 104, h = 128, hot_spot = { 52, 64 }, blend_mode = 2 }
IMAGES.img_a18_heroes_full_pic_h04 = { tex = "a18_parts", x = 948, y = 396, w = 208, h = 256, hot_spot = { 104, 128 }, blend_mode = 2 }
IMAGES.img_a18_heroes_block_mini_h05 = { tex = "a18_parts", x = 1158, y = 396, w = 104, h = 128, hot_spot = { 52, 64 }, blend_mode = 2 }
IMAGES.img_a18_heroes_full_pic_h05 = { tex = "a18_parts", x = 1264, y = 396, w = 208, h = 256, hot_spot = { 104, 128 }, blend_mode = 2 }
IMAGES.img_a18_heroes_block_mini_h06 = { tex = "a18_parts", x = 1474, y = 396, w = 104, h = 128, hot_spot = { 52, 64 }, blend_mode = 2 }
IMAGES.img_a18_heroes_full_pic_h06 = { tex = "a18_parts", x = 1580, y = 396, w = 208, h = 256, hot_spot = { 104, 128 }, blend_mode = 2 }
IMAGES.img_a18_heroes_block_mini_h07 = { tex = "a18_parts", x = 1790, y = 396, w = 104, h = 128, hot_spot = { 52, 64 }, blend_mode = 2 }
IMAGES.img_a18_heroes_full_pic_h07 = { tex = "a18_parts", x = 0, y = 654, w = 208, h = 256, hot_spot = { 104, 128 }, blend_mode = 2 }
IMAGES.img_a18_animals_block_mini_birds = { tex = "a18_parts", x = 210, y = 654, w = 104, h = 128, hot_spot = { 52, 64 }, blend_mode = 2 }
IMAGES.img_a18_animals_full_pic_birds = { tex = "a18_parts", x = 316, y = 654, w = 208, h = 256, hot_spot = { 104, 128 }, blend_mode = 2 }
IMAGES.img_a18_animals_block_mini_cerber = { tex = "a18_parts", x = 526, y = 654, w = 104, h = 128, hot_spot = { 52, 64 }, blend_mode = 2 }
IMAGES.img_a18_animals_full_pic_cerber = { tex = "a18_parts", x = 632, y = 654, w = 208, h = 256, hot_spot = { 104, 128 }, blend_mode = 2 }
IMAGES.img_a18_animals_block_mini_dragon = { tex = "a18_parts", x = 842, y = 654, w = 104, h = 128, hot_spot = { 52, 64 }, blend_mode = 2 }
IMAGES.img_a18_animals_full_pic_dragon = { tex = "a18_parts", x = 948, y = 654, w = 208, h = 256, hot_spot = { 104, 128 }, blend_mode = 2 }
IMAGES.img_a18_animals_block_mini_eyes = { tex = "a18_parts", x = 1158, y = 654, w = 104, h = 128, hot_spot = { 52, 64 }, blend_mode = 2 }
IMAGES.img_a18_animals_full_pic_eyes = { tex = "a18_parts", x = 1264, y = 654, w = 208, h = 256, hot_spot = { 104, 128 }, blend_mode = 2 }
IMAGES.img_a18_animals_block_mini_snake = { tex = "a18_parts", x = 1474, y = 654, w = 104, h = 128, hot_spot = { 52, 64 }, blend_mode = 2 }
IMAGES.img_a18_animals_full_pic_snake = { tex = "a18_parts", x = 1580, y = 654, w = 208, h = 256, hot_spot = { 104, 128 }, blend_mode = 2 }
IMAGES.img_a18_animals_block_mini_fishes = { tex = "a18_parts", x = 1790, y = 654, w = 104, h = 128, hot_spot = { 52, 64 }, blend_mode = 2 }
IMAGES.img_a18_animals_full_pic_fishes = { tex = "a18_parts", x = 0, y = 912, w = 208, h = 256, hot_spot = { 104, 128 }, blend_mode = 2 }
IMAGES.img_a18_animals_block_mini_kingeye = { tex = "a18_parts", x = 210, y = 912, w = 104, h = 128, hot_spot = { 52, 64 }, blend_mode = 2 }
IMAGES.img_a18_animals_full_pic_kingeye = { tex = "a18_parts", x = 316, y = 912, w = 208, h = 256, hot_spot = { 104, 128 }, blend_mode = 2 }
IMAGES.img_a18_animals_block_mini_kingfish = { tex = "a18_parts", x = 526, y = 912, w = 104, h = 128, hot_spot = { 52, 64 }, blend_mode = 2 }
IMAGES.img_a18_animals_full_pic_kingfish = { tex = "a18_parts", x = 632, y = 912, w = 208, h = 256, hot_spot = { 104, 128 }, blend_mode = 2 }
TEXTURES.a18_wall_full_castle = { file = "extras/full_wall_castle.jpg", group = "45" }
IMAGES.a18_wall_full_castle = { tex = "a18_wall_full_castle", x = 0, y = 0, w = 800, h = 450, hot_spot = { 400, 225 }, blend_mode = 2 }
TEXTURES.a18_wall_full_castle2 = { file = "extras/full_wall_castle2.jpg", group = "45" }
IMAGES.a18_wall_full_castle2 = { tex = "a18_wall_full_castle2", x = 0, y = 0, w = 640, h = 480, hot_spot = { 320, 240 }, blend_mode = 2 }
TEXTURES.a18_wall_full_tide = { file = "extras/full_wall_tide.jpg", group = "45" }
IMAGES.a18_wall_full_tide = { tex = "a18_wall_full_tide", x = 0, y = 0, w = 800, h = 450, hot_spot = { 400, 225 }, blend_mode = 2 }
TEXTURES.a18_wall_full_tide2 = { file = "extras/full_wall_tide2.jpg", group = "45" }
IMAGES.a18_wall_full_tide2 = { tex = "a18_wall_full_tide2", x = 0, y = 0, w = 640, h = 480, hot_spot = { 320, 240 }, blend_mode = 2 }
TEXTURES.a18_wall_full_lantern = { file = "extras/full_wall_lantern.jpg", group = "45" }
IMAGES.a18_wall_full_lantern = { tex = "a18_wall_full_lantern", x = 0, y = 0, w = 800, h = 450, hot_spot = { 400, 225 }, blend_mode = 2 }
TEXTURES.a18_wall_full_lantern2 = { file = "extras/full_wall_lantern2.jpg", group = "45" }
IMAGES.a18_wall_full_lantern2 = { tex = "a18_wall_full_lantern2", x = 0, y = 0, w = 640, h = 480, hot_spot = { 320, 240 }, blend_mode = 2 }
TEXTURES.a18_wall_full_chain = { file = "extras/full_wall_chain.jpg", group = "45" }
IMAGES.a18_wall_full_chain = { tex = "a18_wall_full_chain", x = 0, y = 0, w = 800, h = 450, hot_spot = { 400, 225 }, blend_mode = 2 }
TEXTURES.a18_wall_full_chain2 = { file = "extras/full_wall_chain2.jpg", group = "45" }
IMAGES.a18_wall_full_chain2 = { tex = "a18_wall_full_chain2", x = 0, y = 0, w = 640, h = 480, hot_spot = { 320, 240 }, blend_mode = 2 }
TEXTURES.a18_wall_full_dawn = { file = "extras/full_wall_dawn.jpg", group = "45" }
IMAGES.a18_wall_full_dawn = { tex = "a18_wall_full_dawn", x = 0, y = 0, w = 800, h = 450, hot_spot = { 400, 225 }, blend_mode = 2 }
TEXTURES.a18_wall_full_dawn2 = { file = "extras/full_wall_dawn2.jpg", group = "45" }
IMAGES.a18_wall_full_dawn2 = { tex = "a18_wall_full_dawn2", x = 0, y = 0, w = 640, h = 480, hot_spot = { 320, 240 }, blend_mode = 2 }
TEXTURES.a18_wall_full_rainbow = { file = "extras/full_wall_rainbow.jpg", group = "45" }
IMAGES.a18_wall_full_rainbow = { tex = "a18_wall_full_rainbow", x = 0, y = 0, w = 800, h = 450, hot_spot = { 400, 225 }, blend_mode = 2 }
TEXTURES.a18_wall_full_rainbow2 = { file = "extras/full_wall_rainbow2.jpg", group = "45" }
IMAGES.a18_wall_full_rainbow2 = { tex = "a18_wall_full_rainbow2", x = 0, y = 0, w = 640, h = 480, hot_spot = { 320, 240 }, blend_mode = 2 }
TEXTURES.a18_wall_full_feast = { file = "extras/full_wall_feast.jpg", group = "45" }
IMAGES.a18_wall_full_feast = { tex = "a18_wall_full_feast", x = 0, y = 0, w = 800, h = 450, hot_spot = { 400, 225 }, blend_mode = 2 }
TEXTURES.a18_wall_full_feast2 = { file = "extras/full_wall_feast2.jpg", group = "45" }
IMAGES.a18_wall_full_feast2 = { tex = "a18_wall_full_feast2", x = 0, y = 0, w = 640, h = 480, hot_spot = { 320, 240 }, blend_mode = 2 }
TEXTURES.a18_wall_full_sail = { file = "extras/full_wall_sail.jpg", group = "45" }
IMAGES.a18_wall_full_sail = { tex = "a18_wall_full_sail", x = 0, y = 0, w = 800, h = 450, hot_spot = { 400, 225 }, blend_mode = 2 }
TEXTURES.a18_wall_full_sail2 = { file = "extras/full_wall_sail2.jpg", group = "45" }
IMAGES.a18_wall_full_sail2 = { tex = "a18_wall_full_sail2", x = 0, y = 0, w = 640, h = 480, hot_spot = { 320, 240 }, blend_mode = 2 }
TEXTURES.a18_art_full_castle = { file = "extras/full_art_castle.jpg", group = "45" }
IMAGES.a18_art_full_castle = { tex = "a18_art_full_castle", x = 0, y = 0, w = 720, h = 446, hot_spot = { 360, 223 }, blend_mode = 2 }
TEXTURES.a18_art_full_tide = { file = "extras/full_art_tide.jpg", group = "45" }
IMAGES.a18_art_full_tide = { tex = "a18_art_full_tide", x = 0, y = 0, w = 720, h = 446, hot_spot = { 360, 223 }, blend_mode = 2 }
TEXTURES.a18_art_full_lantern = { file = "extras/full_art_lantern.jpg", group = "45" }
IMAGES.a18_art_full_lantern = { tex = "a18_art_full_lantern", x = 0, y = 0, w = 720, h = 446, hot_spot = { 360, 223 }, blend_mode = 2 }
TEXTURES.a18_art_full_chain = { file = "extras/full_art_chain.jpg", group = "45" }
IMAGES.a18_art_full_chain = { tex = "a18_art_full_chain", x = 0, y = 0, w = 720, h = 446, hot_spot = { 360, 223 }, blend_mode = 2 }
TEXTURES.a18_art_full_dawn = { file = "extras/full_art_dawn.jpg", group = "45" }
IMAGES.a18_art_full_dawn = { tex = "a18_art_full_dawn", x = 0, y = 0, w = 720, h = 446, hot_spot = { 360, 223 }, blend_mode = 2 }
TEXTURES.a18_art_full_rainbow = { file = "extras/full_art_rainbow.jpg", group = "45" }
IMAGES.a18_art_full_rainbow = { tex = "a18_art_full_rainbow", x = 0, y = 0, w = 720, h = 446, hot_spot = { 360, 223 }, blend_mode = 2 }
TEXTURES.a18_art_full_feast = { file = "extras/full_art_feast.jpg", group = "45" }
IMAGES.a18_art_full_feast = { tex = "a18_art_full_feast", x = 0, y = 0, w = 720, h = 446, hot_spot = { 360, 223 }, blend_mode = 2 }
A18_WALLS = { "castle", "tide", "lantern", "chain", "dawn", "rainbow", "feast", "sail" }
A18_ARTS = { "castle", "tide", "lantern", "chain", "dawn", "rainbow", "feast" }
-- End of extras art.

-- Extras screen (window 18): the large scroll with its six mode buttons down the left and the
-- page to their right; the level spots, the blocks of the five block pages, the full views over a
-- darkened screen, and the download window at the foot. The pictures come from the art block
-- above; places are local to the scroll's centre (the levels page's and the blocks' places come
-- from "a18_gx" in z_game.lua).
local function a18_at(x, y, z) return { x = x, y = y, z = z or 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } end
local function a18_sprite(image, x, y, z, fx) return { type = 1, image = image, fx = fx, node_data = a18_at(x or 0, y or 0, z) } end
local function a18_group(children, x, y, z) return { type = 0, children = children or {}, node_data = a18_at(x or 0, y or 0, z or 0) } end
local function a18_curve(...) return { data = { ... } } end
local function a18_text(font, text, x, y, colour, h_al, max_width, z)
  return { type = 4, font = font, text = text or "", h_al = h_al or 1, v_al = 1, max_width = max_width,
    node_data = { x = x, y = y, z = z or 0.3, angle = 0, hscale = 1, vscale = 1, color = colour or { 255, 96, 56, 22 } } }
end
local A18_INK = { 255, 96, 56, 22 }
local A18_LIGHT = { 255, 250, 240, 214 }
NODES.win_giant = a18_sprite("win_giant", 512, 380)
NODES.win_giant_logo = a18_sprite("win_huge_logo", 0, -318, 2)
local A18_MODES = { { "levels", "Levels", "The edition's 36 levels, open once the game is won" },
  { "music", "Music", "Listen to the game's tunes and save them" },
  { "art", "Art", "Sketches of Veldra: look at them and save them" },
  { "wall", "Wallpapers", "Pictures for your desktop, wide and 4:3" },
  { "heroes", "Heroes", "The heroes you met on the map" },
  { "animals", "Animals", "The creatures of the world map" } }
-- The buttons' column, a little smaller than elsewhere, stands inside the scroll's inner border
-- (362 either side of its centre) with the chosen button's glow, and clear of the pages.
local function a18_button(name, look, text, y)
  return win_button(name, look, text, -258, y, { width = 176, height = 45, node_data = win_at(-258, y, 1, 0.9) })
end
for i, m in ipairs(A18_MODES) do
  a18_button("a18_mode_" .. m[1], "amber", m[2], -200 + 62 * (i - 1))
  NODES["a18_buthelp_" .. m[1]] = a18_group({ a18_sprite("img_a18_tip", 170, 34, 5),
    a18_text("nt_small", m[3], 170, 32, A18_INK, 1, 280, 5.1) }, 0, 0, 5)
end
NODES.a18_but_mode_select = a18_sprite("img_a18_mode_select", 0, 0, 2)
a18_button("a18_ok", "green", "OK", 222)
FX.app_alpha_200 = FX.app_alpha_200 or { stopflags = 1, lifetime = 200, color_a = a18_curve(0, 0, 0, 200, 255, 255) }
FX.dis_alpha_200 = FX.dis_alpha_200 or { stopflags = 1, lifetime = 200, color_a = a18_curve(0, 255, 255, 200, 0, 0) }
-- Levels: hexagonal spots with a crystal, a medal for a won level, greyed while locked.
NODES.a18_lev_main_crystal = a18_sprite("img_a18_lev_main_crystal", 0, 0, 1)
NODES.a18_lev_shadow = a18_sprite("img_a18_lev_shadow", 0, 0, -0.2)
NODES.a18_lev_shadow_c = a18_sprite("img_a18_lev_shadow_c", 0, 0, -0.2)
NODES.a18_lev_cover = a18_sprite("img_a18_lev_cover", 0, 0, 0.2)
NODES.a18_lev_cover_c = a18_sprite("img_a18_lev_cover_c", 0, 0, 0.2)
for k = 1, 5 do NODES["a18_lev_com_" .. k] = a18_sprite("img_a18_lev_com_" .. k, 28, 20, 0.4) end
NODES.a18_lev_com_0 = a18_group({})
-- A spot's number on the dark foot of its own hexagon, under the crystal: the rows stand too close
-- for a number under its spot (as on the map's levels window) to stay off the next row's.
NODES.nt_a18_lev_num = a18_text("nt_bold", "", 0, 17, A18_LIGHT, 1, nil, 0.5)
NODES.nt_a18_lev_num.node_data.hscale = 0.6
NODES.nt_a18_lev_num.node_data.vscale = 0.6
NODES.a18_levels_closedshow = a18_group({ a18_sprite("img_a18_tip", 170, 34, 5),
  a18_text("nt_small", "Win the game to open the edition levels", 170, 32, A18_INK, 1, 280, 5.1) }, 0, 0, 5)
FX.a7_levels_not_active = FX.a7_levels_not_active or { stopflags = 1, lifetime = 1,
  color_r = a18_curve(0, 120, 120), color_g = a18_curve(0, 120, 120), color_b = a18_curve(0, 130, 130), color_a = a18_curve(0, 190, 190) }
FX.a7_levels_spot_cover_app = FX.a7_levels_spot_cover_app or { stopflags = 1, lifetime = 150, color_a = a18_curve(0, 0, 0, 150, 255, 255) }
FX.a7_levels_spot_cover_dis = FX.a7_levels_spot_cover_dis or { stopflags = 1, lifetime = 150, color_a = a18_curve(0, 255, 255, 150, 0, 0) }
for _, name in ipairs({ "a7_levels_spot_cover_move1", "a7_levels_spot_cover_move21", "a7_levels_spot_cover_move22" }) do
  FX[name] = FX[name] or { stopflags = 2, pos = { -1000, -1000, -1000, -1000 }, motion = { type = 1 },
    velocity = { data = { 0, 60, 60 } } }
end
-- Blocks: music plaques with play and pause, framed pictures, tall cards of heroes and animals.
NODES.a18_blocks_main = a18_sprite("img_a18_blocks_main", 0, 0, 1)
NODES.a18_blocks_shadow = a18_sprite("img_a18_blocks_shadow", 0, 0, -0.5)
NODES.a18_blocks_cover = a18_sprite("img_a18_blocks_cover", 0, 0, 0.5)
NODES.a18_blocks_closed = a18_group({})
NODES.a18_mus_block_play = a18_sprite("img_a18_mus_block_play", -52, 22, 0.6)
NODES.a18_mus_block_pause = a18_sprite("img_a18_mus_block_pause", -52, 22, 0.7)
-- A tune's name stands right of the plaque's note, clear of its flag.
for i = 1, 9 do NODES["nt_a18_mus_block_name_" .. i] = a18_text("nt_bold", "Tune " .. i, 28, -16, A18_LIGHT, 1, nil, 0.6) end
NODES.a18_download_main = a18_sprite("img_a18_download_main", 62, 28, 0.8)
NODES.a18_download_cover = a18_sprite("img_a18_download_cover", 62, 28, 0.9)
for _, page in ipairs({ "art", "wall" }) do
  NODES["a18_" .. page .. "_block_main"] = a18_group({}, 0, 0, 1)
  NODES["a18_" .. page .. "_block_shadow"] = a18_sprite("img_a18_pic_block_shadow", 0, 0, -0.5)
  NODES["a18_" .. page .. "_block_cover"] = a18_sprite("img_a18_pic_block_cover", 0, 0, 0.5)
  NODES["a18_" .. page .. "_block_closedshow"] = a18_group({})
end
for _, id in ipairs(A18_WALLS) do
  NODES["a18_wall_block_mini_" .. id] = a18_sprite("img_a18_wall_block_mini_" .. id, 0, 0, 0.2)
  NODES["a18_wall_block_mini_" .. id .. "_c"] = a18_group({})
end
for _, id in ipairs(A18_ARTS) do
  NODES["a18_art_block_mini_" .. id] = a18_sprite("img_a18_art_block_mini_" .. id, 0, 0, 0.2)
  NODES["a18_art_block_mini_" .. id .. "_c"] = a18_group({})
end
-- Full views: the picture over a darkened screen.
local function a18_view(image, children)
  local c = { a18_sprite("win_shadow", 512, 384, 0) }
  if image then c[#c + 1] = a18_sprite(image, 512, 372, 1) end
  for _, child in ipairs(children or {}) do c[#c + 1] = child end
  return { type = 0, children = c, node_data = a18_at(0, 0, 10) }
end
for _, id in ipairs(A18_ARTS) do NODES["a18_art_full_" .. id] = a18_view("a18_art_full_" .. id) end
for _, id in ipairs(A18_WALLS) do
  NODES["a18_wall_full_" .. id] = a18_view("a18_wall_full_" .. id)
  NODES["a18_wall_full_" .. id .. "2"] = a18_view("a18_wall_full_" .. id .. "2")
end
local function a18_card(kind, ids)
  NODES["a18_" .. kind .. "_block_main"] = a18_sprite("img_a18_tall_block_main", 0, 0, 1)
  NODES["a18_" .. kind .. "_block_closedshow"] = a18_group({ a18_sprite("img_a18_tip", 170, 34, 5),
    a18_text("nt_small", "Found on the world map as you play", 170, 32, A18_INK, 1, 280, 5.1) }, 0, 0, 5)
  for _, id in ipairs(ids) do
    NODES["a18_" .. kind .. "_block_shadow_" .. id] = a18_sprite("img_a18_tall_block_shadow", 0, 0, -0.5)
    NODES["a18_" .. kind .. "_block_cover_" .. id] = a18_sprite("img_a18_tall_block_cover", 0, 0, 0.5)
    NODES["a18_" .. kind .. "_block_mini_" .. id] = a18_sprite("img_a18_" .. kind .. "_block_mini_" .. id, 0, 0, 0.2)
    NODES["a18_" .. kind .. "_full_" .. id] = a18_view(nil, { a18_sprite("win_scrool_1_light", 512, 384, 1),
      a18_sprite("img_a18_" .. kind .. "_full_pic_" .. id, 352, 384, 2) })
  end
end
a18_card("heroes", { "h01", "h02", "h03", "h04", "h05", "h06", "h07" })
a18_card("animals", { "birds", "cerber", "dragon", "eyes", "snake", "fishes", "kingeye", "kingfish" })
NODES.a18_nt_heroes_full_title = a18_text("nt_title", "", 620, 230, { 255, 150, 80, 20 }, 1, 300, 3)
NODES.a18_nt_heroes_full_text = a18_text("nt_main", "", 620, 400, A18_INK, 1, 280, 3)
FX.a18_block_heroes_closed = { stopflags = 1, lifetime = 1,
  color_r = a18_curve(0, 70, 70), color_g = a18_curve(0, 70, 70), color_b = a18_curve(0, 90, 90), color_a = a18_curve(0, 200, 200) }
FX.a18_heroes_full_app = { stopflags = 1, lifetime = 400, color_a = a18_curve(0, 0, 0, 400, 255, 255) }
FX.a18_heroes_full_dis = { stopflags = 1, lifetime = 400, color_a = a18_curve(0, 255, 255, 400, 0, 0) }
-- The download window: the kind's title and the copy's path; a click opens the folder.
NODES.a18_download_win_main = a18_group({ a18_sprite("img_a18_download_win", 0, 0, 0) }, 110, 246, 3)
NODES.a18_download_win_cover = a18_sprite("img_a18_download_win_glow", 0, 0, 0.1)
NODES.nt_a18_download_title = a18_text("nt_small", "", 0, -22, A18_INK, 1, 360, 0.3)
NODES.nt_a18_download_path = a18_text("nt_small", "", 0, 0, { 255, 30, 70, 140 }, 1, 360, 0.3)
NODES.nt_a18_download_folder = a18_text("nt_small", "Click here to open the folder", 0, 22, A18_INK, 1, 360, 0.3)
FX.a18_download_win_app = { stopflags = 1, lifetime = 200, color_a = a18_curve(0, 0, 0, 200, 255, 255) }
SOUNDS.a18_full_app = { "sounds/win_small_app.wav", 0, false, 70 }
SOUNDS.a18_full_dis = { "sounds/win_small_dis.wav", 0, false, 60 }
for i = 1, 9 do SOUNDS["gx_music_" .. i] = { "gx/music/gx_music_" .. i .. ".xm", 2, true, 80 } end
texts.gx = texts.gx or {}
texts.gx.download_mus = "The tune is saved in your documents:"
texts.gx.download_art = "The picture is saved in your documents:"
texts.gx.download_wall = "The wallpaper is saved in your documents:"
texts.gx.download_error = "Sorry, the file could not be saved."
texts.pers_names = texts.pers_names or { h01 = "Tamsin", h02 = "Bram", h03 = "Liora", h04 = "Orsk", h05 = "Ysolde", h06 = "Kestrel", h07 = "Vane" }
local A18_HERO_TEXTS = { h01 = "Maren's pupil, quick with a chain and never out of hope.",
  h02 = "A forester who hears the gems grow under the moss.", h03 = "Her bright spark lights up a whole row of gems.",
  h04 = "Strong and quiet: his hammer shakes the stubborn pieces loose.", h05 = "An old sage who reads the tide like a book.",
  h06 = "A sky rider whose feathers bring coins to the board.", h07 = "Once a servant of the Tide, now its sharpest foe." }
for id, text in pairs(A18_HERO_TEXTS) do texts.gx["heroes_" .. id .. "_text"] = text end
local A18_ANIMALS = { birds = { "Sky larks", "They return to the map as its colours come back." },
  cerber = { "Three-headed hound", "Guards the old gate; it likes to be scratched behind all six ears." },
  dragon = { "Meadow dragon", "Friendly and shy, it glides over the hills at dusk." },
  eyes = { "Bush watchers", "Curious eyes that blink from the hedges." },
  snake = { "River serpent", "It winds along the rivers and keeps them clean." },
  fishes = { "Red carp", "Jumping for joy as the rivers clear." },
  kingeye = { "Golden eye", "A rare watcher crowned in gold: lucky to see." },
  kingfish = { "Golden carp", "The king of the lakes, seen only on calm days." } }
for id, t in pairs(A18_ANIMALS) do
  texts.gx["animals_" .. id .. "_title"] = t[1]
  texts.gx["animals_" .. id .. "_text"] = t[2]
end
-- End of extras screen.

-- Window 49, the name card: a banner over the map with the kingdom's name, and a line that asks
-- for a click while it holds.
NODES.a49_back = { type = 1, image = "img_a18_download_win", node_data = { x = 512, y = 300, z = 0, angle = 0, hscale = 1.6, vscale = 1.6, color = { 255, 255, 255, 255 } } }
NODES.a49_name_01 = { type = 4, font = "nt_title", text = "Veldra", h_al = 1, v_al = 1,
  node_data = { x = 512, y = 296, z = 0.2, angle = 0, hscale = 1, vscale = 1, color = { 255, 150, 80, 20 } } }
NODES.nt_a49_con = { type = 4, font = "nt_small", text = "Click to go on", h_al = 1, v_al = 1,
  node_data = { x = 512, y = 380, z = 0.2, angle = 0, hscale = 1, vscale = 1, color = { 255, 250, 240, 214 } } }
FX.a49_back_app = { stopflags = 1, lifetime = 500, color_a = { data = { 0, 0, 0, 500, 255, 255 } } }
FX.a49_back_dis = { stopflags = 1, lifetime = 500, color_a = { data = { 0, 255, 255, 500, 0, 0 } } }
FX.a49_name_app = FX.a49_back_app
FX.a49_name_dis = FX.a49_back_dis
FX.a49_con_app = { stopflags = 1, lifetime = 300, color_a = { data = { 0, 0, 0, 300, 255, 255 } } }
FX.a49_con_dis = { stopflags = 1, lifetime = 300, color_a = { data = { 0, 255, 255, 300, 0, 0 } } }
-- End of window 49.

-- Window 22, the quit question with a portrait: Maren asks; over yes the hero waves goodbye, over
-- no she glows with relief.
NODES.a22_win = win_group({ win_title("Leaving Veldra?", -150),
  win_text("nt_main", "The Shadow Tide is not beaten yet. Do you really want to go?", 60, -40, WIN_INK, 1, 360) })
local function a22_face(medallion, who, colour)
  return { type = 1, image = "img_a23_hero_" .. medallion, node_data = win_at(-190, -30, 1, 0.8, colour),
    children = { { type = 1, image = "img_hero_" .. who, node_data = win_at(0, 0, 0.1) } } }
end
NODES.a10_zeus_normal = a22_face("maren", "maren")
NODES.a10_zeus_yes = a22_face("tamsin", "tamsin")
NODES.a10_zeus_no = a22_face("maren", "maren", { 255, 255, 240, 170 })
-- End of window 22.

-- Window 15, new lap or continue: the options' scroll with the lap's question and its two
-- buttons; the new-lap layout's scroll is the darker one.
NODES.win_medium_2 = NODES.win_medium_2 or win_sprite("win_scrool_1_dark", 512, 380)
NODES.a15_win_newlap = win_group({ win_title("A new lap?", -150),
  win_text("nt_main", "Veldra shines again. Start a new lap from the first level, or stay with the map?", 0, -40, WIN_LIGHT_INK, 1, 420) })
NODES.a15_win = win_group({ win_title("Welcome back!", -150),
  win_text("nt_main", "Go on where you left off, or start a new game?", 0, -40, WIN_INK, 1, 420) })
win_menu("a15_newlap", { win_button("a15_yes", "green", "New lap", -115, 120), win_button("a15_no", "red", "Stay", 115, 120) })
win_menu("a15_continue", { win_button("a15_new", "amber", "New game", -115, 120), win_button("a15_con", "green", "Continue", 115, 120) })
-- End of window 15.


-- Map windows: the levels window (window 7); the art block below is made by
-- tools/make_map_windows_art.
-- Map windows art: made by tools/make_map_windows_art.py; do not edit by hand.
TEXTURES.a7_frame = { file = "map_windows/levels_frame.png", group = "windows" }
TEXTURES.a7_parts = { file = "map_windows/levels.png", group = "windows" }
IMAGES.win_giant = { tex = "a7_frame", x = 0, y = 0, w = 840, h = 640, hot_spot = { 420, 320 }, blend_mode = 2 }
IMAGES.win_giant_logo = { tex = "a7_parts", x = 0, y = 0, w = 220, h = 120, hot_spot = { 110, 60 }, blend_mode = 2 }
IMAGES.a7_mode_mark = { tex = "a7_parts", x = 222, y = 0, w = 236, h = 82, hot_spot = { 118, 41 }, blend_mode = 2 }
IMAGES.a7_next_normal = { tex = "a7_parts", x = 460, y = 0, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.a7_prev_normal = { tex = "a7_parts", x = 526, y = 0, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.a7_next_cover = { tex = "a7_parts", x = 592, y = 0, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.a7_prev_cover = { tex = "a7_parts", x = 658, y = 0, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.a7_next_pressed = { tex = "a7_parts", x = 724, y = 0, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.a7_prev_pressed = { tex = "a7_parts", x = 790, y = 0, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.a7_icon_crystal = { tex = "a7_parts", x = 856, y = 0, w = 100, h = 100, hot_spot = { 50, 50 }, blend_mode = 2 }
IMAGES.a7_icon_crystal2 = { tex = "a7_parts", x = 0, y = 122, w = 100, h = 100, hot_spot = { 50, 50 }, blend_mode = 2 }
IMAGES.a7_icon_plant = { tex = "a7_parts", x = 102, y = 122, w = 100, h = 100, hot_spot = { 50, 50 }, blend_mode = 2 }
IMAGES.a7_icon_plant2 = { tex = "a7_parts", x = 204, y = 122, w = 100, h = 100, hot_spot = { 50, 50 }, blend_mode = 2 }
IMAGES.a7_icon_phoenix = { tex = "a7_parts", x = 306, y = 122, w = 100, h = 100, hot_spot = { 50, 50 }, blend_mode = 2 }
IMAGES.a7_icon_phoenix2 = { tex = "a7_parts", x = 408, y = 122, w = 100, h = 100, hot_spot = { 50, 50 }, blend_mode = 2 }
IMAGES.a7_icon_heart = { tex = "a7_parts", x = 510, y = 122, w = 100, h = 100, hot_spot = { 50, 50 }, blend_mode = 2 }
IMAGES.a7_icon_heart2 = { tex = "a7_parts", x = 612, y = 122, w = 100, h = 100, hot_spot = { 50, 50 }, blend_mode = 2 }
IMAGES.a7_icon_gold = { tex = "a7_parts", x = 714, y = 122, w = 100, h = 100, hot_spot = { 50, 50 }, blend_mode = 2 }
IMAGES.a7_icon_gold2 = { tex = "a7_parts", x = 816, y = 122, w = 100, h = 100, hot_spot = { 50, 50 }, blend_mode = 2 }
IMAGES.a7_icon_gem = { tex = "a7_parts", x = 918, y = 122, w = 100, h = 100, hot_spot = { 50, 50 }, blend_mode = 2 }
IMAGES.a7_icon_gem2 = { tex = "a7_parts", x = 0, y = 224, w = 100, h = 100, hot_spot = { 50, 50 }, blend_mode = 2 }
IMAGES.a7_icon_tile = { tex = "a7_parts", x = 102, y = 224, w = 100, h = 100, hot_spot = { 50, 50 }, blend_mode = 2 }
IMAGES.a7_icon_tile2 = { tex = "a7_parts", x = 204, y = 224, w = 100, h = 100, hot_spot = { 50, 50 }, blend_mode = 2 }
IMAGES.a7_icon_laurel = { tex = "a7_parts", x = 306, y = 224, w = 100, h = 100, hot_spot = { 50, 50 }, blend_mode = 2 }
IMAGES.a7_icon_laurel2 = { tex = "a7_parts", x = 408, y = 224, w = 100, h = 100, hot_spot = { 50, 50 }, blend_mode = 2 }
IMAGES.a7_icon_bonus = { tex = "a7_parts", x = 510, y = 224, w = 100, h = 100, hot_spot = { 50, 50 }, blend_mode = 2 }
IMAGES.a7_icon_bonus2 = { tex = "a7_parts", x = 612, y = 224, w = 100, h = 100, hot_spot = { 50, 50 }, blend_mode = 2 }
IMAGES.a7_icon_shell = { tex = "a7_parts", x = 714, y = 224, w = 100, h = 100, hot_spot = { 50, 50 }, blend_mode = 2 }
IMAGES.a7_icon_shell2 = { tex = "a7_parts", x = 816, y = 224, w = 100, h = 100, hot_spot = { 50, 50 }, blend_mode = 2 }
IMAGES.a7_icon_puzzle = { tex = "a7_parts", x = 918, y = 224, w = 100, h = 100, hot_spot = { 50, 50 }, blend_mode = 2 }
IMAGES.a7_icon_puzzle2 = { tex = "a7_parts", x = 0, y = 326, w = 100, h = 100, hot_spot = { 50, 50 }, blend_mode = 2 }
IMAGES.a7_icon_battle = { tex = "a7_parts", x = 102, y = 326, w = 100, h = 100, hot_spot = { 50, 50 }, blend_mode = 2 }
IMAGES.a7_icon_battle2 = { tex = "a7_parts", x = 204, y = 326, w = 100, h = 100, hot_spot = { 50, 50 }, blend_mode = 2 }
IMAGES.a7_plate = { tex = "a7_parts", x = 306, y = 326, w = 112, h = 112, hot_spot = { 56, 56 }, blend_mode = 2 }
IMAGES.a7_glow = { tex = "a7_parts", x = 420, y = 326, w = 116, h = 116, hot_spot = { 58, 58 }, blend_mode = 2 }
IMAGES.a7_cur = { tex = "a7_parts", x = 538, y = 326, w = 44, h = 46, hot_spot = { 22, 23 }, blend_mode = 2 }
IMAGES.a7_plate2 = { tex = "a7_parts", x = 584, y = 326, w = 112, h = 112, hot_spot = { 56, 56 }, blend_mode = 2 }
IMAGES.a7_glow2 = { tex = "a7_parts", x = 698, y = 326, w = 116, h = 116, hot_spot = { 58, 58 }, blend_mode = 2 }
IMAGES.a7_cur2 = { tex = "a7_parts", x = 816, y = 326, w = 44, h = 46, hot_spot = { 22, 23 }, blend_mode = 2 }
IMAGES.a7_plate_c = { tex = "a7_parts", x = 862, y = 326, w = 112, h = 112, hot_spot = { 56, 56 }, blend_mode = 2 }
IMAGES.a7_glow_c = { tex = "a7_parts", x = 0, y = 444, w = 116, h = 116, hot_spot = { 58, 58 }, blend_mode = 2 }
IMAGES.a7_cur_c = { tex = "a7_parts", x = 118, y = 444, w = 44, h = 46, hot_spot = { 22, 23 }, blend_mode = 2 }
IMAGES.a7_plate_c2 = { tex = "a7_parts", x = 164, y = 444, w = 112, h = 112, hot_spot = { 56, 56 }, blend_mode = 2 }
IMAGES.a7_glow_c2 = { tex = "a7_parts", x = 278, y = 444, w = 116, h = 116, hot_spot = { 58, 58 }, blend_mode = 2 }
IMAGES.a7_cur_c2 = { tex = "a7_parts", x = 396, y = 444, w = 44, h = 46, hot_spot = { 22, 23 }, blend_mode = 2 }
IMAGES.a7_medal_0 = { tex = "a7_parts", x = 442, y = 444, w = 40, h = 40, hot_spot = { 20, 20 }, blend_mode = 2 }
IMAGES.a7_medal_1 = { tex = "a7_parts", x = 484, y = 444, w = 40, h = 40, hot_spot = { 20, 20 }, blend_mode = 2 }
IMAGES.a7_medal_2 = { tex = "a7_parts", x = 526, y = 444, w = 40, h = 40, hot_spot = { 20, 20 }, blend_mode = 2 }
IMAGES.a7_medal_3 = { tex = "a7_parts", x = 568, y = 444, w = 40, h = 40, hot_spot = { 20, 20 }, blend_mode = 2 }
IMAGES.a7_medal_4 = { tex = "a7_parts", x = 610, y = 444, w = 40, h = 40, hot_spot = { 20, 20 }, blend_mode = 2 }
IMAGES.a7_medal_5 = { tex = "a7_parts", x = 652, y = 444, w = 40, h = 40, hot_spot = { 20, 20 }, blend_mode = 2 }
IMAGES.a7_medal_skipped = { tex = "a7_parts", x = 694, y = 444, w = 40, h = 40, hot_spot = { 20, 20 }, blend_mode = 2 }
IMAGES.a7_shell_mark = { tex = "a7_parts", x = 736, y = 444, w = 34, h = 34, hot_spot = { 17, 17 }, blend_mode = 2 }
IMAGES.a7_shell_glow = { tex = "a7_parts", x = 772, y = 444, w = 120, h = 120, hot_spot = { 60, 60 }, blend_mode = 2 }
IMAGES.a7_open_normal = { tex = "a7_parts", x = 0, y = 566, w = 140, h = 140, hot_spot = { 70, 70 }, blend_mode = 2 }
IMAGES.a7_open_puzzle = { tex = "a7_parts", x = 142, y = 566, w = 140, h = 140, hot_spot = { 70, 70 }, blend_mode = 2 }
IMAGES.a7_extra_bed = { tex = "a7_parts", x = 284, y = 566, w = 660, h = 200, hot_spot = { 330, 100 }, blend_mode = 2 }
TEXTURES.a30_parts = { file = "map_windows/reel.png", group = "windows" }
IMAGES.a30_speech = { tex = "a30_parts", x = 0, y = 0, w = 640, h = 200, hot_spot = { 320, 100 }, blend_mode = 2 }
IMAGES.a30_face_sage = { tex = "a30_parts", x = 642, y = 0, w = 140, h = 140, hot_spot = { 70, 70 }, blend_mode = 2 }
IMAGES.a30_face_h01 = { tex = "a30_parts", x = 784, y = 0, w = 140, h = 140, hot_spot = { 70, 70 }, blend_mode = 2 }
IMAGES.a30_face_h02 = { tex = "a30_parts", x = 0, y = 202, w = 140, h = 140, hot_spot = { 70, 70 }, blend_mode = 2 }
IMAGES.a30_face_h03 = { tex = "a30_parts", x = 142, y = 202, w = 140, h = 140, hot_spot = { 70, 70 }, blend_mode = 2 }
IMAGES.a30_face_h04 = { tex = "a30_parts", x = 284, y = 202, w = 140, h = 140, hot_spot = { 70, 70 }, blend_mode = 2 }
IMAGES.a30_face_h05 = { tex = "a30_parts", x = 426, y = 202, w = 140, h = 140, hot_spot = { 70, 70 }, blend_mode = 2 }
IMAGES.a30_face_h06 = { tex = "a30_parts", x = 568, y = 202, w = 140, h = 140, hot_spot = { 70, 70 }, blend_mode = 2 }
IMAGES.a30_face_h07 = { tex = "a30_parts", x = 710, y = 202, w = 140, h = 140, hot_spot = { 70, 70 }, blend_mode = 2 }
IMAGES.a30_arrow = { tex = "a30_parts", x = 852, y = 202, w = 64, h = 84, hot_spot = { 32, 42 }, blend_mode = 2 }
-- End of map windows art.
-- Window 7's nodes: positions are local to the frame's centre. A spot's parts stand on its
-- medallion: the plate and the glow under it, the medal at its lower right, the number below it,
-- the marker of the current level above it.
local function a7_at(x, y, z, scale, colour)
  return { x = x, y = y, z = z or 0, angle = 0, hscale = scale or 1, vscale = scale or 1, color = colour or { 255, 255, 255, 255 } }
end
local function a7_sprite(image, x, y, z, fx, scale)
  return { type = 1, image = image, fx = fx, node_data = a7_at(x, y, z, scale) }
end
local function a7_curve(...) return { data = { ... } } end
NODES.win_giant = a7_sprite("win_giant", 512, 380)
NODES.win_giant_logo = a7_sprite("win_giant_logo", 0, -318, 2)
NODES.nt_a7_counter = { type = 4, font = "nt_bold", text = "", h_al = 1, v_al = 1,
  node_data = a7_at(0, 206, 0.6, 1, { 255, 96, 56, 22 }) }
NODES.a7_lev_main = { type = 0, node_data = a7_at(0, 0, 0.5) }
NODES.a7_elevels_back = { type = 0, node_data = a7_at(0, 0, 0.3), children = {
  a7_sprite("a7_extra_bed", 20, -80, 0), a7_sprite("a7_extra_bed", 20, 155, 0),
  a7_sprite("a7_icon_shell", -300, -90, 0.1, nil, 0.7), a7_sprite("a7_icon_puzzle", -300, 145, 0.1, nil, 0.7) } }
NODES.a7_but_mode_select = a7_sprite("a7_mode_mark", 0, -2, -0.1)
for _, kind in ipairs({ "crystal", "plant", "phoenix", "heart", "gold", "gem", "tile", "laurel", "bonus", "shell", "puzzle", "battle" }) do
  NODES["a7_lev_main_" .. kind] = a7_sprite("a7_icon_" .. kind, 0, 0, 0.05)
  NODES["a7_lev_main_" .. kind .. "2"] = a7_sprite("a7_icon_" .. kind .. "2", 0, 0, 0.05)
end
for _, v in ipairs({ "", "2", "_c", "_c2" }) do
  NODES["a7_lev_shadow" .. v] = a7_sprite("a7_plate" .. v, 0, 0, -0.03)
  NODES["a7_lev_cover" .. v] = a7_sprite("a7_glow" .. v, 0, 0, -0.02)
  NODES["a7_lev_cur" .. v] = a7_sprite("a7_cur" .. v, 0, -58, 0.04, "a7_cur_bob")
end
for _, m in ipairs({ "0", "1", "2", "3", "4", "5", "skipped" }) do
  NODES["a7_lev_com_" .. m] = a7_sprite("a7_medal_" .. m, 30, 28, 0.03)
end
NODES.a7_lev_shell_lighter = a7_sprite("a7_shell_glow", 0, 0, -0.025, "a7_shell_pulse")
NODES.a7_lev_shell = a7_sprite("a7_shell_mark", -30, 28, 0.03)
NODES.nt_a7_lev_num1 = { type = 4, font = "nt_bold", text = "", h_al = 1, v_al = 1,
  node_data = a7_at(0, 52, 0.03, 0.8, { 255, 96, 56, 22 }) }
NODES.nt_a7_lev_num2 = { type = 4, font = "nt_bold", text = "", h_al = 1, v_al = 1,
  node_data = a7_at(0, 52, 0.03, 0.68, { 255, 96, 56, 22 }) }
NODES.a7_fx_level_open_normal = a7_sprite("a7_open_normal", 0, 0, 0.06, "a7_fx_open_burst")
NODES.a7_fx_level_open_puzzle = a7_sprite("a7_open_puzzle", 0, 0, 0.06, "a7_fx_open_burst")

local function a7_button(name, look, text, x, y, w, h, scale)
  local text_node = look == "amber" and "nt_win_button_dark" or "nt_win_button_light"
  GUI[name] = { type = 1, name = name, width = w or 194, height = h or 50,
    normal_visual = "win_button_" .. look .. "_normal", cover_visual = "win_button_" .. look .. "_cover",
    pressed_visual = "win_button_" .. look .. "_pressed",
    normal_text = text_node, cover_text = text_node, pressed_text = text_node, text = text,
    fx_normal_cover = "gui_hide", fx_cover_cover = "gui_show", fx_txt_normal_cover = "gui_stay", fx_txt_cover_cover = "gui_show_bounce",
    fx_normal_uncover = "gui_show", fx_cover_uncover = "gui_hide", fx_txt_normal_uncover = "gui_stay", fx_txt_cover_uncover = "gui_stay",
    cover_sound = "menu_cover", up_sound = "menu_click", node_data = a7_at(x, y, 1, scale) }
end
-- The tabs a little up and the spots a little down, so that the current level's arrow stands
-- clear of the tabs over the first row.
a7_button("a7_mode_normal", "amber", "Story levels", -125, -240)
a7_button("a7_mode_extra", "amber", "Extra levels", 125, -240)
-- OK a little smaller, inside the scroll's inner border and clear of the page arrows.
a7_button("a7_ok", "green", "OK", 265, 238, 165, 42, 0.85)
for _, dir in ipairs({ "next", "prev" }) do
  for _, state in ipairs({ "normal", "cover", "pressed" }) do
    NODES["a7_" .. dir .. "_" .. state] = a7_sprite("a7_" .. dir .. "_" .. state, 0, 0)
  end
  GUI["a7_" .. dir] = { type = 1, name = "a7_" .. dir, width = 54, height = 54,
    normal_visual = "a7_" .. dir .. "_normal", cover_visual = "a7_" .. dir .. "_cover", pressed_visual = "a7_" .. dir .. "_pressed",
    normal_text = "nt_win_button_dark", cover_text = "nt_win_button_dark", pressed_text = "nt_win_button_dark", text = "",
    fx_normal_cover = "gui_hide", fx_cover_cover = "gui_show", fx_normal_uncover = "gui_show", fx_cover_uncover = "gui_hide",
    fx_txt_normal_cover = "gui_stay", fx_txt_cover_cover = "gui_stay", fx_txt_normal_uncover = "gui_stay", fx_txt_cover_uncover = "gui_stay",
    cover_sound = "menu_cover", up_sound = "menu_click", node_data = a7_at(dir == "next" and 140 or -140, 206, 1) }
end

-- A locked spot is dimmed; a spot under the pointer lifts (icon up-left, its plate down-right) with
-- its glow, and presses down; an extra level that opens pops up in a burst of rays.
FX.a7_levels_not_active = { stopflags = 0, lifetime = 1, color_a = a7_curve(0, 150, 150), color_r = a7_curve(0, 150, 150),
  color_g = a7_curve(0, 150, 150), color_b = a7_curve(0, 150, 150) }
FX.a7_levels_spot_cover_app = { stopflags = 1, lifetime = 150, color_a = a7_curve(0, 0, 0, 150, 255, 255) }
FX.a7_levels_spot_cover_dis = { stopflags = 1, lifetime = 200, color_a = a7_curve(0, 255, 255, 200, 0, 0) }
FX.a7_levels_spot_cover_move1 = { stopflags = 2, motion = { type = 1 }, velocity = a7_curve(0, 60, 60) }
FX.a7_levels_spot_cover_move21 = { stopflags = 2, motion = { type = 1 }, velocity = a7_curve(0, 60, 60) }
FX.a7_levels_spot_cover_move22 = { stopflags = 2, motion = { type = 1 }, velocity = a7_curve(0, 80, 80) }
FX.a7_levels_extra_open = { stopflags = 1, lifetime = 700, hscale = a7_curve(0, 0.2, 0.2, 450, 1.15, 1.15, 700, 1, 1),
  color_a = a7_curve(0, 0, 0, 300, 255, 255) }
FX.a7_fx_open_burst = { stopflags = 1, lifetime = 1600, hscale = a7_curve(0, 0.4, 0.4, 1600, 1.6, 1.6),
  angle = a7_curve(0, 0, 0, 1600, 60, 60), color_a = a7_curve(0, 0, 0, 250, 255, 255, 1600, 0, 0) }
FX.a7_cur_bob = { stopflags = 1, lifetime = 900, restarts = -1, hscale = a7_curve(0, 1, 1, 450, 1.14, 1.14, 900, 1, 1) }
FX.a7_shell_pulse = { stopflags = 1, lifetime = 1400, restarts = -1, color_a = a7_curve(0, 120, 120, 700, 255, 255, 1400, 120, 120) }
SOUNDS.a7_extra_open_level = { "sounds/w_boreas_slot3.wav", 0, false, 90 }
texts.a7_levels = { counter = "Page %1% of %2%" }

-- Window 30, the reels: a speech panel with the speaker's portrait in its socket, the speaker's
-- name and the text beside it, its buttons at its lower right; the pointer arrow bobs where it
-- points; a clicked node pulses under a glow.
NODES.a30_win_speech = a7_sprite("a30_speech", 512, 600, 0)
NODES.nt_a30_text = { type = 4, font = "nt_main", text = "", h_al = 0, v_al = 0, max_width = 400,
  node_data = a7_at(-128, -48, 0.2, 0.9, { 255, 96, 56, 22 }) }
NODES.nt_a30_title = { type = 4, font = "nt_bold", text = "", h_al = 0, v_al = 1, node_data = a7_at(-128, -68, 0.2, 1, { 255, 150, 70, 10 }) }
NODES.a30_face_sage = a7_sprite("a30_face_sage", -220, 0, 0.1)
NODES.a30_face_h01 = a7_sprite("a30_face_h01", -220, 0, 0.1)
NODES.a30_face_h02 = a7_sprite("a30_face_h02", -220, 0, 0.1)
NODES.a30_face_h03 = a7_sprite("a30_face_h03", -220, 0, 0.1)
NODES.a30_face_h04 = a7_sprite("a30_face_h04", -220, 0, 0.1)
NODES.a30_face_h05 = a7_sprite("a30_face_h05", -220, 0, 0.1)
NODES.a30_face_h06 = a7_sprite("a30_face_h06", -220, 0, 0.1)
NODES.a30_face_h07 = a7_sprite("a30_face_h07", -220, 0, 0.1)
NODES.a30_arrow_down = a7_sprite("a30_arrow", 0, 0, 0, "a30_arrow_bob")
NODES.a30_arrow_right = { type = 1, image = "a30_arrow", fx = "a30_arrow_bob", node_data = { x = 0, y = 0, z = 0, angle = -1.5708, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
a7_button("a30_ok", "green", "OK", 200, 62)
a7_button("a30_yes", "green", "Yes", 80, 62)
a7_button("a30_no", "red", "No", 200, 62)
for _, b in ipairs({ "a30_ok", "a30_yes", "a30_no" }) do GUI[b].width, GUI[b].height = 150, 44 ; GUI[b].node_data.hscale, GUI[b].node_data.vscale = 0.75, 0.75 end
FX.a30_win_app = { stopflags = 1, lifetime = 300, color_a = a7_curve(0, 0, 0, 200, 255, 255), hscale = a7_curve(0, 0.85, 0.85, 200, 1.03, 1.03, 300, 1, 1) }
FX.a30_win_dis = { stopflags = 1, lifetime = 250, color_a = a7_curve(0, 255, 255, 250, 0, 0) }
FX.a30_arrow_app = { stopflags = 1, lifetime = 900, restarts = -1, hscale = a7_curve(0, 1, 1, 450, 1.15, 1.15, 900, 1, 1) }
FX.a30_arrow_bob = FX.a30_arrow_app
FX.a30_arrow_dis = { stopflags = 1, lifetime = 250, color_a = a7_curve(0, 255, 255, 250, 0, 0) }
FX.a30_click_app = { stopflags = 1, lifetime = 300, color_a = a7_curve(0, 0, 0, 300, 255, 255) }
FX.a30_click_live = { stopflags = 1, lifetime = 800, restarts = -1, hscale = a7_curve(0, 1, 1, 400, 1.1, 1.1, 800, 1, 1) }
FX.a30_click_dis = { stopflags = 1, lifetime = 250, color_a = a7_curve(0, 255, 255, 250, 0, 0) }
SOUNDS.m_reel = { "sounds/win_small_app.wav", 0, false, 80 }
-- The mentor speaks in the reels beside the heroes, whose names stand above.
texts.pers_names = texts.pers_names or {}
texts.pers_names.sage = "Old Maren"
texts.a30_reel = {
  gs_welcome = "Welcome to Veldra! The Shadow Tide has washed the colour out of the land. Only chains of light can bring it back.",
  gs_levels = "Every level you win brings the land back to life. The book down here lists them all.",
  gs_hero = "You will not walk alone: the first of our heroes is waiting to meet you.",
  gs_tavin = "I am Tamsin, Maren's pupil. Chain gems on the board to fill my gauge, and my whirlwind will mix them up for you. Shall we begin?",
  gs_tips_off = "Welcome to Veldra! The book of levels waits at the bottom right.",
  e1_plant = "Your first task: chain the gems around the wilted flowers to make them bloom. Press Play!",
  shellspy = "A shell glows on the map! Click it to add it to your collection. Shells hide all over Veldra.",
  col_done = "A whole collection! The picture in the hero's book is complete.",
  col_done_2 = "Every shell of Veldra in one picture. Maren, look how it shines!",
  final_1 = "Listen... the Shadow Tide is falling back into the sea!",
  final_2 = "The treasury is full, the fields are green, the harbour is busy. We did it!",
  final_3 = "Veldra is awake. The extras and the kingdom's other levels are open to you now.",
  extra_forbidden = "The extra levels open once the story is won. Keep going!",
  -- The heroes: who comes, then what the hero says once home stands on the map.
  hero_h02_1 = "Someone is coming out of the old forest, with moss on his boots.",
  hero_h02_2 = "My cabin by the bridge stands again. Call me when the stones need holding still.",
  hero_h03_1 = "A spark dances over the east road. That can only be Liora!",
  hero_h03_2 = "My family's hall is back in the town. I will light your rows for you!",
  hero_h04_1 = "The ground shakes... do not worry, it is only Orsk and his hammer.",
  hero_h04_2 = "A smith needs a forge. Now I have one, and my hammer is yours.",
  hero_h05_1 = "An old friend has read the Tide for many years. Ysolde comes to help us.",
  hero_h05_2 = "The mill turns again. I will calm the board when the Tide grows restless.",
  hero_h06_1 = "Look up! A rider crosses the sky on great feathered wings.",
  hero_h06_2 = "From my tower I see every coin in Veldra. I will drop a few on your board.",
  hero_h07_1 = "A stranger sails in from the Tide itself. Be careful... but listen to him.",
  hero_h07_2 = "I served the Tide once. Now my ship sails for Veldra, and I know all its tricks.",
  -- The land wakes.
  wake_farm = "The fields around the valley are green again. Look, the farm wakes up!",
  wake_farm_after = "A windmill, a barn, an orchard... and larks in the sky!",
  wake_castle = "There is timber and stone enough to mend the castle. Watch!",
  wake_castle_after = "Walls and towers! The castle stands proud again.",
  wake_west = "The people of the west are coming home to their villages.",
  wake_west_after = "Houses, a well, a mine... the west is alive again. Who is peeping from the woods?",
  wake_east = "The road to the east is open. The townsfolk are coming home!",
  wake_east_after = "A market, a temple and a busy square. Golden eyes watch over the town!",
  wake_harbour = "The coast is clear of the Tide. Look to the harbour!",
  wake_harbour_after = "The lighthouse burns and the ships come home. And there are fish in the sea again!",
  wake_dragons = "Something stirs in the clouds above the castle...",
  wake_dragons_after = "The dragons are back! They only fly over a land full of colour.",
  -- The buildings: 1 the library of stars (crystals of the kingdom's own levels), 2 the farm
  -- (grain of the flower levels), 3 the woodcutters' village (timber of the heart levels), 4 the
  -- castle's treasury (gold), 5 the harbour (cargo of the laurel levels). A stage's word names what
  -- its picture on the building's card adds.
  res_1_1 = "The star-readers pitch their tent. Every crystal you bring wakes the library of stars.",
  res_1_2 = "A star tower rises beside the tent. The library's first books are shelved inside.",
  res_1_3 = "A well of clear water for the library's garden.",
  res_1_4 = "A golden statue guards the library's gate.",
  res_1_5 = "The library's temple opens its doors to the starlight.",
  res_1_6 = "An orchard grows around the library. The scholars read in its shade.",
  res_1_7 = "Two new towers stand at the library's sides. The library of stars is whole again!",
  res_2_1 = "The farmers pitch a tent by the fields. The first grain is in!",
  res_2_2 = "A farmhouse with a brown roof stands by the fields again.",
  res_2_3 = "An orchard grows beside the farmhouse. Apples for everyone!",
  res_2_4 = "A big red barn for the harvest. The farm fills up.",
  res_2_5 = "The windmill turns and grinds the grain into flour.",
  res_2_6 = "A well for the farm. Fresh water for the fields!",
  res_2_7 = "A second farmhouse, with a red roof. The farm is complete. Well done!",
  res_3_1 = "The woodcutters pitch their tents by the forest. Timber for the kingdom!",
  res_3_2 = "The first timber builds a hall with a blue roof.",
  res_3_3 = "The woodcutters plant an orchard of young trees beside the hall.",
  res_3_4 = "A red barn keeps the planks dry. The builders are busy.",
  res_3_5 = "A watchtower rises over the woodcutters' village.",
  res_3_6 = "A carpenter's house with a brown roof. The carpenters sing at their work again.",
  res_3_7 = "A windmill turns above the woodcutters' village. It is complete!",
  res_4_1 = "A gold mine opens in the hills. The first coins ring in the treasury.",
  res_4_2 = "The gold pays for a castle wall around the treasury.",
  res_4_3 = "A tower guards the castle wall.",
  res_4_4 = "The castle rises inside its walls, and the treasury fills its cellars.",
  res_4_5 = "A second tower! The castle stands proud again.",
  res_4_6 = "A golden statue stands before the castle. The end of the Tide is near!",
  res_5_1 = "A new pier reaches into the sea. The harbour wakes!",
  res_5_2 = "The first ship ties up at the pier.",
  res_5_3 = "A harbour hall with a red roof stores the cargo.",
  res_5_4 = "The lighthouse burns again. The ships can find their way home.",
  res_5_5 = "A market opens its stalls on the quay. Traders bring news from afar.",
  res_5_6 = "A second ship drops anchor in the harbour.",
  res_5_7 = "The harbour master's house is built. The harbour is complete: Veldra is open to the world!",
  -- The hidden-object games.
  p_ispy_1 = "Maren's lantern broke into pieces, and the Tide scattered them over the map.",
  p_ispy_2 = "The tray below shows the pieces to find. Click a piece where it hides on the land.",
  p_ispy_3 = "Stuck? The help button at the bottom left shows you one piece. It needs time to recharge.",
  p_ispyd_1 = "An old painting lies in pieces all over Veldra. Let us put it together.",
  p_ispyd_2 = "Find the pieces on the land: each one you click flies into its place in the frame.",
  p_ispyd_3 = "When the painting is whole, a shell hidden behind it joins your collection.",
}
-- End of map windows.
-- Special field pieces: art by tools/make_field_art; do not edit by hand.
TEXTURES.s_field_specials = { file = "field/specials.png", group = "100" }
IMAGES.s_wings_1 = { tex = "s_field_specials", x = 42, y = 0, w = 104, h = 68, hot_spot = { 52, 34 }, blend_mode = 2 }
IMAGES.s_trans_1 = { tex = "s_field_specials", x = 106, y = 98, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.s_wings_2 = { tex = "s_field_specials", x = 254, y = 0, w = 104, h = 68, hot_spot = { 52, 34 }, blend_mode = 2 }
IMAGES.s_trans_2 = { tex = "s_field_specials", x = 238, y = 98, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.s_wings_3 = { tex = "s_field_specials", x = 360, y = 0, w = 104, h = 68, hot_spot = { 52, 34 }, blend_mode = 2 }
IMAGES.s_trans_3 = { tex = "s_field_specials", x = 304, y = 98, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.s_wings_4 = { tex = "s_field_specials", x = 466, y = 0, w = 104, h = 68, hot_spot = { 52, 34 }, blend_mode = 2 }
IMAGES.s_trans_4 = { tex = "s_field_specials", x = 370, y = 98, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.s_wings_5 = { tex = "s_field_specials", x = 572, y = 0, w = 104, h = 68, hot_spot = { 52, 34 }, blend_mode = 2 }
IMAGES.s_trans_5 = { tex = "s_field_specials", x = 436, y = 98, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.s_wings_6 = { tex = "s_field_specials", x = 678, y = 0, w = 104, h = 68, hot_spot = { 52, 34 }, blend_mode = 2 }
IMAGES.s_trans_6 = { tex = "s_field_specials", x = 502, y = 98, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.s_wings_7 = { tex = "s_field_specials", x = 784, y = 0, w = 104, h = 68, hot_spot = { 52, 34 }, blend_mode = 2 }
IMAGES.s_trans_7 = { tex = "s_field_specials", x = 568, y = 98, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.s_wings_8 = { tex = "s_field_specials", x = 890, y = 0, w = 104, h = 68, hot_spot = { 52, 34 }, blend_mode = 2 }
IMAGES.s_trans_8 = { tex = "s_field_specials", x = 634, y = 98, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.s_wings_9 = { tex = "s_field_specials", x = 0, y = 98, w = 104, h = 68, hot_spot = { 52, 34 }, blend_mode = 2 }
IMAGES.s_trans_9 = { tex = "s_field_specials", x = 700, y = 98, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.s_wings_10 = { tex = "s_field_specials", x = 148, y = 0, w = 104, h = 68, hot_spot = { 52, 34 }, blend_mode = 2 }
IMAGES.s_trans_10 = { tex = "s_field_specials", x = 172, y = 98, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.s_h02_marker = { tex = "s_field_specials", x = 840, y = 98, w = 72, h = 62, hot_spot = { 36, 31 }, blend_mode = 2 }
IMAGES.s_bolt = { tex = "s_field_specials", x = 0, y = 0, w = 40, h = 96, hot_spot = { 20, 76 }, blend_mode = 2 }
IMAGES.s_eye_mark = { tex = "s_field_specials", x = 766, y = 98, w = 72, h = 62, hot_spot = { 36, 31 }, blend_mode = 2 }
IMAGES.s_feather = { tex = "s_field_specials", x = 914, y = 98, w = 24, h = 48, hot_spot = { 12, 24 }, blend_mode = 2 }
do
local function q_data(x, y, scale, r, g, b, a)
  return { x = x or 0, y = y or 0, z = 0, angle = 0, hscale = scale or 1, vscale = scale or 1,
    color = { a or 255, r or 255, g or 255, b or 255 } }
end
local function q_sprite(image, x, y, scale, r, g, b, a)
  return { type = 1, image = image, node_data = q_data(x, y, scale, r, g, b, a) }
end
local function q_node(id, children) NODES[id] = { type = 0, id = id, node_data = q_data(), children = children } end
local function q_picture(id, image) NODES[id] = { type = 1, id = id, image = image or id, node_data = q_data() } end
local q_colours = { { 230, 159, 0 }, { 86, 180, 233 }, { 0, 158, 115 }, { 240, 228, 66 }, { 0, 114, 178 },
  { 213, 94, 0 }, { 204, 121, 167 }, { 120, 120, 132 }, { 180, 60, 60 }, { 150, 200, 90 } }
-- Wings and trans pieces.
for n = 1, 10 do q_picture("s_wings_" .. n) q_picture("s_trans_" .. n) end
-- The idle glints over tiles, slate tiles and the last tiles. The last few pulse under their gems:
-- a hexagon of light wider than the cell, so that it shows round the gem that stands over them.
q_node("s_tile_wave", { q_sprite("s_sparkle", 0, 0, 0.8, 255, 236, 150) })
q_node("s_etile_wave", { q_sprite("s_sparkle", 0, 0, 0.8, 200, 220, 255) })
q_node("s_tile_blink", { q_sprite("s_tile_beacon", 0, 0, 1, 255, 214, 70), q_sprite("s_coin_halo", 0, 0, 1.1, 255, 226, 120) })
q_node("s_etile_blink", { q_sprite("s_tile_beacon", 0, 0, 1, 200, 120, 255), q_sprite("s_coin_halo", 0, 0, 1.1, 214, 170, 255) })
-- Doors burst open, signs explode, the sword flies.
for n = 1, 4 do q_node("s_door_open_" .. n, { q_sprite("s_burst", 0, 0, 1, 255, 230, 170), q_sprite("s_door_" .. n) }) end
for n = 1, 10 do q_node("s_sign_" .. n .. "_expl", { q_sprite("s_burst", 0, 0, 1.2, 200, 150, 255), q_sprite("s_monosign_" .. n) }) end
q_node("s_swordmedusa_fly", { q_sprite("s_sparkle", 0, 0, 0.9, 190, 255, 190), q_sprite("s_swordmedusa", 0, 0, 1.2) })
q_node("s_eye_show", { q_sprite("s_eye_mark") })
-- Chests and flying pieces.
q_node("s_chest_show", { q_sprite("s_coin_halo", 0, 0, 1.4, 255, 220, 120), q_sprite("s_chest", 0, 0, 1.2) })
q_node("s_am_flyel_tail_2", { q_sprite("s_bolt", 0, -30, 0.7, 255, 236, 160, 200) })
q_node("s_am_flyel_tail_3", { q_sprite("s_bolt", 0, -30, 0.7, 150, 110, 230, 200) })
-- Cover pieces arriving.
for c = 1, 15 do
  local k = q_colours[(c - 1) % 10 + 1]
  q_node("s_coverel_blackchip_app_" .. c, { q_sprite("s_ring", 0, 0, 1, k[1], k[2], k[3]), q_sprite("s_black_shell") })
end
for add = 0, 5 do
  for skin = 1, 3 do q_node("s_coverel_mono_app_" .. add .. "_" .. skin, { q_sprite("s_dust", 0, 0, 0.9), q_sprite("s_mono_slab_" .. skin) }) end
end
q_node("s_coverel_eye_app", { q_sprite("s_eye_mark") })
for n = 0, 2 do q_node("s_coverel_rope_app_" .. n, { q_sprite("s_rope_" .. math.max(n, 1)) }) end
for skin = 1, 5 do q_node("s_coverel_cloud_app_" .. skin, { q_sprite("s_cloud_" .. skin) }) end
-- Wings fire: a flash, feathers flying out, a ring spreading.
local feathers = {}
for k = 0, 7 do
  local a = k * math.pi / 4
  feathers[#feathers + 1] = { type = 1, image = "s_feather", node_data = { x = math.cos(a) * 34, y = math.sin(a) * 34, z = 0,
    angle = a + math.pi / 2, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
end
q_node("s_wings_fire_1", { q_sprite("s_coin_halo", 0, 0, 1.6, 255, 255, 230) })
q_node("s_wings_fire_2", feathers)
q_node("s_wings_fire_3", { q_sprite("s_ring", 0, 0, 1.4, 255, 246, 200), q_sprite("s_burst", 0, 0, 1.3, 255, 255, 230) })
-- The trans passage: the portal swirls at both ends, pieces to go fade, the calls.
q_node("s_trans_dis_wait", { q_sprite("s_ring", 0, 0, 1.1, 160, 120, 255) })
q_node("s_trans_dis", { q_sprite("s_coin_halo", 0, 0, 1.8, 170, 130, 255), q_sprite("s_ring", 0, 0, 1.2, 220, 200, 255) })
q_node("s_trans_app", { q_sprite("s_coin_halo", 0, 0, 1.8, 170, 130, 255), q_sprite("s_ring", 0, 0, 1.2, 220, 200, 255) })
q_node("s_trans_del", { q_sprite("s_dust", 0, 0, 0.9, 200, 180, 255) })
q_node("s_trans_attention", { q_sprite("s_ring", 0, 0, 1, 220, 200, 255) })
q_node("s_trans_call", { q_sprite("s_ring", 0, 0, 1.1, 255, 230, 120), q_sprite("s_sparkle", 0, 0, 0.8, 255, 240, 180) })
-- Hero powers: the mix's flash and ray, the aimed strike's mark, bolts and blasts of every hero.
q_node("g_h01_fire_lightning", { q_sprite("s_coin_halo", 512, 384, 12, 200, 220, 255, 160) })
q_node("g_h01_fire_ray", { q_sprite("s_bolt", 0, 0, 4, 255, 244, 190) })
q_picture("g_h02_marker", "s_h02_marker")
local hero_tint = { h02 = { 255, 150, 60 }, h03 = { 255, 110, 40 }, h04 = { 255, 220, 90 }, h05 = { 150, 220, 255 },
  h06 = { 255, 90, 60 }, h07 = { 200, 160, 255 } }
for rank = 1, 3 do
  local k = hero_tint.h02
  q_node("g_h02_fire_" .. rank, { q_sprite("s_bolt", 0, -40, 0.8 + 0.2 * rank, k[1], k[2], k[3]) })
  q_node("g_h02_expl_" .. rank, { q_sprite("s_burst", 0, 0, 1.2 + 0.4 * rank, k[1], k[2], k[3]),
    q_sprite("s_dust", 0, 0, 1 + 0.3 * rank) })
end
for _, h in ipairs({ "h03", "h04", "h05", "h06", "h07" }) do
  local k = hero_tint[h]
  local fire = { q_sprite("s_bolt", 0, -40, 1, k[1], k[2], k[3]) }
  if h == "h04" then fire[#fire + 1] = q_sprite("s_coin", 0, 0, 0.8) end
  q_node("g_" .. h .. "_fire", fire)
  q_node("g_" .. h .. "_expl", { q_sprite("s_burst", 0, 0, 1.2, k[1], k[2], k[3]) })
end
local function s_curve(...) return { data = { ... } } end
local function s_fx(lifetime, curves)
  curves.stopflags = lifetime > 0 and 1 or 0
  curves.lifetime = lifetime
  curves.pos = { -1000, -1000, -1000, -1000 }
  return curves
end
-- A fall ends when the piece reaches its cell (or after its lifetime at the latest).
local function s_fall_fx(lifetime, curves)
  local fx = s_fx(lifetime, curves)
  fx.stopflags = 3
  return fx
end
-- Glints run over the tiles and the last ones blink.
FX.s_tile_wave = s_fx(500, { hscale = { data = { 0, 0.3, 0.3, 250, 1, 1, 500, 0.4, 0.4 } }, angle = { type = 2, data = { 0, 90, 90, 500, 90, 90 } }, color_a = { data = { 0, 0, 0, 200, 255, 255, 500, 0, 0 } } })
FX.s_tile_blink = s_fx(900, { hscale = { data = { 0, 0.7, 0.7, 450, 1.15, 1.15, 900, 0.7, 0.7 } }, color_a = { data = { 0, 0, 0, 450, 230, 230, 900, 0, 0 } } })
-- Doors open, signs explode, the sword strikes, the eye shows what is hidden.
FX.s_door_open = s_fx(700, { hscale = { data = { 0, 1, 1, 700, 1.5, 1.5 } }, color_a = { data = { 0, 255, 255, 700, 0, 0 } } })
FX.s_sign_expl = s_fx(1600, { hscale = { data = { 0, 1, 1, 1600, 1.8, 1.8 } }, color_a = { data = { 0, 255, 255, 1600, 0, 0 } } })
FX.g_fly_swordmedusa_action = s_fx(1200, { motion = { type = 2, data = { data = { 0, 130, 130, 1200, 130, 130 } } }, velocity = { data = { 0, 30, 30, 700, 60, 60, 900, 0, 0 } }, angle = { type = 2, data = { 0, -20, -20, 700, -20, -20, 900, 40, 40, 1200, 40, 40 } }, color_a = { data = { 0, 0, 0, 200, 255, 255, 900, 255, 255, 1200, 0, 0 } } })
FX.s_eye_show = s_fx(7500, { hscale = { data = { 0, 0.6, 0.6, 300, 1.05, 1.05, 7500, 1, 1 } }, color_a = { data = { 0, 0, 0, 300, 255, 255, 6500, 220, 220, 7500, 0, 0 } } })
-- A chest rises, moves to show itself and fades; its content and the flying pieces fly in.
FX.s_am_flyel_move_left_chest = s_fall_fx(3000, { motion = { type = 1 }, velocity = { data = { 0, 700, 700 } } })
FX.s_am_flyel_move_right_chest = s_fall_fx(3000, { motion = { type = 1 }, velocity = { data = { 0, 700, 700 } } })
FX.g_fly_chest_start = s_fx(600, { motion = { type = 2, data = { data = { 0, -90, -90, 600, -90, -90 } } }, velocity = { data = { 0, 260, 260, 600, 40, 40 } }, hscale = { data = { 0, 0.8, 0.8, 600, 1.2, 1.2 } } })
FX.g_fly_chest_show_right = s_fx(700, { motion = { type = 2, data = { data = { 0, -30, -30, 700, -30, -30 } } }, velocity = { data = { 0, 220, 220, 700, 0, 0 } }, hscale = { data = { 0, 1.2, 1.2, 350, 1.35, 1.35, 700, 1.2, 1.2 } } })
FX.g_fly_chest_show_right_short = s_fx(500, { motion = { type = 2, data = { data = { 0, 10, 10, 500, 10, 10 } } }, velocity = { data = { 0, 220, 220, 500, 0, 0 } }, hscale = { data = { 0, 1.2, 1.2, 250, 1.35, 1.35, 500, 1.2, 1.2 } } })
FX.g_fly_chest_show_left = s_fx(700, { motion = { type = 2, data = { data = { 0, -150, -150, 700, -150, -150 } } }, velocity = { data = { 0, 220, 220, 700, 0, 0 } }, hscale = { data = { 0, 1.2, 1.2, 350, 1.35, 1.35, 700, 1.2, 1.2 } } })
FX.g_fly_chest_show_left_short = s_fx(500, { motion = { type = 2, data = { data = { 0, 170, 170, 500, 170, 170 } } }, velocity = { data = { 0, 220, 220, 500, 0, 0 } }, hscale = { data = { 0, 1.2, 1.2, 250, 1.35, 1.35, 500, 1.2, 1.2 } } })
FX.g_fly_key_dis = s_fx(600, { hscale = { data = { 0, 1.2, 1.2, 600, 1.6, 1.6 } }, color_a = { data = { 0, 255, 255, 600, 0, 0 } } })
FX.g_levelwin_res_win_boom = s_fx(500, { hscale = { data = { 0, 0.5, 0.5, 500, 1.6, 1.6 } }, color_a = { data = { 0, 255, 255, 500, 0, 0 } } })
FX.stop_empty_2000 = s_fx(2000, { color_a = { data = { 0, 255, 255, 1400, 255, 255, 2000, 0, 0 } } })
-- Cover pieces drop on from above and settle.
FX.s_coverel_app = s_fx(600, { hscale = { data = { 0, 1.6, 1.6, 450, 0.95, 0.95, 600, 1, 1 } }, color_a = { data = { 0, 0, 0, 300, 255, 255, 500, 255, 255, 600, 0, 0 } } })
-- Wings fire: a flash, feathers thrown out, a ring spreading; the wings lift away.
FX.s_wings_fire_1 = s_fx(1000, { hscale = { data = { 0, 0.4, 0.4, 1000, 1.4, 1.4 } }, color_a = { data = { 0, 255, 255, 1000, 0, 0 } } })
FX.s_wings_fire_2 = s_fx(1100, { hscale = { data = { 0, 0.5, 0.5, 1100, 2.2, 2.2 } }, angle = { type = 2, data = { 0, 60, 60, 1100, 60, 60 } }, color_a = { data = { 0, 255, 255, 700, 255, 255, 1100, 0, 0 } } })
FX.s_wings_fire_3 = s_fx(700, { hscale = { data = { 0, 0.5, 0.5, 700, 3, 3 } }, color_a = { data = { 0, 255, 255, 700, 0, 0 } } })
FX.s_wings_fire_dis = s_fx(2000, { motion = { type = 2, data = { data = { 0, -90, -90, 2000, -90, -90 } } }, velocity = { data = { 0, 0, 0, 2000, 60, 60 } }, color_a = { data = { 0, 255, 255, 2000, 0, 0 } } })
-- The trans passage: the board fades out and in, the portals swirl, a piece to go fades.
FX.s_trans_fx_dis_wait = s_fx(600, { hscale = { data = { 0, 1, 1, 300, 0.99, 0.99, 600, 1, 1 } } })
FX.s_trans_fx_dis = s_fx(1950, { hscale = { data = { 0, 1, 1, 1950, 0.85, 0.85 } }, color_a = { data = { 0, 255, 255, 1200, 255, 255, 1950, 0, 0 } } })
FX.s_trans_fx_app = s_fx(1200, { hscale = { data = { 0, 1.1, 1.1, 1200, 1, 1 } }, color_a = { data = { 0, 0, 0, 1200, 255, 255 } } })
FX.s_trans_dis_wait = s_fx(0, { angle = { type = 2, data = { 0, 180, 180 } }, hscale = { period = 0.6, data = { 0, 0.9, 0.9, 300, 1.1, 1.1, 600, 0.9, 0.9 } } })
FX.s_trans_dis = s_fx(1900, { angle = { type = 2, data = { 0, 360, 360, 1900, 360, 360 } }, hscale = { data = { 0, 0.3, 0.3, 900, 1.3, 1.3, 1900, 0.2, 0.2 } }, color_a = { data = { 0, 0, 0, 300, 255, 255, 1900, 0, 0 } } })
FX.s_trans_del = s_fx(1000, { hscale = { data = { 0, 0.6, 0.6, 1000, 1.6, 1.6 } }, color_a = { data = { 0, 255, 255, 1000, 0, 0 } } })
FX.s_trans_del_dis = s_fx(1000, { hscale = { data = { 0, 1, 1, 1000, 0.3, 0.3 } }, color_a = { data = { 0, 255, 255, 1000, 0, 0 } } })
-- Hero powers: the mix's flash, ray and swaps; bolts and blasts; the mark pulses.
FX.g_h01_fire_lightning = s_fx(700, { color_a = { data = { 0, 0, 0, 120, 255, 255, 700, 0, 0 } } })
FX.g_h01_fire_ray = s_fx(1200, { motion = { type = 2, data = { data = { 0, 110, 110, 1200, 110, 110 } } }, velocity = { data = { 0, 900, 900 } }, color_a = { data = { 0, 255, 255, 900, 255, 255, 1200, 0, 0 } } })
FX.g_h01_fire_el_dis = s_fx(1600, { hscale = { data = { 0, 1, 1, 1600, 0.2, 0.2 } }, color_a = { data = { 0, 255, 255, 1600, 0, 0 } } })
FX.g_h01_fire_el_app = s_fx(600, { hscale = { data = { 0, 0.2, 0.2, 400, 1.15, 1.15, 600, 1, 1 } }, color_a = { data = { 0, 0, 0, 250, 255, 255 } } })
FX.g_h02_fire = s_fall_fx(3000, { motion = { type = 1 }, velocity = { data = { 0, 1400, 1400 } } })
FX.s_coin_fly = s_fall_fx(3000, { motion = { type = 1 }, velocity = { data = { 0, 1100, 1100 } } })
end
-- End of the special field pieces.

-- Special field sounds: made by tools/make_sounds; do not edit by hand.
SOUNDS.g_h01_fire_1 = { "sounds/g_h01_fire_1.wav", 0, false, 100 }
SOUNDS.g_h01_fire_2 = { "sounds/g_h01_fire_2.wav", 0, false, 100 }
SOUNDS.g_h01_fire_3 = { "sounds/g_h01_fire_3.wav", 0, false, 100 }
SOUNDS.g_h02_fire_1 = { "sounds/g_h02_fire_1.wav", 0, false, 100 }
SOUNDS.g_h02_fire_2 = { "sounds/g_h02_fire_2.wav", 0, false, 100 }
SOUNDS.g_h02_fire_3 = { "sounds/g_h02_fire_3.wav", 0, false, 100 }
SOUNDS.g_h02_expl_1 = { "sounds/g_h02_expl_1.wav", 0, false, 100 }
SOUNDS.g_h02_expl_2 = { "sounds/g_h02_expl_2.wav", 0, false, 100 }
SOUNDS.g_h02_expl_3 = { "sounds/g_h02_expl_3.wav", 0, false, 100 }
SOUNDS.g_h03_fire = { "sounds/g_h03_fire.wav", 0, false, 100 }
SOUNDS.g_coin_fly = { "sounds/g_coin_fly.wav", 0, false, 100 }
SOUNDS.g_h05_fire = { "sounds/g_h05_fire.wav", 0, false, 100 }
SOUNDS.g_h06_fire = { "sounds/g_h06_fire.wav", 0, false, 100 }
SOUNDS.g_h07_fire = { "sounds/g_h07_fire.wav", 0, false, 100 }
SOUNDS.g_h05_expl = { "sounds/g_h05_expl.wav", 0, false, 100 }
SOUNDS.g_h06_expl = { "sounds/g_h06_expl.wav", 0, false, 100 }
SOUNDS.g_h07_expl = { "sounds/g_h07_expl.wav", 0, false, 100 }
SOUNDS.g_door_open = { "sounds/g_door_open.wav", 0, false, 100 }
SOUNDS.g_sign_dis_end = { "sounds/g_sign_dis_end.wav", 0, false, 100 }
SOUNDS.g_meduza_dis_end_1 = { "sounds/g_meduza_dis_end_1.wav", 0, false, 100 }
SOUNDS.g_meduza_dis_end_2 = { "sounds/g_meduza_dis_end_2.wav", 0, false, 100 }
SOUNDS.g_eye_2 = { "sounds/g_eye_2.wav", 0, false, 100 }
SOUNDS.g_chest_show = { "sounds/g_chest_show.wav", 0, false, 100 }
SOUNDS.g_chest_dis = { "sounds/g_chest_dis.wav", 0, false, 100 }
SOUNDS.g_black_chip_app = { "sounds/g_black_chip_app.wav", 0, false, 100 }
SOUNDS.g_trigger_activate = { "sounds/g_trigger_activate.wav", 0, false, 100 }
SOUNDS.g_trans_dis_0 = { "sounds/g_trans_dis_0.wav", 0, false, 100 }
SOUNDS.g_trans_dis_1 = { "sounds/g_trans_dis_1.wav", 0, false, 100 }
SOUNDS.g_trans_dis_2 = { "sounds/g_trans_dis_2.wav", 0, false, 100 }
-- End of the special field sounds.

-- Field blasts: art by tools/make_field_art; do not edit by hand.
do
TEXTURES.s_field_blast = { file = "field/blast.png", group = "100" }
IMAGES.s_bomb_strip = { tex = "s_field_blast", x = 0, y = 220, w = 64, h = 72, hot_spot = { 32, 36 }, frames = 8, blend_mode = 2 }
IMAGES.s_megabomb_strip = { tex = "s_field_blast", x = 0, y = 130, w = 80, h = 88, hot_spot = { 40, 44 }, frames = 8, blend_mode = 2 }
IMAGES.s_blast_fire = { tex = "s_field_blast", x = 0, y = 0, w = 128, h = 128, hot_spot = { 64, 64 }, blend_mode = 2 }
IMAGES.s_blast_ring = { tex = "s_field_blast", x = 130, y = 0, w = 128, h = 128, hot_spot = { 64, 64 }, blend_mode = 2 }
IMAGES.s_lightning_orb = { tex = "s_field_blast", x = 588, y = 220, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.s_lightning_arrow = { tex = "s_field_blast", x = 816, y = 220, w = 22, h = 18, hot_spot = { 11, 9 }, blend_mode = 2 }
IMAGES.s_lightning_ball = { tex = "s_field_blast", x = 654, y = 220, w = 48, h = 48, hot_spot = { 24, 24 }, blend_mode = 2 }
IMAGES.s_lightning_trail = { tex = "s_field_blast", x = 742, y = 220, w = 72, h = 24, hot_spot = { 66, 12 }, blend_mode = 2 }
IMAGES.s_lightning_flash = { tex = "s_field_blast", x = 514, y = 220, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.s_star_burst = { tex = "s_field_blast", x = 260, y = 0, w = 128, h = 128, hot_spot = { 64, 64 }, blend_mode = 2 }
IMAGES.s_spark_head = { tex = "s_field_blast", x = 704, y = 220, w = 36, h = 36, hot_spot = { 18, 18 }, blend_mode = 2 }
IMAGES.s_star_small = { tex = "s_field_blast", x = 642, y = 130, w = 80, h = 80, hot_spot = { 40, 40 }, blend_mode = 2 }
IMAGES.s_bomb_spark = { tex = "s_field_blast", x = 840, y = 220, w = 14, h = 14, hot_spot = { 7, 7 }, blend_mode = 2 }
local LIGHTNING_SETS = { { 0, 1 }, { 2, 5 }, { 3, 4 }, { 2, 3, 4, 5 }, { 0, 1, 2, 3, 4, 5 } }
local BOMB_TIP = { 20, -22 }
local MEGA_TIP = { 24, -27 }
local function s_fx(lifetime, curves)
  curves.stopflags = lifetime > 0 and 1 or 0
  curves.lifetime = lifetime
  curves.pos = { -1000, -1000, -1000, -1000 }
  return curves
end
local function s_fall_fx(lifetime, curves) local fx = s_fx(lifetime, curves) fx.stopflags = 3 return fx end
local function b_data(x, y, scale, angle, r, g, b, a)
  return { x = x or 0, y = y or 0, z = 0, angle = angle or 0, hscale = scale or 1, vscale = scale or 1,
    color = { a or 255, r or 255, g or 255, b or 255 } }
end
local function b_sprite(image, x, y, scale, angle, r, g, b, a)
  return { type = 1, image = image, node_data = b_data(x, y, scale, angle, r, g, b, a) }
end
local function b_node(id, children) NODES[id] = { type = 0, id = id, node_data = b_data(), children = children } end
local heading = { -90, 90, -150, -30, 150, 30 }
-- Bombs: the body with its burning fuse is the main animation; sparks leap from the fuse tip,
-- each part on its own round of points as the frames go by.
COUNTER.s_bomb_fuse = { 0, 0, 0, 7, 0, -10000, 0, 1, false, 70 }
local function bomb(id, strip, tip, size)
  NODES[id .. "_anim"] = { type = 2, id = id .. "_anim", image = strip, counter = "s_bomb_fuse", node_data = b_data() }
  NODES[id .. "_spark"] = { type = 1, id = id .. "_spark", image = "s_bomb_spark", node_data = b_data(0, 0, 1, 0, 255, 230, 140) }
  NODES[id .. "_ember"] = { type = 1, id = id .. "_ember", image = "s_bomb_spark", node_data = b_data(0, 0, 0.7, 0, 255, 170, 80) }
  local x, y = tip[1], tip[2]
  NODES[id] = { type = 100, id = id, node_data = b_data(), bomb_node = id .. "_anim", framedata = {
    { node = id .. "_spark", displacement = { { x + 2, y - 4 }, { x + 5, y - 9 }, { x + 9, y - 12 }, { x + 12, y - 10 } } },
    { node = id .. "_ember", displacement = { { x - 2, y - 3 }, { x - 5, y - 7 }, { x - 7, y - 12 } } },
    { node = id .. "_spark", displacement = { { x, y - 6 }, { x + 1, y - 12 }, { x - 1, y - 17 }, { x + 2, y - 21 }, { x, y - 24 } } } } }
end
bomb("s_bomb", "s_bomb_strip", BOMB_TIP, 1)
bomb("s_megabomb", "s_megabomb_strip", MEGA_TIP, 1)
b_node("s_bomb_expl", { b_sprite("s_blast_ring", 0, 0, 1.1, 0, 255, 200, 120), b_sprite("s_blast_fire") })
b_node("s_megabomb_expl", { b_sprite("s_blast_ring", 0, 0, 1.7, 0, 255, 170, 90), b_sprite("s_blast_fire", 0, 0, 1.6),
  b_sprite("s_star_burst", 0, 0, 1.2, 0, 255, 230, 160, 200) })
-- Lightnings: the orb with an arrow out to each direction of its set.
for add, dirs in ipairs(LIGHTNING_SETS) do
  local parts = { { type = 1, image = "s_lightning_orb", fx = "s_lightning_pulse", node_data = b_data() } }
  for _, d in ipairs(dirs) do
    local a = math.rad(heading[d + 1])
    parts[#parts + 1] = b_sprite("s_lightning_arrow", math.cos(a) * 24, math.sin(a) * 24, 1, a)
  end
  b_node("s_lightning_" .. add, parts)
end
-- The fire balls, one per direction: a trail behind the ball; where a ball lands, a splash.
for d = 1, 6 do
  local a = math.rad(heading[d])
  b_node("s_lightning_fire_" .. d, { b_sprite("s_lightning_trail", 0, 0, 1, a), b_sprite("s_lightning_ball") })
  b_node("s_lightning_fireland_" .. d, { b_sprite("s_lightning_flash", 0, 0, 1, a) })
end
-- The large monoliths' bursts and sparks, light (num 4) and dark (num 5); the bursts where any
-- flying element lands.
b_node("s_am_mon45_expl4", { b_sprite("s_blast_ring", 0, 0, 1.4, 0, 255, 236, 170), b_sprite("s_star_burst", 0, 0, 1, 0, 255, 240, 190) })
b_node("s_am_mon45_expl5", { b_sprite("s_blast_ring", 0, 0, 1.4, 0, 170, 120, 255), b_sprite("s_star_burst", 0, 0, 1, 0, 190, 140, 255) })
b_node("s_am_mon45_tail4", { b_sprite("s_spark_head", 0, 0, 1.3, 0, 255, 210, 110), b_sprite("s_spark_head", 0, 0, 0.6) })
b_node("s_am_mon45_tail5", { b_sprite("s_spark_head", 0, 0, 1.3, 0, 160, 100, 255), b_sprite("s_spark_head", 0, 0, 0.6) })
b_node("s_am_flyel_boom_light", { b_sprite("s_star_small", 0, 0, 1, 0, 255, 236, 150), b_sprite("s_blast_ring", 0, 0, 0.6, 0, 255, 240, 200) })
b_node("s_am_flyel_boom_dark", { b_sprite("s_star_small", 0, 0, 1, 0, 180, 130, 255), b_sprite("s_blast_ring", 0, 0, 0.6, 0, 200, 160, 255) })
-- The board has no move left.
NODES.nt_g_int_no_moves = { type = 4, id = "nt_g_int_no_moves", font = "nt_title", text = "No more moves!", h_al = 1, v_al = 1,
  node_data = { x = 512, y = 330, z = 10, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 236, 160 } } }
-- A blast swells and fades; a lightning's orb throbs.
FX.s_bomb_expl = s_fx(650, { hscale = { data = { 0, 0.35, 0.35, 250, 1.2, 1.2, 650, 1.5, 1.5 } }, color_a = { data = { 0, 255, 255, 300, 255, 255, 650, 0, 0 } } })
FX.s_lightning_pulse = s_fx(900, { hscale = { data = { 0, 1, 1, 450, 1.08, 1.08, 900, 1, 1 } }, color_a = { data = { 0, 255, 255, 450, 215, 215, 900, 255, 255 } }, restarts = -1 })
-- A ball comes out of its lightning, crosses cells at speed and flies off the board.
FX.s_lightning_fire_move_0_create = s_fx(140, { hscale = { data = { 0, 0.2, 0.2, 140, 1, 1 } }, color_a = { data = { 0, 0, 0, 100, 255, 255 } } })
FX.s_lightning_fire_move_1_start = s_fall_fx(400, { motion = { type = 1 }, velocity = { data = { 0, 500, 500, 60, 900, 900 } } })
FX.s_lightning_fire_move_2_move = s_fall_fx(400, { motion = { type = 1 }, velocity = { data = { 0, 950, 950 } } })
FX.s_lightning_fire_move_3_end = s_fall_fx(450, { motion = { type = 1 }, velocity = { data = { 0, 950, 950 } }, color_a = { data = { 0, 255, 255, 135, 255, 255, 450, 0, 0 } } })
FX.s_lightning_fireland = s_fx(380, { hscale = { data = { 0, 0.6, 0.6, 380, 1.4, 1.4 } }, color_a = { data = { 0, 255, 255, 380, 0, 0 } } })
-- The hint: the pieces of a group throb twice.
FX.s_hint = s_fx(900, { hscale = { data = { 0, 1, 1, 200, 1.22, 1.22, 420, 1, 1, 620, 1.14, 1.14, 900, 1, 1 } } })
-- No move left: the notice; the old chips spin away, the new ones pop in.
FX.nt_g_int_no_moves = s_fx(2300, { hscale = { data = { 0, 0.5, 0.5, 300, 1.12, 1.12, 500, 1, 1 } }, color_a = { data = { 0, 0, 0, 300, 255, 255, 1800, 255, 255, 2300, 0, 0 } } })
FX.s_nomove_dis = s_fx(900, { hscale = { data = { 0, 1, 1, 250, 1.15, 1.15, 900, 0.1, 0.1 } }, angle = { type = 2, data = { 0, 0, 0, 900, 360, 360 } }, color_a = { data = { 0, 255, 255, 500, 255, 255, 900, 0, 0 } } })
FX.s_nomove_app = s_fx(450, { hscale = { data = { 0, 0.1, 0.1, 300, 1.15, 1.15, 450, 1, 1 } }, color_a = { data = { 0, 0, 0, 200, 255, 255 } } })
-- A flying element or spark arcs to its cell (up to its left or right) and bursts there.
FX.s_am_flyel_move_left = s_fall_fx(3000, { motion = { type = 4, data = { rmin = 0.2, rmax = 0.35, angle_dir = -60, angle_spread = 30 } }, velocity = { data = { 0, 420, 420, 400, 700, 700 } }, hscale = { data = { 0, 0.6, 0.6, 200, 1, 1 } } })
FX.s_am_flyel_move_right = s_fall_fx(3000, { motion = { type = 4, data = { rmin = 0.2, rmax = 0.35, angle_dir = 60, angle_spread = 30 } }, velocity = { data = { 0, 420, 420, 400, 700, 700 } }, hscale = { data = { 0, 0.6, 0.6, 200, 1, 1 } } })
FX.g_levelwin_res_win_boom = s_fx(550, { hscale = { data = { 0, 0.3, 0.3, 200, 1.2, 1.2, 550, 1.5, 1.5 } }, color_a = { data = { 0, 255, 255, 250, 255, 255, 550, 0, 0 } } })
end
-- End of the field blasts.

-- Field blast sounds: made by tools/make_sounds; do not edit by hand.
SOUNDS.g_bomb_expl = { "sounds/g_bomb_expl.wav", 0, false, 100 }
SOUNDS.g_megabomb_expl = { "sounds/g_megabomb_expl.wav", 0, false, 100 }
SOUNDS.g_lightning = { "sounds/g_lightning.wav", 0, false, 100 }
SOUNDS.g_lightning_delete = { "sounds/g_lightning_delete.wav", 0, false, 100 }
SOUNDS.g_hint = { "sounds/g_hint.wav", 0, false, 100 }
SOUNDS.g_no_moves = { "sounds/g_no_moves.wav", 0, false, 100 }
SOUNDS.a6_shellnew_fly = { "sounds/a6_shellnew_fly.wav", 0, false, 100 }
SOUNDS.g_mon45_expl = { "sounds/g_mon45_expl.wav", 0, false, 100 }
SOUNDS.g_levelwin_fly1 = { "sounds/g_levelwin_fly1.wav", 0, false, 100 }
SOUNDS.g_am_flyel_boom = { "sounds/g_am_flyel_boom.wav", 0, false, 100 }
-- End of the field blast sounds.

-- Hero and battle art: made by tools/make_hero_art.py; do not edit by hand.
TEXTURES.g_heroes_art = { file = "interface/heroes.png", group = "100" }
TEXTURES.g_battle_band = { file = "interface/battle_band.png", group = "100" }
IMAGES.a35_band = { tex = "g_battle_band", x = 0, y = 0, w = 1024, h = 170, hot_spot = { 512, 85 }, blend_mode = 2 }
IMAGES.a35_card = { tex = "g_heroes_art", x = 0, y = 0, w = 300, h = 340, hot_spot = { 150, 170 }, blend_mode = 2 }
IMAGES.a35_ribbon = { tex = "g_heroes_art", x = 0, y = 602, w = 380, h = 64, hot_spot = { 190, 32 }, blend_mode = 2 }
IMAGES.g_battle_cloud = { tex = "g_heroes_art", x = 729, y = 0, w = 260, h = 130, hot_spot = { 130, 65 }, blend_mode = 2 }
IMAGES.g_battle_damage = { tex = "g_heroes_art", x = 202, y = 668, w = 200, h = 16, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.g_battle_firemain = { tex = "g_heroes_art", x = 0, y = 342, w = 122, h = 122, hot_spot = { 61, 61 }, blend_mode = 2 }
IMAGES.g_battle_frame = { tex = "g_heroes_art", x = 434, y = 602, w = 236, h = 40, hot_spot = { 118, 20 }, blend_mode = 2 }
IMAGES.g_battle_m02_med = { tex = "g_heroes_art", x = 547, y = 0, w = 180, h = 200, hot_spot = { 90, 100 }, blend_mode = 2 }
IMAGES.g_battle_m02_med_big = { tex = "g_heroes_art", x = 302, y = 0, w = 243, h = 270, hot_spot = { 121, 135 }, blend_mode = 2 }
IMAGES.g_battle_progress = { tex = "g_heroes_art", x = 0, y = 668, w = 200, h = 16, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.g_battle_strike = { tex = "g_heroes_art", x = 382, y = 602, w = 50, h = 50, hot_spot = { 25, 25 }, blend_mode = 2 }
IMAGES.g_hero_back = { tex = "g_heroes_art", x = 308, y = 342, w = 116, h = 88, hot_spot = { 58, 44 }, blend_mode = 2 }
IMAGES.g_hero_burst = { tex = "g_heroes_art", x = 216, y = 342, w = 90, h = 90, hot_spot = { 45, 45 }, blend_mode = 2 }
IMAGES.g_hero_cover = { tex = "g_heroes_art", x = 124, y = 342, w = 90, h = 90, hot_spot = { 45, 45 }, blend_mode = 2 }
IMAGES.g_hero_flame_1 = { tex = "g_heroes_art", x = 768, y = 602, w = 18, h = 26, hot_spot = { 9, 13 }, blend_mode = 2 }
IMAGES.g_hero_flame_2 = { tex = "g_heroes_art", x = 788, y = 602, w = 18, h = 26, hot_spot = { 9, 13 }, blend_mode = 2 }
IMAGES.g_hero_flame_3 = { tex = "g_heroes_art", x = 808, y = 602, w = 18, h = 26, hot_spot = { 9, 13 }, blend_mode = 2 }
IMAGES.g_hero_glow = { tex = "g_heroes_art", x = 426, y = 342, w = 82, h = 82, hot_spot = { 41, 41 }, blend_mode = 2 }
IMAGES.g_hero_h01_active = { tex = "g_heroes_art", x = 0, y = 466, w = 66, h = 66, hot_spot = { 33, 33 }, blend_mode = 2 }
IMAGES.g_hero_h01_down = { tex = "g_heroes_art", x = 68, y = 466, w = 66, h = 66, hot_spot = { 33, 33 }, blend_mode = 2 }
IMAGES.g_hero_h01_face = { tex = "g_heroes_art", x = 136, y = 466, w = 66, h = 66, hot_spot = { 33, 33 }, blend_mode = 2 }
IMAGES.g_hero_h01_passive = { tex = "g_heroes_art", x = 946, y = 342, w = 66, h = 66, hot_spot = { 33, 33 }, blend_mode = 2 }
IMAGES.g_hero_h02_active = { tex = "g_heroes_art", x = 272, y = 466, w = 66, h = 66, hot_spot = { 33, 33 }, blend_mode = 2 }
IMAGES.g_hero_h02_down = { tex = "g_heroes_art", x = 340, y = 466, w = 66, h = 66, hot_spot = { 33, 33 }, blend_mode = 2 }
IMAGES.g_hero_h02_face = { tex = "g_heroes_art", x = 408, y = 466, w = 66, h = 66, hot_spot = { 33, 33 }, blend_mode = 2 }
IMAGES.g_hero_h02_passive = { tex = "g_heroes_art", x = 204, y = 466, w = 66, h = 66, hot_spot = { 33, 33 }, blend_mode = 2 }
IMAGES.g_hero_h03_active = { tex = "g_heroes_art", x = 544, y = 466, w = 66, h = 66, hot_spot = { 33, 33 }, blend_mode = 2 }
IMAGES.g_hero_h03_down = { tex = "g_heroes_art", x = 612, y = 466, w = 66, h = 66, hot_spot = { 33, 33 }, blend_mode = 2 }
IMAGES.g_hero_h03_face = { tex = "g_heroes_art", x = 680, y = 466, w = 66, h = 66, hot_spot = { 33, 33 }, blend_mode = 2 }
IMAGES.g_hero_h03_passive = { tex = "g_heroes_art", x = 476, y = 466, w = 66, h = 66, hot_spot = { 33, 33 }, blend_mode = 2 }
IMAGES.g_hero_h04_active = { tex = "g_heroes_art", x = 816, y = 466, w = 66, h = 66, hot_spot = { 33, 33 }, blend_mode = 2 }
IMAGES.g_hero_h04_down = { tex = "g_heroes_art", x = 884, y = 466, w = 66, h = 66, hot_spot = { 33, 33 }, blend_mode = 2 }
IMAGES.g_hero_h04_face = { tex = "g_heroes_art", x = 952, y = 466, w = 66, h = 66, hot_spot = { 33, 33 }, blend_mode = 2 }
IMAGES.g_hero_h04_passive = { tex = "g_heroes_art", x = 748, y = 466, w = 66, h = 66, hot_spot = { 33, 33 }, blend_mode = 2 }
IMAGES.g_hero_h05_active = { tex = "g_heroes_art", x = 68, y = 534, w = 66, h = 66, hot_spot = { 33, 33 }, blend_mode = 2 }
IMAGES.g_hero_h05_down = { tex = "g_heroes_art", x = 136, y = 534, w = 66, h = 66, hot_spot = { 33, 33 }, blend_mode = 2 }
IMAGES.g_hero_h05_face = { tex = "g_heroes_art", x = 204, y = 534, w = 66, h = 66, hot_spot = { 33, 33 }, blend_mode = 2 }
IMAGES.g_hero_h05_passive = { tex = "g_heroes_art", x = 0, y = 534, w = 66, h = 66, hot_spot = { 33, 33 }, blend_mode = 2 }
IMAGES.g_hero_h06_active = { tex = "g_heroes_art", x = 340, y = 534, w = 66, h = 66, hot_spot = { 33, 33 }, blend_mode = 2 }
IMAGES.g_hero_h06_down = { tex = "g_heroes_art", x = 408, y = 534, w = 66, h = 66, hot_spot = { 33, 33 }, blend_mode = 2 }
IMAGES.g_hero_h06_face = { tex = "g_heroes_art", x = 476, y = 534, w = 66, h = 66, hot_spot = { 33, 33 }, blend_mode = 2 }
IMAGES.g_hero_h06_passive = { tex = "g_heroes_art", x = 272, y = 534, w = 66, h = 66, hot_spot = { 33, 33 }, blend_mode = 2 }
IMAGES.g_hero_h07_active = { tex = "g_heroes_art", x = 612, y = 534, w = 66, h = 66, hot_spot = { 33, 33 }, blend_mode = 2 }
IMAGES.g_hero_h07_down = { tex = "g_heroes_art", x = 680, y = 534, w = 66, h = 66, hot_spot = { 33, 33 }, blend_mode = 2 }
IMAGES.g_hero_h07_face = { tex = "g_heroes_art", x = 748, y = 534, w = 66, h = 66, hot_spot = { 33, 33 }, blend_mode = 2 }
IMAGES.g_hero_h07_passive = { tex = "g_heroes_art", x = 544, y = 534, w = 66, h = 66, hot_spot = { 33, 33 }, blend_mode = 2 }
IMAGES.g_hero_halo_1 = { tex = "g_heroes_art", x = 828, y = 602, w = 24, h = 24, hot_spot = { 12, 12 }, blend_mode = 2 }
IMAGES.g_hero_halo_2 = { tex = "g_heroes_art", x = 854, y = 602, w = 24, h = 24, hot_spot = { 12, 12 }, blend_mode = 2 }
IMAGES.g_hero_halo_3 = { tex = "g_heroes_art", x = 880, y = 602, w = 24, h = 24, hot_spot = { 12, 12 }, blend_mode = 2 }
IMAGES.g_hero_pips_1_1 = { tex = "g_heroes_art", x = 586, y = 342, w = 10, h = 69, hot_spot = { 5, 69 }, blend_mode = 2 }
IMAGES.g_hero_pips_1_10 = { tex = "g_heroes_art", x = 694, y = 342, w = 10, h = 69, hot_spot = { 5, 69 }, blend_mode = 2 }
IMAGES.g_hero_pips_1_2 = { tex = "g_heroes_art", x = 598, y = 342, w = 10, h = 69, hot_spot = { 5, 69 }, blend_mode = 2 }
IMAGES.g_hero_pips_1_3 = { tex = "g_heroes_art", x = 610, y = 342, w = 10, h = 69, hot_spot = { 5, 69 }, blend_mode = 2 }
IMAGES.g_hero_pips_1_4 = { tex = "g_heroes_art", x = 622, y = 342, w = 10, h = 69, hot_spot = { 5, 69 }, blend_mode = 2 }
IMAGES.g_hero_pips_1_5 = { tex = "g_heroes_art", x = 634, y = 342, w = 10, h = 69, hot_spot = { 5, 69 }, blend_mode = 2 }
IMAGES.g_hero_pips_1_6 = { tex = "g_heroes_art", x = 646, y = 342, w = 10, h = 69, hot_spot = { 5, 69 }, blend_mode = 2 }
IMAGES.g_hero_pips_1_7 = { tex = "g_heroes_art", x = 658, y = 342, w = 10, h = 69, hot_spot = { 5, 69 }, blend_mode = 2 }
IMAGES.g_hero_pips_1_8 = { tex = "g_heroes_art", x = 670, y = 342, w = 10, h = 69, hot_spot = { 5, 69 }, blend_mode = 2 }
IMAGES.g_hero_pips_1_9 = { tex = "g_heroes_art", x = 682, y = 342, w = 10, h = 69, hot_spot = { 5, 69 }, blend_mode = 2 }
IMAGES.g_hero_pips_2_1 = { tex = "g_heroes_art", x = 706, y = 342, w = 10, h = 69, hot_spot = { 5, 69 }, blend_mode = 2 }
IMAGES.g_hero_pips_2_10 = { tex = "g_heroes_art", x = 814, y = 342, w = 10, h = 69, hot_spot = { 5, 69 }, blend_mode = 2 }
IMAGES.g_hero_pips_2_2 = { tex = "g_heroes_art", x = 718, y = 342, w = 10, h = 69, hot_spot = { 5, 69 }, blend_mode = 2 }
IMAGES.g_hero_pips_2_3 = { tex = "g_heroes_art", x = 730, y = 342, w = 10, h = 69, hot_spot = { 5, 69 }, blend_mode = 2 }
IMAGES.g_hero_pips_2_4 = { tex = "g_heroes_art", x = 742, y = 342, w = 10, h = 69, hot_spot = { 5, 69 }, blend_mode = 2 }
IMAGES.g_hero_pips_2_5 = { tex = "g_heroes_art", x = 754, y = 342, w = 10, h = 69, hot_spot = { 5, 69 }, blend_mode = 2 }
IMAGES.g_hero_pips_2_6 = { tex = "g_heroes_art", x = 766, y = 342, w = 10, h = 69, hot_spot = { 5, 69 }, blend_mode = 2 }
IMAGES.g_hero_pips_2_7 = { tex = "g_heroes_art", x = 778, y = 342, w = 10, h = 69, hot_spot = { 5, 69 }, blend_mode = 2 }
IMAGES.g_hero_pips_2_8 = { tex = "g_heroes_art", x = 790, y = 342, w = 10, h = 69, hot_spot = { 5, 69 }, blend_mode = 2 }
IMAGES.g_hero_pips_2_9 = { tex = "g_heroes_art", x = 802, y = 342, w = 10, h = 69, hot_spot = { 5, 69 }, blend_mode = 2 }
IMAGES.g_hero_pips_3_1 = { tex = "g_heroes_art", x = 826, y = 342, w = 10, h = 69, hot_spot = { 5, 69 }, blend_mode = 2 }
IMAGES.g_hero_pips_3_10 = { tex = "g_heroes_art", x = 934, y = 342, w = 10, h = 69, hot_spot = { 5, 69 }, blend_mode = 2 }
IMAGES.g_hero_pips_3_2 = { tex = "g_heroes_art", x = 838, y = 342, w = 10, h = 69, hot_spot = { 5, 69 }, blend_mode = 2 }
IMAGES.g_hero_pips_3_3 = { tex = "g_heroes_art", x = 850, y = 342, w = 10, h = 69, hot_spot = { 5, 69 }, blend_mode = 2 }
IMAGES.g_hero_pips_3_4 = { tex = "g_heroes_art", x = 862, y = 342, w = 10, h = 69, hot_spot = { 5, 69 }, blend_mode = 2 }
IMAGES.g_hero_pips_3_5 = { tex = "g_heroes_art", x = 874, y = 342, w = 10, h = 69, hot_spot = { 5, 69 }, blend_mode = 2 }
IMAGES.g_hero_pips_3_6 = { tex = "g_heroes_art", x = 886, y = 342, w = 10, h = 69, hot_spot = { 5, 69 }, blend_mode = 2 }
IMAGES.g_hero_pips_3_7 = { tex = "g_heroes_art", x = 898, y = 342, w = 10, h = 69, hot_spot = { 5, 69 }, blend_mode = 2 }
IMAGES.g_hero_pips_3_8 = { tex = "g_heroes_art", x = 910, y = 342, w = 10, h = 69, hot_spot = { 5, 69 }, blend_mode = 2 }
IMAGES.g_hero_pips_3_9 = { tex = "g_heroes_art", x = 922, y = 342, w = 10, h = 69, hot_spot = { 5, 69 }, blend_mode = 2 }
IMAGES.g_hero_ring = { tex = "g_heroes_art", x = 510, y = 342, w = 74, h = 74, hot_spot = { 37, 37 }, blend_mode = 2 }
IMAGES.g_hero_spark_1 = { tex = "g_heroes_art", x = 672, y = 602, w = 30, h = 30, hot_spot = { 15, 15 }, blend_mode = 2 }
IMAGES.g_hero_spark_2 = { tex = "g_heroes_art", x = 704, y = 602, w = 30, h = 30, hot_spot = { 15, 15 }, blend_mode = 2 }
IMAGES.g_hero_spark_3 = { tex = "g_heroes_art", x = 736, y = 602, w = 30, h = 30, hot_spot = { 15, 15 }, blend_mode = 2 }
IMAGES.g_hero_spot_1_off = { tex = "g_heroes_art", x = 404, y = 668, w = 14, h = 14, hot_spot = { 7, 7 }, blend_mode = 2 }
IMAGES.g_hero_spot_1_on = { tex = "g_heroes_art", x = 420, y = 668, w = 14, h = 14, hot_spot = { 7, 7 }, blend_mode = 2 }
IMAGES.g_hero_spot_2_off = { tex = "g_heroes_art", x = 436, y = 668, w = 14, h = 14, hot_spot = { 7, 7 }, blend_mode = 2 }
IMAGES.g_hero_spot_2_on = { tex = "g_heroes_art", x = 452, y = 668, w = 14, h = 14, hot_spot = { 7, 7 }, blend_mode = 2 }
IMAGES.g_hero_spot_3_off = { tex = "g_heroes_art", x = 468, y = 668, w = 14, h = 14, hot_spot = { 7, 7 }, blend_mode = 2 }
IMAGES.g_hero_spot_3_on = { tex = "g_heroes_art", x = 484, y = 668, w = 14, h = 14, hot_spot = { 7, 7 }, blend_mode = 2 }
-- End of the hero and battle art.

-- Heroes and battles: the hero slots beside the board with their charge, spots, reminders and
-- flying chips; the battle monster's panel, its damage and fire; window 35, the battle start card.
-- Pictures come from the art block above (tools/make_hero_art), sounds from tools/make_sounds.
-- A slot: the plate, the medallion (its looks, the bust, the ring and the hover light) on the right,
-- three pip columns on the left with a rank spot above each.
local hero_medallion, hero_pip_x, hero_pip_y, hero_spot_y = { 20, 0 }, { -50, -39, -28 }, 40, -37
NODES.g_hero_main = g_group({}, 0, 0)
NODES.g_hero_back = g_sprite("g_hero_back", -4, 0, 0)
NODES.g_hero_ring = g_sprite("g_hero_ring", hero_medallion[1], hero_medallion[2], 5)
NODES.g_hero_but_cover = g_sprite("g_hero_cover", hero_medallion[1], hero_medallion[2], 4)
for i = 1, 7 do
  local id = string.format("h%02d", i)
  NODES["g_hero_" .. id .. "_but_passive"] = g_sprite("g_hero_" .. id .. "_passive", hero_medallion[1], hero_medallion[2], 1)
  NODES["g_hero_" .. id .. "_but_active"] = g_sprite("g_hero_" .. id .. "_active", hero_medallion[1], hero_medallion[2], 2)
  NODES["g_hero_" .. id .. "_but_down"] = g_sprite("g_hero_" .. id .. "_down", hero_medallion[1], hero_medallion[2], 3)
  NODES["g_hero_" .. id .. "_face"] = g_sprite("g_hero_" .. id .. "_face", hero_medallion[1], hero_medallion[2], 6)
  -- The chip that flies to the hero: its chip's colour and symbol.
  NODES["g_int_hero_flychip_" .. id] = g_sprite("s_chip_" .. i, 0, 0, 0)
end
for r = 1, 3 do
  for k = 1, 10 do NODES["g_hero_fill_" .. r .. "_" .. k] = g_sprite("g_hero_pips_" .. r .. "_" .. k, hero_pip_x[r], hero_pip_y, 7) end
  NODES["g_hero_spot_passive_" .. r] = g_sprite("g_hero_spot_" .. r .. "_off", hero_pip_x[r], hero_spot_y, 7)
  NODES["g_hero_spot_active_" .. r] = g_sprite("g_hero_spot_" .. r .. "_on", hero_pip_x[r], hero_spot_y, 8)
  NODES["g_hero_spot_reminder_" .. r] = g_sprite("g_hero_halo_" .. r, hero_pip_x[r], hero_spot_y, 9, "g_hero_spot_reminder")
  NODES["g_hero_spot_fire_" .. r] = g_sprite("g_hero_flame_" .. r, hero_pip_x[r], hero_spot_y - 8, 9, "g_hero_spot_fire")
  NODES["g_hero_rank_" .. r .. "_fx"] = g_sprite("g_hero_spark_" .. r, hero_pip_x[r], hero_spot_y, 10, "g_hero_rank_fx")
end
NODES.g_hero_rank_full_anim = g_sprite("g_hero_glow", hero_medallion[1], hero_medallion[2], 4.5, "g_hero_rank_full")
NODES.g_hero_rank_done = g_sprite("g_hero_burst", hero_medallion[1], hero_medallion[2], 10, "g_hero_rank_done")
FX.g_int_hero_show = g_slide(900)
FX.g_int_hero_hide = g_slide(900)
FX.g_int_hero_flychip = g_fx(3000, { stopflags = 3, motion = { type = 1 }, velocity = g_curve(0, 300, 300, 400, 1100, 1100),
  hscale = g_curve(0, 0.9, 0.9, 500, 0.6, 0.6) })
FX.g_hero_but_passive_add = g_fx(0, { hscale = g_curve(0, 1, 1, 90, 1.1, 1.1, 220, 1, 1) })
FX.g_int_hero_active_app = g_fx(0, { color_a = g_curve(0, 0, 0, 350, 255, 255), hscale = g_curve(0, 0.8, 0.8, 250, 1.08, 1.08, 400, 1, 1) })
FX.g_int_hero_active_dis = g_fx(0, { color_a = g_curve(0, 255, 255, 400, 0, 0) })
FX.g_int_hero_cover1_app = g_fx(0, { color_a = g_curve(0, 0, 0, 150, 255, 255) })
FX.g_int_hero_cover1_dis = g_fx(0, { color_a = g_curve(0, 255, 255, 200, 0, 0) })
FX.g_int_hero_down_app = g_fx(0, { color_a = g_curve(0, 0, 0, 60, 255, 255) })
FX.g_hero_spot_active_app = g_fx(0, { color_a = g_curve(0, 0, 0, 200, 255, 255), hscale = g_curve(0, 2, 2, 250, 0.9, 0.9, 350, 1, 1) })
FX.g_hero_spot_reminder = g_fx(900, { color_a = g_curve(0, 0, 0, 300, 255, 255, 900, 0, 0), hscale = g_curve(0, 0.6, 0.6, 900, 1.8, 1.8) })
FX.g_hero_spot_fire = g_fx(1400, { color_a = g_curve(0, 0, 0, 200, 255, 255, 1100, 255, 255, 1400, 0, 0),
  vscale = g_curve(0, 0.6, 0.6, 300, 1.2, 1.2, 600, 0.9, 0.9, 900, 1.15, 1.15, 1400, 0.8, 0.8) })
FX.g_hero_rank_fx = g_fx(700, { color_a = g_curve(0, 255, 255, 700, 0, 0), hscale = g_curve(0, 0.4, 0.4, 700, 2.2, 2.2),
  angle = { type = 2, data = { 0, 90, 90, 700, 90, 90 } } })
FX.g_hero_rank_full = g_fx(1200, { color_a = g_curve(0, 0, 0, 400, 230, 230, 1200, 0, 0), hscale = g_curve(0, 0.8, 0.8, 1200, 1.25, 1.25) })
FX.g_hero_rank_done = g_fx(900, { color_a = g_curve(0, 255, 255, 900, 0, 0), hscale = g_curve(0, 0.3, 0.3, 900, 1.6, 1.6),
  angle = { type = 2, data = { 0, 60, 60, 900, 60, 60 } } })

-- The battle monster's panel: the storm cloud behind the sorceress, her health frame and bar (the
-- bar is cut from its left end). The damage strip and the strike spark play at their own places on
-- the screen, under the bar and over the monster where the panel stands shown.
NODES.g_battle_monster_main = g_group({}, 0, 0)
NODES.g_battle_monster_cloud = g_sprite("g_battle_cloud", 0, 70, -1)
NODES.g_battle_monster_panel = g_sprite("g_battle_frame", 0, 150, 2)
NODES.g_battle_monster_progress = g_sprite("g_battle_progress", -92, 142, 3)
NODES.g_battle_monster_damage = g_sprite("g_battle_damage", 26, 582, 4)
NODES.g_battle_m02_med = g_sprite("g_battle_m02_med", 0, -10, 1)
NODES.g_battle_monster_damage_1 = g_sprite("g_battle_strike", 118, 400, 5)
NODES.g_battle_firemain = g_sprite("g_battle_firemain", 0, 0, 5)
FX.g_battle_monster_show = g_slide(900)
FX.g_battle_monster_hide = g_slide(900)
FX.g_battle_monster_hideslow = g_slide(400)
FX.g_battle_monster_damage_1 = g_fx(500, { color_a = g_curve(0, 255, 255, 500, 0, 0), hscale = g_curve(0, 0.5, 0.5, 500, 1.6, 1.6) })
FX.g_battle_monster_damage_2 = g_fx(700, { color_a = g_curve(0, 255, 255, 700, 0, 0) })
FX.g_battle_strike_monster = g_fx(300, { stopflags = 3, motion = { type = 1 }, velocity = g_curve(0, 0, 0),
  hscale = g_curve(0, 1, 1, 100, 0.92, 0.92, 300, 1, 1) })
FX.g_battle_monster_fail = g_fx(2500, { stopflags = 3, motion = { type = 1 }, velocity = g_curve(0, 0, 0),
  color_a = g_curve(0, 255, 255, 2500, 0, 0), vscale = g_curve(0, 1, 1, 2500, 0.5, 0.5) })
FX.g_battle_firemain = g_fx(900, { color_a = g_curve(0, 0, 0, 120, 255, 255, 900, 0, 0), hscale = g_curve(0, 0.4, 0.4, 900, 1.5, 1.5),
  angle = { type = 2, data = { 0, 45, 45, 900, 45, 45 } } })

-- Window 35, the battle start card: a dark band with the title ribbon and the call to begin over
-- the lower screen, the card with the sorceress dropping in from above.
NODES.a35_battle_cover = g_sprite("a35_band", 0, 0, 0)
NODES.a35_monster_m02_med = g_group({ g_sprite("a35_card", 0, 0, 0) }, 0, 0, 1)
NODES.monster_m02_med = g_sprite("g_battle_m02_med_big", 0, -10, 1)
NODES.a35_battle_text = g_group({ g_sprite("a35_ribbon", 0, 0, 0),
  { type = 4, font = "nt_bold", text = "The sorceress bars the way!", h_al = 1, v_al = 1,
    node_data = { x = 0, y = -2, z = 1, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 240, 200 } } } }, 512, 592, 2)
NODES.a35_battle_continue = g_group({}, 512, 680, 2)
NODES.nt_empty = NODES.nt_empty or g_text("nt_main", 1, 0, 0, 0, { 255, 255, 255, 255 })
NODES.nt_a35_battle_continue = { type = 4, font = "nt_main", text = "Click to begin the battle", h_al = 1, v_al = 1,
  node_data = { x = 0, y = 0, z = 1, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 230, 150 } } }
FX.a35_battle_monster_app = g_slide(1200)
FX.a35_battle_monster_dis = g_slide(1400)
FX.a35_battle_cover_app = g_slide(700)
FX.a35_battle_cover_dis = g_slide(900)
FX.a35_battle_text_app = g_fx(0, { color_a = g_curve(0, 0, 0, 900, 0, 0, 1400, 255, 255), hscale = g_curve(0, 1.4, 1.4, 900, 1.4, 1.4, 1400, 1, 1) })
FX.a35_battle_text_dis = g_fx(0, { color_a = g_curve(0, 255, 255, 400, 0, 0) })
FX.a35_battle_continue_app = g_fx(1600, { restarts = -1, color_a = g_curve(0, 120, 120, 800, 255, 255, 1600, 120, 120) })
FX.a35_battle_continue_dis = g_fx(0, { color_a = g_curve(0, 255, 255, 200, 0, 0) })
-- The up panel's empty node still takes its slides.
FX.g_int_up_show = g_slide(900)
FX.g_int_up_hide = g_slide(900)
-- End of heroes and battles.

-- Hero and battle sounds: made by tools/make_sounds; do not edit by hand.
SOUNDS.g_hero_chip_fly = { "sounds/g_hero_chip_fly.wav", 0, false, 100 }
SOUNDS.g_hero_rank_1 = { "sounds/g_hero_rank_1.wav", 0, false, 100 }
SOUNDS.g_hero_rank_23 = { "sounds/g_hero_rank_23.wav", 0, false, 100 }
SOUNDS.g_hero_rank_3 = { "sounds/g_hero_rank_3.wav", 0, false, 100 }
SOUNDS.g_battle_fire = { "sounds/g_battle_fire.wav", 0, false, 100 }
SOUNDS.g_battle_fire_element = { "sounds/g_battle_fire_element.wav", 0, false, 100 }
SOUNDS.m02_med_strike = { "sounds/m02_med_strike.wav", 0, false, 100 }
SOUNDS.m02_med_fire = { "sounds/m02_med_fire.wav", 0, false, 100 }
SOUNDS.m02_med_fail = { "sounds/m02_med_fail.wav", 0, false, 100 }
SOUNDS.m02_med_startlevel_app = { "sounds/m02_med_startlevel_app.wav", 0, false, 100 }
SOUNDS.m02_med_startlevel_dis = { "sounds/m02_med_startlevel_dis.wav", 0, false, 100 }
SOUNDS.a35_battle_monster_app = { "sounds/a35_battle_monster_app.wav", 0, false, 100 }
SOUNDS.a35_battle_monster_dis = { "sounds/a35_battle_monster_dis.wav", 0, false, 100 }
-- End of the hero and battle sounds.

-- Tips and game help: art by tools/make_tips_art; do not edit by hand.
TEXTURES.a44_book = { file = "tips/book.png", group = "44" }
IMAGES.win_scrool_2_dark = { tex = "a44_book", x = 0, y = 0, w = 780, h = 640, hot_spot = { 390, 320 }, blend_mode = 2 }
TEXTURES.a8_parts = { file = "tips/parts.png", group = "8" }
IMAGES.img_a8_mentor = { tex = "a8_parts", x = 0, y = 0, w = 176, h = 176, hot_spot = { 88, 88 }, blend_mode = 2 }
IMAGES.img_a8_panel = { tex = "a8_parts", x = 178, y = 0, w = 560, h = 200, hot_spot = { 280, 100 }, blend_mode = 2 }
IMAGES.img_a8_panel_small = { tex = "a8_parts", x = 0, y = 202, w = 470, h = 170, hot_spot = { 235, 85 }, blend_mode = 2 }
IMAGES.img_a44_active = { tex = "a8_parts", x = 472, y = 202, w = 204, h = 60, hot_spot = { 102, 30 }, blend_mode = 2 }
IMAGES.img_a44_next = { tex = "a8_parts", x = 678, y = 202, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.img_a44_prev = { tex = "a8_parts", x = 744, y = 202, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.img_a8_sparkles = { tex = "a8_parts", x = 810, y = 202, w = 120, h = 120, hot_spot = { 60, 60 }, blend_mode = 2 }
IMAGES.img_a8_arrow2_r = { tex = "a8_parts", x = 0, y = 374, w = 112, h = 112, hot_spot = { 108, 56 }, blend_mode = 2 }
IMAGES.img_a8_arrow2_rd = { tex = "a8_parts", x = 114, y = 374, w = 112, h = 112, hot_spot = { 93, 93 }, blend_mode = 2 }
IMAGES.img_a8_arrow2_d = { tex = "a8_parts", x = 228, y = 374, w = 112, h = 112, hot_spot = { 56, 108 }, blend_mode = 2 }
IMAGES.img_a8_arrow2_ld = { tex = "a8_parts", x = 342, y = 374, w = 112, h = 112, hot_spot = { 19, 93 }, blend_mode = 2 }
IMAGES.img_a8_arrow2_l = { tex = "a8_parts", x = 456, y = 374, w = 112, h = 112, hot_spot = { 4, 56 }, blend_mode = 2 }
IMAGES.img_a8_arrow2_lu = { tex = "a8_parts", x = 570, y = 374, w = 112, h = 112, hot_spot = { 19, 19 }, blend_mode = 2 }
IMAGES.img_a8_arrow2_u = { tex = "a8_parts", x = 684, y = 374, w = 112, h = 112, hot_spot = { 56, 4 }, blend_mode = 2 }
IMAGES.img_a8_arrow2_ru = { tex = "a8_parts", x = 798, y = 374, w = 112, h = 112, hot_spot = { 93, 19 }, blend_mode = 2 }
TEXTURES.a44_pages = { file = "tips/pages.png", group = "44" }
IMAGES.img_a44_mode_common = { tex = "a44_pages", x = 0, y = 0, w = 250, h = 210, hot_spot = { 125, 105 }, blend_mode = 2 }
IMAGES.img_a44_mode_crash = { tex = "a44_pages", x = 252, y = 0, w = 250, h = 210, hot_spot = { 125, 105 }, blend_mode = 2 }
IMAGES.img_a44_mode_gold = { tex = "a44_pages", x = 504, y = 0, w = 250, h = 210, hot_spot = { 125, 105 }, blend_mode = 2 }
IMAGES.img_a44_mode_object = { tex = "a44_pages", x = 756, y = 0, w = 250, h = 210, hot_spot = { 125, 105 }, blend_mode = 2 }
IMAGES.img_a44_mode_weapon = { tex = "a44_pages", x = 1008, y = 0, w = 250, h = 210, hot_spot = { 125, 105 }, blend_mode = 2 }
IMAGES.img_a44_mode_bonus = { tex = "a44_pages", x = 1260, y = 0, w = 250, h = 210, hot_spot = { 125, 105 }, blend_mode = 2 }
IMAGES.img_a44_mode_extra = { tex = "a44_pages", x = 1512, y = 0, w = 250, h = 210, hot_spot = { 125, 105 }, blend_mode = 2 }
IMAGES.img_a44_mode_puzzle = { tex = "a44_pages", x = 1764, y = 0, w = 250, h = 210, hot_spot = { 125, 105 }, blend_mode = 2 }
IMAGES.img_a44_mode_crystal = { tex = "a44_pages", x = 0, y = 212, w = 250, h = 210, hot_spot = { 125, 105 }, blend_mode = 2 }
IMAGES.img_a44_el_crash = { tex = "a44_pages", x = 252, y = 212, w = 250, h = 210, hot_spot = { 125, 105 }, blend_mode = 2 }
IMAGES.img_a44_hero_h01 = { tex = "a44_pages", x = 504, y = 212, w = 250, h = 210, hot_spot = { 125, 105 }, blend_mode = 2 }
IMAGES.img_a44_hero_h02 = { tex = "a44_pages", x = 756, y = 212, w = 250, h = 210, hot_spot = { 125, 105 }, blend_mode = 2 }
IMAGES.img_a44_hero_h03 = { tex = "a44_pages", x = 1008, y = 212, w = 250, h = 210, hot_spot = { 125, 105 }, blend_mode = 2 }
IMAGES.img_a44_hero_h04 = { tex = "a44_pages", x = 1260, y = 212, w = 250, h = 210, hot_spot = { 125, 105 }, blend_mode = 2 }
IMAGES.img_a44_hero_h05 = { tex = "a44_pages", x = 1512, y = 212, w = 250, h = 210, hot_spot = { 125, 105 }, blend_mode = 2 }
IMAGES.img_a44_hero_h06 = { tex = "a44_pages", x = 1764, y = 212, w = 250, h = 210, hot_spot = { 125, 105 }, blend_mode = 2 }
IMAGES.img_a44_hero_h07 = { tex = "a44_pages", x = 0, y = 424, w = 250, h = 210, hot_spot = { 125, 105 }, blend_mode = 2 }
IMAGES.img_a44_card = { tex = "a44_pages", x = 252, y = 424, w = 250, h = 210, hot_spot = { 125, 105 }, blend_mode = 2 }
local function a8_words(text)
  return { type = 4, font = "nt_main", text = text, h_al = 0, v_al = 1, max_width = 350,
    node_data = { x = -110, y = -8, z = 0.3, angle = 0, hscale = 1, vscale = 1, color = { 255, 96, 56, 22 } } }
end
NODES.nt_a8_tip_g_chain = a8_words("Drag across gems of one colour, three or more, to make a chain. Let go and they are gone!")
NODES.nt_a8_tip_g_crash = a8_words("A chain touches the pieces beside it too: chain next to a wilted flower to make it bloom.")
NODES.nt_a8_tip_g_h01_info = a8_words("Tamsin joins you! Gems of her colour fill her gauge; click her when it glows.")
NODES.nt_a8_tip_g_h01_rank = a8_words("Tamsin's gauge is full. Click her portrait and her whirlwind mixes up the board.")
NODES.nt_a8_tip_g_etile_1 = a8_words("A slate covers this cell. Run a chain over it to wash it away; a thick slate takes two chains.")
NODES.nt_a8_tip_g_etile_2 = a8_words("The hearts you seek lie under the purple slates: wash them all away to win.")
NODES.nt_a8_tip_g_cloud = a8_words("A cloud pins its cell: no chain takes what is under it, and nothing falls past it. Chain beside it to blow it away.")
NODES.nt_a8_tip_g_coin = a8_words("A coin joins a chain of any colour. Coins you take count toward the coin awards: see Awards in the map's menu.")
NODES.nt_a8_tip_g_object = a8_words("Bring the treasures down to the bottom row to collect them.")
NODES.nt_a8_tip_g_lightning = a8_words("A lightning gem! Put it in a chain and it strikes a whole line.")
NODES.nt_a8_tip_g_monolith = a8_words("A stone cracks each time a chain passes beside it, until it breaks.")
NODES.nt_a8_tip_g_tile = a8_words("Golden tiles glow under the gems. Chain over each of them to gather the gold.")
NODES.nt_a8_tip_g_tile_little1 = a8_words("Fewer than six golden tiles are left to find. The counter at the top right tells how many.")
NODES.nt_a8_tip_g_tile_little2 = a8_words("One golden tile to go! Find it and finish the level.")
NODES.nt_a8_tip_g_lock = a8_words("A rope ties a gem in place: it does not fall. Take the gem in a chain to cut the rope; a double rope takes two.")
NODES.nt_a8_tip_g_gem = a8_words("Gather the big jewels: chain the gems under them to bring them down.")
NODES.nt_a8_tip_g_2task = a8_words("This level asks for two things at once. Both goals are shown at the right.")
NODES.nt_a8_tip_g_monosign = a8_words("A sign stone! Take the gem that carries its sign in a chain and the stone blows up.")
NODES.nt_a8_tip_g_monosign2 = a8_words("A sign you take waits in the tools panel until its stone can blow up.")
NODES.nt_a8_tip_g_trigger_app = a8_words("A wing stone! Take it in a chain of its colour and it brings new cells to the board.")
NODES.nt_a8_tip_g_trigger_app_action = a8_words("Look, the wing stone opened a new path.")
NODES.nt_a8_tip_g_monoobj = a8_words("Chain beside this stone until it breaks, and what it holds comes free.")
NODES.nt_a8_tip_g_task_monolith = a8_words("Break the stones to finish this task.")
NODES.nt_a8_tip_g_trigger_reminder = a8_words("Don't forget the wing stone: take it in a chain of its colour to open the rest of the board.")
NODES.nt_a8_tip_g_bomb = a8_words("A bomb joins a chain of any colour. Take it in a chain and it blasts everything around it.")
NODES.nt_a8_tip_g_trigger_add_action = a8_words("The wing stone called more pieces. Keep chaining!")
NODES.nt_a8_tip_g_h02_info = a8_words("Bram joins you! His gauge fills with the gems of his colour.")
NODES.nt_a8_tip_g_h02_rank = a8_words("Bram is ready. Click his portrait to send him out.")
NODES.nt_a8_tip_g_task_hero = a8_words("Call on a hero to finish this task.")
NODES.nt_a8_tip_g_chest = a8_words("A treasure chest! Bring it down to the bottom row and it opens with a prize.")
NODES.nt_a8_tip_g_task_chest = a8_words("Open the chests to finish this task.")
NODES.nt_a8_tip_g_megamono = a8_words("A great stone stands firm: no chain, bomb or hero can break it. Only a wing stone can.")
NODES.nt_a8_tip_g_trigger_destroy_action = a8_words("The wing stone broke the stones around it.")
NODES.nt_a8_tip_g_view = a8_words("Click the eye to see the whole board, and again to go back.")
NODES.nt_a8_tip_g_blackchip = a8_words("Dark gems belong to the Tide. Chain next to them to turn them back.")
NODES.nt_a8_tip_g_bonuslevel_1 = a8_words("A bonus level! There is no goal: gather as much gold as you can before the time runs out.")
NODES.nt_a8_tip_g_bonuslevel_2 = a8_words("Bring the chests down to the bottom row: each one pays out more gold.")
NODES.nt_a8_tip_g_phoenix = a8_words("The phoenix is trapped! Chain the gems under it until it reaches the bottom.")
NODES.nt_a8_tip_g_task_phoenix = a8_words("Set the phoenixes free to finish this task.")
NODES.nt_a8_tip_g_eye = a8_words("An eye! Take the gem under it in a chain and it shows where the hidden hearts lie.")
NODES.nt_a8_tip_g_h03_info = a8_words("Liora joins you! Her spark lights up a whole row.")
NODES.nt_a8_tip_g_h03_rank = a8_words("Liora is ready. Click her portrait to let her spark fly.")
NODES.nt_a8_tip_g_megabomb = a8_words("A great bomb joins a chain of any colour, and its blast reaches twice as far as a bomb's.")
NODES.nt_a8_tip_g_meduza = a8_words("A medusa stone! No chain, bomb or hero can break it: only a sword can.")
NODES.nt_a8_tip_g_meduza2 = a8_words("Bring the sword down to the bottom row: it flies to the medusa stone and breaks it.")
NODES.nt_a8_tip_g_door = a8_words("A locked door: only its key opens it. Find the key on the board.")
NODES.nt_a8_tip_g_key = a8_words("Bring the key down to the bottom row and it opens its door, or waits in the tools panel until it can.")
NODES.nt_a8_tip_g_task_chip = a8_words("Chain the gems of the colour shown to finish this task.")
NODES.nt_a8_tip_g_h04_info = a8_words("Orsk joins you! His hammer shakes the stubborn pieces loose.")
NODES.nt_a8_tip_g_h04_rank = a8_words("Orsk is ready. Click his portrait and let the hammer fall.")
NODES.nt_a8_tip_g_aidstone = a8_words("A helping stone! No chain takes it: it falls with the gems and leaves the board at the bottom row.")
NODES.nt_a8_tip_g_aidstone_down = a8_words("The helping stone has done its work.")
NODES.nt_a8_tip_g_task_aidstone = a8_words("Bring the helping stones down to finish this task.")
NODES.nt_a8_tip_g_task_coin = a8_words("Collect the coins to finish this task.")
NODES.nt_a8_tip_g_h05_info = a8_words("Ysolde joins you! She reads the Tide and calms it.")
NODES.nt_a8_tip_g_h05_rank = a8_words("Ysolde is ready. Click her portrait to calm the board.")
NODES.nt_a8_tip_g_h05_lock = a8_words("Ysolde can open locked gems too.")
NODES.nt_a8_tip_g_h06_info = a8_words("Kestrel joins you! His feathers bring coins to the board.")
NODES.nt_a8_tip_g_h06_rank = a8_words("Kestrel is ready. Click his portrait and catch the coins.")
NODES.nt_a8_tip_g_h07_info = a8_words("Vane joins you! Once a servant of the Tide, now its sharpest foe.")
NODES.nt_a8_tip_g_h07_rank = a8_words("Vane is ready. Click his portrait to turn the Tide against itself.")
NODES.nt_a8_tip_g_extra = a8_words("An extra level! Find the shell hidden on the board.")
NODES.nt_a8_tip_g_puzzle_info = a8_words("A puzzle: there are no new gems. Plan your chains to clear the board.")
NODES.nt_a8_tip_g_timer = a8_words("Hurry, the sand is running out!")
NODES.nt_a8_tip_g_tasks_reminder = a8_words("Your tasks are listed at the right. Keep an eye on them!")
NODES.nt_a8_tip_g_shell = a8_words("A shell hides on this board. Bring it down to the bottom row to take it to your collection.")
NODES.nt_a8_tip_g_mono_prize = a8_words("Some stones hold a prize. Break them to see!")
NODES.nt_a8_tip_g_mono_energy = a8_words("A spark stone! Break it and its sparks fly out and change the cells they land on.")
NODES.nt_a8_tip_g_trans_app = a8_words("A gate to a second board! Run a chain of its colour through it to pass.")
NODES.nt_a8_tip_g_trans_done1 = a8_words("You are on the second board. Use the gate to go back when you like.")
NODES.nt_a8_tip_g_trans_done2 = a8_words("The second board is yours. Finish the goal here.")
NODES.nt_a8_tip_g_trans_forget = a8_words("Remember the gate: it leads to another board!")
NODES.nt_a8_tip_g_trans_reminder = a8_words("The goal may lie beyond the gate. Try the other board!")
NODES.nt_a8_tip_g_crystal = a8_words("A crystal shatters when a chain passes beside it. A dim one lights up first: it takes a chain more.")
local function a44_page(topic, title, text)
  NODES["a44_pic_" .. topic] = { type = 1, image = "img_a44_" .. topic,
    node_data = { x = -170, y = 10, z = 0.3, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
  NODES["nt_a44_title_" .. topic] = { type = 4, font = "nt_bold", text = title, h_al = 0, v_al = 1,
    node_data = { x = -20, y = -80, z = 0.3, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 214, 120 } } }
  NODES["nt_a44_text_" .. topic] = { type = 4, font = "nt_main", text = text, h_al = 0, v_al = 0, max_width = 300,
    node_data = { x = -20, y = -50, z = 0.3, angle = 0, hscale = 1, vscale = 1, color = { 255, 238, 232, 214 } } }
end
-- A piece's page shows the board's own nodes on the bare card: one stack of nodes per cell.
local function a44_piece(topic, cells)
  local function at(x, k) return { x = x, y = 0, z = 0, angle = 0, hscale = k, vscale = k, color = { 255, 255, 255, 255 } } end
  local scale = { 1.9, 1.3 }
  local children = { { type = 1, image = "img_a44_card", node_data = at(0, 1) } }
  for i, stack in ipairs(cells) do
    local names = { "s_cell" }
    for _, name in ipairs(stack) do names[#names + 1] = name end
    children[#children + 1] = { type = 0, node_data = at((i - (#cells + 1) / 2) * 112, scale[#cells]), children = names }
  end
  NODES["a44_pic_" .. topic] = { type = 0, children = children,
    node_data = { x = -170, y = 10, z = 0.3, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
end
a44_page("mode_common", "Your journey", "Chain gems of one colour, three or more, to reach the goal of each level. The goal is shown at the top.")
a44_page("mode_crash", "Flower levels", "Chain the gems around the wilted flowers to make them bloom. Every flower must bloom to win.")
a44_page("mode_gold", "Golden levels", "Bring down the jewels, break the gold tiles or free the phoenixes: the goal at the top says which.")
a44_page("mode_object", "Treasure levels", "Bring each treasure down to the bottom row of the board.")
a44_page("mode_weapon", "Heart levels", "Hearts lie hidden under the purple slates. Run chains over the slates to find them all.")
a44_page("mode_bonus", "Bonus levels", "No goal, only gold! Gather all you can before the time is up.")
a44_page("mode_extra", "Extra levels", "Find the shell hidden on the board and take it home.")
a44_page("mode_puzzle", "Puzzles", "No new gems fall. Plan every chain to clear the board.")
a44_page("mode_crystal", "Crystal levels", "Chain beside the crystals to shatter them; a dim one lights up first and takes a chain more.")
a44_page("el_crash", "Chains", "Three or more gems of one colour, joined side by side, make a chain.")
a44_page("el_coin", "Coins", "A coin joins a chain of any colour. Coins you take count toward the coin awards: see Awards in the map's menu.")
a44_piece("el_coin", { { "s_coin" } })
a44_page("el_lightning", "Lightning", "Put the lightning gem in a chain and it strikes a whole line.")
a44_piece("el_lightning", { { "s_lightning_1" } })
a44_page("el_bomb", "Bombs", "A bomb in a chain blasts everything around it.")
a44_piece("el_bomb", { { "s_bomb" } })
a44_page("el_megabomb", "Great bombs", "Its blast reaches twice as far as a bomb's.")
a44_piece("el_megabomb", { { "s_megabomb" } })
a44_page("el_object", "Treasures", "Chain the gems under a treasure to bring it down.")
a44_piece("el_object", { { "s_laureal" } })
a44_page("el_tile", "Golden tiles", "Chain over each golden tile to gather its gold.")
a44_piece("el_tile", { { "s_tile_1" } })
a44_page("el_etile", "Slates", "Run a chain over a slate to wash it clean. Hearts hide under the purple ones.")
a44_piece("el_etile", { { "s_etile_1" } })
a44_page("el_gem", "Jewels", "Bring the big jewels down to collect them.")
a44_piece("el_gem", { { "s_gem_1" } })
a44_page("el_chest", "Chests", "Bring a chest down to the bottom row and it opens with a prize.")
a44_piece("el_chest", { { "s_chest" } })
a44_page("el_shell", "Shells", "Bring a shell down to the bottom row and it goes to your collection.")
a44_piece("el_shell", { { "a33_shell_fly" } })
a44_page("el_trigger", "Wing stones", "Take a wing stone in a chain of its colour and it brings new cells.")
a44_piece("el_trigger", { { "s_wings_1" } })
a44_page("el_trans", "Gates", "A chain of its colour through a gate leads to a second board.")
a44_piece("el_trans", { { "s_trans_5" } })
a44_page("el_phoenix", "Phoenixes", "Chain under a phoenix until it reaches the bottom.")
a44_piece("el_phoenix", { { "s_chip_2", "s_phoenix" } })
a44_page("el_eye", "Watching eyes", "Take the gem under an eye and it shows where the hidden hearts lie.")
a44_piece("el_eye", { { "s_chip_2", "s_eye" } })
a44_page("el_cloud", "Clouds", "A cloud hides a gem. Chain beside it to blow it away.")
a44_piece("el_cloud", { { "s_chip_2", "s_cloud_1" } })
a44_page("el_monolith", "Stones", "Stones crack when a chain passes beside them.")
a44_piece("el_monolith", { { "s_mono_num0_2_1" } })
a44_page("el_monoobj", "Treasure stones", "Break the stone and what it holds comes free.")
a44_piece("el_monoobj", { { "s_mono_3_101_0" } })
a44_page("el_monenergy", "Spark stones", "Break one and its sparks change the cells they land on.")
a44_piece("el_monenergy", { { "s_mono_num4_1_1" } })
a44_page("el_megamono", "Great stones", "No chain, bomb or hero breaks them. Only a wing stone can.")
a44_piece("el_megamono", { { "s_monomega" } })
a44_page("el_meduza", "Medusa stones", "No chain breaks them. Bring a sword down to the bottom row and it strikes one.")
a44_piece("el_meduza", { { "s_monomedusa" }, { "s_swordmedusa" } })
a44_page("el_monosign", "Sign stones", "Take the gem with the stone's sign in a chain and the stone blows up.")
a44_piece("el_monosign", { { "s_monosign_1" } })
a44_page("el_cord", "Ropes", "A rope ties a gem in place. Take the gem in a chain to cut the rope.")
a44_piece("el_cord", { { "s_chip_2", "s_rope_1" } })
a44_page("el_blackchip", "Dark gems", "Gems of the Tide. Chain beside them to turn them back.")
a44_piece("el_blackchip", { { "s_blackchip_2" } })
a44_page("el_aidstone", "Helping stones", "No chain takes one: it falls with the gems and leaves the board at the bottom row.")
a44_piece("el_aidstone", { { "s_firestone_1" } })
a44_page("el_door", "Doors and keys", "Bring the key down to the bottom row and it opens its door.")
a44_piece("el_door", { { "s_door_1" }, { "s_key_1" } })
a44_page("el_crystal", "Crystals", "Chain beside a crystal to shatter it.")
a44_piece("el_crystal", { { "s_crystal_1_1" } })
a44_page("hero_h01", "Tamsin", "Maren's pupil. Her whirlwind mixes up the gems on the board.")
a44_page("hero_h02", "Bram", "The forester. His roots hold the stones still.")
a44_page("hero_h03", "Liora", "Her bright spark lights up a whole row.")
a44_page("hero_h04", "Orsk", "His hammer shakes the stubborn pieces loose.")
a44_page("hero_h05", "Ysolde", "She reads the Tide and calms the board.")
a44_page("hero_h06", "Kestrel", "His feathers bring coins to the board.")
a44_page("hero_h07", "Vane", "He turns the Tide's own power against it.")
-- End of tips and game help art.
-- Tip window (window 8) and game help (window 44): the tip panels with the mentor, the OK
-- buttons, the eight arrows that point from the panel at a place, and the help book with its three
-- section buttons, the page arrows and the counter; the art and the words are named by the block
-- above. The mentor sits on the panel's left end; a tip's words fill the rest.
do
  local function at(x, y, z, scale) return { x = x, y = y, z = z or 0, angle = 0, hscale = scale or 1, vscale = scale or 1, color = { 255, 255, 255, 255 } } end
  local function curve(...) return { data = { ... } } end
  NODES.a8_win_tip = { type = 1, image = "img_a8_panel", node_data = at(512, 600) }
  NODES.a8_win_tip_small = { type = 1, image = "img_a8_panel_small", node_data = at(512, 600) }
  NODES.a8_mentor = { type = 1, image = "img_a8_mentor", node_data = at(0, 0, 0.2, 0.9) }
  NODES.a8_sparkles = { type = 1, image = "img_a8_sparkles", node_data = at(-236, -64, 0.4, 0.7) }
  for _, d in ipairs({ "lu", "l", "ld", "ru", "r", "rd", "u", "d" }) do
    NODES["a8_arrow2_" .. d] = { type = 1, image = "img_a8_arrow2_" .. d, node_data = at(0, 0, 1) }
  end
  win_button("a8_ok_tip", "green", "OK", 170, 70)
  win_button("a8_ok_tip_small", "green", "OK", 130, 56)
  FX.win_tip_app = { stopflags = 1, lifetime = 320, color_a = curve(0, 0, 0, 180, 255, 255),
    hscale = curve(0, 0.7, 0.7, 220, 1.05, 1.05, 320, 1, 1) }
  FX.win_tip_dis = { stopflags = 1, lifetime = 220, color_a = curve(0, 255, 255, 220, 0, 0),
    hscale = curve(0, 1, 1, 220, 0.85, 0.85) }
  -- The arrows swell in and keep beating until the tip closes.
  FX.a8_arrow_app = { stopflags = 1, lifetime = 900, restarts = -1, color_a = curve(0, 255, 255),
    hscale = curve(0, 1, 1, 450, 1.18, 1.18, 900, 1, 1) }
  FX.a8_arrow_dis = { stopflags = 1, lifetime = 200, color_a = curve(0, 255, 255, 200, 0, 0) }
  FX.a8_sparkles_twinkle = { stopflags = 1, lifetime = 1400, color_a = curve(0, 0, 0, 400, 255, 255, 1000, 255, 255, 1400, 0, 0),
    hscale = curve(0, 0.8, 0.8, 1400, 1.1, 1.1) }
  SOUNDS.a8_tip = { "sounds/a23_text_app.wav", 0, false, 80 }

  -- The help book: section buttons along the top, the page in the middle, the counter between
  -- the page arrows, OK at the bottom.
  NODES.win_scrool_2_dark = { type = 1, image = "win_scrool_2_dark", node_data = at(512, 380) }
  NODES.a44_active = { type = 1, image = "img_a44_active", node_data = at(0, -226, 0.5) }
  FX.a44_active_app = { stopflags = 1, lifetime = 250, color_a = curve(0, 0, 0, 250, 255, 255) }
  win_button("a44_mode_1", "amber", "Levels", -220, -226)
  win_button("a44_mode_2", "amber", "Pieces", 0, -226)
  win_button("a44_mode_3", "amber", "Heroes", 220, -226)
  win_button("a44_ok", "green", "OK", 0, 250)
  for _, side in ipairs({ { "a44_next", 1 }, { "a44_prev", -1 } }) do
    local name = side[1]
    NODES[name .. "_normal"] = { type = 1, image = "img_" .. name, node_data = at(0, 0) }
    NODES[name .. "_cover"] = { type = 1, image = "img_" .. name, node_data = at(0, 0, 0, 1.12) }
    GUI[name] = { type = 1, name = name, width = 60, height = 60, normal_visual = name .. "_normal",
      cover_visual = name .. "_cover", pressed_visual = name .. "_normal", text = "",
      normal_text = "nt_win_button_light", cover_text = "nt_win_button_light", pressed_text = "nt_win_button_light",
      fx_normal_cover = "gui_hide", fx_cover_cover = "gui_show", fx_normal_uncover = "gui_show", fx_cover_uncover = "gui_hide",
      fx_txt_normal_cover = "gui_stay", fx_txt_cover_cover = "gui_stay", fx_txt_normal_uncover = "gui_stay", fx_txt_cover_uncover = "gui_stay",
      cover_sound = "menu_cover", up_sound = "menu_click", node_data = at(side[2] * 140, 178, 1) }
  end
  NODES.nt_a44_counter = { type = 4, font = "nt_bold", text = "", h_al = 1, v_al = 1,
    node_data = { x = 0, y = 174, z = 0.3, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 214, 120 } } }
  NODES.nt_a44_no_pages = { type = 4, font = "nt_main", text = "Play on: the pages of this part open as you meet their pieces.",
    h_al = 1, v_al = 1, max_width = 460, node_data = { x = 0, y = 0, z = 0.3, angle = 0, hscale = 1, vscale = 1, color = { 255, 238, 232, 214 } } }
  texts.a44_gamehelp = { counter = "Page %1% of %2%" }
end
-- End of tip window and game help.

-- Level backgrounds: art by tools/make_level_art.py; do not edit by hand.
-- The five scenarios' sky and decor (texture groups 301 to 305, named by the background
-- files in g_back/) and the darkening mask under the board.
do
TEXTURES.gb_mask = { file = "g_back/gb_mask.png", group = "100" }
IMAGES.gb_mask = { tex = "gb_mask", x = 0, y = 0, w = 8, h = 8, hot_spot = { 4, 4 }, blend_mode = 2 }
NODES.gb_mask = { type = 1, image = "gb_mask", node_data = { x = 512, y = 384, z = 0, angle = 0, hscale = 171, vscale = 96, color = { 255, 255, 255, 255 } } }
FX.gb_mask_on = { stopflags = 1, lifetime = 600, color_a = { data = { 0, 0, 0, 600, 255, 255 } } }
FX.gb_mask_off = { stopflags = 1, lifetime = 600, color_a = { data = { 0, 255, 255, 600, 0, 0 } } }
local function gb_loop(ms, lo, hi, grow) return { stopflags = 1, restarts = -1, lifetime = ms, pos = { -1000, -1000, -1000, -1000 }, color_a = { data = { 0, lo, lo, ms / 2, hi, hi, ms, lo, lo } }, hscale = { data = { 0, 1, 1, ms / 2, grow, grow, ms, 1, 1 } }, vscale = { data = { 0, 1, 1, ms / 2, grow, grow, ms, 1, 1 } } } end
FX.gb_drift = gb_loop(6000, 140, 255, 1.06)
FX.gb_drift_slow = gb_loop(9000, 110, 230, 1.1)
FX.gb_pulse = gb_loop(3000, 150, 255, 1)
FX.gb_pulse_slow = gb_loop(5000, 110, 230, 1)
TEXTURES.gb1_back = { file = "g_back/gb1_back.png", group = "301" }
TEXTURES.gb1_decor = { file = "g_back/gb1_decor.png", group = "301" }
IMAGES.gb1_back = { tex = "gb1_back", x = 0, y = 0, w = 1366, h = 768, hot_spot = { 683, 384 }, blend_mode = 2 }
NODES.gb1_back = { type = 1, image = "gb1_back", node_data = { x = 512, y = 384, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.gb1_moun_left_1 = { tex = "gb1_decor", x = 0, y = 0, w = 360, h = 420, hot_spot = { 180, 210 }, blend_mode = 2 }
NODES.gb1_moun_left_1 = { type = 1, image = "gb1_moun_left_1", node_data = { x = 10, y = 560, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.gb1_moun_left_2 = { tex = "gb1_decor", x = 362, y = 0, w = 420, h = 300, hot_spot = { 210, 150 }, blend_mode = 2 }
NODES.gb1_moun_left_2 = { type = 1, image = "gb1_moun_left_2", node_data = { x = 900, y = 620, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.gb1_crystal_1 = { tex = "gb1_decor", x = 1186, y = 0, w = 170, h = 240, hot_spot = { 85, 120 }, blend_mode = 2 }
NODES.gb1_crystal_1 = { type = 1, image = "gb1_crystal_1", node_data = { x = -60, y = 650, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.gb1_crystal_2 = { tex = "gb1_decor", x = 1660, y = 0, w = 150, h = 200, hot_spot = { 75, 100 }, blend_mode = 2 }
NODES.gb1_crystal_2 = { type = 1, image = "gb1_crystal_2", node_data = { x = 1070, y = 560, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.gb1_fly_p1 = { tex = "gb1_decor", x = 1368, y = 584, w = 200, h = 120, hot_spot = { 100, 60 }, blend_mode = 2 }
NODES.gb1_fly_p1 = { type = 1, image = "gb1_fly_p1", fx = "gb_drift_slow", node_data = { x = 120, y = 200, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.gb1_fly_p2 = { tex = "gb1_decor", x = 1570, y = 584, w = 200, h = 120, hot_spot = { 100, 60 }, blend_mode = 2 }
NODES.gb1_fly_p2 = { type = 1, image = "gb1_fly_p2", fx = "gb_drift", node_data = { x = 900, y = 160, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.gb1_fly_p3 = { tex = "gb1_decor", x = 0, y = 726, w = 160, h = 100, hot_spot = { 80, 50 }, blend_mode = 2 }
NODES.gb1_fly_p3 = { type = 1, image = "gb1_fly_p3", fx = "gb_drift_slow", node_data = { x = 560, y = 90, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.gb1_lamp = { tex = "gb1_decor", x = 1772, y = 584, w = 120, h = 120, hot_spot = { 60, 60 }, blend_mode = 2 }
NODES.gb1_lamp = { type = 1, image = "gb1_lamp", fx = "gb_pulse", node_data = { x = 40, y = 470, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.gb1_up = { tex = "gb1_decor", x = 0, y = 422, w = 1366, h = 160, hot_spot = { 683, 80 }, blend_mode = 2 }
NODES.gb1_up = { type = 1, image = "gb1_up", node_data = { x = 512, y = 720, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.gb1_earth = { tex = "gb1_decor", x = 0, y = 584, w = 1366, h = 140, hot_spot = { 683, 70 }, blend_mode = 2 }
NODES.gb1_earth = { type = 1, image = "gb1_earth", node_data = { x = 512, y = 710, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.gb1_truck = { tex = "gb1_decor", x = 1368, y = 422, w = 120, h = 150, hot_spot = { 60, 75 }, blend_mode = 2 }
NODES.gb1_truck = { type = 1, image = "gb1_truck", node_data = { x = 1010, y = 680, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.gb1_light_1 = { tex = "gb1_decor", x = 784, y = 0, w = 400, h = 300, hot_spot = { 200, 150 }, blend_mode = 2 }
NODES.gb1_light_1 = { type = 1, image = "gb1_light_1", fx = "gb_pulse", node_data = { x = 200, y = 250, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.gb1_light_2 = { tex = "gb1_decor", x = 1358, y = 0, w = 300, h = 240, hot_spot = { 150, 120 }, blend_mode = 2 }
NODES.gb1_light_2 = { type = 1, image = "gb1_light_2", fx = "gb_pulse_slow", node_data = { x = 860, y = 420, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
TEXTURES.gb2_back = { file = "g_back/gb2_back.png", group = "302" }
TEXTURES.gb2_decor = { file = "g_back/gb2_decor.png", group = "302" }
IMAGES.gb2_back = { tex = "gb2_back", x = 0, y = 0, w = 1366, h = 768, hot_spot = { 683, 384 }, blend_mode = 2 }
NODES.gb2_back = { type = 1, image = "gb2_back", node_data = { x = 512, y = 384, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.gb2_hill = { tex = "gb2_decor", x = 0, y = 0, w = 1366, h = 300, hot_spot = { 683, 150 }, blend_mode = 2 }
NODES.gb2_hill = { type = 1, image = "gb2_hill", node_data = { x = 512, y = 600, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.gb2_tree_far = { tex = "gb2_decor", x = 1368, y = 0, w = 220, h = 280, hot_spot = { 110, 140 }, blend_mode = 2 }
NODES.gb2_tree_far = { type = 1, image = "gb2_tree_far", node_data = { x = 960, y = 430, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.gb2_earth = { tex = "gb2_decor", x = 0, y = 504, w = 1366, h = 160, hot_spot = { 683, 80 }, blend_mode = 2 }
NODES.gb2_earth = { type = 1, image = "gb2_earth", node_data = { x = 512, y = 700, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.gb2_buds1 = { tex = "gb2_decor", x = 0, y = 302, w = 260, h = 200, hot_spot = { 130, 100 }, blend_mode = 2 }
NODES.gb2_buds1 = { type = 1, image = "gb2_buds1", node_data = { x = 40, y = 640, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.gb2_buds2 = { tex = "gb2_decor", x = 524, y = 302, w = 240, h = 180, hot_spot = { 120, 90 }, blend_mode = 2 }
NODES.gb2_buds2 = { type = 1, image = "gb2_buds2", node_data = { x = 990, y = 650, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.gb2_flowers = { tex = "gb2_decor", x = 1590, y = 0, w = 300, h = 220, hot_spot = { 150, 110 }, blend_mode = 2 }
NODES.gb2_flowers = { type = 1, image = "gb2_flowers", node_data = { x = -40, y = 700, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.gb2_petals_1 = { tex = "gb2_decor", x = 262, y = 302, w = 260, h = 200, hot_spot = { 130, 100 }, blend_mode = 2 }
NODES.gb2_petals_1 = { type = 1, image = "gb2_petals_1", fx = "gb_drift", node_data = { x = 200, y = 300, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.gb2_petals_2 = { tex = "gb2_decor", x = 1368, y = 504, w = 220, h = 160, hot_spot = { 110, 80 }, blend_mode = 2 }
NODES.gb2_petals_2 = { type = 1, image = "gb2_petals_2", fx = "gb_drift_slow", node_data = { x = 820, y = 260, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.gb2_petals_3 = { tex = "gb2_decor", x = 1590, y = 504, w = 200, h = 140, hot_spot = { 100, 70 }, blend_mode = 2 }
NODES.gb2_petals_3 = { type = 1, image = "gb2_petals_3", fx = "gb_drift", node_data = { x = 540, y = 120, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.gb2_petals_4 = { tex = "gb2_decor", x = 1792, y = 504, w = 200, h = 140, hot_spot = { 100, 70 }, blend_mode = 2 }
NODES.gb2_petals_4 = { type = 1, image = "gb2_petals_4", fx = "gb_drift_slow", node_data = { x = 300, y = 80, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
TEXTURES.gb3_back = { file = "g_back/gb3_back.png", group = "303" }
TEXTURES.gb3_decor = { file = "g_back/gb3_decor.png", group = "303" }
IMAGES.gb3_back = { tex = "gb3_back", x = 0, y = 0, w = 1366, h = 768, hot_spot = { 683, 384 }, blend_mode = 2 }
NODES.gb3_back = { type = 1, image = "gb3_back", node_data = { x = 512, y = 384, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.gb3_moun_far = { tex = "gb3_decor", x = 82, y = 0, w = 1366, h = 320, hot_spot = { 683, 160 }, blend_mode = 2 }
NODES.gb3_moun_far = { type = 1, image = "gb3_moun_far", node_data = { x = 512, y = 520, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.gb3_earth = { tex = "gb3_decor", x = 0, y = 382, w = 1366, h = 180, hot_spot = { 683, 90 }, blend_mode = 2 }
NODES.gb3_earth = { type = 1, image = "gb3_earth", node_data = { x = 512, y = 690, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.gb3_pillar_1 = { tex = "gb3_decor", x = 0, y = 0, w = 80, h = 380, hot_spot = { 40, 190 }, blend_mode = 2 }
NODES.gb3_pillar_1 = { type = 1, image = "gb3_pillar_1", node_data = { x = -20, y = 470, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.gb3_pillar_2 = { tex = "gb3_decor", x = 1450, y = 0, w = 70, h = 320, hot_spot = { 35, 160 }, blend_mode = 2 }
NODES.gb3_pillar_2 = { type = 1, image = "gb3_pillar_2", node_data = { x = 1050, y = 500, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.gb3_gold = { tex = "gb3_decor", x = 1670, y = 382, w = 240, h = 120, hot_spot = { 120, 60 }, blend_mode = 2 }
NODES.gb3_gold = { type = 1, image = "gb3_gold", node_data = { x = 40, y = 690, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.gb3_chest = { tex = "gb3_decor", x = 0, y = 564, w = 150, h = 120, hot_spot = { 75, 60 }, blend_mode = 2 }
NODES.gb3_chest = { type = 1, image = "gb3_chest", node_data = { x = 1000, y = 690, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.gb3_wind = { tex = "gb3_decor", x = 1368, y = 382, w = 300, h = 160, hot_spot = { 150, 80 }, blend_mode = 2 }
NODES.gb3_wind = { type = 1, image = "gb3_wind", fx = "gb_drift", node_data = { x = 512, y = 160, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
TEXTURES.gb4_back = { file = "g_back/gb4_back.png", group = "304" }
TEXTURES.gb4_decor = { file = "g_back/gb4_decor.png", group = "304" }
IMAGES.gb4_back = { tex = "gb4_back", x = 0, y = 0, w = 1366, h = 768, hot_spot = { 683, 384 }, blend_mode = 2 }
NODES.gb4_back = { type = 1, image = "gb4_back", node_data = { x = 512, y = 384, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.gb4_cloud_2 = { tex = "gb4_decor", x = 1002, y = 362, w = 500, h = 160, hot_spot = { 250, 80 }, blend_mode = 2 }
NODES.gb4_cloud_2 = { type = 1, image = "gb4_cloud_2", fx = "gb_drift_slow", node_data = { x = 760, y = 170, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.gb4_grass_1 = { tex = "gb4_decor", x = 636, y = 0, w = 1000, h = 180, hot_spot = { 500, 90 }, blend_mode = 2 }
NODES.gb4_grass_1 = { type = 1, image = "gb4_grass_1", node_data = { x = 150, y = 680, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.gb4_grass_2 = { tex = "gb4_decor", x = 0, y = 362, w = 1000, h = 180, hot_spot = { 500, 90 }, blend_mode = 2 }
NODES.gb4_grass_2 = { type = 1, image = "gb4_grass_2", node_data = { x = 880, y = 690, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.gb4_tower = { tex = "gb4_decor", x = 0, y = 0, w = 150, h = 360, hot_spot = { 75, 180 }, blend_mode = 2 }
NODES.gb4_tower = { type = 1, image = "gb4_tower", node_data = { x = 1040, y = 470, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.gb4_tree_1 = { tex = "gb4_decor", x = 152, y = 0, w = 260, h = 340, hot_spot = { 130, 170 }, blend_mode = 2 }
NODES.gb4_tree_1 = { type = 1, image = "gb4_tree_1", node_data = { x = -40, y = 520, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.gb4_tree_2 = { tex = "gb4_decor", x = 414, y = 0, w = 220, h = 300, hot_spot = { 110, 150 }, blend_mode = 2 }
NODES.gb4_tree_2 = { type = 1, image = "gb4_tree_2", node_data = { x = 70, y = 600, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
TEXTURES.gb5_back = { file = "g_back/gb5_back.png", group = "305" }
TEXTURES.gb5_decor = { file = "g_back/gb5_decor.png", group = "305" }
IMAGES.gb5_back = { tex = "gb5_back", x = 0, y = 0, w = 1366, h = 768, hot_spot = { 683, 384 }, blend_mode = 2 }
NODES.gb5_back = { type = 1, image = "gb5_back", node_data = { x = 512, y = 384, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.gb5_moun = { tex = "gb5_decor", x = 0, y = 0, w = 1366, h = 380, hot_spot = { 683, 190 }, blend_mode = 2 }
NODES.gb5_moun = { type = 1, image = "gb5_moun", node_data = { x = 512, y = 580, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.gb5_leaf_1 = { tex = "gb5_decor", x = 1368, y = 0, w = 360, h = 300, hot_spot = { 180, 150 }, blend_mode = 2 }
NODES.gb5_leaf_1 = { type = 1, image = "gb5_leaf_1", node_data = { x = 20, y = 620, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
IMAGES.gb5_leaf_2 = { tex = "gb5_decor", x = 0, y = 382, w = 320, h = 260, hot_spot = { 160, 130 }, blend_mode = 2 }
NODES.gb5_leaf_2 = { type = 1, image = "gb5_leaf_2", node_data = { x = 1010, y = 640, z = 0, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 255, 255 } } }
end
-- End of level backgrounds.

-- Level sounds: made by tools/make_sounds; do not edit by hand.
SOUNDS.g_start_start = { "sounds/g_start_start.wav", 0, false, 100 }
SOUNDS.g_start_go = { "sounds/g_start_go.wav", 0, false, 100 }
SOUNDS.g_level_win = { "sounds/g_level_win.wav", 0, false, 100 }
SOUNDS.g_level_win_music = { "sounds/g_level_win_music.wav", 0, false, 100 }
SOUNDS.g_level_failed = { "sounds/g_level_failed.wav", 0, false, 100 }
SOUNDS.g_levelwin_fly2 = { "sounds/g_levelwin_fly2.wav", 0, false, 100 }
SOUNDS.g_levelwin_inc = { "sounds/g_levelwin_inc.wav", 0, false, 100 }
SOUNDS.g_levelwin_place = { "sounds/g_levelwin_place.wav", 0, false, 100 }
-- End of the level sounds.

-- Level screen: the start, go, failed, no-moves and win texts, the level-win window in the look of
-- each prize with its flying prize, the in-game menu (window 4), the level-failed window (36) and
-- the pause overlay (50). The art is the dialog windows' and the panels'.
do
  local function lv_text(font, text, x, y, colour, fx, scale)
    return { type = 4, font = font, text = text, h_al = 1, v_al = 1, fx = fx,
      node_data = { x = x, y = y, z = 0.5, angle = 0, hscale = scale or 1, vscale = scale or 1, color = colour or WIN_GOLD } }
  end
  -- A banner that pops in, holds and fades away, then ends. A frame held up (the board built on a
  -- busy machine) takes at most a tenth of a second of it, so no part of the hold passes unseen.
  local function lv_banner(ms, delay)
    delay = delay or 0
    return { stopflags = 1, lifetime = ms + delay, longest_step = 100, pos = { -1000, -1000, -1000, -1000 },
      color_a = win_curve(0, 0, 0, delay, 0, 0, delay + 200, 255, 255, ms + delay - 400, 255, 255, ms + delay, 0, 0),
      hscale = win_curve(0, 0.4, 0.4, delay, 0.4, 0.4, delay + 220, 1.15, 1.15, delay + 360, 1, 1),
      vscale = win_curve(0, 0.4, 0.4, delay, 0.4, 0.4, delay + 220, 1.15, 1.15, delay + 360, 1, 1) }
  end
  FX.g_start_text_life = lv_banner(1700)
  FX.g_start_go_life = lv_banner(900, 1700)
  FX.nt_g_int_level_restart_go = lv_banner(900, 250)
  FX.g_level_end_life = lv_banner(2600)
  -- Each names the goal of its levels, as the goal panel counts it (the gold levels' three goals
  -- each have their own: "normal" the jewels, "tile" and "phoenix").
  local starts = { phoenix = "Free the phoenixes!", weapon = "Find the hidden hearts!", crash = "Make the flowers bloom!",
    normal = "Bring down the jewels!", tile = "Break the gold tiles!", bonus = "Bonus level: gather the gold!",
    object = "Bring down the laurels!", crystal = "Shatter the crystals!", castle_shell = "Bring down the shell!",
    castle_puzzle = "Bring down the medals!" }
  -- The start texts stand on a dark band across the screen, laid twice: they pop in while the board
  -- forms under them, and gold letters over the gems alone hardly read. The band comes and goes
  -- with its text, and leaves the scene with it.
  local function lv_banner_text(text, x, y, colour, fx, scale)
    local band = { type = 1, image = "win_shadow", node_data = { x = 0, y = 0, z = 0, angle = 0, hscale = 1.2,
      vscale = 0.13 * (scale or 1), color = { 255, 255, 255, 255 } } }
    return { type = 0, fx = fx, die_with_fx_stop = true, node_data = { x = x, y = y, z = 0.5, angle = 0, hscale = 1, vscale = 1,
      color = { 255, 255, 255, 255 } }, children = { band, band, lv_text("nt_title", text, 0, 0, colour, nil, scale) } }
  end
  for k, text in pairs(starts) do
    NODES["nt_g_int_level_start_" .. k] = lv_banner_text(text, 512, 330, WIN_GOLD, "g_start_text_life")
  end
  -- Go! stands under the goal's band, clear of it even at its pop's fullest: after a restart it
  -- comes while the goal is still held.
  NODES.nt_g_int_level_start_go_castle = lv_banner_text("Go!", 512, 465, { 255, 255, 240, 190 }, "g_start_go_life", 1.4)
  NODES.nt_g_int_failed_normal = lv_text("nt_title", "Time is up!", 512, 360, { 255, 255, 170, 140 }, "g_level_end_life", 1.2)
  NODES.nt_g_int_no_moves = lv_text("nt_title", "No moves left!", 512, 360, { 255, 255, 170, 140 }, "g_level_end_life", 1.2)
  NODES.nt_g_int_level_win = lv_text("nt_title", "Level complete!", 512, 360, WIN_GOLD, "g_level_end_life", 1.3)
  NODES.nt_g_int_level_win_battle = lv_text("nt_title", "Victory!", 512, 360, WIN_GOLD, "g_level_end_life", 1.4)

  -- The level-win window: the modal frame with the title, the body text that names the prize
  -- under it, then the prize's icon and the amount; the continue line under the frame.
  -- A level's prize is what its building on the map collects, in the look of that building's emblem:
  -- the flower levels' grain for the farm, the heart levels' timber for the woodcutters' village, the
  -- laurel levels' cargo for the harbour, gold for the treasury, crystals for the library of stars.
  local prize_icons = { gold1 = "g_icon_gold", gold2 = "g_icon_gold", gold3 = "g_icon_gold", gold4 = "g_icon_gold",
    weapon = "g_icon_timber", crash = "g_icon_grain", object = "g_icon_cargo", crystal = "g_icon_crystal" }
  local function win_window(icon)
    return { type = 1, image = "win_light_small_2", node_data = win_at(512, 384),
      children = { { type = 1, image = icon, node_data = win_at(-55, 45, 0.3, 1.4) } } }
  end
  for k, icon in pairs(prize_icons) do NODES["g_int_levelwin_normal_" .. k] = win_window(icon) end
  NODES.g_int_levelwin_monster = win_window("g_icon_animal")
  NODES.nt_g_levelwin_title = win_text("nt_title", "", 0, -95, WIN_GOLD)
  NODES.nt_g_levelwin_text = win_text("nt_main", "", 0, -35, WIN_INK, 1, 380)
  NODES.nt_g_levelwin_monster_text = win_text("nt_main", "", 0, 85, WIN_INK, 1, 380)
  for d = 1, 4 do NODES["nt_g_levelwin_num" .. d] = win_text("nt_title", "", 30 + (d - 1) * 8, 45, WIN_RED_INK) end
  NODES.g_int_levelwin_con = { type = 0, node_data = win_at(512, 560, 0.4) }
  NODES.nt_g_levelwin_continue = win_text("nt_bold", "Click to continue", 0, 0, { 255, 255, 244, 214 })
  FX.g_int_levelwin_con_live = { stopflags = 1, restarts = -1, lifetime = 1600, pos = { -1000, -1000, -1000, -1000 },
    color_a = win_curve(0, 255, 255, 800, 150, 150, 1600, 255, 255) }
  FX.g_int_levelwin_con_app = { stopflags = 1, lifetime = 400, color_a = win_curve(0, 0, 0, 400, 255, 255) }
  FX.g_int_levelwin_con_dis = { stopflags = 1, lifetime = 300, color_a = win_curve(0, 255, 255, 300, 0, 0) }

  -- The flying prize: the amount on a glow, flown from the resources panel into the window.
  NODES.g_levelwin_res_main = { type = 0, node_data = win_at(0, 0, 0.6) }
  NODES.nt_g_levelwin_res_fly = win_text("nt_title", "", 0, 0, { 255, 255, 236, 150 })
  NODES.g_levelwin_res_back = { type = 1, image = "g_int_res_complete_effect", node_data = win_at(0, 0, -0.1, 0.8) }
  NODES.g_levelwin_res_tail = { type = 1, image = "g_int_res_complete_effect", node_data = win_at(0, 0, -0.2, 0.5, { 160, 255, 230, 160 }) }
  NODES.g_levelwin_res_win_boom = { type = 1, image = "g_int_res_complete_effect", fx = "g_levelwin_res_boom",
    node_data = win_at(0, 0, 0.7) }
  FX.g_levelwin_res_fly_1 = { stopflags = 1, lifetime = 350, pos = { -1000, -1000, -1000, -1000 },
    hscale = win_curve(0, 0.5, 0.5, 250, 1.25, 1.25, 350, 1, 1), vscale = win_curve(0, 0.5, 0.5, 250, 1.25, 1.25, 350, 1, 1) }
  FX.g_levelwin_res_fly_2 = { stopflags = 2, pos = { 0, 0, 0, 0 }, motion = { type = 1 },
    velocity = { data = { 0, 300, 300, 100, 900, 900 }, param = 1 } }
  FX.g_levelwin_res_fly_2_fast = { stopflags = 2, pos = { 0, 0, 0, 0 }, motion = { type = 1 },
    velocity = { data = { 0, 900, 900, 100, 2200, 2200 }, param = 1 } }
  FX.g_levelwin_res_back_dis = { stopflags = 1, lifetime = 300, color_a = win_curve(0, 255, 255, 300, 0, 0) }
  FX.g_levelwin_res_num_app = { stopflags = 1, lifetime = 300, pos = { -1000, -1000, -1000, -1000 },
    color_a = win_curve(0, 0, 0, 120, 255, 255), hscale = win_curve(0, 1.6, 1.6, 300, 1, 1), vscale = win_curve(0, 1.6, 1.6, 300, 1, 1) }
  FX.g_levelwin_res_shake3 = { stopflags = 1, lifetime = 300, pos = { -1000, -1000, -1000, -1000 },
    hscale = win_curve(0, 1, 1, 100, 1.04, 1.04, 200, 0.98, 0.98, 300, 1, 1) }
  FX.g_levelwin_res_boom = { stopflags = 1, lifetime = 500, color_a = win_curve(0, 255, 255, 500, 0, 0),
    hscale = win_curve(0, 0.5, 0.5, 500, 2.2, 2.2), vscale = win_curve(0, 0.5, 0.5, 500, 2.2, 2.2) }
  FX.g_int_res_completed_text_dis = { stopflags = 1, lifetime = 300, color_a = win_curve(0, 255, 255, 300, 0, 0) }

  -- Window 4, the in-game menu, by mode; window 36, the level failed; window 50, the pause.
  NODES.a4_win = win_group({ win_title("Paused", -200) })
  -- The buttons stand 70 apart, the column centred below the title whether or not it holds Restart.
  local function a4_menu(menu, suffix, restart)
    local y = restart and -110 or -75
    local function next_y() y = y + 70 return y - 70 end
    local items = { win_button("a4_resume_" .. suffix, "green", "Resume", 0, next_y()),
      win_button("a4_options_" .. suffix, "amber", "Options", 0, next_y()), win_button("a4_help_" .. suffix, "amber", "Help", 0, next_y()) }
    if restart then items[#items + 1] = win_button("a4_restart_" .. suffix, "amber", "Restart", 0, next_y()) end
    items[#items + 1] = win_button("a4_abort_" .. suffix, "red", "Main map", 0, next_y())
    win_menu(menu, items)
  end
  a4_menu("a4_ingame_normal_1", "normal_1", true)
  a4_menu("a4_ingame_bonus", "normal_timed", false)
  a4_menu("a4_ingame_puzzle", "puzzle", true)
  a4_menu("a4_ingame_battle", "battle", false)
  NODES.a36_win_med = win_group({ win_title("Level failed", -190),
    win_text("nt_main", "The time ran out before the goal was reached. Try once more!", 0, -90, WIN_INK, 1, 400) })
  NODES.a36_win_puzzle = win_group({ win_title("No moves left", -190),
    win_text("nt_main", "The puzzle cannot be finished from here. Try once more!", 0, -90, WIN_INK, 1, 400) })
  NODES.a36_win_puzzle_skip = win_group({ win_title("No moves left", -190),
    win_text("nt_main", "Too hard? You may skip this puzzle and still take its shell.", 0, -90, WIN_INK, 1, 400) })
  win_button("a36_med_menu", "red", "Main map", -110, 60)
  win_button("a36_med_restart", "green", "Restart", 110, 60)
  win_button("a36_puzzle_skip_menu", "red", "Main map", -110, 30)
  win_button("a36_puzzle_skip_restart", "green", "Restart", 110, 30)
  win_button("a36_puzzle_skip_skip", "amber", "Skip", 0, 100)
  NODES.a50_main = { type = 1, image = "win_shadow", node_data = win_at(512, 384, 0.9) }
  NODES.nt_a50_pause = win_text("nt_title", "Paused - click to go on", 0, 0, WIN_GOLD)
end
texts.g_int_common = { levelwin_titles = { "Well done!", "Splendid!", "Great work!", "Excellent!" },
  levelwin_text_monster_01 = "The monster is beaten and its treasure is yours.",
  levelwin_text_gold_m = "Gold for the treasury:",
  levelwin_text_weapon_m = "Timber for the woodcutters' village:", levelwin_text_weapon_o = "A log for the woodcutters' village:",
  levelwin_text_crash_m = "Grain for the farm:", levelwin_text_crash_o = "A sheaf of grain for the farm:",
  levelwin_text_object_m = "Cargo for the harbour:", levelwin_text_object_o = "A crate of cargo for the harbour:",
  levelwin_text_crystal_m = "Crystals for the library of stars:", levelwin_text_crystal_o = "A crystal for the library of stars:" }
SOUNDS.music_level = { "sounds/music_level.xm", 2, true, 80 }
-- End of the level screen.
-- Map windows: the hero window (window 6) with its collection page, the collection counter and the
-- awards window (window 25); the art block below is made by tools/make_hero_windows_art.
-- Hero windows art: made by tools/make_hero_windows_art.py; do not edit by hand.
TEXTURES.a6_hero = { file = "map_windows/hero.png", group = "windows" }
IMAGES.a6_hero_h01 = { tex = "a6_hero", x = 0, y = 0, w = 300, h = 360, hot_spot = { 150, 180 }, blend_mode = 2 }
IMAGES.a6_hero_h02 = { tex = "a6_hero", x = 302, y = 0, w = 300, h = 360, hot_spot = { 150, 180 }, blend_mode = 2 }
IMAGES.a6_hero_h03 = { tex = "a6_hero", x = 604, y = 0, w = 300, h = 360, hot_spot = { 150, 180 }, blend_mode = 2 }
IMAGES.a6_hero_h04 = { tex = "a6_hero", x = 906, y = 0, w = 300, h = 360, hot_spot = { 150, 180 }, blend_mode = 2 }
IMAGES.a6_hero_h05 = { tex = "a6_hero", x = 0, y = 362, w = 300, h = 360, hot_spot = { 150, 180 }, blend_mode = 2 }
IMAGES.a6_hero_h06 = { tex = "a6_hero", x = 302, y = 362, w = 300, h = 360, hot_spot = { 150, 180 }, blend_mode = 2 }
IMAGES.a6_hero_h07 = { tex = "a6_hero", x = 604, y = 362, w = 300, h = 360, hot_spot = { 150, 180 }, blend_mode = 2 }
IMAGES.a6_rays = { tex = "a6_hero", x = 0, y = 724, w = 560, h = 560, hot_spot = { 280, 280 }, blend_mode = 2 }
IMAGES.a6_burst = { tex = "a6_hero", x = 562, y = 724, w = 240, h = 240, hot_spot = { 120, 120 }, blend_mode = 2 }
IMAGES.a6_panel = { tex = "a6_hero", x = 0, y = 1286, w = 520, h = 250, hot_spot = { 260, 125 }, blend_mode = 2 }
TEXTURES.a6_col = { file = "map_windows/collection.png", group = "windows" }
IMAGES.a6_panel_col = { tex = "a6_col", x = 0, y = 0, w = 620, h = 600, hot_spot = { 310, 300 }, blend_mode = 2 }
IMAGES.a6_col_pic_empty = { tex = "a6_col", x = 622, y = 0, w = 300, h = 300, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.a6_col_pic_full = { tex = "a6_col", x = 924, y = 0, w = 300, h = 300, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.a6_col_pic_white = { tex = "a6_col", x = 1226, y = 0, w = 300, h = 300, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.a6_col_pic_done = { tex = "a6_col", x = 0, y = 602, w = 300, h = 300, hot_spot = { 0, 0 }, blend_mode = 2 }
IMAGES.a6_help_win = { tex = "a6_col", x = 302, y = 602, w = 560, h = 300, hot_spot = { 280, 150 }, blend_mode = 2 }
IMAGES.a6_col_icon = { tex = "a6_col", x = 864, y = 602, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.a6_shell_fly = { tex = "a6_col", x = 930, y = 602, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.a6_counter_back = { tex = "a6_col", x = 996, y = 602, w = 210, h = 70, hot_spot = { 105, 35 }, blend_mode = 2 }
IMAGES.a6_counter_glow = { tex = "a6_col", x = 1208, y = 602, w = 250, h = 100, hot_spot = { 125, 50 }, blend_mode = 2 }
IMAGES.a6_help_normal = { tex = "a6_col", x = 1460, y = 602, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.a6_help_cover = { tex = "a6_col", x = 1526, y = 602, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
IMAGES.a6_help_pressed = { tex = "a6_col", x = 0, y = 904, w = 64, h = 64, hot_spot = { 32, 32 }, blend_mode = 2 }
TEXTURES.a25_parts = { file = "map_windows/awards.png", group = "windows" }
IMAGES.a25_frame = { tex = "a25_parts", x = 0, y = 0, w = 600, h = 700, hot_spot = { 300, 350 }, blend_mode = 2 }
IMAGES.a25_panel = { tex = "a25_parts", x = 602, y = 0, w = 480, h = 88, hot_spot = { 240, 44 }, blend_mode = 2 }
IMAGES.a25_new_glow = { tex = "a25_parts", x = 1084, y = 0, w = 490, h = 98, hot_spot = { 245, 49 }, blend_mode = 2 }
IMAGES.a25_bar_e = { tex = "a25_parts", x = 0, y = 702, w = 240, h = 18, hot_spot = { 0, 9 }, blend_mode = 2 }
IMAGES.a25_bar_f = { tex = "a25_parts", x = 242, y = 702, w = 240, h = 18, hot_spot = { 0, 9 }, blend_mode = 2 }
IMAGES.a25_thumb_n = { tex = "a25_parts", x = 484, y = 702, w = 36, h = 50, hot_spot = { 18, 25 }, blend_mode = 2 }
IMAGES.a25_thumb_c = { tex = "a25_parts", x = 522, y = 702, w = 36, h = 50, hot_spot = { 18, 25 }, blend_mode = 2 }
IMAGES.a25_thumb_p = { tex = "a25_parts", x = 560, y = 702, w = 36, h = 50, hot_spot = { 18, 25 }, blend_mode = 2 }
IMAGES.a25_next_normal = { tex = "a25_parts", x = 598, y = 702, w = 44, h = 44, hot_spot = { 22, 22 }, blend_mode = 2 }
IMAGES.a25_prev_normal = { tex = "a25_parts", x = 644, y = 702, w = 44, h = 44, hot_spot = { 22, 22 }, blend_mode = 2 }
IMAGES.a25_next_cover = { tex = "a25_parts", x = 690, y = 702, w = 44, h = 44, hot_spot = { 22, 22 }, blend_mode = 2 }
IMAGES.a25_prev_cover = { tex = "a25_parts", x = 736, y = 702, w = 44, h = 44, hot_spot = { 22, 22 }, blend_mode = 2 }
IMAGES.a25_next_pressed = { tex = "a25_parts", x = 782, y = 702, w = 44, h = 44, hot_spot = { 22, 22 }, blend_mode = 2 }
IMAGES.a25_prev_pressed = { tex = "a25_parts", x = 828, y = 702, w = 44, h = 44, hot_spot = { 22, 22 }, blend_mode = 2 }
IMAGES.a25_icon_chip_1_a = { tex = "a25_parts", x = 874, y = 702, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_chip_1_n = { tex = "a25_parts", x = 948, y = 702, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_chip_2_a = { tex = "a25_parts", x = 1022, y = 702, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_chip_2_n = { tex = "a25_parts", x = 1096, y = 702, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_chip_3_a = { tex = "a25_parts", x = 1170, y = 702, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_chip_3_n = { tex = "a25_parts", x = 1244, y = 702, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_level_coins_a = { tex = "a25_parts", x = 1318, y = 702, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_level_coins_n = { tex = "a25_parts", x = 1392, y = 702, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_chain_coins_a = { tex = "a25_parts", x = 1466, y = 702, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_chain_coins_n = { tex = "a25_parts", x = 0, y = 776, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_chain_long_a = { tex = "a25_parts", x = 74, y = 776, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_chain_long_n = { tex = "a25_parts", x = 148, y = 776, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_monolith_1_a = { tex = "a25_parts", x = 222, y = 776, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_monolith_1_n = { tex = "a25_parts", x = 296, y = 776, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_monolith_2_a = { tex = "a25_parts", x = 370, y = 776, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_monolith_2_n = { tex = "a25_parts", x = 444, y = 776, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_monolith_3_a = { tex = "a25_parts", x = 518, y = 776, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_monolith_3_n = { tex = "a25_parts", x = 592, y = 776, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_level_fast_a = { tex = "a25_parts", x = 666, y = 776, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_level_fast_n = { tex = "a25_parts", x = 740, y = 776, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_level_red_a = { tex = "a25_parts", x = 814, y = 776, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_level_red_n = { tex = "a25_parts", x = 888, y = 776, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_trans_1_a = { tex = "a25_parts", x = 962, y = 776, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_trans_1_n = { tex = "a25_parts", x = 1036, y = 776, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_trans_2_a = { tex = "a25_parts", x = 1110, y = 776, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_trans_2_n = { tex = "a25_parts", x = 1184, y = 776, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_trans_3_a = { tex = "a25_parts", x = 1258, y = 776, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_trans_3_n = { tex = "a25_parts", x = 1332, y = 776, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_coin_1_a = { tex = "a25_parts", x = 1406, y = 776, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_coin_1_n = { tex = "a25_parts", x = 1480, y = 776, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_coin_2_a = { tex = "a25_parts", x = 0, y = 850, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_coin_2_n = { tex = "a25_parts", x = 74, y = 850, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_coin_3_a = { tex = "a25_parts", x = 148, y = 850, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_coin_3_n = { tex = "a25_parts", x = 222, y = 850, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_bomb_1_a = { tex = "a25_parts", x = 296, y = 850, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_bomb_1_n = { tex = "a25_parts", x = 370, y = 850, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_bomb_2_a = { tex = "a25_parts", x = 444, y = 850, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_bomb_2_n = { tex = "a25_parts", x = 518, y = 850, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_bomb_3_a = { tex = "a25_parts", x = 592, y = 850, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_bomb_3_n = { tex = "a25_parts", x = 666, y = 850, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_shell_1_a = { tex = "a25_parts", x = 740, y = 850, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_shell_1_n = { tex = "a25_parts", x = 814, y = 850, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_chain_1_a = { tex = "a25_parts", x = 888, y = 850, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_chain_1_n = { tex = "a25_parts", x = 962, y = 850, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_chain_2_a = { tex = "a25_parts", x = 1036, y = 850, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_chain_2_n = { tex = "a25_parts", x = 1110, y = 850, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_chain_3_a = { tex = "a25_parts", x = 1184, y = 850, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_chain_3_n = { tex = "a25_parts", x = 1258, y = 850, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_cloud_1_a = { tex = "a25_parts", x = 1332, y = 850, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_cloud_1_n = { tex = "a25_parts", x = 1406, y = 850, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_cloud_2_a = { tex = "a25_parts", x = 1480, y = 850, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_cloud_2_n = { tex = "a25_parts", x = 0, y = 924, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_hero_1_a = { tex = "a25_parts", x = 74, y = 924, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_hero_1_n = { tex = "a25_parts", x = 148, y = 924, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_hero_2_a = { tex = "a25_parts", x = 222, y = 924, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_hero_2_n = { tex = "a25_parts", x = 296, y = 924, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_hero_3_a = { tex = "a25_parts", x = 370, y = 924, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_hero_3_n = { tex = "a25_parts", x = 444, y = 924, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_nozeus_1_a = { tex = "a25_parts", x = 518, y = 924, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_nozeus_1_n = { tex = "a25_parts", x = 592, y = 924, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_nozeus_2_a = { tex = "a25_parts", x = 666, y = 924, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_nozeus_2_n = { tex = "a25_parts", x = 740, y = 924, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_nozeus_3_a = { tex = "a25_parts", x = 814, y = 924, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_nozeus_3_n = { tex = "a25_parts", x = 888, y = 924, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_helios_gold_1_a = { tex = "a25_parts", x = 962, y = 924, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_helios_gold_1_n = { tex = "a25_parts", x = 1036, y = 924, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_helios_gold_2_a = { tex = "a25_parts", x = 1110, y = 924, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_helios_gold_2_n = { tex = "a25_parts", x = 1184, y = 924, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_helios_gold_3_a = { tex = "a25_parts", x = 1258, y = 924, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_helios_gold_3_n = { tex = "a25_parts", x = 1332, y = 924, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_helios_one_1_a = { tex = "a25_parts", x = 1406, y = 924, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_helios_one_1_n = { tex = "a25_parts", x = 1480, y = 924, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_helios_one_2_a = { tex = "a25_parts", x = 0, y = 998, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_helios_one_2_n = { tex = "a25_parts", x = 74, y = 998, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_helios_one_3_a = { tex = "a25_parts", x = 148, y = 998, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_helios_one_3_n = { tex = "a25_parts", x = 222, y = 998, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_halftime_1_a = { tex = "a25_parts", x = 296, y = 998, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_halftime_1_n = { tex = "a25_parts", x = 370, y = 998, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_halftime_2_a = { tex = "a25_parts", x = 444, y = 998, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_halftime_2_n = { tex = "a25_parts", x = 518, y = 998, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_halftime_3_a = { tex = "a25_parts", x = 592, y = 998, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_halftime_3_n = { tex = "a25_parts", x = 666, y = 998, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_hardtime_1_a = { tex = "a25_parts", x = 740, y = 998, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_hardtime_1_n = { tex = "a25_parts", x = 814, y = 998, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_hardtime_2_a = { tex = "a25_parts", x = 888, y = 998, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_hardtime_2_n = { tex = "a25_parts", x = 962, y = 998, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_hardtime_3_a = { tex = "a25_parts", x = 1036, y = 998, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_hardtime_3_n = { tex = "a25_parts", x = 1110, y = 998, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_playtime_1_a = { tex = "a25_parts", x = 1184, y = 998, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_playtime_1_n = { tex = "a25_parts", x = 1258, y = 998, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_playtime_2_a = { tex = "a25_parts", x = 1332, y = 998, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_playtime_2_n = { tex = "a25_parts", x = 1406, y = 998, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_puzzle_1_a = { tex = "a25_parts", x = 1480, y = 998, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_puzzle_1_n = { tex = "a25_parts", x = 0, y = 1072, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_puzzle_2_a = { tex = "a25_parts", x = 74, y = 1072, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_puzzle_2_n = { tex = "a25_parts", x = 148, y = 1072, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_puzzle_3_a = { tex = "a25_parts", x = 222, y = 1072, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_puzzle_3_n = { tex = "a25_parts", x = 296, y = 1072, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_level_1_a = { tex = "a25_parts", x = 370, y = 1072, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_level_1_n = { tex = "a25_parts", x = 444, y = 1072, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_level_2_a = { tex = "a25_parts", x = 518, y = 1072, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_level_2_n = { tex = "a25_parts", x = 592, y = 1072, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_done_a = { tex = "a25_parts", x = 666, y = 1072, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
IMAGES.a25_icon_done_n = { tex = "a25_parts", x = 740, y = 1072, w = 72, h = 72, hot_spot = { 36, 36 }, blend_mode = 2 }
-- End of hero windows art.
local function a6_at(x, y, z, scale, colour)
  return { x = x, y = y, z = z or 0, angle = 0, hscale = scale or 1, vscale = scale or 1, color = colour or { 255, 255, 255, 255 } }
end
local function a6_sprite(image, x, y, z, fx, scale)
  return { type = 1, image = image, fx = fx, node_data = a6_at(x, y, z, scale) }
end
local function a6_text(font, text, x, y, scale, colour, h_al, max_width)
  return { type = 4, font = font, text = text, h_al = h_al or 1, v_al = 1, max_width = max_width,
    node_data = a6_at(x, y, 0.2, scale, colour or { 255, 96, 56, 22 }) }
end
local function a6_curve(...) return { data = { ... } } end
local function a6_fx(ms, t) t.stopflags = t.stopflags or 1 ; t.lifetime = ms ; return t end
local function a6_button(name, normal, cover, pressed, text, x, y, w, h)
  GUI[name] = { type = 1, name = name, width = w, height = h,
    normal_visual = normal, cover_visual = cover, pressed_visual = pressed,
    normal_text = "nt_win_button_light", cover_text = "nt_win_button_light", pressed_text = "nt_win_button_light", text = text,
    fx_normal_cover = "gui_hide", fx_cover_cover = "gui_show", fx_txt_normal_cover = "gui_stay", fx_txt_cover_cover = "gui_show_bounce",
    fx_normal_uncover = "gui_show", fx_cover_uncover = "gui_hide", fx_txt_normal_uncover = "gui_stay", fx_txt_cover_uncover = "gui_stay",
    cover_sound = "menu_cover", up_sound = "menu_click", node_data = a6_at(x, y, 1) }
end
local A6_INK, A6_GOLD = { 255, 96, 56, 22 }, { 255, 150, 70, 10 }

-- The hero page: the hero to the right on turning rays, his line on a parchment to the left.
NODES.rays_01_light = { type = 0, node_data = a6_at(800, 340, 0.1), children = { a6_sprite("a6_rays", 0, 0, 0, "a6_rays_turn") } }
for i = 1, 7 do
  local h = string.format("h%02d", i)
  NODES["a6_hero_" .. h] = { type = 0, node_data = a6_at(800, 360, 0.3) }
  NODES["hero_" .. h] = a6_sprite("a6_hero_" .. h, 0, 0, 0)
  NODES["a6_heroapp_" .. h] = a6_sprite("a6_burst", 800, 340, 0.4, "a6_burst_app")
  NODES["a6_herodis_" .. h] = a6_sprite("a6_burst", 800, 340, 0.4, "a6_burst_dis")
end
NODES.a6_panel = a6_sprite("a6_panel", 330, 430, 0.2)
NODES.nt_a6_hero_win_text = a6_text("nt_main", "", 0, 10, 1, A6_INK, 1, 400)
NODES.nt_a6_hero_win_con = a6_text("nt_title", "", 0, -84, 1, A6_GOLD)
NODES.a6_button_back = { type = 0, node_data = a6_at(930, 860, 0.6) }
a6_button("a6_ok", "win_button_green_normal", "win_button_green_cover", "win_button_green_pressed", "OK", 0, 0, 194, 50)
FX.a6_map_sky_app = a6_fx(400, { color_a = a6_curve(0, 0, 0, 400, 255, 255) })
FX.a6_map_sky_dis = a6_fx(300, { color_a = a6_curve(0, 255, 255, 300, 0, 0) })
FX.a6_map_cover_app, FX.a6_map_cover_dis = FX.a6_map_sky_app, FX.a6_map_sky_dis
FX.a6_hero_app = a6_fx(700, { color_a = a6_curve(0, 0, 0, 500, 255, 255), hscale = a6_curve(0, 0.7, 0.7, 450, 1.06, 1.06, 700, 1, 1) })
FX.a6_hero_dis = a6_fx(450, { color_a = a6_curve(0, 255, 255, 450, 0, 0), hscale = a6_curve(0, 1, 1, 450, 0.9, 0.9) })
FX.a6_panel_app = a6_fx(500, { color_a = a6_curve(0, 0, 0, 350, 255, 255), hscale = a6_curve(0, 0.9, 0.9, 350, 1.02, 1.02, 500, 1, 1) })
FX.p_win_continue_dis = a6_fx(300, { color_a = a6_curve(0, 255, 255, 300, 0, 0) })
FX.a6_rays_turn = a6_fx(24000, { stopflags = 0, restarts = -1, angle = a6_curve(0, 0, 0, 24000, 360, 360) })
FX.a6_burst_app = a6_fx(1200, { color_a = a6_curve(0, 0, 0, 200, 255, 255, 1200, 0, 0), hscale = a6_curve(0, 0.3, 0.3, 1200, 1.8, 1.8),
  angle = a6_curve(0, 0, 0, 1200, 40, 40) })
FX.a6_burst_dis = a6_fx(900, { color_a = a6_curve(0, 200, 200, 900, 0, 0), hscale = a6_curve(0, 1, 1, 900, 0.2, 0.2) })
SOUNDS.hero_app = SOUNDS.hero_app or { "sounds/a23_hero_app.wav", 0, false, 90 }
SOUNDS.hero_dis = SOUNDS.hero_dis or { "sounds/a23_hero_dis.wav", 0, false, 80 }
SOUNDS.music_hero = SOUNDS.music_hero or { "sounds/music_menu.xm", 2, true, 80 }

-- The collection page: the collection's icon and count with the help button at the top, the
-- description under them, the picture below filling from the bottom; "Click to continue" takes the
-- description's place once the picture is whole.
NODES.a6_panel_col = a6_sprite("a6_panel_col", 350, 384, 0.2)
NODES.g_int_task_icon_col_1 = NODES.g_int_task_icon_col_1 or a6_sprite("a6_col_icon", 0, 0, 0.05)
NODES.nt_a6_col_num = a6_text("nt_bold", "", 0, 0, 1, A6_INK, 0)
NODES.nt_a6_col_desc_1 = a6_text("nt_main", "The Sea Shells of Veldra. Every shell you find in a level, a painting or on the map fills the picture.",
  0, 0, 0.85, A6_INK, 0, 600)
for _, v in ipairs({ "empty", "full", "white", "done" }) do NODES["a6_col_pic_1_" .. v] = a6_sprite("a6_col_pic_" .. v, 0, 0, 0.01) end
NODES.a6_col_pic_1_white.node_data.z = 0.02
NODES.a6_col_done_fx_1 = a6_sprite("a6_burst", 150, 150, 0.03, "a6_col_done_burst", 1.4)
-- A node over the text: the prompt's effect tints the whole node, the ink stays the page's.
NODES.n_a6_win_continue = { type = 0, node_data = a6_at(350, 254, 0.2),
  children = { a6_text("nt_bold", "Click to continue", 0, 0, 1, A6_INK) } }
NODES.a6_col_help_win = a6_sprite("a6_help_win", 0, 0, 0.7)
NODES.nt_a6_col_help_title = a6_text("nt_title", "Collections", 0, -92, 1, A6_GOLD)
NODES.nt_a6_col_help_desc = a6_text("nt_main", "Shells you collect fly to the counter at the top. Open this page to place them into the picture. A complete picture tells a story of its own.",
  0, 10, 0.85, A6_INK, 1, 440)
for _, s in ipairs({ "normal", "cover", "pressed" }) do NODES["a6_help_" .. s] = a6_sprite("a6_help_" .. s, 0, 0, 0) end
a6_button("a6_col_help", "a6_help_normal", "a6_help_cover", "a6_help_pressed", "", 230, -226, 64, 64)
FX.a6_col_pic_white_flash = a6_fx(500, { color_a = a6_curve(0, 255, 255, 500, 0, 0) })
FX.a6_col_pic_white_flash_last = a6_fx(900, { color_a = a6_curve(0, 255, 255, 300, 255, 255, 900, 0, 0) })
FX.a6_col_done_shell_dis = a6_fx(800, { color_a = a6_curve(0, 255, 255, 800, 0, 0) })
FX.a6_col_done_shell_app = a6_fx(800, { color_a = a6_curve(0, 0, 0, 800, 255, 255) })
FX.a6_col_done_text_dis = a6_fx(500, { color_a = a6_curve(0, 255, 255, 500, 0, 0) })
FX.a6_col_done_burst = a6_fx(2400, { color_a = a6_curve(0, 0, 0, 300, 255, 255, 2400, 0, 0), hscale = a6_curve(0, 0.5, 0.5, 2400, 2.2, 2.2),
  angle = a6_curve(0, 0, 0, 2400, 90, 90) })
SOUNDS.a6_shellnew_place = SOUNDS.a6_shellnew_place or { "sounds/g_tile_collect.wav", 0, false, 90 }
SOUNDS.a6_shell_done = SOUNDS.a6_shell_done or { "sounds/g_task_complete.wav", 0, false, 100 }

-- The collection counter: a plaque that drops in at the top with the collection's icon and count;
-- a shell pops where it was taken and arcs up and away.
NODES.a6_ca_main = a6_sprite("a6_counter_back", 512, -80, 0)
NODES.nt_a6_ca_num = a6_text("nt_bold", "", 0, 0, 0.9, { 255, 255, 246, 220 }, 0)
NODES.a6_ca_main_fx_normal = { type = 0, node_data = a6_at(0, 0, 0.1) }
NODES.a6_ca_main_fx_completed = a6_sprite("a6_counter_glow", 0, 0, -0.1, "a6_ca_glow_pulse")
NODES.a33_shell_fly = NODES.a33_shell_fly or a6_sprite("a6_shell_fly", 0, 0, 0)
NODES.p_ispy_collect_fx = NODES.p_ispy_collect_fx or a6_sprite("a6_burst", 0, 0, 0, nil, 0.4)
local a6_fly_slide = { type = 1 }
FX.a6_ca_info_show = a6_fx(3000, { stopflags = 3, motion = a6_fly_slide, velocity = a6_curve(0, 600, 600, 250, 250, 250) })
FX.a6_ca_info_hide = a6_fx(3000, { stopflags = 3, motion = a6_fly_slide, velocity = a6_curve(0, 300, 300, 300, 700, 700) })
FX.a6_ca_info_hide_fast = a6_fx(3000, { stopflags = 3, motion = a6_fly_slide, velocity = a6_curve(0, 1400, 1400) })
FX.a6_ca_info_num_completed = a6_fx(900, { stopflags = 0, restarts = -1, hscale = a6_curve(0, 0.9, 0.9, 450, 1.1, 1.1, 900, 0.9, 0.9) })
FX.a6_ca_glow_pulse = a6_fx(1200, { stopflags = 0, restarts = -1, color_a = a6_curve(0, 120, 120, 600, 255, 255, 1200, 120, 120) })
FX.a6_ca_fly_start_mach3 = a6_fx(350, { hscale = a6_curve(0, 0.4, 0.4, 200, 1.3, 1.3, 350, 1, 1) })
FX.a6_ca_fly_start_spyworld, FX.a6_ca_fly_start_mg = FX.a6_ca_fly_start_mach3, FX.a6_ca_fly_start_mach3
FX.a6_ca_fly_start_mach3_already_collected = a6_fx(700, { hscale = a6_curve(0, 0.4, 0.4, 250, 1.2, 1.2, 700, 0.6, 0.6),
  color_a = a6_curve(0, 255, 255, 300, 255, 255, 700, 0, 0) })
-- The flight arcs up to its side and on toward the top-left corner (its end point), fading there.
for side, dx in pairs({ right = 1, left = -1 }) do
  FX["a6_ca_fly_" .. side] = a6_fx(1500, { stopflags = 1, motion = { type = 3, data = { start_path = { 60 * dx, -140, 120 * dx, -320, 90 * dx, -520 } } },
    velocity = a6_curve(0, 500, 500, 1500, 900, 900), color_a = a6_curve(0, 255, 255, 1000, 255, 255, 1500, 0, 0),
    hscale = a6_curve(0, 1, 1, 1500, 0.6, 0.6) })
end
SOUNDS.g_shell_fly_1 = SOUNDS.g_shell_fly_1 or { "sounds/g_gem_collect.wav", 0, false, 90 }
SOUNDS.g_shell_fly_2 = SOUNDS.g_shell_fly_2 or { "sounds/g_coin_app.wav", 0, false, 80 }
SOUNDS.g_chest_dis = SOUNDS.g_chest_dis or { "sounds/g_chest_prize.wav", 0, false, 70 }

-- The awards window: a tall frame, a tape of five panels, the thumb between its two arrows.
NODES.a25_a_main = { type = 0, node_data = a6_at(512, 384, 0.5) }
NODES.a25_win = { type = 1, image = "a25_frame", node_data = a6_at(0, 0, 0), children = { a6_text("nt_title", "Awards", 0, -300, 1, A6_GOLD) } }
a6_button("a25_ok", "win_button_green_normal", "win_button_green_cover", "win_button_green_pressed", "OK", 0, 306, 194, 50)
for _, dir in ipairs({ "next", "prev" }) do
  for _, s in ipairs({ "normal", "cover", "pressed" }) do NODES["a25_" .. dir .. "_" .. s] = a6_sprite("a25_" .. dir .. "_" .. s, 0, 0, 0) end
  a6_button("a25_" .. dir, "a25_" .. dir .. "_normal", "a25_" .. dir .. "_cover", "a25_" .. dir .. "_pressed", "", 252, dir == "next" and 206 or -208, 44, 44)
end
for _, s in ipairs({ "n", "c", "p" }) do NODES["button_a25_scrool_" .. s] = a6_sprite("a25_thumb_" .. s, 0, 0, 0.3) end
NODES.a25_a_panel = a6_sprite("a25_panel", 0, 0, 0.1)
NODES.a25_a_panel_progress_e = a6_sprite("a25_bar_e", -128, 26, 0.01)
NODES.a25_a_panel_progress_f = a6_sprite("a25_bar_f", -128, 26, 0.02)
NODES.nt_a25_panel_nums = a6_text("nt_small", "", 198, 26, 0.8, A6_INK, 2)
NODES.nt_a25_panel_title_1 = a6_text("nt_bold", "", -128, -24, 0.72, A6_GOLD, 0)
NODES.nt_a25_panel_title_2 = a6_text("nt_bold", "", -128, -24, 0.58, A6_GOLD, 0)
NODES.nt_a25_panel_desc_1 = a6_text("nt_small", "", -128, 0, 0.8, A6_INK, 0, 410)
NODES.nt_a25_panel_desc_2 = a6_text("nt_small", "", -128, 0, 0.66, A6_INK, 0, 500)
NODES.a25_a_panel_new_fx = a6_sprite("a25_new_glow", 0, 0, -0.01, "a25_panel_newfx")
FX.a25_panel_newfx = a6_fx(2400, { color_a = a6_curve(0, 0, 0, 300, 255, 255, 1400, 255, 255, 2400, 0, 0) })
FX.a25_panel_newfx_icon = a6_fx(900, { hscale = a6_curve(0, 1, 1, 300, 1.35, 1.35, 600, 0.95, 0.95, 900, 1, 1) })
texts.a6_heroopen = {
  col_num = "%1% of %2%",
  a6_h01_meet = { "Tamsin joins you! Fill her gauge on the board and her whirlwind mixes up the gems." },
  a6_h02_meet = { "Bram joins you! The forester's roots hold the stones still, and his gauge fills with his gems." },
  a6_h03_meet = { "Liora joins you! Her bright spark lights up a whole row of gems." },
  a6_h04_meet = { "Orsk joins you! His hammer shakes the stubborn pieces loose." },
  a6_h05_meet = { "Ysolde joins you! She reads the Tide like a book and calms the board." },
  a6_h06_meet = { "Kestrel joins you! The sky rider's feathers bring coins to the board." },
  a6_h07_meet = { "Vane joins you! Once a servant of the Tide, he turns its power against it." },
  a6_final = { "Veldra is awake again, thanks to you and your heroes. The kingdom will never forget you!" },
}
do
  local a = {
    chip_1 = { "Gem Gatherer", "Clear 3000 gems from the board." },
    chip_2 = { "Gem Hoarder", "Clear 40000 gems from the board." },
    chip_3 = { "Gem Emperor", "Clear 80000 gems from the board." },
    level_coins = { "Coin Harvest", "Gather 80 coins in a single level." },
    chain_coins = { "Golden Chain", "Take 15 coins with one chain." },
    chain_long = { "Endless Chain", "Link a chain of 25 gems." },
    monolith_1 = { "Stone Breaker", "Break 50 monoliths." },
    monolith_2 = { "Quarry Master", "Break 2000 monoliths." },
    monolith_3 = { "Mountain Mover", "Break 10000 monoliths." },
    level_fast = { "Swift Hand", "Win a level in less than 30 seconds." },
    level_red = { "On the Edge", "Win a level with the timer in the red." },
    trans_1 = { "First Passage", "Pass through a gate 10 times." },
    trans_2 = { "Wayfarer", "Pass through a gate 100 times." },
    trans_3 = { "Gate Master", "Pass through a gate 300 times." },
    coin_1 = { "Copper Pouch", "Collect 300 coins." },
    coin_2 = { "Silver Chest", "Collect 2000 coins." },
    coin_3 = { "Royal Treasury", "Collect 8000 coins." },
    bomb_1 = { "Spark", "Set off 30 bombs." },
    bomb_2 = { "Blast Master", "Set off 500 bombs." },
    bomb_3 = { "Thunder of Veldra", "Set off 3000 bombs." },
    shell_1 = { "Shell Seeker", "Find every shell of the kingdom." },
    chain_1 = { "Linker", "Make 1000 chains." },
    chain_2 = { "Weaver", "Make 5000 chains." },
    chain_3 = { "Chain Legend", "Make 15000 chains." },
    cloud_1 = { "Cloud Chaser", "Clear 2000 clouds." },
    cloud_2 = { "Clear Skies", "Clear 5000 clouds." },
    hero_1 = { "Hero's Friend", "Use the heroes' powers 50 times." },
    hero_2 = { "Hero's Ally", "Use the heroes' powers 1000 times." },
    hero_3 = { "Hero's Legend", "Use the heroes' powers 4000 times." },
    nozeus_1 = { "Own Strength", "Win 20 levels without the storm hero." },
    nozeus_2 = { "Steady Mind", "Win 40 levels without the storm hero." },
    nozeus_3 = { "Unshaken", "Win 80 levels without the storm hero." },
    helios_gold_1 = { "Sun Gold", "Earn 4000 gold with the sun hero." },
    helios_gold_2 = { "Sun Treasure", "Earn 7000 gold with the sun hero." },
    helios_gold_3 = { "Sun Hoard", "Earn 12000 gold with the sun hero." },
    helios_one_1 = { "Bright Strike", "Earn 1000 gold with one strike of the sun hero." },
    helios_one_2 = { "Blazing Strike", "Earn 2000 gold with one strike of the sun hero." },
    helios_one_3 = { "Solar Flare", "Earn 3000 gold with one strike of the sun hero." },
    halftime_1 = { "Half the Time", "Win 30 levels in half their time." },
    halftime_2 = { "Time Keeper", "Win 70 levels in half their time." },
    halftime_3 = { "Lord of Hours", "Win 100 levels in half their time." },
    hardtime_1 = { "Close Call", "Win 20 levels in their last seconds." },
    hardtime_2 = { "Nerves of Steel", "Win 60 levels in their last seconds." },
    hardtime_3 = { "Last Breath", "Win 90 levels in their last seconds." },
    playtime_1 = { "Faithful Guest", "Play for 500 minutes." },
    playtime_2 = { "Citizen of Veldra", "Play for 1500 minutes." },
    puzzle_1 = { "Puzzle Solver", "Solve 3 puzzle levels." },
    puzzle_2 = { "Riddle Master", "Solve 6 puzzle levels." },
    puzzle_3 = { "Sage of Riddles", "Solve 9 puzzle levels." },
    level_1 = { "Good Run", "Win 20 levels in one sitting." },
    level_2 = { "Marathon", "Win 40 levels in one sitting." },
    done = { "Savior of Veldra", "Wake the whole kingdom." },
  }
  texts.a25_treasures = { nums = "%1% / %2%", award_texts = a }
  for key in pairs(a) do
    NODES["a25_xicon_" .. key .. "_a"] = a6_sprite("a25_icon_" .. key .. "_a", 0, 0, 0.05)
    NODES["a25_xicon_" .. key .. "_n"] = a6_sprite("a25_icon_" .. key .. "_n", 0, 0, 0.05)
  end
end
-- End of the hero and awards windows.

-- Tools panel: made by tools/make_tool_art.py; do not edit by hand.
TEXTURES.g_int_tools = { file = "interface/tools.png", group = "100" }
IMAGES.g_int_tool_burst = { tex = "g_int_tools", x = 0, y = 0, w = 96, h = 96, hot_spot = { 48, 48 }, blend_mode = 2 }
IMAGES.g_int_tool_glow = { tex = "g_int_tools", x = 98, y = 0, w = 80, h = 80, hot_spot = { 40, 40 }, blend_mode = 2 }
IMAGES.g_int_tool_icon_01 = { tex = "g_int_tools", x = 238, y = 0, w = 48, h = 48, hot_spot = { 24, 24 }, blend_mode = 2 }
IMAGES.g_int_tool_icon_02 = { tex = "g_int_tools", x = 288, y = 0, w = 48, h = 48, hot_spot = { 24, 24 }, blend_mode = 2 }
IMAGES.g_int_tool_icon_03 = { tex = "g_int_tools", x = 338, y = 0, w = 48, h = 48, hot_spot = { 24, 24 }, blend_mode = 2 }
IMAGES.g_int_tool_icon_04 = { tex = "g_int_tools", x = 388, y = 0, w = 48, h = 48, hot_spot = { 24, 24 }, blend_mode = 2 }
IMAGES.g_int_tool_icon_05 = { tex = "g_int_tools", x = 438, y = 0, w = 48, h = 48, hot_spot = { 24, 24 }, blend_mode = 2 }
IMAGES.g_int_tool_icon_06 = { tex = "g_int_tools", x = 0, y = 98, w = 48, h = 48, hot_spot = { 24, 24 }, blend_mode = 2 }
IMAGES.g_int_tool_icon_07 = { tex = "g_int_tools", x = 50, y = 98, w = 48, h = 48, hot_spot = { 24, 24 }, blend_mode = 2 }
IMAGES.g_int_tool_icon_08 = { tex = "g_int_tools", x = 100, y = 98, w = 48, h = 48, hot_spot = { 24, 24 }, blend_mode = 2 }
IMAGES.g_int_tool_icon_09 = { tex = "g_int_tools", x = 150, y = 98, w = 48, h = 48, hot_spot = { 24, 24 }, blend_mode = 2 }
IMAGES.g_int_tool_icon_10 = { tex = "g_int_tools", x = 200, y = 98, w = 48, h = 48, hot_spot = { 24, 24 }, blend_mode = 2 }
IMAGES.g_int_tool_icon_11 = { tex = "g_int_tools", x = 250, y = 98, w = 48, h = 48, hot_spot = { 24, 24 }, blend_mode = 2 }
IMAGES.g_int_tool_icon_12 = { tex = "g_int_tools", x = 300, y = 98, w = 48, h = 48, hot_spot = { 24, 24 }, blend_mode = 2 }
IMAGES.g_int_tool_icon_13 = { tex = "g_int_tools", x = 350, y = 98, w = 48, h = 48, hot_spot = { 24, 24 }, blend_mode = 2 }
IMAGES.g_int_tool_icon_14 = { tex = "g_int_tools", x = 400, y = 98, w = 48, h = 48, hot_spot = { 24, 24 }, blend_mode = 2 }
IMAGES.g_int_tool_icon_15 = { tex = "g_int_tools", x = 450, y = 98, w = 48, h = 48, hot_spot = { 24, 24 }, blend_mode = 2 }
IMAGES.g_int_tool_num_back = { tex = "g_int_tools", x = 0, y = 148, w = 24, h = 24, hot_spot = { 12, 12 }, blend_mode = 2 }
IMAGES.g_int_tool_plate = { tex = "g_int_tools", x = 180, y = 0, w = 56, h = 56, hot_spot = { 28, 28 }, blend_mode = 2 }
SOUNDS.g_key = { "sounds/g_key.wav", 0, false, 100 }
SOUNDS.g_sign_dis_start = { "sounds/g_sign_dis_start.wav", 0, false, 100 }
SOUNDS.g_meduza_dis_start = { "sounds/g_meduza_dis_start.wav", 0, false, 100 }
SOUNDS.g_int_tool_addslot2 = { "sounds/g_int_tool_addslot2.wav", 0, false, 100 }
SOUNDS.a3_res_delete = { "sounds/a3_res_delete.wav", 0, false, 100 }
local function t_data(x, y, z, a, scale)
  return { x = x or 0, y = y or 0, z = z or 0, angle = 0, hscale = scale or 1, vscale = scale or 1, color = { a or 255, 255, 255, 255 } }
end
local function t_sprite(image, x, y, z, scale) return { type = 1, image = image, node_data = t_data(x, y, z, 255, scale) } end
local function t_group(children, x, y, z) return { type = 0, children = children, node_data = t_data(x, y, z) } end
local function t_fx(lifetime, t)
  t.stopflags = t.stopflags or (lifetime > 0 and 1 or 0)
  t.lifetime = lifetime
  t.pos = t.pos or { -1000, -1000, -1000, -1000 }
  return t
end
local function t_curve(...) return { data = { ... } } end
-- A slide to the end point given when played, fast at first and settling.
local function t_slide(speed)
  return t_fx(3000, { stopflags = 3, motion = { type = 1 }, velocity = t_curve(0, speed, speed, 250, speed / 3, speed / 3, 600, 120, 120) })
end
-- A heading held for the whole effect (degrees: 0 right, 90 down).
local function t_heading(deg, ms) return { type = 2, data = { data = { 0, deg, deg, ms, deg, deg } } } end
local key_names = { "key_1", "key_2", "key_3", "key_4" }

-- The panel: a slot's plate with its icon, the sword's number plate and count.
NODES.g_int_tool_main = t_group({ t_sprite("g_int_tool_plate", 0, 0, -1) }, 0, 0)
for i = 1, 15 do
  local id = string.format("g_int_tool_icon_%02d", i)
  NODES[id] = t_sprite(id, 0, 0, 0)
end
NODES.g_int_tool_num_back = t_sprite("g_int_tool_num_back", 17, 17, 1)
NODES.nt_g_int_tool_not = { type = 4, font = "nt_small", text = "", h_al = 1, v_al = 1,
  node_data = { x = 17, y = 17, z = 2, angle = 0, hscale = 1, vscale = 1, color = { 255, 255, 250, 235 } } }
FX.g_int_tool_show = t_slide(900)
FX.g_int_tool_hide = t_slide(900)
FX.g_int_tool_slot_show = t_slide(700)
FX.g_int_tool_slot_hide = t_slide(700)
FX.g_int_tool_slot_move = t_slide(400)

-- What flies: a key swells, swings to the screen's side it has room on, shows itself and fades;
-- a sign bursts where it was struck; the sword lifts and turns.
for n = 1, 4 do
  NODES["s_key_fly_" .. n] = t_group({ t_sprite("g_int_tool_glow", 0, 0, -1, 1.2), t_sprite("g_int_tool_icon_0" .. n, 0, 0, 0, 1.3) }, 0, 0)
end
for n = 1, 10 do
  NODES["s_sign_" .. n .. "_dis"] = t_group({ t_sprite("g_int_tool_glow", 0, 0, -1, 1.1), t_sprite("s_sign_" .. n, 0, 0, 0) }, 0, 0)
end
FX.g_fly_key_start = t_fx(790, { motion = t_heading(-90, 790), velocity = t_curve(0, 90, 90, 790, 0, 0),
  hscale = t_curve(0, 1, 1, 400, 1.5, 1.5, 790, 1.4, 1.4), color_a = t_curve(0, 255, 255) })
for _, side in ipairs({ { "right", 0 }, { "left", 180 } }) do
  for _, v in ipairs({ { "", 1500, -20 }, { "_short", 1200, 20 } }) do
    local ms = v[2]
    FX["g_fly_key_show_" .. side[1] .. v[1]] = t_fx(ms, { motion = t_heading(side[2] + v[3] * (side[2] == 0 and 1 or -1), ms),
      velocity = t_curve(0, 160, 160, ms * 0.6, 10, 10, ms, 0, 0),
      hscale = t_curve(0, 1.4, 1.4, ms * 0.5, 1.8, 1.8, ms, 1.6, 1.6),
      angle = { type = 2, data = { 0, 0, 0, ms * 0.5, 12, 12, ms, 0, 0 } } })
  end
end
FX.g_fly_swordmedusa_start = t_fx(1300, { motion = t_heading(-90, 1300), velocity = t_curve(0, 120, 120, 900, 0, 0),
  angle = { type = 2, data = { 0, 0, 0, 1300, 30, 30 } }, hscale = t_curve(0, 1, 1, 500, 1.5, 1.5, 1300, 1.3, 1.3),
  color_a = t_curve(0, 255, 255, 1000, 255, 255, 1300, 0, 0) })

-- Sliding into a slot: the tool drops from above the slot into it and a burst flashes; an emptied
-- slot's tool rises out of it and fades.
for n = 1, 4 do
  NODES["g_int_tool_key_" .. n .. "_slot"] = t_group({ t_sprite("g_int_tool_glow", 0, 0, -1, 0.9), t_sprite("g_int_tool_icon_0" .. n, 0, 0, 0) }, 0, 0)
end
NODES.s_swordmedusa_slot = t_group({ t_sprite("g_int_tool_glow", 0, 0, -1, 0.9), t_sprite("g_int_tool_icon_05", 0, 0, 0) }, 0, 0)
NODES.g_int_tool_addslot_boom = t_sprite("g_int_tool_burst", 0, 0, 0)
local slotin = { motion = t_heading(90, 1330), velocity = t_curve(0, 40, 40, 300, 190, 190, 850, 0, 0),
  hscale = t_curve(0, 1.5, 1.5, 850, 1, 1, 1330, 1, 1), color_a = t_curve(0, 0, 0, 250, 255, 255, 1200, 255, 255, 1330, 0, 0) }
FX.g_int_tool_slotin_key = t_fx(1330, slotin)
FX.g_int_tool_slotin_common = t_fx(1330, { motion = t_heading(90, 1330), velocity = t_curve(0, 40, 40, 300, 190, 190, 850, 0, 0),
  hscale = t_curve(0, 1.2, 1.2, 850, 0.75, 0.75, 1330, 0.7, 0.7), color_a = t_curve(0, 0, 0, 250, 255, 255, 1200, 255, 255, 1330, 0, 0) })
FX.g_int_tool_addslot_boom = t_fx(600, { hscale = t_curve(0, 0.3, 0.3, 600, 1.5, 1.5), color_a = t_curve(0, 255, 255, 600, 0, 0),
  angle = { type = 2, data = { 0, 0, 0, 600, 40, 40 } } })
FX.g_int_tool_addslot_icon_app = t_fx(400, { hscale = t_curve(0, 0.4, 0.4, 250, 1.2, 1.2, 400, 1, 1), color_a = t_curve(0, 0, 0, 150, 255, 255) })
FX.g_int_tool_addslot_num_app = t_fx(400, { hscale = t_curve(0, 2, 2, 400, 1, 1), color_a = t_curve(0, 0, 0, 200, 255, 255) })
FX.g_int_tool_addslot_num_app2 = t_fx(500, { hscale = t_curve(0, 1, 1, 200, 1.8, 1.8, 500, 1, 1), color_a = t_curve(0, 255, 255) })
FX.g_int_tool_addslot_icon_dis = t_fx(600, { hscale = t_curve(0, 1, 1, 600, 0.5, 0.5), color_a = t_curve(0, 255, 255, 600, 0, 0) })
FX.g_int_tool_addslot_num_dis = t_fx(400, { color_a = t_curve(0, 255, 255, 400, 0, 0) })
FX.g_int_tool_slotout_common = t_fx(900, { motion = t_heading(-90, 900), velocity = t_curve(0, 40, 40, 900, 160, 160),
  hscale = t_curve(0, 1, 1, 900, 1.6, 1.6), color_a = t_curve(0, 255, 255, 500, 255, 255, 900, 0, 0) })
FX.g_int_tool_slotout_swordmedusa = t_fx(1000, { motion = t_heading(200, 1000), velocity = t_curve(0, 60, 60, 1000, 260, 260),
  angle = { type = 2, data = { 0, 0, 0, 1000, -45, -45 } }, hscale = t_curve(0, 1, 1, 1000, 1.4, 1.4),
  color_a = t_curve(0, 255, 255, 700, 255, 255, 1000, 0, 0) })

-- The tools' hover pop-ups: the tool's picture beside a line on what it does, above the pop-up's
-- window (a lower z would draw them under it).
local function t_cover(icon, text)
  return t_group({ t_sprite(icon, -84, 0, 0.5, 0.9),
    { type = 4, font = "nt_small", text = text, h_al = 1, v_al = 1, max_width = 160,
      node_data = { x = 26, y = 0, z = 1, angle = 0, hscale = 1, vscale = 1, color = { 255, 40, 40, 60 } } } }, 0, 0)
end
local key_words = { "gold", "silver", "copper", "blue" }
for n = 1, 4 do
  NODES["nt_cover_key_" .. n] = t_cover("g_int_tool_icon_0" .. n,
    "The " .. key_words[n] .. " key opens every door with a " .. key_words[n] .. " lock it can reach.")
end
NODES.nt_cover_swordmedusa_o = t_cover("g_int_tool_icon_05", "The sword strikes one medusa monolith once it can reach it.")
NODES.nt_cover_swordmedusa_m = t_cover("g_int_tool_icon_05", "Each sword strikes one medusa monolith; the number shows how many you hold.")
NODES.nt_cover_sign_1 = t_cover("g_int_tool_icon_06", "The sign breaks the monoliths that bear its number.")
-- End of the tools panel.
