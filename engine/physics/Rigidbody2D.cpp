/*
 * Passes a 2D body's velocity, forces and refreshes on to the Physics2DWorld, which is told of the
 * body on enable and on disable. The world pointer is kept from enable onwards and looked up
 * before that; calls check it for null, so without a world forces are dropped and velocity falls
 * back to storedVelocity.
 */
#include "engine/physics/Rigidbody2D.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/physics/Physics2DWorld.hpp"
#include "engine/reflect/Registration.hpp"

namespace engine {

Physics2DWorld* Rigidbody2D::world() const { return world_ ? world_ : runtime().findSystem<Physics2DWorld>(); }

void Rigidbody2D::onEnable() {
    world_ = &runtime().system<Physics2DWorld>();
    world_->addBody(*this);
}

void Rigidbody2D::onDisable() {
    if (auto* w = world()) w->removeBody(*this);
}

Vec2 Rigidbody2D::velocity() const {
    auto* w = world();
    return w ? w->velocity(*this) : storedVelocity;
}

void Rigidbody2D::setVelocity(Vec2 v) {
    // Stored even when a world is found, so velocity() has a value to return when there is none.
    storedVelocity = v;
    if (auto* w = world()) w->setVelocity(*this, v);
}

void Rigidbody2D::AddForce(Vec2 force) {
    if (auto* w = world()) w->addForce(*this, force, false);
}

void Rigidbody2D::AddRelativeForce(Vec2 force) {
    if (auto* w = world()) w->addForce(*this, force, true);
}

void Rigidbody2D::Refresh() {
    if (auto* w = world()) w->refresh(*this);
}

}  // namespace engine

using engine::Rigidbody2D;

HANGUL_REGISTER(Rigidbody2D) {
    type.field("mass", &Rigidbody2D::mass)
        .field("linearDrag", &Rigidbody2D::linearDrag)
        .field("angularDrag", &Rigidbody2D::angularDrag)
        .field("gravityScale", &Rigidbody2D::gravityScale)
        .field("freezeRotation", &Rigidbody2D::freezeRotation)
        .field("isKinematic", &Rigidbody2D::isKinematic)
        .field("velocity", &Rigidbody2D::storedVelocity);
}
