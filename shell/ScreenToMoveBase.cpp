/*
 * Places one object along one axis at a coordinate the subclass picks. Enabling and the first
 * frame both trigger ScreenToMovePos, where subclasses call ReadPosition, then LogPosition, then
 * WritePosition. posObj carries the position between these calls, so the log shows where the
 * object stood before the move.
 */
#include "shell/ScreenToMoveBase.hpp"

#include <fmt/format.h>

#include "engine/app/Application.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/ui/UiRect.hpp"

void ScreenToMoveBase::onEnable() {
    // With no object assigned yet, placement waits for onFirstFrame, which falls back to this
    // component's own object.
    if (moveObject) ScreenToMovePos();
}

void ScreenToMoveBase::onFirstFrame() {
    if (!moveObject) moveObject = object().ref();
    ScreenToMovePos();
}

// On failure posObj keeps its earlier value, so callers must stop there.
bool ScreenToMoveBase::ReadPosition() {
    engine::Object* o = moveObject.get();
    if (!o) return false;
    if (isLocalPositoin_3D) {
        posObj = engine::Vec2(o->transform().localPosition);
        return true;
    }
    auto* rect = o->get<engine::UiRect>();
    if (!rect) {
        engine::log("ScreenToMoveObject :: ScreenToMovePos - " + o->name() + " is not a UI element........");
        return false;
    }
    posObj = engine::Vec2(rect->anchoredPosition);
    return true;
}

// Call only after ReadPosition returned true: the object is used here without a null test, and
// posObj must hold the other axis.
void ScreenToMoveBase::WritePosition(float coordinate) {
    (isVertical ? posObj.y : posObj.x) = coordinate;
    engine::Object* o = moveObject.get();
    if (isLocalPositoin_3D) {
        engine::Vec3& p = o->transform().localPosition;
        (isVertical ? p.y : p.x) = coordinate;
    } else if (auto* rect = o->get<engine::UiRect>()) {
        // posObj has no depth, so z is taken from the rect itself.
        rect->anchoredPosition = engine::Vec3(posObj, rect->anchoredPosition.z);
    }
}

void ScreenToMoveBase::LogPosition(const std::string& rateText) const {
    const auto& app = runtime().app();
    engine::log(fmt::format("ScreenToMoveObject :: ScreenToMovePos - {} position2d=({:.1f}, {:.1f}) screen height={} width={}{}",
                            moveObject ? moveObject->name() : std::string(), posObj.x, posObj.y, app.screenHeight,
                            app.screenWidth, rateText));
}

HANGUL_REGISTER(ScreenToMoveBase) {
    type.field("moveObject", &ScreenToMoveBase::moveObject)
        .field("isVertical", &ScreenToMoveBase::isVertical)
        .field("isLocalPositoin_3D", &ScreenToMoveBase::isLocalPositoin_3D)
        .field("posObj", &ScreenToMoveBase::posObj)
        .op("ScreenToMovePos", &ScreenToMoveBase::ScreenToMovePos);
}
