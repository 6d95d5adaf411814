#pragma once
// Game 1's sound player: the clip list every piece of the game plays from (TouchAudio, in the order
// of Clip), and the letter voices by stage kind and letter index. It knows nothing of the game: the
// callers say which letter to voice.

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/reflect/EnumNames.hpp"

class SoundManager : public engine::Component {
public:
    // TouchAudio's clips by place. The pairs (Points and Points2, ...) are two takes of one sound,
    // one picked at random.
    enum class Clip {
        TileTap,        // a tile is tapped
        TilePop,        // a tile pops on its third tap
        DragBack,       // a tile let go outside the play area goes back
        DragBegin,      // a tile is picked up
        Button,
        Result300,      // the result voices: up to 300 points,
        Result600,      // 600,
        Result1000,     // 1000,
        Result2500,     // 2500
        FishEats,
        Points,
        Points2,
        Angry,
        Angry2,
        Enter,          // a tile is carried over the fish
        Enter2,
        FishTap,
        FishTap2,
        CountUp,        // the result's count-up (looping)
        ResultStars,
        Right,          // a right drop
        Wrong,          // a wrong drop
        ResultTop,      // the result voice above 2500
        ResultTop2,
    };

    // The scene links the game's object here; the sound player asks it nothing.
    engine::Ref<engine::Object> GameManager;
    std::vector<std::shared_ptr<engine::AudioClip>> TouchAudio;
    std::vector<std::shared_ptr<engine::AudioClip>> consonant_Sound;
    std::vector<std::shared_ptr<engine::AudioClip>> vowel_Sound;
    std::vector<std::shared_ptr<engine::AudioClip>> consonant_vowel_Sound;
    engine::Ref<engine::AudioSource> Sound;
    engine::Ref<engine::AudioSource> Word_Sound;
    engine::Ref<engine::AudioSource> TicToc_Sound;

    void onFirstFrame() override;

    void PlaySound(Clip clip);
    // Callers start these and do not wait for them.
    void Sound_call(Clip clip, float playtime);
    // One of two takes, at random.
    void Sound_call(Clip clip, Clip clip2, float playtime, float playtime2);
    // The question: letter `letter` of stage kind `kind`.
    void WordSound(int kind, int letter, float Playtime);
    // A tile a finger takes says its letter (a consonant's name, a vowel's sound, the syllable) on the
    // question's source, so it never talks over the question: the later voice replaces the earlier.
    void LetterSound(int kind, int letter);

    // The voice list of a stage kind, or nullptr outside 0..2.
    const std::vector<std::shared_ptr<engine::AudioClip>>* voices(int kind) const;

private:
    engine::Sequence PlayFor(Clip clip, float playtime);
    engine::Sequence WordFor(int kind, int letter, float playtime);
    // Puts the clip on the main source and plays it; false (logged) when the list has no such clip.
    bool playClip(Clip clip);
    // Voice `letter` of stage kind `kind` on the question's source; false (logged by the caller) when
    // there is none.
    bool playVoice(int kind, int letter);
};

template <>
struct engine::EnumNames<SoundManager::Clip> {
    using C = SoundManager::Clip;
    static constexpr std::pair<std::string_view, C> entries[] = {
        {"TileTap", C::TileTap},       {"TilePop", C::TilePop},         {"DragBack", C::DragBack},
        {"DragBegin", C::DragBegin},   {"Button", C::Button},           {"Result300", C::Result300},
        {"Result600", C::Result600},   {"Result1000", C::Result1000},   {"Result2500", C::Result2500},
        {"FishEats", C::FishEats},     {"Points", C::Points},           {"Points2", C::Points2},
        {"Angry", C::Angry},           {"Angry2", C::Angry2},           {"Enter", C::Enter},
        {"Enter2", C::Enter2},         {"FishTap", C::FishTap},         {"FishTap2", C::FishTap2},
        {"CountUp", C::CountUp},       {"ResultStars", C::ResultStars}, {"Right", C::Right},
        {"Wrong", C::Wrong},           {"ResultTop", C::ResultTop},     {"ResultTop2", C::ResultTop2},
    };
};
