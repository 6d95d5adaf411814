/*
 * Runs the nudge as a small state machine stepped once a frame. onEnable and MoveObject take the
 * resting place, travel limit and count, then begin puts the target there and starts the motion.
 * onFrame moves posMove out to the limit and back, and placeTarget writes it to the target.
 * posOriginal is what everything returns to, so it must be read while the target is at rest.
 */
#include "common/DirectionMovingObject.hpp"

#include "engine/core/Object.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/ui/UiRect.hpp"

void DirectionMovingObject::onCreate() {
    if (!targetObject) targetObject = object().ref();
}

void DirectionMovingObject::onEnable() {
    // Cleared first so that takeStartingPoint reads the target's present position instead of
    // keeping the old one.
    isMove = false;
    takeStartingPoint();
    if (isActiveAwake) begin();
}

// Reads the same property placeTarget writes: the anchored position for a UI rect, the local
// position otherwise. With the target gone it hands back posOriginal, which leaves the stored
// place unchanged.
engine::Vec3 DirectionMovingObject::targetPosition() const {
    engine::Object* target = targetObject.get();
    if (!target) return posOriginal;
    if (auto* rect = target->get<engine::UiRect>()) return rect->anchoredPosition;
    return target->transform().localPosition;
}

void DirectionMovingObject::placeTarget(const engine::Vec3& position) {
    engine::Object* target = targetObject.get();
    if (!target) return;
    if (auto* rect = target->get<engine::UiRect>())
        rect->anchoredPosition = position;
    else
        target->transform().localPosition = position;
}

void DirectionMovingObject::takeStartingPoint() {
    // Mid-nudge the target stands off its place; the place taken before is the one to come back to.
    if (!isMove) posOriginal = targetPosition();
    posMove = posOriginal;
    count = moveCount;
    // Without a UI rect the extent is 0, so the limit is 0 too and every step is clamped back to
    // the resting place: the count runs down with no visible movement.
    engine::UiRect* rect = targetObject.component<engine::UiRect>();
    const float extent = rect ? (axis() == 0 ? rect->width() : rect->height()) : 0;
    gapMove_LimitValue = extent * gapMove_LimitRate;
}

void DirectionMovingObject::begin() {
    placeTarget(posMove);
    gapNow = gapMove;
    isMoveOriginal = false;
    // With no nudges asked for, one step out would be left standing off its place.
    isMove = count != 0;
}

void DirectionMovingObject::MoveObject() {
    takeStartingPoint();
    begin();
}

// With a width of 100, a rate of 0.1 and a gap of 2, the limit is 10: five frames out, five back,
// then count drops by one. A negative gapMove goes the other way first, which is why both
// comparisons depend on the sign of the step.
void DirectionMovingObject::onFrame() {
    if (!isMove) return;
    const int a = axis();
    posMove[a] += gapNow;
    const bool positive = gapNow >= 0;
    if (!isMoveOriginal) {
        const float edge = posOriginal[a] + (positive ? gapMove_LimitValue : -gapMove_LimitValue);
        if (positive ? posMove[a] >= edge : posMove[a] <= edge) {
            // Clamping to the edge stops a step that does not divide the limit evenly from
            // overshooting.
            posMove[a] = edge;
            gapNow = -gapNow;
            isMoveOriginal = true;
        }
    } else if (positive ? posMove[a] >= posOriginal[a] : posMove[a] <= posOriginal[a]) {
        posMove[a] = posOriginal[a];
        gapNow = -gapNow;
        isMoveOriginal = false;
        // A negative count is left alone and never reaches 0, so the nudging goes on until the
        // component is disabled.
        if (count > 0) count -= 1;
    }
    placeTarget(posMove);
    if (count == 0) isMove = false;
}

void DirectionMovingObject::onDisable() {
    isMove = false;
    isMoveOriginal = false;
    // Undoes a half-finished nudge, since the next onEnable takes whatever position it finds as
    // the resting place.
    placeTarget(posOriginal);
}

HANGUL_REGISTER(DirectionMovingObject) {
    type.field("targetObject", &DirectionMovingObject::targetObject)
        .field("axisType", &DirectionMovingObject::axisType)
        .field("gapMove", &DirectionMovingObject::gapMove)
        .field("gapMove_LimitRate", &DirectionMovingObject::gapMove_LimitRate)
        .field("moveCount", &DirectionMovingObject::moveCount)
        .field("isActiveAwake", &DirectionMovingObject::isActiveAwake)
        .field("posOriginal", &DirectionMovingObject::posOriginal)
        .field("posMove", &DirectionMovingObject::posMove)
        .field("gapNow", &DirectionMovingObject::gapNow)
        .field("gapMove_LimitValue", &DirectionMovingObject::gapMove_LimitValue)
        .field("count", &DirectionMovingObject::count)
        .field("isMove", &DirectionMovingObject::isMove)
        .field("isMoveOriginal", &DirectionMovingObject::isMoveOriginal)
        .op("MoveObject", &DirectionMovingObject::MoveObject);
}
