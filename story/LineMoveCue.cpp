/*
 * Leads a LineMoveStory from its opening to its closing. The PlayStory sequence times the opening
 * and the question, after which onFrame counts idle time and looks for touches. The child's touch
 * and the helping hand both end in Answer, which either lets the question stand or starts
 * CloseStory. isAsking opens the answers and isAnswered shuts them for good. Apart from this, the
 * camera is fitted again on every frame.
 */
#include "story/LineMoveCue.hpp"

#include <string>

#include "common/TouchControl.hpp"
#include "engine/app/Application.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/render/Camera.hpp"
#include "engine/tween/TweenSystem.hpp"
#include "story/LineMoveStory.hpp"
#include "story/MoveTouchHand.hpp"

using S = LineMoveStory::SCENE_TYPE;

void LineMoveCue::onCreate() {
    FitCamera();
}

// Repeated each frame so that a change of screen size or rotation is followed.
void LineMoveCue::onLateFrame() {
    FitCamera();
}

// The story's stage widens its canvas to the picture's 800 x 450 box on narrower screens; the camera
// widens with it, so the world (50 canvas units a unit) and the words stay where they were drawn.
void LineMoveCue::FitCamera() {
    auto* camera = storyCamera.component<engine::Camera>();
    const engine::Application& app = runtime().app();
    if (!camera || app.screenWidth <= 0 || app.screenHeight <= 0) return;
    constexpr float kBoxWidth = 800, kBoxHeight = 450, kCanvasUnitsPerUnit = 50;
    const float aspect = static_cast<float>(app.screenWidth) / static_cast<float>(app.screenHeight);
    // orthographicSize is half the visible height. A 1024 x 768 screen has an aspect of 1.33,
    // below 1.78, so the height is 800 / 1.33 = 600 and the size 6; at 16:9 or wider the height
    // stays 450 and the size 4.5.
    const float height = aspect < kBoxWidth / kBoxHeight ? kBoxWidth / aspect : kBoxHeight;
    camera->orthographicSize = height / 2 / kCanvasUnitsPerUnit;
}

// Looked up on each use and null when there is no such component, so callers test it every time.
LineMoveStory* LineMoveCue::Controller() const {
    return controller.component<LineMoveStory>();
}

void LineMoveCue::onFirstFrame() {
    for (auto& a : answers)
        engine::show(a, false);
    idleTime = 0;
    isAsking = isAnswered = isAutoHint = false;
    startSequence("PlayStory", PlayStory());
}

// With the defaults the opening starts after 0.5 s and the question 10 s later. The time is fixed
// and does not wait for the opening dialog to finish.
engine::Sequence LineMoveCue::PlayStory() {
    co_await wait(startDelay);
    if (LineMoveStory* story = Controller()) story->ActiveDialog(S::Start01);
    co_await wait(questionTime);
    Ask();
}

void LineMoveCue::Ask() {
    LineMoveStory* story = Controller();
    // Without a controller isAsking stays false, so the answers stay hidden and no touch is read.
    if (!story) {
        engine::log("LineMoveCue :: Ask - no story controller");
        return;
    }
    story->ActiveDialog(S::Question01);
    for (auto& a : answers)
        engine::show(a, true);
    // Started on the story, not on this component, because it shows the story's own hand.
    story->startSequence("ActiveEffHand_Touch", story->ActiveEffHand_Touch(0.5f));
    isAsking = true;
    idleTime = 0;
}

void LineMoveCue::onFrame() {
    if (!isAsking || isAnswered) return;
    idleTime += static_cast<float>(runtime().time().deltaTime);
    // isAutoHint is not cleared by a wrong answer, so the hand glides at most once. Touches are
    // still read while it moves.
    if (!isAutoHint && idleTime >= autoHintTime) {
        isAutoHint = true;
        engine::log("LineMoveCue :: AutoHint - the hand shows the answer");
        if (engine::Object* h = hand.get())
            if (auto* glide = h->get<MoveTouchHand>()) glide->MoveHand();
    }
    const int touched = TouchedAnswer();
    if (touched >= 0) Answer(touched);
}

// Gives the index of the touched answer, or -1 for no new touch, a paused game, a miss or any
// other object. The collider has to sit on the answer object itself, as a hit on a child does not
// match.
int LineMoveCue::TouchedAnswer() {
    const auto* camera = storyCamera.component<engine::Camera>();
    if (!camera || !TouchControl::IsTouchDown() || runtime().time().timeScale == 0) return -1;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->screenPointToRay(TouchControl::GetScreenPoint()),
                                  engine::Physics::kInfinity, hit))
        return -1;
    for (size_t i = 0; i < answers.size(); ++i)
        if (answers[i] && hit.object.get() == answers[i].get()) return static_cast<int>(i);
    return -1;
}

void LineMoveCue::Answer(int index) {
    LineMoveStory* story = Controller();
    // The hand may arrive after the child has already answered, or the other way round; isAnswered
    // makes the later call do nothing.
    if (!story || !isAsking || isAnswered || index < 0 || index >= static_cast<int>(answers.size())) return;
    // The reply is what the child hears next: a reminder still talking stops for it.
    for (auto& d : story->DialogData)
        if (engine::Object* o = d.get(); o && o->activeSelf()) o->setActive(false);
    engine::log("LineMoveCue :: Answer index=" + std::to_string(index) +
                (index == rightAnswer ? " right" : " wrong"));
    engine::Object* picked = answers[static_cast<size_t>(index)].get();
    if (picked) {
        // A second touch can come while the card is still swelling, so the old tween is dropped
        // and the new one starts from full size instead of a size in between.
        engine::stopTweens(*picked);
        picked->transform().localScale = {1, 1, 1};
        engine::scaleTo(*picked, {1.2f, 1.2f, 1}, 0.25f)
            .ease(engine::Ease::OutQuad)
            .loop(engine::TweenLoop::PingPong, 2);
    }
    // The touched card says its letter's name; the reply waits for it.
    float said = 0;
    // A clip of 0.8 s gives a reply delay of 0.9 s. Without a source or a clip, said stays 0 and
    // the reply starts at once.
    if (auto* name = answers[static_cast<size_t>(index)].component<engine::AudioSource>(); name && name->clip) {
        name->PlayOneShot();
        said = static_cast<float>(name->clip->length) + kAfterName;
    }
    if (index != rightAnswer) {
        if (said > 0) story->ActiveDialog(S::Fail01, said);
        else story->ActiveDialog(S::Fail01);
        story->ResetWaitTime();
        // After a wrong answer the child gets the whole autoHintTime again before the hand helps.
        idleTime = 0;
        return;
    }
    isAnswered = true;
    // Once the hint has begun the hand is left alone here, since it may be the one giving this
    // answer.
    if (!isAutoHint) story->DeActiveEffHand_Touch();
    for (size_t i = 0; i < answers.size(); ++i)
        if (engine::Object* o = answers[i].get(); o && static_cast<int>(i) != rightAnswer)
            o->setActive(false);
    if (said > 0) story->ActiveDialog(S::Success01, said);
    else story->ActiveDialog(S::Success01);
    startSequence("CloseStory", CloseStory(said));
}

void LineMoveCue::EndAutoMoveHand() {
    Answer(rightAnswer);
}

// The first wait matches the delay given to the Success01 dialog. The extra frame lets the story
// enter that state and clear isActiveStart; the flag may still be true from the question, and the
// story would then close before the reply was heard.
engine::Sequence LineMoveCue::CloseStory(float reply) {
    // The reply begins once the card has said its name.
    if (reply > 0) co_await wait(reply);
    co_await nextFrame();
    // Also ends if the controller is gone. A story with no Success01 dialog counts it as finished,
    // so the closing still comes.
    co_await until([this] {
        const LineMoveStory* story = Controller();
        return !story || story->isActiveStart;
    });
    co_await wait(endDelay);
    if (LineMoveStory* story = Controller()) story->ActiveDialog(S::GameEnd);
}

HANGUL_REGISTER(LineMoveCue) {
    type.field("controller", &LineMoveCue::controller)
        .field("storyCamera", &LineMoveCue::storyCamera)
        .field("answers", &LineMoveCue::answers)
        .field("rightAnswer", &LineMoveCue::rightAnswer)
        .field("hand", &LineMoveCue::hand)
        .field("startDelay", &LineMoveCue::startDelay)
        .field("questionTime", &LineMoveCue::questionTime)
        .field("autoHintTime", &LineMoveCue::autoHintTime)
        .field("endDelay", &LineMoveCue::endDelay)
        .field("idleTime", &LineMoveCue::idleTime)
        .field("isAsking", &LineMoveCue::isAsking)
        .field("isAnswered", &LineMoveCue::isAnswered)
        .field("isAutoHint", &LineMoveCue::isAutoHint)
        .op("Answer", &LineMoveCue::Answer)
        .op("EndAutoMoveHand", &LineMoveCue::EndAutoMoveHand);
}
