#!/usr/bin/python3
"""Makes every voice clip of the game, and its small synthesised sounds, from one table of lines per
language: content/sounds/*.wav and the packs' content/packs/*/sounds/*.wav.

The lines come from where their texts live: the menu's, trace scenes', games' and grown-up check's
tables (read through the tools that write them), the stories' and paintings' tools, the games' word
lists; the lines nothing shows on screen (praise, cheers, the characters' voices) are this tool's own,
in tools/voice_lines.py. A clip NAME is the Korean line; NAME_en and NAME_vi are the English and
Vietnamese ones (the stories' and paintings' clips end in _ko, _en and _vi, as their tools name them).

One voice for the whole game: espeak-ng's VARIANT at RATE words a minute and PITCH, sox to trim and
join. Korean letters, syllables and words inside an English or Vietnamese line are not read by that
language's voice: each is the Korean clip itself (a letter is its name's clip), joined into the line.
A Korean line that names a letter with a particle (ㅂ을) says the letter's name (비읍을). A voice
shorter than MIN_SECONDS is slowed to it, so a vowel is long enough to hear; a line longer than
MAX_SECONDS is an error to split in the text that owns it.

Every run writes the same bytes. Needs Debian's espeak-ng and sox. Run: tools/make_voices.py, then
tools/make_story_content.py --no-art, tools/make_story_line.py and tools/make_paint_scenes.py --no-art
(their scripts time the voices), then tools/make_packs.py.
  tools/make_voices.py --list   prints "FILE<TAB>TEXT" for every voice clip, without making any
"""

import concurrent.futures
import csv
import itertools
import re
import shutil
import subprocess
import sys
import tempfile
import wave
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
CONTENT = ROOT / "content"
SOUNDS = CONTENT / "sounds"
PACKS = CONTENT / "packs"
sys.path.insert(0, str(Path(__file__).resolve().parent))
from voice_lines import VOICE_LINES  # noqa: E402

LANGS = ("ko", "en", "vi")
ESPEAK = {"ko": "ko", "en": "en-us", "vi": "vi"}
VARIANT, RATE, PITCH = "f3", 135, 58
RATE_HZ = 22050
MIN_SECONDS, MAX_SECONDS = 0.6, 6.5
GAP = 0.12  # seconds between the joined pieces of a line
JOBS = 4  # lines made at once

# ---------------------------------------------------------------------------------------- the letters
# Each letter's Korean name (a vowel's name is its sound); its clip is letter_NAME, NAME as the trace
# scenes' tool spells it.
KOREAN_NAMES = {
    "ㄱ": "기역", "ㄴ": "니은", "ㄷ": "디귿", "ㄹ": "리을", "ㅁ": "미음", "ㅂ": "비읍", "ㅅ": "시옷", "ㅇ": "이응",
    "ㅈ": "지읒", "ㅊ": "치읓", "ㅋ": "키읔", "ㅌ": "티읕", "ㅍ": "피읖", "ㅎ": "히읗",
    "ㅏ": "아", "ㅑ": "야", "ㅓ": "어", "ㅕ": "여", "ㅗ": "오", "ㅛ": "요", "ㅜ": "우", "ㅠ": "유", "ㅡ": "으", "ㅣ": "이",
    "ㄲ": "쌍기역", "ㄸ": "쌍디귿", "ㅃ": "쌍비읍", "ㅆ": "쌍시옷", "ㅉ": "쌍지읒",
    "ㅐ": "애", "ㅒ": "얘", "ㅔ": "에", "ㅖ": "예", "ㅘ": "와", "ㅙ": "왜", "ㅚ": "외", "ㅝ": "워", "ㅞ": "웨",
    "ㅟ": "위", "ㅢ": "의",
}

# Korean words an English or Vietnamese line writes in Latin letters: said by the Korean voice. The
# romanised letter names of both languages, and the stories' words.
ROMANISED = {
    "giyeok": "기역", "nieun": "니은", "digeut": "디귿", "rieul": "리을", "mieum": "미음", "bieup": "비읍",
    "siot": "시옷", "ieung": "이응", "jieut": "지읒", "chieut": "치읓", "kieuk": "키읔", "tieut": "티읕",
    "pieup": "피읖", "hieut": "히읗",
    "ki-yớc": "기역", "ni-ưn": "니은", "ti-gưt": "디귿", "mi-ưm": "미음", "bi-ứp": "비읍", "si-ột": "시옷",
    "si-ốt": "시옷", "i-ưng": "이응", "chi-ứt": "지읒", "chhi-ứt": "치읓", "hi-ứt": "히읗",
    "manyeo": "마녀", "ma-nyo": "마녀", "ma-nhơ": "마녀", "moja": "모자", "mô-cha": "모자",
    "bitjaru": "빗자루", "bít-cha-ru": "빗자루", "sagwa": "사과", "sa-goa": "사과", "subak": "수박",
    "su-bak": "수박", "su-bác": "수박",
}

HANGUL = "\u3131-\u318e\uac00-\ud7a3"
KOREAN_RUN = re.compile(f"[{HANGUL}]+(?:[ ,]+[{HANGUL}]+)*")
QUOTES = str.maketrans("", "", "“”\"")


def korean_spoken(text):
    """A Korean line as the voice should read it: each letter by its name, so ㅂ을 is 비읍을."""
    return "".join(KOREAN_NAMES.get(ch, ch) for ch in text.translate(QUOTES))


def pieces(text, lang):
    """A line cut into what each voice says: ("ko", words) or ("letter", jamo) or (lang, words)."""
    text = text.translate(QUOTES)
    if lang == "ko":
        return [("ko", korean_spoken(text))]
    romanised = "|".join(re.escape(w) for w in sorted(ROMANISED, key=len, reverse=True))
    pattern = re.compile(f"{KOREAN_RUN.pattern}|(?<![\\w-])(?:{romanised})(?![\\w-])", re.IGNORECASE)
    out, at = [], 0
    for m in pattern.finditer(text):
        out.append((lang, text[at:m.start()]))
        run = m.group(0)
        if run.lower() in ROMANISED:
            out.append(("ko", ROMANISED[run.lower()]))
        else:
            for word in re.split(r"[ ,]+", run):
                out.append(("letter", word) if word in KOREAN_NAMES else ("ko", korean_spoken(word)))
        at = m.end()
    out.append((lang, text[at:]))
    # What is left between two Korean pieces may be only punctuation: nothing to say.
    return [(k, t.strip()) for k, t in out if re.search(r"\w", t)]


# ------------------------------------------------------------------------------------------- the lines

# Game 3's two monsters (their lines are tools/game03_monster_lines.py's): Mungchi the octopus (low)
# and Pongpong the jellyfish (high); pitch by monster.
GAME03_MONSTERS = {"Mungchi": 30, "Pongpong": 80}


def table(name):
    with open(CONTENT / "tables" / f"{name}.csv", encoding="utf-8") as f:
        return list(csv.reader(f))[1:]


def rows_of(name, *rows):
    """Rows of a scene's text table as (Korean, English, Vietnamese); "_" in a table is a line break."""
    cells = table(name)
    return [tuple(c.replace("_", " ") for c in cells[r][-3:]) for r in rows]


def trilingual(base, lines, where=SOUNDS, suffixes=("", "_en", "_vi")):
    return [(where / f"{base}{sfx}.wav", lang, text) for sfx, lang, text in zip(suffixes, LANGS, lines)]


def menu_lines():
    import make_shell_scenes
    out = []
    for clip, row in make_shell_scenes.MENU_VOICES.items():
        out += trilingual(f"menu_voice_{clip}", make_shell_scenes.MENU_TEXTS[row])
    return out


def letter_lines():
    from trace_guidance import CUES, cue_clip
    from trace_letters import SOUND_NAMES
    out = [(SOUNDS / f"letter_{name}.wav", "ko", glyph) for glyph, name in SOUND_NAMES.items()]
    # The trace scenes' cues after a mistake, named by language as the stories' are.
    for cue, lines in CUES.items():
        out += [(SOUNDS / f"{cue_clip(cue, lang)}.wav", lang, text) for lang, text in zip(LANGS, lines)]
    return out


def scene_prompts():
    """The instructions, questions and prompts the scenes show, from their tables."""
    from trace_scenes import INSTRUCTION
    out = trilingual("trace_instruction", INSTRUCTION)
    for base, name, rows, where in PROMPT_ROWS:
        for k, lines in zip(rows, rows_of(name, *rows)):
            out += trilingual(f"{base}_{k:02}", lines, where)
    import make_coloring_content
    for k, lines in enumerate(make_coloring_content.QUESTIONS):
        out += trilingual(f"coloring_prompt_{len(make_coloring_content.NAMES) + k:02}", [t.replace("_", " ") for t in lines])
    # Two questions one panel asks at once, said one after the other.
    both = rows_of("game02_text", 3, 0)
    out += trilingual("game02_prompt_select", [f"{a} {b}" for a, b in zip(*both)])
    return out


# The rows of the scenes' tables that ask or tell the child something (the others are names and
# labels): clip BASE_RR says row RR.
PROMPT_ROWS = [
    ("game01_prompt", "game01", (0, 1, 12), SOUNDS),
    ("game02_prompt", "game02_text", (10, 11), SOUNDS),
    ("game03_prompt", "game03", (0, 7), PACKS / "Game_03" / "sounds"),
]


def kidslock_lines():
    """The grown-up checks' prompts: the picture check's question for each picture, the sum's hint."""
    import make_kidslock
    cells = {r[0]: r[1:] for r in table("kidslock")}
    out = trilingual("kidslock_hint", cells["KidsLock_Hint"])
    for k in range(24):
        names = cells[f"name_{k:02}"]
        lines = [board.replace("{0}", name).replace("{1}", str(make_kidslock.HOLD_SECONDS))
                 for board, name in zip(cells["board"], names)]
        out += trilingual(f"kidslock_board_{k:02}", lines)
    return out


def corner_lines():
    """The goodbye at the end of the day's play time."""
    import make_grownup_corner
    return trilingual("corner_goodbye", make_grownup_corner.GOODBYE)


def story_lines():
    import make_paint_scenes
    import make_story_content
    import make_story_line
    out = []
    for module in (make_story_content, make_story_line, make_paint_scenes):
        for base, lines in module.voice_lines().items():
            out += trilingual(base, lines, suffixes=("_ko", "_en", "_vi"))
    return out


def game_lines():
    import final_consonant_words
    import game03_letters
    import game03_monster_lines
    import make_game02_content
    out = []
    for base, lines in VOICE_LINES.items():
        out += trilingual(base, lines)
    for m, words in enumerate(make_game02_content.WORDS):
        out += [(SOUNDS / f"game02_word_{m}_{w:02}.wav", "ko", word) for w, word in enumerate(words)]
    g3 = PACKS / "Game_03" / "sounds"
    for clip, _, spoken in game03_letters.CONSONANTS + game03_letters.VOWELS + game03_letters.SYLLABLES:
        out.append((g3 / f"game03_voice_{clip}.wav", "ko", spoken))
    for monster in game03_monster_lines.MONSTERS:
        for suffix, lines in game03_monster_lines.LINES.items():
            out += trilingual(f"{monster}{suffix}", lines, where=g3)
    fc = PACKS / "Final_Consonant_00" / "sounds"
    for letter in final_consonant_words.LETTERS:
        out += [(fc / f"fc_voice_{w['id']}.wav", "ko", w["hangul"]) for w in letter["words"]]
    return out


def syllable_lines():
    import make_game01_content
    import make_syllable_content
    out = [(SOUNDS / f"game01_syllable_{i:02}.wav", "ko", s) for i, s in enumerate(make_game01_content.SYLLABLES)]
    # The syllable scene: every syllable and word it says, and its instructions in three languages.
    out += [(SOUNDS / f"{name}.wav", "ko", text) for name, text in make_syllable_content.korean_clips()]
    for base, lines in make_syllable_content.voice_lines().items():
        out += trilingual(base, lines)
    return out


def all_lines():
    return (letter_lines() + menu_lines() + scene_prompts() + kidslock_lines() + corner_lines() + story_lines() + game_lines()
            + syllable_lines())


def pitch_of(path):
    for monster, pitch in GAME03_MONSTERS.items():
        if path.name.startswith(monster + "_"):
            return pitch
    return PITCH


# ------------------------------------------------------------------------------------------- the voice
class Voice:
    def __init__(self, tmp):
        self.tmp = Path(tmp)
        self.count = itertools.count(1)  # its next() is one step, so lines made side by side never share a file

    def fresh(self):
        return self.tmp / f"{next(self.count)}.wav"

    def espeak(self, lang, text, pitch):
        raw, out = self.fresh(), self.fresh()
        subprocess.run(["espeak-ng", "-v", f"{ESPEAK[lang]}+{VARIANT}", "-s", str(RATE), "-p", str(pitch), "-w",
                        str(raw), text], check=True)
        # 22.05 kHz mono, the silence before and after cut.
        subprocess.run(["sox", "-D", str(raw), "-r", str(RATE_HZ), "-c", "1", "-b", "16", str(out),
                        "silence", "1", "0.01", "0.5%", "reverse", "silence", "1", "0.01", "0.5%", "reverse"],
                       check=True)
        return stretched(out, self.fresh())

    def line(self, lang, text, pitch, out):
        parts = []
        for kind, words in pieces(text, lang):
            if kind == "letter":
                parts.append(SOUNDS / f"letter_{letter_file(words)}.wav")
            else:
                parts.append(self.espeak(kind, words, pitch))
        if not parts:
            raise SystemExit(f"make_voices: nothing to say for {out.name}: {text!r}")
        gap = self.fresh()
        subprocess.run(["sox", "-D", "-n", "-r", str(RATE_HZ), "-c", "1", "-b", "16", str(gap), "trim", "0",
                        str(GAP)], check=True)
        joined = [str(p) for part in parts for p in (part, gap)][:-1]
        made = self.fresh()
        if len(joined) == 1:
            shutil.copyfile(joined[0], made)
        else:
            subprocess.run(["sox", "-D", *joined, str(made)], check=True)
        # Into place only when whole: a failed run leaves the committed clip as it was.
        out.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(made, out)


def seconds(path):
    with wave.open(str(path)) as w:
        return w.getnframes() / w.getframerate()


def stretched(src, out):
    """A voice shorter than MIN_SECONDS slowed (not lowered) to a little over it."""
    length = seconds(src)
    if length >= MIN_SECONDS:
        return src
    subprocess.run(["sox", "-D", str(src), str(out), "tempo", "-s", f"{length / (MIN_SECONDS + 0.05):.4f}"], check=True)
    return out


def letter_file(glyph):
    from trace_letters import SOUND_NAMES
    return SOUND_NAMES[glyph]


# ------------------------------------------------------------------------------------------ the sounds
# The small synthesised sounds: (folder, name, sox arguments after the output's format).
def tone(seconds_, freq, vol):
    return ["synth", str(seconds_), "sine", str(freq), "fade", "q", "0.005", str(seconds_), f"{seconds_ * 0.6:g}", "vol", str(vol)]


def effects():
    S, G3, FC = SOUNDS, PACKS / "Game_03" / "sounds", PACKS / "Final_Consonant_00" / "sounds"
    fx = [
        # Buttons and arrivals; a soft low "not now" for a refused press, never harsh.
        (S, "click", "synth 0.06 sine 880 fade q 0.005 0.06 0.04 vol 0.6"),
        (S, "chime", "synth 0.35 sine 660:1320 fade q 0.01 0.35 0.2 vol 0.5"),
        (S, "refuse", "synth 0.25 sine 330:220 fade q 0.01 0.25 0.15 vol 0.4"),
        # Tracing: the quiet pop of a waiting point, then one note a point up a pentatonic scale.
        (S, "trace_basic", tone(0.09, 520, 0.3)),
        *[(S, f"trace_active_{k:02}", tone(0.16, f, 0.35))
          for k, f in enumerate([392, 440, 523, 587, 659, 784, 880, 1047, 1175, 1319, 1568, 1760])],
        # Colouring: the pop of a chosen colour and a blip for each pen size, small high to large low.
        (S, "coloring_pick", "synth 0.12 sine 480:1150 fade q 0.004 0.12 0.08 vol 0.45"),
        (S, "coloring_size_0", tone(0.1, 988, 0.35)),
        (S, "coloring_size_1", tone(0.1, 740, 0.35)),
        (S, "coloring_size_2", tone(0.1, 523, 0.35)),
        (S, "kidslock_wrong", "synth 0.3 sine 260:180 fade q 0.01 0.3 0.2 vol 0.4"),
        # The stories: the hand's whoosh and a soft "not that one".
        (S, "story_whoosh", "synth 0.5 pinknoise band 1200 600 fade q 0.1 0.5 0.3 vol 0.3"),
        (S, "story_wrong", "synth 0.25 sine 330-220 fade q 0.02 0.25 0.1 vol 0.5"),
        # Game 1.
        (S, "game01_tap", "synth 0.08 sine 700:900 fade q 0.005 0.08 0.05 vol 0.5"),
        (S, "game01_pop", "synth 0.18 sine 1200:300 fade q 0.005 0.18 0.12 vol 0.6"),
        (S, "game01_back", "synth 0.25 sine 500:250 fade q 0.01 0.25 0.15 vol 0.4"),
        (S, "game01_pick", "synth 0.1 sine 500:800 fade q 0.005 0.1 0.05 vol 0.5"),
        (S, "game01_eat", "synth 0.4 square 180:120 tremolo 12 90 fade q 0.01 0.4 0.2 vol 0.3"),
        (S, "game01_points_0", "synth 0.35 sine 880:1760 fade q 0.01 0.35 0.2 vol 0.5"),
        (S, "game01_points_1", "synth 0.35 sine 990:1480 fade q 0.01 0.35 0.2 vol 0.5"),
        (S, "game01_angry_0", "synth 0.45 sawtooth 140:110 tremolo 18 60 fade q 0.02 0.45 0.2 vol 0.25"),
        (S, "game01_angry_1", "synth 0.45 sawtooth 120:95 tremolo 14 60 fade q 0.02 0.45 0.2 vol 0.25"),
        (S, "game01_open_0", "synth 0.3 sine 300:600 fade q 0.01 0.3 0.15 vol 0.5"),
        (S, "game01_open_1", "synth 0.3 sine 350:700 fade q 0.01 0.3 0.15 vol 0.5"),
        (S, "game01_giggle_0", "synth 0.3 sine 900:1300 tremolo 16 80 fade q 0.01 0.3 0.1 vol 0.4"),
        (S, "game01_giggle_1", "synth 0.3 sine 1000:1400 tremolo 20 80 fade q 0.01 0.3 0.1 vol 0.4"),
        (S, "game01_count", "synth 0.05 sine 1500 fade q 0.003 0.05 0.03 vol 0.3"),
        (S, "game01_stars", "synth 0.6 sine 1320:2640 tremolo 10 50 fade q 0.01 0.6 0.4 vol 0.4"),
        (S, "game01_right", "synth 0.3 sine 1046.5 fade q 0.005 0.3 0.2 vol 0.6"),
        (S, "game01_wrong", "synth 0.3 sine 220:160 fade q 0.005 0.3 0.2 vol 0.5"),
        (S, "game01_blub", "synth 0.12 sine 400:700 fade q 0.005 0.12 0.08 vol 0.35"),
        # Game 2's monster: a soft growl, a thump, a hum, a chuckle and a sigh; never loud. Then effects.
        (S, "C-49", "synth 0.6 sine 110:80 tremolo 9 60 fade q 0.05 0.6 0.2 vol 0.5"),
        (S, "C-54", "synth 0.25 sine 70:40 fade q 0.005 0.25 0.2 vol 0.6"),
        (S, "C-52", "synth 0.5 sine 140:190 tremolo 6 40 fade q 0.05 0.5 0.2 vol 0.4"),
        (S, "C-43", "synth 0.15 sine 300 synth 0.15 sine 250 fade q 0.01 0.15 0.05 repeat 2 vol 0.4"),
        (S, "C-51", "synth 0.8 sine 260:120 fade q 0.05 0.8 0.4 vol 0.4"),
        (S, "EffectS5", "synth 0.12 sine 600:900 fade q 0.005 0.12 0.08 vol 0.4"),
        (S, "Zodo_walksound", "synth 0.08 brownnoise fade q 0.005 0.08 0.06 pad 0 0.12 repeat 3 vol 0.5"),
        (S, "Game2_fire", "synth 0.6 pinknoise lowpass 1200 fade q 0.1 0.6 0.3 vol 0.5"),
        (S, "Game2_buring", "synth 0.4 pinknoise highpass 2000 tremolo 25 80 fade q 0.05 0.4 0.2 vol 0.25"),
        (S, "water_effect", "synth 0.5 whitenoise lowpass 3000 fade q 0.02 0.5 0.35 vol 0.4"),
        (S, "Danger", "synth 0.12 sine 740 pad 0 0.08 repeat 1 fade q 0.005 0.4 0.05 vol 0.35"),
        (S, "event_firecracker045", "synth 0.3 brownnoise fade q 0.005 0.3 0.25 vol 0.6"),
        (S, "event_awards_ceremony_1s", "synth 1 brownnoise tremolo 18 70 fade q 0.05 1 0.1 vol 0.4"),
        (S, "defeat", "synth 0.3 sine 392 synth 0.3 sine 349 fade q 0.01 0.3 0.1 pad 0 0.05 vol 0.35"),
        (S, "event_NewEpisode", "synth 0.18 sine 523 : synth 0.18 sine 659 : synth 0.4 sine 784 fade q 0.01 0.4 0.2 vol 0.4"),
        (S, "event_magic01", "synth 0.4 sine 1320:1760 tremolo 12 50 fade q 0.02 0.4 0.1 vol 0.2"),
        (S, "event_sillysound", "synth 0.35 sine 300:600 fade q 0.01 0.35 0.1 vol 0.4"),
        (S, "event_appear_003", "synth 0.4 sine 880:1320 fade q 0.01 0.4 0.25 vol 0.4"),
        (S, "EffectWordS0", "synth 0.06 sine 980 fade q 0.005 0.06 0.04 vol 0.5"),
        (S, "ui_touch_001", "synth 0.08 sine 660:990 fade q 0.005 0.08 0.05 vol 0.5"),
        # Game 2's background music: a slow, soft tune in C major, looped by the scene.
        (S, "game02_bgm", "synth 0.4 sine 523 : synth 0.4 sine 659 : synth 0.4 sine 784 : synth 0.4 sine 659 : "
                          "synth 0.4 sine 587 : synth 0.4 sine 698 : synth 0.8 sine 784 : synth 0.4 sine 659 : "
                          "synth 0.4 sine 523 : synth 0.8 sine 587 fade q 0.02 0 0.05 vol 0.15"),
        # Game 3's effects and music.
        (G3, "event_bubblecrash_001", "synth 0.12 sine 700:1400 fade q 0.005 0.12 0.08 vol 0.35"),
        (G3, "ui_GameFeedback01", "synth 0.18 sine 740:990 fade q 0.005 0.18 0.1 vol 0.45"),
        (G3, "event_obj_decresc", "synth 0.35 sine 880:440 fade q 0.01 0.35 0.2 vol 0.4"),
        (G3, "event_burst", "synth 0.2 sine 900:300 fade q 0.005 0.2 0.15 vol 0.5"),
        (G3, "event_sillysound", "synth 0.5 sine 400:250 sine 420:260 fade q 0.01 0.5 0.2 vol 0.35"),
        (G3, "event_e103_w3_small", "synth 0.3 sine 220:160 fade q 0.01 0.3 0.2 vol 0.5"),
        (G3, "event_fanfare_002", "synth 0.18 sine 523 : synth 0.18 sine 659 : synth 0.4 sine 784 fade q 0.01 0.4 0.2 vol 0.4"),
        (G3, "event_magic01", "synth 0.3 sine 1200:1600 fade q 0.01 0.3 0.1 vol 0.2"),
        (G3, "event_appear_003", "synth 0.45 sine 523:1046 fade q 0.01 0.45 0.25 vol 0.4"),
        (G3, "B-53", "synth 0.2 sine 659 : synth 0.2 sine 784 : synth 0.5 sine 1046 fade q 0.01 0.5 0.3 vol 0.4"),
        (G3, "B-68", "synth 0.3 sine 392 : synth 0.5 sine 523 fade q 0.01 0.5 0.3 vol 0.35"),
        (G3, "game03_bgm", "synth 4 sine 262 sine 330 fade q 0.5 4 0.5 vol 0.12"),
        # The final-consonant scene: the tap's soft pop, the card's rising chime, its falling note, a
        # letter's bubble, back and home.
        (FC, "Bomb", "synth 0.25 sine 520:160 fade q 0.005 0.25 0.2 vol 0.6"),
        (FC, "ui_touchinduce_002", "synth 0.4 sine 660:990 fade q 0.01 0.4 0.25 vol 0.45"),
        (FC, "event_obj_decresc", "synth 0.35 sine 880:440 fade q 0.01 0.35 0.2 vol 0.4"),
        (FC, "event_bubblecrash_001", "synth 0.12 sine 700:1400 fade q 0.005 0.12 0.08 vol 0.35"),
        (FC, "ui_GameFeedback01", "synth 0.18 sine 740:990 fade q 0.005 0.18 0.1 vol 0.45"),
    ]
    return [(folder, name, args.split() if isinstance(args, str) else args) for folder, name, args in fx]


def sox_n(out, args):
    # -R: the same noise on every run; -D: no dither.
    subprocess.run(["sox", "-R", "-D", "-n", "-r", str(RATE_HZ), "-c", "1", "-b", "16", str(out), *args], check=True)


# The sounds made of parts, by make_effects() below.
JOINED = [SOUNDS / f"{n}.wav" for n in ("trace_complete_one", "trace_complete_all", "kidslock_right", "game01_tictoc",
                                        "coloring_preview", "coloring_scribble")]


def remove_unmade(lines):
    """This tool makes every sound of the game: a clip it no longer makes (a line gone or renamed) goes."""
    made = {p for p, _, _ in lines} | {folder / f"{name}.wav" for folder, name, _ in effects()} | set(JOINED)
    for folder in [SOUNDS, *sorted(PACKS.glob("*/sounds"))]:
        for wav in sorted(folder.glob("*.wav")):
            if wav not in made:
                wav.unlink()


def make_effects(tmp):
    tmp = Path(tmp)
    for folder, name, args in effects():
        folder.mkdir(parents=True, exist_ok=True)
        sox_n(folder / f"{name}.wav", args)
    # Sounds made of parts.
    def joined(out, *parts):
        files = []
        for k, args in enumerate(parts):
            sox_n(tmp / f"part{k}.wav", args)
            files.append(str(tmp / f"part{k}.wav"))
        subprocess.run(["sox", "-D", *files, str(out)], check=True)
    # A stroke done: two notes up. The whole letter: a little arpeggio ending on a held note.
    joined(SOUNDS / "trace_complete_one.wav", tone(0.12, 784, 0.4), tone(0.26, 1047, 0.4))
    joined(SOUNDS / "trace_complete_all.wav", tone(0.12, 523, 0.4), tone(0.12, 659, 0.4), tone(0.12, 784, 0.4),
           tone(0.5, 1047, 0.45))
    # The picture check: a bright two-note "yes" for the right picture.
    joined(SOUNDS / "kidslock_right.wav", "synth 0.12 sine 784 fade q 0.005 0.12 0.05 vol 0.5".split(),
           "synth 0.22 sine 1175 fade q 0.005 0.22 0.15 vol 0.5".split())
    # Game 1's tick-tock for the last seconds.
    tick = "synth 0.05 sine 1800 fade q 0.002 0.05 0.04 vol 0.5 pad 0 0.45".split()
    tock = "synth 0.05 sine 1300 fade q 0.002 0.05 0.04 vol 0.5 pad 0 0.45".split()
    joined(SOUNDS / "game01_tictoc.wav", tick, tock, tick, tock, tick)
    # A sparkle when the colouring model shows.
    files = []
    for k, f in enumerate((1047, 1319, 1568, 2093)):
        sox_n(tmp / f"sparkle{k}.wav", tone(0.1, f, 0.3))
        files.append(str(tmp / f"sparkle{k}.wav"))
    subprocess.run(["sox", "-D", *files, str(SOUNDS / "coloring_preview.wav"), "tremolo", "24", "30"], check=True)
    # The crayon's scratching, looped while the finger paints: soft band-passed pink noise whose last
    # 0.2 s is faded into its first, so the loop has no seam, swaying six times a second, quiet.
    n = tmp / "noise.wav"
    subprocess.run(["sox", "-R", "-D", "-n", "-r", str(RATE_HZ), "-c", "1", "-b", "16", str(n), "synth", "1.5",
                    "pinknoise", "sinc", "600-3500", "trim", "0.3", "1.2"], check=True)
    sx = lambda *a: subprocess.run(["sox", "-D", *map(str, a)], check=True)
    sx(n, tmp / "head.wav", "trim", 0, 0.2, "fade", "q", 0.2)
    sx(n, tmp / "tail.wav", "trim", 1.0, 0.2, "fade", "q", 0, 0.2, 0.2)
    sx(n, tmp / "middle.wav", "trim", 0.2, 0.8)
    sx("-m", "-v", 1, tmp / "head.wav", "-v", 1, tmp / "tail.wav", tmp / "seam.wav")
    sx(tmp / "seam.wav", tmp / "middle.wav", SOUNDS / "coloring_scribble.wav", "tremolo", 6, 40, "gain", "-n", -10.5)


# -------------------------------------------------------------------------------------------- main
def main():
    lines = all_lines()
    names = [p for p, _, _ in lines]
    assert len(set(names)) == len(names), "every clip is made once"
    if sys.argv[1:] == ["--list"]:
        for path, lang, text in lines:
            print(f"{path.relative_to(ROOT)}\t{lang}\t{text}")
        return
    if not shutil.which("espeak-ng") or not shutil.which("sox"):
        sys.exit("make_voices: espeak-ng and sox are needed (scripts/install-deps)")
    too_long = []
    with tempfile.TemporaryDirectory() as tmp:
        make_effects(tmp)
        voice = Voice(tmp)

        def make(line):
            path, lang, text = line
            try:
                voice.line(lang, text, pitch_of(path), path)
            except subprocess.CalledProcessError as e:
                sys.exit(f"make_voices: {path.name} ({lang} {text!r}): {' '.join(map(str, e.cmd[:2]))} failed")
            if seconds(path) > MAX_SECONDS:
                too_long.append(f"{path.name} ({seconds(path):.1f} s): {text}")

        # The letters first: the other lines join them in. Each line is its own espeak-ng and sox runs,
        # so a few are made side by side.
        letters = [line for line in lines if line[0].name.startswith("letter_")]
        with concurrent.futures.ThreadPoolExecutor(JOBS) as pool:
            for batch in (letters, [line for line in lines if line not in letters]):
                list(pool.map(make, batch))
    remove_unmade(lines)
    if too_long:
        sys.exit("make_voices: lines to split:\n  " + "\n  ".join(sorted(too_long)))


if __name__ == "__main__":
    main()
