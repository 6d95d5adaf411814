/*
 * Each step probes a point ahead along up, then either turns by turnAngleZ without moving or veers
 * by a random angle and advances movePos. The position is written from movePos, not from the
 * transform.
 */
#include "story/CycleMove_008.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"

void CycleMove_008::Step() {
    forwardSeekVector = transform().position() + up() * colliderBounds().size.y;
    // Axis 2 is z, for this test and for both turns.
    if (!insideBoundary(boundary, forwardSeekVector, 2)) {
        turnAbout(2, turnAngleZ);
        return;
    }
    // Drawn anew for each moving step and not scaled by time, unlike the advance below.
    moveAngleZ = engine::Random::shared().range(0.5f, moveAngleZ_Max);
    turnAbout(2, moveAngleZ);
    movePos += up() * static_cast<float>(runtime().time().deltaTime) * speed;
    transform().setPosition(movePos);
}

HANGUL_REGISTER(CycleMove_008) {
    type.base<PathMover>()
        .field("boundary", &CycleMove_008::boundary)
        .field("speed", &CycleMove_008::speed)
        .field("moveAngleZ_Max", &CycleMove_008::moveAngleZ_Max)
        .field("turnAngleZ", &CycleMove_008::turnAngleZ)
        .field("forwardSeekVector", &CycleMove_008::forwardSeekVector)
        .field("moveAngleZ", &CycleMove_008::moveAngleZ);
}
