#pragma once
// A trace scene's way into the letter paintings. After a letter with a painting has been traced and
// its reward has played, the paint button shows that letter and opens its painting; the small brush
// badge on that letter's button places it at any time. While the painting is up the letter being traced is
// switched off; it starts over from its demonstration once the painting has removed itself.

#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/scene/Prefab.hpp"
#include "engine/ui/UiText.hpp"
#include "trace/TraceButtonControl.hpp"
#include "trace/TraceOffer.hpp"

class PaintOffer : public engine::Component {
  public:
    engine::Ref<TraceButtonControl> traceControl;
    // One entry a painting: the letter's place in the scene's row and its painting.
    std::vector<int> paintLetters;
    std::vector<engine::Prefab> prefabPaint;
    std::vector<std::string> letterNames;
    engine::Ref<engine::Object> btnPaint;
    engine::Ref<engine::UiText> txtPaintLetter;
    // The entry the paint button opens, -1 while it is hidden.
    int offerIndex = -1;
    // Set by code: the painting up now, and the letter switched off meanwhile.
    engine::Ref<engine::Object> objPaint;
    engine::Ref<engine::Object> objPausedTrace;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    // Bound to the paint button and to the badges.
    void OnPaintButton();
    void OnLetterPaint(int entry);

  private:
    void Offer(int entry);
    TraceOffer traceOffer_;
};
