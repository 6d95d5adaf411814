#!/usr/bin/python3
"""Draws Game 2's pictures into content/sprites (game02_*): the meadow, the monster and Zodo with
their shadows, the fire ball, the breath, the water jet, the countdown numbers, the level and mode
buttons, the score bar segments, the pause and resume buttons, the panels and the result star.

Needs Debian's python3-pil. Drawn at four times the size and scaled down, so edges are smooth; the
same bytes on every run. Run after changing a drawing:  tools/make_game02_art.py
"""
import math
import art_kit
import illustrations
from art_kit import font

S = 4
INK = (70, 50, 60, 255)


def canvas(w, h):
    return art_kit.canvas(w * S, h * S)


def P(*xy):
    return [v * S for v in xy]


def save(img, name):
    w, h = img.size
    art_kit.save(img, f"game02_{name}", size=(w // S, h // S))


def ell(d, box, fill, outline=INK, width=4):
    d.ellipse(P(*box), fill=fill, outline=outline, width=width * S if outline else 0)


def rrect(d, box, r, fill, outline=INK, width=4):
    d.rounded_rectangle(P(*box), radius=r * S, fill=fill, outline=outline, width=width * S if outline else 0)


def poly(d, pts, fill, outline=INK, width=4):
    d.polygon([(x * S, y * S) for x, y in pts], fill=fill)
    if outline:
        d.line([(x * S, y * S) for x, y in pts + [pts[0]]], fill=outline, width=width * S, joint="curve")


def line(d, pts, fill=INK, width=4):
    d.line([(x * S, y * S) for x, y in pts], fill=fill, width=width * S, joint="curve")


def background():
    w, h = 1600, 900
    img, d = canvas(w, h)
    for y in range(h):
        t = y / h
        d.rectangle(P(0, y, w, y + 1), fill=(int(150 + 80 * t), int(205 + 35 * t), int(250 - 10 * t), 255))
    # Soft clouds, hills and the meadow the two stand on.
    for cx, cy, r in [(260, 150, 60), (330, 130, 80), (410, 160, 55), (1150, 110, 55), (1230, 90, 75), (1300, 120, 50)]:
        ell(d, (cx - r, cy - r * 0.7, cx + r, cy + r * 0.7), (255, 255, 255, 235), outline=None)
    ell(d, (-300, 480, 900, 1100), (150, 210, 120, 255), outline=None)
    ell(d, (700, 450, 1900, 1100), (135, 200, 110, 255), outline=None)
    d.rectangle(P(0, 660, w, h), fill=(120, 190, 95, 255))
    for x in range(20, w, 70):
        line(d, [(x, 700 + (x * 37) % 120), (x + 8, 685 + (x * 37) % 120)], fill=(95, 160, 80, 255), width=3)
    save(img, "background")


# Both characters are the illustration set's, in the game's colours: the monster is its dragon's face
# in purple, turned to breathe toward Zodo on the right; Zodo is its little dinosaur in water blue,
# facing the monster on the left.
def monster():
    img = canvas(340, 380)[0]
    # Its teeth go: a friendly monster for the youngest.
    purple = {"#00d26a": "#9664c8", "#008463": "#6a3f9c", "#f70a8d": "#ff8ac8", "#d3d3d3": "#9664c8"}
    img.alpha_composite(illustrations.picture("dragon-face", 330 * S, recolour=purple, mirror=True), (5 * S, 30 * S))
    save(img, "monster")


def zodo():
    img = canvas(240, 300)[0]
    blue = {"#00d26a": "#5ab4f0", "#008463": "#2f7fc4"}
    img.alpha_composite(illustrations.picture("t-rex", 236 * S, recolour=blue), (2 * S, 60 * S))
    save(img, "zodo")


def shadow():
    img, d = canvas(200, 40)
    ell(d, (0, 0, 200, 40), (40, 70, 40, 90), outline=None)
    save(img, "shadow")


def fireball():
    img, d = canvas(200, 200)
    # The tail points left (the ball flies right); the middle is bright enough to read a word on.
    poly(d, [(100, 30), (0, 60), (40, 100), (0, 140), (100, 170)], (255, 140, 40, 255), outline=None)
    ell(d, (20, 20, 180, 180), (255, 120, 30, 255), outline=(200, 70, 20, 255), width=5)
    ell(d, (38, 38, 162, 162), (255, 200, 70, 255), outline=None)
    ell(d, (52, 52, 148, 148), (255, 245, 200, 255), outline=None)
    save(img, "fireball")


def breath():
    img, d = canvas(240, 140)
    poly(d, [(0, 60), (240, 0), (210, 70), (240, 140), (0, 80)], (255, 130, 40, 230), outline=None)
    poly(d, [(0, 64), (200, 30), (180, 70), (200, 110), (0, 76)], (255, 210, 80, 240), outline=None)
    save(img, "breath")


def water():
    img, d = canvas(300, 100)
    poly(d, [(300, 40), (0, 10), (20, 50), (0, 90), (300, 60)], (90, 180, 255, 230), outline=None)
    for x, y, r in [(30, 20, 12), (15, 80, 10), (60, 50, 9)]:
        ell(d, (x - r, y - r, x + r, y + r), (170, 220, 255, 255), outline=None)
    save(img, "water")


def number(n):
    img, d = canvas(200, 200)
    ell(d, (10, 10, 190, 190), (255, 250, 235, 255), outline=(255, 140, 40, 255), width=10)
    d.text((100 * S, 104 * S), str(n), font=font(130 * S), fill=(240, 110, 30, 255), anchor="mm")
    save(img, f"count_{n}")


def level(balls, chosen):
    img, d = canvas(220, 140)
    rrect(d, (6, 6, 214, 134), 30, (255, 240, 200, 255) if chosen else (235, 235, 235, 255),
          outline=(255, 140, 40, 255) if chosen else (170, 170, 170, 255), width=8)
    r = 20 if balls < 5 else 15
    gap = 2 * r + 8
    x0 = 110 - gap * (balls - 1) / 2
    for i in range(balls):
        cx = x0 + i * gap
        ell(d, (cx - r, 70 - r, cx + r, 70 + r), (255, 130, 40, 255) if chosen else (200, 200, 200, 255),
            outline=(200, 70, 20, 255) if chosen else (150, 150, 150, 255), width=3)
        ell(d, (cx - r * 0.5, 70 - r * 0.5, cx + r * 0.5, 70 + r * 0.5),
            (255, 230, 150, 255) if chosen else (230, 230, 230, 255), outline=None)
    save(img, f"level_{balls}{'_on' if chosen else ''}")


def button(name, fill, draw):
    img, d = canvas(140, 140)
    ell(d, (6, 6, 134, 134), fill, outline=(255, 255, 255, 255), width=8)
    draw(d)
    save(img, name)


def bars():
    # Right answers: a green bar of ten segments (first, middle, last); misses: three red marks.
    for name, box, rad in [("bar_first", (0, 0, 120, 80), 40), ("bar_mid", (0, 0, 120, 80), 8),
                           ("bar_last", (0, 0, 120, 80), 40)]:
        img, d = canvas(120, 80)
        rrect(d, box, rad, (110, 200, 90, 255), outline=(60, 140, 50, 255), width=6)
        save(img, name)
    for i, shade in enumerate([(255, 150, 120, 255), (240, 100, 80, 255), (220, 60, 50, 255)]):
        img, d = canvas(100, 100)
        ell(d, (6, 6, 94, 94), shade, outline=(170, 40, 40, 255), width=6)
        line(d, [(32, 32), (68, 68)], fill=(255, 255, 255, 255), width=10)
        line(d, [(68, 32), (32, 68)], fill=(255, 255, 255, 255), width=10)
        save(img, f"miss_{i}")
    img, d = canvas(100, 100)
    ell(d, (6, 6, 94, 94), (255, 255, 255, 140), outline=(200, 200, 200, 200), width=5)
    save(img, "slot")


def panels():
    img, d = canvas(600, 400)
    rrect(d, (8, 8, 592, 392), 40, (255, 250, 235, 255), outline=(255, 160, 60, 255), width=10)
    save(img, "panel")
    img, d = canvas(300, 90)
    rrect(d, (5, 5, 295, 85), 40, (255, 220, 120, 255), outline=(230, 140, 40, 255), width=6)
    save(img, "mode")
    img, d = canvas(320, 120)
    rrect(d, (5, 5, 315, 115), 50, (255, 255, 255, 240), outline=(150, 190, 230, 255), width=6)
    poly(d, [(40, 112), (20, 150 - 30), (75, 112)], (255, 255, 255, 240), outline=None)
    save(img, "bubble")
    img, d = canvas(110, 110)
    ell(d, (5, 5, 105, 105), (255, 255, 255, 230), outline=(255, 160, 60, 255), width=6)
    save(img, "step")


def star():
    # The result star is the illustration set's.
    img, d = canvas(120, 120)
    img.alpha_composite(illustrations.picture("star", 116 * S), (2 * S, 2 * S))
    save(img, "star")
    img, d = canvas(400, 400)
    for i in range(16):
        a = i * math.pi / 8
        poly(d, [(200, 200), (200 + 200 * math.cos(a - 0.08), 200 + 200 * math.sin(a - 0.08)),
                 (200 + 200 * math.cos(a + 0.08), 200 + 200 * math.sin(a + 0.08))], (255, 240, 150, 110), outline=None)
    save(img, "glow")
    img, d = canvas(800, 450)
    colours = [(255, 120, 120, 255), (120, 200, 255, 255), (255, 210, 80, 255), (150, 220, 120, 255), (210, 150, 255, 255)]
    for i in range(70):
        x, y = (i * 137) % 800, (i * 89) % 450
        c = colours[i % len(colours)]
        if i % 2:
            d.rectangle(P(x, y, x + 12, y + 6), fill=c)
        else:
            ell(d, (x, y, x + 9, y + 9), c, outline=None)
    save(img, "confetti")


def pause_play():
    white = (255, 255, 255, 255)
    button("pause", (255, 170, 60, 255), lambda d: (d.rectangle(P(48, 40, 64, 100), fill=white),
                                                     d.rectangle(P(78, 40, 94, 100), fill=white)))
    button("play", (110, 200, 90, 255), lambda d: poly(d, [(52, 38), (104, 70), (52, 102)], white, outline=None))
    button("replay", (110, 200, 90, 255), lambda d: (d.arc(P(35, 35, 105, 105), 40, 330, fill=white, width=12 * S),
                                                      poly(d, [(95, 25), (112, 62), (78, 58)], white, outline=None)))


if __name__ == "__main__":
    background()
    monster()
    zodo()
    shadow()
    fireball()
    breath()
    water()
    for n in (3, 2, 1):
        number(n)
    for balls in (2, 3, 5):
        level(balls, False)
        level(balls, True)
    bars()
    panels()
    star()
    pause_play()
