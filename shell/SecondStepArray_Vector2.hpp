#pragma once
// One row of a two-level list of 2-D positions.

#include <vector>

#include "engine/math/Math.hpp"
#include "engine/reflect/Record.hpp"

struct SecondStepArray_Vector2 {
    std::vector<engine::Vec2> v2Pos;
};

HANGUL_RECORD_TYPE(SecondStepArray_Vector2);
