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

# A soft click for buttons and a rising chime for arrivals.
sox -n -r 22050 -c 1 -b 16 "$out/click.wav" synth 0.06 sine 880 fade q 0.005 0.06 0.04 vol 0.6
sox -n -r 22050 -c 1 -b 16 "$out/chime.wav" synth 0.35 sine 660:1320 fade q 0.01 0.35 0.2 vol 0.5
