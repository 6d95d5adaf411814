/*
 * Offers a story once a traced letter's reward has ended, and opens it in place of the letter.
 * onFrame watches for the end of the reward and shows the story button; that button and the letter
 * badges both lead to PlaceStory, which pauses the letter and instantiates the prefab. Later
 * frames notice that the story is gone and resume the letter. `objStory` and `objPausedTrace`
 * carry this state, so one story at most is placed at a time.
 */
#include "story/StoryOffer.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"

using engine::log;

void StoryOffer::onCreate() {
    if (!traceControl) traceControl = TraceOffer::FindControl(runtime());
}

void StoryOffer::onFirstFrame() {
    offerIndex = -1;
    engine::show(btnStory, false);
}

// Only indices present in both lists count, so the result can be used on either. With letters 4,
// 7, 7 and three prefabs, letter 7 gives 1, the first match.
int StoryOffer::EntryOf(int letterIndex) const {
    for (size_t i = 0; i < storyLetters.size() && i < prefabStory.size(); ++i)
        if (storyLetters[i] == letterIndex) return static_cast<int>(i);
    return -1;
}

void StoryOffer::onFrame() {
    // The story need not report its end: an empty `objStory` beside a paused letter is the signal.
    // This comes before the control check, so the letter resumes even without a trace control.
    if (objPausedTrace && !objStory) TraceOffer::ResumeLetter(objPausedTrace);
    TraceButtonControl* trace = traceControl.get();
    if (!trace) return;
    if (traceOffer_.RewardEnded(*trace)) {
        const int entry = EntryOf(traceOffer_.rewardedLetter());
        if (entry >= 0) Offer(entry);
    }
}

// `entry` indexes `storyLetters` unchecked; it has to come from EntryOf.
void StoryOffer::Offer(int entry) {
    offerIndex = entry;
    log("StoryOffer :: story offered for letter " + std::to_string(storyLetters[static_cast<size_t>(entry)]));
    if (engine::UiText* label = txtStoryLetter.get())
        if (static_cast<size_t>(entry) < letterNames.size())
            label->text = letterNames[static_cast<size_t>(entry)];
    engine::show(btnStory, true);
}

void StoryOffer::OnStoryButton() {
    if (offerIndex < 0) return;
    PlaceStory(offerIndex);
}

void StoryOffer::OnLetterStory(int entry) {
    // The number is set on a scene button, so it is checked here; PlaceStory indexes the prefabs
    // without a check.
    if (entry < 0 || entry >= static_cast<int>(prefabStory.size())) {
        log("StoryOffer :: OnLetterStory - no story entry=" + std::to_string(entry));
        return;
    }
    PlaceStory(entry);
}

void StoryOffer::PlaceStory(int entry) {
    TraceButtonControl* trace = traceControl.get();
    // Not while leaving, while the next letter is about to appear, or while another story is up. A
    // letter that is busy demonstrating is simply switched off and starts over afterwards.
    if (objStory || TraceOffer::Busy(trace)) {
        log("StoryOffer :: PlaceStory - busy........entry=" + std::to_string(entry));
        return;
    }
    // The letter is paused before the story is created. If creation fails it is resumed at once,
    // and the offer stays open because `offerIndex` and the button are cleared only after success.
    TraceOffer::PauseLetter(trace, objPausedTrace);
    engine::Object* story = runtime().instantiate(prefabStory[static_cast<size_t>(entry)]);
    if (!story) {
        TraceOffer::ResumeLetter(objPausedTrace);
        return;
    }
    objStory = story->ref();
    offerIndex = -1;
    engine::show(btnStory, false);
    log("StoryOffer :: PlaceStory entry=" + std::to_string(entry) + " story=" + story->name());
}

HANGUL_REGISTER(StoryOffer) {
    using T = StoryOffer;
    type.field("traceControl", &T::traceControl)
        .field("storyLetters", &T::storyLetters)
        .field("letterNames", &T::letterNames)
        .field("prefabStory", &T::prefabStory)
        .field("btnStory", &T::btnStory)
        .field("txtStoryLetter", &T::txtStoryLetter)
        .field("offerIndex", &T::offerIndex)
        .field("objStory", &T::objStory)
        .field("objPausedTrace", &T::objPausedTrace)
        .op("OnStoryButton", &T::OnStoryButton)
        .op("OnLetterStory", &T::OnLetterStory)
        .op("EntryOf", &T::EntryOf);
}
