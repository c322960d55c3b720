#!/usr/bin/env python3
"""Draws the custom mouse cursors (an arrow and a pointing hand, 32 x 32 each, side by side) as
data/cursors/cursors.png. Lit from the top left like every piece of the game's art: a white body
shading to a cool grey, a dark rim and a soft shadow below right. Deterministic; run it again after
changing a shape. Needs python3-pil and python3-numpy (tools/install-art-deps)."""
import os

import numpy as np
from PIL import Image, ImageChops, ImageDraw, ImageFilter

SIZE = 32
SCALE = 4  # drawn larger, then reduced, for clean edges
RIM = (30, 42, 58, 255)
TOP = np.array([255, 255, 255], dtype=np.float32)
BOTTOM = np.array([196, 210, 228], dtype=np.float32)

# Outlines in cursor pixels; the hot spot of each (where it points) is given in z_engine.lua.
ARROW = [(1, 1), (1, 24), (7, 19), (11, 28), (15, 26), (11, 17.5), (19, 17.5)]
HAND = [
    (11, 2.5), (13, 1.5), (15, 2.5), (15, 12),  # index finger
    (16, 10.5), (18.5, 11), (19, 13),  # middle knuckle
    (20, 12), (22.5, 12.5), (23, 14.5),  # ring knuckle
    (24, 13.5), (26, 14), (27, 16), (27, 22), (24, 28.5), (13, 28.5),  # little finger, heel
    (10, 25), (5, 18.5), (5, 16.5), (7, 15.5), (11, 18),  # thumb
]


def shape_mask(points):
    big = SIZE * SCALE
    mask = Image.new("L", (big, big), 0)
    ImageDraw.Draw(mask).polygon([(x * SCALE, y * SCALE) for x, y in points], fill=255)
    return mask


def draw(points):
    big = SIZE * SCALE
    mask = shape_mask(points)
    inner = mask.filter(ImageFilter.MinFilter(2 * SCALE - 1))  # rim about 1 px wide
    # Body: a vertical gradient from the light side.
    t = np.linspace(0.0, 1.0, big, dtype=np.float32)[:, None, None]
    body = (TOP * (1 - t) + BOTTOM * t).repeat(big, axis=1)
    layer = np.zeros((big, big, 4), dtype=np.float32)
    layer[..., :3] = body
    layer[..., 3] = 255
    body_img = Image.fromarray(layer.astype(np.uint8), "RGBA")
    rim_img = Image.new("RGBA", (big, big), RIM)
    shape = Image.composite(body_img, rim_img, inner)
    shape.putalpha(mask)
    # Shadow: the silhouette, blurred, below right.
    shadow_alpha = ImageChops.offset(mask, SCALE * 2, SCALE * 2).filter(ImageFilter.GaussianBlur(SCALE * 1.2))
    shadow = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    shadow.putalpha(shadow_alpha.point(lambda a: a * 90 // 255))
    out = Image.alpha_composite(shadow, shape)
    # Reduce with premultiplied alpha, so that edges get no dark fringe.
    return out.convert("RGBa").resize((SIZE, SIZE), Image.LANCZOS).convert("RGBA")


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "cursors")
    os.makedirs(root, exist_ok=True)
    sheet = Image.new("RGBA", (SIZE * 2, SIZE), (0, 0, 0, 0))
    sheet.paste(draw(ARROW), (0, 0))
    sheet.paste(draw(HAND), (SIZE, 0))
    sheet.save(os.path.join(root, "cursors.png"), optimize=True)


if __name__ == "__main__":
    main()
