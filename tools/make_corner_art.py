#!/usr/bin/python3
"""Draws the grown-ups' corner's pictures into content/sprites: the menu's corner button (a grown-up
and a child), the minus and plus buttons, the erase key, and the erase key's and letter board's plates,
in the style of the menu's small buttons (tools/make_menu_art.py). Needs Debian's python3-pil; the same
bytes on every run. Run after changing a drawing:  tools/make_corner_art.py
"""
from pathlib import Path

from PIL import Image, ImageDraw

from art_kit import save

WHITE = (255, 255, 255, 255)


def icon(name, colour, draw):
    img = Image.new("RGBA", (200, 200), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse([8, 8, 192, 192], fill=colour + (255,), outline=WHITE, width=10)
    draw(d)
    save(img, name)


def grown_up_and_child(d):
    d.ellipse([58, 42, 92, 76], fill=WHITE)                # the grown-up's head
    d.rounded_rectangle([50, 82, 100, 150], 18, fill=WHITE)
    d.ellipse([114, 78, 140, 104], fill=WHITE)             # the child's
    d.rounded_rectangle([108, 108, 146, 150], 14, fill=WHITE)


def plate(name, w, h, fill, outline):
    img = Image.new("RGBA", (w * 4, h * 4), (0, 0, 0, 0))
    ImageDraw.Draw(img).rounded_rectangle([0, 0, w * 4 - 1, h * 4 - 1], radius=min(w, h), fill=fill, outline=outline,
                                          width=12)
    save(img.resize((w, h), Image.LANCZOS), name)


if __name__ == "__main__":
    icon("menu_btn_grownups", (120, 150, 200), grown_up_and_child)
    icon("corner_minus", (90, 170, 240), lambda d: d.line([(60, 100), (140, 100)], fill=WHITE, width=24))
    icon("corner_plus", (90, 170, 240), lambda d: (d.line([(60, 100), (140, 100)], fill=WHITE, width=24),
                                                  d.line([(100, 60), (100, 140)], fill=WHITE, width=24)))
    icon("corner_erase", (240, 150, 110), lambda d: d.polygon([(48, 100), (85, 62), (152, 62), (152, 138), (85, 138)],
                                                            fill=WHITE))
    plate("corner_plate", 120, 80, (255, 255, 255, 255), (190, 200, 225, 255))
