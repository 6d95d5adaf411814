/*
 * Each step probes a point ahead along right, then either calls Turn and stays put or veers about
 * dotAxis and advances movePos. The same axis number serves the boundary test and both turns, so
 * changing dotAxis changes all three.
 */
#include "story/DotMove_008.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"

void DotMove_008::Step() {
    forwardSeekVector = transform().position() + right() * colliderBounds().size.x;
    // The cast relies on DotAxis numbering x, y and z as 0, 1 and 2.
    if (!insideBoundary(boundary, forwardSeekVector, static_cast<int>(dotAxis))) {
        Turn();
        return;
    }
    moveAngleValue = engine::Random::shared().range(0.5f, moveAngle_Max);
    turnAbout(static_cast<int>(dotAxis), moveAngleValue);
    // Uses the smoothed frame time, so one uneven frame makes less of a jump.
    movePos += right() * static_cast<float>(runtime().time().smoothDeltaTime) * speed;
    transform().setPosition(movePos);
}

// One fixed turn per call; Step repeats it on later frames until the probe point is inside again.
void DotMove_008::Turn() {
    turnAbout(static_cast<int>(dotAxis), turnAngleValue);
}

HANGUL_REGISTER(DotMove_008) {
    type.base<PathMover>()
        .field("dotAxis", &DotMove_008::dotAxis)
        .field("boundary", &DotMove_008::boundary)
        .field("speed", &DotMove_008::speed)
        .field("moveAngle_Max", &DotMove_008::moveAngle_Max)
        .field("turnAngleValue", &DotMove_008::turnAngleValue)
        .field("forwardSeekVector", &DotMove_008::forwardSeekVector)
        .field("moveAngleValue", &DotMove_008::moveAngleValue)
        .op("Turn", &DotMove_008::Turn);
}
