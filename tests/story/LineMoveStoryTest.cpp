/*
 * Two story controllers that share the base LineMoveStory are tested here: one moves three objects
 * along their lines and then fades in a finished line, the other builds rings of copies that
 * wander before going home. The fixture builds either story from the same dialogs and movers, so
 * the shared dialog and idle rules can run against both. Tests call ActiveDialog to change the
 * state, step the runtime, and read slots, flags and log lines. Dialogs do not finish by
 * themselves; a test hides one to end it. Where a test builds several stories, it destroys each
 * before the next.
 */
#include <cmath>
#include <functional>

#include "MoverFixture.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "story/CycleMove_008.hpp"
#include "story/LineMoveController_008_c2_game.hpp"
#include "story/LineMoveController_008_c2_game_back.hpp"
#include "story/LineMove_008.hpp"

namespace {

using engine::Vec3;
using S = LineMoveStory::SCENE_TYPE;

// The builders take the base class, so both controllers get the same slots and movers. Names
// repeat between stories in one test, which is why checks go through the controller's references
// and not through a lookup by name.
class LineMoveStories : public MoverFixture {
  protected:
    // Ten hidden dialogs in the slots; a dialog "plays" until the test hides it.
    void dialogs(LineMoveStory& c) {
        for (int i = 0; i < 10; ++i) {
            engine::Object& d = rt.createObject("Dialog_" + std::to_string(i));
            d.setActive(false);
            c.DialogData.push_back(d.ref());
        }
    }
    // Three objects on their lines (each a LineMove_008 with a trail) and their end points.
    void movers(LineMoveStory& c) {
        for (int i = 0; i < 3; ++i) {
            engine::Object& o = body("Move_" + std::to_string(i), {static_cast<float>(i), 0, 0});
            o.add<LineMove_008>();
            // The first child is the trail that body() adds. It starts hidden so that a test can
            // see the story switch it on.
            o.children()[0]->setActive(false);
            c.MoveObjects.push_back(o.ref());
            engine::Object& end = rt.createObject("End_" + std::to_string(i));
            end.transform().setPosition({static_cast<float>(i), 5, 0});
            c.MoveObject_EndPoints.push_back(end.ref());
        }
    }
    LineMoveController_008_c2_game& lineStory(float moveTime = 10) {
        engine::Object& o = rt.createObject("story");
        auto& c = o.add<LineMoveController_008_c2_game>();
        dialogs(c);
        movers(c);
        c.moveObject_MoveTime = moveTime;
        c.lineCycle = rt.createObject("lineCycle").ref();
        engine::Object& line = rt.createObject("completeLine");
        // Starts fully transparent and inactive, so both the moment the line appears and the end
        // of its fade to 1 can be seen.
        line.add<engine::SpriteRenderer>().color.a = 0;
        line.setActive(false);
        c.completeLine = line.ref();
        return c;
    }
    LineMoveController_008_c2_game_back& ringStory() {
        engine::Object& o = rt.createObject("story");
        auto& c = o.add<LineMoveController_008_c2_game_back>();
        dialogs(c);
        movers(c);
        // These objects are hidden here, yet the copies in the rings are expected to be active.
        for (auto& m : c.MoveObjects) m->setActive(false);
        // The entries of both lists belong together by index: ring 0 has 4 copies at radius 1,
        // ring 1 has 6 at radius 2, ring 2 has 3 at radius 0.5. One start point serves the three
        // rings.
        c.cycleLines_MaxCount = {4, 6, 3};
        c.cycleLines_Radius = {1, 2, 0.5f};
        engine::Object& centre = rt.createObject("centre");
        centre.transform().setPosition({1, 2, 0});
        c.cycleLines_StartPoint = {centre.ref()};
        c.mainCycle = rt.createObject("mainCycle").ref();
        c.boundary = area(40).ref();
        return c;
    }
    bool shown(const LineMoveStory& c, int slot) const {
        return c.DialogData[static_cast<size_t>(slot)]->activeSelf();
    }
    void hideAll(LineMoveStory& c) {
        for (auto& d : c.DialogData) d->setActive(false);
    }
    int reminders() const { return countLines("ActiveDialog type=Wait01"); }
};

TEST_F(LineMoveStories, EachStateShowsItsOwnSlotAndOnlyTheStoryStatesAreKept) {
    struct Case {
        S type;
        int slot;  // -1: none
        S after;   // from Question02
    };
    // The last column is the state left after starting from Question02. Fail01 shows slot 6 but
    // leaves Question02 standing, while GameEnd shows slot 9 and moves straight on to TheEnd.
    const Case cases[] = {
        {S::Start01, 0, S::Start01},     {S::Question01, 1, S::Question01}, {S::Question02, 2, S::Question02},
        {S::Success01, 3, S::Success01}, {S::Success02, 4, S::Success02},   {S::Success03, 5, S::Success03},
        {S::Fail01, 6, S::Question02},   {S::Fail02, 7, S::Question02},     {S::Wait01, 8, S::Question02},
        {S::GameEnd, 9, S::TheEnd},      {S::TheEnd, -1, S::TheEnd},        {S::Non, -1, S::Question02},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::enumName(c.type));
        for (int kind = 0; kind < 2; ++kind) {
            log->clear();
            // The cast to the base gives both branches of the conditional a common type; the two
            // controller types alone do not convert to each other.
            LineMoveStory& story = kind == 0 ? static_cast<LineMoveStory&>(lineStory()) : ringStory();
            frames(1);
            // Starting from a known state, with its dialog hidden again and a non-zero idle time,
            // makes a kept state, a newly shown slot and a reset clock visible.
            story.ActiveDialog(S::Question02);
            hideAll(story);
            story.waitTime = 4;
            story.ActiveDialog(c.type);
            EXPECT_TRUE(logged("ActiveDialog type=" + engine::enumName(c.type)));
            // For slot -1 the comparison is false for each of the ten slots, so no dialog may be
            // showing.
            for (int slot = 0; slot < 10; ++slot) EXPECT_EQ(shown(story, slot), slot == c.slot) << slot;
            EXPECT_EQ(story.sceneType, c.after);
            EXPECT_EQ(story.waitTime, 0) << "the idle time starts over";
            EXPECT_TRUE(story.isStart_WaitTime);
            // GameEnd also ends in the state TheEnd, but the closing line is logged only when
            // TheEnd itself is asked for.
            EXPECT_EQ(logged("Game End~~~~~~~~~~~~~~~"), c.type == S::TheEnd);
            rt.destroy(story.object());
            frames(1);
        }
    }
}

// The three calls take effect at 0, 0.5 and 1 s. A later dialog does not wait for an earlier one,
// so several can show together while the state follows the latest.
TEST_F(LineMoveStories, ADialogStartedWhileAnotherPlaysIsShownAtOnceAndTheLastCallWins) {
    auto& c = lineStory();
    frames(1);
    c.ActiveDialog(S::Start01);
    c.ActiveDialog(S::Question01, 0.5f);
    c.ActiveDialog(S::Success02, 1.0f);
    run(0.5);
    EXPECT_TRUE(shown(c, 0));
    EXPECT_TRUE(shown(c, 1)) << "shown over the opening, which still plays";
    EXPECT_EQ(c.sceneType, S::Question01);
    run(0.5);
    EXPECT_TRUE(shown(c, 4));
    EXPECT_EQ(c.sceneType, S::Success02);
    EXPECT_FALSE(c.isActiveStart);
    // Only the newest dialog is hidden; the test leaves slots 0 and 1 alone, so the flag must
    // follow the last one started.
    c.DialogData[4]->setActive(false);
    frames(1);
    EXPECT_TRUE(c.isActiveStart) << "its dialog has been seen to finish";
}

TEST_F(LineMoveStories, TheReminderRepeatsEveryTenSecondsOnlyWhileTheFirstQuestionStands) {
    auto& c = lineStory();
    frames(1);
    // 25 s would be enough for two reminders if idle time counted in these states. Non is not kept
    // as a state, so the last round idles on in Success01.
    for (const S state : {S::Start01, S::Question02, S::Success01, S::Non}) {
        SCOPED_TRACE(engine::enumName(state));
        log->clear();
        c.ActiveDialog(state);
        run(25);
        EXPECT_EQ(reminders(), 0);
    }
    log->clear();
    c.ActiveDialog(S::Question01);
    // The checks at 9.9 s and 10.1 s enclose the first reminder. It leaves the state at Question01
    // and the count starts again, so the second has come by 20.1 s.
    run(9.9);
    EXPECT_EQ(reminders(), 0);
    run(0.2);
    EXPECT_EQ(reminders(), 1);
    EXPECT_TRUE(shown(c, 8));
    EXPECT_EQ(c.sceneType, S::Question01);
    run(10);
    EXPECT_EQ(reminders(), 2);
    c.ActiveDialog(S::GameEnd);
    run(30);
    EXPECT_EQ(reminders(), 2);
    // Directly after ActiveDialog the flag is true even for GameEnd, as the first test checks; it
    // has dropped once time has run in the end state.
    EXPECT_FALSE(c.isStart_WaitTime);
}

TEST_F(LineMoveStories, ObjectsAppearSpinThreeTurnsGoHomeOneASecondAndTheLineFadesIn) {
    struct Case {
        float moveTime;
        double turns[3];
    };
    // The first turn takes a third of the move time and the two later ones 5 s whatever that time
    // is. With 10 the turns are 3.33, 5 and 5 s; with 15 all three are 5 s.
    const Case cases[] = {{10, {10.0 / 3, 5, 5}}, {15, {5, 5, 5}}};
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.moveTime);
        log->clear();
        auto& c = lineStory(tc.moveTime);
        const double t0 = rt.time().time;
        frames(1);
        for (auto& m : c.MoveObjects) EXPECT_FALSE(m->activeSelf());
        // The objects appear 0.1 s apart, so just one is out at this point and the third follows
        // at about 0.3 s.
        run(0.12);
        EXPECT_EQ(c.moveObject_Count, 1);
        while (!c.isStopObject && rt.time().time - t0 < 1) frames(1);
        const double spinStart = rt.time().time;
        EXPECT_NEAR(spinStart - t0, 0.3, 2.0 / 60) << "the last of three shown, the ring spins";
        for (auto& m : c.MoveObjects) {
            EXPECT_TRUE(m->activeSelf());
            EXPECT_FALSE(m->get<LineMove_008>()->isProcessBlock);
            EXPECT_TRUE(m->children()[0]->activeSelf()) << "trail shown";
        }
        // The extra 0.1 s puts the last turn's end safely behind the clock and stays as slack for
        // the waits below.
        run(tc.turns[0] + tc.turns[1] + tc.turns[2] + 0.1);
        double end = spinStart;
        for (int turn = 0; turn < 3; ++turn) {
            // Turn ends add up from the start of the spin: for a move time of 10 they fall at
            // 3.33, 8.33 and 13.33 s.
            end += tc.turns[turn];
            EXPECT_NEAR(timeOf("CycleEnd :: cycleCount=" + std::to_string(turn + 1)), end, 1.0 / 60 + 1e-6);
        }
        EXPECT_TRUE(logged("CycleEnd :: ............................end"));
        EXPECT_FALSE(c.isStopObject);
        // One object a second, each a second on its way; the line two seconds after the last one left.
        run(3);
        // About 3.1 s after the last turn the third object, sent at 2 s, has arrived. The line
        // appears at 4 s and is fully opaque a second later.
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(c.MoveObjects[i]->transform().position(),
                      c.MoveObject_EndPoints[i]->transform().position());
            EXPECT_FALSE(c.MoveObjects[i]->children()[0]->activeSelf());
        }
        EXPECT_FALSE(c.completeLine->activeSelf());
        run(1);
        EXPECT_TRUE(c.completeLine->activeSelf());
        run(1);
        EXPECT_FLOAT_EQ(c.completeLine->get<engine::SpriteRenderer>()->color.a, 1);
        EXPECT_GT(rt.time().time - t0, 0);
        // The movers are not children of the story object, so destroying the story does not take
        // them along.
        rt.destroy(c.object());
        for (auto& m : c.MoveObjects) rt.destroy(*m);
        frames(1);
    }
}

// The scene's 0.4 s between two objects sent home is 24 frames at 60 frames a second, so the finished
// line comes exactly one second after the last gap, not a frame late for every object.
TEST_F(LineMoveStories, ObjectsAreSentHomeAsManyFramesApartAsTheSceneWrote) {
    auto& c = lineStory(15);
    c.moveObject_StopTime = 0.4f;
    frames(1);
    while (!logged("CycleEnd :: ............................end")) frames(1);
    const long stopStart = rt.time().frameCount;
    // -1 marks an object not sent yet. isProcessBlock is false during the spin, so the first frame
    // that finds it true is the moment of sending.
    std::vector<long> sent(c.MoveObjects.size(), -1);
    long lineShown = -1;
    // Each pass looks before it steps, so an object sent on the very frame the turns end is
    // recorded as 0. 200 frames leave room beyond the expected 132.
    for (int f = 0; f < 200; ++f) {
        for (size_t i = 0; i < sent.size(); ++i)
            if (sent[i] < 0 && c.MoveObjects[i]->get<LineMove_008>()->isProcessBlock)
                sent[i] = rt.time().frameCount - stopStart;
        if (lineShown < 0 && c.completeLine->activeSelf()) lineShown = rt.time().frameCount - stopStart;
        frames(1);
    }
    EXPECT_EQ(sent, (std::vector<long>{0, 24, 48}));
    // The gap is also waited out after the third object: 3 * 24 + 60 = 132. A gap one frame too
    // long would give 0, 25, 50 and 135.
    EXPECT_EQ(lineShown, 3 * 24 + 60);
}

TEST_F(LineMoveStories, AfterTheEndWhatStillMovesFreezesInPlace) {
    for (int kind = 0; kind < 2; ++kind) {
        SCOPED_TRACE(kind == 0 ? "line" : "rings");
        LineMoveStory& c = kind == 0 ? static_cast<LineMoveStory&>(lineStory()) : ringStory();
        frames(1);
        // By 4 s the three rings are out and the line story has finished its first turn only, at
        // about 3.6 s, so both still have movement to stop.
        run(4);  // everything shown and moving
        c.ActiveDialog(S::GameEnd);
        std::vector<engine::Object*> moving;
        if (kind == 0)
            for (auto& m : c.MoveObjects) moving.push_back(m.get());
        else
            for (auto& r : static_cast<LineMoveController_008_c2_game_back&>(c).Cycles)
                moving.push_back(r.get());
        std::vector<Vec3> held;
        for (auto* m : moving) held.push_back(m->transform().position());
        run(30);
        for (size_t i = 0; i < moving.size(); ++i) EXPECT_EQ(moving[i]->transform().position(), held[i]);
        // Left running, the line story would have logged this at about 13.7 s, well inside the 30
        // s just passed.
        EXPECT_FALSE(logged("CycleEnd :: ............................end"));
        rt.destroy(c.object());
        frames(1);
    }
}

TEST_F(LineMoveStories, RingsOfCopiesAppearInTurnWanderAndAreSentToTheirEndPoints) {
    auto& c = ringStory();
    frames(1);
    ASSERT_EQ(c.Cycles.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        engine::Object& ring = *c.Cycles[i];
        EXPECT_EQ(ring.name(), "Cycle_0" + std::to_string(i + 1));
        EXPECT_EQ(ring.parent(), c.mainCycle.get());
        EXPECT_FALSE(ring.activeSelf());
        EXPECT_NE(ring.get<CycleMove_008>(), nullptr);
        const int n = c.cycleLines_MaxCount[i];
        const float r = c.cycleLines_Radius[i];
        EXPECT_TRUE(logged("SetMoveObject : i=" + std::to_string(i) +
                           " cycleLines_MaxCount[i]=" + std::to_string(n)));
        ASSERT_EQ(c.cycleLines[i].Obj.size(), static_cast<size_t>(n));
        for (int j = 0; j < n; ++j) {
            engine::Object& copy = *c.cycleLines[i].Obj[static_cast<size_t>(j)];
            // Copies are spread evenly, starting to the right of the centre (1, 2). Ring 0, with 4
            // copies at radius 1, has them at (2, 2), (1, 3), (0, 2) and (1, 1).
            const float a = glm::radians(static_cast<float>(j) * 360.0f / static_cast<float>(n));
            EXPECT_NEAR(
                glm::distance(copy.transform().position(), Vec3(1 + r * std::cos(a), 2 + r * std::sin(a), 0)),
                0, 1e-4);
            EXPECT_EQ(copy.parent(), &ring);
            EXPECT_TRUE(copy.activeSelf());
        }
    }
    // One ring a second; each starts wandering as it appears.
    run(1.0);
    EXPECT_TRUE(c.Cycles[0]->activeSelf());
    EXPECT_FALSE(c.Cycles[1]->activeSelf());
    EXPECT_FALSE(c.Cycles[0]->get<CycleMove_008>()->isProcessBlock);
    run(2.0);
    EXPECT_TRUE(c.Cycles[2]->activeSelf());
    EXPECT_TRUE(c.isStopObject);
    // 0.02 is a little more than one frame of 1/60 s, so the 20 s wait may already have lost a
    // frame.
    EXPECT_NEAR(c.stopTime, 20, 0.02);
    // Twenty seconds of wandering, then one ring a second is sent home.
    run(20.0);
    EXPECT_TRUE(c.Cycles[0]->get<CycleMove_008>()->isProcessBlock);
    EXPECT_FALSE(c.Cycles[1]->get<CycleMove_008>()->isProcessBlock);
    // The rings leave at 0, 1 and 2 s of this phase and need up to a second to arrive, so 3 s
    // covers the last one.
    run(3.0);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(glm::distance(c.Cycles[i]->transform().position(),
                                  c.MoveObject_EndPoints[i]->transform().position()),
                    0, 1e-4);
        EXPECT_EQ(c.cycleLines[i].Obj.size(), static_cast<size_t>(c.cycleLines_MaxCount[i]));
        for (auto& copy : c.cycleLines[i].Obj) EXPECT_TRUE(copy->activeSelf()) << "every copy stays";
    }
}

}  // namespace
