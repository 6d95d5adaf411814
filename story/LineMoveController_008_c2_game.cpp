/*
 * Runs the show on the lines as a chain of steps. Schedule brings the objects out one by one and
 * starts the ring; each finished turn calls CycleEnd, which starts another turn or, after the
 * last, the sequence that sends the objects home and reveals the finished line. The callbacks are
 * given by name and match the operations registered at the end. Freeze breaks the chain wherever
 * it stands.
 */
#include "story/LineMoveController_008_c2_game.hpp"

#include <string>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/TweenSystem.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiText.hpp"
#include "story/PathMover.hpp"

// With these values and a ring present, the first turn takes 10 / 3, about 3.3 s, and the two
// later ones 5 s each, so the objects start for home about 13.3 s after the last one appears.
LineMoveController_008_c2_game::LineMoveController_008_c2_game() {
    moveObject_CreateTime = 0.1f;
    moveObject_MoveTime = 10;
    moveObject_StopTime = 1;
}

void LineMoveController_008_c2_game::onFirstFrame() {
    for (auto& o : MoveObjects)
        engine::show(o, false);
    moveObject_Count = 0;
    cycleCount = 0;
    // Lets ShowNextInTurn begin; createTime starts at a full gap, so the first object waits its
    // turn too.
    isCreateObject = true;
    createTime = moveObject_CreateTime;
}

void LineMoveController_008_c2_game::Schedule() {
    // True on one call only, the one that finds every object shown, so the lines below run once.
    // An empty list gets there on the first call.
    if (!ShowNextInTurn(MoveObjects)) return;
    isStopObject = true;
    Spin(moveObject_MoveTime / 3);
    for (auto& o : MoveObjects) {
        engine::Object* obj = o.get();
        if (!obj) continue;
        // Lifts the same block that Freeze puts on, letting the mover run.
        if (PathMover* mover = MoverOf(obj)) mover->isProcessBlock = false;
        if (!obj->children().empty()) obj->children().front()->setActive(true);
    }
}

// Both ways end in CycleEnd after the same time, so the count of turns does not depend on there
// being a ring.
void LineMoveController_008_c2_game::Spin(float seconds) {
    engine::Object* ring = lineCycle.get();
    if (!ring) {
        // Without a ring the turns still pass, so the objects still go home.
        invoke("CycleEnd", seconds);
        return;
    }
    engine::rotateLocalBy(*ring, {0, 0, 360}, seconds).onComplete(this, "CycleEnd");
}

void LineMoveController_008_c2_game::CycleEnd() {
    cycleCount += 1;
    engine::log("CycleEnd :: cycleCount=" + std::to_string(cycleCount));
    // Counts 1 and 2 start another turn; count 3 equals kTurns and falls through to the ending.
    if (cycleCount < kTurns) {
        Spin(kLaterTurnTime);
        return;
    }
    engine::log("CycleEnd :: ............................end");
    if (engine::Object* ring = lineCycle.get()) engine::stopTweens(*ring);
    isStopObject = false;
    startSequence("MoveStopObject", MoveStopObject());
}

engine::Sequence LineMoveController_008_c2_game::MoveStopObject() {
    for (size_t i = 0; i < MoveObjects.size(); ++i) {
        PathMover* mover = MoverOf(MoveObjects[i].get());
        // An end point belongs to the object with the same index. If the list is shorter, the
        // object stays where it is and a log line names it.
        engine::Object* end = i < MoveObject_EndPoints.size() ? MoveObject_EndPoints[i].get() : nullptr;
        if (mover && end)
            mover->MoveOriginalPos(end->transform().position());
        else
            engine::log("LineMoveController_008_c2_game :: MoveStopObject - object " + std::to_string(i) +
                        " has no mover or no end point");
        // Waited for a skipped object as well, so the others keep their times: four objects at 1 s
        // each, and the second after the loop, put the sound at 5 s.
        co_await wait(moveObject_StopTime);
    }
    co_await wait(1.0);
    if (auto* snd = sndComplete.get()) snd->Play();
    engine::Object* line = completeLine.get();
    if (!line) co_return;
    line->setActive(true);
    // A UI line is faded as a whole, while a sprite is faded from its present alpha through
    // OnFadeCompleteLine, so a sprite already at alpha 1 shows no fade. A line with none of these
    // parts simply appears.
    if (line->get<engine::UiImage>() || line->get<engine::UiText>() || line->get<engine::CanvasGroup>()) {
        engine::fadeTo(*line, 1, 1);
    } else if (auto* sprite = line->get<engine::SpriteRenderer>()) {
        engine::valueTo(*line, sprite->color.a, 1, 1).onUpdate(this, "OnFadeCompleteLine");
    }
}

void LineMoveController_008_c2_game::OnFadeCompleteLine(float alpha) {
    if (engine::Object* line = completeLine.get())
        if (auto* sprite = line->get<engine::SpriteRenderer>()) sprite->color.a = alpha;
}

void LineMoveController_008_c2_game::MoveEndBrush(int index) {
    startSequence("MoveEndBrush", ShowBrushObject(index));
}

engine::Sequence LineMoveController_008_c2_game::ShowBrushObject(int index) {
    co_await wait(0.2);
    if (index < 0 || index >= static_cast<int>(MoveObjects.size())) {
        engine::log("LineMoveController_008_c2_game :: MoveEndBrush - no object " + std::to_string(index));
        co_return;
    }
    engine::show(MoveObjects[static_cast<size_t>(index)], true);
    // moveObject_Count is also the index ShowNextInTurn shows next, so a call made while objects
    // are still coming out moves that turn on by one.
    moveObject_Count += 1;
}

// Called when a closing dialog is asked for. CycleEnd can be pending as a timed call or as the end
// of a tween, so both are stopped; otherwise it could still start a new turn or send the objects
// home after the end.
void LineMoveController_008_c2_game::Freeze() {
    isCreateObject = false;
    isStopObject = false;
    cancelInvoke("CycleEnd");
    stopSequence("MoveStopObject");
    if (engine::Object* ring = lineCycle.get()) engine::stopTweens(*ring);
    for (auto& o : MoveObjects)
        if (PathMover* mover = MoverOf(o.get())) mover->isProcessBlock = true;
}

HANGUL_REGISTER(LineMoveController_008_c2_game) {
    type.base<LineMoveStory>()
        .field("GameCamera", &LineMoveController_008_c2_game::GameCamera)
        .field("sndComplete", &LineMoveController_008_c2_game::sndComplete)
        .field("completeLine", &LineMoveController_008_c2_game::completeLine)
        .field("lineCycle", &LineMoveController_008_c2_game::lineCycle)
        .field("cycleCount", &LineMoveController_008_c2_game::cycleCount)
        .op("MoveEndBrush", &LineMoveController_008_c2_game::MoveEndBrush)
        .op("CycleEnd", &LineMoveController_008_c2_game::CycleEnd)
        .op("OnFadeCompleteLine", &LineMoveController_008_c2_game::OnFadeCompleteLine);
}
