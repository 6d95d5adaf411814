/*
 * Drives the question-and-answer states of a story, written once as a template over the scene's
 * state enum. ActiveDialog enters a state, at once or after a delay, and restarts the idle count.
 * onFixedStep watches that count and escalates from a reminder to the automatic answer. What
 * differs between stories comes from hooks such as EnterDialog, IdleState and AutoAnswerState.
 */
#include "story/StoryQuestionCore.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "story/GameController_000_c1_game1.hpp"
#include "story/GameController_e000_w1_game1.hpp"
#include "story/WitchTouchCore.hpp"

template <typename S>
void StoryQuestionCore<S>::onFirstFrame() {
    isStart_WaitTime = true;
    isActiveStart = true;
}

template <typename S>
void StoryQuestionCore<S>::Show(S slot) {
    // The state's number doubles as the index into `DialogData`, so enum order and list order must
    // agree.
    if (story::hasDialog(DialogData, static_cast<int>(slot)))
        story::showDialog(DialogData[static_cast<size_t>(slot)]);
}

template <typename S>
bool StoryQuestionCore<S>::Finished(S slot) const {
    return story::dialogFinished(DialogData, static_cast<int>(slot));
}

template <typename S>
void StoryQuestionCore<S>::Enter(S type) {
    Show(type);
    isActiveStart = false;
    sceneType = type;
}

template <typename S>
void StoryQuestionCore<S>::ActiveDialog(S type) {
    engine::log("ActiveDialog type=" + story::stateName(type));
    isStart_WaitTime = false;
    waitTime = 0;
    if (type == S::GameEnd) {
        Show(type);
        // The closing dialog is shown and the state goes straight on to TheEnd, which makes the
        // next fixed step switch the idle watch off, although it is turned on again below.
        sceneType = S::TheEnd;
    } else if (type == S::TheEnd) {
        engine::log("Game End~~~~~~~~~~~~~~~");
    } else {
        EnterDialog(type);
    }
    isStart_WaitTime = true;
}

template <typename S>
void StoryQuestionCore<S>::ActiveDialog(S type, float delayTime) {
    startSequence("ActiveWaitingDialog", ActiveWaitingDialog(type, delayTime));
}

template <typename S>
engine::Sequence StoryQuestionCore<S>::ActiveWaitingDialog(S type, float delayTime) {
    co_await wait(delayTime);
    ActiveDialog(type);
}

template <typename S>
void StoryQuestionCore<S>::onFixedStep() {
    if (sceneType == S::GameEnd || sceneType == S::TheEnd) {
        isStart_WaitTime = false;
        return;
    }
    if (!isStart_WaitTime) return;
    // Taken once before the count and the dialog calls, since ActiveDialog may change `sceneType`
    // within this step.
    const bool idle = sceneType == IdleState();
    if (idle) CountIdle(runtime().time().fixedDeltaTime);
    // The first limit brings Wait01 and sets the flag; the count then starts from 0 towards the
    // second limit, which gives the answer and clears the flag. Outside the idle state a full
    // count is just dropped, so no hint fires late.
    if (!isSwiperHint && waitTime >= NEXT_WAITTIME) {
        if (idle) {
            ActiveDialog(S::Wait01);
            isSwiperHint = true;
        }
        waitTime = 0;
    } else if (isSwiperHint && waitTime >= HINT2_WAITTIME) {
        if (idle) {
            ActiveDialog(AutoAnswerState());
            isSwiperHint = false;
        }
        waitTime = 0;
    }
}

template <typename S>
void StoryQuestionCore<S>::IsActiveTouchWait(bool isAcitve) {
    // Dropping the flag together with the count sends the hints back to the first stage, whether
    // the hand is shown or hidden.
    isSwiperHint = false;
    waitTime = 0;
    if (isAcitve)
        startSequence("ActiveEffHand_Touch", ActiveEffHand_Touch(0.01f));
    else
        DeActiveEffHand_Touch();
}

template <typename S>
void StoryQuestionCore<S>::ResetWaitTime() {
    waitTime = 0;
}

// The member bodies live in this source file, so other sources can link only against the state
// types instantiated here. A story with a new enum needs its own line.
template class StoryQuestionCore<QuestionLoopScene>;
template class StoryQuestionCore<QuestionTouchScene>;
