#!/usr/bin/python3
"""Writes the colouring scene ("ColoringExercise") into content/scenes, its text table
content/tables/coloring.csv, the model button's animator, two runner scripts into tests/scripts:
coloring_tour.script (each picture from the menu, as a child plays it) and coloring_soak.script
(every control pressed in a seeded random order while painting, for thousands of frames), and
tests/window/frame_time_coloring.script (a minute of painting, timed in docs/perf.md).

The scene: the picture's outline (a UI image) over a painting surface that a fitter keeps exactly
behind it, the palette of crayons and the eraser on the left, the pen sizes, the pen direction and
the model button on the right, back, home and redo at the top, and the confirm dialog. The pictures
are drawn by tools/make_coloring_art.py. Run after changing the layout:  tools/make_coloring_content.py
"""
import math
import random
from pathlib import Path

import make_animations
import make_pictures_content
import scene_kit
from anim_kit import write_animator
from scene_kit import FONT_HANGUL, FONT_VIETNAMESE, rect

ROOT = Path(__file__).resolve().parent.parent
CONTENT = ROOT / "content"
SCRIPTS = ROOT / "tests" / "scripts"
REFERENCE = scene_kit.REFERENCE
GENERATED = "Written by tools/make_coloring_content.py; do not edit."

# Entry 0 is the eraser (the paper's white); the crayons follow, in the palette's order on screen.
PALETTE = [
    ("eraser", (1.0, 1.0, 1.0)),
    ("red", (0.92, 0.22, 0.21)),
    ("orange", (1.0, 0.58, 0.12)),
    ("yellow", (1.0, 0.85, 0.15)),
    ("light green", (0.55, 0.82, 0.25)),
    ("green", (0.18, 0.62, 0.30)),
    ("sky blue", (0.35, 0.75, 0.95)),
    ("blue", (0.18, 0.38, 0.85)),
    ("purple", (0.58, 0.35, 0.80)),
    ("pink", (1.0, 0.55, 0.72)),
    ("brown", (0.55, 0.35, 0.20)),
]

# The pictures in the menu's order, and the dialog's questions (home, redo, back). Korean questions are
# two lines, split at "_".
NAMES = [("사과", "Apple", "Quả táo"), ("물고기", "Fish", "Con cá"), ("집", "House", "Ngôi nhà"),
         ("꽃", "Flower", "Bông hoa"), ("자동차", "Car", "Ô tô"), ("나비", "Butterfly", "Con bướm")]
QUESTIONS = [("처음 화면으로_돌아갈까요?", "Go back to the home screen?", "Về màn hình chính nhé?"),
             ("그림을 지우고_다시 칠할까요?", "Erase it and color again?", "Xoá hết và tô lại nhé?"),
             ("다른 그림을_고를까요?", "Pick another picture?", "Chọn bức tranh khác nhé?")]

# Layout on the 800 x 450 canvas (scene_kit), origin at its centre.
PICTURE_POS, PICTURE_SIZE = (0, -16.7), (350, 350)
NAME_POS = (0, 195.8)
CRAYON_SIZE = (45.8, 58.3)
CRAYON_COLUMNS = (-345.8, -283.3)
CRAYON_ROWS = (104.2, 45.8, -12.5, -70.8, -129.2)
ERASER_POS, ERASER_SIZE = (-314.6, -183.3), (54.2, 54.2)
PEN_SIZE_POS = [(291.7, 104.2), (291.7, 41.7), (291.7, -20.8)]
DIRECTION_POS = (275, -91.7)
MODEL_POS = (341.7, -125)
BACK_POS, HOME_POS, REDO_POS = (-350, 183.3), (350, 183.3), (275, 183.3)
YES_POS, NO_POS = (-75, -70.8), (75, -70.8)
# Under the model button, out of reach of the soak's strokes (at most 237.5 from the picture's centre).
PICTURES_POS, PICTURES_SIZE = (295, -190), (54.2, 54.2)
# The scripts play on a 1920 x 1080 screen: 2.4 pixels to a canvas unit.
PIXELS = 1080 / REFERENCE[1]
# The world: an orthographic camera sees 10.8 units from bottom to top (41.7 canvas units to one at
# 16:9; FitToUiRect keeps the surface behind the outline whatever the shape).
ORTHO_SIZE = 5.4
PEN_START = (4.9, -3.6, -1)


def crayon_pos(k):
    """Canvas position of crayon k (palette entry k + 1): two columns, top to bottom."""
    return CRAYON_COLUMNS[k % 2], CRAYON_ROWS[k // 2]


def screen(pos):
    """A canvas position as screen pixels (origin lower left) on a 1920 x 1080 screen."""
    return round(960 + pos[0] * PIXELS), round(540 + pos[1] * PIXELS)


def button(s, id, parent, sprite, pos, size, op, arg=None, target="controller", component="ColoringTouchControl",
           **extra):
    call = {"target": target, "component": component, "op": op}
    if arg is not None:
        call["arg"] = arg
    return s.image(id, parent, sprite, pos=pos, size=size, touch=True,
                   components=[{"type": "Button", "onClick": [call]}], **extra)


def sound(s, id, parent, name, clip, **fields):
    return s.add(id, parent, [dict({"type": "AudioSource", "clip": clip}, **fields)], name=name)


def coloring_scene():
    s = scene_kit.Scene()
    s.add("events", None, [{"type": "EventSystem"}], name="EventSystem")
    s.add("localize", None, [{"type": "MainLocalizeControl", "filename": "coloring", "SceneName": "coloring",
                              "NationFont": [FONT_HANGUL, FONT_HANGUL, FONT_VIETNAMESE]}],
          name="LocalizeControl", tag="LocalizeControl")

    # The world: the camera with the painter, the wall behind, the painting surface, the two pens.
    s.add("camera", None, [
        {"type": "Camera", "orthographic": True, "orthographicSize": ORTHO_SIZE, "backgroundColor": [0.99, 0.95, 0.88, 1]},
        {"type": "ColoringPainter", "objectToBePainted": ["surface"], "baseTexture_Tex": "coloring_blank",
         "brushTexture": [f"coloring_brush_{j}" for j in range(3)], "DrawPen": ["crayon", "eraser"],
         "effectDrawPen": "sparkle", "paintingSound": "paintingSound", "brushOpacity": 0.9,
         "paintColor": [list(c) + [1.0] for _, c in PALETTE], "colorIndex": 1},
        # The painter reads the finger through OneTouchControl; here scripts reach its fields.
        {"type": "OneTouchControl"}],
          name="Main Camera", tag="MainCamera", position=[0, 0, -10])
    s.add("wall", None, [{"type": "MeshRenderer", "materialName": "ColoringWall", "mainTexture": "coloring_bg",
                          "shader": "Unlit/Texture"}], name="Wall", position=[0, 0, 5], scale=[19.2, 10.8, 1])
    s.add("surface", None, [{"type": "MeshRenderer", "materialName": "ColoringSurface", "mainTexture": "coloring_blank",
                             "shader": "Unlit/Texture"}, {"type": "MeshCollider"},
                            {"type": "FitToUiRect", "targetRect": "outline", "viewCamera": "camera"}],
          name="PaintSurface", position=[0, -0.4, 0], scale=[8.4, 8.4, 1])
    s.add("crayon", None, [{"type": "SpriteRenderer", "sprite": "coloring_pen_crayon"}], name="Pen_Crayon",
          position=list(PEN_START))
    s.add("sparkle", "crayon", [{"type": "SpriteRenderer", "sprite": "coloring_sparkle"}]
          + make_animations.pen_sparkle_components(), name="Sparkle",
          position=[0, 0.75, -0.1], active=False)
    s.add("eraser", None, [{"type": "SpriteRenderer", "sprite": "coloring_pen_eraser"}], name="Pen_Eraser",
          position=list(PEN_START), active=False)
    sound(s, "paintingSound", None, "PaintingSound", "coloring_scribble", loop=True, playOnAwake=True, volume=0.5)
    s.objects[-1]["active"] = False

    s.add("sounds", None, name="Sounds")
    click = sound(s, "sndClick", "sounds", "Click", "click")
    pick = sound(s, "sndPick", "sounds", "Pick", "coloring_pick")
    preview = sound(s, "sndPreview", "sounds", "Preview", "coloring_preview")
    sizes = [sound(s, f"sndSize{j}", "sounds", f"Size_{j}", f"coloring_size_{j}") for j in range(3)]

    # Behind the camera's viewport, the wall runs on to the screen's edges (a backdrop canvas, fitted
    # with the canvas in front of it).
    backdrop = s.canvas("backdrop", name="Backdrop", tag="Untagged")
    s.objects[-1]["components"][0]["sortingOrder"] = -1
    s.image("wallBackdrop", backdrop, "coloring_backdrop", name="WallBackdrop")
    c = s.canvas()
    s.image("outline", c, "coloring_outline_00", pos=PICTURE_POS, size=PICTURE_SIZE, name="Outline")
    s.image("model", c, "coloring_model_00", pos=PICTURE_POS, size=PICTURE_SIZE, name="ColoringModel", active=False)
    s.text("imageName", c, NAMES[0][0], NAME_POS, (375, 46), 30, FONT_HANGUL, name="ImageName")

    s.add("palette", c, [rect((0, 0), (10, 10))], name="Palette")
    palettes = []
    for k in range(len(PALETTE) - 1):
        b = button(s, f"crayon{k + 1:02}", "palette", "coloring_crayon", crayon_pos(k), CRAYON_SIZE,
                   "OnSelect_Color", k + 1, name=f"Crayon_{k + 1:02}")
        s.image(f"check{k + 1:02}", b, "coloring_check", pos=(0, -16.7), size=(26.7, 26.7), name="Img_Check", active=False)
        palettes.append(b)
    button(s, "eraserButton", c, "coloring_btn_eraser", ERASER_POS, ERASER_SIZE, "OnTouch_Eraser", name="Eraser")
    penSizes = [button(s, f"penSize{j}", c, f"coloring_size_{j}", pos, (54.2, 54.2), "OnSelect_PenSize", j,
                       name=f"PenSize_{j}") for j, pos in enumerate(PEN_SIZE_POS)]
    button(s, "direction", c, "coloring_btn_direction", DIRECTION_POS, (58.3, 58.3), "OnTouch_Direction",
           name="Direction")
    s.image("modelButton", c, "coloring_btn_model", pos=MODEL_POS, size=(70.8, 70.8), touch=True, name="ModelButton",
            components=[{"type": "TouchUIObject_UpDown", "objControl": "controller"},
                        {"type": "Animator", "controller": "coloring_preview"}])
    button(s, "back", c, "button_back", BACK_POS, (62.5, 62.5), "OnTouch_Back", name="BackButton")
    button(s, "home", c, "button_home", HOME_POS, (62.5, 62.5), "OnTouch_Home", name="HomeButton")
    button(s, "redo", c, "coloring_btn_redo", REDO_POS, (58.3, 58.3), "OnTouch_Redo", name="RedoButton")
    button(s, "pictures", c, "pictures_btn_gallery", PICTURES_POS, PICTURES_SIZE, "OnTouch_Pictures",
           name="PicturesButton")

    # The confirm dialog: the dim catches every touch behind it.
    panels = [f"panel{k}" for k in range(len(QUESTIONS))]
    s.add("subPanel", c, [scene_kit.fill(), {"type": "SubPanelControl", "objPanels": panels, "objDim": "dim",
                                              "BasePanel": "basePanel"}], name="SubPanel")
    s.add("dim", "subPanel", [scene_kit.fill(), {"type": "UiImage", "sprite": "white", "color": [0, 0, 0, 0.45],
                                                 "raycastTarget": True}], name="Dim", active=False)
    s.image("basePanel", "subPanel", "menu_popup", size=(416.7, 266.7), touch=True, name="BasePanel", active=False)
    texts = []
    for k, name in enumerate(["Panel_Home", "Panel_Redo", "Panel_Back"]):
        s.add(panels[k], "basePanel", [rect((0, 0), (416.7, 266.7))], name=name, active=False)
        # Said as its panel opens; the questions follow the pictures' names in the table (tools/make_voices.py).
        texts.append(s.text(f"question{k}", f"panel{k}", QUESTIONS[k][0].replace("_", "\n"), (0, 37.5), (375, 116.7),
                            27, FONT_HANGUL, name="Question",
                            components=scene_kit.voice(f"coloring_prompt_{len(NAMES) + k:02}", playOnAwake=True)))
    button(s, "yes", "basePanel", "menu_btn_yes", YES_POS, (70.8, 70.8), "OnYes", target="subPanel",
           component="SubPanelControl", name="Yes")
    button(s, "no", "basePanel", "menu_btn_no", NO_POS, (70.8, 70.8), "OnNo", target="subPanel",
           component="SubPanelControl", name="No")

    # Over the dialog: a way out waits while the note about a picture that could not be kept is read.
    pictureNote = make_pictures_content.note(s, c)

    s.overlay(c)

    # The controller comes after everything it reads at its creation step (the painter on the camera).
    s.add("controller", None, [{
        "type": "ColoringTouchControl", "subControl": "subPanel", "imgOutLine": "outline", "imgColoring": "model",
        "spriteOutLines": [f"coloring_outline_{i:02}" for i in range(len(NAMES))],
        "spriteColoring": [f"coloring_model_{i:02}" for i in range(len(NAMES))],
        "aniColorPreview": "modelButton", "objPalettes": palettes, "objPenSizes": penSizes,
        "spritePenSizes": [f"coloring_size_{j}{look}" for j in range(3) for look in ("", "_on")],
        "textPro_ImageName": "imageName", "sndButtonTouch": click, "sndColorTouch": pick,
        "sndColorPreview": preview, "sndBrushesTouch": sizes, "PopupTextObj": texts, "MCam": "camera",
        "pictureNote": pictureNote}],
          name="ColoringTouchControl", tag="TouchUIControl")
    return s.objects


def table():
    rows = ["coloring_korean,coloring_english,coloring_vitnam"]
    rows += [",".join(r) for r in NAMES + QUESTIONS]
    return "\n".join(rows) + "\n"


def preview_animator():
    def state(name, to, trigger):
        return {"name": name, "length": 0.2, "loop": False,
                "transitions": [{"to": to, "conditions": [{"param": trigger}]}]}
    return {"parameters": [{"name": "Pressed", "type": "trigger"}, {"name": "Normal", "type": "trigger"}],
            "defaultState": "Normal", "states": [state("Normal", "Pressed", "Pressed"), state("Pressed", "Normal", "Normal")]}


# ---------------------------------------------------------------- scripts

def tap(pos):
    x, y = screen(pos)
    return f"tap {x} {y}\nframes 1"


def stroke(points, hold_frames=1):
    """A finger down at the first point, moved through the others one frame each, lifted at the last."""
    (x0, y0), rest = screen(points[0]), [screen(p) for p in points[1:]]
    lines = [f"press {x0} {y0}", f"frames {hold_frames}"]
    for x, y in rest:
        lines += [f"move {x} {y}", "frames 1"]
    x, y = rest[-1] if rest else (x0, y0)
    lines += [f"release {x} {y}", "frames 1"]
    return "\n".join(lines)


def line(a, b, steps):
    return [(a[0] + (b[0] - a[0]) * t / steps, a[1] + (b[1] - a[1]) * t / steps) for t in range(steps + 1)]


PAINTED = "call ColoringPainter.PaintedPixels"
# The menu's colouring pictures on a 1920 x 1080 screen: a strip 319 pixels apart from x = 161, at y = 504.
MENU_PICTURE = [(161 + 319 * i, 504) for i in range(len(NAMES))]


def open_from_menu(i):
    x, y = MENU_PICTURE[i]
    return f"""# Picture {i} ({NAMES[i][1].lower()}) from the menu's colouring panel.
tap {x} {y}
frames 1
expect-log "MainTouchControl::OnTouch_SubColoring - index={i}"
run 1.7
expect-scene ColoringExercise
expect-log "ColoringTouchControl :: ColoringPainter connected.............."
frames 1
expect PlayerPrefsDataControl.coloringImageIndex {i}
expect ColoringPainter.paintable true
expect ColoringTouchControl.colorIndex 1
expect ColoringPainter.penType 0"""


def tour_script():
    centre = PICTURE_POS
    out = [f"""# Each of the six pictures from the menu, as a child plays them: a colour and a stroke, the eraser,
# another pen size and the other hand, the model held and let go, a redo confirmed (the picture is blank
# again), and a way out through a dialog: "no" first, then "yes" on home or back. {GENERATED}
screen 1920 1080
language Korean
prefs memory
scene Main
frames 1
call MainTouchControl.OnTouch_Main 3
run 0.6"""]
    for i in range(len(NAMES)):
        crayon = 1 + (2 * i) % (len(PALETTE) - 1)
        size = i % 3
        left = (centre[0] - 104.2, centre[1] + 25 * (i - 2))
        right = (centre[0] + 104.2, centre[1] + 25 * (i - 2))
        out.append(open_from_menu(i))
        out.append(f"# Colour {crayon} ({PALETTE[crayon][0]}), pen size {size}.")
        out.append(tap(crayon_pos(crayon - 1)))
        out.append(f"""expect-log "Sound :: Pick plays coloring_pick"
expect ColoringTouchControl.colorIndex {crayon}
expect ColoringPainter.colorIndex {crayon}""")
        out.append(tap(PEN_SIZE_POS[size]))
        out.append(f"""expect ColoringPainter.brushIndex {size}
expect-log "Sound :: Size_{size} plays coloring_size_{size}\"""")
        out.append(stroke(line(left, right, 12), hold_frames=3))
        out.append(f"""expect-log "Sound :: PaintingSound plays coloring_scribble"
{PAINTED}
expect-no-log "PaintedPixels -> 0"
expect-log "{PAINTED} -> \"""")
        out.append("# The eraser, over the middle of the stroke.")
        out.append(tap(ERASER_POS))
        out.append("""expect ColoringPainter.penType 1
expect ColoringPainter.colorIndex 0""")
        out.append(stroke(line((centre[0] - 25, left[1]), (centre[0] + 25, left[1]), 6)))
        out.append("# The other hand: the pen mirrors.")
        out.append(tap(DIRECTION_POS))
        out.append("""expect-log "ColoringTouchControl :: OnTouch_Direction - isRight=True"
expect ColoringTouchControl.isRight true""")
        out.append(tap(crayon_pos(crayon % (len(PALETTE) - 1))))
        out.append("expect ColoringPainter.penType 0")
        out.append(stroke(line((centre[0] - 83.3, centre[1] - 104.2), (centre[0] + 83.3, centre[1] - 104.2), 10)))
        mx, my = screen(MODEL_POS)
        out.append(f"""# The model, held for a second.
press {mx} {my}
frames 1
expect-log "ColoringTouchControl::IsTouchDown - Down..."
expect ColoringPainter.paintable false
run 1
release {mx} {my}
frames 1
expect-log "ColoringTouchControl::IsTouchDown - Up..."
expect ColoringPainter.paintable true""")
        out.append("# Redo, confirmed: a blank picture, and painting goes on.")
        out.append(tap(REDO_POS))
        out.append("expect ColoringPainter.paintable false\nexpect SubPanelControl.subPanelIndex 1")
        out.append(tap(YES_POS))
        out.append(f"""{PAINTED}
expect-log "{PAINTED} -> 0"
expect ColoringPainter.paintable true
expect SubPanelControl.subPanelIndex -1""")
        out.append(stroke(line(left, right, 8)))
        out.append(f"""{PAINTED}
expect-no-log "PaintedPixels -> 0\"""")
        leave, panel = (HOME_POS, 0) if i % 2 else (BACK_POS, 2)
        out.append("# A way out: asked, answered no, then asked again and answered yes.")
        out.append(tap(leave))
        out.append(f"expect SubPanelControl.subPanelIndex {panel}")
        out.append(tap(NO_POS))
        out.append("""run 0.6
expect SubPanelControl.subPanelIndex -1
expect ColoringPainter.paintable true""")
        out.append(tap(leave))
        out.append(tap(YES_POS))
        out.append("run 1.2\nexpect-scene Main\nframes 1")
        if panel == 0:
            out.append("expect MainTouchControl.mainButtonType 0\ncall MainTouchControl.OnTouch_Main 3\nrun 0.6")
        else:
            out.append("expect MainTouchControl.mainButtonType 3")
    return "\n".join(out) + "\n"


def soak_script(seed=20261222, actions=900):
    """Presses every control in a seeded random order between strokes, keeping track of the dialog as the
    scene does, so a "yes" on home or back is followed back into the scene."""
    rng = random.Random(seed)
    px, py = PICTURE_POS
    half = PICTURE_SIZE[0] / 2

    def somewhere(margin=-25):
        # Mostly on the picture, sometimes past its edge onto the frame and the wall (at most 62.5 out,
        # which reaches no button).
        r = half + margin
        return (px + rng.uniform(-r, r), py + rng.uniform(-r, r))

    out = [f"""# Every control of the colouring scene pressed in a random order (seed {seed}) while painting: strokes
# on and off the picture, taps on hidden controls, the model held in the middle of it all, and dialogs
# answered both ways. The painted texture must stay whole; the sanitizers watch every write.
# {GENERATED}
screen 1920 1080
language English
prefs memory
scene Main
frames 1
call MainTouchControl.OnTouch_Main 3
run 0.6"""]
    out.append(open_from_menu(rng.randrange(len(NAMES))))
    dialog = None
    controls = ([("crayon", k) for k in range(len(PALETTE) - 1)] + [("eraser", None)] +
                [("size", j) for j in range(3)] + [("direction", None), ("model", None), ("redo", None),
                                                   ("home", None), ("back", None), ("yes", None), ("no", None)])
    for _ in range(actions):
        # Strokes start on the picture or its surroundings, never on a button, and wait while a dialog
        # is open (its buttons lie over the picture). Taps on controls behind the dim are still made.
        if dialog is None and rng.random() < 0.4:
            points = [somewhere(rng.choice([-25, 16.7, 62.5]))]
            for _ in range(rng.randrange(1, 14)):
                last = points[-1]
                points.append((last[0] + rng.gauss(0, 25), last[1] + rng.gauss(0, 25)))
            out.append(stroke(points, hold_frames=rng.randrange(1, 4)))
            continue
        name, arg = rng.choice(controls)
        if name == "crayon":
            out.append(tap(crayon_pos(arg)))
        elif name == "eraser":
            out.append(tap(ERASER_POS))
        elif name == "size":
            out.append(tap(PEN_SIZE_POS[arg]))
        elif name == "direction":
            out.append(tap(DIRECTION_POS))
        elif name == "model":
            mx, my = screen(MODEL_POS)
            sx, sy = screen(somewhere())
            out.append(f"press {mx} {my}\nframes {rng.randrange(1, 40)}\nmove {sx} {sy}\nframes 1\nrelease {sx} {sy}\nframes 1")
            if dialog is None:
                out.append("expect ColoringPainter.paintable true")
        elif name in ("redo", "home", "back"):
            out.append(tap({"redo": REDO_POS, "home": HOME_POS, "back": BACK_POS}[name]))
            if dialog is None:
                dialog = name
                out.append(f"expect SubPanelControl.subPanelIndex {['home', 'redo', 'back'].index(name)}\n"
                           "expect ColoringPainter.paintable false")
        elif name == "no":
            out.append(tap(NO_POS))
            if dialog is not None:
                out.append("run 0.6\nexpect SubPanelControl.subPanelIndex -1\nexpect ColoringPainter.paintable true")
                dialog = None
        elif name == "yes":
            out.append(tap(YES_POS))
            if dialog == "redo":
                out.append(f'{PAINTED}\nexpect-log "{PAINTED} -> 0"\nexpect ColoringPainter.paintable true')
            elif dialog in ("home", "back"):
                out.append("run 1.2\nexpect-scene Main\nframes 1")
                if dialog == "home":
                    out.append("call MainTouchControl.OnTouch_Main 3\nrun 0.6")
                out.append(open_from_menu(rng.randrange(len(NAMES))))
            dialog = None
    out.append("expect ColoringPainter.proceed true")
    return "\n".join(out) + "\n"


def frame_time_script():
    """A minute of painting for `hangul --frame-stats` (docs/perf.md): circles round the picture, a new
    crayon and pen size every few seconds, so every frame stamps and uploads part of the texture."""
    cx, cy = PICTURE_POS
    out = [f"""# A minute of the colouring scene at 1920 x 1080 for `hangul --frame-stats` (docs/perf.md), reached
# from the menu as a child does; then the finger paints without a pause. {GENERATED}
screen 1920 1080
language Korean
scene Logo
run 5
expect-scene Main
run 1
tap 1170 480
run 1
{open_from_menu(0).split(chr(10), 1)[1]}"""]
    for k in range(12):
        out.append(tap(crayon_pos(k % (len(PALETTE) - 1))))
        out.append(tap(PEN_SIZE_POS[k % 3]))
        r = 45.8 + 9.2 * k
        points = [(cx + r * math.cos(2 * math.pi * t / 90), cy + r * math.sin(2 * math.pi * t / 90)) for t in range(271)]
        out.append(stroke(points))
    return "\n".join(out) + "\n"


def main():
    scene_kit.write_json(CONTENT / "scenes" / "ColoringExercise.json", coloring_scene(), GENERATED)
    scene_kit.write_text(CONTENT / "tables" / "coloring.csv", table())
    write_animator("coloring_preview", preview_animator())
    scene_kit.write_text(SCRIPTS / "coloring_tour.script", tour_script())
    scene_kit.write_text(SCRIPTS / "coloring_soak.script", soak_script())
    scene_kit.write_text(ROOT / "tests" / "window" / "frame_time_coloring.script", frame_time_script())


if __name__ == "__main__":
    main()
