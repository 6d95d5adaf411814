#pragma once
// The grown-up check in front of the grown-ups' corner: a multiplication whose product has two digits,
// answered by typing the number on a keypad and pressing the tick. Random taps pass about once in a
// thousand tries (tests/shell/GrownUpGateTest.cpp measures it): the answer must be typed whole and
// alone, and a wrong one draws a new question.

#include <string>
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/ui/UiText.hpp"

class GrownUpGate : public engine::Component {
public:
    engine::Ref<engine::UiText> textQuestion;
    engine::Ref<engine::UiText> textEntry;
    engine::Ref<engine::AudioSource> sndKey;
    engine::Ref<engine::AudioSource> sndWrong;
    std::vector<int> factors{0, 0};
    int rightAnswer = 0;
    std::string entry;
    bool isPassed = false;

    static constexpr size_t kMaxDigits = 3;

    void onEnable() override;

    // Draws a new question and empties the entry.
    void Ask();
    // --- the keypad ---
    void Key(int digit);
    void Erase();
    void Enter();

private:
    void Show();
};
