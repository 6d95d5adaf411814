/*
 * Enters a collider into the runtime's ColliderSet when it is enabled and takes it out when
 * disabled, so ray casts walk live ones only.
 */
#include "engine/physics/Collider.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/physics/ColliderSet.hpp"
#include "engine/reflect/Registration.hpp"

namespace engine {

void Collider::onEnable() {
    runtime().system<ColliderSet>().add(this);
}

void Collider::onDisable() {
    if (auto* set = runtime().findSystem<ColliderSet>()) set->remove(this);
}

}  // namespace engine

using engine::Collider;

HANGUL_REGISTER(Collider) {
    (void)type;
}
