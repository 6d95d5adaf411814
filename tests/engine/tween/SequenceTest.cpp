// Sequences: steps in order, time left over passed on within a frame, loops that rewind, and the
// whole sequence stopping, pausing and ending with its object.

#include "TweenFixture.hpp"

using engine::Ease;
using engine::Object;
using engine::Runtime;
using engine::TweenLoop;
using engine::Vec3;

namespace {

using Strings = std::vector<std::string>;

class Sequence : public TweenFixture {};

TEST_F(Sequence, StepsRunOneAfterAnotherAndTheCompletionCallComesLast) {
    // The opening call takes no time and comes in frame 1. The interval fills frames 1 to 30, so
    // the next call falls in frame 30 and the scale ends in frame 60, where its own completion
    // call goes before the sequence's.
    engine::sequence(obj)
        .call(&listener, "Tick")
        .interval(0.5f)
        .call(&listener, "Other")
        .append(engine::scaleTo(obj, Vec3(2, 2, 2), 0.5f).ease(Ease::Linear).onComplete(&listener, "Done"))
        .onComplete(&listener, "Chain");
    frames(30);
    EXPECT_EQ(listener.calls, (Strings{"Tick@1", "Other@30"}));
    EXPECT_EQ(obj.transform().localScale, Vec3(1, 1, 1)) << "an appended tween waits for its turn";
    EXPECT_EQ(tweens().countFor(obj), 1) << "and no longer runs on its own";
    frames(15);
    EXPECT_NEAR(obj.transform().localScale.x, 1.5f, 1e-4f);
    frames(15);
    EXPECT_EQ(listener.calls, (Strings{"Tick@1", "Other@30", "Done@60", "Chain@60"}));
    EXPECT_EQ(tweens().size(), 0u);
}

TEST_F(Sequence, TimeLeftWhenAStepEndsMidFrameGoesToTheNextStep) {
    // Steps of 1.5 and 3 frames.
    engine::sequence(obj)
        .append(engine::moveLocalTo(obj, Vec3(10, 0, 0), 0.025f).ease(Ease::Linear))
        .append(engine::moveLocalTo(obj, Vec3(10, 10, 0), 0.05f).ease(Ease::Linear))
        .onComplete(&listener, "Done");
    // One of the first step's 1.5 frames has passed, so x is 10 * 2 / 3. Frame 2 uses half its
    // time to finish that step and gives the other half to the second, where y is 10 * 0.5 / 3.
    frames(1);
    EXPECT_NEAR(obj.transform().localPosition.x, 20.0f / 3, 1e-3f);
    frames(1);
    // Compared exactly: a step that ends part-way through a frame must still land on its goal
    // before the next one begins.
    EXPECT_EQ(obj.transform().localPosition.x, 10);
    EXPECT_NEAR(obj.transform().localPosition.y, 10.0f / 6, 1e-3f) << "half a frame of the second step";
    frames(3);
    EXPECT_EQ(listener.calls, Strings{"Done@5"}) << "4.5 frames in all";
}

TEST_F(Sequence, ALoopRewindsEveryStepAndTheDelayComesOnlyFirst) {
    engine::sequence(obj)
        .append(engine::moveLocalTo(obj, Vec3(10, 0, 0), 0.5f).ease(Ease::Linear))
        .append(engine::scaleTo(obj, Vec3(2, 2, 2), 0.5f).ease(Ease::Linear))
        .delay(0.25f)
        .loop(TweenLoop::Loop, 2)
        .onComplete(&listener, "Done");
    // 15 frames of delay and 60 of the first pass end right on the boundary, and the second pass
    // already shows its start: both the position and the scale are back.
    frames(75);
    EXPECT_EQ(obj.transform().localScale, Vec3(1, 1, 1)) << "rewound for the second pass";
    EXPECT_NEAR(obj.transform().localPosition.x, 0, 1e-3f);
    frames(15);
    EXPECT_NEAR(obj.transform().localPosition.x, 5, 1e-3f);
    EXPECT_EQ(obj.transform().localScale, Vec3(1, 1, 1));
    // 15 + 60 + 60 = 135. A delay repeated before the second pass would make it 150.
    frames(45);
    EXPECT_EQ(listener.calls, Strings{"Done@135"});
    EXPECT_EQ(obj.transform().localScale, Vec3(2, 2, 2));
}

TEST_F(Sequence, ALoopOfNoLengthRunsItsCountAtOnceOrOnePassAFrameWhenEndless) {
    // A pass that takes no time uses up none of the frame. A fixed count can therefore run out at
    // once, but an endless loop would not leave the frame, so it is held to one pass in each.
    const struct {
        int loops;
        Strings calls;
    } cases[] = {
        {5, {"Tick@1", "Tick@1", "Tick@1", "Tick@1", "Tick@1", "Done@1"}},
        {-1, {"Tick@1", "Tick@2", "Tick@3"}},
    };
    for (auto& c : cases) {
        // A new runtime for each row starts the frame count again, so both rows can be read from
        // frame 1. The fixture's frames() steps rt, not this one, hence the direct calls below.
        Runtime fresh;
        Object& o = fresh.createObject("instant");
        Listener& l = o.add<Listener>();
        engine::sequence(o).call(&l, "Tick").loop(TweenLoop::Loop, c.loops).onComplete(&l, "Done");
        for (int f = 0; f < 3; ++f) fresh.frame(kFrame);
        EXPECT_EQ(l.calls, c.calls) << c.loops;
    }
}

TEST_F(Sequence, ItPausesAndStopsWithItsObjectEvenWhenItsStepsMoveOthers) {
    Object& other = rt.createObject("other");
    // The sequence belongs to obj although its step moves other, so pausing obj must hold other
    // still. It moves for 15 frames, stays at 2.5 for 30 and needs 45 more: 15 + 30 + 45 = 90.
    engine::sequence(obj)
        .append(engine::moveLocalTo(other, Vec3(10, 0, 0), 1).ease(Ease::Linear))
        .call(&listener, "Tick")
        .onComplete(&listener, "Done");
    frames(15);
    engine::pauseTweens(obj);
    frames(30);
    EXPECT_NEAR(other.transform().localPosition.x, 2.5f, 1e-3f);
    engine::resumeTweens(obj);
    frames(45);
    EXPECT_EQ(listener.calls, (Strings{"Tick@90", "Done@90"}));

    listener.calls.clear();
    engine::sequence(obj).interval(0.5f).call(&listener, "Tick").onComplete(&listener, "Done");
    frames(10);
    engine::stopTweens(obj);
    frames(60);
    EXPECT_TRUE(listener.calls.empty());
}

TEST_F(Sequence, AGoneStepTargetLetsItsTimePassSilentlyAndAGoneOwnerEndsItSilently) {
    Object& other = rt.createObject("other");
    engine::sequence(obj)
        .append(engine::scaleTo(other, Vec3(2, 2, 2), 0.5f).onUpdate(&listener, "Other"))
        .call(&listener, "Tick")
        .onComplete(&listener, "Done");
    frames(4);
    // The object goes at the end of the next frame, so the step makes a fifth update call. After
    // that it is silent but still takes up its half second, which keeps the following call in
    // frame 30.
    rt.destroy(other);
    frames(30);
    EXPECT_EQ(listener.calls, (Strings{"Other@1", "Other@2", "Other@3", "Other@4", "Other@5", "Tick@30", "Done@30"}));

    Object& doomed = rt.createObject("doomed");
    listener.calls.clear();
    engine::sequence(doomed).interval(0.5f).call(&listener, "Tick").onComplete(&listener, "Done");
    frames(5);
    rt.destroy(doomed);
    frames(60);
    EXPECT_TRUE(listener.calls.empty());
    EXPECT_EQ(tweens().size(), 0u);
}

// The first step ends halfway through frame 2 and its call starts 30 tweens. The half frame left
// must still reach the second step, which gives x = 10 * 0.5 / 3. The count of 31 is those 30 and
// the sequence itself.
TEST_F(Sequence, AStepCallThatStartsTweensDoesNotStopTheRestOfTheFrameGoingOn) {
    listener.chained = obj.ref();
    listener.chainTweens = 30;
    engine::sequence(obj)
        .append(engine::scaleTo(obj, Vec3(3, 3, 3), 0.025f).onComplete(&listener, "Chain"))
        .append(engine::moveLocalTo(obj, Vec3(10, 0, 0), 0.05f).ease(Ease::Linear));
    frames(2);
    EXPECT_EQ(listener.calls, Strings{"Chain@2"});
    EXPECT_NEAR(obj.transform().localPosition.x, 10.0f / 6, 1e-3f);
    EXPECT_EQ(tweens().countFor(obj), 31);
}

}  // namespace
