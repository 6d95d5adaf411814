/*
 * Hide zeroes the CanvasGroup of each other active UI root and records its former values in
 * hidden_; Show writes them back and empties the list, with covering_ marking the time between.
 * Fit is separate and stateless: it derives camera size and canvas resolution from the screen's
 * aspect, so it has to be called again when the screen changes shape.
 */
#include "common/SceneCover.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.hpp"
#include "engine/ui/UiRect.hpp"

namespace {

// The picture's box: 800 x 450 canvas units, 8 x 4.5 world units.
constexpr float kBoxWidth = 800, kBoxHeight = 450, kUnitsPerWorld = 100;

}  // namespace

void SceneCover::Hide(engine::Runtime& runtime, engine::Object& own) {
    // A second pass would record the zeroed values as the ones to restore, and Show would leave
    // the scene invisible.
    if (covering_) return;
    covering_ = true;
    const engine::Object* ownRoot = own.root();
    for (engine::Object* root : runtime.roots()) {
        if (root == ownRoot || !root->activeSelf()) continue;
        if (!root->get<engine::Canvas>() && !root->get<engine::UiRect>()) continue;
        engine::CanvasGroup* group = root->get<engine::CanvasGroup>();
        if (!group) group = &root->add<engine::CanvasGroup>();
        // Recorded before the zeroing below; a group added just above stays on its root after
        // Show.
        hidden_.push_back({engine::Ref<engine::CanvasGroup>(group), group->alpha, group->blocksRaycasts,
                           group->interactable});
        group->alpha = 0;
        group->blocksRaycasts = false;
        group->interactable = false;
    }
}

void SceneCover::Show() {
    for (const Hidden& h : hidden_)
        if (engine::CanvasGroup* group = h.group.get()) {
            group->alpha = h.alpha;
            group->blocksRaycasts = h.blocksRaycasts;
            group->interactable = h.interactable;
        }
    hidden_.clear();
    covering_ = false;
}

void SceneCover::Fit(const engine::Application& app, engine::Camera* camera, engine::CanvasScaler* scaler,
                     float stageWidth) {
    if (app.screenWidth <= 0 || app.screenHeight <= 0) return;
    const float aspect = static_cast<float>(app.screenWidth) / static_cast<float>(app.screenHeight);
    // orthographicSize is half the view's height. With stageWidth 8, a 16:9 screen gives max(4.5,
    // 4.5) / 2 = 2.25; a 9:16 one gives 8 / 0.5625 = 14.22, so 7.11.
    if (camera && camera->orthographic)
        camera->orthographicSize = std::max(kBoxHeight / kUnitsPerWorld, stageWidth / aspect) / 2;
    if (scaler) {
        // A canvas laid out in box units under a scale of its own (the scene kit's) is fitted in its
        // scaled units, so the box still fills the screen's width or height.
        const float units = std::abs(scaler->object().transform().localScale.x);
        const float k = units > 0 ? units : 1;
        scaler->referenceResolution = {kBoxWidth * k, std::max(kBoxHeight, kBoxWidth / aspect) * k};
        // Matching height alone is enough, because the reference height already grows on narrow
        // screens: at 9:16 it is 800 / 0.5625 = 1422 for k = 1.
        scaler->matchWidthOrHeight = 1;
    }
}

void SceneCover::Fit(const engine::Application& app, engine::Object& root) {
    Fit(app, root.get<engine::Camera>(), root.getInChildren<engine::CanvasScaler>(true),
        kBoxWidth / kUnitsPerWorld);
}
