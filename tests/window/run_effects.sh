#!/bin/sh
# Plays tests/window/effects.script in the real window on a virtual X screen, then checks what the
# screenshots show. Exit 77 (a skip) only when there is no xvfb-run to make the screen.
#   run_effects.sh HANGUL CHECK_EFFECTS SCRIPT CONTENT SHOT_DIR
set -u
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "SKIP: xvfb-run is not installed (Debian package xvfb, which scripts/install-deps installs)"
  exit 77
fi
hangul=$1 checker=$2 script=$3 content=$4 shots=$5
rm -rf "$shots"
mkdir -p "$shots"
xvfb-run -a -s "-screen 0 1920x1080x24" "$hangul" --content "$content" --prefs memory --script "$script" --screenshot-dir "$shots"
status=$?
if [ "$status" -ne 0 ]; then
  echo "hangul exited with status $status"
  exit 1
fi
"$checker" --shots "$shots"
