#!/usr/bin/python3
"""Draws the content packs' pictures into their sources (content/packs/NAME/sprites), then
tools/make_packs.py builds the packs.

  Final_Consonant_00 (the words are tools/final_consonant_words.py's):
  fc_card_ID    the picture card of each example word: its picture from the illustration set
                (tools/illustrations.py) on a rounded card
  fc_word_ID    the word written out in Hangul on a soft plate (the scene shows it before the card)
  fc_title_ko, fc_title_en, fc_title_vi   the scene's title in each language
  fc_background the night sky behind the letters, wide enough for the widest screens
  fc_star       the big star between presentations; fc_star_small the background stars
  fc_burst      the burst of a tap; fc_plate the round plate under each bottom letter

Drawn at twice their size and scaled down, which smooths the edges. Fixed seed: the same bytes every run.
Needs Debian's python3-pil.  Run:  tools/make_pack_art.py
"""
import math
import random

from PIL import Image, ImageDraw

import final_consonant_words
import illustrations
from art_kit import PACKS, canvas, font, save, star_points

FC = "Final_Consonant_00"
SPRITES = PACKS / FC / "sprites"
INK = (70, 60, 80, 255)


# ------------------------------------------------------------------ final-consonant pictures

def card(picture):
    """The word's picture from the illustration set on the rounded card, drawn at 960 x 960."""
    img, d = canvas(960, 960)
    d.rounded_rectangle((8, 8, 951, 951), radius=110, fill=(255, 251, 240, 255), outline=(240, 200, 120, 255), width=16)
    img.alpha_composite(illustrations.picture(picture, 680), (140, 140))
    return img


def word(text):
    img, d = canvas(1440, 560)
    d.rounded_rectangle((8, 8, 1431, 551), radius=200, fill=(255, 255, 255, 235), outline=(250, 200, 90, 255), width=14)
    d.text((720, 290), text, font=font(330), fill=INK, anchor="mm")
    return img


def title(text, vietnamese):
    img, d = canvas(1280, 200)
    size = 130
    f = font(size, vietnamese)
    while d.textlength(text, font=f) > 1180:
        size -= 4
        f = font(size, vietnamese)
    d.text((640, 104), text, font=f, fill=(255, 250, 220, 255), anchor="mm", stroke_width=8,
           stroke_fill=(80, 60, 130, 255))
    return img


def background():
    w, h = 2640, 1080  # 1100 x 450 canvas units: a 22:9 screen still sees no edge
    img = Image.new("RGBA", (w, h))
    d = ImageDraw.Draw(img)
    for y in range(h):
        t = y / (h - 1)
        d.line((0, y, w, y), fill=(int(40 + 60 * t), int(50 + 50 * t), int(120 + 50 * t), 255))
    rnd = random.Random(7)
    for _ in range(160):
        x, y, r = rnd.randint(0, w), rnd.randint(0, int(h * 0.6)), rnd.choice([2, 2, 3, 4])
        d.ellipse((x - r, y - r, x + r, y + r), fill=(255, 255, 230, rnd.randint(90, 200)))
    d.ellipse((-400, h * 0.72, w * 0.55, h * 1.6), fill=(70, 120, 110, 255))
    d.ellipse((w * 0.4, h * 0.76, w + 400, h * 1.6), fill=(60, 105, 100, 255))
    return img


def simple_star(size, colour, face=False):
    img, d = canvas(size * 2, size * 2)
    d.polygon(star_points(size, size * 1.04, size * 0.95, size * 0.42), fill=colour, outline=(200, 140, 30, 255))
    if face:
        draw_star_face(d, size)
    return img.resize((size, size), Image.LANCZOS)


def draw_star_face(d, s):
    d.ellipse((s * 0.78, s * 0.9, s * 0.88, s * 1.0), fill=INK)
    d.ellipse((s * 1.12, s * 0.9, s * 1.22, s * 1.0), fill=INK)
    d.arc((s * 0.85, s * 0.98, s * 1.15, s * 1.2), 20, 160, fill=INK, width=max(3, s // 40))


def burst():
    img, d = canvas(1200, 1200)
    rnd = random.Random(11)
    for k in range(16):
        a = math.radians(k * 22.5 + rnd.uniform(-6, 6))
        r0, r1 = 260, rnd.randint(480, 580)
        d.line((600 + r0 * math.cos(a), 600 + r0 * math.sin(a), 600 + r1 * math.cos(a), 600 + r1 * math.sin(a)),
               fill=(255, 230, 120, 230), width=26)
        x, y = 600 + (r1 + 30) * math.cos(a), 600 + (r1 + 30) * math.sin(a)
        d.polygon(star_points(x, y, 28, 12), fill=(255, 255, 255, 240))
    return img


def plate():
    img, d = canvas(480, 480)
    d.ellipse((12, 20, 468, 476), fill=(40, 30, 80, 90))
    d.ellipse((8, 8, 464, 464), fill=(255, 250, 235, 255), outline=(250, 200, 90, 255), width=18)
    return img


def final_consonant():
    for letter in final_consonant_words.LETTERS:
        for w in letter["words"]:
            save(card(w["picture"]), f"fc_card_{w['id']}", SPRITES, (480, 480))
            save(word(w["hangul"]), f"fc_word_{w['id']}", SPRITES, (720, 280))
    for lang, text in final_consonant_words.TITLE.items():
        save(title(text, lang == "vi"), f"fc_title_{lang}", SPRITES, (640, 100))
    bg = background()
    save(bg, "fc_background", SPRITES, bg.size)
    save(simple_star(320, (255, 215, 70, 255), face=True), "fc_star", SPRITES, (320, 320))
    save(simple_star(64, (255, 245, 190, 255)), "fc_star_small", SPRITES, (64, 64))
    save(burst(), "fc_burst", SPRITES, (600, 600))
    save(plate(), "fc_plate", SPRITES, (240, 240))


if __name__ == "__main__":
    final_consonant()
