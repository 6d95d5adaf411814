#!/usr/bin/env python3
"""Writes the start-up scene ("Logo"), the menu scene ("Main") and the small activity scenes that stand
in until each activity is built, into content/scenes, plus content/build.json.

Every scene carries the loading overlay (the object tagged "Loading"), through which every scene switch
goes. Run after changing a layout:  tools/make_shell_scenes.py
"""
import json
from pathlib import Path

import scene_kit

CONTENT = Path(__file__).resolve().parent.parent / "content"
REFERENCE = scene_kit.REFERENCE

ACTIVITIES = {
    # scene name: caption shown on the stand-in
    "Game_02": "2",
    "Game_03": "3",
    "Final_Consonant_00": "받침",
}

# The first scene of the build comes first. The trace scenes are written by tools/make_trace_content.py,
# the colouring scene by tools/make_coloring_content.py, Game 1 by tools/make_game01_content.py.
BUILD_ORDER = ["Logo", "Main", "HangulTrace_00", "HangulTrace_01", "HangulTrace_02", "Game_01", "Game_02", "Game_03",
               "ColoringExercise", "Final_Consonant_00"]


class Scene(scene_kit.Scene):
    def canvas(self):
        return self.add("canvas", None, [{"type": "Canvas"}, {"type": "CanvasScaler", "referenceResolution": REFERENCE,
                                                        "matchWidthOrHeight": 0.5}, {"type": "UiRect", "size": REFERENCE}],
                        name="Canvas", tag="Canvas")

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
    s.add("events", None, [{"type": "EventSystem"}], name="EventSystem")
    c = s.add("canvas", None, [{"type": "Canvas"}, {"type": "CanvasScaler", "referenceResolution": REFERENCE,
                                                   "matchWidthOrHeight": 0.5}, {"type": "UiRect", "size": REFERENCE}],
              name="Canvas", tag="Canvas")
    s.image("background", c, "activity_panel", name="Background")
    s.add("caption", c, [{"type": "UiRect", "anchoredPosition": [0, 0, 0], "size": [800, 300]},
                         {"type": "UiText", "text": caption, "font": "NanumSquareRoundB", "fontSize": 120}], name="Caption")
    for id, sprite, x, op in [("back", "button_back", -840, "GoBack"), ("home", "button_home", 840, "GoHome")]:
        s.image(id, c, sprite, pos=(x, 420), size=(160, 160), touch=True, name=id.capitalize() + "Button",
                components=[{"type": "Button", "onClick": [{"component": "PlayerPrefsDataControl", "op": op}]}])
    s.overlay(c)
    s.write(name)


# The menu's labels, in the order of content/tables/main_menu.csv (row a is label a).
LABELS = [
    "글자 따라 쓰기", "놀이", "다른 앱", "도움말", "색칠하기", "받침", "자음", "모음", "네", "쌍자음과 겹모음",
    "물고기 밥 주기", "불덩이 낱말 놀이", "비눗방울 터뜨리기", "다른 앱도 만나 보세요", "이렇게 놀아요", "그만 놀까요?",
    "학습지 가게", "곧 만나요!", "아니요", "받침 글자를 골라요", "첫째 묶음", "둘째 묶음",
    "사과", "물고기", "집", "꽃", "자동차", "나비",
]
FONT_HANGUL = "NanumSquareRoundB"
FONT_VIETNAMESE = "DejaVuSans-Bold"


def main_menu():
    s = Scene()
    s.add("camera", None, [{"type": "Camera", "orthographic": True, "orthographicSize": 5.4}], name="Main Camera",
          tag="MainCamera", position=[0, 0, -10])
    s.add("events", None, [{"type": "EventSystem"}], name="EventSystem")
    s.add("localize", None, [{"type": "MainLocalizeControl", "filename": "main_menu", "SceneName": "main",
                              "NationFont": [FONT_HANGUL, FONT_HANGUL, FONT_VIETNAMESE],
                              "ChangeObject": ["title"], "KorSprite": ["logo_title_ko"],
                              "EngSprite": ["logo_title_en"], "VitSprite": ["logo_title_vi"]}],
          name="LocalizeControl", tag="LocalizeControl")

    # Sounds: a click, a soft refusal, the four panel titles and the sub-menu voices.
    s.add("sounds", None, name="Sounds")
    def sound(id, clip):
        return s.add(id, "sounds", [{"type": "AudioSource", "clip": clip}], name=id)
    click, refuse = sound("sndClick", "click"), sound("sndRefuse", "refuse")
    titles = [sound(f"sndTitle{i}", f"menu_voice_{n}") for i, n in enumerate(["trace", "games", "coloring", "final"])]
    sub = [[sound(f"sndTrace{i}", f"menu_voice_trace_{i:02}") for i in range(3)],
           [sound(f"sndGame{i}", f"menu_voice_game_{i + 1:02}") for i in range(3)],
           [sound(f"sndColoring{i}", f"menu_voice_coloring_{i:02}") for i in range(6)],
           [sound(f"sndFinal{i}", f"menu_voice_final_{i:02}") for i in range(2)]]

    c = s.add("canvas", None, [{"type": "Canvas"}, {"type": "CanvasScaler", "referenceResolution": REFERENCE,
                                                   "matchWidthOrHeight": 0.5}, {"type": "UiRect", "size": REFERENCE}],
              name="Canvas", tag="Canvas")
    s.image("background", c, "menu_bg_0", name="PanelBackground")
    s.image("title", c, "logo_title_ko", pos=(0, 390), size=(760, 190), name="Title")
    stars = []
    for i, (x, y) in enumerate([(-520, 430), (-440, 330), (470, 440), (540, 320), (-700, 250), (700, 240),
                                (-300, 470), (320, 480)]):
        stars.append(s.image(f"star{i}", c, "menu_star", pos=(x, y), size=(72, 72), name=f"Star{i}", active=False))

    labels = []  # (id, position) in label order
    def label(index, parent, pos, size=44):
        id = f"label{index:02}"
        s.add(id, parent, [{"type": "UiRect", "anchoredPosition": [pos[0], pos[1], 0], "size": [420, 80]},
                           {"type": "UiText", "text": LABELS[index], "font": FONT_HANGUL, "fontSize": size,
                            "color": [0.27, 0.27, 0.35, 1]}], name=f"Label{index:02}")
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
        button(parent + "Back", parent, "button_back", (-840, 420), (150, 150), op)

    # 0: the main buttons.
    home = panel("panelHome", "Panel_Home", active=True)
    for i, (sprite, target, lbl) in enumerate([("menu_btn_trace", 1, 0), ("menu_btn_games", 2, 1),
                                               ("menu_btn_coloring", 3, 4), ("menu_btn_final", 8, 5)]):
        b = button(f"btnMain{i}", home, sprite, (-630 + i * 420, -60), (340, 340), "OnTouch_Main", target)
        label(lbl, b, (0, -225))
    b = button("btnLinks", home, "menu_btn_links", (-830, 420), (130, 130), "OnTouch_Main", 4)
    label(2, b, (0, -95), 30)
    b = button("btnGuide", home, "menu_btn_guide", (-650, 420), (130, 130), "OnTouch_Main", 5)
    label(3, b, (0, -95), 30)
    button("btnQuit", home, "menu_btn_quit", (840, 420), (130, 130), "OnQuit")

    # 1: letter tracing.
    trace = panel("panelTrace", "Panel_Trace")
    for i, lbl in enumerate([6, 7, 9]):
        b = button(f"btnTrace{i}", trace, f"menu_btn_trace_{i:02}", (-520 + i * 520, -20), (300, 300),
                   "OnTouch_SubHangulTrace", i)
        label(lbl, b, (0, -200))
    back(trace)

    # 2: games.
    games = panel("panelGames", "Panel_Games")
    for i, lbl in enumerate([10, 11, 12]):
        b = button(f"btnGame{i}", games, f"menu_btn_game_{i + 1:02}", (-520 + i * 520, -20), (300, 300),
                   "OnTouch_SubGame", i)
        label(lbl, b, (0, -200))
    back(games)

    # 3: colouring. The strip of pictures sits at x = 558 and its pictures are placed from there.
    coloring = panel("panelColoring", "Panel_Coloring")
    strip = s.add("coloringStrip", coloring, [{"type": "UiRect", "anchoredPosition": [558, -20, 0], "size": [1900, 400]}],
                  name="ColoringContent")
    for i in range(6):
        b = button(f"btnColoring{i}", strip, f"menu_coloring_{i:02}", (-800 + i * 320 - 558, 0), (260, 260),
                   "OnTouch_SubColoring", i)
        label(22 + i, b, (0, -170), 40)
    back(coloring)

    # 8: final consonants.
    final = panel("panelFinal", "Panel_FinalConsonant")
    s.add("finalCaption", final, [{"type": "UiRect", "anchoredPosition": [0, 250, 0], "size": [1000, 100]}], name="FinalCaption")
    label(19, "finalCaption", (0, 0), 52)
    for i in range(2):
        b = button(f"btnFinal{i}", final, f"menu_btn_final_{i:02}", (-300 + i * 600, -60), (300, 300), "OnTouch_SubFinal", i)
        label(20 + i, b, (0, -200))
    back(final)

    # Popups open over the main buttons, behind a dim veil that also keeps touches off them.
    s.image("dim", c, "white", color=[0, 0, 0, 0.45], touch=True, name="SubPanel_DimBk", active=False)

    def popup(id, name, caption=None, close=True):
        p = panel(id, name)
        s.image(id + "Frame", p, "menu_popup", size=(1000, 640), touch=True, name=id + "Frame")
        if caption is not None:
            label(caption, id + "Frame", (0, 240), 48)
        if close:
            button(id + "Close", id + "Frame", "menu_btn_close", (450, 270), (110, 110), "OnBack")
        return p

    links = popup("panelLinks", "Panel_Links", caption=13)
    for i in range(7):
        b = button(f"btnLink{i}", "panelLinksFrame", f"menu_link_{i}", (-390 + i * 130, 40), (110, 110), "OnTouch_SubTown", i)
        if i == 6:
            label(16, b, (0, -95), 30)
    s.image("appsIcon", "panelLinksFrame", "menu_btn_links", pos=(-330, -190), size=(120, 120), name="Apps_Icon")
    s.image("siteIcon", "panelLinksFrame", "menu_btn_guide", pos=(330, -190), size=(120, 120), name="Site_Icon")

    guide = popup("panelGuide", "Panel_Guide", caption=14)
    s.image("guideImage", "panelGuideFrame", "menu_guide_0", pos=(0, -40), size=(700, 420), name="GuideImage")
    button("guideLeft", "panelGuideFrame", "menu_btn_left", (-430, -40), (110, 110), "OnTouchLeft",
           component="SubGuideControl", target="panelGuide")
    button("guideRight", "panelGuideFrame", "menu_btn_right", (430, -40), (110, 110), "ONTouchRight",
           component="SubGuideControl", target="panelGuide")
    pages = [f"menu_guide_{i}" for i in range(3)]
    s.objects[[o["id"] for o in s.objects].index(guide)].setdefault("components", []).append(
        {"type": "SubGuideControl", "imgGuide": "guideImage", "spritesGuide": pages, "btnLeft": "guideLeft",
         "btnRight": "guideRight", "sndButtonTouch": click, "KoreaGuide": pages, "VitnamGuide": pages,
         "LocalizeCtrl": "localize"})

    shop = popup("panelShop", "Panel_Shop", caption=17)

    quit_ = popup("panelQuit", "Panel_Quit", close=False)
    label(15, "panelQuitFrame", (0, 140), 56)
    b = button("quitYes", "panelQuitFrame", "menu_btn_yes", (-220, -110), (160, 160), "OnQuitYes")
    label(8, b, (0, -120), 44)
    b = button("quitNo", "panelQuitFrame", "menu_btn_no", (220, -110), (160, 160), "OnQuitNo")
    label(18, b, (0, -120), 44)

    network = s.add("netWorkPanel", c, [{"type": "UiRect", "size": REFERENCE}], name="NetWorkPanel", active=False)
    s.image("netWorkFrame", network, "menu_popup", size=(1000, 640), touch=True, name="NetWorkFrame")
    button("netWorkClose", "netWorkFrame", "menu_btn_close", (450, 270), (110, 110), "PopUpBtn_Click", "NetWork_Click")
    kids = s.add("kidsLock", c, [{"type": "UiRect", "size": REFERENCE}], name="KidsLock", active=False)
    s.image("kidsLockFrame", kids, "menu_popup", size=(1000, 640), touch=True, name="KidsLockFrame")
    button("kidsLockBack", "kidsLockFrame", "menu_btn_close", (450, 270), (110, 110), "PopUpBtn_Click", "KidsLock_Back")

    s.overlay(c)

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
                          "KidsLock": "kidsLock", "eventSystem": "events", "dragThresholdCM": 0.5}],
          name="MainTouchControl")
    assert [i for i, _, _ in labels] == list(range(len(LABELS))), "every label placed once"
    s.write("Main")


if __name__ == "__main__":
    logo()
    main_menu()
    for name, caption in ACTIVITIES.items():
        stand_in(name, caption)
    (CONTENT / "build.json").write_text(json.dumps({"scenes": BUILD_ORDER}, indent=1) + "\n", encoding="utf-8")
