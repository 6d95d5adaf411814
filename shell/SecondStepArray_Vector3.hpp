#pragma once
// One row of a two-level list of positions.

#include <vector>

#include "engine/math/Math.hpp"
#include "engine/reflect/Record.hpp"

struct SecondStepArray_Vector3 {
    std::vector<engine::Vec3> v3Pos;
};

HANGUL_RECORD_TYPE(SecondStepArray_Vector3);
