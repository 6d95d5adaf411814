#pragma once
// A sound source that speaks the device's language: its clip becomes voices[language] (0 Korean,
// 1 English, 2 Vietnamese) before the source can play, as the stories' dialogs choose theirs. Listed
// before the AudioSource on its object, so a source that plays on awake already has the right clip.

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"

class LocalizedVoice : public engine::Component {
  public:
    std::vector<std::shared_ptr<engine::AudioClip>> voices;

    void onCreate() override;
};
