#pragma once
// The touch-list reading that TouchControl and OneTouchControl both offer, each on its own fields:
// the class template gives every user (`Owner`) a separate remembered finger, point, ray and angle,
// so the two adapters never share state while sharing every line of the logic.

#include "engine/math/Math.hpp"
#include "engine/math/Ray.hpp"

namespace engine {
class Camera;
}

namespace touchlist {
enum class Want { Began, Held, Ended };
// Every touch of this frame that is in the wanted phase (and, but for Began, is `fingerId`'s) takes
// the finger, the point and the ray in turn, so the latest one in the list stays remembered. `ray`
// is cleared first and aimed only when a camera is given.
bool take(Want want, engine::Camera* camera, engine::Ray& ray, int& fingerId, engine::Vec3& screenPoint);
bool anyCanceled();
engine::Quat rotationFromVectors(engine::Vec2 posStart, engine::Vec2 posEnd, float& angleValue);
}  // namespace touchlist

template <typename Owner>
class TouchListReader {
public:
    static inline engine::Vec3 screenPoint{0, 0, 0};  // z is always 0
    static inline int fingerId = 0;
    static inline engine::Ray ray;  // not written by any operation
    static inline float angleValue = 0;  // radians, from the last GetRotFromVectors

    // A finger began this frame: it becomes the remembered finger (the latest one in the list when
    // several begin together). Without a camera the finger and point are still taken.
    static bool GetTouch(engine::Camera* camera, engine::Ray& out) {
        return touchlist::take(touchlist::Want::Began, camera, out, fingerId, screenPoint);
    }
    // The remembered finger moved or held still this frame.
    static bool GetDrag(engine::Camera* camera, engine::Ray& out) {
        return touchlist::take(touchlist::Want::Held, camera, out, fingerId, screenPoint);
    }
    // The remembered finger was lifted this frame.
    static bool GetTouchRelease(engine::Camera* camera, engine::Ray& out) {
        return touchlist::take(touchlist::Want::Ended, camera, out, fingerId, screenPoint);
    }
    // The platform took some touch away this frame (any finger).
    static bool GetTouchCanceled() { return touchlist::anyCanceled(); }
    // The turn about z that points "up" along the move from posStart to posEnd.
    static engine::Quat GetRotFromVectors(engine::Vec2 posStart, engine::Vec2 posEnd) {
        return touchlist::rotationFromVectors(posStart, posEnd, angleValue);
    }
    // What both adapters show to scenes and scripts, under the same names: called from the owner's
    // registration, where the owner is complete.
    template <typename Builder>
    static void RegisterReading(Builder& type) {
        type.field("screenPoint", &Owner::screenPoint)
            .field("fingerId", &Owner::fingerId)
            .field("angleValue", &Owner::angleValue)
            .op("GetScreenPoint", &Owner::GetScreenPoint)
            .op("IsTouchDown", &Owner::IsTouchDown)
            .op("IsTouchDrag", &Owner::IsTouchDrag)
            .op("IsTouchUp", &Owner::IsTouchUp)
            .op("GetTouchCanceled", &Owner::GetTouchCanceled);
    }
    static void ResetStaticFields() {
        screenPoint = {0, 0, 0};
        fingerId = 0;
        ray = {};
        angleValue = 0;
    }
};
