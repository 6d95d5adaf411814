#include "common/TouchControl.hpp"

#include <cmath>
#include <vector>

#include "engine/core/Runtime.hpp"
#include "engine/input/Input.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/render/Camera.hpp"

engine::Vec3 TouchControl::screenPoint{0, 0, 0};
int TouchControl::fingerId = 0;
engine::Ray TouchControl::ray;
float TouchControl::angleValue = 0;

namespace {

using engine::TouchPhase;

const std::vector<engine::Touch>& touches() { return engine::Runtime::current().input().touches(); }

const engine::Touch* lastTouch() {
    const auto& list = touches();
    return list.empty() ? nullptr : &list.back();
}

// Every qualifying touch takes the finger, the point and the ray in turn, so the latest one in the
// list is what stays remembered.
template <typename Qualifies>
bool takeTouches(engine::Camera* camera, engine::Ray& ray, Qualifies qualifies) {
    ray = {};
    bool found = false;
    for (const engine::Touch& t : touches()) {
        if (!qualifies(t)) continue;
        const engine::Vec3 point(t.position, 0);
        TouchControl::fingerId = t.fingerId;
        if (camera) ray = camera->screenPointToRay(point);
        TouchControl::screenPoint = point;
        found = true;
    }
    return found;
}

}  // namespace

engine::Vec3 TouchControl::GetScreenPoint() {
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

bool TouchControl::GetTouch(engine::Camera* camera, engine::Ray& ray) {
    return takeTouches(camera, ray, [](const engine::Touch& t) { return t.phase == TouchPhase::Began; });
}

bool TouchControl::GetDrag(engine::Camera* camera, engine::Ray& ray) {
    return takeTouches(camera, ray, [](const engine::Touch& t) {
        return (t.phase == TouchPhase::Moved || t.phase == TouchPhase::Stationary) && t.fingerId == fingerId;
    });
}

bool TouchControl::GetTouchRelease(engine::Camera* camera, engine::Ray& ray) {
    return takeTouches(camera, ray,
                       [](const engine::Touch& t) { return t.phase == TouchPhase::Ended && t.fingerId == fingerId; });
}

bool TouchControl::GetTouchCanceled() {
    for (const engine::Touch& t : touches())
        if (t.phase == TouchPhase::Canceled) return true;
    return false;
}

engine::Quat TouchControl::GetRotFromVectors(engine::Vec2 posStart, engine::Vec2 posEnd) {
    angleValue = std::atan2(posEnd.x - posStart.x, posEnd.y - posStart.y);
    const float degrees = angleValue == 0 ? -0.1f : angleValue * -57.29578f;
    return engine::quatFromEuler({0, 0, degrees});
}

void TouchControl::ResetStaticFields() {
    screenPoint = {0, 0, 0};
    fingerId = 0;
    ray = {};
    angleValue = 0;
}

HANGUL_REGISTER(TouchControl) {
    using T = TouchControl;
    type.field("screenPoint", &T::screenPoint)
        .field("fingerId", &T::fingerId)
        .field("angleValue", &T::angleValue)
        .op("GetScreenPoint", &T::GetScreenPoint)
        .op("IsTouchDown", &T::IsTouchDown)
        .op("IsTouchDrag", &T::IsTouchDrag)
        .op("IsTouchUp", &T::IsTouchUp)
        .op("GetTouchCanceled", &T::GetTouchCanceled);
}
