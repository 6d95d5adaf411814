/*
 * Registers the row's float list under the name "value".
 */
#include "shell/SecondStepArray_Float.hpp"

HANGUL_RECORD(SecondStepArray_Float, field("value", &SecondStepArray_Float::value));
