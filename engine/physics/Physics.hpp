#pragma once
// Ray casts against the colliders of the current runtime.

#include <limits>

#include "engine/math/Ray.hpp"
#include "engine/physics/RaycastHit.hpp"

namespace engine {

class Physics {
public:
    // A ray of unlimited length.
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest hit within maxDistance (inclusive) among the live colliders; on a tie, the collider
    // enabled first. The direction need not be of unit length (distances are in world units all the
    // same); a zero direction or a negative or not-a-number distance hits nothing.
    static bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit);
};

}  // namespace engine
