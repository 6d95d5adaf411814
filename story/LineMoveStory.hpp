#pragma once
// The dialog state machine both line-move stories share. The story content moves it on (through
// ActiveDialog with a delay) from one dialog to the next; each state shows the dialog slot of its
// number; the idle reminder repeats every 10 s while the first question stands unanswered. The
// objects on their lines run on a schedule of the story's own (the derived controller), from the
// first frame on, whatever the dialogs do, until the story ends.

#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/reflect/EnumNames.hpp"

class PathMover;

class LineMoveStory : public engine::Component {
  public:
    enum class SCENE_TYPE {
        Start01 = 0,
        Question01,
        Question02,
        Success01,
        Success02,
        Success03,
        Fail01,
        Fail02,
        Wait01,
        GameEnd,
        TheEnd,
        Non
    };

    static constexpr float NEXT_WAITTIME = 10;
    static constexpr int SUCCESS_MAX = 3;
    static constexpr float SCALE_RATE = 1.1f;

    std::vector<engine::Ref<engine::Object>> DialogData;
    SCENE_TYPE sceneType = SCENE_TYPE::Non;
    engine::Ref<engine::Object> EffHandTouch;
    std::vector<engine::Ref<engine::Object>> MoveObjects;
    std::vector<engine::Ref<engine::Object>> MoveObject_EndPoints;
    bool isCreateObject = false;
    bool isStopObject = false;
    float moveObject_CreateTime = 0;
    float moveObject_MoveTime = 0;
    float moveObject_StopTime = 0;
    float createTime = 0;
    int moveObject_Count = 0;
    float waitTime = 0;
    bool isStart_WaitTime = false;
    bool isActiveStart = false;

    void onFrame() override;
    void onFixedStep() override;

    void ActiveDialog(SCENE_TYPE type);
    void ActiveDialog(SCENE_TYPE type, float delayTime);
    void ResetWaitTime() { waitTime = 0; }
    engine::Sequence ActiveEffHand_Touch(float delay);
    void DeActiveEffHand_Touch();

  protected:
    // One frame of the objects' schedule; not called once the story has ended.
    virtual void Schedule() = 0;
    // The story has ended: whatever still moves on its own stops where it is.
    virtual void Freeze() = 0;
    // Shows and counts the next hidden one of `shown` (the objects, or the rings) every
    // `moveObject_CreateTime`; true once the last one has been shown, in the frame it is shown.
    bool ShowNextInTurn(const std::vector<engine::Ref<engine::Object>>& shown);
    static PathMover* MoverOf(engine::Object* o);
    // Count-downs in float seconds gather rounding frame by frame; a gap that is a whole number of
    // frames must not slip by one.
    static constexpr float kTimeSlack = 1e-5f;

  private:
    engine::Sequence ActiveWaitingDialog(SCENE_TYPE type, float delayTime);
    void ShowDialog(SCENE_TYPE slot);
    bool DialogFinished(SCENE_TYPE slot) const;
    bool IsOver() const { return sceneType == SCENE_TYPE::GameEnd || sceneType == SCENE_TYPE::TheEnd; }
};

template <>
struct engine::EnumNames<LineMoveStory::SCENE_TYPE> {
    using E = LineMoveStory::SCENE_TYPE;
    static constexpr std::pair<std::string_view, E> entries[] = {
        {"Start01", E::Start01},     {"Question01", E::Question01}, {"Question02", E::Question02},
        {"Success01", E::Success01}, {"Success02", E::Success02},   {"Success03", E::Success03},
        {"Fail01", E::Fail01},       {"Fail02", E::Fail02},         {"Wait01", E::Wait01},
        {"GameEnd", E::GameEnd},     {"TheEnd", E::TheEnd},         {"Non", E::Non}};
};
