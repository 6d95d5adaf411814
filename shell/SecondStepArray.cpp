/*
 * Registers the row's object list under the name "obj".
 */
#include "shell/SecondStepArray.hpp"

HANGUL_RECORD(SecondStepArray, field("obj", &SecondStepArray::obj));
