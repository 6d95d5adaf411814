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
#include "common/TouchListReader.hpp"

class TouchControl : public engine::Component, public TouchListReader<TouchControl> {
public:
    // Where the last touch is; with no touch, where the last one was.
    static engine::Vec3 GetScreenPoint();
    static bool IsTouchDown();
    static bool IsTouchDrag();
    static bool IsTouchUp();
};
