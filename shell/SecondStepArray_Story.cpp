/*
 * Registers the six parallel lists of a story scene by name; nothing here checks that their
 * lengths agree, so edit them together.
 */
#include "shell/SecondStepArray_Story.hpp"

HANGUL_RECORD(SecondStepArray_Story, field("noStoryAudio", &SecondStepArray_Story::noStoryAudio),
              field("actorMotion", &SecondStepArray_Story::actorMotion),
              field("nameAnimator", &SecondStepArray_Story::nameAnimator),
              field("timeMotionPlay", &SecondStepArray_Story::timeMotionPlay),
              field("timeWait", &SecondStepArray_Story::timeWait),
              field("noNowCam", &SecondStepArray_Story::noNowCam));
