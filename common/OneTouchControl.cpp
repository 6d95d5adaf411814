#include "common/OneTouchControl.hpp"

#include <cmath>
#include <vector>

#include "engine/core/Runtime.hpp"
#include "engine/input/Input.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/render/Camera.hpp"

engine::Vec3 OneTouchControl::screenPoint{0, 0, 0};
int OneTouchControl::fingerId = 0;
engine::Ray OneTouchControl::ray;
float OneTouchControl::angleValue = 0;

namespace {

using engine::TouchPhase;

engine::Input& input() { return engine::Runtime::current().input(); }

const std::vector<engine::Touch>& touches() { return input().touches(); }

// Every qualifying touch takes the finger, the point and the ray in turn, so the latest one in the
// list is what stays remembered.
template <typename Qualifies>
bool takeTouches(engine::Camera* camera, engine::Ray& ray, Qualifies qualifies) {
    ray = {};
    bool found = false;
    for (const engine::Touch& t : touches()) {
        if (!qualifies(t)) continue;
        const engine::Vec3 point(t.position, 0);
        OneTouchControl::fingerId = t.fingerId;
        if (camera) ray = camera->screenPointToRay(point);
        OneTouchControl::screenPoint = point;
        found = true;
    }
    return found;
}

}  // namespace

engine::Vec3 OneTouchControl::GetScreenPoint() { return engine::Vec3(input().pointerPosition(), 0); }

bool OneTouchControl::IsTouchDown() { return input().pointerPressedThisFrame(); }

bool OneTouchControl::IsTouchDrag() { return input().pointerHeld(); }

bool OneTouchControl::IsTouchUp() { return input().pointerReleasedThisFrame(); }

bool OneTouchControl::GetTouch(engine::Camera* camera, engine::Ray& ray) {
    return takeTouches(camera, ray, [](const engine::Touch& t) { return t.phase == TouchPhase::Began; });
}

bool OneTouchControl::GetDrag(engine::Camera* camera, engine::Ray& ray) {
    return takeTouches(camera, ray, [](const engine::Touch& t) {
        return (t.phase == TouchPhase::Moved || t.phase == TouchPhase::Stationary) && t.fingerId == fingerId;
    });
}

bool OneTouchControl::GetTouchRelease(engine::Camera* camera, engine::Ray& ray) {
    return takeTouches(camera, ray,
                       [](const engine::Touch& t) { return t.phase == TouchPhase::Ended && t.fingerId == fingerId; });
}

bool OneTouchControl::GetTouchCanceled() {
    for (const engine::Touch& t : touches())
        if (t.phase == TouchPhase::Canceled) return true;
    return false;
}

engine::Quat OneTouchControl::GetRotFromVectors(engine::Vec2 posStart, engine::Vec2 posEnd) {
    angleValue = std::atan2(posEnd.x - posStart.x, posEnd.y - posStart.y);
    const float degrees = angleValue == 0 ? -0.1f : angleValue * -57.29578f;
    return engine::quatFromEuler({0, 0, degrees});
}

void OneTouchControl::ResetStaticFields() {
    screenPoint = {0, 0, 0};
    fingerId = 0;
    ray = {};
    angleValue = 0;
}

HANGUL_REGISTER(OneTouchControl) {
    using T = OneTouchControl;
    type.field("screenPoint", &T::screenPoint)
        .field("fingerId", &T::fingerId)
        .field("angleValue", &T::angleValue)
        .op("GetScreenPoint", &T::GetScreenPoint)
        .op("IsTouchDown", &T::IsTouchDown)
        .op("IsTouchDrag", &T::IsTouchDrag)
        .op("IsTouchUp", &T::IsTouchUp)
        .op("GetTouchCanceled", &T::GetTouchCanceled);
}
