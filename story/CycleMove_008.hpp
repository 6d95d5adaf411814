#pragma once
// A wanderer: drives along its up direction, veering a little every frame, and turns in place
// while the point one body-height ahead is outside the boundary's box. It returns unrotated.

#include "story/PathMover.hpp"

class CycleMove_008 : public PathMover {
  public:
    engine::Ref<engine::Object> boundary;
    float speed = 1;
    float moveAngleZ_Max = 5;
    float turnAngleZ = 10;
    engine::Vec3 forwardSeekVector{0, 0, 0};
    float moveAngleZ = 0;

  protected:
    void Step() override;
    engine::Vec3 returnAngle() const override { return {0, 0, 0}; }
};
