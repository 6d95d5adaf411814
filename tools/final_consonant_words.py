"""The final-consonant scene's six letters and their example words: short words a young child knows, each
ending in that letter, each with a picture that says it without words. Shared by the scene writer
(tools/make_final_consonant_content.py), the pictures (tools/make_pack_art.py) and the voices
(tools/make_voices.py)."""

LETTERS = [
    {"letter": "ㄱ", "words": [{"id": "subak", "hangul": "수박"}, {"id": "chaek", "hangul": "책"},
                              {"id": "buk", "hangul": "북"}]},
    {"letter": "ㄴ", "words": [{"id": "usan", "hangul": "우산"}, {"id": "san", "hangul": "산"},
                              {"id": "nun", "hangul": "눈"}]},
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

# Every word's last syllable must end in its letter (Unicode syllables: 44032 + 588 initial + 28 medial + final).
FINALS = {"ㄱ": 1, "ㄴ": 4, "ㄹ": 8, "ㅁ": 16, "ㅂ": 17, "ㅇ": 21}
for _l in LETTERS:
    for _w in _l["words"]:
        assert (ord(_w["hangul"][-1]) - 44032) % 28 == FINALS[_l["letter"]], _w

if __name__ == "__main__":
    for _l in LETTERS:
        for _w in _l["words"]:
            print(_w["id"], _w["hangul"])
