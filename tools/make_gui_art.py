#!/usr/bin/python3
"""Draws the engine's GUI art (buttons, check box, slider, list arrows, edit field) into one
texture, data/gui/gui.png, and writes its block of data/z_engine.lua.

Everything is drawn at twice the size and halved for clean edges, in premultiplied alpha so
blended edges carry no dark fringe. One light from the top left: a vertical gradient, a thin
darker rim, a soft highlight on the upper half and a faint shadow below right.
"""
import os

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

from data_block import replace_block

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
SS = 2  # supersampling
WIDTH, HEIGHT = 256, 320
RIM = 2  # outline width, the same on every part
RADIUS = 12  # corner radius of the rounded parts

# Frame rectangles on the texture: x, y, w, h.
FRAMES = {
    "gui_button_normal": (0, 0, 208, 64),
    "gui_button_cover": (0, 64, 208, 64),
    "gui_button_pressed": (0, 128, 208, 64),
    "gui_check_off": (0, 192, 40, 40),
    "gui_check_on": (40, 192, 40, 40),
    "gui_knob": (80, 192, 32, 32),
    "gui_arrow_left": (116, 192, 32, 40),
    "gui_arrow_right": (152, 192, 32, 40),
    "gui_caret": (192, 192, 8, 32),
    "gui_track": (0, 240, 216, 20),
    "gui_fill": (0, 260, 216, 20),
    "gui_field": (0, 280, 248, 40),
}


def lerp(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def shape_mask(size, draw_shape):
    """An antialiased coverage mask (float 0..1) of a shape drawn at SS times the size."""
    w, h = size
    big = Image.new("L", (w * SS, h * SS), 0)
    draw_shape(ImageDraw.Draw(big), SS)
    return np.asarray(big.resize((w, h), Image.LANCZOS), dtype=np.float32) / 255.0


def rounded(box, radius):
    x1, y1, x2, y2 = box
    return lambda d, s: d.rounded_rectangle((x1 * s, y1 * s, x2 * s - 1, y2 * s - 1), radius=radius * s, fill=255)


def polygon(points):
    return lambda d, s: d.polygon([(x * s, y * s) for x, y in points], fill=255)


def ellipse(box):
    x1, y1, x2, y2 = box
    return lambda d, s: d.ellipse((x1 * s, y1 * s, x2 * s - 1, y2 * s - 1), fill=255)


def lit_part(size, shape, inner_shape, top, bottom, rim, shadow=True, gloss=0.35):
    """RGBA float image: shadow, rim, gradient body and highlight of one part."""
    w, h = size
    out = np.zeros((h, w, 4), dtype=np.float32)  # premultiplied

    def over(color_rgb, alpha):
        a = alpha[..., None]
        out[..., :3] = np.asarray(color_rgb, dtype=np.float32) / 255.0 * a + out[..., :3] * (1 - a)
        out[..., 3:] = a + out[..., 3:] * (1 - a)

    if shadow:
        m = shape_mask(size, shape)
        img = Image.fromarray((m * 255).astype(np.uint8)).filter(ImageFilter.GaussianBlur(2))
        s = np.roll(np.roll(np.asarray(img, dtype=np.float32) / 255.0, 2, axis=0), 2, axis=1) * 0.35
        over((20, 20, 40), s)
    over(rim, shape_mask(size, shape))
    body = shape_mask(size, inner_shape)
    ys = np.linspace(0, 1, h, dtype=np.float32)[:, None]
    grad = np.asarray(top, np.float32) / 255.0 * (1 - ys[..., None]) + np.asarray(bottom, np.float32) / 255.0 * ys[..., None]
    grad = np.broadcast_to(grad, (h, w, 3))
    a = body[..., None]
    out[..., :3] = grad * a + out[..., :3] * (1 - a)
    out[..., 3:] = a + out[..., 3:] * (1 - a)
    if gloss > 0:
        # A soft highlight over the upper half, stronger towards the top left.
        xs = np.linspace(1, 0.6, w, dtype=np.float32)[None, :]
        fade = np.clip(1 - ys * 2.2, 0, 1) * xs * gloss * body
        over((255, 255, 255), fade)
    return out


def to_image(premultiplied):
    rgb = premultiplied[..., :3]
    a = premultiplied[..., 3:]
    straight = np.where(a > 1e-4, rgb / np.maximum(a, 1e-4), 0)
    rgba = np.concatenate([np.clip(straight, 0, 1), np.clip(a, 0, 1)], axis=2)
    return Image.fromarray((rgba * 255 + 0.5).astype(np.uint8), "RGBA")


def button(look):
    w, h = 208, 64
    top, bottom = {"normal": ((255, 205, 96), (232, 140, 34)),
                   "cover": ((255, 230, 150), (250, 170, 60)),
                   "pressed": ((226, 150, 40), (200, 118, 26))}[look]
    dy = 2 if look == "pressed" else 0
    outer = (6, 6 + dy, w - 8, h - 10 + dy)
    inner = (outer[0] + RIM, outer[1] + RIM, outer[2] - RIM, outer[3] - RIM)
    return lit_part((w, h), rounded(outer, RADIUS), rounded(inner, RADIUS - RIM), top, bottom, (140, 70, 10),
                    shadow=look != "pressed", gloss=0.25 if look == "pressed" else 0.4)


def check_box(on):
    size = (40, 40)
    outer, inner = (4, 4, 34, 34), (4 + RIM, 4 + RIM, 34 - RIM, 34 - RIM)
    part = lit_part(size, rounded(outer, 7), rounded(inner, 7 - RIM), (255, 255, 250), (222, 226, 236), (70, 80, 110))
    if on:
        tick = shape_mask(size, lambda d, s: d.line([(10 * s, 19 * s), (17 * s, 26 * s), (29 * s, 11 * s)],
                                                    fill=255, width=5 * s, joint="curve"))
        a = tick[..., None]
        part[..., :3] = np.asarray((40, 160, 70), np.float32) / 255.0 * a + part[..., :3] * (1 - a)
        part[..., 3:] = a + part[..., 3:] * (1 - a)
    return part


def knob():
    return lit_part((32, 32), ellipse((3, 3, 28, 28)), ellipse((3 + RIM, 3 + RIM, 28 - RIM, 28 - RIM)),
                    (255, 255, 255), (200, 210, 230), (60, 70, 100))


def arrow(left):
    pts = [(26, 6), (26, 32), (6, 19)] if left else [(6, 6), (6, 32), (26, 19)]
    cx = sum(p[0] for p in pts) / 3
    cy = sum(p[1] for p in pts) / 3
    inner = [(cx + (x - cx) * 0.78, cy + (y - cy) * 0.78) for x, y in pts]
    return lit_part((32, 40), polygon(pts), polygon(inner), (255, 205, 96), (232, 140, 34), (140, 70, 10))


def caret():
    return lit_part((8, 32), rounded((2, 3, 5, 29), 1), rounded((2, 3, 5, 29), 1), (60, 60, 80), (40, 40, 60),
                    (40, 40, 60), shadow=False, gloss=0)


def track(filled):
    w, h = 216, 20
    outer, inner = (4, 3, w - 4, h - 5), (4 + RIM, 3 + RIM, w - 4 - RIM, h - 5 - RIM)
    if filled:
        return lit_part((w, h), rounded(outer, 6), rounded(inner, 6 - RIM), (140, 220, 120), (60, 160, 70),
                        (30, 90, 40), shadow=False)
    return lit_part((w, h), rounded(outer, 6), rounded(inner, 6 - RIM), (90, 96, 120), (130, 136, 160),
                    (50, 55, 80), gloss=0.15)


def field():
    w, h = 248, 40
    outer, inner = (4, 4, w - 6, h - 6), (4 + RIM, 4 + RIM, w - 6 - RIM, h - 6 - RIM)
    return lit_part((w, h), rounded(outer, 8), rounded(inner, 8 - RIM), (236, 238, 246), (255, 255, 255),
                    (70, 80, 110), gloss=0)


PARTS = {
    "gui_button_normal": lambda: button("normal"),
    "gui_button_cover": lambda: button("cover"),
    "gui_button_pressed": lambda: button("pressed"),
    "gui_check_off": lambda: check_box(False),
    "gui_check_on": lambda: check_box(True),
    "gui_knob": knob,
    "gui_arrow_left": lambda: arrow(True),
    "gui_arrow_right": lambda: arrow(False),
    "gui_caret": caret,
    "gui_track": lambda: track(False),
    "gui_fill": lambda: track(True),
    "gui_field": field,
}

LUA_BLOCK = """-- GUI elements: made by tools/make_gui_art.py; do not edit by hand.
-- The engine's standard looks of the GUI elements; a screen names them or copies them under its own
-- names with its own texts and places.
TEXTURES.gui = {{ file = "gui/gui.png", group = "gui" }}
{images}
{nodes}
NODES.nt_gui_button = {{ type = 4, font = "nt_bold", h_al = 1, v_al = 1, node_data = {{ x = 0, y = -3, hscale = 1, vscale = 1, color = {{ 255, 90, 40, 0 }} }} }}
NODES.nt_gui_label = {{ type = 4, font = "nt_main", h_al = 0, v_al = 1, node_data = {{ x = 0, y = 0, hscale = 1, vscale = 1, color = {{ 255, 255, 255, 255 }} }} }}
NODES.nt_gui_field = {{ type = 4, font = "nt_main", h_al = 1, v_al = 1, node_data = {{ x = 0, y = 0, hscale = 1, vscale = 1, color = {{ 255, 40, 40, 60 }} }} }}
NODES.nt_gui_none = {{ type = 4, font = "nt_small", node_data = {{ x = 0, y = 0, hscale = 1, vscale = 1, color = {{ 255, 255, 255, 255 }} }} }}
NODES.gui_nothing = {{ type = 0, node_data = {{ x = 0, y = 0, hscale = 1, vscale = 1, color = {{ 255, 255, 255, 255 }} }} }}
FX.gui_show = {{ stopflags = 1, lifetime = 150, pos = {{ 0, 0, 0, 0 }}, color_a = {{ data = {{ 0, 0, 0, 150, 255, 255 }} }} }}
FX.gui_hide = {{ stopflags = 1, lifetime = 150, pos = {{ 0, 0, 0, 0 }}, color_a = {{ data = {{ 0, 255, 255, 150, 0, 0 }} }} }}
FX.gui_show_bounce = {{ stopflags = 1, lifetime = 150, pos = {{ 0, 0, 0, 0 }}, color_a = {{ data = {{ 0, 0, 0, 150, 255, 255 }} }},
  hscale = {{ data = {{ 0, 1, 1, 75, 1.06, 1.06, 150, 1, 1 }} }}, vscale = {{ data = {{ 0, 1, 1, 75, 1.06, 1.06, 150, 1, 1 }} }} }}
FX.gui_stay = {{ stopflags = 1, lifetime = 150, pos = {{ 0, 0, 0, 0 }} }}
FX.gui_bounce = {{ stopflags = 1, lifetime = 150, pos = {{ 0, 0, 0, 0 }}, hscale = {{ data = {{ 0, 1, 1, 75, 1.06, 1.06, 150, 1, 1 }} }},
  vscale = {{ data = {{ 0, 1, 1, 75, 1.06, 1.06, 150, 1, 1 }} }} }}
GUI.gui_button = {{ type = 1, name = "gui_button", width = 196, height = 48,
  normal_visual = "gui_button_normal", cover_visual = "gui_button_cover", pressed_visual = "gui_button_pressed",
  normal_text = "nt_gui_button", cover_text = "nt_gui_button", pressed_text = "nt_gui_button", text = "",
  fx_normal_cover = "gui_hide", fx_cover_cover = "gui_show", fx_txt_normal_cover = "gui_hide", fx_txt_cover_cover = "gui_show_bounce",
  fx_normal_uncover = "gui_show", fx_cover_uncover = "gui_hide", fx_txt_normal_uncover = "gui_show", fx_txt_cover_uncover = "gui_hide",
  node_data = {{ x = 0, y = 0, hscale = 1, vscale = 1, color = {{ 255, 255, 255, 255 }} }} }}
GUI.gui_check_off = {{ type = 1, name = "gui_check_off", width = 32, height = 32,
  normal_visual = "gui_check_off", cover_visual = "gui_nothing", pressed_visual = "gui_check_off",
  normal_text = "nt_gui_none", cover_text = "nt_gui_none", pressed_text = "nt_gui_none",
  fx_normal_cover = "gui_bounce", fx_cover_cover = "gui_stay", fx_txt_normal_cover = "gui_stay", fx_txt_cover_cover = "gui_stay",
  fx_normal_uncover = "gui_stay", fx_cover_uncover = "gui_stay", fx_txt_normal_uncover = "gui_stay", fx_txt_cover_uncover = "gui_stay",
  node_data = {{ x = 0, y = 0, hscale = 1, vscale = 1, color = {{ 255, 255, 255, 255 }} }} }}
GUI.gui_check_on = {{ type = 1, name = "gui_check_on", width = 32, height = 32,
  normal_visual = "gui_check_on", cover_visual = "gui_nothing", pressed_visual = "gui_check_on",
  normal_text = "nt_gui_none", cover_text = "nt_gui_none", pressed_text = "nt_gui_none",
  fx_normal_cover = "gui_bounce", fx_cover_cover = "gui_stay", fx_txt_normal_cover = "gui_stay", fx_txt_cover_cover = "gui_stay",
  fx_normal_uncover = "gui_stay", fx_cover_uncover = "gui_stay", fx_txt_normal_uncover = "gui_stay", fx_txt_cover_uncover = "gui_stay",
  node_data = {{ x = 0, y = 0, hscale = 1, vscale = 1, color = {{ 255, 255, 255, 255 }} }} }}
GUI.gui_check_box = {{ type = 4, name = "gui_check_box", width = 32, height = 32,
  button_checked = {{ "gui_check_on", {{ x = 0, y = 0, hscale = 1, vscale = 1, color = {{ 255, 255, 255, 255 }} }} }},
  button_unchecked = {{ "gui_check_off", {{ x = 0, y = 0, hscale = 1, vscale = 1, color = {{ 255, 255, 255, 255 }} }} }},
  text = {{ "nt_gui_label", {{ x = 28, y = 0, hscale = 1, vscale = 1, color = {{ 255, 255, 255, 255 }} }} }},
  node_data = {{ x = 0, y = 0, hscale = 1, vscale = 1, color = {{ 255, 255, 255, 255 }} }} }}
GUI.gui_knob = {{ type = 1, name = "gui_knob", width = 28, height = 28,
  normal_visual = "gui_knob", cover_visual = "gui_nothing", pressed_visual = "gui_knob",
  normal_text = "nt_gui_none", cover_text = "nt_gui_none", pressed_text = "nt_gui_none",
  fx_normal_cover = "gui_bounce", fx_cover_cover = "gui_stay", fx_txt_normal_cover = "gui_stay", fx_txt_cover_cover = "gui_stay",
  fx_normal_uncover = "gui_stay", fx_cover_uncover = "gui_stay", fx_txt_normal_uncover = "gui_stay", fx_txt_cover_uncover = "gui_stay",
  node_data = {{ x = 0, y = -1, hscale = 1, vscale = 1, color = {{ 255, 255, 255, 255 }} }} }}
GUI.gui_slider = {{ type = 3, name = "gui_slider", button = "gui_knob", background = "gui_track", foreground = "gui_fill",
  width = 200, min_value = 0, max_value = 100, node_data = {{ x = 0, y = 0, hscale = 1, vscale = 1, color = {{ 255, 255, 255, 255 }} }} }}
GUI.gui_arrow_left = {{ type = 1, name = "gui_arrow_left", width = 28, height = 36,
  normal_visual = "gui_arrow_left", cover_visual = "gui_nothing", pressed_visual = "gui_arrow_left",
  normal_text = "nt_gui_none", cover_text = "nt_gui_none", pressed_text = "nt_gui_none",
  fx_normal_cover = "gui_bounce", fx_cover_cover = "gui_stay", fx_txt_normal_cover = "gui_stay", fx_txt_cover_cover = "gui_stay",
  fx_normal_uncover = "gui_stay", fx_cover_uncover = "gui_stay", fx_txt_normal_uncover = "gui_stay", fx_txt_cover_uncover = "gui_stay",
  node_data = {{ x = 0, y = 0, hscale = 1, vscale = 1, color = {{ 255, 255, 255, 255 }} }} }}
GUI.gui_arrow_right = {{ type = 1, name = "gui_arrow_right", width = 28, height = 36,
  normal_visual = "gui_arrow_right", cover_visual = "gui_nothing", pressed_visual = "gui_arrow_right",
  normal_text = "nt_gui_none", cover_text = "nt_gui_none", pressed_text = "nt_gui_none",
  fx_normal_cover = "gui_bounce", fx_cover_cover = "gui_stay", fx_txt_normal_cover = "gui_stay", fx_txt_cover_cover = "gui_stay",
  fx_normal_uncover = "gui_stay", fx_cover_uncover = "gui_stay", fx_txt_normal_uncover = "gui_stay", fx_txt_cover_uncover = "gui_stay",
  node_data = {{ x = 0, y = 0, hscale = 1, vscale = 1, color = {{ 255, 255, 255, 255 }} }} }}
GUI.gui_list = {{ type = 2, name = "gui_list",
  button_left = {{ "gui_arrow_left", {{ x = -110, y = 0, hscale = 1, vscale = 1, color = {{ 255, 255, 255, 255 }} }} }},
  button_right = {{ "gui_arrow_right", {{ x = 110, y = 0, hscale = 1, vscale = 1, color = {{ 255, 255, 255, 255 }} }} }},
  text = {{ "nt_gui_field", {{ x = 0, y = 0, hscale = 1, vscale = 1, color = {{ 255, 255, 255, 255 }} }} }},
  background = {{ "gui_field", {{ x = 0, y = 0, hscale = 0.75, vscale = 1, color = {{ 255, 255, 255, 255 }} }} }},
  caption = {{ "" }}, node_data = {{ x = 0, y = 0, hscale = 1, vscale = 1, color = {{ 255, 255, 255, 255 }} }} }}
GUI.gui_edit = {{ type = 5, name = "gui_edit", width = 240, height = 32, max_width = 220,
  background = {{ "gui_field", {{ x = 0, y = 0, hscale = 1, vscale = 1, color = {{ 255, 255, 255, 255 }} }} }},
  cursor = "gui_caret", text = {{ "nt_gui_field", {{ x = 0, y = 0, hscale = 1, vscale = 1, color = {{ 255, 255, 255, 255 }} }} }},
  node_data = {{ x = 0, y = 0, hscale = 1, vscale = 1, color = {{ 255, 255, 255, 255 }} }} }}
-- End of GUI elements.
"""


def lua_block():
    images, nodes = [], []
    for name, (x, y, w, h) in FRAMES.items():
        # The slider's track and fill are cut from their left end: their hot spot is the track's start.
        hot = (8, h // 2 - 2) if name in ("gui_track", "gui_fill") else (w // 2, h // 2)
        images.append(f'IMAGES.{name} = {{ tex = "gui", x = {x}, y = {y}, w = {w}, h = {h}, '
                      f'hot_spot = {{ {hot[0]}, {hot[1]} }}, blend_mode = 2 }}')
        at = "x = -100, y = 0" if name in ("gui_track", "gui_fill") else "x = 0, y = 0"
        nodes.append(f'NODES.{name} = {{ type = 1, image = "{name}", '
                     f'node_data = {{ {at}, hscale = 1, vscale = 1, color = {{ 255, 255, 255, 255 }} }} }}')
    return LUA_BLOCK.format(images="\n".join(images), nodes="\n".join(nodes))


def main():
    atlas = Image.new("RGBA", (WIDTH, HEIGHT), (0, 0, 0, 0))
    for name, (x, y, w, h) in FRAMES.items():
        part = to_image(PARTS[name]())
        assert part.size == (w, h), (name, part.size)
        atlas.paste(part, (x, y))
    out = os.path.join(ROOT, "data", "gui", "gui.png")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    atlas.save(out, optimize=True)

    replace_block(os.path.join(ROOT, "data", "z_engine.lua"), "-- GUI elements: made by tools/make_gui_art.py",
                  "-- End of GUI elements.", lua_block())


if __name__ == "__main__":
    main()
