#pragma once
// Game 3's three question lists (consonants, vowels, consonant-vowel syllables; each parallel to its
// voice list in Game03_SoundCtrl) and the texts of a wave's bubbles: the answer at one random slot,
// different other letters in the rest.

#include <string>
#include <vector>

#include "engine/core/Component.hpp"

class Game03_MainCtrl;

class Game03_QuestionCtrl : public engine::Component {
public:
    engine::Ref<Game03_MainCtrl> MainCtrl;
    std::vector<std::string> ConsonantQuestion;
    std::vector<std::string> VowelQuestion;
    std::vector<std::string> Consonant_VowelQuestion;
    std::vector<int> ran2;

    void BubbleTextSubmit();

    // The list of a step (1..3), or nullptr for any other step.
    const std::vector<std::string>* StepList(int step) const;
};
