#include "story/GameController_e000_w1_game1.hpp"

#include "common/TouchControl.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/reflect/Registration.hpp"
#include "story/WitchTouchCore.hpp"

using engine::log;
using S = GameController_e000_w1_game1::SCENE_TYPE;

void GameController_e000_w1_game1::onCreate() {
    if (!GameCamera) GameCamera = engine::Ref<engine::Camera>(object().get<engine::Camera>());
}

void GameController_e000_w1_game1::onFirstFrame() {
    isStart_WaitTime = true;
    isActiveStart = true;
}

void GameController_e000_w1_game1::ActiveDialog(S type, float delayTime) {
    startSequence("ActiveWaitingDialog", ActiveWaitingDialog(type, delayTime));
}

engine::Sequence GameController_e000_w1_game1::ActiveWaitingDialog(S type, float delayTime) {
    co_await wait(story::seconds(delayTime));
    ActiveDialog(type);
}

void GameController_e000_w1_game1::ActiveDialog(S type) {
    log("ActiveDialog type=" + story::stateName(type));
    isStart_WaitTime = false;
    waitTime = 0;
    const int slot = static_cast<int>(type);
    switch (type) {
        case S::Start01:
        case S::Question01:
        case S::Question02:
        case S::Success01:
        case S::Success02:
        case S::Success03:
            if (story::hasDialog(DialogData, slot)) story::showDialog(DialogData[static_cast<size_t>(slot)]);
            isActiveStart = false;
            sceneType = type;
            break;
        case S::Fail01:
        case S::Fail02:
        case S::Wait01:
            if (story::hasDialog(DialogData, slot)) story::showDialog(DialogData[static_cast<size_t>(slot)]);
            break;
        case S::AutoWait:
            isSwiperHint = false;
            waitTime = 0;
            isInputUser = false;
            DeActiveEffHand_Touch();
            if (story::hasDialog(DialogData, slot)) story::showDialog(DialogData[static_cast<size_t>(slot)]);
            isActiveStart = false;
            sceneType = type;
            break;
        case S::GameEnd:
            if (story::hasDialog(DialogData, slot)) story::showDialog(DialogData[static_cast<size_t>(slot)]);
            sceneType = S::TheEnd;
            break;
        case S::TheEnd:
            log("Game End~~~~~~~~~~~~~~~");
            break;
        case S::Non:
            break;
    }
    isStart_WaitTime = true;
}

void GameController_e000_w1_game1::onFrame() {
    if (sceneType == S::GameEnd || sceneType == S::TheEnd) {
        isStart_WaitTime = false;
        return;
    }
    if (!isActiveStart && sceneType != S::Non &&
        story::dialogFinished(DialogData, static_cast<int>(sceneType))) {
        isActiveStart = true;
        if (sceneType == S::Question01) isInputUser = true;
    }
    CheckTouchInput();
}

void GameController_e000_w1_game1::CheckTouchInput() {
    engine::Ray ray;
    if (isMove) {
        if (TouchControl::GetTouchRelease(GameCamera.get(), ray)) isMove = false;
        return;
    }
    if (!isInputUser || !TouchControl::GetTouch(GameCamera.get(), ray)) return;
    engine::RaycastHit hit;
    if (!GameCamera || !engine::Physics::Raycast(ray, engine::Physics::kInfinity, hit)) return;
    engine::Object* o = hit.object.get();
    if (!o || !o->compareTag(story::kTargetTag) || runtime().time().timeScale == 0) return;
    log("CheckTouchInput :: Ray hit object=" + o->name());
    hitObject = o->ref();
    isInputUser = false;
    isMove = true;
}

void GameController_e000_w1_game1::onFixedStep() {
    if (sceneType == S::GameEnd || sceneType == S::TheEnd) {
        isStart_WaitTime = false;
        return;
    }
    if (!isStart_WaitTime) return;
    const bool idle = sceneType == S::Start01;
    if (idle) waitTime += runtime().time().fixedDeltaTime;
    if (!isSwiperHint && waitTime >= NEXT_WAITTIME) {
        if (idle) {
            ActiveDialog(S::Wait01);
            isSwiperHint = true;
        }
        waitTime = 0;
    } else if (isSwiperHint && waitTime >= HINT2_WAITTIME) {
        if (idle) {
            ActiveDialog(S::AutoWait);
            isSwiperHint = false;
        }
        waitTime = 0;
    }
}

void GameController_e000_w1_game1::IsActiveTouchWait(bool isAcitve) {
    isSwiperHint = false;
    waitTime = 0;
    if (isAcitve)
        startSequence("ActiveEffHand_Touch", ActiveEffHand_Touch(0.01f));
    else
        DeActiveEffHand_Touch();
}

void GameController_e000_w1_game1::ResetWaitTime() {
    waitTime = 0;
}

engine::Sequence GameController_e000_w1_game1::ActiveEffHand_Touch(float delay) {
    co_await wait(story::seconds(delay));
    log("EffHandTouch Enable");
    story::show(EffHandTouch, true);
}

void GameController_e000_w1_game1::DeActiveEffHand_Touch() {
    engine::Object* hand = EffHandTouch.get();
    if (hand && hand->activeSelf()) {
        log("EffHandTouch Disable");
        hand->setActive(false);
    }
}

HANGUL_REGISTER(GameController_e000_w1_game1) {
    using T = GameController_e000_w1_game1;
    type.field("DialogData", &T::DialogData)
        .field("sceneType", &T::sceneType)
        .field("GameCamera", &T::GameCamera)
        .field("EffHandTouch", &T::EffHandTouch)
        .field("isSwiperHint", &T::isSwiperHint)
        .field("waitTime", &T::waitTime)
        .field("isStart_WaitTime", &T::isStart_WaitTime)
        .field("NEXT_WAITTIME", &T::NEXT_WAITTIME)
        .field("HINT2_WAITTIME", &T::HINT2_WAITTIME)
        .field("isActiveStart", &T::isActiveStart)
        .field("isInputUser", &T::isInputUser)
        .field("isMove", &T::isMove)
        .field("hitObject", &T::hitObject)
        .op("ActiveDialog", engine::overload<S>(&T::ActiveDialog))
        .op("ActiveDialog", engine::overload<S, float>(&T::ActiveDialog))
        .op("IsActiveTouchWait", &T::IsActiveTouchWait)
        .op("ResetWaitTime", &T::ResetWaitTime)
        .op("DeActiveEffHand_Touch", &T::DeActiveEffHand_Touch)
        .op("ActiveEffHand_Touch", &T::ActiveEffHand_Touch)
        .op("ActiveWaitingDialog", &T::ActiveWaitingDialog);
}
