// Stroke-point tracing: the demonstration, a child's finger on the points (through the real pointer
// events), the resets, the end of a stroke and of the letter, and when the scene's buttons are blocked.

#include "TraceFixture.hpp"
#include "engine/anim/ClipPlayer.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/ui/UiImage.hpp"
#include "trace/ChangeSprite.hpp"

namespace {

// The tests drive a real letter through the inherited helpers: a scene is loaded with a count of
// points for each stroke, frames run until a condition holds, and then a finger presses, slides
// and lifts. The results are read back from the log, where sounds leave lines, from the sprite
// names on the points, and from the fields of the letter and its scene controller.
class Stroke : public TraceFixture {
protected:
    // A point without an image or without a sprite gives an empty name, so a wrong setup fails the
    // comparison instead of dereferencing null.
    std::string look(int stroke, int index) {
        auto* image = point(stroke, index).get<engine::UiImage>();
        return image && image->sprite ? image->sprite->name : "";
    }
    // The point must carry a UiImage; unlike look, this does not check the pointer.
    bool target(int stroke, int index) { return point(stroke, index).get<engine::UiImage>()->raycastTarget; }
    int plays(const std::string& soundObject) { return countLogged("Sound :: " + soundObject + " plays"); }
};

TEST_F(Stroke, CreationOrdersTheStrokesByNameShowsOnlyTheFirstAndFillsTheSoundTable) {
    load({.points = {2, 3, 2}});
    ASSERT_TRUE(runUntil([&] { return letter() != nullptr; }));
    TouchUI_MainControl* l = letter();
    ASSERT_EQ(l->pointTarget.size(), 3u);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(l->pointTarget[k]->name(), twoDigits("Touch_", k));
    EXPECT_TRUE(l->pointTarget[0]->activeSelf());
    EXPECT_FALSE(l->pointTarget[1]->activeSelf());
    EXPECT_FALSE(l->pointTarget[2]->activeSelf());
    // The table is shifted by one against the point numbers: entry 0 is Basic, entry 1 is
    // Active_00 and entry 12 is Active_11.
    ASSERT_EQ(l->sndTouchAni.size(), 13u);
    EXPECT_EQ(l->sndTouchAni[0]->object().name(), "Basic");
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(l->sndTouchAni[k]->object().name(), twoDigits("Active_", k - 1));
    EXPECT_EQ(l->sndCompleteOne->object().name(), "CompleteOne");
    EXPECT_EQ(l->sndCompleteAll->object().name(), "CompleteAll");
    EXPECT_EQ(l->sndSpeech.get(), l->object().get<engine::AudioSource>());
    EXPECT_EQ(l->mainControl.get(), control);
}

TEST_F(Stroke, TheDemonstrationLightsEveryPointInStrokeOrderThenSpeaksAfterASecondAndBlinksTheOutline) {
    load({.points = {3, 2}});
    ASSERT_TRUE(runUntil([&] { return letter() != nullptr; }));
    // Taken before the demonstration's first frame, so that the scan below sees the
    // demonstration's sounds and nothing logged earlier.
    const size_t start = log->records().size();
    frames(1);  // the letter's first frame starts the demonstration
    EXPECT_FALSE(control->isTouchButton);
    ChangeSprite* blink = letter()->objTouchInArea->get<ChangeSprite>();
    ASSERT_TRUE(runUntil([&] { return logged("Sound :: Letter_00 plays letter_giyeok"); }, 3));
    EXPECT_EQ(look(1, 1), "trace_point_rest");
    // Point j of every stroke played "Active_" + j, one point every 0.2 s through both strokes.
    std::vector<engine::LogRecord> lit;
    for (size_t i = start; i < log->records().size(); ++i)
        if (log->records()[i].text.starts_with("Sound :: Active_")) lit.push_back(log->records()[i]);
    const char* sounds[] = {"Active_00", "Active_01", "Active_02", "Active_00", "Active_01"};
    ASSERT_EQ(lit.size(), 5u);
    // With strokes of 3 and 2 points the sounds fall at 0, 0.2, 0.4, 0.6 and 0.8 s. The numbering
    // starts again at Active_00 for the second stroke, but the beat has no extra pause there.
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(lit[i].text.starts_with(std::string("Sound :: ") + sounds[i])) << lit[i].text;
        EXPECT_NEAR(lit[i].time, lit[0].time + 0.2 * i, 1e-6) << i;
    }
    // The fifth point keeps its own 0.2 s before the one-second pause begins, so the letter is
    // spoken 2.0 s after the first point lit.
    EXPECT_NEAR(timeOf("Sound :: Letter_00 plays"), lit[4].time + 0.2 + 1.0, 1e-6);
    // Spoken: every point rests again and the outline starts blinking, then turns round after a second.
    EXPECT_FALSE(waitingForFinger());
    EXPECT_TRUE(blink->enabled());
    EXPECT_FALSE(blink->isReverse);
    run(1.0);
    EXPECT_TRUE(blink->isReverse);
    // Then stroke 0 is presented ("Basic" a point) and opens to the finger; the buttons open with it.
    ASSERT_TRUE(runUntil([&] { return waitingForFinger(); }, 2));
    // Three is the number of points in stroke 0; stroke 1 has not been presented yet and adds
    // nothing.
    EXPECT_EQ(plays("Basic"), 3);
    EXPECT_EQ(look(0, 2), "trace_point_wait");
    EXPECT_TRUE(target(0, 0) && target(0, 2));
    EXPECT_TRUE(control->isTouchButton);
}

TEST_F(Stroke, ASkipOffPathGroundOrAnEarlyLiftStartsTheStrokeOverWithBasicForEachReachedPoint) {
    struct Case {
        const char* what;
        std::vector<int> slides;  // after the press on point 0; -1 is the ground
        bool lift;                // lifted where the slides ended
        int basics;               // one per reached point
    };
    // Reached points are those taken in order from the press on. Pressing 0 and sliding to 1
    // reaches two, and the jump to 3 or the slide to the ground adds none; pressing 0 and sliding
    // over 1 to 2 reaches three.
    const Case cases[] = {{"skip from 1 to 3", {1, 3}, false, 2},
                          {"off the path after 1", {1, -1}, false, 2},
                          {"lifted on 2", {1, 2}, true, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openFirstStroke({.points = {5}});
        // Presenting the stroke plays Basic as well, so only the difference from here on belongs
        // to the restart.
        const int basicsBefore = plays("Basic");
        press(point(0, 0));
        EXPECT_FALSE(control->isTouchButton);
        // Follows the object under the finger, because a lift has to be delivered where the last
        // slide ended.
        engine::Object* last = &point(0, 0);
        for (int s : c.slides) {
            last = s < 0 ? &ground() : &point(0, s);
            slide(*last);
        }
        // In the first two cases the finger stays down, which shows that the slide alone starts
        // the stroke over, without waiting for a lift.
        if (c.lift) lift(*last);
        EXPECT_EQ(plays("Basic") - basicsBefore, c.basics);
        for (int k = 0; k < 5; ++k) EXPECT_EQ(look(0, k), "trace_point_wait") << k;
        EXPECT_FALSE(letter()->isMove);
        EXPECT_TRUE(control->isTouchButton);
        // Sliding on, or lifting, counts for nothing until point 0 is pressed again.
        const int activesBefore = countLogged("Sound :: Active_");
        slide(point(0, 2));
        lift(point(0, 2));
        EXPECT_EQ(countLogged("Sound :: Active_"), activesBefore);
        press(point(0, 0));
        EXPECT_EQ(look(0, 0), "trace_point_reach");
        EXPECT_EQ(letter()->dragIndex, 0);
        lift(point(0, 0));
    }
}

// It only says where to start (the scene's cue sound, absent here, would follow the line).
TEST_F(Stroke, APressOnAnyPointButTheFirstStartsNothingAndCuesTheFirstPoint) {
    openFirstStroke({.points = {4}});
    const size_t before = log->records().size();
    press(point(0, 2));
    slide(point(0, 3));
    lift(point(0, 3));
    // Exactly one new line is allowed for the press, the slide and the lift together, so no point
    // sound and no Basic may be hidden among them.
    ASSERT_EQ(log->records().size(), before + 1);
    EXPECT_EQ(log->records().back().text, "TouchUI_MainControl :: GuideCue - start");
    EXPECT_EQ(look(0, 2), "trace_point_wait");
    EXPECT_FALSE(letter()->isMove);
    EXPECT_TRUE(control->isTouchButton);
}

TEST_F(Stroke, SlidingBackChangesNothingAndLiftingAfterTheLastPointKeepsTheStroke) {
    openFirstStroke({.points = {4, 2}});
    press(point(0, 0));
    slideAlong(0, {1, 2});
    const size_t before = log->records().size();
    // With point 2 reached, only point 3 would carry the stroke on. Points 1 and 0, and 2 met
    // again, must leave both the log and dragIndex as they were.
    slideAlong(0, {1, 0, 1, 2});
    EXPECT_EQ(log->records().size(), before);
    EXPECT_EQ(letter()->dragIndex, 2);
    // The stroke is complete on arriving at its last point, while the finger is still down, and
    // input closes at once.
    slide(point(0, 3));
    EXPECT_TRUE(logged("CompleteOne!!!"));
    EXPECT_FALSE(letter()->isInputUser);
    // An early lift would play Basic for the reached points, so an unchanged count shows that this
    // lift no longer restarts the stroke.
    const int basics = plays("Basic");
    lift(point(0, 3));
    EXPECT_EQ(plays("Basic"), basics);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(look(0, k), "trace_point_reach") << k;
    // Done: after a pause the points turn to the done look one by one, then stroke 1 is presented.
    EXPECT_FALSE(target(0, 0));
    ASSERT_TRUE(runUntil([&] { return waitingForFinger(); }, 4));
    EXPECT_EQ(plays("CompleteOne"), 1);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(look(0, k), "trace_point_done") << k;
    EXPECT_FALSE(point(0, 0).get<engine::ClipPlayer>()->enabled());
    EXPECT_EQ(letter()->targetIndex, 1);
    EXPECT_TRUE(point(1, 0).activeInHierarchy());
    EXPECT_TRUE(target(1, 0));
}

TEST_F(Stroke, AOnePointStrokeIsDoneOnThePressOfItsOnlyPoint) {
    openFirstStroke({.points = {1, 2}});
    // The only point is both first and last, so the press has to do the work that a slide to the
    // last point does in longer strokes.
    press(point(0, 0));
    EXPECT_TRUE(logged("CompleteOne!!!"));
    lift(point(0, 0));
    EXPECT_EQ(plays("Basic"), 1);  // only the presentation's
    ASSERT_TRUE(runUntil([&] { return waitingForFinger(); }, 4));
    EXPECT_EQ(letter()->targetIndex, 1);
}

TEST_F(Stroke, TheButtonsStayBlockedFromTheFirstReachedPointUntilTheNextStrokeTakesTheFinger) {
    openFirstStroke({.points = {2, 2}});
    press(point(0, 0));
    EXPECT_FALSE(control->isTouchButton);
    slide(point(0, 1));
    lift(point(0, 1));
    int openFrames = 0;
    // The test for the waiting finger comes before the count, because the buttons are open again
    // in the frame where the next stroke takes the finger. In the frames before it, an open button
    // adds one to openFrames.
    ASSERT_TRUE(runUntil([&] {
        if (waitingForFinger()) return true;
        openFrames += control->isTouchButton;
        return false;
    }, 4));
    EXPECT_EQ(openFrames, 0);
    EXPECT_TRUE(control->isTouchButton);
}

TEST_F(Stroke, TheLastStrokeCelebratesOnEveryPointSpeaksTheLetterAndTellsTheSceneController) {
    openFirstStroke({.points = {2, 3}});
    press(point(0, 0));
    slide(point(0, 1));
    lift(point(0, 1));
    ASSERT_TRUE(runUntil([&] { return waitingForFinger(); }, 4));
    press(point(1, 0));
    slideAlong(1, {1, 2});
    lift(point(1, 2));
    ASSERT_TRUE(runUntil([&] { return logged("CompleteAll!!!"); }, 4));
    // The demonstration has already spoken Letter_00 once. Searching from the celebration's line
    // on finds the second speech, not that first one.
    const size_t at = log->records().size() - 1;
    const double celebration = timeOf("CompleteAll!!!");
    EXPECT_EQ(plays("CompleteAll"), 1);
    // Each pair is a stroke and its number of points, matching the {2, 3} loaded above, so the
    // celebration is checked on the first stroke as well as on the one just finished.
    for (auto [stroke, count] : {std::pair{0, 2}, std::pair{1, 3}})
        for (int k = 0; k < count; ++k) {
            EXPECT_NE(point(stroke, k).findChild("Effect"), nullptr) << stroke << "/" << k;
            EXPECT_FALSE(point(stroke, k).get<engine::UiImage>()->enabled()) << stroke << "/" << k;
        }
    ASSERT_TRUE(runUntil([&] { return logged("CompleteTrace :: btnNowIndex=0 "); }, 5));
    // Counted from the celebration, the letter is spoken after 2 s and the scene controller is
    // told after 4 s.
    EXPECT_NEAR(timeOf("CompleteTrace ::"), celebration + 4, 1e-6);
    EXPECT_NEAR(timeOf("Sound :: Letter_00 plays", at), celebration + 2, 1e-6);
    EXPECT_TRUE(letter()->objTouchInArea->get<ChangeSprite>()->enabled());
    EXPECT_FALSE(control->isTouchButton);
}

TEST_F(Stroke, TheGuideButtonStartsTheLetterOverFromItsDemonstration) {
    openFirstStroke({.points = {2, 2}});
    press(point(0, 0));
    slide(point(0, 1));
    lift(point(0, 1));
    ASSERT_TRUE(runUntil([&] { return waitingForFinger(); }, 4));
    // The first demonstration also played Active_00; searching from here finds the one started by
    // the button.
    const size_t before = log->records().size();
    control->OnGuide();
    EXPECT_FALSE(control->isTouchButton);
    // These checks come before any frame is run: OnGuide itself must close the input, go back to
    // stroke 0 and put the points to rest. Stroke 1 was open to the finger until this call.
    EXPECT_FALSE(letter()->isInputUser);
    EXPECT_EQ(letter()->targetIndex, 0);
    EXPECT_EQ(look(0, 1), "trace_point_rest");
    EXPECT_EQ(look(1, 1), "trace_point_rest");
    EXPECT_FALSE(target(1, 0));
    frames(1);
    EXPECT_GE(timeOf("Sound :: Active_00", before), 0);
    ASSERT_TRUE(runUntil([&] { return waitingForFinger(); }, 6));
    EXPECT_EQ(letter()->targetIndex, 0);
    EXPECT_TRUE(target(0, 0));
}

}  // namespace
