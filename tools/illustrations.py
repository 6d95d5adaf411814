"""The illustration set that every picture of a word or a thing is drawn from: Fluent Emoji Flat
(Microsoft, MIT licence), read from the npm package pinned in tools/illustrations/package.json and
rendered with Debian's librsvg (rsvg-convert). A child who cannot read yet learns a word from its
picture, so the pictures come from one well-kept set that reads at a glance.

  picture(name, size)   the set's picture NAME as a size x size RGBA PIL image
  CREDITS               the set's attribution; `tools/illustrations.py` writes it with the set's
                        licence to content/CREDITS.txt, which ships with the content

The first call installs what is missing: the npm package (npm ci, from the committed lock file) and
librsvg2-bin (apt). The same version renders the same pixels, so the tools that use it write the
same bytes on every run.
"""
import io
import json
import shutil
import subprocess
from pathlib import Path

from PIL import Image

HERE = Path(__file__).resolve().parent / "illustrations"
PACKAGE = HERE / "node_modules" / "@iconify-json" / "fluent-emoji-flat"
SET_NAME = "Fluent Emoji Flat"
CREDITS = (
    "Pictures of words and things: Fluent Emoji Flat, Copyright (c) Microsoft Corporation,\n"
    "MIT licence (https://github.com/microsoft/fluentui-emoji), from the npm package\n"
    "@iconify-json/fluent-emoji-flat."
)

_icons = None


def _install():
    if not PACKAGE.exists():
        if not shutil.which("npm"):
            raise SystemExit("illustrations: npm is needed to fetch the illustration set (apt-get install npm)")
        subprocess.run(["npm", "ci", "--no-audit", "--no-fund", "--silent"], cwd=HERE, check=True)
    if not shutil.which("rsvg-convert"):
        subprocess.run(["apt-get", "install", "-y", "librsvg2-bin"], check=True)


def _set():
    global _icons
    if _icons is None:
        _install()
        _icons = json.loads((PACKAGE / "icons.json").read_text(encoding="utf-8"))
    return _icons


# The npm package names its licence (info.json) but carries no copy of it; this is the set's own MIT
# licence as its authors publish it.
LICENCE = """MIT License

Copyright (c) Microsoft Corporation.

Permission is hereby granted, free of charge, to any person obtaining a copy
of this software and associated documentation files (the "Software"), to deal
in the Software without restriction, including without limitation the rights
to use, copy, modify, merge, publish, distribute, sublicense, and/or sell
copies of the Software, and to permit persons to whom the Software is
furnished to do so, subject to the following conditions:

The above copyright notice and this permission notice shall be included in all
copies or substantial portions of the Software.

THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM,
OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE
SOFTWARE.
"""


def write_credits():
    info = json.loads((PACKAGE / "info.json").read_text(encoding="utf-8")) if PACKAGE.exists() else None
    if info and info["license"]["spdx"] != "MIT":
        raise SystemExit(f"illustrations: the set's licence is now {info['license']['spdx']}; review the credits")
    out = Path(__file__).resolve().parent.parent / "content" / "CREDITS.txt"
    out.write_text(CREDITS + "\n\n" + LICENCE + "\nFonts: NanumSquareRound (NAVER, SIL Open Font License 1.1), Quicksand (The Quicksand\n"
                   "Project Authors, SIL Open Font License 1.1) and DejaVu Sans (DejaVu fonts licence), from\n"
                   "Debian's fonts-nanum, fonts-quicksand and fonts-dejavu-core.\n", encoding="utf-8")


def svg(name):
    s = _set()
    icons, aliases = s["icons"], s.get("aliases", {})
    while name not in icons and name in aliases:
        name = aliases[name]["parent"]
    if name not in icons:
        raise SystemExit(f"illustrations: {SET_NAME} has no picture named {name!r}")
    icon = icons[name]
    w, h = icon.get("width", s.get("width", 16)), icon.get("height", s.get("height", 16))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f'{icon["body"]}</svg>')


def colours(name):
    """The colours the set's picture NAME is painted with, as "#rrggbb"."""
    import re
    return sorted(set(c.lower() for c in re.findall(r"#[0-9a-fA-F]{6}", svg(name))))


def faded(name, amount):
    """A recolouring that moves every colour of NAME towards white by AMOUNT (0..1)."""
    out = {}
    for c in colours(name):
        rgb = [int(c[i:i + 2], 16) for i in (1, 3, 5)]
        out[c] = "#" + "".join(f"{round(v + (255 - v) * amount):02x}" for v in rgb)
    return out


def without(name, colour):
    """NAME's picture with the shapes painted COLOUR left out (a character's own eyes, say, where the
    game lays eyes of its own on top)."""
    import re
    return re.sub(r'<path fill="' + colour + r'"[^>]*/>', "", svg(name), flags=re.IGNORECASE)


def picture(name, size, recolour=None, mirror=False, text=None):
    """The set's picture NAME, size x size. RECOLOUR maps the set's colours ("#00a6ed") to others, so a
    character keeps the set's shapes in the colours the game gave it; MIRROR turns it to face the
    other way; TEXT is an SVG of the set's own (from without()) to draw instead."""
    text = text if text is not None else svg(name)
    for old, new in (recolour or {}).items():
        text = text.replace(old.lower(), new.lower()).replace(old.upper(), new.lower())
    png = subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "--keep-aspect-ratio"],
                         input=text.encode("utf-8"), stdout=subprocess.PIPE, check=True).stdout
    img = Image.open(io.BytesIO(png)).convert("RGBA")
    return img.transpose(Image.FLIP_LEFT_RIGHT) if mirror else img


if __name__ == "__main__":
    _set()
    write_credits()
