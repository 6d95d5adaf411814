#pragma once
// 2D collider shapes, in scene units around the object's place plus `offset` (the object's own scale
// is not applied: a pulsing tile keeps its size to the solver). On an object with a Rigidbody2D the
// shape moves with the body; without one it is a fixed wall. Switching the collider off takes it out
// of the world at once: nothing touches it and it touches nothing.

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/math/Math.hpp"

namespace engine {

class Object;

class Collider2D : public Component {
public:
    Vec2 offset{0, 0};
    float friction = 0.4f;
    float bounciness = 0;  // restitution, 0 none .. 1 full
    // A trigger pushes nothing and is pushed by nothing: it only hears others entering and leaving it
    // (and they hear it). Box2D reports overlaps only where one of the two has a dynamic body, so a
    // zone that is a fixed trigger wants its visitors to carry a (gravity-free) Rigidbody2D.
    bool isTrigger = false;

    void onEnable() override;
    void onDisable() override;
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 50;
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{100, 100};
};

// What a component hears when its object's collider starts touching another.
struct Collision2D {
    Ref<Object> other;      // the object whose collider was touched
    std::string otherTag;   // its tag at that moment
};

class Collision2DHandler {
public:
    virtual ~Collision2DHandler() = default;
    virtual void onCollisionEnter2D(const Collision2D& collision) = 0;
};

// What a component hears when a trigger and another collider start or stop overlapping (either one
// may be the trigger). A collider switched off leaves without an exit: the one switched off is told
// nothing, and neither is the one it overlapped.
class Trigger2DHandler {
public:
    virtual ~Trigger2DHandler() = default;
    virtual void onTriggerEnter2D(const Collision2D& other) = 0;
    virtual void onTriggerExit2D(const Collision2D& other) = 0;
};

// The scene's gravity (metres per second²), given to the 2D world when the scene starts.
class Physics2DSettings : public Component {
public:
    Vec2 gravity{0, -9.81f};
    void onEnable() override;
};

}  // namespace engine
