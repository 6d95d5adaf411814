#!/usr/bin/env bash
# Game 1's sounds into content/sounds, all named game01_*: the spoken syllables 가 .. 하 (the consonant
# and vowel voices are the letter names tools/make_voices.sh already speaks), the praise voices of the
# result window, and the game's small effects, made with sox. Recorded voices replace these files one
# by one. Every run writes the same bytes (no random dither). Needs Debian's espeak-ng and sox.
# Run: tools/make_game01_voices.sh
set -euo pipefail
out="$(cd "$(dirname "$0")/.." && pwd)/content/sounds"
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# voice NAME LANGUAGE TEXT: 22.05 kHz mono, trimmed, a little slower for small ears.
voice() {
  espeak-ng -v "$2" -s 120 -w "$tmp/raw.wav" "$3"
  sox -R -D "$tmp/raw.wav" -r 22050 -c 1 -b 16 "$out/$1.wav" silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse
}
# tone NAME SECONDS SYNTH-ARGS... : a short synthesised effect.
tone() {
  local name=$1 len=$2
  shift 2
  sox -R -D -n -r 22050 -c 1 -b 16 "$out/$name.wav" synth "$len" "$@"
}

i=0
for syllable in 가 나 다 라 마 바 사 아 자 차 카 타 파 하; do
  voice "$(printf 'game01_syllable_%02d' $i)" ko "$syllable"
  i=$((i + 1))
done

# Praise by score band: up to 300, 600, 1000, 2500, and two for more.
voice game01_result_0 ko "잘했어요!"
voice game01_result_1 ko "아주 잘했어요!"
voice game01_result_2 ko "정말 멋져요!"
voice game01_result_3 ko "최고예요!"
voice game01_result_4 ko "우와, 대단해요!"
voice game01_result_5 ko "물고기가 배불러요. 최고예요!"

tone game01_tap 0.08 sine 700:900 fade q 0.005 0.08 0.05 vol 0.5
tone game01_pop 0.18 sine 1200:300 fade q 0.005 0.18 0.12 vol 0.6
tone game01_back 0.25 sine 500:250 fade q 0.01 0.25 0.15 vol 0.4
tone game01_pick 0.1 sine 500:800 fade q 0.005 0.1 0.05 vol 0.5
tone game01_eat 0.4 square 180:120 tremolo 12 90 fade q 0.01 0.4 0.2 vol 0.3
tone game01_points_0 0.35 sine 880:1760 fade q 0.01 0.35 0.2 vol 0.5
tone game01_points_1 0.35 sine 990:1480 fade q 0.01 0.35 0.2 vol 0.5
tone game01_angry_0 0.45 sawtooth 140:110 tremolo 18 60 fade q 0.02 0.45 0.2 vol 0.25
tone game01_angry_1 0.45 sawtooth 120:95 tremolo 14 60 fade q 0.02 0.45 0.2 vol 0.25
tone game01_open_0 0.3 sine 300:600 fade q 0.01 0.3 0.15 vol 0.5
tone game01_open_1 0.3 sine 350:700 fade q 0.01 0.3 0.15 vol 0.5
tone game01_giggle_0 0.3 sine 900:1300 tremolo 16 80 fade q 0.01 0.3 0.1 vol 0.4
tone game01_giggle_1 0.3 sine 1000:1400 tremolo 20 80 fade q 0.01 0.3 0.1 vol 0.4
tone game01_count 0.05 sine 1500 fade q 0.003 0.05 0.03 vol 0.3
tone game01_stars 0.6 sine 1320:2640 tremolo 10 50 fade q 0.01 0.6 0.4 vol 0.4
tone game01_right 0.3 sine 1046.5 fade q 0.005 0.3 0.2 vol 0.6
tone game01_wrong 0.3 sine 220:160 fade q 0.005 0.3 0.2 vol 0.5
tone game01_blub 0.12 sine 400:700 fade q 0.005 0.12 0.08 vol 0.35

# Tick-tock for the last seconds.
sox -R -D -n -r 22050 -c 1 -b 16 "$tmp/tick.wav" synth 0.05 sine 1800 fade q 0.002 0.05 0.04 vol 0.5 pad 0 0.45
sox -R -D -n -r 22050 -c 1 -b 16 "$tmp/tock.wav" synth 0.05 sine 1300 fade q 0.002 0.05 0.04 vol 0.5 pad 0 0.45
sox -R -D "$tmp/tick.wav" "$tmp/tock.wav" "$tmp/tick.wav" "$tmp/tock.wav" "$tmp/tick.wav" "$out/game01_tictoc.wav"
