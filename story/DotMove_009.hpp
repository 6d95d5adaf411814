#pragma once
// A wanderer that spins up as it goes (each frame's turn a little larger than the last) and, when
// the point one body-height ahead leaves the boundary, swings round by a random share of a turn
// before it drives on. It returns unrotated. Started and paused by the story content.

#include "story/PathMover.hpp"

class DotMove_009 : public PathMover {
  public:
    engine::Ref<engine::Object> boundary;
    float speed = 0;
    bool isMoving = false;
    bool isWaitTurning = false;
    float moveAngleZ = 5;
    engine::Vec3 rotateByDegree{0, 0, 0};
    engine::Vec3 forwardSeekVector{0, 0, 0};

    void BehaviorStart();
    void BehaviorStop();
    void BehaviorPause();
    void BehaviorResume();
    void OnMoveUpdate() {}
    void TurnFinish();

  protected:
    void Step() override;
    engine::Vec3 returnAngle() const override { return {0, 0, 0}; }

  private:
    void MoveStart();
    void MoveTurn();
};
