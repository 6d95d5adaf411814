/*
 * Ties 2D colliders and the gravity setting to the runtime's Physics2DWorld through the enable and
 * disable calls, and registers their fields by name.
 */
#include "engine/physics/Collider2D.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/physics/Physics2DWorld.hpp"
#include "engine/reflect/Registration.hpp"

namespace engine {

void Collider2D::onEnable() { runtime().system<Physics2DWorld>().addCollider(*this); }

void Collider2D::onDisable() {
    if (auto* w = runtime().findSystem<Physics2DWorld>()) w->removeCollider(*this);
}

// Gravity is handed over only here, so a later change of the field reaches the world at the next
// enable.
void Physics2DSettings::onEnable() { runtime().system<Physics2DWorld>().setGravity(gravity); }

}  // namespace engine

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::Collider2D;
using engine::Physics2DSettings;

HANGUL_REGISTER(Collider2D) {
    type.field("offset", &Collider2D::offset)
        .field("friction", &Collider2D::friction)
        .field("bounciness", &Collider2D::bounciness)
        .field("isTrigger", &Collider2D::isTrigger);
}

// Radius and size are in scene units. Physics2DWorld reads them when it builds the shape.
HANGUL_REGISTER(CircleCollider2D) {
    type.base<Collider2D>().field("radius", &CircleCollider2D::radius);
}

HANGUL_REGISTER(BoxCollider2D) {
    type.base<Collider2D>().field("size", &BoxCollider2D::size);
}

HANGUL_REGISTER(Physics2DSettings) {
    type.field("gravity", &Physics2DSettings::gravity);
}
