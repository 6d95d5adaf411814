#!/usr/bin/env bash
# Speaks Game 3's letter voices (tools/game03_letters.py) and its monsters' lines in Korean, English
# and Vietnamese (tools/game03_monster_lines.py) into content/packs/Game_03/sounds with espeak-ng,
# and makes its effect sounds with sox,
# under the clip names the game plays them by. Placeholders: recorded voices replace these files one
# by one. The same bytes on every run (no dither). Needs Debian's espeak-ng and sox; then
# tools/make_packs.py.  Run: tools/make_game03_voices.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/content/packs/Game_03/sounds"
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# voice NAME PITCH TEXT [VOICE]: 22.05 kHz mono, trimmed, slowly for small ears; Korean unless VOICE.
voice() {
  espeak-ng -v "${4:-ko}" -s 110 -p "$2" -w "$tmp/raw.wav" "$3"
  sox -D "$tmp/raw.wav" -r 22050 -c 1 -b 16 "$out/$1.wav" silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse
}

/usr/bin/python3 "$root/tools/game03_letters.py" | while read -r id spoken; do voice "$id" 50 "$spoken"; done

# The two monsters' lines in the child's language (tools/game03_monster_lines.py): Mungchi the
# octopus speaks low, Pongpong the jellyfish high.
/usr/bin/python3 "$root/tools/game03_monster_lines.py" | while IFS=$'\t' read -r id language text; do
  case $id in Mungchi*) pitch=30 ;; *) pitch=80 ;; esac
  voice "$id" "$pitch" "$text" "$language"
done

tone() { sox -D -n -r 22050 -c 1 -b 16 "$@"; }
tone "$out/event_bubblecrash_001.wav" synth 0.12 sine 700:1400 fade q 0.005 0.12 0.08 vol 0.35
tone "$out/ui_GameFeedback01.wav" synth 0.18 sine 740:990 fade q 0.005 0.18 0.1 vol 0.45
tone "$out/event_obj_decresc.wav" synth 0.35 sine 880:440 fade q 0.01 0.35 0.2 vol 0.4
tone "$out/event_burst.wav" synth 0.2 sine 900:300 fade q 0.005 0.2 0.15 vol 0.5
tone "$out/event_sillysound.wav" synth 0.5 sine 400:250 sine 420:260 fade q 0.01 0.5 0.2 vol 0.35
tone "$out/event_e103_w3_small.wav" synth 0.3 sine 220:160 fade q 0.01 0.3 0.2 vol 0.5
tone "$out/event_fanfare_002.wav" synth 0.18 sine 523 : synth 0.18 sine 659 : synth 0.4 sine 784 fade q 0.01 0.4 0.2 vol 0.4
tone "$out/event_magic01.wav" synth 0.3 sine 1200:1600 fade q 0.01 0.3 0.1 vol 0.2
tone "$out/event_appear_003.wav" synth 0.45 sine 523:1046 fade q 0.01 0.45 0.25 vol 0.4
tone "$out/B-53.wav" synth 0.2 sine 659 : synth 0.2 sine 784 : synth 0.5 sine 1046 fade q 0.01 0.5 0.3 vol 0.4
tone "$out/B-68.wav" synth 0.3 sine 392 : synth 0.5 sine 523 fade q 0.01 0.5 0.3 vol 0.35
tone "$out/game03_bgm.wav" synth 4 sine 262 sine 330 fade q 0.5 4 0.5 vol 0.12
