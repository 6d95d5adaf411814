#pragma once
// The final-consonant scene: the final consonants of one set along the bottom (the set button the
// menu started it from; each set its own row of letters). A tapped letter presents one of
// its example words at random (the word with a burst and its voice, then its picture card filling in
// and the voice again, then the card shrinking away); an idle child is invited by the letters
// bouncing one after another. No score, nothing saved.

#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "final_consonant/F_Consonant_Answer.hpp"
#include "games/game03/Game03_SoundCtrl.hpp"

class F_Consonant_Ctrl : public engine::Component {
public:
    engine::Ref<engine::Camera> MCam;
    engine::Ref<engine::Object> CanvasObj;
    engine::Ref<engine::CanvasScaler> CanvasScale;
    engine::Ref<engine::Object> LocalizeCtrl;
    engine::Ref<F_Consonant_Answer> AnswerCtrl;
    engine::Ref<Game03_SoundCtrl> SoundCtrl;
    // The letters' look: [0] at rest, [1] while their word is shown (the text colour).
    std::vector<engine::Color> TextMaterial;
    engine::Ref<engine::Object> AnswerSound;
    engine::Ref<engine::Object> StarObj;
    std::vector<engine::Ref<engine::Object>> ShiningStar;
    std::vector<engine::Ref<engine::Object>> BottomTextObj;
    // One row of letters per set button of the menu; only the row of the chosen set shows.
    std::vector<engine::Ref<engine::Object>> LetterSets;
    bool OnTouch = false;
    engine::Ref<engine::Object> SelectParticle;
    engine::Ref<engine::Object> AnswerSpriteObj;
    engine::Ref<engine::Object> AnswerCardImage;
    float IdleGuideTime = 0;
    float QuestionTime = 0;
    bool isPlaying = false;
    bool isQuestion = false;
    int ran = 0;

    static constexpr float kRestScale = 2.4f;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    void TextClick(int num);
    void OnBack();
    void OnHome();
    void GoBack();
    void GoHome();

    engine::Sequence AnswerEvent(int num);
    engine::Sequence BottomTouchIdle();
    engine::Sequence ShiningRoot();
    void SettingInit();

    // The set the menu started the scene for (PlayerPrefsDataControl::Final_ConsonantIndex, else the
    // saved "Final_Consonant"), within LetterSets.
    int ChosenSet() const;

    // The board's effect sounds, each on its own channel of SoundCtrl so one never cuts another off.
    enum class EffectChannel : size_t {
        Burst = 0,   // the letters' bubbles and the answer's bomb
        Card = 1,    // the word card filling in and shrinking away
        Button = 2,  // the back and home buttons
    };

private:
    void Effect(EffectChannel channel, const char* clip);
    void SetLetterLook(int num, int look);
    bool Leave(const char* op, const char* delayed);
};
