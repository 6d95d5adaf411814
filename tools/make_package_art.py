#!/usr/bin/python3
"""Draws the desktop icon of the installed game into packaging/icons, one PNG per hicolor size.

Needs Debian's python3-pil; the font is the game's own (content/fonts). The icons are committed; run
this again after changing the drawing:  tools/make_package_art.py
The icon is drawn once large and scaled down, so every size is the same picture.
"""
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

ROOT = Path(__file__).resolve().parent.parent
OUT = ROOT / "packaging" / "icons"
FONT = ROOT / "content" / "fonts" / "NanumSquareRoundB.ttf"
SIZES = (16, 24, 32, 48, 64, 128, 256, 512)
MASTER = 1024


def master():
    img = Image.new("RGBA", (MASTER, MASTER), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    # The logo's sky, a green hill, and the first syllable of the alphabet's name.
    inset, radius = 40, 200
    d.rounded_rectangle([inset, inset, MASTER - inset, MASTER - inset], radius, fill=(150, 210, 255, 255))
    hill = Image.new("L", (MASTER, MASTER), 0)
    ImageDraw.Draw(hill).ellipse([-260, 700, MASTER + 260, 1500], fill=255)
    clip = Image.new("L", (MASTER, MASTER), 0)
    ImageDraw.Draw(clip).rounded_rectangle([inset, inset, MASTER - inset, MASTER - inset], radius, fill=255)
    green = Image.new("RGBA", (MASTER, MASTER), (120, 190, 105, 255))
    img.paste(green, (0, 0), Image.composite(hill, Image.new("L", hill.size, 0), clip))
    f = ImageFont.truetype(str(FONT), 620)
    box = d.textbbox((0, 0), "한", font=f)
    x = (MASTER - (box[2] - box[0])) / 2 - box[0]
    y = (MASTER - (box[3] - box[1])) / 2 - box[1] - 30
    d.text((x + 14, y + 18), "한", font=f, fill=(40, 90, 170, 120))
    d.text((x, y), "한", font=f, fill=(255, 255, 255, 255))
    return img


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    big = master()
    for size in SIZES:
        big.resize((size, size), Image.LANCZOS).save(OUT / f"hangul-play-{size}.png", optimize=True)


if __name__ == "__main__":
    main()
