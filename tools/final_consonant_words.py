"""The final-consonant scene's six letters and their example words: short words a young child knows, each
ending in that letter, each with a picture that says it without words. Shared by the scene writer
(tools/make_final_consonant_content.py), the pictures (tools/make_pack_art.py) and the voices
(tools/make_pack_voices.sh reads the list printed by `python3 tools/final_consonant_words.py`)."""

# "picture" names the word's picture in the illustration set (tools/illustrations.py).
LETTERS = [
    {"letter": "ㄱ", "words": [{"id": "subak", "hangul": "수박", "picture": "watermelon"},
                              {"id": "chaek", "hangul": "책", "picture": "open-book"},
                              {"id": "buk", "hangul": "북", "picture": "drum"}]},
    {"letter": "ㄴ", "words": [{"id": "usan", "hangul": "우산", "picture": "umbrella"},
                              {"id": "san", "hangul": "산", "picture": "mountain"},
                              {"id": "nun", "hangul": "눈", "picture": "snowflake"}]},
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

# Every word's last syllable must end in its letter (Unicode syllables: 44032 + 588 initial + 28 medial + final).
FINALS = {"ㄱ": 1, "ㄴ": 4, "ㄹ": 8, "ㅁ": 16, "ㅂ": 17, "ㅇ": 21}
for _l in LETTERS:
    for _w in _l["words"]:
        assert (ord(_w["hangul"][-1]) - 44032) % 28 == FINALS[_l["letter"]], _w

if __name__ == "__main__":
    for _l in LETTERS:
        for _w in _l["words"]:
            print(_w["id"], _w["hangul"])
