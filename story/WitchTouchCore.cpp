/*
 * Drives a touch story as a state machine over authored dialogs. ActiveDialog shows a state's
 * dialog, onFrame notices when it has hidden itself and moves on, and onFixedStep counts idle time
 * towards the reminder and the auto hint. isActiveStart links them: false means a dialog is still
 * awaited, true means its follow-up has been started, so that runs once. Selections by touch or by
 * hint are meant to end in StampAndReply, which leads to Success and, by default, to GameEnd.
 */
#include "story/WitchTouchCore.hpp"

#include <cmath>

#include "common/TouchControl.hpp"
#include "engine/anim/ClipPlayer.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/reflect/TypeInfo.hpp"
#include "engine/tween/TweenSystem.hpp"

using engine::log;

namespace story {

void showDialog(const engine::Ref<engine::Object>& dialog) {
    engine::Object* o = dialog.get();
    if (!o) return;
    // Switching off first gives a dialog that is still up a fresh activation.
    if (o->activeSelf()) o->setActive(false);
    o->setActive(true);
}

// Takes any slot number: one past the end and an empty entry both give false.
bool hasDialog(const std::vector<engine::Ref<engine::Object>>& dialogs, int slot) {
    return slot >= 0 && slot < static_cast<int>(dialogs.size()) && dialogs[static_cast<size_t>(slot)].get();
}

bool dialogFinished(const std::vector<engine::Ref<engine::Object>>& dialogs, int slot) {
    if (!hasDialog(dialogs, slot)) return true;
    // Looks at the dialog's own flag, so a hidden parent does not make it count as finished.
    return !dialogs[static_cast<size_t>(slot)].get()->activeSelf();
}

engine::Ref<engine::Object> childOr(engine::Object& self, const engine::Ref<engine::Object>& set,
                                    const char* name) {
    if (set) return set;
    engine::Object* child = self.findChild(name);
    return child ? child->ref() : engine::Ref<engine::Object>();
}

engine::Object* touchedObject(engine::Runtime& runtime, const engine::Camera* camera) {
    if (!camera || !TouchControl::IsTouchDown()) return nullptr;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->screenPointToRay(TouchControl::GetScreenPoint()),
                                  engine::Physics::kInfinity, hit))
        return nullptr;
    // While game time stands still the touch is dropped, before it is logged.
    if (runtime.time().timeScale == 0) return nullptr;
    engine::Object* o = hit.object.get();
    if (o) log("CheckTouchInput :: Ray hit object=" + o->name());
    return o;
}

}  // namespace story

namespace {

// Tapping turns the hand's animation and its effect on. Otherwise the clip stops and the effect
// goes off, but the hand itself stays as it was, ready to glide.
void playHandAt(engine::Object* hand, bool tapping) {
    if (!hand) return;
    if (engine::Object* ani = hand->findChild("UI_effhand"))
        if (auto* clip = ani->get<engine::ClipPlayer>()) {
            if (tapping) {
                ani->setActive(true);
                clip->Play();
            } else {
                clip->Stop();
            }
        }
    if (engine::Object* eff = hand->findChild("UI_effhand_eff_01")) eff->setActive(tapping);
}

}  // namespace

template <typename S>
engine::Ref<engine::Object>& WitchTouchCore<S>::Slot(S slot) {
    const size_t index = static_cast<size_t>(slot);
    // A scene may supply a shorter list: asking for slot 5 of a list of 4 grows it to 6 with empty
    // entries, which Show skips and Finished treats as done.
    if (DialogData.size() <= index) DialogData.resize(index + 1);
    return DialogData[index];
}

template <typename S>
void WitchTouchCore<S>::onCreate() {
    EffHandTouch = story::childOr(object(), EffHandTouch, "UI_effhand_touch");
    story::show(EffHandTouch, false);
}

template <typename S>
void WitchTouchCore<S>::onFirstFrame() {
    isInputUser = false;
    // Nothing is awaited yet, so onFrame starts no follow-up until ActiveDialog clears this.
    isActiveStart = true;
    isStart_WaitTime = true;
    isSwiperHint = false;
    isItemPosition_EffetSelected = false;
}

template <typename S>
void WitchTouchCore<S>::GameStart() {
    PrepareItems();
    ActiveDialog(S::Start);
}

// Starts the opening like GameStart, but leaves the items without PrepareItems.
template <typename S>
void WitchTouchCore<S>::TouchStart() {
    ActiveDialog(S::Start);
}

template <typename S>
void WitchTouchCore<S>::ResetWaitTime() {
    // Also forgets a reminder already given, so the child gets the full NEXT_WAITTIME again.
    isSwiperHint = false;
    waitTime = 0;
}

template <typename S>
void WitchTouchCore<S>::ActiveDialog(S type, float delayTime) {
    startSequence("ActiveWaitingDialog", ActiveWaitingDialog(type, delayTime));
}

template <typename S>
engine::Sequence WitchTouchCore<S>::ActiveWaitingDialog(S type, float delayTime) {
    // The old state stays current during the delay, so onFrame and the idle timer carry on in it.
    co_await wait(delayTime);
    ActiveDialog(type);
}

template <typename S>
void WitchTouchCore<S>::ActiveDialog(S type) {
    log("ActiveDialog type=" + story::stateName(type));
    // Each dialog restarts the idle count from zero; the timer is released again at the end of
    // this method.
    isStart_WaitTime = false;
    waitTime = 0;
    switch (type) {
        case S::Start:
            log("Game Start~~~~~~~~~~~~~~~");
            Show(S::Start);
            isActiveStart = false;
            sceneType = S::Start;
            break;
        case S::Success:
            DisableTouch();
            log("Success~~~~~~~~~~~~~~~");
            // Runs before Show, so a member can still change which dialog the slot holds.
            EnterSuccess();
            Show(S::Success);
            isActiveStart = false;
            sceneType = S::Success;
            break;
        // sceneType is left alone on purpose of the flow: the reminder plays over the current
        // state, touches stay open and the idle timer goes on counting towards the auto hint.
        case S::Wait01:
            EnterWait();
            Show(S::Wait01);
            break;
        case S::AutoWait01:
            // With a hint dialog the hand is hidden while it speaks. With an empty slot touches
            // close but the hand stays and glides to the target.
            if (story::hasDialog(DialogData, static_cast<int>(S::AutoWait01))) {
                DisableTouch();
                Show(S::AutoWait01);
            } else {
                isInputUser = false;
                MoveHand();
            }
            isActiveStart = false;
            sceneType = S::AutoWait01;
            break;
        case S::GameEnd:
            log("Game End~~~~~~~~~~~~~~~");
            Show(S::GameEnd);
            sceneType = S::GameEnd;
            break;
        default:
            // WitchTouchScene has no TouchWait, so a plain case label would not compile for it. A
            // type of Non also lands here and shows nothing.
            if constexpr (kHasRequest) {
                if (type == S::TouchWait) {
                    log(RequestLine());
                    Show(S::TouchWait);
                    isActiveStart = false;
                    sceneType = S::TouchWait;
                }
            }
            break;
    }
    isStart_WaitTime = true;
}

template <typename S>
void WitchTouchCore<S>::onFrame() {
    switch (sceneType) {
        case S::Start:
            if (!isActiveStart && Finished(S::Start)) {
                // Must come before ActiveDialog, which sets the flag back to false for the next
                // state. The other way round, the request dialog's end would go unnoticed.
                isActiveStart = true;
                if constexpr (kHasRequest)
                    ActiveDialog(S::TouchWait);
                else
                    startSequence("ActiveEffHand_Touch", ActiveEffHand_Touch(0.01f));
            }
            break;
        case S::Success:
            if (!isActiveStart && Finished(S::Success)) {
                // Stays true during the delay in ReplyFinished, which keeps the closing dialog
                // from being requested every frame.
                isActiveStart = true;
                ReplyFinished();
            }
            break;
        case S::AutoWait01:
            if (!isActiveStart) {
                // Finished is true for an empty slot as well, so this branch differs from the next
                // one in its log line alone.
                if (!story::hasDialog(DialogData, static_cast<int>(S::AutoWait01))) {
                    isActiveStart = true;
                    log("AutoHint Start..............This Scene is Null....");
                    SelectByHint();
                } else if (Finished(S::AutoWait01)) {
                    isActiveStart = true;
                    SelectByHint();
                }
            }
            break;
        case S::GameEnd:
            isStart_WaitTime = false;
            // Returning here also skips the touch check below, so a story that is closing takes no
            // more touches.
            return;
        default:
            if constexpr (kHasRequest) {
                if (sceneType == S::TouchWait && !isActiveStart && Finished(S::TouchWait)) {
                    isActiveStart = true;
                    startSequence("ActiveEffHand_Touch", ActiveEffHand_Touch(0.01f));
                }
            }
            break;
    }
    if (isInputUser) CheckTouchInput();
}

template <typename S>
void WitchTouchCore<S>::ReplyFinished() {
    ActiveDialog(S::GameEnd, 0.1f);
}

template <typename S>
void WitchTouchCore<S>::onFixedStep() {
    if (sceneType == S::GameEnd) {
        isStart_WaitTime = false;
        return;
    }
    if (!isStart_WaitTime) return;
    const bool idle = sceneType == IdleState();
    if (idle) waitTime += runtime().time().fixedDeltaTime;
    // Two stages share one counter. With NEXT_WAITTIME 10 and HINT2_WAITTIME 5, the reminder comes
    // after 10 s of idling and the auto hint 5 s later; with HINT2_WAITTIME 0 the hint follows on
    // the next fixed step.
    if (!isSwiperHint && waitTime >= NEXT_WAITTIME) {
        if (idle) {
            ActiveDialog(S::Wait01);
            isSwiperHint = true;
        }
        waitTime = 0;
    } else if (isSwiperHint && waitTime >= HINT2_WAITTIME) {
        if (idle) {
            ActiveDialog(S::AutoWait01);
            isSwiperHint = false;
        }
        waitTime = 0;
    }
}

template <typename S>
engine::Sequence WitchTouchCore<S>::ActiveEffHand_Touch(float delay) {
    co_await wait(delay);
    log("EffHandTouch Enable");
    story::show(EffHandTouch, true);
    ShowGlows();
    // Touches open here and nowhere else in the core, together with the hand and the glows.
    isInputUser = true;
}

template <typename S>
void WitchTouchCore<S>::DisableTouch() {
    if (engine::Object* sound = effectLoopSound.get()) engine::sendMessage(*sound, "DelaySoundEnd");
    isInputUser = false;
    DeActiveEffHand_Touch();
}

// Can be called again when the hand is already hidden: the log line appears just when it really
// goes off.
template <typename S>
void WitchTouchCore<S>::DeActiveEffHand_Touch() {
    if (engine::Object* hand = EffHandTouch.get()) {
        // Hiding the hand also ends a glide that is still on its way.
        engine::stopTweens(*hand);
        if (hand->activeSelf()) {
            log("EffHandTouch Disable");
            hand->setActive(false);
        }
    }
    HideGlows();
}

template <typename S>
void WitchTouchCore<S>::MoveHand() {
    engine::Object* hand = EffHandTouch.get();
    engine::Object* target = pointAutoSelected.get();
    // Without a hand or a target no glide starts, so EndMoveHand is not reached from here.
    if (!hand || !target) {
        log("MoveHand :: no hand or no target..............");
        return;
    }
    playHandAt(hand, false);
    // A hand hidden by the auto-hint dialog shows again for its glide.
    hand->setActive(true);
    if (engine::AudioSource* s = sndMoveHand.get()) s->Play();
    // The callback is given by name and has to match the operation registered in
    // registerWitchCore; rename both together.
    engine::moveTo(*hand, target->transform().position(), handMoveTime)
        .ease(engine::Ease::Linear)
        .onComplete(this, "EndMoveHand");
}

// Swaps the gliding hand for the target's own, which taps in its place. With both times at 1 s,
// the selection comes about 2 s after the glide began.
template <typename S>
void WitchTouchCore<S>::EndMoveHand() {
    DeActiveEffHand_Touch();
    engine::Object* target = pointAutoSelected.get();
    if (target) {
        target->setActive(true);
        playHandAt(target, true);
    }
    startSequence("SwiperHintStart_AutoHand", SwiperHintStart_AutoHand());
}

template <typename S>
engine::Sequence WitchTouchCore<S>::SwiperHintStart_AutoHand() {
    co_await wait(hintDelayTime);
    story::show(pointAutoSelected, false);
    SelectByHint();
}

template <typename S>
void WitchTouchCore<S>::StampAndReply(engine::Object* effectTemplate, engine::Object* item) {
    // The star is optional; without a template the reply still follows.
    if (effectTemplate) {
        // A missing item falls back to the template's position even when the item's was asked for.
        const engine::Vec3 at = isItemPosition_EffetSelected && item ? item->transform().position()
                                                                     : effectTemplate->transform().position();
        engine::Object& copy = runtime().copy(*effectTemplate, effectTemplate->parent());
        copy.transform().setPosition(at);
        copy.transform().setRotation(effectTemplate->transform().rotation());
        copy.setActive(true);
        log(isItemPosition_EffetSelected
                ? "Game End :: effectSelected....Position is Item-Position"
                : "Game End :: effectSelected....Position is effectSelected-Position");
    }
    // Leaving the idle state now, not when the reply appears, stops the idle count during the 0.8
    // s in between.
    sceneType = S::Success;
    // The selection is this state's follow-up: the reply's own follow-up must wait for the reply, even
    // when the hand touched for the child while the auto-hint dialog was still speaking.
    isActiveStart = true;
    ActiveDialog(S::Success, 0.8f);
}

// The member bodies live in this source file, so a controller with a new state enum needs its own
// line here or it will not link.
template class WitchTouchCore<WitchTouchScene>;
template class WitchTouchCore<WitchOneTouchScene>;
