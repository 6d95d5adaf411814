"""The grown-up checks of the menu, added to the menu scene by tools/make_shell_scenes.py, and their
words (content/tables/kidslock.csv, written here).

- "KidsLock": the multiplication question in front of every outside link of the links panel. The
  menu puts the chosen link into it and shows it; only a right answer opens the link.
- "KidsLockPicture": the picture check in front of the links panel: press
  and hold the named picture for three seconds; then the panel opens.

Layout in the canvas units of scene_kit (an 800 x 450 box); the veils cover the whole screen at
every shape. Pictures come from tools/make_kidslock_art.py.
"""
from pathlib import Path

import scene_kit
from scene_kit import FONT_HANGUL, FONT_VIETNAMESE

TABLES = Path(__file__).resolve().parent.parent / "content" / "tables"
INK = [0.27, 0.27, 0.35, 1]

# (key, Korean, English, Vietnamese). Texts are keyed by their object's name; "board" is the picture
# question ({0} the picture, {1} the seconds; the text box wraps it), then the 24 picture names.
WORDS = [
    ("KidsLock_Title", "보호자 확인", "For grown-ups", "Dành cho người lớn"),
    ("KidsLock_Hint", "정답을 눌러 주세요", "Tap the right answer", "Hãy chạm vào đáp án đúng"),
    ("KidsLockPicture_Title", "보호자 확인", "For grown-ups", "Dành cho người lớn"),
    ("KidsLockPicture_Board", "", "", ""),
    ("board", "{0} 그림을 {1}초 동안 꾹 누르세요.", "Press and hold the {0} for {1} seconds.",
     "Hãy nhấn giữ hình {0} trong {1} giây."),
]
NAMES = [
    ("샌드위치", "sandwich", "bánh mì kẹp"), ("도넛", "doughnut", "bánh donut"), ("핫도그", "hot dog", "bánh mì xúc xích"),
    ("햄버거", "hamburger", "bánh hamburger"), ("피자", "pizza", "bánh pizza"), ("치킨", "chicken", "gà rán"),
    ("달걀프라이", "fried egg", "trứng ốp la"), ("스파게티", "spaghetti", "mì Ý"),
    ("딸기", "strawberry", "dâu tây"), ("레몬", "lemon", "chanh vàng"), ("체리", "cherry", "anh đào"),
    ("키위", "kiwi", "kiwi"), ("사과", "apple", "táo"), ("바나나", "banana", "chuối"), ("수박", "watermelon", "dưa hấu"),
    ("파인애플", "pineapple", "dứa"),
    ("푸딩", "pudding", "bánh flan"), ("쿠키", "cookie", "bánh quy"), ("막대사탕", "lollipop", "kẹo mút"),
    ("초콜릿", "chocolate", "sô-cô-la"), ("주스", "juice box", "hộp nước ép"), ("아이스크림", "ice cream", "kem"),
    ("컵케이크", "cupcake", "bánh cupcake"), ("케이크", "cake", "bánh kem"),
]
ANSWER_BUTTONS = 4
# How long the picture check's picture is held; its question says so, in words and in its voices.
HOLD_SECONDS = 3
# Vertical placement of each picture inside its slot (reference units): the illustration set centres
# its pictures alike, so none needs a nudge.
GAP_Y = [0] * 24


def write_table():
    rows = ["key,kidslock_korean,kidslock_english,kidslock_vitnam"]
    rows += [",".join(r) for r in WORDS]
    rows += [",".join((f"name_{i:02}",) + n) for i, n in enumerate(NAMES)]
    scene_kit.write_text(TABLES / "kidslock.csv", "\n".join(rows) + "\n")


def text(s, id, parent, words, pos, size, font_size, **extra):
    return s.text(id, parent, words, pos, size, font_size, FONT_HANGUL, tuple(INK), name=id, **extra)


def button(s, id, parent, sprite, pos, size, target, component, op, arg=None):
    call = {"target": target, "component": component, "op": op}
    if arg is not None:
        call["arg"] = arg
    return s.image(id, parent, sprite, pos=pos, size=size, touch=True, name=id,
                   components=[{"type": "Button", "onClick": [call]}])


def veil(s, id, parent):
    # Over the whole screen, catching every touch: nothing of the menu behind can be pressed while a
    # check is up.
    return s.add(id, parent, [scene_kit.fill(), {"type": "UiImage", "sprite": "white", "color": [0, 0, 0, 0.55],
                                                 "raycastTarget": True}], name=id)


def add_multiplication(s, canvas, menu, click, refuse):
    lock = s.add("kidsLock", canvas, [scene_kit.fill()], name="KidsLock", active=False)
    veil(s, "kidsLockDim", lock)
    s.image("kidsLockFrame", lock, "menu_popup", size=(540, 340), touch=True, name="KidsLockFrame")
    text(s, "KidsLock_Title", "kidsLockFrame", WORDS[0][1], (0, 128), (420, 40), 26)
    # Said as the popup opens (tools/make_voices.py).
    text(s, "KidsLock_Hint", "kidsLockFrame", WORDS[1][1], (0, 92), (420, 30), 18,
         components=scene_kit.voice("kidslock_hint", playOnAwake=True))
    s.text("kidsLockQuestion", "kidsLockFrame", "2 X 3 = ?", (0, 30), (420, 70), 48, FONT_HANGUL,
           tuple(INK), name="KidsLock_Question")
    # A wrong answer pulses the question ("ActiveScale").
    s.objects[-1]["components"].append({"type": "ScaleObject", "objScale": "kidsLockQuestion", "scaleRate": 1.2,
                                        "showTime": 0.4})
    answers = []
    for i in range(ANSWER_BUTTONS):
        b = button(s, f"kidsLockAnswer{i}", "kidsLockFrame", "kidslock_answer", (-189 + i * 126, -70), (114, 74),
                   "kidsLock", "KidsLockControl", "OnTouchAnswer", i)
        s.text(f"kidsLockAnswer{i}Text", b, "", (0, 0), (114, 74), 36, FONT_HANGUL, (1, 1, 1, 1),
               name="Txt_Name")
        answers.append(b)
    button(s, "kidsLockClose", "kidsLockFrame", "menu_btn_close", (240, 140), (54, 54), "kidsLock", "KidsLockControl",
           "OnTouchClose")
    s.objects[[o["id"] for o in s.objects].index(lock)]["components"].append(
        {"type": "KidsLockControl", "objGameController": menu, "objQuestion": "kidsLockQuestion",
         "objesAnswerButton": answers, "sndTouch": click, "sndFail": refuse, "textLinkURL": ""})
    return lock


def add_picture_check(s, canvas, menu, right, wrong, voice):
    holder = s.add("kidsLockPicture", canvas, [scene_kit.fill()], name="KidsLockPicture")
    panel = s.add("kidsLockPicturePanel", holder, [scene_kit.fill()], name="PanelMain", active=False)
    veil(s, "kidsLockPictureDim", panel)
    s.image("kidsLockPictureFrame", panel, "menu_popup", size=(560, 400), touch=True, name="KidsLockPictureFrame")
    text(s, "KidsLockPicture_Title", "kidsLockPictureFrame", WORDS[2][1], (0, 160), (420, 40), 26)
    board = text(s, "KidsLockPicture_Board", "kidsLockPictureFrame", "", (0, 102), (500, 64), 21)
    sub = text(s, "KidsLockPicture_Sub", "kidsLockPictureFrame", "", (0, -158), (500, 26), 16)
    pictures = []
    for i in range(3):
        slot = s.image(f"kidsLockSlot{i}", "kidsLockPictureFrame", "kidslock_slot", pos=(-160 + i * 160, -20),
                       size=(140, 140), name=f"Slot{i}")
        pictures.append(s.image(f"kidsLockPic{i}", slot, "kidslock_pic_00", size=(120, 120), touch=True,
                                name=f"Select{i}",
                                components=[{"type": "KidsLockPictureTouch", "popupCtrl": "kidsLockPicture",
                                             "index": i}]))
    progress = s.add("kidsLockProgress", "kidsLockPictureFrame", [scene_kit.rect((0, -128), (400, 24))],
                     name="PanelProgress")
    s.image("kidsLockBarBack", progress, "kidslock_bar_back", size=(400, 24), name="BarBack")
    bar = s.image("kidsLockBar", progress, "kidslock_bar_fill", size=(392, 18), name="ChangeBar")
    s.objects[-1]["components"][1]["fillAmount"] = 0
    button(s, "kidsLockPictureClose", "kidsLockPictureFrame", "menu_btn_close", (250, 170), (54, 54),
           "kidsLockPicture", "KidsLockPopupCtrl", "OnClose")
    # Never shown: what a passed check presses, the links panel.
    opens = s.add("kidsLockPicturePassed", holder,
                  [{"type": "Button", "onClick": [{"target": menu, "component": "MainTouchControl",
                                                   "op": "OnTouch_Main", "arg": 4}]}],
                  name="OnSuccess")
    s.objects[[o["id"] for o in s.objects].index(holder)]["components"] += [
        {"type": "KidsLockPopupCtrl", "textBoard": board, "textSubBoard": sub, "panelMain": panel,
         "objSelect": pictures, "selectImages": [f"kidslock_pic_{i:02}" for i in range(24)],
         "selectImages_GapY": GAP_Y,
         "selectNames": [n[1] for n in NAMES], "sndRight": right, "sndWrong": wrong,
         "touchSelect_WaitTime": HOLD_SECONDS, "sndBoard": voice,
         "sndsBoard": [f"kidslock_board_{i:02}{sfx}" for sfx in ("", "_en", "_vi") for i in range(24)],
         "panelProgress": progress, "changeBar": bar, "objGameController": menu, "btnSuccess": opens},
        {"type": "KidsLockText", "filename": "kidslock",
         "texts": ["KidsLock_Title", "KidsLock_Hint", "kidsLockQuestion", "KidsLockPicture_Title", board] +
                  [f"kidsLockAnswer{i}Text" for i in range(ANSWER_BUTTONS)],
         "fonts": [FONT_HANGUL, FONT_HANGUL, FONT_VIETNAMESE], "popupCtrl": "kidsLockPicture"}]
    return holder


def add_grownup_checks(s, canvas, menu, click, refuse):
    """Adds both checks under `canvas`; returns the id of the multiplication popup (the menu's KidsLock)."""
    write_table()
    right = s.add("sndKidsLockRight", "sounds", [{"type": "AudioSource", "clip": "kidslock_right"}], name="sndKidsLockRight")
    wrong = s.add("sndKidsLockWrong", "sounds", [{"type": "AudioSource", "clip": "kidslock_wrong"}], name="sndKidsLockWrong")
    lock = add_multiplication(s, canvas, menu, click, refuse)
    voice = s.add("sndKidsLockQuestion", "sounds", [{"type": "AudioSource"}], name="sndKidsLockQuestion")
    add_picture_check(s, canvas, menu, right, wrong, voice)
    return lock
