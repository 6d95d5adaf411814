/*
 * Wobbles the shaker with a chain of rotation tweens: out to one side, from side to side, back to
 * the centre, then ActionStop. The OnComplete methods mostly just set a flag, from which onFrame
 * starts the next swing; the closing swing is started by OnCompleteLeft itself. ActionStartShaker
 * fixes the centre and the count, and bActionStart marks a run in progress. The end restores
 * originRotate, taken in onFirstFrame, and tells GameController.
 */
#include "common/Smooth_Shaker.hpp"

#include <cmath>

#include "engine/core/Object.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/tween/TweenSystem.hpp"

void Smooth_Shaker::onFirstFrame() {
    if (engine::Object* target = shaker.get()) originRotate = target->transform().localEulerAngles();
    // Another part may have started the wobble before this object's first frame; clearing its
    // count then would let it swing for ever.
    if (bActionStart) return;
    count = 0;
    shakeAngle = 0;
    shakeAngleVector = engine::Vec3(0);
    if (playOnAwake) ActionStartShaker();
}

// Measured from the centre, not from the last goal. With rotateValue 10 and a centre of 0 the
// goals run 10, -20, 20, -20 and finally 0. In the single-axis case the other two angles keep
// their last goal.
engine::Vec3 Smooth_Shaker::swingGoal(float swings) const {
    if (allAxes()) return shakeAngleVector + rotateValueVector * swings;
    engine::Vec3 goal = lastGoal_;
    goal[axisIndex()] = shakeAngle + rotateValue * swings;
    return goal;
}

void Smooth_Shaker::swingTo(const engine::Vec3& goal, float duration, const char* then) {
    engine::Object* target = shaker.get();
    if (!target) return;
    // Rotation tweens start from angles read in [0, 360): a goal of +20 seen from 340 would spin
    // the long way round. Shift each goal by whole turns to the turn the shaker is in now.
    const engine::Vec3 now = target->transform().localEulerAngles();
    engine::Vec3 shifted = goal;
    // Say the centre is 350 and the goal just reached was 370, now read as 10. The next goal of
    // 310 gets round((10 - 370) / 360) = -1 turn and becomes -50, a swing of 60 degrees the right
    // way.
    for (int i = 0; i < 3; ++i) shifted[i] += 360.0f * std::round((now[i] - lastGoal_[i]) / 360.0f);
    // Stored without the shift, because swingGoal works in unshifted angles and the next
    // comparison relies on that.
    lastGoal_ = goal;
    engine::rotateLocalTo(*target, shifted, duration).ease(engine::Ease::Linear).name(tweenName).onComplete(this, then);
}

void Smooth_Shaker::ActionStartShaker() {
    engine::Object* target = shaker.get();
    // A negative shakeCount does start: it never meets the count of 1 that closes the run, so the
    // wobble goes on until ActionStop.
    if (bActionStart || shakeCount == 0 || !target) return;
    engine::stopTweens(*target, tweenName);
    count = shakeCount;
    bActionStart = true;
    bRightActionPlay = bLeftActionPlay = false;
    const engine::Vec3 now = target->transform().localEulerAngles();
    if (allAxes())
        shakeAngleVector = now;
    else
        shakeAngle = now[axisIndex()];
    lastGoal_ = now;
    swingTo(swingGoal(1), cycleTime * 0.5f, "OnCompleteRight");
    if (auto* snd = sndShaker.get()) snd->PlayOneShot();
}

void Smooth_Shaker::OnCompleteRight() {
    // Ignored once the run is over, so a late completion leaves no swing queued.
    if (bActionStart) bLeftActionPlay = true;
}

void Smooth_Shaker::OnCompleteLeft() {
    // Only a running wobble counts down; a stray call would otherwise start one that never ends.
    if (!bActionStart) return;
    // shakeCount is the number of left ends. With 2, the first finds 2 and asks for a right swing;
    // the second finds 1 and heads for the centre.
    const int before = count;
    if (count > 0) count -= 1;
    if (before == 1)
        swingTo(swingGoal(0), cycleTime * 0.5f, "ActionStop");
    else
        bRightActionPlay = true;
}

void Smooth_Shaker::onFrame() {
    if (!bActionStart || !shaker) return;
    if (bLeftActionPlay) {
        bLeftActionPlay = false;
        swingTo(swingGoal(-2), cycleTime, "OnCompleteLeft");
    } else if (bRightActionPlay) {
        bRightActionPlay = false;
        swingTo(swingGoal(2), cycleTime, "OnCompleteRight");
    }
}

// Serves as the completion of the closing swing and can also be called by name to end a run early.
// bActionStart is cleared before EndShake goes out, since ActionStartShaker does nothing while it
// is set.
void Smooth_Shaker::ActionStop() {
    bActionStart = false;
    bRightActionPlay = bLeftActionPlay = false;
    if (engine::Object* target = shaker.get()) {
        engine::stopTweens(*target, tweenName);
        target->transform().setLocalEulerAngles(originRotate);
    }
    if (engine::Object* controller = GameController.get()) engine::sendMessage(*controller, "EndShake");
}

// swingTo is given OnCompleteRight, OnCompleteLeft and ActionStop as strings matching these op
// names, so a rename has to change both.
HANGUL_REGISTER(Smooth_Shaker) {
    type.field("GameController", &Smooth_Shaker::GameController)
        .field("shaker", &Smooth_Shaker::shaker)
        .field("rotateValue", &Smooth_Shaker::rotateValue)
        .field("rotateValueVector", &Smooth_Shaker::rotateValueVector)
        .field("cycleTime", &Smooth_Shaker::cycleTime)
        .field("shakeCount", &Smooth_Shaker::shakeCount)
        .field("Axis", &Smooth_Shaker::Axis)
        .field("playOnAwake", &Smooth_Shaker::playOnAwake)
        .field("sndShaker", &Smooth_Shaker::sndShaker)
        .field("originRotate", &Smooth_Shaker::originRotate)
        .field("bActionStart", &Smooth_Shaker::bActionStart)
        .field("bRightActionPlay", &Smooth_Shaker::bRightActionPlay)
        .field("bLeftActionPlay", &Smooth_Shaker::bLeftActionPlay)
        .field("count", &Smooth_Shaker::count)
        .field("shakeAngle", &Smooth_Shaker::shakeAngle)
        .field("shakeAngleVector", &Smooth_Shaker::shakeAngleVector)
        .field("tweenName", &Smooth_Shaker::tweenName)
        .op("ActionStartShaker", &Smooth_Shaker::ActionStartShaker)
        .op("OnCompleteRight", &Smooth_Shaker::OnCompleteRight)
        .op("OnCompleteLeft", &Smooth_Shaker::OnCompleteLeft)
        .op("ActionStop", &Smooth_Shaker::ActionStop);
}
