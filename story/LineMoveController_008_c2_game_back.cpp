/*
 * Builds a ring of copies from each scene object, reveals the rings in turn, lets them wander for
 * a set time and then sends them to their end points. onFirstFrame must build the rings before
 * Schedule runs, because Schedule walks Cycles. MoveObjects, cycleLines, Cycles and the end points
 * share one index, so ring i belongs to object i throughout. isCreateObject marks the revealing
 * phase and isStopObject the countdown that follows it.
 */
#include "story/LineMoveController_008_c2_game_back.hpp"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/reflect/Registration.hpp"
#include "story/CycleMove_008.hpp"

LineMoveController_008_c2_game_back::LineMoveController_008_c2_game_back() {
    moveObject_CreateTime = 1;
    moveObject_MoveTime = 20;
    moveObject_StopTime = 1;
}

void LineMoveController_008_c2_game_back::onFirstFrame() {
    engine::Vec3 centre{0, 0, 0};
    if (!cycleLines_StartPoint.empty() && cycleLines_StartPoint[0])
        centre = cycleLines_StartPoint[0]->transform().position();
    else
        engine::log("LineMoveController_008_c2_game_back :: no ring centre; the rings stand at the origin");
    // SetMoveObject appends to Cycles, so the list is emptied first to keep ring i at index i.
    // cycleLines is written by index instead and must be at least as long as MoveObjects.
    Cycles.clear();
    if (cycleLines.size() < MoveObjects.size()) cycleLines.resize(MoveObjects.size());
    for (size_t i = 0; i < MoveObjects.size(); ++i) SetMoveObject(i, centre);
    moveObject_Count = 0;
    isCreateObject = true;
    createTime = moveObject_CreateTime;
}

// Makes ring i, hidden and with its mover, even when the object is missing or the count is zero;
// leaving one out would shift the later indexes. The trail marker has to be made before the copies
// to be the first child.
void LineMoveController_008_c2_game_back::SetMoveObject(size_t i, const engine::Vec3& centre) {
    engine::Runtime& rt = runtime();
    char name[16];
    std::snprintf(name, sizeof name, "Cycle_%02d", static_cast<int>(i + 1));
    engine::Object& ring = rt.createObject(name, mainCycle.get());
    ring.transform().setPosition(centre);
    const int n = i < cycleLines_MaxCount.size() ? cycleLines_MaxCount[i] : 0;
    const float r = i < cycleLines_Radius.size() ? cycleLines_Radius[i] : 0;
    engine::log("SetMoveObject : i=" + std::to_string(i) + " cycleLines_MaxCount[i]=" + std::to_string(n));
    // The returning mover hides the ring's first child as a trail; a marker of its own keeps the
    // copies whole.
    rt.createObject("Trail", &ring);
    auto& copies = cycleLines[i].Obj;
    // A negative count is taken as zero. With a missing object the n slots stay as empty
    // references.
    copies.assign(static_cast<size_t>(std::max(n, 0)), {});
    engine::Object* original = MoveObjects[i].get();
    if (original) {
        const engine::Vec3 angles = original->transform().eulerAngles();
        for (int j = 0; j < n; ++j) {
            // The copies are spread evenly, starting on the right and going anticlockwise. With n
            // = 8, j = 2 gives 90 degrees: the copy stands r above the centre and is turned 90
            // degrees beyond the original's own angle.
            const float a = static_cast<float>(j) * 360.0f / static_cast<float>(n);
            const float rad = glm::radians(a);
            engine::Object& copy = rt.copy(*original, &ring);
            copy.transform().setPosition(
                {centre.x + r * std::cos(rad), centre.y + r * std::sin(rad), centre.z});
            copy.transform().setEulerAngles(angles + engine::Vec3(0, 0, a));
            // Switched on explicitly, so an object kept inactive as a template still gives active
            // copies. They stay unseen until their ring is shown.
            copy.setActive(true);
            copies[static_cast<size_t>(j)] = copy.ref();
        }
    }
    auto& mover = ring.add<CycleMove_008>();
    mover.boundary = boundary;
    auto& box = ring.add<engine::BoxCollider>();
    // The mover looks one collider height ahead: a ring's own width keeps the whole ring inside.
    box.size = {2 * r, 2 * r, 1};
    ring.setActive(false);
    Cycles.push_back(ring.ref());
}

void LineMoveController_008_c2_game_back::Schedule() {
    if (isCreateObject) {
        // ShowNextInTurn shows at most one ring per call, so a raised count means the ring at the
        // old count has just appeared, and its mover is released. With no rings the count stays
        // put and nothing is indexed.
        const int before = moveObject_Count;
        const bool last = ShowNextInTurn(Cycles);
        if (moveObject_Count > before)
            if (PathMover* mover = MoverOf(Cycles[static_cast<size_t>(before)].get()))
                mover->isProcessBlock = false;
        if (last) {
            // The countdown begins when the last ring appears, so earlier rings wander longer.
            // With three rings shown a second apart and 20 s to move, the first has about 22 s
            // before the way home begins.
            stopTime = moveObject_MoveTime;
            isStopObject = true;
        }
        return;
    }
    if (!isStopObject) return;
    stopTime -= static_cast<float>(runtime().time().deltaTime);
    if (stopTime > kTimeSlack) return;
    // Cleared before the sequence starts, so later frames return early and do not start it again.
    isStopObject = false;
    startSequence("MoveStopObject", MoveStopObject());
}

PathMover* LineMoveController_008_c2_game_back::ReturnMoverOf(size_t i) const {
    if (engine::Object* original = MoveObjects[i].get())
        if (auto* own = original->get<CycleMove_008>()) return own;
    // Callers must keep i inside MoveObjects, which is indexed unchecked above; Cycles is checked
    // because it may be shorter.
    return i < Cycles.size() ? MoverOf(Cycles[i].get()) : nullptr;
}

engine::Sequence LineMoveController_008_c2_game_back::MoveStopObject() {
    // Rings set off moveObject_StopTime apart without waiting for one another to arrive. A ring
    // lacking a mover or an end point is logged and still takes its turn.
    for (size_t i = 0; i < MoveObjects.size(); ++i) {
        PathMover* mover = ReturnMoverOf(i);
        engine::Object* end = i < MoveObject_EndPoints.size() ? MoveObject_EndPoints[i].get() : nullptr;
        if (mover && end)
            mover->MoveOriginalPos(end->transform().position());
        else
            engine::log("LineMoveController_008_c2_game_back :: MoveStopObject - ring " + std::to_string(i) +
                        " has no mover or no end point");
        co_await wait(moveObject_StopTime);
    }
}

// Clearing both flags stops Schedule in either phase, and stopping the sequence keeps further
// rings from being sent home. Each ring's mover is then blocked where it is.
void LineMoveController_008_c2_game_back::Freeze() {
    isCreateObject = false;
    isStopObject = false;
    stopSequence("MoveStopObject");
    for (auto& ring : Cycles)
        if (PathMover* mover = MoverOf(ring.get())) mover->isProcessBlock = true;
}

HANGUL_REGISTER(LineMoveController_008_c2_game_back) {
    // Cycles is registered, but onFirstFrame clears and rebuilds it, so entries laid out
    // beforehand do not last.
    type.base<LineMoveStory>()
        .field("stopTime", &LineMoveController_008_c2_game_back::stopTime)
        .field("cycleLines_MaxCount", &LineMoveController_008_c2_game_back::cycleLines_MaxCount)
        .field("cycleLines_Radius", &LineMoveController_008_c2_game_back::cycleLines_Radius)
        .field("cycleLines_StartPoint", &LineMoveController_008_c2_game_back::cycleLines_StartPoint)
        .field("cycleLines", &LineMoveController_008_c2_game_back::cycleLines)
        .field("mainCycle", &LineMoveController_008_c2_game_back::mainCycle)
        .field("Cycles", &LineMoveController_008_c2_game_back::Cycles)
        .field("boundary", &LineMoveController_008_c2_game_back::boundary);
}
