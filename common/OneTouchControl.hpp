#pragma once
// The single-pointer reading of input, for activities played with one finger or a mouse: the simple
// tests follow the primary pointer, while GetTouch / GetDrag / GetTouchRelease read the touch list as
// TouchControl does, on this class's own fields (the two never share a remembered finger). Used as a
// static class; it can also sit on a scene object (its steps do nothing).
//
// The fields live for the whole run, across scenes.

#include "engine/core/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/math/Ray.hpp"

namespace engine {
class Camera;
}

class OneTouchControl : public engine::Component {
public:
    static engine::Vec3 screenPoint;  // z is always 0
    static int fingerId;
    static engine::Ray ray;
    static float angleValue;  // radians, from the last GetRotFromVectors

    static engine::Vec3 GetScreenPoint();
    static bool IsTouchDown();  // pressed this frame
    static bool IsTouchDrag();  // held
    static bool IsTouchUp();    // released this frame

    // As TouchControl's: `ray` is cleared, then aimed through the touch only when `camera` is given.
    static bool GetTouch(engine::Camera* camera, engine::Ray& ray);
    static bool GetDrag(engine::Camera* camera, engine::Ray& ray);
    static bool GetTouchRelease(engine::Camera* camera, engine::Ray& ray);
    static bool GetTouchCanceled();

    static engine::Quat GetRotFromVectors(engine::Vec2 posStart, engine::Vec2 posEnd);

    static void ResetStaticFields();
};
