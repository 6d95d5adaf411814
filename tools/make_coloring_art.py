#!/usr/bin/python3
"""Draws the colouring activity's pictures into content/sprites and its surfaces into content/textures.

  coloring_outline_NN  the six colouring pages, in the menu's order (apple, fish, house, flower, car,
                       butterfly): a wooden frame and thick dark ink lines, transparent everywhere else,
                       so the white painting surface behind shows through and the crayon strokes lie
                       under the lines.
  coloring_model_NN    the same page coloured in with the palette's crayons, shown while the model button
                       is held. Its frame and ink are the outline's own pixels, so the two line up exactly.
  coloring_crayon      a palette crayon in white and greys only: the game multiplies it by the crayon's
                       colour. coloring_check is the selection mark over it (not tinted).
  coloring_btn_*, coloring_size_N(_on)
                       the eraser, pen-size, mirror, model and start-again buttons.
  coloring_pen_crayon, coloring_pen_eraser
                       the pens that follow the finger, lying diagonally; the crayon's tip and the
                       eraser's working corner are at pixel (27, 117).
  coloring_sparkle     the little sparkle near the crayon tip while painting.
  textures/coloring_blank     the white surface every picture starts from.
  textures/coloring_brush_N   soft round crayon brushes, small to large, with a fixed crayon grain.
                              Painters use only their alpha.
  textures/coloring_bg        the wall behind the picture, plain in the middle where the frame sits
                              (and sprites/coloring_backdrop, the same for the screen's edges).

Pages are drawn at twice their size and scaled down, which smooths the lines; the small pictures at four
times. Every region a child colours is at least about 60 px across. Needs Debian's python3-pil. The
pictures are committed; run this again after changing a drawing, then tools/make_menu_art.py (the menu's
colouring thumbnails are these models):  tools/make_coloring_art.py
"""
import math
import random

from PIL import Image, ImageDraw

import make_coloring_content
from art_kit import TEXTURES, WHITE, save, smoothstep

SIZE = 1024  # a page
S = 2  # pages are drawn at S times their size
K = 4  # small pictures are drawn at K times their size
LINE = 16  # ink line width on a page
FRAME = 40  # width of the page's wooden frame

INK = (60, 60, 80)
PAPER = (255, 255, 255)
WOOD = (235, 205, 160)
WOOD_LIGHT = (246, 224, 188)
WOOD_DARK = (196, 156, 108)

# The palette's crayons, the colours the models are painted in: the painter's own palette, from
# tools/make_coloring_content.py, so a child can match the model with the crayons.
_CRAYONS = {name: tuple(round(v * 255) for v in colour) for name, colour in make_coloring_content.PALETTE[1:]}
RED, ORANGE, YELLOW = _CRAYONS["red"], _CRAYONS["orange"], _CRAYONS["yellow"]
LIGHT_GREEN, GREEN, SKY_BLUE = _CRAYONS["light green"], _CRAYONS["green"], _CRAYONS["sky blue"]
BLUE, PURPLE, PINK, BROWN = _CRAYONS["blue"], _CRAYONS["purple"], _CRAYONS["pink"], _CRAYONS["brown"]


# Shapes as point lists, in page pixels.

def ellipse(cx, cy, rx, ry, turn=0.0, n=144):
    c, s = math.cos(turn), math.sin(turn)
    pts = []
    for k in range(n):
        a = 2 * math.pi * k / n
        x, y = rx * math.cos(a), ry * math.sin(a)
        pts.append((cx + x * c - y * s, cy + x * s + y * c))
    return pts


def circle(cx, cy, r):
    return ellipse(cx, cy, r, r)


def spline(ctrl, closed=True, steps=20):
    """A smooth curve through the control points (Catmull-Rom)."""
    n = len(ctrl)
    pts = []
    for i in range(n if closed else n - 1):
        p0 = ctrl[(i - 1) % n] if closed else ctrl[max(i - 1, 0)]
        p1, p2 = ctrl[i], ctrl[(i + 1) % n]
        p3 = ctrl[(i + 2) % n] if closed else ctrl[min(i + 2, n - 1)]
        for k in range(steps):
            t = k / steps
            pts.append(tuple(0.5 * (2 * p1[j] + (p2[j] - p0[j]) * t + (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * t * t
                                    + (3 * p1[j] - p0[j] - 3 * p2[j] + p3[j]) * t ** 3) for j in range(2)))
    if not closed:
        pts.append(ctrl[-1])
    return pts


def rounded(corners, r, steps=12):
    """A polygon with its corners rounded off: each corner becomes a curve from r before it to r after.
    r is one radius for all corners or a list, one a corner."""
    pts = []
    n = len(corners)
    for i in range(n):
        p, a, b = corners[i], corners[i - 1], corners[(i + 1) % n]
        da, db = math.dist(p, a), math.dist(p, b)
        ri = r[i] if isinstance(r, (list, tuple)) else r
        ra, rb = min(ri, da / 2), min(ri, db / 2)
        s = (p[0] + (a[0] - p[0]) * ra / da, p[1] + (a[1] - p[1]) * ra / da)
        e = (p[0] + (b[0] - p[0]) * rb / db, p[1] + (b[1] - p[1]) * rb / db)
        for k in range(steps + 1):
            t = k / steps
            pts.append(tuple((1 - t) ** 2 * s[j] + 2 * (1 - t) * t * p[j] + t * t * e[j] for j in range(2)))
    return pts


def rrect(x0, y0, x1, y1, r):
    return rounded([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], r)


def leaf(base, tip, width, n=40):
    """An almond, pointed at both ends: a leaf, a petal or a fin."""
    ux, uy = tip[0] - base[0], tip[1] - base[1]
    length = math.hypot(ux, uy)
    nx, ny = -uy / length, ux / length
    side = []
    for k in range(n + 1):
        t = k / n
        w = width / 2 * math.sin(math.pi * t) ** 0.8
        side.append((base[0] + ux * t, base[1] + uy * t, w))
    return [(x + nx * w, y + ny * w) for x, y, w in side] + [(x - nx * w, y - ny * w) for x, y, w in side[::-1]]


def band(path, half):
    """A thick stalk along a path, round at both ends."""
    left, right = [], []
    for i, (x, y) in enumerate(path):
        a, b = path[max(i - 1, 0)], path[min(i + 1, len(path) - 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        d = math.hypot(dx, dy)
        left.append((x - dy / d * half, y + dx / d * half))
        right.append((x + dy / d * half, y - dx / d * half))

    def cap(centre, start):
        a0 = math.atan2(start[1] - centre[1], start[0] - centre[0])
        return [(centre[0] + half * math.cos(a0 - math.pi * k / 12), centre[1] + half * math.sin(a0 - math.pi * k / 12))
                for k in range(1, 12)]

    return left + cap(path[-1], left[-1]) + right[::-1] + cap(path[0], right[0])


def arc(cx, cy, r, a0, a1, n=40):
    """An open arc, angles in degrees, y down (0 = right, 90 = down)."""
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * k / n)), cy + r * math.sin(math.radians(a0 + (a1 - a0) * k / n)))
            for k in range(n + 1)]


class Page:
    """A colouring page being drawn at S times its size: its ink lines and, under them, the model's colours.
    Shapes are drawn back to front; each hides what it covers, ink included, then gets its own outline."""

    def __init__(self):
        n = SIZE * S
        self.ink = Image.new("L", (n, n), 0)
        self.paint = Image.new("RGB", (n, n), PAPER)
        self.di = ImageDraw.Draw(self.ink)
        self.dp = ImageDraw.Draw(self.paint)

    @staticmethod
    def big(pts):
        return [(x * S, y * S) for x, y in pts]

    def shape(self, pts, colour=PAPER):
        p = self.big(pts)
        self.di.polygon(p, fill=0)
        self.dp.polygon(p, fill=colour)
        self.line(pts, closed=True)

    def line(self, pts, closed=False, width=LINE):
        p = self.big(pts)
        if closed:
            p = p + p[:2]
        self.di.line(p, fill=255, width=round(width * S), joint="curve")
        # A dot on every point too: round ends, and no seams where the short pieces of a curve meet.
        for x, y in p:
            self.disc(x / S, y / S, width / 2)

    def disc(self, cx, cy, r):
        self.di.ellipse([(cx - r) * S, (cy - r) * S, (cx + r) * S, (cy + r) * S], fill=255)

    def shine(self, cx, cy, r):
        """A little white light in an ink dot (an eye)."""
        box = [(cx - r) * S, (cy - r) * S, (cx + r) * S, (cy + r) * S]
        self.di.ellipse(box, fill=0)
        self.dp.ellipse(box, fill=PAPER)

    def cloud(self, puffs, colour=PAPER):
        """Overlapping round puffs with one outline around them all."""
        for cx, cy, r in puffs:
            self.disc(cx, cy, r + LINE / 2)
        for cx, cy, r in puffs:
            box = [(cx - r + LINE / 2) * S, (cy - r + LINE / 2) * S, (cx + r - LINE / 2) * S, (cy + r - LINE / 2) * S]
            self.di.ellipse(box, fill=0)
            self.dp.ellipse([(cx - r) * S, (cy - r) * S, (cx + r) * S, (cy + r) * S], fill=colour)


# The six pictures. All lines stay at least 110 px inside the page's edge.

def hill(top):
    """A long grassy mound along the bottom of the page, its top at y = top."""
    pts = []
    for k in range(180):
        a = 2 * math.pi * k / 180
        c, s = math.cos(a), math.sin(a)
        ry = 38 if s > 0 else 860 - top
        pts.append((512 + 362 * math.copysign(abs(c) ** 0.6, c), 860 + ry * math.copysign(abs(s) ** 0.75, s)))
    return pts


def apple(p):
    p.shape(band(spline([(505, 340), (512, 250), (548, 172)], closed=False), 38), BROWN)
    p.shape(spline([(512, 335), (600, 288), (720, 298), (820, 378), (862, 520), (832, 680), (742, 808), (622, 860),
                    (512, 832), (402, 860), (282, 808), (192, 680), (162, 520), (204, 378), (304, 298), (424, 288)]), RED)
    p.shape(leaf((530, 300), (795, 200), 150), GREEN)
    p.line(spline([(585, 282), (665, 248), (738, 222)], closed=False))
    p.line(spline([(250, 520), (262, 440), (310, 372)], closed=False))


def fish(p):
    p.shape(circle(205, 300, 46), SKY_BLUE)
    p.shape(circle(292, 192, 42), SKY_BLUE)
    p.shape(rounded([(690, 530), (878, 388), (830, 530), (878, 672)], 36), YELLOW)
    p.shape(spline([(390, 430), (405, 330), (480, 262), (590, 262), (655, 350), (645, 440)]), YELLOW)
    p.shape(spline([(430, 650), (445, 760), (520, 815), (590, 790), (625, 650)]), YELLOW)
    p.shape(spline([(178, 535), (240, 412), (400, 345), (565, 358), (705, 450), (745, 530), (705, 612), (565, 706),
                    (400, 716), (240, 660)]), ORANGE)
    p.line(spline([(372, 410), (405, 530), (372, 652)], closed=False))
    for x, y in [(485, 470), (485, 600), (578, 535)]:
        p.line(arc(x - 30, y, 48, -48, 48, 20))
    p.disc(285, 480, 30)
    p.shine(276, 470, 10)
    p.line(spline([(205, 585), (228, 602), (255, 596)], closed=False))


def house(p):
    p.shape(hill(785), LIGHT_GREEN)
    sun_x, sun_y = 235, 240
    for k in range(8):
        a = math.radians(k * 45 + 22.5)
        p.line([(sun_x + 82 * math.cos(a), sun_y + 82 * math.sin(a)), (sun_x + 112 * math.cos(a), sun_y + 112 * math.sin(a))])
    p.shape(circle(sun_x, sun_y, 58), YELLOW)
    p.cloud([(725, 205, 48), (790, 183, 58), (852, 213, 42), (785, 230, 40)])
    p.shape(rrect(640, 280, 725, 470, 10), BROWN)
    p.shape(rrect(200, 500, 830, 800, 8), PINK)
    p.shape(rounded([(150, 520), (515, 275), (880, 520)], 28), RED)
    for x in (280, 650):
        p.shape(rrect(x, 580, x + 100, 680, 14), SKY_BLUE)
    p.shape([(460, 800)] + arc(515, 690, 55, 180, 360) + [(570, 800)], BLUE)
    p.disc(545, 730, 10)


def flower(p):
    p.shape(leaf((505, 715), (290, 625), 130), GREEN)
    p.shape(leaf((516, 690), (750, 615), 130), GREEN)
    p.shape(band(spline([(512, 400), (500, 600), (515, 815)], closed=False), 40), GREEN)
    cx, cy = 512, 395
    for k in range(7):
        a = -math.pi / 2 + k * 2 * math.pi / 7
        p.shape(ellipse(cx + 165 * math.cos(a), cy + 165 * math.sin(a), 100, 78, a), PINK)
    p.shape(circle(cx, cy, 100), YELLOW)
    p.disc(476, 375, 13)
    p.disc(548, 375, 13)
    p.line(arc(cx, 402, 40, 30, 150, 20))
    p.shape(hill(805), LIGHT_GREEN)


def car(p):
    p.line([(132, 842), (892, 842)])
    p.cloud([(250, 215, 50), (320, 185, 62), (392, 212, 46), (318, 238, 42)])
    p.shape(rounded([(300, 540), (392, 362), (630, 362), (742, 540)], 34), SKY_BLUE)
    p.shape(rounded([(487, 362), (567, 362), (567, 540), (487, 540)], 2), RED)
    p.shape(rounded([(140, 705), (140, 560), (190, 520), (815, 520), (860, 575), (860, 705)], 46), RED)
    p.line([(500, 540), (500, 700)])
    p.shape(ellipse(858, 608, 38, 48), YELLOW)
    for x in (318, 700):
        p.shape(circle(x, 722, 112), BLUE)
        p.shape(circle(x, 722, 40), YELLOW)


def butterfly(p):
    for side in (-1, 1):
        def m(pts):
            return [(512 + side * (512 - x), y) for x, y in pts]
        p.shape(spline(m([(490, 540), (350, 560), (240, 640), (225, 752), (310, 830), (430, 800), (490, 690)])), PINK)
        p.shape(circle(512 + side * (512 - 340), 700, 46), SKY_BLUE)
    for side in (-1, 1):
        def m(pts):
            return [(512 + side * (512 - x), y) for x, y in pts]
        p.shape(spline(m([(490, 330), (390, 215), (255, 172), (165, 232), (160, 370), (230, 480), (360, 530),
                          (490, 505)])), PURPLE)
        p.shape(circle(512 + side * (512 - 290), 330, 58), YELLOW)
        p.shape(circle(512 + side * (512 - 400), 440, 40), YELLOW)
        p.line(spline(m([(490, 260), (450, 190), (415, 150)]), closed=False))
        p.disc(512 + side * (512 - 412), 146, 18)
    p.shape(ellipse(512, 560, 46, 230), BROWN)
    p.shape(circle(512, 290, 62), BROWN)
    p.disc(488, 280, 10)
    p.disc(536, 280, 10)
    p.line(arc(512, 292, 26, 30, 150, 16))


PICTURES = [apple, fish, house, flower, car, butterfly]


def frame():
    """The wooden frame: its mask, the mask of the whole page, and its colours. The frame's outer edge is
    square: the white painting surface behind the picture is square too, and must not show at corners."""
    n = SIZE * S
    page = Image.new("L", (n, n), 255)
    ring = page.copy()
    ImageDraw.Draw(ring).rounded_rectangle([FRAME * S, FRAME * S, n - 1 - FRAME * S, n - 1 - FRAME * S], 24 * S, fill=0)
    wood = Image.new("RGB", (n, n), WOOD)
    d = ImageDraw.Draw(wood)
    d.rectangle([0, 0, n - 1, n - 1], outline=WOOD_DARK, width=4 * S)
    d.rounded_rectangle([10 * S, 10 * S, n - 1 - 10 * S, n - 1 - 10 * S], 8 * S, outline=WOOD_LIGHT, width=6 * S)
    d.rounded_rectangle([(FRAME - 6) * S, (FRAME - 6) * S, n - 1 - (FRAME - 6) * S, n - 1 - (FRAME - 6) * S], 30 * S,
                        outline=WOOD_DARK, width=6 * S)
    small = (SIZE, SIZE)
    return ring.resize(small, Image.LANCZOS), page.resize(small, Image.LANCZOS), wood.resize(small, Image.LANCZOS)


def draw_page(i):
    """Picture i as (outline, model), both RGBA at page size."""
    p = Page()
    PICTURES[i](p)
    ring, page, wood = frame()
    small = (SIZE, SIZE)
    wood_layer = wood.convert("RGBA")
    wood_layer.putalpha(ring)
    ink_layer = Image.new("RGBA", small, INK + (255,))
    ink_layer.putalpha(p.ink.resize(small, Image.LANCZOS))
    outline = Image.alpha_composite(Image.new("RGBA", small, (0, 0, 0, 0)), wood_layer)
    outline = Image.alpha_composite(outline, ink_layer)
    model = p.paint.resize(small, Image.LANCZOS).convert("RGBA")
    model.putalpha(page)
    model = Image.alpha_composite(Image.alpha_composite(model, wood_layer), ink_layer)
    return outline, model


def pages():
    for i in range(len(PICTURES)):
        outline, model = draw_page(i)
        save(outline, f"coloring_outline_{i:02}")
        save(model, f"coloring_model_{i:02}")


# The small pictures: palette crayon, buttons, pens, sparkle.

class Sketch:
    """A small picture drawn at K times its size and scaled down for smooth edges; coordinates are the
    final picture's pixels. Each shape is blended over what is there (ImageDraw alone would replace the
    pixels, and a see-through shadow or shine would punch a hole)."""

    def __init__(self, w, h):
        self.size = (w, h)
        self.img = Image.new("RGBA", (w * K, h * K), (0, 0, 0, 0))
        self.d = ImageDraw.Draw(self.img)

    def _over(self, draw):
        layer = Image.new("RGBA", self.img.size, (0, 0, 0, 0))
        draw(ImageDraw.Draw(layer))
        self.img.alpha_composite(layer)

    def disc(self, cx, cy, r, fill, outline=None, width=0):
        self._over(lambda d: d.ellipse([(cx - r) * K, (cy - r) * K, (cx + r) * K, (cy + r) * K], fill=fill,
                                       outline=outline, width=round(width * K)))

    def poly(self, pts, fill):
        self._over(lambda d: d.polygon([(x * K, y * K) for x, y in pts], fill=fill))

    def line(self, pts, fill, width):
        def draw(d):
            d.line([(x * K, y * K) for x, y in pts], fill=fill, width=round(width * K), joint="curve")
            for x, y in (pts[0], pts[-1]):
                d.ellipse([(x - width / 2) * K, (y - width / 2) * K, (x + width / 2) * K, (y + width / 2) * K], fill=fill)
        self._over(draw)

    def rrect(self, box, r, fill, outline=None, width=0):
        self._over(lambda d: d.rounded_rectangle([v * K for v in box], r * K, fill=fill, outline=outline,
                                                 width=round(width * K)))

    def done(self):
        return self.img.resize(self.size, Image.LANCZOS)


def round_button(size, fill=WHITE, ring=(205, 218, 238, 255), ring_width=6):
    """A round button with a soft shadow under it, the family of the colouring scene's buttons."""
    sk = Sketch(size, size)
    c = size / 2
    sk.disc(c, c + 4, c - 6, (0, 0, 0, 45))
    sk.disc(c, c - 1, c - 7, fill, ring, ring_width)
    return sk


def crayon_button():
    # Tip up. White and light greys, so the game's tint turns it into the crayon's colour; the wrapper is a
    # mid grey and comes out as a darker shade of it.
    sk = Sketch(120, 150)
    shade, light = (226, 226, 226, 255), (242, 242, 242, 255)
    sk.rrect([28, 50, 96, 147], 12, (0, 0, 0, 40))
    sk.poly(rounded([(30, 50), (90, 50), (69, 12), (51, 12)], [0, 0, 7, 7]), light)
    sk.poly(rounded([(72, 50), (90, 50), (69, 12), (62, 12)], [0, 0, 7, 0]), shade)
    sk.rrect([26, 44, 94, 144], 12, WHITE)
    sk.rrect([76, 46, 92, 142], 8, shade)
    sk.rrect([26, 70, 94, 122], 4, (165, 165, 165, 255))
    sk.rrect([76, 70, 94, 122], 4, (150, 150, 150, 255))
    for y in (79, 113):
        sk.line([(34, y), (86, y)], (205, 205, 205, 255), 4)
    sk.rrect([33, 52, 42, 64], 4, light)
    save(sk.done(), "coloring_crayon")


def check_mark():
    sk = Sketch(72, 72)
    sk.disc(36, 39, 32, (0, 0, 0, 50))
    sk.disc(36, 36, 32, WHITE, (90, 190, 100, 255), 4)
    sk.line([(21, 37), (32, 48), (52, 25)], (80, 185, 90, 255), 9)
    save(sk.done(), "coloring_check")


def block(corner, along, across, length, width):
    """The four corners of a tilted rectangle: from `corner`, `length` along one unit direction and `width`
    along the other."""
    ax, ay = along
    bx, by = across
    x, y = corner
    return [(x, y), (x + bx * width, y + by * width), (x + bx * width + ax * length, y + by * width + ay * length),
            (x + ax * length, y + ay * length)]


def eraser_button():
    sk = round_button(140, ring=(250, 200, 215, 255), ring_width=7)
    u = (math.cos(math.radians(-30)), math.sin(math.radians(-30)))
    v = (-u[1], u[0])
    start = (37, 82)
    sk.poly(rounded(block((start[0] + 2, start[1] + 4), u, v, 72, 36), 8), (0, 0, 0, 40))
    sk.poly(rounded(block(start, u, v, 72, 36), 8), (120, 175, 240, 255))
    sk.poly(rounded(block(start, u, v, 30, 36), 8), (255, 150, 180, 255))
    sk.poly(block((start[0] + u[0] * 24, start[1] + u[1] * 24), u, v, 8, 36), (255, 150, 180, 255))
    sk.line([(start[0] + u[0] * 31, start[1] + u[1] * 31), (start[0] + u[0] * 31 + v[0] * 36, start[1] + u[1] * 31 + v[1] * 36)],
            WHITE, 3)
    save(sk.done(), "coloring_btn_eraser")


def size_buttons():
    for j, r in enumerate((12, 22, 34)):
        sk = round_button(150)
        sk.disc(75, 74, r, INK + (255,))
        save(sk.done(), f"coloring_size_{j}")
        sk = round_button(150, fill=(255, 232, 120, 255), ring=(255, 160, 50, 255), ring_width=11)
        sk.disc(75, 74, r, INK + (255,))
        save(sk.done(), f"coloring_size_{j}_on")


def small_crayon(sk, tip, length, width, body, point):
    """A little crayon lying flat, tip to the right."""
    x, y = tip
    h = width / 2
    sk.poly([(x, y - 3), (x - 16, y - h), (x - 16, y + h), (x, y + 3)], point)
    sk.rrect([x - length, y - h, x - 14, y + h], 5, body)
    sk.rrect([x - length + 12, y - h, x - 30, y + h], 2, tuple(max(0, c - 45) for c in body[:3]) + (255,))


def direction_button():
    sk = round_button(150)
    blue = (90, 160, 235, 255)
    sk.line([(40, 60), (110, 60)], blue, 11)
    for end, dx in ((36, 1), (114, -1)):
        sk.poly([(end, 60), (end + dx * 24, 42), (end + dx * 24, 78)], blue)
    small_crayon(sk, (104, 102), 62, 22, (255, 130, 130, 255), (255, 215, 180, 255))
    save(sk.done(), "coloring_btn_direction")


def model_button():
    sk = round_button(150)
    sk.rrect([34, 30, 116, 108], 12, (235, 205, 160, 255))
    sk.rrect([42, 38, 108, 100], 6, WHITE)
    sk.disc(72, 74, 20, RED + (255,))
    sk.line([(72, 56), (75, 47)], BROWN + (255,), 5)
    sk.poly(leaf((77, 52), (96, 44), 12), GREEN + (255,))
    # An eye: look at the coloured picture.
    sk.d.ellipse([82 * K, 92 * K, 124 * K, 120 * K], fill=WHITE, outline=INK + (255,), width=3 * K)
    sk.disc(103, 106, 8, (70, 130, 220, 255))
    sk.disc(103, 106, 3.5, INK + (255,))
    save(sk.done(), "coloring_btn_model")


def redo_button():
    sk = round_button(150)
    green = (100, 195, 110, 255)
    sk.line(arc(75, 75, 36, -60, 210, 48), green, 13)
    a = math.radians(-60)
    ex, ey = 75 + 36 * math.cos(a), 75 + 36 * math.sin(a)
    tx, ty = -math.sin(a), math.cos(a)  # along the arc, backwards
    nx, ny = math.cos(a), math.sin(a)
    sk.poly([(ex - tx * 20, ey - ty * 20), (ex + nx * 18 + tx * 6, ey + ny * 18 + ty * 6),
             (ex - nx * 18 + tx * 6, ey - ny * 18 + ty * 6)], green)
    save(sk.done(), "coloring_btn_redo")


TIP = (27, 117)  # where both pens touch the paper
DIAGONAL = (math.sqrt(0.5), -math.sqrt(0.5))  # from the tip up and to the right
ACROSS = (math.sqrt(0.5), math.sqrt(0.5))


def along(d, a=0.0):
    """A point d along the pen from its tip and a across it."""
    return (TIP[0] + DIAGONAL[0] * d + ACROSS[0] * a, TIP[1] + DIAGONAL[1] * d + ACROSS[1] * a)


def pen_crayon():
    sk = Sketch(160, 160)
    half, cone, end = 19, 40, 134
    body = [along(cone, -half), along(end, -half), along(end + 6, -half + 6), along(end + 6, half - 6),
            along(end, half), along(cone, half)]
    outline = body + [along(12, 6), along(12, -6)]
    sk.poly([(x + 2, y + 3) for x, y in outline], (0, 0, 0, 50))
    sk.d.polygon([(x * K, y * K) for x, y in outline], fill=WHITE, outline=WHITE, width=7 * K)
    sk.poly([along(cone, -half + 2), along(cone, half - 2), along(14, 7), along(14, -7)], (255, 222, 180, 255))
    sk.poly([along(14, 7), along(14, -7), along(0, 0)], (110, 110, 130, 255))
    stripes = [(238, 80, 80), (255, 160, 60), (255, 214, 70), (110, 200, 100), (90, 160, 235), (165, 110, 220)]
    step = (end - cone) / len(stripes)
    for k, colour in enumerate(stripes):
        d0, d1 = cone + k * step, cone + (k + 1) * step
        if k == len(stripes) - 1:
            sk.poly([along(d0, -half), along(end, -half), along(end + 6, -half + 6), along(end + 6, half - 6),
                     along(end, half), along(d0, half)], colour + (255,))
        else:
            sk.poly([along(d0, -half), along(d1, -half), along(d1, half), along(d0, half)], colour + (255,))
    sk.line([along(cone + 6, -half + 6), along(end - 4, -half + 6)], (255, 255, 255, 110), 5)
    save(sk.done(), "coloring_pen_crayon")


def pen_eraser():
    sk = Sketch(160, 160)
    width, length, pink = 44, 122, 48
    # The working corner stays sharp, so the child sees where it rubs out.
    shape = rounded(block(TIP, DIAGONAL, ACROSS, length, width), [0, 10, 10, 10])
    sk.poly([(x + 2, y + 3) for x, y in shape], (0, 0, 0, 50))
    sk.d.polygon([(x * K, y * K) for x, y in shape], fill=WHITE, outline=WHITE, width=7 * K)
    sk.poly(shape, (255, 150, 180, 255))
    sleeve = [along(pink), along(length), along(length, width), along(pink, width)]
    sk.poly(rounded(sleeve, [0, 10, 10, 0]), (110, 170, 240, 255))
    sk.line([along(pink + 10, 8), along(length - 10, 8)], (255, 255, 255, 120), 5)
    sk.line([along(8, 8), along(pink - 8, 8)], (255, 255, 255, 120), 5)
    save(sk.done(), "coloring_pen_eraser")


def sparkle():
    img = Image.new("RGBA", (64, 64), (255, 245, 170, 0))
    for y in range(64):
        for x in range(64):
            d = math.hypot(x + 0.5 - 32, y + 0.5 - 32) / 30
            img.putpixel((x, y), (255, 245, 170, round(150 * max(0.0, 1 - d) ** 2)))
    sk = Sketch(64, 64)
    star = []
    for k in range(8):
        a = -math.pi / 2 + k * math.pi / 4
        r = 29 if k % 2 == 0 else 7
        star.append((32 + r * math.cos(a), 32 + r * math.sin(a)))
    sk.poly(star, (255, 250, 215, 255))
    sk.disc(32, 32, 6, WHITE)
    save(Image.alpha_composite(img, sk.done()), "coloring_sparkle")


# Textures.

def brushes():
    for j, size in enumerate((20, 36, 56)):
        grain = random.Random(1000 + j)
        img = Image.new("RGBA", (size, size), (255, 255, 255, 0))
        r = size / 2
        for y in range(size):
            for x in range(size):
                dist = math.hypot(x + 0.5 - r, y + 0.5 - r)
                a = smoothstep(r - 1, r * 0.4, dist) * grain.uniform(0.8, 1.0)
                rim = x in (0, size - 1) or y in (0, size - 1)
                img.putpixel((x, y), (255, 255, 255, 0 if rim else round(255 * a)))
        save(img, f"coloring_brush_{j}", TEXTURES)


def blank():
    save(Image.new("RGBA", (512, 512), WHITE), "coloring_blank", TEXTURES)


def wall():
    # A calm wall with a few faint doodles at the sides; the middle, behind the picture, stays plain.
    w, h = 960, 540
    img = Image.new("RGBA", (w * S, h * S))
    d = ImageDraw.Draw(img)
    top, bottom = (255, 246, 232), (250, 229, 214)
    for y in range(h * S):
        t = y / (h * S - 1)
        d.line([(0, y), (w * S, y)], fill=tuple(round(top[i] + (bottom[i] - top[i]) * t) for i in range(3)) + (255,))

    def faint(colour, y, strength=0.3):
        t = y / h
        back = tuple(top[i] + (bottom[i] - top[i]) * t for i in range(3))
        return tuple(round(back[i] + (colour[i] - back[i]) * strength) for i in range(3)) + (255,)

    def star(cx, cy, r, colour):
        pts = []
        for k in range(10):
            a = -math.pi / 2 + k * math.pi / 5
            rr = r if k % 2 == 0 else r * 0.45
            pts.append(((cx + rr * math.cos(a)) * S, (cy + rr * math.sin(a)) * S))
        d.polygon(pts, fill=faint(colour, cy))

    def crayon(x, y, turn, colour):
        u = (math.cos(turn), math.sin(turn))
        v = (-u[1], u[0])
        body = block((x, y), u, v, 90, 24)
        d.polygon([(px * S, py * S) for px, py in body], fill=faint(colour, y))
        tip = [(x, y), (x + v[0] * 24, y + v[1] * 24), (x - u[0] * 26 + v[0] * 12, y - u[1] * 26 + v[1] * 12)]
        d.polygon([(px * S, py * S) for px, py in tip], fill=faint(colour, y))
        wrapper = block((x + u[0] * 30, y + u[1] * 30), u, v, 36, 24)
        d.polygon([(px * S, py * S) for px, py in wrapper], fill=faint(colour, y, 0.42))

    def ring(cx, cy, r, colour):
        d.ellipse([(cx - r) * S, (cy - r) * S, (cx + r) * S, (cy + r) * S], outline=faint(colour, cy), width=5 * S)

    for cx, cy, r, c in [(70, 80, 26, (255, 200, 60)), (140, 300, 18, (255, 140, 180)), (60, 470, 22, (120, 190, 250)),
                         (890, 110, 22, (140, 200, 90)), (830, 330, 16, (255, 200, 60)), (900, 480, 26, (255, 140, 180))]:
        star(cx, cy, r, c)
    crayon(40, 230, math.radians(-25), (235, 80, 80))
    crayon(820, 220, math.radians(20), (90, 150, 235))
    crayon(60, 385, math.radians(10), (150, 100, 220))
    crayon(820, 420, math.radians(-15), (255, 160, 60))
    for cx, cy, r, c in [(130, 160, 14, (150, 100, 220)), (150, 520, 12, (255, 160, 60)), (930, 270, 12, (235, 80, 80)),
                         (840, 40, 14, (90, 150, 235))]:
        ring(cx, cy, r, c)
    save(img.resize((w, h), Image.LANCZOS), "coloring_bg", TEXTURES)
    # The same wall as a picture for the backdrop that carries it past the camera's viewport.
    save(img.resize((w, h), Image.LANCZOS), "coloring_backdrop")


if __name__ == "__main__":
    pages()
    crayon_button()
    check_mark()
    eraser_button()
    size_buttons()
    direction_button()
    model_button()
    redo_button()
    pen_crayon()
    pen_eraser()
    sparkle()
    brushes()
    blank()
    wall()
