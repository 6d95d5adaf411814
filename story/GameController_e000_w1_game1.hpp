#pragma once
// The looser twin of GameController_000_c1_game1: it shows whichever dialog the story content asks
// for and only notes when it has finished, and it takes the touch itself: once the question
// (Question01) has been asked, a touch on an object tagged "TargetPoint" closes the touches and marks
// the touch as held (`isMove`, with the object in `hitObject`) for the content to judge. The idle
// timer counts in Start01: the reminder, then the auto-answer dialog. A dialog's slot is its state's
// value.

#include <utility>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/reflect/EnumNames.hpp"
#include "engine/render/Camera.hpp"

class GameController_e000_w1_game1 : public engine::Component {
  public:
    enum class SCENE_TYPE {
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

    std::vector<engine::Ref<engine::Object>> DialogData = std::vector<engine::Ref<engine::Object>>(11);
    SCENE_TYPE sceneType = SCENE_TYPE::Non;
    engine::Ref<engine::Camera> GameCamera;
    engine::Ref<engine::Object> EffHandTouch;
    bool isSwiperHint = false;
    float waitTime = 0;
    bool isStart_WaitTime = false;
    float NEXT_WAITTIME = 10;
    float HINT2_WAITTIME = 5;
    bool isActiveStart = false;
    // Touches are taken.
    bool isInputUser = false;
    // A touch on a target is held.
    bool isMove = false;
    // The target that touch hit, for the content to judge.
    engine::Ref<engine::Object> hitObject;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onFixedStep() override;

    // --- called by the story content ---
    void ActiveDialog(SCENE_TYPE type);
    void ActiveDialog(SCENE_TYPE type, float delayTime);
    void IsActiveTouchWait(bool isAcitve);
    void ResetWaitTime();

    void DeActiveEffHand_Touch();
    engine::Sequence ActiveEffHand_Touch(float delay);
    engine::Sequence ActiveWaitingDialog(SCENE_TYPE type, float delayTime);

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
