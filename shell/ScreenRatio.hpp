#pragma once
// The screen's aspect classes. Scenes are laid out for 16:9; other shapes narrow the camera's viewport
// (bars at the sides or at top and bottom) and, for the two less wide classes, change the canvas's
// reference resolution. The menu and each activity controller apply the same table; they differ only
// in when they compute the rate and what they log.

#include <span>
#include <string_view>

#include "engine/math/Math.hpp"
#include "engine/render/Camera.hpp"

namespace engine {
class Application;
class CanvasScaler;
}  // namespace engine

struct AspectClass {
    std::string_view name;         // the log text: "16:10", "19.5:9", ...
    bool setsViewport;
    engine::ViewportRect viewport;
    bool setsReference;
    engine::Vec2 referenceResolution;
};

class ScreenRatio {
public:
    // The screen's long side over its short side; a square screen leaves `current` as it was.
    static float Rate(const engine::Application& app, float current);
    // The class of a rate, tested in the table's order; nullptr for 16:9 and for the gap between 1.4
    // and 1.5, which change nothing. All bounds are compared in single precision, as the rate is
    // computed, so a screen of exactly 1.65 is 16:9.
    static const AspectClass* Classify(float rate);
    // The class's name as logged, also for the classes that change nothing ("" for the gap).
    static std::string_view Name(float rate);
    // Sets the viewport of every camera and, for the classes that change it, the reference
    // resolution of the scaler with the same index (missing ones are skipped).
    static void Apply(const AspectClass& c, std::span<engine::Camera* const> cameras,
                      std::span<engine::CanvasScaler* const> scalers);
    // A window taller than wide shows the landscape layout whole: the cameras see a 16:9 band across
    // the middle and the canvases are matched on width, so the layout's box fills that band. The
    // class values are made for bars at the sides or at top and bottom of a landscape screen, so they
    // are not applied here.
    static void Portrait(const engine::Application& app, std::span<engine::Camera* const> cameras,
                         std::span<engine::CanvasScaler* const> scalers);
    // What a controller with one camera and one canvas does with a rate: logs the class's name and
    // applies the class (or, on a portrait screen, the band above).
    // Backdrop canvases (ordered below 0) then take the fitted canvas's reference and match.
    static void Fit(float rate, engine::Camera* camera, engine::CanvasScaler* scaler);
    static void FollowBackdrops(const engine::CanvasScaler& fitted);
    // The screen's rate for the scene being built: measured once per run and kept in
    // MainTouchControl::screenRate, which the menu and every activity share.
    static float SceneRate(const engine::Application& app);
    // Fit() with that rate: what a scene with one camera and one canvas does on creation.
    static void FitScene(const engine::Application& app, engine::Camera* camera, engine::CanvasScaler* scaler);
};
