#pragma once
// One thing a story character says: showing its object plays the voice in the child's language and
// puts the words into the text bubble; once the voice (or `showTime`, if longer) is over, the dialog
// hides its own object. The story controllers take a hidden dialog as finished. A dialog speaks through
// its character's Speaker: when the character begins another line, this one is cut and its bubble goes.
//
//   Dialog_00 (this, an AudioSource for the voice, the bubble's image)
//     └ Text (UiText)

#include <memory>
#include <string>
#include <vector>

#include "common/Speaker.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/render/Font.hpp"
#include "engine/ui/UiText.hpp"

class StoryDialog : public engine::Component {
  public:
    // By language number (0 Korean, 1 English, 2 Vietnamese); a missing entry falls back to entry 0.
    std::vector<std::string> texts;
    std::vector<std::shared_ptr<engine::AudioClip>> voices;
    std::vector<std::shared_ptr<engine::Font>> fonts;
    engine::Ref<engine::UiText> txtBubble;
    engine::Ref<engine::AudioSource> sndVoice;
    // The character who says it; without one the dialog plays its voice on its own.
    engine::Ref<Speaker> speaker;
    // The least time the bubble stays, so a short word can still be read.
    float showTime = 1.5f;
    // A breath after the voice before the bubble goes.
    float afterVoiceTime = 0.3f;

    void onCreate() override;
    void onEnable() override;
    void onFrame() override;
    void onDisable() override;

    // Seconds this dialog stays in the current language.
    double Duration() const;
    engine::Sequence PlayDialog();

  private:
    int Language() const;
    // Whether this showing's voice went through the speaker (a dialog without a voice is never cut).
    bool spoken_ = false;
};
