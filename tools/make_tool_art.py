#!/usr/bin/python3
"""Draws the tools panel's art into data/interface/tools.png, synthesises its sounds into
data/sounds and writes its block of data/z_engine.lua (pictures, nodes, effects, sounds and the
contents of the tools' hover pop-ups):

  the slot plate     a round brass-rimmed plate with a dark velvet well
  fifteen icons      four keys told apart by colour and by the shape of their bow (ring, clover,
                     heart, diamond), the medusa sword, and ten sign medallions with their numbers
  the number plate   a small red enamel badge for the sword count
  slot effects       a golden burst and a soft glow behind a tool sliding into its slot
  sounds             a key's chime, a sign's and a sword's start, a slot-in and a slot-out

Deterministic: every random choice comes from seeded generators. Drawn at twice the size and
halved for clean edges; one light from the top left. Run through tools/make_tool_art.
"""
import math
import os
import random

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

from data_block import replace_block
from make_map_art import ROOT, S, big, bleed, pts, shade, shadow_of, small
from make_panel_art import pack
import make_sounds as snd

FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
OUTLINE = (58, 36, 22)
BRASS = (214, 166, 72)
BRASS_DARK = (138, 92, 34)
BRASS_LIGHT = (255, 232, 160)
VELVET = (74, 40, 70)
VELVET_DARK = (38, 18, 40)

# Keys: bow colour, gem colour, bow shape.
KEYS = [
    ((236, 186, 64), (255, 224, 90), "ring"),      # gold key, round bow
    ((196, 204, 218), (120, 200, 255), "clover"),  # silver key, clover bow
    ((214, 104, 66), (240, 60, 60), "heart"),      # copper key, heart bow
    ((88, 136, 220), (130, 230, 255), "diamond"),  # steel-blue key, diamond bow
]
# Signs: medallion colours, one per number.
SIGN_TINTS = [(150, 96, 210), (96, 120, 220), (60, 160, 190), (70, 170, 110), (150, 180, 60),
              (220, 170, 50), (226, 120, 50), (210, 80, 90), (190, 80, 170), (120, 110, 150)]



def disc(d, cx, cy, r, colour, outline=OUTLINE, width=1.5):
    d.ellipse((S(cx - r), S(cy - r), S(cx + r), S(cy + r)), fill=tuple(colour[:3]) + (255,),
              outline=tuple(outline) + (255,) if outline else None, width=max(1, int(S(width))))


def poly(d, points, colour, outline=OUTLINE, width=1.5):
    d.polygon(pts(points), fill=tuple(colour[:3]) + (255,))
    if outline:
        d.line(pts(points + [points[0]]), fill=tuple(outline) + (255,), width=max(1, int(S(width))), joint="curve")


def finish(img, shadow=True):
    img = small(img)
    return shadow_of(img, (2, 2), 2, 0.4) if shadow else img


def radial(size, inner, outer, power=1.0):
    """An RGB array of a radial gradient lit from the top left."""
    y, x = np.mgrid[0:size, 0:size].astype(np.float32)
    c = size / 2
    t = np.clip(np.hypot(x - c * 0.8, y - c * 0.75) / (c * 1.2), 0, 1) ** power
    a = np.array(inner, np.float32)[None, None, :]
    b = np.array(outer, np.float32)[None, None, :]
    return a + (b - a) * t[..., None]


def round_image(size, inner, outer, power=1.0):
    W = int(S(size))
    mask = Image.new("L", (W, W), 0)
    ImageDraw.Draw(mask).ellipse((0, 0, W - 1, W - 1), fill=255)
    arr = np.dstack([radial(W, inner, outer, power), np.asarray(mask, np.float32)]).astype(np.uint8)
    return Image.fromarray(arr, "RGBA")


# --- The slot plate and the number plate --------------------------------------------------------------

def slot_plate():
    size = 56
    img, d = big(size, size)
    rim = round_image(size - 2, BRASS_LIGHT, BRASS_DARK, 0.9)
    img.alpha_composite(rim, (S(1), S(1)))
    d = ImageDraw.Draw(img)
    d.ellipse((S(1), S(1), S(size - 1), S(size - 1)), outline=OUTLINE + (255,), width=int(S(1.5)))
    well = round_image(size - 12, (120, 70, 112), VELVET_DARK, 1.2)
    img.alpha_composite(well, (S(6), S(6)))
    d.ellipse((S(6), S(6), S(size - 6), S(size - 6)), outline=BRASS_DARK + (255,), width=int(S(1.2)))
    # Rivets on the rim and a soft highlight on its upper left.
    for k in range(8):
        a = math.radians(22.5 + k * 45)
        x, y = size / 2 + math.cos(a) * (size / 2 - 3.5), size / 2 + math.sin(a) * (size / 2 - 3.5)
        disc(d, x, y, 1.4, BRASS_LIGHT, BRASS_DARK, 0.6)
    shine = Image.new("L", img.size, 0)
    ImageDraw.Draw(shine).arc((S(4), S(4), S(size - 4), S(size - 4)), 190, 280, fill=170, width=int(S(2)))
    shine = shine.filter(ImageFilter.GaussianBlur(S(1)))
    white = Image.new("RGBA", img.size, (255, 255, 240, 0))
    white.putalpha(shine)
    img.alpha_composite(white)
    return finish(img)


def number_plate():
    size = 24
    img, d = big(size, size)
    img.alpha_composite(round_image(size - 2, (250, 120, 100), (150, 20, 24), 1.0), (S(1), S(1)))
    d = ImageDraw.Draw(img)
    d.ellipse((S(1), S(1), S(size - 1), S(size - 1)), outline=(255, 226, 150, 255), width=int(S(1.6)))
    return finish(img)


# --- The icons ------------------------------------------------------------------------------------------

def key_icon(n):
    metal, gem, bow = KEYS[n]
    img, d = big(48, 48)
    light = shade(metal, 1.45)
    # The shaft runs from the bow at the upper left to the bit at the lower right.
    d.line(pts([(17, 17), (39, 39)]), fill=OUTLINE + (255,), width=int(S(7.5)))
    d.line(pts([(17, 17), (39, 39)]), fill=metal + (255,), width=int(S(5)))
    d.line(pts([(18, 16), (39, 37)]), fill=light + (255,), width=int(S(1.4)))
    for bx, by in ((33, 33), (38, 28)):
        poly(d, [(bx, by), (bx + 5, by - 5), (bx + 8, by - 2), (bx + 3, by + 3)], metal, OUTLINE, 1.2)
    cx, cy = 14, 14
    if bow == "ring":
        disc(d, cx, cy, 11, metal, OUTLINE, 1.6)
        disc(d, cx, cy, 5.5, (0, 0, 0), OUTLINE, 1.2)
        d.ellipse((S(cx - 5), S(cy - 5), S(cx + 5), S(cy + 5)), fill=(0, 0, 0, 0))
        d.arc((S(cx - 9), S(cy - 9), S(cx + 9), S(cy + 9)), 180, 270, fill=light + (255,), width=int(S(1.6)))
    elif bow == "clover":
        for a in (200, 290, 110):
            r = math.radians(a)
            disc(d, cx + math.cos(r) * 6.5, cy + math.sin(r) * 6.5, 6.5, metal, OUTLINE, 1.4)
        disc(d, cx, cy, 5, metal, None)
        disc(d, cx, cy, 3.2, gem, OUTLINE, 1)
        disc(d, cx - 1, cy - 1, 1.1, (255, 255, 255), None)
    elif bow == "heart":
        heart = []
        for k in range(40):
            t = 2 * math.pi * k / 40
            x = 16 * math.sin(t) ** 3
            y = -(13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t))
            heart.append((cx + x * 0.7, cy + y * 0.7 - 1))
        poly(d, heart, metal, OUTLINE, 1.5)
        disc(d, cx, cy - 1, 3.4, gem, OUTLINE, 1)
        disc(d, cx - 1, cy - 2, 1.1, (255, 255, 255), None)
    else:
        poly(d, [(cx, cy - 12), (cx + 12, cy), (cx, cy + 12), (cx - 12, cy)], metal, OUTLINE, 1.5)
        poly(d, [(cx, cy - 5), (cx + 5, cy), (cx, cy + 5), (cx - 5, cy)], gem, OUTLINE, 1)
        d.line(pts([(cx - 9, cy - 2), (cx - 2, cy - 9)]), fill=light + (255,), width=int(S(1.4)))
    if bow == "ring":
        disc(d, 24, 24, 3, gem, OUTLINE, 1)
    return finish(img)


def sword_icon():
    img, d = big(48, 48)
    blade = [(39, 5), (43, 9), (20, 32), (16, 28)]
    poly(d, blade, (214, 226, 236), OUTLINE, 1.4)
    d.line(pts([(40, 7), (18, 29)]), fill=(255, 255, 255, 255), width=int(S(1.2)))
    poly(d, [(10, 26), (14, 22), (26, 34), (22, 38)], BRASS, OUTLINE, 1.3)  # the guard
    d.line(pts([(17, 31), (8, 40)]), fill=OUTLINE + (255,), width=int(S(6)))
    d.line(pts([(17, 31), (8, 40)]), fill=(120, 70, 40, 255), width=int(S(4)))  # the grip
    disc(d, 7, 41, 3.4, BRASS, OUTLINE, 1.1)
    disc(d, 18, 30, 2.2, (70, 200, 110), OUTLINE, 0.8)  # the medusa's green stone in the guard
    return finish(img)


def sign_icon(n):
    tint = SIGN_TINTS[n - 1]
    img, d = big(48, 48)
    img.alpha_composite(round_image(42, shade(tint, 1.5), shade(tint, 0.55), 1.0), (S(3), S(3)))
    d = ImageDraw.Draw(img)
    d.ellipse((S(3), S(3), S(45), S(45)), outline=OUTLINE + (255,), width=int(S(1.5)))
    d.ellipse((S(7), S(7), S(41), S(41)), outline=BRASS_LIGHT + (230,), width=int(S(1.6)))
    # Eight small rays around the number, as on the board's sign stones.
    for k in range(8):
        a = math.radians(k * 45)
        x1, y1 = 24 + math.cos(a) * 15, 24 + math.sin(a) * 15
        x2, y2 = 24 + math.cos(a) * 18.5, 24 + math.sin(a) * 18.5
        d.line(pts([(x1, y1), (x2, y2)]), fill=BRASS_LIGHT + (220,), width=int(S(1.4)))
    font = ImageFont.truetype(FONT, int(S(17 if n < 10 else 14)))
    d.text((S(24.6), S(25.6)), str(n), font=font, fill=OUTLINE + (200,), anchor="mm")
    d.text((S(24), S(25)), str(n), font=font, fill=(255, 248, 222, 255), anchor="mm")
    return finish(img)


# --- Slot effects ---------------------------------------------------------------------------------------

def burst():
    size = 96
    img, d = big(size, size)
    local = random.Random(221)
    c = size / 2
    for k in range(14):
        a = math.radians(k * 360 / 14 + local.uniform(-6, 6))
        r = local.uniform(30, 44)
        w = math.radians(5)
        poly(d, [(c + math.cos(a - w) * 8, c + math.sin(a - w) * 8), (c + math.cos(a) * r, c + math.sin(a) * r),
                 (c + math.cos(a + w) * 8, c + math.sin(a + w) * 8)], (255, 226, 120), None)
    img = img.filter(ImageFilter.GaussianBlur(S(1.2)))
    glow_img = Image.new("RGBA", img.size, (0, 0, 0, 0))
    gd = ImageDraw.Draw(glow_img)
    gd.ellipse((S(c - 18), S(c - 18), S(c + 18), S(c + 18)), fill=(255, 250, 220, 255))
    glow_img = glow_img.filter(ImageFilter.GaussianBlur(S(6)))
    img.alpha_composite(glow_img)
    return small(img)


def glow():
    size = 80
    W = int(S(size))
    y, x = np.mgrid[0:W, 0:W].astype(np.float32)
    t = np.clip(np.hypot(x - W / 2, y - W / 2) / (W / 2), 0, 1)
    alpha = (1 - t) ** 2 * 255
    rgb = np.zeros((W, W, 3), np.float32) + np.array([255, 236, 170], np.float32)
    return small(Image.fromarray(np.dstack([rgb, alpha]).astype(np.uint8), "RGBA"))


# --- Sounds -----------------------------------------------------------------------------------------------

def key_chime():
    """A key shows itself: two bright bell notes, a fifth apart."""
    return snd.finish(snd.place(0.9, [(0, snd.bell(1318.5, 0.8, 0.22)), (0.09, snd.bell(1975.5, 0.7, 0.18) * 0.7)]),
                      0.001, 0.2)


def sign_start():
    """A sign is struck off: a magic sweep upwards with sparkles."""
    return snd.magic_sweep(500, 2600, 0.6, 223)()


def meduza_start():
    """The sword rises: a metallic ring over a short whoosh."""
    ring = snd.bell(1760, 0.8, 0.25, ((1, 1.0), (2.76, 0.4), (5.4, 0.15)))
    whoosh = snd.band(snd.noise(0.5, 225), 600, 5000) * np.sin(np.pi * snd.seconds(0.5) / 0.5) ** 2
    return snd.finish(snd.place(0.9, [(0, whoosh * 0.5), (0.12, ring * 0.8)]), 0.004, 0.2)


def addslot():
    """A tool settles into its slot: a soft thud and a rising pair of notes."""
    thud = snd.band(snd.noise(0.12, 227), 80, 900) * snd.decay(snd.seconds(0.12), 0.03)
    notes = snd.place(0.6, [(0.02, snd.bell(784, 0.5, 0.12)), (0.1, snd.bell(1175, 0.5, 0.14) * 0.8)])
    return snd.finish(snd.place(0.6, [(0, thud)]) + notes * 0.6, 0.001, 0.15)


def slot_delete():
    """An emptied slot slides out: a short falling whoosh."""
    t = snd.seconds(0.4)
    whoosh = snd.band(snd.noise(0.4, 229), 400, 4000) * np.sin(np.pi * t / 0.4) ** 2
    glide = snd.tone(0.4, 900, 420) * np.sin(np.pi * t / 0.4) ** 2 * 0.3
    return snd.finish(whoosh * 0.6 + glide, 0.004, 0.1)


TOOL_SOUNDS = {"g_key": key_chime, "g_sign_dis_start": sign_start, "g_meduza_dis_start": meduza_start,
               "g_int_tool_addslot2": addslot, "a3_res_delete": slot_delete}


# --- Packing and the block ----------------------------------------------------------------------------

NODES_AND_EFFECTS = r'''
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
'''


def main():
    pics = {"g_int_tool_plate": slot_plate(), "g_int_tool_num_back": number_plate(),
            "g_int_tool_burst": burst(), "g_int_tool_glow": glow()}
    for n in range(4):
        pics["g_int_tool_icon_%02d" % (n + 1)] = key_icon(n)
    pics["g_int_tool_icon_05"] = sword_icon()
    for n in range(1, 11):
        pics["g_int_tool_icon_%02d" % (n + 5)] = sign_icon(n)
    atlas, places = pack(pics, 512)
    path = os.path.join(ROOT, "interface", "tools.png")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    bleed(atlas).save(path, optimize=True)

    folder = os.path.join(ROOT, "sounds")
    for name, make in TOOL_SOUNDS.items():
        snd.write(os.path.join(folder, name + ".wav"), make())

    lines = ["-- Tools panel: made by tools/make_tool_art.py; do not edit by hand.",
             'TEXTURES.g_int_tools = { file = "interface/tools.png", group = "100" }']
    for name in sorted(pics):
        w, h = pics[name].size
        x, y = places[name]
        lines.append('IMAGES.%s = { tex = "g_int_tools", x = %d, y = %d, w = %d, h = %d, hot_spot = { %d, %d }, '
                     'blend_mode = 2 }' % (name, x, y, w, h, w // 2, h // 2))
    lines += ['SOUNDS.%s = { "sounds/%s.wav", 0, false, 100 }' % (name, name) for name in TOOL_SOUNDS]
    lines += NODES_AND_EFFECTS.strip("\n").split("\n")
    lines.append("-- End of the tools panel.")
    replace_block(os.path.join(ROOT, "z_engine.lua"), lines[0], lines[-1], "\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
