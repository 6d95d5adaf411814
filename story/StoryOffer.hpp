#pragma once
// A trace scene's way into the letter stories. After a letter with a story has been traced and its
// reward has played, the story button shows that letter and opens its story; the small story badge
// on that letter's button opens it again at any time. While a story is up the letter being traced
// is switched off (its voice and sequences rest) and starts over from its demonstration afterwards.

#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/scene/Prefab.hpp"
#include "engine/ui/UiText.hpp"
#include "trace/TraceButtonControl.hpp"
#include "trace/TraceOffer.hpp"

class StoryOffer : public engine::Component {
  public:
    engine::Ref<TraceButtonControl> traceControl;
    // One entry a story: the letter's place in the scene's row, its glyph and its story.
    std::vector<int> storyLetters;
    std::vector<std::string> letterNames;
    std::vector<engine::Prefab> prefabStory;
    engine::Ref<engine::Object> btnStory;
    engine::Ref<engine::UiText> txtStoryLetter;
    // The entry the story button opens, -1 when it is hidden.
    int offerIndex = -1;
    // The story up now.
    engine::Ref<engine::Object> objStory;
    // The letter switched off while the story is up.
    engine::Ref<engine::Object> objPausedTrace;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    // --- bound to the scene's buttons ---
    void OnStoryButton();
    void OnLetterStory(int entry);

    // The entry of the letter at this place in the row, or -1.
    int EntryOf(int letterIndex) const;

  private:
    void Offer(int entry);
    void PlaceStory(int entry);
    TraceOffer traceOffer_;
};
