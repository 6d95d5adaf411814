#!/usr/bin/env python3
"""Writes the start-up scene ("Logo"), the menu scene ("Main") and the small activity scenes that stand
in until each activity is built, into content/scenes, plus content/build.json.

Every scene carries the loading overlay (the object tagged "Loading"), through which every scene switch
goes. Run after changing a layout:  tools/make_shell_scenes.py
"""
import json
from pathlib import Path

CONTENT = Path(__file__).resolve().parent.parent / "content"
REFERENCE = [1920, 1080]

ACTIVITIES = {
    # scene name: caption shown on the stand-in
    "HangulTrace_00": "ㄱ ㄴ ㄷ",
    "HangulTrace_01": "ㅏ ㅑ ㅓ",
    "HangulTrace_02": "ㄲ ㅐ ㅘ",
    "Game_01": "1",
    "Game_02": "2",
    "Game_03": "3",
    "ColoringExercise": "색칠하기",
    "Final_Consonant_00": "받침",
}

# The first scene of the build comes first.
BUILD_ORDER = ["Logo", "Main"] + list(ACTIVITIES)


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

    def image(self, id, parent, sprite, pos=(0, 0), size=REFERENCE, color=None, touch=False, **extra):
        img = {"type": "UiImage", "sprite": sprite, "raycastTarget": touch}
        if color is not None:
            img["color"] = color
        rect = {"type": "UiRect", "anchoredPosition": [pos[0], pos[1], 0], "size": list(size)}
        return self.add(id, parent, [rect, img] + list(extra.pop("components", [])), **extra)

    def canvas(self):
        return self.add("canvas", None, [{"type": "UiRect", "size": REFERENCE}], name="Canvas", tag="Canvas")

    def overlay(self, parent):
        # The overlay's parts are children of the object that carries LoadingCtrl, so hiding them never
        # stops the overlay's own wait.
        self.add("loading", parent, [{"type": "LoadingCtrl", "objsLoading": ["loadingPanel"], "viewTime_LoadingAni": 1}],
                 name="Loading", tag="Loading")
        self.image("loadingPanel", "loading", "loading_panel", name="LoadingPanel")

    def write(self, name):
        path = CONTENT / "scenes" / f"{name}.json"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(json.dumps({"objects": self.objects}, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


def logo():
    s = Scene()
    c = s.canvas()
    s.image("background", c, "logo_background", name="Background")
    s.image("title", c, "logo_title_vi", pos=(0, 250), size=(1100, 280), name="Title")
    s.add("trainSound", c, [{"type": "AudioSource", "clip": "chime"}], name="TrainSound")
    s.image("train", c, "logo_train", pos=(-1300, -160), size=(640, 320), name="Train",
            components=[{"type": "AppearUIObject", "isActiveAwake": False, "axisType": "x",
                         "posArrival": [0, -160, 0], "gapMove": 24, "shakeGapRate": 0.1, "shakeCount": 1,
                         "sndAppear": "trainSound"}])
    s.image("fade", c, "white", color=[0, 0, 0, 0], name="FadeOut")
    s.add("voice", c, [{"type": "AudioSource", "clip": "logo_voice"}], name="LogoVoice")
    s.add("logo", c, [{"type": "LogoControl", "objTrain": "train", "objTitle": "title", "sndZumzumHangul": "voice",
                       "scaleTitle": [1.15, 1.15, 1], "scaleTime_Title": 1, "maxCount_Title": 2,
                       "delayTime_Train": 1, "objFadeOut": "fade", "gapColorAlpha": 0.01,
                       "ChangeObj": ["title"], "KorSprite": ["logo_title_ko"], "EngSprite": ["logo_title_en"]}],
          name="LogoControl")
    s.overlay(c)
    s.write("Logo")


def stand_in(name, caption):
    s = Scene()
    c = s.canvas()
    s.image("background", c, "activity_panel", name="Background")
    s.add("caption", c, [{"type": "UiRect", "anchoredPosition": [0, 0, 0], "size": [800, 300]}], name=caption)
    s.image("back", c, "button_back", pos=(-840, 420), size=(160, 160), touch=True, name="BackButton")
    s.image("home", c, "button_home", pos=(840, 420), size=(160, 160), touch=True, name="HomeButton")
    s.overlay(c)
    s.write(name)


if __name__ == "__main__":
    logo()
    stand_in("Main", "메뉴")
    for name, caption in ACTIVITIES.items():
        stand_in(name, caption)
    (CONTENT / "build.json").write_text(json.dumps({"scenes": BUILD_ORDER}, indent=1) + "\n", encoding="utf-8")
