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


# Every voice a scene or template wires is there in three languages: the sources that speak the
# device's language (LocalizedVoice, listed before its AudioSource) and the stories' dialogs.
files = sorted((CONTENT / "scenes").glob("*.json")) + sorted((CONTENT / "templates").glob("*.json")) \
    + sorted((CONTENT / "packs").glob("*/templates/*.json"))
wired = {}
for path in files:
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

# What each scene shows that tells or asks the child something, and the voice that says it.
import make_shell_scenes  # noqa: E402
import make_trace_content  # noqa: E402

PROMPTS = {"Main": {f"menu_voice_{k}" for k in make_shell_scenes.MENU_VOICES}, "Logo": {"logo_voice"}}
for scene in make_trace_content.SCENES:
    PROMPTS[scene] = {"trace_instruction", "trace_reward_00", "trace_reward_01", "trace_reward_02"}
for scene, voices in sorted(PROMPTS.items()):
    for voice in sorted(voices - wired.get(scene, set())):
        faults.append(f"{scene}: {voice} is not spoken in the device's language")

if faults:
    print("\n".join(faults))
    sys.exit(1)
print(f"check_voices: {len(files)} scene files, every voice in three languages and in bounds")
