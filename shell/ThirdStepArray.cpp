/*
 * Registers the list of object rows under the name "SecondStep_Obj".
 */
#include "shell/ThirdStepArray.hpp"

HANGUL_RECORD(ThirdStepArray, field("SecondStep_Obj", &ThirdStepArray::SecondStep_Obj));
