"""What the picture tools share: where the pictures go, the game's two fonts, the colours several
pictures agree on, the one way a picture is written, and the shapes more than one tool draws.

Every picture is written by save(): one PNG setting for every tool, no metadata, so a rerun writes
the same bytes. Pictures drawn larger and scaled down (smoother edges) pass the size they are saved
at. Needs Debian's python3-pil.
"""

import math
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

from scene_kit import FONT_HANGUL

ROOT = Path(__file__).resolve().parent.parent
CONTENT = ROOT / "content"
SPRITES = CONTENT / "sprites"
TEXTURES = CONTENT / "textures"
PACKS = CONTENT / "packs"
FONTS = CONTENT / "fonts"
HANGUL_FONT_FILE = FONTS / f"{FONT_HANGUL}.ttf"
# Pictures with Vietnamese words baked in: a rounded face like Nanum that has every tone mark.
VIETNAMESE_FONT_FILE = FONTS / "Quicksand-Bold.ttf"

CLEAR = (0, 0, 0, 0)
WHITE = (255, 255, 255, 255)
INK = (70, 70, 90, 255)
# The shell's and the menu's button colours.
BLUE = (90, 170, 240)
GREEN = (110, 200, 110)


def font(size, vietnamese=False):
    return ImageFont.truetype(str(VIETNAMESE_FONT_FILE if vietnamese else HANGUL_FONT_FILE), size)


def save(img, name, folder=SPRITES, size=None):
    """Writes folder/NAME.png, first scaled down to `size` (w, h) where given."""
    if size is not None:
        img = img.resize(tuple(size), Image.LANCZOS)
    folder.mkdir(parents=True, exist_ok=True)
    img.save(folder / f"{name}.png", optimize=True)


def canvas(w, h, fill=CLEAR):
    img = Image.new("RGBA", (w, h), fill)
    return img, ImageDraw.Draw(img)


def gradient(w, h, top, bottom):
    """An opaque picture shading from the colour `top` at its first row to `bottom` at its last."""
    img = Image.new("RGBA", (w, h))
    d = ImageDraw.Draw(img)
    for y in range(h):
        t = y / (h - 1)
        d.line([(0, y), (w, y)], fill=tuple(int(top[i] + (bottom[i] - top[i]) * t) for i in range(3)) + (255,))
    return img


def round_button(colour):
    """The 200 x 200 round button with a white rim the shell, the menu and the trace scenes share;
    its symbol is the caller's to draw."""
    img, d = canvas(200, 200)
    d.ellipse([8, 8, 192, 192], fill=tuple(colour) + (255,), outline=WHITE, width=10)
    return img, d


def star_points(cx, cy, r_out, r_in, n=5, turn=-90):
    """A star's corners, tip first at `turn` degrees (-90: up, as y points down)."""
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def smoothstep(edge0, edge1, x):
    """0 up to edge0, 1 from edge1 on (either way round), smooth between: a soft brush's edge."""
    t = min(max((x - edge0) / (edge1 - edge0), 0.0), 1.0)
    return t * t * (3 - 2 * t)


def centred_text(d, centre, text, f, **style):
    """Draws `text` with its ink's box centred on `centre` (PIL's anchor centres the font's box instead)."""
    box = d.textbbox((0, 0), text, font=f)
    d.text((centre[0] - (box[2] - box[0]) / 2 - box[0], centre[1] - (box[3] - box[1]) / 2 - box[1]), text, font=f,
           **style)
