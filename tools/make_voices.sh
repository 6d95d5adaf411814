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
# The colouring pictures' Korean names, from where they are kept (tools/make_coloring_content.py).
i=0
while IFS= read -r name; do
  voice "$(printf 'menu_voice_coloring_%02d' "$i")" ko "$name"
  i=$((i + 1))
done < <(cd "$(dirname "$0")" && python3 -c 'import make_coloring_content as m; print("\n".join(n[0] for n in m.NAMES))')
voice menu_voice_final_00 ko "받침 첫째 묶음"
voice menu_voice_final_01 ko "받침 둘째 묶음"

# A soft click for buttons and a rising chime for arrivals.
sox -D -n -r 22050 -c 1 -b 16 "$out/click.wav" synth 0.06 sine 880 fade q 0.005 0.06 0.04 vol 0.6
sox -D -n -r 22050 -c 1 -b 16 "$out/chime.wav" synth 0.35 sine 660:1320 fade q 0.01 0.35 0.2 vol 0.5
# A soft low "not now" for a refused press: never harsh, a child should not feel scolded.
sox -D -n -r 22050 -c 1 -b 16 "$out/refuse.wav" synth 0.25 sine 330:220 fade q 0.01 0.25 0.15 vol 0.4

# Letter tracing: each letter's name (the file names are the ones tools/make_trace_content.py gives
# the trace templates), then the tracing sounds and the reward voices.
voice letter_giyeok ko "기역"
voice letter_nieun ko "니은"
voice letter_digeut ko "디귿"
voice letter_rieul ko "리을"
voice letter_mieum ko "미음"
voice letter_bieup ko "비읍"
voice letter_siot ko "시옷"
voice letter_ieung ko "이응"
voice letter_jieut ko "지읒"
voice letter_chieut ko "치읓"
voice letter_kieuk ko "키읔"
voice letter_tieut ko "티읕"
voice letter_pieup ko "피읖"
voice letter_hieut ko "히읗"
voice letter_a ko "아"
voice letter_ya ko "야"
voice letter_eo ko "어"
voice letter_yeo ko "여"
voice letter_o ko "오"
voice letter_yo ko "요"
voice letter_u ko "우"
voice letter_yu ko "유"
voice letter_eu ko "으"
voice letter_i ko "이"
voice letter_ssanggiyeok ko "쌍기역"
voice letter_ssangdigeut ko "쌍디귿"
voice letter_ssangbieup ko "쌍비읍"
voice letter_ssangsiot ko "쌍시옷"
voice letter_ssangjieut ko "쌍지읒"
voice letter_ae ko "애"
voice letter_yae ko "얘"
voice letter_e ko "에"
voice letter_ye ko "예"
voice letter_wa ko "와"
voice letter_wae ko "왜"
voice letter_oe ko "외"
voice letter_wo ko "워"
voice letter_we ko "웨"
voice letter_wi ko "위"
voice letter_ui ko "의"
voice trace_reward_00 ko "잘했어요!"
voice trace_reward_01 ko "참 잘했어요!"
voice trace_reward_02 ko "최고예요!"

# tone NAME SECONDS FREQUENCY VOLUME: a soft sine that fades out, nothing a small ear would flinch at.
tone() {
  sox -D -n -r 22050 -c 1 -b 16 "$1" synth "$2" sine "$3" fade q 0.005 "$2" "$(awk "BEGIN { print $2 * 0.6 }")" vol "$4"
}
# "Basic": the quiet pop of a point waiting for the finger (and of a stroke starting over).
tone "$out/trace_basic.wav" 0.09 520 0.3
# "Active_00".."Active_11": one note a point, rising up a pentatonic scale as the finger goes along.
k=0
for f in 392 440 523 587 659 784 880 1047 1175 1319 1568 1760; do
  tone "$out/trace_active_$(printf %02d $k).wav" 0.16 "$f" 0.35
  k=$((k + 1))
done
# A stroke done: two notes up. The whole letter: a little arpeggio ending on a held note.
tone "$tmp/a.wav" 0.12 784 0.4
tone "$tmp/b.wav" 0.26 1047 0.4
sox -D "$tmp/a.wav" "$tmp/b.wav" "$out/trace_complete_one.wav"
tone "$tmp/c.wav" 0.12 523 0.4
tone "$tmp/e.wav" 0.12 659 0.4
tone "$tmp/g.wav" 0.12 784 0.4
tone "$tmp/top.wav" 0.5 1047 0.45
sox -D "$tmp/c.wav" "$tmp/e.wav" "$tmp/g.wav" "$tmp/top.wav" "$out/trace_complete_all.wav"

# Colouring. The crayon's scratching on paper, played in a loop while the finger paints: a second of
# soft band-passed pink noise whose last 0.2 s is faded into its first, so the loop has no seam, swaying
# six times a second (whole swings, so the sway has no seam either), quiet. Then the pop of a chosen
# colour, a rising sparkle when the model shows, and a blip for each pen size, small high to large low.
sox -R -D -n -r 22050 -c 1 -b 16 "$tmp/noise.wav" synth 1.5 pinknoise sinc 600-3500 trim 0.3 1.2
sox -D "$tmp/noise.wav" "$tmp/head.wav" trim 0 0.2 fade q 0.2
sox -D "$tmp/noise.wav" "$tmp/tail.wav" trim 1.0 0.2 fade q 0 0.2 0.2
sox -D "$tmp/noise.wav" "$tmp/middle.wav" trim 0.2 0.8
sox -D -m -v 1 "$tmp/head.wav" -v 1 "$tmp/tail.wav" "$tmp/seam.wav"
sox -D "$tmp/seam.wav" "$tmp/middle.wav" "$out/coloring_scribble.wav" tremolo 6 40 gain -n -10.5
sox -D -n -r 22050 -c 1 -b 16 "$out/coloring_pick.wav" synth 0.12 sine 480:1150 fade q 0.004 0.12 0.08 vol 0.45
k=0
for f in 1047 1319 1568 2093; do
  tone "$tmp/sparkle_$k.wav" 0.1 "$f" 0.3
  k=$((k + 1))
done
sox -D "$tmp"/sparkle_[0-3].wav "$out/coloring_preview.wav" tremolo 24 30
tone "$out/coloring_size_0.wav" 0.1 988 0.35
tone "$out/coloring_size_1.wav" 0.1 740 0.35
tone "$out/coloring_size_2.wav" 0.1 523 0.35

# The picture check: a bright two-note "yes" when the right picture is pressed, a low soft "no" for a wrong one.
sox -D -n -r 22050 -c 1 -b 16 "$tmp/k1.wav" synth 0.12 sine 784 fade q 0.005 0.12 0.05 vol 0.5
sox -D -n -r 22050 -c 1 -b 16 "$tmp/k2.wav" synth 0.22 sine 1175 fade q 0.005 0.22 0.15 vol 0.5
sox -D "$tmp/k1.wav" "$tmp/k2.wav" "$out/kidslock_right.wav"
sox -D -n -r 22050 -c 1 -b 16 "$out/kidslock_wrong.wav" synth 0.3 sine 260:180 fade q 0.01 0.3 0.2 vol 0.4

# Game 2: its words' voices, the characters' voices and its effects.
"$(dirname "$0")/make_game02_sounds.sh"
