#pragma once
// The root of a letter story placed into a scene (a trace scene's story button, or a script's
// `story NAME`). While the story is up, every other UI tree of the scene is hidden and takes no
// touches, so the story's own camera and bubbles are all the child sees; when the story's closing
// dialog has been shown and has finished, the story removes itself and the scene comes back as it was.
// Its camera and canvas keep its picture whole on every screen (SceneCover).

#include "common/SceneCover.hpp"
#include "engine/core/Component.hpp"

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
    SceneCover cover_;
};
