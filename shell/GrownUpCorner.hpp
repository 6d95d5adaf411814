#pragma once
// The grown-ups' corner ("GrownUpCorner"): behind its check (GrownUpGate, on the same object) a
// progress page and a settings page, and a button to the child's pictures ("MyPicturesManage").
// The progress page reads what ProgressRecorder kept: the 40 letters coloured by how often each was
// traced, each game's plays and best score per level, the answers most often missed and a week of
// play time as bars. The settings (GrownUpSettings) apply the moment they change, the language too:
// the corner's own texts change at once, every later scene speaks the new language.

#include <string>
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiText.hpp"

class GrownUpCorner : public engine::Component {
public:
    enum Page { Gate = 0, Progress = 1, Settings = 2 };
    static constexpr const char* kPicturesScene = "MyPicturesManage";

    std::vector<engine::Ref<engine::Object>> pages;  // gate, progress, settings
    engine::Ref<engine::Object> tabs;
    std::vector<engine::Ref<engine::UiImage>> tabButtons;
    std::vector<engine::Ref<engine::UiText>> labels;  // fixed texts, label i showing row labelRows[i]
    std::vector<int> labelRows;
    std::vector<int> gameRows;  // the table rows of the three games' names
    engine::Ref<engine::AudioSource> sndClick;
    engine::Ref<engine::Object> localize;
    float barHeight = 58;
    // The progress page.
    std::vector<engine::Ref<engine::UiImage>> letterCells;
    std::vector<engine::Ref<engine::UiText>> gameTexts;
    std::vector<engine::Ref<engine::UiText>> missTexts;
    std::vector<engine::Ref<engine::UiText>> missCounts;
    engine::Ref<engine::UiText> missNone;  // "nothing yet", shown while nothing was missed
    std::vector<engine::Ref<engine::Object>> dayBars;
    std::vector<engine::Ref<engine::UiText>> dayTexts;
    std::vector<engine::Ref<engine::UiText>> dayMinutes;
    // The settings page.
    std::vector<engine::Ref<engine::UiImage>> languageButtons;
    std::vector<engine::Ref<engine::UiImage>> musicSteps;
    engine::Ref<engine::UiText> musicValue;
    std::vector<engine::Ref<engine::UiImage>> voiceSteps;
    engine::Ref<engine::UiText> voiceValue;
    engine::Ref<engine::UiText> limitValue;
    int page = Gate;

    // The daily play time steps, in minutes (0: no limit).
    static const std::vector<int> kLimitSteps;
    static constexpr int kVolumeStep = 25;

    void onFirstFrame() override;

    // The check was answered.
    void Unlock();
    void ShowPage(int index);
    void OpenPictures();
    void SetLanguage(int choice);
    void MusicDown();
    void MusicUp();
    void VoiceDown();
    void VoiceUp();
    void LimitDown();
    void LimitUp();

private:
    void Localise();
    std::string Row(int row) const;
    void FillProgress();
    void FillSettings();
    void StepVolume(const char* key, int delta);
    void StepLimit(int delta);
    void Click();

    std::vector<std::string> texts_;
};
