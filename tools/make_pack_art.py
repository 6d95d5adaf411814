#!/usr/bin/python3
"""Draws the content packs' pictures into their sources (content/packs/NAME/sprites), then
tools/make_packs.py builds the packs.

  Final_Consonant_00 (the words are tools/final_consonant_words.py's):
  fc_card_ID    the picture card of each example word: the thing itself on a rounded card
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
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

import final_consonant_words

ROOT = Path(__file__).resolve().parent.parent
PACKS = ROOT / "content" / "packs"
FONT_HANGUL = str(ROOT / "content" / "fonts" / "NanumSquareRoundB.ttf")
FONT_LATIN = str(ROOT / "content" / "fonts" / "DejaVuSans-Bold.ttf")
FC = "Final_Consonant_00"
INK = (70, 60, 80, 255)


def save(img, pack, name, size):
    out = PACKS / pack / "sprites" / f"{name}.png"
    out.parent.mkdir(parents=True, exist_ok=True)
    img.resize(size, Image.LANCZOS).save(out, optimize=False)


# ------------------------------------------------------------------ final-consonant pictures
# Each drawing gets a 960 x 960 canvas with the card already on it; (c) is the centre.

def star_points(cx, cy, r_out, r_in, n=5, turn=-90):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def draw_watermelon(d):
    d.pieslice((130, 180, 830, 880), 180, 360, fill=(60, 150, 70), outline=INK, width=10)
    d.pieslice((175, 225, 785, 835), 180, 360, fill=(240, 250, 230))
    d.pieslice((200, 250, 760, 810), 180, 360, fill=(235, 70, 80))
    d.line((130, 530, 830, 530), fill=INK, width=10)
    for x, y in [(330, 420), (420, 360), (540, 360), (630, 420), (480, 450), (380, 480), (580, 480)]:
        d.ellipse((x - 14, y - 22, x + 14, y + 22), fill=(40, 30, 30))


def draw_book(d):
    d.polygon([(160, 300), (480, 360), (480, 760), (160, 700)], fill=(90, 160, 230), outline=INK)
    d.polygon([(800, 300), (480, 360), (480, 760), (800, 700)], fill=(120, 190, 245), outline=INK)
    for k in range(4):
        y = 420 + k * 70
        d.line((210, y - 20 + k * 3, 430, y + 20), fill=(255, 255, 255), width=12)
        d.line((530, y + 20, 750, y - 20 + k * 3), fill=(255, 255, 255), width=12)
    d.line((480, 360, 480, 760), fill=INK, width=10)


def draw_drum(d):
    d.rectangle((230, 400, 730, 700), fill=(225, 70, 70), outline=INK, width=10)
    d.ellipse((230, 320, 730, 480), fill=(250, 235, 200), outline=INK, width=10)
    d.ellipse((230, 620, 730, 780), fill=(225, 70, 70), outline=INK, width=10)
    d.rectangle((240, 400, 720, 700), fill=(225, 70, 70))
    for x in range(280, 720, 80):
        d.line((x, 470, x + 40, 690), fill=(250, 210, 80), width=10)
    d.line((560, 260, 760, 120), fill=(150, 100, 60), width=22)
    d.ellipse((740, 90, 800, 150), fill=(250, 235, 200), outline=INK, width=6)


def draw_umbrella(d):
    d.pieslice((140, 200, 820, 760), 180, 360, fill=(240, 90, 120), outline=INK, width=10)
    for x0 in (140, 310, 480, 650):
        d.arc((x0, 420, x0 + 170, 560), 180, 360, fill=INK, width=10)
    d.line((480, 200, 480, 760), fill=INK, width=14)
    d.arc((480, 700, 600, 820), 0, 180, fill=INK, width=14)
    for x, y in [(230, 120), (700, 110), (820, 260)]:
        d.ellipse((x - 16, y - 26, x + 16, y + 26), fill=(110, 170, 240))


def draw_mountain(d):
    d.polygon([(100, 780), (380, 300), (660, 780)], fill=(90, 170, 100), outline=INK)
    d.polygon([(380, 780), (620, 380), (860, 780)], fill=(70, 145, 85), outline=INK)
    d.polygon([(300, 437), (380, 300), (460, 437), (420, 410), (380, 450), (340, 410)], fill=(255, 255, 255))
    d.ellipse((690, 150, 820, 280), fill=(255, 205, 80))


def draw_snow(d):
    for cx, cy, r in [(480, 480, 260), (210, 220, 80), (760, 260, 90), (230, 760, 70), (760, 740, 80)]:
        for k in range(6):
            a = math.radians(k * 60)
            x, y = cx + r * math.cos(a), cy + r * math.sin(a)
            d.line((cx, cy, x, y), fill=(110, 170, 230), width=max(8, r // 10))
            for t in (0.55, 0.8):
                bx, by = cx + r * t * math.cos(a), cy + r * t * math.sin(a)
                for side in (-1, 1):
                    b = a + side * math.radians(45)
                    d.line((bx, by, bx + r * 0.22 * math.cos(b), by + r * 0.22 * math.sin(b)), fill=(110, 170, 230),
                           width=max(6, r // 14))
        d.ellipse((cx - r * 0.12, cy - r * 0.12, cx + r * 0.12, cy + r * 0.12), fill=(110, 170, 230))


def draw_moon(d):
    d.ellipse((230, 180, 730, 680), fill=(255, 215, 90), outline=INK, width=10)
    # The card's own colour bites the crescent out of the full moon.
    d.ellipse((400, 110, 900, 610), fill=(255, 251, 240))
    for x, y, r in [(660, 720, 44), (780, 540, 30), (300, 790, 28)]:
        d.polygon(star_points(x, y, r, r * 0.45), fill=(255, 200, 60))


def draw_star(d):
    d.polygon(star_points(480, 500, 360, 150), fill=(255, 205, 60), outline=INK)
    d.ellipse((380, 450, 420, 490), fill=INK)
    d.ellipse((540, 450, 580, 490), fill=INK)
    d.arc((410, 480, 550, 590), 20, 160, fill=INK, width=10)


def draw_tangerine(d):
    d.ellipse((180, 260, 780, 800), fill=(250, 150, 40), outline=INK, width=10)
    d.ellipse((300, 360, 380, 420), fill=(255, 200, 120))
    d.line((480, 270, 500, 190), fill=(110, 80, 40), width=16)
    d.ellipse((490, 150, 680, 250), fill=(80, 160, 70), outline=INK, width=8)


def draw_bear(d):
    brown = (170, 110, 60)
    for x in (250, 710):
        d.ellipse((x - 100, 160, x + 100, 360), fill=brown, outline=INK, width=10)
        d.ellipse((x - 50, 210, x + 50, 310), fill=(230, 180, 140))
    d.ellipse((180, 220, 780, 800), fill=brown, outline=INK, width=10)
    d.ellipse((360, 520, 600, 720), fill=(230, 190, 150))
    d.ellipse((340, 420, 390, 470), fill=INK)
    d.ellipse((570, 420, 620, 470), fill=INK)
    d.ellipse((440, 540, 520, 600), fill=INK)
    d.arc((430, 580, 530, 670), 20, 160, fill=INK, width=8)


def draw_persimmon(d):
    d.ellipse((170, 280, 790, 820), fill=(245, 120, 40), outline=INK, width=10)
    d.polygon([(480, 300), (330, 250), (420, 330), (300, 380), (470, 350), (480, 420), (500, 350), (660, 380),
               (540, 330), (630, 250)], fill=(70, 140, 60), outline=INK)
    d.line((480, 300, 480, 200), fill=(110, 80, 40), width=18)
    d.ellipse((290, 430, 370, 500), fill=(255, 180, 110))


def draw_chestnut(d):
    d.polygon([(480, 170), (760, 520), (720, 740), (240, 740), (200, 520)], fill=(140, 80, 40), outline=INK)
    d.chord((200, 560, 760, 860), 180, 360, fill=(140, 80, 40))
    d.rectangle((210, 640, 750, 760), fill=(230, 200, 150), outline=INK, width=10)
    d.ellipse((330, 330, 420, 420), fill=(190, 120, 70))


def draw_rice(d):
    d.chord((170, 300, 790, 560), 180, 360, fill=(255, 255, 250), outline=INK, width=10)
    for x, y in [(300, 380), (380, 340), (470, 320), (560, 340), (640, 380), (420, 400), (520, 400)]:
        d.ellipse((x - 30, y - 18, x + 30, y + 18), outline=(200, 200, 190), width=5)
    d.chord((170, 200, 790, 840), 0, 180, fill=(90, 150, 220), outline=INK, width=10)
    d.rectangle((390, 800, 570, 850), fill=(70, 120, 190), outline=INK, width=8)
    d.line((640, 150, 470, 420), fill=(160, 110, 60), width=16)
    d.line((700, 170, 520, 430), fill=(160, 110, 60), width=16)


def draw_house(d):
    d.rectangle((240, 440, 720, 800), fill=(250, 225, 170), outline=INK, width=10)
    d.polygon([(170, 460), (480, 180), (790, 460)], fill=(220, 80, 70), outline=INK)
    d.rectangle((420, 600, 540, 800), fill=(150, 100, 60), outline=INK, width=8)
    d.rectangle((290, 510, 380, 600), fill=(150, 210, 250), outline=INK, width=8)
    d.rectangle((580, 510, 670, 600), fill=(150, 210, 250), outline=INK, width=8)


def draw_cup(d):
    d.polygon([(250, 260), (650, 260), (610, 780), (290, 780)], fill=(250, 200, 80), outline=INK)
    d.arc((570, 370, 810, 650), 270, 90, fill=INK, width=40)
    d.arc((580, 380, 800, 640), 270, 90, fill=(250, 200, 80), width=24)
    d.ellipse((250, 230, 650, 300), fill=(255, 240, 200), outline=INK, width=10)
    d.ellipse((330, 420, 420, 510), fill=(255, 255, 255))


def draw_ball(d):
    d.ellipse((190, 190, 770, 770), fill=(255, 255, 255), outline=INK, width=10)
    d.pieslice((190, 190, 770, 770), 200, 260, fill=(230, 70, 70))
    d.pieslice((190, 190, 770, 770), 320, 20, fill=(70, 130, 230))
    d.pieslice((190, 190, 770, 770), 80, 140, fill=(250, 200, 50))
    d.ellipse((190, 190, 770, 770), outline=INK, width=10)


def draw_bread(d):
    d.rounded_rectangle((180, 420, 780, 760), radius=60, fill=(220, 150, 80), outline=INK, width=10)
    d.ellipse((160, 250, 480, 560), fill=(220, 150, 80), outline=INK, width=10)
    d.ellipse((480, 250, 800, 560), fill=(220, 150, 80), outline=INK, width=10)
    d.rectangle((200, 430, 760, 740), fill=(220, 150, 80))
    d.rounded_rectangle((230, 470, 730, 720), radius=50, fill=(250, 225, 170))


def draw_candy(d):
    d.polygon([(180, 360), (330, 480), (180, 600)], fill=(250, 120, 170), outline=INK)
    d.polygon([(780, 360), (630, 480), (780, 600)], fill=(250, 120, 170), outline=INK)
    d.ellipse((310, 330, 650, 630), fill=(250, 120, 170), outline=INK, width=10)
    d.arc((360, 380, 600, 580), 200, 340, fill=(255, 255, 255), width=22)
    d.ellipse((400, 420, 440, 460), fill=(255, 255, 255))


def draw_shirt(d):
    # A child's T-shirt: body, short sleeves, a round neck.
    d.polygon([(330, 220), (190, 300), (130, 470), (250, 520), (290, 430), (290, 780), (670, 780), (670, 430),
               (710, 520), (830, 470), (770, 300), (630, 220)], fill=(110, 190, 240), outline=INK)
    d.line([(330, 220), (190, 300), (130, 470), (250, 520), (290, 430), (290, 780), (670, 780), (670, 430), (710, 520),
            (830, 470), (770, 300), (630, 220)], fill=INK, width=10)
    d.chord((380, 160, 580, 300), 0, 180, fill=(255, 251, 240), outline=INK, width=10)
    d.ellipse((440, 520, 520, 600), fill=(250, 210, 80), outline=INK, width=6)


def draw_flower(d):
    d.line((480, 520, 480, 840), fill=(80, 160, 80), width=26)
    d.ellipse((480, 640, 640, 720), fill=(110, 190, 100), outline=INK, width=8)
    for k in range(6):
        a = math.radians(k * 60)
        x, y = 480 + 140 * math.cos(a), 360 + 140 * math.sin(a)
        d.ellipse((x - 95, y - 95, x + 95, y + 95), fill=(250, 130, 170), outline=INK, width=8)
    d.ellipse((390, 270, 570, 450), fill=(250, 210, 70), outline=INK, width=10)


def draw_brush(d):
    # A paint brush, drawn across the card, with a stroke of paint under its tip.
    wave = [(130 + k * 10, 770 + 40 * math.sin(k * 0.35)) for k in range(19)]
    d.line(wave, fill=(240, 110, 90), width=44, joint="curve")
    d.polygon([(800, 150), (850, 200), (520, 560), (470, 510)], fill=(200, 140, 80), outline=INK)
    d.polygon([(470, 510), (520, 560), (480, 600), (430, 550)], fill=(190, 190, 200), outline=INK)
    d.polygon([(430, 550), (480, 600), (330, 720), (300, 690), (310, 670)], fill=(240, 110, 90), outline=INK)


DRAWINGS = {
    "subak": draw_watermelon, "chaek": draw_book, "buk": draw_drum,
    "usan": draw_umbrella, "san": draw_mountain, "nun": draw_snow,
    "ot": draw_shirt, "kkot": draw_flower, "but": draw_brush,
    "dal": draw_moon, "byeol": draw_star, "gyul": draw_tangerine,
    "gom": draw_bear, "gam": draw_persimmon, "bam": draw_chestnut,
    "bap": draw_rice, "jip": draw_house, "keop": draw_cup,
    "gong": draw_ball, "ppang": draw_bread, "satang": draw_candy,
}


def card(draw):
    img = Image.new("RGBA", (960, 960), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((8, 8, 951, 951), radius=110, fill=(255, 251, 240, 255), outline=(240, 200, 120, 255), width=16)
    draw(d)
    return img


def word(text):
    img = Image.new("RGBA", (1440, 560), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle((8, 8, 1431, 551), radius=200, fill=(255, 255, 255, 235), outline=(250, 200, 90, 255), width=14)
    font = ImageFont.truetype(FONT_HANGUL, 330)
    d.text((720, 290), text, font=font, fill=INK, anchor="mm")
    return img


def title(text, font_file):
    img = Image.new("RGBA", (1280, 200), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    size = 130
    font = ImageFont.truetype(font_file, size)
    while d.textlength(text, font=font) > 1180:
        size -= 4
        font = ImageFont.truetype(font_file, size)
    d.text((640, 104), text, font=font, fill=(255, 250, 220, 255), anchor="mm", stroke_width=8,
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
    img = Image.new("RGBA", (size * 2, size * 2), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.polygon(star_points(size, size * 1.04, size * 0.95, size * 0.42), fill=colour, outline=(200, 140, 30, 255))
    if face:
        draw_star_face(d, size)
    return img.resize((size, size), Image.LANCZOS)


def draw_star_face(d, s):
    d.ellipse((s * 0.78, s * 0.9, s * 0.88, s * 1.0), fill=INK)
    d.ellipse((s * 1.12, s * 0.9, s * 1.22, s * 1.0), fill=INK)
    d.arc((s * 0.85, s * 0.98, s * 1.15, s * 1.2), 20, 160, fill=INK, width=max(3, s // 40))


def burst():
    img = Image.new("RGBA", (1200, 1200), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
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
    img = Image.new("RGBA", (480, 480), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse((12, 20, 468, 476), fill=(40, 30, 80, 90))
    d.ellipse((8, 8, 464, 464), fill=(255, 250, 235, 255), outline=(250, 200, 90, 255), width=18)
    return img


def final_consonant():
    for letter in final_consonant_words.LETTERS:
        for w in letter["words"]:
            save(card(DRAWINGS[w["id"]]), FC, f"fc_card_{w['id']}", (480, 480))
            save(word(w["hangul"]), FC, f"fc_word_{w['id']}", (720, 280))
    for lang, text in final_consonant_words.TITLE.items():
        save(title(text, FONT_LATIN if lang == "vi" else FONT_HANGUL), FC, f"fc_title_{lang}", (640, 100))
    bg = background()
    save(bg, FC, "fc_background", bg.size)
    save(simple_star(320, (255, 215, 70, 255), face=True), FC, "fc_star", (320, 320))
    save(simple_star(64, (255, 245, 190, 255)), FC, "fc_star_small", (64, 64))
    save(burst(), FC, "fc_burst", (600, 600))
    save(plate(), FC, "fc_plate", (240, 240))


if __name__ == "__main__":
    final_consonant()
