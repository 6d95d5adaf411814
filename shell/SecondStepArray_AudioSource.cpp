/*
 * Registers the row's audio source references under the name "sound".
 */
#include "shell/SecondStepArray_AudioSource.hpp"

HANGUL_RECORD(SecondStepArray_AudioSource, field("sound", &SecondStepArray_AudioSource::sound));
