#pragma once
// A shelf of sounds and pictures a scene hands to its activities by index.

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Component.hpp"
#include "engine/render/Sprite.hpp"

class StorageSoundAndImage : public engine::Component {
public:
    std::vector<std::shared_ptr<engine::AudioClip>> soundClip;
    // Pictures as sprites until textures of their own exist.
    std::vector<std::shared_ptr<engine::Sprite>> imageTexture;
};
