#pragma once
// The grown-up check in front of an outside link: a multiplication question with several answer
// buttons. The right answer shows the product, opens `textLinkURL` a second later and closes the
// popup; a wrong one shakes the question and closes it with nothing opened. Every opening asks anew.

#include <string>
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"

class KidsLockControl : public engine::Component {
  public:
    engine::Ref<engine::Object> objGameController;
    engine::Ref<engine::Object> objQuestion;
    int numValue = 0;
    std::vector<int> aryNumQuestion{0, 0};
    int rightAnswer = 0;
    int rightAnswerIndex = 0;
    std::vector<int> aryNumAnswer;
    std::vector<engine::Ref<engine::Object>> objesAnswerButton;
    engine::Ref<engine::AudioSource> sndTouch;
    engine::Ref<engine::AudioSource> sndFail;
    std::string textLinkURL;
    int startRandomAnswer = 0;
    int endRandomAnswer = 0;
    bool isActiveTouch = true;

    void onEnable() override;

    void SetInit();
    void SetMultiplyValues();
    void OnTouchAnswer(int index);
    void OnTouchClose();
    engine::Sequence ConnectLink();
    engine::Sequence ActiveClose(float delay);

  private:
    void ShowQuestion(const std::string& answer);
    void PlayOnce(const engine::Ref<engine::AudioSource>& source);
};
