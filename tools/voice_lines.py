"""The voice lines nothing shows on screen (praise, cheers, the characters' voices), which
tools/make_voices.py speaks and the scene writers give their localised voices from."""

# Lines nothing shows on screen, (Korean, English, Vietnamese) by clip name.
VOICE_LINES = {
    "logo_voice": ("한글 놀이", "Hangul Play", "Chơi chữ Hàn"),
    # The trace scenes' reward after each letter.
    "trace_reward_00": ("잘했어요!", "Well done!", "Giỏi lắm!"),
    "trace_reward_01": ("참 잘했어요!", "Very good!", "Con giỏi quá!"),
    "trace_reward_02": ("최고예요!", "You're the best!", "Tuyệt vời!"),
    # Game 1's praise by score band: up to 300, 600, 1000, 2500, and two for more.
    "game01_result_0": ("잘했어요!", "Well done!", "Giỏi lắm!"),
    "game01_result_1": ("아주 잘했어요!", "Very well done!", "Con làm tốt lắm!"),
    "game01_result_2": ("정말 멋져요!", "That was great!", "Thật tuyệt!"),
    "game01_result_3": ("최고예요!", "You're the best!", "Tuyệt vời!"),
    "game01_result_4": ("우와, 대단해요!", "Wow, amazing!", "Ồ, giỏi quá!"),
    "game01_result_5": ("물고기가 배불러요. 최고예요!", "The fish is full. You're the best!",
                        "Cá no rồi. Con giỏi nhất!"),
    # Game 2's characters: cheers for a run of right answers and for the score, gentle words after a miss.
    "B-49": ("잘했어!", "Well done!", "Giỏi lắm!"),
    "B-57": ("멋져!", "Great!", "Tuyệt quá!"),
    "B-53": ("대단해!", "Amazing!", "Giỏi quá!"),
    "B-55": ("최고야!", "The best!", "Tuyệt vời!"),
    "B-51": ("정말 최고야!", "Really the best!", "Thật là tuyệt vời!"),
    "B-68": ("잘했어, 또 해 보자!", "Well done, let's play again!", "Giỏi lắm, mình chơi tiếp nhé!"),
    "C-07": ("셋, 둘, 하나!", "Three, two, one!", "Ba, hai, một!"),
    "C-32": ("이겼다!", "We won!", "Thắng rồi!"),
    "C-33": ("앗, 뜨거!", "Oops, hot!", "Ối, nóng quá!"),
    "C-37": ("괜찮아, 다시 해 보자!", "That's okay, let's try again!", "Không sao, mình thử lại nhé!"),
}
