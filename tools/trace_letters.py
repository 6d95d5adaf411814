"""A letter's strokes (content/letters/strokes.json, the one place they are kept), their spoken
names, and the rule that puts a letter's touch points on its strokes.

Touch points. A letter is drawn in a 100 x 100 writing box (y downward, as on paper) that fills the
square letter area of BOX canvas units; canvas y points up, so y flips. A letter reaching nearer than
BOARD_MARGIN to the box's edge is first scaled about the box's centre, the same both ways, until it is
inside (fit_to_board), so its points stay on the board with the letter's own proportions. Each stroke
is a polyline and gets n evenly spaced points along it, the first on its start; the last on its end,
or, for a closed stroke (a circle: first point = last point), one spacing short of the start, so the
start is never covered by the end. All points of a letter are squares of one size S, first
SIZE_FACTOR x TARGET_SPACING. n is the count nearest to one point every TARGET_SPACING canvas units,
at most MAX_POINTS (a stroke has one rising sound per point) and at least 2 (3 for a circle), taken
in the order n, n + 1, n - 1, n + 2, ... until the spacing is at most S, so neighbouring squares touch
or overlap along the path and a finger sliding along the stroke passes over every point in turn, and
more than S / 2, so a point's centre is its own, and every centre keeps CENTRE_MARGIN units clear of
every later square of its stroke (a sharp corner brings two points close; later points are drawn,
and hit, on top). When some stroke has no such count, S shrinks by SIZE_STEP and every stroke is
placed again. check_slide() slides a finger along every stroke and stops the tool with an error if
it would skip a point or leave the squares. tests/trace/TraceTemplateTest.cpp re-derives
the points with this same rule and fails when the committed templates drift from strokes.json.
"""
import json
import math
from pathlib import Path

import scene_kit

CONTENT = Path(__file__).resolve().parent.parent / "content"

# ---------------------------------------------------------------- the touch-point rule
BOX = 600                 # the letter area, canvas units (the writing box's 100 units)
UNIT = BOX / 100
TARGET_SPACING = 92       # canvas units between two points of a stroke, aimed at
SIZE_FACTOR = 1.25        # a point's square over the spacing
MAX_POINTS = 12
CENTRE_MARGIN = 4         # canvas units a centre keeps clear of every later square of its stroke
BOARD_MARGIN = 12         # writing-box units every point keeps from the board's edge (a square's half is
                          # at most 115 / 2 canvas units, 9.6 of these)
SIZE_STEP = 0.95          # a letter whose points cannot all take the size tries one this much smaller
MIN_POINT_SIZE = 60       # canvas units; a point smaller than this is hard for a small finger

# The file names of the letters' spoken names (content/sounds/letter_NAME.wav, tools/make_voices.py).
SOUND_NAMES = {
    "ㄱ": "giyeok", "ㄴ": "nieun", "ㄷ": "digeut", "ㄹ": "rieul", "ㅁ": "mieum", "ㅂ": "bieup", "ㅅ": "siot",
    "ㅇ": "ieung", "ㅈ": "jieut", "ㅊ": "chieut", "ㅋ": "kieuk", "ㅌ": "tieut", "ㅍ": "pieup", "ㅎ": "hieut",
    "ㅏ": "a", "ㅑ": "ya", "ㅓ": "eo", "ㅕ": "yeo", "ㅗ": "o", "ㅛ": "yo", "ㅜ": "u", "ㅠ": "yu", "ㅡ": "eu",
    "ㅣ": "i", "ㄲ": "ssanggiyeok", "ㄸ": "ssangdigeut", "ㅃ": "ssangbieup", "ㅆ": "ssangsiot",
    "ㅉ": "ssangjieut", "ㅐ": "ae", "ㅒ": "yae", "ㅔ": "e", "ㅖ": "ye", "ㅘ": "wa", "ㅙ": "wae", "ㅚ": "oe",
    "ㅝ": "wo", "ㅞ": "we", "ㅟ": "wi", "ㅢ": "ui",
}


def letter_voice(glyph):
    """The clip of a letter's Korean name (for a vowel, its sound), made by tools/make_voices.py."""
    return "letter_" + SOUND_NAMES[glyph]


def fit_to_board(strokes):
    """The strokes scaled about the writing box's centre, the same both ways, just enough that every
    point lies inside the board's margins; a letter already inside is left as it is."""
    reach = max(abs(c - 50) for stroke in strokes for p in stroke for c in p)
    s = min(1.0, (50 - BOARD_MARGIN) / reach) if reach > 0 else 1.0
    return [[[round(50 + (c - 50) * s, 3) for c in p] for p in stroke] for stroke in strokes]


def load_letters():
    data = json.loads((CONTENT / "letters" / "strokes.json").read_text(encoding="utf-8"))
    by_letter = {entry["letter"]: dict(entry, strokes=fit_to_board(entry["strokes"])) for entry in data["letters"]}
    return {scene: [by_letter[ch] for ch in letters] for scene, letters in data["scenes"].items()}


# ---------------------------------------------------------------- touch points

def to_canvas(p):
    return ((p[0] - 50) * UNIT, (50 - p[1]) * UNIT)


def length(points):
    return sum(math.dist(a, b) for a, b in zip(points, points[1:]))


def at_distance(points, t):
    for a, b in zip(points, points[1:]):
        step = math.dist(a, b)
        if t <= step or b is points[-1]:
            u = 0 if step == 0 else min(1.0, max(0.0, t / step))
            return (a[0] + (b[0] - a[0]) * u, a[1] + (b[1] - a[1]) * u)
        t -= step
    return points[-1]


def place(path, n, closed):
    total = length(path)
    spacing = total / n if closed else total / (n - 1)
    return [at_distance(path, i * spacing) for i in range(n)], spacing


def centres_clear(points, half):
    return all(max(abs(points[j][0] - points[k][0]), abs(points[j][1] - points[k][1])) > half + CENTRE_MARGIN
               for k in range(len(points)) for j in range(k + 1, len(points)))


def stroke_points(stroke, size):
    """The stroke's touch points in canvas units for squares of `size`, or None when no count fits."""
    path = [to_canvas(p) for p in stroke]
    closed = stroke[0] == stroke[-1]
    lowest = 3 if closed else 2
    ideal = math.floor(length(path) / TARGET_SPACING + 0.5) + (0 if closed else 1)
    ideal = max(lowest, min(MAX_POINTS, ideal))
    for offset in range(0, 2 * MAX_POINTS):
        n = ideal + (offset + 1) // 2 * (1 if offset % 2 else -1)
        if not lowest <= n <= MAX_POINTS:
            continue
        points, spacing = place(path, n, closed)
        if size / 2 < spacing <= size and centres_clear(points, size / 2):
            return points
    return None


def letter_points(letter):
    """Every stroke's touch points and the one square size of the letter's points."""
    size = SIZE_FACTOR * TARGET_SPACING
    while size >= MIN_POINT_SIZE:
        strokes = [stroke_points(stroke, size) for stroke in letter["strokes"]]
        if all(points is not None for points in strokes):
            return strokes, size
        size = round(size * SIZE_STEP, 6)
    raise SystemExit(f"no square size gives every stroke of {letter['letter']} evenly spaced points")


def check_slide(letter, k, stroke, points, size):
    """A finger sliding along the stroke meets its points in order, one after another, never leaving them."""
    path = [to_canvas(p) for p in stroke]
    half = size / 2
    reached, last = None, None
    for a, b in zip(path, path[1:]):
        steps = max(1, int(math.dist(a, b)))
        for i in range(steps + 1):
            q = (a[0] + (b[0] - a[0]) * i / steps, a[1] + (b[1] - a[1]) * i / steps)
            hit = next((j for j in range(len(points) - 1, -1, -1)
                        if abs(q[0] - points[j][0]) <= half and abs(q[1] - points[j][1]) <= half), -1)
            if hit == last:
                continue
            last = hit
            if reached is None:
                reached = hit
                assert hit == 0, f"{letter} stroke {k}: the slide starts on point {hit}"
            elif reached == len(points) - 1:
                return
            else:
                assert hit != -1, f"{letter} stroke {k}: the slide leaves the points after point {reached}"
                assert hit <= reached + 1, f"{letter} stroke {k}: the slide skips from point {reached} to {hit}"
                reached = max(reached, hit)
    assert reached == len(points) - 1, f"{letter} stroke {k}: the slide ends on point {reached}"



def rect(pos=(0, 0), size=(BOX, BOX)):
    """A UI rect in the letter area's units, the whole letter box unless given."""
    return scene_kit.rect(pos, size)


def stroke_counts(letter):
    return [len(points) for points in letter_points(letter)[0]]

