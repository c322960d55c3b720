#!/usr/bin/python3
"""Draws the world map's art into data/map/ and writes its block of data/z_engine.lua:

  map/sky.png, mountains.png, hills_*.png, land_*.png, front_*.png
                       the kingdom's parallax sheets: a sky, snowy mountains, blue hills, the
                       3000-pixel land of roads, a river, fields, forests, villages, a castle hill
                       and the coast, and a foreground of bushes
  map/objects.png      the map objects that progress shows (castle, houses, windmill, lighthouse...)
  map/creatures.png    dragons, birds, glowing eyes and jumping fish, and their golden kinds
  map/scene.png        scroll arrows, speech bubbles, click sparkles, shell spots, clouds, vignette
  map/ui.png           the world map's buttons, player banner, notice badge, building medallions,
                       progress bar, stage card and stars, the map-view panel, gain effects
  map/stages.png       the five buildings in their seven stages, and their completion crests
  sounds/a3_*.wav, a33_*.wav, g_task_open.wav, menu_show.wav, menu_hide.wav, map_*.wav
                       the map's effects and the ambient sounds of its two sound packs

Deterministic: every random choice comes from seeded generators. Everything is drawn at twice
the size and halved for clean edges; one light from the top left. Run through tools/make_map_art.
"""
import math
import os
import random
import re

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

from make_logo_screen import RATE, envelope, note, write_wav

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
SS = 2

# The land's palette.
GRASS_FAR = (150, 190, 120)
GRASS_NEAR = (78, 150, 60)
FOREST_DARK = (34, 92, 48)
FOREST = (58, 128, 56)
FOREST_LIGHT = (120, 178, 80)
PINE = (30, 84, 66)
WATER_DEEP = (40, 110, 180)
WATER = (78, 160, 214)
WATER_LIGHT = (170, 222, 245)
SAND = (232, 206, 150)
SAND_DARK = (196, 160, 104)
ROAD = (222, 192, 136)
ROAD_EDGE = (160, 120, 74)
ROCK = (150, 146, 150)
ROOF_RED = (196, 72, 52)
ROOF_BLUE = (62, 98, 170)
ROOF_BROWN = (150, 90, 56)
WALL = (242, 228, 200)
STONE = (196, 190, 182)
GOLD = (246, 196, 60)
OUTLINE = (50, 40, 40)


# --- Drawing helpers -----------------------------------------------------------------------------

def bleed(img):
    """Gives clear texels near the art the colour of the art nearest them (alpha stays 0): a texture filtered
    at a fractional place, or wrapping around at its edge, then blends clear texels in without the
    dark fringe their black would leave."""
    arr = np.asarray(img.convert("RGBA"), np.float32)
    alpha = arr[..., 3] / 255.0
    clear = alpha == 0
    if not clear.any() or clear.all():
        return img
    out = arr.copy()
    todo = clear.copy()
    premultiplied = Image.fromarray(np.clip(arr[..., :3] * alpha[..., None], 0, 255).astype(np.uint8), "RGB")
    weight = Image.fromarray((alpha * 255).astype(np.uint8), "L")
    for radius in (1, 2, 4):
        c = np.asarray(premultiplied.filter(ImageFilter.BoxBlur(radius)), np.float32)
        w = np.asarray(weight.filter(ImageFilter.BoxBlur(radius)), np.float32)[..., None] / 255.0
        fill = todo & (w[..., 0] > 0.002)
        out[..., :3][fill] = np.clip(c[fill] / w[fill], 0, 255)
        todo &= ~fill
        if not todo.any():
            break
    return Image.fromarray(out.astype(np.uint8), "RGBA")


def save(img, relative):
    path = os.path.join(ROOT, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    bleed(img).save(path, optimize=True)


def big(w, h, colour=(0, 0, 0, 0)):
    """A supersampled canvas and its drawer."""
    img = Image.new("RGBA", (w * SS, h * SS), colour)
    return img, ImageDraw.Draw(img)


def small(img):
    w, h = img.size
    return img.resize((w // SS, h // SS), Image.LANCZOS)


def S(v):
    return v * SS


def pts(points):
    return [(x * SS, y * SS) for x, y in points]


def shade(colour, f):
    """Darker (f < 1) or lighter (f > 1) towards white."""
    if f <= 1:
        return tuple(int(c * f) for c in colour[:3])
    return tuple(int(c + (255 - c) * (f - 1)) for c in colour[:3])


def mix(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def noise(w, h, cell, seed, octaves=4):
    """Smooth value noise in 0..1: random grids of falling size, upsampled and summed."""
    rng = np.random.default_rng(seed)
    total = np.zeros((h, w), np.float32)
    amp, norm = 1.0, 0.0
    c = cell
    for _ in range(octaves):
        gw, gh = max(2, w // c + 2), max(2, h // c + 2)
        grid = Image.fromarray((rng.random((gh, gw)) * 255).astype(np.uint8), "L")
        layer = np.asarray(grid.resize((gw * c, gh * c), Image.BICUBIC), np.float32)[:h, :w] / 255.0
        total += layer * amp
        norm += amp
        amp *= 0.5
        c = max(2, c // 2)
    return total / norm


def vgradient(w, h, stops):
    """An RGB array of a vertical gradient through (t, colour) stops."""
    t = np.linspace(0, 1, h, dtype=np.float32)
    out = np.zeros((h, 3), np.float32)
    for i in range(3):
        out[:, i] = np.interp(t, [s[0] for s in stops], [s[1][i] for s in stops])
    return np.repeat(out[:, None, :], w, axis=1)


def from_array(rgb, alpha=None):
    h, w = rgb.shape[:2]
    a = np.full((h, w), 255, np.float32) if alpha is None else alpha
    arr = np.dstack([np.clip(rgb, 0, 255), np.clip(a, 0, 255)]).astype(np.uint8)
    return Image.fromarray(arr, "RGBA")


def blur_mask(mask, radius):
    return mask.filter(ImageFilter.GaussianBlur(radius))


def shadow_of(img, offset=(3, 4), blur=3, strength=0.35):
    """A soft shadow of an RGBA image's shape, offset down and right."""
    a = img.split()[3].point(lambda v: int(v * strength))
    a = blur_mask(a, blur)
    sh = Image.new("RGBA", img.size, (20, 24, 40, 0))
    sh.putalpha(a)
    out = Image.new("RGBA", img.size, (0, 0, 0, 0))
    out.alpha_composite(sh, offset)
    out.alpha_composite(img)
    return out


def smooth_path(points, steps=12):
    """A Catmull-Rom curve through the points."""
    out = []
    p = [points[0]] + list(points) + [points[-1]]
    for i in range(1, len(p) - 2):
        p0, p1, p2, p3 = p[i - 1], p[i], p[i + 1], p[i + 2]
        for k in range(steps):
            t = k / steps
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * ((2 * p1[j]) + (-p0[j] + p2[j]) * t + (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * t2 +
                                    (-p0[j] + 3 * p1[j] - 3 * p2[j] + p3[j]) * t3) for j in range(2)))
    out.append(points[-1])
    return out


def stroke(draw, path, width_of, colour):
    """A path of round dabs whose width may change along it (width_of(i, n))."""
    n = len(path)
    for i in range(n - 1):
        (x1, y1), (x2, y2) = path[i], path[i + 1]
        d = max(1, int(math.hypot(x2 - x1, y2 - y1) / 2))
        for k in range(d):
            t = k / d
            x, y = x1 + (x2 - x1) * t, y1 + (y2 - y1) * t
            r = width_of(i + t, n) / 2
            draw.ellipse([S(x - r), S(y - r), S(x + r), S(y + r)], fill=colour)


# --- The parallax sheets ---------------------------------------------------------------------------

LAND_TOP = 250  # sheet y of the land image's top
TILE_OVERLAP = 2
LAND_W, SHEET_H = 3000, 768
# Where the map objects stand on the land: no tree grows there.
OBJECT_GROUND = []


def draw_sky():
    w, h = 1600, 768
    rgb = vgradient(w, h, [(0.0, (72, 128, 214)), (0.35, (118, 172, 232)), (0.62, (196, 226, 246)),
                           (0.8, (250, 238, 214)), (1.0, (255, 232, 196))])
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float32)
    # The sun's glow, high on the left.
    d = np.hypot((xx - 420) / 1.4, yy - 190)
    glow = np.clip(1 - d / 520, 0, 1) ** 2
    rgb += glow[..., None] * (np.array([255, 246, 214]) - rgb) * 0.75
    sun = np.clip(1 - d / 46, 0, 1)
    rgb += np.clip(sun * 3, 0, 1)[..., None] * (np.array([255, 252, 236]) - rgb)
    img = from_array(rgb)
    # Soft streaks of cloud.
    rng = random.Random(31)
    layer = Image.new("L", (w, h), 0)
    d = ImageDraw.Draw(layer)
    for _ in range(34):
        cx, cy = rng.uniform(-50, w + 50), rng.uniform(60, 330)
        rw, rh = rng.uniform(80, 240), rng.uniform(10, 26)
        d.ellipse([cx - rw, cy - rh, cx + rw, cy + rh], fill=rng.randint(70, 150))
    layer = blur_mask(layer, 14)
    white = Image.new("RGBA", (w, h), (255, 255, 255, 0))
    white.putalpha(layer)
    img.alpha_composite(white)
    return img


def peaks_polygon(rng, w, base_y, count, min_h, max_h, min_w, max_w):
    peaks = []
    x = -80
    while x < w + 80:
        x += rng.uniform(min_w * 0.7, min_w * 1.3)
        peaks.append((x, base_y - rng.uniform(min_h, max_h), rng.uniform(min_w, max_w)))
    return peaks


def draw_mountain_range(img, rng, peaks, base_y, lit, dark, snow_line, seed):
    """Peaks lit on the left, shaded on the right, snow on the high ones."""
    d = ImageDraw.Draw(img)
    for x, top, half in peaks:
        left, right = (x - half, base_y), (x + half * rng.uniform(0.8, 1.2), base_y)
        apex = (x, top)
        d.polygon(pts([left, apex, right]), fill=dark + (255,))
        ridge = (x + half * 0.12, base_y)
        d.polygon(pts([left, apex, ridge]), fill=lit + (255,))
        if top < snow_line:
            depth = (snow_line - top) * 0.8 + 14
            jag = []
            for k in range(7):
                t = k / 6
                jx = x - half * (depth / (base_y - top)) * (1 - t) + half * (depth / (base_y - top)) * t * 0.9
                jy = top + depth * (0.55 + 0.45 * math.sin(k * 2.1 + seed)) * (1 - abs(t - 0.5))
                jag.append((jx, jy))
            snow = [apex] + [(jag[0][0], top + depth * 0.6)] + jag + [(jag[-1][0], top + depth * 0.5)]
            d.polygon(pts(snow), fill=(244, 248, 255, 255))
            d.polygon(pts([apex, (x + half * 0.12 * depth / (base_y - top) + 2, top + depth * 0.7),
                           (x + half * depth / (base_y - top) * 0.9, top + depth * 0.45)]), fill=(196, 210, 232, 255))


def draw_mountains():
    w, h = 2000, 380
    img, _ = big(w, h)
    rng = random.Random(5)
    far = peaks_polygon(rng, w, 300, 0, 120, 230, 120, 210)
    draw_mountain_range(img, rng, far, 330, (178, 192, 222), (132, 148, 188), 190, 1)
    near = peaks_polygon(rng, w, 360, 0, 70, 150, 140, 230)
    draw_mountain_range(img, rng, near, 380, (142, 168, 196), (98, 124, 160), 160, 2)
    img = small(img)
    # Haze towards the foot.
    arr = np.asarray(img, np.float32)
    t = np.clip((np.arange(h, dtype=np.float32) - 150) / (h - 150), 0, 1)[:, None, None]
    arr[..., :3] = arr[..., :3] * (1 - t * 0.45) + np.array([214, 226, 240]) * t * 0.45
    return Image.fromarray(arr.astype(np.uint8), "RGBA")


def hill_line(w, base, amp, seed, period):
    rng = np.random.default_rng(seed)
    x = np.arange(w, dtype=np.float32)
    y = np.full(w, base, np.float32)
    for k in range(4):
        p = period / (k + 1) * rng.uniform(0.8, 1.2)
        y -= amp / (k + 1.3) * (0.5 + 0.5 * np.sin(x / p * 2 * math.pi + rng.uniform(0, 6.28)))
    return y


def draw_hills():
    w, h = 2450, 300
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    rng = random.Random(9)
    for layer, (base, amp, top_c, foot_c, seed) in enumerate([
            (140, 90, (132, 176, 168), (150, 186, 176), 3), (200, 80, (92, 150, 118), (118, 168, 128), 4)]):
        line = hill_line(w, base, amp, seed, 700)
        yy = np.arange(h, dtype=np.float32)[:, None]
        inside = np.clip((yy - line[None, :]) * 1.0 + 0.5, 0, 1)
        rgb = vgradient(w, h, [(0, top_c), (1, foot_c)])
        # Lighter crests.
        crest = np.clip(1 - (yy - line[None, :]) / 40, 0, 1) * inside
        rgb = rgb + crest[..., None] * 24
        tex = noise(w, h, 64, 40 + layer, 3)
        rgb = rgb * (0.94 + 0.12 * tex[..., None])
        layer_img = from_array(rgb, inside * 255)
        # Rows of distant trees on the crests.
        big_img, d = big(w, h)
        for x in range(0, w, 5):
            if rng.random() < 0.5:
                r = rng.uniform(3, 5)
                y = line[x] + r * 1.1
                c = shade(top_c, rng.uniform(0.93, 0.97))
                d.ellipse([S(x - r), S(y - r * 1.3), S(x + r), S(y + r)], fill=c + (255,))
        layer_img.alpha_composite(small(big_img))
        img.alpha_composite(layer_img)
    return img


class Land:
    """The main sheet: the ground, water, roads, fields and trees of the kingdom."""

    def __init__(self):
        self.rng = random.Random(17)
        x = np.arange(LAND_W, dtype=np.float32)
        self.horizon = 300 + 10 * np.sin(x / 310) + 7 * np.sin(x / 97 + 1.3)
        self.river = smooth_path([(690, 296), (702, 350), (760, 410), (706, 470), (772, 548), (858, 626), (842, 700),
                                  (880, 790)], 16)
        self.road = smooth_path([(-20, 640), (180, 596), (420, 606), (640, 622), (800, 614), (960, 590), (1180, 568),
                                 (1420, 556), (1600, 548), (1720, 520), (1860, 552), (2060, 540), (2300, 566),
                                 (2440, 590), (2540, 616)], 14)
        self.castle_road = smooth_path([(1600, 548), (1650, 500), (1700, 468)], 10)
        self.lake = (2230, 448, 150, 42)
        self.coast = lambda y: 2700 - (y - 300) * 0.35 + 30 * math.sin(y / 40)

    def river_width(self, t, n):
        return 7 + 58 * (t / n) ** 1.3

    def near_path(self, path, x, y, margin):
        return any(abs(px - x) < margin and abs(py - y) < margin for px, py in path[::2])

    def draw(self):
        w, h = LAND_W, SHEET_H
        yy, xx = np.mgrid[0:h, 0:w].astype(np.float32)
        depth = np.clip((yy - 300) / (h - 300), 0, 1)
        rgb = np.zeros((h, w, 3), np.float32)
        for i in range(3):
            rgb[..., i] = GRASS_FAR[i] + (GRASS_NEAR[i] - GRASS_FAR[i]) * depth ** 0.8
        tex = noise(w, h, 96, 1, 5)
        fine = noise(w, h, 12, 2, 2)
        rgb *= (0.88 + 0.2 * tex + 0.06 * fine)[..., None]
        meadow = np.clip((noise(w, h, 160, 3, 3) - 0.58) * 6, 0, 1)
        rgb += meadow[..., None] * (np.array([205, 210, 110]) - rgb) * 0.35
        # The castle's hill, lit from the top left.
        d = np.hypot((xx - 1710) / 260, (yy - 500) / 120)
        hill = np.clip(1 - d, 0, 1)
        rgb += (hill ** 0.7 * 26)[..., None] * np.clip(1.2 - (xx - 1640) / 300, 0.2, 1.2)[..., None]
        alpha = np.clip((yy - self.horizon[None, :]) * 1.5, 0, 1) * 255
        img = from_array(rgb, alpha)

        art, draw = big(w, h)
        self.draw_sea(draw)
        self.draw_lake(draw)
        self.draw_fields(draw)
        self.draw_water(draw)
        self.draw_road(draw)
        self.draw_details(draw)
        art = small(art)
        img.alpha_composite(art)
        # Haze over the far land.
        haze = np.clip(1 - (yy - 300) / 170, 0, 1) * 0.35
        arr = np.asarray(img, np.float32)
        arr[..., :3] = arr[..., :3] * (1 - haze[..., None]) + np.array([200, 222, 236]) * haze[..., None]
        img = Image.fromarray(arr.astype(np.uint8), "RGBA")
        img.alpha_composite(self.draw_trees())
        return img.crop((0, LAND_TOP, w, h))

    def draw_sea(self, d):
        poly_sand = [(self.coast(y) - 26, y) for y in range(296, 800, 8)] + [(3100, 800), (3100, 296)]
        d.polygon(pts(poly_sand), fill=SAND + (255,))
        poly = [(self.coast(y), y) for y in range(296, 800, 8)] + [(3100, 800), (3100, 296)]
        d.polygon(pts(poly), fill=WATER + (255,))
        poly_deep = [(self.coast(y) + 60 + (y - 300) * 0.1, y) for y in range(296, 800, 8)] + [(3100, 800), (3100, 296)]
        d.polygon(pts(poly_deep), fill=WATER_DEEP + (255,))
        rng = random.Random(44)
        for _ in range(120):
            y = rng.uniform(310, 760)
            x = rng.uniform(self.coast(y) + 14, 3000)
            lw = rng.uniform(10, 30) * (0.5 + (y - 300) / 460)
            d.arc([S(x - lw), S(y - 4), S(x + lw), S(y + 4)], 200, 340, fill=WATER_LIGHT + (200,), width=S(2))
        # Surf along the beach.
        surf = [(self.coast(y) + 2, y) for y in range(300, 800, 6)]
        stroke(d, surf, lambda t, n: 5, (250, 252, 255, 220))

    def lake_shape(self, grow_x, grow_y, scale=1.0):
        cx, cy, rx, ry = self.lake
        out = []
        for k in range(48):
            a = k / 48 * 2 * math.pi
            r = 1 + 0.1 * math.sin(3 * a + 0.7) + 0.06 * math.sin(5 * a + 2.1)
            out.append((cx + (rx * scale + grow_x) * r * math.cos(a), cy + (ry * scale + grow_y) * r * math.sin(a)))
        return out

    def draw_lake(self, d):
        cx, cy, rx, ry = self.lake
        d.polygon(pts(self.lake_shape(14, 9)), fill=SAND_DARK + (255,))
        d.polygon(pts(self.lake_shape(8, 5)), fill=SAND + (255,))
        d.polygon(pts(self.lake_shape(0, 0)), fill=WATER + (255,))
        d.polygon(pts(self.lake_shape(0, 0, 0.62)), fill=WATER_DEEP + (255,))
        for k in range(6):
            x = cx - rx * 0.6 + k * rx * 0.25
            d.arc([S(x - 14), S(cy - 6 + (k % 2) * 8), S(x + 14), S(cy + 2 + (k % 2) * 8)], 200, 340,
                  fill=WATER_LIGHT + (220,), width=S(2))

    def draw_fields(self, d):
        rng = random.Random(8)
        colours = [(226, 198, 92), (190, 200, 90), (214, 170, 96), (150, 186, 82), (236, 214, 120)]
        for row, y0 in enumerate([432, 470, 508]):
            x = 960 + row * 14
            while x < 1440 - row * 10:
                fw = rng.uniform(56, 92) * (0.8 + row * 0.12)
                fh = 34 + row * 4
                c = rng.choice(colours)
                quad = [(x, y0), (x + fw, y0 - 4), (x + fw + 10, y0 + fh), (x + 8, y0 + fh + 3)]
                d.polygon(pts(quad), fill=shade(c, 0.82) + (255,))
                inner = [(x + 3, y0 + 2), (x + fw - 3, y0 - 2), (x + fw + 6, y0 + fh - 3), (x + 10, y0 + fh)]
                d.polygon(pts(inner), fill=c + (255,))
                for k in range(1, 7):
                    t = k / 7
                    a = (x + 3 + (fw - 6) * t, y0 + 2 - 4 * t)
                    b = (x + 10 + (fw - 4) * t, y0 + fh - 3 * t)
                    d.line(pts([a, b]), fill=shade(c, 0.9) + (255,), width=S(1))
                x += fw + 6

    def draw_water(self, d):
        path = self.river
        stroke(d, path, lambda t, n: self.river_width(t, n) + 10, SAND_DARK + (255,))
        stroke(d, path, lambda t, n: self.river_width(t, n) + 5, SAND + (255,))
        stroke(d, path, lambda t, n: self.river_width(t, n), WATER + (255,))
        stroke(d, path, lambda t, n: self.river_width(t, n) * 0.5, WATER_DEEP + (255,))
        rng = random.Random(21)
        for i in range(4, len(path) - 2, 3):
            x, y = path[i]
            wdt = self.river_width(i, len(path))
            ox = rng.uniform(-wdt * 0.25, wdt * 0.25)
            lw = max(3, wdt * 0.22)
            d.arc([S(x + ox - lw), S(y - 3), S(x + ox + lw), S(y + 3)], 200, 340, fill=WATER_LIGHT + (230,), width=3)

    def draw_road(self, d):
        for path in (self.castle_road, self.road):
            stroke(d, path, lambda t, n: 17, ROAD_EDGE + (255,))
            stroke(d, path, lambda t, n: 13, ROAD + (255,))
            stroke(d, path, lambda t, n: 4, shade(ROAD, 1.15) + (255,))

    def draw_details(self, d):
        """Tufts of grass, flowers in the meadows, boulders."""
        rng = random.Random(12)
        for _ in range(5200):
            x, y = rng.uniform(0, LAND_W), rng.uniform(312, 768)
            if self.blocked(x, y, trees=False):
                continue
            s = 0.4 + (y - 300) / 468
            c = mix(GRASS_NEAR, FOREST_DARK, rng.uniform(0.2, 0.6)) if rng.random() < 0.6 else mix(GRASS_FAR, (230, 240, 170), 0.5)
            for k in (-1, 0, 1):
                d.line(pts([(x + k * 2 * s, y), (x + k * 3.5 * s + rng.uniform(-1, 1), y - 5 * s)]), fill=c + (200,), width=max(1, int(S(s))))
        for _ in range(900):
            x, y = rng.uniform(0, LAND_W), rng.uniform(330, 768)
            if self.blocked(x, y, trees=False):
                continue
            s = 0.4 + (y - 300) / 468
            c = rng.choice([(255, 250, 250), (255, 222, 90), (246, 140, 170), (196, 170, 250)])
            r = 1.8 * s
            d.ellipse([S(x - r), S(y - r), S(x + r), S(y + r)], fill=c + (255,))
        for _ in range(70):
            x, y = rng.uniform(0, 2600), rng.uniform(330, 760)
            if self.blocked(x, y, trees=False):
                continue
            s = (0.4 + (y - 300) / 468) * rng.uniform(5, 10)
            d.ellipse([S(x - s + s * 0.4), S(y - s * 0.2), S(x + s + s * 0.5), S(y + s * 0.35)], fill=(40, 60, 40, 90))
            d.ellipse([S(x - s), S(y - s * 0.8), S(x + s), S(y + s * 0.2)], fill=shade(ROCK, 0.78) + (255,))
            d.ellipse([S(x - s * 0.9), S(y - s * 0.85), S(x + s * 0.6), S(y - s * 0.05)], fill=ROCK + (255,))
            d.ellipse([S(x - s * 0.6), S(y - s * 0.75), S(x - s * 0.05), S(y - s * 0.45)], fill=shade(ROCK, 1.35) + (255,))

    def blocked(self, x, y, trees=True):
        if y < self.horizon[int(min(max(x, 0), LAND_W - 1))] + 6:
            return True
        if x > self.coast(y) - 40:
            return True
        cx, cy, rx, ry = self.lake
        if ((x - cx) / (rx + 30)) ** 2 + ((y - cy) / (ry + 22)) ** 2 < 1:
            return True
        if self.near_path(self.river, x, y, 26 + (y - 300) * 0.06) or self.near_path(self.road, x, y, 20):
            return True
        if 950 < x < 1460 and 420 < y < 560:
            return True  # the fields
        if trees and ((x - 1710) / 170) ** 2 + ((y - 470) / 70) ** 2 < 1:
            return True  # the castle's ground
        if trees and any(((x - px) / 90) ** 2 + ((y - py) / 40) ** 2 < 1 for px, py in OBJECT_GROUND):
            return True  # where the map's objects stand
        return False

    def draw_trees(self):
        w, h = LAND_W, SHEET_H
        img, d = big(w, h)
        rng = self.rng
        forests = [(0, 470, 318, 560, 0.8), (440, 640, 318, 470, 0.6), (1480, 1960, 312, 420, 0.7),
                   (1960, 2200, 318, 400, 0.6), (900, 1000, 330, 420, 0.5), (2300, 2560, 330, 470, 0.5),
                   (20, 300, 650, 760, 0.4), (1000, 1400, 610, 760, 0.25), (1900, 2500, 620, 760, 0.3)]
        trees = []
        for x0, x1, y0, y1, density in forests:
            n = int((x1 - x0) * (y1 - y0) / 900 * density)
            for _ in range(n):
                x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
                if not self.blocked(x, y):
                    trees.append((y, x, rng.random() < 0.35, rng.random()))
        for _ in range(260):  # single trees and bushes everywhere
            x, y = rng.uniform(0, 2700), rng.uniform(320, 760)
            if not self.blocked(x, y):
                trees.append((y, x, rng.random() < 0.2, rng.random() + 1))
        for y, x, pine, v in sorted(trees):
            s = 0.42 + 0.8 * (y - 300) / 468
            if v > 1:
                s *= 0.7
            if pine:
                draw_pine(d, x, y, 26 * s, rng)
            else:
                draw_tree(d, x, y, 20 * s, rng, bush=v > 1)
        return small(img)


def draw_tree(d, x, y, r, rng, bush=False):
    """A round-crowned tree: a shadow, a trunk, three blobs of leaves lit from the top left."""
    d.ellipse([S(x - r * 0.9 + r * 0.4), S(y - r * 0.25), S(x + r * 0.9 + r * 0.4), S(y + r * 0.3)], fill=(30, 60, 30, 90))
    if not bush:
        d.rectangle([S(x - r * 0.12), S(y - r * 0.9), S(x + r * 0.12), S(y)], fill=(110, 74, 44, 255))
    base = mix(FOREST, FOREST_DARK, rng.uniform(0, 0.5))
    cy = y - (r * 1.4 if not bush else r * 0.6)
    blobs = [(-0.45, 0.15, 0.7), (0.45, 0.2, 0.68), (0, -0.3, 0.8)]
    for bx, by, br in blobs:
        rr = r * br
        d.ellipse([S(x + bx * r - rr), S(cy + by * r - rr), S(x + bx * r + rr), S(cy + by * r + rr)], fill=shade(base, 0.75) + (255,))
    for bx, by, br in blobs:
        rr = r * br * 0.86
        d.ellipse([S(x + bx * r - rr - r * 0.06), S(cy + by * r - rr - r * 0.08), S(x + bx * r + rr - r * 0.06),
                   S(cy + by * r + rr - r * 0.08)], fill=base + (255,))
    hl = mix(base, FOREST_LIGHT, 0.7)
    for bx, by, br in blobs:
        rr = r * br * 0.42
        d.ellipse([S(x + bx * r - rr - r * 0.25), S(cy + by * r - rr - r * 0.3), S(x + bx * r + rr - r * 0.25),
                   S(cy + by * r + rr - r * 0.3)], fill=hl + (255,))


def draw_pine(d, x, y, r, rng):
    d.ellipse([S(x - r * 0.5 + r * 0.3), S(y - r * 0.15), S(x + r * 0.5 + r * 0.3), S(y + r * 0.2)], fill=(30, 60, 30, 90))
    d.rectangle([S(x - r * 0.07), S(y - r * 0.3), S(x + r * 0.07), S(y)], fill=(100, 66, 40, 255))
    base = mix(PINE, FOREST_DARK, rng.uniform(0, 0.4))
    for k, (wf, top, bottom) in enumerate([(0.55, 1.1, 0.25), (0.45, 1.45, 0.7), (0.32, 1.8, 1.1)]):
        tri = [(x - r * wf, y - r * bottom), (x, y - r * top - r * 0.3), (x + r * wf, y - r * bottom)]
        d.polygon(pts(tri), fill=base + (255,))
        lit = [(x - r * wf, y - r * bottom), (x, y - r * top - r * 0.3), (x - r * 0.05, y - r * bottom)]
        d.polygon(pts(lit), fill=shade(base, 1.25) + (255,))


def draw_bush(d, x, y, r, rng, base=None):
    base = base or mix(FOREST, FOREST_DARK, rng.uniform(0.1, 0.6))
    blobs = [(-0.55, 0.1, 0.62), (0.55, 0.12, 0.6), (0, -0.25, 0.75), (-0.2, 0.2, 0.6), (0.25, 0.22, 0.6)]
    for bx, by, br in blobs:
        rr = r * br
        d.ellipse([S(x + bx * r - rr), S(y + by * r - rr), S(x + bx * r + rr), S(y + by * r + rr)], fill=shade(base, 0.72) + (255,))
    for bx, by, br in blobs:
        rr = r * br * 0.86
        d.ellipse([S(x + bx * r - rr - r * 0.05), S(y + by * r - rr - r * 0.07), S(x + bx * r + rr - r * 0.05),
                   S(y + by * r + rr - r * 0.07)], fill=base + (255,))
    hl = mix(base, FOREST_LIGHT, 0.65)
    for bx, by, br in blobs[:3]:
        rr = r * br * 0.4
        d.ellipse([S(x + bx * r - rr - r * 0.22), S(y + by * r - rr - r * 0.28), S(x + bx * r + rr - r * 0.22),
                   S(y + by * r + rr - r * 0.28)], fill=hl + (255,))


def draw_front():
    w, h = 3500, 200
    img, d = big(w, h)
    rng = random.Random(23)
    # A low hedge along the foot, with bigger bushes here and there.
    for x in range(-40, w + 60, 34):
        draw_bush(d, x + rng.uniform(-8, 8), 196 + rng.uniform(-4, 6), rng.uniform(22, 30), rng)
    for c in (150, 880, 1640, 2380, 3150):
        for k in range(3):
            draw_bush(d, c + (k - 1) * 46 + rng.uniform(-6, 6), 172 - (k == 1) * 14 + rng.uniform(-4, 4),
                      rng.uniform(34, 44), rng)
    for _ in range(260):  # flowers on the hedge
        x, y = rng.uniform(0, w), rng.uniform(176, 198)
        c = rng.choice([(250, 244, 250), (250, 214, 80), (240, 120, 150), (200, 160, 240)])
        r = rng.uniform(2, 3.2)
        d.ellipse([S(x - r), S(y - r), S(x + r), S(y + r)], fill=c + (255,))
    return small(img)


def draw_cloud(w, h, seed, tint):
    img, d = big(w, h)
    rng = random.Random(seed)
    puffs = []
    for k in range(9):
        t = k / 8
        cx = w * (0.15 + 0.7 * t)
        cy = h * (0.62 - 0.3 * math.sin(t * math.pi)) + rng.uniform(-6, 6)
        r = h * (0.22 + 0.2 * math.sin(t * math.pi)) * rng.uniform(0.85, 1.15)
        puffs.append((cx, cy, r))
    for cx, cy, r in puffs:
        d.ellipse([S(cx - r), S(cy - r), S(cx + r), S(cy + r * 0.9)], fill=shade(tint, 0.86) + (255,))
    for cx, cy, r in puffs:
        d.ellipse([S(cx - r * 0.92), S(cy - r * 0.98), S(cx + r * 0.85), S(cy + r * 0.7)], fill=tint + (255,))
    for cx, cy, r in puffs:
        d.ellipse([S(cx - r * 0.7), S(cy - r * 0.9), S(cx + r * 0.3), S(cy - r * 0.1)], fill=(255, 255, 255, 255))
    # A flat, shaded foot joining the puffs.
    d.ellipse([S(w * 0.1), S(h * 0.5), S(w * 0.9), S(h * 0.86)], fill=shade(tint, 0.9) + (255,))
    d.ellipse([S(w * 0.12), S(h * 0.45), S(w * 0.88), S(h * 0.78)], fill=tint + (255,))
    img = small(img)
    a = blur_mask(img.split()[3], 1.2)
    img.putalpha(a)
    return img


def draw_vignette():
    w, h = 160, 120
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float32)
    d = np.hypot((xx - w / 2) / (w / 2), (yy - h / 2) / (h / 2))
    a = np.clip((d - 0.75) / 0.7, 0, 1) ** 1.6 * 120
    return from_array(np.broadcast_to(np.array([16, 24, 48], np.float32), (h, w, 3)).copy(), a)


# --- Map objects -----------------------------------------------------------------------------------

def sprite(w, h, painter, shadow=True):
    """A sprite painted on a supersampled canvas of w x h, halved, with its soft shadow."""
    img, d = big(w, h)
    painter(d)
    img = small(img)
    return shadow_of(img, (3, 3), 2, 0.3) if shadow else img


def poly(d, points, colour, outline=OUTLINE, width=1.2):
    d.polygon(pts(points), fill=tuple(colour[:3]) + (255,))
    if outline:
        d.line(pts(points + [points[0]]), fill=tuple(outline) + (255,), width=max(1, int(S(width))), joint="curve")


def box(d, x, y, w, h, depth, front, roof=None):
    """A block seen from the front and a little from the right: front face, side face, top."""
    poly(d, [(x, y - h), (x + w, y - h), (x + w, y), (x, y)], front)
    poly(d, [(x + w, y - h), (x + w + depth, y - h - depth * 0.5), (x + w + depth, y - depth * 0.5), (x + w, y)], shade(front, 0.72))
    if roof is None:
        poly(d, [(x, y - h), (x + depth, y - h - depth * 0.5), (x + w + depth, y - h - depth * 0.5), (x + w, y - h)], shade(front, 1.15))


def gable_house(d, x, y, w, h, roof, wall=WALL, depth=None, chimney=True):
    """A house with its gable to the front: walls, a pitched roof going back, a door and windows."""
    depth = depth or w * 0.6
    rh = w * 0.55
    poly(d, [(x + w, y - h), (x + w + depth, y - h - depth * 0.45), (x + w + depth, y - depth * 0.45), (x + w, y)], shade(wall, 0.74))
    poly(d, [(x, y - h), (x + w, y - h), (x + w, y), (x, y)], wall)
    apex = (x + w / 2, y - h - rh)
    poly(d, [apex, (x + w / 2 + depth, y - h - rh - depth * 0.45), (x + w + depth + 2, y - h - depth * 0.45 + 1), (x + w + 2, y - h + 1)],
         shade(roof, 0.78))
    poly(d, [(x - 3, y - h + 1), apex, (x + w + 3, y - h + 1)], wall)
    d.line(pts([(x - 3, y - h + 1), apex, (x + w + 3, y - h + 1)]), fill=shade(roof, 0.6) + (255,), width=int(S(2.2)))
    if chimney:
        cx = x + w / 2 + depth * 0.6
        cy = y - h - rh - depth * 0.27 + 4
        poly(d, [(cx, cy), (cx + 6, cy), (cx + 6, cy - 12), (cx, cy - 12)], (170, 110, 90))
    # Door and windows.
    dw = w * 0.22
    poly(d, [(x + w / 2 - dw / 2, y), (x + w / 2 - dw / 2, y - h * 0.55), (x + w / 2 + dw / 2, y - h * 0.55), (x + w / 2 + dw / 2, y)],
         (130, 82, 50))
    win = w * 0.16
    for wx in (x + w * 0.12, x + w * 0.72):
        poly(d, [(wx, y - h * 0.72), (wx + win, y - h * 0.72), (wx + win, y - h * 0.45), (wx, y - h * 0.45)], (250, 226, 140))
    wy = y - h - rh * 0.45
    poly(d, [(x + w / 2 - win / 2, wy), (x + w / 2 + win / 2, wy), (x + w / 2 + win / 2, wy + win), (x + w / 2 - win / 2, wy + win)],
         (250, 226, 140))


def side_house(d, x, y, w, h, roof, wall=WALL, depth=None):
    """A house with its long side to the front and the roof's slope facing us."""
    depth = depth or w * 0.35
    rh = h * 0.8
    poly(d, [(x, y - h), (x + w, y - h), (x + w, y), (x, y)], wall)
    poly(d, [(x + w, y - h), (x + w + depth, y - h - depth * 0.5), (x + w + depth, y - depth * 0.5), (x + w, y)], shade(wall, 0.74))
    poly(d, [(x + w, y - h), (x + w + depth * 0.5, y - h - rh), (x + w + depth, y - h - depth * 0.5)], shade(wall, 0.9))
    poly(d, [(x - 4, y - h + 2), (x + depth * 0.5 - 2, y - h - rh), (x + w + depth * 0.5 + 2, y - h - rh), (x + w + 2, y - h + 2)], roof)
    for k in range(1, 4):
        t = k / 4
        d.line(pts([(x - 4 + (w + 6) * t, y - h + 2), (x + depth * 0.5 - 2 + (w + 4) * t, y - h - rh)]),
               fill=shade(roof, 0.82) + (255,), width=max(1, int(S(1))))
    dw = w * 0.14
    poly(d, [(x + w * 0.6, y), (x + w * 0.6, y - h * 0.62), (x + w * 0.6 + dw, y - h * 0.62), (x + w * 0.6 + dw, y)], (130, 82, 50))
    for wx in (x + w * 0.14, x + w * 0.34, x + w * 0.82):
        poly(d, [(wx, y - h * 0.7), (wx + w * 0.1, y - h * 0.7), (wx + w * 0.1, y - h * 0.42), (wx, y - h * 0.42)], (250, 226, 140))


def crenel_top(d, x, y, w, colour, tooth=6):
    n = max(2, int(w / (tooth * 1.6)))
    step = w / n
    for k in range(n):
        tx = x + k * step
        poly(d, [(tx, y), (tx + step * 0.6, y), (tx + step * 0.6, y - tooth), (tx, y - tooth)], colour, width=1)


def tower(d, x, y, w, h, roof=ROOF_BLUE, stone=STONE):
    poly(d, [(x, y - h), (x + w, y - h), (x + w, y), (x, y)], stone)
    poly(d, [(x + w * 0.6, y - h), (x + w, y - h), (x + w, y), (x + w * 0.6, y)], shade(stone, 0.8), outline=None)
    d.line(pts([(x, y - h), (x + w, y - h), (x + w, y), (x, y), (x, y - h)]), fill=OUTLINE + (255,), width=int(S(1.2)))
    for k in range(1, int(h / 12)):
        yy = y - k * 12
        d.line(pts([(x + 1, yy), (x + w - 1, yy)]), fill=shade(stone, 0.86) + (255,), width=max(1, int(S(0.8))))
    poly(d, [(x + w * 0.38, y - h * 0.55), (x + w * 0.62, y - h * 0.55), (x + w * 0.62, y - h * 0.4), (x + w * 0.38, y - h * 0.4)], (60, 50, 60))
    if roof:
        poly(d, [(x - 4, y - h), (x + w / 2, y - h - w * 1.3), (x + w + 4, y - h)], roof)
        poly(d, [(x + w / 2, y - h - w * 1.3), (x + w + 4, y - h), (x + w * 0.55, y - h)], shade(roof, 0.75), outline=None)
    else:
        crenel_top(d, x - 2, y - h, w + 4, stone)


def banner(d, x, y, h, colour):
    d.line(pts([(x, y), (x, y - h)]), fill=(90, 70, 50, 255), width=int(S(1.6)))
    poly(d, [(x, y - h), (x + h * 0.5, y - h + h * 0.12), (x + h * 0.42, y - h + h * 0.2), (x + h * 0.5, y - h + h * 0.3), (x, y - h + h * 0.32)],
         colour, width=1)


def obj_castle(d):
    # The keep on its rock, with two small turrets; the castle's walls and big towers are objects of their own.
    poly(d, [(20, 170), (60, 140), (180, 138), (220, 172), (200, 182), (40, 184)], (150, 140, 130))
    poly(d, [(60, 140), (180, 138), (200, 160), (40, 158)], (176, 168, 156), outline=None)
    box(d, 70, 150, 100, 80, 26, STONE)
    crenel_top(d, 68, 70, 104, STONE, 8)
    for wx in (84, 116, 148):
        poly(d, [(wx, 112), (wx + 10, 112), (wx + 10, 96), (wx + 5, 92), (wx, 96)], (60, 50, 60))
    poly(d, [(108, 150), (108, 124), (120, 116), (132, 124), (132, 150)], (110, 70, 44))
    tower(d, 58, 150, 22, 96, ROOF_BLUE)
    tower(d, 162, 148, 22, 104, ROOF_BLUE)
    banner(d, 69, 22, 26, (214, 52, 52))
    banner(d, 173, 8, 26, (214, 52, 52))


def obj_castle_wall(d):
    for x0 in (10, 200):
        tower(d, x0, 92, 30, 70, None)
    poly(d, [(40, 92), (200, 92), (200, 44), (40, 44)], STONE)
    crenel_top(d, 40, 44, 160, STONE, 7)
    for k in range(1, 4):
        d.line(pts([(41, 44 + k * 12), (199, 44 + k * 12)]), fill=shade(STONE, 0.86) + (255,), width=int(S(0.8)))
    poly(d, [(104, 92), (104, 62), (120, 52), (136, 62), (136, 92)], (90, 60, 40))
    for k in range(5):
        d.line(pts([(106 + k * 7, 92), (106 + k * 7, 60)]), fill=(60, 50, 50, 255), width=int(S(1)))


def obj_big_tower(d):
    tower(d, 10, 140, 40, 110, ROOF_RED)
    banner(d, 30, 8, 22, GOLD)


def obj_house(roof, side=False):
    def paint(d):
        if side:
            side_house(d, 6, 52, 54, 24, roof)
        else:
            gable_house(d, 8, 54, 34, 24, roof)
    return paint


def obj_windmill(d):
    gable_house(d, 20, 118, 30, 50, ROOF_BROWN, WALL, 14, chimney=False)
    cx, cy = 37, 58
    for k in range(4):
        a = math.radians(20 + k * 90)
        tip = (cx + math.cos(a) * 40, cy + math.sin(a) * 40)
        side = (math.cos(a + 1.57) * 6, math.sin(a + 1.57) * 6)
        poly(d, [(cx, cy), (cx + side[0], cy + side[1]), (tip[0] + side[0], tip[1] + side[1]), tip], (246, 240, 226), width=1)
        d.line(pts([(cx, cy), tip]), fill=(110, 80, 50, 255), width=int(S(1.6)))
    d.ellipse([S(cx - 4), S(cy - 4), S(cx + 4), S(cy + 4)], fill=(90, 60, 40, 255))


def obj_lighthouse(d):
    poly(d, [(6, 150), (18, 138), (56, 138), (70, 150), (60, 158), (14, 158)], ROCK)
    x, y = 22, 142
    for k in range(5):
        y0 = y - k * 18
        c = (236, 70, 60) if k % 2 else (248, 244, 236)
        w0 = 30 - k * 1.6
        poly(d, [(38 - w0 / 2, y0), (38 + w0 / 2, y0), (38 + (w0 - 1.6) / 2, y0 - 18), (38 - (w0 - 1.6) / 2, y0 - 18)], c, width=1)
    poly(d, [(26, 52), (50, 52), (50, 36), (26, 36)], (80, 80, 90))
    poly(d, [(29, 50), (47, 50), (47, 38), (29, 38)], (255, 236, 150), outline=None)
    poly(d, [(23, 36), (38, 20), (53, 36)], ROOF_RED)


def obj_light(d):
    # The lighthouse's beam: a warm glow with two rays.
    for r, a in ((40, 50), (28, 90), (16, 160), (8, 230)):
        d.ellipse([S(60 - r), S(40 - r), S(60 + r), S(40 + r)], fill=(255, 240, 170, a))
    poly(d, [(60, 36), (0, 10), (0, 30), (60, 44)], (255, 244, 190, 90), outline=None)
    poly(d, [(60, 36), (120, 10), (120, 30), (60, 44)], (255, 244, 190, 90), outline=None)


def obj_bridge(d):
    poly(d, [(4, 40), (18, 22), (112, 22), (126, 40), (112, 46), (18, 46)], (176, 168, 156))
    d.arc([S(34), S(30), S(96), S(76)], 180, 360, fill=(80, 70, 70, 255), width=int(S(3)))
    poly(d, [(18, 22), (112, 22), (112, 16), (18, 16)], shade(STONE, 1.1))
    for k in range(8):
        poly(d, [(20 + k * 12, 16), (26 + k * 12, 16), (26 + k * 12, 10), (20 + k * 12, 10)], STONE, width=1)


def obj_temple(d):
    poly(d, [(6, 100), (14, 90), (116, 90), (124, 100)], shade(STONE, 1.08))
    poly(d, [(14, 90), (20, 84), (110, 84), (116, 90)], STONE)
    for k in range(6):
        cx = 24 + k * 16
        poly(d, [(cx, 84), (cx + 7, 84), (cx + 7, 44), (cx, 44)], (248, 244, 236), width=1)
    poly(d, [(14, 44), (116, 44), (110, 36), (20, 36)], STONE)
    poly(d, [(18, 36), (65, 10), (112, 36)], (248, 244, 236))
    d.ellipse([S(56), S(20), S(74), S(32)], fill=GOLD + (255,))


def obj_market(d):
    for k, c in enumerate([(220, 70, 60), (60, 130, 200), (240, 190, 60)]):
        x = 8 + k * 36
        poly(d, [(x + 2, 60), (x + 2, 36), (x + 30, 36), (x + 30, 60)], (160, 110, 70))
        for j in range(4):
            cc = c if j % 2 == 0 else (250, 246, 236)
            poly(d, [(x + j * 8, 36), (x + j * 8 + 8, 36), (x + j * 8 + 9, 26), (x + j * 8 + 1, 26)], cc, width=1)
        poly(d, [(x + 1, 26), (x + 33, 26), (x + 17, 14)], c)
        for j in range(3):
            d.ellipse([S(x + 6 + j * 8), S(42), S(x + 12 + j * 8), S(48)], fill=rng_fruit(k * 3 + j) + (255,))


def rng_fruit(i):
    return [(240, 90, 60), (250, 200, 60), (120, 200, 80), (230, 140, 40)][i % 4]


def obj_ship(d):
    poly(d, [(6, 62), (96, 62), (84, 78), (16, 78)], (150, 90, 50))
    poly(d, [(6, 62), (96, 62), (94, 66), (8, 66)], (190, 130, 80), outline=None)
    d.line(pts([(50, 62), (50, 6)]), fill=(90, 60, 40, 255), width=int(S(2.2)))
    poly(d, [(52, 10), (86, 54), (52, 54)], (252, 250, 244))
    poly(d, [(48, 14), (48, 56), (18, 56)], (240, 236, 226))
    poly(d, [(50, 6), (64, 9), (50, 13)], (214, 52, 52), width=1)


def obj_pier(d):
    poly(d, [(4, 30), (14, 20), (140, 20), (130, 30)], (176, 128, 84))
    for k in range(10):
        d.line(pts([(16 + k * 12.5, 20), (8 + k * 12.5, 30)]), fill=(120, 80, 50, 255), width=int(S(1)))
    for k in range(5):
        x = 14 + k * 30
        poly(d, [(x, 30), (x + 4, 30), (x + 4, 42), (x, 42)], (110, 74, 44), width=1)


def obj_barn(d):
    side_house(d, 8, 66, 64, 30, (186, 70, 50), (200, 80, 60), 22)


def obj_mine(d):
    poly(d, [(4, 70), (20, 30), (46, 16), (74, 26), (92, 70)], ROCK)
    poly(d, [(46, 16), (74, 26), (92, 70), (60, 70)], shade(ROCK, 0.8), outline=None)
    poly(d, [(32, 70), (32, 44), (56, 44), (56, 70)], (40, 34, 40))
    poly(d, [(28, 46), (60, 46), (60, 40), (28, 40)], (140, 96, 60))
    d.line(pts([(30, 70), (30, 44)]), fill=(140, 96, 60, 255), width=int(S(3)))
    d.line(pts([(58, 70), (58, 44)]), fill=(140, 96, 60, 255), width=int(S(3)))
    for k in range(3):
        d.ellipse([S(64 + k * 7), S(62), S(70 + k * 7), S(68)], fill=GOLD + (255,))


def obj_statue(d):
    poly(d, [(10, 80), (10, 62), (50, 62), (50, 80)], STONE)
    poly(d, [(6, 62), (54, 62), (50, 56), (10, 56)], shade(STONE, 1.1))
    # A sitting dragon of bronze.
    c = (176, 140, 70)
    d.ellipse([S(16), S(30), S(44), S(58)], fill=c + (255,), outline=OUTLINE + (255,), width=int(S(1)))
    d.ellipse([S(24), S(10), S(40), S(28)], fill=c + (255,), outline=OUTLINE + (255,), width=int(S(1)))
    poly(d, [(20, 36), (4, 20), (14, 40)], shade(c, 0.8))
    poly(d, [(40, 36), (56, 18), (46, 40)], shade(c, 0.8))
    d.ellipse([S(30), S(15), S(34), S(19)], fill=(250, 220, 90, 255))


def obj_well(d):
    d.ellipse([S(6), S(34), S(40), S(46)], fill=shade(STONE, 0.8) + (255,), outline=OUTLINE + (255,), width=int(S(1)))
    poly(d, [(6, 40), (40, 40), (40, 30), (6, 30)], STONE)
    d.ellipse([S(6), S(24), S(40), S(36)], fill=(60, 90, 140, 255), outline=OUTLINE + (255,), width=int(S(1)))
    d.line(pts([(9, 30), (9, 6)]), fill=(110, 74, 44, 255), width=int(S(2)))
    d.line(pts([(37, 30), (37, 6)]), fill=(110, 74, 44, 255), width=int(S(2)))
    poly(d, [(2, 8), (23, -2), (44, 8)], ROOF_RED)


def obj_glow(d):
    # The sparkle that marks a newly revealed object.
    for r, a in ((46, 40), (32, 70), (18, 130), (8, 220)):
        d.ellipse([S(50 - r), S(50 - r), S(50 + r), S(50 + r)], fill=(255, 246, 190, a))
    for k in range(8):
        ang = k * math.pi / 4
        ln = 48 if k % 2 == 0 else 30
        poly(d, [(50 + math.cos(ang) * ln, 50 + math.sin(ang) * ln), (50 + math.cos(ang + 0.12) * 10, 50 + math.sin(ang + 0.12) * 10),
                 (50 + math.cos(ang - 0.12) * 10, 50 + math.sin(ang - 0.12) * 10)], (255, 255, 230, 230), outline=None)


def obj_tent(d):
    poly(d, [(4, 44), (30, 8), (56, 44)], (224, 200, 150))
    poly(d, [(30, 8), (56, 44), (36, 44)], shade((224, 200, 150), 0.78), outline=None)
    poly(d, [(24, 44), (30, 26), (36, 44)], (110, 80, 60))
    banner(d, 30, 8, 14, (60, 120, 200))


def obj_orchard(d):
    rng = random.Random(3)
    for y in (40, 60):
        for x in range(14, 110, 22):
            draw_tree(d, x + (y == 60) * 10, y, 9, rng)
            for k in range(3):
                fx, fy = x + rng.uniform(-6, 6) + (y == 60) * 10, y - 14 + rng.uniform(-5, 5)
                d.ellipse([S(fx - 1.6), S(fy - 1.6), S(fx + 1.6), S(fy + 1.6)], fill=(230, 60, 50, 255))


OBJECT_SPRITES = {
    # name: (width, height, painter, hot spot: the point that stands on the ground)
    "a33_obj_castle": (230, 190, obj_castle, (120, 178)),
    "a33_obj_castle_wall": (240, 100, obj_castle_wall, (120, 92)),
    "a33_obj_tower": (60, 150, obj_big_tower, (30, 140)),
    "a33_obj_house_red": (80, 70, obj_house(ROOF_RED), (30, 56)),
    "a33_obj_house_blue": (80, 70, obj_house(ROOF_BLUE), (30, 56)),
    "a33_obj_house_brown": (80, 70, obj_house(ROOF_BROWN), (30, 56)),
    "a33_obj_hall_red": (90, 70, obj_house(ROOF_RED, True), (40, 54)),
    "a33_obj_hall_blue": (90, 70, obj_house(ROOF_BLUE, True), (40, 54)),
    "a33_obj_windmill": (80, 126, obj_windmill, (40, 118)),
    "a33_obj_lighthouse": (80, 162, obj_lighthouse, (40, 154)),
    "a33_obj_light": (120, 80, obj_light, (60, 40)),
    "a33_obj_bridge": (130, 80, obj_bridge, (65, 40)),
    "a33_obj_temple": (130, 104, obj_temple, (65, 98)),
    "a33_obj_market": (120, 66, obj_market, (60, 60)),
    "a33_obj_ship": (104, 84, obj_ship, (52, 74)),
    "a33_obj_pier": (150, 46, obj_pier, (75, 30)),
    "a33_obj_barn": (100, 80, obj_barn, (45, 66)),
    "a33_obj_mine": (100, 76, obj_mine, (50, 70)),
    "a33_obj_statue": (60, 84, obj_statue, (30, 80)),
    "a33_obj_well": (48, 50, obj_well, (24, 44)),
    "a33_obj_tent": (62, 50, obj_tent, (30, 44)),
    "a33_obj_orchard": (130, 72, obj_orchard, (65, 62)),
    "a33_obj_glow": (100, 100, obj_glow, (50, 50)),
}


def draw_objects():
    out = {}
    for name, (w, h, painter, hot) in OBJECT_SPRITES.items():
        out[name] = (sprite(w, h, painter, shadow=name not in ("a33_obj_glow", "a33_obj_light")), hot)
    return out


# --- Creatures -------------------------------------------------------------------------------------

def dragon(colour, wing=None, scale=1.0):
    """A dragon flying to the right, wings up."""
    wing = wing or shade(colour, 1.3)
    belly = shade(colour, 1.45)

    def paint(d):
        def P(x, y):
            return (x * scale, (y + 8) * scale)

        def box_of(x1, y1, x2, y2):
            (a, b), (c, e) = P(x1, y1), P(x2, y2)
            return [S(a), S(b), S(c), S(e)]

        line = int(S(1))
        tail = [P(x, y) for x, y in smooth_path([(8, 44), (22, 52), (40, 50), (56, 44)], 8)]
        stroke(d, tail, lambda t, n: (2 + 7 * t / n) * scale, OUTLINE + (255,))
        stroke(d, tail, lambda t, n: (1 + 6 * t / n) * scale, colour + (255,))
        poly(d, [P(6, 44), P(0, 38), P(2, 48)], colour, width=1)
        far = [(64, 34), (70, 10), (78, 2), (90, 8), (88, 18), (84, 24), (86, 32), (78, 36)]
        poly(d, [P(x, y) for x, y in far], shade(wing, 0.78), width=1)
        d.ellipse(box_of(44, 30, 84, 54), fill=colour + (255,), outline=OUTLINE + (255,), width=line)
        d.ellipse(box_of(50, 42, 80, 53), fill=belly + (255,))
        poly(d, [P(78, 36), P(92, 24), P(100, 26), P(86, 44)], colour)
        d.ellipse(box_of(92, 16, 112, 32), fill=colour + (255,), outline=OUTLINE + (255,), width=line)
        poly(d, [P(106, 22), P(120, 26), P(108, 30)], colour, width=1)
        poly(d, [P(96, 18), P(90, 8), P(100, 16)], belly, width=1)
        d.ellipse(box_of(102, 20, 106, 24), fill=(255, 230, 80, 255))
        # The near wing: a leading bone to the wrist, fingers, and a scalloped membrane.
        near = [(54, 38), (46, 12), (52, 2), (62, 0), (76, -2), (74, 10), (68, 16), (72, 24), (66, 30), (68, 38)]
        poly(d, [P(x, y) for x, y in near], wing)
        for fx, fy in ((62, 0), (76, -2), (68, 16)):
            d.line(pts([P(52, 4), P(fx, fy)]), fill=shade(wing, 0.68) + (255,), width=max(1, int(S(0.8))))
        d.line(pts([P(54, 38), P(46, 12), P(52, 2)]), fill=shade(wing, 0.6) + (255,), width=max(1, int(S(1.4))))
        poly(d, [P(56, 52), P(54, 60), P(60, 58)], colour, width=1)
        poly(d, [P(70, 52), P(70, 60), P(76, 57)], colour, width=1)
    return paint


def dragon_pair(d):
    dragon((214, 120, 60))(d)


def bird(up):
    def paint(d):
        c = (250, 250, 252)
        d.ellipse([S(9), S(10), S(23), S(16)], fill=c + (255,), outline=(80, 80, 90, 255), width=int(S(0.8)))
        if up:
            poly(d, [(14, 12), (4, 2), (10, 2), (18, 11)], shade(c, 0.92), outline=(80, 80, 90), width=0.8)
            poly(d, [(16, 12), (24, 0), (28, 3), (19, 12)], c, outline=(80, 80, 90), width=0.8)
        else:
            poly(d, [(14, 13), (4, 20), (9, 21), (18, 14)], shade(c, 0.92), outline=(80, 80, 90), width=0.8)
            poly(d, [(16, 13), (25, 21), (28, 19), (19, 13)], c, outline=(80, 80, 90), width=0.8)
        poly(d, [(22, 12), (27, 13), (22, 14)], (250, 170, 50), outline=None)
    return paint


def eyes(colour):
    def paint(d):
        for cx in (7, 21):
            d.ellipse([S(cx - 6), S(2), S(cx + 6), S(12)], fill=shade(colour, 0.5) + (160,))
            d.ellipse([S(cx - 4), S(4), S(cx + 4), S(10)], fill=colour + (255,))
            d.ellipse([S(cx - 1), S(4), S(cx + 1.4), S(10)], fill=(30, 20, 10, 255))
    return paint


def fish(colour):
    def paint(d):
        poly(d, [(2, 4), (10, 10), (2, 16)], shade(colour, 0.8), width=0.8)
        d.ellipse([S(7), S(4), S(32), S(16)], fill=colour + (255,), outline=OUTLINE + (255,), width=int(S(0.8)))
        d.ellipse([S(11), S(10), S(29), S(15)], fill=shade(colour, 1.4) + (255,))
        poly(d, [(16, 5), (22, 0), (24, 5)], shade(colour, 0.85), width=0.8)
        d.ellipse([S(25), S(7), S(28), S(10)], fill=(20, 20, 30, 255))
    return paint


CREATURE_SPRITES = {
    "a33_dragon_red_1": (124, 72, dragon((206, 60, 48))),
    "a33_dragon_green_1": (124, 72, dragon((64, 150, 70))),
    "a33_dragon_blue_1": (124, 72, dragon((60, 110, 196))),
    "a33_dragon_gold_1": (124, 72, dragon((226, 172, 40), (250, 220, 120))),
    "a33_dragon_small_1": (70, 42, dragon((150, 90, 190), None, 0.56)),
    "a33_bird_1": (30, 22, bird(True)),
    "a33_bird_2": (30, 22, bird(False)),
    "a33_eyes_1": (28, 14, eyes((250, 220, 60))),
    "a33_eyes_2": (28, 14, eyes((140, 240, 110))),
    "a33_fish_1": (34, 20, fish((240, 130, 60))),
    "a33_fish_2": (34, 20, fish((90, 160, 220))),
    "a33_fish_3": (34, 20, fish((200, 200, 210))),
    "a33_coleye_1": (28, 14, eyes((255, 120, 240))),
    "a33_colfish_1": (34, 20, fish((250, 206, 50))),
}


def draw_creatures():
    out = {}
    for name, (w, h, painter) in CREATURE_SPRITES.items():
        out[name] = (sprite(w, h, painter, shadow=False), (w // 2, h // 2))
    return out


# --- The scene's small art: arrows, bubbles, sparkles, shell spots -------------------------------------

def draw_arrow(right):
    w, h = 64, 116

    def paint(d):
        def flip(p):
            return [(w - x, y) if not right else (x, y) for x, y in p]
        for r, a in ((56, 40), (44, 60), (32, 80)):
            cx = w - 4 if right else 4
            d.ellipse([S(cx - r * 0.6), S(58 - r), S(cx + r * 0.6), S(58 + r)], fill=(255, 236, 160, a))
        outer = flip([(14, 14), (54, 58), (14, 102), (6, 92), (36, 58), (6, 24)])
        poly(d, outer, (176, 110, 20), width=1.6)
        inner = flip([(15, 22), (47, 58), (15, 94), (12, 90), (40, 58), (12, 26)])
        poly(d, inner, GOLD, outline=None)
        hl = flip([(15, 22), (47, 58), (42, 58), (13, 27)])
        poly(d, hl, (255, 246, 190), outline=None)
    return sprite(w, h, paint, shadow=True)


def draw_bubble(tail_left):
    w, h = 220, 140

    def paint(d):
        d.rounded_rectangle([S(6), S(6), S(214), S(104)], radius=S(30), fill=(255, 253, 244, 255),
                            outline=(120, 90, 60, 255), width=int(S(2)))
        tail = [(60, 100), (36, 132), (92, 102)] if tail_left else [(160, 100), (184, 132), (128, 102)]
        poly(d, tail, (255, 253, 244), outline=(120, 90, 60), width=2)
        d.line(pts([tail[0], tail[2]]), fill=(255, 253, 244, 255), width=int(S(3)))
        d.rounded_rectangle([S(18), S(14), S(120), S(30)], radius=S(8), fill=(255, 255, 255, 180))
    return sprite(w, h, paint)


def draw_sparkle(kind):
    w = h = 40

    def paint(d):
        c = [(255, 250, 210), (255, 224, 120), (200, 240, 255), (255, 200, 230)][kind]
        d.ellipse([S(8), S(8), S(32), S(32)], fill=c + (70,))
        n = [4, 6, 8, 5][kind]
        for k in range(n):
            a = k * 2 * math.pi / n + kind * 0.3
            ln = 19 if k % 2 == 0 or kind == 0 else 13
            poly(d, [(20 + math.cos(a) * ln, 20 + math.sin(a) * ln), (20 + math.cos(a + 0.35) * 4, 20 + math.sin(a + 0.35) * 4),
                     (20 + math.cos(a - 0.35) * 4, 20 + math.sin(a - 0.35) * 4)], (255, 255, 255, 240), outline=None)
        d.ellipse([S(16), S(16), S(24), S(24)], fill=(255, 255, 255, 255))
    return sprite(w, h, paint, shadow=False)


def draw_shell(light):
    w, h = 48, 44

    def paint(d):
        if light:
            for r, a in ((22, 50), (16, 80), (10, 110)):
                d.ellipse([S(24 - r), S(24 - r), S(24 + r), S(24 + r)], fill=(255, 240, 150, a))
        d.ellipse([S(10), S(30), S(40), S(38)], fill=(40, 60, 30, 90))
        c = (250, 196, 180)
        fan = [(24, 34)] + [(24 + math.cos(math.radians(a)) * 15, 25 - math.sin(math.radians(a)) * 15) for a in range(10, 171, 10)]
        poly(d, fan, c, width=1.2)
        for a in range(30, 160, 25):
            d.line(pts([(24, 33), (24 + math.cos(math.radians(a)) * 14, 25 - math.sin(math.radians(a)) * 14)]),
                   fill=shade(c, 0.75) + (255,), width=max(1, int(S(0.8))))
        poly(d, [(19, 36), (29, 36), (27, 31), (21, 31)], shade(c, 0.85), width=1)
        d.ellipse([S(14), S(13), S(20), S(18)], fill=(255, 255, 255, 230))
        # Grass in front of it: the shell lies half hidden.
        for k in range(7):
            x = 10 + k * 4.5
            d.line(pts([(x, 40), (x + (k % 2) * 2 - 1, 31 + (k % 3))]), fill=(60, 130, 50, 255), width=int(S(1.2)))
    return sprite(w, h, paint, shadow=False)


# --- The world map screen's interface ---------------------------------------------------------------

FONT_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"


def label(d, text, cx, cy, size, fill=(255, 255, 255), outline=(60, 40, 20)):
    font = ImageFont.truetype(FONT_BOLD, int(S(size)))
    d.text((S(cx), S(cy)), text, font=font, fill=fill + (255,), anchor="mm", stroke_width=int(S(size / 9)),
           stroke_fill=outline + (255,))


def round_button(d, cx, cy, r, top, bottom, rim=(150, 100, 20), pressed=False):
    if pressed:
        cy += 2
    else:
        d.ellipse([S(cx - r + 3), S(cy - r + 4), S(cx + r + 3), S(cy + r + 4)], fill=(20, 20, 40, 70))
    d.ellipse([S(cx - r), S(cy - r), S(cx + r), S(cy + r)], fill=rim + (255,))
    d.ellipse([S(cx - r + 3), S(cy - r + 3), S(cx + r - 3), S(cy + r - 3)], fill=GOLD + (255,))
    steps = 12
    for k in range(steps):
        t = k / steps
        rr = (r - 6) * (1 - t * 0.25)
        c = mix(bottom, top, t)
        d.ellipse([S(cx - rr), S(cy - rr - t * 4), S(cx + rr), S(cy + rr - t * 4)], fill=c + (255,))
    d.ellipse([S(cx - r * 0.6), S(cy - r * 0.78), S(cx + r * 0.35), S(cy - r * 0.2)], fill=(255, 255, 255, 70))
    return cy


def button_looks(w, h, painter):
    """Normal, cover (brighter) and pressed looks of one button."""
    out = {}
    for look in ("normal", "cover", "pressed"):
        img, d = big(w, h)
        painter(d, look)
        out[look] = small(img)
    return out


def play_painter(d, look):
    top, bottom = {"normal": ((130, 220, 90), (40, 140, 40)), "cover": ((170, 240, 120), (60, 170, 50)),
                   "pressed": ((110, 200, 80), (30, 120, 30))}[look]
    cy = round_button(d, 70, 52, 46, top, bottom, pressed=look == "pressed")
    poly(d, [(58, cy - 22), (58, cy + 14), (88, cy - 4)], (255, 255, 255), outline=(30, 90, 30), width=1.6)
    label(d, "PLAY", 70, cy + 40, 20, (255, 240, 170), (70, 40, 10))


def icon_button(icon, colours=((120, 180, 240), (40, 100, 190))):
    def paint(d, look):
        top, bottom = colours
        if look == "cover":
            top, bottom = shade(top, 1.2), shade(bottom, 1.2)
        cy = round_button(d, 34, 34, 30, top, bottom, pressed=look == "pressed")
        icon(d, 34, cy)
    return paint


def icon_exit(d, cx, cy):
    poly(d, [(cx - 10, cy + 13), (cx - 10, cy - 11), (cx + 6, cy - 15), (cx + 6, cy + 17)], (150, 96, 56), outline=(60, 40, 20), width=1.2)
    d.ellipse([S(cx + 1), S(cy), S(cx + 4), S(cy + 3)], fill=GOLD + (255,))
    poly(d, [(cx + 9, cy - 4), (cx + 15, cy + 1), (cx + 9, cy + 6)], (255, 255, 255), outline=None)


def icon_view(d, cx, cy):
    # A spyglass.
    poly(d, [(cx - 15, cy + 9), (cx + 7, cy - 9), (cx + 12, cy - 3), (cx - 10, cy + 14)], (230, 190, 90), outline=(80, 50, 20), width=1.2)
    d.ellipse([S(cx + 4), S(cy - 15), S(cx + 17), S(cy - 2)], fill=(160, 220, 250, 255), outline=(80, 50, 20, 255), width=int(S(1.2)))


def icon_menu(d, cx, cy):
    for k in (-8, 0, 8):
        d.rounded_rectangle([S(cx - 12), S(cy + k - 2.5), S(cx + 12), S(cy + k + 2.5)], radius=S(2), fill=(255, 255, 255, 255))


def icon_gx(d, cx, cy):
    # A treasure chest with a star.
    poly(d, [(cx - 14, cy + 12), (cx - 14, cy - 2), (cx + 14, cy - 2), (cx + 14, cy + 12)], (170, 100, 50), outline=(70, 40, 20), width=1.2)
    poly(d, [(cx - 14, cy - 2), (cx - 10, cy - 11), (cx + 10, cy - 11), (cx + 14, cy - 2)], (200, 130, 60), outline=(70, 40, 20), width=1.2)
    d.rectangle([S(cx - 3), S(cy - 3), S(cx + 3), S(cy + 4)], fill=GOLD + (255,))


def icon_back(d, cx, cy):
    poly(d, [(cx + 12, cy - 6), (cx - 2, cy - 6), (cx - 2, cy - 14), (cx - 16, cy), (cx - 2, cy + 14), (cx - 2, cy + 6), (cx + 12, cy + 6)],
         (255, 255, 255), outline=(30, 60, 30), width=1.2)


def banner_painter(d, look):
    c = (246, 230, 190) if look != "cover" else (255, 242, 210)
    poly(d, [(4, 10), (24, 4), (236, 4), (256, 10), (248, 30), (256, 50), (236, 56), (24, 56), (4, 50), (12, 30)], c,
         outline=(120, 80, 40), width=2)
    d.line(pts([(24, 10), (236, 10)]), fill=(214, 190, 140, 255), width=int(S(1)))
    d.line(pts([(24, 50), (236, 50)]), fill=(214, 190, 140, 255), width=int(S(1)))


def levels_painter(hover):
    def paint(d):
        if hover:
            for r, a in ((60, 40), (48, 60)):
                d.ellipse([S(64 - r), S(52 - r * 0.8), S(64 + r), S(52 + r * 0.8)], fill=(255, 240, 160, a))
        # An open book.
        page = (255, 250, 236) if hover else (248, 240, 222)
        poly(d, [(14, 24), (62, 18), (62, 76), (14, 82)], (150, 60, 40), outline=(70, 30, 20), width=1.6)
        poly(d, [(114, 24), (66, 18), (66, 76), (114, 82)], (150, 60, 40), outline=(70, 30, 20), width=1.6)
        poly(d, [(18, 22), (63, 14), (63, 72), (18, 78)], page, outline=(120, 90, 60), width=1)
        poly(d, [(110, 22), (65, 14), (65, 72), (110, 78)], page, outline=(120, 90, 60), width=1)
        for k in range(5):
            y = 28 + k * 9
            d.line(pts([(24, y), (56, y - 4)]), fill=(190, 170, 140, 255), width=int(S(1)))
            d.line(pts([(72, y - 4), (104, y)]), fill=(190, 170, 140, 255), width=int(S(1)))
        label(d, "LEVELS", 64, 94, 17, (255, 240, 170), (70, 40, 10))
    return paint


def draw_star(kind):
    w = h = 26

    def paint(d):
        p = []
        for k in range(10):
            r = 11 if k % 2 == 0 else 4.8
            a = -math.pi / 2 + k * math.pi / 5
            p.append((13 + math.cos(a) * r, 14 + math.sin(a) * r))
        if kind == "empty":
            poly(d, p, (200, 190, 170), outline=(130, 110, 90), width=1.2)
        elif kind == "full":
            poly(d, p, GOLD, outline=(160, 100, 10), width=1.2)
            poly(d, [p[0], p[1], (13, 14), p[9]], (255, 240, 150), outline=None)
        else:
            d.ellipse([S(0), S(1), S(26), S(27)], fill=(255, 240, 150, 110))
            poly(d, p, (255, 224, 110), outline=(190, 120, 10), width=1.6)
    return sprite(w, h, paint, shadow=False)


def draw_plate():
    w, h = 110, 124

    def paint(d):
        d.ellipse([S(12), S(8), S(100), S(96)], fill=(20, 20, 40, 70))
        d.ellipse([S(8), S(4), S(96), S(92)], fill=(150, 96, 30, 255))
        d.ellipse([S(11), S(7), S(93), S(89)], fill=GOLD + (255,))
        d.ellipse([S(16), S(12), S(88), S(84)], fill=(110, 70, 40, 255))
        d.ellipse([S(19), S(15), S(85), S(81)], fill=(246, 234, 204, 255))
        # The bar's trough.
        d.rounded_rectangle([S(10), S(98), S(94), S(116)], radius=S(8), fill=(90, 60, 30, 255))
        d.rounded_rectangle([S(13), S(101), S(91), S(113)], radius=S(6), fill=(50, 34, 20, 255))
    return sprite(w, h, paint, shadow=False)


def draw_bar_fill():
    w, h = 78, 12
    rgb = vgradient(w, h, [(0, (255, 236, 120)), (0.5, (246, 190, 40)), (1, (200, 120, 20))])
    a = np.full((h, w), 255, np.float32)
    a[0, :] = a[-1, :] = 160
    return from_array(rgb, a)


def emblem(b):
    """The five buildings' emblems: a star book, wheat, logs, gold, an anchor."""
    def paint(d):
        cx, cy = 32, 32
        if b == 0:
            poly(d, [(cx - 18, cy + 14), (cx - 18, cy - 12), (cx, cy - 8), (cx + 18, cy - 12), (cx + 18, cy + 14), (cx, cy + 18)],
                 (120, 60, 160), outline=(60, 20, 80), width=1.4)
            poly(d, [(cx - 15, cy + 10), (cx - 15, cy - 9), (cx - 1, cy - 5), (cx - 1, cy + 14)], (250, 244, 226), outline=None)
            poly(d, [(cx + 15, cy + 10), (cx + 15, cy - 9), (cx + 1, cy - 5), (cx + 1, cy + 14)], (250, 244, 226), outline=None)
            draw_star_at(d, cx, cy - 18, 9, GOLD)
        elif b == 1:
            for k in (-10, 0, 10):
                d.line(pts([(cx + k * 0.4, cy + 20), (cx + k, cy - 14)]), fill=(150, 120, 40, 255), width=int(S(2)))
                for j in range(4):
                    y = cy - 14 + j * 7
                    d.ellipse([S(cx + k - 5), S(y - 3), S(cx + k), S(y + 3)], fill=(236, 196, 70, 255), outline=(150, 110, 30, 255))
                    d.ellipse([S(cx + k), S(y - 3), S(cx + k + 5), S(y + 3)], fill=(236, 196, 70, 255), outline=(150, 110, 30, 255))
        elif b == 2:
            for k, (x, y) in enumerate([(cx - 10, cy + 8), (cx + 10, cy + 8), (cx, cy - 6)]):
                d.rounded_rectangle([S(x - 14), S(y - 7), S(x + 14), S(y + 7)], radius=S(7), fill=(170, 110, 60, 255),
                                    outline=(90, 50, 20, 255), width=int(S(1.2)))
                d.ellipse([S(x + 7), S(y - 7), S(x + 17), S(y + 7)], fill=(236, 200, 150, 255), outline=(90, 50, 20, 255), width=int(S(1.2)))
                d.ellipse([S(x + 10), S(y - 3), S(x + 14), S(y + 3)], outline=(170, 110, 60, 255), width=int(S(1)))
        elif b == 3:
            for k, (x, y) in enumerate([(cx - 8, cy + 10), (cx + 8, cy + 10), (cx, cy + 2), (cx - 4, cy - 6)]):
                d.ellipse([S(x - 11), S(y - 6), S(x + 11), S(y + 6)], fill=(200, 140, 20, 255), outline=(120, 80, 10, 255), width=int(S(1)))
                d.ellipse([S(x - 11), S(y - 8), S(x + 11), S(y + 4)], fill=GOLD + (255,), outline=(150, 100, 10, 255), width=int(S(1)))
            poly(d, [(cx - 14, cy - 12), (cx - 14, cy - 26), (cx - 7, cy - 19), (cx, cy - 28), (cx + 7, cy - 19), (cx + 14, cy - 26),
                     (cx + 14, cy - 12)], GOLD, outline=(150, 100, 10), width=1.2)
        else:
            c = (60, 90, 140)
            d.ellipse([S(cx - 5), S(cy - 22), S(cx + 5), S(cy - 12)], outline=c + (255,), width=int(S(2.5)))
            d.line(pts([(cx, cy - 12), (cx, cy + 18)]), fill=c + (255,), width=int(S(4)))
            d.line(pts([(cx - 10, cy - 6), (cx + 10, cy - 6)]), fill=c + (255,), width=int(S(3)))
            d.arc([S(cx - 20), S(cy - 6), S(cx + 20), S(cy + 22)], 20, 160, fill=c + (255,), width=int(S(4)))
            poly(d, [(cx - 22, cy + 4), (cx - 16, cy + 12), (cx - 22, cy + 12)], c, outline=None)
            poly(d, [(cx + 22, cy + 4), (cx + 16, cy + 12), (cx + 22, cy + 12)], c, outline=None)
    return sprite(64, 64, paint, shadow=False)


def draw_star_at(d, cx, cy, r, colour):
    p = []
    for k in range(10):
        rr = r if k % 2 == 0 else r * 0.44
        a = -math.pi / 2 + k * math.pi / 5
        p.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
    poly(d, p, colour, outline=(150, 100, 10), width=1)


def draw_wreath():
    w = h = 104

    def paint(d):
        for side in (-1, 1):
            for k in range(9):
                a = math.radians(200 - k * 18) if side < 0 else math.radians(-20 + k * 18)
                x, y = 52 + math.cos(a) * 44, 52 - math.sin(a) * 44
                rot = a + math.pi / 2
                leaf = [(x + math.cos(rot) * 8, y - math.sin(rot) * 8), (x + math.cos(rot + 1.9) * 4, y - math.sin(rot + 1.9) * 4),
                        (x - math.cos(rot) * 8, y + math.sin(rot) * 8), (x + math.cos(rot - 1.9) * 4, y - math.sin(rot - 1.9) * 4)]
                poly(d, leaf, (240, 190, 50), outline=(150, 100, 10), width=1)
        poly(d, [(34, 22), (34, 4), (43, 13), (52, 0), (61, 13), (70, 4), (70, 22)], GOLD, outline=(150, 100, 10), width=1.4)
        for x in (34, 52, 70):
            d.ellipse([S(x - 3), S(1 if x == 52 else 4) - S(3), S(x + 3), S(1 if x == 52 else 4) + S(3)], fill=(230, 60, 60, 255))
        d.rounded_rectangle([S(18), S(84), S(86), S(100)], radius=S(6), fill=(200, 50, 50, 255), outline=(110, 20, 20, 255), width=int(S(1)))
        label(d, "DONE", 52, 92, 10, (255, 240, 190), (110, 20, 20))
    return sprite(w, h, paint, shadow=True)


def draw_card():
    # The next stage's picture in its well, the building's words under it, the stars at the foot.
    w, h = 240, 236

    def paint(d):
        d.rounded_rectangle([S(4), S(4), S(236), S(232)], radius=S(16), fill=(120, 80, 40, 255))
        d.rounded_rectangle([S(7), S(7), S(233), S(229)], radius=S(14), fill=(248, 236, 206, 255))
        d.rounded_rectangle([S(34), S(12), S(206), S(120)], radius=S(10), fill=(214, 190, 146, 255))
        d.line([(S(50), S(194)), (S(190), S(194))], fill=(214, 190, 146, 255), width=int(S(1.5)))
    return sprite(w, h, paint)


def draw_badge():
    w = h = 38

    def paint(d):
        d.ellipse([S(2), S(2), S(36), S(36)], fill=(255, 255, 255, 255))
        d.ellipse([S(4), S(4), S(34), S(34)], fill=(214, 40, 40, 255))
        d.ellipse([S(8), S(6), S(26), S(16)], fill=(255, 140, 140, 160))
    return sprite(w, h, paint)


def draw_glow(size, colour, rays=0):
    def paint(d):
        c = size / 2
        for k in range(10):
            r = c * (1 - k / 10)
            d.ellipse([S(c - r), S(c - r), S(c + r), S(c + r)], fill=colour + (int(14 + k * 10),))
        for k in range(rays):
            a = k * 2 * math.pi / rays
            poly(d, [(c + math.cos(a) * c, c + math.sin(a) * c), (c + math.cos(a + 0.08) * c * 0.2, c + math.sin(a + 0.08) * c * 0.2),
                     (c + math.cos(a - 0.08) * c * 0.2, c + math.sin(a - 0.08) * c * 0.2)], colour + (200,), outline=None)
    return sprite(size, size, paint, shadow=False)


def draw_view_panel():
    w, h = 230, 84

    def paint(d):
        d.rounded_rectangle([S(4), S(6), S(226), S(78)], radius=S(14), fill=(120, 80, 40, 255))
        d.rounded_rectangle([S(7), S(9), S(223), S(75)], radius=S(12), fill=(248, 236, 206, 255))
        label(d, "Kingdom view", 140, 42, 16, (120, 70, 30), (250, 240, 210))
    return sprite(w, h, paint)


# --- The buildings' stages ---------------------------------------------------------------------------

# Per building, what each stage adds: (object sprite, x, y of its foot, scale) on a 150 x 100 picture.
STAGES = [
    # 0: the wonder tower and its garden (after the game is won).
    [[("a33_obj_tent", 75, 80, 0.9)], [("a33_obj_tower", 76, 86, 0.45)], [("a33_obj_well", 40, 84, 0.8)],
     [("a33_obj_statue", 112, 86, 0.6)], [("a33_obj_temple", 78, 92, 0.55)], [("a33_obj_orchard", 40, 96, 0.5)],
     [("a33_obj_tower", 126, 90, 0.5), ("a33_obj_tower", 26, 90, 0.5)]],
    # 1: the farm.
    [[("a33_obj_tent", 60, 80, 0.8)], [("a33_obj_house_brown", 76, 80, 0.9)], [("a33_obj_orchard", 40, 92, 0.5)],
     [("a33_obj_barn", 110, 84, 0.6)], [("a33_obj_windmill", 30, 84, 0.5)], [("a33_obj_well", 124, 94, 0.6)],
     [("a33_obj_house_red", 52, 94, 0.8)]],
    # 2: the lumber mill.
    [[("a33_obj_tent", 76, 82, 0.8)], [("a33_obj_hall_blue", 70, 80, 0.8)], [("a33_obj_orchard", 118, 78, 0.5)],
     [("a33_obj_barn", 36, 84, 0.55)], [("a33_obj_tower", 118, 92, 0.4)], [("a33_obj_house_brown", 92, 94, 0.8)],
     [("a33_obj_windmill", 30, 98, 0.5)]],
    # 3: the castle and its treasury.
    [[("a33_obj_mine", 76, 82, 0.7)], [("a33_obj_castle_wall", 76, 86, 0.5)], [("a33_obj_tower", 28, 90, 0.45)],
     [("a33_obj_castle", 78, 80, 0.45)], [("a33_obj_tower", 124, 92, 0.45)], [("a33_obj_statue", 112, 96, 0.45)],
     [("a33_obj_glow", 78, 50, 0.8)]],
    # 4: the harbour.
    [[("a33_obj_pier", 78, 70, 0.6)], [("a33_obj_ship", 110, 68, 0.5)], [("a33_obj_hall_red", 46, 76, 0.7)],
     [("a33_obj_lighthouse", 130, 76, 0.4)], [("a33_obj_market", 70, 90, 0.6)], [("a33_obj_ship", 36, 66, 0.6)],
     [("a33_obj_house_blue", 110, 96, 0.8)]],
]


def stage_background(b):
    w, h = 150, 100
    rgb = vgradient(w, h, [(0, (150, 200, 240)), (0.45, (220, 236, 246)), (0.46, (140, 196, 110)), (1, (80, 150, 70))])
    if b == 4:
        yy, xx = np.mgrid[0:h, 0:w].astype(np.float32)
        sea = (yy > 46) & (yy < 62 + xx * 0.1)
        rgb[sea] = np.array([70, 150, 210])
    img = from_array(rgb)
    mask = Image.new("L", (w * SS, h * SS), 0)
    ImageDraw.Draw(mask).rounded_rectangle([0, 0, w * SS - 1, h * SS - 1], radius=S(12), fill=255)
    img.putalpha(mask.resize((w, h), Image.LANCZOS))
    return img


def draw_stage(b, k, objects):
    img = stage_background(b)
    for stage in STAGES[b][:k + 1]:
        for name, x, y, scale in stage:
            o, hot = objects[name]
            o = o.resize((max(1, int(o.width * scale)), max(1, int(o.height * scale))), Image.LANCZOS)
            img.alpha_composite(o, (int(x - hot[0] * scale), int(y - hot[1] * scale)))
    # Keep the rounded corners.
    frame = stage_background(b).split()[3]
    a = np.minimum(np.asarray(img.split()[3]), np.asarray(frame))
    img.putalpha(Image.fromarray(a))
    return img


# --- Where the map objects stand ------------------------------------------------------------------

def path_crossing(a, b):
    """The point where two paths come closest."""
    best = None
    for p in a:
        for q in b:
            d = (p[0] - q[0]) ** 2 + (p[1] - q[1]) ** 2
            if best is None or d < best[0]:
                best = (d, ((p[0] + q[0]) / 2, (p[1] + q[1]) / 2))
    return best[1]


def object_layout(land):
    """The 44 map objects of a33_feat "objects": each a list of parts (sprite, x, y) on sheet 1."""
    bx, by = path_crossing(land.river, land.road)
    return [
        [("a33_obj_castle", 1712, 492)],
        [("a33_obj_lighthouse", 2636, 404), ("a33_obj_light", 2636, 294)],
        [("a33_obj_house_red", 250, 562), ("a33_obj_house_blue", 322, 550), ("a33_obj_house_brown", 196, 590)],
        [("a33_obj_bridge", bx, by + 4)],
        [("a33_obj_castle_wall", 1712, 532)],
        [("a33_obj_tower", 1586, 524)],
        [("a33_obj_tower", 1838, 528)],
        [("a33_obj_windmill", 1484, 474)],
        [("a33_obj_barn", 1010, 614)],
        [("a33_obj_house_red", 1232, 608), ("a33_obj_house_brown", 1292, 616)],
        [("a33_obj_orchard", 1386, 648)],
        [("a33_obj_house_blue", 2060, 512), ("a33_obj_hall_red", 2132, 524), ("a33_obj_house_red", 2008, 540)],
        [("a33_obj_market", 2150, 592)],
        [("a33_obj_temple", 2384, 472)],
        [("a33_obj_pier", 2604, 656)],
        [("a33_obj_ship", 2790, 566)],
        [("a33_obj_ship", 2890, 700)],
        [("a33_obj_tower", 604, 384)],
        [("a33_obj_mine", 424, 366)],
        [("a33_obj_statue", 1596, 604)],
        [("a33_obj_well", 282, 614)],
        [("a33_obj_tent", 150, 432), ("a33_obj_tent", 194, 444)],
        [("a33_obj_hall_blue", 384, 604)],
        [("a33_obj_orchard", 118, 644)],
        [("a33_obj_house_brown", 700, 566)],
        [("a33_obj_house_brown", 922, 654)],
        [("a33_obj_orchard", 560, 700)],
        [("a33_obj_house_red", 1904, 604)],
        [("a33_obj_hall_blue", 1982, 656)],
        [("a33_obj_house_brown", 2250, 546)],
        [("a33_obj_tent", 2452, 524)],
        [("a33_obj_house_blue", 2464, 644)],
        [("a33_obj_windmill", 2004, 424)],
        [("a33_obj_tower", 2292, 384)],
        [("a33_obj_statue", 2536, 566)],
        [("a33_obj_ship", 2952, 476)],
        [("a33_obj_barn", 700, 694)],
        [("a33_obj_well", 2184, 636)],
        [("a33_obj_house_red", 1484, 646), ("a33_obj_house_blue", 1534, 664)],
        [("a33_obj_windmill", 904, 394)],
        [("a33_obj_well", 1124, 700)],
        [("a33_obj_tent", 1302, 394)],
        [("a33_obj_orchard", 2324, 614)],
        [("a33_obj_market", 1704, 648)],
    ]


# The map's hidden shells: where each lies on sheet 1.
MAP_SHELLS = [(96, 470), (520, 520), (880, 470), (1180, 660), (1630, 430), (1960, 470), (2420, 700), (2560, 470)]


# --- Packing, sounds and the Lua blocks -------------------------------------------------------------

def pack(sprites, width):
    """Shelf-packs named images into one texture: {name: (x, y, w, h)} and the texture."""
    pad = 2
    order = sorted(sprites, key=lambda n: (-sprites[n].height, n))
    frames, x, y, row = {}, pad, pad, 0
    for name in order:
        img = sprites[name]
        if x + img.width + pad > width:
            x, y, row = pad, y + row + pad, 0
        frames[name] = (x, y, img.width, img.height)
        x += img.width + pad
        row = max(row, img.height)
    height = 1
    while height < y + row + pad:
        height *= 2
    sheet = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    for name, (fx, fy, _, _) in frames.items():
        sheet.alpha_composite(sprites[name], (fx, fy))
    return frames, sheet


def write_map_wav(samples, name, peak_db=-8.0):
    write_wav(samples, "sounds/map/%s.wav" % name, peak_db)


def tone(hz, seconds, decay=4.0):
    return note(hz, seconds, decay, ((1, 1.0), (2, 0.3), (3, 0.12)))


def seq(notes, gap, tail, decay=4.0):
    out = np.zeros(int((gap * len(notes) + tail) * RATE))
    for i, f in enumerate(notes):
        n = tone(f, tail, decay)
        start = int(i * gap * RATE)
        out[start:start + len(n)] += n
    return out


def filtered_noise(seconds, cut_from, cut_to, seed):
    rng = np.random.default_rng(seed)
    n = int(seconds * RATE)
    noise_in = rng.standard_normal(n)
    cut = np.linspace(cut_from, cut_to, n)
    out = np.zeros(n)
    y = 0.0
    for i in range(n):
        y += cut[i] * (noise_in[i] - y)
        out[i] = y
    return out


def roar(seconds, base, seed):
    rng = np.random.default_rng(seed)
    n = int(seconds * RATE)
    t = np.arange(n) / RATE
    f = base * (1 + 0.25 * np.sin(2 * np.pi * 3 * t)) * np.linspace(1.1, 0.8, n)
    phase = np.cumsum(2 * np.pi * f / RATE)
    s = np.sign(np.sin(phase)) * 0.4 + np.sin(phase * 2) * 0.4
    s += filtered_noise(seconds, 0.08, 0.03, seed) * 2.5
    s *= 1 + 0.3 * rng.standard_normal(n) * 0.1
    return s * np.sin(np.linspace(0, np.pi, n)) ** 0.6 * envelope(n, 0.05, 0.2)


def chirp(seconds, f0, f1, seed):
    t = np.arange(int(seconds * RATE)) / RATE
    f = np.linspace(f0, f1, len(t))
    s = np.sin(np.cumsum(2 * np.pi * f / RATE))
    return s * np.sin(np.linspace(0, np.pi, len(t))) ** 2


def birds(seed):
    rng = random.Random(seed)
    out = np.zeros(int(1.6 * RATE))
    at = 0.05
    while at < 1.3:
        c = chirp(rng.uniform(0.05, 0.12), rng.uniform(2600, 3600), rng.uniform(3000, 4400), seed)
        i = int(at * RATE)
        out[i:i + len(c)] += c * rng.uniform(0.5, 1.0)
        at += rng.uniform(0.08, 0.25)
    return out


def gull(seed):
    out = np.zeros(int(1.2 * RATE))
    for k in range(3):
        c = chirp(0.22, 1400, 900, seed + k)
        c = np.sign(c) * np.abs(c) ** 0.6
        i = int((0.05 + k * 0.3) * RATE)
        out[i:i + len(c)] += c
    return out


def make_sounds():
    write_map_wav(seq([880, 1320], 0.05, 0.25, 8), "a3_but_levels_cover", -12)
    write_map_wav(seq([1047, 1319, 1568], 0.06, 0.35, 7) + filtered_noise(0.53, 0.5, 0.3, 1) * 0.05, "a3_res_add")
    write_map_wav(seq([523, 659, 784, 1047, 1319], 0.1, 1.1, 3), "a3_res_complete", -6)
    write_map_wav(seq([660, 990], 0.07, 0.3, 9), "g_task_open", -10)
    write_map_wav(filtered_noise(0.32, 0.02, 0.3, 2) * np.sin(np.linspace(0, np.pi, int(0.32 * RATE))), "menu_show", -14)
    write_map_wav(filtered_noise(0.3, 0.3, 0.02, 3) * np.sin(np.linspace(0, np.pi, int(0.3 * RATE))), "menu_hide", -14)
    write_map_wav(seq([1568, 2093, 2637], 0.05, 0.6, 6), "a33_object_add", -10)
    write_map_wav(seq([784, 988, 1175, 1568, 1976], 0.05, 1.2, 2.5), "a33_object_light_add", -8)
    write_map_wav(note(520, 0.12, 18, ((1, 1.0), (2, 0.4))), "a33_bubble_app", -10)
    for k, base in enumerate((70, 92, 58)):
        write_map_wav(roar(1.2 + 0.2 * k, base, 10 + k), "a33_dra_app_%d" % (k + 1), -9)
    write_map_wav(birds(1), "map_birds_1", -16)
    write_map_wav(birds(2), "map_birds_2", -16)
    wind = filtered_noise(3.0, 0.01, 0.02, 5)
    write_map_wav(wind * np.sin(np.linspace(0, np.pi, len(wind))) ** 1.5, "map_wind", -20)
    water = filtered_noise(2.5, 0.05, 0.05, 6) * (0.6 + 0.4 * np.sin(np.linspace(0, 6 * np.pi, int(2.5 * RATE))))
    write_map_wav(water * envelope(len(water), 0.4, 0.6), "map_water", -20)
    write_map_wav(gull(7), "map_gull", -18)


def lua_number(v):
    v = round(float(v), 2)
    return str(int(v)) if v == int(v) else repr(v)


def image_line(name, tex, frame, hot):
    x, y, w, h = frame
    return ('IMAGES.%s = { tex = "%s", x = %d, y = %d, w = %d, h = %d, hot_spot = { %s, %s }, blend_mode = 2 }\n'
            % (name, tex, x, y, w, h, lua_number(hot[0]), lua_number(hot[1])))


def node_line(name, image=None):
    return ('NODES.%s = { type = 1, image = "%s", node_data = { x = 0, y = 0, z = 0, hscale = 1, vscale = 1, '
            'color = { 255, 255, 255, 255 } } }\n' % (name, image or name))


def replace_block(path, begin, end, block):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    pattern = re.compile(re.escape(begin) + ".*?" + re.escape(end), re.S)
    if pattern.search(text):
        text = pattern.sub(lambda _: block, text)
    else:
        text = text.rstrip("\n") + "\n\n" + block
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    engine = []

    def texture(name, file, group):
        engine.append('TEXTURES.%s = { file = "map/%s", group = "%s" }\n' % (name, file, group))

    # The sheets, in tiles no wider than 2048 pixels; no tree grows where an object or shell stands.
    land = Land()
    OBJECT_GROUND[:] = [(x, y) for parts in object_layout(land) for _, x, y in parts] + MAP_SHELLS
    sheets = [("a33_sky", draw_sky(), 1), ("a33_mountains", draw_mountains(), 1), ("a33_hills", draw_hills(), 2),
              ("a33_land", None, 2), ("a33_front", draw_front(), 2)]
    for name, img, tiles in sheets:
        if img is None:
            img = land.draw()
        # A later tile starts two pixels early and covers its neighbour's edge, and every tile has
        # a clear column at either side: filtering at a fractional place, which wraps around the
        # texture, blends nothing of the far edge in and leaves no seam. Each tile's node stands one
        # pixel left of its first column.
        tw = img.width // tiles
        for t in range(tiles):
            tile = name if tiles == 1 else "%s_%d" % (name, t + 1)
            file = tile[4:] + ".png"
            left = max(0, t * tw - TILE_OVERLAP)
            right = (t + 1) * tw if t < tiles - 1 else img.width
            padded = Image.new("RGBA", (right - left + 2, img.height), (0, 0, 0, 0))
            padded.paste(img.crop((left, 0, right, img.height)), (1, 0))
            save(padded, "map/" + file)
            texture(tile, file, "33")
            engine.append(image_line(tile, tile, (0, 0, padded.width, img.height), (0, 0)))

    objects = draw_objects()
    frames, sheet = pack({n: o for n, (o, _) in objects.items()}, 1024)
    save(sheet, "map/objects.png")
    texture("a33_objects", "objects.png", "33")
    for name, (_, hot) in objects.items():
        engine.append(image_line(name, "a33_objects", frames[name], hot))
        engine.append(node_line(name))

    creatures = draw_creatures()
    frames, sheet = pack({n: o for n, (o, _) in creatures.items()}, 512)
    save(sheet, "map/creatures.png")
    texture("a33_creatures", "creatures.png", "33")
    for name, (img, hot) in creatures.items():
        engine.append(image_line(name, "a33_creatures", frames[name], hot))
        engine.append(node_line(name))

    scene = {"a33_scrool_l": draw_arrow(False), "a33_scrool_r": draw_arrow(True), "a3_bubble_1": draw_bubble(True),
             "a3_bubble_2": draw_bubble(False), "a33_shell": draw_shell(False), "a33_shell_light": draw_shell(True),
             "a33_cloud_1": draw_cloud(260, 90, 1, (236, 242, 252)), "a33_cloud_2": draw_cloud(340, 124, 2, (250, 252, 255)),
             "a33_vignette": draw_vignette()}
    for k in range(4):
        scene["a33_click_%d" % (k + 1)] = draw_sparkle(k)
    hots = {"a33_scrool_l": (0, 58), "a33_scrool_r": (64, 58), "a3_bubble_1": (36, 132), "a3_bubble_2": (184, 132)}
    frames, sheet = pack(scene, 1024)
    save(sheet, "map/scene.png")
    texture("a33_scene", "scene.png", "33")
    for name, img in scene.items():
        engine.append(image_line(name, "a33_scene", frames[name], hots.get(name, (img.width / 2, img.height / 2))))

    ui = {}
    for name, painter, size in [("a3_play", play_painter, (140, 130)), ("a3_exit", icon_button(icon_exit, ((240, 130, 110), (190, 50, 40))), (70, 70)),
                                ("a3_view", icon_button(icon_view), (70, 70)), ("a3_menu", icon_button(icon_menu, ((250, 200, 90), (210, 130, 30))), (70, 70)),
                                ("a3_gx", icon_button(icon_gx, ((200, 150, 240), (120, 70, 180))), (70, 70)),
                                ("a31_back", icon_button(icon_back, ((130, 220, 90), (40, 140, 40))), (70, 70)),
                                ("a3_player", banner_painter, (260, 60))]:
        for look, img in button_looks(size[0], size[1], painter).items():
            ui["%s_%s" % (name, look[0])] = img
    ui["button_a3_levels_n"] = sprite(128, 104, levels_painter(False))
    ui["button_a3_levels_c"] = sprite(128, 104, levels_painter(True))
    for kind in ("empty", "full", "cur"):
        ui["a3_res_preview_star_" + kind] = draw_star(kind)
    ui["a3_res_plate"] = draw_plate()
    ui["a3_res_progress"] = draw_bar_fill()
    for b in range(5):
        ui["a3_res_icon_%d" % (b + 1)] = emblem(b)
    ui["a3_res_wreath"] = draw_wreath()
    ui["a3_res_add_back"] = draw_card()
    ui["a3_not_back"] = draw_badge()
    ui["a3_play_hilight"] = draw_glow(150, (255, 240, 150))
    ui["a3_addfx_stars"] = draw_glow(90, (255, 236, 120), 12)
    ui["a3_addfx_scrool"] = draw_glow(130, (255, 250, 210))
    ui["a3_res_complete_fx"] = draw_glow(220, (255, 230, 120), 16)
    ui["a31_main"] = draw_view_panel()
    hots = {"a3_res_progress": (0, 6), "a3_res_add_back": (120, 0), "a3_res_plate": (52, 48)}
    frames, sheet = pack(ui, 1024)
    save(sheet, "map/ui.png")
    texture("a3_ui", "ui.png", "3")
    for name, img in ui.items():
        engine.append(image_line(name, "a3_ui", frames[name], hots.get(name, (img.width / 2, img.height / 2))))

    stages = {}
    for b in range(5):
        for k in range(7):
            stages["a3_res_%d_preview_%d" % (b + 1, k + 1)] = draw_stage(b, k, objects)
    frames, sheet = pack(stages, 1024)
    save(sheet, "map/stages.png")
    texture("a3_stages", "stages.png", "3")
    for name, img in stages.items():
        engine.append(image_line(name, "a3_stages", frames[name], (img.width / 2, 0)))

    begin = "-- World map art: made by tools/make_map_art.py; do not edit by hand.\n"
    end = "-- End of world map art.\n"
    replace_block(os.path.join(ROOT, "z_engine.lua"), begin, end, begin + "".join(engine) + end)

    # The objects' parts, each { node, node laid over it when an event shows it, sheet, z, x, y }:
    # nearer objects draw over farther ones, all over the land (z -100).
    lines = ["a33_feat.objects = {\n"]
    for parts in object_layout(land):
        items = ", ".join('{ "%s", "a33_obj_glow", 1, %s, %s, %s }' % (n, lua_number(-60 + y / 100), lua_number(x), lua_number(y))
                          for n, x, y in parts)
        lines.append("  { %s },\n" % items)
    lines.append("}\n")
    lines.append("-- The shells hidden on the map (mode 2), after the others of the collection.\n")
    lines.append("for i, p in ipairs({ %s }) do\n" % ", ".join("{ %d, %d }" % p for p in MAP_SHELLS))
    lines.append('  table.insert(a6_heroopen.shell_info, { mode = 2, colnum = 1, colpart = #a6_heroopen.shell_info + 1,\n'
                 '    nodeobj = "a33_shell_" .. i, nodefly = "a33_shell_fly", sheet = 1, pos = p })\n')
    lines.append("end\n")
    begin = "-- World map objects and shells: made by tools/make_map_art.py; do not edit by hand.\n"
    end = "-- End of world map objects and shells.\n"
    replace_block(os.path.join(ROOT, "z_game.lua"), begin, end, begin + "".join(lines) + end)

    make_sounds()


if __name__ == "__main__":
    main()
