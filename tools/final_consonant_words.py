"""The final-consonant scene's letters and their example words: short words a young child knows, each
ending in that letter's sound, each with a picture that says it without words. The seven final sounds
come in two sets, one for each set button of the menu. Shared by the scene writer
(tools/make_final_consonant_content.py), the pictures (tools/make_pack_art.py, and the set buttons in
tools/make_menu_art.py) and the voices (tools/make_voices.py)."""

# "picture" names the word's picture in the illustration set (tools/illustrations.py).
LETTERS = [
    {"letter": "ㄱ", "words": [{"id": "subak", "hangul": "수박", "picture": "watermelon"},
                              {"id": "chaek", "hangul": "책", "picture": "open-book"},
                              {"id": "buk", "hangul": "북", "picture": "drum"}]},
    {"letter": "ㄴ", "words": [{"id": "usan", "hangul": "우산", "picture": "umbrella"},
                              {"id": "san", "hangul": "산", "picture": "mountain"},
                              {"id": "nun", "hangul": "눈", "picture": "snowflake"}]},
    {"letter": "ㄷ", "words": [{"id": "ot", "hangul": "옷", "picture": "t-shirt"},
                              {"id": "kkot", "hangul": "꽃", "picture": "tulip"},
                              {"id": "but", "hangul": "붓", "picture": "paintbrush"}]},
    {"letter": "ㄹ", "words": [{"id": "dal", "hangul": "달", "picture": "crescent-moon"},
                              {"id": "byeol", "hangul": "별", "picture": "star"},
                              {"id": "gyul", "hangul": "귤", "picture": "tangerine"}]},
    # 감 (persimmon) has no picture a child tells from a tomato; 사슴 (deer) does.
    {"letter": "ㅁ", "words": [{"id": "gom", "hangul": "곰", "picture": "bear"},
                              {"id": "saseum", "hangul": "사슴", "picture": "deer"},
                              {"id": "bam", "hangul": "밤", "picture": "chestnut"}]},
    {"letter": "ㅂ", "words": [{"id": "bap", "hangul": "밥", "picture": "cooked-rice"},
                              {"id": "jip", "hangul": "집", "picture": "house"},
                              {"id": "keop", "hangul": "컵", "picture": "cup-with-straw"}]},
    {"letter": "ㅇ", "words": [{"id": "gong", "hangul": "공", "picture": "soccer-ball"},
                              {"id": "ppang", "hangul": "빵", "picture": "bread"},
                              {"id": "satang", "hangul": "사탕", "picture": "candy"}]},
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
