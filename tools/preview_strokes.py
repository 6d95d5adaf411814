#!/usr/bin/python3
"""Draws every letter of content/letters/strokes.json with its strokes numbered and coloured, each
starting at a dot and ending in an arrowhead, its number beside its start on the side it comes from
(as the trace scenes place it), into a PNG for review:  tools/preview_strokes.py OUT.png
(needs python3-pil)"""
import json
import math
import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

ROOT = Path(__file__).resolve().parent.parent
COLOURS = [(220, 40, 40), (40, 120, 220), (40, 170, 60), (200, 120, 0), (150, 60, 200)]


def main(out):
    letters = json.loads((ROOT / "content" / "letters" / "strokes.json").read_text(encoding="utf-8"))["letters"]
    cols, cell, scale = 10, 150, 1.1
    img = Image.new("RGB", (cols * cell, ((len(letters) + cols - 1) // cols) * cell), "white")
    d = ImageDraw.Draw(img)
    font = ImageFont.truetype(str(ROOT / "content" / "fonts" / "NanumSquareRoundB.ttf"), 18)
    for i, letter in enumerate(letters):
        ox, oy = (i % cols) * cell + 20, (i // cols) * cell + 20
        d.rectangle([ox, oy, ox + 110, oy + 110], outline=(200, 200, 200))
        for k, stroke in enumerate(letter["strokes"]):
            pts = [(ox + x * scale, oy + y * scale) for x, y in stroke]
            c = COLOURS[k % len(COLOURS)]
            d.line(pts, fill=c, width=4)
            d.ellipse([pts[0][0] - 5, pts[0][1] - 5, pts[0][0] + 5, pts[0][1] + 5], fill=c)
            (ax, ay), (bx, by) = pts[-2], pts[-1]
            a = math.atan2(by - ay, bx - ax)
            d.polygon([(bx, by), (bx - 9 * math.cos(a - 0.45), by - 9 * math.sin(a - 0.45)),
                       (bx - 9 * math.cos(a + 0.45), by - 9 * math.sin(a + 0.45))], fill=c)
            (sx, sy), (nx, ny) = pts[0], pts[1]
            n = math.hypot(nx - sx, ny - sy) or 1
            tx, ty = sx - (nx - sx) / n * 13, sy - (ny - sy) / n * 13
            d.text((tx, ty), str(k + 1), fill=c, font=font, anchor="mm")
        d.text((ox, oy + 112), letter["letter"] + " " + letter["name"], fill="black", font=font)
    img.save(out)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "strokes.png")
