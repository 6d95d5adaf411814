/*
 * Asks the live colliders in turn and shrinks the distance limit to the best hit so far, so later
 * ones need only report something nearer.
 */
#include "engine/physics/Physics.hpp"

#include <cmath>

#include "engine/core/Runtime.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/ColliderSet.hpp"

namespace engine {

bool Physics::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) {
    Runtime* rt = Runtime::currentOrNull();
    const ColliderSet* set = rt ? rt->findSystem<ColliderSet>() : nullptr;
    const float length = glm::length(ray.direction);
    if (!set || !(length > 0) || !std::isfinite(length) || !(maxDistance >= 0)) return false;
    const Ray unit{ray.origin, ray.direction / length};
    bool found = false;
    float limit = maxDistance;
    RaycastHit h;
    for (const Collider* c : set->colliders()) {
        if (!c->raycast(unit, limit, h)) continue;
        // The limit is inclusive, so a later collider can still report an equal distance; the
        // strict comparison keeps the earlier one.
        if (found && !(h.distance < hit.distance)) continue;
        hit = h;
        limit = h.distance;
        found = true;
    }
    return found;
}

}  // namespace engine
