/*
 * Registers the row's string list under the name "text".
 */
#include "shell/SecondStepArray_String.hpp"

HANGUL_RECORD(SecondStepArray_String, field("text", &SecondStepArray_String::text));
