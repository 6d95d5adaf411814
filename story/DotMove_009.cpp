/*
 * Moves an object along its up direction and, when the point ahead leaves the boundary, turns it
 * by a random angle through a very short tween. isWaitTurning links the two: MoveTurn sets it,
 * Step then neither moves nor starts another turn, and the tween's completion calls TurnFinish to
 * clear it. The Behavior methods switch isProcessBlock and stop, pause or resume the object's
 * tweens along with it.
 */
#include "story/DotMove_009.hpp"

#include <cmath>

#include "engine/core/Object.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/tween/TweenSystem.hpp"

// Also clears isWaitTurning, which BehaviorStop does not do itself; left set, it would keep Step
// from moving.
void DotMove_009::BehaviorStart() {
    isMoving = false;
    isWaitTurning = false;
    isProcessBlock = false;
}

void DotMove_009::BehaviorStop() {
    isProcessBlock = true;
    engine::stopTweens(object());
}

void DotMove_009::BehaviorPause() {
    isProcessBlock = true;
    engine::pauseTweens(object());
}

void DotMove_009::BehaviorResume() {
    isProcessBlock = false;
    engine::resumeTweens(object());
}

void DotMove_009::TurnFinish() {
    isWaitTurning = false;
}

void DotMove_009::Step() {
    if (!isMoving && !isWaitTurning) {
        engine::stopTweens(object(), tweenName("Rotate"));
        MoveStart();
    }
    forwardSeekVector = transform().position() + up() * colliderBounds().size.y;
    // Tested after MoveStart, so the probe uses the new position. A turn in progress is left to
    // finish.
    if (insideBoundary(boundary, forwardSeekVector, 2) || isWaitTurning) return;
    engine::stopTweens(object(), tweenName("Move"));
    MoveTurn();
}

void DotMove_009::MoveStart() {
    // The angle itself adds up before it is applied: from 0 with moveAngleZ at 1, successive calls
    // turn by 1, 2 and 3 unless moveAngle is reset in between.
    moveAngle.z += isTrunRight ? -moveAngleZ : moveAngleZ;
    engine::Transform& tr = transform();
    tr.setRotation(tr.rotation() * engine::quatFromEuler(moveAngle));
    // Rotation is set first so that up() follows the new heading.
    tr.setPosition(tr.position() + up() * static_cast<float>(runtime().time().deltaTime) * speed);
}

void DotMove_009::MoveTurn() {
    isWaitTurning = true;
    // A share of a turn in [0, 1/3): at most a third of the way round.
    const float share = engine::Random::shared().range(0.0f, std::nextafter(1.0f / 3.0f, 0.0f));
    // Holds the share of a full turn, not degrees: for a share of 0.25 it stores 0.25 while the
    // tween gets 90.
    rotateByDegree = {0, 0, share};
    engine::rotateBy(object(), {0, 0, share * 360.0f}, 0.001f)
        .ease(engine::Ease::Linear)
        .name(tweenName("Rotate"))
        .onUpdate(this, "OnMoveUpdate")
        .onComplete(this, "TurnFinish");
}

// The tween calls OnMoveUpdate and TurnFinish by name, so the names here and in MoveTurn must
// agree.
HANGUL_REGISTER(DotMove_009) {
    type.base<PathMover>()
        .field("boundary", &DotMove_009::boundary)
        .field("speed", &DotMove_009::speed)
        .field("isMoving", &DotMove_009::isMoving)
        .field("isWaitTurning", &DotMove_009::isWaitTurning)
        .field("moveAngleZ", &DotMove_009::moveAngleZ)
        .field("rotateByDegree", &DotMove_009::rotateByDegree)
        .field("forwardSeekVector", &DotMove_009::forwardSeekVector)
        .op("BehaviorStart", &DotMove_009::BehaviorStart)
        .op("BehaviorStop", &DotMove_009::BehaviorStop)
        .op("BehaviorPause", &DotMove_009::BehaviorPause)
        .op("BehaviorResume", &DotMove_009::BehaviorResume)
        .op("OnMoveUpdate", &DotMove_009::OnMoveUpdate)
        .op("TurnFinish", &DotMove_009::TurnFinish);
}
