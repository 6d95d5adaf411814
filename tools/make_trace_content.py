#!/usr/bin/python3
"""Writes the letter-tracing content from content/letters/strokes.json, the one place a letter's strokes
are kept:

  content/templates/Trace_SS_NN.json   one trace object per letter (SS the scene, NN the letter's place
                                       in that scene's row), and Trace_Effect.json, the celebration
  content/scenes/HangulTrace_SS.json   the three trace scenes
  content/tables/trace_SS.csv          their texts in Korean, English and Vietnamese
  content/animators/trace_reward.json  the reward character's dances
  content/sprites/trace_*.png          the pictures (skipped with --no-art)
  content/textures/trace_ink_*.png     the demonstration painter's blank page and brush (--no-art too)
  (the spoken cues, content/sounds/trace_cue_*.wav, are spoken by tools/make_voices.py)
  tests/scripts/trace_all_SS.script    a child's finger tracing every letter of a scene to the end
  tests/scripts/trace_guide_LANG.script  the stroke guidance in each language

The voices and sounds the scenes name are made by tools/make_voices.py. Needs Debian's python3-pil for
the pictures. Run after changing strokes.json or a layout:  tools/make_trace_content.py
Look at a scene's layout:  tools/make_trace_content.py --preview HangulTrace_00 OUT.png

The jobs are split by module: trace_letters.py the strokes, their spoken names and the touch-point
rule (tests/trace/TraceTemplateTest.cpp re-derives the points by it); trace_templates.py the letters'
templates; trace_guidance.py the stroke numbers, arrows, demonstration painter and spoken cues;
trace_scenes.py the scenes and their tables; trace_scripts.py the runner scripts; trace_art.py the
pictures and the preview.
"""
import argparse

import make_animations
import trace_art
from anim_kit import write_animator
from scene_kit import write_json, write_text
from trace_letters import CONTENT, load_letters
from trace_scenes import SCENES, table, trace_scene
from trace_scripts import GUIDE_SCRIPTS, SCRIPTS, guide_script, trace_all_script
from trace_templates import effect_template, trace_template


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--no-art", action="store_true", help="leave the pictures as they are")
    parser.add_argument("--preview", nargs=2, metavar=("SCENE", "OUT"), help="draw a scene's UI rects into OUT.png")
    args = parser.parse_args()
    scenes = load_letters()
    if args.preview:
        trace_art.preview(*args.preview)
        return
    generated = "Written by tools/make_trace_content.py from content/letters/strokes.json; do not edit."
    for scene_index, scene in enumerate(sorted(SCENES)):
        letters = scenes[scene]
        for i, letter in enumerate(letters):
            name, objects = trace_template(scene_index, i, letter)
            write_json(CONTENT / "templates" / f"{name}.json", objects, generated)
        write_json(CONTENT / "scenes" / f"{scene}.json", trace_scene(scene, scene_index, letters), generated)
        write_text(CONTENT / "tables" / f"trace_{scene_index:02}.csv", table(scene))
        write_text(SCRIPTS / f"trace_all_{scene_index:02}.script", trace_all_script(scene, scene_index, letters))
    for lang, language, scene in GUIDE_SCRIPTS:
        scene_index = sorted(SCENES).index(scene)
        write_text(SCRIPTS / f"trace_guide_{lang}.script",
                   guide_script(lang, language, scene, scene_index, scenes[scene][0]))
    write_json(CONTENT / "templates" / "Trace_Effect.json", effect_template(), generated)
    write_animator("trace_reward", make_animations.reward_controller())
    if not args.no_art:
        trace_art.draw_art(scenes)


if __name__ == "__main__":
    main()
