#pragma once
// A three-level list of scene objects: rows of rows.

#include <vector>

#include "engine/reflect/Record.hpp"
#include "shell/SecondStepArray.hpp"

struct ThirdStepArray {
    std::vector<SecondStepArray> SecondStep_Obj;
};

HANGUL_RECORD_TYPE(ThirdStepArray);
