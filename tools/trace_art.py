"""The trace scenes' pictures (content/sprites/trace_*.png) and the demonstration painter's blank page
and brush (content/textures/trace_ink_*.png); and a look at a scene as laid out (preview)."""
import json
import math

from PIL import Image

from art_kit import BLUE, CONTENT, INK, TEXTURES, WHITE, canvas as canvas_image, centred_text, font, gradient
from art_kit import round_button, save, star_points
from trace_guidance import INK_BRUSH, INK_PAGE
from trace_letters import BOX, UNIT
from trace_scenes import PICTURE, PIXELS, SCENES, title_sizes
from trace_templates import outline_name

SCENE_COLOURS = [BLUE, (240, 120, 110), (130, 190, 90)]


def draw_background():
    img = gradient(*PICTURE, (214, 240, 250), (255, 247, 228))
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
    dot("trace_point_wait", 92, WHITE, BLUE + (255,), 12)
    dot("trace_point_reach", 100, (255, 212, 60, 255), (250, 150, 40, 255), 9, shine=True)
    dot("trace_point_done", 92, (240, 112, 122, 255), WHITE, 7)
    dot("trace_point_rest", 54, (190, 190, 205, 150))
    # The open stroke's first point: green for "start here", larger, with a white star in it.
    img, d = canvas_image(size, size)
    a = (size - 108) / 2
    d.ellipse([a, a, a + 108, a + 108], fill=(70, 185, 100, 255), outline=WHITE, width=9)
    d.polygon(star_points(size / 2, size / 2, 30, 11), fill=WHITE)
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
    pen, p = canvas_image(300, 80)
    p.polygon([(0, 40), (60, 14), (60, 66)], fill=(60, 60, 70, 255))
    p.rectangle([60, 14, 270, 66], fill=(250, 140, 60, 255))
    p.rectangle([200, 14, 230, 66], fill=(255, 235, 200, 255))
    p.rounded_rectangle([262, 14, 296, 66], 10, fill=(250, 140, 60, 255))
    pen = pen.rotate(45, resample=Image.BICUBIC, expand=True)
    save(pen.crop(pen.getbbox()), "trace_pen", size=(160, 160))


def draw_ink():
    """The demonstration painter's blank page and its soft round brush (content/textures)."""
    save(canvas_image(INK_PAGE, INK_PAGE)[0], "trace_ink_page", TEXTURES)
    brush = canvas_image(INK_BRUSH, INK_BRUSH)[0]
    r = INK_BRUSH / 2
    for y in range(INK_BRUSH):
        for x in range(INK_BRUSH):
            t = math.hypot(x + 0.5 - r, y + 0.5 - r) / r
            a = 1.0 if t <= 0.8 else max(0.0, (1 - t) / 0.2)
            brush.putpixel((x, y), (255, 255, 255, round(255 * a)))
    save(brush, "trace_ink_brush", TEXTURES)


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
    img, d = round_button(colour)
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
    centred_text(d, (size[0] / 2, size[1] / 2), text, f, fill=colour + (255,), stroke_width=4, stroke_fill=WHITE)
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
    objects = json.loads((CONTENT / "scenes" / f"{scene}.json").read_text(encoding="utf-8"))["objects"]
    scene_index = sorted(SCENES).index(scene)
    letter = json.loads((CONTENT / "templates" / f"Trace_{scene_index:02}_00.json").read_text(encoding="utf-8"))["objects"]
    for o in letter:
        o.setdefault("parent", "tracePoint")
    img, d = canvas_image(*PICTURE, WHITE)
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
            centred_text(d, (cx, cy), text["text"], font(round(text["fontSize"] * k)), fill=INK)
        if o.get("tag") == "TargetInPoint":
            d.rectangle(box, outline=(255, 0, 0, 255), width=1)
    img.save(out)


