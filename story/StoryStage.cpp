#include "story/StoryStage.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/UiRect.hpp"

using engine::log;

void StoryStage::onEnable() {
    log("StoryStage :: " + object().name() + " begins");
    HideScene();
}

void StoryStage::onDisable() {
    ShowScene();
}

void StoryStage::onFrame() {
    if (isFinished) return;
    engine::Object* closing = closingDialog.get();
    if (!closing) return;
    if (closing->activeInHierarchy()) {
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
        if (!root->get<engine::Canvas>() && !root->get<engine::UiRect>()) continue;
        engine::CanvasGroup* group = root->get<engine::CanvasGroup>();
        if (!group) group = &root->add<engine::CanvasGroup>();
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
    hidden_.clear();
}

HANGUL_REGISTER(StoryStage) {
    using T = StoryStage;
    type.field("closingDialog", &T::closingDialog)
        .field("isClosing", &T::isClosing)
        .field("isFinished", &T::isFinished)
        .op("EndStory", &T::EndStory);
}
