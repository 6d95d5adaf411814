#include "story/GameController_000_c1_game1.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"
#include "story/WitchTouchCore.hpp"

using engine::log;
using S = GameController_000_c1_game1::SCENE_TYPE;

namespace {

int SuccessMax() {
    return GameController_000_c1_game1::SUCCESS_MAX;
}

}  // namespace

void GameController_000_c1_game1::onFirstFrame() {
    isStart_WaitTime = true;
    isActiveStart = true;
}

bool GameController_000_c1_game1::Finished(S slot) const {
    return story::dialogFinished(DialogData, static_cast<int>(slot));
}

void GameController_000_c1_game1::Show(S slot) {
    if (story::hasDialog(DialogData, static_cast<int>(slot)))
        story::showDialog(DialogData[static_cast<size_t>(slot)]);
}

void GameController_000_c1_game1::GameStart() {
    ActiveDialog(S::Start01, 0.1f);
}

void GameController_000_c1_game1::ActiveDialog(S type, float delayTime) {
    startSequence("ActiveWaitingDialog", ActiveWaitingDialog(type, delayTime));
}

engine::Sequence GameController_000_c1_game1::ActiveWaitingDialog(S type, float delayTime) {
    co_await wait(story::seconds(delayTime));
    ActiveDialog(type);
}

void GameController_000_c1_game1::ActiveDialog(S type) {
    log("ActiveDialog type=" + story::stateName(type));
    isStart_WaitTime = false;
    waitTime = 0;
    switch (type) {
        case S::Start01:
        case S::Question01:
        case S::Success01:
        case S::Success02:
        case S::Clear:
            Show(type);
            isActiveStart = false;
            sceneType = type;
            break;
        case S::Wait01:
            Show(type);
            break;
        case S::AutoWait01:
            DeActiveEffHand_Touch();
            Show(type);
            isActiveStart = false;
            sceneType = type;
            break;
        case S::GameEnd:
            Show(type);
            sceneType = S::TheEnd;
            break;
        case S::TheEnd:
            log("Game End~~~~~~~~~~~~~~~");
            break;
        case S::fail01:
        case S::fail02:
        case S::Non:
            break;
    }
    isStart_WaitTime = true;
}

void GameController_000_c1_game1::onFrame() {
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
                selectIndex = 0;
                startSequence("ActiveEffHand_Touch", ActiveEffHand_Touch(0.01f));
            }
            break;
        case S::Success01:
        case S::Success02:
            if (Finished(sceneType)) {
                isActiveStart = true;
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

void GameController_000_c1_game1::onFixedStep() {
    if (sceneType == S::GameEnd || sceneType == S::TheEnd) {
        isStart_WaitTime = false;
        return;
    }
    if (!isStart_WaitTime) return;
    const bool asking = sceneType == S::Question01;
    if (asking) {
        waitTime += runtime().time().fixedDeltaTime;
        playTime += runtime().time().fixedDeltaTime;
    }
    if (!isSwiperHint && waitTime >= NEXT_WAITTIME) {
        if (asking) {
            ActiveDialog(S::Wait01);
            isSwiperHint = true;
        }
        waitTime = 0;
    } else if (isSwiperHint && waitTime >= HINT2_WAITTIME) {
        if (asking) {
            ActiveDialog(S::AutoWait01);
            isSwiperHint = false;
        }
        waitTime = 0;
    }
}

void GameController_000_c1_game1::IsActiveTouchWait(bool isAcitve) {
    isSwiperHint = false;
    waitTime = 0;
    if (isAcitve)
        startSequence("ActiveEffHand_Touch", ActiveEffHand_Touch(0.01f));
    else
        DeActiveEffHand_Touch();
}

void GameController_000_c1_game1::ResetWaitTime() {
    waitTime = 0;
}

engine::Sequence GameController_000_c1_game1::ActiveEffHand_Touch(float delay) {
    co_await wait(story::seconds(delay));
    log("EffHandTouch Enable index=" + std::to_string(selectIndex));
    if (selectIndex >= 0 && selectIndex < static_cast<int>(EffHandTouch.size()))
        story::show(EffHandTouch[static_cast<size_t>(selectIndex)], true);
}

void GameController_000_c1_game1::DeActiveEffHand_Touch() {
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
        .field("playTime", &T::playTime)
        .field("waitTime", &T::waitTime)
        .field("isStart_WaitTime", &T::isStart_WaitTime)
        .field("NEXT_WAITTIME", &T::NEXT_WAITTIME)
        .field("HINT2_WAITTIME", &T::HINT2_WAITTIME)
        .field("SuccessCount", &T::SuccessCount)
        .property("SUCCESS_MAX", &SuccessMax)
        .field("isActiveStart", &T::isActiveStart)
        .field("selectIndex", &T::selectIndex)
        .op("GameStart", &T::GameStart)
        .op("ActiveDialog", engine::overload<S>(&T::ActiveDialog))
        .op("ActiveDialog", engine::overload<S, float>(&T::ActiveDialog))
        .op("IsActiveTouchWait", &T::IsActiveTouchWait)
        .op("ResetWaitTime", &T::ResetWaitTime)
        .op("DeActiveEffHand_Touch", &T::DeActiveEffHand_Touch)
        .op("ActiveEffHand_Touch", &T::ActiveEffHand_Touch)
        .op("ActiveWaitingDialog", &T::ActiveWaitingDialog);
}
