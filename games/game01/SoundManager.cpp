#include "games/game01/SoundManager.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Random.hpp"
#include "engine/reflect/Registration.hpp"
#include "games/game01/GameManager.hpp"
#include "shell/StorageSoundAndImage.hpp"

using engine::log;

void SoundManager::onFirstFrame() {
    if (auto* own = object().get<engine::AudioSource>()) Sound = engine::Ref<engine::AudioSource>(own);
}

bool SoundManager::playClip(int num) {
    engine::AudioSource* source = Sound.get();
    if (num < 0 || static_cast<size_t>(num) >= TouchAudio.size() || !TouchAudio[static_cast<size_t>(num)]) {
        log("SoundManager :: PlaySound - no clip " + std::to_string(num) + "........");
        return false;
    }
    if (!source) {
        log("SoundManager :: PlaySound - Sound is null........");
        return false;
    }
    // The list ends with the English and Vietnamese clips of its voices: the device's language picks.
    const int spoken = StorageSoundAndImage::IndexIn(TouchAudio, TouchAudio[static_cast<size_t>(num)]->name);
    source->clip = TouchAudio[static_cast<size_t>(spoken >= 0 ? spoken : num)];
    source->Play();
    return true;
}

void SoundManager::PlaySound(int num) { playClip(num); }

engine::Sequence SoundManager::PlayFor(int num, float playtime) {
    playClip(num);
    co_await wait(playtime);
}

void SoundManager::Sound_call(int num, float playtime) { startSequence("Sound_call", PlayFor(num, playtime)); }

void SoundManager::Sound_call(int num, int num2, float playtime, float playtime2) {
    if (engine::Random::shared().range(0, 2) == 0) Sound_call(num, playtime);
    else Sound_call(num2, playtime2);
}

const std::vector<std::shared_ptr<engine::AudioClip>>* SoundManager::voices(int kind) const {
    switch (kind) {
        case 0: return &consonant_Sound;
        case 1: return &vowel_Sound;
        case 2: return &consonant_vowel_Sound;
        default: return nullptr;
    }
}

engine::Sequence SoundManager::WordFor(int num, float playtime) {
    const auto* list = voices(num);
    ::GameManager* game = GameManager.get();
    engine::AudioSource* source = Word_Sound.get();
    if (list && game && source) {
        const int letter = game->AnswerNum;
        if (letter >= 0 && static_cast<size_t>(letter) < list->size() && (*list)[static_cast<size_t>(letter)]) {
            source->clip = (*list)[static_cast<size_t>(letter)];
            source->Play();
        } else {
            log("SoundManager :: WordSound - no voice " + std::to_string(letter) + " for kind " + std::to_string(num) + "........");
        }
    }
    co_await wait(playtime);
}

void SoundManager::LetterSound(int letter) {
    ::GameManager* game = GameManager.get();
    const auto* list = game ? voices(game->EntireStageNum) : nullptr;
    engine::AudioSource* source = Word_Sound.get();
    if (!list || !source || letter < 0 || static_cast<size_t>(letter) >= list->size() || !(*list)[static_cast<size_t>(letter)]) {
        log("SoundManager :: LetterSound - no voice for letter " + std::to_string(letter) + "........");
        return;
    }
    source->clip = (*list)[static_cast<size_t>(letter)];
    source->Play();
}

void SoundManager::WordSound(int num, float Playtime) { startSequence("WordSound", WordFor(num, Playtime)); }

HANGUL_REGISTER(SoundManager) {
    using T = SoundManager;
    type.field("GameManager", &T::GameManager)
        .field("TouchAudio", &T::TouchAudio)
        .field("consonant_Sound", &T::consonant_Sound)
        .field("vowel_Sound", &T::vowel_Sound)
        .field("consonant_vowel_Sound", &T::consonant_vowel_Sound)
        .field("Sound", &T::Sound)
        .field("Word_Sound", &T::Word_Sound)
        .field("TicToc_Sound", &T::TicToc_Sound)
        .op("PlaySound", &T::PlaySound)
        .op("Sound_call", engine::overload<int, float>(&T::Sound_call))
        .op("Sound_call", engine::overload<int, int, float, float>(&T::Sound_call))
        .op("WordSound", &T::WordSound)
        .op("LetterSound", &T::LetterSound);
}
