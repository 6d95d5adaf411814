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
#include "engine/render/Camera.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/CanvasScaler.hpp"

class SceneCover {
  public:
    // Hides every UI tree of the scene but `own`'s; nothing more while they are hidden.
    void Hide(engine::Runtime& runtime, engine::Object& own);
    // Gives them back their alpha and touches.
    void Show();
    // Fits a stage of its own to the screen: its orthographic camera sees the box's 4.5 world units
    // of height and at least `stageWidth` units across (a screen narrower than that sees more above
    // and below), and its canvas shows the whole box in the canvas's own units (its object's scale
    // is kept). Either may be missing.
    static void Fit(const engine::Application& app, engine::Camera* camera, engine::CanvasScaler* scaler,
                    float stageWidth);
    // The same for the camera on `root` and the first canvas scaler under it, at the box's width.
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
