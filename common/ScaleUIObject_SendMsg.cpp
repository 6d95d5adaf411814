/*
 * Steps the pulse by hand: onFrame moves scaleMove up to the peak and back to scaleOrg, apply
 * writes it to the target, and EndScale decides whether another pulse follows. The resting values
 * are captured in onEnable and put back in onDisable. ActiveScale has to come after the enable,
 * because onEnable clears the flag it sets.
 */
#include "common/ScaleUIObject_SendMsg.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/ui/UiRect.hpp"

void ScaleUIObject_SendMsg::onEnable() {
    if (!objScale) objScale = object().ref();
    engine::Object& target = *objScale;
    if (isSizeDelta)
        if (auto* rect = target.get<engine::UiRect>()) sizeDeltaOrg = sizeDeltalMove = rect->size;
    scaleOrg = scaleMove = target.transform().localScale;
    isActiveScale = false;
    isGrowBig = true;
    count = 0;
    if (isAwakePlay) isActiveScale = true;
}

// Resets neither scaleMove nor count, so a call in the middle of a pulse changes nothing.
void ScaleUIObject_SendMsg::ActiveScale() { isActiveScale = true; }

void ScaleUIObject_SendMsg::onFrame() {
    if (!isActiveScale) return;
    // From 1 to 1.2 at speed 1 the climb takes about 0.2 s, and the whole pulse about 0.4 s.
    const float step = runtime().time().deltaTime * scaleSpeed;
    bool pulseDone = false;
    if (isGrowBig) {
        scaleMove.x += step;
        scaleMove.y += step;
        // x alone decides both turning points; y moves by the same step. Setting the exact peak
        // drops the overshoot of a long frame.
        if (scaleMove.x >= scaleMaXRate) {
            scaleMove.x = scaleMove.y = scaleMaXRate;
            isGrowBig = false;
        }
    } else {
        scaleMove.x -= step;
        scaleMove.y -= step;
        if (scaleMove.x <= scaleOrg.x) {
            // Copied back whole, so that rounding and overshoot do not build up from one pulse to
            // the next.
            scaleMove = scaleOrg;
            isGrowBig = true;
            pulseDone = true;
        }
    }
    // Applied before the pulse ends: the last pulse switches this off, and what the switch-off
    // restores must not be written over.
    apply();
    if (pulseDone) EndScale();
}

void ScaleUIObject_SendMsg::apply() {
    engine::Object* target = objScale.get();
    if (!target) return;
    if (isSizeDelta) {
        // Here scaleMove acts as a factor on the recorded size: 200 by 100 at 1.2 becomes 240 by
        // 120. Working from sizeDeltaOrg keeps the factor from compounding frame after frame.
        sizeDeltalMove = {sizeDeltaOrg.x * scaleMove.x, sizeDeltaOrg.y * scaleMove.y};
        if (auto* rect = target->get<engine::UiRect>()) rect->size = sizeDeltalMove;
    } else {
        target->transform().localScale = scaleMove;
    }
}

// With maxCount 2 the first return makes count 1 and carries on; the second makes it 2 and
// finishes. At -1 the count is left alone, and 0 still plays one pulse because 1 >= 0.
void ScaleUIObject_SendMsg::EndScale() {
    isActiveScale = false;
    if (maxCount == -1) {
        isActiveScale = true;
        return;
    }
    count += 1;
    if (count >= maxCount) {
        EndScale_SendMessage();
        count = 0;
    } else {
        isActiveScale = true;
    }
}

// Without a receiver only the message is skipped; the component is switched off either way.
void ScaleUIObject_SendMsg::EndScale_SendMessage() {
    if (engine::Object* receiver = objSend.get()) {
        const engine::Value args[] = {sendIndex};
        engine::sendMessage(*receiver, "EndScaleUIObject", args);
    }
    setEnabled(false);
}

// Also covers a pulse cut short halfway: whichever of size or scale was being driven goes back to
// its resting value.
void ScaleUIObject_SendMsg::onDisable() {
    isActiveScale = false;
    count = 0;
    isGrowBig = true;
    engine::Object* target = objScale.get();
    if (!target) return;
    if (isSizeDelta) {
        if (auto* rect = target->get<engine::UiRect>()) rect->size = sizeDeltaOrg;
    } else {
        target->transform().localScale = scaleOrg;
    }
}

HANGUL_REGISTER(ScaleUIObject_SendMsg) {
    type.field("objScale", &ScaleUIObject_SendMsg::objScale)
        .field("objSend", &ScaleUIObject_SendMsg::objSend)
        .field("sendIndex", &ScaleUIObject_SendMsg::sendIndex)
        .field("scaleMaXRate", &ScaleUIObject_SendMsg::scaleMaXRate)
        .field("scaleSpeed", &ScaleUIObject_SendMsg::scaleSpeed)
        .field("maxCount", &ScaleUIObject_SendMsg::maxCount)
        .field("isAwakePlay", &ScaleUIObject_SendMsg::isAwakePlay)
        .field("isGrowBig", &ScaleUIObject_SendMsg::isGrowBig)
        .field("isSizeDelta", &ScaleUIObject_SendMsg::isSizeDelta)
        .field("isActiveScale", &ScaleUIObject_SendMsg::isActiveScale)
        .field("scaleOrg", &ScaleUIObject_SendMsg::scaleOrg)
        .field("scaleMove", &ScaleUIObject_SendMsg::scaleMove)
        .field("sizeDeltaOrg", &ScaleUIObject_SendMsg::sizeDeltaOrg)
        .field("sizeDeltalMove", &ScaleUIObject_SendMsg::sizeDeltalMove)
        .field("count", &ScaleUIObject_SendMsg::count)
        .op("ActiveScale", &ScaleUIObject_SendMsg::ActiveScale)
        .op("EndScale", &ScaleUIObject_SendMsg::EndScale)
        .op("EndScale_SendMessage", &ScaleUIObject_SendMsg::EndScale_SendMessage);
}
