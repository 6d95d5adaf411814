#!/bin/sh
# Regenerates everything committed under content/ (and the scripts and layout checks the scene tools
# write beside it, the package's icons and the fuzzers' dictionaries and regression inputs) from the
# tools, in the order they depend on each other. Run from anywhere:
#   tools/make_content.sh
# The tools write the same bytes on every run, so on a clean checkout this changes nothing; the
# tools/content-matches-its-tools test runs it on a copy and compares.
set -eu
cd "$(dirname "$0")/.."
py=/usr/bin/python3
run() { echo "make_content: $*"; $py "$@"; }
# Clips and animators the scene writers place.
run tools/make_animations.py
# Pictures (the colouring pictures before the menu's thumbnails of them).
run tools/illustrations.py
run tools/make_shell_art.py
run tools/make_coloring_art.py
run tools/make_pictures_art.py
run tools/make_menu_art.py
run tools/make_paint_textures.py
run tools/make_kidslock_art.py
run tools/make_corner_art.py
run tools/make_game01_art.py
run tools/make_game02_art.py
run tools/make_pack_art.py
run tools/make_package_art.py
# Scenes, templates and tables.
run tools/make_shell_scenes.py
run tools/make_grownup_corner.py
run tools/make_trace_content.py
run tools/make_story_content.py
run tools/make_story_line.py
run tools/make_paint_scenes.py
run tools/make_coloring_content.py
run tools/make_pictures_content.py
run tools/make_final_consonant_content.py
run tools/make_game01_content.py
run tools/make_game02_content.py
run tools/make_game03_content.py
run tools/make_syllable_content.py
run tools/make_test_scenes.py
# Every voice from those texts, then the scripts that time the voices, then the packs.
run tools/make_voices.py
run tools/make_story_content.py --no-art
run tools/make_story_line.py
run tools/make_paint_scenes.py --no-art
run tools/make_packs.py
# The fuzzers' words come from the finished content; their small packs from the packs' sources.
run tools/make_fuzz_dicts.py
run tools/make_fuzz_regressions.py
