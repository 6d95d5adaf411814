/*
 * Moves a target along one axis, one leg at a time. onEnable records the start and counts the
 * recoil legs, MoveObject aims at posArrival, onFrame steps until the goal is reached, and
 * EndMoveObject either aims the next leg or passes to EndFixObject. posMove is the current
 * position, posNow the goal of the leg, and isMove tells onFrame whether there is work.
 */
#include "shell/AppearUIObject.hpp"

#include <algorithm>
#include <limits>

#include "engine/core/Object.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiRect.hpp"

void AppearUIObject::onCreate() {
    if (!targetObject) targetObject = object().ref();
    // EndFixObject overwrites the flag, so the scene's value is kept for onDisable to restore.
    isAbleToTouch_Original = isAbleToTouch;
}

void AppearUIObject::onEnable() {
    isMove = false;
    engine::UiRect* rect = targetObject.component<engine::UiRect>();
    const engine::Vec3 start = rect ? rect->anchoredPosition : engine::Vec3(0);
    posOriginal = posMove = posNow = start;
    // Two legs a recoil, counted wide: a scene may ask for any int, and the legs left must not wrap.
    count = static_cast<int>(std::clamp<long long>(2LL * shakeCount, 0, std::numeric_limits<int>::max() - 1));
    const float extent = rect ? (axis() == 0 ? rect->width() : rect->height()) : 0;
    // The recoil is a share of the target's size along the axis: 200 wide at a rate of 0.2 gives
    // 40.
    shakeValue = extent * shakeGapRate;
    if (isActiveAwake) MoveObject();
}

void AppearUIObject::setTouchable(bool touchable) {
    if (auto* image = targetObject.component<engine::UiImage>()) image->raycastTarget = touchable;
}

void AppearUIObject::placeTarget(const engine::Vec3& anchored) {
    if (auto* rect = targetObject.component<engine::UiRect>()) rect->anchoredPosition = anchored;
}

void AppearUIObject::MoveObject() {
    setTouchable(isAbleToTouch);
    posNow = posArrival;
    gapNow = gapMove;
    isMove = true;
    if (auto* snd = sndAppear.get()) snd->PlayOneShot();
}

void AppearUIObject::onFrame() {
    if (!isMove) return;
    const int a = axis();
    posMove[a] += gapNow;
    // The sign of the step decides which side counts as arrived. A step pointing away from the
    // goal arrives at once, and the target jumps there.
    const bool arrived = gapNow >= 0 ? posMove[a] >= posNow[a] : posMove[a] <= posNow[a];
    if (arrived) {
        // A step longer than what is left never overshoots.
        posMove[a] = posNow[a];
        // Cleared before EndMoveObject, which sets it again for a recoil leg; the other order
        // would stop the recoil.
        isMove = false;
    }
    placeTarget(posMove);
    if (arrived) EndMoveObject();
}

void AppearUIObject::EndMoveObject() {
    if (count <= 0) {
        EndFixObject();
        return;
    }
    const int a = axis();
    // count starts even, so even legs move back from the arrival point and odd ones return to it.
    // With arrival 100, gapMove 2 and shakeValue 40, count 2 heads for 60 in steps of -2, count 1
    // returns to 100, and count 0 ends the move.
    const bool odd = count % 2 == 1;
    if (gapMove >= 0) {
        gapNow = odd ? gapMove : -gapMove;
        posNow[a] += odd ? shakeValue : -shakeValue;
    } else {
        gapNow = odd ? gapMove : -gapMove;
        posNow[a] += odd ? -shakeValue : shakeValue;
    }
    count -= 1;
    isMove = true;
}

void AppearUIObject::EndFixObject() {
    isAbleToTouch = true;
    setTouchable(true);
}

void AppearUIObject::onDisable() {
    isMove = false;
    // The next onEnable reads its start from the target, so without this it would begin where the
    // last slide stopped.
    placeTarget(posOriginal);
    isAbleToTouch = isAbleToTouch_Original;
}

HANGUL_REGISTER(AppearUIObject) {
    type.field("targetObject", &AppearUIObject::targetObject)
        .field("axisType", &AppearUIObject::axisType)
        .field("posArrival", &AppearUIObject::posArrival)
        .field("gapMove", &AppearUIObject::gapMove)
        .field("shakeGapRate", &AppearUIObject::shakeGapRate)
        .field("shakeCount", &AppearUIObject::shakeCount)
        .field("isAbleToTouch", &AppearUIObject::isAbleToTouch)
        .field("isActiveAwake", &AppearUIObject::isActiveAwake)
        .field("sndAppear", &AppearUIObject::sndAppear)
        .field("posOriginal", &AppearUIObject::posOriginal)
        .field("posMove", &AppearUIObject::posMove)
        .field("posNow", &AppearUIObject::posNow)
        .field("gapNow", &AppearUIObject::gapNow)
        .field("shakeValue", &AppearUIObject::shakeValue)
        .field("count", &AppearUIObject::count)
        .field("isAbleToTouch_Original", &AppearUIObject::isAbleToTouch_Original)
        .field("isMove", &AppearUIObject::isMove)
        .op("MoveObject", &AppearUIObject::MoveObject)
        .op("EndMoveObject", &AppearUIObject::EndMoveObject)
        .op("EndFixObject", &AppearUIObject::EndFixObject);
}
