#!/usr/bin/python3
"""What Game 3's two monsters say, in the child's language: one line for each moment the game gives them
a voice, by the clip suffix the game plays it by (the monster's name + suffix, then "_en" or "_vi" for
English and Vietnamese; Korean has none). A monster plays along and cheers the child on; it never
teases a miss, which gets a kind word and a hint of what to do.

tools/make_game03_content.py puts every clip name in the scene's sound store; tools/make_voices.py speaks
them.
"""

MONSTERS = ["Mungchi", "Pongpong"]

# Suffix: (Korean, English, Vietnamese).
LINES = {
    "_Appear": ("안녕! 나랑 놀자!", "Hi! Let's play!", "Chào bạn! Mình cùng chơi nhé!"),
    "_Touch01": ("간지러워!", "That tickles!", "Nhột quá!"),
    "_Touch02": ("히히, 그만!", "Hee hee, stop it!", "Hi hi, thôi mà!"),
    # A wrong bubble in the zone: a miss.
    "_Smile01": ("괜찮아, 다시 들어 봐!", "That's okay, listen again!", "Không sao đâu, bạn nghe lại nhé!"),
    # A wrong bubble outside the zone: nothing lost.
    "_OutTouch1": ("음, 다른 방울을 찾아 볼까?", "Hmm, let's find another bubble!", "Ừm, mình tìm bong bóng khác nhé!"),
    # The right bubble, but before it reached the zone.
    "_OutTouch2": ("맞아! 가운데에서 눌러 봐!", "That's the one! Tap it in the middle!",
                   "Đúng rồi! Bạn chạm khi nó ở giữa nhé!"),
    "_Hit01": ("아얏!", "Ouch!", "Ui da!"),
    "_Hp90": ("제법인데?", "You're good!", "Bạn giỏi ghê!"),
    "_Hp70": ("우와, 잘한다!", "Wow, well done!", "Oa, giỏi quá!"),
    "_Hp30": ("어지러워!", "I'm dizzy!", "Chóng mặt quá!"),
    "_Finish01": ("졌다! 정말 잘했어!", "You win! Great job!", "Bạn thắng rồi! Giỏi lắm!"),
    "_finish_fail": ("다음에 또 하자!", "Let's play again soon!", "Lần sau mình chơi tiếp nhé!"),
}
SUFFIXES = list(LINES)
# Language number (0 Korean, 1 English, 2 Vietnamese): the clip name's ending and espeak-ng's voice.
LANGUAGES = [("", "ko"), ("_en", "en-us"), ("_vi", "vi")]


def clip_names():
    return [m + s + tag for m in MONSTERS for s in SUFFIXES for tag, _ in LANGUAGES]

