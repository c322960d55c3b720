#!/usr/bin/python3
"""Renders the game's bitmap fonts from Debian's DejaVu fonts.

For each font it writes a glyph grid image data/fonts/<name>.png (every symbol in a cell of the
same size, 16 cells a row, as the engine steps through sprite frames) and the matching TEXTURES,
IMAGES and FONTS entries into the fonts block of data/z_engine.lua. Glyphs blend by alpha over
what is behind them, so outlines and shadows darken it.

Symbol 0 is a blank cell as wide as a space: the engine advances characters without a symbol
(the space among them) by its width. Every other symbol i has advance w[i] - k[i], where k is the
pen's distance from the cell's left edge (room for overhangs, outline and shadow).

Body fonts are plain white, so a node's colour tints them; the title font has a dark outline and a
soft shadow, so it reads over any background.

Run: /usr/bin/python3 tools/make_fonts.py   (needs python3-pil, python3-numpy, fonts-dejavu-core;
tools/install-art-deps installs them)
"""
import math
import os
import sys

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

from data_block import replace_block

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
DATA = os.path.join(ROOT, "data")
FONT_DIR = "/usr/share/fonts/truetype/dejavu"
COLUMNS = 16
BLOCK_BEGIN = "-- Fonts: made by tools/make_fonts.py; do not edit by hand.\n"
BLOCK_END = "-- End of fonts.\n"

# Printable Latin-1 (the soft hyphen draws nothing and stays unmapped) and the typographic
# punctuation, currency and symbols game texts use.
CHARACTERS = (
    [chr(c) for c in range(0x21, 0x7F)]
    + [chr(c) for c in range(0xA1, 0x100) if c != 0xAD]
    + list("\u2013\u2014\u2018\u2019\u201A\u201C\u201D\u201E\u2022\u2026\u2039\u203A\u20AC\u2122\u2190\u2192\u2191\u2193\u2605\u2665")
)

FONTS = [
    # name, file, pixel size, line gap, style
    ("nt_small", "DejaVuSans.ttf", 16, 3, "plain"),
    ("nt_main", "DejaVuSans.ttf", 20, 4, "plain"),
    ("nt_bold", "DejaVuSans-Bold.ttf", 22, 4, "plain"),
    ("nt_title", "DejaVuSans-Bold.ttf", 36, 4, "title"),
]

OUTLINE = 2                    # title outline width in pixels
SHADOW_OFFSET = (2, 3)         # title shadow, down and to the right (light from the top left)
SHADOW_BLUR = 2.0
OUTLINE_COLOR = (52, 30, 12)   # dark brown: stays dark under any tint
SHADOW_ALPHA = 0.55


def glyph_layers(font, ch, size, origin, style):
    """The glyph's RGBA cell as a float array (straight alpha, 0..1)."""
    w, h = size
    fill = Image.new("L", (w, h), 0)
    ImageDraw.Draw(fill).text(origin, ch, font=font, fill=255, anchor="ls")
    fill = np.asarray(fill, dtype=np.float64) / 255.0
    if style == "plain":
        rgba = np.ones((h, w, 4))
        rgba[..., 3] = fill
        return rgba

    stroke = Image.new("L", (w, h), 0)
    ImageDraw.Draw(stroke).text(origin, ch, font=font, fill=255, anchor="ls",
                                stroke_width=OUTLINE, stroke_fill=255)
    shadow = stroke.transform(stroke.size, Image.AFFINE,
                              (1, 0, -SHADOW_OFFSET[0], 0, 1, -SHADOW_OFFSET[1]))
    shadow = shadow.filter(ImageFilter.GaussianBlur(SHADOW_BLUR))
    stroke = np.asarray(stroke, dtype=np.float64) / 255.0
    shadow = np.asarray(shadow, dtype=np.float64) / 255.0 * SHADOW_ALPHA

    # Fill: a light vertical gradient (white at the top to a warm grey at the baseline), so a
    # tinted title keeps some shading.
    ys = np.linspace(0.0, 1.0, h)[:, None]
    top, bottom = np.array([1.0, 1.0, 1.0]), np.array([0.86, 0.82, 0.74])
    fill_rgb = np.broadcast_to((top + (bottom - top) * ys[..., None]), (h, w, 3))
    outline_rgb = np.broadcast_to(np.array(OUTLINE_COLOR) / 255.0, (h, w, 3))
    shadow_rgb = np.zeros((h, w, 3))

    # Straight-alpha "over": shadow, then outline, then fill.
    rgb, a = shadow_rgb.copy(), shadow.copy()
    for src_rgb, src_a in ((outline_rgb, stroke), (fill_rgb, fill)):
        out_a = src_a + a * (1.0 - src_a)
        safe = np.where(out_a > 0, out_a, 1.0)
        rgb = (src_rgb * src_a[..., None] + rgb * (a * (1.0 - src_a))[..., None]) / safe[..., None]
        a = out_a
    rgba = np.zeros((h, w, 4))
    rgba[..., :3] = rgb
    rgba[..., 3] = a
    return rgba


def make_font(name, file, px, gap, style):
    font = ImageFont.truetype(os.path.join(FONT_DIR, file), px)
    ascent, descent = font.getmetrics()
    pad = 1 if style == "plain" else OUTLINE
    pad_right = pad + (SHADOW_OFFSET[0] + int(math.ceil(SHADOW_BLUR * 2)) if style == "title" else 0)
    pad_bottom = pad + (SHADOW_OFFSET[1] + int(math.ceil(SHADOW_BLUR * 2)) if style == "title" else 0)

    metrics = []
    for ch in CHARACTERS:
        left, _, right, _ = font.getbbox(ch, anchor="ls")
        metrics.append((ch, left, right, int(round(font.getlength(ch)))))
    overhang = max(0, -min(m[1] for m in metrics))
    pen_x = pad + overhang                               # k of every symbol
    cell_w = pen_x + max(max(m[2], m[3]) for m in metrics) + pad_right
    cell_h = pad + ascent + descent + pad_bottom
    baseline = pad + ascent

    count = len(CHARACTERS) + 1
    rows = (count + COLUMNS - 1) // COLUMNS
    sheet = np.zeros((rows * cell_h, COLUMNS * cell_w, 4))
    space = int(round(font.getlength(" ")))
    widths, offsets, char_map = [space], [0], {}
    for i, (ch, _, _, advance) in enumerate(metrics, start=1):
        cell = glyph_layers(font, ch, (cell_w, cell_h), (pen_x, baseline), style)
        r, c = divmod(i, COLUMNS)
        sheet[r * cell_h:(r + 1) * cell_h, c * cell_w:(c + 1) * cell_w] = cell
        widths.append(pen_x + advance)
        offsets.append(pen_x)
        char_map[ord(ch)] = i

    # Transparent texels take the colour of their glyph's edge, so filtering darkens no border.
    edge = np.array(OUTLINE_COLOR) / 255.0 if style == "title" else np.ones(3)
    sheet[sheet[..., 3] == 0, :3] = edge
    pixels = np.clip(np.round(sheet * 255.0), 0, 255).astype(np.uint8)
    os.makedirs(os.path.join(DATA, "fonts"), exist_ok=True)
    Image.fromarray(pixels, "RGBA").save(os.path.join(DATA, "fonts", name + ".png"), optimize=True)

    def numbers(values):
        return ", ".join(str(v) for v in values)

    mapped = ", ".join("[%d] = %d" % (code, index) for code, index in sorted(char_map.items()))
    return (
        "TEXTURES.%s = { file = \"fonts/%s.png\", group = \"fonts\" }\n" % (name, name)
        + "IMAGES.%s = { tex = \"%s\", x = 0, y = 0, w = %d, h = %d, frames = %d, hot_spot = { 0, 0 }, blend_mode = 2 }\n"
        % (name, name, cell_w, cell_h, count)
        + "FONTS.%s = { num_symbols = %d, fw = %d, fh = %d, dh = %d, image = \"%s\",\n" % (name, count, cell_w, cell_h, gap, name)
        + "  w = { %s },\n" % numbers(widths)
        + "  k = { %s },\n" % numbers(offsets)
        + "  char_map = { %s } }\n" % mapped
    )


def main():
    block = BLOCK_BEGIN + "".join(make_font(*f) for f in FONTS) + BLOCK_END
    replace_block(os.path.join(DATA, "z_engine.lua"), BLOCK_BEGIN, BLOCK_END.rstrip("\n"), block)
    return 0


if __name__ == "__main__":
    sys.exit(main())
