#pragma once
// The game's reading of the touch screen: the last touch in the platform's list is "the" touch, and
// a drag or a release only counts for the finger that began it. Used as a static class; it can also
// sit on a scene object (its steps do nothing), which is how scenes and scripts reach its fields.
//
// The fields live for the whole run: a finger remembered in one scene is still remembered in the
// next.

#include "engine/core/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/math/Ray.hpp"

namespace engine {
class Camera;
}

class TouchControl : public engine::Component {
public:
    static engine::Vec3 screenPoint;  // z is always 0
    static int fingerId;
    static engine::Ray ray;
    static float angleValue;  // radians, from the last GetRotFromVectors

    // Where the last touch is; with no touch, where the last one was.
    static engine::Vec3 GetScreenPoint();
    static bool IsTouchDown();
    static bool IsTouchDrag();
    static bool IsTouchUp();

    // A finger began this frame: it becomes the remembered finger (the latest one in the list when
    // several begin together). `ray` is cleared, then aimed through the touch when `camera` is given;
    // without a camera the finger and point are still taken.
    static bool GetTouch(engine::Camera* camera, engine::Ray& ray);
    // The remembered finger moved or held still this frame.
    static bool GetDrag(engine::Camera* camera, engine::Ray& ray);
    // The remembered finger was lifted this frame.
    static bool GetTouchRelease(engine::Camera* camera, engine::Ray& ray);
    // The platform took some touch away this frame (any finger).
    static bool GetTouchCanceled();

    // The turn about z that points "up" along the move from posStart to posEnd.
    static engine::Quat GetRotFromVectors(engine::Vec2 posStart, engine::Vec2 posEnd);

    static void ResetStaticFields();
};
