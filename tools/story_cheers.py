"""The effects, reactions and extra movers the two line-move stories carry (tools/make_story_line.py
calls add_owl_cheers() and add_pond_life() while it writes each story, and write_effects() for the
clips and copies they share).

Nothing here moves the stories on: every piece watches the story's own dialogs through an
ActiveObjectCtrl and starts when its dialog shows (the question, the wrong answer, the right one), or
runs from the first frame. World units as in the stories: the story camera sees 16 x 9 about the root.
"""
import math
from pathlib import Path

import scene_kit
from anim_kit import animation

ROOT = Path(__file__).resolve().parent.parent
CLIPS = ROOT / "content" / "clips"
TEMPLATES = ROOT / "content" / "templates"
GENERATED = "Written by tools/story_cheers.py (through tools/make_story_line.py): do not edit by hand."

# The owl and the fish sit in the lower left corner of their stories.
CHARACTER = (-6.3, -3.0)


def clip(length, curves, events=()):
    doc = {"length": length, "curves": [
        {"property": prop, "keys": [{"time": t, "value": v, "tangent": "smooth"} for t, v in keys]}
        for prop, keys in curves]}
    if events:
        doc["events"] = [{"time": t, "op": op} for t, op in events]
    return doc


def grow(keys):
    return [("localScale.x", keys), ("localScale.y", keys)]


CLIP_FILES = {
    # A ring that widens from the ear and is gone after a second.
    "story_hearing_ring": clip(1.0, grow([(0, 0.1), (1.0, 0.4)]), [(1.0, "EndEffect")]),
    # A circle left on the ground behind a wanderer: it spreads and is gone.
    # The pond's quake for the right answer: one shake of the story camera, fading over half a second.
    "story_quake": {"length": 0.6, "curves": [], "events": [{"time": 0, "op": "StartUpDownShake", "arg": 0.5}]},
    "story_rura_circle": clip(1.2, grow([(0, 0.1), (1.2, 0.5)]), [(1.2, "EndEffect")]),
    # The star that springs up over the lit letter and settles; gone after its bow.
    "story_cheer_spring": clip(2.4, grow([(0, 0), (0.3, 1.3), (0.5, 0.9), (0.7, 1.0), (2.2, 1.0), (2.4, 0)]),
                               [(2.2, "FadeOuts"), (2.4, "EndEffect")]),
    # The letter's card that rises over the character and goes.
    "story_cheer_text": clip(2.0, [("localPosition.y", [(0, 0), (2.0, 0.6)])] + grow([(0, 0.6), (0.3, 1.0), (2.0, 1.0)]),
                             [(1.8, "FadeOuts"), (2.0, "EndEffect")]),
}


def copy_template(name, picture, clip_name, scale):
    """A copy an effect leaves behind: a picture that plays its clip and removes itself at its end."""
    s = scene_kit.Scene()
    s.add("root", None, [{"type": "SpriteRenderer", "sprite": picture, "color": [1, 1, 1, 0.8]},
                         {"type": "figure_shake"},
                         animation("Play", clip_name, playAutomatically=True)],
          name=name, scale=[scale, scale, 1])
    return s


def write_effects():
    for name, doc in CLIP_FILES.items():
        scene_kit.write_text(CLIPS / f"{name}.json", scene_kit.dumps(doc))
    for name, picture, clip_name, scale in (("Effect_Hearing_Ring", "linestory_ring_dotted", "story_hearing_ring", 1),
                                            ("Effect_Rura_Circle", "linestory_bubble", "story_rura_circle", 1)):
        scene_kit.write_json(TEMPLATES / f"{name}.json", copy_template(name, picture, clip_name, scale).objects,
                             comment=GENERATED)


def extend(s, id, *components):
    """More components on an object the story itself wrote."""
    next(o for o in s.objects if o["id"] == id).setdefault("components", []).extend(components)


def sprite(s, id, parent, picture, pos, z=0.0, scale=0.5, color=None, active=True, components=(), **extra):
    comp = {"type": "SpriteRenderer", "sprite": picture}
    if color is not None:
        comp["color"] = color
    return s.add(id, parent, [comp] + list(components), position=[round(pos[0], 4), round(pos[1], 4), z],
                 scale=[scale, scale, 1], active=active, **extra)


def when_shown(s, id, parent, dialog, target, message):
    """The first time `dialog` shows, `message` goes to `target`."""
    return s.add(id, parent, [{"type": "ActiveObjectCtrl", "objTrigger": dialog, "objActive": target,
                               "msgSend": message}])


def appear(s, id, parent, items, dialog, blinks=1):
    """`items` (hidden) appear when `dialog` first shows, blinking `blinks` times on the way in."""
    s.add(id, parent, [{"type": "FlickeringObject", "Item": list(items), "cycleTime": 0.12,
                        "ActionCount": 2 * blinks - 1}])
    when_shown(s, f"{id}_when", parent, dialog, id, "ActionStart_Flickering")


def surprise(s, parent, dialog, character):
    """A wrong answer: a "!" in a bubble pops over the character, which shakes its head."""
    x, y = CHARACTER
    mark = s.add("surprise", parent, [{"type": "SurpriseScript", "square": "surprise_square",
                                       "exclamation": "surprise_mark"}],
                 name="Eff_Surprise", position=[x + 1.1, y + 2.1, -1], active=False)
    sprite(s, "surprise_square", mark, "linestory_bubble", (0, 0), scale=1.6, name="Square")
    sprite(s, "surprise_mark", mark, "linestory_line", (0, 0.08), z=-0.1, color=[1, 0.8, 0.25, 1], name="Exclamation")
    s.objects[-1].update(rotation=[0, 0, 90], scale=[0.25, 2.4, 1])
    sprite(s, "surprise_dot", mark, "linestory_firefly", (0, -0.24), z=-0.1, scale=0.18, color=[1, 0.8, 0.25, 1],
           name="Dot")
    s.add("head_shake", parent, [{"type": "Smooth_Shaker", "shaker": character, "rotateValue": 8, "cycleTime": 0.15,
                                  "shakeCount": 2, "Axis": "z", "playOnAwake": True}],
          name="HeadShake", active=False)
    appear(s, "surprise_show", parent, ["surprise", "head_shake"], dialog)


def hearing(s, parent, dialog):
    """The question: rings go out from the character's ear while it listens for the answer."""
    x, y = CHARACTER
    ear = s.add("hearing", parent, [{"type": "HearingScript", "hearing_1": "Effect_Hearing_Ring"}], name="Eff_Hearing",
                position=[x + 1.2, y + 1.2, -0.5], active=False)
    appear(s, "hearing_show", parent, [ear], dialog)


def celebration(s, parent, dialog, letter, camera):
    """The right answer: the letter glows and pulses, stars spring up, turn and twinkle, hands clap,
    the character laughs and a shower of sparks falls."""
    x, y = CHARACTER
    cheer = s.add("cheer", parent, name="Eff_Cheer", active=False)
    for i, (sx, sy) in enumerate([(-3.2, 2.6), (3.2, 2.6), (-4.6, 0.4), (4.6, 0.4)]):
        star = sprite(s, f"cheer_star_{i}", cheer, "linestory_firefly_glow", (sx, sy), z=-0.5, scale=0.9,
                      components=[{"type": "StarApearScript"}, {"type": "Rotate"} if i < 2 else
                                  {"type": "LookatCamera", "LookAtpos": camera}], name=f"Star_{i}")
    sprite(s, "cheer_spring", cheer, "linestory_firefly", (0, 2.9), z=-0.6, scale=0.7,
           components=[{"type": "figure_spring"},
                       animation("Spring", "story_cheer_spring", playAutomatically=True)], name="Eff_Spring")
    sprite(s, "cheer_text", cheer, "linestory_card_ieung", (x + 1.2, y + 2.2), z=-0.6, scale=0.6,
           components=[{"type": "figure_text"},
                       animation("Rise", "story_cheer_text", playAutomatically=True)], name="Eff_Text")
    clap = s.add("clap", cheer, [{"type": "ClapEffScript", "Clapset1": "clap_1", "Clapset2": "clap_2",
                                  "Clapset3": "clap_3", "Clapset4": "clap_4"}],
                 name="Eff_Clap", position=[x + 0.2, y + 1.8, -0.5])
    for i, (cx, angle) in enumerate([(-0.45, 30), (-0.15, 10), (0.15, -10), (0.45, -30)]):
        sprite(s, f"clap_{i + 1}", clap, "linestory_line", (cx, 0), scale=0.3, name=f"Clapset{i + 1}")
        s.objects[-1]["rotation"] = [0, 0, 90 + angle]
    laugh = s.add("laugh", cheer, [{"type": "LaughterScript", "laught_left": "laugh_left", "laught_right": "laugh_right"}],
                  name="Eff_Laughter", position=[x, y + 1.4, -0.5])
    sprite(s, "laugh_left", laugh, "linestory_firefly_glow", (-0.5, 0), scale=0.3, name="Laught_Left")
    sprite(s, "laugh_right", laugh, "linestory_firefly_glow", (0.5, 0), scale=0.3, name="Laught_Right")
    sparks = s.add("sparks", cheer, [
        {"type": "ParticleSystem", "duration": 3, "looping": True, "maxParticles": 60, "emissionRate": 20,
         "startLifetime": [1.2, 1.8], "startSpeed": [1.5, 2.5], "startSize": [0.35, 0.7],
         "startColorMin": [1, 0.85, 0.3, 1], "startColorMax": [1, 1, 0.7, 1], "colorOverLifetimeEnd": [1, 1, 1, 0],
         "gravity": [0, -2, 0], "spreadAngle": 60, "shapeRadius": 0.3, "sprite": "linestory_firefly_glow",
         "blend": "Additive", "seed": 7},
        {"type": "ParticleFadeOut", "fadeMax": 60, "fadeCount": 2, "controller": cheer},
        {"type": "EffectFadeInOutParticle", "minAlphaValue": 0.5, "maxAlphaValue": 1, "speed": 0.8},
        {"type": "Particle_Scale", "particleScale": 1}], name="Eff_Sparks", position=[0, 1.6, -0.8])
    s.add("sparks_trail", sparks, [{"type": "TrailRenderer", "time": 0.5, "startWidth": 0.15, "endWidth": 0,
                                    "startColor": [1, 1, 0.7, 0.8], "endColor": [1, 1, 0.7, 0]},
                                   {"type": "DirectionMovingObject", "axisType": "x", "gapMove": 4,
                                    "gapMove_LimitRate": 2, "moveCount": 6}],
          name="Comet", position=[-0.6, 0, 0])
    s.add("letter_pulse", cheer, [{"type": "ScaleObject2", "objScale": letter, "isVector": True,
                                   "scaleRate_vector": [1.15, 1.15, 1], "showTime": 0.8, "maxCount": 3,
                                   "delayTime": 0.2, "isAwakePlay": True},
                                  {"type": "ChangeShader", "objs": [letter], "shaderChange": "Particles/Additive",
                                   "isChange": True}], name="LetterPulse")
    appear(s, "cheer_show", parent, [cheer], dialog, blinks=3)


def flying_stars(s, parent, dialog, centre, radius, count=5):
    """The right answer also sends small stars out from the character to ring the letter; there they
    pulse one after another, round and round."""
    x, y = CHARACTER
    items, points = [], []
    for i in range(count):
        a = 90 + i * 360 / count
        px = centre[0] + radius * math.cos(math.radians(a))
        py = centre[1] + radius * math.sin(math.radians(a))
        items.append(sprite(s, f"fly_star_{i}", parent, "linestory_firefly_glow", (x + 0.5, y + 1.0), z=-0.4,
                            scale=0.35, components=[{"type": "ScaleUIObject_SendMsg", "objSend": "fly_pulse",
                                                     "sendIndex": i, "scaleMaXRate": 0.5, "scaleSpeed": 0.6}],
                            name=f"FlyStar_{i}"))
        points.append(s.add(f"fly_point_{i}", parent, position=[round(px, 4), round(py, 4), -0.4]))
    s.add("fly", parent, [{"type": "MoveToItems", "Items": items, "items_movePoint": points, "moveTime": 0.6,
                           "moveTime_delayGap": 0.12, "sndMove": "fly"},
                          {"type": "AudioSource", "clip": "chime"}], name="FlyStars")
    s.add("fly_pulse", parent, [{"type": "ObjectScaleCtrl", "objScales": items, "delayTime": 1.5}], name="FlyPulse",
          active=False)
    when_shown(s, "fly_when", parent, dialog, "fly", "ActionStartMove")
    appear(s, "fly_pulse_show", parent, ["fly_pulse"], dialog)


def add_owl_cheers(s, root, letter, camera, centre, radius):
    """The ㅇ story: Olly listens for the answer, is surprised by a wrong one and cheers the right one;
    a moth wanders the night sky leaving rings, and a shooting star wobbles on its line."""
    hearing(s, root, "dialog_1")
    # Olly hums along while the fireflies make their letter: dots that come and go beside the owl.
    s.text("humming", "story_canvas", "·", (-250, -70), (90, 36), 28, "NanumSquareRoundB", colour=(1, 0.95, 0.7, 1),
           components=[{"type": "ChangeTimeText", "aryChangeTexts": ["·", "· ·", "· · ·"], "changeTime": 0.5,
                        "isAwakePlay": True}], name="Humming")
    surprise(s, root, "dialog_6", "character")
    celebration(s, root, "dialog_3", letter, camera)
    # Olly puffs up twice with a chime.
    extend(s, "character", {"type": "EffectZoomInOut_Sound", "zoomInRate": 1.15, "zoomOutRate": 1, "playTime": 0.4,
                            "bLoop": True, "loopCount": 2, "sndZoom": "complete_sound"})
    when_shown(s, "character_zoom_when", root, "dialog_3", "character", "ActionStart")
    flying_stars(s, root, "dialog_3", centre, radius + 0.9)
    # The moth drives along its right and veers about z, inside the sky above the ring.
    s.add("sky", root, [{"type": "SpriteRenderer", "sprite": "linestory_area", "color": [1, 1, 1, 0]}],
          name="Sky", position=[0, 3.1, 2], scale=[140, 22, 1])
    moth = s.add("moth", root, [{"type": "SpriteRenderer", "sprite": "linestory_firefly", "color": [0.8, 0.9, 1, 1]},
                                {"type": "BoxCollider", "size": [0.4, 0.4, 0.2]},
                                {"type": "DotMove_008", "dotAxis": "z", "boundary": "sky", "speed": 1.2,
                                 "moveAngle_Max": 3, "turnAngleValue": 12, "isProcessBlock": False}],
                 name="Moth", position=[-2.0, 3.2, 0.5], scale=[0.5, 0.5, 1])
    s.add("moth_rings", moth, [{"type": "RuraMoveEff_moveScript", "circle": "Effect_Rura_Circle"}], name="RuraEff")
    s.add("shooting_star", root, [{"type": "SpriteRenderer", "sprite": "linestory_firefly_glow"},
                                  {"type": "LineCycleMove_008", "speed": 0.25, "isProcessBlock": False},
                                  {"type": "CameraFacingBillboard", "m_Camera": camera}],
          name="ShootingStar", position=[5.2, 3.4, 0.5], scale=[0.4, 0.4, 1])


def add_pond_life(s, root, boundary):
    """The ㅎ story: a little fish swims about the pond from the opening on (it starts when Bora first
    speaks), the cards shake a little while the question waits, a drop of dust when the hats drop, and
    the pond quakes once for the right answer."""
    fish = s.add("little_fish", root, [{"type": "SpriteRenderer", "sprite": "linestory_fish", "color": [1, 0.8, 0.6, 1]},
                                       {"type": "BoxCollider", "size": [0.6, 0.6, 0.2]},
                                       {"type": "DotMove_009", "boundary": boundary, "speed": 0.8, "moveAngleZ": 0.005}],
                 name="LittleFish", position=[2.5, -1.2, 0.5], scale=[0.2, 0.2, 1])
    when_shown(s, "little_fish_when", root, "dialog_0", fish, "BehaviorStart")
    extend(s, "camera", {"type": "ShakeCamera", "amp": 0.06, "freq": 8},
           animation("Quake", "story_quake", playAutomatically=False))
    when_shown(s, "quake_when", root, "dialog_3", "camera", "Play")
    cloud = s.add("dust", root, [{"type": "DropBoxScript", "bigmotion": "dust_motion", "bigcloud": "dust_cloud"}],
                  name="Eff_DropBox", position=[0, -0.6, -0.5], active=False)
    sprite(s, "dust_motion", cloud, "linestory_bubble", (0, 0), scale=0.6, name="BigMotion")
    sprite(s, "dust_cloud", cloud, "linestory_bubble", (0, 0), scale=0.4, color=[1, 1, 1, 0.6], name="BigCloud")
    appear(s, "dust_show", root, [cloud], "dialog_3")
