#!/usr/bin/env python3
"""Writes the developers' test scenes into content/scenes. They are not part of the build's scene
list and no button of the game leads to them: open one with `hangul --scene NAME` or `scene NAME`
in a runner script.

- "TouchTest": drag the three pictures with a finger onto the three plates (TouchTest); the log
  says which plate one was last over or dropped on.
- "RandomTest": the slot-machine letter shuffle (Test_Random), with the smoothed frame time and
  frame rate in the top left corner (FPSTest).

Layout in the canvas units of scene_kit (an 800 x 450 box).
Run after changing a layout:  tools/make_test_scenes.py
"""
from pathlib import Path

import scene_kit

CONTENT = Path(__file__).resolve().parent.parent / "content"
FONT = scene_kit.FONT_HANGUL
INK = (0.27, 0.27, 0.35, 1)

# The fourteen basic consonants, in dictionary order.
CONSONANTS = ["ㄱ", "ㄴ", "ㄷ", "ㄹ", "ㅁ", "ㅂ", "ㅅ", "ㅇ", "ㅈ", "ㅊ", "ㅋ", "ㅌ", "ㅍ", "ㅎ"]


class Scene(scene_kit.Scene):
    def write(self, name):
        scene_kit.write_json(CONTENT / "scenes" / f"{name}.json", self.objects)


def touch_test():
    s = Scene()
    s.add("camera", None, [{"type": "Camera", "orthographic": True, "orthographicSize": 5.4,
                            "backgroundColor": [0.93, 0.95, 1, 1]}],
          name="Main Camera", tag="MainCamera", position=[0, 0, -10])
    # Plates behind (z = 1), pictures in front (z = 0): a ray finds a plate past the picture held over it.
    zones, targets = [], []
    for i, x in enumerate([-5.5, 0, 5.5]):
        zones.append(s.add(f"zone{i}", None, [{"type": "SpriteRenderer", "sprite": "kidslock_slot"},
                                              {"type": "BoxCollider", "size": [1.6, 1.6, 0.2]}],
                           name=f"Zone{i}", tag="SuccessZone", position=[x, -2, 1], scale=[1.6, 1.6, 1]))
    for i, (x, picture) in enumerate([(-5.5, 12), (0, 0), (5.5, 21)]):
        targets.append(s.add(f"target{i}", None, [{"type": "SpriteRenderer", "sprite": f"kidslock_pic_{picture:02}"},
                                                  {"type": "BoxCollider", "size": [2.56, 2.56, 0.2]}],
                             name=f"Target{i}", tag="TargetPoint", position=[x, 2.5, 0], scale=[0.8, 0.8, 1]))
    # Tagged like a picture but not one of the draggable list: it must not move.
    s.add("decoy", None, [{"type": "SpriteRenderer", "sprite": "menu_star"}, {"type": "BoxCollider", "size": [0.96, 0.96, 0.2]}],
          name="Decoy", tag="TargetPoint", position=[8, 4, 0])
    s.add("touchTest", None, [{"type": "TouchTest", "isInputUser": True, "GameCamera": "camera",
                               "targetObject": targets, "successObject": zones}], name="TouchTest")
    c = s.canvas()
    s.text("caption", c, "TouchTest: drag a picture onto a plate", (0, 200), (700, 30), 20, FONT, INK,
           name="Caption")
    s.overlay(c)
    s.write("TouchTest")


def random_test():
    s = Scene()
    s.add("events", None, [{"type": "EventSystem"}], name="EventSystem")
    c = s.canvas()
    s.add("background", c, [scene_kit.fill(), {"type": "UiImage", "sprite": "menu_bg_5"}], name="Background")
    s.image("slot", c, "kidslock_slot", pos=(0, 0), size=(220, 220), name="Slot")
    letter = s.text("letter", "slot", "", (0, 0), (200, 200), 140, FONT, INK, name="AppearText")
    s.objects[-1]["components"].append({"type": "Test_Random", "AlphabetList": CONSONANTS, "AppearText": letter})
    s.text("caption", c, "Test_Random", (0, 170), (400, 30), 20, FONT, INK, name="Caption")
    fps = s.text("fps", c, "", (-200, 200), (180, 30), 16, FONT, INK, name="FrameTime")
    s.objects[-1]["components"].append({"type": "FPSTest", "TTT": fps})
    s.overlay(c)
    s.write("RandomTest")


if __name__ == "__main__":
    touch_test()
    random_test()
