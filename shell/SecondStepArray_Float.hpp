#pragma once
// One row of a two-level list of numbers.

#include <vector>

#include "engine/reflect/Record.hpp"

struct SecondStepArray_Float {
    std::vector<float> value;
};

HANGUL_RECORD_TYPE(SecondStepArray_Float);
