#!/usr/bin/python3
"""Writes the seven letter paintings: one object template per painting (content/templates/Paint_NNN.json),
their pictures (content/sprites/paint_*.png) and letter surfaces (content/textures/paint_letter_NNN.png),
the lines of their voices in Korean, English and Vietnamese (voice_lines(), which tools/make_voices.py
speaks into content/sounds/paint_*.wav) and one runner script per painting (tests/scripts/paint_NNN.script) that opens it from
its trace scene, lets the guide and hint runs play, paints the letter along its strokes and reaches the
ending. The trace scenes offer the paintings through add_paint_offer(), which tools/make_trace_content.py
calls while it writes each trace scene.

NNN is the letter's place in the trace order with 000 = ㄱ (the consonants of "HangulTrace_00", then the
vowels of "HangulTrace_01", then the double letters of "HangulTrace_02"), so Paint_005 is ㅂ. Each
painting carries the painter of its number, set up as that painter needs (panels, pens, colours), and a
PaintDirector that plays the painting's steps; the pen paths come from content/letters/strokes.json.

A painting is seen by its own camera (orthographic, 2.25 units half-height, so one world unit is 100
canvas units of the 800 x 450 reference and 240 pixels at the runner's 1920 x 1080), which stands far
to the side of the trace scene's world; its texts lie on its own canvas.

Run: tools/make_paint_scenes.py [--no-art] (after tools/make_voices.py: the scripts time its voices)
"""
import json
import math
import sys
from pathlib import Path

import illustrations
import make_pictures_content
import scene_kit
from scene_kit import FONT_HANGUL, FONT_VIETNAMESE

ROOT = Path(__file__).resolve().parent.parent
CONTENT = ROOT / "content"
GENERATED = "Written by tools/make_paint_scenes.py; do not edit."
LANGS = ("ko", "en", "vi")

# The painting's world, relative to its camera (which looks along +z from 10 units in front).
ORIGIN = [100, 0, -10]
SURFACE_AT = (0, -0.25)
SURFACE = 3.4  # world units a side
TEX = 256  # surface texture pixels a side
BOX_PX = 200  # the letter's 100 x 100 writing box, in texture pixels
LETTER_WIDTH = 26  # letter stroke width, texture pixels
PEN_Z = 9.5
HINT_PART = 0.3  # the hint shows where the first stroke starts and which way it goes
PEN_H = 0.9
PEN_SPEED = 1.5  # world units a second: slow enough for a small child to follow  # pen picture height, world units (its tip at the bottom)

# The letters' Latin names (English) and how Vietnamese writes their names.
SPOKEN = {"ㅂ": ("bieup", "bi-ứp"), "ㅈ": ("jieut", "chi-ứt"), "ㅊ": ("chieut", "chi-ứt"), "ㅠ": ("yu", "yu"),
          "ㅣ": ("ee", "i"), "ㅔ": ("eh", "ê"), "ㅚ": ("weh", "uê")}
# The object particle after the letter's Korean name: 을 after a final consonant, 를 after a vowel.
PARTICLE = {"ㅂ": "을", "ㅈ": "을", "ㅊ": "을", "ㅠ": "를", "ㅣ": "를", "ㅔ": "를", "ㅚ": "를"}

# Paint colours by name.
C = {"red": [0.93, 0.33, 0.30, 1], "orange": [0.98, 0.60, 0.20, 1], "yellow": [0.96, 0.80, 0.18, 1],
     "green": [0.35, 0.72, 0.36, 1], "blue": [0.25, 0.55, 0.90, 1], "purple": [0.62, 0.42, 0.85, 1],
     "pink": [0.96, 0.50, 0.70, 1], "teal": [0.20, 0.70, 0.70, 1]}

# Each painting: its painter and what makes that painter's scene its own.
PAINTINGS = {
    5: {"painter": "SanPainter_005", "palette": ["orange"]},
    8: {"painter": "SanPainter_008", "palette": ["red", "yellow", "green", "blue"]},
    9: {"painter": "SanPainter_009", "palette": ["purple"], "demo": ["pink", "teal", "orange"]},
    21: {"painter": "SanPainter_021", "palette": ["blue", "pink"]},
    23: {"painter": "SanPainter_023", "palette": ["green", "orange"]},
    31: {"painter": "SanPainter_031", "palette": ["teal", "red"]},
    35: {"painter": "SanPainter_035", "palette": ["purple", "yellow", "green"]},
}


def trace_order():
    data = json.loads((CONTENT / "letters" / "strokes.json").read_text(encoding="utf-8"))
    by_letter = {l["letter"]: l for l in data["letters"]}
    order = []
    for scene in ("HangulTrace_00", "HangulTrace_01", "HangulTrace_02"):
        for place, glyph in enumerate(data["scenes"][scene]):
            order.append((scene, place, by_letter[glyph]))
    return order


def name_of(number):
    return f"Paint_{number:03}"


def texts(glyph, watch_only):
    """The title and the closing words, (Korean, English, Vietnamese); the voices say them as written."""
    vi = SPOKEN[glyph][1]
    if watch_only:
        title = (f"{glyph}{PARTICLE[glyph]} 어떻게 쓰는지 보자!", f"Let's watch how {glyph} is written!",
                 f"Mình cùng xem cách viết chữ {vi} nhé!")
    else:
        title = (f"{glyph}{PARTICLE[glyph]} 색칠해 보자!", f"Let's paint {glyph}!", f"Mình cùng tô chữ {vi} nhé!")
    ending = (f"잘했어! 멋진 {glyph}!", f"Well done! What a lovely {glyph}!", f"Giỏi lắm! Chữ {vi} đẹp quá!")
    return title, ending


def voice_lines():
    """Each painting's title and closing lines by voice name without the language, for
    tools/make_voices.py."""
    order = trace_order()
    out = {}
    for number, info in PAINTINGS.items():
        title, ending = texts(order[number][2]["letter"], info["painter"] == "SanPainter_009")
        out[f"paint_{number:03}_title"] = title
        out[f"paint_{number:03}_ending"] = ending
    return out


# ---------------------------------------------------------------- geometry

def tip(point):
    """A point of the 100 x 100 writing box (y downward) as a pen tip in the camera's space."""
    k = SURFACE * BOX_PX / TEX / 100
    return [round(SURFACE_AT[0] + (point[0] - 50) * k, 4), round(SURFACE_AT[1] - (point[1] - 50) * k, 4), PEN_Z]


def pixel(p, screen=(1920, 1080)):
    """The screen pixel (origin lower left) of a point in the camera's space: the camera shows 4.5
    units of height, so at 1080 pixels a unit is 240 of them."""
    k = screen[1] / 4.5
    return f"{round(screen[0] / 2 + p[0] * k)} {round(screen[1] / 2 + p[1] * k)}"


# ---------------------------------------------------------------- steps

def step(**kw):
    return dict(kw)


def guide_all(strokes, first, **first_extra):
    """One guide run over every stroke: the pen hops from one stroke's end to the next one's start."""
    return [step(stroke=0, **first, **first_extra)] + [step(stroke=k) for k in range(1, len(strokes))]


def steps_of(number, strokes):
    painter = PAINTINGS[number]["painter"]
    if painter == "SanPainter_035":
        return (guide_all(strokes, {"op": "SetGuideStart"})
                + [step(op="SetGuideEnd(false, false)", wait=0.5), step(op="ChangeColor(1)"),
                   step(op="SetPainterStart(1)"), step(stroke=0, pen=1, op="SetHintStart", part=HINT_PART),
                   step(op="SetHintEnd(true)", wait=0.3), step(paint=True), step(op="SetPainterEnd")])
    if painter in ("SanPainter_031", "SanPainter_023"):
        return (guide_all(strokes, {"op": "SetGuideStart"})
                + [step(op="SetGuideEnd", wait=0.5), step(op="ChangeColor(1)"), step(op="SetPainterStart(1)"),
                   step(stroke=0, pen=1, op="SetHintStart", part=HINT_PART), step(op="SetHintEnd", wait=0.3),
                   step(op="AcitveGuidePen(true, true)"), step(paint=True), step(op="SetPainterEnd")])
    if painter == "SanPainter_021":
        return (guide_all(strokes, {"op": "SetGuideStart"})
                + [step(op="SetGuideEnd", wait=0.5), step(op="CreatePaintPanel(1)"), step(op="ChangeColor(1)"),
                   step(op="SetPainterStart(0)"), step(stroke=0, pen=1, op="SetHintStart", part=HINT_PART),
                   step(op="SetHintEnd", wait=0.3), step(op="AcitveGuidePen(true, true)"), step(paint=True),
                   step(op="SetPainterEnd")])
    if painter == "SanPainter_008":
        # A run a stroke: each stroke of the guide comes in the next colour.
        runs = []
        for k in range(len(strokes)):
            runs += [step(stroke=k, op="SetGuideStart(false)"), step(op="SetGuideEnd", wait=0.3)]
        return runs + [step(op="CreatePaintPanel"), step(op="SetPainterStart"), step(stroke=0, op="SetHintStart", part=HINT_PART),
                       step(op="SetHintEnd", wait=0.3), step(paint=True), step(op="SetPainterEnd")]
    if painter == "SanPainter_005":
        return (guide_all(strokes, {"set": "GuideStart"})
                + [step(set="GuideEnd", wait=0.5), step(op="CreatePaintPanel"), step(stroke=0, set="HintStart", part=HINT_PART),
                   step(set="HintEnd", wait=0.3), step(set="paintable"), step(paint=True),
                   step(set="paintable", value=False)])
    if painter == "SanPainter_009":
        # Watching only: the letter's pen draws it, then the demonstration painter draws it again in
        # colours on the panel in front, and the finished picture comes forward at the end.
        demo = []
        for k in range(len(strokes)):
            demo += [step(stroke=k, pen=1, target="demo", op=f"SetGuideStart(0, 0, {k % 3})"),
                     step(target="demo", op="SetGuideEnd(true)", wait=0.2)]
        return ([step(op="CreatePaintPanel")] + guide_all(strokes, {"set": "GuideStart"})
                + [step(set="GuideEnd", wait=0.5), step(target="demo", op="AcitveGuidePen(true, true)")] + demo
                + [step(target="demo", op="AcitveGuidePen(false, false)", wait=1)])
    raise ValueError(painter)


# ---------------------------------------------------------------- templates

def pen(s, id, parent, colour, lifted, active=True, at=(0, 0)):
    """A crayon whose tip is at the pen's own position, or (lifted) half its height below it, as the
    painter of scene 8 finds its tip from the picture's size."""
    s.add(id, parent, name="GuidePen", position=[at[0], at[1] + (PEN_H / 2 if lifted else 0), PEN_Z], active=active)
    body = s.add(f"{id}Body", id, name="Body", position=[0, 0 if lifted else PEN_H / 2, 0])
    # One white crayon tinted with its paint: the painter keeps the tint on the colour it paints.
    s.add(f"{id}Picture", body, [{"type": "SpriteRenderer", "sprite": "paint_pen", "color": C[colour]}],
          name="Picture")
    return id


def surface(s, id, parent, number, panel, z, active=True, texture=None):
    tex = texture or f"paint_letter_{number:03}"
    s.add(id, parent, [{"type": "MeshRenderer", "materialName": f"{name_of(number)}_{panel}", "mainTexture": tex,
                        "shader": "Unlit/Transparent"}, {"type": "MeshCollider"}],
          name=f"PaintPanel_{panel:02}", position=[SURFACE_AT[0], SURFACE_AT[1], z], scale=[SURFACE, SURFACE, 1],
          active=active)
    return id


def painting_template(number, letter):
    info = PAINTINGS[number]
    painter = info["painter"]
    name = name_of(number)
    glyph = letter["letter"]
    strokes = letter["strokes"]
    palette = [C[c] for c in info["palette"]]
    s = scene_kit.Scene()
    # The painting's one voice says the opening and the ending (Speaker): the ending cuts the opening.
    root = s.add("paint", None, [{"type": "Camera", "orthographic": True, "orthographicSize": 2.25, "depth": 10,
                                  "backgroundColor": [0.99, 0.95, 0.86, 1]}, {"type": "Speaker"}], name=name,
                 position=ORIGIN)
    s.add("board", root, [{"type": "SpriteRenderer", "sprite": "paint_board"}], name="Board",
          position=[SURFACE_AT[0], SURFACE_AT[1], 11])
    sound = s.add("paintingSound", root, [{"type": "AudioSource", "clip": "coloring_scribble", "loop": True,
                                           "playOnAwake": True}], name="PaintingSound", active=False)
    fields = {"type": painter, "brushOpacity": 0.9}
    tips = [[tip(p) for p in stroke] for stroke in strokes]
    director = {"type": "PaintDirector", "painter": "paint", "strokes": tips, "penSpeed": PEN_SPEED,
                "coverageGoal": 0.7}
    pens = []
    if painter in ("SanPainter_005", "SanPainter_008", "SanPainter_009"):
        surface(s, "panel0", root, number, 0, 10)
        # Always shown: it waits at the start of the first stroke.
        pens.append(pen(s, "pen0", root, info["palette"][0], lifted=painter == "SanPainter_008", at=tips[0][0]))
        fields.update({"objectToBePainted": "panel0", "baseTexture_Tex": f"paint_letter_{number:03}",
                       "brushTexture": "paint_brush", "GuidePen": "pen0"})
        fields["colour"] = palette if painter == "SanPainter_008" else palette[0]
        if painter == "SanPainter_008":
            director["penLift"] = [0, PEN_H / 2, 0]
    else:
        # The guide inks panel 0; the child paints panel 1, a fresh copy at the same place.
        surface(s, "panel0", root, number, 0, 10)
        surface(s, "panel1", root, number, 1, 10.01)
        for k, colour in enumerate(info["palette"]):
            # Hidden until a run or free painting shows the pen of its colour.
            pens.append(pen(s, f"pen{k}", root, colour, lifted=False, active=False))
        fields.update({"objectToBePainted": ["panel0", "panel1"],
                       "baseTexture_Tex": [f"paint_letter_{number:03}"] * 2, "brushTexture": ["paint_brush"] * 2,
                       "GuidePen": pens, "colour": palette, "paintingSound": sound})
        if painter == "SanPainter_021":
            # The pen trails stars while it draws; its tip is where it stands.
            for k, p in enumerate(pens):
                s.add(f"{p}Stars", p, [{"type": "SpriteRenderer", "sprite": "paint_star_tail"}], name="StarTailEffect",
                      position=[0, 0.1, 0.05], active=False)
            fields["GuidePen_GapPosition"] = [[0, 0, 0]] * len(pens)
        else:
            # Tilted a little while drawing, turning about the tip so the tip stays on the paint point.
            fields.update({"GuidePen_GapPosition": [0, 0, 0], "GuidePen_BasicAngle": [0, 0, 0],
                           "GuidePen_DrawAngle": [0, 0, 20 if painter == "SanPainter_035" else -20]})
    if painter == "SanPainter_009":
        # The demonstration painter: its own panel just in front, its pen, and the finished picture
        # waiting behind the board until the drawing ends.
        surface(s, "demoPanel", root, number, 1, 9.9, texture="paint_clear")
        pens.append(pen(s, "demoPen", root, info["demo"][0], lifted=False, active=False))
        s.add("complete", root, [{"type": "SpriteRenderer", "sprite": f"paint_complete_{number:03}"}],
              name="CompleteImage", position=[SURFACE_AT[0], SURFACE_AT[1], 11.3], active=False)
        s.add("demo", root, [{"type": "Camera", "orthographic": True, "orthographicSize": 2.25, "enabled": False},
                             {"type": "AutoPainter", "objectToBePainted": ["demoPanel"],
                              "baseTexture_Tex": ["paint_clear"], "brushTexture": ["paint_brush"],
                              "GuidePen": ["demoPen"], "colour": [C[c] for c in info["demo"]],
                              "isShowCompleteImage": True, "CompleteImages": ["complete"],
                              "paintingSound": sound}],
              name="DemoPainter")
    s.objects[0]["components"].insert(1, fields)
    director["pens"] = pens

    # The painting fits its camera and canvas to the screen itself (PaintDirector); its canvas is the
    # kit's, so its done button keeps to the screen's corner and its title to the screen's top.
    c = s.canvas("canvas", root, name="PaintCanvas", tag="Untagged")
    s.objects[-1]["components"][0]["sortingOrder"] = 20
    title, ending = texts(glyph, painter == "SanPainter_009")
    s.text("title", c, title[0], (0, 196), (420, 44), 30, FONT_HANGUL, name="Title")
    scene_kit.to_screen_edge(s.objects[-1]["components"][0], "top")
    s.image("star", c, "paint_star", pos=(250, 120), size=(90, 90), name="EndingStar", active=False)
    s.image("done", c, "button_back", pos=(-260, 190), size=(56, 56), touch=True, name="DoneButton",
            components=[{"type": "Button", "onClick": [{"target": "paint", "component": "PaintDirector",
                                                         "op": "EndPainting"}]}])
    pictureNote = make_pictures_content.note(s, c, id="paintNote")
    intro = [s.add(f"sndIntro_{l}", root, [{"type": "AudioSource", "clip": f"paint_{number:03}_title_{l}"}],
                   name=f"Intro_{l}") for l in LANGS]
    outro = [s.add(f"sndEnding_{l}", root, [{"type": "AudioSource", "clip": f"paint_{number:03}_ending_{l}"}],
                   name=f"Ending_{l}") for l in LANGS]
    director.update({"steps": steps_of(number, strokes), "letterMask": f"paint_letter_{number:03}",
                     "txtTitle": "title", "fonts": [FONT_HANGUL, FONT_HANGUL, FONT_VIETNAMESE],
                     "titles": list(title), "endings": list(ending), "sndIntro": intro, "sndEnding": outro,
                     "objEnding": "star", "canvas": "canvas", "speaker": "paint", "pictureNote": pictureNote})
    s.objects[0]["components"].append(director)
    return s.objects


# ---------------------------------------------------------------- the trace scenes' offer

def paintings_of(scene):
    order = trace_order()
    return [(number, order[number][1]) for number in sorted(PAINTINGS) if order[number][0] == scene]


def add_paint_offer(s, canvas, scene, button_ids):
    """The paint button (shown after a letter with a painting has been celebrated) and a brush badge on
    each such letter's button, in the trace scene's canvas units."""
    entries = paintings_of(scene)
    if not entries:
        return
    glyphs = [trace_order()[n][2]["letter"] for n, _ in entries]
    s.add("paintOffer", None, [{"type": "PaintOffer", "paintLetters": [place for _, place in entries],
                                "prefabPaint": [name_of(n) for n, _ in entries], "letterNames": glyphs,
                                "btnPaint": "paintButton", "txtPaintLetter": "paintButtonLabel"}], name="PaintOffer")
    # Below where a story's button would be, where the reward has just finished.
    s.image("paintButton", canvas, "paint_button", pos=(291.7, -8.3), size=(79.2, 79.2), touch=True, name="PaintButton",
            active=False, components=[{"type": "Button", "onClick": [{"target": "paintOffer", "component": "PaintOffer",
                                                                       "op": "OnPaintButton"}]}])
    s.add("paintButtonLabel", "paintButton",
          [scene_kit.rect((-4.2, 4.2), (45.8, 41.7)), scene_kit.text_component(glyphs[0], 27, FONT_HANGUL, (0.45, 0.2, 0.55, 1))],
          name="Label")
    for entry, (_, place) in enumerate(entries):
        s.image(f"paintBadge{entry}", button_ids[place], "paint_badge", pos=(-18.3, 12.5), size=(20, 20), touch=True,
                name="PaintBadge",
                components=[{"type": "Button", "onClick": [{"target": "paintOffer", "component": "PaintOffer",
                                                             "op": "OnLetterPaint", "arg": entry}]}])


# ---------------------------------------------------------------- scripts

def finger(tips, screen=(1920, 1080)):
    """A finger along every stroke, a twentieth of a unit a frame, lifted after each stroke."""
    lines = []
    for stroke in tips:
        lines += [f"press {pixel(stroke[0], screen)}", "frames 1"]
        for a, b in zip(stroke, stroke[1:]):
            n = max(2, round(((b[0] - a[0]) ** 2 + (b[1] - a[1]) ** 2) ** 0.5 / 0.05))
            for i in range(1, n + 1):
                p = (a[0] + (b[0] - a[0]) * i / n, a[1] + (b[1] - a[1]) * i / n)
                lines += [f"move {pixel(p, screen)}", "frames 1"]
        lines += [f"release {pixel(stroke[-1], screen)}", "frames 2"]
    return lines


def tour_lines(number=35, screen=(1280, 720)):
    """The window tour's visit to a painting (printed by --tour, for tests/window/tour.script)."""
    scene, place, letter = trace_order()[number]
    entry = [p for _, p in paintings_of(scene)].index(place)
    tips = [[tip(p) for p in stroke] for stroke in letter["strokes"]]
    steps = steps_of(number, letter["strokes"])
    return ([f"# A letter painting from its badge on the trace scene ({name_of(number)}, written by",
             "# tools/make_paint_scenes.py --tour): the guide run half way, then the letter painted by the finger.",
             f"prefs-set TraceNumber_{scene[-2:]} {place}", f"scene {scene}", "run 1",
             f"tap-on Canvas/TraceButtonControl/Btn_{place:02}/PaintBadge", "frames 2",
             f"expect-log PaintOffer :: painting entry={entry} {name_of(number)}", "run 0.7", "screenshot paint_guide_half",
             f"run {math.ceil(script_time(steps, tips))}"] + finger(tips, screen)
            + ["expect-log PaintDirector :: letter painted", "run 0.3", "screenshot paint_painted", "run 3.5",
               f"expect-log PaintDirector :: {name_of(number)} ends"])


def script_time(steps, tips):
    """Seconds the steps before the painting step take."""
    total = 1 / 60
    for st in steps:
        if st.get("paint"):
            break
        if "stroke" in st:
            stroke = tips[st["stroke"]]
            length = sum(((b[0] - a[0]) ** 2 + (b[1] - a[1]) ** 2) ** 0.5 for a, b in zip(stroke, stroke[1:]))
            total += length * st.get("part", 1) / PEN_SPEED + 2 / 60
        total += st.get("wait", 0)
    return total


def layout_script(number, scene, place, letter):
    """The painting in the layout matrix (tests/layout/run_matrix.sh plays it on every screen shape and
    language): laid out at its opening, while the child paints, and at its ending."""
    painter = PAINTINGS[number]["painter"]
    name = name_of(number)
    tips = [[tip(p) for p in stroke] for stroke in letter["strokes"]]
    lines = [f"# Written by tools/make_paint_scenes.py: {name} ({letter['letter']}) laid out as it plays.",
             f"prefs-set TraceNumber_{scene[-2:]} {place}", f"scene {scene}", "run 1",
             f"tap-on Canvas/TraceButtonControl/Btn_{place:02}/PaintBadge", "run 1", "expect-layout", "screenshot open",
             f"run {math.ceil(script_time(steps_of(number, letter['strokes']), tips)) + 1}", "expect-layout",
             "screenshot paint"]
    if painter != "SanPainter_009":
        # Any lift of the finger ends it once nothing more needs painting.
        lines += ["set PaintDirector.coverageGoal 0", f"tap-on {name}/PaintCanvas/Title", "frames 2",
                  "expect-log PaintDirector :: letter painted"]
    lines += ["run 1", "expect-log PaintDirector :: ending", "expect-layout", "screenshot ending"]
    return "\n".join(lines) + "\n"


def script(number, scene, place, letter):
    painter = PAINTINGS[number]["painter"]
    name = name_of(number)
    entry = [p for _, p in paintings_of(scene)].index(place)
    lines = [f"# Written by tools/make_paint_scenes.py: {name} ({letter['letter']}, {painter}) from its trace scene;",
             "# the guide and hint runs play, then a finger paints along the strokes until the ending.",
             f"prefs-set TraceNumber_{scene[-2:]} {place}", f"scene {scene}", "run 1",
             f"tap-on Canvas/TraceButtonControl/Btn_{place:02}/PaintBadge", "frames 2",
             f"expect-log PaintOffer :: painting entry={entry} {name}"]
    if number == 35:
        # One painting at a time, and only the ones the scene has.
        lines += [f"call PaintOffer.OnLetterPaint {entry}", f"expect-log PaintOffer :: OnLetterPaint - busy........entry={entry}",
                  "call PaintOffer.OnLetterPaint 7", "expect-log PaintOffer :: OnLetterPaint - no painting entry=7"]
    tips = [[tip(p) for p in stroke] for stroke in letter["strokes"]]
    if painter == "SanPainter_009":
        lines += [f"run {math.ceil(script_time(steps_of(number, letter['strokes']), tips)) + 1}",
                  "expect-log BrushInit :: brushTexture width=", "expect-log PaintDirector :: ending",
                  "expect-no-log coverage=0%", "expect-no-log KeptPicture ::"]
    else:
        # Guide and hint: the pen's travel plus the pauses, with room to spare.
        lines += [f"run {math.ceil(script_time(steps_of(number, letter['strokes']), tips)) + 1}", f"expect {painter}.paintable true", f"expect {painter}.GuideStart false",
                  f"expect {painter}.HintStart false", "expect-no-log PaintDirector :: letter painted", f"expect PaintDirector.stepIndex {len(steps_of(number, letter['strokes'])) - 2}"]
        lines += finger(tips)
        # The child's painting is kept among the child's pictures.
        lines += ["expect-log PaintDirector :: letter painted", f"expect {painter}.paintable false",
                  "expect-log PaintDirector :: ending", "expect-log KeptPicture :: kept "]
    lines += ["run 3.5", f"expect-log PaintDirector :: {name} ends",
              "expect-log Sound :: Active_00 plays", f"expect-progress painting {name} 1"]
    return "\n".join(lines) + "\n"


# ---------------------------------------------------------------- pictures

def draw_art(order):
    from art_kit import TEXTURES, WHITE, canvas, save, star_points

    INK = (70, 50, 90, 255)

    def rgb(colour, a=255):
        return tuple(round(v * 255) for v in colour[:3]) + (a,)

    def box_px(p, size, box):
        return ((size - box) / 2 + p[0] * box / 100, (size - box) / 2 + p[1] * box / 100)

    def letter_picture(letter, size, box, width, fill, colours=None):
        img, d = canvas(size, size)
        for k, stroke in enumerate(letter["strokes"]):
            colour = colours[k % len(colours)] if colours else fill
            pts = [box_px(p, size, box) for p in stroke]
            if len(pts) > 1:
                d.line(pts, fill=colour, width=width, joint="curve")
            for x, y in (pts[0], pts[-1]) if len(pts) > 1 else pts:
                d.ellipse((x - width / 2, y - width / 2, x + width / 2, y + width / 2), fill=colour)
        return img

    for number in PAINTINGS:
        letter = order[number][2]
        # Faint grey, alpha under one half: an unpainted letter counts as unpainted.
        save(letter_picture(letter, TEX, BOX_PX, LETTER_WIDTH, (150, 150, 160, 90)), f"paint_letter_{number:03}", TEXTURES)
    save(canvas(TEX, TEX)[0], "paint_clear", TEXTURES)
    # The finished picture of the watching painting: the letter in the demonstration's colours, at the
    # surface's size (100 pixels a world unit).
    side = round(SURFACE * 100)
    save(letter_picture(order[9][2], side, round(side * BOX_PX / TEX), 34, None,
                        [rgb(C[c]) for c in PAINTINGS[9]["demo"]]), "paint_complete_009")

    # The board the letter lies on.
    side = round(SURFACE * 100) + 40
    img, d = canvas(side, side)
    d.rounded_rectangle((4, 4, side - 5, side - 5), 36, fill=(255, 255, 250, 255), outline=INK, width=6)
    save(img, "paint_board")

    # The crayon, tip at the bottom centre: white, so that its tint is the colour it paints; the band
    # round it stays a shade darker.
    w, h = 30, round(PEN_H * 100)
    img, d = canvas(w, h)
    d.polygon([(w / 2, h - 1), (3, h - 22), (w - 4, h - 22)], fill=WHITE, outline=INK)
    d.rounded_rectangle((3, 6, w - 4, h - 22), 6, fill=WHITE, outline=INK, width=2)
    d.rectangle((3, 22, w - 4, 34), fill=(190, 190, 190, 255))
    save(img, "paint_pen")

    def star(size, fill):
        img, d = canvas(size, size)
        d.polygon(star_points(size / 2, size / 2, size * 0.46, size * 0.2), fill=fill, outline=INK)
        return img

    # The ending star is the illustration set's; its tail stays a soft trail of small stars.
    big = canvas(220, 220)[0]
    big.alpha_composite(illustrations.picture("star", 212), (4, 4))
    save(big, "paint_star")
    save(star(36, (255, 235, 140, 230)), "paint_star_tail")

    # The badge: a round brush mark on a disc.
    img, d = canvas(96, 96)
    d.ellipse((4, 4, 91, 91), fill=(255, 245, 220, 255), outline=INK, width=5)
    d.line([(28, 68), (46, 48), (68, 28)], fill=(240, 120, 80, 255), width=14, joint="curve")
    d.ellipse((20, 60, 36, 76), fill=(240, 120, 80, 255))
    save(img, "paint_badge")

    # The paint button: a larger disc with room for the letter and a brush mark under it.
    img, d = canvas(192, 192)
    d.ellipse((6, 6, 185, 185), fill=(255, 245, 220, 255), outline=INK, width=8)
    d.line([(112, 160), (134, 140), (158, 116)], fill=(240, 120, 80, 255), width=16, joint="curve")
    d.ellipse((102, 150, 122, 170), fill=(240, 120, 80, 255))
    save(img, "paint_button")


def main():
    if "--tour" in sys.argv:
        print("\n".join(tour_lines()))
        return
    order = trace_order()
    if "--no-art" not in sys.argv:
        draw_art(order)
    for number in PAINTINGS:
        scene, place, letter = order[number]
        objects = painting_template(number, letter)
        scene_kit.write_json(CONTENT / "templates" / f"{name_of(number)}.json", objects, GENERATED)
        scene_kit.write_text(ROOT / "tests" / "scripts" / f"paint_{number:03}.script", script(number, scene, place, letter))
        scene_kit.write_text(ROOT / "tests" / "layout" / f"{name_of(number)}.script",
                             layout_script(number, scene, place, letter))


if __name__ == "__main__":
    main()
