#pragma once
// The looser twin of GameController_000_c1_game1: it shows whichever dialog the story content asks
// for and only notes when it has finished, and it takes the touch itself: once the question
// (Question01) has been asked, a touch on an object tagged "TargetPoint" closes the touches and marks
// the touch as held (`isMove`, with the object in `hitObject`) for the content to judge. The idle
// timer counts in Start01: the reminder, then the auto-answer dialog. A dialog's slot is its state's
// value.

#include <utility>

#include "engine/reflect/EnumNames.hpp"
#include "story/StoryQuestionCore.hpp"

enum class QuestionTouchScene {
    Start01 = 0,
    Question01 = 1,
    Question02 = 2,
    Success01 = 3,
    Success02 = 4,
    Success03 = 5,
    Fail01 = 6,
    Fail02 = 7,
    Wait01 = 8,
    AutoWait = 9,
    GameEnd = 10,
    TheEnd = 11,
    Non = 12
};

class GameController_e000_w1_game1 : public StoryQuestionCore<QuestionTouchScene> {
  public:
    engine::Ref<engine::Object> EffHandTouch;
    // Touches are taken.
    bool isInputUser = false;
    // A touch on a target is held.
    bool isMove = false;
    // The target that touch hit, for the content to judge.
    engine::Ref<engine::Object> hitObject;

    GameController_e000_w1_game1() : StoryQuestionCore(11) {}

    void onCreate() override;
    void onFrame() override;

    // --- called by the story content ---
    void DeActiveEffHand_Touch() override;
    engine::Sequence ActiveEffHand_Touch(float delay) override;

  protected:
    void EnterDialog(SCENE_TYPE type) override;
    SCENE_TYPE IdleState() const override { return SCENE_TYPE::Start01; }
    SCENE_TYPE AutoAnswerState() const override { return SCENE_TYPE::AutoWait; }

  private:
    void CheckTouchInput();
};

template <>
struct engine::EnumNames<GameController_e000_w1_game1::SCENE_TYPE> {
    using E = GameController_e000_w1_game1::SCENE_TYPE;
    static constexpr std::pair<std::string_view, E> entries[] = {{"Start01", E::Start01},
                                                                 {"Question01", E::Question01},
                                                                 {"Question02", E::Question02},
                                                                 {"Success01", E::Success01},
                                                                 {"Success02", E::Success02},
                                                                 {"Success03", E::Success03},
                                                                 {"Fail01", E::Fail01},
                                                                 {"Fail02", E::Fail02},
                                                                 {"Wait01", E::Wait01},
                                                                 {"AutoWait", E::AutoWait},
                                                                 {"GameEnd", E::GameEnd},
                                                                 {"TheEnd", E::TheEnd},
                                                                 {"Non", E::Non}};
};
