/*
 * Registers the row's 3-D vectors under the name "v3Pos".
 */
#include "shell/SecondStepArray_Vector3.hpp"

HANGUL_RECORD(SecondStepArray_Vector3, field("v3Pos", &SecondStepArray_Vector3::v3Pos));
