"""What the animation writers share (tools/make_animations.py and game01_animations.py): the keys and
curves of a clip, the usual moves built from them, the "Animation" player that plays a clip, and the
writing of clips and animator controllers (every scene writer's animators go through write_animator).

A clip is {"length", "loop", "curves": [{"path"?, "property", "keys": [{"time", "value", "tangent"}]}]};
times and values are rounded to 4 places, so a rerun writes the same bytes.
"""

import json
import math
from pathlib import Path

import scene_kit

CONTENT = Path(__file__).resolve().parent.parent / "content"


def key(time, value, tangent="smooth"):
    return {"time": round(time, 4), "value": round(value, 4), "tangent": tangent}


def keys(points, tangent="smooth"):
    """Keys from (time, value) pairs."""
    return [key(t, v, tangent) for t, v in points]


def curve(prop, keys, path=""):
    out = {"property": prop, "keys": keys}
    if path:
        out = {"path": path, **out}
    return out


def wave(prop, length, low, high, cycles=1, steps=4, tangent="smooth", phase=0.0):
    """A smooth back-and-forth between low and high, `cycles` times over the clip, ending where it began."""
    out = []
    n = steps * cycles
    for i in range(n + 1):
        t = length * i / n
        s = math.sin(2 * math.pi * (i / steps + phase))
        out.append(key(t, (low + high) / 2 + (high - low) / 2 * s, tangent))
    return curve(prop, out)


def still(prop, value, length):
    return curve(prop, [key(0, value, "constant"), key(length, value, "constant")])


def bounce(prop, length, rest, peak, hops):
    """Up and down `hops` times: eased rises, landings that hit the ground."""
    out = []
    for h in range(hops):
        t0 = length * h / hops
        out.append(key(t0, rest, "smooth"))
        out.append(key(t0 + length / hops / 2, peak, "smooth"))
    out.append(key(length, rest, "smooth"))
    return curve(prop, out)


def animation(name, clip, **extra):
    """The "Animation" player of one clip, under the name the object plays it by."""
    return {"type": "Animation", "clips": [{"name": name, "clip": clip}], "clip": name, **extra}


def dumps(data):
    return json.dumps(data, ensure_ascii=False, indent=1) + "\n"


def write_animator(name, controller):
    """content/animators/NAME.json: an animator controller ({"parameters", "defaultState", "states"})."""
    scene_kit.write_text(CONTENT / "animators" / f"{name}.json", scene_kit.dumps(controller))


def write_clips(clips):
    """content/clips/NAME.json for each clip of {NAME: clip}."""
    folder = CONTENT / "clips"
    folder.mkdir(parents=True, exist_ok=True)
    for name, clip in sorted(clips.items()):
        (folder / f"{name}.json").write_text(dumps(clip), encoding="utf-8")
