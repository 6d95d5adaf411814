#!/usr/bin/python3
"""Draws the desktop icon of the installed game into packaging/icons, one PNG per hicolor size.

Needs Debian's python3-pil; the font is the game's own (content/fonts). The icons are committed; run
this again after changing the drawing:  tools/make_package_art.py
The icon is drawn once large and scaled down, so every size is the same picture.
"""
from PIL import Image, ImageDraw

from art_kit import ROOT, WHITE, canvas, font, save

OUT = ROOT / "packaging" / "icons"
SIZES = (16, 24, 32, 48, 64, 128, 256, 512)
MASTER = 1024


def master():
    img, d = canvas(MASTER, MASTER)
    # The logo's sky, a green hill, and the first syllable of the alphabet's name.
    inset, radius = 40, 200
    d.rounded_rectangle([inset, inset, MASTER - inset, MASTER - inset], radius, fill=(150, 210, 255, 255))
    hill = Image.new("L", (MASTER, MASTER), 0)
    ImageDraw.Draw(hill).ellipse([-260, 700, MASTER + 260, 1500], fill=255)
    clip = Image.new("L", (MASTER, MASTER), 0)
    ImageDraw.Draw(clip).rounded_rectangle([inset, inset, MASTER - inset, MASTER - inset], radius, fill=255)
    green = Image.new("RGBA", (MASTER, MASTER), (120, 190, 105, 255))
    img.paste(green, (0, 0), Image.composite(hill, Image.new("L", hill.size, 0), clip))
    f = font(620)
    box = d.textbbox((0, 0), "한", font=f)
    x = (MASTER - (box[2] - box[0])) / 2 - box[0]
    y = (MASTER - (box[3] - box[1])) / 2 - box[1] - 30
    d.text((x + 14, y + 18), "한", font=f, fill=(40, 90, 170, 120))
    d.text((x, y), "한", font=f, fill=WHITE)
    return img


def main():
    big = master()
    for size in SIZES:
        save(big, f"hangul-play-{size}", OUT, (size, size))


if __name__ == "__main__":
    main()
