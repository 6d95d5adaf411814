#pragma once
// The 2D physics of one runtime: rigid bodies, circle and box colliders and collision entry, stepped
// in the fixed step after on-fixed-step (engine/core/Lifecycle.hpp). Box2D does the work; nothing of
// it shows outside engine/physics.
//
// Where a body is: the 2D world is the plane of each body's parent. A UI object is placed by its
// UiRect's anchored position, any other object by its local position (x, y), and the z rotation is
// the body's angle. Bodies that should meet share a parent (a scene's play panel), so the same scene
// drifts the same on every screen shape: canvas units never depend on the screen.
//
// Scale: kUnitsPerMetre scene units are one metre to the solver (100, as a sprite's 100 pixels make
// one world unit), so a 120-unit tile is a 1.2 m disc, well inside the sizes Box2D is tuned for.
// Positions, sizes and velocities are given in scene units; forces in newtons of scene units
// (mass × scene units per second²); gravity in metres per second², as physics settings usually are.
//
// An object moved by anything but the solver (a drag, a tween, a script) takes its body along at the
// next step. A body whose object is switched off leaves the world and keeps its velocity for when it
// comes back.

#include <memory>

#include "engine/core/FrameSystem.hpp"
#include "engine/core/Lifecycle.hpp"
#include "engine/math/Math.hpp"

namespace engine {

class Collider2D;
class Object;
class Rigidbody2D;

class Physics2DWorld final : public FrameSystem {
public:
    static constexpr FrameStage kStage = FrameStage::FixedStep;
    static constexpr float kUnitsPerMetre = 100;

    explicit Physics2DWorld(Runtime& runtime);
    ~Physics2DWorld() override;

    void step(Runtime& runtime) override;
    void sceneUnloading(Runtime& runtime) override;

    // Metres per second²; (0, -9.81) until a scene's Physics2DSettings says otherwise.
    void setGravity(Vec2 gravity);
    Vec2 gravity() const;

    void addBody(Rigidbody2D& body);
    void removeBody(Rigidbody2D& body);
    void addCollider(Collider2D& collider);
    void removeCollider(Collider2D& collider);

    // Scene units per second. A body not in the world reads and keeps the value on the component.
    Vec2 velocity(const Rigidbody2D& body) const;
    void setVelocity(Rigidbody2D& body, Vec2 velocity);
    // A force for the next step, in world axes or in the body's own (turned with it).
    void addForce(Rigidbody2D& body, Vec2 force, bool bodyFrame);
    // The body's settings (mass, drag, gravity scale, rotation lock) after a change on the component.
    void refresh(Rigidbody2D& body);

    int bodyCount() const;

    // The 2D place of an object as the world reads it (see above).
    static Vec2 placeOf(const Object& object);
    static void setPlace(Object& object, Vec2 place, float angleDegrees);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
