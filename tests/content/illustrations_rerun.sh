#!/bin/sh
# The pictures drawn from the illustration set are what their tools write: a copy of the tools and
# the content is regenerated (word cards, story things, the grown-up check, the guide's credits, the
# packs) and must come out byte for byte as committed. Exit 77 (a skip) without npm, rsvg-convert
# or python3-pil.
#   illustrations_rerun.sh SOURCE_DIR
set -u
src=$1
py=/usr/bin/python3
command -v npm >/dev/null 2>&1 || { echo "SKIP: npm is not installed"; exit 77; }
command -v rsvg-convert >/dev/null 2>&1 || { echo "SKIP: rsvg-convert (librsvg2-bin) is not installed"; exit 77; }
$py -c "import PIL" 2>/dev/null || { echo "SKIP: python3-pil is not installed"; exit 77; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp -r "$src/tools" "$src/content" "$tmp/"
mkdir -p "$tmp/tests/scripts"
# The set itself comes from the committed lock file when the source tree has not fetched it yet.
[ -d "$src/tools/illustrations/node_modules" ] || (cd "$tmp/tools/illustrations" && npm ci --no-audit --no-fund --silent) ||
  { echo "FAIL: npm ci could not fetch the illustration set"; exit 1; }
cd "$tmp"
for tool in "tools/illustrations.py" "tools/make_pack_art.py" "tools/make_story_content.py" \
            "tools/make_kidslock_art.py" "tools/make_story_line.py" "tools/make_game03_content.py" \
            "tools/make_game01_art.py" "tools/make_game02_art.py" \
            "tools/make_menu_art.py" "tools/make_packs.py"; do
  $py $tool >"$tmp/tool.log" 2>&1 || { cat "$tmp/tool.log"; echo "FAIL: $tool"; exit 1; }
done
if ! diff -rq "$src/content" "$tmp/content"; then
  echo "FAIL: the content above is not what the tools write; rerun them and commit"
  exit 1
fi
echo "the illustration set's pictures are what their tools write"
