#!/bin/sh
# Plays tests/window/tour.script in the real window on a virtual X screen, then checks what the
# screenshots show, then that a screenshot name leaving the folder is refused. Exit 77 (a skip) only
# when there is no Xvfb to make the screen.
#   run_tour.sh HANGUL CHECK_TOUR SCRIPT CONTENT SHOT_DIR
set -u
if ! command -v Xvfb >/dev/null 2>&1 || ! command -v xauth >/dev/null 2>&1; then
  echo "SKIP: Xvfb or xauth is not installed (Debian packages xvfb and xauth, which scripts/install-deps installs)"
  exit 77
fi
# The screen is the test's own (with_screen.sh): its clean-up cannot change the program's status.
screen="sh $(dirname "$0")/with_screen.sh 1920x1080x24"
hangul=$1 checker=$2 script=$3 content=$4 shots=$5
# Screenshots of an earlier run must not pass for this one's.
rm -rf "$shots"
mkdir -p "$shots"
# It opens at another size than the script's, so the window has to follow the script's `screen`.
$screen "$hangul" --size 800x600 --content "$content" --prefs memory --script "$script" --screenshot-dir "$shots"
status=$?
if [ "$status" -ne 0 ]; then
  echo "hangul exited with status $status"
  exit 1
fi
# The letter painting again, in a portrait window (its own script: a script has one screen).
$screen "$hangul" --size 800x600 --content "$content" --prefs memory \
  --script "$(dirname "$script")/tour_portrait.script" --screenshot-dir "$shots"
status=$?
if [ "$status" -ne 0 ]; then
  echo "hangul exited with status $status on the portrait tour"
  exit 1
fi
"$checker" --content "$content" --shots "$shots" || exit 1

bad=$(dirname "$script")/bad_screenshot.script
rm -f "$shots/../escaped.png"
$screen "$hangul" --content "$content" --prefs memory --script "$bad" --screenshot-dir "$shots" >/dev/null
status=$?
if [ "$status" -ne 2 ] || [ -e "$shots/../escaped.png" ]; then
  echo "a screenshot named ../escaped: exit $status (expected 2), file outside the folder: $(ls "$shots/../escaped.png" 2>/dev/null || echo none)"
  exit 1
fi
echo "a screenshot named ../escaped is refused"
