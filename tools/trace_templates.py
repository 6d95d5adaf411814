"""The trace templates: one trace object per letter (Trace_SS_NN, SS the scene, NN the letter's place
in that scene's row) with its ground, outline, demonstration ink, touch points and guides, and the
celebration effect (Trace_Effect)."""
import make_animations
from anim_kit import animation
from trace_guidance import GUIDE_PEN_SPEED, GUIDE_STROKE_PAUSE, guide_objects
from trace_letters import check_slide, letter_points, letter_voice, rect, to_canvas

PEN_SIZE = 150            # the demonstration's crayon picture, letter units


def trace_template(scene_index, index, letter):
    name = f"Trace_{scene_index:02}_{index:02}"
    look = [f"trace_point_{n}" for n in ("wait", "reach", "done", "rest", "first")]
    objects = [
        {"id": "trace", "name": name, "components": [
            rect(),
            {"type": "TouchUI_MainControl", "objTouchInArea": "outline", "imgTouchAni": look,
             "effectComplete": "Trace_Effect", "objPen": "pen", "objInk": "ink",
             "guidePenSpeed": GUIDE_PEN_SPEED, "guideStrokePause": GUIDE_STROKE_PAUSE},
            {"type": "AudioSource", "clip": letter_voice(letter["letter"])}]},
        # Ground off the path: sliding onto it while tracing starts the stroke over. The picture is a
        # child so that the point's own switch-off (TouchUIObject) leaves it a target.
        {"id": "ground", "name": "Ground", "parent": "trace", "components": [
            rect(), {"type": "TouchUIObject", "mainControl": "trace", "index": -1}]},
        {"id": "paper", "name": "Paper", "parent": "ground", "components": [
            rect(), {"type": "UiImage", "sprite": "trace_box", "raycastTarget": True}]},
        {"id": "outline", "name": "Outline", "parent": "trace", "components": [
            rect(),
            {"type": "ChangeSprite", "imageBasic": ["letter"], "spriteBasic": [outline_name(scene_index, index, False)],
             "spriteChange": [outline_name(scene_index, index, True)], "enabled": False}]},
        {"id": "letter", "name": "Letter", "parent": "outline", "components": [
            rect(), {"type": "UiImage", "sprite": outline_name(scene_index, index, False), "raycastTarget": False}]},
        # The demonstration painter's page, shown while the letter is demonstrated.
        {"id": "ink", "name": "Ink", "parent": "trace", "active": False, "components": [
            rect(), {"type": "UiImage", "raycastTarget": False}]},
        {"id": "strokes", "name": "Strokes", "parent": "trace", "components": [rect()]},
        {"id": "guides", "name": "Guides", "parent": "trace", "components": [rect()]},
    ]
    guides, placed = [], []
    strokes, size = letter_points(letter)
    for k, (stroke, points) in enumerate(zip(letter["strokes"], strokes)):
        check_slide(letter["letter"], k, stroke, points, size)
        guide, marks = guide_objects(k, [to_canvas(p) for p in stroke], len(points), size, placed)
        guides += marks
        sid = f"s{k:02}"
        objects.append({"id": sid, "name": f"Touch_{k:02}", "tag": "TargetPoint", "parent": "strokes",
                        "components": [rect(), guide]})
        for j, p in enumerate(points):
            objects.append({"id": f"{sid}p{j:02}", "name": f"Img_{j:02}", "tag": "TargetInPoint", "parent": sid,
                            "components": [
                                rect(p, (size, size)),
                                {"type": "UiImage", "sprite": look[3], "raycastTarget": False},
                                animation("Pop", make_animations.POINT_BLINK, playAutomatically=False, enabled=False),
                                {"type": "TouchUIObject", "index": j}]})
    # The demonstration's crayon: the object is its tip, the picture leans up and to the right of it.
    pen = [{"id": "pen", "name": "Pen", "parent": "trace", "active": False, "components": [rect(size=(1, 1))]},
           {"id": "penPicture", "name": "Picture", "parent": "pen", "components": [
               rect((PEN_SIZE / 2, PEN_SIZE / 2), (PEN_SIZE, PEN_SIZE)),
               {"type": "UiImage", "sprite": "trace_pen", "raycastTarget": False}]}]
    return name, objects + guides + pen


def effect_template():
    return [{"id": "effect", "name": "Effect", "components": [
        rect(size=(120, 120)), {"type": "UiImage", "sprite": "trace_sparkle", "raycastTarget": False}]
        + make_animations.celebration_components(120)}]


def outline_name(scene_index, index, lit):
    return f"trace_outline_{scene_index:02}_{index:02}" + ("_on" if lit else "")


