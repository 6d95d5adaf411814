/*
 * Registers the row's 2-D vectors under the name "v2Pos".
 */
#include "shell/SecondStepArray_Vector2.hpp"

HANGUL_RECORD(SecondStepArray_Vector2, field("v2Pos", &SecondStepArray_Vector2::v2Pos));
