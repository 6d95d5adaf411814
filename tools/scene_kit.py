"""What the scene generators share: a scene as a flat list of objects with ids, UI rects, images and
texts in the shape the engine's scene files take (docs/architecture.md, "Scene and template files")."""

REFERENCE = [1920, 1080]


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
