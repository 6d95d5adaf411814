#pragma once
// A shelf of sounds and pictures a scene hands to its activities by index.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/render/Sprite.hpp"

class StorageSoundAndImage : public engine::Component {
  public:
    std::vector<std::shared_ptr<engine::AudioClip>> soundClip;
    // Pictures as sprites until textures of their own exist.
    std::vector<std::shared_ptr<engine::Sprite>> imageTexture;

    // The index of the clip named `name` as the device's language speaks it: NAME_en or NAME_vi where
    // the shelf has one (made by tools/make_voices.py), else NAME itself; -1 when neither is here.
    int IndexOf(const std::string& name) const { return IndexIn(soundClip, name); }
    // The same in any list of clips.
    static int IndexIn(const std::vector<std::shared_ptr<engine::AudioClip>>& clips, const std::string& name);
};
