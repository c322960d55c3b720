#!/usr/bin/python3
"""Draws the extras screen's art and its download files into data/:

  extras/win_giant.png      the large scroll of the extras screen
  extras/parts.png          mode marker and hints, level spots and medals, the block frames,
                            play and pause, download button and window, the art and wallpaper
                            thumbnails, the heroes (tools/hero_looks.py) and the animals, packed
  extras/full_*.jpg         the full views: art, and each wallpaper wide and 4:3
  gx/art/*.jpg, gx/wall/*.jpg   the files a download copies (art 1920, wallpapers 1920 and 1400)
  gx/music/*.xm             nine preview tunes, composed by the music tool's module writer

and writes the block "Extras: art" of data/z_engine.lua that names the pictures. The pictures are
the comics' scenes (tools/make_comics_art): the wallpapers in colour, the art as warm sepia
sketches of them. Seeded: the same files every run. Run through tools/make_extras_art.
"""
import math
import os
import random
import sys

import numpy as np
from PIL import Image, ImageFilter

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import make_comics_art as comics  # noqa: E402
import make_music as music  # noqa: E402
import hero_looks as looks  # noqa: E402
import make_window_art as kit  # noqa: E402
from data_block import replace_block  # noqa: E402

blank, mask, rounded, ellipse, polygon, over = kit.blank, kit.mask, kit.rounded, kit.ellipse, kit.polygon, kit.over
gradient, paint_body, gloss, drop_shadow = kit.gradient, kit.paint_body, kit.gloss, kit.drop_shadow

WALLS = [("castle", comics.panel_castle_day), ("tide", comics.panel_tide), ("lantern", comics.panel_lantern),
         ("chain", comics.panel_chain), ("dawn", comics.panel_break), ("rainbow", comics.panel_colours),
         ("feast", comics.panel_celebration), ("sail", comics.panel_sunrise)]
ARTS = WALLS[:7]
ANIMALS = ["birds", "cerber", "dragon", "eyes", "snake", "fishes", "kingeye", "kingfish"]


def to_rgb(img):
    return kit.to_image(img).convert("RGB")


def scene(draw, size, sepia=False):
    """A comics scene at a size: drawn at its own size and scaled with a light sharpening."""
    pic = to_rgb(draw()).resize(size, Image.LANCZOS).filter(ImageFilter.UnsharpMask(2, 60, 2))
    if sepia:
        grey = np.asarray(pic.convert("L"), np.float32) / 255.0
        tone = np.stack([grey * 250 + 5, grey * 215 + 20, grey * 160 + 30], axis=2)
        # Pencil strokes: a fine diagonal hatch, stronger in the shadows.
        yy, xx = np.mgrid[0:size[1], 0:size[0]].astype(np.float32)
        hatch = (np.sin((xx + yy) * 0.9) > 0.6) * np.clip(0.55 - grey, 0, 1) * 60
        pic = Image.fromarray(np.clip(tone - hatch[..., None], 0, 255).astype(np.uint8))
    return pic


def crop_to(pic, ratio):
    w, h = pic.size
    if w / h > ratio:
        nw = int(h * ratio)
        return pic.crop(((w - nw) // 2, 0, (w - nw) // 2 + nw, h))
    nh = int(w / ratio)
    return pic.crop((0, (h - nh) // 2, w, (h - nh) // 2 + nh))


def as_part(pic):
    arr = np.asarray(pic.convert("RGBA"), np.float32) / 255.0
    arr[..., :3] *= arr[..., 3:]
    return arr


def framed_thumb(pic, w, h):
    img = blank(w, h)
    body = mask((w, h), rounded((4, 4, w - 6, h - 6), 8))
    over(img, kit.GOLD_RIM, body)
    inner = mask((w, h), rounded((8, 8, w - 10, h - 10), 5))
    thumb = as_part(crop_to(pic, (w - 18) / (h - 18)).resize((w, h), Image.LANCZOS))
    paint_body(img, thumb[..., :3] / np.maximum(thumb[..., 3:], 1e-4) * 255, inner)
    return img


def block_frame(w, h, dark=False, glow=False):
    img = blank(w, h)
    if glow:
        return kit.glow_frame((w, h), width=5, radius=12)
    body = mask((w, h), rounded((4, 4, w - 6, h - 6), 12))
    over(img, (150, 96, 40), body)
    inner = mask((w, h), rounded((7, 7, w - 9, h - 9), 10))
    top, bottom = ((70, 88, 150), (40, 50, 100)) if dark else ((255, 248, 228), (236, 214, 170))
    paint_body(img, gradient(w, h, top, bottom), inner)
    gloss(img, inner, 0.25, 0.5)
    return img


def block_shadow(w, h):
    img = blank(w, h)
    body = mask((w, h), rounded((8, 10, w - 2, h), 12), blur=3)
    over(img, (20, 12, 4), body * 0.45)
    return img


def hex_tile(size, colour, won=False):
    w, h = size
    img = blank(w, h)
    r = w / 2 - 4
    pts = [(w / 2 + r * math.cos(math.pi / 3 * k), h / 2 + r * 0.9 * math.sin(math.pi / 3 * k)) for k in range(6)]
    body = mask((w, h), polygon(pts))
    over(img, kit.GOLD_RIM if won else (60, 70, 110), body)
    r2 = r - 4
    inner = mask((w, h), polygon([(w / 2 + r2 * math.cos(math.pi / 3 * k), h / 2 + r2 * 0.9 * math.sin(math.pi / 3 * k))
                                  for k in range(6)]))
    paint_body(img, gradient(w, h, tuple(min(255, c + 70) for c in colour), colour), inner)
    # The crystal: a faceted gem standing on the tile.
    cx, cy = w / 2, h / 2 - 2
    gem = [(cx, cy - 20), (cx + 12, cy - 6), (cx + 8, cy + 14), (cx - 8, cy + 14), (cx - 12, cy - 6)]
    over(img, (40, 90, 160), mask((w, h), polygon(gem)))
    over(img, (140, 210, 255), mask((w, h), polygon([(cx, cy - 17), (cx + 9, cy - 6), (cx, cy + 11), (cx - 9, cy - 6)])))
    over(img, (230, 248, 255), mask((w, h), polygon([(cx - 3, cy - 13), (cx + 2, cy - 8), (cx - 5, cy - 3)])) * 0.9)
    gloss(img, inner, 0.2, 0.5)
    return img


def hex_glow(size, colour):
    w, h = size
    img = blank(w, h)
    r = w / 2 - 3
    pts = [(w / 2 + r * math.cos(math.pi / 3 * k), h / 2 + r * 0.9 * math.sin(math.pi / 3 * k)) for k in range(6)]
    ring = mask((w, h), polygon(pts), blur=2)
    r2 = r - 5
    inner = mask((w, h), polygon([(w / 2 + r2 * math.cos(math.pi / 3 * k), h / 2 + r2 * 0.9 * math.sin(math.pi / 3 * k))
                                  for k in range(6)]))
    over(img, colour, np.clip(ring - inner * 0.85, 0, 1))
    return img


def medal(kind):
    s = 32
    img = blank(s, s)
    colours = {1: (200, 130, 70), 2: (200, 205, 215), 3: (255, 205, 70), 4: (120, 220, 255), 5: (255, 120, 200)}
    c = colours[kind]
    body = mask((s, s), ellipse((3, 3, s - 3, s - 3)))
    drop_shadow(img, body, offset=(1, 2), blur=1, strength=0.4)
    over(img, tuple(int(v * 0.55) for v in c), body)
    paint_body(img, gradient(s, s, tuple(min(255, v + 50) for v in c), c), mask((s, s), ellipse((5, 5, s - 5, s - 5))))
    star = [(16 + 8 * math.cos(-math.pi / 2 + k * math.pi / 5) * (1 if k % 2 == 0 else 0.45),
             16 + 8 * math.sin(-math.pi / 2 + k * math.pi / 5) * (1 if k % 2 == 0 else 0.45)) for k in range(10)]
    over(img, (255, 255, 240), mask((s, s), polygon(star)) * 0.85)
    return img


def icon(kind):
    s = 40
    img = blank(s, s)
    body = mask((s, s), ellipse((3, 3, s - 3, s - 3)))
    drop_shadow(img, body, offset=(1, 2), blur=1, strength=0.4)
    over(img, kit.GOLD_RIM, body)
    paint_body(img, gradient(s, s, (120, 210, 120), (30, 130, 60)) if kind != "download" else
               gradient(s, s, (120, 190, 250), (30, 100, 180)), mask((s, s), ellipse((5, 5, s - 5, s - 5))))
    if kind == "play":
        over(img, (255, 255, 255), mask((s, s), polygon([(15, 11), (29, 20), (15, 29)])))
    elif kind == "pause":
        over(img, (255, 255, 255), mask((s, s), rounded((13, 11, 18, 29), 1)))
        over(img, (255, 255, 255), mask((s, s), rounded((22, 11, 27, 29), 1)))
    else:
        over(img, (255, 255, 255), mask((s, s), polygon([(17, 9), (23, 9), (23, 19), (28, 19), (20, 29), (12, 19), (17, 19)])))
    gloss(img, body, 0.3, 0.5)
    return img


def note_plaque():
    w, h = 170, 92
    img = block_frame(w, h, dark=True)
    over(img, (255, 230, 150), mask((w, h), ellipse((26, 50, 42, 62))))
    over(img, (255, 230, 150), mask((w, h), rounded((38, 22, 42, 58), 1)))
    over(img, (255, 230, 150), mask((w, h), polygon([(40, 22), (56, 30), (56, 36), (40, 28)])))
    return img


def hero_portrait(hero, w=104, h=128):
    """The hero on a card of the ground of their look, as every picture shows them."""
    img = blank(w, h)
    bg = mask((w, h), rounded((2, 2, w - 2, h - 2), 10 * w // 104))
    colour = looks.LOOKS[hero]["backdrop"]
    paint_body(img, gradient(w, h, looks.lighter(colour, 1.1, 12), looks.darker(colour, 0.82)), bg)
    fig = looks.figure(hero, (w, h), "card") * bg[..., None]
    return fig + img * (1 - fig[..., 3:])


def animal_picture(kind, w=104, h=128):
    img = blank(w, h)
    bg = mask((w, h), rounded((2, 2, w - 2, h - 2), 10))
    sea = kind in ("fishes", "kingfish")
    paint_body(img, gradient(w, h, (150, 200, 240) if sea else (190, 225, 250), (60, 120, 190) if sea else (120, 190, 110)), bg)
    cx, cy = w / 2, h / 2
    gold = kind.startswith("king")
    if kind == "birds":
        for bx, by, s in ((36, 50, 1.0), (66, 40, 0.8), (60, 74, 0.7)):
            over(img, (60, 50, 70), mask((w, h), polygon([(bx - 16 * s, by - 6 * s), (bx, by + 2 * s), (bx + 16 * s, by - 6 * s), (bx, by - 1 * s)])))
    elif kind in ("fishes", "kingfish"):
        c = (255, 200, 60) if gold else kit.VERMILION
        for fx, fy, s in (((cx, cy, 1.3),) if gold else ((34, 50, 0.9), (64, 80, 1.0))):
            over(img, c, mask((w, h), ellipse((fx - 20 * s, fy - 10 * s, fx + 14 * s, fy + 10 * s))))
            over(img, c, mask((w, h), polygon([(fx + 10 * s, fy), (fx + 24 * s, fy - 10 * s), (fx + 24 * s, fy + 10 * s)])))
            over(img, (30, 30, 40), mask((w, h), ellipse((fx - 13 * s, fy - 4 * s, fx - 7 * s, fy + 2 * s))))
    elif kind in ("eyes", "kingeye"):
        c = (255, 200, 60) if gold else (240, 240, 240)
        for ex in ((cx,) if gold else (cx - 18, cx + 18)):
            r = 20 if gold else 13
            over(img, (60, 40, 30), mask((w, h), ellipse((ex - r - 3, cy - r * 0.7 - 3, ex + r + 3, cy + r * 0.7 + 3))))
            over(img, c, mask((w, h), ellipse((ex - r, cy - r * 0.7, ex + r, cy + r * 0.7))))
            over(img, (20, 120, 60), mask((w, h), ellipse((ex - r * 0.45, cy - r * 0.45, ex + r * 0.45, cy + r * 0.45))))
            over(img, (10, 10, 10), mask((w, h), ellipse((ex - r * 0.2, cy - r * 0.2, ex + r * 0.2, cy + r * 0.2))))
    elif kind == "dragon":
        over(img, (60, 150, 80), mask((w, h), ellipse((cx - 30, cy - 6, cx + 20, cy + 20))))
        over(img, (40, 120, 60), mask((w, h), polygon([(cx - 10, cy), (cx - 30, cy - 40), (cx + 10, cy - 4)])))
        over(img, (60, 150, 80), mask((w, h), ellipse((cx + 10, cy - 22, cx + 36, cy - 2))))
        over(img, (250, 220, 80), mask((w, h), ellipse((cx + 24, cy - 16, cx + 30, cy - 10))))
    elif kind == "cerber":
        for hx in (cx - 24, cx, cx + 24):
            over(img, (90, 60, 50), mask((w, h), ellipse((hx - 13, cy - 18, hx + 13, cy + 8))))
            over(img, (90, 60, 50), mask((w, h), polygon([(hx - 12, cy - 12), (hx - 8, cy - 28), (hx - 2, cy - 14)])))
            over(img, (250, 90, 40), mask((w, h), ellipse((hx - 6, cy - 8, hx - 2, cy - 4))))
        over(img, (90, 60, 50), mask((w, h), rounded((cx - 30, cy, cx + 30, cy + 36), 14)))
    elif kind == "snake":
        for t in np.linspace(0, 1, 60):
            x = cx + 26 * math.sin(t * 2 * math.pi)
            y = 24 + t * 80
            over(img, (60, 160, 70), mask((w, h), ellipse((x - 8, y - 8, x + 8, y + 8))))
        over(img, (250, 220, 80), mask((w, h), ellipse((cx - 4, 18, cx + 2, 24))))
    if gold:
        crown = [(cx - 12, 24), (cx - 12, 10), (cx - 6, 18), (cx, 8), (cx + 6, 18), (cx + 12, 10), (cx + 12, 24)]
        over(img, (255, 210, 60), mask((w, h), polygon(crown)))
    return img


def doubled(img):
    """Twice the size, for the full views: the figures are drawn for their block."""
    pic = kit.to_image(img)
    return as_part(pic.resize((pic.width * 2, pic.height * 2), Image.LANCZOS))


def tooltip(w, h):
    img = blank(w, h)
    body = mask((w, h), rounded((3, 3, w - 4, h - 4), 10))
    drop_shadow(img, body, offset=(2, 3), blur=2, strength=0.4)
    over(img, kit.GOLD_RIM, body)
    paint_body(img, kit.parchment(w, h, 91), mask((w, h), rounded((5, 5, w - 6, h - 6), 8)))
    return img


def make_music_files():
    """Nine short pieces: the music tool's instruments and module writer with seeded tunes."""
    progressions = [["Cmaj7", "Am7", "Fmaj7", "G"], ["F", "G", "Em7", "Am7"], ["C", "G", "Am7", "Fmaj7"],
                    ["Dm7", "G", "Cmaj7", "Am7"], ["Am7", "F", "C", "G"], ["Em", "C", "G", "D"],
                    ["Cmaj7", "Fmaj7", "Dm7", "G"], ["G", "D", "Em", "C"], ["Fmaj7", "Em7", "Dm7", "Cmaj7"]]
    scale = ["C5", "D5", "E5", "G5", "A5", "C6", "D6"]
    out = []
    for i, chords in enumerate(progressions):
        rng = random.Random(400 + i)
        sections = []
        for part in range(2):
            bars = []
            for c in chords * 2:
                rows = sorted(rng.sample([0, 2, 4, 6, 8, 10, 12], rng.randint(3, 5)))
                tune = " ".join(f"{r}:{rng.choice(scale)}" for r in rows)
                bars.append((c, tune, "light" if part == 0 else "full"))
            sections.append(bars)
        name = f"gx_music_{i + 1}.xm"
        data = music.module(f"Veldra preview {i + 1}", sections, 84 + 6 * i)
        path = os.path.join(kit.DATA, "gx", "music", name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
        out.append(name)
    return out


BLOCK_BEGIN = "-- Extras: art by tools/make_extras_art; do not edit by hand."
BLOCK_END = "-- End of extras art."


def main():
    lines = [BLOCK_BEGIN + "\n"]
    kit.save(kit.scroll_window(840, 640, 181), "extras/win_giant.png")
    lines.append('TEXTURES.a18_win_giant = { file = "extras/win_giant.png", group = "45" }\n')
    lines.append(kit.image_line("win_giant", "a18_win_giant", (0, 0, 840, 640)) + "\n")
    parts = [("a18_mode_select", kit.glow_frame((226, 80), width=5, radius=16)), ("a18_tip", tooltip(300, 56)),
             ("a18_lev_main_crystal", hex_tile((76, 70), (60, 110, 190))),
             ("a18_lev_shadow", hex_glow((76, 70), (20, 20, 40))), ("a18_lev_shadow_c", hex_glow((76, 70), (255, 200, 80))),
             ("a18_lev_cover", hex_glow((76, 70), (255, 255, 255))), ("a18_lev_cover_c", hex_glow((76, 70), (255, 240, 180)))]
    parts += [(f"a18_lev_com_{k}", medal(k)) for k in range(1, 6)]
    parts += [("a18_blocks_main", note_plaque()), ("a18_blocks_shadow", block_shadow(170, 92)),
              ("a18_blocks_cover", block_frame(178, 100, glow=True)), ("a18_mus_block_play", icon("play")),
              ("a18_mus_block_pause", icon("pause")), ("a18_download_main", icon("download")),
              ("a18_download_cover", kit.glow_frame((48, 48), width=3, radius=20)),
              ("a18_pic_block_shadow", block_shadow(164, 112)), ("a18_pic_block_cover", block_frame(172, 120, glow=True)),
              ("a18_tall_block_main", block_frame(118, 142)), ("a18_tall_block_shadow", block_shadow(118, 142)),
              ("a18_tall_block_cover", block_frame(126, 150, glow=True)), ("a18_download_win", tooltip(380, 74)),
              ("a18_download_win_glow", kit.glow_frame((388, 82), width=4, radius=12))]
    files_lines = []
    for name, draw in WALLS:
        pic = scene(draw, (1920, 1188))
        wide = crop_to(pic, 16 / 9)
        os.makedirs(os.path.join(kit.DATA, "gx", "wall"), exist_ok=True)
        wide.resize((1920, 1080), Image.LANCZOS).save(os.path.join(kit.DATA, "gx", "wall", f"wall_{name}_1920.jpg"), quality=82)
        crop_to(pic, 4 / 3).resize((1400, 1050), Image.LANCZOS).save(
            os.path.join(kit.DATA, "gx", "wall", f"wall_{name}_1400.jpg"), quality=82)
        wide.resize((800, 450), Image.LANCZOS).save(os.path.join(kit.DATA, "extras", f"full_wall_{name}.jpg"), quality=85)
        crop_to(pic, 4 / 3).resize((640, 480), Image.LANCZOS).save(
            os.path.join(kit.DATA, "extras", f"full_wall_{name}2.jpg"), quality=85)
        parts.append((f"a18_wall_block_mini_{name}", framed_thumb(pic, 164, 112)))
        for suffix, size in (("", (800, 450)), ("2", (640, 480))):
            files_lines.append(f'TEXTURES.a18_wall_full_{name}{suffix} = {{ file = "extras/full_wall_{name}{suffix}.jpg", group = "45" }}\n')
            files_lines.append(kit.image_line(f"a18_wall_full_{name}{suffix}", f"a18_wall_full_{name}{suffix}",
                                              (0, 0, size[0], size[1])) + "\n")
    os.makedirs(os.path.join(kit.DATA, "gx", "art"), exist_ok=True)
    for name, draw in ARTS:
        pic = scene(draw, (1920, 1188), sepia=True)
        crop_to(pic, 16 / 10).resize((1920, 1200), Image.LANCZOS).save(
            os.path.join(kit.DATA, "gx", "art", f"art_{name}_1920.jpg"), quality=82)
        pic.resize((720, 446), Image.LANCZOS).save(os.path.join(kit.DATA, "extras", f"full_art_{name}.jpg"), quality=85)
        parts.append((f"a18_art_block_mini_{name}", framed_thumb(pic, 164, 112)))
        files_lines.append(f'TEXTURES.a18_art_full_{name} = {{ file = "extras/full_art_{name}.jpg", group = "45" }}\n')
        files_lines.append(kit.image_line(f"a18_art_full_{name}", f"a18_art_full_{name}", (0, 0, 720, 446)) + "\n")
    for hid in looks.HERO_IDS:
        parts.append((f"a18_heroes_block_mini_{hid}", hero_portrait(hid)))
        parts.append((f"a18_heroes_full_pic_{hid}", hero_portrait(hid, 208, 256)))
    for kind in ANIMALS:
        parts.append((f"a18_animals_block_mini_{kind}", animal_picture(kind)))
        parts.append((f"a18_animals_full_pic_{kind}", doubled(animal_picture(kind))))
    atlas, rects = kit.pack(parts, width=2048)
    kit.save(atlas, "extras/parts.png")
    lines.append('TEXTURES.a18_parts = { file = "extras/parts.png", group = "45" }\n')
    for name, rect in rects.items():
        lines.append(kit.image_line("img_" + name, "a18_parts", rect) + "\n")
    lines += files_lines
    lines.append("A18_WALLS = { " + ", ".join(f'"{n}"' for n, _ in WALLS) + " }\n")
    lines.append("A18_ARTS = { " + ", ".join(f'"{n}"' for n, _ in ARTS) + " }\n")
    lines.append(BLOCK_END + "\n")
    replace_block(os.path.join(kit.DATA, "z_engine.lua"), BLOCK_BEGIN, BLOCK_END, "".join(lines))
    make_music_files()


if __name__ == "__main__":
    main()
