/*
 * Keeps non-owning collider pointers, each at most once, so a collider must be removed before it
 * is destroyed.
 */
#include "engine/physics/ColliderSet.hpp"

#include <algorithm>

namespace engine {

void ColliderSet::add(Collider* c) {
    if (std::find(colliders_.begin(), colliders_.end(), c) == colliders_.end()) colliders_.push_back(c);
}

void ColliderSet::remove(Collider* c) {
    std::erase(colliders_, c);
}

}  // namespace engine
