/*
 * Plays game 1's sounds on two separate sources: effects by Clip number on Sound, letter voices by
 * stage kind and index on Word_Sound. Requests that carry a playtime run as sequences that start
 * the sound and then wait; PlaySound and LetterSound play at once. Both paths check the list, the
 * index and the source before changing a source's clip, so a bad request leaves the current sound
 * alone.
 */
#include "games/game01/SoundManager.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Random.hpp"
#include "engine/reflect/Registration.hpp"
#include "shell/StorageSoundAndImage.hpp"

using engine::log;

void SoundManager::onFirstFrame() {
    if (auto* own = object().get<engine::AudioSource>()) Sound = engine::Ref<engine::AudioSource>(own);
}

bool SoundManager::playClip(Clip clip) {
    const int num = static_cast<int>(clip);
    engine::AudioSource* source = Sound.get();
    // The sign is tested before the cast, since a negative number cast to size_t would turn into a
    // huge index.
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
    // A negative index means no match was found, so the clip first asked for plays instead.
    source->clip = TouchAudio[static_cast<size_t>(spoken >= 0 ? spoken : num)];
    source->Play();
    return true;
}

void SoundManager::PlaySound(Clip clip) { playClip(clip); }

engine::Sequence SoundManager::PlayFor(Clip clip, float playtime) {
    playClip(clip);
    // The wait does not cut the clip short: playtime only sets how long the sequence lives on.
    co_await wait(playtime);
}

void SoundManager::Sound_call(Clip clip, float playtime) { startSequence("Sound_call", PlayFor(clip, playtime)); }

void SoundManager::Sound_call(Clip clip, Clip clip2, float playtime, float playtime2) {
    // The take is drawn before either clip is checked, so a missing take is logged and not
    // replaced by the other.
    if (engine::Random::shared().range(0, 2) == 0) Sound_call(clip, playtime);
    else Sound_call(clip2, playtime2);
}

const std::vector<std::shared_ptr<engine::AudioClip>>* SoundManager::voices(int kind) const {
    switch (kind) {
        case 0: return &consonant_Sound;
        case 1: return &vowel_Sound;
        case 2: return &consonant_vowel_Sound;
        default: return nullptr;
    }
}

bool SoundManager::playVoice(int kind, int letter) {
    const auto* list = voices(kind);
    engine::AudioSource* source = Word_Sound.get();
    if (!list || !source || letter < 0 || static_cast<size_t>(letter) >= list->size() || !(*list)[static_cast<size_t>(letter)])
        return false;
    source->clip = (*list)[static_cast<size_t>(letter)];
    source->Play();
    return true;
}

engine::Sequence SoundManager::WordFor(int kind, int letter, float playtime) {
    // playVoice comes last because it is the call that plays. A kind outside 0..2 or an unlinked
    // Word_Sound stays silent here without a log, whereas LetterSound logs these too.
    if (voices(kind) && Word_Sound.get() && !playVoice(kind, letter))
        log("SoundManager :: WordSound - no voice " + std::to_string(letter) + " for kind " + std::to_string(kind) + "........");
    co_await wait(playtime);
}

void SoundManager::LetterSound(int kind, int letter) {
    if (!playVoice(kind, letter)) log("SoundManager :: LetterSound - no voice for letter " + std::to_string(letter) + "........");
}

void SoundManager::WordSound(int kind, int letter, float Playtime) {
    startSequence("WordSound", WordFor(kind, letter, Playtime));
}

HANGUL_REGISTER(SoundManager) {
    using T = SoundManager;
    // Sound_call is registered once per signature, and engine::overload names the parameter types
    // because &T::Sound_call alone would be ambiguous.
    type.field("GameManager", &T::GameManager)
        .field("TouchAudio", &T::TouchAudio)
        .field("consonant_Sound", &T::consonant_Sound)
        .field("vowel_Sound", &T::vowel_Sound)
        .field("consonant_vowel_Sound", &T::consonant_vowel_Sound)
        .field("Sound", &T::Sound)
        .field("Word_Sound", &T::Word_Sound)
        .field("TicToc_Sound", &T::TicToc_Sound)
        .op("PlaySound", &T::PlaySound)
        .op("Sound_call", engine::overload<T::Clip, float>(&T::Sound_call))
        .op("Sound_call", engine::overload<T::Clip, T::Clip, float, float>(&T::Sound_call))
        .op("WordSound", &T::WordSound)
        .op("LetterSound", &T::LetterSound);
}
