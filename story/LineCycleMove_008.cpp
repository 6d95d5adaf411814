/*
 * Swings an object along local x by a step scaled to the frame time, while PathMover's wobble
 * counts the frames of the swing.
 */
#include "story/LineCycleMove_008.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"

void LineCycleMove_008::onFirstFrame() {
    PathMover::onFirstFrame();
    moveCount = 0;
}

void LineCycleMove_008::Step() {
    // With the defaults, a smoothed frame of 0.02 s gives 3 * 5 * 0.02 = 0.3 units.
    moveGap = MOVE_GAP_MAX * speed * static_cast<float>(runtime().time().smoothDeltaTime);
    wobble(0, moveGap, moveCount, MOVE_COUNT_MAX);
}

HANGUL_REGISTER(LineCycleMove_008) {
    type.base<PathMover>()
        .field("speed", &LineCycleMove_008::speed)
        .field("MOVE_GAP_MAX", &LineCycleMove_008::MOVE_GAP_MAX)
        .field("MOVE_COUNT_MAX", &LineCycleMove_008::MOVE_COUNT_MAX)
        .field("moveCount", &LineCycleMove_008::moveCount)
        .field("moveGap", &LineCycleMove_008::moveGap);
}
