#pragma once
// The root of a letter story placed into a scene (a trace scene's story button, or a script's
// `story NAME`). While the story is up, every other UI tree of the scene is hidden and takes no
// touches, so the story's own camera and bubbles are all the child sees; when the story's closing
// dialog has been shown and has finished, the story removes itself and the scene comes back as it was.

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/ui/CanvasGroup.hpp"

class StoryStage : public engine::Component {
  public:
    // The dialog that ends the story.
    engine::Ref<engine::Object> closingDialog;
    // The closing dialog has been seen playing.
    bool isClosing = false;
    // Set once the story has asked to be removed.
    bool isFinished = false;

    void onEnable() override;
    void onFrame() override;
    void onLateFrame() override;
    void onDisable() override;

    // Removes the story now (its closing dialog need not have played).
    void EndStory();

  private:
    struct Hidden {
        engine::Ref<engine::CanvasGroup> group;
        float alpha;
        bool blocksRaycasts;
        bool interactable;
    };
    // The story's 16:9 picture stays whole on a narrower screen: its camera and canvas widen their
    // view to the picture's width, keeping 100 canvas units to a world unit.
    void FitToScreen();
    void HideScene();
    void ShowScene();
    std::vector<Hidden> hidden_;
};
