#pragma once
// One row of a two-level list of sounds.

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/reflect/Record.hpp"

struct SecondStepArray_AudioClip {
    std::vector<std::shared_ptr<engine::AudioClip>> sound;
};

HANGUL_RECORD_TYPE(SecondStepArray_AudioClip);
