#pragma once
// One scene of a story, as parallel lists: entry i of each list belongs to step i (which
// narration to play, which actor moves with which animation, how long it moves, how long to wait
// after, which camera is on).

#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/reflect/Record.hpp"

struct SecondStepArray_Story {
    std::vector<int> noStoryAudio;
    std::vector<engine::Ref<engine::Object>> actorMotion;
    std::vector<std::string> nameAnimator;
    std::vector<float> timeMotionPlay;
    std::vector<float> timeWait;
    std::vector<int> noNowCam;
};

HANGUL_RECORD_TYPE(SecondStepArray_Story);
