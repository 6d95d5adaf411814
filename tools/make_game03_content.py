#!/usr/bin/python3
"""Writes Game 3, the bubble listening game: the app's scene content/scenes/Game_03.json (camera, event
system, the pack loader and the loading overlay), the pack's root object
content/packs/Game_03/templates/Game_03.json with its pictures in content/packs/Game_03/sprites, the
monsters' looks content/animators/game03_*.json and the texts content/tables/game03.csv.

The pack's root: the selection panel (letter kind, monster, level, start, back and home), the sea with
the touch zone in the middle, eight bubbles, the two monsters, three obstacles and their places, three
hearts, the health bar with the monster's small picture, the score and best score, the sound and pause
buttons, the pause and result panels, the clear effects, the sound player with every clip and the
controller with the question lists of tools/game03_letters.py. The voices come from
tools/make_voices.py (the monsters' lines, in three languages, from
tools/game03_monster_lines.py); then tools/make_packs.py.

The UI is laid out in an 800 x 450 canvas matched on height, so the whole layout stays inside the 16:9
box on every screen shape; the sea reaches past it for wider screens. Bubbles start and end at x = +-630,
off the screen on every shape. Fixed seed: the same bytes every run. Needs Debian's python3-pil.
Run:  tools/make_game03_content.py
"""
import csv
import io
import math
import random
from pathlib import Path

import art_kit
import game03_letters as letters
import game03_monster_lines as monster_lines
import illustrations
import pack_scenes
import scene_kit
from anim_kit import write_animator, write_clips
from scene_kit import FONT_HANGUL, FONT_VIETNAMESE

ROOT = Path(__file__).resolve().parent.parent
CONTENT = ROOT / "content"
NAME = "Game_03"
SPRITES = CONTENT / "packs" / NAME / "sprites"
REF = scene_kit.REFERENCE
INK = [0.22, 0.27, 0.42, 1]
MONSTERS = list(monster_lines.MONSTERS)
EFFECTS = ["event_bubblecrash_001", "ui_GameFeedback01", "event_obj_decresc", "event_burst", "event_sillysound",
           "event_e103_w3_small", "event_fanfare_002", "event_magic01", "event_appear_003", "B-53", "B-68"]
TRIGGERS = ["Angry", "Smile", "Touch", "Touch2", "End", "Fail"]

# The texts the controller localises, by index (the index fixes each one's size in English and
# Vietnamese); Korean keeps the scene's wording, which is the first column.
TEXTS = [
    ("무엇을 들어 볼까요?", "What shall we listen for?", "Con muốn nghe gì nào?"),
    ("자음", "Consonants", "Phụ âm"),
    ("가 나 다", "Syllables", "Âm tiết"),
    ("모음", "Vowels", "Nguyên âm"),
    ("친구", "Friend", "Bạn chơi"),
    ("단계", "Level", "Cấp độ"),
    ("시작", "Start", "Bắt đầu"),
    ("그만 놀까요?", "Stop playing?", "Dừng chơi nhé?"),
    ("점수", "Score", "Điểm"),
    ("최고 점수", "Best", "Cao nhất"),
    ("네", "Yes", "Có"),
    ("아니요", "No", "Không"),
]


# ------------------------------------------------------------------ pictures

def save(img, name, size):
    art_kit.save(img, name, SPRITES, size)


canvas = art_kit.canvas


def draw_bubble():
    img, d = canvas(256, 256)
    d.ellipse((8, 8, 248, 248), fill=(215, 240, 255, 170), outline=(110, 175, 230, 255), width=10)
    d.ellipse((50, 40, 110, 90), fill=(255, 255, 255, 235))
    save(img, "game03_bubble", (128, 128))


def draw_sea():
    w, h = 2200, 900
    img, d = canvas(w, h)
    for y in range(h):
        t = y / h
        d.line([(0, y), (w, y)], fill=(int(150 - 80 * t), int(215 - 70 * t), int(245 - 40 * t), 255))
    rnd = random.Random(5)
    for _ in range(40):
        x, y, r = rnd.randint(0, w), rnd.randint(0, h), rnd.randint(4, 16)
        d.ellipse((x - r, y - r, x + r, y + r), outline=(255, 255, 255, 90), width=3)
    d.rectangle((0, h - 110, w, h), fill=(235, 215, 160, 255))
    save(img, "game03_sea", (1100, 450))


def draw_zone():
    img, d = canvas(260, 840)
    d.rounded_rectangle((4, 4, 256, 836), radius=120, fill=(255, 255, 255, 55), outline=(255, 255, 255, 150), width=6)
    save(img, "game03_zone", (130, 420))


# The two monsters are the illustration set's octopus and jellyfish; their eyes are the game's own
# (a separate picture the looks swap), so the set's eyes are left out of the body.
MONSTER_PICTURES = ["octopus", "jellyfish"]
SET_EYES = "#1c1c1c"


def draw_monster(n, look):
    """Body of monster n after `look` health bands: paler and with more plasters as it tires."""
    img, d = canvas(480, 480)
    name = MONSTER_PICTURES[n]
    body = illustrations.picture(name, 440, recolour=illustrations.faded(name, look * 0.12),
                                 text=illustrations.without(name, SET_EYES))
    img.alpha_composite(body, (20, 20))
    for k in range(look):
        x, y = 130 + k * 80, 200 + (k % 2) * 36  # on the cheeks, clear of the eyes
        d.rounded_rectangle((x, y, x + 70, y + 26), radius=13, fill=(255, 226, 180, 255))
        d.rounded_rectangle((x + 24, y + 5, x + 46, y + 21), radius=6, fill=(243, 196, 140, 255))
    save(img, f"game03_m{n}_body{look}", (240, 240))


def draw_eyes(n, look):
    # Flat, as the set draws: white eyes and the set's near-black for pupils.
    img, d = canvas(240, 100)
    ink = (28, 28, 28, 255)
    for x in (40, 140):
        d.ellipse((x, 10, x + 70, 90), fill=(255, 255, 255, 255))
        if look < 3:
            py = 30 + look * 6
            d.ellipse((x + 20, py, x + 50, py + 34), fill=ink)
        else:  # dizzy
            d.line([(x + 15, 25), (x + 55, 75)], fill=ink, width=10)
            d.line([(x + 55, 25), (x + 15, 75)], fill=ink, width=10)
    save(img, f"game03_m{n}_eyes{look}", (120, 50))


def draw_mini(n):
    """The monster's face by its health bar: the set's own picture, eyes and all."""
    img, d = canvas(128, 128)
    d.ellipse((4, 4, 124, 124), fill=(255, 255, 255, 255))
    img.alpha_composite(illustrations.picture(MONSTER_PICTURES[n], 100), (14, 14))
    save(img, f"game03_mini{n}", (64, 64))


def draw_heart():
    # The child's hearts are the illustration set's.
    img, d = canvas(200, 200)
    img.alpha_composite(illustrations.picture("red-heart", 192), (4, 4))
    save(img, "game03_heart", (64, 64))


def draw_rock():
    img, d = canvas(240, 200)
    d.ellipse((10, 40, 230, 196), fill=(130, 120, 130, 255))
    d.ellipse((40, 20, 150, 120), fill=(150, 140, 150, 255))
    d.line([(120, 60), (120, 0)], fill=(60, 150, 90, 255), width=12)
    save(img, "game03_rock", (120, 100))


def draw_burst():
    img, d = canvas(256, 256)
    pts = []
    for i in range(16):
        r = 124 if i % 2 == 0 else 56
        a = math.pi * 2 * i / 16
        pts.append((128 + r * math.cos(a), 128 + r * math.sin(a)))
    d.polygon(pts, fill=(255, 220, 90, 255))
    save(img, "game03_burst", (128, 128))


def draw_panel(name, fill, size):
    img, d = canvas(size[0] * 2, size[1] * 2)
    d.rounded_rectangle((4, 4, size[0] * 2 - 4, size[1] * 2 - 4), radius=48, fill=fill, outline=(255, 255, 255, 255),
                        width=8)
    save(img, name, size)


def draw_icon(name, kind):
    img, d = canvas(160, 160)
    d.ellipse((4, 4, 156, 156), fill=(255, 255, 255, 235), outline=(110, 175, 230, 255), width=8)
    ink = (60, 90, 150, 255)
    if kind == "pause":
        d.rectangle((52, 45, 72, 115), fill=ink)
        d.rectangle((88, 45, 108, 115), fill=ink)
    else:  # a speaker
        d.polygon([(40, 65), (62, 65), (92, 40), (92, 120), (62, 95), (40, 95)], fill=ink)
        d.arc((80, 50, 130, 110), -60, 60, fill=ink, width=8)
    save(img, name, (80, 80))


def pictures():
    draw_bubble()
    draw_sea()
    draw_zone()
    for n in range(len(MONSTERS)):
        for look in range(4):
            draw_monster(n, look)
            draw_eyes(n, look)
        draw_mini(n)
    draw_heart()
    draw_rock()
    draw_burst()
    draw_panel("game03_panel", (250, 245, 225, 245), (200, 140))
    draw_panel("game03_choice", (255, 255, 255, 255), (100, 60))
    draw_panel("game03_choice_on", (255, 214, 110, 255), (100, 60))
    draw_panel("game03_bar", (90, 200, 120, 255), (100, 14))
    draw_icon("game03_pause", "pause")
    draw_icon("game03_sound", "sound")


# ------------------------------------------------------------------ looks

# How the body moves in each state (the eyes ride on it): a wobble at rest, a flinch when hit, a bow
# when defeated, a hop for a smile or a touch, a shake for a miss. Each clip starts and ends at rest.
def look_clip(length, loop, angle=(), sx=(), sy=()):
    curves = []
    for prop, keys in (("localEulerAngles.z", angle), ("localScale.x", sx), ("localScale.y", sy)):
        rest = 0 if prop.startswith("localEuler") else 1
        keys = keys or [(0, rest), (length, rest)]
        curves.append({"property": prop, "keys": [{"time": t, "value": v, "tangent": "smooth"} for t, v in keys]})
    return {"length": length, "loop": loop, "curves": curves}


HOP = dict(sx=[(0, 1), (0.15, 0.94), (0.3, 1.06), (0.6, 1)], sy=[(0, 1), (0.15, 1.08), (0.3, 0.96), (0.6, 1)])
LOOK_CLIPS = {
    "Idle": ("game03_look_wobble", look_clip(2, True, angle=[(0, 0), (0.5, 3), (1.5, -3), (2, 0)],
                                            sy=[(0, 1), (1, 1.03), (2, 1)])),
    "Angry": ("game03_look_flinch", look_clip(0.6, False, angle=[(0, 0), (0.1, -7), (0.3, 3), (0.6, 0)],
                                              sx=[(0, 1), (0.1, 1.12), (0.3, 0.97), (0.6, 1)],
                                              sy=[(0, 1), (0.1, 0.86), (0.3, 1.04), (0.6, 1)])),
    "End": ("game03_look_bow", look_clip(0.6, False, angle=[(0, 0), (0.25, 12), (0.45, 12), (0.6, 0)],
                                         sy=[(0, 1), (0.25, 0.8), (0.45, 0.8), (0.6, 1)])),
    "Smile": ("game03_look_hop", look_clip(0.6, False, **HOP)),
    "Touch": ("game03_look_hop", look_clip(0.6, False, **HOP)),
    "Touch2": ("game03_look_hop", look_clip(0.6, False, **HOP)),
    "Fail": ("game03_look_shake", look_clip(0.6, False, angle=[(0, 0), (0.1, 5), (0.25, -5), (0.4, 4), (0.6, 0)])),
}


def look_clips():
    write_clips(dict(LOOK_CLIPS.values()))


def look_controller(part, n, look):
    """One look of a monster part: the picture of the look, and the reactions the game triggers, each
    played from its start and back to rest; the body also moves in each (LOOK_CLIPS)."""
    face = [{"time": 0, "op": "Face", "arg": look}]

    def moving(state):
        if part == "body":
            state["clip"] = LOOK_CLIPS[state["name"]][0]
        return state

    states = [moving({"name": "Idle", "length": 2 if part == "body" else 1, "loop": True, "events": face,
                      "transitions": [{"to": t, "conditions": [{"param": t}]} for t in TRIGGERS]})]
    for t in TRIGGERS:
        states.append(moving({"name": t, "length": 0.6, "events": face,
                              "transitions": [{"to": "Idle", "exitTime": 1}]}))
    doc = {"parameters": [{"name": t, "type": "trigger"} for t in TRIGGERS], "defaultState": "Idle", "states": states}
    write_animator(f"game03_m{n}_{part}{look}", doc)


def bubble_controller():
    doc = {"parameters": [{"name": "Pang", "type": "trigger"}, {"name": "Fail", "type": "trigger"}],
           "defaultState": "Idle",
           "states": [{"name": "Idle", "length": 1, "loop": True,
                       "transitions": [{"to": "Pang", "conditions": [{"param": "Pang"}]},
                                       {"to": "Fail", "conditions": [{"param": "Fail"}]}]},
                      {"name": "Pang", "length": 0.2}, {"name": "Fail", "length": 0.4,
                                                         "transitions": [{"to": "Idle", "exitTime": 1}]}]}
    write_animator("game03_bubble", doc)


# ------------------------------------------------------------------ the pack's root

def call(op, arg=None):
    c = {"target": "ctrl", "component": "Game03_MainCtrl", "op": op}
    if arg is not None:
        c["arg"] = arg
    return {"type": "Button", "onClick": [c]}


def pack_root():
    s = scene_kit.Scene()
    root = s.add("root", None, name=NAME)
    s.add("localize", root, [{"type": "MainLocalizeControl", "filename": "game03", "SceneName": "game03",
                              "NationFont": [FONT_HANGUL, FONT_HANGUL, FONT_VIETNAMESE]}],
          name="LocalizeControl", tag="LocalizeControl")

    sounds = s.add("sounds", root, name="Sounds")
    clips = EFFECTS + monster_lines.clip_names()
    s.add("store", sounds, [{"type": "StorageSoundAndImage", "soundClip": clips}], name="SoundStorage",
          tag="SoundStorage")
    channels = [s.add(f"effect{i}", sounds, [{"type": "AudioSource"}], name=f"EffectSound{i}") for i in range(4)]
    bgm = s.add("bgm", sounds, [{"type": "AudioSource", "clip": "game03_bgm", "loop": True, "playOnAwake": True}],
                name="BGMSound")
    voices = {k: [f"game03_voice_{c}" for c, _, _ in lst] for k, lst in
              [("ConsonantSound", letters.CONSONANTS), ("VowelSound", letters.VOWELS),
               ("Vowel_ConsonantSound", letters.SYLLABLES)]}
    s.add("soundCtrl", sounds, [{"type": "Game03_SoundCtrl", "storageObject": "store", "BGMSound": bgm,
                                 "EffectSound": channels, **voices}], name="SoundCtrl")

    c = s.canvas("canvas", root)
    texts = [None] * len(TEXTS)  # TMtext: entry i shows row i of the table

    def text(id, parent, index, pos, size, font_size, **extra):
        texts[index] = s.text(id, parent, TEXTS[index][0], pos, size, font_size, FONT_HANGUL, colour=INK, **extra)

    s.image("sea", c, "game03_sea", size=(1100, 450), name="Sea")
    play = s.add("play", c, [scene_kit.rect((0, 0), REF)], name="Play")
    s.image("zone", play, "game03_zone", pos=(0, -10), size=(130, 420), name="TouchZone", tag="Game3TouchZone",
            components=[{"type": "BoxCollider2D", "size": [130, 420], "isTrigger": True}])
    markers = [s.add(f"marker{i}", play, [scene_kit.rect(p, (10, 10))], name=f"ObstaclePos{i}", rotation=[0, 0, r])
               for i, (p, r) in enumerate([((-300, -170), -8), ((-170, -185), 6), ((170, -185), -6), ((300, -170), 8)])]
    obstacles = [s.image(f"obstacle{i}", play, "game03_rock", size=(110, 92), name=f"Obstacle{i}", active=False)
                 for i in range(3)]

    monsters = []
    for n, mname in enumerate(MONSTERS):
        mroot = s.add(f"monster{n}", play, [scene_kit.rect((0, -540), (240, 240)), {"type": "Game03_Octupus"}],
                      name=mname)
        body = s.image(f"body{n}", mroot, f"game03_m{n}_body0", size=(240, 240), touch=True, name="Body",
                       components=[{"type": "Game03_Look", "faces": [f"game03_m{n}_body{k}" for k in range(4)]},
                                   {"type": "Animator", "controller": f"game03_m{n}_body0"},
                                   {**call("OctupusClick"), "enabled": False}])
        eyes = s.image(f"eyes{n}", body, f"game03_m{n}_eyes0", pos=(0, 40), size=(120, 50), name="Eyes",
                       components=[{"type": "Game03_Look", "faces": [f"game03_m{n}_eyes{k}" for k in range(4)]},
                                   {"type": "Animator", "controller": f"game03_m{n}_eyes0"}])
        monsters.append((mroot, body, eyes))

    bubbles = []
    for i in range(8):
        b = s.add(f"bubble{i}", play, [scene_kit.rect((-630, 0), (76, 76)),
                                       {"type": "UiImage", "sprite": "game03_bubble", "raycastTarget": True},
                                       {"type": "Rigidbody2D", "gravityScale": 0, "freezeRotation": True},
                                       {"type": "CircleCollider2D", "radius": 30, "isTrigger": True},
                                       {"type": "Animator", "controller": "game03_bubble"},
                                       {"type": "BubbleMoving", "GetText": f"bubbleText{i}", "MainCtrl": "ctrl",
                                        "BubbleIndex": i},
                                       {"type": "Button", "onClick": [{"target": f"bubble{i}", "component": "BubbleMoving",
                                                                       "op": "BubbleClick"}]}],
                  name=f"Bubble{i}", active=False)
        s.add(f"bubbleText{i}", b, [scene_kit.rect((0, 0), (70, 70)),
                                    {"type": "UiText", "text": "", "font": FONT_HANGUL, "fontSize": 34, "color": INK}],
              name="Text")
        bubbles.append(b)
    # Each copy of the hit burst throws a ring of bubbles as it shows.
    s.image("bending", play, "game03_burst", size=(90, 90), name="Bending", active=False,
            components=[{"type": "ParticleSystem", "duration": 1, "looping": False, "playOnAwake": True,
                         "emissionRate": 0, "bursts": [[0, 14]], "maxParticles": 30, "startLifetime": [0.4, 0.8],
                         "startSpeed": [90, 200], "startSize": [12, 24], "spreadAngle": 180, "shapeRadius": 10,
                         "startColorMin": [1, 1, 0.85, 1], "startColorMax": [1, 1, 1, 1], "blend": "Additive",
                         "colorOverLifetimeEnd": [1, 1, 1, 0], "sizeOverLifetimeEnd": 0.5, "sprite": "game03_burst"}])

    # The top bar: hearts, health bar with the monster's picture, score, best, sound and pause.
    hearts = [s.image(f"heart{i}", c, "game03_heart", pos=(-370 + i * 38, 200), size=(34, 34), name=f"Heart{i}")
              for i in range(3)]
    s.image("hpTrack", c, "white", pos=(-120, 200), size=(160, 16), color=[1, 1, 1, 0.6], name="HpTrack")
    hp = s.add("hp", c, [scene_kit.rect((-120, 200), (160, 16)),
                         {"type": "UiImage", "sprite": "game03_bar", "fillAmount": 1, "raycastTarget": False}],
               name="MonsterHp")
    mini = s.image("mini", c, "game03_mini0", pos=(-220, 200), size=(40, 40), name="MiniHpImage")
    score = s.add("score", c, [scene_kit.rect((60, 200), (110, 36)),
                               scene_kit.text_component("0", 26, FONT_HANGUL, INK)], name="Score")
    text("bestLabel", c, 9, (170, 214), (90, 16), 13)
    best = s.add("best", c, [scene_kit.rect((170, 190), (90, 22)),
                             scene_kit.text_component("0", 18, FONT_HANGUL, INK)], name="BestScore")
    s.image("soundBtn", c, "game03_sound", pos=(240, 200), size=(48, 48), touch=True, name="SoundButton",
            components=[call("Click_SoundBtn")])
    s.image("pauseBtn", c, "game03_pause", pos=(300, 200), size=(48, 48), touch=True, name="PauseButton",
            components=[call("Btn_Click", "Pause_Btn")])
    effects = [s.image(f"clear{i}", c, "game03_burst", pos=p, size=(120, 120), name=f"ClearEffect{i}", active=False)
               for i, p in enumerate([(-220, 40), (0, 90), (220, 40)])]

    # The selection panel, over everything while it is up.
    popup = s.add("popup", c, [scene_kit.rect((0, 0), REF)], name="PopUp")
    # The dimmer only dims: the top bar's buttons stay what a finger there touches.
    select = s.image("select", popup, "white", size=(1100, 450), color=[0.1, 0.2, 0.35, 0.45], name="SelectPanel")
    s.image("selectCard", select, "game03_panel", pos=(0, -5), size=(560, 390), name="Card")
    text("selectTitle", select, 0, (0, 154), (480, 36), 26, components=scene_kit.voice("game03_prompt_00", playOnAwake=True))
    rows = [("StepBtn", [1, 3, 2], 95), ("MonsterBtn", None, 10), ("LevelBtn", None, -75)]
    buttons = {}
    for group, labels, y in rows:
        count = 2 if group == "MonsterBtn" else 3
        ids = []
        for k in range(count):
            # The monster and level rows make room for their labels on the left.
            x = (k - (count - 1) / 2) * 150 if group == "StepBtn" else 40 + (k - (count - 1) / 2) * 130
            w = 130 if group == "StepBtn" else 110
            bid = s.image(f"{group}{k}", select, "game03_choice", pos=(x, y), size=(w, 64), touch=True,
                          name=f"{group}_{k + 1}", components=[call("SelectElement", f"{group}_{k + 1}")])
            ids.append(bid)
            if group == "StepBtn":
                text(f"stepText{k}", bid, labels[k], (0, 0), (120, 50), 20)
            elif group == "MonsterBtn":
                s.image(f"monsterPic{k}", bid, f"game03_mini{k}", pos=(0, 0), size=(48, 48), name="Picture")
            else:
                s.add(f"levelText{k}", bid, [scene_kit.rect((0, 0), (100, 50)),
                                             scene_kit.text_component("★" * (k + 1), 22, FONT_VIETNAMESE, INK)],
                      name="Stars")
        buttons[group] = ids
    text("monsterLabel", select, 4, (-235, 10), (80, 30), 16)
    text("levelLabel", select, 5, (-235, -75), (80, 30), 16)
    start = s.image("start", select, "game03_choice_on", pos=(0, -150), size=(170, 60), touch=True, name="StartBtn",
                    components=[call("Btn_Click", "StartBtn")])
    text("startText", start, 6, (0, 0), (160, 50), 26)
    s.image("back", select, "button_back", pos=(-360, 185), size=(56, 56), touch=True, name="BackBtn",
            components=[call("Btn_Click", "BackBtn")])
    s.image("home", select, "button_home", pos=(360, 185), size=(56, 56), touch=True, name="HomeBtn",
            components=[call("Btn_Click", "HomeBtn")])

    pause = s.image("pause", c, "white", size=(1100, 450), color=[0.1, 0.2, 0.35, 0.45], touch=True,
                    name="PausePanel", active=False)
    s.image("pauseCard", pause, "game03_panel", size=(360, 200), name="Card")
    text("pauseText", pause, 7, (0, 45), (320, 50), 26, components=scene_kit.voice("game03_prompt_07", playOnAwake=True))
    yes = s.image("pauseYes", pause, "game03_choice", pos=(-80, -45), size=(130, 56), touch=True, name="Yes",
                  components=[call("PauseYes")])
    no = s.image("pauseNo", pause, "game03_choice_on", pos=(80, -45), size=(130, 56), touch=True, name="No",
                 components=[call("PauseNo")])

    result = s.image("result", c, "white", size=(1100, 450), color=[0.1, 0.2, 0.35, 0.45], touch=True,
                     name="ResultPanel", active=False)
    s.image("resultCard", result, "game03_panel", size=(400, 300), name="Card")
    text("resultTitle", result, 8, (0, 100), (300, 40), 26)
    rscore = s.add("resultScore", result, [scene_kit.rect((0, 25), (300, 90)),
                                           scene_kit.text_component("0", 64, FONT_HANGUL, INK)], name="ResultScore")
    s.image("resultBack", result, "button_back", pos=(-70, -90), size=(64, 64), touch=True, name="Result_Back",
            components=[call("Btn_Click", "Result_Back")])
    s.image("resultReplay", result, "game03_choice_on", pos=(70, -90), size=(64, 64), touch=True, name="Result_Replay",
            components=[call("Btn_Click", "Result_Replay")])
    s.add("replayText", "resultReplay", [scene_kit.rect((0, 0), (60, 60)),
                                         scene_kit.text_component("↻", 34, FONT_VIETNAMESE, INK)], name="Mark")
    # Yes and no come last among the localised texts (entries 10 and 11).
    text("yesText", yes, 10, (0, 0), (120, 46), 22)
    text("noText", no, 11, (0, 0), (120, 46), 22)

    s.add("ctrl", root, [
        {"type": "Game03_QuestionCtrl", "MainCtrl": "ctrl",
         "ConsonantQuestion": [t for _, t, _ in letters.CONSONANTS], "VowelQuestion": [t for _, t, _ in letters.VOWELS],
         "Consonant_VowelQuestion": [t for _, t, _ in letters.SYLLABLES]},
        {"type": "Game03_MonsterSet", "MonsterName": list(MONSTERS),
         "Monster1Obj": list(monsters[0]), "Monster2Obj": list(monsters[1]),
         "Monster1Body": [f"game03_m0_body{k}" for k in range(4)], "Monster1Eyes": [f"game03_m0_eyes{k}" for k in range(4)],
         "Monster2Body": [f"game03_m1_body{k}" for k in range(4)], "Monster2Eyes": [f"game03_m1_eyes{k}" for k in range(4)],
         "MonsterMiniImage": ["game03_mini0", "game03_mini1"]},
        {"type": "Game03_MainCtrl", "QuestionCtrl": "ctrl", "MonsterCtrl": "ctrl", "SoundCtrl": "soundCtrl",
         "BendParent": play, "Bending": "bending", "BubbleBend": bubbles, "Objstcle": obstacles, "ObjstclePos": markers,
         "ScoreText": score, "BestScoreObj": best, "LifeHeart": hearts, "MonsterHp": hp, "MiniHpImage": mini,
         "PopUpObj": popup, "SelectPanel": select, "ResultPanel": result, "PausePanel": pause,
         "StepBtn": buttons["StepBtn"], "MonsterBtn": buttons["MonsterBtn"], "LevelBtn": buttons["LevelBtn"],
         "StepSprite": ["game03_choice", "game03_choice_on"], "MonsterSprite": ["game03_choice", "game03_choice_on"],
         "LevelSprite": ["game03_choice", "game03_choice_on"], "ResultScoreText": rscore, "ResultScoreObj": rscore,
         "ClearEffect": effects, "CanvasObj": [c], "LocalizeCtrl": "localize", "TMtext": texts}],
        name="Game03_MainCtrl", tag="MainControl")
    assert None not in texts
    scene_kit.write_json(CONTENT / "packs" / NAME / "templates" / f"{NAME}.json", s.objects)
    return texts


def table():
    out = io.StringIO()
    w = csv.writer(out, lineterminator="\n")
    w.writerow(["game03_korean", "game03_english", "game03_vitnam"])
    for row in TEXTS:
        w.writerow(row)
    scene_kit.write_text(CONTENT / "tables" / "game03.csv", out.getvalue())


if __name__ == "__main__":
    pictures()
    for n in range(2):
        for k in range(4):
            look_controller("body", n, k)
            look_controller("eyes", n, k)
    look_clips()
    bubble_controller()
    pack_root()
    table()
    pack_scenes.write_pack_scene(NAME)
