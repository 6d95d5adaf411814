#pragma once
// One row of a two-level list of integers.

#include <vector>

#include "engine/reflect/Record.hpp"

struct SecondStepArray_Int {
    std::vector<int> no;

    // Replaces the list with `count` zeros; a negative count leaves it empty (and is logged).
    void SetLength(int count);
};

HANGUL_RECORD_TYPE(SecondStepArray_Int);
