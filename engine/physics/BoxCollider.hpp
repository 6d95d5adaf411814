#pragma once
// A box around `center` with the full `size` along each local axis. It has no texture coordinates:
// a hit reads (0, 0). A ray that starts inside the box does not hit it.

#include "engine/math/Math.hpp"
#include "engine/physics/Collider.hpp"

namespace engine {

class BoxCollider : public Collider {
public:
    Vec3 center{0, 0, 0};
    Vec3 size{1, 1, 1};

    bool raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
};

}  // namespace engine
