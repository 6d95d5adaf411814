#pragma once
// What the two question story controllers share: one authored dialog per state (a dialog's slot is
// its state's value), the delayed dialog, the hand hint switched on and off by the story content,
// and the idle timer that first reminds (Wait01) and later plays the auto-answer dialog. They differ
// in their states, in the state the idle timer counts in, in how they move on when a dialog has
// finished and in their hands (one per answer or a single one); those are the hooks at the bottom.

#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/render/Camera.hpp"

template <typename SCENE>
class StoryQuestionCore : public engine::Component {
  public:
    using SCENE_TYPE = SCENE;

    std::vector<engine::Ref<engine::Object>> DialogData;
    SCENE_TYPE sceneType = SCENE_TYPE::Non;
    engine::Ref<engine::Camera> GameCamera;
    bool isSwiperHint = false;
    float waitTime = 0;
    bool isStart_WaitTime = false;
    float NEXT_WAITTIME = 10;
    float HINT2_WAITTIME = 5;
    bool isActiveStart = false;

    void onFirstFrame() override;
    void onFixedStep() override;

    // --- called by the story content ---
    void ActiveDialog(SCENE_TYPE type);
    void ActiveDialog(SCENE_TYPE type, float delayTime);
    void IsActiveTouchWait(bool isAcitve);
    void ResetWaitTime();

    virtual void DeActiveEffHand_Touch() = 0;
    virtual engine::Sequence ActiveEffHand_Touch(float delay) = 0;
    engine::Sequence ActiveWaitingDialog(SCENE_TYPE type, float delayTime);

  protected:
    explicit StoryQuestionCore(size_t dialogSlots) : DialogData(dialogSlots) {}

    // --- what the controllers do differently ---
    virtual SCENE_TYPE IdleState() const = 0;        // where the idle timer counts
    virtual SCENE_TYPE AutoAnswerState() const = 0;  // the dialog that answers for the child
    virtual void CountIdle(float dt) { waitTime += dt; }
    // Shows the dialog of a state before the closing one (GameEnd and TheEnd are handled here).
    virtual void EnterDialog(SCENE_TYPE type) = 0;

    // The dialog becomes the current state, waiting for it to finish.
    void Enter(SCENE_TYPE type);

    void Show(SCENE_TYPE slot);
    bool Finished(SCENE_TYPE slot) const;
};

// The shared fields after DialogData and sceneType, in the order both controllers register them.
template <typename T, typename Builder>
void registerQuestionTimer(Builder& type) {
    type.field("waitTime", &T::waitTime)
        .field("isStart_WaitTime", &T::isStart_WaitTime)
        .field("NEXT_WAITTIME", &T::NEXT_WAITTIME)
        .field("HINT2_WAITTIME", &T::HINT2_WAITTIME);
}

// The shared operations, in the order both controllers register them.
template <typename T, typename Builder>
void registerQuestionOps(Builder& type) {
    using S = typename T::SCENE_TYPE;
    type.op("ActiveDialog", engine::overload<S>(&T::ActiveDialog))
        .op("ActiveDialog", engine::overload<S, float>(&T::ActiveDialog))
        .op("IsActiveTouchWait", &T::IsActiveTouchWait)
        .op("ResetWaitTime", &T::ResetWaitTime)
        .op("DeActiveEffHand_Touch", &T::DeActiveEffHand_Touch)
        .op("ActiveEffHand_Touch", &T::ActiveEffHand_Touch)
        .op("ActiveWaitingDialog", &T::ActiveWaitingDialog);
}
