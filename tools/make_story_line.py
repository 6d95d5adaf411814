#!/usr/bin/python3
"""Writes the two line-move letter stories, about ㅇ (ieung) and ㅎ (hieut), their pictures and the lines of their voices:

- Story_Ieung_Fireflies: Olly the owl watches eight fireflies dance on their lines while the dotted
  ring spins three times; then each firefly flies to its place on the ring and the round ㅇ lights up
  (LineMoveController_008_c2_game). Olly asks which letter the fireflies made.
- Story_Hieut_Bubbles: Bora the fish watches three rings of bubbles swim about the pond and then sit
  down, each under its little hat, as three ㅎ (LineMoveController_008_c2_game_back). Bora asks
  which letter they made.

Each story is an object template (content/templates/NAME.json) placed into the scene that offers it;
LINE_STORY_OFFERS in tools/make_story_content.py says which trace scene and letter offer which story.
World pictures are 100 pixels to a unit and seen by the story's own camera far from the scene's own
objects; the bubbles of words are on the story's own canvas, in 800 x 450 units matched on height.

voice_lines() gives the dialogs' lines to tools/make_voices.py, which speaks them; the scripts time those
voices, so run this after it. Needs Debian's python3-pil and the fonts in content/fonts. The output is
committed; run this again after a change:  tools/make_story_line.py
"""
import math
import sys
from pathlib import Path

from PIL import ImageDraw

sys.path.insert(0, str(Path(__file__).resolve().parent))
import illustrations  # noqa: E402
import make_story_content  # noqa: E402
import scene_kit  # noqa: E402
import story_cheers  # noqa: E402
from art_kit import WHITE, canvas, font, gradient, save  # noqa: E402
from scene_kit import FONT_HANGUL, FONT_VIETNAMESE  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent
SOUNDS = ROOT / "content" / "sounds"
TEMPLATES = ROOT / "content" / "templates"
FONTS = [FONT_HANGUL, FONT_HANGUL, FONT_VIETNAMESE]  # Korean, English, Vietnamese
LANGUAGES = [("ko", "ko"), ("en", "en"), ("vi", "vi")]


# Far from the trace scene's own objects, so the story camera sees only the story.
STAGE = [1000, 0, 0]
PPU = 100

# ---------------------------------------------------------------------------------------------- words
# Slots of the line-move state machine: 0 opening, 1 question, 3 right answer, 6 wrong answer,
# 8 reminder, 9 closing.
FIREFLY_WORDS = {
    0: ("나는 부엉이 올리야. 반딧불이들이 줄 위에서 춤춰!",
        "Hi, I'm Olly the owl. Look, the fireflies are dancing on their lines!",
        "Chào bạn, mình là cú Olly. Nhìn kìa, đom đóm đang nhảy múa trên dây!"),
    1: ("반딧불이들이 어떤 글자를 만들었을까? 눌러 봐!",
        "Which letter did the fireflies make? Touch it!",
        "Đom đóm đã xếp thành chữ nào? Bạn chạm vào nhé!"),
    3: ("맞아! 동그란 글자, 이응이야!",
        "That's right! It's the round letter ieung!",
        "Đúng rồi! Đó là chữ tròn i-ưng!"),
    6: ("음, 다시 봐. 동그랗게 생긴 글자야.",
        "Hmm, look again. It's a round letter.",
        "Ừm, nhìn lại nhé. Đó là một chữ tròn."),
    8: ("동그란 글자를 찾아서 눌러 봐!",
        "Find the round letter and touch it!",
        "Bạn tìm chữ tròn rồi chạm vào nhé!"),
    9: ("정말 잘했어! 또 만나!",
        "Well done! See you again!",
        "Giỏi lắm! Hẹn gặp lại nhé!"),
}
BUBBLE_WORDS = {
    0: ("나는 물고기 보라야. 물방울 고리가 빙글빙글 돌아!",
        "Hi, I'm Bora the fish. See the bubble rings swim round and round!",
        "Chào bạn, mình là cá Bora. Xem những vòng bong bóng bơi vòng vòng kìa!"),
    1: ("고리들이 모자 밑에 앉았어. 어떤 글자가 되었을까? 눌러 봐!",
        "The rings sat down under their hats. Which letter did they make? Touch it!",
        "Những chiếc vòng đã ngồi dưới mũ. Chúng thành chữ nào? Bạn chạm vào nhé!"),
    3: ("맞아! 히읗이야! 모자 쓴 동그라미 같지?",
        "Yes! It's hieut, like a ring wearing a hat!",
        "Đúng rồi! Đó là chữ hi-ứt, giống chiếc vòng đội mũ!"),
    6: ("음, 다시 봐. 모자를 쓴 동그라미야.",
        "Hmm, look again. It's a ring with a hat.",
        "Ừm, nhìn lại nhé. Đó là chiếc vòng đội mũ."),
    8: ("모자 쓴 동그라미 글자를 찾아봐!",
        "Find the letter that looks like a ring with a hat!",
        "Bạn tìm chữ giống chiếc vòng đội mũ nhé!"),
    9: ("참 잘했어! 안녕!",
        "Great job! Bye-bye!",
        "Bạn giỏi quá! Tạm biệt!"),
}


# -------------------------------------------------------------------------------------------- pictures
def glow(size, colour, core):
    img, d = canvas(size, size)
    c = size / 2
    for r in range(int(c), 0, -1):
        a = int(255 * (1 - r / c) ** 2)
        d.ellipse([c - r, c - r, c + r, c + r], fill=colour + (a,))
    d.ellipse([c - core, c - core, c + core, c + core], fill=(255, 255, 235, 255))
    return img


def ring(size, width, colour, dashes=0):
    img, d = canvas(size, size)
    box = [width, width, size - width, size - width]
    if dashes:
        step = 360 / dashes
        for i in range(dashes):
            d.arc(box, i * step, i * step + step * 0.55, fill=colour, width=width)
    else:
        d.ellipse(box, outline=colour, width=width)
    return img


def night():
    # Taller and wider than the 16 x 9 units of the picture: narrower and wider screens see more of it.
    img = gradient(2400, 1300, (24, 34, 78), (52, 78, 120))
    d = ImageDraw.Draw(img)
    for i in range(70):  # stars at fixed places: the same picture every run
        x, y = (i * 373) % 2400, (i * 149) % 720
        d.ellipse([x, y, x + 4, y + 4], fill=(255, 250, 210, 200))
    d.ellipse([-200, 900, 1400, 1700], fill=(38, 82, 70, 255))
    d.ellipse([1000, 920, 2600, 1700], fill=(44, 92, 76, 255))
    return img


def pond():
    img = gradient(2400, 1300, (120, 200, 235), (40, 120, 180))
    d = ImageDraw.Draw(img)
    for i in range(9):  # weeds along the bottom
        x = 120 + i * 270
        d.polygon([(x, 1100), (x + 30, 900 - (i % 3) * 40), (x + 60, 1100)], fill=(60, 150, 90, 255))
    d.rectangle([0, 1060, 2400, 1300], fill=(220, 200, 150, 255))
    return img


def owl():
    """The fireflies' owl, from the illustration set."""
    img = canvas(240, 260)[0]
    img.alpha_composite(illustrations.picture("owl", 240), (0, 16))
    return img


def fish():
    """The bubble rings' fish, from the illustration set: turned to face the rings, and purple so it
    stands out on the blue pond."""
    img = canvas(260, 200)[0]
    purple = {"#00a6ed": "#c88ce6", "#0074ba": "#9a5cc4"}
    img.alpha_composite(illustrations.picture("fish", 200, recolour=purple, mirror=True), (30, 0))
    return img


def bubble():
    img, d = canvas(44, 44)
    d.ellipse([2, 2, 42, 42], fill=(230, 250, 255, 110), outline=(255, 255, 255, 240), width=4)
    d.ellipse([12, 10, 20, 18], fill=(255, 255, 255, 255))
    return img


def line(length, colour):
    img, d = canvas(length, 10)
    for x in range(0, length, 20):
        d.rounded_rectangle([x, 2, x + 12, 8], radius=3, fill=colour)
    return img


def card(glyph):
    img, d = canvas(140, 140)
    d.rounded_rectangle([4, 4, 136, 136], radius=28, fill=(255, 250, 235, 255), outline=(250, 190, 80, 255),
                        width=6)
    f = font(96)
    l, t, r, b = d.textbbox((0, 0), glyph, font=f)
    d.text((70 - (l + r) / 2, 70 - (t + b) / 2), glyph, font=f, fill=(70, 60, 90, 255))
    return img


def hand():
    img, d = canvas(110, 140)
    skin, edge = (255, 220, 190, 255), (150, 100, 80, 255)
    d.rounded_rectangle([38, 0, 66, 80], radius=14, fill=skin, outline=edge, width=4)  # the pointing finger
    d.rounded_rectangle([14, 56, 100, 136], radius=30, fill=skin, outline=edge, width=4)
    d.rounded_rectangle([42, 4, 62, 70], radius=10, fill=skin)
    return img


def hat():
    """The two top strokes of ㅎ, for a ring of bubbles to sit under."""
    img, d = canvas(180, 90)
    colour = (255, 120, 90, 255)
    d.rounded_rectangle([65, 6, 115, 28], radius=10, fill=colour)
    d.rounded_rectangle([10, 54, 170, 78], radius=11, fill=colour)
    return img


def speech():
    img, d = canvas(640, 120)
    d.rounded_rectangle([4, 4, 636, 116], radius=40, fill=(255, 255, 255, 240), outline=(120, 110, 160, 255),
                        width=5)
    return img


def draw_pictures():
    save(night(), "linestory_night")
    save(pond(), "linestory_pond")
    save(owl(), "linestory_owl")
    save(fish(), "linestory_fish")
    save(glow(56, (230, 255, 120), 7), "linestory_firefly")
    save(glow(110, (200, 255, 120), 0), "linestory_firefly_glow")
    save(ring(380, 10, (255, 240, 170, 200), dashes=24), "linestory_ring_dotted")
    save(ring(380, 26, (255, 215, 90, 255)), "linestory_ieung")
    save(line(160, (255, 240, 170, 150)), "linestory_line")
    save(bubble(), "linestory_bubble")
    save(hand(), "linestory_hand")
    save(speech(), "linestory_speech")
    save(hat(), "linestory_hieut_hat")
    save(canvas(8, 8, WHITE)[0], "linestory_area")
    for name, glyph in CARDS.items():
        save(card(glyph), f"linestory_card_{name}")


CARDS = {"ieung": "ㅇ", "giyeok": "ㄱ", "mieum": "ㅁ", "siot": "ㅅ", "digeut": "ㄷ", "hieut": "ㅎ"}


# ---------------------------------------------------------------------------------------------- voices
def voice_lines():
    """Both stories' (Korean, English, Vietnamese) lines by voice name without the language, for
    tools/make_voices.py."""
    return {voice_name(story, slot, "")[:-1]: texts
            for story, words in (("Story_Ieung_Fireflies", FIREFLY_WORDS), ("Story_Hieut_Bubbles", BUBBLE_WORDS))
            for slot, texts in words.items()}


def voice_name(story, slot, suffix):
    return f"{story.lower()}_{slot}_{suffix}"


# -------------------------------------------------------------------------------------------- the stage
def sprite(s, id, parent, picture, pos, z=0.0, color=None, active=True, **extra):
    comp = {"type": "SpriteRenderer", "sprite": picture}
    if color is not None:
        comp["color"] = color
    components = [comp] + extra.pop("components", [])
    return s.add(id, parent, components, position=[round(pos[0], 4), round(pos[1], 4), z], active=active,
                 **extra)


def stage(s, story, backdrop, character, words, controller_component, cue_fields):
    """The parts both stories share: root, cameras, backdrop, character, canvas, dialogs, answers, hand."""
    root = s.add("story", None, [{"type": "StoryStage", "closingDialog": "dialog_9"}], name=story,
                 position=STAGE)
    s.add("camera", root, [{"type": "Camera", "orthographic": True, "orthographicSize": 4.5, "depth": 10,
                            "backgroundColor": [0.1, 0.12, 0.25, 1]}], position=[0, 0, -10])
    sprite(s, "backdrop", root, backdrop, (0, 0), z=5)
    # The one who speaks every line: a new line cuts the one before it.
    sprite(s, "character", root, character, (-6.3, -3.0), z=1, components=[{"type": "Speaker"}])

    canvas = s.canvas("story_canvas", root, name="StoryCanvas", tag="Untagged")
    s.objects[-1]["components"][0]["sortingOrder"] = 20
    for slot, texts in sorted(words.items()):
        d = s.image(f"dialog_{slot}", canvas, "linestory_speech", pos=(40, 172), size=(620, 90), name=f"Dialog_{slot:02d}",
                    active=False,
                    components=[{"type": "AudioSource"},
                                {"type": "StoryDialog", "texts": list(texts),
                                 "voices": [voice_name(story, slot, sfx) for sfx, _ in LANGUAGES],
                                 "fonts": FONTS, "showTime": 2.5, "afterVoiceTime": 0.6,
                                 "speaker": "character"}])
        s.text(f"dialog_{slot}_text", d, texts[0], (0, 0), (580, 74), 24, FONTS[0], name="Text")

    # Answers: letter cards to touch, hidden until the question.
    answers = []
    for i, glyph in enumerate(cue_fields.pop("cards")):
        # A touched card says its letter's name (tools/make_voices.py).
        answers.append(sprite(s, f"answer_{i}", root, f"linestory_card_{glyph}", (-2.0 + 2.0 * i, -3.25), z=-0.5,
                              name=f"Answer_{glyph}",
                              components=[{"type": "BoxCollider", "size": [1.4, 1.4, 0.2]},
                                          {"type": "AudioSource", "clip": f"letter_{glyph}"}]))
    right = cue_fields["rightAnswer"]
    # The hand rests beside the cards, tapping; the auto hint glides it onto the right one, once the
    # second reminder has been heard.
    h = s.add("hand", root, [{"type": "MoveTouchHand", "GameController": "cue", "pointAutoSelected": f"answer_{right}",
                              "handMoveTime": 1, "handHitDelayTime": 1, "sndMoveHand": "hand"},
                             {"type": "AudioSource", "clip": "chime"}],
              name="EffHandTouch", position=[3.4, -3.0, -1], active=False)
    sprite(s, "hand_tap", h, "linestory_hand", (0.2, -0.5), z=0, name="UI_effhand",
           components=[{"type": "Animation", "clips": [{"name": "Tap", "length": 0.6, "loop": True}], "clip": "Tap"}])
    sprite(s, "hand_eff", h, "linestory_firefly_glow", (0, 0), z=0.1, name="UI_effhand_eff_01")

    controller = s.add("controller", root, [controller_component], name="GameController")
    s.add("cue", root, [dict({"type": "LineMoveCue", "controller": "controller", "storyCamera": "camera",
                              "answers": answers, "hand": "hand"}, **cue_fields)],
          name="StoryCue")
    return root, controller


def dialog_slots(words):
    return [f"dialog_{i}" if i in words else None for i in range(10)]


def fireflies():
    s = scene_kit.Scene()
    n = 8
    # Dancing on four short lines a side; their places are eight even steps round the ring.
    rows = [1.6, 0.5, -0.6, -1.7]
    starts = [(-4.4, y) for y in rows] + [(4.4, y) for y in rows]
    angles = [112.5, 157.5, 202.5, 247.5, 67.5, 22.5, -22.5, -67.5]
    centre, radius = (0, -0.1), 1.7
    ctl = {"type": "LineMoveController_008_c2_game", "DialogData": dialog_slots(FIREFLY_WORDS),
           "GameCamera": "camera", "EffHandTouch": "hand", "sndComplete": "complete_sound",
           "completeLine": "complete_line", "lineCycle": "ring",
           "MoveObjects": [f"firefly_{i}" for i in range(n)],
           "MoveObject_EndPoints": [f"end_{i}" for i in range(n)],
           "moveObject_CreateTime": 0.2, "moveObject_MoveTime": 3, "moveObject_StopTime": 0.4}
    # The controller's show: 8 x 0.2 s appearing, turns of 1, 5 and 5 s, 8 x 0.4 s sending home, 1 s,
    # then the line's 1 s fade: the question comes when the ㅇ is lit.
    show = n * 0.2 + 1 + 5 + 5 + n * 0.4 + 1 + 1
    root, _ = stage(s, "Story_Ieung_Fireflies", "linestory_night", "linestory_owl", FIREFLY_WORDS, ctl,
                    {"cards": ["giyeok", "ieung", "mieum"], "rightAnswer": 1, "questionTime": round(show, 2),
                     "autoHintTime": 25})
    s.add("complete_sound", root, [{"type": "AudioSource", "clip": "chime"}])
    sprite(s, "ring", root, "linestory_ring_dotted", centre, z=1)
    sprite(s, "complete_line", root, "linestory_ieung", centre, z=0.5, color=[1, 1, 1, 0], active=False)
    for i, (x, y) in enumerate(starts):
        sprite(s, f"line_{i}", root, "linestory_line", (x + 0.5, y), z=1.5)
    # The wobble runs along each mover's local z: the lines' holder turns that into the screen's x,
    # and each firefly turns back to face the camera.
    lines = s.add("lines", root, rotation=[0, 90, 0])
    for i, (x, y) in enumerate(starts):
        f = s.add(f"firefly_{i}", lines,
                  [{"type": "SpriteRenderer", "sprite": "linestory_firefly"},
                   {"type": "LineMove_008", "MOVE_VALUE": 1.2}],
                  name=f"Firefly_{i}", position=[0, y, x], rotation=[0, -90, 0])
        sprite(s, f"firefly_{i}_trail", f, "linestory_firefly_glow", (0, 0), z=0.05, name="Trail", active=False)
        a = math.radians(angles[i])
        s.add(f"end_{i}", root, position=[round(centre[0] + radius * math.cos(a), 4),
                                          round(centre[1] + radius * math.sin(a), 4), 0])
    story_cheers.add_owl_cheers(s, root, "complete_line", "camera", centre, radius)
    return s


# A little, a middle and a big ring: they whirl one inside the other, then each goes to its own ㅎ.
RING_RADII = [0.5, 0.7, 0.9]


def bubbles():
    s = scene_kit.Scene()
    ctl = {"type": "LineMoveController_008_c2_game_back", "DialogData": dialog_slots(BUBBLE_WORDS),
           "EffHandTouch": "hand", "MoveObjects": ["bubble_0", "bubble_1", "bubble_2"],
           "MoveObject_EndPoints": ["end_0", "end_1", "end_2"],
           "moveObject_CreateTime": 1, "moveObject_MoveTime": 9, "moveObject_StopTime": 1,
           "cycleLines_MaxCount": [8, 10, 12], "cycleLines_Radius": RING_RADII,
           "cycleLines_StartPoint": ["start"], "cycleLines": [{"Obj": []}, {"Obj": []}, {"Obj": []}],
           "mainCycle": "rings", "boundary": "pond_area"}
    # 3 rings a second apart, 9 s of swimming, one sent home a second, the last 1 s on its way.
    show = 3 + 9 + 2 + 1 + 0.5
    root, _ = stage(s, "Story_Hieut_Bubbles", "linestory_pond", "linestory_fish", BUBBLE_WORDS, ctl,
                    {"cards": ["siot", "digeut", "hieut"], "rightAnswer": 2, "questionTime": show,
                     "autoHintTime": 25})
    s.add("start", root, position=[0, 0.4, 0])
    s.add("rings", root, name="MainCycle")
    # The pond the rings swim in, drawn clear: only its box matters.
    sprite(s, "pond_area", root, "linestory_area", (0, 0.3), z=2, color=[1, 1, 1, 0], name="Boundary")
    s.objects[-1]["scale"] = [150, 68, 1]
    for i in range(3):
        sprite(s, f"bubble_{i}", root, "linestory_bubble", (0, 0.4), z=0, name=f"Bubble_{i}", active=False)
        s.add(f"end_{i}", root, position=[-3.0 + 3.0 * i, 0.0, 0])
        # Each ring's hat waits for it: ㅎ's two top strokes just above the ring, as wide as it.
        k = RING_RADII[i] / 0.7
        sprite(s, f"hat_{i}", root, "linestory_hieut_hat", (-3.0 + 3.0 * i, RING_RADII[i] + 0.6 * k), z=1,
               name=f"Hat_{i}")
        s.objects[-1]["scale"] = [round(k, 4), round(k, 4), 1]
    story_cheers.add_pond_life(s, root, "pond_area")
    return s


# ---------------------------------------------------------------------------------------------- scripts
SCRIPTS = ROOT / "tests" / "scripts"
CARD_Y = -3.25


def card_pixel(i):
    """Card i on the runner's 1920 x 1080 screen: the story camera shows 9 units in 1080 pixels."""
    return f"{round(960 + (-2.0 + 2.0 * i) * 120)} {round(540 + CARD_Y * 120)}"


def story_script(name, show, cards, right, language, idle):
    wrong = 0 if right != 0 else 1
    lines = [f"# Written by tools/make_story_line.py: do not edit by hand.",
             f"# {name}: " + ("the child does nothing: the reminder every 10 s, then the hand answers." if idle
                             else "a wrong answer, then the right one, then the ending."),
             "screen 1920 1080", f"language {language}", "scene HangulTrace_00", "run 0.5", f"story {name}",
             f"expect-log StoryStage :: {name} begins", "run 0.1"] + show[0] + [
             "run 1", "expect-log ActiveDialog type=Start01"] + show[1]
    lines += [f"run {show[2]}", "expect-log ActiveDialog type=Question01",
              "expect-log EffHandTouch Enable"]
    if idle:
        lines += ["run 10", "expect-log ActiveDialog type=Wait01", "expect-no-log LineMoveCue :: AutoHint",
                  "run 10", "expect-log ActiveDialog type=Wait01", "expect-no-log LineMoveCue :: AutoHint",
                  "run 5", "expect-log LineMoveCue :: AutoHint",
                  "run 2.2", "expect-log EndHitHand :: SendMessage EndAutoMoveHand ==> GameController~~~~~~",
                  f"expect-log LineMoveCue :: Answer index={right} right"]
    else:
        lines += [f"tap {card_pixel(wrong)}", "run 0.2", f"expect-log LineMoveCue :: Answer index={wrong} wrong",
                  f"expect-log Sound :: Answer_{cards[wrong]} plays letter_{cards[wrong]}",
                  "run 0.7", "expect-log ActiveDialog type=Fail01", "run 3", f"tap {card_pixel(right)}", "run 0.2",
                  f"expect-log LineMoveCue :: Answer index={right} right",
                  f"expect-log Sound :: Answer_{cards[right]} plays letter_{cards[right]}",
                  "expect-log EffHandTouch Disable", "run 0.7"]
    lines += ["expect-log ActiveDialog type=Success01", "run 20", "expect-log ActiveDialog type=GameEnd",
              f"expect-log StoryStage :: {name} ends", f"expect-progress story {name} 1"]
    if not idle:
        lines.append("expect-no-log LineMoveCue :: AutoHint")
    return "\n".join(lines) + "\n"


# What each show logs before and after the opening, and how long the rest of it runs before the question.
FIREFLY_SHOW = ([], ["run 12", "expect-log CycleEnd :: cycleCount=1", "expect-log CycleEnd :: cycleCount=2",
                     "expect-log CycleEnd :: cycleCount=3", "expect-log CycleEnd :: ............................end"],
                6.0)
BUBBLE_SHOW = (["expect-log SetMoveObject : i=0 cycleLines_MaxCount[i]=8",
                "expect-log SetMoveObject : i=2 cycleLines_MaxCount[i]=12"], [], 16.5)


def write_scripts():
    for name, show, cards, right, languages in (
            ("Story_Ieung_Fireflies", FIREFLY_SHOW, ["giyeok", "ieung", "mieum"], 1, ("Korean", "English")),
            ("Story_Hieut_Bubbles", BUBBLE_SHOW, ["siot", "digeut", "hieut"], 2, ("Vietnamese", "Korean"))):
        stem = name.lower()
        scene_kit.write_text(SCRIPTS / f"{stem}_touch.script", story_script(name, show, cards, right, languages[0], False))
        scene_kit.write_text(SCRIPTS / f"{stem}_idle.script", story_script(name, show, cards, right, languages[1], True))
    for scene, _, _, name in make_story_content.LINE_STORY_OFFERS:
        scene_kit.write_text(ROOT / "tests" / "layout" / f"{name}.script",
                             make_story_content.layout_script(name, scene, "tools/make_story_line.py"))


def main():
    draw_pictures()
    for name, words, build in (("Story_Ieung_Fireflies", FIREFLY_WORDS, fireflies),
                               ("Story_Hieut_Bubbles", BUBBLE_WORDS, bubbles)):
        scene_kit.write_json(TEMPLATES / f"{name}.json", build().objects,
                             comment="Written by tools/make_story_line.py: do not edit by hand.")
    story_cheers.write_effects()
    write_scripts()


if __name__ == "__main__":
    main()
