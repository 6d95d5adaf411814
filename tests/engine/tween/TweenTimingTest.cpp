// When tweens step and end, counted in frames of 1/60 s: delays, loops, pausing, stopping, time
// scale, destroyed targets and calls that start more tweens.

#include <algorithm>
#include <limits>

#include "TweenFixture.hpp"
#include "engine/ui/UiImage.hpp"

using engine::Ease;
using engine::TweenLoop;
using engine::Vec3;

namespace {

using Strings = std::vector<std::string>;

// GoogleTest builds a new fixture for each test, so the runtime starts again and the number after
// the "@" in an expected call counts frames from the start of that test.
class Timing : public TweenFixture {};

TEST_F(Timing, TheFirstStepIsInTheStartFrameAndAOneSecondTweenEndsInFrameSixty) {
    engine::scaleTo(obj, Vec3(2, 2, 2), 1).ease(Ease::Linear).onComplete(&listener, "Done");
    frames(1);
    // One frame is 1/60 of the one second, and a linear ease from 1 to 2 has then covered 1/60 of
    // the way.
    EXPECT_NEAR(obj.transform().localScale.x, 1 + 1.0f / 60, 1e-5f);
    frames(58);
    // 1 + 58 = 59 frames have run, one short of the end, so a tween that ends a frame early is
    // caught here.
    EXPECT_TRUE(listener.calls.empty());
    frames(1);
    EXPECT_EQ(listener.calls, Strings{"Done@60"});
    EXPECT_EQ(obj.transform().localScale, Vec3(2, 2, 2)) << "the goal exactly, not a rounding short of it";
    // A finished tween is already out of the system when the frame that ended it returns.
    EXPECT_EQ(tweens().countFor(obj), 0);
}

// The end frame is (delay + duration) x 60, with at least one frame for the step itself: 0.5 s
// after 0.5 s ends in frame 60, and half a frame (1/120 s) still ends in frame 1. A negative or
// NaN duration counts as zero, and a negative or NaN delay as none, so bad numbers can't leave a
// tween running for ever.
TEST_F(Timing, CompletionFrameForDurationAndDelay) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float duration, delay;
        long frame;
    } cases[] = {
        {1, 0, 60},  {0.5f, 0.5f, 60}, {0.25f, 0, 15}, {1.0f / 120, 0, 1}, {0, 0, 1},
        {0, 0.5f, 30}, {nan, 0, 1},    {-1, 0, 1},     {0.5f, -1, 30},     {0.5f, nan, 30},
    };
    std::vector<Listener*> listeners;
    for (auto& c : cases) {
        // Each case has its own object and listener, so all cases run side by side in the same
        // frames and their calls stay apart.
        engine::Object& o = rt.createObject("case");
        Listener& l = o.add<Listener>();
        listeners.push_back(&l);
        engine::scaleTo(o, Vec3(2, 2, 2), c.duration).delay(c.delay).onComplete(&l, "Done");
    }
    // Ten frames more than the latest expected end, so a late or repeated completion would also
    // show up in the lists.
    frames(70);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(listeners[i]->calls, Strings{"Done@" + std::to_string(cases[i].frame)})
            << "duration " << cases[i].duration << ", delay " << cases[i].delay;
}

// Tweens step after the components' onFrame within a frame. A start made from onFrame therefore
// gets its first step in the same frame, and for a zero duration that step is also the last.
TEST_F(Timing, AZeroTweenStartedInOnFrameEndsInThatFrame) {
    struct Starter : engine::Component {
        Listener* listener = nullptr;
        void onFrame() override {
            // The check on the frame number makes this start one tween; without it every frame
            // would start another and add its own "Done".
            if (runtime().time().frameCount == 3) engine::fadeTo(object(), 0, 0).onComplete(listener, "Done");
        }
    };
    obj.add<Starter>().listener = &listener;
    frames(5);
    EXPECT_EQ(listener.calls, Strings{"Done@3"});
}

// The object is moved to 3 while the delay still runs. After 45 frames the tween is 0.25 s into
// its 0.5 s, so it stands halfway from 3 to 2, at 2.5. Had the start been read at the call, it
// would be halfway from 1 to 2, at 1.5.
TEST_F(Timing, TheStartValueIsReadWhenTheDelayHasPassed) {
    engine::scaleTo(obj, Vec3(2, 2, 2), 0.5f).delay(0.5f).ease(Ease::Linear);
    frames(10);
    EXPECT_EQ(obj.transform().localScale, Vec3(1, 1, 1)) << "nothing moves during the delay";
    obj.transform().localScale = Vec3(3, 3, 3);
    frames(35);  // 0.25 s into the tween
    EXPECT_NEAR(obj.transform().localScale.x, 2.5f, 1e-4f);
}

// A cycle is 0.5 s, or 30 frames, and each way of a ping-pong is a cycle of its own. Two of them
// end back at the start value 1 in frame 60, three end at the goal 2 in frame 90. With None the
// count of 5 is ignored, and a Loop count of 0 runs one cycle.
TEST_F(Timing, LoopAndPingPongCountCyclesAndEndWhereTheLastCycleEnds) {
    const struct {
        TweenLoop type;
        int loops;
        long frame;
        float finalScale;
    } cases[] = {
        {TweenLoop::None, 5, 30, 2},     {TweenLoop::Loop, 3, 90, 2},     {TweenLoop::Loop, 0, 30, 2},
        {TweenLoop::PingPong, 2, 60, 1}, {TweenLoop::PingPong, 3, 90, 2},
    };
    std::vector<std::pair<engine::Object*, Listener*>> made;
    for (auto& c : cases) {
        engine::Object& o = rt.createObject("case");
        Listener& l = o.add<Listener>();
        made.emplace_back(&o, &l);
        engine::scaleTo(o, Vec3(2, 2, 2), 0.5f).ease(Ease::Linear).loop(c.type, c.loops).onComplete(&l, "Done");
    }
    frames(100);
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(made[i].second->calls, Strings{"Done@" + std::to_string(cases[i].frame)}) << i;
        // The compare is exact, so the last step has to set the end value itself and not a sum of
        // small steps.
        EXPECT_EQ(made[i].first->transform().localScale.x, cases[i].finalScale) << i;
    }
}

// A loop given no count never ends, which is why the tween still counts as running at the end of
// the test.
TEST_F(Timing, EndlessLoopsCarryTheRestOfAFrameIntoTheNextCycle) {
    engine::Object& pong = rt.createObject("pong");
    // A cycle of 1.5 frames: every other frame crosses a cycle boundary part-way.
    engine::scaleTo(obj, Vec3(2, 2, 2), 0.025f).ease(Ease::Linear).loop(TweenLoop::Loop);
    engine::scaleTo(pong, Vec3(2, 2, 2), 1).ease(Ease::Linear).loop(TweenLoop::PingPong);
    frames(1);
    // One frame is 1 / 1.5 = 2/3 of a cycle. After two frames the position is 1.333 cycles, and
    // the 0.333 left over is kept; restarting from zero at the boundary would show 1 here instead
    // of 1.333 one frame later.
    EXPECT_NEAR(obj.transform().localScale.x, 1 + 2.0f / 3, 1e-4f);
    frames(1);  // 2 frames = 1.333 cycles
    EXPECT_NEAR(obj.transform().localScale.x, 1 + 1.0f / 3, 1e-4f);
    frames(88);  // 1.5 s: on the way back
    EXPECT_NEAR(pong.transform().localScale.x, 1.5f, 1e-4f);
    frames(1);
    // A ping-pong passes 1.5 in both directions, so the value alone doesn't tell which way it
    // goes. One more frame shows it falling.
    EXPECT_LT(pong.transform().localScale.x, 1.5f);
    frames(59);  // 2.5 s: on the way out again
    EXPECT_NEAR(pong.transform().localScale.x, 1.5f, 1e-4f);
    EXPECT_EQ(tweens().countFor(obj), 1);
}

// The paused tween needs 60 running frames: 10 before the pause and 50 after it. The 20 held
// frames come on top, which gives frame 80, while the other object's tween ends in frame 60.
TEST_F(Timing, PausedTweensHoldStillAndResumeWhereTheyWere) {
    engine::Object& other = rt.createObject("other");
    engine::scaleTo(obj, Vec3(2, 2, 2), 1).ease(Ease::Linear).onComplete(&listener, "Done");
    engine::scaleTo(other, Vec3(2, 2, 2), 1).ease(Ease::Linear).onComplete(&listener, "Other");
    frames(10);
    engine::pauseTweens(obj);
    const Vec3 held = obj.transform().localScale;
    frames(20);
    EXPECT_EQ(obj.transform().localScale, held);
    engine::resumeTweens(obj);
    frames(50);
    EXPECT_EQ(listener.calls, (Strings{"Other@60", "Done@80"})) << "pausing one object leaves the others running";
}

TEST_F(Timing, StoppedTweensEndWithoutTheirCompletionCall) {
    engine::Object& other = rt.createObject("other");
    engine::scaleTo(obj, Vec3(2, 2, 2), 1).name("grow").onComplete(&listener, "Done");
    engine::moveTo(obj, Vec3(5, 0, 0), 1).name("slide").onComplete(&listener, "Other");
    engine::scaleTo(other, Vec3(2, 2, 2), 1).name("grow").onComplete(&listener, "Tick");
    frames(10);
    engine::stopTweens(obj, "grow");
    // Stopping leaves the scale where the last step put it; it goes neither on to the goal nor
    // back to the start.
    const Vec3 held = obj.transform().localScale;
    frames(60);
    // Both calls fall in frame 60 and come in the order their tweens were started.
    EXPECT_EQ(listener.calls, (Strings{"Other@60", "Tick@60"})) << "only the named tween of that object stops";
    EXPECT_EQ(obj.transform().localScale, held);

    listener.calls.clear();
    engine::scaleTo(obj, Vec3(3, 3, 3), 1).onComplete(&listener, "Done");
    engine::moveTo(obj, Vec3(0, 0, 0), 1).onComplete(&listener, "Other");
    frames(1);
    engine::stopTweens(obj);
    // Without a name every tween of the object is stopped, and the count is zero at once, before
    // another frame runs.
    EXPECT_EQ(tweens().countFor(obj), 0);
    frames(70);
    EXPECT_TRUE(listener.calls.empty());
}

// The frame count goes on while scaled time stands still. Both long tweens have used 15 of their
// 60 frames when time stops and get the other 45 in frames 46 to 90; for the second one, 15 of
// these still belong to its delay.
TEST_F(Timing, TimeScaleZeroFreezesTweensAndTheirDelaysButNotZeroLengthOnes) {
    engine::Object& late = rt.createObject("late");
    engine::scaleTo(obj, Vec3(2, 2, 2), 1).ease(Ease::Linear).onComplete(&listener, "Done");
    engine::scaleTo(late, Vec3(2, 2, 2), 0.5f).delay(0.5f).onComplete(&listener, "Other");
    frames(15);
    rt.time().timeScale = 0;
    const Vec3 held = obj.transform().localScale;
    frames(29);
    engine::Object& snap = rt.createObject("snap");
    engine::scaleTo(snap, Vec3(4, 4, 4), 0).onComplete(&listener, "Tick");
    frames(1);
    EXPECT_EQ(obj.transform().localScale, held);
    EXPECT_EQ(late.transform().localScale, Vec3(1, 1, 1));
    EXPECT_EQ(snap.transform().localScale, Vec3(4, 4, 4)) << "a tween that takes no time needs none";
    rt.time().timeScale = 1;
    frames(50);
    EXPECT_EQ(listener.calls, (Strings{"Tick@45", "Done@90", "Other@90"}));
}

TEST_F(Timing, ADestroyedTargetEndsItsTweensSilently) {
    engine::Object& paused = rt.createObject("paused");
    engine::scaleTo(obj, Vec3(2, 2, 2), 1).onUpdate(&listener, "Tick").onComplete(&listener, "Done");
    engine::scaleTo(paused, Vec3(2, 2, 2), 1).onComplete(&listener, "Done");
    frames(10);
    // A paused tween takes no steps, so this one checks that it is removed when its target goes,
    // even though it would never reach its end.
    engine::pauseTweens(paused);
    rt.destroy(paused);
    rt.destroy(obj);  // gone at the end of the next frame, after its tween has stepped once more
    frames(60);
    // Ten updates before the destroy and one in the frame that removes the object; no "Done" from
    // either tween.
    EXPECT_EQ(listener.calls.size(), 11u);
    EXPECT_EQ(listener.calls.back(), "Tick@11");
    EXPECT_EQ(tweens().size(), 0u);
    EXPECT_FALSE(log->contains("Tween ::"));
}

TEST_F(Timing, CallsThatStartTweensOnTheSameObjectWorkAndTheNewTweensBeginNextFrame) {
    // Each call adds tweens while the system walks its vector, which then moves.
    listener.chained = obj.ref();
    listener.chainTweens = 40;
    engine::scaleTo(obj, Vec3(3, 3, 3), 0.5f).ease(Ease::Linear).onComplete(&listener, "Chain");
    // The first tween ends in frame 30 and its call adds 40 more. They take their first step in
    // frame 31 and all end in frame 60, so the list holds 1 + 40 calls.
    frames(30);
    EXPECT_EQ(listener.calls, Strings{"Chain@30"});
    EXPECT_EQ(obj.transform().localScale, Vec3(3, 3, 3)) << "the new tweens have not stepped yet";
    EXPECT_EQ(tweens().countFor(obj), 40);
    frames(30);
    EXPECT_EQ(listener.calls.size(), 41u);
    EXPECT_EQ(listener.calls.back(), "Done@60");
    EXPECT_EQ(obj.transform().localScale, Vec3(2, 2, 2));

    engine::Object& driver = rt.createObject("driver");
    listener.calls.clear();
    listener.chainTweens = 25;
    // Three frames long, so its update call runs in frames 61, 62 and 63 and adds 25 tweens each
    // time. The batches end in frames 91, 92 and 93, the last of the 33 frames run here, which
    // makes 3 "Chain" and 75 "Done" calls.
    engine::valueTo(driver, 0, 1, 3.0f / 60).onUpdate(&listener, "Chain");
    frames(33);
    EXPECT_EQ(std::count(listener.calls.begin(), listener.calls.end(), "Chain@61"), 1);
    EXPECT_EQ(std::count(listener.calls.begin(), listener.calls.end(), "Done@91"), 25) << "started in frame 62";
    EXPECT_EQ(listener.calls.size(), 3u + 75u);
}

TEST_F(Timing, ATweenWithoutEaseOrDurationIsOneSecondOfOutExpoAndTheDefaultCanBeOutQuad) {
    engine::Object& quad = rt.createObject("quad");
    engine::scaleTo(obj, Vec3(2, 2, 2)).onComplete(&listener, "Done");
    // Set after the first tween was started and before the second, which shows that a tween takes
    // the default ease at its start and keeps it. OutQuad at the halfway point is 1 - 0.5 x 0.5 =
    // 0.75.
    tweens().setDefaultEase(Ease::OutQuad);
    engine::scaleTo(quad, Vec3(2, 2, 2));
    frames(30);
    EXPECT_NEAR(obj.transform().localScale.x, 1 + engine::ease(Ease::OutExpo, 0.5f), 1e-4f);
    EXPECT_NEAR(quad.transform().localScale.x, 1.75f, 1e-4f);
    frames(30);
    EXPECT_EQ(listener.calls, Strings{"Done@60"});
}

TEST_F(Timing, UpdateCallsGetTheValueWhenTheyTakeANumberAndNothingOtherwise) {
    auto& image = obj.add<engine::UiImage>();
    engine::Object& counter = rt.createObject("counter");
    engine::valueTo(counter, 10, 20, 0.5f).ease(Ease::Linear).onUpdate(&listener, "Value").onComplete(&listener, "Done");
    engine::valueTo(counter, 0, 1, 0.5f).onUpdate(&listener, "Tick");
    frames(30);
    ASSERT_EQ(listener.values.size(), 30u);
    // The first report comes after the first step, so it is 10 + 10/30 and not the start value 10.
    EXPECT_NEAR(listener.values.front(), 10 + 10.0f / 30, 1e-4f);
    EXPECT_NEAR(listener.values[14], 15, 1e-4f);
    EXPECT_EQ(listener.values.back(), 20);
    // The list also holds the "Done" of the other tween, so only the "Tick" entries are counted.
    EXPECT_EQ(std::count_if(listener.calls.begin(), listener.calls.end(), [](auto& c) { return c.starts_with("Tick"); }), 30);

    // A fade reports its alpha, anything else its eased progress.
    listener.values.clear();
    engine::fadeTo(obj, 0, 0.5f).ease(Ease::Linear).onUpdate(&listener, "Value");
    engine::scaleTo(obj, Vec3(5, 5, 5), 0.5f).ease(Ease::OutQuad).onUpdate(&listener, "Value");
    frames(15);
    // Both tweens write into the same list, 2 x 15 values, in the order they were started. Index
    // 28 is therefore the fade in the fifteenth frame and index 29 the scale, which reports 0.75
    // and not its scale of 4.
    ASSERT_EQ(listener.values.size(), 30u);
    EXPECT_NEAR(listener.values[28], 0.5f, 1e-4f);
    EXPECT_NEAR(image.color.a, 0.5f, 1e-4f);
    EXPECT_NEAR(listener.values[29], 0.75f, 1e-4f);
}

TEST_F(Timing, AMissingOperationIsLoggedOnceAndTheTweenStillRuns) {
    engine::scaleTo(obj, Vec3(2, 2, 2), 0.5f).onUpdate(&listener, "Nope").onComplete(&listener, "Done");
    frames(30);
    EXPECT_EQ(listener.calls, Strings{"Done@30"});
    // The operation is looked up by name at run time. The tween steps 30 times and would call it
    // each time, yet the log gets a single line.
    EXPECT_EQ(countLines("Tween :: Listener has no operation Nope with 0 argument(s)"), 1);
}

}  // namespace
