/*
 * Turns the screen's pixel size into a long-over-short rate, sorts that rate into an aspect class
 * and writes the class's values to cameras and canvas scalers. FitScene is the short way in:
 * SceneRate supplies the shared cached rate, then Fit logs the class, chooses between the portrait
 * band and the class values, and passes the result on to backdrop canvases. The rate carries no
 * orientation, so Fit has to compare width and height again.
 */
#include "shell/ScreenRatio.hpp"

#include "shell/MainTouchControl.hpp"

#include "engine/app/Application.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Viewports are x, y, width and height as shares of the screen. Here 0.05 + 0.9 leaves another
// 0.05, so the two bars are equal.
const AspectClass k16by10{"16:10", true, {0, 0.05f, 1, 0.9f}, true, {800, 665}};
const AspectClass k4by3{"4:3", true, {0, 0.126f, 1, 0.75f}, true, {1200, 800}};
const AspectClass k17by9{"17:9", true, {0.017f, 0, 0.96f, 1}, false, {}};
const AspectClass k18by9{"18:9", true, {0.05f, 0, 0.887f, 1}, false, {}};
const AspectClass k18_5by9{"18.5:9", true, {0.065f, 0, 0.864f, 1}, false, {}};
const AspectClass k19_5by9{"19.5:9", true, {0.087f, 0, 0.82f, 1}, false, {}};

}  // namespace

float ScreenRatio::Rate(const engine::Application& app, float current) {
    const float w = static_cast<float>(app.screenWidth), h = static_cast<float>(app.screenHeight);
    if (w < h) return h / w;
    if (h < w) return w / h;
    return current;
}

const AspectClass* ScreenRatio::Classify(float r) {
    // A 1920x1200 screen gives 1.6 and stops here; 2400x1080 gives about 2.22 and falls through to
    // the last class.
    if (r >= 1.5f && r < 1.65f) return &k16by10;
    if (r >= 1.65f && r < 1.85f) return nullptr;  // 16:9, the shape the scenes are made for
    // A rate of 0, which SceneRate returns for a square screen with nothing measured before, also
    // lands here.
    if (r <= 1.4f) return &k4by3;
    if (r >= 1.85f && r < 1.95f) return &k17by9;
    if (r >= 1.95f && r < 2.05f) return &k18by9;
    if (r >= 2.05f && r <= 2.1f) return &k18_5by9;
    if (r > 2.1f) return &k19_5by9;
    return nullptr;  // between 1.4 and 1.5: no class
}

std::string_view ScreenRatio::Name(float r) {
    if (const AspectClass* c = Classify(r)) return c->name;
    return r >= 1.65f && r < 1.85f ? "16:9" : "";
}

void ScreenRatio::Apply(const AspectClass& c, std::span<engine::Camera* const> cameras,
                        std::span<engine::CanvasScaler* const> scalers) {
    // A scene without a camera (all UI) still has its canvas fitted.
    for (size_t i = 0; i < std::max(cameras.size(), scalers.size()); ++i) {
        if (c.setsViewport && i < cameras.size() && cameras[i]) cameras[i]->setViewport(c.viewport);
        if (c.setsReference && i < scalers.size() && scalers[i]) scalers[i]->referenceResolution = c.referenceResolution;
    }
}

void ScreenRatio::Portrait(const engine::Application& app, std::span<engine::Camera* const> cameras,
                           std::span<engine::CanvasScaler* const> scalers) {
    // The height share of a 16:9 box as wide as the screen: 1080x1920 gives 607.5 / 1920, about
    // 0.316, so the band starts at about 0.342.
    const float band = app.screenWidth * (9.0f / 16.0f) / static_cast<float>(app.screenHeight);
    for (engine::Camera* cam : cameras)
        if (cam) cam->setViewport({0, (1 - band) / 2, 1, band});
    // Matched on width, the reference's width is the screen's width; its 16:9 box is then the band.
    for (engine::CanvasScaler* scaler : scalers)
        if (scaler) scaler->matchWidthOrHeight = 0;
}

void ScreenRatio::Fit(float rate, engine::Camera* camera, engine::CanvasScaler* scaler) {
    const std::string_view name = Name(rate);
    if (!name.empty()) engine::log(std::string(name));
    engine::Camera* cams[] = {camera};
    engine::CanvasScaler* scalers[] = {scaler};
    // Either component can lead to the runtime. With both null the portrait test is skipped and
    // Apply finds nothing to set.
    const engine::Component* any = camera ? static_cast<engine::Component*>(camera) : scaler;
    if (any && any->runtime().app().screenWidth < any->runtime().app().screenHeight)
        Portrait(any->runtime().app(), cams, scalers);
    else if (const AspectClass* c = Classify(rate))
        Apply(*c, cams, scalers);
    // Comes last because it copies the reference resolution and match that the branches above may
    // just have changed.
    if (scaler) FollowBackdrops(*scaler);
}

void ScreenRatio::FollowBackdrops(const engine::CanvasScaler& fitted) {
    // A backdrop canvas (drawn behind the cameras) continues the scene's pictures past the viewport,
    // so it is scaled exactly as the canvas in front of it.
    std::vector<engine::Object*> stack = fitted.runtime().roots();
    while (!stack.empty()) {
        engine::Object* o = stack.back();
        stack.pop_back();
        const auto* canvas = o->get<engine::Canvas>();
        // Canvas and scaler must sit on the same object to count as a backdrop; the children are
        // visited whether it matches or not.
        if (auto* s = o->get<engine::CanvasScaler>(); s && s != &fitted && canvas && canvas->sortingOrder < 0) {
            s->referenceResolution = fitted.referenceResolution;
            s->matchWidthOrHeight = fitted.matchWidthOrHeight;
        }
        for (engine::Object* k : o->children()) stack.push_back(k);
    }
}

float ScreenRatio::SceneRate(const engine::Application& app) {
    // 0 stands for not measured yet. A square screen leaves it at 0, so the next call measures
    // again.
    if (MainTouchControl::screenRate == 0) MainTouchControl::screenRate = Rate(app, 0);
    return MainTouchControl::screenRate;
}

void ScreenRatio::FitScene(const engine::Application& app, engine::Camera* camera, engine::CanvasScaler* scaler) {
    Fit(SceneRate(app), camera, scaler);
}
