#pragma once
// Game 1's sound player: the numbered clip list every piece of the game plays from, and the letter
// voices by stage kind and letter index.
//
// Clip list (TouchAudio): 0 tile tapped, 1 tile pops, 2 drag released outside the play area, 3 drag
// begins, 4 button, 5..8 result voices up to 300 / 600 / 1000 / 2500 points, 9 the fish eats, 10|11
// points added, 12|13 the fish is angry, 14|15 a tile enters the fish, 16|17 the fish is tapped,
// 18 count-up (looping), 19 result stars, 20 right drop, 21 wrong drop, 22|23 result voice above 2500.

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"

class GameManager;

class SoundManager : public engine::Component {
public:
    engine::Ref<::GameManager> GameManager;
    std::vector<std::shared_ptr<engine::AudioClip>> TouchAudio;
    std::vector<std::shared_ptr<engine::AudioClip>> consonant_Sound;
    std::vector<std::shared_ptr<engine::AudioClip>> vowel_Sound;
    std::vector<std::shared_ptr<engine::AudioClip>> consonant_vowel_Sound;
    engine::Ref<engine::AudioSource> Sound;
    engine::Ref<engine::AudioSource> Word_Sound;
    engine::Ref<engine::AudioSource> TicToc_Sound;

    void onFirstFrame() override;

    void PlaySound(int num);
    // Callers start these and do not wait for them.
    void Sound_call(int num, float playtime);
    void Sound_call(int num, int num2, float playtime, float playtime2);
    void WordSound(int num, float Playtime);
    // A tile a finger takes says its letter (a consonant's name, a vowel's sound, the syllable) on the
    // question's source, so it never talks over the question: the later voice replaces the earlier.
    void LetterSound(int letter);

    // The voice list of a stage kind, or nullptr outside 0..2.
    const std::vector<std::shared_ptr<engine::AudioClip>>* voices(int kind) const;

private:
    engine::Sequence PlayFor(int num, float playtime);
    engine::Sequence WordFor(int num, float playtime);
    // Puts clip `num` on the main source and plays it; false (logged) when there is no such clip.
    bool playClip(int num);
};
