/*
 * Registers the row's object references under the name "pos".
 */
#include "shell/SecondStepArray_Transform.hpp"

HANGUL_RECORD(SecondStepArray_Transform, field("pos", &SecondStepArray_Transform::pos));
