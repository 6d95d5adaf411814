/*
 * Polls the current dialog once a frame and asks for the next when it has finished, so the story
 * runs as a loop of states. A finished opening leads to Question01, a finished reply is counted
 * and leads back to the question or on to Clear, and a finished Clear leads to GameEnd.
 * isActiveStart marks that the step out of the current dialog has been taken, and onFrame goes no
 * further until it is false again. The replies themselves are started from outside, through the
 * registered operations.
 */
#include "story/GameController_000_c1_game1.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"
#include "story/WitchTouchCore.hpp"

using engine::log;
using S = GameController_000_c1_game1::SCENE_TYPE;

namespace {

// Registered below as a getter, since SUCCESS_MAX is a static constant and has no member pointer
// to register.
int SuccessMax() {
    return GameController_000_c1_game1::SUCCESS_MAX;
}

}  // namespace

void GameController_000_c1_game1::GameStart() {
    ActiveDialog(S::Start01, 0.1f);
}

// Wait01 goes through Show and not Enter: onFrame has no step out of Wait01, so the loop would
// stand still if it became the current state.
void GameController_000_c1_game1::EnterDialog(S type) {
    switch (type) {
        case S::Start01:
        case S::Question01:
        case S::Success01:
        case S::Success02:
        case S::Clear:
            Enter(type);
            break;
        case S::Wait01:
            Show(type);
            break;
        case S::AutoWait01:
            // The hand is put away first so that it does not point at the answer while the
            // auto-answer plays.
            DeActiveEffHand_Touch();
            Enter(type);
            break;
        // The closing states are the shared part's.
        case S::GameEnd:
        case S::TheEnd:
        case S::fail01:
        case S::fail02:
        case S::Non:
            break;
    }
}

void GameController_000_c1_game1::onFrame() {
    // Returning here keeps a finished dialog from being handled again on the next frame, which
    // would count one reply several times.
    if (isActiveStart) {
        if (sceneType == S::GameEnd || sceneType == S::TheEnd) isStart_WaitTime = false;
        return;
    }
    switch (sceneType) {
        case S::Start01:
            if (Finished(S::Start01)) {
                isActiveStart = true;
                ActiveDialog(S::Question01);
            }
            break;
        case S::Question01:
            if (Finished(S::Question01)) {
                isActiveStart = true;
                // Set before the sequence starts, because the sequence reads selectIndex only
                // after its delay.
                selectIndex = 0;
                startSequence("ActiveEffHand_Touch", ActiveEffHand_Touch(0.01f));
            }
            break;
        case S::Success01:
        case S::Success02:
            if (Finished(sceneType)) {
                isActiveStart = true;
                // With SUCCESS_MAX at 3, the first and second replies give 1 > 2 and 2 > 2, both
                // false, so the question returns; the third gives 3 > 2 and the story clears.
                ++SuccessCount;
                ActiveDialog(SuccessCount > SUCCESS_MAX - 1 ? S::Clear : S::Question01);
            }
            break;
        case S::AutoWait01:
            // The content carries on from the auto-answer.
            if (Finished(S::AutoWait01)) isActiveStart = true;
            break;
        case S::Clear:
            if (Finished(S::Clear)) {
                isActiveStart = true;
                ActiveDialog(S::GameEnd);
            }
            break;
        case S::GameEnd:
        case S::TheEnd:
            isStart_WaitTime = false;
            break;
        default:
            break;
    }
}

engine::Sequence GameController_000_c1_game1::ActiveEffHand_Touch(float delay) {
    co_await wait(delay);
    log("EffHandTouch Enable index=" + std::to_string(selectIndex));
    // Checked after the wait, since selectIndex may have changed meanwhile; with an empty list
    // nothing is shown.
    if (selectIndex >= 0 && selectIndex < static_cast<int>(EffHandTouch.size()))
        story::show(EffHandTouch[static_cast<size_t>(selectIndex)], true);
}

void GameController_000_c1_game1::DeActiveEffHand_Touch() {
    // Only the hand at the present selectIndex is hidden, so hide it before moving selectIndex to
    // another.
    if (selectIndex < 0 || selectIndex >= static_cast<int>(EffHandTouch.size())) return;
    engine::Object* hand = EffHandTouch[static_cast<size_t>(selectIndex)].get();
    if (hand && hand->activeSelf()) {
        log("EffHandTouch Disable Index=" + std::to_string(selectIndex));
        hand->setActive(false);
    }
}

HANGUL_REGISTER(GameController_000_c1_game1) {
    using T = GameController_000_c1_game1;
    type.field("DialogData", &T::DialogData)
        .field("sceneType", &T::sceneType)
        .field("GameCamera", &T::GameCamera)
        .field("EffHandTouch", &T::EffHandTouch)
        .field("isSwiperHint", &T::isSwiperHint)
        .field("playTime", &T::playTime);
    registerQuestionTimer<T>(type);
    type.field("SuccessCount", &T::SuccessCount)
        .property("SUCCESS_MAX", &SuccessMax)
        .field("isActiveStart", &T::isActiveStart)
        .field("selectIndex", &T::selectIndex)
        .op("GameStart", &T::GameStart);
    registerQuestionOps<T>(type);
}
