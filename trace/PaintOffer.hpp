#pragma once
// A trace scene's way into the letter paintings: the small brush badge on a letter's button places
// that letter's painting over the scene. While the painting is up the letter being traced is
// switched off; it starts over from its demonstration once the painting has removed itself.

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/scene/Prefab.hpp"
#include "trace/TraceButtonControl.hpp"

class PaintOffer : public engine::Component {
  public:
    engine::Ref<TraceButtonControl> traceControl;
    // One entry a painting: the letter's place in the scene's row and its painting.
    std::vector<int> paintLetters;
    std::vector<engine::Prefab> prefabPaint;
    // Set by code: the painting up now, and the letter switched off meanwhile.
    engine::Ref<engine::Object> objPaint;
    engine::Ref<engine::Object> objPausedTrace;

    void onCreate() override;
    void onFrame() override;

    // Bound to the badges.
    void OnLetterPaint(int entry);

  private:
    void ResumeTrace();
};
