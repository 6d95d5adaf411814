#pragma once
// What the three touch-target story controllers share: one authored dialog per state, moving on when
// it has finished; the hand hint and glow while the child may touch; the idle timer that first
// reminds and later shows the answer by itself (the auto hint); the hand that glides to the target
// and touches it for the child. The controllers differ in their states (WitchTouchController has no
// request dialog), in the state the idle timer counts in, and in how many things there are to touch;
// those differences are the hooks at the bottom.
//
// A dialog slot's number is its state's value, in every member of the family.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/EnumNames.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/render/Camera.hpp"

namespace story {

// The names of a state, for the "ActiveDialog type=" line.
template <typename E>
std::string stateName(E value) {
    for (const auto& [name, v] : engine::EnumNames<E>::entries)
        if (v == value) return std::string(name);
    return std::to_string(static_cast<int>(value));
}

using engine::show;
// Shows a dialog from its start, even if it is still playing.
void showDialog(const engine::Ref<engine::Object>& dialog);
// An empty slot counts as finished at once, a shown one once it has hidden itself.
bool dialogFinished(const std::vector<engine::Ref<engine::Object>>& dialogs, int slot);
bool hasDialog(const std::vector<engine::Ref<engine::Object>>& dialogs, int slot);
// The child of that name under the controller, when the scene left a field empty.
engine::Ref<engine::Object> childOr(engine::Object& self, const engine::Ref<engine::Object>& set,
                                    const char* name);
// The object under a touch that began this frame, through this camera; nothing while paused.
engine::Object* touchedObject(engine::Runtime& runtime, const engine::Camera* camera);

constexpr const char* kTargetTag = "TargetPoint";

}  // namespace story

// The states of WitchTouchController (no request dialog: touches open after the opening dialog).
enum class WitchTouchScene { Start = 0, Success = 1, Wait01 = 2, AutoWait01 = 3, GameEnd = 4, Non = 5 };
// The states of WitchOneTouchController and WitchMultiTouchController.
enum class WitchOneTouchScene {
    Start = 0,
    TouchWait = 1,
    Success = 2,
    Wait01 = 3,
    AutoWait01 = 4,
    GameEnd = 5,
    Non = 6
};

template <>
struct engine::EnumNames<WitchTouchScene> {
    using E = WitchTouchScene;
    static constexpr std::pair<std::string_view, E> entries[] = {
        {"Start", E::Start},           {"Success", E::Success}, {"Wait01", E::Wait01},
        {"AutoWait01", E::AutoWait01}, {"GameEnd", E::GameEnd}, {"Non", E::Non}};
};
template <>
struct engine::EnumNames<WitchOneTouchScene> {
    using E = WitchOneTouchScene;
    static constexpr std::pair<std::string_view, E> entries[] = {
        {"Start", E::Start},   {"TouchWait", E::TouchWait},   {"Success", E::Success},
        {"Wait01", E::Wait01}, {"AutoWait01", E::AutoWait01}, {"GameEnd", E::GameEnd},
        {"Non", E::Non}};
};

template <typename SCENE>
class WitchTouchCore : public engine::Component {
  public:
    using SCENE_TYPE = SCENE;

    std::vector<engine::Ref<engine::Object>> DialogData = std::vector<engine::Ref<engine::Object>>(6);
    SCENE_TYPE sceneType = SCENE_TYPE::Non;
    engine::Ref<engine::Object> EffHandTouch;
    engine::Ref<engine::Object> effectLoopSound;
    bool isItemPosition_EffetSelected = false;
    engine::Ref<engine::Object> itemCheckBox;
    engine::Ref<engine::Object> pointAutoSelected;
    engine::Ref<engine::AudioSource> sndMoveHand;
    float handMoveTime = 1;
    float hintDelayTime = 1;
    bool isSwiperHint = false;
    float waitTime = 0;
    bool isStart_WaitTime = false;
    float NEXT_WAITTIME = 10;
    float HINT2_WAITTIME = 0;
    bool isInputUser = false;
    bool isActiveStart = false;
    engine::Ref<engine::Object> hitObject;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;
    void onFixedStep() override;

    // --- called by the story content ---
    void GameStart();
    void TouchStart();
    void ResetWaitTime();
    void ActiveDialog(SCENE_TYPE type);
    void ActiveDialog(SCENE_TYPE type, float delayTime);

    void DisableTouch();
    void DeActiveEffHand_Touch();
    void MoveHand();
    void EndMoveHand();

    engine::Sequence ActiveEffHand_Touch(float delay);
    engine::Sequence ActiveWaitingDialog(SCENE_TYPE type, float delayTime);
    engine::Sequence SwiperHintStart_AutoHand();

    // The states that have no counterpart in WitchTouchController.
    static constexpr bool kHasRequest = requires { SCENE_TYPE::TouchWait; };

  protected:
    // The state the child touches in, where the idle timer counts.
    static constexpr SCENE_TYPE IdleState() {
        if constexpr (kHasRequest)
            return SCENE_TYPE::TouchWait;
        else
            return SCENE_TYPE::Start;
    }
    // --- what the members do differently ---
    virtual void PrepareItems() = 0;     // GameStart: the targets take touches
    virtual void ShowGlows() = 0;        // touches open
    virtual void HideGlows() = 0;        // touches close
    virtual void CheckTouchInput() = 0;  // a touch began while touches are open
    virtual void SelectByHint() = 0;     // the auto hint touches for the child
    virtual void EnterSuccess() {}       // before the reply dialog is shown
    virtual void EnterWait() {}          // before the reminder is shown
    virtual void ReplyFinished();        // the reply dialog has finished
    // The line that marks the request dialog.
    virtual const char* RequestLine() const { return "Game TouchWait~~~~~~~~~~~~~~~"; }

    void Show(SCENE_TYPE slot) { story::showDialog(Slot(slot)); }
    bool Finished(SCENE_TYPE slot) const { return story::dialogFinished(DialogData, static_cast<int>(slot)); }
    engine::Ref<engine::Object>& Slot(SCENE_TYPE slot);
    // The shared end of a selection: the star where it was touched and the reply 0.8 s later.
    void StampAndReply(engine::Object* effectTemplate, engine::Object* item);
};

// The fields and operations every member registers, in the order the members declare them.
template <typename T, typename Builder>
void registerWitchCore(Builder& type) {
    using S = typename T::SCENE_TYPE;
    type.field("DialogData", &T::DialogData)
        .field("sceneType", &T::sceneType)
        .field("EffHandTouch", &T::EffHandTouch)
        .field("effectLoopSound", &T::effectLoopSound)
        .field("isItemPosition_EffetSelected", &T::isItemPosition_EffetSelected)
        .field("itemCheckBox", &T::itemCheckBox)
        .field("pointAutoSelected", &T::pointAutoSelected)
        .field("sndMoveHand", &T::sndMoveHand)
        .field("handMoveTime", &T::handMoveTime)
        .field("hintDelayTime", &T::hintDelayTime)
        .field("isSwiperHint", &T::isSwiperHint)
        .field("waitTime", &T::waitTime)
        .field("isStart_WaitTime", &T::isStart_WaitTime)
        .field("NEXT_WAITTIME", &T::NEXT_WAITTIME)
        .field("HINT2_WAITTIME", &T::HINT2_WAITTIME)
        .field("isInputUser", &T::isInputUser)
        .field("isActiveStart", &T::isActiveStart)
        .field("hitObject", &T::hitObject)
        .op("GameStart", &T::GameStart)
        .op("TouchStart", &T::TouchStart)
        .op("ResetWaitTime", &T::ResetWaitTime)
        .op("ActiveDialog", engine::overload<S>(&T::ActiveDialog))
        .op("ActiveDialog", engine::overload<S, float>(&T::ActiveDialog))
        .op("DisableTouch", &T::DisableTouch)
        .op("DeActiveEffHand_Touch", &T::DeActiveEffHand_Touch)
        .op("MoveHand", &T::MoveHand)
        .op("EndMoveHand", &T::EndMoveHand)
        .op("ActiveEffHand_Touch", &T::ActiveEffHand_Touch)
        .op("ActiveWaitingDialog", &T::ActiveWaitingDialog)
        .op("SwiperHintStart_AutoHand", &T::SwiperHintStart_AutoHand);
}
