#pragma once
// One row of a two-level list of scene objects; scene files write each row as {"obj": [ids...]}.

#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Record.hpp"

struct SecondStepArray {
    std::vector<engine::Ref<engine::Object>> obj;
};

HANGUL_RECORD_TYPE(SecondStepArray);
