/*
 * Shows the dialogs it is asked for, notes when each has finished, and takes a single touch on a
 * target after the question. The end of Question01 opens isInputUser; a ray that hits a tagged
 * object then closes it, stores the object and sets isMove until the touch is released. The next
 * step is left to whoever reads those fields, as nothing here moves from one dialog to another.
 */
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

// An assigned camera is kept; otherwise the one on this same object is used, if there is one.
void GameController_e000_w1_game1::onCreate() {
    if (!GameCamera) GameCamera = engine::Ref<engine::Camera>(object().get<engine::Camera>());
}

void GameController_e000_w1_game1::EnterDialog(S type) {
    switch (type) {
        case S::Start01:
        case S::Question01:
        case S::Question02:
        case S::Success01:
        case S::Success02:
        case S::Success03:
            Enter(type);
            break;
        case S::Fail01:
        case S::Fail02:
        case S::Wait01:
            Show(type);
            break;
        case S::AutoWait:
            isSwiperHint = false;
            // Touches are closed so that no new target can be picked during the auto-answer.
            // isMove is left as it is, so a touch already held still ends with its release.
            waitTime = 0;
            isInputUser = false;
            DeActiveEffHand_Touch();
            Enter(type);
            break;
        // The closing states are the shared part's.
        case S::GameEnd:
        case S::TheEnd:
        case S::Non:
            break;
    }
}

void GameController_e000_w1_game1::onFrame() {
    if (sceneType == S::GameEnd || sceneType == S::TheEnd) {
        isStart_WaitTime = false;
        return;
    }
    // Passes once for each finished dialog. Without the isActiveStart test, isInputUser would be
    // opened again on the frame after a touch had closed it.
    if (!isActiveStart && sceneType != S::Non && Finished(sceneType)) {
        isActiveStart = true;
        if (sceneType == S::Question01) isInputUser = true;
    }
    CheckTouchInput();
}

void GameController_e000_w1_game1::CheckTouchInput() {
    engine::Ray ray;
    // A held touch is dealt with first, and the frame of its release takes no new one. hitObject
    // keeps the last target after the release.
    if (isMove) {
        if (TouchControl::GetTouchRelease(GameCamera.get(), ray)) isMove = false;
        return;
    }
    if (!isInputUser || !TouchControl::GetTouch(GameCamera.get(), ray)) return;
    engine::RaycastHit hit;
    if (!GameCamera || !engine::Physics::Raycast(ray, engine::Physics::kInfinity, hit)) return;
    engine::Object* o = hit.object.get();
    // A miss, an object without the tag or a paused game leaves isInputUser open, so the child can
    // simply try again.
    if (!o || !o->compareTag(story::kTargetTag) || runtime().time().timeScale == 0) return;
    log("CheckTouchInput :: Ray hit object=" + o->name());
    hitObject = o->ref();
    isInputUser = false;
    isMove = true;
}

engine::Sequence GameController_e000_w1_game1::ActiveEffHand_Touch(float delay) {
    co_await wait(delay);
    log("EffHandTouch Enable");
    story::show(EffHandTouch, true);
}

// Can be called at any time: a missing or already hidden hand is passed over without a log line.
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
        .field("isSwiperHint", &T::isSwiperHint);
    registerQuestionTimer<T>(type);
    type.field("isActiveStart", &T::isActiveStart)
        .field("isInputUser", &T::isInputUser)
        .field("isMove", &T::isMove)
        .field("hitObject", &T::hitObject);
    registerQuestionOps<T>(type);
}
