#!/usr/bin/python3
"""Draws Game 1's pictures (the letter-feeding fish) into content/sprites, all named game01_*:

  game01_bg               the pond: deep water, sand, weeds; the lighter play area where the tiles drift
  game01_tile_c_NN        a letter tile (a soap-bubble disc with the letter) for each of the 14 basic
  game01_tile_v_NN        consonants, the 10 basic vowels and the 14 syllables 가 .. 하, in the order of
  game01_tile_s_NN        content/tables/game01_letters.csv
  game01_fish_N           the fish: 0 idle, 1 eating, 2 wrong answer, 3 time over, 4 tapped, 5 angry,
                          6 mouth wide open for a tile held over it
  game01_grape_N          the grape meter holding N grapes (0..3)
  game01_clock, game01_hand  the clock face and its hand (the hand turns about its lower end)
  game01_ready_N          the countdown pictures 3, 2, 1
  game01_pause, game01_play, game01_replay, game01_heart, game01_pop, game01_star, game01_bubble,
  game01_check, game01_panel, game01_level_N, game01_mode(_on)
                          buttons, the bonus heart, the pop splash, the result star, the decorations,
                          the check mark, the window panel, the three level buttons and the mode pills

Shapes are drawn at four times their size and scaled down, which smooths the edges. Letters are drawn
with the game's own font (content/fonts/NanumSquareRoundB.ttf). Every run writes the same bytes.
Needs Debian's python3-pil.  Run:  tools/make_game01_art.py
"""
import math

from PIL import Image, ImageDraw

import art_kit
import illustrations
from art_kit import save

SS = 4  # supersampling

CONSONANTS = "ㄱㄴㄷㄹㅁㅂㅅㅇㅈㅊㅋㅌㅍㅎ"
VOWELS = "ㅏㅑㅓㅕㅗㅛㅜㅠㅡㅣ"
SYLLABLES = "가나다라마바사아자차카타파하"

INK = (52, 58, 96, 255)
WATER_DEEP = (38, 120, 178)
WATER_LIGHT = (120, 200, 232)


def canvas(w, h):
    return art_kit.canvas(w * SS, h * SS)[0]


def s(*v):
    return [x * SS for x in v]


def font(size):
    return art_kit.font(size * SS)


def centred_text(d, box, text, size, fill):
    f = font(size)
    l, t, r, b = d.textbbox((0, 0), text, font=f)
    x0, y0, x1, y1 = box
    d.text(((x0 + x1 - (r - l)) / 2 - l, (y0 + y1 - (b - t)) / 2 - t), text, font=f, fill=fill)


def vertical_gradient(w, h, top, bottom):
    img = Image.new("RGBA", (w, h))
    d = ImageDraw.Draw(img)
    for y in range(h):
        k = y / max(1, h - 1)
        d.line([(0, y), (w, y)], fill=tuple(round(top[i] + (bottom[i] - top[i]) * k) for i in range(3)) + (255,))
    return img


def background():
    # 1200 x 450 units drawn at 2 px a unit; the play area is the lighter band in the middle.
    w, h = 2400, 900
    img = vertical_gradient(w, h, (150, 218, 240), (40, 118, 176))
    d = ImageDraw.Draw(img)
    # Light rays from the surface.
    for i, x in enumerate(range(150, w, 330)):
        d.polygon([(x, 0), (x + 90, 0), (x + 260 - 40 * (i % 3), h), (x + 120, h)], fill=(255, 255, 255, 18))
    # The play area: a rounded pane of lighter water where the tiles drift (x -370..370, y -45..150
    # on the canvas, origin at the centre).
    d.rounded_rectangle([(600 - 370) * 2, (225 - 152) * 2, (600 + 370) * 2, (225 + 47) * 2], radius=60,
                        fill=(255, 255, 255, 46), outline=(255, 255, 255, 120), width=6)
    # Sand and weeds at the bottom.
    d.ellipse([-300, h - 150, w + 300, h + 260], fill=(236, 206, 140, 255))
    for x in range(60, w, 170):
        height = 120 + (x * 37) % 110
        for k in range(3):
            d.arc([x - 40 + k * 22, h - 150 - height, x + 40 + k * 22, h - 70], 200, 340, fill=(60, 160, 90, 255), width=14)
    for x, y, r in [(300, 700, 26), (2050, 690, 20), (1700, 760, 14), (520, 780, 16)]:
        d.ellipse([x - r, y - r, x + r, y + r], fill=(250, 240, 220, 255), outline=(200, 170, 120, 255), width=4)
    save(img, "game01_bg")


def tile(letter, name, hue):
    n = 240
    img = canvas(n, n)
    d = ImageDraw.Draw(img)
    # A soap bubble: a pale tinted disc, a bright rim and a highlight.
    d.ellipse(s(8, 8, n - 8, n - 8), fill=hue + (235,), outline=(255, 255, 255, 255), width=8 * SS)
    d.ellipse(s(20, 20, n - 20, n - 20), outline=hue[:2] + (255,) + (120,), width=3 * SS)
    d.ellipse(s(50, 34, 100, 66), fill=(255, 255, 255, 170))
    centred_text(d, (0, 0, n * SS, n * SS + 10 * SS), letter, 130, INK)
    save(img, name, size=(n, n))


# The fish is the illustration set's fish in goldfish orange; its eye and mouth are drawn here, flat
# as the set draws, because its seven looks are faces the set does not have.
FISH_COLOURS = {"#00a6ed": "#ff9646", "#0074ba": "#e8732e"}
FACE = (28, 28, 28, 255)


def fish(look):
    w, h = 400, 300
    img = canvas(w, h)
    body = illustrations.picture("fish", w * SS, recolour=FISH_COLOURS, text=illustrations.without("fish", "#1c1c1c"))
    img.alpha_composite(body.crop((0, 72 * SS, w * SS, 372 * SS)))
    # The blush first, on a layer of its own, so it lies on the body instead of cutting into it.
    blush = Image.new("RGBA", img.size, (0, 0, 0, 0))
    ImageDraw.Draw(blush).ellipse(s(102, 172, 138, 194), fill=(255, 90, 110, 90))
    img.alpha_composite(blush)
    d = ImageDraw.Draw(img)
    # The mouth shape by look, at the fish's lips.
    kind, size = {
        0: ("smile", 40),
        1: ("open", 70),
        2: ("frown", 30),
        3: ("frown", 40),
        4: ("smile", 55),
        5: ("zigzag", 50),
        6: ("open", 110),
    }[look]
    mx, my = 62, 180
    if kind == "open":
        d.ellipse(s(mx - size / 2, my - size / 2, mx + size / 2, my + size / 2), fill=(153, 8, 57, 255))
        d.ellipse(s(mx - size / 4, my, mx + size / 4, my + size / 2.5), fill=(255, 110, 140, 255))
    elif kind == "smile":
        d.arc(s(mx - size / 2, my - size / 2, mx + size / 2, my + size / 2), 20, 160, fill=FACE, width=8 * SS)
    elif kind == "frown":
        d.arc(s(mx - size / 2, my, mx + size / 2, my + size), 200, 340, fill=FACE, width=8 * SS)
    else:
        pts = [(mx - 30 + i * 12, my + (8 if i % 2 else -8)) for i in range(6)]
        d.line([tuple(v * SS for v in p) for p in pts], fill=FACE, width=8 * SS, joint="curve")
    # The eye: wide when surprised or eating, squeezed when angry, a tear when wrong.
    ex, ey = 112, 130
    if look in (3, 6, 1):
        d.ellipse(s(ex - 34, ey - 34, ex + 34, ey + 34), fill=(255, 255, 255, 255))
        d.ellipse(s(ex - 14, ey - 14, ex + 14, ey + 14), fill=FACE)
    else:
        d.ellipse(s(ex - 28, ey - 28, ex + 28, ey + 28), fill=(255, 255, 255, 255))
        d.ellipse(s(ex - 12, ey - 8, ex + 12, ey + 16), fill=FACE)
        d.ellipse(s(ex - 6, ey - 4, ex + 2, ey + 4), fill=(255, 255, 255, 255))
    if look == 5:
        d.line(s(ex - 40, ey - 50, ex + 30, ey - 30), fill=FACE, width=8 * SS)
    if look == 2:
        d.ellipse(s(ex - 32, ey + 28, ex - 16, ey + 52), fill=(0, 166, 237, 255))
    if look == 4:
        for k in range(3):
            d.arc(s(10 + k * 10, 30 - k * 10, 60 + k * 20, 80 + k * 10), 200, 260, fill=FACE, width=4 * SS)
    save(img, f"game01_fish_{look}", size=(w, h))


def grapes(count):
    w, h = 220, 110
    img = canvas(w, h)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle(s(4, 4, w - 4, h - 4), radius=40 * SS, fill=(255, 255, 255, 200), outline=(150, 90, 170, 255),
                        width=4 * SS)
    # Each slot a bunch from the illustration set: in its colours once eaten, pale while still to come.
    pale = illustrations.faded("grapes", 0.75)
    for i in range(3):
        bunch = illustrations.picture("grapes", 68 * SS, recolour=None if i < count else pale)
        img.alpha_composite(bunch, ((8 + i * 68) * SS, 21 * SS))
    save(img, f"game01_grape_{count}", size=(w, h))


def clock():
    n = 140
    img = canvas(n, n)
    d = ImageDraw.Draw(img)
    d.ellipse(s(6, 6, n - 6, n - 6), fill=(255, 255, 255, 255), outline=(230, 90, 80, 255), width=8 * SS)
    for k in range(8):
        a = math.radians(90 - k * 45)
        x, y = n / 2 + math.cos(a) * 46, n / 2 - math.sin(a) * 46
        d.ellipse(s(x - 6, y - 6, x + 6, y + 6), fill=INK)
    save(img, "game01_clock", size=(n, n))
    w, h = 20, 60
    img = canvas(w, h)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle(s(5, 0, 15, 56), radius=5 * SS, fill=(230, 90, 80, 255))
    d.ellipse(s(2, 46, 18, 60), fill=INK)
    save(img, "game01_hand", size=(w, h))


def badge(name, text, colour, size=200, text_size=120):
    img = canvas(size, size)
    d = ImageDraw.Draw(img)
    d.ellipse(s(6, 6, size - 6, size - 6), fill=colour, outline=(255, 255, 255, 255), width=8 * SS)
    centred_text(d, (0, 0, size * SS, size * SS), text, text_size, (255, 255, 255, 255))
    save(img, name, size=(size, size))


def icons():
    n = 120
    # Pause and play.
    for name, draw in [("game01_pause", "pause"), ("game01_play", "play"), ("game01_replay", "replay")]:
        img = canvas(n, n)
        d = ImageDraw.Draw(img)
        d.ellipse(s(4, 4, n - 4, n - 4), fill=(255, 200, 70, 255), outline=(255, 255, 255, 255), width=6 * SS)
        if draw == "pause":
            d.rounded_rectangle(s(38, 32, 54, 88), radius=4 * SS, fill=INK)
            d.rounded_rectangle(s(66, 32, 82, 88), radius=4 * SS, fill=INK)
        elif draw == "play":
            d.polygon(s(44, 30, 44, 90, 92, 60), fill=INK)
        else:
            d.arc(s(30, 30, 90, 90), 40, 330, fill=INK, width=10 * SS)
            d.polygon(s(84, 18, 98, 52, 64, 46), fill=INK)
        save(img, name, size=(n, n))
    # The bonus heart and (below) the result star: the illustration set's.
    img = canvas(n, n)
    img.alpha_composite(illustrations.picture("red-heart", (n - 8) * SS), (4 * SS, 4 * SS))
    save(img, "game01_heart", size=(n, n))
    # The pop splash: a ring of droplets.
    m = 160
    img = canvas(m, m)
    d = ImageDraw.Draw(img)
    d.ellipse(s(30, 30, 130, 130), outline=(255, 255, 255, 220), width=6 * SS)
    for k in range(10):
        a = math.radians(k * 36)
        x, y = 80 + math.cos(a) * 66, 80 + math.sin(a) * 66
        d.ellipse(s(x - 8, y - 8, x + 8, y + 8), fill=(200, 240, 255, 255))
    save(img, "game01_pop", size=(m, m))
    img = canvas(n, n)
    img.alpha_composite(illustrations.picture("star", (n - 4) * SS), (2 * SS, 2 * SS))
    save(img, "game01_star", size=(n, n))
    # A water bubble decoration.
    b = 60
    img = canvas(b, b)
    d = ImageDraw.Draw(img)
    d.ellipse(s(4, 4, b - 4, b - 4), fill=(255, 255, 255, 60), outline=(255, 255, 255, 200), width=3 * SS)
    d.ellipse(s(16, 14, 26, 24), fill=(255, 255, 255, 220))
    save(img, "game01_bubble", size=(b, b))
    # The check mark.
    c = 60
    img = canvas(c, c)
    d = ImageDraw.Draw(img)
    d.ellipse(s(2, 2, c - 2, c - 2), fill=(80, 190, 90, 255), outline=(255, 255, 255, 255), width=4 * SS)
    d.line(s(16, 31, 26, 42, 45, 19), fill=(255, 255, 255, 255), width=7 * SS, joint="curve")
    save(img, "game01_check", size=(c, c))


def panel():
    w, h = 600, 340
    img = canvas(w, h)
    d = ImageDraw.Draw(img)
    d.rounded_rectangle(s(6, 6, w - 6, h - 6), radius=40 * SS, fill=(255, 250, 238, 255), outline=(90, 170, 210, 255),
                        width=8 * SS)
    save(img, "game01_panel", size=(w, h))


def buttons():
    for i, (letter, colour) in enumerate([("ㄱ", (240, 120, 90, 255)), ("ㅏ", (90, 170, 230, 255)),
                                          ("가", (120, 190, 90, 255))]):
        badge(f"game01_level_{i}", letter, colour, 180, 96)
    w, h = 200, 90
    for name, fill, outline in [("game01_mode", (235, 235, 240, 255), (190, 190, 205, 255)),
                                ("game01_mode_on", (255, 205, 80, 255), (240, 140, 40, 255))]:
        img = canvas(w, h)
        d = ImageDraw.Draw(img)
        d.rounded_rectangle(s(4, 4, w - 4, h - 4), radius=40 * SS, fill=fill, outline=outline, width=6 * SS)
        save(img, name, size=(w, h))


def main():
    background()
    hues = [(255, 226, 226), (222, 240, 255), (226, 248, 222)]
    for kind, (letters, key) in enumerate([(CONSONANTS, "c"), (VOWELS, "v"), (SYLLABLES, "s")]):
        for i, letter in enumerate(letters):
            tile(letter, f"game01_tile_{key}_{i:02}", hues[kind])
    for look in range(7):
        fish(look)
    for count in range(4):
        grapes(count)
    clock()
    for i, n in enumerate(["3", "2", "1"]):
        badge(f"game01_ready_{n}", n, [(240, 110, 90, 255), (250, 170, 60, 255), (110, 190, 90, 255)][i])
    icons()
    panel()
    buttons()


if __name__ == "__main__":
    main()
