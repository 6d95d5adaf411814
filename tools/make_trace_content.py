#!/usr/bin/python3
"""Writes the letter-tracing content from content/letters/strokes.json, the one place a letter's strokes
are kept:

  content/templates/Trace_SS_NN.json   one trace object per letter (SS the scene, NN the letter's place
                                       in that scene's row), and Trace_Effect.json, the celebration
  content/scenes/HangulTrace_SS.json   the three trace scenes
  content/tables/trace_SS.csv          their texts in Korean, English and Vietnamese
  content/animators/trace_reward.json  the reward character's dances
  content/sprites/trace_*.png          the pictures (skipped with --no-art)
  content/textures/trace_ink_*.png     the demonstration painter's blank page and brush (--no-art too)
  (the spoken cues of CUES, content/sounds/trace_cue_*.wav, are spoken by tools/make_voices.py)
  tests/scripts/trace_all_SS.script    a child's finger tracing every letter of a scene to the end

The voices and sounds the scenes name are made by tools/make_voices.py. Needs Debian's python3-pil for
the pictures. Run after changing strokes.json or a layout:  tools/make_trace_content.py
Look at a scene's layout:  tools/make_trace_content.py --preview HangulTrace_00 OUT.png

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
placed again. The tool also slides a finger along every stroke and stops with
an error if it would skip a point or leave the squares. tests/trace/TraceTemplateTest.cpp re-derives
the points with this same rule and fails when the committed templates drift from strokes.json.
"""
import argparse
import json
import math
from pathlib import Path

import make_animations
import make_story_content
import make_paint_scenes
import scene_kit

ROOT = Path(__file__).resolve().parent.parent
CONTENT = ROOT / "content"
SCRIPTS = ROOT / "tests" / "scripts"

# ---------------------------------------------------------------- the touch-point rule
BOX = 600                 # the letter area, canvas units (the writing box's 100 units)
PEN_SIZE = 150            # the demonstration's crayon picture, letter units
UNIT = BOX / 100
TARGET_SPACING = 92       # canvas units between two points of a stroke, aimed at
SIZE_FACTOR = 1.25        # a point's square over the spacing
MAX_POINTS = 12
CENTRE_MARGIN = 4         # canvas units a centre keeps clear of every later square of its stroke
BOARD_MARGIN = 12         # writing-box units every point keeps from the board's edge (a square's half is
                          # at most 115 / 2 canvas units, 9.6 of these)
SIZE_STEP = 0.95          # a letter whose points cannot all take the size tries one this much smaller
MIN_POINT_SIZE = 60       # canvas units; a point smaller than this is hard for a small finger

# ---------------------------------------------------------------- layout (canvas 1920 x 1080)
# The scene is laid out on the 800 x 450 canvas of scene_kit. The letter area (TracePoint) holds the
# letter templates in its own units, BOX to its side, and is scaled onto the canvas; so is the reward
# character's holder, whose dance the controller moves by fixed amounts.
REFERENCE = scene_kit.REFERENCE
PICTURE = [1920, 1080]     # pixel size of the full-screen pictures (a 1080-high screen shows them 1:1)
PIXELS = PICTURE[1] / REFERENCE[1]
LETTER_AREA, LETTER_SIDE = (0, -4.2), 250
HOLDER_SCALE = round(LETTER_SIDE / BOX, 6)  # the letter area's and the reward holder's units to the canvas's
ROW_Y = -189.6
EDGES = {"title": "top", "text1": "top", "sound": "top", "guide": "top", "text2": "top", "storyButton": "top",
         "paintButton": "top", "resultPoint": "top", "controller": "bottom", "text0": "bottom"}
FONT_HANGUL = "NanumSquareRoundB"
FONT_VIETNAMESE = "DejaVuSans-Bold"

# The file names of the letters' spoken names (content/sounds/letter_NAME.wav, tools/make_voices.py).
SOUND_NAMES = {
    "ㄱ": "giyeok", "ㄴ": "nieun", "ㄷ": "digeut", "ㄹ": "rieul", "ㅁ": "mieum", "ㅂ": "bieup", "ㅅ": "siot",
    "ㅇ": "ieung", "ㅈ": "jieut", "ㅊ": "chieut", "ㅋ": "kieuk", "ㅌ": "tieut", "ㅍ": "pieup", "ㅎ": "hieut",
    "ㅏ": "a", "ㅑ": "ya", "ㅓ": "eo", "ㅕ": "yeo", "ㅗ": "o", "ㅛ": "yo", "ㅜ": "u", "ㅠ": "yu", "ㅡ": "eu",
    "ㅣ": "i", "ㄲ": "ssanggiyeok", "ㄸ": "ssangdigeut", "ㅃ": "ssangbieup", "ㅆ": "ssangsiot",
    "ㅉ": "ssangjieut", "ㅐ": "ae", "ㅒ": "yae", "ㅔ": "e", "ㅖ": "ye", "ㅘ": "wa", "ㅙ": "wae", "ㅚ": "oe",
    "ㅝ": "wo", "ㅞ": "we", "ㅟ": "wi", "ㅢ": "ui",
}

# The hint under the letter, with the verb of the activity's name in each language (따라 쓰기, Trace,
# Tập viết).
INSTRUCTION = ("첫 점을 누르고 선을 따라 써요", "Touch the first dot, then trace the line",
               "Chạm vào chấm đầu tiên rồi viết theo nét nhé")

# Per scene: the table's scene name, the title picture's texts and the three localised texts
# (0 the hint under the letter, 1 the caption under the title, 2 the guide button's label).
SCENES = {
    "HangulTrace_00": {
        "table": "trace1",
        "title": {"ko": "자음 따라 쓰기", "en": "Trace the Consonants", "vi": "Tập viết phụ âm"},
        "texts": [
            INSTRUCTION,
            ("기본 자음 열네 자", "14 basic consonants", "14 phụ âm cơ bản"),
            ("다시 보기", "Watch again", "Xem lại"),
        ],
    },
    "HangulTrace_01": {
        "table": "trace2",
        "title": {"ko": "모음 따라 쓰기", "en": "Trace the Vowels", "vi": "Tập viết nguyên âm"},
        "texts": [
            INSTRUCTION,
            ("기본 모음 열 자", "10 basic vowels", "10 nguyên âm cơ bản"),
            ("다시 보기", "Watch again", "Xem lại"),
        ],
    },
    "HangulTrace_02": {
        "table": "trace3",
        "title": {"ko": "쌍자음과 겹모음 따라 쓰기", "en": "Trace Double Consonants & Compound Vowels",
                  "vi": "Tập viết phụ âm đôi và nguyên âm ghép"},
        # In Vietnamese the caption keeps the Korean names of the two groups (drawn in the Hangul font).
        "texts": [
            INSTRUCTION,
            ("쌍자음 다섯 자와 겹모음 열한 자", "5 double consonants and 11 compound vowels", "5 phụ âm đôi và 11 nguyên âm ghép"),
            ("다시 보기", "Watch again", "Xem lại"),
        ],
    },
}
TEXT_POSITIONS = [(0, -147.9), (0, 146.7), (-291.7, -109.2)]
TEXT_SIZES = [15, 17, 13]
TITLE_Y = 192.5

# ---------------------------------------------------------------- stroke guidance
# The spoken cues after a mistake, in the child's language (one line each: short, saying what to do,
# never what went wrong). Files content/sounds/trace_cue_NAME_LANG.wav; the sound store holds them as
# "Cue_NAME_LANG", and TouchUI_MainControl plays the one of the saved language.
CUES = {
    "start": ("반짝이는 첫 점부터 시작해요", "Start at the shining dot", "Bắt đầu từ chấm sáng nhé"),
    "lift": ("손가락을 떼지 말고 끝까지 그어요", "Keep your finger down to the end", "Giữ ngón tay đến cuối nét nhé"),
    "slip": ("점을 따라 천천히 그어요", "Follow the dots slowly", "Đi theo các chấm thật chậm nhé"),
}
LANGUAGES = ("ko", "en", "vi")
# The demonstration's pen, letter units (BOX to the letter's side) a second, and its rest after a stroke.
GUIDE_PEN_SPEED = 360
GUIDE_STROKE_PAUSE = 0.3
# Each stroke's colour: its number's disc, its arrow and the demonstration's ink (stroke k takes entry
# k mod 5). Soft, and clear on the pale paper.
STROKE_COLOURS = [(235, 95, 95), (60, 140, 225), (60, 165, 85), (240, 150, 30), (150, 95, 210)]
NUMBER_SIZE = 64          # letter units: the number's disc
NUMBER_PUSH = 24          # letter units the board's edge may push it towards its point
ARROW_SIZE = (84, 56)     # letter units: the arrow
# Where the demonstration painter works: in the world, far from the cameras that draw (the letter
# paintings stand at x = 100, the stories at x = 1000); the page is the letter's square, 6 world units.
GUIDE_STAGE = [-500, 0, -10]
INK_PAGE, INK_BRUSH = 300, 30  # pixels: the page's side and the brush's (a stroke of the outline's width)

# ---------------------------------------------------------------- timings the scripts follow
# The template defaults of TouchUI_MainControl and TraceButtonControl.
GUIDE_TAIL = 1 + 1 + 0.5                      # pause, blink, pause
PRESENT_STEP, PRESENT_TAIL = 0.1, 0.5
DONE_STEP, DONE_TAIL = 0.1, 0.5 + 0.5
CELEBRATION = 2 + 2
REWARD = 3
CREATE = 0.2
SCRIPT_FRAMERATE = 20
SLACK = 0.5                                   # seconds of waiting beyond the computed end of a phase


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


# ---------------------------------------------------------------- templates

def rect(pos=(0, 0), size=(BOX, BOX)):
    return {"type": "UiRect", "anchoredPosition": [round(pos[0], 1), round(pos[1], 1), 0],
            "size": [round(size[0], 1), round(size[1], 1)]}


def colour(k, alpha=1):
    return [round(c / 255, 4) for c in STROKE_COLOURS[k % len(STROKE_COLOURS)]] + [alpha]


def spacing_of(path, n):
    closed = path[0] == path[-1]
    return length(path) / (n if closed else n - 1)


def number_place(path, size, placed):
    """The number's disc beside the first point, inside the board: on the side the stroke comes from,
    else (a stroke starting hard by the board's edge) half way round to its left or its right, else on its
    left, else on its right, else as near as fits; a disc that the edge pushes less than NUMBER_PUSH towards the point still counts as beside it,
    and a side where the disc would cover an earlier stroke's disc (`placed`) is passed over."""
    (x0, y0), (x1, y1) = path[0], path[1]
    d = math.dist(path[0], path[1]) or 1
    ux, uy = (x1 - x0) / d, (y1 - y0) / d
    reach = 0.5 * size + 0.5 * NUMBER_SIZE + 2
    limit = BOX / 2 - NUMBER_SIZE / 2 - 4
    h = math.sqrt(0.5)
    sides = [(-ux, -uy), ((-ux - uy) * h, (-uy + ux) * h), ((-ux + uy) * h, (-uy - ux) * h), (-uy, ux), (uy, -ux)]
    places = [(x0 + sx * reach, y0 + sy * reach) for sx, sy in sides]
    clamp = lambda p: (max(-limit, min(limit, p[0])), max(-limit, min(limit, p[1])))
    inside = [clamp(p) for p in places if abs(p[0]) <= limit + NUMBER_PUSH and abs(p[1]) <= limit + NUMBER_PUSH]
    free = [p for p in inside if all(math.dist(p, q) >= NUMBER_SIZE for q in placed)]
    return (free or inside or [clamp(places[0])])[0]


def guide_objects(k, path, n, size, placed):
    """Stroke k's number and arrow (under the letter's Guides) and the StrokeGuide its stroke carries."""
    spacing = spacing_of(path, n)
    placed.append(number_place(path, size, placed))
    number, arrow = f"number{k:02}", f"arrow{k:02}"
    objects = [
        {"id": number, "name": f"Number_{k:02}", "parent": "guides", "active": False, "components": [
            rect(placed[-1], (NUMBER_SIZE, NUMBER_SIZE)),
            {"type": "UiImage", "sprite": "trace_number", "color": colour(k), "raycastTarget": False}]},
        {"id": f"{number}Label", "name": "Label", "parent": number, "components": [
            rect(size=(NUMBER_SIZE, NUMBER_SIZE)),
            {"type": "UiText", "text": str(k + 1), "font": FONT_HANGUL, "fontSize": 44, "color": [1, 1, 1, 1]}]},
        {"id": arrow, "name": f"Arrow_{k:02}", "parent": "guides", "active": False, "components": [
            rect(path[0], ARROW_SIZE),
            {"type": "UiImage", "sprite": "trace_arrow", "color": colour(k), "raycastTarget": False}]},
    ]
    guide = {"type": "StrokeGuide", "path": [[round(x, 2), round(y, 2)] for x, y in path],
             "pointSpacing": round(spacing, 3), "arrowRest": round(spacing / 2, 3), "objNumber": number,
             "objArrow": arrow}
    return guide, objects


def trace_template(scene_index, index, letter):
    name = f"Trace_{scene_index:02}_{index:02}"
    look = [f"trace_point_{n}" for n in ("wait", "reach", "done", "rest", "first")]
    objects = [
        {"id": "trace", "name": name, "components": [
            rect(),
            {"type": "TouchUI_MainControl", "objTouchInArea": "outline", "imgTouchAni": look,
             "effectComplete": "Trace_Effect", "objPen": "pen", "objInk": "ink",
             "guidePenSpeed": GUIDE_PEN_SPEED, "guideStrokePause": GUIDE_STROKE_PAUSE},
            {"type": "AudioSource", "clip": "letter_" + SOUND_NAMES[letter["letter"]]}]},
        # Ground off the path: sliding onto it while tracing starts the stroke over. The picture is a
        # child so that the point's own switch-off (TouchUIObject) leaves it a target.
        {"id": "ground", "name": "Ground", "parent": "trace", "components": [
            rect(), {"type": "TouchUIObject", "mainControl": "trace", "index": -1}]},
        {"id": "paper", "name": "Paper", "parent": "ground", "components": [
            rect(), {"type": "UiImage", "sprite": "trace_box", "raycastTarget": True}]},
        {"id": "outline", "name": "Outline", "parent": "trace", "components": [
            rect(),
            {"type": "ChangeSprite", "imageBasic": ["letter"], "spriteBasic": [outline_name(scene_index, index, False)],
             "spriteChange": [outline_name(scene_index, index, True)], "enabled": False}]},
        {"id": "letter", "name": "Letter", "parent": "outline", "components": [
            rect(), {"type": "UiImage", "sprite": outline_name(scene_index, index, False), "raycastTarget": False}]},
        # The demonstration painter's page, shown while the letter is demonstrated.
        {"id": "ink", "name": "Ink", "parent": "trace", "active": False, "components": [
            rect(), {"type": "UiImage", "raycastTarget": False}]},
        {"id": "strokes", "name": "Strokes", "parent": "trace", "components": [rect()]},
        {"id": "guides", "name": "Guides", "parent": "trace", "components": [rect()]},
    ]
    guides, placed = [], []
    strokes, size = letter_points(letter)
    for k, (stroke, points) in enumerate(zip(letter["strokes"], strokes)):
        check_slide(letter["letter"], k, stroke, points, size)
        guide, marks = guide_objects(k, [to_canvas(p) for p in stroke], len(points), size, placed)
        guides += marks
        sid = f"s{k:02}"
        objects.append({"id": sid, "name": f"Touch_{k:02}", "tag": "TargetPoint", "parent": "strokes",
                        "components": [rect(), guide]})
        for j, p in enumerate(points):
            objects.append({"id": f"{sid}p{j:02}", "name": f"Img_{j:02}", "tag": "TargetInPoint", "parent": sid,
                            "components": [
                                rect(p, (size, size)),
                                {"type": "UiImage", "sprite": look[3], "raycastTarget": False},
                                {"type": "Animation", "clips": [make_animations.point_clip()], "clip": "Pop",
                                 "playAutomatically": False, "enabled": False},
                                {"type": "TouchUIObject", "index": j}]})
    # The demonstration's crayon: the object is its tip, the picture leans up and to the right of it.
    pen = [{"id": "pen", "name": "Pen", "parent": "trace", "active": False, "components": [rect(size=(1, 1))]},
           {"id": "penPicture", "name": "Picture", "parent": "pen", "components": [
               rect((PEN_SIZE / 2, PEN_SIZE / 2), (PEN_SIZE, PEN_SIZE)),
               {"type": "UiImage", "sprite": "trace_pen", "raycastTarget": False}]}]
    return name, objects + guides + pen


def effect_template():
    return [{"id": "effect", "name": "Effect", "components": [
        rect(size=(120, 120)), {"type": "UiImage", "sprite": "trace_sparkle", "raycastTarget": False}]
        + make_animations.celebration_components(120)}]


def outline_name(scene_index, index, lit):
    return f"trace_outline_{scene_index:02}_{index:02}" + ("_on" if lit else "")


# ---------------------------------------------------------------- scenes

class Scene(scene_kit.Scene):
    def text(self, id, parent, text, pos, size, font_size, font=FONT_HANGUL, **extra):
        return super().text(id, parent, text, pos, size, font_size, font, **extra)


def title_sizes(scene):
    """The title picture's size in Korean, and in English and Vietnamese (both drawn at one size)."""
    texts = SCENES[scene]["title"]
    ko = round(max(233.3, 37.5 + 25.8 * len(texts["ko"])), 1)
    other = round(max(316.7, 50 + 14.2 * max(len(texts["en"]), len(texts["vi"]))), 1)
    return [ko, 54.2], [other, 54.2]


def cue_clip(cue, lang):
    return f"trace_cue_{cue}_{lang}"


def add_guide_painter(s):
    """The demonstration painter the letters' demonstrations ink with (found by the tag "GuidePainter"):
    its switched-off camera casts onto the page, a quad the letter's Ink image shows."""
    s.add("guidePainter", None, [
        {"type": "Camera", "orthographic": True, "orthographicSize": 10, "enabled": False},
        {"type": "AutoPainter", "objectToBePainted": ["guidePage"], "baseTexture_Tex": ["trace_ink_page"],
         "brushTexture": ["trace_ink_brush"], "GuidePen": ["guidePen"], "paintingSound": "guideSound",
         "colour": [colour(k) for k in range(len(STROKE_COLOURS))]}],
        name="TraceGuidePainter", tag="GuidePainter", position=GUIDE_STAGE)
    s.add("guidePage", "guidePainter", [
        {"type": "MeshRenderer", "materialName": "TraceInk", "mainTexture": "trace_ink_page",
         "shader": "Unlit/Transparent"}, {"type": "MeshCollider"}], name="Page", position=[0, 0, 10], scale=[6, 6, 1])
    s.add("guidePen", "guidePainter", name="GuidePen", position=[0, 1000, 10])
    s.add("guideSound", "guidePainter", [{"type": "AudioSource", "clip": "coloring_scribble", "loop": True,
                                          "playOnAwake": True, "volume": 0.35}], name="PaintingSound", active=False)


def trace_scene(scene, scene_index, letters):
    info = SCENES[scene]
    s = Scene()
    s.add("camera", None, [{"type": "Camera", "orthographic": True, "orthographicSize": 5.4}], name="Main Camera",
          tag="MainCamera", position=[0, 0, -10])
    s.add("events", None, [{"type": "EventSystem"}], name="EventSystem")
    titles = {lang: f"trace_title_{scene_index:02}_{lang}" for lang in ("ko", "en", "vi")}
    s.add("localize", None, [{"type": "MainLocalizeControl", "filename": f"trace_{scene_index:02}",
                              "SceneName": info["table"], "NationFont": [FONT_HANGUL, FONT_HANGUL, FONT_VIETNAMESE],
                              "ChangeObject": ["title"], "KorSprite": [titles["ko"]], "EngSprite": [titles["en"]],
                              "VitSprite": [titles["vi"]]}], name="LocalizeControl", tag="LocalizeControl")

    # The tracing sounds every letter plays: a soft "not yet", one rising tone per point, two chimes.
    s.add("soundStorage", None, name="SoundStorage", tag="SoundStorage")
    s.add("sndBasic", "soundStorage", [{"type": "AudioSource", "clip": "trace_basic"}], name="Basic")
    for k in range(MAX_POINTS):
        s.add(f"sndActive{k:02}", "soundStorage", [{"type": "AudioSource", "clip": f"trace_active_{k:02}"}],
              name=f"Active_{k:02}")
    s.add("sndCompleteOne", "soundStorage", [{"type": "AudioSource", "clip": "trace_complete_one"}], name="CompleteOne")
    s.add("sndCompleteAll", "soundStorage", [{"type": "AudioSource", "clip": "trace_complete_all"}], name="CompleteAll")
    for cue in CUES:
        for lang in LANGUAGES:
            s.add(f"sndCue_{cue}_{lang}", "soundStorage", [{"type": "AudioSource", "clip": cue_clip(cue, lang)}],
                  name=f"Cue_{cue}_{lang}")
    add_guide_painter(s)
    s.add("resultSounds", None, name="ResultSounds")
    rewards = [s.add(f"sndResult{i}", "resultSounds", scene_kit.voice(f"trace_reward_{i:02}"),
                     name=f"Result_{i:02}") for i in range(3)]
    # The hint under the letter, said once as the scene opens.
    s.add("sndInstruction", "resultSounds", scene_kit.voice("trace_instruction", playOnAwake=True), name="Instruction")

    c = s.canvas()
    s.image("background", c, "trace_bg", size=REFERENCE, name="Background")
    ko_size, other_size = title_sizes(scene)
    s.image("title", c, titles["ko"], pos=(0, TITLE_Y), size=ko_size, name="Title")
    s.add("titleSize", None, [{"type": "TraceTitleSizeControl", "TitleObj": "title", "KorTitleSize": ko_size,
                               "EngTitleSize": other_size}], name="TraceTitleSizeControl")
    texts = []
    for i, ((ko, _, _), pos, size) in enumerate(zip(info["texts"], TEXT_POSITIONS, TEXT_SIZES)):
        box = (666.7, 25) if i < 2 else (108.3, 20.8)
        texts.append(s.text(f"text{i}", c, ko, pos, box, size, name=f"Text_{i:02}"))
    s.add("tracePoint", c, [rect(LETTER_AREA)], name="TracePoint")

    n = len(letters)
    # The buttons stay a finger wide (9 mm) on a 4:3 tablet, where the box is smallest: 45 units.
    spacing, gap = min(54.2, 785 / n), 3
    s.add("controller", c, [rect((0, ROW_Y), (791.7, 58.3))], name="TraceButtonControl", tag="MainControl")
    for i, letter in enumerate(letters):
        b = s.image(f"btn{i:02}", "controller", "trace_button", pos=((i - (n - 1) / 2) * spacing, 0),
                    size=(spacing - gap, spacing - gap), touch=True, name=f"Btn_{i:02}",
                    components=[{"type": "AudioSource", "clip": "letter_" + SOUND_NAMES[letter["letter"]]},
                                {"type": "Button", "onClick": [
                                    {"target": f"btn{i:02}", "component": "AudioSource", "op": "PlayOneShot"},
                                    {"target": "controller", "component": "TraceButtonControl", "op": "OnTouch", "arg": i}]}])
        s.text(f"btn{i:02}Label", b, letter["letter"], (0, 0), (spacing - gap, spacing - gap), 27, colour=(0, 0, 0, 1),
               name="Label")

    def button(id, name, sprite, pos, size, op):
        return s.image(id, c, sprite, pos=pos, size=size, touch=True, name=name,
                       components=[{"type": "Button", "onClick": [{"target": "controller", "component": "TraceButtonControl",
                                                                    "op": op}]}])
    button("back", "BackButton", "button_back", (-350, 175), (62.5, 62.5), "OnBack")
    button("home", "HomeButton", "button_home", (350, 175), (62.5, 62.5), "OnHome")
    button("sound", "SoundButton", "trace_btn_sound", (-291.7, 25), (75, 75), "OnSound")
    button("guide", "GuideButton", "trace_btn_guide", (-291.7, -62.5), (62.5, 62.5), "OnGuide")
    # The guide button's label is text 2, placed under it.

    s.add("resultPoint", c, [rect((287.5, -16.7), (400, 400))], name="ResultPoint")
    s.image("character", "resultPoint", "trace_reward", size=(360, 360), name="ResultCharacter", active=False,
            components=[{"type": "Animator", "controller": "trace_reward"}])

    # The letter stories this scene offers: its story button and the badges on those letters' buttons.
    make_story_content.add_story_offer(s, c, scene_index, letters, [f"btn{i:02}" for i in range(n)])
    # The letter paintings this scene offers: the paint button and a brush badge on those letters' buttons.
    make_paint_scenes.add_paint_offer(s, c, scene, [f"btn{i:02}" for i in range(n)])

    # The overlay goes last, over everything (tools/make_shell_scenes.py does the same in every scene).
    s.add("loading", c, [{"type": "LoadingCtrl", "objsLoading": ["loadingPanel"], "viewTime_LoadingAni": 1}],
          name="Loading", tag="Loading")
    s.image("loadingPanel", "loading", "loading_panel", name="LoadingPanel")

    # Title and texts above the letter area, the side buttons, the offers and the reward keep to the
    # screen's top edge, the row of letters and the line above it to the bottom: on a 4:3 tablet or a
    # phone held upright the letter area between them grows to half the screen's height.
    by_id = {o["id"]: o for o in s.objects}
    for id, edge in EDGES.items():
        if id in by_id:
            scene_kit.to_screen_edge(next(c for c in by_id[id]["components"] if c["type"] == "UiRect"), edge)
    by_id["tracePoint"]["components"].append({"type": "ScreenShareScale", "heightShare": 0.5, "widthShare": 0.9})
    positions = [scene_kit.edge_position(p, EDGES[f"text{i}"]) for i, p in enumerate(TEXT_POSITIONS)]
    controller = next(o for o in s.objects if o["id"] == "controller")
    controller["components"].append({
        "type": "TraceButtonControl", "pointTrace": "tracePoint",
        "prefabTrace": [f"Trace_{scene_index:02}_{i:02}" for i in range(n)],
        "aniResult": "character", "sndsResult": rewards, "sceneIndex": scene_index, "MCam": "camera",
        "LocalizeCtrl": "localize", "TMtext": texts, "TMPosition": positions, "Vit_TMPosition": positions,
        "En_TMPosition": positions})
    for o in s.objects:
        if o["id"] in ("tracePoint", "resultPoint"):
            o["scale"] = [HOLDER_SCALE, HOLDER_SCALE, 1]
    return s.objects


def table(scene):
    name = SCENES[scene]["table"]
    lines = [f"{name}_korean,{name}_english,{name}_vitnam"]
    for row in SCENES[scene]["texts"]:
        # The table reader keeps a comma inside double quotes and trims the quotes; a quote inside a
        # cell it cannot keep.
        assert not any('"' in cell for cell in row), "a text with a double quote cannot be in the table"
        lines.append(",".join(f'"{cell}"' if "," in cell else cell for cell in row))
    return "\n".join(lines) + "\n"


def reward_animator():
    return make_animations.reward_controller()


# ---------------------------------------------------------------- scripts

def stroke_counts(letter):
    return [len(points) for points in letter_points(letter)[0]]


def demonstration_time(letter):
    """The pen along every stroke (and a frame either side of its end), a rest after each."""
    return sum(length([to_canvas(p) for p in stroke]) / GUIDE_PEN_SPEED + 2 / SCRIPT_FRAMERATE + GUIDE_STROKE_PAUSE
               for stroke in letter["strokes"])


def open_time(letter):
    """From the letter button's press to the first stroke taking the finger."""
    counts = stroke_counts(letter)
    return CREATE + demonstration_time(letter) + GUIDE_TAIL + PRESENT_STEP * counts[0] + PRESENT_TAIL


def run(seconds):
    return f"run {seconds + SLACK:.2f}"


def trace_all_script(scene, scene_index, letters):
    key = f"TraceNumber_{scene_index:02}"
    n = len(letters)
    out = [f"# A child's finger traces every letter of {scene} in order, each stroke from its first point",
           "# through every point to its last; each letter ends with the reward and opens the next one, which",
           "# is saved, and after the last letter the row starts over at the first.",
           "# Written by tools/make_trace_content.py from content/letters/strokes.json.",
           f"framerate {SCRIPT_FRAMERATE}",
           f"scene {scene}",
           f"expect-prefs {key} 0",
           run(open_time(letters[0]))]
    for i, letter in enumerate(letters):
        counts = stroke_counts(letter)
        root = f"Canvas/TracePoint/Trace_{scene_index:02}_{i:02}/Strokes"
        out.append(f"# {letter['letter']} {letter['name']}")
        for k, count in enumerate(counts):
            stroke = f"{root}/Touch_{k:02}"
            out.append("expect TouchUI_MainControl.isInputUser true")
            out.append(f"press-on {stroke}/Img_00")
            out.append("frames 1")
            for j in range(1, count):
                out.append(f"move-on {stroke}/Img_{j:02}")
                out.append("frames 1")
            out.append(f"release-on {stroke}/Img_{count - 1:02}")
            out.append("frames 1")
            out.append("expect-log CompleteOne!!!")
            if k + 1 < len(counts):
                out.append(run(DONE_STEP * count + DONE_TAIL + PRESENT_STEP * counts[k + 1] + PRESENT_TAIL))
        out.append(run(DONE_STEP * counts[-1] + DONE_TAIL + CELEBRATION))
        out.append("expect-log CompleteAll!!!")
        out.append(f'expect-log "CompleteTrace :: btnNowIndex={i} rndAniValue="')
        following = (i + 1) % n
        out.append(run(REWARD + open_time(letters[following]) - SLACK))
        out.append(f"expect-prefs {key} {following}")
        out.append(f"expect TraceButtonControl.btnNowIndex {following}")
    # Each letter traced once, counted under its own name.
    out += [f"expect-progress traced {letter['letter']} 1" for letter in letters]
    return "\n".join(out) + "\n"


# The guidance scripts: one per language, each in another trace scene, on the scene's first letter.
GUIDE_SCRIPTS = [("ko", "Korean", "HangulTrace_00"), ("en", "English", "HangulTrace_01"),
                 ("vi", "Vietnamese", "HangulTrace_02")]


def guide_script(lang, language, scene, scene_index, letter):
    counts = stroke_counts(letter)
    stroke = f"Canvas/TracePoint/Trace_{scene_index:02}_00/Strokes/Touch_00"
    paper = f"Canvas/TracePoint/Trace_{scene_index:02}_00/Ground/Paper"
    wait_cue = run(3)
    out = [f"# The stroke guidance of {scene} in {language}, on {letter['letter']} {letter['name']}: the open",
           "# stroke's first point has its own look; a press away from it, a finger lifted mid-stroke and a slip",
           "# off the path each make it pulse and say what to do, in the child's language, never a scolding",
           "# sound; a second mistake within 3 s pulses without speaking again.",
           "# Written by tools/make_trace_content.py from content/letters/strokes.json.",
           f"framerate {SCRIPT_FRAMERATE}",
           f"language {language}",
           f"scene {scene}",
           run(open_time(letter)),
           "expect TouchUI_MainControl.isInputUser true",
           f"expect UiImage@{stroke}/Img_00.sprite trace_point_first",
           f"expect UiImage@{stroke}/Img_01.sprite trace_point_wait",
           f"expect UiImage@{stroke}/Img_{counts[0] - 1:02}.sprite trace_point_wait",
           "# A press on another point of the stroke: the cue to start at the first point.",
           f"press-on {stroke}/Img_01",
           "frames 1",
           f"release-on {stroke}/Img_01",
           "frames 1",
           "expect-log TouchUI_MainControl :: GuideCue - start",
           f'expect-log "Sound :: Cue_start_{lang} plays {cue_clip("start", lang)}"',
           "expect TouchUI_MainControl.dragIndex 0",
           "# A press on the paper at once: the point pulses again, the cue is not said twice.",
           f"press-on {paper}",
           "frames 1",
           f"release-on {paper}",
           "frames 1",
           'expect-no-log "Sound :: Cue_"',
           wait_cue,
           "# Point 0 and 1, then the finger lifts: the reached points wait again and the cue says to keep it down.",
           f"press-on {stroke}/Img_00",
           "frames 1",
           f"move-on {stroke}/Img_01",
           "frames 1",
           f"release-on {stroke}/Img_01",
           "frames 1",
           'expect-log "Sound :: Basic plays trace_basic"',
           "expect-log TouchUI_MainControl :: GuideCue - lift",
           f'expect-log "Sound :: Cue_lift_{lang} plays {cue_clip("lift", lang)}"',
           f"expect UiImage@{stroke}/Img_00.sprite trace_point_first",
           f"expect UiImage@{stroke}/Img_01.sprite trace_point_wait",
           wait_cue,
           "# Point 0, then off the path onto the paper: the cue to follow the dots.",
           f"press-on {stroke}/Img_00",
           "frames 1",
           f"move-on {paper}",
           "frames 1",
           "expect-log TouchUI_MainControl :: GuideCue - slip",
           f'expect-log "Sound :: Cue_slip_{lang} plays {cue_clip("slip", lang)}"',
           f"release-on {paper}",
           "frames 1",
           'expect-no-log "Sound :: Cue_"',
           "# The pulse settles; the first point still waits in its own look and the stroke can be traced.",
           run(2),
           f"expect UiImage@{stroke}/Img_00.sprite trace_point_first",
           f"press-on {stroke}/Img_00",
           "frames 1"]
    for j in range(1, counts[0]):
        out += [f"move-on {stroke}/Img_{j:02}", "frames 1"]
    out += [f"release-on {stroke}/Img_{counts[0] - 1:02}", "frames 1", "expect-log CompleteOne!!!",
            'expect-no-log "Sound :: Cue_"']
    return "\n".join(out) + "\n"


# ---------------------------------------------------------------- pictures

INK = (70, 70, 90, 255)
WHITE = (255, 255, 255, 255)
SCENE_COLOURS = [(90, 170, 240), (240, 120, 110), (130, 190, 90)]


def font(size, vietnamese=False):
    from PIL import ImageFont
    name = FONT_VIETNAMESE if vietnamese else FONT_HANGUL
    return ImageFont.truetype(str(CONTENT / "fonts" / f"{name}.ttf"), size)


def save(img, name):
    out = CONTENT / "sprites"
    out.mkdir(parents=True, exist_ok=True)
    img.save(out / f"{name}.png", optimize=True)


def canvas_image(w, h, fill=(0, 0, 0, 0)):
    from PIL import Image, ImageDraw
    img = Image.new("RGBA", (w, h), fill)
    return img, ImageDraw.Draw(img)


def draw_background():
    from PIL import Image
    img, d = canvas_image(*PICTURE)
    top, bottom = (214, 240, 250), (255, 247, 228)
    for y in range(PICTURE[1]):
        t = y / (PICTURE[1] - 1)
        d.line([(0, y), (PICTURE[0], y)], fill=tuple(int(top[i] + (bottom[i] - top[i]) * t) for i in range(3)) + (255,))
    # A few soft bubbles, clear of the letter and of every button, laid over the sky (not cut into it).
    bubbles, b = canvas_image(*PICTURE)
    for x, y, r in [(1560, 230, 70), (1820, 330, 45), (1480, 820, 50), (470, 250, 45), (420, 820, 60), (1750, 850, 35)]:
        b.ellipse([x - r, y - r, x + r, y + r], fill=(255, 255, 255, 110))
    save(Image.alpha_composite(img, bubbles), "trace_bg")


def draw_box():
    img, d = canvas_image(BOX, BOX)
    d.rounded_rectangle([4, 4, BOX - 5, BOX - 5], 40, fill=(255, 253, 246, 255), outline=(225, 212, 190, 255), width=8)
    # The dashed middle lines of a writing exercise book.
    for i in range(30, BOX - 30, 36):
        d.line([(i, BOX / 2), (i + 18, BOX / 2)], fill=(232, 222, 205, 255), width=4)
        d.line([(BOX / 2, i), (BOX / 2, i + 18)], fill=(232, 222, 205, 255), width=4)
    save(img, "trace_box")


def draw_points():
    size = 128
    def dot(name, diameter, fill, ring=None, ring_width=0, shine=False):
        img, d = canvas_image(size, size)
        a = (size - diameter) / 2
        d.ellipse([a, a, a + diameter, a + diameter], fill=fill, outline=ring, width=ring_width)
        if shine:
            d.ellipse([a + diameter * 0.22, a + diameter * 0.18, a + diameter * 0.42, a + diameter * 0.38], fill=WHITE)
        save(img, name)
    dot("trace_point_wait", 92, WHITE, (90, 170, 240, 255), 12)
    dot("trace_point_reach", 100, (255, 212, 60, 255), (250, 150, 40, 255), 9, shine=True)
    dot("trace_point_done", 92, (240, 112, 122, 255), WHITE, 7)
    dot("trace_point_rest", 54, (190, 190, 205, 150))
    # The open stroke's first point: green for "start here", larger, with a white star in it.
    img, d = canvas_image(size, size)
    a = (size - 108) / 2
    d.ellipse([a, a, a + 108, a + 108], fill=(70, 185, 100, 255), outline=WHITE, width=9)
    c, r, w = size / 2, 30, 11
    d.polygon([(c + r * math.cos(math.radians(-90 + 36 * i)) * (1 if i % 2 == 0 else w / r),
                c + r * math.sin(math.radians(-90 + 36 * i)) * (1 if i % 2 == 0 else w / r)) for i in range(10)],
              fill=WHITE)
    save(img, "trace_point_first")


def draw_guides():
    """The stroke number's disc and the arrow (both white, tinted by the stroke's colour), the crayon."""
    img, d = canvas_image(128, 128)
    d.ellipse([6, 6, 121, 121], fill=WHITE)
    save(img, "trace_number")
    img, d = canvas_image(168, 112)
    d.rounded_rectangle([8, 44, 110, 68], 12, fill=WHITE)
    d.polygon([(92, 10), (162, 56), (92, 102)], fill=WHITE)
    save(img, "trace_arrow")
    # A crayon leaning 45 degrees, its tip at the picture's lower left corner.
    from PIL import Image
    pen, p = canvas_image(300, 80)
    p.polygon([(0, 40), (60, 14), (60, 66)], fill=(60, 60, 70, 255))
    p.rectangle([60, 14, 270, 66], fill=(250, 140, 60, 255))
    p.rectangle([200, 14, 230, 66], fill=(255, 235, 200, 255))
    p.rounded_rectangle([262, 14, 296, 66], 10, fill=(250, 140, 60, 255))
    pen = pen.rotate(45, resample=Image.BICUBIC, expand=True)
    pen = pen.crop(pen.getbbox()).resize((160, 160), Image.LANCZOS)
    save(pen, "trace_pen")


def draw_ink():
    """The demonstration painter's blank page and its soft round brush (content/textures)."""
    from PIL import Image
    out = CONTENT / "textures"
    out.mkdir(parents=True, exist_ok=True)
    Image.new("RGBA", (INK_PAGE, INK_PAGE), (0, 0, 0, 0)).save(out / "trace_ink_page.png", optimize=True)
    brush = Image.new("RGBA", (INK_BRUSH, INK_BRUSH), (0, 0, 0, 0))
    r = INK_BRUSH / 2
    for y in range(INK_BRUSH):
        for x in range(INK_BRUSH):
            t = math.hypot(x + 0.5 - r, y + 0.5 - r) / r
            a = 1.0 if t <= 0.8 else max(0.0, (1 - t) / 0.2)
            brush.putpixel((x, y), (255, 255, 255, round(255 * a)))
    brush.save(out / "trace_ink_brush.png", optimize=True)


def draw_outline(name, strokes, colour):
    img, d = canvas_image(BOX, BOX)
    width = int(11 * UNIT)
    for stroke in strokes:
        pts = [(x * UNIT, y * UNIT) for x, y in stroke]  # paper and picture both have y downward
        if stroke[0] == stroke[-1]:
            # A circle is kept as a polygon of its points; it is drawn round.
            xs, ys, half = [p[0] for p in pts], [p[1] for p in pts], width / 2
            d.ellipse([min(xs) - half, min(ys) - half, max(xs) + half, max(ys) + half], outline=colour, width=width)
            continue
        d.line(pts, fill=colour, width=width)
        for x, y in pts:
            d.ellipse([x - width / 2, y - width / 2, x + width / 2, y + width / 2], fill=colour)
    save(img, name)


def draw_button():
    img, d = canvas_image(128, 128)
    d.rounded_rectangle([4, 4, 123, 123], 26, fill=WHITE, outline=(160, 195, 230, 255), width=7)
    save(img, "trace_button")


def draw_round_button(name, colour, symbol):
    img, d = canvas_image(200, 200)
    d.ellipse([8, 8, 192, 192], fill=colour + (255,), outline=WHITE, width=10)
    if symbol == "sound":
        d.polygon([(52, 82), (80, 82), (112, 54), (112, 146), (80, 118), (52, 118)], fill=WHITE)
        for r in (22, 42):
            d.arc([112 - r, 100 - r, 112 + r, 100 + r], -50, 50, fill=WHITE, width=9)
    else:  # watch the letter again: a turning arrow round a dot
        d.arc([50, 50, 150, 150], 40, 330, fill=WHITE, width=14)
        d.polygon([(150, 62), (158, 104), (118, 90)], fill=WHITE)
        d.ellipse([88, 88, 112, 112], fill=WHITE)
    save(img, name)


def draw_reward():
    img, d = canvas_image(360, 360)
    body = (255, 205, 70, 255)
    d.arc([150, 20, 210, 80], 90, 300, fill=(245, 160, 50, 255), width=10)   # a curl of hair
    d.ellipse([60, 60, 300, 300], fill=body, outline=(245, 160, 50, 255), width=8)
    d.ellipse([20, 150, 90, 210], fill=body)                       # arms up, cheering
    d.ellipse([270, 150, 340, 210], fill=body)
    d.ellipse([120, 300, 170, 345], fill=(245, 160, 50, 255))      # feet
    d.ellipse([190, 300, 240, 345], fill=(245, 160, 50, 255))
    for x in (140, 220):
        d.ellipse([x - 14, 150, x + 14, 182], fill=(60, 50, 50, 255))
        d.ellipse([x - 6, 154, x + 2, 164], fill=WHITE)
    d.ellipse([100, 190, 130, 212], fill=(252, 165, 120, 255))     # cheeks
    d.ellipse([230, 190, 260, 212], fill=(252, 165, 120, 255))
    d.chord([140, 180, 220, 250], 0, 180, fill=(200, 70, 70, 255))
    save(img, "trace_reward")


def draw_sparkle():
    img, d = canvas_image(120, 120)
    c, r, w = 60, 56, 14
    d.polygon([(c, c - r), (c + w, c - w), (c + r, c), (c + w, c + w), (c, c + r), (c - w, c + w), (c - r, c), (c - w, c - w)],
              fill=(255, 220, 80, 255))
    d.ellipse([c - 12, c - 12, c + 12, c + 12], fill=WHITE)
    save(img, "trace_sparkle")


def draw_title(name, text, size, colour, vietnamese):
    img, d = canvas_image(*size)
    d.rounded_rectangle([4, 4, size[0] - 5, size[1] - 5], 50, fill=(255, 255, 255, 235), outline=colour + (255,), width=8)
    points = 70
    while True:
        f = font(points, vietnamese)
        box = d.textbbox((0, 0), text, font=f)
        if box[2] - box[0] <= size[0] - 80 or points <= 30:
            break
        points -= 2
    x = (size[0] - (box[2] - box[0])) / 2 - box[0]
    y = (size[1] - (box[3] - box[1])) / 2 - box[1]
    d.text((x, y), text, font=f, fill=colour + (255,), stroke_width=4, stroke_fill=WHITE)
    save(img, name)


def draw_art(scenes):
    draw_background()
    draw_box()
    draw_points()
    draw_guides()
    draw_ink()
    draw_button()
    draw_round_button("trace_btn_sound", (255, 170, 60), "sound")
    draw_round_button("trace_btn_guide", (120, 200, 130), "guide")
    draw_reward()
    draw_sparkle()
    for scene_index, scene in enumerate(sorted(SCENES)):
        ko_size, other_size = title_sizes(scene)
        colour = SCENE_COLOURS[scene_index]
        for lang, text in SCENES[scene]["title"].items():
            size = ko_size if lang == "ko" else other_size
            draw_title(f"trace_title_{scene_index:02}_{lang}", text, [round(v * PIXELS) for v in size], colour,
                       lang == "vi")
        for i, letter in enumerate(scenes[scene]):
            draw_outline(outline_name(scene_index, i, False), letter["strokes"], (212, 214, 226, 255))
            draw_outline(outline_name(scene_index, i, True), letter["strokes"], (255, 226, 130, 255))


def preview(scene, out):
    """Draws the scene as laid out on a 1920 x 1080 screen, with its first letter open, for a look."""
    from PIL import Image, ImageDraw
    objects = json.loads((CONTENT / "scenes" / f"{scene}.json").read_text(encoding="utf-8"))["objects"]
    scene_index = sorted(SCENES).index(scene)
    letter = json.loads((CONTENT / "templates" / f"Trace_{scene_index:02}_00.json").read_text(encoding="utf-8"))["objects"]
    for o in letter:
        o.setdefault("parent", "tracePoint")
    img = Image.new("RGBA", tuple(PICTURE), (255, 255, 255, 255))
    d = ImageDraw.Draw(img)
    by_id = {}
    for o in objects + letter:
        by_id[o["id"]] = o
    def placed(o):
        """Screen pixels of the object's centre, and pixels to one of its own units."""
        chain = []
        while o:
            chain.append(o)
            o = by_id.get(o.get("parent"))
        x = y = 0
        k = PIXELS
        for o in reversed(chain):
            r = next((c for c in o.get("components", []) if c["type"] == "UiRect"), None)
            if r and "anchoredPosition" in r:
                x += r["anchoredPosition"][0] * k
                y += r["anchoredPosition"][1] * k
            k *= o.get("scale", [1, 1, 1])[0]
        return (PICTURE[0] / 2 + x, PICTURE[1] / 2 - y), k
    def hidden(o):
        while o:
            if o.get("active") is False or o.get("id") == "loading":
                return True
            o = by_id.get(o.get("parent"))
        return False
    for o in objects[:objects.index(next(x for x in objects if x["id"] == "tracePoint")) + 1] + letter + objects[
            objects.index(next(x for x in objects if x["id"] == "tracePoint")) + 1:]:
        r = next((c for c in o.get("components", []) if c["type"] == "UiRect"), None)
        if not r or "size" not in r or hidden(o) or o["id"] == "canvas":
            continue
        (cx, cy), k = placed(o)
        w, h = r["size"][0] * k, r["size"][1] * k
        box = [cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2]
        image = next((c for c in o.get("components", []) if c["type"] == "UiImage"), None)
        text = next((c for c in o.get("components", []) if c["type"] == "UiText"), None)
        if image:
            sprite = Image.open(CONTENT / "sprites" / f"{image['sprite']}.png").convert("RGBA").resize((int(w), int(h)))
            img.alpha_composite(sprite, (int(box[0]), int(box[1])))
        if text:
            f = font(round(text["fontSize"] * k))
            tb = d.textbbox((0, 0), text["text"], font=f)
            d.text((cx - (tb[2] - tb[0]) / 2 - tb[0], cy - (tb[3] - tb[1]) / 2 - tb[1]), text["text"], font=f, fill=INK)
        if o.get("tag") == "TargetInPoint":
            d.rectangle(box, outline=(255, 0, 0, 255), width=1)
    img.save(out)


# ---------------------------------------------------------------- writing

dumps, write_json, write_text = scene_kit.dumps, scene_kit.write_json, scene_kit.write_text


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--no-art", action="store_true", help="leave the pictures as they are")
    parser.add_argument("--preview", nargs=2, metavar=("SCENE", "OUT"), help="draw a scene's UI rects into OUT.png")
    args = parser.parse_args()
    scenes = load_letters()
    if args.preview:
        preview(*args.preview)
        return
    generated = "Written by tools/make_trace_content.py from content/letters/strokes.json; do not edit."
    for scene_index, scene in enumerate(sorted(SCENES)):
        letters = scenes[scene]
        for i, letter in enumerate(letters):
            name, objects = trace_template(scene_index, i, letter)
            write_json(CONTENT / "templates" / f"{name}.json", objects, generated)
        write_json(CONTENT / "scenes" / f"{scene}.json", trace_scene(scene, scene_index, letters), generated)
        write_text(CONTENT / "tables" / f"trace_{scene_index:02}.csv", table(scene))
        write_text(SCRIPTS / f"trace_all_{scene_index:02}.script", trace_all_script(scene, scene_index, letters))
    for lang, language, scene in GUIDE_SCRIPTS:
        scene_index = sorted(SCENES).index(scene)
        write_text(SCRIPTS / f"trace_guide_{lang}.script",
                   guide_script(lang, language, scene, scene_index, scenes[scene][0]))
    write_json(CONTENT / "templates" / "Trace_Effect.json", effect_template(), generated)
    write_text(CONTENT / "animators" / "trace_reward.json", dumps(reward_animator()))
    if not args.no_art:
        draw_art(scenes)


if __name__ == "__main__":
    main()
