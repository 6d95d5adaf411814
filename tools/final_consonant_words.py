"""The final-consonant scene's letters and their example words: short words a young child knows, each
ending in that letter's sound, each with a picture that says it without words. The seven final sounds
come in two sets, one for each set button of the menu. Shared by the scene writer
(tools/make_final_consonant_content.py), the pictures (tools/make_pack_art.py, and the set buttons in
tools/make_menu_art.py) and the voices (tools/make_pack_voices.sh reads the list printed by
`python3 tools/final_consonant_words.py`)."""

LETTERS = [
    {"letter": "ㄱ", "words": [{"id": "subak", "hangul": "수박"}, {"id": "chaek", "hangul": "책"},
                              {"id": "buk", "hangul": "북"}]},
    {"letter": "ㄴ", "words": [{"id": "usan", "hangul": "우산"}, {"id": "san", "hangul": "산"},
                              {"id": "nun", "hangul": "눈"}]},
    {"letter": "ㄷ", "words": [{"id": "ot", "hangul": "옷"}, {"id": "kkot", "hangul": "꽃"},
                              {"id": "but", "hangul": "붓"}]},
    {"letter": "ㄹ", "words": [{"id": "dal", "hangul": "달"}, {"id": "byeol", "hangul": "별"},
                              {"id": "gyul", "hangul": "귤"}]},
    {"letter": "ㅁ", "words": [{"id": "gom", "hangul": "곰"}, {"id": "gam", "hangul": "감"},
                              {"id": "bam", "hangul": "밤"}]},
    {"letter": "ㅂ", "words": [{"id": "bap", "hangul": "밥"}, {"id": "jip", "hangul": "집"},
                              {"id": "keop", "hangul": "컵"}]},
    {"letter": "ㅇ", "words": [{"id": "gong", "hangul": "공"}, {"id": "ppang", "hangul": "빵"},
                              {"id": "satang", "hangul": "사탕"}]},
]

TITLE = {"ko": "받침 글자 놀이", "en": "Final Consonants", "vi": "Phụ âm cuối"}

# The letters of each set button, in the order of LETTERS: together every final sound once.
SETS = [["ㄱ", "ㄴ", "ㄷ"], ["ㄹ", "ㅁ", "ㅂ", "ㅇ"]]
assert [l for s in SETS for l in s] == [l["letter"] for l in LETTERS]

# Every word's last syllable must end in a final that sounds as its letter (Unicode syllables:
# 44032 + 588 initial + 28 medial + final): ㄷ is also how ㅅ ㅆ ㅈ ㅊ ㅌ ㅎ end a word (옷, 꽃).
FINALS = {"ㄱ": {1, 2, 24}, "ㄴ": {4}, "ㄷ": {7, 19, 20, 22, 23, 25, 27}, "ㄹ": {8}, "ㅁ": {16}, "ㅂ": {17, 26},
          "ㅇ": {21}}
for _l in LETTERS:
    for _w in _l["words"]:
        assert (ord(_w["hangul"][-1]) - 44032) % 28 in FINALS[_l["letter"]], _w

if __name__ == "__main__":
    for _l in LETTERS:
        for _w in _l["words"]:
            print(_w["id"], _w["hangul"])
