#!/usr/bin/env python3
"""Draws the art of the logo and loading screen and of the screen transitions into data/:

  logo/logo_1.png      the studio logo shown first
  a13/back.png         the title background, 1366 x 768 (the 1024-wide design plus both margins)
  a13/title.png        the game's title with outline and soft shadow, and the subtitle
  a13/bar.png          the loading bar's frame and its fill
  trans/cloud.png      the cloud cover of the screen transitions
  trans/white.png      a small white square, tinted for fades and borders
  sounds/*.wav         the title's chime, the end of loading, the prompt's key, the cloud cover
                       closing and opening (the title music is tools/make_music's)

Deterministic: the same files every run. Run through tools/make_logo_screen.
"""
import math
import os
import random

import wave

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
FONT_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
FONT_SERIF = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf"
if not os.path.exists(FONT_SERIF):
    FONT_SERIF = FONT_BOLD

# The palette of the game's chips (colour-blind-safe), reused for accents.
ORANGE = (230, 159, 0)
SKY = (86, 180, 233)
GREEN = (0, 158, 115)
YELLOW = (240, 228, 66)
BLUE = (0, 114, 178)
VERMILION = (213, 94, 0)
PURPLE = (204, 121, 167)


def save(img, relative):
    path = os.path.join(ROOT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.save(path, optimize=True)


def vertical_gradient(w, h, top, bottom):
    t = np.linspace(0.0, 1.0, h)[:, None, None]
    a = np.array(top, dtype=np.float32)[None, None, :]
    b = np.array(bottom, dtype=np.float32)[None, None, :]
    rgb = (a * (1 - t) + b * t).repeat(w, axis=1)
    alpha = np.full((h, w, 1), 255, dtype=np.float32)
    return Image.fromarray(np.concatenate([rgb, alpha], axis=2).astype(np.uint8), "RGBA")


def hexagon(cx, cy, r):
    return [(cx + r * math.cos(math.radians(60 * k)), cy + r * math.sin(math.radians(60 * k))) for k in range(6)]


def chip(draw, cx, cy, r, colour, scale):
    """A round chip lit from the top left, drawn at the given supersampling scale."""
    cx, cy, r = cx * scale, cy * scale, r * scale
    draw.ellipse([cx - r + 3 * scale, cy - r + 4 * scale, cx + r + 3 * scale, cy + r + 4 * scale], fill=(0, 0, 0, 70))
    dark = tuple(int(c * 0.6) for c in colour)
    draw.ellipse([cx - r, cy - r, cx + r, cy + r], fill=dark + (255,))
    inner = r * 0.86
    draw.ellipse([cx - inner, cy - inner, cx + inner, cy + inner], fill=colour + (255,))
    hr = r * 0.3
    hx, hy = cx - r * 0.35, cy - r * 0.38
    draw.ellipse([hx - hr, hy - hr * 0.7, hx + hr, hy + hr * 0.7], fill=(255, 255, 255, 150))


def outlined_text(text, font_path, size, fill_top, fill_bottom, outline, shadow_blur):
    """Text with a gradient fill, a dark outline and a soft drop shadow, cropped with a margin."""
    font = ImageFont.truetype(font_path, size)
    stroke = max(2, size // 14)
    left, top, right, bottom = font.getbbox(text, stroke_width=stroke)
    pad = shadow_blur * 3 + stroke
    w, h = right - left + 2 * pad, bottom - top + 2 * pad
    origin = (pad - left, pad - top)

    mask = Image.new("L", (w, h), 0)
    ImageDraw.Draw(mask).text(origin, text, font=font, fill=255)
    outline_mask = Image.new("L", (w, h), 0)
    ImageDraw.Draw(outline_mask).text(origin, text, font=font, fill=255, stroke_width=stroke, stroke_fill=255)

    shadow = outline_mask.filter(ImageFilter.GaussianBlur(shadow_blur))
    out = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    shadow_layer = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    shadow_layer.putalpha(shadow.point(lambda v: int(v * 0.6)))
    out.alpha_composite(shadow_layer, (shadow_blur // 2 + 2, shadow_blur // 2 + 3))
    edge = Image.new("RGBA", (w, h), outline + (255,))
    edge.putalpha(outline_mask)
    out.alpha_composite(edge)
    fill = vertical_gradient(w, h, fill_top, fill_bottom)
    fill.putalpha(mask)
    out.alpha_composite(fill)
    return out


def draw_logo():
    # The studio mark: a cluster of three chips on hexagonal cells over the studio's name.
    w, h, s = 512, 256, 2
    img = Image.new("RGBA", (w * s, h * s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    for (cx, cy), colour in zip([(206, 78), (256, 50), (306, 78)], [SKY, ORANGE, GREEN]):
        d.polygon([(x * s, y * s) for x, y in hexagon(cx, cy, 34)], fill=(40, 48, 70, 255))
        d.polygon([(x * s, y * s) for x, y in hexagon(cx, cy, 30)], fill=(64, 76, 108, 255))
        chip(d, cx, cy, 20, colour, s)
    img = img.resize((w, h), Image.LANCZOS)
    name = outlined_text("QUILLON GAMES", FONT_BOLD, 44, (255, 255, 255), (205, 215, 235), (25, 30, 50), 4)
    img.alpha_composite(name, ((w - name.width) // 2, 128))
    save(img, "logo/logo_1.png")


def draw_background():
    w, h = 1366, 768
    img = vertical_gradient(w, h, (44, 92, 168), (150, 206, 240))
    rng = random.Random(7)
    s = 2
    layer = Image.new("RGBA", (w * s, h * s), (0, 0, 0, 0))
    d = ImageDraw.Draw(layer)
    # A faint field of hexagonal cells in the lower half, the board the game is played on.
    for col in range(-1, 27):
        for row in range(7, 14):
            cx = 54 * col
            cy = 62 * row + (31 if col % 2 else 0)
            d.polygon([(x * s, y * s) for x, y in hexagon(cx, cy, 34)], outline=(255, 255, 255, 40), width=3)
    # Scattered chips in the chip colours, none in the band of the loading bar and the prompt
    # (design 512, 570-680; the image is 171 px wider on each side).
    band = (512 + 171 - 260, 548, 512 + 171 + 260, 690)
    for _ in range(26):
        col, row = rng.randrange(0, 26), rng.randrange(8, 13)
        cx, cy = 54 * col, 62 * row + (31 if col % 2 else 0)
        colour = rng.choice([ORANGE, SKY, GREEN, YELLOW, BLUE, VERMILION, PURPLE])
        if band[0] - 24 < cx < band[2] + 24 and band[1] - 24 < cy < band[3] + 24:
            continue
        chip(d, cx, cy, 22, colour, s)
    layer = layer.resize((w, h), Image.LANCZOS)
    img.alpha_composite(layer)
    # A soft shade under the bar and the prompt, so the white words stand out from the light board.
    shade = Image.new("L", (w, h), 0)
    ImageDraw.Draw(shade).rounded_rectangle(band, radius=50, fill=120)
    shade = shade.filter(ImageFilter.GaussianBlur(22))
    dark = Image.new("RGBA", (w, h), (16, 40, 86, 255))
    dark.putalpha(shade)
    img.alpha_composite(dark)
    # A soft glow behind the title.
    glow = Image.new("L", (w, h), 0)
    ImageDraw.Draw(glow).ellipse([w // 2 - 420, 90, w // 2 + 420, 360], fill=110)
    glow = glow.filter(ImageFilter.GaussianBlur(60))
    white = Image.new("RGBA", (w, h), (255, 255, 240, 255))
    white.putalpha(glow)
    img.alpha_composite(white)
    save(img, "a13/back.png")


def draw_title():
    title = outlined_text("Veldra Rising", FONT_SERIF, 92, (255, 236, 140), (236, 150, 30), (60, 30, 10), 6)
    sub = outlined_text("Tome II", FONT_SERIF, 52, (255, 255, 255), (190, 220, 250), (20, 40, 80), 4)
    w = max(title.width, sub.width)
    sheet = Image.new("RGBA", (w, title.height + sub.height), (0, 0, 0, 0))
    sheet.alpha_composite(title, (0, 0))
    sheet.alpha_composite(sub, (0, title.height))
    save(sheet, "a13/title.png")
    return title.size, sub.size


def draw_bar():
    # The frame (420 x 40) above, the fill (400 x 20) below.
    s = 2
    img = Image.new("RGBA", (420 * s, 64 * s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle([2 * s, 2 * s, 418 * s, 38 * s], radius=18 * s, fill=(20, 30, 60, 200),
                        outline=(255, 255, 255, 230), width=3 * s)
    fill = vertical_gradient(400 * s, 20 * s, (255, 214, 90), (230, 130, 20))
    img.alpha_composite(fill, (0, 42 * s))
    img = img.resize((420, 64), Image.LANCZOS)
    save(img, "a13/bar.png")


def draw_cloud():
    # A bank of soft clouds that covers the whole wide screen when drawn at its full size.
    w, h = 683, 384  # drawn at twice the size
    rng = random.Random(11)
    mask = Image.new("L", (w, h), 0)
    d = ImageDraw.Draw(mask)
    d.rectangle([60, 50, w - 60, h - 50], fill=255)
    for _ in range(90):
        x, y = rng.uniform(0, w), rng.choice([rng.uniform(0, 80), rng.uniform(h - 80, h), rng.uniform(0, h)])
        r = rng.uniform(40, 110)
        d.ellipse([x - r, y - r, x + r, y + r], fill=255)
    mask = mask.filter(ImageFilter.GaussianBlur(10))
    img = vertical_gradient(w, h, (250, 252, 255), (196, 214, 236))
    img.putalpha(mask)
    save(img, "trans/cloud.png")


def draw_white():
    save(Image.new("RGBA", (8, 8), (255, 255, 255, 255)), "trans/white.png")


RATE = 22050


def write_wav(samples, relative, peak_db=-6.0):
    samples = np.asarray(samples, dtype=np.float64)
    samples = samples / max(1e-9, np.max(np.abs(samples))) * 10 ** (peak_db / 20)
    path = os.path.join(ROOT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes((samples * 32767).astype("<i2").tobytes())


def envelope(n, attack, release):
    env = np.ones(n)
    a, r = max(1, int(attack * RATE)), max(1, int(release * RATE))
    env[:a] = np.linspace(0, 1, a) ** 2
    env[n - r:] *= np.linspace(1, 0, r) ** 2
    return env


def note(hz, seconds, decay=3.0, harmonics=((1, 1.0), (2, 0.3), (3, 0.1))):
    t = np.arange(int(seconds * RATE)) / RATE
    s = sum(w * np.sin(2 * np.pi * hz * k * t) for k, w in harmonics)
    return s * np.exp(-decay * t) * envelope(len(t), 0.005, min(0.05, seconds / 3))


def chime(freqs, gap, tail):
    out = np.zeros(int((gap * len(freqs) + tail) * RATE))
    for i, f in enumerate(freqs):
        n = note(f, tail, decay=4.0)
        start = int(i * gap * RATE)
        out[start:start + len(n)] += n
    return out


def whoosh(seconds, rising, seed):
    rng = np.random.default_rng(seed)
    n = int(seconds * RATE)
    noise = rng.standard_normal(n)
    # A moving one-pole low-pass: the cutoff sweeps up (closing) or down (opening).
    cut = np.linspace(0.02, 0.25, n) if rising else np.linspace(0.25, 0.02, n)
    out = np.zeros(n)
    y = 0.0
    for i in range(n):
        y += cut[i] * (noise[i] - y)
        out[i] = y
    shape = np.sin(np.linspace(0, np.pi, n)) ** 1.5
    return out * shape


def make_sounds():
    write_wav(chime([523, 659, 784, 1047], 0.09, 0.9), "sounds/a13_name_app.wav")
    write_wav(chime([784, 1047], 0.08, 0.6), "sounds/a13_loading_done.wav")
    write_wav(note(660, 0.12, decay=12.0), "sounds/menu_up.wav")
    write_wav(whoosh(0.6, True, 3), "sounds/trans_cloud_start.wav")
    write_wav(whoosh(0.7, False, 5), "sounds/trans_cloud_end.wav")


def main():
    draw_logo()
    draw_background()
    title_size, sub_size = draw_title()
    draw_bar()
    draw_cloud()
    draw_white()
    make_sounds()
    print("title", title_size, "subtitle", sub_size)


if __name__ == "__main__":
    main()
