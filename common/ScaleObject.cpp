/*
 * Runs the pulse as a chain of tweens: ActiveScale grows the target and names EndScale as its
 * completion, and EndScale shrinks it and names ActiveScale until the count is reached. The
 * resting scale recorded in onEnable feeds both the peak and the shrink, so it has to be taken
 * first.
 */
#include "common/ScaleObject.hpp"

#include "engine/core/Object.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/tween/TweenSystem.hpp"

void ScaleObject::onEnable() {
    if (!objScale) objScale = object().ref();
    scaleRate_Org = objScale->transform().localScale;
    count = 0;
    if (isAwakePlay) ActiveScale();
}

// Relative to the resting scale: a rate of 1.2 on (2, 2, 1) peaks at (2.4, 2.4, 1.2).
engine::Vec3 ScaleObject::peakScale() const { return scaleRate_Org * scaleRate; }

void ScaleObject::ActiveScale() {
    engine::Object* target = objScale.get();
    if (!target) return;
    engine::scaleTo(*target, peakScale(), showTime * 0.5f)
        .delay(delayTime)
        .ease(engine::Ease::Linear)
        .onComplete(this, "EndScale");
}

void ScaleObject::EndScale() {
    engine::Object* target = objScale.get();
    if (!target) return;
    // Counted at the peak, before the shrink. With maxCount 2 the first call makes count 1 and
    // chains on, the second makes it 2 and shrinks with no follow-up.
    if (maxCount != -1) count += 1;
    if (maxCount != -1 && count >= maxCount) {
        engine::scaleTo(*target, scaleRate_Org, showTime * 0.5f).ease(engine::Ease::Linear);
        count = 0;
        return;
    }
    engine::scaleTo(*target, scaleRate_Org, showTime * 0.5f).ease(engine::Ease::Linear).onComplete(this, "ActiveScale");
}

void ScaleObject::onDisable() {
    count = 0;
    if (engine::Object* target = objScale.get()) {
        // Stopped first, so that a tween still running does not write over the restored scale.
        engine::stopTweens(*target);
        target->transform().localScale = scaleRate_Org;
    }
}

HANGUL_REGISTER(ScaleObject) {
    type.field("objScale", &ScaleObject::objScale)
        .field("scaleRate", &ScaleObject::scaleRate)
        .field("showTime", &ScaleObject::showTime)
        .field("delayTime", &ScaleObject::delayTime)
        .field("maxCount", &ScaleObject::maxCount)
        .field("isAwakePlay", &ScaleObject::isAwakePlay)
        .field("scaleRate_Org", &ScaleObject::scaleRate_Org)
        .field("count", &ScaleObject::count)
        .op("ActiveScale", &ScaleObject::ActiveScale)
        .op("EndScale", &ScaleObject::EndScale);
}
