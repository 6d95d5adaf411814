"""What the scene generators share: a scene as a flat list of objects with ids, UI rects, images and
texts in the shape the engine's scene files take (docs/architecture.md, "Scene and template files")."""

import json
import re

REFERENCE = [1920, 1080]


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

    def image(self, id, parent, sprite, pos=(0, 0), size=REFERENCE, color=None, touch=False, components=(), **extra):
        img = {"type": "UiImage", "sprite": sprite, "raycastTarget": touch}
        if color is not None:
            img["color"] = color
        return self.add(id, parent, [rect(pos, size), img] + list(components), **extra)

    def text(self, id, parent, text, pos, size, font_size, font, colour=(0.27, 0.27, 0.35, 1), **extra):
        return self.add(id, parent, [rect(pos, size), {"type": "UiText", "text": text, "font": font,
                                                       "fontSize": font_size, "color": list(colour)}], **extra)
