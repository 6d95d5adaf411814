/*
 * Plays sounds on scene objects that carry an audio source. The three effect methods differ only
 * in the mode they hand to PlayByName, which looks the clip up by name and then starts it.
 * Question voices skip the lookup, since the caller passes the clip itself. A missing clip, source
 * or channel ends the call without an exception.
 */
#include "games/game03/Game03_SoundCtrl.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/reflect/Registration.hpp"

using engine::log;

void Game03_SoundCtrl::PlayByName(const engine::Ref<engine::Object>& obj, const std::string& nameFile, How how) {
    std::shared_ptr<engine::AudioClip> found;
    if (StorageSoundAndImage* store = storageObject.get())
        if (const int i = store->IndexOf(nameFile); i >= 0) found = store->soundClip[static_cast<size_t>(i)];
    // Still null when the store is unset, the name is unknown or the matching slot holds no clip,
    // so all three give this same message.
    if (!found) {
        log("SceneCtrl::LoadObject:: Sound - " + nameFile + " is not there....");
        return;
    }
    auto* source = obj.component<engine::AudioSource>();
    if (!source) {
        log("Game03_SoundCtrl :: no sound source to play " + nameFile + " on........");
        return;
    }
    // Returns before clip and loop are touched, so a one-shot leaves the source's own settings as
    // they were.
    if (how == How::OneShot) {
        source->PlayOneShot(found);
        return;
    }
    source->clip = found;
    // Written on each call, so a Play after a Loop on the same source turns looping off again.
    source->loop = how == How::Loop;
    source->Play();
}

void Game03_SoundCtrl::EffectPlay(engine::Ref<engine::Object> obj, std::string nameFile) { PlayByName(obj, nameFile, How::Play); }

void Game03_SoundCtrl::EffectPlayOneShot(engine::Ref<engine::Object> obj, std::string nameFile) {
    PlayByName(obj, nameFile, How::OneShot);
}

void Game03_SoundCtrl::EffectLoopPlay(engine::Ref<engine::Object> obj, std::string nameFile) {
    PlayByName(obj, nameFile, How::Loop);
}

void Game03_SoundCtrl::QuestionSoundPlay(std::shared_ptr<engine::AudioClip> sound) {
    // Voices use index 3, so EffectSound needs at least four entries; with three, Channel logs and
    // returns an empty reference.
    auto* source = Channel(3).component<engine::AudioSource>();
    if (!source) return;
    source->clip = std::move(sound);
    source->Play();
}

engine::Ref<engine::Object> Game03_SoundCtrl::Channel(size_t i) const {
    if (i < EffectSound.size()) return EffectSound[i];
    log("Game03_SoundCtrl :: no effect channel " + std::to_string(i) + "........");
    return {};
}

HANGUL_REGISTER(Game03_SoundCtrl) {
    using G = Game03_SoundCtrl;
    type.field("storageObject", &G::storageObject)
        .field("BGMSound", &G::BGMSound)
        .field("EffectSound", &G::EffectSound)
        .field("VowelSound", &G::VowelSound)
        .field("ConsonantSound", &G::ConsonantSound)
        .field("Vowel_ConsonantSound", &G::Vowel_ConsonantSound)
        .op("EffectPlay", &G::EffectPlay)
        .op("EffectPlayOneShot", &G::EffectPlayOneShot)
        .op("EffectLoopPlay", &G::EffectLoopPlay)
        .op("QuestionSoundPlay", &G::QuestionSoundPlay);
}
