"""The three trace scenes (HangulTrace_SS) and their text tables: the letter area, the row of letter
buttons, the side buttons, the reward character, the stories' and paintings' offers, and the sounds
the letters play."""
import make_paint_scenes
import make_story_content
import scene_kit
from scene_kit import FONT_HANGUL, FONT_VIETNAMESE
from trace_guidance import CUES, LANGUAGES, add_guide_painter, cue_clip
from trace_letters import BOX, MAX_POINTS, letter_voice, rect

# ---------------------------------------------------------------- layout (canvas 1920 x 1080)
# The scene is laid out on the 800 x 450 canvas of scene_kit. The letter area (TracePoint) holds the
# letter templates in its own units, BOX to its side, and is scaled onto the canvas; so is the reward
# character's holder, whose dance the controller moves by fixed amounts.
REFERENCE = scene_kit.REFERENCE
PICTURE = [1920, 1080]     # pixel size of the full-screen pictures (a 1080-high screen shows them 1:1)
PIXELS = PICTURE[1] / REFERENCE[1]
LETTER_AREA, LETTER_SIDE = (0, -4.2), 250
HOLDER_SCALE = round(LETTER_SIDE / BOX, 6)  # the letter area's and the reward holder's units to the canvas's
ROW_Y = -189.6
EDGES = {"title": "top", "text1": "top", "sound": "top", "guide": "top", "text2": "top", "storyButton": "top",
         "paintButton": "top", "resultPoint": "top", "controller": "bottom", "text0": "bottom"}

# The hint under the letter, with the verb of the activity's name in each language (따라 쓰기, Trace,
# Tập viết).
INSTRUCTION = ("첫 점을 누르고 선을 따라 써요", "Touch the first dot, then trace the line",
               "Chạm vào chấm đầu tiên rồi viết theo nét nhé")

# Per scene: the table's scene name, the title picture's texts and the three localised texts
# (0 the hint under the letter, 1 the caption under the title, 2 the guide button's label).
SCENES = {
    "HangulTrace_00": {
        "table": "trace1",
        "title": {"ko": "자음 따라 쓰기", "en": "Trace the Consonants", "vi": "Tập viết phụ âm"},
        "texts": [
            INSTRUCTION,
            ("기본 자음 열네 자", "14 basic consonants", "14 phụ âm cơ bản"),
            ("다시 보기", "Watch again", "Xem lại"),
        ],
    },
    "HangulTrace_01": {
        "table": "trace2",
        "title": {"ko": "모음 따라 쓰기", "en": "Trace the Vowels", "vi": "Tập viết nguyên âm"},
        "texts": [
            INSTRUCTION,
            ("기본 모음 열 자", "10 basic vowels", "10 nguyên âm cơ bản"),
            ("다시 보기", "Watch again", "Xem lại"),
        ],
    },
    "HangulTrace_02": {
        "table": "trace3",
        "title": {"ko": "쌍자음과 겹모음 따라 쓰기", "en": "Trace Double Consonants & Compound Vowels",
                  "vi": "Tập viết phụ âm đôi và nguyên âm ghép"},
        # In Vietnamese the caption keeps the Korean names of the two groups (drawn in the Hangul font).
        "texts": [
            INSTRUCTION,
            ("쌍자음 다섯 자와 겹모음 열한 자", "5 double consonants and 11 compound vowels", "5 phụ âm đôi và 11 nguyên âm ghép"),
            ("다시 보기", "Watch again", "Xem lại"),
        ],
    },
}
TEXT_POSITIONS = [(0, -147.9), (0, 146.7), (-291.7, -109.2)]
TEXT_SIZES = [15, 17, 13]
TITLE_Y = 192.5


class Scene(scene_kit.Scene):
    def text(self, id, parent, text, pos, size, font_size, font=FONT_HANGUL, **extra):
        return super().text(id, parent, text, pos, size, font_size, font, **extra)


def title_sizes(scene):
    """The title picture's size in Korean, and in English and Vietnamese (both drawn at one size)."""
    texts = SCENES[scene]["title"]
    ko = round(max(233.3, 37.5 + 25.8 * len(texts["ko"])), 1)
    other = round(max(316.7, 50 + 14.2 * max(len(texts["en"]), len(texts["vi"]))), 1)
    return [ko, 54.2], [other, 54.2]


def trace_scene(scene, scene_index, letters):
    info = SCENES[scene]
    s = Scene()
    s.add("camera", None, [{"type": "Camera", "orthographic": True, "orthographicSize": 5.4}], name="Main Camera",
          tag="MainCamera", position=[0, 0, -10])
    s.add("events", None, [{"type": "EventSystem"}], name="EventSystem")
    titles = {lang: f"trace_title_{scene_index:02}_{lang}" for lang in ("ko", "en", "vi")}
    s.add("localize", None, [{"type": "MainLocalizeControl", "filename": f"trace_{scene_index:02}",
                              "SceneName": info["table"], "NationFont": [FONT_HANGUL, FONT_HANGUL, FONT_VIETNAMESE],
                              "ChangeObject": ["title"], "KorSprite": [titles["ko"]], "EngSprite": [titles["en"]],
                              "VitSprite": [titles["vi"]]}], name="LocalizeControl", tag="LocalizeControl")

    # The tracing sounds every letter plays: a soft "not yet", one rising tone per point, two chimes.
    s.add("soundStorage", None, name="SoundStorage", tag="SoundStorage")
    s.add("sndBasic", "soundStorage", [{"type": "AudioSource", "clip": "trace_basic"}], name="Basic")
    for k in range(MAX_POINTS):
        s.add(f"sndActive{k:02}", "soundStorage", [{"type": "AudioSource", "clip": f"trace_active_{k:02}"}],
              name=f"Active_{k:02}")
    s.add("sndCompleteOne", "soundStorage", [{"type": "AudioSource", "clip": "trace_complete_one"}], name="CompleteOne")
    s.add("sndCompleteAll", "soundStorage", [{"type": "AudioSource", "clip": "trace_complete_all"}], name="CompleteAll")
    for cue in CUES:
        for lang in LANGUAGES:
            s.add(f"sndCue_{cue}_{lang}", "soundStorage", [{"type": "AudioSource", "clip": cue_clip(cue, lang)}],
                  name=f"Cue_{cue}_{lang}")
    add_guide_painter(s)
    s.add("resultSounds", None, name="ResultSounds")
    rewards = [s.add(f"sndResult{i}", "resultSounds", scene_kit.voice(f"trace_reward_{i:02}"),
                     name=f"Result_{i:02}") for i in range(3)]
    # The hint under the letter, said once as the scene opens.
    s.add("sndInstruction", "resultSounds", scene_kit.voice("trace_instruction", playOnAwake=True), name="Instruction")

    c = s.canvas()
    s.image("background", c, "trace_bg", size=REFERENCE, name="Background")
    ko_size, other_size = title_sizes(scene)
    s.image("title", c, titles["ko"], pos=(0, TITLE_Y), size=ko_size, name="Title")
    s.add("titleSize", None, [{"type": "TraceTitleSizeControl", "TitleObj": "title", "KorTitleSize": ko_size,
                               "EngTitleSize": other_size}], name="TraceTitleSizeControl")
    texts = []
    for i, ((ko, _, _), pos, size) in enumerate(zip(info["texts"], TEXT_POSITIONS, TEXT_SIZES)):
        box = (666.7, 25) if i < 2 else (108.3, 20.8)
        texts.append(s.text(f"text{i}", c, ko, pos, box, size, name=f"Text_{i:02}"))
    s.add("tracePoint", c, [rect(LETTER_AREA)], name="TracePoint")

    n = len(letters)
    # The buttons stay a finger wide (9 mm) on a 4:3 tablet, where the box is smallest: 45 units.
    spacing, gap = min(54.2, 785 / n), 3
    s.add("controller", c, [rect((0, ROW_Y), (791.7, 58.3))], name="TraceButtonControl", tag="MainControl")
    for i, letter in enumerate(letters):
        b = s.image(f"btn{i:02}", "controller", "trace_button", pos=((i - (n - 1) / 2) * spacing, 0),
                    size=(spacing - gap, spacing - gap), touch=True, name=f"Btn_{i:02}",
                    components=[{"type": "AudioSource", "clip": letter_voice(letter["letter"])},
                                {"type": "Button", "onClick": [
                                    {"target": f"btn{i:02}", "component": "AudioSource", "op": "PlayOneShot"},
                                    {"target": "controller", "component": "TraceButtonControl", "op": "OnTouch", "arg": i}]}])
        s.text(f"btn{i:02}Label", b, letter["letter"], (0, 0), (spacing - gap, spacing - gap), 27, colour=(0, 0, 0, 1),
               name="Label")

    def button(id, name, sprite, pos, size, op):
        return s.image(id, c, sprite, pos=pos, size=size, touch=True, name=name,
                       components=[{"type": "Button", "onClick": [{"target": "controller", "component": "TraceButtonControl",
                                                                    "op": op}]}])
    button("back", "BackButton", "button_back", (-350, 175), (62.5, 62.5), "OnBack")
    button("home", "HomeButton", "button_home", (350, 175), (62.5, 62.5), "OnHome")
    button("sound", "SoundButton", "trace_btn_sound", (-291.7, 25), (75, 75), "OnSound")
    button("guide", "GuideButton", "trace_btn_guide", (-291.7, -62.5), (62.5, 62.5), "OnGuide")
    # The guide button's label is text 2, placed under it.

    s.add("resultPoint", c, [rect((287.5, -16.7), (400, 400))], name="ResultPoint")
    s.image("character", "resultPoint", "trace_reward", size=(360, 360), name="ResultCharacter", active=False,
            components=[{"type": "Animator", "controller": "trace_reward"}])

    # The letter stories this scene offers: its story button and the badges on those letters' buttons.
    make_story_content.add_story_offer(s, c, scene_index, letters, [f"btn{i:02}" for i in range(n)])
    # The letter paintings this scene offers: the paint button and a brush badge on those letters' buttons.
    make_paint_scenes.add_paint_offer(s, c, scene, [f"btn{i:02}" for i in range(n)])

    s.overlay(c)

    # Title and texts above the letter area, the side buttons, the offers and the reward keep to the
    # screen's top edge, the row of letters and the line above it to the bottom: on a 4:3 tablet or a
    # phone held upright the letter area between them grows to half the screen's height.
    by_id = {o["id"]: o for o in s.objects}
    for id, edge in EDGES.items():
        if id in by_id:
            scene_kit.to_screen_edge(next(c for c in by_id[id]["components"] if c["type"] == "UiRect"), edge)
    by_id["tracePoint"]["components"].append({"type": "ScreenShareScale", "heightShare": 0.5, "widthShare": 0.9})
    positions = [scene_kit.edge_position(p, EDGES[f"text{i}"]) for i, p in enumerate(TEXT_POSITIONS)]
    controller = next(o for o in s.objects if o["id"] == "controller")
    controller["components"].append({
        "type": "TraceButtonControl", "pointTrace": "tracePoint",
        "prefabTrace": [f"Trace_{scene_index:02}_{i:02}" for i in range(n)],
        "aniResult": "character", "sndsResult": rewards, "sceneIndex": scene_index, "MCam": "camera",
        "LocalizeCtrl": "localize", "TMtext": texts, "TMPosition": positions, "Vit_TMPosition": positions,
        "En_TMPosition": positions})
    for o in s.objects:
        if o["id"] in ("tracePoint", "resultPoint"):
            o["scale"] = [HOLDER_SCALE, HOLDER_SCALE, 1]
    return s.objects


def table(scene):
    name = SCENES[scene]["table"]
    lines = [f"{name}_korean,{name}_english,{name}_vitnam"]
    for row in SCENES[scene]["texts"]:
        # The table reader keeps a comma inside double quotes and trims the quotes; a quote inside a
        # cell it cannot keep.
        assert not any('"' in cell for cell in row), "a text with a double quote cannot be in the table"
        lines.append(",".join(f'"{cell}"' if "," in cell else cell for cell in row))
    return "\n".join(lines) + "\n"

