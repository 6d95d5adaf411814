"""How the trace scenes guide a child along a stroke: the stroke's number and arrow on the letter, the
demonstration painter that inks the letter stroke by stroke, and the spoken cues after a mistake
(their voices are made by tools/make_voices.py)."""
import math

from scene_kit import FONT_HANGUL
from trace_letters import BOX, length, rect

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


