#!/usr/bin/python3
"""Draws the start-up and overlay pictures into content/sprites.

Needs Debian's python3-pil and fonts-nanum (apt-get install python3-pil fonts-nanum). The pictures are
committed; run this again after changing a drawing:  tools/make_shell_art.py
"""
from PIL import Image, ImageDraw

from art_kit import BLUE, GREEN, WHITE, canvas, font, gradient as sky, round_button, save


def logo_background():
    img = sky(1920, 1080, (150, 210, 255), (225, 245, 255))
    d = ImageDraw.Draw(img)
    # Soft green hills and the rails the train arrives on.
    d.ellipse([-300, 700, 1100, 1500], fill=(140, 205, 120, 255))
    d.ellipse([800, 740, 2300, 1600], fill=(120, 190, 105, 255))
    d.rectangle([0, 880, 1920, 900], fill=(150, 110, 80, 255))
    for x in range(0, 1920, 60):
        d.rectangle([x, 900, x + 30, 920], fill=(120, 85, 60, 255))
    for cx, cy, r in [(300, 180, 70), (1500, 140, 90), (1000, 260, 55)]:
        for dx in (-r, 0, r):
            d.ellipse([cx + dx - r, cy - r // 2, cx + dx + r, cy + r], fill=(255, 255, 255, 230))
    save(img, "logo_background")


def title(text, name, colour, vietnamese=False):
    # A title of two lines ("\n") is centred line by line: a long name keeps a shape near the others'.
    f = font(150, vietnamese)
    lines = "\n" in text
    probe = ImageDraw.Draw(Image.new("RGBA", (1, 1)))
    box = [round(v) for v in (probe.multiline_textbbox((0, 0), text, font=f, align="center") if lines
                              else probe.textbbox((0, 0), text, font=f))]
    w, h = box[2] - box[0] + 80, box[3] - box[1] + 80
    img, d = canvas(w, h)
    # A thick white outline keeps the title readable on any background.
    draw = d.multiline_text if lines else d.text
    extra = {"align": "center"} if lines else {}
    draw((40 - box[0], 40 - box[1]), text, font=f, fill=colour, stroke_width=14, stroke_fill=WHITE, **extra)
    save(img, name)


def train():
    img, d = canvas(640, 320)
    d.rounded_rectangle([20, 110, 400, 260], 30, fill=(235, 80, 70, 255))        # engine body
    d.rounded_rectangle([250, 40, 400, 140], 20, fill=(240, 110, 90, 255))       # cabin
    d.rectangle([280, 60, 370, 110], fill=(200, 235, 255, 255))                  # window
    d.rectangle([60, 60, 110, 115], fill=(90, 90, 110, 255))                     # chimney
    d.ellipse([40, 20, 130, 70], fill=(255, 255, 255, 220))                      # puff
    d.rounded_rectangle([420, 130, 620, 260], 25, fill=(255, 200, 60, 255))      # carriage
    d.rectangle([400, 200, 420, 215], fill=(90, 90, 110, 255))                   # coupling
    for cx in (90, 200, 330, 470, 570):
        d.ellipse([cx - 38, 225, cx + 38, 301], fill=(60, 60, 80, 255))
        d.ellipse([cx - 14, 249, cx + 14, 277], fill=(200, 200, 210, 255))
    d.ellipse([470, 150, 570, 200], fill=(255, 255, 255, 255))                   # a smiling face
    d.ellipse([495, 162, 507, 174], fill=(40, 40, 40, 255))
    d.ellipse([533, 162, 545, 174], fill=(40, 40, 40, 255))
    d.arc([500, 165, 540, 195], 20, 160, fill=(40, 40, 40, 255), width=4)
    # Drawn facing left; it arrives from the left, so its engine leads to the right.
    save(img.transpose(Image.Transpose.FLIP_LEFT_RIGHT), "logo_train")


def white():
    save(canvas(8, 8, WHITE)[0], "white")


def loading_panel():
    img = sky(1920, 1080, (255, 236, 170), (255, 214, 150))
    d = ImageDraw.Draw(img)
    for i, colour in enumerate([(235, 80, 70), BLUE, GREEN]):
        cx = 960 + (i - 1) * 140
        d.ellipse([cx - 45, 495, cx + 45, 585], fill=colour + (255,))
    save(img, "loading_panel")


def panel(name, top, bottom, text):
    img = sky(1920, 1080, top, bottom)
    d = ImageDraw.Draw(img)
    f = font(110)
    box = d.textbbox((0, 0), text, font=f)
    d.text((960 - (box[2] - box[0]) / 2 - box[0], 200), text, font=f, fill=(70, 70, 90, 255),
           stroke_width=8, stroke_fill=WHITE)
    save(img, name)


def button(name, colour, symbol):
    img, d = round_button(colour)
    if symbol == "back":
        d.polygon([(60, 100), (120, 50), (120, 150)], fill=WHITE)
    else:  # home
        d.polygon([(100, 45), (45, 100), (155, 100)], fill=WHITE)
        d.rectangle([65, 100, 135, 155], fill=WHITE)
    save(img, name)


if __name__ == "__main__":
    logo_background()
    title("한글 놀이", "logo_title_ko", (60, 120, 220, 255))
    title("Hangul Play", "logo_title_en", (60, 120, 220, 255))
    title("Vui học\nHangul", "logo_title_vi", (60, 120, 220, 255), vietnamese=True)
    train()
    white()
    loading_panel()
    panel("activity_panel", (200, 235, 255), (240, 250, 255), "한글")
    button("button_back", BLUE, "back")
    button("button_home", GREEN, "home")
