#!/usr/bin/python3
"""Draws the painting textures into content/textures.

  paint_letter  the surface a child paints on: a faint grey letter on a transparent background. The
                letter's alpha stays below one half, so an unpainted surface counts no painted pixels
                and only ink raises the count.
  paint_brush   a soft round brush: opaque in the middle, fading to nothing at its rim. Painters use
                only its alpha.

Needs Debian's python3-pil. The pictures are committed; run this again after changing a drawing:
tools/make_paint_textures.py
"""
from PIL import Image

from art_kit import TEXTURES, canvas, font, save, smoothstep

LETTER_SIZE = 256
LETTER_ALPHA = 100  # of 255: under the painters' 0.5 coverage threshold
BRUSH_SIZE = 32


def letter():
    img, d = canvas(LETTER_SIZE, LETTER_SIZE)
    d.text((LETTER_SIZE / 2, LETTER_SIZE / 2), "ㄱ", font=font(340), anchor="mm", fill=(120, 120, 120, LETTER_ALPHA))
    save(img, "paint_letter", TEXTURES)


def brush():
    img = Image.new("RGBA", (BRUSH_SIZE, BRUSH_SIZE), (255, 255, 255, 0))
    r = BRUSH_SIZE / 2
    for y in range(BRUSH_SIZE):
        for x in range(BRUSH_SIZE):
            dist = ((x + 0.5 - r) ** 2 + (y + 0.5 - r) ** 2) ** 0.5
            img.putpixel((x, y), (255, 255, 255, round(255 * smoothstep(r, r * 0.4, dist))))
    save(img, "paint_brush", TEXTURES)


if __name__ == "__main__":
    letter()
    brush()
