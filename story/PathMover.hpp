#pragma once
// What every path mover shares: it stands still until `isProcessBlock` is cleared, runs every frame
// while it is clear, and `MoveOriginalPos` stops it and glides it to a point (or back to where it
// started), after which its first child (a trail or a marker) is hidden. The derived movers keep
// their own way of moving and the rotation they return to.

#include <string>

#include "engine/core/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/render/Bounds.hpp"

class PathMover : public engine::Component {
  public:
    bool isProcessBlock = true;
    engine::Vec3 orgPos{0, 0, 0};
    engine::Vec3 movePos{0, 0, 0};
    engine::Vec3 orgAngle{0, 0, 0};
    engine::Vec3 moveAngle{0, 0, 0};
    bool isTrunRight = false;

    void onFirstFrame() override;
    void onFrame() override;

    void MoveStop();
    void MoveOriginalPos(engine::Vec3 pos);
    void MoveOriginalPos();
    void MoveEnd();

  protected:
    // One frame of the mover's own motion; only called while it runs.
    virtual void Step() = 0;
    // The world rotation the return glide turns to.
    virtual engine::Vec3 returnAngle() const { return orgAngle; }
    // The wobblers keep their position in local space, the wanderers in world space.
    virtual bool keepsLocalPosition() const { return false; }
    // Tween names carry the object's number so that movers returning together keep their own tweens.
    std::string tweenName(const char* what) const;
    // The world box of the collider on this object (empty when there is none).
    engine::Bounds colliderBounds() const;
    // Whether `point` lies inside `boundary`'s renderer bounds, edges included, in the plane the mover
    // moves in: the axis it turns about is left out, since a flat boundary drawn in front of or behind
    // the movers (or one of no depth at all) still bounds where they go.
    static bool insideBoundary(const engine::Ref<engine::Object>& boundary, const engine::Vec3& point, int turnAxis);
    // Turns `moveAngle[axis]` by `degrees` (the other way when `isTrunRight`) and applies it.
    void turnAbout(int axis, float degrees);
    // One frame of a swing along local `axis`: out while the count is below `countMax`, back until
    // twice that, then the count starts over; the step is the caller's, by its own speed.
    void wobble(int axis, float step, int& count, int countMax);
    engine::Vec3 up() const;
    engine::Vec3 right() const;
};
