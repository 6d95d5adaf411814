#pragma once
// The scene's sound player: plays clips found by name in the scene's sound store on a channel (a scene
// object with a sound source), and the question voices. Game 3 and the final-consonant scene use it.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"
#include "shell/StorageSoundAndImage.hpp"

class Game03_SoundCtrl : public engine::Component {
public:
    engine::Ref<StorageSoundAndImage> storageObject;
    engine::Ref<engine::Object> BGMSound;
    std::vector<engine::Ref<engine::Object>> EffectSound;
    std::vector<std::shared_ptr<engine::AudioClip>> VowelSound;
    std::vector<std::shared_ptr<engine::AudioClip>> ConsonantSound;
    std::vector<std::shared_ptr<engine::AudioClip>> Vowel_ConsonantSound;

    void EffectPlay(engine::Ref<engine::Object> obj, std::string nameFile);
    void EffectPlayOneShot(engine::Ref<engine::Object> obj, std::string nameFile);
    void EffectLoopPlay(engine::Ref<engine::Object> obj, std::string nameFile);
    void QuestionSoundPlay(std::shared_ptr<engine::AudioClip> sound);

    // Channel i of EffectSound, or nothing (logged) when the scene has no such channel.
    engine::Ref<engine::Object> Channel(size_t i) const;

private:
    enum class How { Play, OneShot, Loop };
    void PlayByName(const engine::Ref<engine::Object>& obj, const std::string& nameFile, How how);
};
