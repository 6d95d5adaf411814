"""Game 1's moving pieces: the fish's seven clips (idle and its six reactions), the pop's burst and
the result stars' entrance. tools/make_animations.py writes the clips with everyone else's;
tools/make_game01_content.py builds the animators and the particle effects from here.

The fish's clips move its picture `Body`, a child of the drop zone `Fish` standing at its middle, so
the place a tile is dropped on stays still while the fish jumps, droops or shakes. Each clip keys every
property any of them moves, so a reaction always starts from its own pose and the idle clip puts the
fish back. Lengths are the times the game gives each reaction; a clip that is not looping holds its
last pose until the reaction's parameter falls back.

Units: the fish's and the stars' clips and particles are in canvas units; the pops sit in GamePanel, so
their picture's clip is in panel units, but their particles (world-simulated, so they stay where the
tile burst when the pop is parked) are in canvas units.
"""

from anim_kit import curve, keys, still, wave

BODY = "Body"
FISH_REACTIONS = ["Eat", "NoAnswer", "TimeOver", "Fish_Touch", "Angry", "Spraddle"]
IDLE_LENGTH = 2.4
# Seconds the game plays each reaction for; Spraddle lasts while a tile is held over the fish.
REACTION_LENGTH = {"Eat": 1.9, "NoAnswer": 1.1, "TimeOver": 0.8, "Fish_Touch": 0.8, "Angry": 0.8, "Spraddle": 0.8}
PROPERTIES = ["anchoredPosition.x", "anchoredPosition.y", "localEulerAngles.z", "localScale.x", "localScale.y",
              "color.r", "color.g", "color.b"]
REST = {"localScale.x": 1, "localScale.y": 1, "color.r": 1, "color.g": 1, "color.b": 1}


def fish_clip_name(state):
    return "game01_fish_" + state.lower().removeprefix("fish_")


def body(length, moves, faces, loop=False):
    """A fish clip: `moves` by property (the rest stay at rest), `faces` as (time, look) steps."""
    curves = []
    for prop in PROPERTIES:
        c = moves.get(prop) or still(prop, REST.get(prop, 0), length)
        curves.append({"path": BODY, **c})
    out = {"length": length, "loop": loop, "curves": curves,
           "sprites": [{"path": BODY, "keys": [{"time": round(t, 4), "sprite": f"game01_fish_{look}"}
                                               for t, look in faces]}]}
    return out


def fish_clips():
    out = {}
    # Idle: floating, rising and sinking a little and breathing.
    L = IDLE_LENGTH
    out["Fish_Idle"] = body(L, {"anchoredPosition.y": wave("anchoredPosition.y", L, -5, 5),
                                "localEulerAngles.z": wave("localEulerAngles.z", L, -2, 2, phase=0.25),
                                "localScale.y": wave("localScale.y", L, 0.98, 1.02, cycles=2)},
                            [(0, 0)], loop=True)
    # Eat: three big chomps, the mouth snapping open and shut, then a pleased wiggle.
    L = REACTION_LENGTH["Eat"]
    chomps = [0, 0.3, 0.6]
    sy = [(0, 1)]
    sx = [(0, 1)]
    for t in chomps:
        sy += [(t + 0.1, 1.14), (t + 0.22, 0.86)]
        sx += [(t + 0.1, 0.94), (t + 0.22, 1.1)]
    sy += [(1.0, 1), (L, 1)]
    sx += [(1.0, 1), (L, 1)]
    faces = []
    for t in chomps:
        faces += [(t, 1), (t + 0.16, 0)]
    faces += [(1.0, 1)]
    out["Eat"] = body(L, {"localScale.x": curve("localScale.x", keys(sx)),
                          "localScale.y": curve("localScale.y", keys(sy)),
                          "localEulerAngles.z": curve("localEulerAngles.z", keys(
                              [(0, 0), (1.0, 0), (1.2, 7), (1.4, -7), (1.6, 5), (L, 0)]))}, faces)
    # NoAnswer: shakes its head, no, no, no, fading out.
    L = REACTION_LENGTH["NoAnswer"]
    shake = [(0, 0)] + [(0.09 + 0.16 * i, (24 - 5 * i) * (1 if i % 2 == 0 else -1)) for i in range(5)] + [(L, 0)]
    out["NoAnswer"] = body(L, {"anchoredPosition.x": curve("anchoredPosition.x", keys(shake)),
                               "localEulerAngles.z": curve("localEulerAngles.z", keys(
                                   [(t, -v * 0.5) for t, v in shake]))}, [(0, 2)])
    # TimeOver: droops, sinking and tipping forward, and stays so until the next question.
    L = REACTION_LENGTH["TimeOver"]
    out["TimeOver"] = body(L, {"anchoredPosition.y": curve("anchoredPosition.y", keys([(0, 0), (0.5, -26), (L, -22)])),
                               "localEulerAngles.z": curve("localEulerAngles.z", keys([(0, 0), (0.5, -12), (L, -10)])),
                               "localScale.y": curve("localScale.y", keys([(0, 1), (0.5, 0.9), (L, 0.92)])),
                               "localScale.x": curve("localScale.x", keys([(0, 1), (0.5, 1.05), (L, 1.04)]))},
                           [(0, 3)])
    # Fish_Touch: a happy jump, stretching on the way up and squashing as it lands.
    L = REACTION_LENGTH["Fish_Touch"]
    out["Fish_Touch"] = body(L, {
        "anchoredPosition.y": curve("anchoredPosition.y", keys([(0, 0), (0.3, 46), (0.55, 0), (0.68, 8), (L, 0)])),
        "localScale.y": curve("localScale.y", keys([(0, 0.9), (0.15, 1.12), (0.45, 1.0), (0.56, 0.84), (L, 1)])),
        "localScale.x": curve("localScale.x", keys([(0, 1.08), (0.15, 0.92), (0.45, 1.0), (0.56, 1.14), (L, 1)])),
        "localEulerAngles.z": curve("localEulerAngles.z", keys([(0, 0), (0.3, 10), (0.55, 0), (L, 0)]))}, [(0, 4)])
    # Angry: puffs up, turns red and trembles.
    L = REACTION_LENGTH["Angry"]
    tremble = [(0, 0)] + [(0.05 + 0.07 * i, 4 if i % 2 == 0 else -4) for i in range(10)] + [(L, 0)]
    out["Angry"] = body(L, {
        "localScale.x": curve("localScale.x", keys([(0, 1), (0.2, 1.18), (0.6, 1.15), (L, 1.05)])),
        "localScale.y": curve("localScale.y", keys([(0, 1), (0.2, 1.16), (0.6, 1.13), (L, 1.04)])),
        "anchoredPosition.x": curve("anchoredPosition.x", keys(tremble, "linear")),
        "color.g": curve("color.g", keys([(0, 1), (0.2, 0.62), (0.6, 0.62), (L, 0.85)])),
        "color.b": curve("color.b", keys([(0, 1), (0.2, 0.62), (0.6, 0.62), (L, 0.85)]))}, [(0, 5)])
    # Spraddle: opens up wide for the tile held over it and leans up towards it, eager.
    L = REACTION_LENGTH["Spraddle"]
    out["Spraddle"] = body(L, {"localScale.x": wave("localScale.x", L, 1.1, 1.16),
                               "localScale.y": wave("localScale.y", L, 1.08, 1.16, phase=0.25),
                               "anchoredPosition.y": wave("anchoredPosition.y", L, 8, 14)}, [(0, 6)], loop=True)
    return out


def fish_controller():
    """One state per reaction, entered while its parameter is 1, back to idle when it is not."""
    params = [{"name": p, "type": "int", "default": -1} for p in FISH_REACTIONS]
    states = []
    for state in ["Fish_Idle"] + FISH_REACTIONS:
        go = [{"to": other, "conditions": [{"param": other, "mode": "equals", "value": 1}]}
              for other in FISH_REACTIONS if other != state]
        if state != "Fish_Idle":
            go.append({"to": "Fish_Idle", "conditions": [{"param": state, "mode": "notEqual", "value": 1}]})
        states.append({"name": state, "clip": fish_clip_name(state), "transitions": go})
    return {"parameters": params, "defaultState": "Fish_Idle", "states": states}


# ---------------------------------------------------------------- the pop and the stars

POP_CLIP = "game01_pop_burst"
STAR_CLIP = "game01_star_shine"
POP_LENGTH = 0.5
STAR_LENGTH = 2.8
POP_DROPS = 14
STAR_SPARKS = 10


def pop_clip():
    # The bubble bursts: it swells out of the tile and fades as it goes.
    return {"length": POP_LENGTH, "curves": [
        curve("localScale.x", keys([(0, 0.6), (0.18, 1.3), (POP_LENGTH, 1.5)])),
        curve("localScale.y", keys([(0, 0.6), (0.18, 1.3), (POP_LENGTH, 1.5)])),
        curve("color.a", keys([(0, 1), (0.12, 1), (0.4, 0), (POP_LENGTH, 0)]))]}


def star_clip():
    # A result star spins in from nothing, overshoots, settles and then twinkles.
    L = STAR_LENGTH
    twinkle = [(0.45, 1)] + [(0.45 + 0.4 * (i + 1), 1.1 if i % 2 == 0 else 1) for i in range(5)] + [(L, 1)]
    scale = [(0, 0), (0.25, 1.35)] + twinkle
    return {"length": L, "curves": [
        curve("localScale.x", keys(scale)), curve("localScale.y", keys(scale)),
        curve("localEulerAngles.z", keys([(0, -200), (0.45, 0), (1.2, 8), (2.0, -8), (L, 0)])),
        curve("color.a", keys([(0, 0), (0.15, 1), (L, 1)]))]}


def clips():
    out = {fish_clip_name(state): clip for state, clip in fish_clips().items()}
    out[POP_CLIP] = pop_clip()
    out[STAR_CLIP] = star_clip()
    return out


def shown_controller(trigger, state, clip, burst):
    """An effect that shows when `trigger` fires and goes back to idle at its end or on the next one;
    its particle burst comes out as it shows."""
    return {"parameters": [{"name": trigger, "type": "trigger"}], "defaultState": "Idle", "states": [
        {"name": "Idle", "length": 1, "loop": True, "transitions": [{"to": state, "conditions": [{"param": trigger}]}]},
        {"name": state, "clip": clip, "events": [{"time": 0, "op": "Emit", "arg": burst}],
         "transitions": [{"to": "Idle", "conditions": [{"param": trigger}]}, {"to": "Idle", "exitTime": 1}]}]}


def pop_controller():
    return shown_controller("pung", "Pop", POP_CLIP, POP_DROPS)


def star_controller():
    return shown_controller("Start", "Shine", STAR_CLIP, STAR_SPARKS)


def pop_particles():
    # Water drops thrown out of the burst bubble, falling as they fade; they die before the pop is parked.
    return {"type": "ParticleSystem", "playOnAwake": False, "looping": False, "emissionRate": 0, "maxParticles": 80,
            "startLifetime": [0.3, 0.45], "startSpeed": [110, 210], "startSize": [9, 20], "spreadAngle": 180,
            "shapeRadius": 18, "gravity": [0, -320, 0], "simulationSpace": "World",
            "startColorMin": [0.85, 0.95, 1, 1], "startColorMax": [0.6, 0.85, 1, 0.9],
            "colorOverLifetimeEnd": [1, 1, 1, 0], "sizeOverLifetimeEnd": 0.5, "sprite": "game01_bubble"}


def star_particles():
    # Little gold stars flung out as the result star arrives.
    return {"type": "ParticleSystem", "playOnAwake": False, "looping": False, "emissionRate": 0, "maxParticles": 40,
            "startLifetime": [0.6, 1.0], "startSpeed": [90, 170], "startSize": [10, 18], "startRotation": [0, 360],
            "rotationSpeed": [-200, 200], "spreadAngle": 180, "shapeRadius": 12, "gravity": [0, -180, 0],
            "startColorMin": [1, 1, 1, 1], "startColorMax": [1, 0.8, 0.3, 1], "colorOverLifetimeEnd": [1, 1, 1, 0],
            "sizeOverLifetimeEnd": 0.4, "sprite": "game01_star"}

