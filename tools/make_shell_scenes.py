#!/usr/bin/env python3
"""Writes the start-up scene ("Logo"), the menu scene ("Main") and the small activity scenes that stand
in until each activity is built, into content/scenes, plus content/build.json.

Also writes the menu's text table, content/tables/main_menu.csv (the colouring pictures' names come
from tools/make_coloring_content.py, where they are kept). Every scene carries the loading overlay (the object tagged "Loading"), through which every scene switch
goes. Run after changing a layout:  tools/make_shell_scenes.py
"""
import json
from pathlib import Path

import make_animations
import make_coloring_content
import make_kidslock
import pack_scenes
import scene_kit
from scene_kit import FONT_HANGUL, FONT_VIETNAMESE

CONTENT = Path(__file__).resolve().parent.parent / "content"
REFERENCE = scene_kit.REFERENCE

# The stand-ins' captions are rows of the menu's table (the activity's name there), so a name is
# written once. scene name: row of MENU_TEXTS
ACTIVITIES = {
}

# The first scene of the build comes first. The trace scenes are written by tools/make_trace_content.py,
# the colouring scene by tools/make_coloring_content.py, the final-consonant scene by
# tools/make_final_consonant_content.py, Game 1 by tools/make_game01_content.py, Game 2 by
# tools/make_game02_content.py, Game 3 by tools/make_game03_content.py, the syllables by
# tools/make_syllable_content.py.
BUILD_ORDER = ["Logo", "Main", "HangulTrace_00", "HangulTrace_01", "HangulTrace_02", "Game_01", "Game_02", "Game_03",
               "ColoringExercise", "Final_Consonant_00", "Syllable_00", "GrownUpCorner", "PlayTimeOver",
               "MyPictures", "MyPicturesManage"]


class Scene(scene_kit.Scene):
    def write(self, name):
        path = CONTENT / "scenes" / f"{name}.json"
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(json.dumps({"objects": scene_kit.fit_to_screen(self.objects)}, ensure_ascii=False, indent=1) + "\n",
                        encoding="utf-8")


def logo():
    s = Scene()
    c = s.canvas()
    s.add("fit", None, [{"type": "ScreenFitControl"}], name="ScreenFit")
    s.image("background", c, "logo_background", name="Background")
    s.image("title", c, "logo_title_vi", pos=(0, 104), size=(458, 117), name="Title",
            keep_aspect=True)
    s.add("trainSound", c, [{"type": "AudioSource", "clip": "chime"}], name="TrainSound")
    s.image("train", c, "logo_train", pos=(-542, -67), size=(267, 133), name="Train",
            components=[{"type": "AppearUIObject", "isActiveAwake": False, "axisType": "x",
                         "posArrival": [0, -67, 0], "gapMove": 10, "shakeGapRate": 0.1, "shakeCount": 1,
                         "sndAppear": "trainSound"}])
    s.image("fade", c, "white", color=[0, 0, 0, 0], name="FadeOut")
    s.add("voice", c, scene_kit.voice("logo_voice"), name="LogoVoice")
    s.add("logo", c, [{"type": "LogoControl", "objTrain": "train", "objTitle": "title", "sndZumzumHangul": "voice",
                       "scaleTitle": [1.15, 1.15, 1], "scaleTime_Title": 1, "maxCount_Title": 2,
                       "delayTime_Train": 1, "objFadeOut": "fade", "gapColorAlpha": 0.01,
                       "ChangeObj": ["title"], "KorSprite": ["logo_title_ko"], "EngSprite": ["logo_title_en"]}],
          name="LogoControl")
    s.overlay(c)
    make_animations.animate_logo(s.objects)
    s.write("Logo")


def stand_in(name, caption):
    # Until its activity lands, a scene says so in the child's language under the activity's name.
    s = Scene()
    s.add("events", None, [{"type": "EventSystem"}], name="EventSystem")
    s.add("localize", None, [{"type": "MainLocalizeControl", "filename": "main_menu", "SceneName": "main",
                              "NationFont": NATION_FONT}], name="LocalizeControl", tag="LocalizeControl")
    c = s.canvas()
    s.add("fit", None, [{"type": "ScreenFitControl"}], name="ScreenFit")
    s.image("background", c, "activity_panel", name="Background")
    for id, row, pos, size, font_size in [("caption", caption, (0, 40), (560, 80), 46),
                                          ("comingSoon", COMING_SOON, (0, -50), (560, 60), 30)]:
        # A name the Vietnamese table writes in Hangul keeps the Hangul font (the other languages use it
        # anyway).
        hangul = any(0xAC00 <= ord(ch) <= 0xD7A3 for ch in MENU_TEXTS[row][2])
        s.text(id, c, MENU_TEXTS[row][0], pos, size, font_size, FONT_HANGUL, name=id[0].upper() + id[1:],
               components=[dict({"type": "LocalizedText", "row": row}, **({"keepFont": True} if hangul else {}))])
    for id, sprite, x, op in [("back", "button_back", -350, "GoBack"), ("home", "button_home", 350, "GoHome")]:
        s.image(id, c, sprite, pos=(x, 175), size=(66, 66), touch=True, name=id.capitalize() + "Button",
                components=[{"type": "Button", "onClick": [{"component": "PlayerPrefsDataControl", "op": op}]}])
    if name in pack_scenes.PACKS:
        pack_scenes.add_scene_loader(s, name)
    s.overlay(c)
    s.write(name)


# The menu's labels in Korean, English and Vietnamese, in label order: row a of content/tables/main_menu.csv
# is label a. One word for one idea on every screen: "trace" for writing over a letter, "letters" for
# consonants and vowels together, the activity names as the sub-menus give them.
COMING_SOON = 17
MENU_TEXTS = [
    ("글자 따라 쓰기", "Trace Letters", "Tập viết chữ"),
    ("놀이", "Games", "Trò chơi"),
    ("다른 앱", "More Apps", "Ứng dụng khác"),
    ("도움말", "How to Play", "Hướng dẫn"),
    ("색칠하기", "Coloring", "Tô màu"),
    ("받침", "Final Consonants", "Phụ âm cuối"),
    ("자음", "Consonants", "Phụ âm"),
    ("모음", "Vowels", "Nguyên âm"),
    ("네", "Yes", "Có"),
    ("쌍자음과 겹모음", "Double Consonants & Compound Vowels", "Phụ âm đôi và nguyên âm ghép"),
    ("물고기 밥 주기", "Feed the Fish", "Cho cá ăn"),
    ("불덩이 낱말 놀이", "Fireball Words", "Tìm từ trên quả cầu lửa"),
    ("비눗방울 터뜨리기", "Bubble Pop", "Chọc bong bóng"),
    ("다른 앱도 만나 보세요", "Try our other apps", "Khám phá các ứng dụng khác"),
    ("도움말", "How to Play", "Hướng dẫn"),
    ("그만 놀까요?", "Stop playing?", "Mình dừng chơi nhé?"),
    ("학습지 가게", "Worksheet Shop", "Cửa hàng phiếu học tập"),
    ("곧 열려요!", "Coming soon!", "Sắp ra mắt!"),
    ("아니요", "No", "Không"),
    ("받침 글자를 골라요", "Pick a final consonant", "Chọn phụ âm cuối"),
    ("첫째 묶음", "Set 1", "Nhóm 1"),
    ("둘째 묶음", "Set 2", "Nhóm 2"),
] + list(make_coloring_content.NAMES) + [pack_scenes.NETWORK_TEXT]
NETWORK_ROW = len(MENU_TEXTS) - 1
SYLLABLE_ROW = len(MENU_TEXTS)
MENU_TEXTS.append(("글자 만들기", "Build Syllables", "Ghép vần"))
# The menu's voices (content/sounds/menu_voice_NAME.wav, NAME_en, NAME_vi) say these rows of MENU_TEXTS:
# the panel titles, then the sub-menu buttons. tools/make_voices.py speaks them.
MENU_VOICES = {"trace": 0, "games": 1, "coloring": 4, "final": 5, "trace_00": 6, "trace_01": 7, "trace_02": 9,
               "game_01": 10, "game_02": 11, "game_03": 12, "final_00": 20, "final_01": 21, "syllable": SYLLABLE_ROW,
               **{f"coloring_{k:02}": 22 + k for k in range(len(make_coloring_content.NAMES))}}
NATION_FONT = [FONT_HANGUL, FONT_HANGUL, FONT_VIETNAMESE]


def menu_table():
    def cell(t):
        return '"' + t.replace('"', '""') + '"' if any(ch in t for ch in ',"\n') else t
    lines = ["main_korean,main_english,main_vitnam"] + [",".join(cell(t) for t in row) for row in MENU_TEXTS]
    return "\n".join(lines) + "\n"


def main_menu():
    s = Scene()
    s.add("camera", None, [{"type": "Camera", "orthographic": True, "orthographicSize": 5.4}], name="Main Camera",
          tag="MainCamera", position=[0, 0, -10])
    s.add("events", None, [{"type": "EventSystem"}], name="EventSystem")
    s.add("localize", None, [{"type": "MainLocalizeControl", "filename": "main_menu", "SceneName": "main",
                              "NationFont": NATION_FONT,
                              "ChangeObject": ["title"], "KorSprite": ["logo_title_ko"],
                              "EngSprite": ["logo_title_en"], "VitSprite": ["logo_title_vi"]}],
          name="LocalizeControl", tag="LocalizeControl")

    # Sounds: a click, a soft refusal, the four panel titles and the sub-menu voices.
    s.add("sounds", None, name="Sounds")
    def sound(id, clip):
        spoken = clip.startswith("menu_voice_")
        return s.add(id, "sounds", scene_kit.voice(clip) if spoken else [{"type": "AudioSource", "clip": clip}], name=id)
    click, refuse = sound("sndClick", "click"), sound("sndRefuse", "refuse")
    titles = [sound(f"sndTitle{i}", f"menu_voice_{n}") for i, n in enumerate(["trace", "games", "coloring", "final"])]
    sub = [[sound(f"sndTrace{i}", f"menu_voice_trace_{i:02}") for i in range(3)],
           [sound(f"sndGame{i}", f"menu_voice_game_{i + 1:02}") for i in range(3)],
           [sound(f"sndColoring{i}", f"menu_voice_coloring_{i:02}") for i in range(6)],
           [sound(f"sndFinal{i}", f"menu_voice_final_{i:02}") for i in range(2)],
           [sound("sndSyllable", "menu_voice_syllable")]]

    c = s.canvas()
    s.image("background", c, "menu_bg_0", name="PanelBackground")
    # The menu sets the title's local position and size per language in units of a layout 2.4 times
    # finer than ours (Vietnamese: (14, 242), 425 x 205), so the title sits in a holder of that scale.
    s.add("titleHolder", c, [{"type": "UiRect", "anchoredPosition": [0, 61.2, 0], "size": [0, 0]}],
          name="TitleHolder", scale=[TITLE_SCALE, TITLE_SCALE, 1])
    s.image("title", "titleHolder", "logo_title_ko", pos=(0, 242), size=(760, 190), name="Title", keep_aspect=True)
    stars = []
    for i, (x, y) in enumerate([(-217, 179), (-183, 137), (196, 183), (225, 133), (-292, 104), (292, 100),
                                (-125, 196), (133, 200)]):
        stars.append(s.image(f"star{i}", c, "menu_star", pos=(x, y), size=(30, 30), name=f"Star{i}", active=False))

    labels = []  # (id, position) in label order
    def label(index, parent, pos, size=18, box=(160, 30)):
        id = f"label{index:02}"
        s.text(id, parent, MENU_TEXTS[index][0], pos, box, size, FONT_HANGUL, name=f"Label{index:02}")
        labels.append((index, id, pos))

    def button(id, parent, sprite, pos, size, op, arg=None, component="MainTouchControl", target="menu", **extra):
        call = {"target": target, "component": component, "op": op}
        if arg is not None:
            call["arg"] = arg
        return s.image(id, parent, sprite, pos=pos, size=size, touch=True, name=id,
                       components=[{"type": "Button", "onClick": [call]}], **extra)

    def panel(id, name, active=False):
        return s.add(id, c, [{"type": "UiRect", "size": REFERENCE}], name=name, active=active)

    def back(parent, op="OnBack"):
        button(parent + "Back", parent, "button_back", (-350, 175), (62, 62), op)

    # 0: the main buttons.
    home = panel("panelHome", "Panel_Home", active=True)
    for i, (sprite, target, lbl) in enumerate([("menu_btn_trace", 1, 0), ("menu_btn_games", 2, 1),
                                               ("menu_btn_coloring", 3, 4), ("menu_btn_final", 8, 5)]):
        b = button(f"btnMain{i}", home, sprite, (-262 + i * 175, -30), (140, 140), "OnTouch_Main", target)
        label(lbl, b, (0, -92))
    # Links and guide side by side at the top left, each label no wider than its share of the corner.
    # The links panel opens only through the picture check (tools/make_kidslock.py).
    b = button("btnLinks", home, "menu_btn_links", (-355, 180), (52, 52), "ActivePopup", 0,
               component="KidsLockPopupCtrl", target="kidsLockPicture")
    label(2, b, (0, -38), 12, (84, 22))
    b = button("btnGuide", home, "menu_btn_guide", (-265, 180), (52, 52), "OnTouch_Main", 5)
    label(3, b, (0, -38), 12, (84, 22))
    button("btnQuit", home, "menu_btn_quit", (350, 180), (54, 54), "OnQuit")
    # The grown-ups' corner (tools/make_grownup_corner.py), behind its own check.
    s.image("btnGrownUps", home, "menu_btn_grownups", pos=(265, 180), size=(52, 52), touch=True, name="btnGrownUps",
            components=[{"type": "Button", "onClick": [{"component": "PlayerPrefsDataControl", "op": "OpenCorner"}]}])
    # Building syllables, under the row, its name beside it (tools/make_syllable_content.py).
    b = button("btnSyllable", home, "syllable_menu_button", (-60, -178), (62, 62), "OnTouch_SubSyllable")
    label(SYLLABLE_ROW, b, (112, 0), 18, (150, 30))

    # 1: letter tracing.
    trace = panel("panelTrace", "Panel_Trace")
    for i, lbl in enumerate([6, 7, 9]):
        b = button(f"btnTrace{i}", trace, f"menu_btn_trace_{i:02}", (-217 + i * 217, -15), (125, 125),
                   "OnTouch_SubHangulTrace", i)
        label(lbl, b, (0, -90), 18, (200, 46))
    back(trace)

    # 2: games.
    games = panel("panelGames", "Panel_Games")
    for i, lbl in enumerate([10, 11, 12]):
        b = button(f"btnGame{i}", games, f"menu_btn_game_{i + 1:02}", (-217 + i * 217, -15), (125, 125),
                   "OnTouch_SubGame", i)
        label(lbl, b, (0, -90), 18, (200, 46))
    back(games)

    # 3: colouring. The menu puts the strip of pictures at x = 558 whenever the main buttons show, so
    # its pictures are placed from there.
    coloring = panel("panelColoring", "Panel_Coloring")
    strip = s.add("coloringStrip", coloring, [{"type": "UiRect", "anchoredPosition": [558, -15, 0], "size": [800, 170]}],
                  name="ColoringContent")
    for i in range(6):
        b = button(f"btnColoring{i}", strip, f"menu_coloring_{i:02}", (-333 + i * 133 - 558, 0), (108, 108),
                   "OnTouch_SubColoring", i)
        label(22 + i, b, (0, -72), 16, (126, 28))
    back(coloring)

    # 8: final consonants. The caption sits under the title, clear of it in every language.
    final = panel("panelFinal", "Panel_FinalConsonant")
    s.add("finalCaption", final, [{"type": "UiRect", "anchoredPosition": [0, 96, 0], "size": [420, 36]}], name="FinalCaption")
    label(19, "finalCaption", (0, 0), 22, (420, 36))
    for i in range(2):
        b = button(f"btnFinal{i}", final, f"menu_btn_final_{i:02}", (-125 + i * 250, -30), (125, 125), "OnTouch_SubFinal", i)
        label(20 + i, b, (0, -90))
    back(final)

    # Popups open over the main buttons, behind a dim veil over the whole screen that also keeps
    # touches off them.
    s.add("dim", c, [scene_kit.fill(), {"type": "UiImage", "sprite": "white", "color": [0, 0, 0, 0.45],
                                        "raycastTarget": True}], name="SubPanel_DimBk", active=False)

    def popup(id, name, caption=None, close=True):
        p = panel(id, name)
        s.image(id + "Frame", p, "menu_popup", pos=POPUP_POS, size=POPUP_SIZE, touch=True, name=id + "Frame")
        if caption is not None:
            label(caption, id + "Frame", (0, 98), 20, (300, 52))
        if close:
            button(id + "Close", id + "Frame", "menu_btn_close", (188, 113), (46, 46), "OnBack")
        return p

    links = popup("panelLinks", "Panel_Links", caption=13)
    # The six apps in a row, the shop alone under them with its name right below it. Nothing else on
    # the panel may look like a button: the two marks the menu hides per language are a thin rule
    # between the rows and a little star on the shop.
    for i in range(7):
        pos = (-135 + i * 54, 38) if i < 6 else (0, -38)
        b = button(f"btnLink{i}", "panelLinksFrame", f"menu_link_{i}", pos, (46, 46), "OnTouch_SubTown", i)
        if i == 6:
            label(16, b, (0, -40), 12, (200, 30))
    s.image("appsIcon", "panelLinksFrame", "white", pos=(0, 0), size=(300, 2), color=[0.85, 0.78, 0.6, 1],
            name="Apps_Icon")
    s.image("siteIcon", "panelLinksFrame", "menu_star", pos=(24, -16), size=(18, 18), name="Site_Icon")

    guide = popup("panelGuide", "Panel_Guide", caption=14)
    s.image("guideImage", "panelGuideFrame", "menu_guide_0", pos=(0, -17), size=(292, 175), name="GuideImage")
    button("guideLeft", "panelGuideFrame", "menu_btn_left", (-179, -17), (46, 46), "OnTouchLeft",
           component="SubGuideControl", target="panelGuide")
    button("guideRight", "panelGuideFrame", "menu_btn_right", (179, -17), (46, 46), "ONTouchRight",
           component="SubGuideControl", target="panelGuide")
    pages = [f"menu_guide_{i}" for i in range(3)]
    korean, vietnamese = pages + ["menu_guide_credits_ko"], pages + ["menu_guide_credits_vi"]
    s.objects[[o["id"] for o in s.objects].index(guide)].setdefault("components", []).append(
        {"type": "SubGuideControl", "imgGuide": "guideImage", "spritesGuide": korean, "btnLeft": "guideLeft",
         "btnRight": "guideRight", "sndButtonTouch": click, "KoreaGuide": korean, "VitnamGuide": vietnamese,
         "LocalizeCtrl": "localize"})

    shop = popup("panelShop", "Panel_Shop", caption=COMING_SOON)

    quit_ = popup("panelQuit", "Panel_Quit", close=False)
    label(15, "panelQuitFrame", (0, 62), 24, (360, 56))
    b = button("quitYes", "panelQuitFrame", "menu_btn_yes", (-92, -38), (66, 66), "OnQuitYes")
    label(8, b, (0, -50), 18, (120, 30))
    b = button("quitNo", "panelQuitFrame", "menu_btn_no", (92, -38), (66, 66), "OnQuitNo")
    label(18, b, (0, -50), 18, (120, 30))

    network = s.add("netWorkPanel", c, [{"type": "UiRect", "size": REFERENCE}], name="NetWorkPanel", active=False)
    s.image("netWorkFrame", network, "menu_popup", pos=POPUP_POS, size=POPUP_SIZE, touch=True, name="NetWorkFrame")
    button("netWorkClose", "netWorkFrame", "menu_btn_close", (188, 113), (46, 46), "PopUpBtn_Click", "NetWork_Click")
    label(NETWORK_ROW, "netWorkFrame", (0, 10), 22, (330, 130))
    pack_scenes.add_network_detail(s, "netWorkFrame", FONT_VIETNAMESE)
    kids = make_kidslock.add_grownup_checks(s, c, "menu", click, refuse)

    s.overlay(c)
    packs = pack_scenes.add_menu_downloads(s, c, REFERENCE, "btnGame2", "btnFinal0")

    labels.sort()
    positions = [[p[0], p[1], 0] for _, _, p in labels]
    s.add("menu", None, [{"type": "MainTouchControl",
                          "panel": [home, trace, games, coloring, links, guide, quit_, shop, final],
                          "subPanel_DimBk": "dim", "imgPanel": "background",
                          "spritesPanel_Bk": [f"menu_bg_{i}" for i in range(9)],
                          "sndButtonTouch": click, "sndButtonFail": refuse, "sndsMainMenu": titles,
                          "sndsSubMenu": [{"sound": row} for row in sub],
                          "ShiningStar": stars, "Title": "title", "MCam": "camera", "ColoringContent": "coloringStrip",
                          "TMtext": [id for _, id, _ in labels], "TMPosition": positions,
                          "En_TMPosition": positions, "Vit_TMPosition": positions,
                          "Apps_Icon": "appsIcon", "Site_Icon": "siteIcon", "NetWorkPanel": "netWorkPanel",
                          "KidsLock": "kidsLock", "eventSystem": "events", "dragThresholdCM": 0.5, **packs}],
          name="MainTouchControl")
    assert [i for i, _, _ in labels] == list(range(len(MENU_TEXTS))), "every label placed once"
    make_animations.shine_stars(s.objects, stars)
    s.write("Main")


TITLE_SCALE = round(REFERENCE[1] / 1080, 4)
# Popups sit a little low, so their top stays under the title (whose lowest edge, the two-line
# Vietnamese one, is at y = 120).
POPUP_POS, POPUP_SIZE = (0, -15), (417, 267)


if __name__ == "__main__":
    logo()
    main_menu()
    for name, caption in ACTIVITIES.items():
        stand_in(name, caption)
    scene_kit.write_text(CONTENT / "tables" / "main_menu.csv", menu_table())
    (CONTENT / "build.json").write_text(json.dumps({"scenes": BUILD_ORDER}, indent=1) + "\n", encoding="utf-8")
