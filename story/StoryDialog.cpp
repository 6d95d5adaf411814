/*
 * Runs one spoken line from showing to hiding. onEnable picks text, font and voice for the current
 * language, starts the voice and launches PlayDialog, which hides the object after Duration.
 * onFrame can hide it sooner, when the speaker has moved on to another line, and onDisable
 * silences the voice. `spoken_` ties these together by recording whether this showing's voice went
 * through the speaker.
 */
#include "story/StoryDialog.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/reflect/Registration.hpp"
#include "shell/PlayerPrefsDataControl.hpp"

namespace {

// Returns a pointer into the list, valid only while the list is unchanged. Index 2 in a list of
// two gives entry 0; null means that entry 0 is missing as well.
template <typename T>
const T* entry(const std::vector<T>& list, int index) {
    if (index >= 0 && index < static_cast<int>(list.size()) && list[static_cast<size_t>(index)])
        return &list[static_cast<size_t>(index)];
    return list.empty() || !list.front() ? nullptr : &list.front();
}

// An empty string counts as a missing translation. Entry 0 is returned even when empty, so null
// comes only from an empty list, and the bubble then keeps its text.
const std::string* textEntry(const std::vector<std::string>& list, int index) {
    if (index >= 0 && index < static_cast<int>(list.size()) && !list[static_cast<size_t>(index)].empty())
        return &list[static_cast<size_t>(index)];
    return list.empty() ? nullptr : &list.front();
}

}  // namespace

void StoryDialog::onCreate() {
    if (!sndVoice) sndVoice = engine::Ref<engine::AudioSource>(object().get<engine::AudioSource>());
    if (!txtBubble) txtBubble = engine::Ref<engine::UiText>(object().getInChildren<engine::UiText>(true));
}

int StoryDialog::Language() const {
    return PlayerPrefsDataControl::LanguageNum;
}

// With the default times, a 2 s voice gives 2.3 s, while a 1 s voice gives 1.3 s and is raised to
// 1.5 s. Without a voice `showTime` alone counts.
double StoryDialog::Duration() const {
    const auto* voice = entry(voices, Language());
    const double spoken = voice ? (*voice)->length + afterVoiceTime : 0.0;
    return std::max(spoken, static_cast<double>(showTime));
}

void StoryDialog::onEnable() {
    // Cleared at each showing, so that a voice from an earlier showing can't make onFrame cut this
    // one.
    spoken_ = false;
    const int language = Language();
    if (engine::UiText* text = txtBubble.get()) {
        if (const std::string* words = textEntry(texts, language)) text->text = *words;
        if (const auto* font = entry(fonts, language)) text->font = *font;
    }
    if (engine::AudioSource* source = sndVoice.get()) {
        if (const auto* voice = entry(voices, language)) {
            // The clip has to be on the source before the speaker or the source itself starts it.
            source->clip = *voice;
            if (Speaker* who = speaker.get()) {
                who->Say(*source);
                spoken_ = true;
            } else {
                source->Play();
            }
        }
    }
    startSequence("PlayDialog", PlayDialog());
}

engine::Sequence StoryDialog::PlayDialog() {
    co_await wait(Duration());
    engine::log("StoryDialog :: " + object().name() + " finished");
    object().setActive(false);
}

// The character has begun another line: this one is over, bubble and all.
void StoryDialog::onFrame() {
    const Speaker* who = speaker.get();
    const engine::AudioSource* source = sndVoice.get();
    // A line that did not go through the speaker is left alone here and ends through PlayDialog.
    if (!spoken_ || !who || !source || who->IsSaying(*source)) return;
    engine::log("StoryDialog :: " + object().name() + " cut");
    object().setActive(false);
}

// A dialog the story hides early must not go on talking.
void StoryDialog::onDisable() {
    engine::AudioSource* source = sndVoice.get();
    if (!source) return;
    // A line begun through the speaker is also ended through it; otherwise the source is stopped
    // directly.
    if (Speaker* who = speaker.get(); who && spoken_)
        who->Hush(*source);
    else
        source->Stop();
}

HANGUL_REGISTER(StoryDialog) {
    using T = StoryDialog;
    type.field("texts", &T::texts)
        .field("voices", &T::voices)
        .field("fonts", &T::fonts)
        .field("txtBubble", &T::txtBubble)
        .field("sndVoice", &T::sndVoice)
        .field("speaker", &T::speaker)
        .field("showTime", &T::showTime)
        .field("afterVoiceTime", &T::afterVoiceTime)
        .op("PlayDialog", &T::PlayDialog);
}
