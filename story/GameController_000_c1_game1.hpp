#pragma once
// A letter story that asks its question three times: the character asks (Question01), the story
// content judges the child's answer and asks for a reply (Success01 or Success02), and after the
// third reply the story clears and closes by itself. The controller takes no touches; it shows the
// hand over the place to touch and reminds an idle child, then plays the auto-answer dialog. A
// dialog's slot is its state's value.

#include <utility>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/reflect/EnumNames.hpp"
#include "engine/render/Camera.hpp"

class GameController_000_c1_game1 : public engine::Component {
  public:
    enum class SCENE_TYPE {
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
    static constexpr int SUCCESS_MAX = 3;

    std::vector<engine::Ref<engine::Object>> DialogData = std::vector<engine::Ref<engine::Object>>(10);
    SCENE_TYPE sceneType = SCENE_TYPE::Non;
    engine::Ref<engine::Camera> GameCamera;
    std::vector<engine::Ref<engine::Object>> EffHandTouch;
    bool isSwiperHint = false;
    float playTime = 0;
    float waitTime = 0;
    bool isStart_WaitTime = false;
    float NEXT_WAITTIME = 10;
    float HINT2_WAITTIME = 5;
    int SuccessCount = 0;
    bool isActiveStart = false;
    int selectIndex = 0;

    void onFirstFrame() override;
    void onFrame() override;
    void onFixedStep() override;

    // --- called by the story content ---
    void GameStart();
    void ActiveDialog(SCENE_TYPE type);
    void ActiveDialog(SCENE_TYPE type, float delayTime);
    void IsActiveTouchWait(bool isAcitve);
    void ResetWaitTime();

    void DeActiveEffHand_Touch();
    engine::Sequence ActiveEffHand_Touch(float delay);
    engine::Sequence ActiveWaitingDialog(SCENE_TYPE type, float delayTime);

  private:
    bool Finished(SCENE_TYPE slot) const;
    void Show(SCENE_TYPE slot);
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
