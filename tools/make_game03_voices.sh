#!/usr/bin/env bash
# Speaks Game 3's letter voices (tools/game03_letters.py) and its monsters' voices into
# content/packs/Game_03/sounds with espeak-ng's Korean voice, and makes its effect sounds with sox,
# under the clip names the game plays them by. Placeholders: recorded voices replace these files one
# by one. The same bytes on every run (no dither). Needs Debian's espeak-ng and sox; then
# tools/make_packs.py.  Run: tools/make_game03_voices.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/content/packs/Game_03/sounds"
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# voice NAME PITCH TEXT: 22.05 kHz mono, trimmed, slowly for small ears.
voice() {
  espeak-ng -v ko -s 110 -p "$2" -w "$tmp/raw.wav" "$3"
  sox -D "$tmp/raw.wav" -r 22050 -c 1 -b 16 "$out/$1.wav" silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse
}

/usr/bin/python3 "$root/tools/game03_letters.py" | while read -r id spoken; do voice "$id" 50 "$spoken"; done

# The two monsters: Mungchi the octopus (low) and Pongpong the jellyfish (high).
for monster in Mungchi:30 Pongpong:80; do
  name=${monster%%:*}; pitch=${monster##*:}
  voice "${name}_Appear" "$pitch" "안녕! 나랑 놀자!"
  voice "${name}_Touch01" "$pitch" "간지러워!"
  voice "${name}_Touch02" "$pitch" "히히, 그만!"
  voice "${name}_Smile01" "$pitch" "헤헤, 아니지롱!"
  voice "${name}_OutTouch1" "$pitch" "메롱!"
  voice "${name}_OutTouch2" "$pitch" "앗, 조금 더 가까이!"
  voice "${name}_Hit01" "$pitch" "아얏!"
  voice "${name}_Hp90" "$pitch" "제법인데?"
  voice "${name}_Hp70" "$pitch" "우와, 잘한다!"
  voice "${name}_Hp30" "$pitch" "어지러워!"
  voice "${name}_Finish01" "$pitch" "졌다! 정말 잘했어!"
  voice "${name}_finish_fail" "$pitch" "다음에 또 하자!"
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
