#!/usr/bin/python3
"""Writes the child's pictures pages into content/scenes, with their text tables (content/tables/
pictures.csv and pictures_manage.csv): "MyPictures", the gallery a child opens from the colouring
scene's pictures button (big thumbnails of the kept pictures, newest first, next and
previous, back to the colouring), and "MyPicturesManage", the same gallery for the grown-ups' corner
with a delete button under each picture that asks once more (its back button opens "GrownUpCorner").
Also the layout scripts tests/layout/MyPictures.script and MyPicturesManage.script, and the runner
script tests/scripts/pictures_gallery.script (a colouring finished and found in the gallery, then
deleted in the grown-ups' page).

note() is the gentle line the colouring scene and the letter paintings show when a finished picture
could not be kept (tools/make_coloring_content.py and tools/make_paint_scenes.py place it); its texts
live here with the gallery's. The pictures are drawn by tools/make_pictures_art.py. Run after changing
the layout or a text:  tools/make_pictures_content.py
"""
from pathlib import Path

import scene_kit
from scene_kit import rect

ROOT = Path(__file__).resolve().parent.parent
CONTENT = ROOT / "content"
SCRIPTS = ROOT / "tests" / "scripts"
LAYOUT = ROOT / "tests" / "layout"
FONT_HANGUL, FONT_VIETNAMESE = scene_kit.FONT_HANGUL, scene_kit.FONT_VIETNAMESE
FONTS = [FONT_HANGUL, FONT_HANGUL, FONT_VIETNAMESE]
GENERATED = "Written by tools/make_pictures_content.py; do not edit."

# Korean, English, Vietnamese. The child's page speaks to the child (in Vietnamese as "con", as the game
# does everywhere), the grown-ups' page to the parent.
TITLE = ("내 그림", "My pictures", "Tranh của con")
EMPTY = ("아직 그림이 없어요. 색칠을 마치면 여기에 모여요!", "No pictures yet. Your finished pictures will wait here!",
         "Chưa có tranh nào. Tranh con tô xong sẽ ở đây nhé!")
MANAGE_TITLE = ("아이의 그림", "Your child's pictures", "Tranh của bé")
MANAGE_EMPTY = ("저장된 그림이 없습니다.", "No pictures are kept yet.", "Chưa có bức tranh nào được lưu.")
ASK = ("이 그림을 지울까요?", "Delete this picture?", "Xoá bức tranh này?")
NOTE = ("이번 그림은 저장하지 못했어요.\n그래도 계속 놀 수 있어요!", "We couldn't keep this picture,\nbut you can keep playing!",
        "Chưa lưu được bức tranh này.\nCon cứ chơi tiếp nhé!")

# Layout on the 800 x 450 box (scene_kit), origin at its centre.
SLOTS = [(-215, 0), (0, 0), (215, 0)]
THUMB, FRAME = 180, 204
DELETE_Y, DELETE_SIZE = -140, 58
PREV_POS, NEXT_POS, ARROW_SIZE = (-360, 0), (360, 0), 58
BACK_POS, BACK_SIZE = (-350, 183.3), 62.5
TITLE_POS, TITLE_SIZE = (0, 190), (420, 46)
ASK_PANEL = (416.7, 300)
YES_POS, NO_POS = (-75, -95), (75, -95)
# The scripts play on a 1920 x 1080 screen: 2.4 pixels to a box unit.
PIXELS = 1080 / scene_kit.REFERENCE[1]


def screen(pos):
    return round(960 + pos[0] * PIXELS), round(540 + pos[1] * PIXELS)


def button(s, id, parent, sprite, pos, size, op, arg=None, target="gallery", component="PictureGallery", **extra):
    call = {"target": target, "component": component, "op": op}
    if arg is not None:
        call["arg"] = arg
    return s.image(id, parent, sprite, pos=pos, size=(size, size), touch=True,
                   components=[{"type": "Button", "onClick": [call]}], **extra)


def note(s, parent, pos=(0, 0), id="pictureNote"):
    """The note over a scene's canvas (hidden until a picture could not be kept); returns the id of the
    object carrying its PictureNote."""
    s.add(id, parent, [rect(pos, (10, 10)), {"type": "PictureNote", "objNote": f"{id}Card", "txtNote": f"{id}Text",
                                             "lines": list(NOTE), "fonts": FONTS, "showTime": 4}],
          name="PictureNote")
    s.image(f"{id}Card", id, "menu_popup", size=(450, 130), name="Card", active=False)
    s.text(f"{id}Text", f"{id}Card", NOTE[0], (0, 0), (420, 100), 24, FONT_HANGUL, name="Text")
    return id


def table_of(manage):
    """The page's text table (content/tables/NAME.csv): its rows in the order of the gallery's labels."""
    name = "pictures_manage" if manage else "pictures"
    rows = [MANAGE_TITLE, MANAGE_EMPTY, ASK] if manage else [TITLE, EMPTY]
    cell = lambda text: f'"{text}"' if "," in text else text
    lines = [f"{name}_korean,{name}_english,{name}_vitnam"] + [",".join(cell(t) for t in row) for row in rows]
    return name, "\n".join(lines) + "\n"


def gallery(manage):
    s = scene_kit.Scene()
    s.add("events", None, [{"type": "EventSystem"}], name="EventSystem")
    table, _ = table_of(manage)
    s.add("localize", None, [{"type": "MainLocalizeControl", "filename": table, "SceneName": table,
                              "NationFont": FONTS}], name="LocalizeControl", tag="LocalizeControl")
    s.add("camera", None, [{"type": "Camera", "orthographic": True, "orthographicSize": 5.4,
                            "backgroundColor": [0.99, 0.95, 0.88, 1]}],
          name="Main Camera", tag="MainCamera", position=[0, 0, -10])
    s.add("sounds", None, name="Sounds")
    click = s.add("sndClick", "sounds", [{"type": "AudioSource", "clip": "click"}], name="Click")

    c = s.canvas()
    s.image("backdrop", c, "coloring_backdrop", name="Backdrop")
    title, empty = (MANAGE_TITLE, MANAGE_EMPTY) if manage else (TITLE, EMPTY)
    s.text("title", c, title[0], TITLE_POS, TITLE_SIZE, 32, FONT_HANGUL, name="Title")
    scene_kit.to_screen_edge(s.objects[-1]["components"][0], "top")
    s.text("empty", c, empty[0], (0, 0), (440, 120), 28, FONT_HANGUL, name="Empty", active=False)
    slots, frames, deletes = [], [], []
    for k, pos in enumerate(SLOTS):
        frames.append(s.image(f"frame{k}", c, "pictures_frame", pos=pos, size=(FRAME, FRAME), name=f"Frame_{k}",
                              active=False))
        slots.append(s.image(f"slot{k}", f"frame{k}", "white", size=(THUMB, THUMB), name="Picture", active=False))
        if manage:
            deletes.append(button(s, f"delete{k}", c, "pictures_btn_delete", (pos[0], DELETE_Y), DELETE_SIZE,
                                  "OnTouch_Delete", k, name=f"Delete_{k}", active=False))
    button(s, "prev", c, "menu_btn_left", PREV_POS, ARROW_SIZE, "OnTouch_Prev", name="PrevButton", active=False)
    button(s, "next", c, "menu_btn_right", NEXT_POS, ARROW_SIZE, "OnTouch_Next", name="NextButton", active=False)
    button(s, "back", c, "button_back", BACK_POS, BACK_SIZE, "OnTouch_Back", name="BackButton")

    fields = {"type": "PictureGallery", "slots": slots, "objFrames": frames, "objDeletes": deletes, "objNext": "next", "objPrev": "prev",
              "objEmpty": "empty", "labels": ["title", "empty"],
              "backScene": "GrownUpCorner" if manage else "ColoringExercise",
              "sndButtonTouch": click, "MCam": "camera", "CanvasScale": "canvas"}
    if manage:
        # Asked once more: the veil takes every touch behind it; the picture is shown in the question.
        s.add("ask", c, [scene_kit.fill()], name="Ask", active=False)
        s.add("veil", "ask", [scene_kit.fill(), {"type": "UiImage", "sprite": "white", "color": [0, 0, 0, 0.45],
                                                 "raycastTarget": True}], name="Veil")
        s.image("askPanel", "ask", "menu_popup", size=ASK_PANEL, touch=True, name="Panel")
        s.text("askText", "askPanel", ASK[0], (0, 112), (375, 44), 28, FONT_HANGUL, name="Question")
        s.image("askPicture", "askPanel", "white", pos=(0, 15), size=(130, 130), name="Picture")
        button(s, "yes", "askPanel", "menu_btn_yes", YES_POS, 70.8, "OnAsk_Yes", name="Yes")
        button(s, "no", "askPanel", "menu_btn_no", NO_POS, 70.8, "OnAsk_No", name="No")
        fields.update({"objAsk": "ask", "imgAskPicture": "askPicture"})
        fields["labels"].append("askText")

    # The overlay goes last, over everything (tools/make_shell_scenes.py does the same in every scene).
    s.add("loading", c, [{"type": "LoadingCtrl", "objsLoading": ["loadingPanel"], "viewTime_LoadingAni": 1}],
          name="Loading", tag="Loading")
    s.image("loadingPanel", "loading", "loading_panel", name="LoadingPanel")
    s.add("gallery", None, [fields], name="PictureGallery")
    return s.objects


# ---------------------------------------------------------------- scripts

def keep_pictures(colours):
    """Keeps one picture for each crayon in `colours`, the whole page painted in it, as a child's
    finished colouring would be kept (without strokes, so it plays alike on every screen shape)."""
    lines = []
    for colour in colours:
        lines += [f"call ColoringTouchControl.OnSelect_Color {colour}", "call ColoringPainter.PaintBaseTextureAll",
                  "call ColoringTouchControl.KeepPicture", 'expect-log "KeptPicture :: kept "']
    return "\n".join(lines)


def layout_script(manage):
    scene = "MyPicturesManage" if manage else "MyPictures"
    out = [f"""# The {'grown-ups' if manage else "child's"} pictures page: empty, then with four pictures kept (a full page
# and the next one){', and the question before a delete' if manage else ''}. {GENERATED}
scene {scene}
run 1.5
expect-layout
screenshot empty
scene ColoringExercise
run 1.5
{keep_pictures([1, 3, 6, 9])}
scene {scene}
run 1.5
expect-layout
screenshot 0
call PictureGallery.OnTouch_Next
frames 2
expect PictureGallery.page 1
expect-layout
screenshot 1"""]
    if manage:
        out.append("""call PictureGallery.OnTouch_Delete 0
frames 2
expect-layout
screenshot ask""")
    return "\n".join(out) + "\n"


def stroke(a, b, steps=12):
    (x0, y0), (x1, y1) = screen(a), screen(b)
    lines = [f"press {x0} {y0}", "frames 3"]
    for t in range(1, steps + 1):
        lines += [f"move {round(x0 + (x1 - x0) * t / steps)} {round(y0 + (y1 - y0) * t / steps)}", "frames 1"]
    lines += [f"release {x1} {y1}", "frames 1"]
    return "\n".join(lines)


def tap(pos):
    x, y = screen(pos)
    return f"tap {x} {y}\nframes 1"


def gallery_script():
    import make_coloring_content as coloring
    centre = coloring.PICTURE_POS
    paint = stroke((centre[0] - 100, centre[1]), (centre[0] + 100, centre[1]))
    return f"""# A colouring finished and found in the gallery: painted, the pictures button keeps it and opens
# "MyPictures"; back to the colouring, a second picture, and the gallery shows both, the newest first.
# Then the grown-ups' page: a delete asked and refused, then asked and confirmed. {GENERATED}
screen 1920 1080
language English
prefs memory
scene ColoringExercise
run 1.5
# Nothing painted: nothing is kept.
{tap(coloring.PICTURES_POS)}
expect-no-log "KeptPicture :: kept"
run 1.5
expect-scene MyPictures
frames 1
expect-log "PictureGallery :: page 1 of 1, 0 pictures"
{tap(BACK_POS)}
run 1.5
expect-scene ColoringExercise
run 0.5
{paint}
{tap(coloring.PICTURES_POS)}
expect-log "KeptPicture :: kept "
run 1.5
expect-scene MyPictures
frames 1
expect-log "PictureGallery :: page 1 of 1, 1 pictures"
call PictureGallery.PictureCount
expect-log "-> 1"
{tap(BACK_POS)}
run 1.5
expect-scene ColoringExercise
run 0.5
{tap(coloring.crayon_pos(5))}
{paint}
# Redo keeps the picture before the page goes blank; leaving then keeps nothing more.
{tap(coloring.REDO_POS)}
{tap(coloring.YES_POS)}
expect-log "KeptPicture :: kept "
{tap(coloring.PICTURES_POS)}
expect-no-log "KeptPicture :: kept"
run 1.5
expect-scene MyPictures
frames 1
expect-log "PictureGallery :: page 1 of 1, 2 pictures"
expect-layout
# The grown-ups' page: asked, "no" keeps it; asked again, "yes" deletes it.
scene MyPicturesManage
run 1.5
expect-log "PictureGallery :: page 1 of 1, 2 pictures"
{tap((SLOTS[0][0], DELETE_Y))}
expect-log "PictureGallery :: asking to delete "
expect PictureGallery.askSlot 0
{tap(NO_POS)}
expect PictureGallery.askSlot -1
call PictureGallery.PictureCount
expect-log "-> 2"
{tap((SLOTS[0][0], DELETE_Y))}
{tap(YES_POS)}
expect-log "PictureGallery :: deleted "
expect-log "PictureGallery :: page 1 of 1, 1 pictures"
call PictureGallery.PictureCount
expect-log "-> 1"
# Its way back leads to the grown-ups' corner (a build without that scene keeps the page open).
{tap(BACK_POS)}
expect-log "PictureGallery :: back to GrownUpCorner"
run 1.5
"""


def main():
    scene_kit.write_json(CONTENT / "scenes" / "MyPictures.json", gallery(False), GENERATED)
    scene_kit.write_json(CONTENT / "scenes" / "MyPicturesManage.json", gallery(True), GENERATED)
    for manage in (False, True):
        name, text = table_of(manage)
        scene_kit.write_text(CONTENT / "tables" / f"{name}.csv", text)
    scene_kit.write_text(LAYOUT / "MyPictures.script", layout_script(False))
    scene_kit.write_text(LAYOUT / "MyPicturesManage.script", layout_script(True))
    scene_kit.write_text(SCRIPTS / "pictures_gallery.script", gallery_script())


if __name__ == "__main__":
    main()
