#pragma once
// A three-level list of places in the scene: rows of rows of transforms.

#include <vector>

#include "engine/reflect/Record.hpp"
#include "shell/SecondStepArray_Transform.hpp"

struct ThirdStepArray_Tramform {
    std::vector<SecondStepArray_Transform> SecondStep_Tramform;
};

HANGUL_RECORD_TYPE(ThirdStepArray_Tramform);
