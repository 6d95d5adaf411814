#pragma once
// The line story: the little objects appear one by one, wobble along their lines while the ring
// line spins three times, then go one by one to their end points, and the finished line fades in.

#include "engine/audio/AudioSource.hpp"
#include "engine/render/Camera.hpp"
#include "story/LineMoveStory.hpp"

class LineMoveController_008_c2_game : public LineMoveStory {
  public:
    engine::Ref<engine::Object> GameCamera;
    engine::Ref<engine::AudioSource> sndComplete;
    engine::Ref<engine::Object> completeLine;
    engine::Ref<engine::Object> lineCycle;
    int cycleCount = 0;

    LineMoveController_008_c2_game();
    void onFirstFrame() override;

    void MoveEndBrush(int index);
    void CycleEnd();
    // The fade of a finished line drawn as a sprite (a UI line fades through its own colour).
    void OnFadeCompleteLine(float alpha);

  protected:
    void Schedule() override;
    void Freeze() override;

  private:
    static constexpr int kTurns = 3;
    static constexpr float kLaterTurnTime = 5.0f;
    void Spin(float seconds);
    engine::Sequence ShowBrushObject(int index);
    engine::Sequence MoveStopObject();
};
