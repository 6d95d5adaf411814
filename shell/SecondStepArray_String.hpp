#pragma once
// One row of a two-level list of texts.

#include <string>
#include <vector>

#include "engine/reflect/Record.hpp"

struct SecondStepArray_String {
    std::vector<std::string> text;
};

HANGUL_RECORD_TYPE(SecondStepArray_String);
