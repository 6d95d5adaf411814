#!/bin/bash
# Plays one scene's layout script on every screen shape the game meets (the seven aspect classes at a
# phone's or tablet's size, and a portrait window) in each of the three languages, one run a shape and
# language, and stops at the first run that fails.
#   run_matrix.sh PROGRAM CONTENT SCENE [SHOT_DIR]
# PROGRAM is hangul-sim, or the window (`hangul`) when SHOT_DIR is given: then every `screenshot NAME`
# of the script is written as SHOT_DIR/SCENE-NAME-WxH-LANGUAGE.png, all of them into one folder.
# The script is tests/layout/SCENE.script, or, for a scene without one, "scene SCENE", 2 s, the
# layout check and a screenshot.
set -u
program=$1 content=$2 scene=$3 shots=${4:-}
here=$(cd "$(dirname "$0")" && pwd)
body="$here/$scene.script"
shapes=("1024 768" "1280 800" "1920 1080" "2040 1080" "2160 1080" "2220 1080" "2340 1080" "1080 1920")
languages=(Korean English Vietnamese)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for shape in "${shapes[@]}"; do
    for language in "${languages[@]}"; do
        tag="${shape/ /x}-$(echo "${language:0:2}" | tr 'A-Z' 'a-z')"
        script="$work/$scene-$tag.script"
        {
            echo "screen $shape"
            echo "language $language"
            if [ -f "$body" ]; then
                sed -e "s/^screenshot \(.*\)$/screenshot $scene-\1-$tag/" "$body"
            else
                printf 'scene %s\nrun 2\nexpect-layout\nscreenshot %s-%s\n' "$scene" "$scene" "$tag"
            fi
        } > "$script"
        if [ -n "$shots" ]; then
            "$program" --content "$content" --prefs memory --script "$script" --screenshot-dir "$shots" > "$work/out" 2>&1
        else
            "$program" --content "$content" "$script" > "$work/out" 2>&1
        fi
        rc=$?
        if [ $rc -ne 0 ]; then
            echo "== $scene at ${shape/ /x} in $language: exit $rc"
            grep -v '^\[t=' "$work/out" | tail -20
            status=1
        fi
    done
done
exit $status
