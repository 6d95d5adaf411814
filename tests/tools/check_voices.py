#!/usr/bin/python3
"""Every voice the game can play, in every language: each line of tools/make_voices.py has its clip,
each clip lasts between the tool's minimum and maximum (read from the WAV header), and each scene that
shows an instruction or prompt carries its voice in Korean, English and Vietnamese, wired so the
device's language picks it. Exits 1 naming every fault."""

import json
import sys
import wave
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))
import game03_monster_lines  # noqa: E402
import make_voices  # noqa: E402

CONTENT = ROOT / "content"
FOLDERS = [CONTENT / "sounds"] + sorted((CONTENT / "packs").glob("*/sounds"))
faults = []


def clip(name):
    for folder in FOLDERS:
        if (folder / f"{name}.wav").exists():
            return folder / f"{name}.wav"
    return None


def check_length(path, what):
    with wave.open(str(path)) as w:
        seconds = w.getnframes() / w.getframerate()
    if not make_voices.MIN_SECONDS <= seconds <= make_voices.MAX_SECONDS:
        faults.append(f"{what}: {path.name} lasts {seconds:.2f} s, outside "
                      f"{make_voices.MIN_SECONDS}..{make_voices.MAX_SECONDS} s")


# Every line the tool speaks is there and neither clipped nor too long.
for path, lang, text in make_voices.all_lines():
    if not path.exists():
        faults.append(f"no clip {path.relative_to(ROOT)} for {lang} {text!r}")
    else:
        check_length(path, f"{lang} {text!r}")


def components(path):
    for o in json.loads(path.read_text(encoding="utf-8"))["objects"]:
        for c in o.get("components", []):
            yield o, c


def three_voices(where, voices):
    if len(voices) != 3:
        faults.append(f"{where}: {len(voices)} voices, one per language wanted")
    for name in voices:
        found = clip(name)
        if not found:
            faults.append(f"{where}: no clip {name}")
        else:
            check_length(found, where)


# What each voice says: a letter with a particle by its name; Korean inside an English or Vietnamese
# line as the Korean clips (a letter as its name's clip), never read by that language's voice.
SAID = [
    ("ㅂ을 색칠해 보자!", "ko", [("ko", "비읍을 색칠해 보자!")]),
    ("맞았어! 그게 ㄱ이야.", "ko", [("ko", "맞았어! 그게 기역이야.")]),
    ("ㅁ은 마녀의 ㅁ!", "ko", [("ko", "미음은 마녀의 미음!")]),
    ("Take your time. ㄱ is called giyeok.", "en",
     [("en", "Take your time."), ("letter", "ㄱ"), ("en", "is called"), ("ko", "기역")]),
    ("Well done! 빗자루 starts with ㅂ.", "en", [("en", "Well done!"), ("ko", "빗자루"), ("en", "starts with"), ("letter", "ㅂ")]),
    ("Quả táo, “sa-goa”! Nó bắt đầu bằng chữ si-ột.", "vi",
     [("vi", "Quả táo,"), ("ko", "사과"), ("vi", "! Nó bắt đầu bằng chữ"), ("ko", "시옷")]),
    ("가 나 다", "en", [("ko", "가"), ("ko", "나"), ("ko", "다")]),
]
for text, lang, want in SAID:
    if make_voices.pieces(text, lang) != want:
        faults.append(f"{text!r} ({lang}) is said as {make_voices.pieces(text, lang)}, not {want}")
for path, lang, text in make_voices.all_lines():
    for kind, words in make_voices.pieces(text, lang):
        korean = [ch for ch in words if "\u3131" <= ch <= "\u318e" or "\uac00" <= ch <= "\ud7a3"]
        if kind in ("en", "vi") and korean:
            faults.append(f"{path.name}: the {kind} voice would read Korean: {words!r}")
        if kind == "ko" and any("\u3131" <= ch <= "\u318e" for ch in words):
            faults.append(f"{path.name}: a letter read as a sound, not by its name: {words!r}")

# Every voice a scene or template wires is there in three languages: the sources that speak the
# device's language (LocalizedVoice, listed before its AudioSource) and the stories' dialogs.
files = sorted((CONTENT / "scenes").glob("*.json")) + sorted((CONTENT / "templates").glob("*.json")) \
    + sorted((CONTENT / "packs").glob("*/templates/*.json"))
wired = {}
for path in files:
    # The clip of each object's sound source: a list of three sources, one per language, is wired too.
    source_clip = {o["id"]: k["clip"] for o in json.loads(path.read_text(encoding="utf-8"))["objects"]
                   for k in o.get("components", []) if k["type"] == "AudioSource" and "clip" in k}
    for o, c in components(path):
        where = f"{path.stem}/{o.get('name', o['id'])}"
        if c["type"] == "LocalizedVoice":
            three_voices(where, c["voices"])
            types = [k["type"] for k in o["components"]]
            if "AudioSource" not in types or types.index("AudioSource") < types.index("LocalizedVoice"):
                faults.append(f"{where}: LocalizedVoice must come before its AudioSource")
            wired.setdefault(path.stem, set()).add(c["voices"][0])
        if c["type"] in ("StoryDialog",):
            three_voices(where, c["voices"])
            wired.setdefault(path.stem, set()).add(c["voices"][0])
        # A list of clips the game looks up by name (a sound shelf, a sound player's list): a voice is
        # wired where its English and Vietnamese clips are in the same list.
        for value in c.values():
            if isinstance(value, list) and all(isinstance(v, str) for v in value):
                names = {source_clip.get(v, v) for v in value}
                for name in [n[:-3] for n in names if n.endswith("_ko")]:
                    if {f"{name}_en", f"{name}_vi"} <= names:
                        three_voices(where, [f"{name}_ko", f"{name}_en", f"{name}_vi"])
                        wired.setdefault(path.stem, set()).add(f"{name}_ko")
                for name in names:
                    if f"{name}_en" in names and f"{name}_vi" in names:
                        three_voices(where, [name, f"{name}_en", f"{name}_vi"])
                        wired.setdefault(path.stem, set()).add(name)

# What each scene shows that tells or asks the child something, and the voice that says it.
import make_shell_scenes  # noqa: E402
import make_trace_content  # noqa: E402

import make_story_content  # noqa: E402
import make_story_line  # noqa: E402
import make_paint_scenes  # noqa: E402

PROMPTS = {
    "Main": {f"menu_voice_{k}" for k in make_shell_scenes.MENU_VOICES} | {"kidslock_hint"}
            | {f"kidslock_board_{k:02}" for k in range(24)},
    "Logo": {"logo_voice"},
    "ColoringExercise": {"coloring_prompt_06", "coloring_prompt_07", "coloring_prompt_08"},
    "Game_01": {"game01_prompt_00", "game01_prompt_01", "game01_prompt_12"}
               | {f"game01_result_{k}" for k in range(6)},
    "Game_02": {"game02_prompt_select", "game02_prompt_10", "game02_prompt_11"}
               | {n for n in make_voices.VOICE_LINES if n[:2] in ("B-", "C-")},
    "Game_03": {"game03_prompt_00", "game03_prompt_07"}
               | {f"{m}{k}" for m in game03_monster_lines.MONSTERS for k in game03_monster_lines.LINES},
}
# The stories' and paintings' dialogs, each in its own template.
for module in (make_story_content, make_story_line, make_paint_scenes):
    for base in module.voice_lines():
        story = next(n for n in [*make_story_content.STORIES, "Story_Ieung_Fireflies", "Story_Hieut_Bubbles",
                                 *[f"Paint_{k:03}" for k in make_paint_scenes.PAINTINGS]]
                     if base.startswith(n.lower() + "_"))
        PROMPTS.setdefault(story, set()).add(base + "_ko")
for scene in make_trace_content.SCENES:
    PROMPTS[scene] = {"trace_instruction", "trace_reward_00", "trace_reward_01", "trace_reward_02"}
for scene, voices in sorted(PROMPTS.items()):
    for voice in sorted(voices - wired.get(scene, set())):
        faults.append(f"{scene}: {voice} is not spoken in the device's language")

if faults:
    print("\n".join(faults))
    sys.exit(1)
print(f"check_voices: {len(files)} scene files, every voice in three languages and in bounds")
