#pragma once
// One row of a two-level list of sound players in the scene.

#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Record.hpp"

struct SecondStepArray_AudioSource {
    std::vector<engine::Ref<engine::AudioSource>> sound;
};

HANGUL_RECORD_TYPE(SecondStepArray_AudioSource);
