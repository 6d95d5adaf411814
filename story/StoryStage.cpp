/*
 * Gives a story the screen for as long as it is enabled and hands the scene back afterwards.
 * Enabling fits the view and hides the other UI roots, saving their settings in hidden_; each
 * frame then watches the closing dialog until it has come and gone. EndStory and onDisable both
 * restore the scene, and whichever comes first empties the saved list.
 */
#include "story/StoryStage.hpp"

#include "engine/app/Application.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/UiRect.hpp"

using engine::log;

namespace {

// The picture's box: 800 x 450 canvas units, 8 x 4.5 world units.
constexpr float kBoxWidth = 800, kBoxHeight = 450, kUnitsPerWorld = 100;

}  // namespace

void StoryStage::onEnable() {
    log("StoryStage :: " + object().name() + " begins");
    FitToScreen();
    HideScene();
}

void StoryStage::onLateFrame() {
    // Repeated each frame so that a change of screen size is followed while the story is up.
    FitToScreen();
}

void StoryStage::FitToScreen() {
    const engine::Application& app = runtime().app();
    // Without a screen size there is no aspect to compute, and a zero height would divide by zero.
    if (app.screenWidth <= 0 || app.screenHeight <= 0) return;
    const float aspect = static_cast<float>(app.screenWidth) / static_cast<float>(app.screenHeight);
    // At 1024 x 768 the aspect is 1.33, below 1.78, so the height grows to 800 / 1.33 = 600 and
    // the orthographic size to 3. At 16:9 or wider the height stays 450 and the size 2.25.
    const float height = aspect < kBoxWidth / kBoxHeight ? kBoxWidth / aspect : kBoxHeight;
    if (auto* camera = object().get<engine::Camera>(); camera && camera->orthographic)
        camera->orthographicSize = height / 2 / kUnitsPerWorld;
    if (auto* scaler = object().getInChildren<engine::CanvasScaler>(true)) {
        scaler->referenceResolution = {kBoxWidth, height};
        scaler->matchWidthOrHeight = 1;
    }
}

void StoryStage::onDisable() {
    ShowScene();
}

void StoryStage::onFrame() {
    if (isFinished) return;
    engine::Object* closing = closingDialog.get();
    if (!closing) return;
    if (closing->activeInHierarchy()) {
        // The dialog is inactive before its turn as well, so only one that has been seen active
        // can count as finished.
        isClosing = true;
    } else if (isClosing) {
        EndStory();
    }
}

void StoryStage::EndStory() {
    if (isFinished) return;
    isFinished = true;
    log("StoryStage :: " + object().name() + " ends");
    // The scene shows again in this frame, not only when the story is gone at its end.
    ShowScene();
    runtime().destroy(object());
}

void StoryStage::HideScene() {
    hidden_.clear();
    const engine::Object* own = object().root();
    for (engine::Object* root : runtime().roots()) {
        if (root == own || !root->activeSelf()) continue;
        // Only UI roots are hidden; other root objects, and those inactive at this moment, are
        // left alone.
        if (!root->get<engine::Canvas>() && !root->get<engine::UiRect>()) continue;
        engine::CanvasGroup* group = root->get<engine::CanvasGroup>();
        // A group added here stays on the root afterwards, with the values it was created with.
        if (!group) group = &root->add<engine::CanvasGroup>();
        // The values must be saved before they are overwritten below, since ShowScene has no other
        // source for them.
        hidden_.push_back({engine::Ref<engine::CanvasGroup>(group), group->alpha, group->blocksRaycasts,
                           group->interactable});
        group->alpha = 0;
        group->blocksRaycasts = false;
        group->interactable = false;
    }
}

void StoryStage::ShowScene() {
    for (const Hidden& h : hidden_)
        if (engine::CanvasGroup* group = h.group.get()) {
            group->alpha = h.alpha;
            group->blocksRaycasts = h.blocksRaycasts;
            group->interactable = h.interactable;
        }
    // EndStory restores first and onDisable may follow; with the list empty, that second call
    // cannot overwrite what the scene has changed since.
    hidden_.clear();
}

HANGUL_REGISTER(StoryStage) {
    using T = StoryStage;
    type.field("closingDialog", &T::closingDialog)
        .field("isClosing", &T::isClosing)
        .field("isFinished", &T::isFinished)
        .op("EndStory", &T::EndStory);
}
