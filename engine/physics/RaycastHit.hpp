#pragma once

#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Math.hpp"

namespace engine {

class Collider;

// Where a ray met a collider.
struct RaycastHit {
    Ref<Object> object;
    Ref<Collider> collider;
    Vec3 point{0, 0, 0};      // world space
    float distance = 0;       // from the ray's origin, world units
    Vec2 textureCoord{0, 0};  // (0, 0) for colliders without texture coordinates
};

}  // namespace engine
