#!/usr/bin/env python3
"""Writes the final-consonant scene: the app's nearly empty scene content/scenes/Final_Consonant_00.json
(camera, event system, the pack loader and the loading overlay) and the pack's root object
content/packs/Final_Consonant_00/templates/Final_Consonant_00.json, which the loader places: the canvas
with the night sky, the title in the device's language, the twinkling stars, the final consonants along
the bottom (one row per set button of the menu, tools/final_consonant_words.py's SETS), the word, its picture card, the big star and the burst of a tap, the back and home
buttons, the controller with the example words of tools/final_consonant_words.py, the sound player and
its clips.

The UI is laid out in an 800 x 450 canvas matched on height, so the whole layout stays inside the 16:9
box on every screen shape; the sky reaches past it for wider screens.
Then tools/make_packs.py.  Run:  tools/make_final_consonant_content.py
"""
from pathlib import Path

import final_consonant_words
import pack_scenes
import scene_kit
from trace_letters import letter_voice

ROOT = Path(__file__).resolve().parent.parent
CONTENT = ROOT / "content"
NAME = "Final_Consonant_00"
REF = scene_kit.REFERENCE
LETTER_SIZE = 40       # each letter's rect at scale 1; it rests at 2.4 times that
IDLE_GUIDE_TIME = 8    # seconds without a tap before the letters invite one
SOUNDS = ["Bomb", "ui_touchinduce_002", "event_obj_decresc", "event_bubblecrash_001", "ui_GameFeedback01"]
STARS = [(-330, 150), (-250, 95), (-150, 175), (150, 170), (250, 100), (335, 150), (-355, 40), (355, 45),
         (-60, 195), (70, 205)]


def rect(pos, size):
    return scene_kit.rect(pos, size)


def pack_root():
    s = scene_kit.Scene()
    root = s.add("root", None, name=NAME)
    s.add("localize", root, [{"type": "MainLocalizeControl", "ChangeObject": ["title"],
                              "KorSprite": ["fc_title_ko"], "EngSprite": ["fc_title_en"], "VitSprite": ["fc_title_vi"]}],
          name="LocalizeControl", tag="LocalizeControl")

    # Sounds: the store of named clips, three effect channels and the word's voice.
    sounds = s.add("sounds", root, name="Sounds")
    s.add("store", sounds, [{"type": "StorageSoundAndImage", "soundClip": SOUNDS}], name="SoundStorage", tag="SoundStorage")
    channels = [s.add(f"effect{i}", sounds, [{"type": "AudioSource"}], name=f"EffectSound{i}") for i in range(3)]
    answer_sound = s.add("answerSound", sounds, [{"type": "AudioSource"}], name="AnswerSound")
    s.add("soundCtrl", sounds, [{"type": "Game03_SoundCtrl", "storageObject": "store", "EffectSound": channels}],
          name="SoundCtrl")

    c = s.canvas("canvas", root)
    s.image("background", c, "fc_background", size=(1100, 450), name="Background")
    stars = [s.image(f"shine{i}", c, "fc_star_small", pos=p, size=(22, 22), name=f"ShiningStar{i}", active=False,
                     components=[{"type": "F_Consonant_StarAni"}]) for i, p in enumerate(STARS)]
    s.image("title", c, "fc_title_ko", pos=(0, 188), size=(320, 50), name="Title")

    # The presentation in the middle: the big star at rest, the word, then its card; the burst of a tap.
    s.image("star", c, "fc_star", pos=(0, 40), size=(150, 150), name="StarObj")
    s.image("particle", c, "fc_burst", pos=(0, 40), size=(300, 300), name="SelectParticle", active=False)
    s.add("card", c, [rect((0, 40), (210, 210)), {"type": "UiImage", "sprite": "fc_card_subak", "fillAmount": 0}],
          name="AnswerCardImage")
    s.add("word", c, [rect((0, 40), (300, 117)), {"type": "UiImage", "sprite": "fc_word_subak"}], name="AnswerSpriteObj",
          scale=[0, 0, 1])

    # Each set's letters along the bottom, each on its plate, the row centred; the controller shows the
    # row of the set the menu chose. The letter at rest covers its plate, so it takes every tap on it.
    letters = []
    rows = []
    index = {entry["letter"]: i for i, entry in enumerate(final_consonant_words.LETTERS)}
    for k, members in enumerate(final_consonant_words.SETS):
        row = s.add(f"set{k}", c, [rect((0, 0), REF)], name=f"LetterSet{k}")
        rows.append(row)
        for j, letter in enumerate(members):
            i = index[letter]
            x = (j - (len(members) - 1) / 2) * 150
            # A tapped letter says its name (tools/make_voices.py), then presents its word.
            call = [{"target": f"letter{i}", "component": "AudioSource", "op": "PlayOneShot"},
                    {"target": "ctrl", "component": "F_Consonant_Ctrl", "op": "TextClick", "arg": i}]
            s.image(f"plate{i}", row, "fc_plate", pos=(x, -160), size=(100, 100), name=f"Plate{i}")
            letters.append(s.add(f"letter{i}", row, [rect((x, -160), (LETTER_SIZE, LETTER_SIZE)),
                                                     {"type": "UiText", "text": letter, "font": "NanumSquareRoundB",
                                                      "fontSize": 30, "color": [0.33, 0.25, 0.45, 1], "raycastTarget": True},
                                                     {"type": "AudioSource", "clip": letter_voice(letter)},
                                                     {"type": "Button", "onClick": call}],
                                 name=f"Letter{i}", scale=[2.4, 2.4, 1]))
    for id, sprite, x, op in [("back", "button_back", -360, "OnBack"), ("home", "button_home", 360, "OnHome")]:
        s.image(id, c, sprite, pos=(x, 185), size=(60, 60), touch=True, name=id.capitalize() + "Button",
                components=[{"type": "Button", "onClick": [{"target": "ctrl", "component": "F_Consonant_Ctrl", "op": op}]}])

    answer = {}
    for k, entry in enumerate(final_consonant_words.LETTERS, start=1):
        ids = [w["id"] for w in entry["words"]]
        answer[f"EasyWord{k}"] = [f"fc_word_{i}" for i in ids]
        answer[f"EasyWordImage{k}"] = [f"fc_card_{i}" for i in ids]
        answer[f"EasyWord{k}Sound"] = [f"fc_voice_{i}" for i in ids]
    # The controller comes last, so everything it finds at its creation step already exists.
    s.add("ctrl", root, [{"type": "F_Consonant_Answer", **answer},
                         {"type": "F_Consonant_Ctrl", "LocalizeCtrl": "localize", "AnswerCtrl": "ctrl",
                          "SoundCtrl": "soundCtrl", "TextMaterial": [[0.33, 0.25, 0.45, 1], [0.93, 0.42, 0.2, 1]],
                          "AnswerSound": answer_sound, "StarObj": "star", "ShiningStar": stars, "BottomTextObj": letters, "LetterSets": rows,
                          "SelectParticle": "particle", "AnswerSpriteObj": "word", "AnswerCardImage": "card",
                          "IdleGuideTime": IDLE_GUIDE_TIME}],
          name="F_Consonant_Ctrl", tag="MainControl")
    scene_kit.write_json(CONTENT / "packs" / NAME / "templates" / f"{NAME}.json", s.objects)


if __name__ == "__main__":
    pack_root()
    pack_scenes.write_pack_scene(NAME)
