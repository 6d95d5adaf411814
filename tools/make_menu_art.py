#!/usr/bin/python3
"""Draws the menu's pictures into content/sprites: panel backgrounds, the big and small buttons, the
colouring thumbnails (the colouring pictures of tools/make_coloring_art.py), stars, popups and guide
pages.

Needs Debian's python3-pil. Labels are not drawn here: the menu's texts are UI texts, localised from
content/tables/main_menu.csv. Run after changing a drawing:  tools/make_menu_art.py
"""
from PIL import Image, ImageDraw

import final_consonant_words
import make_coloring_art
from art_kit import BLUE, GREEN, INK, WHITE, canvas, centred_text, font, gradient, round_button, save, star_points


def glyph(d, text, centre, size, fill=WHITE):
    centred_text(d, centre, text, font(size), fill=fill, stroke_width=max(2, size // 25), stroke_fill=(0, 0, 0, 60))


# Panel backgrounds, one per panel index: home, trace, games, colouring, links, guide, quit, shop, final.
PANEL_COLOURS = [
    ((150, 210, 255), (225, 245, 255)),
    ((255, 214, 150), (255, 244, 220)),
    ((170, 225, 170), (230, 250, 230)),
    ((255, 190, 210), (255, 235, 242)),
    ((200, 190, 255), (240, 236, 255)),
    ((180, 230, 240), (235, 250, 252)),
    ((150, 210, 255), (225, 245, 255)),
    ((240, 220, 170), (252, 246, 228)),
    ((200, 235, 160), (240, 252, 228)),
]


def backgrounds():
    for i, (top, bottom) in enumerate(PANEL_COLOURS):
        img = gradient(960, 540, top, bottom)
        d = ImageDraw.Draw(img)
        # Soft rolling hills at the bottom, the same on every panel, so switching panels feels calm.
        d.ellipse([-200, 400, 560, 800], fill=tuple(min(255, c + 15) for c in bottom) + (255,))
        d.ellipse([400, 420, 1200, 820], fill=tuple(max(0, c - 12) for c in bottom) + (255,))
        save(img, f"menu_bg_{i}")


def rounded_button(name, colour, size=(360, 360), draw=None):
    w, h = size
    img, d = canvas(w, h)
    d.rounded_rectangle([6, 12, w - 6, h - 2], 48, fill=tuple(max(0, c - 50) for c in colour) + (255,))
    d.rounded_rectangle([6, 4, w - 6, h - 10], 48, fill=colour + (255,), outline=WHITE, width=8)
    if draw:
        draw(d, w, h)
    save(img, name)


def star_shape(d, cx, cy, r, fill):
    d.polygon(star_points(cx, cy, r, r * 0.45), fill=fill)


def main_buttons():
    rounded_button("menu_btn_trace", BLUE, draw=lambda d, w, h: glyph(d, "가", (w / 2, h / 2 - 20), 190))
    rounded_button("menu_btn_games", GREEN, draw=lambda d, w, h: star_shape(d, w / 2, h / 2 - 20, 110, WHITE))

    def crayon(d, w, h):
        d.polygon([(110, 250), (230, 90), (270, 120), (150, 280)], fill=(255, 120, 120, 255))
        d.polygon([(110, 250), (150, 280), (95, 295)], fill=(255, 230, 200, 255))
        d.ellipse([200, 170, 300, 270], fill=(255, 230, 90, 255))

    rounded_button("menu_btn_coloring", (255, 150, 180), draw=crayon)
    rounded_button("menu_btn_final", (250, 180, 80), draw=lambda d, w, h: glyph(d, "받침", (w / 2, h / 2 - 20), 120))


def sub_buttons():
    # Each final-consonant set button shows the letters its set teaches.
    finals = [(f"menu_btn_final_{k:02}", (250, 180, 80), "".join(letters))
              for k, letters in enumerate(final_consonant_words.SETS)]
    for name, colour, text in [("menu_btn_trace_00", BLUE, "ㄱ"), ("menu_btn_trace_01", BLUE, "ㅏ"),
                               ("menu_btn_trace_02", BLUE, "ㄲ")] + finals:
        size = {1: 150, 3: 90}.get(len(text), 70)
        rounded_button(name, colour, (300, 300), draw=lambda d, w, h, t=text, z=size: glyph(d, t, (w / 2, h / 2 - 10), z))

    def fish(d, w, h):
        d.ellipse([60, 100, 210, 200], fill=(255, 170, 60, 255))
        d.polygon([(200, 150), (250, 100), (250, 200)], fill=(255, 140, 40, 255))
        d.ellipse([90, 130, 108, 148], fill=INK)

    def fire(d, w, h):
        d.ellipse([80, 110, 220, 250], fill=(255, 120, 40, 255))
        d.polygon([(80, 180), (150, 30), (220, 180)], fill=(255, 120, 40, 255))
        d.ellipse([115, 160, 185, 230], fill=(255, 220, 90, 255))

    def bubbles(d, w, h):
        for cx, cy, r in [(110, 170, 60), (200, 110, 45), (205, 210, 30)]:
            d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=(200, 240, 255, 200), outline=WHITE, width=6)

    rounded_button("menu_btn_game_01", GREEN, (300, 300), fish)
    rounded_button("menu_btn_game_02", GREEN, (300, 300), fire)
    rounded_button("menu_btn_game_03", GREEN, (300, 300), bubbles)


def thumbnails():
    # The colouring pictures exactly as the child will colour them: each coloured model, its frame cut
    # away, on the pink-bordered card.
    for i in range(len(make_coloring_art.PICTURES)):
        model = make_coloring_art.draw_page(i)[1].crop((90, 90, 934, 934)).resize((250, 250), Image.LANCZOS)
        img, d = canvas(300, 300)
        d.rounded_rectangle([6, 6, 294, 294], 40, fill=WHITE, outline=(255, 150, 180, 255), width=10)
        img.alpha_composite(model, (25, 25))
        save(img, f"menu_coloring_{i:02}")


def worksheet(d):
    # A sheet with ruled lines: the worksheet shop.
    d.rectangle([60, 45, 140, 155], fill=WHITE)
    for y in (75, 100, 125):
        d.line([(72, y), (128, y)], fill=(150, 110, 80, 255), width=6)


def small_buttons():
    def icon(name, colour, draw):
        img, d = round_button(colour)
        draw(d)
        save(img, name)

    icon("menu_btn_close", (240, 110, 110), lambda d: (d.line([(65, 65), (135, 135)], fill=WHITE, width=22),
                                                      d.line([(135, 65), (65, 135)], fill=WHITE, width=22)))
    icon("menu_btn_quit", (150, 150, 170), lambda d: (d.rectangle([65, 50, 135, 150], outline=WHITE, width=12),
                                                     d.ellipse([112, 95, 124, 107], fill=WHITE)))
    icon("menu_btn_links", (200, 150, 240), lambda d: [d.rounded_rectangle([x, y, x + 45, y + 45], 10, fill=WHITE)
                                                      for x in (50, 105) for y in (50, 105)])
    icon("menu_btn_guide", (90, 200, 220), lambda d: glyph(d, "?", (100, 100), 120))
    icon("menu_btn_left", BLUE, lambda d: d.polygon([(60, 100), (125, 50), (125, 150)], fill=WHITE))
    icon("menu_btn_right", BLUE, lambda d: d.polygon([(140, 100), (75, 50), (75, 150)], fill=WHITE))
    icon("menu_btn_yes", GREEN, lambda d: d.line([(55, 105), (90, 140), (150, 65)], fill=WHITE, width=22))
    icon("menu_btn_no", (240, 110, 110), lambda d: (d.line([(65, 65), (135, 135)], fill=WHITE, width=22),
                                                   d.line([(135, 65), (65, 135)], fill=WHITE, width=22)))
    for i, colour in enumerate([(240, 130, 90), BLUE, GREEN, (250, 190, 70), (200, 150, 240),
                                (240, 150, 200), (150, 110, 80)]):
        icon(f"menu_link_{i}", colour, lambda d, k=i: glyph(d, str(k + 1), (100, 100), 100) if k < 6 else worksheet(d))


def popups():
    img, d = canvas(1000, 640)
    d.rounded_rectangle([10, 20, 990, 630], 60, fill=(0, 0, 0, 50))
    d.rounded_rectangle([10, 10, 990, 620], 60, fill=(255, 252, 240, 255), outline=(255, 210, 120, 255), width=12)
    save(img, "menu_popup")
    star, d = canvas(96, 96)
    star_shape(d, 48, 50, 44, (255, 230, 90, 255))
    save(star, "menu_star")


def guide_pages():
    # Wordless pictures, so one set serves every language: a finger on a letter, a crayon, a fish.
    for i, (top, bottom) in enumerate([((255, 236, 170), (255, 250, 230)), ((255, 220, 235), (255, 245, 250)),
                                       ((200, 240, 210), (240, 252, 244))]):
        img = gradient(800, 480, top, bottom)
        d = ImageDraw.Draw(img)
        if i == 0:
            glyph(d, "ㄱ", (400, 230), 300, fill=(90, 170, 240, 255))
            d.ellipse([470, 300, 560, 390], fill=(255, 210, 180, 255), outline=INK, width=4)
        elif i == 1:
            d.ellipse([250, 120, 550, 380], fill=(230, 60, 60, 255))
            d.polygon([(520, 330), (640, 170), (680, 200), (560, 360)], fill=(255, 200, 60, 255))
        else:
            d.ellipse([250, 160, 520, 330], fill=(255, 170, 60, 255))
            d.polygon([(510, 245), (600, 170), (600, 320)], fill=(255, 140, 40, 255))
            d.ellipse([300, 215, 330, 245], fill=INK)
        save(img, f"menu_guide_{i}")


# The guide's last page says whose pictures and fonts the game draws with (until the grown-ups have
# a corner of their own). The guide swaps pages for Vietnamese only, so the other page also speaks
# English.
CREDITS = {
    "ko": ["그림: Fluent Emoji Flat", "© Microsoft Corporation, MIT 라이선스",
           "글꼴: 나눔스퀘어라운드, Quicksand (SIL OFL 1.1), DejaVu Sans", "",
           "Pictures: Fluent Emoji Flat", "© Microsoft Corporation, MIT licence",
           "Fonts: NanumSquareRound, Quicksand (SIL OFL 1.1), DejaVu Sans"],
    "vi": ["Hình ảnh: Fluent Emoji Flat", "© Microsoft Corporation, giấy phép MIT", "",
           "Phông chữ: NanumSquareRound, Quicksand", "(SIL OFL 1.1), DejaVu Sans"],
}


def credits_pages():
    for lang, lines in CREDITS.items():
        img = gradient(800, 480, (235, 240, 250), (250, 252, 255))
        d = ImageDraw.Draw(img)
        # The largest size at which the longest line keeps a margin on both sides.
        size = 36
        while True:
            f = font(size, lang == "vi")
            if max(d.textlength(line, font=f) for line in lines) <= 700 or size <= 16:
                break
            size -= 1
        step = round(size * 1.6)
        top = 240 - step * len(lines) / 2 + step / 2
        for k, line in enumerate(lines):
            d.text((400, top + k * step), line, font=f, fill=INK, anchor="mm")
        save(img, f"menu_guide_credits_{lang}")


if __name__ == "__main__":
    backgrounds()
    main_buttons()
    sub_buttons()
    thumbnails()
    small_buttons()
    popups()
    guide_pages()
    credits_pages()
