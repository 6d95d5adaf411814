#!/usr/bin/env python3
"""Game 3's question lists and what each voice says: the letter's name for a consonant, its sound for a
vowel, the syllable itself. `tools/game03_letters.py` prints "ID TEXT-SPOKEN" lines for the voice tool."""

# (clip id, text on the bubble, what the voice says)
CONSONANTS = [("c00", "ㄱ", "기역"), ("c01", "ㄴ", "니은"), ("c02", "ㄷ", "디귿"), ("c03", "ㄹ", "리을"),
              ("c04", "ㅁ", "미음"), ("c05", "ㅂ", "비읍"), ("c06", "ㅅ", "시옷"), ("c07", "ㅇ", "이응"),
              ("c08", "ㅈ", "지읒"), ("c09", "ㅊ", "치읓"), ("c10", "ㅋ", "키읔"), ("c11", "ㅌ", "티읕"),
              ("c12", "ㅍ", "피읖"), ("c13", "ㅎ", "히읗")]
VOWELS = [("v00", "ㅏ", "아"), ("v01", "ㅑ", "야"), ("v02", "ㅓ", "어"), ("v03", "ㅕ", "여"), ("v04", "ㅗ", "오"),
          ("v05", "ㅛ", "요"), ("v06", "ㅜ", "우"), ("v07", "ㅠ", "유"), ("v08", "ㅡ", "으"), ("v09", "ㅣ", "이")]
SYLLABLES = [(f"s{i:02d}", s, s) for i, s in enumerate("가나다라마바사아자차카타파하")]

if __name__ == "__main__":
    for clip, _, spoken in CONSONANTS + VOWELS + SYLLABLES:
        print(f"game03_voice_{clip} {spoken}")
