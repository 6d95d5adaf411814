"""What the scene generators share: a scene as a flat list of objects with ids, UI rects, images and
texts in the shape the engine's scene files take (docs/runtime.md, "Scene and template files").

Layout convention (docs/runtime.md, "Screen shapes"): every layout coordinate and size of a
generator is in the units of an 800 x 450 box (REFERENCE; centre (0, 0), x from -400 to 400, y from
-225 to 225), the whole layout inside it. Scene.canvas() writes the canvas that shows the box: its
scaler's reference is AUTHORED_REFERENCE (1064 x 598.5, matched on height) and the canvas object's
scale (UNITS = 1.33) says one box unit is 1.33 reference units. The screen fitting of the menu and the
activities keeps its own references for 16:10 (800 x 665) and 4:3 (1200 x 800); against this one they
make the box fill the camera's 16:9 band: the whole width of 4:3 and 16:10, the whole height of the
wide shapes, the whole width of a portrait screen.

write_json() then lays each canvas out for every screen's shape (fit_to_screen): the canvas's
background bleeds to the screen's edges, a white veil or fade over the whole box covers the whole
screen, and the buttons in the box's top corners (back, home, pause, sound, a menu's top row) are
anchored to the screen's corners, SAFE units clear of its edges. fill() is for anything else that
must cover the whole screen whatever its shape.
"""

import json
import re
import struct
from pathlib import Path

REFERENCE = [800, 450]
UNITS = 1.33
AUTHORED_REFERENCE = [round(REFERENCE[0] * UNITS, 2), round(REFERENCE[1] * UNITS, 2)]
MATCH_HEIGHT = 1
# An edge button's gap to the screen's edges, in box units: 2 mm on a 4:3 tablet at 160 dpi.
SAFE = 12
SPRITES = Path(__file__).resolve().parent.parent / "content" / "sprites"
# One rounded face for every label in all three languages. Nanum lacks the Vietnamese tone marks; the
# window draws those from Quicksand, the next font of content/fonts/fallbacks.txt.
FONT_HANGUL = "NanumSquareRoundB"
FONT_VIETNAMESE = "NanumSquareRoundB"


def dumps(doc):
    # One object field a line, but a vector of numbers on one line.
    text = json.dumps(doc, ensure_ascii=False, indent=1)
    return re.sub(r"\[\s+(-?[\d.]+(?:,\s+-?[\d.]+)*)\s+\]",
                  lambda m: "[" + ", ".join(re.findall(r"-?[\d.]+", m.group(1))) + "]", text) + "\n"


def write_text(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8")


def write_json(path, objects, comment=None):
    doc = {"comment": comment} if comment else {}
    doc["objects"] = fit_to_screen(objects)
    write_text(path, dumps(doc))


def rect(pos=(0, 0), size=REFERENCE):
    return {"type": "UiRect", "anchoredPosition": [round(pos[0], 1), round(pos[1], 1), 0],
            "size": [round(size[0], 1), round(size[1], 1)]}


def fill():
    """A rect stretched over its whole parent: on the canvas, the whole screen at every shape."""
    return {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}


class Scene:
    def __init__(self):
        self.objects = []

    def add(self, id, parent=None, components=(), **extra):
        obj = {"id": id}
        obj.update(extra)
        if parent:
            obj["parent"] = parent
        if components:
            obj["components"] = list(components)
        self.objects.append(obj)
        return id

    def canvas(self, id="canvas", parent=None, components=(), **extra):
        """The UI root (tag "Canvas"): its layout in REFERENCE's units, its scaler at AUTHORED_REFERENCE
        matched on height."""
        extra.setdefault("name", "Canvas")
        extra.setdefault("tag", "Canvas")
        extra.setdefault("scale", [UNITS, UNITS, 1])
        return self.add(id, parent, [{"type": "Canvas"},
                                     {"type": "CanvasScaler", "referenceResolution": list(AUTHORED_REFERENCE),
                                      "matchWidthOrHeight": MATCH_HEIGHT},
                                     {"type": "UiRect", "size": list(REFERENCE)}] + list(components), **extra)

    def image(self, id, parent, sprite, pos=(0, 0), size=REFERENCE, color=None, touch=False, components=(),
              keep_aspect=False, **extra):
        """keep_aspect: the picture is drawn as large as fits the rect with its own proportions (for
        pictures that change with the language and so have no one shape)."""
        img = {"type": "UiImage", "sprite": sprite, "raycastTarget": touch}
        if color is not None:
            img["color"] = color
        if keep_aspect:
            img["preserveAspect"] = True
        return self.add(id, parent, [rect(pos, size), img] + list(components), **extra)

    def text(self, id, parent, text, pos, size, font_size, font, colour=(0.27, 0.27, 0.35, 1), min_size=None,
             components=(), **extra):
        return self.add(id, parent, [rect(pos, size), text_component(text, font_size, font, colour, min_size)]
                        + list(components), **extra)

    def overlay(self, parent, size=REFERENCE):
        """The loading overlay (tagged "Loading") every scene switch goes through; added last, it covers
        everything. Its panel is a child of the object that carries LoadingCtrl, so hiding the panel never
        stops the overlay's own wait."""
        self.add("loading", parent, [{"type": "LoadingCtrl", "objsLoading": ["loadingPanel"], "viewTime_LoadingAni": 1}],
                 name="Loading", tag="Loading")
        self.image("loadingPanel", "loading", "loading_panel", size=size, name="LoadingPanel")


# The smallest size a UI text may shrink to, in box units: 2.5 mm on a 4:3 tablet at 160 dpi (the
# box's smallest scale, 1.28 pixels a unit), 30 pixels on a phone 1080 high.
MIN_TEXT = 13


def text_component(text, font_size, font, colour=(0.27, 0.27, 0.35, 1), min_size=None):
    """A UI text that wraps at its rect's width and, where a translation is longer than the box, shrinks
    from font_size down to min_size (MIN_TEXT unless given; never below it) until it fits."""
    font_size = max(font_size, MIN_TEXT)
    return {"type": "UiText", "text": text, "font": font, "fontSize": font_size, "color": list(colour),
            "resizeTextForBestFit": True, "resizeTextMinSize": min(font_size, max(min_size or MIN_TEXT, MIN_TEXT))}


def voice(clip, **source):
    """A sound source that speaks the device's language: the clip of a line in Korean, with its English
    and Vietnamese clips beside it (NAME_en, NAME_vi, made by tools/make_voices.py)."""
    return [{"type": "LocalizedVoice", "voices": [clip, f"{clip}_en", f"{clip}_vi"]},
            {"type": "AudioSource", "clip": clip, **source}]


# ---------------------------------------------------------------- every screen's shape

def _component(obj, kind):
    return next((c for c in obj.get("components", []) if c["type"] == kind), None)


def _sprite_aspect(name):
    try:
        with open(SPRITES / f"{name}.png", "rb") as f:
            w, h = struct.unpack(">II", f.read(24)[16:24])
        return w / h
    except OSError:
        return REFERENCE[0] / REFERENCE[1]


def _is_box(rect, obj):
    """A rect over exactly the whole box (or more), centred, unscaled, anchored at its parent's centre."""
    return (rect is not None and "anchorMin" not in rect and "anchorMax" not in rect
            and list(rect.get("anchoredPosition", [0, 0, 0]))[:2] == [0, 0]
            and rect.get("size", [100, 100])[0] >= REFERENCE[0] and rect.get("size", [100, 100])[1] >= REFERENCE[1]
            and obj.get("scale", [1, 1, 1])[:2] == [1, 1])


def _stretch(rect):
    rect.pop("anchoredPosition", None)
    rect.update({"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]})


def fit_to_screen(objects):
    """Lays the kit's canvases out for every screen's shape (see the module's notes); returns objects."""
    kids = {}
    for o in objects:
        kids.setdefault(o.get("parent"), []).append(o)
    for canvas in objects:
        scaler = _component(canvas, "CanvasScaler")
        if not scaler or list(scaler.get("referenceResolution", [])) != AUTHORED_REFERENCE:
            continue
        background = True
        # Walk the canvas and the box panels under it: there the box's coordinates are the canvas's.
        todo = [canvas]
        while todo:
            parent = todo.pop(0)
            for o in kids.get(parent["id"], []):
                rect, img = _component(o, "UiRect"), _component(o, "UiImage")
                if rect is None:
                    continue
                first = background and parent is canvas and img is not None and img.get("sprite") != "white"
                if first:
                    background = False  # only the canvas's first picture is its background
                stretched = rect.get("anchorMin") == [0, 0] and rect.get("anchorMax") == [1, 1]
                if img is None and _is_box(rect, o) and not _component(o, "Button"):
                    _stretch(rect)  # a panel: its children keep their places about the centre
                    todo.append(o)
                elif img is not None and img.get("sprite") == "white" and _is_box(rect, o):
                    _stretch(rect)  # a veil, a fade: the whole screen
                    todo.append(o)
                elif first and (_is_box(rect, o) or stretched):
                    if stretched:
                        # A picture stretched over the screen keeps its own proportions instead.
                        a = _sprite_aspect(img["sprite"])
                        w, h = max(REFERENCE[0], REFERENCE[1] * a), max(REFERENCE[1], REFERENCE[0] / a)
                        for k in ("anchorMin", "anchorMax"):
                            rect.pop(k)
                        rect.update({"anchoredPosition": [0, 0, 0], "size": [round(w, 1), round(h, 1)]})
                    img["bleed"] = True
                elif _component(o, "Button") and "anchorMin" not in rect and o.get("scale", [1, 1, 1])[:2] == [1, 1]:
                    _to_corner(rect)
    return objects


def to_screen_edge(rect, edge):
    """Anchors a centre-anchored rect of the canvas (or of a box panel) to the screen's top or bottom
    edge ("top", "bottom"), where the box puts it on a 16:9 screen; on a taller screen it moves with
    that edge, leaving the middle to what grows there. Returns its new anchored position."""
    x, y = rect.get("anchoredPosition", [0, 0, 0])[:2]
    top = edge == "top"
    rect["anchorMin"] = rect["anchorMax"] = [0.5, 1 if top else 0]
    rect["anchoredPosition"] = edge_position((x, y), edge)
    return rect["anchoredPosition"]


def edge_position(pos, edge):
    """A box position measured from the screen's top or bottom edge instead (see to_screen_edge)."""
    dy = -REFERENCE[1] / 2 if edge == "top" else REFERENCE[1] / 2
    return [round(pos[0], 1), round(pos[1] + dy, 1), 0]


def _to_corner(rect):
    """A button in a top corner of the box is anchored to that corner of the screen."""
    x, y = rect.get("anchoredPosition", [0, 0, 0])[:2]
    w, h = rect.get("size", [100, 100])
    if y < REFERENCE[1] / 2 - 75 or abs(x) < REFERENCE[0] * 0.2875:
        return
    right = x > 0
    ax = x - REFERENCE[0] / 2 if right else x + REFERENCE[0] / 2
    ax = min(ax, -SAFE - w / 2) if right else max(ax, SAFE + w / 2)
    ay = min(y - REFERENCE[1] / 2, -SAFE - h / 2)
    rect["anchorMin"] = rect["anchorMax"] = [1 if right else 0, 1]
    rect["anchoredPosition"] = [round(ax, 1), round(ay, 1), 0]
