#!/usr/bin/python3
"""Writes the syllable scene, content/scenes/Syllable_00.json, its text table content/tables/syllable.csv
and its pictures (content/sprites/syllable_*.png): letters dragged onto a block make a syllable.

Three ways to play, one tab each along the top: put a consonant and a vowel together, close an open
syllable with one of the seven final sounds the final-consonant scene teaches, and listen and build
(three levels: basic vowels, compound vowels, finals). The word pictures come from the illustration
set (tools/illustrations.py), as the final-consonant words do; every syllable and word the scene says
and its spoken instructions are made by tools/make_voices.py from this tool's lists (voice_lines(),
korean_clips()).

The UI is laid out in the 800 x 450 box of tools/scene_kit.py. Needs Debian's python3-pil.
Run:  tools/make_syllable_content.py
"""
from pathlib import Path

from PIL import Image, ImageDraw

import final_consonant_words
import illustrations
import make_menu_art
import trace_letters
import scene_kit
from art_kit import gradient, save

ROOT = Path(__file__).resolve().parent.parent
CONTENT = ROOT / "content"
NAME = "Syllable_00"
FONT_HANGUL, FONT_VIETNAMESE = scene_kit.FONT_HANGUL, scene_kit.FONT_VIETNAMESE

# ---------------------------------------------------------------------------------- what is played
CONSONANTS = ["ㄱ", "ㄴ", "ㄷ", "ㅁ", "ㅂ", "ㅅ", "ㅇ", "ㅈ"]
# Right of the consonant, below it, and both (the compound vowels ㅘ ㅟ), so every shape is built.
VOWELS = ["ㅏ", "ㅓ", "ㅗ", "ㅜ", "ㅡ", "ㅣ", "ㅐ", "ㅘ", "ㅟ"]
FINALS = [entry["letter"] for entry in final_consonant_words.LETTERS]
OPEN_SYLLABLES = ["가", "고", "나", "다", "마", "바", "사", "무"]
LEVELS = [
    ["가", "나", "바", "사", "고", "도", "모", "수", "우", "기", "비", "지"],  # basic vowels
    ["개", "배", "새", "내", "과", "와", "귀", "쥐", "위"],                # compound vowels
    ["곰", "공", "달", "밥", "산", "문", "물", "발", "집", "눈"],             # finals
]
QUESTIONS_PER_LEVEL = 5

# A word that starts with the syllable, and its picture in the illustration set.
WORDS = {
    "가": ("가방", "backpack"), "나": ("나비", "butterfly"), "마": ("마늘", "garlic"), "바": ("바나나", "banana"),
    "사": ("사과", "red-apple"), "자": ("자동차", "automobile"), "아": ("아기", "baby"),
    "고": ("고양이", "cat-face"), "도": ("도넛", "doughnut"), "모": ("모자", "billed-cap"), "소": ("소", "cow-face"),
    "오": ("오리", "duck"), "조": ("조개", "spiral-shell"), "구": ("구름", "cloud"), "부": ("부엉이", "owl"),
    "수": ("수박", "watermelon"), "우": ("우유", "glass-of-milk"), "기": ("기린", "giraffe"),
    "비": ("비행기", "airplane"), "시": ("시계", "mantelpiece-clock"), "이": ("이", "tooth"),
    "지": ("지구", "globe-showing-asia-australia"), "그": ("그림", "framed-picture"),
    "개": ("개", "dog-face"), "배": ("배", "pear"), "새": ("새", "bird"), "과": ("과자", "cookie"),
    "귀": ("귀", "ear"), "쥐": ("쥐", "mouse-face"),
    "곰": ("곰", "bear"), "공": ("공", "soccer-ball"), "달": ("달", "crescent-moon"), "밥": ("밥", "cooked-rice"),
    "산": ("산", "mountain"), "문": ("문", "door"), "물": ("물", "droplet"), "발": ("발", "foot"),
    "집": ("집", "house"), "눈": ("눈", "snowflake"), "말": ("말", "horse-face"), "밤": ("밤", "chestnut"),
}

# The scene's texts (content/tables/syllable.csv, row by row): the three tabs.
TEXTS = [
    ("합치기", "Put Together", "Ghép chữ"),
    ("받침 붙이기", "Add a Final", "Thêm phụ âm cuối"),
    ("듣고 만들기", "Listen & Build", "Nghe và ghép"),
]
# What the scene says besides its syllables and words, by clip name.
VOICES = {
    "syllable_prompt_put": ("자음과 모음을 네모 칸에 끌어다 놓아 보세요", "Drag a consonant and a vowel into the box",
                            "Con kéo một phụ âm và một nguyên âm vào ô vuông nhé"),
    "syllable_prompt_final": ("받침을 끌어다 글자 아래에 붙여 보세요", "Drag a final consonant under the syllable",
                              "Con kéo phụ âm cuối vào dưới chữ nhé"),
    "syllable_prompt_listen": ("잘 듣고 똑같은 글자를 만들어 보세요", "Listen, then build the same syllable",
                               "Con nghe rồi ghép đúng chữ đó nhé"),
    "syllable_right": ("맞았어요! 잘했어요!", "That's right! Well done!", "Đúng rồi! Giỏi lắm!"),
    "syllable_again": ("괜찮아요, 다시 해 볼까요?", "That's okay, let's try again!", "Không sao, mình thử lại nhé!"),
    "syllable_level_up": ("다음 단계로 가 볼까요?", "On to the next level!", "Mình sang cấp tiếp theo nhé!"),
    "syllable_all_done": ("모두 해냈어요! 최고예요!", "You built them all! You're the best!", "Con ghép được hết rồi! Giỏi quá!"),
}
EFFECTS = ["click", "chime", "refuse", "story_wrong"]

INITIALS = "ㄱㄲㄴㄷㄸㄹㅁㅂㅃㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎ"
MEDIALS = "ㅏㅐㅑㅒㅓㅔㅕㅖㅗㅘㅙㅚㅛㅜㅝㅞㅟㅠㅡㅢㅣ"
FINAL_JAMO = " ㄱㄲㄳㄴㄵㄶㄷㄹㄺㄻㄼㄽㄾㄿㅀㅁㅂㅄㅅㅆㅇㅈㅊㅋㅌㅍㅎ"


def compose(initial, medial, final=" "):
    return chr(0xAC00 + (INITIALS.index(initial) * 21 + MEDIALS.index(medial)) * 28 + FINAL_JAMO.index(final))


def decompose(syllable):
    s = ord(syllable) - 0xAC00
    return INITIALS[s // 588], MEDIALS[s % 588 // 28], FINAL_JAMO[s % 28].strip()


def clip(kind, syllable):
    return f"{kind}_{ord(syllable):04x}"


def spoken_syllables():
    """Every syllable the scene can build or ask, in a fixed order."""
    out = [compose(c, v) for c in CONSONANTS for v in VOWELS]
    out += [compose(*decompose(s)[:2], f) for s in OPEN_SYLLABLES for f in FINALS]
    out += [s for level in LEVELS for s in level]
    seen, ordered = set(), []
    for s in out:
        if s not in seen:
            seen.add(s)
            ordered.append(s)
    return ordered


# Every word starts with its syllable, every asked syllable can be built from the rows and every word
# picture is the scene's to show.
for _s, (_word, _) in WORDS.items():
    assert _word[0] == _s, _s
for _level, _run in enumerate(LEVELS):
    for _s in _run:
        _i, _m, _f = decompose(_s)
        assert (_f != "") == (_level == 2) and (not _f or _f in FINALS), _s
assert QUESTIONS_PER_LEVEL <= len(LEVELS[0])


def voice_lines():
    """The instructions and praise, (Korean, English, Vietnamese) by clip name (tools/make_voices.py)."""
    return dict(VOICES)


def korean_clips():
    """(clip name, Korean text) for every syllable and word the scene says."""
    out = [(clip("syllable", s), s) for s in spoken_syllables()]
    out += [(clip("syllable_word", s), WORDS[s][0]) for s in spoken_syllables() if s in WORDS]
    return out


# ---------------------------------------------------------------------------------------- pictures
SPRITES = CONTENT / "sprites"
TILE_COLOURS = [(90, 150, 235), (240, 120, 150), (90, 185, 120)]  # initial, vowel, final


def art():
    # A calm sky over a meadow, the same for every way to play.
    img = gradient(1467, 600, (205, 232, 255), (250, 246, 232))
    d = ImageDraw.Draw(img)
    # The hills meet below the bottom edge, so the edge the window bleeds outwards is one meadow.
    d.ellipse([-300, 470, 900, 1000], fill=(214, 238, 200, 255))
    d.ellipse([600, 490, 1800, 1000], fill=(200, 230, 190, 255))
    d.rectangle([0, 585, 1467, 600], fill=(207, 234, 195, 255))
    save(img, "syllable_background")
    # The block: a cream square with faint guides where the parts go.
    img = Image.new("RGBA", (320, 320), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle([6, 12, 314, 316], 36, fill=(200, 175, 130, 255))
    d.rounded_rectangle([6, 4, 314, 306], 36, fill=(255, 250, 235, 255), outline=(235, 200, 140, 255), width=8)
    for x in range(30, 300, 22):
        d.line([(x, 155), (x + 10, 155)], fill=(240, 225, 195, 255), width=3)
        d.line([(160, x - 5), (160, x + 5)], fill=(240, 225, 195, 255), width=3)
    save(img, "syllable_block")
    # An empty place in the block: a dashed square.
    img = Image.new("RGBA", (112, 112), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    for k in range(0, 96, 16):
        for a, b in [((8 + k, 8), (16 + k, 8)), ((8 + k, 104), (16 + k, 104)), ((8, 8 + k), (8, 16 + k)),
                     ((104, 8 + k), (104, 16 + k))]:
            d.line([a, b], fill=(200, 170, 120, 255), width=5)
    save(img, "syllable_slot")
    # The tiles: one colour per part of the block.
    for i, colour in enumerate(TILE_COLOURS):
        make_menu_art.rounded_button(f"syllable_tile_{i}", colour, (200, 200))
    # The tabs and levels: what each builds, drawn in Hangul; the listening tab an ear.
    for name, colour, text in [("syllable_tab_0", (170, 130, 230), "가"), ("syllable_tab_1", (250, 180, 80), "강"),
                               ("syllable_level_0", (90, 170, 240), "가"), ("syllable_level_1", (90, 170, 240), "과"),
                               ("syllable_level_2", (90, 170, 240), "강")]:
        make_menu_art.rounded_button(name, colour, (240, 240),
                                     draw=lambda d, w, h, t=text: make_menu_art.glyph(d, t, (w / 2, h / 2 - 8), 130))

    # The menu's button: a consonant tile and a vowel tile side by side, as the block takes them.
    def two_tiles(d, w, h):
        for k, (x, letter) in enumerate([(30, "ㄱ"), (124, "ㅏ")]):
            d.rounded_rectangle([x, 64, x + 86, 150], 18, fill=TILE_COLOURS[k] + (255,), outline=(255, 255, 255, 255), width=5)
            make_menu_art.glyph(d, letter, (x + 43, 105), 62)

    make_menu_art.rounded_button("syllable_menu_button", (170, 130, 230), (240, 240), draw=two_tiles)

    def picture_button(name, colour, picture):
        def draw(d, w, h):
            pass
        make_menu_art.rounded_button(name, colour, (240, 240), draw)
        img = Image.open(SPRITES / f"{name}.png")
        pic = illustrations.picture(picture, 150)
        img.alpha_composite(pic, (45, 37))
        save(img, name)

    picture_button("syllable_tab_2", (110, 200, 110), "ear")
    picture_button("syllable_listen", (90, 200, 220), "speaker-high-volume")
    picture_button("syllable_next", (250, 180, 80), "right-arrow")
    # The chosen tab's and level's ring, a cleared level's star, the reward's star.
    img = Image.new("RGBA", (200, 200), (0, 0, 0, 0))
    ImageDraw.Draw(img).ellipse([6, 6, 194, 194], outline=(255, 200, 60, 255), width=14)
    save(img, "syllable_mark")
    save(illustrations.picture("star", 96), "syllable_star_small")
    save(illustrations.picture("glowing-star", 256), "syllable_star")
    for s, (_, picture) in WORDS.items():
        save(illustrations.picture(picture, 256), clip("syllable_word", s))


# ------------------------------------------------------------------------------------------- scene
def letter_voice(glyph):
    return "letter_" + trace_letters.SOUND_NAMES[glyph]


TABS_Y, BLOCK, BLOCK_SIZE = 183, (-110, 48), 150
ROWS_Y, TILE, SPACING = [-80, -134, -188], 50, 60
SIDE = 40          # the listen and next buttons, between the block and the word
WORD = (175, 60)


def table():
    def cell(t):
        return '"' + t.replace('"', '""') + '"' if any(ch in t for ch in ',"\n') else t
    lines = ["syllable_korean,syllable_english,syllable_vitnam"] + [",".join(cell(t) for t in row) for row in TEXTS]
    return "\n".join(lines) + "\n"


def scene():
    s = scene_kit.Scene()
    s.add("camera", None, [{"type": "Camera", "orthographic": True, "orthographicSize": 5.4}], name="Main Camera",
          tag="MainCamera", position=[0, 0, -10])
    s.add("events", None, [{"type": "EventSystem"}], name="EventSystem")
    s.add("localize", None, [{"type": "MainLocalizeControl", "filename": "syllable", "SceneName": "syllable",
                              "NationFont": [FONT_HANGUL, FONT_HANGUL, FONT_VIETNAMESE]}],
          name="LocalizeControl", tag="LocalizeControl")
    # Sounds: one source for voices (a new one cuts the last), one for the small sounds, and the shelf
    # of every clip said by name.
    s.add("sounds", None, name="Sounds")
    s.add("voice", "sounds", [{"type": "AudioSource"}], name="Voice")
    s.add("effect", "sounds", [{"type": "AudioSource"}], name="Effect")
    names = EFFECTS + [c for base in VOICES for c in (base, base + "_en", base + "_vi")] + [c for c, _ in korean_clips()]
    s.add("shelf", "sounds", [{"type": "StorageSoundAndImage", "soundClip": names}], name="Shelf")

    c = s.canvas()
    s.image("background", c, "syllable_background", size=(1100, 450), name="Background")
    ctrl = "ctrl"

    def call(op, arg=None):
        binding = {"target": ctrl, "component": "SyllableCtrl", "op": op}
        if arg is not None:
            binding["arg"] = arg
        return {"type": "Button", "onClick": [binding]}

    # The tabs, each with its name under it; the ring behind the one in play.
    marks = []
    for i, x in enumerate([-150, 0, 150]):
        marks.append(s.image(f"tabMark{i}", c, "syllable_mark", pos=(x, TABS_Y), size=(66, 66), name=f"TabMark{i}",
                             active=False))
        s.image(f"tab{i}", c, f"syllable_tab_{i}", pos=(x, TABS_Y), size=(54, 54), touch=True, name=f"Tab{i}",
                components=[call("SetMode", i)])
        s.text(f"tabCaption{i}", f"tab{i}", TEXTS[i][0], (0, -40), (140, 24), 15, FONT_HANGUL, name=f"TabCaption{i}",
               components=[{"type": "LocalizedText", "row": i}])

    # The block and what it shows.
    s.image("block", c, "syllable_block", pos=BLOCK, size=(BLOCK_SIZE, BLOCK_SIZE), touch=True, name="Block",
            components=[{"type": "SyllableBlock", "Ctrl": ctrl}])
    slots = [s.image(f"slot{k}", "block", "syllable_slot", size=(46, 46), name=f"Slot{k}") for k in range(3)]
    parts = [s.text(f"part{k}", "block", "", (0, 0), (56, 56), 48, FONT_HANGUL, colour=[*[v / 255 for v in TILE_COLOURS[k]], 1],
                    name=f"Part{k}", active=False) for k in range(3)]
    s.text("built", "block", "", (0, -4), (140, 140), 112, FONT_HANGUL, colour=(0.3, 0.25, 0.4, 1), name="Built",
           active=False)
    s.image("star", c, "syllable_star", pos=(BLOCK[0] + 70, BLOCK[1] + 62), size=(56, 56), name="Star", active=False)
    s.image("listen", c, "syllable_listen", pos=(SIDE, BLOCK[1]), size=(64, 64), touch=True, name="ListenButton",
            active=False, components=[call("Listen")])
    s.image("next", c, "syllable_next", pos=(SIDE, BLOCK[1]), size=(64, 64), touch=True, name="NextButton",
            active=False, components=[call("NextSyllable")])
    s.image("word", c, "syllable_star", pos=WORD, size=(120, 120), name="WordPicture", active=False)
    s.text("wordText", c, "", (WORD[0], WORD[1] - 82), (200, 36), 28, FONT_HANGUL, colour=(0.3, 0.25, 0.4, 1),
           name="WordText", active=False)

    # The levels of listening, down the left: a ring on the one in play, a star on each one cleared.
    s.add("levels", c, [scene_kit.rect((-335, 48), (70, 190))], name="LevelPanel", active=False)
    level_marks, level_stars = [], []
    for i, y in enumerate([60, 0, -60]):
        level_marks.append(s.image(f"levelMark{i}", "levels", "syllable_mark", pos=(0, y), size=(62, 62),
                                   name=f"LevelMark{i}", active=False))
        s.image(f"level{i}", "levels", f"syllable_level_{i}", pos=(0, y), size=(50, 50), touch=True, name=f"Level{i}",
                components=[call("SetLevel", i)])
        level_stars.append(s.image(f"levelStar{i}", "levels", "syllable_star_small", pos=(24, y + 20), size=(22, 22),
                                   name=f"LevelStar{i}", active=False))

    # The rows of letters: as many tiles as the longest row may need.
    rows, tiles = [], []
    for r, (y, count) in enumerate(zip(ROWS_Y, [len(CONSONANTS), len(VOWELS), len(FINALS)])):
        rows.append(s.add(f"row{r}", c, [scene_kit.rect((0, y), (SPACING * count, TILE + 4))], name=f"Row{r}"))
        for j in range(count):
            x = (j - (count - 1) / 2) * SPACING
            tiles.append(s.add(f"tile{r}_{j}", rows[-1], [scene_kit.rect((x, 0), (TILE, TILE)),
                                                          {"type": "UiImage", "sprite": f"syllable_tile_{r}", "raycastTarget": True},
                                                          {"type": "CanvasGroup"},
                                                          {"type": "SyllableTile", "Ctrl": ctrl, "role": r}],
                               name=f"Tile{r}_{j}"))
            s.text(f"tile{r}_{j}Text", tiles[-1], "", (0, 3), (TILE, TILE), 30, FONT_HANGUL, colour=(1, 1, 1, 1),
                   name="Letter")

    for id, sprite, x, op in [("back", "button_back", -360, "OnBack"), ("home", "button_home", 360, "OnHome")]:
        s.image(id, c, sprite, pos=(x, 185), size=(60, 60), touch=True, name=id.capitalize() + "Button",
                components=[call(op)])
    s.add("loading", c, [{"type": "LoadingCtrl", "objsLoading": ["loadingPanel"], "viewTime_LoadingAni": 1}],
          name="Loading", tag="Loading")
    s.image("loadingPanel", "loading", "loading_panel", name="LoadingPanel")

    letters = sorted(set(CONSONANTS + VOWELS + FINALS), key=lambda g: list(trace_letters.SOUND_NAMES).index(g))
    words = [w for w in spoken_syllables() if w in WORDS]
    # The controller comes last, so everything it finds at its creation step already exists.
    s.add(ctrl, None, [{"type": "SyllableCtrl", "MCam": "camera", "CanvasScale": c, "Shelf": "shelf",
                        "VoiceSource": "voice", "EffectSource": "effect",
                        "LetterGlyphs": letters, "LetterVoices": [letter_voice(g) for g in letters],
                        "BlockText": "built", "PartTexts": parts, "PartSlots": slots, "WordPicture": "word",
                        "WordText": "wordText", "Star": "star", "Rows": rows, "Tiles": tiles, "TileSpacing": SPACING,
                        "ModeMarks": marks, "LevelPanel": "levels", "LevelMarks": level_marks, "LevelStars": level_stars,
                        "ListenButton": "listen", "NextButton": "next",
                        "Consonants": CONSONANTS, "Vowels": VOWELS, "Finals": FINALS, "OpenSyllables": OPEN_SYLLABLES,
                        "LevelSyllables": ["".join(level) for level in LEVELS],
                        "WordSyllables": words, "WordTexts": [WORDS[w][0] for w in words],
                        "WordPictures": [clip("syllable_word", w) for w in words],
                        "QuestionsPerLevel": QUESTIONS_PER_LEVEL}],
          name="SyllableCtrl", tag="MainControl")
    scene_kit.write_json(CONTENT / "scenes" / f"{NAME}.json", s.objects)


if __name__ == "__main__":
    art()
    scene()
    scene_kit.write_text(CONTENT / "tables" / "syllable.csv", table())
