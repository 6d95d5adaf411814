/*
 * Reads the pointer from the last entry of the runtime's touch list, sorting its phase into down,
 * drag or up. With no touch, all three answer false.
 */
#include "common/TouchControl.hpp"

#include <vector>

#include "engine/core/Runtime.hpp"
#include "engine/input/Input.hpp"
#include "engine/reflect/Registration.hpp"

namespace {

using engine::TouchPhase;

const engine::Touch* lastTouch() {
    const std::vector<engine::Touch>& list = engine::Runtime::current().input().touches();
    return list.empty() ? nullptr : &list.back();
}

}  // namespace

engine::Vec3 TouchControl::GetScreenPoint() {
    // The position is kept in screenPoint, so once the list is empty callers still get the last
    // one read here.
    if (const engine::Touch* t = lastTouch()) screenPoint = engine::Vec3(t->position, 0);
    return screenPoint;
}

bool TouchControl::IsTouchDown() {
    const engine::Touch* t = lastTouch();
    return t && t->phase == TouchPhase::Began;
}

bool TouchControl::IsTouchDrag() {
    const engine::Touch* t = lastTouch();
    return t && (t->phase == TouchPhase::Moved || t->phase == TouchPhase::Stationary);
}

bool TouchControl::IsTouchUp() {
    const engine::Touch* t = lastTouch();
    return t && t->phase == TouchPhase::Ended;
}

HANGUL_REGISTER(TouchControl) { TouchControl::RegisterReading(type); }
