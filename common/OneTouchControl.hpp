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
#include "common/TouchListReader.hpp"

class OneTouchControl : public engine::Component, public TouchListReader<OneTouchControl> {
public:
    static engine::Vec3 GetScreenPoint();  // the pointer's position
    static bool IsTouchDown();  // pressed this frame
    static bool IsTouchDrag();  // held
    static bool IsTouchUp();    // released this frame
};
