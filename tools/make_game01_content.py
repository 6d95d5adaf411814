#!/usr/bin/python3
"""Writes Game 1 (the letter-feeding fish, scene "Game_01") into content/: the scene, its letter table
content/tables/game01_letters.csv, its texts content/tables/game01.csv (table scene name "game01"), the
animator controllers of the fish, the pops, the stars and the combo caption, and the runner script
tests/scripts/game01_timeouts.script (ten questions left to run out, ending at score 0).

The scene, on a canvas of 800 x 450 matched on height (centre (0, 0)): the pond with its play area where
the letter tiles drift between four walls, the fish under it (the drop zone), the top bar (back, clock
with its jumping hand and the seconds left, grape meter, question number, score, pause, home), the level
window (three stage kinds, normal and hard), the ready countdown, the result window (score count-up,
stars, mode pills, replay) and the leave panel. The tiles, walls, pops and heart live in GamePanel, whose
local units are those the game's rules are written in (a released tile stays when its centre is within
x -478..479, y -36.6..126); the panel is drawn at 0.68 of them. Pictures come from
tools/make_game01_art.py, sounds from tools/make_voices.py.  Run:  tools/make_game01_content.py
"""
import csv
import io
from pathlib import Path

import game01_animations
import scene_kit
from anim_kit import write_animator
from scene_kit import FONT_HANGUL, FONT_VIETNAMESE, fill, rect
from voice_lines import VOICE_LINES

ROOT = Path(__file__).resolve().parent.parent
CONTENT = ROOT / "content"
SCRIPTS = ROOT / "tests" / "scripts"
REFERENCE = scene_kit.REFERENCE
INK = [0.2, 0.23, 0.38, 1]

CONSONANTS = "ㄱㄴㄷㄹㅁㅂㅅㅇㅈㅊㅋㅌㅍㅎ"
VOWELS = "ㅏㅑㅓㅕㅗㅛㅜㅠㅡㅣ"
SYLLABLES = "가나다라마바사아자차카타파하"
CONSONANT_VOICES = ["giyeok", "nieun", "digeut", "rieul", "mieum", "bieup", "siot", "ieung", "jieut", "chieut",
                    "kieuk", "tieut", "pieup", "hieut"]
VOWEL_VOICES = ["a", "ya", "eo", "yeo", "o", "yo", "u", "yu", "eu", "i"]

# The localised texts, in the order of GameManager.TMtext: Korean, English, Vietnamese.
TEXTS = [
    ("처음 화면으로 갈까요?", "Go to the home screen?", "Về màn hình chính nhé?"),
    ("놀이 고르기로 돌아갈까요?", "Go back to the games?", "Quay lại chọn trò chơi nhé?"),
    ("보통으로 했어요", "You played Normal", "Con đã chơi mức Thường"),
    ("어려움으로 했어요", "You played Hard", "Con đã chơi mức Khó"),
    ("보통", "Normal", "Thường"),
    ("어려움", "Hard", "Khó"),
    ("자음", "Consonants", "Phụ âm"),
    ("모음", "Vowels", "Nguyên âm"),
    ("가 나 다", "Syllables", "Âm tiết"),
    ("네", "Yes", "Có"),
    ("아니요", "No", "Không"),
    ("점수", "Score", "Điểm"),
    ("들리는 글자를 물고기에게 주세요", "Feed the fish the letter you hear", "Cho cá ăn chữ con nghe thấy"),
    ("보통", "Normal", "Thường"),
    ("어려움", "Hard", "Khó"),
]

# GamePanel: its local units are the rules' units, drawn at PANEL_SCALE on the canvas.
PANEL_POS, PANEL_SCALE = (0, 25), 0.68
TILE_RADIUS = 60
AREA = (-478, 479, -36.6, 126)
HOME = [(-380, 45), (-190, 45), (0, 45), (190, 45), (380, 45)]
HEART_POS = [(-300, 100), (-150, -10), (0, 100), (150, -10), (300, 100)]
FISH_POS, FISH_SIZE = (0, -140), (240, 180)
TOP = 192
# The result stars sit in an arc on the window's top edge, clear of the score.
RESULT_STARS = [(-110, 176), (0, 190), (110, 176)]

# TouchAudio, by clip number.
CLIPS = ["game01_tap", "game01_pop", "game01_back", "game01_pick", "click", "game01_result_0", "game01_result_1",
         "game01_result_2", "game01_result_3", "game01_eat", "game01_points_0", "game01_points_1", "game01_angry_0",
         "game01_angry_1", "game01_open_0", "game01_open_1", "game01_giggle_0", "game01_giggle_1", "game01_count",
         "game01_stars", "game01_right", "game01_wrong", "game01_result_4", "game01_result_5"]


def localized_voices():
    """The English and Vietnamese clips of the praise voices, after the clips the game plays by index:
    the sound player picks them by language."""
    return [f"{name}{sfx}" for name in CLIPS if name in VOICE_LINES for sfx in ("_en", "_vi")]


FISH_PARAMETERS = ["Eat", "NoAnswer", "TimeOver", "Fish_Touch", "Angry", "Spraddle"]


class Scene(scene_kit.Scene):
    def text(self, id, parent, text, pos, size, font_size, colour=INK, **extra):
        return super().text(id, parent, text, pos, size, font_size, FONT_HANGUL, colour, **extra)

    def button(self, id, parent, sprite, pos, size, op, arg=None, **extra):
        call = {"target": "game", "component": "GameManager", "op": op}
        if arg is not None:
            call["arg"] = arg
        return self.image(id, parent, sprite, pos, size, touch=True, components=[{"type": "Button", "onClick": [call]}],
                          **extra)


def write(path, text):
    scene_kit.write_text(path, text)


def letter_table():
    out = io.StringIO()
    w = csv.writer(out, lineterminator="\n")
    w.writerow(["consonant", "vowel", "consonant_vowel"])
    for i in range(len(CONSONANTS)):
        w.writerow([CONSONANTS[i], VOWELS[i] if i < len(VOWELS) else "", SYLLABLES[i]])
    write(CONTENT / "tables" / "game01_letters.csv", out.getvalue())


def text_table():
    out = io.StringIO()
    w = csv.writer(out, lineterminator="\n")
    w.writerow(["game01_korean", "game01_english", "game01_vitnam"])
    for row in TEXTS:
        w.writerow(row)
    write(CONTENT / "tables" / "game01.csv", out.getvalue())


def controller(name, parameters, states, defaultState):
    write_animator(name, {"parameters": parameters, "defaultState": defaultState, "states": states})


def animators():
    controller("game01_fish", **game01_animations.fish_controller())
    controller("game01_pop", **game01_animations.pop_controller())
    controller("game01_star", **game01_animations.star_controller())
    # The caption comes into view when it is shown; the drop zone parks it.
    controller("game01_combo", [{"name": "On", "type": "trigger"}], [
        {"name": "Idle", "length": 1, "loop": True, "transitions": [{"to": "Show", "conditions": [{"param": "On"}]}]},
        {"name": "Show", "length": 1.2, "transitions": [{"to": "Idle", "conditions": [{"param": "On"}]},
                                                        {"to": "Idle", "exitTime": 1}],
         "events": [{"time": 0, "op": "Show"}]}], "Idle")


def scene():
    s = Scene()
    s.add("events", None, [{"type": "EventSystem"}], name="EventSystem")
    s.add("localize", None, [{"type": "MainLocalizeControl", "filename": "game01", "SceneName": "game01",
                              "NationFont": [FONT_HANGUL, FONT_HANGUL, FONT_VIETNAMESE]}],
          name="LocalizeControl", tag="LocalizeControl")
    # The tiles float: no gravity in the pond.
    s.add("physics", None, [{"type": "Physics2DSettings", "gravity": [0, 0]}], name="Physics2D")
    c = s.canvas()
    s.add("fit", None, [{"type": "ScreenFitControl"}], name="ScreenFit")
    s.add("water", c, [fill(), {"type": "UiImage", "sprite": "white", "color": [0.16, 0.47, 0.7, 1],
                                "raycastTarget": False}], name="Water")
    s.image("bg", c, "game01_bg", size=(1200, 450), name="Background")
    drops = [s.image(f"drop{i}", c, "game01_bubble", pos=p, size=(d, d), name=f"Waterdrop_{i}", active=False)
             for i, (p, d) in enumerate([((-340, 120), 26), ((330, 80), 34), ((-300, -120), 22), ((310, -150), 30)])]

    # The pond where the tiles drift: walls just outside the area a tile's centre may take.
    panel = s.add("panel", c, [rect(PANEL_POS, (1200, 450))], name="GamePanel",
                  scale=[PANEL_SCALE, PANEL_SCALE, 1])
    l, r, b, t = AREA
    rad = TILE_RADIUS
    for id, tag, pos, size in [("wallUp", "Up_Wall", (0, t + rad + 25), (1400, 50)),
                               ("wallDown", "Down_Wall", (0, b - rad - 25), (1400, 50)),
                               ("wallLeft", "Left_Wall", (l - rad - 25, 45), (50, 600)),
                               ("wallRight", "Right_Wall", (r + rad + 25, 45), (50, 600))]:
        s.add(id, panel, [rect(pos, size), {"type": "BoxCollider2D", "size": list(size)}], name=id[0].upper() + id[1:],
              tag=tag)
    # Where the fish's head reaches into the pond: tiles bump it with a little blub.
    s.add("fishBody", panel, [rect((0, -150), (160, 160)), {"type": "CircleCollider2D", "radius": 80}],
          name="FishBody", tag="Target_Obj")
    tiles = []
    for i in range(5):
        tiles.append(s.add(f"tile{i}", panel, [
            rect(HOME[i], (2 * rad, 2 * rad)),
            {"type": "UiImage", "sprite": "game01_tile_c_00", "raycastTarget": True},
            {"type": "CanvasGroup"},
            {"type": "Rigidbody2D", "mass": 1, "linearDrag": 0.6, "gravityScale": 0, "freezeRotation": True},
            {"type": "CircleCollider2D", "radius": rad, "bounciness": 0.6, "friction": 0},
            {"type": "AudioSource", "clip": "game01_blub", "volume": 0.6},
            {"type": "objMove", "GManager": "game", "Fish": "fish", "TouchObj_DropZone": "fish",
             "Sound_Manager": "sound", "Sound": f"tile{i}", "index": i}], name=f"Tile_{i}", active=False))
    pops = [s.add(f"pop{i}", panel, [rect((2000, 0), (150, 150)),
                                     {"type": "UiImage", "sprite": "game01_pop", "raycastTarget": False},
                                     {"type": "Animator", "controller": "game01_pop"},
                                     game01_animations.pop_particles()], name=f"Pung_{i}")
            for i in range(5)]
    s.image("heart", panel, "game01_heart", pos=HEART_POS[0], size=(110, 110), touch=True, name="Heart", active=False,
            components=[{"type": "Button", "onClick": [{"target": "game", "component": "GameManager", "op": "HeartSkill"}]},
                        {"type": "Heart"}])
    s.add("combo", panel, [rect((2000, 0), (420, 90)), scene_kit.text_component("", 56, FONT_HANGUL, (1, 0.55, 0.1, 1)),
                           {"type": "Animator", "controller": "game01_combo"},
                           {"type": "ComboCaption", "shownAt": [0, 60]}], name="ComboText")

    # The fish: the drop zone and its reactions.
    # The fish: the drop zone stays still (a clear image catches the drop); its picture moves in it.
    s.image("fish", c, "white", pos=FISH_POS, size=FISH_SIZE, color=[1, 1, 1, 0], touch=True, name="Fish", components=[
        {"type": "Animator", "controller": "game01_fish"},
        {"type": "MonsterFish"},
        {"type": "TouchObj_Drop", "GameManager": "game", "Touch_Obj": tiles, "Obj_Postion": [list(p) for p in HOME],
         "Fish": "fish", "Sound_Manager": "sound", "Waterdrop_pung": pops, "pung_Ani": pops, "ComboText": "combo"}])
    s.image("fishPicture", "fish", "game01_fish_0", size=FISH_SIZE, name=game01_animations.BODY)

    # The top bar.
    s.image("clock", c, "game01_clock", pos=(-275, TOP), size=(64, 64), name="Clock")
    s.image("hand", "clock", "game01_hand", pos=(0, 0), size=(9, 27), name="Second_hand")
    s.objects[-1]["components"][0]["pivot"] = [0.5, 0.1]
    s.text("timeText", c, "9", (-222, TOP), (50, 50), 34, colour=INK, name="TimeText")
    s.image("grapes", c, "game01_grape_2", pos=(-130, TOP), size=(110, 55), name="GrapeMeter")
    # Side by side, their boxes apart: "1" right up to "/ 10".
    s.text("questionText", c, "1", (12, TOP), (50, 50), 34, colour=INK, name="QuestionCount")
    s.text("questionOf", c, "/ 10", (75, TOP), (70, 50), 26, colour=INK, name="QuestionOf")
    s.image("scoreStar", c, "game01_star", pos=(150, TOP), size=(44, 44), name="ScoreStar")
    s.text("scoreText", c, "0", (215, TOP), (100, 50), 34, colour=INK, name="ScoreText")
    s.button("pause", c, "game01_pause", (290, TOP), (60, 60), "Pause", name="PauseButton")

    tm = []  # ids of the localised texts, in table order

    def localised(id, parent, row, pos, size, font_size, colour=INK, **extra):
        s.text(id, parent, TEXTS[row][0], pos, size, font_size, colour, **extra)
        while len(tm) <= row:
            tm.append(None)
        tm[row] = id
        return id

    def dim(id, parent):
        # Catches every touch behind a window.
        s.add(id, parent, [fill(), {"type": "UiImage", "sprite": "white", "color": [0, 0, 0, 0.45], "raycastTarget": True}],
              name="Dim")

    # The level window.
    # The level window is Game01_Main's panel: a level button hands its level to the controller (with
    # the click every button of the game makes) and the panel puts itself away.
    lw = s.add("levelWindow", c, [fill(), {"type": "Game01_Main", "gamemanager": "game"}], name="Level_Window")
    dim("levelDim", lw)
    s.image("levelPanel", lw, "game01_panel", size=(640, 380), name="Panel")
    # Said each time the window opens, so a child who cannot read yet knows what to do.
    localised("title", lw, 12, (0, 140), (600, 50), 30, components=scene_kit.voice("game01_prompt_12", playOnAwake=True))
    for i in range(3):
        x = -180 + i * 180
        s.image(f"level{i}", lw, f"game01_level_{i}", (x, 45), (120, 120), touch=True, name=f"Level_{i}",
                components=[{"type": "Button", "onClick": [
                    {"target": "sound", "component": "SoundManager", "op": "PlaySound", "arg": 4},
                    {"target": "levelWindow", "component": "Game01_Main", "op": "Getbutton", "arg": i}]}])
        localised(f"levelCaption{i}", lw, 6 + i, (x, -35), (175, 40), 24)
    checks = []
    # The marks sit on the pills' left ends; in Vietnamese the game puts them at x -88 and 88 on the
    # same row, which here is over each pill's top edge, clear of its caption.
    for i in range(2):
        x = -125 + i * 250
        s.button(f"mode{i}", lw, "game01_mode_on", (x, -110), (190, 74), "difficulty", i, name=f"Mode_{i}")
        localised(f"modeCaption{i}", f"mode{i}", 4 + i, (0, 0), (180, 60), 28)
        checks.append(s.image(f"check{i}", lw, "game01_check", pos=(x - 95, -72), size=(44, 44), name=f"Check_{i}"))

    # The ready countdown.
    ready = s.add("ready", c, [fill()], name="Ready", active=False)
    s.image("readyCount", ready, "game01_ready_3", pos=(0, 40), size=(150, 150), name="Ready_Count")

    # The result window.
    rw = s.add("resultWindow", c, [fill()], name="Result_Window", active=False)
    dim("resultDim", rw)
    s.image("resultPanel", rw, "game01_panel", size=(640, 380), name="Panel")
    localised("scoreLabel", rw, 11, (0, 126), (300, 40), 28)
    # Under the label, their boxes apart.
    s.add("scoreObj", rw, [rect((0, 62), (300, 84))], name="Score_obj")
    s.text("resultScore", "scoreObj", "0", (0, 0), (300, 84), 80, colour=[0.95, 0.45, 0.15, 1], name="Result_Score")
    stars = [s.image(f"star{i}", rw, "game01_star", pos=(2000, 0), size=(60, 60), name=f"Star_{i}", active=False,
                     components=[{"type": "Animator", "controller": "game01_star"},
                                 game01_animations.star_particles()]) for i in range(3)]
    localised("playedNormal", rw, 2, (0, -5), (560, 44), 30)
    localised("playedHard", rw, 3, (0, -5), (560, 44), 30, active=False)
    result_checks = []
    for i in range(2):
        x = -110 + i * 220
        result_checks.append(s.button(f"resultMode{i}", rw, "game01_mode_on", (x, -75), (190, 74), "difficulty", i,
                                      name=f"ResultMode_{i}"))
        localised(f"resultModeCaption{i}", f"resultMode{i}", 13 + i, (0, 0), (180, 60), 28)
    s.button("replay", rw, "game01_replay", (0, -150), (80, 80), "ReStart", name="Replay")

    # Back and home stay above the level and result windows: a child can always leave.
    s.button("back", c, "button_back", (-360, TOP), (64, 64), "Quit", 2, name="BackButton")
    s.button("home", c, "button_home", (360, TOP), (64, 64), "Quit", 1, name="HomeButton")

    # The leave panel.
    qp = s.add("quitPanel", c, [fill()], name="Quit_Panel", active=False)
    dim("quitDim", qp)
    s.image("quitBox", qp, "game01_panel", size=(520, 260), name="Panel")
    s.text("quitText", qp, "", (0, 45), (480, 90), 30, name="Quit_Text")
    quit_voices = [s.add(f"quitVoice{k}", qp, scene_kit.voice(f"game01_prompt_{row:02}"), name=f"Quit_Voice_{k}")
                   for k, row in enumerate((0, 1))]
    # The two questions, kept as texts of their own: Quit_Text shows one of them.
    localised("quitHome", qp, 0, (0, 45), (480, 90), 30, active=False, name="Question_Home")
    localised("quitBack", qp, 1, (0, 45), (480, 90), 30, active=False, name="Question_Back")
    for i, (op, row) in enumerate([("Quit_Yes", 9), ("QuitPanel_Off", 10)]):
        x = -110 + i * 220
        s.button(f"quit{i}", qp, "game01_mode_on", (x, -60), (170, 70), op, name=["Yes", "No"][i])
        localised(f"quitCaption{i}", f"quit{i}", row, (0, 0), (160, 60), 28)

    # The loading overlay goes over everything.
    s.add("loading", c, [{"type": "LoadingCtrl", "objsLoading": ["loadingPanel"], "viewTime_LoadingAni": 1}],
          name="Loading", tag="Loading")
    s.add("loadingPanel", "loading", [fill(), {"type": "UiImage", "sprite": "loading_panel", "raycastTarget": True}],
          name="LoadingPanel")

    # Sound: the main source (on the sound player), the letter voices and the ticking.
    s.add("sound", None, [{"type": "AudioSource"}, {"type": "SoundManager", "GameManager": "game", "TouchAudio": CLIPS + localized_voices(),
                                                     "consonant_Sound": [f"letter_{v}" for v in CONSONANT_VOICES],
                                                     "vowel_Sound": [f"letter_{v}" for v in VOWEL_VOICES],
                                                     "consonant_vowel_Sound": [f"game01_syllable_{i:02}" for i in range(14)],
                                                     "Word_Sound": "wordSound", "TicToc_Sound": "ticToc"}],
          name="SoundManager")
    s.add("wordSound", None, [{"type": "AudioSource"}], name="WordSound")
    s.add("ticToc", None, [{"type": "AudioSource", "clip": "game01_tictoc"}], name="TicToc")

    # Every text box is wide enough for the longest of the three languages, so they keep their places.
    by_id = {o["id"]: o["components"][0].get("anchoredPosition") for o in s.objects if o.get("components")}
    positions = [by_id[id] for id in tm]
    s.add("game", None, [{
        "type": "GameManager", "Drop": "fish", "Sound_Manager": "sound", "Fish": "fish", "TouchObj": tiles,
        "TotalStageNum": 14, "EntireStageNum": 0, "filename": "game01_letters",
        "consonant": [""] * len(CONSONANTS), "vowel": [""] * len(VOWELS), "consonant_vowel": [""] * len(SYLLABLES),
        "EventSystem": "events", "Score_Text": "scoreText", "Score_obj": "scoreObj", "Time_Text": "timeText",
        "Question_Count_Text": "questionText",
        "consonant_Sprite": [f"game01_tile_c_{i:02}" for i in range(14)],
        "vowel_Sprite": [f"game01_tile_v_{i:02}" for i in range(10)],
        "consonant_vowel_Sprite": [f"game01_tile_s_{i:02}" for i in range(14)],
        "HardMode": False, "Result_Window": "resultWindow", "Result_Check": result_checks,
        "Result_Check_Image": ["game01_mode", "game01_mode_on", "game01_mode", "game01_mode_on"],
        "Result_Score": "resultScore", "Level_Window": "levelWindow", "Check_Image": checks, "Ready": "ready",
        "Ready_Count": "readyCount", "ReadyImage": ["game01_ready_3", "game01_ready_2", "game01_ready_1"],
        "Quit_Panel": "quitPanel", "Waterdrop": drops, "Second_hand": "hand",
        "PauseImage": ["game01_pause", "game01_play"], "PauseObj": "pause", "Star_eff": stars, "Star_Ani": stars,
        "S_effPos": [list(p) for p in RESULT_STARS], "HeartPos": [list(p) for p in HEART_POS], "Heart": "heart",
        "Heart_Grape": "grapes", "Grape_Image": [f"game01_grape_{k}" for k in range(4)], "Quit_Text": "quitText", "Quit_Sound": quit_voices,
        "LocalizeCtrl": "localize", "TMtext": tm, "En_TMPosition": positions, "Vit_TMPosition": positions,
        "SelectCheck": checks}], name="GameManager", tag="MainControl")
    scene_kit.write_json(CONTENT / "scenes" / "Game_01.json", s.objects,
                         comment="Written by tools/make_game01_content.py; do not edit.")


def timeouts_script():
    # Ready countdown 3.5 s, then per question 2.3 s of set-up, 8 s of clock (4 s when hungry) and 2 s of
    # judging before the next one.
    write(SCRIPTS / "game01_timeouts.script", """# Written by tools/make_game01_content.py; do not edit.
# Game 1 left alone: ten questions run out, the grapes empty and the clock runs twice as fast from the
# third question on, and the result window shows a score of 0 with the first praise voice.
seed 7
scene Game_01
run 0.5
call GameManager.Level 1
run 62
expect GameManager.Question_Count 7
expect GameManager.HeartCount 0
expect GameManager.HungryTime 2
run 40
expect GameManager.Question_Count 11
expect GameManager.isGameOver true
expect GameManager.Score 0
expect-log Sound :: SoundManager plays game01_result_0
expect-no-log Sound :: SoundManager plays game01_right
expect-progress plays Game_01 1
call GameManager.Quit 1
call GameManager.Quit_Yes
run 2
expect-scene Main
""")


def main():
    letter_table()
    text_table()
    animators()
    scene()
    timeouts_script()


if __name__ == "__main__":
    main()
