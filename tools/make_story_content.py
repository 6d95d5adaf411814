#!/usr/bin/python3
"""Writes the letter stories: one object template per story (content/templates/Story_*.json), their
pictures (content/sprites/story_*.png), the lines of their voices in Korean, English and Vietnamese
(voice_lines(), which tools/make_voices.py speaks into content/sounds/story_*.wav) and the runner scripts that play
each story as a child would (tests/scripts/story_*.script). The trace scenes offer the stories through
add_story_offer(), which tools/make_trace_content.py calls while it writes each trace scene.

A story is seen by its own camera (orthographic, 2.25 units half-height, so one world unit is 100
canvas units of the 800 x 450 reference matched on height and the picture's 16:9 box fills the height
of every screen shape); its pictures are world sprites drawn at twice their size and scaled by one
half; the things to touch carry box colliders; the dialogs' bubbles lie on the story's own canvas.
While a story is up its StoryStage hides the scene's UI; the story removes itself after its closing
dialog.

Run: tools/make_story_content.py [--no-art] (after tools/make_voices.py: the scripts time its voices)
"""

import argparse
from pathlib import Path

import illustrations
import scene_kit
from scene_kit import FONT_HANGUL, FONT_VIETNAMESE, Scene, write_json, write_text
from trace_letters import letter_voice

ROOT = Path(__file__).resolve().parent.parent
CONTENT = ROOT / "content"
SCRIPTS = ROOT / "tests" / "scripts"
GENERATED = "Written by tools/make_story_content.py; do not edit."
LANGS = ("ko", "en", "vi")
# Latin names of the letters and words, for the pictures' and objects' names.
SPOKEN = {"ㅁ": "mieum", "ㅂ": "bieup", "ㅅ": "siot", "ㄱ": "giyeok", "ㅏ": "ah", "마녀": "manyeo",
          "모자": "moja", "빗자루": "bitjaru", "사과": "sagwa", "수박": "subak", "ㄴ": "nieun", "ㄷ": "digeut",
          "ㅋ": "kieuk", "ㅓ": "eo", "ㅗ": "o"}

WITCH = ("마녀", "witch")

# ---------------------------------------------------------------- the stories
# Lines are (Korean, English, Vietnamese). Vietnamese lines are drawn in a font without Hangul, so they
# name the letters by how their names sound.

GREETING_AUTO = ("여기 있어! 같이 눌러 보자.", "Here it is! Let's touch it together.", "Nó đây rồi! Mình cùng chạm nhé.")

STORIES = {
    "Story_Witch_M": {
        "controller": "WitchTouchController", "scene": 0, "letter": 4, "glyph": "ㅁ",
        "items": [("hat", (1.4, -0.55))],
        "dialogs": [
            ("나는 마녀야. ㅁ은 마녀의 ㅁ! 모자를 눌러 줄래?",
             "I'm a witch, 마녀. ㅁ is for 마녀! Touch my hat!",
             "Cô là phù thủy, “ma-nhơ”, chữ mi-ưm! Con chạm vào mũ nhé!"),
            ("맞아, 모자! 모자도 ㅁ으로 시작해.", "Yes, my hat! 모자, hat, starts with ㅁ too.",
             "Đúng rồi, cái mũ! “Mô-cha” cũng bắt đầu bằng chữ mi-ưm."),
            ("모자가 반짝반짝 빛나고 있어.", "Look, my hat is sparkling.", "Nhìn kìa, cái mũ đang lấp lánh."),
            GREETING_AUTO,
            ("고마워! 다음에 또 만나.", "Thank you! See you next time.", "Cảm ơn con! Hẹn gặp lại nhé."),
        ],
    },
    "Story_Witch_B": {
        "controller": "WitchOneTouchController", "scene": 0, "letter": 5, "glyph": "ㅂ",
        "items": [("broom", (1.4, -0.5))],
        "dialogs": [
            ("안녕! 나는 마녀야. 오늘은 ㅂ을 배워 보자.", "Hello! I'm a witch. Today let's learn ㅂ.",
             "Chào con! Cô là phù thủy. Hôm nay mình học chữ bi-ứp nhé."),
            ("ㅂ으로 시작하는 내 빗자루를 눌러 줘!", "Touch my broom, 빗자루. It starts with ㅂ!",
             "Con chạm vào cây chổi của cô nhé! “Bít-cha-ru” bắt đầu bằng chữ bi-ứp."),
            ("잘했어! 빗자루는 ㅂ으로 시작해.", "Well done! 빗자루 starts with ㅂ.",
             "Giỏi lắm! “Bít-cha-ru” bắt đầu bằng chữ bi-ứp."),
            ("내 빗자루가 어디 있을까?", "Where is my broom?", "Cây chổi của cô ở đâu nhỉ?"),
            GREETING_AUTO,
            ("이제 빗자루를 타고 날아갈게. 안녕!", "Now I'll fly away on my broom. Bye-bye!",
             "Giờ cô cưỡi chổi bay đi đây. Tạm biệt con!"),
        ],
    },
    "Story_Witch_S": {
        "controller": "WitchMultiTouchController", "scene": 0, "letter": 6, "glyph": "ㅅ",
        "items": [("apple", (0.5, -0.6)), ("watermelon", (2.6, -0.6))],
        "dialogs": [
            ("안녕! 마녀의 과일 가게에 온 걸 환영해.", "Hello! Welcome to the witch's fruit shop.",
             "Chào con! Chào mừng con đến cửa hàng trái cây của cô phù thủy."),
            ("ㅅ으로 시작하는 과일을 눌러 줘!", "Touch a fruit that starts with ㅅ!",
             "Con chạm vào loại quả có tên bắt đầu bằng chữ si-ốt nhé!"),
            None,
            ("과일들이 반짝반짝 빛나고 있어.", "Look, the fruits are sparkling.", "Nhìn kìa, trái cây đang lấp lánh."),
            GREETING_AUTO,
            ("사과와 수박, 모두 찾았어! 고마워.", "Apple and watermelon, you found them both! Thank you.",
             "Táo và dưa hấu, con tìm được cả hai rồi! Cảm ơn con."),
        ],
        "replies": [
            ("사과! 사과는 ㅅ으로 시작해.", "사과, apple! It starts with ㅅ.",
             "Quả táo, “sa-goa”! Nó bắt đầu bằng chữ si-ốt."),
            ("수박! 수박도 ㅅ으로 시작해.", "수박, watermelon! It starts with ㅅ too.",
             "Quả dưa hấu, “su-bác”! Nó cũng bắt đầu bằng chữ si-ốt."),
        ],
    },
    "Story_Quiz_G": {
        "controller": "GameController_000_c1_game1", "scene": 0, "letter": 0, "glyph": "ㄱ",
        # Each round: the cards, the right one first (shuffled into place below).
        "rounds": [["ㄱ", "ㄴ"], ["ㄱ", "ㄷ"], ["ㄱ", "ㅋ"]],
        "right_at": [0, 1, 0],
        "dialogs": [
            ("안녕! 나랑 ㄱ 찾기 놀이 하자.", "Hello! Let's play find the ㄱ.", "Chào con! Mình chơi trò tìm chữ ki-yớc nhé."),
            ("ㄱ은 어느 카드일까? 눌러 봐!", "Which card is ㄱ? Touch it!", "Thẻ nào là chữ ki-yớc? Con chạm vào nhé!"),
            ("맞았어! 그게 ㄱ이야.", "That's right! That's ㄱ.", "Đúng rồi! Đó là chữ ki-yớc."),
            ("최고야! ㄱ을 찾았어.", "Great! You found ㄱ.", "Giỏi quá! Con tìm thấy chữ ki-yớc rồi."),
            None, None,
            # The shape, not "ㄱ is giyeok": spoken, a letter is its name, and that says it twice.
            ("천천히 살펴봐. 기역은 갈고리처럼 생겼어.", "Take your time. Giyeok looks like a hook.",
             "Con cứ từ từ nhìn nhé. Chữ ki-yớc giống cái móc quay sang trái."),
            ("여기 있어! 이게 ㄱ이야.", "Here it is! This one is ㄱ.", "Nó đây rồi! Đây là chữ ki-yớc."),
            ("세 번 모두 찾았어!", "You found it all three times!", "Con tìm đúng cả ba lần rồi!"),
            ("이제 ㄱ 박사가 되었네. 안녕!", "Now you're a ㄱ expert. Bye-bye!", "Con giỏi chữ ki-yớc lắm rồi. Tạm biệt con!"),
        ],
    },
    "Story_Quiz_A": {
        "controller": "GameController_e000_w1_game1", "scene": 1, "letter": 0, "glyph": "ㅏ",
        "rounds": [["ㅏ", "ㅓ", "ㅗ"]],
        "right_at": [1],
        "dialogs": [
            ("ㅏ는 어느 카드일까? 눌러 봐!", "Which card is ㅏ? Touch it!", "Thẻ nào là chữ a? Con chạm vào nhé!"),
            ("안녕! 우리 ㅏ를 찾아 볼까?", "Hello! Shall we look for ㅏ?", "Chào con! Mình cùng tìm chữ a nhé?"),
            None,
            ("맞았어! 그게 ㅏ야. 아!", "That's right! That's ㅏ, ah!", "Đúng rồi! Đó là chữ a!"),
            None, None,
            ("그건 다른 글자야. 다시 찾아 보자.", "That's a different letter. Let's look again.",
             "Đó là chữ khác. Mình tìm lại nhé."),
            None,
            ("긴 막대 오른쪽에 짧은 선이 있는 글자야.", "It's a tall line with a short line on its right.",
             "Chữ này có một nét dài và một nét ngắn ở bên phải."),
            ("여기 있어! 이게 ㅏ야.", "Here it is! This one is ㅏ.", "Nó đây rồi! Đây là chữ a."),
            ("잘했어! 다음에 또 놀자.", "Well done! Let's play again soon.", "Con giỏi lắm! Lần sau mình chơi tiếp nhé."),
        ],
    },
}

# The slot of the closing dialog, by controller.
CLOSING = {"WitchTouchController": 4, "WitchOneTouchController": 5, "WitchMultiTouchController": 5,
           "GameController_000_c1_game1": 9, "GameController_e000_w1_game1": 10}

# ---------------------------------------------------------------- the template


# The glow breathes while the child may touch; the star pops once where it lands.
GLOW_PULSE = {"type": "ScaleObject", "scaleRate": 1.15, "showTime": 1.2, "maxCount": -1, "isAwakePlay": True}
STAR_POP = {"type": "ScaleObject", "scaleRate": 1.5, "showTime": 0.5, "maxCount": 1, "isAwakePlay": True}


def sprite(name, pos, z, scale=0.5, **extra):
    return {"position": [round(pos[0], 3), round(pos[1], 3), z], "scale": [scale, scale, 1],
            "components": [{"type": "SpriteRenderer", "sprite": name}], **extra}


def voice_name(story, key, lang):
    return f"{story.lower()}_{key}_{lang}"


def bubble(s, story, key, canvas, lines):
    did = f"dialog_{key}"
    s.add(did, canvas, [scene_kit.rect((80, 150), (580, 118)),
                        {"type": "UiImage", "sprite": "story_bubble"},
                        {"type": "AudioSource"},
                        {"type": "StoryDialog", "texts": list(lines),
                         "voices": [voice_name(story, key, lang) for lang in LANGS],
                         "fonts": [FONT_HANGUL, FONT_HANGUL, FONT_VIETNAMESE], "txtBubble": f"{did}_text",
                         "speaker": "witch"}],
          name=f"Dialog_{key}", active=False)
    s.add(f"{did}_text", did, [scene_kit.rect((8, 2), (520, 96)),
                               scene_kit.text_component(lines[0], 24, FONT_HANGUL, (0.25, 0.2, 0.35, 1))],
          name="Text")
    return did


def add(s, id, parent, desc, **extra):
    desc = dict(desc)
    desc.update(extra)
    components = desc.pop("components", [])
    return s.add(id, parent, components, **desc)


def hand(s, id, name, parent, pos, z, shown=True):
    """A hand hint: the tapping hand ("UI_effhand", a looping clip) with the ring of its tap
    ("UI_effhand_eff_01") at the finger's tip."""
    s.add(id, parent, [], name=name, position=[round(pos[0], 3), round(pos[1], 3), z], active=shown)
    s.add(f"{id}_ani", id, [{"type": "SpriteRenderer", "sprite": "story_hand"},
                            {"type": "Animation", "clips": [{"name": "Tap", "length": 0.8, "loop": True}],
                             "clip": "Tap"}], name="UI_effhand", scale=[0.5, 0.5, 1])
    s.add(f"{id}_ring", id, [{"type": "SpriteRenderer", "sprite": "story_tap_ring"}], name="UI_effhand_eff_01",
          position=[-0.17, 0.38, -0.05], scale=[0.5, 0.5, 1])
    return id


def name_time(glyph):
    """How long a touched card's name holds back the next line, as StoryQuiz counts it."""
    import wave
    with wave.open(str(CONTENT / "sounds" / f"{letter_voice(glyph)}.wav")) as w:
        return w.getnframes() / w.getframerate() + 0.1


def card(s, id, parent, glyph, pos, tagged):
    extra = {"tag": "TargetPoint"} if tagged else {}
    # A touched card says its letter's name.
    s.add(id, parent, [{"type": "SpriteRenderer", "sprite": card_sprite(glyph)},
                       {"type": "BoxCollider", "size": [2.4, 3.0, 0.2]},
                       {"type": "AudioSource", "clip": letter_voice(glyph)}],
          name=card_name(glyph), position=[pos[0], pos[1], 1], scale=[0.5, 0.5, 1], **extra)


def shown(cards, right_at):
    """A round's cards as they lie, left to right: the right one (listed first) at right_at."""
    return cards[1:right_at + 1] + [cards[0]] + cards[right_at + 1:]


def card_name(glyph):
    return f"Card_{SPOKEN.get(glyph, glyph)}"


def card_sprite(glyph):
    return f"story_card_{SPOKEN[glyph] if glyph in SPOKEN else ord(glyph)}"


def story_template(name, info):
    controller = info["controller"]
    s = Scene()
    root = s.add("story", None, [{"type": "Camera", "orthographic": True, "orthographicSize": 2.25, "depth": 10,
                                  "backgroundColor": [0.99, 0.93, 0.80, 1]}],
                 name=name, position=[0, 0, -10])
    add(s, "background", root, sprite("story_bg", (0, 0), 5), name="Background")
    # The witch says every line of her story: a new line cuts the one before it.
    witch = sprite("story_witch", (-2.75, -0.45), 3, scale=0.75)
    witch["components"].append({"type": "Speaker"})
    add(s, "witch", root, witch, name="Witch")
    add(s, "sign", root, sprite(f"story_sign_{SPOKEN[info['glyph']]}", (-3.3, 1.55), 3), name="LetterSign")
    c = s.add("canvas", root, [{"type": "Canvas", "sortingOrder": 20},
                               {"type": "CanvasScaler", "referenceResolution": list(scene_kit.REFERENCE),
                                "matchWidthOrHeight": scene_kit.MATCH_HEIGHT},
                               {"type": "UiRect", "size": list(scene_kit.REFERENCE)}], name="StoryCanvas")
    dialogs = [bubble(s, name, f"{i:02}", c, lines) if lines else None for i, lines in enumerate(info["dialogs"])]
    fields = {"type": controller, "DialogData": dialogs}

    if controller.startswith("Witch"):
        items = info["items"]
        star_z, glow_z = 0.8, 1.5
        if controller == "WitchMultiTouchController":
            touch = []
            for i, (picture, pos) in enumerate(items):
                iid = s.add(f"item{i}", root, [{"type": "SpriteRenderer", "sprite": f"story_{picture}"},
                                                {"type": "BoxCollider", "size": [3.0, 3.0, 0.2], "enabled": False}],
                            name=f"CheckBox_{i}", position=[pos[0], pos[1], 1], scale=[0.5, 0.5, 1])
                # The glow and star sit under the item, so they take its half scale: drawn at full size.
                # Under the item, so in its half scale: behind it and before it.
                s.add(f"glow{i}", iid, [{"type": "SpriteRenderer", "sprite": "story_glow"}, GLOW_PULSE],
                      name="Rura_Touch_Wait_eff_scale", position=[0, 0, 1])
                s.add(f"star{i}", iid, [{"type": "SpriteRenderer", "sprite": "story_star"}, STAR_POP],
                      name="eff_starstamp_scale", position=[0, 0, -0.4])
                touch.append(iid)
            replies = [bubble(s, name, f"reply{i}", c, lines) for i, lines in enumerate(info["replies"])]
            fields.update({"touchItems": touch, "SuccessDialog": replies, "SUCCESS_MAX": len(items),
                           "WaitDialog": [dialogs[3]]})
            target = items[0][1]
        else:
            picture, target = items[0]
            s.add("item", root, [{"type": "SpriteRenderer", "sprite": f"story_{picture}"},
                                 {"type": "BoxCollider", "size": [3.0, 3.0, 0.2], "enabled": False}],
                  name="CheckBox", position=[target[0], target[1], 1], scale=[0.5, 0.5, 1])
            glow, star = sprite("story_glow", target, glow_z), sprite("story_star", target, star_z)
            glow["components"].append(GLOW_PULSE)
            star["components"].append(STAR_POP)
            add(s, "glow", root, glow, name="Rura_Touch_Wait_eff_big")
            add(s, "star", root, star, name="eff_starstamp_scale")
        hand(s, "hand", "UI_effhand_touch", root, (target[0] + 1.0, target[1] - 0.75), 0.5)
        hand(s, "autoPoint", "AutoPoint", root, (target[0] + 0.3, target[1] - 0.3), 0.5, shown=False)
        s.add("sndHand", root, [{"type": "AudioSource", "clip": "story_whoosh"}], name="HandSound")
        fields.update({"pointAutoSelected": "autoPoint", "sndMoveHand": "sndHand", "HINT2_WAITTIME": 5})
        # The auto-hint dialog sends the hand on its way while it speaks.
        auto = dialogs[3 if controller == "WitchTouchController" else 4]
        next(o for o in s.objects if o["id"] == auto)["components"].append(
            {"type": "StoryCall", "target": "story", "op": "MoveHand"})
        start = {"type": "StoryCall", "target": "story", "op": "GameStart", "isAtFirstFrame": True}
        s.objects[0]["components"] += [fields, start]
    else:
        twin = controller == "GameController_e000_w1_game1"
        rounds, rights = [], []
        for r, (cards, right_at) in enumerate(zip(info["rounds"], info["right_at"])):
            order = shown(cards, right_at)
            rid = s.add(f"round{r}", root, [], name=f"Round_{r}")
            n = len(order)
            for k, glyph in enumerate(order):
                x = 1.0 + (k - (n - 1) / 2) * 1.6
                card(s, f"round{r}_card{k}", rid, glyph, (x, -0.55), twin)
            rounds.append(rid)
            rights.append(f"round{r}_card{right_at}")
        # Under the cards, between two of them: it says "touch a card", not which.
        n = len(info["rounds"][0])
        hand(s, "hand", "Hand", root, (1.0 + (0.8 if n % 2 else 0) + 0.15, -1.55), 0.5, shown=False)
        star = sprite("story_star", (0, 0), 0.8)
        star["components"].append(STAR_POP)
        add(s, "star", root, star, name="eff_starstamp_scale")
        s.add("sndWrong", root, [{"type": "AudioSource", "clip": "story_wrong"}], name="WrongSound")
        fields["EffHandTouch"] = "hand" if twin else ["hand"]
        quiz = {"type": "StoryQuiz", "rounds": rounds, "rightCards": rights, "effectSelected": "star",
                "sndWrong": "sndWrong", ("quizTwin" if twin else "quizLoop"): "story"}
        s.objects[0]["components"] += [fields, quiz]
        if twin:
            # The ㅏ quiz reads the touch through TouchControl; here scripts reach its fields.
            s.objects[0]["components"].append({"type": "TouchControl"})
    s.objects[0]["components"].append({"type": "StoryStage", "closingDialog": dialogs[CLOSING[controller]]})
    return s.objects


# ---------------------------------------------------------------- the trace scenes' offer

# Where each line-move story (tools/make_story_line.py) is offered: the trace scene's number, the
# letter's place in its row, the glyph on the story button and the template. ㅇ and ㅎ are letters 7 and
# 13 of the consonants (HangulTrace_00).
LINE_STORY_OFFERS = [
    (0, 7, "ㅇ", "Story_Ieung_Fireflies"),
    (0, 13, "ㅎ", "Story_Hieut_Bubbles"),
]


def stories_of(scene_index):
    return ([(name, info) for name, info in sorted(STORIES.items()) if info["scene"] == scene_index]
            + [(name, {"scene": scene, "letter": letter, "glyph": glyph})
               for scene, letter, glyph, name in LINE_STORY_OFFERS if scene == scene_index])


def add_story_offer(s, canvas, scene_index, letters, button_ids):
    """The story button (shown after a letter with a story has been celebrated) and a story badge on
    each such letter's button, in the trace scene's canvas units."""
    stories = stories_of(scene_index)
    if not stories:
        return
    s.add("storyOffer", None, [{"type": "StoryOffer", "storyLetters": [i["letter"] for _, i in stories],
                                "letterNames": [i["glyph"] for _, i in stories],
                                "prefabStory": [n for n, _ in stories], "btnStory": "storyButton",
                                "txtStoryLetter": "storyButtonLabel"}], name="StoryOffer")
    s.image("storyButton", canvas, "story_button", pos=(291.7, 89.6), size=(79.2, 79.2), touch=True, name="StoryButton",
            active=False, components=[{"type": "Button", "onClick": [{"target": "storyOffer", "component": "StoryOffer",
                                                                       "op": "OnStoryButton"}]}])
    s.add("storyButtonLabel", "storyButton",
          [scene_kit.rect((0, -5), (45.8, 41.7)), scene_kit.text_component(stories[0][1]["glyph"], 27, FONT_HANGUL,
                                                                          (0.45, 0.2, 0.55, 1))], name="Label")
    for entry, (_, info) in enumerate(stories):
        button = button_ids[info["letter"]]
        s.image(f"storyBadge{entry}", button, "story_badge", pos=(18.3, 12.5), size=(20, 20), touch=True, name="StoryBadge",
                components=[{"type": "Button", "onClick": [{"target": "storyOffer", "component": "StoryOffer",
                                                             "op": "OnLetterStory", "arg": entry}]}])


# ---------------------------------------------------------------- scripts

def pixel(pos):
    """The screen pixel of a world point of a story at the runner's 1920 x 1080: 240 pixels a unit."""
    return f"{round(960 + pos[0] * 240)} {round(540 + pos[1] * 240)}"


def dialog_time(story, key, lang):
    """How long a dialog stays, as StoryDialog counts it."""
    import wave
    with wave.open(str(CONTENT / "sounds" / f"{voice_name(story, key, lang)}.wav")) as w:
        return max(w.getnframes() / w.getframerate() + 0.3, 1.5)


def story_script(name, info, lang, idle):
    """One play of a story: touching at once (with one wrong answer on the question stories), or an
    idle child who gets the reminder and then the auto hint."""
    controller = info["controller"]
    t = lambda key: dialog_time(name, key, lang)
    how = "does nothing: the reminder, then the auto hint" if idle else "touches at once"
    lines = [f"# Written by tools/make_story_content.py: {name} ({controller}); the child {how}.",
             f"language {'Korean' if lang == 'ko' else 'English'}", "scene HangulTrace_00", "run 0.5",
             f"story {name}", f"expect-log StoryStage :: {name} begins"]

    def idle_hint(auto_dialog, counted):
        """The reminder 10 s after the idle timer began counting (`counted` seconds ago), the auto hint
        5 s after the reminder."""
        return [f"run {max(10.2 - counted, 0.1):.2f}", "expect-log ActiveDialog type=Wait01",
                f"expect {controller}.isSwiperHint true", "run 5", f"expect-log ActiveDialog type={auto_dialog}"]

    if controller.startswith("Witch"):
        multi = controller == "WitchMultiTouchController"
        request = controller != "WitchTouchController"
        items = info["items"]
        for i, (picture, pos) in enumerate(reversed(items) if multi else items):
            index = len(items) - 1 - i if multi else i
            before = (t("00") if i == 0 else 0) + (t("01") if request else 0)
            # WitchTouchController counts idle time from the opening on, the others from the request on.
            counted = (t("01") if request else t("00")) + 0.3
            lines += [f"run {before + 0.3:.2f}", "expect-log EffHandTouch Enable", f"expect {controller}.isInputUser true"]
            item = f"CheckBox_{index}" if multi else "CheckBox"
            if idle:
                lines += idle_hint("AutoWait01", counted) + ["expect-log EffHandTouch Disable", "run 2.2",
                                                             f"expect {controller}.sceneType Success"]
            else:
                lines += [f"tap {pixel(pos)}", f"expect-log CheckTouchInput :: Ray hit object={item}",
                          "expect-log Game End :: effectSelected....Position is effectSelected-Position"]
            reply = f"reply{index}" if multi else ("02" if request else "01")
            # The auto hint picks either item: wait for the longer reply.
            longest = max(t(f"reply{k}") for k in range(len(items))) if multi and idle else t(reply)
            lines += [f"run {(0.8 if idle else 0.9) + longest:.2f}", "expect-log Success~~~~~~~~~~~~~~~"]
            if multi:
                lines.append(f"expect {controller}.successCount {i + 1}")
        lines += ["run 0.3", "expect-log Game End~~~~~~~~~~~~~~~", f"expect {controller}.sceneType GameEnd"]
        closing = "04" if controller == "WitchTouchController" else "05"
    elif controller == "GameController_000_c1_game1":
        for r, (cards, right_at) in enumerate(zip(info["rounds"], info["right_at"])):
            n = len(cards)
            x = lambda k: (1.0 + (k - (n - 1) / 2) * 1.6, -0.55)
            wrong = 1 - right_at
            lines += [f"run {(0.1 + t('00') if r == 0 else 0) + t('01') + 0.3:.2f}",
                      "expect-log EffHandTouch Enable index=0"]
            if idle and r == 0:
                lines += idle_hint("AutoWait01", t("01") + 0.3) + [f"run {t('07') + 0.2:.2f}",
                                                                   "expect-log StoryQuiz :: right card"]
            else:
                if r == 0:
                    lines += [f"tap {pixel(x(wrong))}", "expect-log StoryQuiz :: wrong card",
                              f"expect-log Sound :: {card_name(shown(cards, right_at)[wrong])} plays {letter_voice(shown(cards, right_at)[wrong])}",
                              "frames 2", "expect-log EffHandTouch Enable index=0",
                              f"run {name_time(shown(cards, right_at)[wrong]) + 0.05:.2f}",
                              "expect-log ActiveDialog type=fail01", f"expect {controller}.sceneType Question01"]
                lines += [f"tap {pixel(x(right_at))}", "expect-log StoryQuiz :: right card",
                          f"expect-log Sound :: {card_name(cards[0])} plays {letter_voice(cards[0])}",
                          "expect-log EffHandTouch Disable Index=0"]
            reply = "02" if r % 2 == 0 else "03"
            lines += [f"run {max(0.5, name_time(cards[0])) + 0.1 + t(reply):.2f}", f"expect {controller}.SuccessCount {r + 1}"]
        lines += [f"run {t('08') + 0.2:.2f}", "expect-log ActiveDialog type=Clear", "expect-log ActiveDialog type=GameEnd",
                  f"expect {controller}.sceneType TheEnd"]
        closing = "09"
    else:
        cards, right_at = info["rounds"][0], info["right_at"][0]
        n = len(cards)
        x = lambda k: (1.0 + (k - (n - 1) / 2) * 1.6, -0.55)
        lines += [f"run {0.3 + t('01') + 0.2:.2f}", "expect-log ActiveDialog type=Start01", "expect-log EffHandTouch Enable",
                  f"expect {controller}.isInputUser true"]
        if idle:
            lines += idle_hint("AutoWait", 0.2) + ["expect-log EffHandTouch Disable", f"run {t('09') + 0.2:.2f}",
                                              "expect-log StoryQuiz :: right card"]
        else:
            wrong = 0 if right_at != 0 else 1
            # The tap comes while the question is still being asked: the card says its name, then the
            # reply cuts the question, never sounds over it.
            lines += [f"tap {pixel(x(wrong))}", "expect-log StoryQuiz :: wrong card",
                      f"expect-log Sound :: {card_name(shown(cards, right_at)[wrong])} plays {letter_voice(shown(cards, right_at)[wrong])}",
                      f"run {name_time(shown(cards, right_at)[wrong]) + 0.05:.2f}", "expect-log ActiveDialog type=Fail01",
                      "expect-log Speaker :: Witch stops Dialog_00 for Dialog_06", "expect-log StoryDialog :: Dialog_00 cut",
                      f"expect {controller}.isInputUser false", f"run {t('06') + 0.1:.2f}",
                      f"expect {controller}.isInputUser true", f"tap {pixel(x(right_at))}",
                      "expect-log StoryQuiz :: right card", "expect-log EffHandTouch Disable"]
        lines += [f"run {max(0.5, name_time(cards[0])) + 0.1 + t('03') + 0.4:.2f}", "expect-log ActiveDialog type=Success01",
                  "expect-log ActiveDialog type=GameEnd", f"expect {controller}.sceneType TheEnd"]
        closing = "10"
    lines += [f"run {t(closing) + 0.2:.2f}", f"expect-log StoryStage :: {name} ends",
              f"expect-no-log StoryStage :: {name} begins", f"expect-progress story {name} 1"]
    return "\n".join(lines) + "\n"


# ---------------------------------------------------------------- pictures

def draw_art():
    from art_kit import WHITE, canvas as new, font, save, star_points

    INK = (70, 50, 90, 255)

    # Background: a warm room with a window. Wider and taller than the 16:9 box (1600 x 900 of it, drawn
    # at 2x), so the wall and floor go on to the edges of any screen shape.
    img, d = new(2400, 1400)
    ox, oy = 400, 250
    d.rectangle((0, 0, 2400, 1400), fill=(253, 238, 206, 255))
    d.rectangle((0, oy + 640, 2400, 1400), fill=(236, 205, 160, 255))
    d.rounded_rectangle((ox + 980, oy + 80, ox + 1420, oy + 420), 40, fill=(190, 225, 245, 255), outline=INK, width=8)
    d.line((ox + 1200, oy + 80, ox + 1200, oy + 420), fill=INK, width=8)
    d.line((ox + 980, oy + 250, ox + 1420, oy + 250), fill=INK, width=8)
    d.ellipse((ox + 1030, oy + 110, ox + 1110, oy + 190), fill=(255, 245, 170, 255))
    save(img, "story_bg")

    # The witch is the illustration set's mage in her purple; her hat, which the ㅁ story asks a child
    # to touch, is drawn flat in the same colours.
    purple = {"#0074ba": "#5a3c8c", "#00a6ed": "#8c5ac8"}
    img = new(300, 300)[0]
    img.alpha_composite(illustrations.picture("woman-mage-light", 300, recolour=purple))
    save(img, "story_witch")

    # Things to touch, each in a 300 x 300 picture.
    img, d = new(300, 300)
    d.polygon([(150, 24), (62, 206), (238, 206)], fill=(90, 60, 140, 255))
    d.ellipse((16, 180, 284, 252), fill=(140, 90, 200, 255))
    d.rectangle((92, 176, 208, 200), fill=(83, 53, 102, 255))
    save(img, "story_hat")
    # The broom, the apple and the watermelon from the illustration set, as a child knows them.
    for name, picture in (("story_broom", "broom"), ("story_apple", "red-apple"), ("story_watermelon", "watermelon")):
        img = new(300, 300)[0]
        img.alpha_composite(illustrations.picture(picture, 260), (20, 20))
        save(img, name)

    # Glow, star stamp, hand and its ring.
    img, d = new(360, 360)
    for r in range(170, 0, -10):
        a = int(110 * (1 - r / 170))
        d.ellipse((180 - r, 180 - r, 180 + r, 180 + r), fill=(255, 240, 120, a))
    save(img, "story_glow")

    # The star stamp is the illustration set's.
    img, d = new(200, 200)
    img.alpha_composite(illustrations.picture("star", 192), (4, 4))
    save(img, "story_star")
    img, d = new(120, 140)
    d.rounded_rectangle((20, 40, 100, 130), 28, fill=WHITE, outline=INK, width=5)
    d.rounded_rectangle((30, 0, 56, 70), 12, fill=WHITE, outline=INK, width=5)
    save(img, "story_hand")
    img, d = new(80, 80)
    d.ellipse((6, 6, 74, 74), outline=(255, 160, 60, 255), width=8)
    save(img, "story_tap_ring")

    # The speech bubble (its rect is 580 x 118 canvas units), the trace scene's story button and badge.
    img, d = new(580, 118)
    d.rounded_rectangle((3, 3, 577, 115), 40, fill=(255, 255, 255, 240), outline=INK, width=5)
    save(img, "story_bubble")
    img, d = new(190, 190)
    d.ellipse((5, 5, 185, 185), fill=(255, 236, 250, 255), outline=(150, 100, 200, 255), width=10)
    d.rectangle((50, 130, 140, 150), fill=(150, 100, 200, 255))
    d.polygon([(95, 158), (60, 150), (130, 150)], fill=(150, 100, 200, 255))
    save(img, "story_button")
    img, d = new(52, 52)
    d.ellipse((2, 2, 50, 50), fill=(150, 100, 200, 255), outline=WHITE, width=4)
    d.polygon(star_points(26, 27, 17, 7), fill=(255, 220, 80, 255), outline=INK)
    save(img, "story_badge")

    # Letter signs and cards.
    glyphs = {g for info in STORIES.values() for r in info.get("rounds", []) for g in r}
    for info in STORIES.values():
        img, d = new(180, 180)
        d.rounded_rectangle((5, 5, 175, 175), 30, fill=WHITE, outline=INK, width=6)
        d.text((90, 92), info["glyph"], font=font(120), fill=(150, 60, 160, 255), anchor="mm")
        save(img, f"story_sign_{SPOKEN[info['glyph']]}")
    for g in sorted(glyphs):
        img, d = new(240, 300)
        d.rounded_rectangle((5, 5, 235, 295), 30, fill=(255, 255, 250, 255), outline=INK, width=6)
        d.text((120, 152), g, font=font(170), fill=(60, 90, 170, 255), anchor="mm")
        save(img, card_sprite(g))


# ---------------------------------------------------------------- voices

def voice_lines():
    """Every dialog's (Korean, English, Vietnamese) lines by voice name, without the language: what
    tools/make_voices.py speaks."""
    out = {}
    for name, info in sorted(STORIES.items()):
        keyed = [(f"{i:02}", lines) for i, lines in enumerate(info["dialogs"]) if lines]
        keyed += [(f"reply{i}", lines) for i, lines in enumerate(info.get("replies", []))]
        for key, lines in keyed:
            out[voice_name(name, key, "")[:-1]] = lines
    return out


def layout_script(name, scene_index, tool="tools/make_story_content.py"):
    """A story in the layout matrix (tests/layout/run_matrix.sh plays it on every screen shape and
    language): placed into its trace scene and laid out as a child who does nothing sees it, at its
    opening, 8 s in (the question, the hand) and 20 s in (the reminder, the hint)."""
    lines = [f"# Written by {tool}: {name} laid out as it plays.", f"scene HangulTrace_0{scene_index}", "run 0.5",
             f"story {name}", f"expect-log StoryStage :: {name} begins"]
    for wait, shot in ((1, "open"), (7, "middle"), (12, "late")):
        lines += [f"run {wait}", "expect-layout", f"screenshot {shot}"]
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--no-art", action="store_true", help="leave the pictures as they are")
    args = parser.parse_args()
    for name, info in sorted(STORIES.items()):
        write_json(CONTENT / "templates" / f"{name}.json", story_template(name, info), GENERATED)
    if not args.no_art:
        draw_art()
    for name, info in sorted(STORIES.items()):
        stem = name.lower()
        write_text(SCRIPTS / f"{stem}_touch.script", story_script(name, info, "ko", idle=False))
        write_text(SCRIPTS / f"{stem}_idle.script", story_script(name, info, "en", idle=True))
        write_text(ROOT / "tests" / "layout" / f"{name}.script", layout_script(name, info["scene"]))


if __name__ == "__main__":
    main()
