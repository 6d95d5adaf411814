#!/usr/bin/env bash
# Speaks the placeholder voices into content/sounds with espeak-ng's Korean and English voices, and
# makes the small click and chime sounds with sox. Recorded voices replace these files one by one.
# Needs Debian's espeak-ng and sox.  Run: tools/make_voices.sh
set -euo pipefail
out="$(cd "$(dirname "$0")/.." && pwd)/content/sounds"
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# voice NAME LANGUAGE TEXT: 22.05 kHz mono, trimmed, a little slower for small ears.
voice() {
  espeak-ng -v "$2" -s 130 -w "$tmp/raw.wav" "$3"
  sox "$tmp/raw.wav" -r 22050 -c 1 -b 16 "$out/$1.wav" silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse
}

voice logo_voice ko "한글 놀이"

# The menu: panel titles, then the sub-menu buttons.
voice menu_voice_trace ko "글자 따라 쓰기"
voice menu_voice_games ko "놀이"
voice menu_voice_coloring ko "색칠하기"
voice menu_voice_final ko "받침 글자"
voice menu_voice_trace_00 ko "자음"
voice menu_voice_trace_01 ko "모음"
voice menu_voice_trace_02 ko "쌍자음과 겹모음"
voice menu_voice_game_01 ko "물고기 밥 주기"
voice menu_voice_game_02 ko "불덩이 낱말 놀이"
voice menu_voice_game_03 ko "비눗방울 터뜨리기"
voice menu_voice_coloring_00 ko "사과"
voice menu_voice_coloring_01 ko "물고기"
voice menu_voice_coloring_02 ko "집"
voice menu_voice_coloring_03 ko "꽃"
voice menu_voice_coloring_04 ko "자동차"
voice menu_voice_coloring_05 ko "나비"
voice menu_voice_final_00 ko "받침 첫째 묶음"
voice menu_voice_final_01 ko "받침 둘째 묶음"

# A soft click for buttons and a rising chime for arrivals.
sox -n -r 22050 -c 1 -b 16 "$out/click.wav" synth 0.06 sine 880 fade q 0.005 0.06 0.04 vol 0.6
sox -n -r 22050 -c 1 -b 16 "$out/chime.wav" synth 0.35 sine 660:1320 fade q 0.01 0.35 0.2 vol 0.5
# A soft low "not now" for a refused press: never harsh, a child should not feel scolded.
sox -n -r 22050 -c 1 -b 16 "$out/refuse.wav" synth 0.25 sine 330:220 fade q 0.01 0.25 0.15 vol 0.4
