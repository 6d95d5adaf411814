#!/usr/bin/python3
"""Draws the grown-up checks' pictures into content/sprites: the 24 pictures of the picture check
(kidslock_pic_00 ... kidslock_pic_23: eight meals, eight fruits, eight sweets, in the order of their
names in content/tables/kidslock.csv), the hold bar and the answer button.

The pictures come from the illustration set (tools/illustrations.py); the bar and buttons are drawn at
four times their size and scaled down, so edges are smooth. Needs Debian's python3-pil; the same bytes
on every run. Run after changing a drawing:  tools/make_kidslock_art.py
"""
import illustrations
from art_kit import WHITE, canvas, save

SIZE = 256
S = 4  # drawing scale

# The pictures from the illustration set, in the order of their names in tools/make_kidslock.py.
PICTURES = ["sandwich", "doughnut", "hot-dog", "hamburger", "pizza", "poultry-leg", "cooking", "spaghetti",
            "strawberry", "lemon", "cherries", "kiwi-fruit", "red-apple", "banana", "watermelon", "pineapple",
            "custard", "cookie", "lollipop", "chocolate-bar", "beverage-box", "soft-ice-cream", "cupcake",
            "shortcake"]


def pictures():
    for i, name in enumerate(PICTURES):
        img = canvas(SIZE, SIZE)[0]
        img.alpha_composite(illustrations.picture(name, SIZE - 32), (16, 16))
        save(img, f"kidslock_pic_{i:02}")


def small(w, h, paint):
    img, d = canvas(w * S, h * S)
    paint(d, w * S, h * S)
    save(img, paint.__name__, size=(w, h))


def kidslock_bar_back(d, w, h):
    d.rounded_rectangle([0, 0, w - 1, h - 1], radius=h // 2, fill=(235, 230, 245, 255), outline=(150, 140, 180, 255),
                        width=3 * S)


def kidslock_bar_fill(d, w, h):
    d.rounded_rectangle([0, 0, w - 1, h - 1], radius=h // 2, fill=(120, 200, 110, 255))


def kidslock_slot(d, w, h):
    d.rounded_rectangle([0, 0, w - 1, h - 1], radius=w // 8, fill=WHITE, outline=(200, 190, 225, 255),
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
