/*
 * Registers the row's clip list under the name "sound".
 */
#include "shell/SecondStepArray_AudioClip.hpp"

HANGUL_RECORD(SecondStepArray_AudioClip, field("sound", &SecondStepArray_AudioClip::sound));
