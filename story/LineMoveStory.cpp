/*
 * The common part of the line stories: it shows dialogs, keeps the state, reminds an idle child
 * and brings objects out in turn. ActiveDialog changes the state and restarts the idle count;
 * onFrame then notes when the dialog is over and calls Schedule, where a derived story does its
 * own work. onFixedStep counts the idle time separately. The closing states call Freeze, where the
 * derived story stops what it has running.
 */
#include "story/LineMoveStory.hpp"

#include <string>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"
#include "story/PathMover.hpp"

// Dialogs come in three kinds. Openings, questions and replies become the current state; Fail01,
// Fail02 and Wait01 play without touching sceneType, so the question still stands after them;
// GameEnd and TheEnd stop the story.
void LineMoveStory::ActiveDialog(SCENE_TYPE type) {
    engine::log("ActiveDialog type=" + engine::enumName(type));
    isStart_WaitTime = false;
    waitTime = 0;
    switch (type) {
        case SCENE_TYPE::Start01:
        case SCENE_TYPE::Question01:
        case SCENE_TYPE::Question02:
        case SCENE_TYPE::Success01:
        case SCENE_TYPE::Success02:
        case SCENE_TYPE::Success03:
            ShowDialog(type);
            sceneType = type;
            // Stays false while the dialog plays and is set by onFrame at its end; LineMoveCue
            // waits on it before closing the story.
            isActiveStart = false;
            break;
        case SCENE_TYPE::Fail01:
        case SCENE_TYPE::Fail02:
        case SCENE_TYPE::Wait01:
            ShowDialog(type);
            break;
        case SCENE_TYPE::GameEnd:
            ShowDialog(type);
            // The state goes straight to TheEnd, so the closing dialog plays on while onFrame no
            // longer calls Schedule.
            sceneType = SCENE_TYPE::TheEnd;
            Freeze();
            break;
        case SCENE_TYPE::TheEnd:
            engine::log("Game End~~~~~~~~~~~~~~~");
            sceneType = SCENE_TYPE::TheEnd;
            Freeze();
            break;
        case SCENE_TYPE::Non:
            break;
    }
    // Set after a closing dialog too, but onFrame clears it again on its next run.
    isStart_WaitTime = true;
}

void LineMoveStory::ActiveDialog(SCENE_TYPE type, float delayTime) {
    startSequence("ActiveWaitingDialog", ActiveWaitingDialog(type, delayTime));
}

// Until the delay is over the old state stands and its idle count goes on; both change only when
// ActiveDialog runs.
engine::Sequence LineMoveStory::ActiveWaitingDialog(SCENE_TYPE type, float delayTime) {
    co_await wait(delayTime);
    ActiveDialog(type);
}

engine::Sequence LineMoveStory::ActiveEffHand_Touch(float delay) {
    co_await wait(delay);
    engine::log("EffHandTouch Enable");
    engine::show(EffHandTouch, true);
}

void LineMoveStory::DeActiveEffHand_Touch() {
    engine::Object* hand = EffHandTouch.get();
    if (!hand || !hand->activeSelf()) return;
    hand->setActive(false);
    engine::log("EffHandTouch Disable");
}

// The state's value is the index into DialogData. A slot past the end or left empty shows nothing.
void LineMoveStory::ShowDialog(SCENE_TYPE slot) {
    const auto i = static_cast<size_t>(slot);
    engine::Object* dialog = i < DialogData.size() ? DialogData[i].get() : nullptr;
    if (!dialog) return;
    // A dialog asked for again while it still plays starts over, so the child hears it whole.
    if (dialog->activeSelf()) dialog->setActive(false);
    dialog->setActive(true);
}

// A dialog counts as finished once its object is inactive. A missing one counts as finished too,
// so a story without that dialog does not get stuck waiting for it.
bool LineMoveStory::DialogFinished(SCENE_TYPE slot) const {
    const auto i = static_cast<size_t>(slot);
    const engine::Object* dialog = i < DialogData.size() ? DialogData[i].get() : nullptr;
    return !dialog || !dialog->activeSelf();
}

void LineMoveStory::onFrame() {
    switch (sceneType) {
        case SCENE_TYPE::Start01:
        case SCENE_TYPE::Question01:
        case SCENE_TYPE::Success01:
        case SCENE_TYPE::Success02:
        case SCENE_TYPE::Success03:
            if (DialogFinished(sceneType)) isActiveStart = true;
            break;
        case SCENE_TYPE::GameEnd:
        case SCENE_TYPE::TheEnd:
            isStart_WaitTime = false;
            return;
        default:
            break;
    }
    // Reached in every state but the closing ones, whether or not a dialog is still playing, so
    // the lines move on during the talk.
    Schedule();
}

void LineMoveStory::onFixedStep() {
    if (IsOver()) {
        isStart_WaitTime = false;
        return;
    }
    if (!isStart_WaitTime) return;
    waitTime += static_cast<float>(runtime().time().fixedDeltaTime);
    if (waitTime < NEXT_WAITTIME) return;
    // Wait01 leaves sceneType at Question01, so the reminder comes round again after another
    // NEXT_WAITTIME. In the other states the count just starts over in silence.
    if (sceneType == SCENE_TYPE::Question01) ActiveDialog(SCENE_TYPE::Wait01);
    waitTime = 0;
}

// Shows at most one object a call and returns true once, on the call that finds them all out;
// after that isCreateObject is false. With three objects and a gap of 0.1 s they appear at about
// 0.1, 0.2 and 0.3 s, and the third call to show one returns true.
bool LineMoveStory::ShowNextInTurn(const std::vector<engine::Ref<engine::Object>>& shown) {
    if (!isCreateObject) return false;
    if (moveObject_Count < static_cast<int>(shown.size())) {
        createTime -= static_cast<float>(runtime().time().deltaTime);
        // The slack lets a tiny remainder from the float subtraction count as run out, so the
        // object does not slip to the next frame.
        if (createTime > kTimeSlack) return false;
        engine::show(shown[static_cast<size_t>(moveObject_Count)], true);
        moveObject_Count += 1;
        // Set afresh, not added to, so time overrun in a slow frame is dropped and never brings
        // out two objects at once.
        createTime = moveObject_CreateTime;
    }
    if (moveObject_Count < static_cast<int>(shown.size())) return false;
    isCreateObject = false;
    return true;
}

// Asks for the base type, so callers need not know which kind of mover an object carries. They
// test the result for null before using it.
PathMover* LineMoveStory::MoverOf(engine::Object* o) {
    return engine::Ref<engine::Object>(o).component<PathMover>();
}

// ActiveDialog is registered twice under one name, once for each signature, so a call may give a
// delay or leave it out.
HANGUL_REGISTER(LineMoveStory) {
    type.field("DialogData", &LineMoveStory::DialogData)
        .field("sceneType", &LineMoveStory::sceneType)
        .field("EffHandTouch", &LineMoveStory::EffHandTouch)
        .field("MoveObjects", &LineMoveStory::MoveObjects)
        .field("MoveObject_EndPoints", &LineMoveStory::MoveObject_EndPoints)
        .field("isCreateObject", &LineMoveStory::isCreateObject)
        .field("isStopObject", &LineMoveStory::isStopObject)
        .field("moveObject_CreateTime", &LineMoveStory::moveObject_CreateTime)
        .field("moveObject_MoveTime", &LineMoveStory::moveObject_MoveTime)
        .field("moveObject_StopTime", &LineMoveStory::moveObject_StopTime)
        .field("createTime", &LineMoveStory::createTime)
        .field("moveObject_Count", &LineMoveStory::moveObject_Count)
        .field("waitTime", &LineMoveStory::waitTime)
        .field("isStart_WaitTime", &LineMoveStory::isStart_WaitTime)
        .field("isActiveStart", &LineMoveStory::isActiveStart)
        .op("ActiveDialog", engine::overload<LineMoveStory::SCENE_TYPE>(&LineMoveStory::ActiveDialog))
        .op("ActiveDialog", engine::overload<LineMoveStory::SCENE_TYPE, float>(&LineMoveStory::ActiveDialog))
        .op("ResetWaitTime", &LineMoveStory::ResetWaitTime)
        .op("ActiveEffHand_Touch", &LineMoveStory::ActiveEffHand_Touch)
        .op("DeActiveEffHand_Touch", &LineMoveStory::DeActiveEffHand_Touch);
}
