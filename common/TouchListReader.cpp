/*
 * Scans this frame's touches and writes the result into the fields its callers pass in, keeping no
 * state of its own. It also turns a move on the screen into a rotation.
 */
#include "common/TouchListReader.hpp"

#include <cmath>

#include "engine/core/Runtime.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"

namespace touchlist {

using engine::TouchPhase;

bool take(Want want, engine::Camera* camera, engine::Ray& ray, int& fingerId, engine::Vec3& screenPoint) {
    ray = {};
    bool found = false;
    for (const engine::Touch& t : engine::Runtime::current().input().touches()) {
        const bool phase = want == Want::Began  ? t.phase == TouchPhase::Began
                           : want == Want::Held ? t.phase == TouchPhase::Moved || t.phase == TouchPhase::Stationary
                                                : t.phase == TouchPhase::Ended;
        // A held or ended touch must match the finger already remembered; with no match, finger
        // and point stay as they were, though the ray is already cleared.
        if (!phase || (want != Want::Began && t.fingerId != fingerId)) continue;
        const engine::Vec3 point(t.position, 0);
        fingerId = t.fingerId;
        if (camera) ray = camera->screenPointToRay(point);
        screenPoint = point;
        found = true;
    }
    return found;
}

bool anyCanceled() {
    for (const engine::Touch& t : engine::Runtime::current().input().touches())
        if (t.phase == TouchPhase::Canceled) return true;
    return false;
}

engine::Quat rotationFromVectors(engine::Vec2 posStart, engine::Vec2 posEnd, float& angleValue) {
    // x first: a straight upward move gives 0, which is turned into a hair off 0.
    angleValue = std::atan2(posEnd.x - posStart.x, posEnd.y - posStart.y);
    // Rightwards, from (0, 0) to (10, 0), gives pi/2 and so -90 degrees. No move at all also gives
    // 0 and so -0.1 degrees, while angleValue stays 0.
    const float degrees = angleValue == 0 ? -0.1f : angleValue * -57.29578f;
    return engine::quatFromEuler({0, 0, degrees});
}

}  // namespace touchlist
