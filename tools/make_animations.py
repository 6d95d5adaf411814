#!/usr/bin/env python3
"""Writes the animation clips (content/clips/*.json) and gives the scene writers the animated pieces
they place: the reward character's controller, the touch points' blink, the trace celebration's and
the colouring pen's particle effects, the logo's moving train and title, the menu's shining stars.

Run it before the scene writers that use it (tools/make_trace_content.py, make_coloring_content.py,
make_shell_scenes.py); every run writes the same bytes.

Units: UI clips and UI particles are in canvas units of the scene's canvas; the colouring pen's
sparks are in world units (its camera shows 100 canvas units to a world unit).

The reward character's dances: each keys every property any dance moves, so whichever dance came
before, the next starts from its own pose. Dance 4 is the one the trace controller raises and
enlarges by code, so it alone leaves the height and the scale alone.
"""

import math

import game01_animations
from anim_kit import CONTENT, animation, bounce, curve, dumps, key, still, wave, write_clips


# ---------------------------------------------------------------- the reward character's dances

DANCE_LENGTH = 1.0


def dances():
    L = DANCE_LENGTH
    pose = lambda x=None, y=None, z=None, sx=None, sy=None: [
        c for c in (
            x if x is not None else still("anchoredPosition.x", 0, L),
            y if y is not None else still("anchoredPosition.y", 0, L),
            z if z is not None else still("localEulerAngles.z", 0, L),
            sx if sx is not None else still("localScale.x", 1, L),
            sy if sy is not None else still("localScale.y", 1, L),
        )]
    squash = curve("localScale.y", [key(0, 0.86), key(0.12, 1.08), key(0.25, 1.0), key(0.38, 1.08),
                                    key(0.5, 0.86), key(0.62, 1.08), key(0.75, 1.0), key(0.88, 1.08), key(1, 0.86)])
    widen = curve("localScale.x", [key(0, 1.12), key(0.12, 0.95), key(0.25, 1.0), key(0.38, 0.95),
                                   key(0.5, 1.12), key(0.62, 0.95), key(0.75, 1.0), key(0.88, 0.95), key(1, 1.12)])
    return {
        # 0: hopping on the spot, squashing as it lands.
        "reward_dance_0": {"length": L, "loop": True,
                           "curves": pose(y=bounce("anchoredPosition.y", L, 0, 48, 2), sx=widen, sy=squash)},
        # 1: swaying from side to side like a pendulum.
        "reward_dance_1": {"length": L, "loop": True,
                           "curves": pose(z=wave("localEulerAngles.z", L, -16, 16))},
        # 2: spinning round once a second.
        "reward_dance_2": {"length": L, "loop": True,
                           "curves": pose(z=curve("localEulerAngles.z", [key(0, 0, "linear"), key(L, 360, "linear")]))},
        # 3: stepping left and right, leaning into each step.
        "reward_dance_3": {"length": L, "loop": True,
                           "curves": pose(x=wave("anchoredPosition.x", L, -70, 70),
                                          z=wave("localEulerAngles.z", L, 8, -8))},
        # 4: raised and enlarged by the controller: a quick wiggle on the spot.
        "reward_dance_4": {"length": L, "loop": True,
                           "curves": [wave("localEulerAngles.z", L, -9, 9, cycles=4),
                                      wave("anchoredPosition.x", L, -14, 14, cycles=2)]},
        # 5: a jelly pulse, growing wide then tall.
        "reward_dance_5": {"length": L, "loop": True,
                           "curves": pose(sx=wave("localScale.x", L, 0.85, 1.2, cycles=2),
                                          sy=wave("localScale.y", L, 0.85, 1.2, cycles=2, phase=0.5))},
    }


def reward_controller():
    """The reward character's controller: float "DanceState" 0 to 5 picks one of six dances; hiding
    the character sends it back to standing still with the parameter at its default."""
    states = [{"name": f"Dance_{k}", "clip": f"reward_dance_{k}"} for k in range(6)]
    standing = {"name": "Idle", "length": 1, "loop": True, "transitions": [
        {"to": f"Dance_{k}", "conditions": [{"param": "DanceState", "mode": "greater", "value": k - 0.5},
                                            {"param": "DanceState", "mode": "less", "value": k + 0.5}]}
        for k in range(6)]}
    return {"parameters": [{"name": "DanceState", "type": "float", "default": -1}], "defaultState": "Idle",
            "states": [standing] + states}


# ---------------------------------------------------------------- tracing

POINT_BLINK = "trace_point_blink"


def point_blink():
    # Played when a touch point lights up: two quick pulses. Only the scale moves, which the stroke's
    # end puts back to 1 (the point's look is the controller's to set).
    return {"length": 0.5, "curves": [
        curve("localScale.x", [key(0, 1), key(0.1, 1.35), key(0.22, 1), key(0.34, 1.2), key(0.5, 1)]),
        curve("localScale.y", [key(0, 1), key(0.1, 1.35), key(0.22, 1), key(0.34, 1.2), key(0.5, 1)])]}


def celebration_clip():
    # The star on each point of a finished letter: it pops up, turns and fades away.
    return {"length": 1.2, "curves": [
        curve("localScale.x", [key(0, 0.2), key(0.25, 1.25), key(0.5, 1), key(1.2, 0.6)]),
        curve("localScale.y", [key(0, 0.2), key(0.25, 1.25), key(0.5, 1), key(1.2, 0.6)]),
        curve("localEulerAngles.z", [key(0, 0, "linear"), key(1.2, 140, "linear")]),
        curve("color.a", [key(0, 1, "constant"), key(0.6, 1), key(1.2, 0)])]}


def celebration_components(size):
    """What the celebration effect on each touch point carries: its star's clip and a burst of little
    gold stars that fly out and fall, measured in the effect's own size (canvas units) so they keep
    to it. Alpha blended: added light would vanish on the pale paper."""
    u = size / 120
    scaled = lambda lo, hi: [round(lo * u, 2), round(hi * u, 2)]
    return [
        animation("Sparkle", "trace_celebration"),
        {"type": "ParticleSystem", "duration": 1.5, "looping": False, "emissionRate": 0, "bursts": [[0, 12]],
         "maxParticles": 40, "startLifetime": [0.6, 1.1], "startSpeed": scaled(120, 260),
         "startSize": scaled(16, 32), "startRotation": [0, 360], "rotationSpeed": [-180, 180], "spreadAngle": 180,
         "shapeRadius": round(10 * u, 2), "gravity": [0, round(-380 * u, 2), 0],
         "startColorMin": [1, 1, 1, 1], "startColorMax": [1, 0.55, 0.7, 1],
         "colorOverLifetimeEnd": [1, 1, 1, 0], "sizeOverLifetimeEnd": 0.5, "sprite": "trace_sparkle"}]


# ---------------------------------------------------------------- colouring

def pen_sparkle_clip():
    return {"length": 0.8, "loop": True, "curves": [
        curve("localEulerAngles.z", [key(0, 0, "linear"), key(0.8, 90, "linear")]),
        wave("localScale.x", 0.8, 0.8, 1.1),
        wave("localScale.y", 0.8, 0.8, 1.1)]}


def pen_sparkle_components():
    """The crayon's sparkle while it paints: the twinkling star and coloured sparks it leaves on the
    paper (world units; they stay where they were shed), alpha blended so they show on white."""
    return [
        animation("Twinkle", "coloring_sparkle"),
        {"type": "ParticleSystem", "emissionRate": 45, "maxParticles": 90, "startLifetime": [0.4, 0.8],
         "startSpeed": [0.3, 0.9], "startSize": [0.16, 0.3], "startRotation": [0, 360], "rotationSpeed": [-240, 240],
         "spreadAngle": 180, "shapeRadius": 0.05, "gravity": [0, -1.2, 0], "simulationSpace": "World",
         "startColorMin": [1, 0.6, 0.1, 1], "startColorMax": [0.6, 0.35, 1, 1], "colorOverLifetimeEnd": [1, 1, 1, 0],
         "sizeOverLifetimeEnd": 0.3}]


# ---------------------------------------------------------------- logo and menu

def train_clip():
    # The train rocks on its wheels as it rolls in (its place is the appear behaviour's to move).
    return {"length": 0.6, "loop": True, "curves": [wave("localEulerAngles.z", 0.6, -1.6, 1.6)]}


def title_clip():
    # The title sways gently (its size is the logo controller's pulse).
    return {"length": 2.4, "loop": True, "curves": [wave("localEulerAngles.z", 2.4, -2.5, 2.5)]}


def animate_logo(objects):
    """Gives the logo scene's train and title their clips (objects by id: "train", "title")."""
    for o in objects:
        if o["id"] == "train":
            o["components"].append(animation("Chug", "logo_train"))
        elif o["id"] == "title":
            o["components"].append(animation("Sway", "logo_title"))


def shine_stars(objects, star_ids):
    """The menu's decorative stars pulse and fade while lit."""
    for o in objects:
        if o["id"] in star_ids:
            o["components"].append({"type": "StarShine"})


# ---------------------------------------------------------------- the effect showcase

# "EffectShowcase" (not part of the build): the six dances side by side, a particle fountain and a
# comet with a trail, for the window's effect test (tests/window/effects.script) and for a look by
# eye. Laid out on an 800 x 450 canvas matched on height; the camera shows 100 canvas units to a
# world unit.
SHOWCASE_REFERENCE = [800, 450]
SHOWCASE_DANCERS = [(-330 + 132 * k, 110) for k in range(6)]  # canvas units, centre of each spot
SHOWCASE_DANCER_SIZE = 360  # as in the trace scenes, so the dances' steps keep their proportion ...
SHOWCASE_SPOT_SCALE = 0.25  # ... and the spot shrinks the whole dancer
SHOWCASE_FOUNTAIN = (-200, -150)
SHOWCASE_COMET_CENTRE = (2.0, -1.0)  # world units
SHOWCASE_COMET_RADIUS = 0.8
SHOWCASE_COMET_PERIOD = 2.0


def comet_clip():
    # Round a circle, counter-clockwise from its right-hand side, at an even speed.
    n = 16
    cx, cy = SHOWCASE_COMET_CENTRE
    r, period = SHOWCASE_COMET_RADIUS, SHOWCASE_COMET_PERIOD
    xs = [key(period * i / n, cx + r * math.cos(2 * math.pi * i / n)) for i in range(n + 1)]
    ys = [key(period * i / n, cy + r * math.sin(2 * math.pi * i / n)) for i in range(n + 1)]
    return {"length": period, "loop": True, "curves": [curve("localPosition.x", xs), curve("localPosition.y", ys)]}


def showcase_scene():
    ui = lambda pos, size: {"type": "UiRect", "anchoredPosition": [pos[0], pos[1], 0], "size": list(size)}
    objects = [
        {"id": "camera", "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "orthographic": True, "orthographicSize": SHOWCASE_REFERENCE[1] / 200,
                         "backgroundColor": [0.16, 0.2, 0.32, 1]}]},
        {"id": "comet", "name": "Comet", "position": [SHOWCASE_COMET_CENTRE[0] + SHOWCASE_COMET_RADIUS,
                                                      SHOWCASE_COMET_CENTRE[1], 0], "scale": [0.5, 0.5, 1],
         "components": [{"type": "SpriteRenderer", "sprite": "menu_star"},
                        {"type": "TrailRenderer", "time": 0.6, "startWidth": 0.28, "endWidth": 0.04,
                         "startColor": [0.3, 0.95, 1, 1], "endColor": [0.3, 0.95, 1, 0], "minVertexDistance": 0.03},
                        animation("Orbit", "showcase_comet")]},
        {"id": "canvas", "name": "Canvas", "tag": "Canvas",
         "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "referenceResolution": SHOWCASE_REFERENCE,
                                             "matchWidthOrHeight": 1}, {"type": "UiRect", "size": SHOWCASE_REFERENCE}]},
    ]
    # Each dancer stands at the middle of its own spot, as the reward character does in the trace
    # scenes: the dances key the dancer's place from there.
    for k, pos in enumerate(SHOWCASE_DANCERS):
        objects.append({"id": f"spot{k}", "name": f"Spot_{k}", "parent": "canvas",
                        "scale": [SHOWCASE_SPOT_SCALE, SHOWCASE_SPOT_SCALE, 1],
                        "components": [ui(pos, (SHOWCASE_DANCER_SIZE, SHOWCASE_DANCER_SIZE))]})
        objects.append({"id": f"dancer{k}", "name": f"Dancer_{k}", "parent": f"spot{k}", "components": [
            ui((0, 0), (SHOWCASE_DANCER_SIZE, SHOWCASE_DANCER_SIZE)),
            {"type": "UiImage", "sprite": "trace_reward", "raycastTarget": False},
            {"type": "Animator", "controller": "trace_reward"}]})
    objects.append({"id": "fountain", "name": "Fountain", "parent": "canvas", "components": [
        ui(SHOWCASE_FOUNTAIN, (40, 40)),
        {"type": "ParticleSystem", "playOnAwake": False, "emissionRate": 90, "maxParticles": 400,
         "startLifetime": [1.2, 1.6], "startSpeed": [150, 230], "startSize": [8, 16], "spreadAngle": 22,
         "gravity": [0, -260, 0], "startColorMin": [1, 0.8, 0.2, 1], "startColorMax": [1, 0.45, 0.6, 1],
         "colorOverLifetimeEnd": [1, 1, 1, 0.2], "seed": 12}]})
    return {"comment": "Written by tools/make_animations.py; do not edit.", "objects": objects}


# ---------------------------------------------------------------- writing

def clips():
    out = dict(dances())
    out[POINT_BLINK] = point_blink()
    out["trace_celebration"] = celebration_clip()
    out["coloring_sparkle"] = pen_sparkle_clip()
    out["logo_train"] = train_clip()
    out["logo_title"] = title_clip()
    out["showcase_comet"] = comet_clip()
    # Game 1's fish, pops and stars, kept in a file of their own.
    out.update(game01_animations.clips())
    return out


def main():
    write_clips(clips())
    (CONTENT / "scenes" / "EffectShowcase.json").write_text(dumps(showcase_scene()), encoding="utf-8")


if __name__ == "__main__":
    main()
