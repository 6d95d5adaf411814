#!/usr/bin/python3
"""Writes Game 2, the fire-ball word game: the scene content/scenes/Game_02.json, the result stars'
template content/templates/Game02_Stars.json, the question table content/tables/game02_questions.csv,
the scene's texts content/tables/game02_text.csv and the animators content/animators/game02_*.json.
The pictures come from tools/make_game02_art.py, the voices and sounds from
tools/make_voices.py (which reads the words from here).

Layout in 800 x 450 canvas units (tools/scene_kit.py): the monster stands left and breathes the balls
into a column at x = -150; the balls drift right, toward Zodo, 150 units a second (the controller's
6 world units in 3 s at 75 canvas units a unit), cross the warning zone at 200 and reach the limit
line at 290 about 2.7 s after they set off, well past the slowest band of points. Zodo, the spoken
word and the limit stay right of the line, the bars and buttons along the top.
Run after changing the layout or the words:  tools/make_game02_content.py
"""
from pathlib import Path

import scene_kit
from anim_kit import animation, write_animator, write_clips
from scene_kit import FONT_HANGUL, FONT_VIETNAMESE
from voice_lines import VOICE_LINES

ROOT = Path(__file__).resolve().parent.parent
CONTENT = ROOT / "content"

# Words a young child knows, one column per mode: one syllable without a final consonant, two
# syllables without one, and words with a final consonant. Each mode has more words than the five
# balls of the hardest level, and every word has its voice (game02_word_M_WW). No two words of a mode
# sound alike (개 and 게 do): the child hears the word, and a voice cannot tell them apart.
WORDS = [
    ["코", "귀", "배", "소", "새", "개", "해", "비", "차", "파", "무", "쥐"],
    ["나비", "오이", "우유", "포도", "사자", "하마", "기차", "모자", "바지", "시소", "아기", "여우"],
    ["눈", "손", "발", "달", "별", "곰", "집", "꽃", "물", "산", "빵", "공"],
]
MODE_COLUMNS = ["Word1", "Word2", "Word3"]
QUESTIONS_PER_LEVEL = 10
LEVEL_BALLS = [2, 3, 5]

# The effects and voices the game plays by name, after the words' voices in the sound store.
EFFECTS = ["C-49", "C-54", "EffectS5", "Zodo_walksound", "C-07", "C-52", "Game2_fire", "Game2_buring",
           "water_effect", "B-49", "B-57", "B-53", "B-55", "B-51", "event_firecracker045", "C-33",
           "event_awards_ceremony_1s", "C-37", "defeat", "C-43", "C-51", "event_NewEpisode", "C-32",
           "event_magic01", "event_sillysound", "event_appear_003", "B-68", "EffectWordS0", "ui_touch_001",
           "Danger"]



def localized_voices():
    """The English and Vietnamese clips of the characters' voices, which the game picks by language."""
    return [f"{name}{sfx}" for name in EFFECTS if name in VOICE_LINES for sfx in ("_en", "_vi")]


INK = (0.27, 0.22, 0.3, 1)
WORD_INK = (0.45, 0.15, 0.02, 1)  # dark on the ball's pale middle

# The scene's texts, row i of game02_text.csv for the label TEXTS[i]: (id, Korean, English, Vietnamese).
TEXTS = [
    ("modePrompt", "어떤 낱말로 놀까요?", "Which words?", "Chơi với từ nào?"),
    ("resultCaption", "내 점수", "My score", "Điểm của con"),
    # The controller sets these two smaller in Vietnamese, whose words run longer.
    ("title", "불덩이 낱말 놀이", "Fireball Words", "Tìm từ trên quả cầu lửa"),
    ("levelPrompt", "불덩이를 몇 개 볼까요?", "How many fireballs?", "Mấy quả cầu lửa nhỉ?"),
    ("levelText0", "두 개", "Two", "Hai quả"),
    ("levelText1", "세 개", "Three", "Ba quả"),
    ("levelText2", "다섯 개", "Five", "Năm quả"),
    ("modeLabel0", "한 글자 낱말", "One-syllable words", "Từ một âm tiết"),
    ("modeLabel1", "두 글자 낱말", "Two-syllable words", "Từ hai âm tiết"),
    ("modeLabel2", "받침 있는 낱말", "Words with a final consonant", "Từ có phụ âm cuối"),
    ("pauseHome", "처음 화면으로 갈까요?", "Go to the home screen?", "Về màn hình chính nhé?"),
    ("pauseBack", "놀이 고르기로 갈까요?", "Go back to the games?", "Quay lại chọn trò chơi nhé?"),
    ("yesLabel", "네", "Yes", "Có"),
    ("noLabel", "아니요", "No", "Không"),
]

COLUMN_X = -150
DRIFT_PER_SECOND = 150
LIMIT_X = 290
DANGER_X = 200
BALL = 90
REST = (-215, -10)
PLACES = {
    2: [((COLUMN_X, 60), 1.0), ((COLUMN_X, -80), 1.0)],
    3: [((COLUMN_X, 110), 0.95), ((COLUMN_X, 0), 0.95), ((COLUMN_X, -110), 0.95)],
    5: [((COLUMN_X, 150), 0.8), ((COLUMN_X, 75), 0.8), ((COLUMN_X, 0), 0.8), ((COLUMN_X, -75), 0.8),
        ((COLUMN_X, -150), 0.8)],
}
STARS = 8


def csv_cell(t):
    return '"' + t.replace('"', '""') + '"' if any(ch in t for ch in ',"\n') else t


def question_table():
    lines = ["QuestionNum," + ",".join(MODE_COLUMNS)]
    rows = max(len(w) for w in WORDS)
    for r in range(max(rows, QUESTIONS_PER_LEVEL * len(LEVEL_BALLS))):
        balls = LEVEL_BALLS[r // QUESTIONS_PER_LEVEL] if r < QUESTIONS_PER_LEVEL * len(LEVEL_BALLS) else ""
        words = [WORDS[m][r] if r < len(WORDS[m]) else "" for m in range(len(WORDS))]
        lines.append(",".join([str(balls)] + [csv_cell(w) for w in words]))
    return "\n".join(lines) + "\n"


def text_table():
    lines = ["game2_korean,game2_english,game2_vitnam"]
    lines += [",".join(csv_cell(t) for t in row[1:]) for row in TEXTS]
    return "\n".join(lines) + "\n"


# ---------------------------------------------------------------- animators

def curve(prop, *keys, path="", tangent="smooth"):
    """A clip curve through (time, value) keys."""
    return {"path": path, "property": prop,
            "keys": [{"time": round(t, 3), "value": round(v, 3), "tangent": tangent} for t, v in keys]}


def clip(length, loop, *curves):
    return {"length": length, "loop": loop, "curves": list(curves)}


def pose(x, y, length, loop, dx=(), dy=(), angle=(), sy=()):
    """A figure's clip about its place (x, y): offsets, tilt and squash as (time, value) keys; every
    clip sets all four, so a state never keeps a pose the one before it left."""
    end = [(0, 0), (length, 0)]
    return clip(length, loop,
                curve("anchoredPosition.x", *[(t, x + v) for t, v in (dx or end)]),
                curve("anchoredPosition.y", *[(t, y + v) for t, v in (dy or end)]),
                curve("localEulerAngles.z", *(angle or end)),
                curve("localScale.y", *[(t, 1 + v) for t, v in (sy or end)]))


ZODO_AT = (345, -70)
MONSTER_AT = (-300, -60)
WATER_AT = (235, -60)


def figure_clips():
    """The poses of Zodo (facing left) and the monster (facing right): a slow breath at rest, a hop
    in from the side, the lean of a shot or a breath, a shake when hit or dusting off, jumps for a
    win and a slump for a loss. A negative angle tips a figure's front up for Zodo, down for the monster."""
    zx, zy = ZODO_AT
    mx, my = MONSTER_AT
    hop = [(i * 0.2, 8 if i % 2 else 0) for i in range(7)]
    jump = [(0, 0), (0.3, 30), (0.6, 0)]
    zodo = {
        "rest": pose(zx, zy, 1.6, True, sy=[(0, 0), (0.8, 0.03), (1.6, 0)]),
        "walk": pose(zx, zy, 1.2, False, dx=[(0, 130), (1.2, 0)], dy=hop[:7], angle=[(0, -4), (0.3, 4), (0.6, -4), (0.9, 4), (1.2, 0)]),
        "hit": pose(zx, zy, 1.0, False, dx=[(0, 0), (0.15, 14), (1.0, 0)],
                    angle=[(0, 0), (0.1, 14), (0.3, -10), (0.5, 8), (0.7, -4), (1.0, 0)]),
        "shootup": pose(zx, zy, 0.9, False, angle=[(0, 0), (0.15, -12), (0.7, -12), (0.9, 0)], sy=[(0, 0), (0.15, 0.08), (0.9, 0)]),
        "shootmiddle": pose(zx, zy, 0.9, False, dx=[(0, 0), (0.15, 10), (0.9, 0)], sy=[(0, 0), (0.15, 0.08), (0.9, 0)]),
        "shootdown": pose(zx, zy, 0.9, False, angle=[(0, 0), (0.15, 12), (0.7, 12), (0.9, 0)], sy=[(0, 0), (0.15, 0.08), (0.9, 0)]),
        "win": pose(zx, zy, 0.6, True, dy=jump, sy=[(0, -0.06), (0.3, 0.05), (0.6, -0.06)]),
        "lose": pose(zx, zy, 1.0, False, dy=[(0, 0), (1.0, -8)], angle=[(0, 0), (1.0, 18)], sy=[(0, 0), (1.0, -0.15)]),
    }
    monster = {
        "rest": pose(mx, my, 2.0, True, sy=[(0, 0), (1.0, 0.03), (2.0, 0)]),
        "walk": pose(mx, my, 1.5, False, dx=[(0, -180), (1.5, 0)], dy=[(i * 0.25, 10 if i % 2 else 0) for i in range(7)]),
        "breathefire": pose(mx, my, 0.8, True, angle=[(0, -6), (0.4, -9), (0.8, -6)], sy=[(0, 0.04), (0.4, 0.07), (0.8, 0.04)]),
        "dusting": pose(mx, my, 0.7, False, angle=[(i * 0.1, (-8 if i % 2 else 8) if 0 < i < 7 else 0) for i in range(8)]),
        "win": pose(mx, my, 0.6, True, dy=jump, sy=[(0, -0.06), (0.3, 0.05), (0.6, -0.06)]),
        "lose": pose(mx, my, 1.0, False, dy=[(0, 0), (1.0, -10)], angle=[(0, 0), (1.0, 16)], sy=[(0, 0), (1.0, -0.15)]),
    }
    wx, wy = WATER_AT
    water = {}
    for name, angle in [("idle", 0), ("up", -14), ("middle", 0), ("down", 14)]:
        water[name] = clip(0.5, False, curve("localEulerAngles.z", (0, angle), (0.5, angle)),
                           curve("localScale.x", (0, 0.3 if name != "idle" else 1), (0.2, 1), (0.5, 1)))
    fire = {
        # The ball and its word fade as it bursts; its points stay to be read.
        "idle": clip(1, True, curve("color.a", (0, 1), (1, 1)), curve("color.a", (0, 1), (1, 1), path="Word")),
        "pung": clip(0.8, False, curve("color.a", (0, 1), (0.8, 0)), curve("color.a", (0, 1), (0.4, 0), path="Word")),
    }
    star = {"spin": clip(0.6, True, curve("localEulerAngles.z", (0, 0), (0.6, 360), tangent="linear"))}
    result = {"title": clip(1, False, curve("localScale.x", (0, 0.6), (0.5, 1.15), (1, 1)),
                            curve("localScale.y", (0, 0.6), (0.5, 1.15), (1, 1)))}
    for prefix, clips in [("zodo", zodo), ("monster", monster), ("water", water), ("fire", fire), ("star", star),
                          ("result", result)]:
        write_clips({f"game02_{prefix}_{name}": doc for name, doc in clips.items()})


def blend_states(prefix, names_by_blend, triggers, extra_params=()):
    """A controller whose states are entered by the value of "Blend" (rest at -1) or by a trigger, from
    any other state; every state goes back to rest when "Idle" is -1 and "Blend" below 0. A pose a
    trigger started is left only for rest or another trigger: "Blend" still holds the pose before it
    (the breath before the dust-off), which would end it at once."""
    params = [{"name": "Idle", "type": "int", "default": -1}, {"name": "Blend", "type": "float", "default": -1}]
    params += [{"name": t, "type": "trigger"} for t in list(triggers) + list(extra_params)]
    enter = {"Rest": [{"param": "Idle", "mode": "equals", "value": -1}, {"param": "Blend", "mode": "less", "value": 0}]}
    for blend, name in names_by_blend.items():
        enter[name] = [{"param": "Blend", "mode": "greater", "value": blend - 0.5},
                       {"param": "Blend", "mode": "less", "value": blend + 0.5}]
    for t in triggers:
        enter[t] = [{"param": t}]
    states = []
    for name in enter:
        transitions = [{"to": other, "conditions": conds} for other, conds in enter.items()
                       if other != name and (name not in triggers or other == "Rest" or other in triggers)]
        states.append({"name": name, "clip": f"game02_{prefix}_{name.lower()}", "transitions": transitions})
    return {"parameters": params, "defaultState": "Rest", "states": states}


def animators():
    zodo = blend_states("zodo", {1: "Hit", 2: "Walk", 3: "ShootUp", 4: "ShootMiddle", 5: "ShootDown"}, ["Win", "Lose"])
    monster = blend_states("monster", {1: "BreatheFire", 2: "Walk"}, ["Win", "Lose", "Dusting"])
    fire = {"parameters": [{"name": "Pung", "type": "trigger"}, {"name": "Idle", "type": "trigger"}],
            "defaultState": "Idle",
            "states": [{"name": "Idle", "clip": "game02_fire_idle",
                        "transitions": [{"to": "Pung", "conditions": [{"param": "Pung"}]}]},
                       # The burst ends with the ball back at rest, hidden.
                       # Sparks fly from the ball as it bursts.
                       {"name": "Pung", "clip": "game02_fire_pung",
                        "events": [{"time": 0, "op": "Emit", "arg": 16}, {"time": 0.8, "op": "SetOff"}],
                        "transitions": [{"to": "Idle", "conditions": [{"param": "Idle"}]}]}]}
    water = {"parameters": [{"name": t, "type": "trigger"} for t in ("Up", "Middle", "Down")],
             "defaultState": "Idle",
             "states": [{"name": "Idle", "clip": "game02_water_idle",
                         "transitions": [{"to": t, "conditions": [{"param": t}]} for t in ("Up", "Middle", "Down")]}]
             # Each shot splashes drops as it leaves.
             + [{"name": t, "clip": f"game02_water_{t.lower()}", "events": [{"time": 0, "op": "Emit", "arg": 14}],
                 "transitions": [{"to": "Idle", "exitTime": 1}]}
                for t in ("Up", "Middle", "Down")]}
    star = {"parameters": [], "defaultState": "Spin", "states": [{"name": "Spin", "clip": "game02_star_spin"}]}
    for name, doc in [("zodo", zodo), ("monster", monster), ("fire", fire), ("water", water), ("star", star)]:
        write_animator(f"game02_{name}", doc)


# ---------------------------------------------------------------- the scene

def sprite(name):
    return f"game02_{name}"


def particles(**fields):
    """A particle system in canvas units, silent until an animator's event or its object's showing
    starts it: the balls' bursts, the monster's breath, the water's splash."""
    return dict({"type": "ParticleSystem", "looping": False, "playOnAwake": False, "emissionRate": 0,
                 "maxParticles": 40, "sprite": "trace_sparkle", "blend": "Additive", "colorOverLifetimeEnd": [1, 1, 1, 0],
                 "sizeOverLifetimeEnd": 0.4, "startRotation": [0, 360], "rotationSpeed": [-180, 180]}, **fields)


def button_call(target, component, op, arg=None):
    call = {"target": target, "component": component, "op": op} if target else {"component": component, "op": op}
    if arg is not None:
        call["arg"] = arg
    return {"type": "Button", "onClick": [call]}


def game_scene():
    s = scene_kit.Scene()
    s.add("events", None, [{"type": "EventSystem"}], name="EventSystem")
    s.add("localize", None, [{"type": "MainLocalizeControl", "filename": "game02_text", "SceneName": "game2",
                              "NationFont": [FONT_HANGUL, FONT_HANGUL, FONT_VIETNAMESE]}],
          name="LocalizeControl", tag="LocalizeControl")
    # 75 canvas units to a world unit at 16:9 (450 units high, 3 world units half-height).
    s.add("camera", None, [{"type": "Camera", "orthographic": True, "orthographicSize": 3}],
          name="Main Camera", tag="MainCamera", position=[0, 0, -10])
    s.add("store", None, [{"type": "StorageSoundAndImage",
                           "soundClip": [f"game02_word_{m}_{w:02}" for m in range(len(WORDS)) for w in range(len(WORDS[m]))]
                           + EFFECTS + localized_voices()}], name="SoundStorage", tag="SoundStorage")
    sounds = {}
    for id, extra in [("questionSound", {}), ("effectSound", {}), ("effectSound2", {}),
                      ("bgmSound", {"clip": "game02_bgm", "loop": True, "playOnAwake": True, "volume": 0.6})]:
        sounds[id] = s.add(id, None, [dict({"type": "AudioSource"}, **extra)], name=id[0].upper() + id[1:])

    c = s.canvas()
    s.add("background", c, [scene_kit.fill(), {"type": "UiImage", "sprite": sprite("background"), "raycastTarget": False}],
          name="Background")
    # The zones the limit check's ray meets: invisible rects with world boxes kept behind them.
    s.add("dangerRect", c, [scene_kit.rect(((DANGER_X + LIMIT_X) / 2, 0), (LIMIT_X - DANGER_X, 450))], name="DangerRect")
    s.add("limitRect", c, [scene_kit.rect(((LIMIT_X + 440) / 2, 0), (440 - LIMIT_X, 450))], name="LimitRect")
    s.image("limitLine", c, "white", pos=(LIMIT_X, -20), size=(4, 330), color=[1, 0.45, 0.35, 0.55], name="LimitLine")

    s.image("shadowMon", c, sprite("shadow"), pos=(-300, -150), size=(150, 30), name="MonsterShadow", active=False)
    s.image("shadowZodo", c, sprite("shadow"), pos=(345, -140), size=(100, 20), name="ZodoShadow", active=False)
    s.image("monster", c, sprite("monster"), pos=MONSTER_AT, size=(170, 190), name="Monster", active=False,
            components=[{"type": "Animator", "controller": "game02_monster"}])
    s.image("zodo", c, sprite("zodo"), pos=ZODO_AT, size=(100, 125), name="Zodo", active=False,
            components=[{"type": "Animator", "controller": "game02_zodo"}])
    s.image("water", c, sprite("water"), pos=WATER_AT, size=(180, 60), name="WaterEffect", active=False,
            components=[{"type": "Animator", "controller": "game02_water"},
                        particles(duration=1, startLifetime=[0.4, 0.8], startSpeed=[120, 240], startSize=[8, 16],
                                  spreadAngle=40, direction=[0, 1, 0], gravity=[0, -500, 0], shapeRadius=20,
                                  startColorMin=[0.55, 0.8, 1, 1], startColorMax=[0.85, 0.95, 1, 1], blend="Alpha")])
    s.image("breath", c, sprite("breath"), pos=(-180, -10), size=(120, 70), name="FireBless", active=False)
    # The breath's embers stream out of it while it shows.
    s.add("breathEmbers", "breath", [scene_kit.rect((-40, 0), (10, 10)),
                                      particles(duration=1, looping=True, playOnAwake=True, emissionRate=40,
                                                startLifetime=[0.3, 0.6], startSpeed=[140, 260], startSize=[10, 20],
                                                direction=[1, 0, 0], spreadAngle=18, shapeRadius=8,
                                                startColorMin=[1, 0.55, 0.1, 1], startColorMax=[1, 0.9, 0.3, 1])],
          name="Embers")

    # Where the balls rest (at the monster's mouth, small) and where they fly to.
    s.add("ballRest", c, [scene_kit.rect(REST, (BALL, BALL))], name="BallRest", scale=[0.3, 0.3, 1])
    places = {}
    for n, spots in PLACES.items():
        places[n] = [s.add(f"pos{n}_{i}", c, [scene_kit.rect(p, (BALL, BALL))], name=f"Pos{n}_{i}", scale=[k, k, 1])
                     for i, (p, k) in enumerate(spots)]
    balls, words, points, combos = [], [], [], []
    for i in range(5):
        b = s.image(f"ball{i}", c, sprite("fireball"), pos=REST, size=(BALL, BALL), touch=True, name=f"Fire_{i}",
                    active=False, scale=[0.3, 0.3, 1],
                    # Tappable only from when the balls set off until the question is judged.
                    components=[dict(button_call("gameCtrl", "GameCtrl_02", "CorrectUmpire", i), interactable=False),
                                {"type": "Animator", "controller": "game02_fire"},
                                {"type": "ScaleObject", "enabled": False, "scaleRate": 1.25, "showTime": 0.3},
                                {"type": "FireAniSetActive", "PosIni": "ballRest"},
                                particles(duration=1, startLifetime=[0.4, 0.9], startSpeed=[120, 280], startSize=[12, 26],
                                          spreadAngle=180, gravity=[0, -300, 0], shapeRadius=12,
                                          startColorMin=[1, 0.6, 0.15, 1], startColorMax=[1, 0.95, 0.4, 1])])
        # At least 16 units: 2.5 mm on a small ball (five of them, 0.8 of the size) on a 4:3 tablet.
        words.append(s.text(f"word{i}", b, "", (4, 0), (80, 50), 26, FONT_HANGUL, colour=(0.35, 0.15, 0.05, 1),
                            min_size=16, name="Word"))
        points.append(s.text(f"points{i}", b, "", (0, 62), (90, 40), 26, FONT_HANGUL, colour=(1, 0.9, 0.2, 1), name="Points"))
        combos.append(s.text(f"combo{i}", b, "", (0, -60), (120, 34), 20, FONT_HANGUL, colour=(1, 0.55, 0.1, 1), name="Combo"))
        balls.append(b)
    # The probe travels at the front edge of the top ball; every ball of a question flies in the same column.
    s.add("limitPoint", balls[0], [scene_kit.rect((BALL / 2, 0), (4, 4)), {"type": "LimitCheck"}], name="LimitPoint")

    # The top strip: back, question number, right answers, misses, pause, home.
    s.image("backButton", c, "button_back", pos=(-365, 195), size=(52, 52), touch=True, name="BackButton",
            components=[button_call("buttonCtrl", "Game2ButtonCtrl", "PauseGo", 2)])
    s.image("stepCircle", c, sprite("step"), pos=(-302, 195), size=(48, 48), name="StepCircle")
    step = s.text("step", "stepCircle", "1", (0, 0), (40, 36), 24, FONT_HANGUL, name="Step")
    s.image("topSlot", c, "white", pos=(-98, 197), size=(276, 24), color=[1, 1, 1, 0.55], name="TopBarSlot")
    top = [s.image(f"top{i}", c, sprite("bar_mid"), pos=(-222 + 27.5 * i, 197), size=(26, 18), name=f"Top_{i}",
                   active=False) for i in range(10)]
    for i in range(3):
        s.image(f"missSlot{i}", c, sprite("slot"), pos=(90 + 34 * i, 197), size=(28, 28), name=f"MissSlot_{i}")
    bottom = [s.image(f"miss{i}", c, sprite(f"miss_{i}"), pos=(90 + 34 * i, 197), size=(28, 28), name=f"Miss_{i}",
                      active=False) for i in range(3)]
    s.image("pauseButton", c, sprite("pause"), pos=(298, 195), size=(52, 52), touch=True, name="PauseButton",
            components=[button_call("buttonCtrl", "Game2ButtonCtrl", "PauseOnOff", False)])
    s.image("playButton", c, sprite("play"), pos=(298, 195), size=(52, 52), touch=True, name="PlayButton", active=False,
            components=[button_call("buttonCtrl", "Game2ButtonCtrl", "PauseOnOff", True)])
    s.image("homeButton", c, "button_home", pos=(365, 195), size=(52, 52), touch=True, name="HomeButton",
            components=[button_call("buttonCtrl", "Game2ButtonCtrl", "PauseGo", 1)])
    # The spoken word, written, above Zodo.
    s.image("answerBubble", c, sprite("bubble"), pos=(345, 62), size=(104, 44), name="AnswerBubble")
    answer = s.text("answer", "answerBubble", "", (0, 3), (92, 36), 26, FONT_HANGUL, name="Answer")
    s.image("count", c, sprite("count_3"), pos=(0, 20), size=(150, 150), name="Count", active=False,
            components=[{"type": "ScaleObject", "scaleRate": 1.2, "showTime": 0.5}])

    # Everything below lies over the game behind the dim veil, which takes every touch.
    s.add("dim", c, [scene_kit.fill(), {"type": "UiImage", "sprite": "white", "color": [0.1, 0.1, 0.2, 0.5],
                                        "raycastTarget": True}], name="ResultBackGround")
    labels = {}

    def label(id, parent, pos, size, font_size, colour=INK, **extra):
        row = next(r for r in TEXTS if r[0] == id)
        labels[id] = pos
        return s.text(id, parent, row[1], pos, size, font_size, FONT_HANGUL, colour=colour, name=id[0].upper() + id[1:],
                      **extra)

    s.image("selectLevel", c, sprite("panel"), pos=(0, 0), size=(580, 390), name="SelectLevel")
    label("title", "selectLevel", (0, 152), (400, 44), 30, colour=(0.85, 0.4, 0.1, 1))
    # The way back to the games before a game has started (the top strip's buttons wait for the countdown).
    s.image("choiceBack", "selectLevel", "button_back", pos=(-240, 150), size=(48, 48), touch=True, name="ChoiceBack",
            components=[button_call("buttonCtrl", "Game2ButtonCtrl", "DirectOnBack")])
    # The panel's two questions, said together as it opens.
    label("levelPrompt", "selectLevel", (0, 108), (500, 30), 20,
          components=scene_kit.voice("game02_prompt_select", playOnAwake=True))
    level_buttons, level_texts = [], []
    for i, balls_n in enumerate(LEVEL_BALLS):
        x = -170 + 170 * i
        level_buttons.append(s.image(f"level{i}", "selectLevel", sprite(f"level_{balls_n}_on"), pos=(x, 48), size=(132, 84),
                                     touch=True, name=f"Level_{i}",
                                     components=[button_call("levelCtrl", "LevelCtrl", "LevelChoice", i)]))
        # Only the chosen level's caption shows; level 0 is chosen when the scene opens.
        level_texts.append(label(f"levelText{i}", "selectLevel", (x, -6), (150, 26), 18, active=i == 0))
    label("modePrompt", "selectLevel", (0, -48), (500, 30), 20)
    for i in range(3):
        x = -180 + 180 * i
        s.image(f"mode{i}", "selectLevel", sprite("mode"), pos=(x, -112), size=(172, 62), touch=True, name=f"Mode_{i}",
                components=[button_call("levelCtrl", "LevelCtrl", "ModeChoice", i)])
        label(f"modeLabel{i}", f"mode{i}", (0, 2), (156, 50), 18)

    s.image("pausePlane", c, sprite("panel"), pos=(0, 0), size=(460, 260), name="PausePlane", active=False)
    pause_home = label("pauseHome", "pausePlane", (0, 45), (400, 80), 26, active=False,
                       components=scene_kit.voice("game02_prompt_10", playOnAwake=True))
    pause_back = label("pauseBack", "pausePlane", (0, 45), (400, 80), 26, active=False,
                       components=scene_kit.voice("game02_prompt_11", playOnAwake=True))
    for id, x, op in [("yes", -95, "PauseYes"), ("no", 95, "PauseNo")]:
        s.image(f"{id}Button", "pausePlane", sprite("mode"), pos=(x, -62), size=(150, 58), touch=True,
                name=f"{id.capitalize()}Button", components=[button_call("buttonCtrl", "Game2ButtonCtrl", op)])
        label(f"{id}Label", f"{id}Button", (0, 2), (136, 46), 22)

    # The confetti falls behind the result panel, so the score stays easy to read.
    s.image("victory", c, sprite("confetti"), pos=(0, 0), size=(800, 450), name="VictoryEffect", active=False)
    s.image("resultEffect", c, sprite("glow"), pos=(0, 10), size=(440, 440), name="ResultEffect", active=False)
    s.image("resultPlane", c, sprite("panel"), pos=(0, 0), size=(470, 340), name="ResultPlane", active=False)
    caption = label("resultCaption", "resultPlane", (0, 118), (380, 44), 30, colour=(0.85, 0.4, 0.1, 1))
    s.objects[-1]["components"].append(animation("ResultTitle", "game02_result_title", playAutomatically=False))
    score = s.text("score", "resultPlane", "00", (0, 48), (300, 84), 64, FONT_HANGUL, colour=(0.9, 0.45, 0.1, 1),
                   name="Score")
    result_buttons = []
    for i, balls_n in enumerate(LEVEL_BALLS):
        result_buttons.append(s.image(f"resultLevel{i}", "resultPlane", sprite(f"level_{balls_n}_on"), pos=(-130 + 130 * i, -45),
                                      size=(110, 70), touch=True, name=f"ResultLevel_{i}",
                                      components=[button_call("levelCtrl", "LevelCtrl", "ResultLevelChoice", i)]))
    result_buttons.append(s.image("replay", "resultPlane", sprite("replay"), pos=(-55, -125), size=(64, 64), touch=True,
                                  name="ReplayButton", components=[button_call("levelCtrl", "LevelCtrl", "ResultMoceChoice")]))
    result_buttons.append(s.image("resultHome", "resultPlane", "button_home", pos=(55, -125), size=(64, 64), touch=True,
                                  name="ResultHomeButton",
                                  components=[button_call("buttonCtrl", "Game2ButtonCtrl", "DirectOnHome")]))
    s.add("starParent", c, [scene_kit.rect((0, 48), (10, 10))], name="StarParent")

    s.overlay(c)

    # The world boxes behind the zones, after the canvas so their rects exist when they fit.
    for id, rect, tag in [("dangerZone", "dangerRect", "Game2DangerPoint"), ("limitZone", "limitRect", "Game2limitPoint")]:
        s.add(id, None, [{"type": "BoxCollider"}, {"type": "FitToUiRect", "targetRect": rect, "viewCamera": "camera"}],
              name=id[0].upper() + id[1:], tag=tag)

    s.add("zodoCtrl", None, [{"type": "ZodoActionCtrl", "Zodo_obj": "zodo", "ZodoAni": "zodo", "WaterEffect": "water"}],
          name="ZodoCtrl")
    s.add("monCtrl", None, [{"type": "MonsterActionCtrl", "Mon_obj": "monster", "MonAni": "monster", "GameCtrl": "gameCtrl"}],
          name="MonsterCtrl")
    s.add("levelCtrl", None, [{"type": "LevelCtrl", "GameCtrl": "gameCtrl", "LevelBackground": level_buttons,
                               "LevelSprite": [sprite(f"level_{n}{on}") for n in LEVEL_BALLS for on in ("", "_on")],
                               "LevelText": level_texts}], name="LevelCtrl")
    text_ids = [row[0] for row in TEXTS]
    positions = [[labels[t][0], labels[t][1], 0] for t in text_ids]
    s.add("buttonCtrl", None, [{"type": "Game2ButtonCtrl", "GameCtrl": "gameCtrl", "PauseBtn": "pauseButton",
                                "PlayBtn": "playButton", "SoundBend": list(sounds.values()),
                                "PauseText": [pause_home, pause_back], "TMtext": text_ids,
                                "TMPosition": positions, "En_TMPosition": positions, "Vit_TMPosition": positions}],
          name="ButtonCtrl")
    s.add("gameCtrl", None, [{
        "type": "GameCtrl_02", "Fire": balls, "TextList": words, "TMPBend": words, "TMPFireScoreBend": points,
        "TMPComboBend": combos, "TmpMaterial": list(WORD_INK), "FireBless": "breath", "filename": "game02_questions",
        "EntireStageNum": QUESTIONS_PER_LEVEL, "ShowAnswer": answer, "ModeTotalNum": [len(w) for w in WORDS],
        "ModeString": MODE_COLUMNS, "FontSizeUp": 4, "Pos2": places[2], "Pos3": places[3], "Pos5": places[5],
        "StepTMP": step, "ResultBackGround": "dim", "ResultPlane": "resultPlane", "ResultText": score,
        "ResultTextObj": caption, "ResultEffect": "resultEffect", "ButtonCtrl": "buttonCtrl",
        "ScoreBarSprite": [sprite(n) for n in ("bar_first", "bar_mid", "bar_last", "miss_0", "miss_1", "miss_2")],
        "TopScoreObject": top, "BottomScoreObject": bottom, "PausePlane": "pausePlane",
        "ScoreUp1": 10, "ScoreUp2": 7, "ScoreUp3": 5, "ZodoCtrl": "zodoCtrl", "MonCtrl": "monCtrl",
        "LimitCtrl": "limitPoint", "SelectLevel": "selectLevel", "QuestionSound": "questionSound",
        "EffectSound": "effectSound", "EffectSound2": "effectSound2", "BGMSound": "bgmSound", "storageObject": "store",
        "Count": "count", "CountImage": [sprite(f"count_{n}") for n in (3, 2, 1)], "ArrowSpeed": 6,
        "BressSpriteNum": 8, "BressStartSpriteNum": 0, "EventStartDelay": 1, "FireStartDelay": 0.2,
        "VictoryEffect": "victory", "ResultButton": result_buttons, "Shadow": ["shadowMon", "shadowZodo"],
        "StarPrefab": "Game02_Stars", "StarParent": "starParent", "LevelManager": "levelCtrl", "MCam": "camera"}],
        name="GameCtrl", tag="MainControl")
    scene_kit.write_json(CONTENT / "scenes" / "Game_02.json", s.objects)


def stars_template():
    s = scene_kit.Scene()
    root = s.add("stars", None, [scene_kit.rect((0, 0), (10, 10))], name="Stars")
    stars = []
    for i in range(STARS):
        # Out to a ring about the score, then up and away past the top of the screen, a tall one too.
        x = [-190, -120, -50, 50, 120, 190, -150, 150][i]
        y = [40, 90, 115, 115, 90, 40, -20, -20][i]
        s.add(f"path{i + 1}", root, [{"type": "TweenPath", "pathName": f"test{i + 1}", "nodes": [[x, y, 0]]}],
              name=f"Path_test{i + 1}")
        stars.append(s.image(f"star{i}", root, sprite("star"), pos=(0, 0), size=(40, 40), touch=True, name=f"Star_{i}",
                             active=False,
                             components=[{"type": "AudioSource", "clip": "chime"},
                                         {"type": "TweenPath", "pathName": f"exit{i + 1}",
                                          "nodes": [[x * 1.6, 1100, 0]]},
                                         button_call(root, "StarEffectCtrl", "StarClick", i),
                                         {"type": "Animator", "controller": "game02_star", "enabled": False}]))
    s.objects[0]["components"].append({"type": "StarEffectCtrl", "StarBend": stars, "StarImage": stars})
    scene_kit.write_json(CONTENT / "templates" / "Game02_Stars.json", s.objects)


if __name__ == "__main__":
    scene_kit.write_text(CONTENT / "tables" / "game02_questions.csv", question_table())
    scene_kit.write_text(CONTENT / "tables" / "game02_text.csv", text_table())
    figure_clips()
    animators()
    stars_template()
    game_scene()
