#pragma once
// A wobbler along local x: the same frame-counted swing as LineMove_008, its step made of a gap and
// a speed (15 units a second with the defaults).

#include "story/PathMover.hpp"

class LineCycleMove_008 : public PathMover {
  public:
    float speed = 5;
    float MOVE_GAP_MAX = 3;
    int MOVE_COUNT_MAX = 50;
    int moveCount = 0;
    float moveGap = 0;

    void onFirstFrame() override;

  protected:
    void Step() override;
    bool keepsLocalPosition() const override { return true; }
};
