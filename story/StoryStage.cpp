/*
 * Hides the rest of the scene while a story is enabled and brings it back when the story ends.
 * onFrame watches the closing dialog and calls EndStory once that has come and gone. EndStory can
 * also be called directly.
 */
#include "story/StoryStage.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"
#include "shell/ProgressRecorder.hpp"

using engine::log;

void StoryStage::onEnable() {
    log("StoryStage :: " + object().name() + " begins");
    SceneCover::Fit(runtime().app(), object());
    cover_.Hide(runtime(), object());
}

void StoryStage::onLateFrame() {
    SceneCover::Fit(runtime().app(), object());
}

// Restores the scene too when the story is switched off without EndStory.
void StoryStage::onDisable() {
    cover_.Show();
}

void StoryStage::onFrame() {
    if (isFinished) return;
    engine::Object* closing = closingDialog.get();
    if (!closing) return;
    // isClosing tells a dialog that has finished from one that has not been shown yet, since both
    // are inactive.
    if (closing->activeInHierarchy()) {
        isClosing = true;
    } else if (isClosing) {
        ProgressRecorder::current().StoryFinished(object().name());
        EndStory();
    }
}

void StoryStage::EndStory() {
    // Keeps a second call from destroying the object again.
    if (isFinished) return;
    isFinished = true;
    log("StoryStage :: " + object().name() + " ends");
    // The scene shows again in this frame, not only when the story is gone at its end.
    cover_.Show();
    runtime().destroy(object());
}

HANGUL_REGISTER(StoryStage) {
    using T = StoryStage;
    type.field("closingDialog", &T::closingDialog)
        .field("isClosing", &T::isClosing)
        .field("isFinished", &T::isFinished)
        .op("EndStory", &T::EndStory);
}
