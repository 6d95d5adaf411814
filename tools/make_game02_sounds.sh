#!/usr/bin/env bash
# Game 2's sounds into content/sounds: the words' voices (game02_word_M_WW, mode M, word WW, in the
# order of content/tables/game02_questions.csv), the characters' voices and the effects, by the names
# the game plays them by, and the background music. Voices with espeak-ng's Korean voice, effects
# with sox; the same files on every run. Needs Debian's espeak-ng and sox.
# Run: tools/make_game02_sounds.sh (tools/make_voices.sh runs it too).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
out="$here/../content/sounds"
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

voice() {
  espeak-ng -v ko -s 120 -w "$tmp/raw.wav" "$2"
  sox -D "$tmp/raw.wav" -r 22050 -c 1 -b 16 "$out/$1.wav" silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse
}
fx() {
  local name=$1
  shift
  # -R: the same noise on every run.
  sox -R -D -n -r 22050 -c 1 -b 16 "$out/$name.wav" "$@"
}

# The words, one voice each; the list is the tool's own (tools/make_game02_content.py WORDS).
m=0
while IFS= read -r row; do
  w=0
  for word in $row; do
    voice "$(printf 'game02_word_%d_%02d' "$m" "$w")" "$word"
    w=$((w + 1))
  done
  m=$((m + 1))
done < <(/usr/bin/python3 "$here/make_game02_content.py" --words)

# The characters: cheers for a run of right answers and for the score, gentle words after a miss.
voice B-49 "잘했어!"
voice B-57 "멋져!"
voice B-53 "대단해!"
voice B-55 "최고야!"
voice B-51 "정말 최고야!"
voice B-68 "잘했어, 또 해 보자!"
voice C-07 "셋, 둘, 하나!"
voice C-32 "이겼다!"
voice C-33 "앗, 뜨거!"
voice C-37 "괜찮아, 다시 해 보자!"

# The monster: a soft growl when it arrives, a thump when it lands, a hum before it breathes, a
# chuckle when it wins and a sigh when it loses. Never loud: the players are small.
fx C-49 synth 0.6 sine 110:80 tremolo 9 60 fade q 0.05 0.6 0.2 vol 0.5
fx C-54 synth 0.25 sine 70:40 fade q 0.005 0.25 0.2 vol 0.6
fx C-52 synth 0.5 sine 140:190 tremolo 6 40 fade q 0.05 0.5 0.2 vol 0.4
fx C-43 synth 0.15 sine 300 synth 0.15 sine 250 fade q 0.01 0.15 0.05 repeat 2 vol 0.4
fx C-51 synth 0.8 sine 260:120 fade q 0.05 0.8 0.4 vol 0.4

# Effects.
fx EffectS5 synth 0.12 sine 600:900 fade q 0.005 0.12 0.08 vol 0.4
fx Zodo_walksound synth 0.08 brownnoise fade q 0.005 0.08 0.06 pad 0 0.12 repeat 3 vol 0.5
fx Game2_fire synth 0.6 pinknoise lowpass 1200 fade q 0.1 0.6 0.3 vol 0.5
fx Game2_buring synth 0.4 pinknoise highpass 2000 tremolo 25 80 fade q 0.05 0.4 0.2 vol 0.25
fx water_effect synth 0.5 whitenoise lowpass 3000 fade q 0.02 0.5 0.35 vol 0.4
fx Danger synth 0.12 sine 740 pad 0 0.08 repeat 1 fade q 0.005 0.4 0.05 vol 0.35
fx event_firecracker045 synth 0.3 brownnoise fade q 0.005 0.3 0.25 vol 0.6
fx event_awards_ceremony_1s synth 1 brownnoise tremolo 18 70 fade q 0.05 1 0.1 vol 0.4
fx defeat synth 0.3 sine 392 synth 0.3 sine 349 fade q 0.01 0.3 0.1 pad 0 0.05 vol 0.35
fx event_NewEpisode synth 0.18 sine 523 : synth 0.18 sine 659 : synth 0.4 sine 784 fade q 0.01 0.4 0.2 vol 0.4
fx event_magic01 synth 0.4 sine 1320:1760 tremolo 12 50 fade q 0.02 0.4 0.1 vol 0.2
fx event_sillysound synth 0.35 sine 300:600 fade q 0.01 0.35 0.1 vol 0.4
fx event_appear_003 synth 0.4 sine 880:1320 fade q 0.01 0.4 0.25 vol 0.4
fx EffectWordS0 synth 0.06 sine 980 fade q 0.005 0.06 0.04 vol 0.5
fx ui_touch_001 synth 0.08 sine 660:990 fade q 0.005 0.08 0.05 vol 0.5

# The background music: a slow, soft tune in C major, looped by the scene.
sox -D -n -r 22050 -c 1 -b 16 "$out/game02_bgm.wav" \
  synth 0.4 sine 523 : synth 0.4 sine 659 : synth 0.4 sine 784 : synth 0.4 sine 659 : \
  synth 0.4 sine 587 : synth 0.4 sine 698 : synth 0.8 sine 784 : synth 0.4 sine 659 : \
  synth 0.4 sine 523 : synth 0.8 sine 587 fade q 0.02 0 0.05 vol 0.15
