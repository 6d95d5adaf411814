"""What the scene generators share: a scene as a flat list of objects with ids, UI rects, images and
texts in the shape the engine's scene files take (docs/architecture.md, "Scene and template files").

Layout convention (docs/architecture.md, "Screen shapes"): every canvas is authored at a reference of
800 x 450 matched on height, and every layout coordinate and size of a generator is in those units, the
whole layout inside that 16:9 box (centre (0, 0), x from -400 to 400, y from -225 to 225). The screen
fitting of the menu and the activities then shows the whole box on every screen shape: on 16:10 and
4:3 it changes the reference to 800 x 665 and 1200 x 800 (still matched on height), which leaves the
box whole with bars; on the wide shapes the box keeps the full height; on a portrait screen the canvas
is matched on width instead. Use Scene.canvas() so every scene says this the same way, and fill() for
what must cover the whole screen whatever its shape (a dim veil, a backdrop colour).
"""

import json
import re

REFERENCE = [800, 450]
MATCH_HEIGHT = 1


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
    doc["objects"] = objects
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
        """The UI root (tag "Canvas"), authored at REFERENCE matched on height."""
        extra.setdefault("name", "Canvas")
        extra.setdefault("tag", "Canvas")
        return self.add(id, parent, [{"type": "Canvas"},
                                     {"type": "CanvasScaler", "referenceResolution": list(REFERENCE),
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


# The smallest size a UI text may shrink to, in canvas units: about 20 pixels on a phone 1080 high.
MIN_TEXT = 9


def text_component(text, font_size, font, colour=(0.27, 0.27, 0.35, 1), min_size=None):
    """A UI text that wraps at its rect's width and, where a translation is longer than the box, shrinks
    from font_size down to min_size (MIN_TEXT unless given) until it fits."""
    return {"type": "UiText", "text": text, "font": font, "fontSize": font_size, "color": list(colour),
            "resizeTextForBestFit": True, "resizeTextMinSize": min(font_size, min_size or MIN_TEXT)}



def voice(clip, **source):
    """A sound source that speaks the device's language: the clip of a line in Korean, with its English
    and Vietnamese clips beside it (NAME_en, NAME_vi, made by tools/make_voices.py)."""
    return [{"type": "LocalizedVoice", "voices": [clip, f"{clip}_en", f"{clip}_vi"]},
            {"type": "AudioSource", "clip": clip, **source}]
