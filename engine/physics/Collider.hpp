#pragma once
// A shape rays can hit, in its object's local space: the object's position, rotation and scale
// (and its parents') apply. Only colliders that are enabled on active objects are hit.

#include "engine/core/Component.hpp"
#include "engine/math/Ray.hpp"
#include "engine/physics/RaycastHit.hpp"

namespace engine {

class Collider : public Component {
public:
    void onEnable() override;
    void onDisable() override;

    // The nearest hit of `ray` (a unit direction) within maxDistance, if any.
    virtual bool raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;
};

}  // namespace engine
