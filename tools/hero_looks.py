"""One look per character, for every tool that draws them: the heroes' busts in their windows, the
speakers of the map's reels, the heroes' medallions on the level's panel, the extras' hero pages,
the help book's hero pages, the comics' portraits and the tips' mentor. The table of looks is
tools/hero_looks.json (robe, hair, skin, eyes, the gem of the hero's chip colour, hair style,
headwear, shoulders, beard, age); this module draws each character from it in one way, and the
tools only choose the size, the crop and what stands behind.

A figure is drawn at twice its size on a 300 x 360 layout (head and chest, no ground) and brought
down with a Lanczos filter, in the premultiplied float RGBA of tools/make_window_art.py. One
light from the top left; every shape in the character's flat key colour with a soft fall of
light and a darker rim of its own colour, so each key colour reads at any size.

Tamsin (h01) is Maren's young pupil and the first hero to join the player: long orange hair, a
golden tiara, a blue dress. Maren, the mentor, is old and wears a purple hood over white hair."""
import json
import os

import numpy as np
from PIL import Image, ImageFilter

import make_window_art as kit

_TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "hero_looks.json")
with open(_TABLE, encoding="utf-8") as _f:
    LOOKS = {k: {key: tuple(v) if isinstance(v, list) else v for key, v in look.items()}
             for k, look in json.load(_f)["characters"].items()}
HERO_IDS = sorted(k for k in LOOKS if k.startswith("h"))
MENTOR = "maren"

# The layout every figure is drawn on, and the crops the tools take of it.
W, H = 300, 360
CROPS = {"bust": (0, 0, W, H), "head": (0, 20, 300, 320), "card": (4, 0, 296, 360)}
SCALE = 2


def lighter(c, k=1.12, add=0):
    return tuple(int(min(255, v * k + add)) for v in c)


def darker(c, k=0.6):
    return tuple(int(v * k) for v in c)


class _Canvas:
    """The layout scaled by SCALE; shapes are given in layout units."""

    def __init__(self):
        self.s = SCALE
        self.w, self.h = W * SCALE, H * SCALE
        self.img = kit.blank(self.w, self.h)

    def e(self, x1, y1, x2, y2):
        s = self.s
        return kit.mask((self.w, self.h), kit.ellipse((x1 * s, y1 * s, x2 * s, y2 * s)))

    def p(self, points):
        s = self.s
        return kit.mask((self.w, self.h), kit.polygon([(x * s, y * s) for x, y in points]))

    def r(self, x1, y1, x2, y2, radius):
        s = self.s
        return kit.mask((self.w, self.h), kit.rounded((x1 * s, y1 * s, x2 * s, y2 * s), radius * s))

    def grown(self, m, px):
        """The mask grown by about px layout units: the rim drawn round a shape."""
        big = Image.fromarray((m * 255).astype(np.uint8)).filter(ImageFilter.GaussianBlur(px * self.s * 0.6))
        return np.clip(np.asarray(big, np.float32) / 255.0 * 2.2, 0, 1)

    def _box(self, m):
        rows = np.where(m.max(axis=1) > 0.002)[0]
        cols = np.where(m.max(axis=0) > 0.002)[0]
        if rows.size == 0:
            return None
        return slice(rows[0], rows[-1] + 1), slice(cols[0], cols[-1] + 1)

    def _over(self, colours, alpha):
        """Paints a colour, or a per-pixel colour array, with the coverage alpha, within its box."""
        box = self._box(alpha)
        if box is None:
            return
        a = alpha[box][..., None]
        col = np.asarray(colours, np.float32) / 255.0
        if col.ndim == 3:
            col = col[box]
        part = self.img[box]
        part[..., :3] = col * a + part[..., :3] * (1 - a)
        part[..., 3:] = a + part[..., 3:] * (1 - a)

    def paint(self, m, colour, rim=2.0, light=1.1, dark=0.9, rim_colour=None):
        """The key colour over the shape: a little lighter at its top left, darker at its foot,
        inside a rim of its own colour, darker."""
        box = self._box(m)
        if box is None:
            return
        if rim:
            self._over(rim_colour or darker(colour, 0.55), np.clip(self.grown(m, rim) - m, 0, 1))
        y1, y2 = box[0].start, box[0].stop - 1
        grad = kit.band_gradient(self.w, self.h, y1, y2, [(0, lighter(colour, light)), (0.45, colour),
                                                           (1, lighter(colour, dark))])
        side = np.linspace(1.04, 0.97, self.w, dtype=np.float32)[None, :, None]
        self._over(np.clip(grad * side, 0, 255), m)

    def flat(self, m, colour, alpha=1.0):
        self._over(colour, m * alpha)

    def shine(self, m, strength=0.3):
        """A soft highlight on the shape's upper left."""
        box = self._box(m)
        if box is None:
            return
        y1, y2, x1, x2 = box[0].start, box[0].stop, box[1].start, box[1].stop
        yy, xx = np.mgrid[0:self.h, 0:self.w].astype(np.float32)
        cx, cy = x1 + (x2 - x1) * 0.32, y1 + (y2 - y1) * 0.25
        rx, ry = max((x2 - x1) * 0.35, 1), max((y2 - y1) * 0.22, 1)
        spot = np.clip(1 - ((xx - cx) / rx) ** 2 - ((yy - cy) / ry) ** 2, 0, 1) ** 1.5
        self._over((255, 255, 255), spot * m * strength)


GOLD = (240, 190, 70)
STEEL = (176, 184, 200)


def _back_hair(cv, look):
    hair, style = look["hair"], look["hair_style"]
    if style == "long":
        cv.paint(np.maximum(cv.e(72, 40, 228, 200), cv.r(74, 110, 226, 300, 44)), darker(hair, 0.88))
    elif style == "tied":
        cv.paint(np.maximum(cv.e(80, 40, 220, 196), cv.r(98, 120, 202, 262, 40)), darker(hair, 0.88))
    elif style == "braid":
        cv.paint(cv.e(80, 42, 220, 196), darker(hair, 0.88))
    elif style == "bun":
        cv.paint(cv.e(84, 42, 216, 170), darker(hair, 0.9))
        bun = cv.e(118, 2, 182, 62)
        cv.paint(bun, hair)
        cv.shine(bun, 0.35)
    elif style == "hood":
        # The hood stands round the head and falls to the shoulders.
        cv.paint(np.maximum(cv.e(60, 14, 240, 236), cv.r(62, 120, 238, 300, 60)), look["robe"])
    else:
        cv.paint(cv.e(84, 42, 216, 168), darker(hair, 0.9))


def _body(cv, look):
    robe, skin, gem, kind = look["robe"], look["skin"], look["gem"], look["shoulders"]
    if kind == "cloak":
        # The hood down behind the neck, the cloak over a tunic, a round clasp with the gem.
        cv.paint(cv.e(86, 196, 214, 262), darker(robe, 0.85))
        body = cv.e(10, 222, 290, 480)
        cv.paint(body, robe)
        tunic = cv.p([(112, 222), (188, 222), (176, 360), (124, 360)])
        cv.paint(tunic, (236, 222, 190), rim=1.5)
    elif kind == "plate":
        body = cv.e(18, 224, 282, 476)
        cv.paint(body, robe)
    elif kind == "high":
        body = cv.e(16, 222, 284, 476)
        cv.paint(body, robe)
    elif kind == "robe":
        body = cv.e(14, 222, 286, 480)
        cv.paint(body, robe)
    else:
        body = cv.e(20, 224, 280, 470)
        cv.paint(body, robe)
    neck = cv.r(124, 168, 176, 244, 14)
    cv.paint(neck, darker(skin, 0.9), rim=1.5)
    if kind == "puff":
        for dx in (-1, 1):
            puff = cv.e(150 + dx * 96 - 50, 214, 150 + dx * 96 + 50, 280)
            cv.paint(puff, robe)
            cv.shine(puff, 0.35)
        collar = cv.p([(86, 228), (214, 228), (176, 266), (124, 266)])
        cv.paint(collar, GOLD, rim=1.5)
        cv.shine(collar, 0.3)
    elif kind == "plate":
        for dx in (-1, 1):
            plate = cv.e(150 + dx * 98 - 54, 208, 150 + dx * 98 + 54, 282)
            cv.paint(plate, STEEL)
            cv.shine(plate, 0.45)
            for k in (-1, 0, 1):
                x = 150 + dx * 98 + k * 26
                cv.flat(cv.e(x - 4, 236 - abs(k) * 4, x + 4, 244 - abs(k) * 4), darker(STEEL, 0.55))
        collar = cv.p([(104, 230), (196, 230), (170, 262), (130, 262)])
        cv.paint(collar, darker(robe, 0.8), rim=1.5)
    elif kind == "high":
        for dx in (-1, 1):
            wing = cv.p([(150 + dx * 30, 240), (150 + dx * 66, 196), (150 + dx * 78, 206), (150 + dx * 58, 262)])
            cv.paint(wing, darker(robe, 0.8))
        collar = cv.p([(118, 236), (182, 236), (162, 268), (138, 268)])
        cv.paint(collar, (200, 200, 214), rim=1.5)
    elif kind == "robe":
        # The hood's rim comes round to a knot of braid on the chest.
        cv.paint(cv.p([(98, 226), (202, 226), (168, 276), (132, 276)]), darker(robe, 0.8))
    clasp_y = 252
    cv.flat(cv.e(134, clasp_y - 16, 166, clasp_y + 16), kit.GOLD_RIM)
    clasp = cv.e(138, clasp_y - 12, 162, clasp_y + 12)
    cv.paint(clasp, gem, rim=0)
    cv.shine(clasp, 0.6)


def _face(cv, look):
    skin, eyes, hair, age = look["skin"], look["eyes"], look["hair"], look["age"]
    face = cv.e(90, 60, 210, 204)
    cv.paint(face, skin, light=1.04, dark=0.96, rim_colour=darker(skin, 0.7))
    for dx in (-1, 1):
        ex = 150 + dx * 27
        if age == "old":
            # Eyes narrowed by a smile, lines at their corners.
            cv.flat(np.clip(cv.e(ex - 13, 122, ex + 13, 142) - cv.e(ex - 14, 128, ex + 14, 148), 0, 1), (60, 40, 40))
            for k in (0, 1):
                cv.flat(cv.p([(ex + dx * 15, 130 + k * 7), (ex + dx * 24, 126 + k * 10), (ex + dx * 24, 128 + k * 10),
                              (ex + dx * 15, 132 + k * 7)]), darker(skin, 0.72))
        else:
            cv.flat(cv.e(ex - 14, 120, ex + 14, 144), (255, 255, 255))
            cv.flat(cv.e(ex - 9, 120, ex + 9, 144), eyes)
            cv.flat(cv.e(ex - 4.5, 127, ex + 4.5, 138), (24, 16, 16))
            cv.flat(cv.e(ex - 6, 123, ex - 1, 128), (255, 255, 255))
            if age == "young":
                cv.flat(cv.p([(ex - 15, 122), (ex - 6, 116), (ex + 8, 116), (ex + 16, 121), (ex + 8, 119),
                              (ex - 6, 119)]), (40, 26, 24))
        brow_colour = (210, 206, 214) if age == "old" else darker(hair, 0.65)
        cv.flat(cv.r(ex - 15, 106 if age != "old" else 112, ex + 15, 112 if age != "old" else 118, 3), brow_colour)
        cv.flat(cv.e(ex - 12 + dx * 6, 148, ex + 12 + dx * 6, 162), (236, 120, 110), 0.35)
    cv.flat(cv.p([(150, 140), (156, 155), (146, 157)]), darker(skin, 0.8), 0.35)
    smile = np.clip(cv.e(130, 156, 170, 182) - cv.e(128, 150, 172, 174), 0, 1)
    cv.flat(smile, (150, 60, 50))


def _beard(cv, look):
    hair = look["hair"]
    beard = cv.p([(92, 146), (118, 172), (150, 178), (182, 172), (208, 146), (196, 196), (150, 222), (104, 196)])
    cv.paint(beard, hair)
    cv.flat(np.clip(cv.e(134, 168, 166, 184) - cv.e(132, 164, 168, 178), 0, 1), (120, 50, 40))
    cv.flat(cv.e(132, 160, 168, 170), darker(hair, 0.8))


def _front_hair(cv, look):
    hair, style, robe = look["hair"], look["hair_style"], look["robe"]
    if style == "long":
        fringe = cv.p([(86, 130), (88, 82), (110, 52), (150, 40), (190, 52), (212, 82), (214, 130), (204, 100), (180, 82),
                       (150, 92), (114, 78), (98, 100)])
        for dx in (-1, 1):
            lock = cv.p([(150 + dx * 62, 104), (150 + dx * 50, 126), (150 + dx * 48, 200), (150 + dx * 58, 270),
                         (150 + dx * 78, 276), (150 + dx * 76, 200)])
            cv.paint(lock, hair)
        cv.paint(fringe, hair)
        cv.shine(fringe, 0.3)
    elif style == "short":
        tuft = cv.p([(86, 122), (84, 84), (96, 60), (114, 46), (132, 48), (142, 36), (158, 46), (174, 38), (188, 52), (206, 62),
                     (216, 86), (214, 122), (204, 96), (186, 84), (166, 92), (146, 82), (126, 94), (108, 88), (96, 104)])
        cv.paint(tuft, hair)
        cv.shine(tuft, 0.25)
    elif style == "braid":
        fringe = cv.p([(86, 132), (86, 86), (104, 56), (150, 42), (196, 56), (214, 86), (214, 132), (200, 96), (168, 80),
                       (150, 68), (132, 80), (100, 96)])
        cv.paint(fringe, hair)
        cv.shine(fringe, 0.3)
        for k in range(6):
            y = 170 + k * 24
            x = 204 - k * 3
            link = cv.e(x - 16, y - 14, x + 16, y + 14)
            cv.paint(link, hair)
        cv.paint(cv.r(186, 306, 210, 318, 4), look["gem"], rim=1)
    elif style == "cropped":
        cap = cv.e(88, 46, 212, 160) * cv.r(0, 0, W, 98, 1)
        cv.paint(cap, hair)
    elif style == "bun":
        swept = cv.p([(88, 126), (88, 80), (108, 52), (150, 42), (192, 52), (212, 80), (212, 126), (200, 92), (150, 76),
                      (100, 92)])
        cv.paint(swept, hair)
        cv.shine(swept, 0.3)
    elif style == "swept":
        swept = cv.p([(88, 120), (90, 76), (112, 50), (150, 40), (190, 50), (210, 74), (212, 120), (204, 92), (186, 78),
                      (150, 72), (114, 80), (96, 96)])
        cv.paint(swept, hair)
        cv.shine(swept, 0.25)
    elif style == "tied":
        swept = cv.p([(88, 124), (88, 80), (110, 50), (150, 40), (190, 50), (212, 80), (212, 124), (204, 94), (180, 78),
                      (150, 92), (120, 78), (96, 94)])
        cv.paint(swept, hair)
        cv.shine(swept, 0.35)
    elif style == "hood":
        # White hair parted under the hood's rim, and the rim framing the face.
        parting = cv.p([(94, 130), (100, 80), (150, 62), (200, 80), (206, 130), (190, 96), (150, 84), (110, 96)])
        cv.paint(parting, hair)
        rim = np.clip(cv.e(72, 26, 228, 226) - cv.e(88, 48, 212, 222), 0, 1) * cv.r(0, 0, W, 200, 1)
        cv.paint(rim, darker(robe, 0.8), rim=1)


def _headwear(cv, look):
    kind, gem = look["headwear"], look["gem"]
    if kind == "tiara":
        band = np.clip(cv.e(92, 56, 208, 112) - cv.e(94, 64, 206, 120), 0, 1) * cv.r(0, 0, W, 86, 1)
        cv.flat(band, GOLD)
        cv.flat(cv.p([(150, 36), (164, 56), (150, 76), (136, 56)]), kit.GOLD_RIM)
        jewel = cv.p([(150, 40), (160, 56), (150, 72), (140, 56)])
        cv.paint(jewel, gem, rim=0)
        cv.shine(jewel, 0.6)
    elif kind == "star":
        star = cv.p([(194, 58), (199, 70), (212, 70), (202, 78), (206, 91), (194, 83), (182, 91), (186, 78), (176, 70),
                     (189, 70)])
        cv.paint(star, (255, 226, 110), rim=1.5)
        cv.flat(cv.e(190, 70, 198, 78), gem)
    elif kind == "headband":
        band = cv.r(88, 90, 212, 106, 6) * cv.e(86, 40, 214, 200)
        cv.paint(band, gem, rim=1.5)
    elif kind == "pearls":
        for k in range(9):
            a = np.radians(200 + k * 17.5)
            x, y = 150 + 62 * np.cos(a), 112 + 60 * np.sin(a)
            pearl = cv.e(x - 5, y - 5, x + 5, y + 5)
            cv.paint(pearl, (246, 246, 255), rim=1, rim_colour=(150, 150, 170))
        cv.flat(cv.e(143, 46, 157, 60), gem)
    elif kind == "feather":
        quill = cv.p([(206, 96), (246, 20), (252, 24), (212, 100)])
        vane = cv.p([(208, 92), (226, 40), (246, 14), (254, 30), (236, 64)])
        cv.paint(vane, gem, rim=1.5)
        cv.flat(quill, (250, 240, 220))


def _draw(who):
    look = LOOKS[who]
    cv = _Canvas()
    _back_hair(cv, look)
    _body(cv, look)
    _face(cv, look)
    if look["beard"]:
        _beard(cv, look)
    _front_hair(cv, look)
    _headwear(cv, look)
    # The chest fades out at the bottom instead of ending in a straight cut.
    fade = np.clip((cv.h - np.arange(cv.h, dtype=np.float32)) / (60 * SCALE), 0, 1)[:, None, None]
    return cv.img * fade


_CACHE = {}


def _drawn(who):
    if who not in _CACHE:
        _CACHE[who] = _draw(who)
    return _CACHE[who]


def _resized(img, size):
    pic = kit.to_image(img).resize(size, Image.LANCZOS)
    arr = np.asarray(pic, np.float32) / 255.0
    arr[..., :3] *= arr[..., 3:]
    return arr


def figure(who, size, crop="bust", circle=None):
    """The character at size (w, h): crop "bust" (head and chest), "card" (the same, a little
    narrower, for a card of 104 x 128) or "head" (head and shoulders, square); circle, when given,
    cuts it to a centred circle of that radius."""
    x1, y1, x2, y2 = CROPS[crop]
    img = _drawn(who)[y1 * SCALE:y2 * SCALE, x1 * SCALE:x2 * SCALE]
    out = _resized(img, size)
    if circle is not None:
        w, h = size
        out *= kit.mask((w, h), kit.ellipse((w / 2 - circle, h / 2 - circle, w / 2 + circle, h / 2 + circle)))[..., None]
    return out


def backdrop(who, size):
    """The round ground a character's portrait stands on: the look's own colour, lit from the top left."""
    w, h = size
    img = kit.blank(w, h)
    colour = LOOKS[who]["backdrop"]
    disc = kit.mask((w, h), kit.ellipse((0, 0, w, h)))
    kit.paint_body(img, kit.gradient(w, h, lighter(colour, 1.12, 10), darker(colour, 0.85)), disc)
    return img


def ring(size):
    """A golden ring round a portrait, its middle empty, without its shadow."""
    s = size
    img = kit.blank(s, s)
    outer = kit.mask((s, s), kit.ellipse((s * 0.03, s * 0.03, s * 0.97, s * 0.97)))
    inner = kit.mask((s, s), kit.ellipse((s * 0.115, s * 0.115, s * 0.885, s * 0.885)))
    kit.over(img, kit.GOLD_RIM, np.clip(outer - inner, 0, 1))
    gold = np.clip(kit.mask((s, s), kit.ellipse((s * 0.05, s * 0.05, s * 0.95, s * 0.95))) -
                   kit.mask((s, s), kit.ellipse((s * 0.1, s * 0.1, s * 0.9, s * 0.9))), 0, 1)
    kit.paint_body(img, kit.gradient(s, s, (255, 226, 130), (196, 128, 34)), gold)
    kit.gloss(img, gold, 0.3, 0.4)
    # A soft shade inside the ring, where it overhangs the picture.
    shade = np.clip(kit.mask((s, s), kit.ellipse((s * 0.1, s * 0.1, s * 0.9, s * 0.9))) -
                    kit.mask((s, s), kit.ellipse((s * 0.125, s * 0.14, s * 0.9, s * 0.9)), blur=s * 0.01), 0, 1)
    kit.over(img, (40, 24, 10), shade * 0.35)
    return img


RING_INNER = 0.385


def portrait_frame(who, size, shadow=True):
    """A portrait without its figure: the shadow, the character's round ground, the golden ring."""
    img = kit.blank(size, size)
    c, r = size / 2, RING_INNER * size
    if shadow:
        outer = kit.mask((size, size), kit.ellipse((size * 0.03, size * 0.03, size * 0.97, size * 0.97)))
        kit.drop_shadow(img, outer, offset=(max(1, size // 44), max(1, size // 30)), blur=max(1, size // 36),
                        strength=0.5)
    d = int(round(2 * r + 4))
    x0 = int(round(c - d / 2))
    ground = kit.blank(size, size)
    ground[x0:x0 + d, x0:x0 + d] = backdrop(who, (d, d))
    img = ground + img * (1 - ground[..., 3:])
    band = ring(size)
    return band + img * (1 - band[..., 3:])


def portrait_figure(who, size):
    """The figure a portrait's ring holds: head and shoulders cut to the ring's inner edge."""
    return figure(who, (size, size), "head", circle=RING_INNER * size)


def portrait(who, size, shadow=True):
    """The character's medallion: the round ground, the head and shoulders, the golden ring; the
    same at every size, in every picture that shows the character on a ring."""
    frame = portrait_frame(who, size, shadow)
    pic = portrait_figure(who, size)
    return pic + frame * (1 - pic[..., 3:])


def as_image(img):
    """A figure as a straight-alpha Pillow image, for the tools that draw with Pillow."""
    return kit.to_image(img)
