/*
 * Fills the texts of one wave's bubbles from the current step's list. BubbleTextSubmit needs Step,
 * QuestionNumber, CurrentQuestionNumber and BubbleNumber set on the controller first; it draws
 * list positions around the answer's, keeps them in ran2 and writes the matching letters to
 * CurrentBubbleText.
 */
#include "games/game03/Game03_QuestionCtrl.hpp"

#include "common/SimpleMath.hpp"
#include "engine/core/Log.hpp"
#include "engine/reflect/Registration.hpp"
#include "games/game03/Game03_MainCtrl.hpp"

const std::vector<std::string>* Game03_QuestionCtrl::StepList(int step) const {
    switch (step) {
        case 1: return &ConsonantQuestion;
        case 2: return &VowelQuestion;
        case 3: return &Consonant_VowelQuestion;
        default: return nullptr;
    }
}

void Game03_QuestionCtrl::BubbleTextSubmit() {
    Game03_MainCtrl* main = MainCtrl.get();
    if (!main) return;
    const std::vector<std::string>* list = StepList(main->Step);
    if (!list) return;
    const int q = main->QuestionNumber;
    if (q < 0 || static_cast<size_t>(q) >= main->CurrentQuestionNumber.size()) return;
    // The answer is a position in the step's list, not a letter.
    const int answer = main->CurrentQuestionNumber[static_cast<size_t>(q)];
    auto drawn = SimpleMath::SetRandomValues_ExceptOne(0, static_cast<int>(list->size()), main->BubbleNumber, answer);
    // Leaving here, as at the checks above, keeps ran2 and the previous bubble texts unchanged.
    if (!drawn) return;  // logged by the draw; the scene's lists are checked when it loads
    ran2 = *drawn;
    main->CurrentBubbleText.assign(static_cast<size_t>(main->BubbleNumber), std::string());
    // Slots match: with ran2 {4, 0, 2}, bubble 0 gets list entry 4.
    for (size_t i = 0; i < ran2.size() && i < main->CurrentBubbleText.size(); ++i)
        main->CurrentBubbleText[i] = (*list)[static_cast<size_t>(ran2[i])];
}

HANGUL_REGISTER(Game03_QuestionCtrl) {
    using T = Game03_QuestionCtrl;
    type.field("MainCtrl", &T::MainCtrl)
        .field("ConsonantQuestion", &T::ConsonantQuestion)
        .field("VowelQuestion", &T::VowelQuestion)
        .field("Consonant_VowelQuestion", &T::Consonant_VowelQuestion)
        .field("ran2", &T::ran2)
        .op("BubbleTextSubmit", &T::BubbleTextSubmit);
}
