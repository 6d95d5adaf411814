#pragma once
// One row of a two-level list of places in the scene: the objects stand for their transforms.

#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Record.hpp"

struct SecondStepArray_Transform {
    std::vector<engine::Ref<engine::Object>> pos;
};

HANGUL_RECORD_TYPE(SecondStepArray_Transform);
