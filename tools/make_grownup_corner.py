#!/usr/bin/python3
"""Writes the grown-ups' corner ("GrownUpCorner") and the goodbye at the end of the day's play time
("PlayTimeOver") into content/scenes, their text table content/tables/grownup_corner.csv and their
layout scripts tests/layout/GrownUpCorner.script and PlayTimeOver.script.

The corner opens on its grown-up check (GrownUpGate: a multiplication answered on a keypad); once it
is answered, the progress page (the 40 letters coloured by how often each was traced, the games'
best scores, the answers most often missed, a week of play time) and the settings page (language,
music and voice volume, daily play time) show, with a button to the child's pictures
("MyPicturesManage"). GrownUpCorner fills every text from the table and the saved progress.

Layout in the units of scene_kit's 800 x 450 box. Pictures: tools/make_corner_art.py and the menu's.
Run after changing a layout or a text:  tools/make_grownup_corner.py, then tools/make_voices.py.
"""
from pathlib import Path

import scene_kit

ROOT = Path(__file__).resolve().parent.parent
CONTENT = ROOT / "content"
FONT_HANGUL, FONT_VIETNAMESE = scene_kit.FONT_HANGUL, scene_kit.FONT_VIETNAMESE
NATION_FONT = [FONT_HANGUL, FONT_HANGUL, FONT_VIETNAMESE]
INK = (0.27, 0.27, 0.35, 1)
TABLE = "grownup_corner"

# (Korean, English, Vietnamese), row r of the table is TEXTS[r]. "{0}" and "{1}" are filled in by
# GrownUpCorner; the week's days start on Sunday.
TEXTS = [
    ("어른을 위한 공간", "For Grown-ups", "Góc dành cho bố mẹ"),                                   # 0 title
    ("어른이 답을 눌러 주세요", "Grown-ups: type the answer", "Bố mẹ hãy nhập đáp án"),          # 1 gate
    ("배운 것", "Progress", "Tiến bộ"),                                                           # 2 tab
    ("설정", "Settings", "Cài đặt"),                                                              # 3 tab
    ("그림 모음", "Pictures", "Tranh của bé"),                                                    # 4 tab
    ("따라 쓴 글자", "Letters traced", "Chữ bé đã tập viết"),                                     # 5
    ("놀이 최고 점수", "Best scores", "Điểm cao nhất"),                                           # 6
    ("자주 틀린 답", "Often mixed up", "Bé hay nhầm"),                                            # 7
    ("이번 주 놀이 시간(분)", "Play time this week (minutes)", "Thời gian chơi tuần này (phút)"),                      # 8
    ("언어", "Language", "Ngôn ngữ"),                                                             # 9
    ("기기 설정", "Device", "Theo máy"),                                                          # 10
    ("음악", "Music", "Nhạc"),                                                                    # 11
    ("목소리", "Voice", "Giọng nói"),                                                             # 12
    ("하루 놀이 시간", "Daily play time", "Giờ chơi mỗi ngày"),                             # 13
    ("제한 없음", "No limit", "Không giới hạn"),                                                  # 14
    ("{0}분", "{0} min", "{0} phút"),                                                             # 15
    ("물고기 밥 주기", "Feed the Fish", "Cho cá ăn"),                                             # 16
    ("불덩이 낱말 놀이", "Fireball Words", "Quả cầu lửa"),                                        # 17
    ("비눗방울 터뜨리기", "Bubble Pop", "Chọc bong bóng"),                                        # 18
    ("{0}번 · 최고 {1}", "{0}× · best {1}", "{0} lần · cao nhất {1}"),                             # 19
    ("아직 안 했어요", "Not played yet", "Chưa chơi"),                                            # 20
    ("{0}번", "{0}×", "{0} lần"),                                                                 # 21
    ("아직 없어요", "Nothing yet", "Chưa có"),                                                    # 22
    ("일,월,화,수,목,금,토", "Sun,Mon,Tue,Wed,Thu,Fri,Sat", "CN,T2,T3,T4,T5,T6,T7"),             # 23 days
    ("많이 쓴 글자일수록 진해요", "The darker, the more often traced", "Chữ càng đậm, bé viết càng nhiều"),  # 24
]
GOODBYE = ("오늘은 여기까지! 내일 또 만나요.", "That's all for today. See you tomorrow!",
           "Hôm nay chơi đến đây thôi. Hẹn gặp lại bé ngày mai nhé!")
TEXTS.append(GOODBYE)  # 25
GOODBYE_ROW = len(TEXTS) - 1
GAME_ROWS = (16, 17, 18)
# Each language by its own name, in its own font.
LANGUAGE_NAMES = [("한국어", FONT_HANGUL), ("English", FONT_VIETNAMESE), ("Tiếng Việt", FONT_VIETNAMESE)]
BOARD_COLUMNS, CELL, CELL_GAP = 8, 36, 40
MISSES, DAYS, BAR_HEIGHT = 5, 7, 58
VOLUME_STEPS = 4


def table():
    def cell(t):
        return '"' + t.replace('"', '""') + '"' if any(ch in t for ch in ',"\n') else t
    lines = ["corner_korean,corner_english,corner_vitnam"] + [",".join(cell(t) for t in row) for row in TEXTS]
    return "\n".join(lines) + "\n"


class Scene(scene_kit.Scene):
    def base(self):
        self.add("events", None, [{"type": "EventSystem"}], name="EventSystem")
        self.add("localize", None, [{"type": "MainLocalizeControl", "filename": TABLE, "SceneName": "corner",
                                     "NationFont": NATION_FONT}], name="LocalizeControl", tag="LocalizeControl")
        c = self.canvas()
        self.add("fit", None, [{"type": "ScreenFitControl"}], name="ScreenFit")
        self.image("background", c, "menu_bg_5", name="Background")
        return c

    def overlay(self, parent):
        self.add("loading", parent, [{"type": "LoadingCtrl", "objsLoading": ["loadingPanel"], "viewTime_LoadingAni": 1}],
                 name="Loading", tag="Loading")
        self.image("loadingPanel", "loading", "loading_panel", name="LoadingPanel")

    def label(self, id, parent, row, pos, size, font_size, labels, **extra):
        self.text(id, parent, TEXTS[row][0], pos, size, font_size, FONT_HANGUL, INK, name=id, **extra)
        labels.append((id, row))
        return id

    def button(self, id, parent, sprite, pos, size, op, arg=None, component="GrownUpCorner", target="corner", **extra):
        call = {"target": target, "component": component, "op": op} if target else {"component": component, "op": op}
        if arg is not None:
            call["arg"] = arg
        return self.image(id, parent, sprite, pos=pos, size=size, touch=True, name=id,
                          components=[{"type": "Button", "onClick": [call]}], **extra)

    def write(self, name):
        scene_kit.write_json(CONTENT / "scenes" / f"{name}.json", self.objects)


def panel(s, id, parent, active=False):
    return s.add(id, parent, [{"type": "UiRect", "size": scene_kit.REFERENCE}], name=id, active=active)


def gate(s, c, labels):
    g = panel(s, "PageGate", c, active=True)
    s.label("GatePrompt", g, 1, (0, 122), (460, 34), 22, labels)
    s.text("GateQuestion", g, "7 × 8 = ?", (0, 80), (300, 48), 38, FONT_VIETNAMESE, INK, name="GateQuestion",
           components=[{"type": "ScaleObject"}])
    s.image("GateEntryPlate", g, "corner_plate", pos=(0, 34), size=(150, 46), name="GateEntryPlate")
    s.text("GateEntry", "GateEntryPlate", "", (0, 0), (140, 40), 32, FONT_VIETNAMESE, INK, name="GateEntry")
    keys = [1, 2, 3, 4, 5, 6, 7, 8, 9, "erase", 0, "enter"]
    for k, key in enumerate(keys):
        pos = (-80 + (k % 3) * 80, -18 - (k // 3) * 52)
        if key == "erase":
            s.button("KeyErase", g, "corner_erase", pos, (48, 48), "Erase", component="GrownUpGate")
        elif key == "enter":
            s.button("KeyEnter", g, "menu_btn_yes", pos, (48, 48), "Enter", component="GrownUpGate")
        else:
            b = s.button(f"Key{key}", g, "kidslock_answer", pos, (68, 46), "Key", key, component="GrownUpGate")
            s.text(f"Key{key}Text", b, str(key), (0, 0), (60, 40), 28, FONT_VIETNAMESE, (1, 1, 1, 1), name=f"Key{key}Text")
    return g


def progress(s, c, labels):
    p = panel(s, "PageProgress", c)
    # The letter board, left.
    s.label("LettersHeading", p, 5, (-200, 92), (330, 30), 20, labels)
    cells = []
    for i in range(40):
        col, row = i % BOARD_COLUMNS, i // BOARD_COLUMNS
        pos = (-200 + (col - (BOARD_COLUMNS - 1) / 2) * CELL_GAP, 56 - row * CELL_GAP)
        cells.append(s.image(f"Letter{i:02}", p, "white", pos=pos, size=(CELL, CELL), color=[0.92, 0.92, 0.95, 1],
                             name=f"Letter{i:02}"))
        s.text(f"Letter{i:02}Text", cells[-1], "ㄱ", (0, 0), (CELL - 4, CELL - 4), 22, FONT_HANGUL, INK,
               name=f"Letter{i:02}Text")
    s.label("LettersLegend", p, 24, (-200, -150), (330, 26), 14, labels)
    # The games, right top.
    s.label("GamesHeading", p, 6, (200, 92), (330, 30), 20, labels)
    games = [s.text(f"Game{g}", p, "", (200, 64 - g * 27), (360, 25), 15, FONT_HANGUL, INK, name=f"Game{g}")
             for g in range(3)]
    # The answers most often missed.
    s.label("MissesHeading", p, 7, (200, -26), (330, 26), 18, labels)
    misses, counts = [], []
    for m in range(MISSES):
        x = 200 + (m - (MISSES - 1) / 2) * 70
        misses.append(s.text(f"Miss{m}", p, "", (x, -54), (66, 26), 20, FONT_HANGUL, INK, name=f"Miss{m}"))
        counts.append(s.text(f"Miss{m}Count", p, "", (x, -78), (66, 18), 13, FONT_HANGUL, INK, name=f"Miss{m}Count"))
    none = s.label("MissNone", p, 22, (200, -60), (330, 26), 18, labels)
    # A week of play time, bottom.
    s.label("WeekHeading", p, 8, (-200, -180), (330, 26), 16, labels)
    bars, days, minutes = [], [], []
    for d in range(DAYS):
        x = 200 + (d - (DAYS - 1) / 2) * 48
        bars.append(s.add(f"Bar{d}", p, [{"type": "UiRect", "anchoredPosition": [x, -180, 0], "size": [30, 2],
                                           "pivot": [0.5, 0]},
                                          {"type": "UiImage", "sprite": "white", "color": [0.45, 0.7, 0.95, 1]}],
                          name=f"Bar{d}"))
        minutes.append(s.text(f"Bar{d}Minutes", p, "", (x, -108), (46, 18), 13, FONT_HANGUL, INK, name=f"Bar{d}Minutes"))
        days.append(s.text(f"Day{d}", p, "", (x, -198), (46, 20), 13, FONT_HANGUL, INK, name=f"Day{d}"))
    return p, {"letterCells": cells, "gameTexts": games, "missTexts": misses, "missCounts": counts, "missNone": none,
               "dayBars": bars, "dayTexts": days, "dayMinutes": minutes}


def settings(s, c, labels):
    p = panel(s, "PageSettings", c)
    s.label("LanguageHeading", p, 9, (-250, 92), (200, 30), 20, labels)
    languages = []
    for i in range(4):
        b = s.button(f"Language{i}", p, "white", (-270 + i * 180, 52), (164, 46), "SetLanguage", i,
                     color=[0.85, 0.9, 1, 1])
        languages.append(b)
        if i == 0:
            s.label("Language0Text", b, 10, (0, 0), (156, 40), 20, labels)
        else:
            name, font = LANGUAGE_NAMES[i - 1]
            s.text(f"Language{i}Text", b, name, (0, 0), (156, 40), 20, font, INK, name=f"Language{i}Text")
    rows = {}
    for key, row, y in [("music", 11, -16), ("voice", 12, -76)]:
        s.label(f"{key.capitalize()}Label", p, row, (-258, y), (236, 40), 20, labels)
        s.button(f"{key.capitalize()}Down", p, "corner_minus", (-80, y), (48, 48), f"{key.capitalize()}Down")
        segments = [s.image(f"{key.capitalize()}Step{k}", p, "white", pos=(-20 + k * 46, y), size=(40, 22),
                            color=[0.8, 0.8, 0.85, 1], name=f"{key.capitalize()}Step{k}") for k in range(VOLUME_STEPS)]
        s.button(f"{key.capitalize()}Up", p, "corner_plus", (200, y), (48, 48), f"{key.capitalize()}Up")
        value = s.text(f"{key.capitalize()}Value", p, "100%", (290, y), (90, 30), 20, FONT_VIETNAMESE, INK,
                       name=f"{key.capitalize()}Value")
        rows[key] = (segments, value)
    s.label("LimitLabel", p, 13, (-258, -136), (236, 40), 20, labels)
    s.button("LimitDown", p, "corner_minus", (-80, -136), (48, 48), "LimitDown")
    limit = s.text("LimitValue", p, "", (60, -136), (220, 34), 20, FONT_HANGUL, INK, name="LimitValue")
    s.button("LimitUp", p, "corner_plus", (200, -136), (48, 48), "LimitUp")
    return p, {"languageButtons": languages, "musicSteps": rows["music"][0], "musicValue": rows["music"][1],
               "voiceSteps": rows["voice"][0], "voiceValue": rows["voice"][1], "limitValue": limit}


def corner():
    s = Scene()
    c = s.base()
    s.add("sounds", None, name="Sounds")
    s.add("sndClick", "sounds", [{"type": "AudioSource", "clip": "click"}], name="sndClick")
    s.add("sndRefuse", "sounds", [{"type": "AudioSource", "clip": "refuse"}], name="sndRefuse")
    labels = []
    s.label("Title", c, 0, (0, 186), (360, 40), 26, labels)
    s.button("BackButton", c, "button_back", (-350, 175), (66, 66), "GoBack", component="PlayerPrefsDataControl",
             target=None)
    tabs = s.add("Tabs", c, [{"type": "UiRect", "size": scene_kit.REFERENCE}], name="Tabs", active=False)
    tab_buttons = []
    for i, (row, op, arg) in enumerate([(2, "ShowPage", 1), (3, "ShowPage", 2), (4, "OpenPictures", None)]):
        b = s.button(f"Tab{i}", tabs, "white", (-170 + i * 170, 140), (150, 46), op, arg, color=[0.85, 0.9, 1, 1])
        s.label(f"Tab{i}Text", b, row, (0, 0), (144, 34), 20, labels)
        tab_buttons.append(b)
    gate_page = gate(s, c, labels)
    progress_page, progress_fields = progress(s, c, labels)
    settings_page, settings_fields = settings(s, c, labels)
    s.overlay(c)
    s.add("corner", None, [
        {"type": "GrownUpGate", "textQuestion": "GateQuestion", "textEntry": "GateEntry", "sndKey": "sndClick",
         "sndWrong": "sndRefuse"},
        dict({"type": "GrownUpCorner", "pages": [gate_page, progress_page, settings_page], "tabs": tabs,
              "tabButtons": tab_buttons, "labels": [i for i, _ in labels], "labelRows": [r for _, r in labels],
              "gameRows": list(GAME_ROWS), "sndClick": "sndClick", "localize": "localize", "barHeight": BAR_HEIGHT},
             **progress_fields, **settings_fields)], name="GrownUpCorner")
    s.write("GrownUpCorner")


def goodbye():
    s = Scene()
    c = s.base()
    s.text("Goodbye", c, GOODBYE[0], (0, 20), (560, 120), 34, FONT_HANGUL, INK, name="Goodbye",
           components=[{"type": "LocalizedText", "row": GOODBYE_ROW}])
    s.add("voice", c, scene_kit.voice("corner_goodbye", playOnAwake=True), name="GoodbyeVoice")
    # Only a grown-up goes on from here, through the corner's check.
    s.image("GrownUps", c, "menu_btn_grownups", pos=(350, 180), size=(52, 52), touch=True, name="GrownUps",
            components=[{"type": "Button", "onClick": [{"component": "PlayerPrefsDataControl", "op": "OpenCorner"}]}])
    s.overlay(c)
    s.write("PlayTimeOver")


LAYOUT_CORNER = """# The grown-ups' corner: its check, then (answered) the progress and settings pages.
scene GrownUpCorner
run 1
expect-layout
screenshot gate
call GrownUpCorner.Unlock
run 1
expect-layout
screenshot progress
call GrownUpCorner.ShowPage 2
run 1
expect-layout
screenshot settings
"""
LAYOUT_GOODBYE = """# The goodbye at the end of the day's play time.
scene PlayTimeOver
run 2
expect-layout
screenshot 0
"""


if __name__ == "__main__":
    scene_kit.write_text(CONTENT / "tables" / f"{TABLE}.csv", table())
    corner()
    goodbye()
    scene_kit.write_text(ROOT / "tests" / "layout" / "GrownUpCorner.script", LAYOUT_CORNER)
    scene_kit.write_text(ROOT / "tests" / "layout" / "PlayTimeOver.script", LAYOUT_GOODBYE)
