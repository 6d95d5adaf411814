#pragma once
// A letter story that asks its question three times: the character asks (Question01), the story
// content judges the child's answer and asks for a reply (Success01 or Success02), and after the
// third reply the story clears and closes by itself. The controller takes no touches; it shows the
// hand over the place to touch and reminds an idle child, then plays the auto-answer dialog. A
// dialog's slot is its state's value.

#include <utility>
#include <vector>

#include "engine/reflect/EnumNames.hpp"
#include "story/StoryQuestionCore.hpp"

enum class QuestionLoopScene {
    Start01 = 0,
    Question01 = 1,
    Success01 = 2,
    Success02 = 3,
    fail01 = 4,
    fail02 = 5,
    Wait01 = 6,
    AutoWait01 = 7,
    Clear = 8,
    GameEnd = 9,
    TheEnd = 10,
    Non = 11
};

class GameController_000_c1_game1 : public StoryQuestionCore<QuestionLoopScene> {
  public:
    static constexpr int SUCCESS_MAX = 3;

    std::vector<engine::Ref<engine::Object>> EffHandTouch;
    float playTime = 0;
    int SuccessCount = 0;
    int selectIndex = 0;

    GameController_000_c1_game1() : StoryQuestionCore(10) {}

    void onFrame() override;

    // --- called by the story content ---
    void GameStart();
    void DeActiveEffHand_Touch() override;
    engine::Sequence ActiveEffHand_Touch(float delay) override;

  protected:
    void EnterDialog(SCENE_TYPE type) override;
    SCENE_TYPE IdleState() const override { return SCENE_TYPE::Question01; }
    SCENE_TYPE AutoAnswerState() const override { return SCENE_TYPE::AutoWait01; }
    // The time spent on the question is kept as well.
    void CountIdle(float dt) override {
        waitTime += dt;
        playTime += dt;
    }
};

template <>
struct engine::EnumNames<GameController_000_c1_game1::SCENE_TYPE> {
    using E = GameController_000_c1_game1::SCENE_TYPE;
    static constexpr std::pair<std::string_view, E> entries[] = {
        {"Start01", E::Start01},     {"Question01", E::Question01}, {"Success01", E::Success01},
        {"Success02", E::Success02}, {"fail01", E::fail01},         {"fail02", E::fail02},
        {"Wait01", E::Wait01},       {"AutoWait01", E::AutoWait01}, {"Clear", E::Clear},
        {"GameEnd", E::GameEnd},     {"TheEnd", E::TheEnd},         {"Non", E::Non}};
};
