#!/bin/bash
# Screenshots of every scene of the build on every screen shape in every language, all into one
# folder, and a contact sheet of them when the contact-sheet tool is there (tests/layout/run_matrix.sh
# has the shapes and what each scene shows).
#   run_matrix.sh HANGUL CONTENT SHOT_DIR [SCENE...]
set -u
hangul=$1 content=$2 shots=$3
shift 3
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$shots"
# As for the window tour: no sound device, X under xvfb, and Mesa's and X's own leaks are not ours.
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
scenes=("$@")
if [ ${#scenes[@]} -eq 0 ]; then
    mapfile -t scenes < <(sed -n 's/^ *"\([A-Za-z0-9_]*\)",\{0,1\}$/\1/p' "$content/build.json")
fi
status=0
for scene in "${scenes[@]}"; do
    "$here/with_screen.sh" 2400x2000x24 "$here/../layout/run_matrix.sh" "$hangul" "$content" "$scene" "$shots" || status=1
done
exit $status
