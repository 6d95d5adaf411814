/*
 * Swings the object back and forth along its local z axis and offers a separate turn about a
 * chosen axis. The base's frame call arrives through Step in Move, which hands its step and
 * counter to wobble.
 */
#include "story/LineMove_008.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"

void LineMove_008::onFirstFrame() {
    PathMover::onFirstFrame();
    moveCount = 0;
}

void LineMove_008::Move() {
    // At a steady 0.02 s a frame the default 3 gives steps of 0.06.
    moveGap = MOVE_VALUE * static_cast<float>(runtime().time().smoothDeltaTime);
    wobble(2, moveGap, moveCount, MOVE_COUNT_MAX);
}

void LineMove_008::Turn() {
    turnAbout(static_cast<int>(dotAxis), turnAngleValue);
}

HANGUL_REGISTER(LineMove_008) {
    type.base<PathMover>()
        .field("dotAxis", &LineMove_008::dotAxis)
        .field("MOVE_VALUE", &LineMove_008::MOVE_VALUE)
        .field("MOVE_COUNT_MAX", &LineMove_008::MOVE_COUNT_MAX)
        .field("moveCount", &LineMove_008::moveCount)
        .field("moveGap", &LineMove_008::moveGap)
        .field("turnAngleValue", &LineMove_008::turnAngleValue)
        .op("Move", &LineMove_008::Move)
        .op("Turn", &LineMove_008::Turn);
}
