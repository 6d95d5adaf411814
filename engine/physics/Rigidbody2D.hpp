#pragma once
// A 2D rigid body (see Physics2DWorld for units and where the body is). Dynamic bodies feel forces,
// gravity and collisions; kinematic ones move only by their velocity and push dynamic ones aside.

#include "engine/core/Component.hpp"
#include "engine/math/Math.hpp"

namespace engine {

class Physics2DWorld;

class Rigidbody2D : public Component {
public:
    float mass = 1;             // kilograms
    float linearDrag = 0;       // velocity lost per second, as a fraction per unit (Box2D damping)
    float angularDrag = 0.05f;
    float gravityScale = 1;     // times the scene's gravity
    bool freezeRotation = false;
    bool isKinematic = false;

    void onEnable() override;
    void onDisable() override;

    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    void AddForce(Vec2 force);
    // The force turned with the body: (1, 0) pushes along the body's own x axis.
    void AddRelativeForce(Vec2 force);
    // Applies changed mass, drag, gravity scale or rotation lock to a body already in the world.
    void Refresh();

    // Kept while the body is out of the world (its object switched off).
    Vec2 storedVelocity{0, 0};

private:
    // The runtime's world, once this body has been in it (it lasts as long as the runtime): a game
    // pushes its bodies every step, and finding the world by its type each time cost more than the push.
    Physics2DWorld* world() const;
    Physics2DWorld* world_ = nullptr;
};

}  // namespace engine
