#!/usr/bin/env bash
# Speaks the final-consonant pack's example words (the list of tools/final_consonant_words.py) into
# content/packs/Final_Consonant_00/sounds with espeak-ng's Korean voice, and makes the scene's
# interface sounds with sox, under the clip names the scene plays them by. Placeholders: recorded
# voices replace these files one by one. The same bytes on every run (no dither, seeded noise).
# Needs Debian's espeak-ng and sox; then tools/make_packs.py.  Run: tools/make_pack_voices.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/content/packs/Final_Consonant_00/sounds"
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# A word slowly and clearly, 22.05 kHz mono, trimmed.
python3 "$root/tools/final_consonant_words.py" | while read -r id word; do
  espeak-ng -v ko -s 110 -w "$tmp/raw.wav" "$word"
  sox -D "$tmp/raw.wav" -r 22050 -c 1 -b 16 "$out/fc_voice_$id.wav" silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse
done

tone() { sox -D -n -r 22050 -c 1 -b 16 "$@"; }
# The tap's burst: a soft low pop.
tone "$out/Bomb.wav" synth 0.25 sine 520:160 fade q 0.005 0.25 0.2 vol 0.6
# The card filling in: a gentle rising chime.
tone "$out/ui_touchinduce_002.wav" synth 0.4 sine 660:990 fade q 0.01 0.4 0.25 vol 0.45
# The card shrinking away: a falling note.
tone "$out/event_obj_decresc.wav" synth 0.35 sine 880:440 fade q 0.01 0.35 0.2 vol 0.4
# A letter bouncing to invite a tap: a tiny bubble.
tone "$out/event_bubblecrash_001.wav" synth 0.12 sine 700:1400 fade q 0.005 0.12 0.08 vol 0.35
# Back and home.
tone "$out/ui_GameFeedback01.wav" synth 0.18 sine 740:990 fade q 0.005 0.18 0.1 vol 0.45
