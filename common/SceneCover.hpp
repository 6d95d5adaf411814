#pragma once
// What a template placed over a scene (a letter story, a letter painting) does to the scene under it
// and to itself. While it is up, every other UI tree of the scene is hidden and takes no touches, and
// comes back as it was when it goes. Its own camera and canvas show its 800 x 450 picture box whole on
// any screen: on a screen narrower than 16:9 (a portrait window) they widen their view to the box's
// width, keeping 100 canvas units to a world unit, rather than cutting its sides off.

#include <vector>

#include "engine/app/Application.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/ui/CanvasGroup.hpp"

class SceneCover {
  public:
    // Hides every UI tree of the scene but `own`'s; nothing more while they are hidden.
    void Hide(engine::Runtime& runtime, engine::Object& own);
    // Gives them back their alpha and touches.
    void Show();
    // Fits the camera on `root` and the first canvas scaler under it to the screen.
    static void Fit(const engine::Application& app, engine::Object& root);

  private:
    struct Hidden {
        engine::Ref<engine::CanvasGroup> group;
        float alpha;
        bool blocksRaycasts;
        bool interactable;
    };
    std::vector<Hidden> hidden_;
    bool covering_ = false;
};
