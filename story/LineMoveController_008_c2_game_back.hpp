#pragma once
// The ring story: each object of the scene becomes a ring of copies; the rings appear one by one,
// wander inside the boundary for a while and are then sent, one by one, to their end points.

#include <vector>

#include "shell/SecondStepArray2.hpp"
#include "story/LineMoveStory.hpp"

class LineMoveController_008_c2_game_back : public LineMoveStory {
  public:
    float stopTime = 0;
    std::vector<int> cycleLines_MaxCount;
    std::vector<float> cycleLines_Radius;
    std::vector<engine::Ref<engine::Object>> cycleLines_StartPoint;
    std::vector<SecondStepArray2> cycleLines;
    engine::Ref<engine::Object> mainCycle;
    std::vector<engine::Ref<engine::Object>> Cycles;
    engine::Ref<engine::Object> boundary;

    LineMoveController_008_c2_game_back();
    void onFirstFrame() override;

  protected:
    void Schedule() override;
    void Freeze() override;

  private:
    void SetMoveObject(size_t i, const engine::Vec3& centre);
    // The mover to send ring i home: the template's own CycleMove_008 if it carries one, else the
    // ring's, so that rings of templates without one still come home.
    PathMover* ReturnMoverOf(size_t i) const;
    engine::Sequence MoveStopObject();
};
