#!/usr/bin/env python3
"""Writes a random-input soak of the whole game as runner scripts: every scene of content/build.json,
every screen class the game fits itself to, every language, with random taps, drags, extra fingers and
back keys. The frames are split into scripts of CHUNK frames (a script that reaches the quit dialog
stops its own run, not the soak's), dealt round-robin over the screen classes and languages, each
visiting the scenes in turn. The same seed writes the same scripts.

Usage: tools/make_soak_scripts.py --frames N [--seed S] [--chunk C] --out DIR
"""
import argparse
import json
import pathlib
import random

ROOT = pathlib.Path(__file__).resolve().parent.parent

# One screen per aspect class (4:3, the gap below 16:10, 16:10, 16:9, 17:9, 18:9, 18.5:9, 19.5:9).
SCREENS = [(1024, 768), (1440, 1000), (1280, 800), (1920, 1080), (2048, 1080), (2160, 1080), (2220, 1080),
           (2340, 1080)]
LANGUAGES = ["Korean", "English", "Vietnamese"]


def gestures(rng, w, h, frames):
    """Commands worth about `frames` frames of play, and the frames they take."""
    out, used = [], 0
    while used < frames:
        x, y = rng.uniform(0, w - 1), rng.uniform(0, h - 1)
        kind = rng.random()
        if kind < 0.40:
            out.append("tap %.1f %.1f" % (x, y))
            used += 1
        elif kind < 0.65:
            # A drag: down, a few moves a frame or two apart, up.
            out.append("press %.1f %.1f" % (x, y))
            for _ in range(rng.randint(2, 12)):
                x = min(max(x + rng.uniform(-120, 120), 0), w - 1)
                y = min(max(y + rng.uniform(-120, 120), 0), h - 1)
                n = rng.randint(1, 2)
                out += ["move %.1f %.1f" % (x, y), "frames %d" % n]
                used += n
            out.append("release %.1f %.1f" % (x, y))
        elif kind < 0.78:
            # A second (and sometimes third) finger while the first is down.
            out.append("press %.1f %.1f" % (x, y))
            for finger in range(1, rng.randint(2, 3) + 1):
                fx, fy = rng.uniform(0, w - 1), rng.uniform(0, h - 1)
                out += ["touch %d began %.1f %.1f" % (finger, fx, fy), "frames 1",
                        "touch %d moved %.1f %.1f" % (finger, fx + 5, fy - 5), "frames 1",
                        "touch %d %s %.1f %.1f" % (finger, rng.choice(["ended", "canceled"]), fx, fy)]
                used += 2
            out.append("release %.1f %.1f" % (x, y))
        elif kind < 0.83:
            out.append("key back")
        n = rng.randint(1, 40)
        out.append("frames %d" % n)
        used += n
    return out, used


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--frames", type=int, required=True)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--chunk", type=int, default=2000)
    ap.add_argument("--out", required=True)
    args = ap.parse_args()
    scenes = json.loads((ROOT / "content" / "build.json").read_text(encoding="utf-8"))["scenes"]
    rng = random.Random(args.seed)
    out = pathlib.Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    for old in out.glob("soak_*.script"):
        old.unlink()
    combos = [(s, l) for s in SCREENS for l in LANGUAGES]
    total, index = 0, 0
    while total < args.frames:
        (w, h), language = combos[index % len(combos)]
        chunk = min(args.chunk, args.frames - total)
        lines = ["# soak %d: %dx%d %s, seed %d" % (index, w, h, language, args.seed), "# frames: FRAMES",
                 "screen %d %d" % (w, h), "language %s" % language, "seed %d" % rng.randrange(1 << 32)]
        # Each scene in turn, starting where the last script left off, so every scene is played.
        per_scene = max(200, chunk // len(scenes))
        used, k = 0, index
        while used < chunk:
            lines.append("scene %s" % scenes[k % len(scenes)])
            body, n = gestures(rng, w, h, min(per_scene, chunk - used))
            lines += body
            used += n
            k += 1
        lines[1] = "# frames: %d" % used
        (out / ("soak_%04d.script" % index)).write_text("\n".join(lines) + "\n", encoding="utf-8")
        total += used
        index += 1
    print("make_soak_scripts: %d scripts, %d frames, %d screen classes x %d languages, %d scenes"
          % (index, total, len(SCREENS), len(LANGUAGES), len(scenes)))


if __name__ == "__main__":
    main()
