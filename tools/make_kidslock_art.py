#!/usr/bin/python3
"""Draws the grown-up checks' pictures into content/sprites: the 24 pictures of the picture check
(kidslock_pic_00 ... kidslock_pic_23: eight meals, eight fruits, eight sweets, in the order of their
names in content/tables/kidslock.csv), the hold bar and the answer button.

Needs Debian's python3-pil. Drawn at four times the size and scaled down, so edges are smooth; the
same bytes on every run. Run after changing a drawing:  tools/make_kidslock_art.py
"""
import math
from pathlib import Path

from PIL import Image, ImageDraw

ROOT = Path(__file__).resolve().parent.parent
OUT = ROOT / "content" / "sprites"
SIZE = 256
S = 4  # drawing scale
INK = (90, 60, 50, 255)

def canvas():
    img = Image.new("RGBA", (SIZE * S, SIZE * S), (0, 0, 0, 0))
    return img, ImageDraw.Draw(img)


def P(*xy):
    return [v * S for v in xy]


def ell(d, box, fill, outline=INK, width=5):
    d.ellipse(P(*box), fill=fill, outline=outline, width=width * S)


def poly(d, pts, fill, outline=INK, width=5):
    d.polygon([(x * S, y * S) for x, y in pts], fill=fill)
    if outline:
        d.line([(x * S, y * S) for x, y in pts + [pts[0]]], fill=outline, width=width * S, joint="curve")


def rrect(d, box, r, fill, outline=INK, width=5):
    d.rounded_rectangle(P(*box), radius=r * S, fill=fill, outline=outline, width=width * S)


def line(d, pts, fill=INK, width=5):
    d.line([(x * S, y * S) for x, y in pts], fill=fill, width=width * S, joint="curve")


def dots(d, pts, r, fill):
    for x, y in pts:
        d.ellipse(P(x - r, y - r, x + r, y + r), fill=fill)


def leaf(d, cx, cy, w, h, angle=0, fill=(90, 170, 70, 255)):
    pts = []
    for i in range(24):
        t = 2 * math.pi * i / 24
        x, y = w / 2 * math.cos(t), h / 2 * math.sin(t) * (1 - 0.3 * math.cos(t))
        a = math.radians(angle)
        pts.append((cx + x * math.cos(a) - y * math.sin(a), cy + x * math.sin(a) + y * math.cos(a)))
    poly(d, pts, fill, width=4)


def star_pts(cx, cy, r1, r2, n=5, turn=-90):
    return [(cx + (r1 if i % 2 == 0 else r2) * math.cos(math.radians(turn + i * 180 / n)),
             cy + (r1 if i % 2 == 0 else r2) * math.sin(math.radians(turn + i * 180 / n))) for i in range(2 * n)]


# ---------------------------------------------------------------- meals

def sandwich(d):
    poly(d, [(30, 180), (226, 180), (128, 60)], (240, 205, 140, 255))
    poly(d, [(40, 172), (216, 172), (128, 82)], (255, 236, 190, 255), outline=None)
    line(d, [(50, 160), (90, 145), (128, 160), (166, 145), (206, 160)], (110, 190, 80, 255), 10)
    line(d, [(60, 150), (196, 150)], (230, 90, 80, 255), 8)
    rrect(d, (26, 176, 230, 204), 8, (230, 180, 110, 255))


def doughnut(d):
    ell(d, (36, 48, 220, 212), (220, 160, 100, 255))
    ell(d, (48, 58, 208, 196), (240, 130, 170, 255), outline=None)
    ell(d, (100, 102, 156, 158), (0, 0, 0, 0), width=5)
    d.ellipse(P(104, 106, 152, 154), fill=(0, 0, 0, 0))
    for i, c in enumerate([(255, 255, 255, 255), (120, 200, 255, 255), (255, 230, 90, 255)] * 4):
        a = i * 30
        x, y = 128 + 64 * math.cos(math.radians(a)), 128 + 56 * math.sin(math.radians(a))
        line(d, [(x - 6, y - 3), (x + 6, y + 3)], c, 6)


def cereal(d):
    poly(d, [(30, 120), (226, 120), (196, 210), (60, 210)], (120, 170, 230, 255))
    ell(d, (30, 100, 226, 140), (250, 250, 245, 255))
    for x, y in [(70, 112), (100, 106), (130, 116), (160, 106), (190, 114), (115, 124), (150, 126)]:
        ell(d, (x - 13, y - 11, x + 13, y + 11), (230, 170, 70, 255), width=3)
    line(d, [(180, 40), (150, 110)], (180, 180, 190, 255), 12)
    ell(d, (168, 26, 200, 56), (200, 200, 210, 255), width=3)


def hamburger(d):
    d.chord(P(40, 50, 216, 170), 180, 360, fill=(235, 170, 90, 255), outline=INK, width=5 * S)
    dots(d, [(90, 80), (128, 70), (166, 82), (110, 96), (148, 98)], 4, (255, 245, 210, 255))
    line(d, [(40, 118), (70, 132), (100, 118), (130, 132), (160, 118), (190, 132), (216, 118)], (110, 190, 80, 255), 12)
    rrect(d, (44, 130, 212, 156), 12, (140, 80, 50, 255))
    line(d, [(46, 160), (210, 160)], (255, 210, 60, 255), 10)
    rrect(d, (40, 164, 216, 204), 16, (235, 170, 90, 255))


def pizza(d):
    poly(d, [(128, 220), (40, 60), (216, 60)], (255, 210, 100, 255))
    d.pieslice(P(40, 38, 216, 82), 180, 360, fill=(225, 160, 80, 255))
    rrect(d, (36, 46, 220, 74), 14, (215, 150, 75, 255))
    dots(d, [(100, 100), (150, 110), (125, 150), (110, 125)], 13, (215, 70, 60, 255))
    dots(d, [(160, 90), (92, 132), (140, 180)], 5, (90, 160, 70, 255))


def chicken(d):
    # A fried drumstick: a crumbed teardrop of meat narrowing into the bone.
    pts = []
    for i in range(40):
        t = 2 * math.pi * i / 40
        r = 62 * (1 - 0.45 * max(0.0, math.cos(t)) ** 3)
        pts.append((112 + r * math.cos(t) * 1.15, 112 + r * math.sin(t) * 0.95))
    rot = [(128 + (x - 128) * math.cos(0.7) - (y - 128) * math.sin(0.7),
            128 + (x - 128) * math.sin(0.7) + (y - 128) * math.cos(0.7)) for x, y in pts]
    line(d, [(150, 150), (196, 196)], INK, 22)
    line(d, [(150, 150), (196, 196)], (250, 245, 230, 255), 12)
    ell(d, (184, 178, 212, 206), (250, 245, 230, 255), width=4)
    ell(d, (196, 190, 224, 218), (250, 245, 230, 255), width=4)
    poly(d, rot, (205, 130, 50, 255))
    dots(d, [(84, 92), (110, 80), (100, 118), (130, 106), (74, 124), (120, 140), (140, 80)], 6, (235, 175, 90, 255))


def ham_and_eggs(d):
    ell(d, (20, 60, 236, 210), (250, 250, 250, 255), outline=(150, 150, 160, 255))
    poly(d, [(50, 150), (110, 110), (150, 140), (120, 190), (60, 186)], (240, 140, 150, 255), width=4)
    ell(d, (120, 80, 210, 160), (255, 255, 255, 255), width=4)
    ell(d, (148, 102, 182, 136), (255, 200, 40, 255), width=3)


def spaghetti(d):
    ell(d, (20, 110, 236, 210), (250, 250, 250, 255), outline=(150, 150, 160, 255))
    for i in range(7):
        y = 110 + i * 9
        line(d, [(60, y + 20), (90, y), (120, y + 16), (150, y - 2), (180, y + 14), (200, y + 2)], (250, 215, 120, 255), 6)
    ell(d, (90, 80, 170, 130), (215, 70, 60, 255))
    dots(d, [(110, 96), (145, 104)], 6, (150, 40, 40, 255))


# ---------------------------------------------------------------- fruits

def strawberry(d):
    poly(d, [(60, 90), (196, 90), (180, 150), (128, 220), (76, 150)], (230, 50, 60, 255))
    dots(d, [(90, 110), (128, 110), (166, 110), (108, 140), (148, 140), (128, 170), (100, 168), (156, 168)], 4,
         (255, 230, 120, 255))
    poly(d, star_pts(128, 84, 44, 16, 5, 90), (80, 170, 70, 255), width=4)


def lemon(d):
    ell(d, (36, 70, 220, 190), (255, 225, 60, 255))
    ell(d, (24, 116, 50, 144), (255, 225, 60, 255), width=4)
    ell(d, (206, 116, 232, 144), (255, 225, 60, 255), width=4)
    line(d, [(80, 100), (110, 92)], (255, 250, 200, 255), 8)


def cherry(d):
    line(d, [(90, 160), (140, 50), (180, 150)], (110, 150, 60, 255), 7)
    leaf(d, 160, 56, 50, 26, -20)
    ell(d, (40, 130, 120, 210), (210, 30, 50, 255))
    ell(d, (140, 126, 220, 206), (210, 30, 50, 255))
    dots(d, [(66, 154), (166, 150)], 8, (255, 180, 190, 255))


def kiwi(d):
    ell(d, (24, 40, 232, 216), (150, 110, 60, 255))
    ell(d, (40, 56, 216, 200), (140, 200, 60, 255), outline=None)
    ell(d, (104, 108, 152, 148), (240, 250, 200, 255), outline=None)
    for i in range(14):
        a = math.radians(i * 360 / 14)
        dots(d, [(128 + 50 * math.cos(a), 128 + 42 * math.sin(a))], 4, (40, 30, 20, 255))


def apple(d):
    d.chord(P(34, 60, 134, 212), 90, 270, fill=(220, 40, 40, 255))
    d.chord(P(122, 60, 222, 212), 270, 90, fill=(220, 40, 40, 255))
    d.rectangle(P(82, 62, 174, 210), fill=(220, 40, 40, 255))
    d.rounded_rectangle(P(34, 60, 222, 212), radius=60 * S, outline=INK, width=5 * S)
    line(d, [(128, 70), (136, 34)], (120, 80, 40, 255), 8)
    leaf(d, 160, 44, 44, 22, -25)
    dots(d, [(80, 100)], 10, (255, 170, 170, 255))


def banana(d):
    outer = [(128 + 110 * math.cos(math.radians(a)), 40 + 150 * math.sin(math.radians(a))) for a in range(20, 161, 10)]
    inner = [(128 + 90 * math.cos(math.radians(a)), 20 + 120 * math.sin(math.radians(a))) for a in range(160, 19, -10)]
    poly(d, outer + inner, (255, 220, 60, 255))
    line(d, [outer[0], (236, 70)], (120, 90, 40, 255), 8)
    dots(d, [outer[-1]], 6, (90, 60, 30, 255))


def watermelon(d):
    d.pieslice(P(20, -10, 236, 206), 0, 180, fill=(60, 150, 60, 255), outline=INK, width=5 * S)
    d.pieslice(P(34, 4, 222, 192), 0, 180, fill=(250, 250, 220, 255))
    d.pieslice(P(44, 14, 212, 182), 0, 180, fill=(240, 70, 80, 255))
    dots(d, [(90, 120), (128, 140), (166, 120), (110, 160), (146, 160), (128, 112)], 5, (40, 30, 30, 255))


def pineapple(d):
    for a, h in [(-30, 70), (0, 84), (30, 70)]:
        leaf(d, 128 + a * 0.8, 70 - h / 3, 26, h, a, (70, 160, 60, 255))
    ell(d, (66, 80, 190, 226), (240, 180, 50, 255))
    # The criss-cross is drawn apart and kept inside the fruit's outline.
    hatch = Image.new("RGBA", (SIZE * S, SIZE * S), (0, 0, 0, 0))
    h = ImageDraw.Draw(hatch)
    for i in range(-4, 5):
        line(h, [(96 + i * 20, 80), (156 + i * 20, 226)], (190, 120, 30, 255), 3)
        line(h, [(160 + i * 20, 80), (100 + i * 20, 226)], (190, 120, 30, 255), 3)
    mask = Image.new("L", (SIZE * S, SIZE * S), 0)
    ImageDraw.Draw(mask).ellipse(P(66, 80, 190, 226), fill=255)
    d._image.paste(hatch, (0, 0), Image.composite(hatch, Image.new("RGBA", hatch.size), mask).getchannel("A"))
    d.ellipse(P(66, 80, 190, 226), outline=INK, width=5 * S)


# ---------------------------------------------------------------- sweets

def macaron(d):
    ell(d, (40, 70, 216, 128), (250, 170, 200, 255))
    rrect(d, (50, 118, 206, 146), 10, (255, 250, 240, 255), width=4)
    ell(d, (40, 136, 216, 194), (250, 170, 200, 255))


def cookie(d):
    ell(d, (36, 40, 220, 224), (220, 170, 100, 255))
    for x, y in [(90, 90), (150, 80), (120, 130), (80, 160), (160, 150), (130, 190)]:
        poly(d, [(x - 9, y - 6), (x + 8, y - 9), (x + 10, y + 7), (x - 6, y + 10)], (100, 60, 40, 255), outline=None)


def lollipop(d):
    rrect(d, (122, 150, 134, 236), 5, (250, 250, 250, 255), width=3)
    ell(d, (48, 24, 208, 184), (255, 120, 160, 255))
    for r, c in [(60, (255, 255, 255, 255)), (40, (120, 200, 255, 255)), (20, (255, 255, 255, 255))]:
        d.arc(P(128 - r, 104 - r, 128 + r, 104 + r), 0, 270, fill=c, width=8 * S)


def chocolate(d):
    rrect(d, (50, 30, 206, 226), 10, (120, 70, 40, 255))
    for i in range(3):
        for j in range(4):
            rrect(d, (62 + i * 48, 42 + j * 46, 100 + i * 48, 80 + j * 46), 5, (140, 85, 50, 255), width=3)
    poly(d, [(46, 150), (210, 130), (210, 230), (46, 230)], (200, 40, 60, 255))
    line(d, [(46, 150), (210, 130)], (230, 200, 80, 255), 6)


def orange_juice(d):
    poly(d, [(70, 60), (186, 60), (172, 226), (84, 226)], (255, 255, 255, 150), outline=INK)
    poly(d, [(76, 100), (180, 100), (172, 220), (84, 220)], (255, 160, 30, 255), outline=None)
    line(d, [(150, 20), (140, 140)], (90, 200, 230, 255), 10)
    ell(d, (150, 40, 220, 110), (255, 170, 40, 255), width=4)
    line(d, [(185, 45), (185, 105)], (255, 230, 170, 255), 3)
    line(d, [(155, 75), (215, 75)], (255, 230, 170, 255), 3)


def ice_cream(d):
    poly(d, [(80, 130), (176, 130), (128, 236)], (230, 180, 110, 255))
    line(d, [(96, 150), (150, 200)], (200, 140, 80, 255), 3)
    line(d, [(160, 150), (110, 200)], (200, 140, 80, 255), 3)
    ell(d, (70, 70, 186, 150), (255, 200, 220, 255))
    ell(d, (82, 24, 174, 104), (250, 245, 225, 255))
    dots(d, [(128, 22)], 12, (220, 30, 50, 255))


def muffin(d):
    poly(d, [(62, 130), (194, 130), (176, 220), (80, 220)], (120, 180, 230, 255))
    for i in range(6):
        line(d, [(78 + i * 20, 136), (88 + i * 16, 216)], (90, 140, 200, 255), 3)
    ell(d, (46, 50, 210, 150), (150, 90, 50, 255))
    dots(d, [(100, 90), (140, 80), (160, 110), (110, 120), (128, 100)], 6, (60, 30, 20, 255))


def cake(d):
    rrect(d, (40, 110, 216, 220), 12, (255, 230, 200, 255))
    rrect(d, (40, 100, 216, 132), 12, (255, 150, 180, 255))
    line(d, [(44, 170), (212, 170)], (240, 120, 150, 255), 8)
    for x in (90, 128, 166):
        rrect(d, (x - 6, 56, x + 6, 100), 3, (120, 190, 255, 255), width=3)
        poly(d, [(x, 30), (x + 8, 46), (x, 56), (x - 8, 46)], (255, 200, 40, 255), width=3)


PICTURES = [sandwich, doughnut, cereal, hamburger, pizza, chicken, ham_and_eggs, spaghetti,
            strawberry, lemon, cherry, kiwi, apple, banana, watermelon, pineapple,
            macaron, cookie, lollipop, chocolate, orange_juice, ice_cream, muffin, cake]


def save(img, name):
    OUT.mkdir(parents=True, exist_ok=True)
    img.save(OUT / f"{name}.png", optimize=True)


def pictures():
    for i, draw in enumerate(PICTURES):
        img, d = canvas()
        draw(d)
        save(img.resize((SIZE, SIZE), Image.LANCZOS), f"kidslock_pic_{i:02}")


def small(w, h, paint):
    img = Image.new("RGBA", (w * S, h * S), (0, 0, 0, 0))
    paint(ImageDraw.Draw(img), w * S, h * S)
    save(img.resize((w, h), Image.LANCZOS), paint.__name__)


def kidslock_bar_back(d, w, h):
    d.rounded_rectangle([0, 0, w - 1, h - 1], radius=h // 2, fill=(235, 230, 245, 255), outline=(150, 140, 180, 255),
                        width=3 * S)


def kidslock_bar_fill(d, w, h):
    d.rounded_rectangle([0, 0, w - 1, h - 1], radius=h // 2, fill=(120, 200, 110, 255))


def kidslock_slot(d, w, h):
    d.rounded_rectangle([0, 0, w - 1, h - 1], radius=w // 8, fill=(255, 255, 255, 255), outline=(200, 190, 225, 255),
                        width=4 * S)


def kidslock_answer(d, w, h):
    d.rounded_rectangle([0, 0, w - 1, h - 1], radius=h // 4, fill=(120, 170, 240, 255), outline=(80, 120, 200, 255),
                        width=4 * S)


if __name__ == "__main__":
    pictures()
    small(400, 40, kidslock_bar_back)
    small(400, 40, kidslock_bar_fill)
    small(160, 160, kidslock_slot)
    small(200, 110, kidslock_answer)
