/*
 * Registers the list of transform rows under the name "SecondStep_Tramform".
 */
#include "shell/ThirdStepArray_Tramform.hpp"

HANGUL_RECORD(ThirdStepArray_Tramform, field("SecondStep_Tramform", &ThirdStepArray_Tramform::SecondStep_Tramform));
