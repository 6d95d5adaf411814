#!/bin/sh
# Plays tests/window/effects.script in the real window on a virtual X screen, then checks what the
# screenshots show. Exit 77 (a skip) only when there is no Xvfb to make the screen.
#   run_effects.sh HANGUL CHECK_EFFECTS SCRIPT CONTENT SHOT_DIR
set -u
if ! command -v Xvfb >/dev/null 2>&1 || ! command -v xauth >/dev/null 2>&1; then
  echo "SKIP: Xvfb or xauth is not installed (Debian packages xvfb and xauth, which scripts/install-deps installs)"
  exit 77
fi
# The screen is the test's own (with_screen.sh): its clean-up cannot change the program's status.
screen="sh $(dirname "$0")/with_screen.sh 1920x1080x24"
hangul=$1 checker=$2 script=$3 content=$4 shots=$5
rm -rf "$shots"
mkdir -p "$shots"
$screen "$hangul" --content "$content" --prefs memory --script "$script" --screenshot-dir "$shots"
status=$?
if [ "$status" -ne 0 ]; then
  echo "hangul exited with status $status"
  exit 1
fi
"$checker" --shots "$shots"
