#pragma once
// One row of a two-level list of scene objects whose slots can be filled with fresh empty objects.

#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Record.hpp"

struct SecondStepArray2 {
    std::vector<engine::Ref<engine::Object>> Obj;

    // Puts a new empty object of the current scene into each of the first `size` slots. The slots
    // must exist already; when there are fewer, only those are filled (and that is logged).
    void MemoryAllocation(int size);
};

HANGUL_RECORD_TYPE(SecondStepArray2);
