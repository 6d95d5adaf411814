// Timed sequences and delayed calls: eager start, waits on game time, stopping, ending with the object.

#include <gtest/gtest.h>

#include "Recorder.hpp"
#include "engine/core/Runtime.hpp"
#include "support/TestRuntime.hpp"

using engine::Object;
using engine::Runtime;
using engine::Sequence;

namespace {

constexpr double kFrame = 1.0 / 60;

struct Waiter : engine::Component {
    std::vector<std::string> steps;
    // The tag is taken by value because the body goes on after the caller's temporary string is
    // gone; a reference would dangle past the wait.
    Sequence Steps(std::string tag, double seconds) {
        steps.push_back(tag + ".begin@" + std::to_string(runtime().time().frameCount));
        co_await wait(seconds);
        steps.push_back(tag + ".end@" + std::to_string(runtime().time().frameCount));
    }
    Sequence Realtime(double seconds) {
        co_await waitRealtime(seconds);
        steps.push_back("real@" + std::to_string(runtime().time().frameCount));
    }
    Sequence StopsItself() {
        steps.push_back("self.begin");
        co_await nextFrame();
        stopSequence("self");
        steps.push_back("self.after-stop");  // runs on to its next wait, then ends
        co_await nextFrame();
        steps.push_back("self.never");
    }
    // The lambda holds the pointer, so a change the test makes later is seen; the bool must
    // outlive the sequence.
    Sequence Until(bool* flag) {
        co_await until([flag] { return *flag; });
        steps.push_back("until@" + std::to_string(runtime().time().frameCount));
    }
};

struct Fixture : TestRuntime {
    // gtest builds a new fixture for each test, so frame counts start from 0; rt is in the base
    // and exists before w.
    Waiter& w = rt.createObject("W").add<Waiter>();
};

TEST_F(Fixture, FirstStepRunsBeforeStartReturnsAndTheWaitEndsOnTimeInALaterFrame) {
    w.startSequence("a", w.Steps("a", 1.0));
    EXPECT_EQ(w.steps, std::vector<std::string>{"a.begin@0"});
    frames(59);
    EXPECT_EQ(w.steps.size(), 1u);
    frames(1);
    EXPECT_EQ(w.steps.back(), "a.end@60") << "sixty frames of 1/60 s make one second, despite rounding";
    EXPECT_FALSE(w.isSequenceRunning("a"));

    w.steps.clear();
    w.startSequence("z", w.Steps("z", 0));
    EXPECT_EQ(w.steps, std::vector<std::string>{"z.begin@60"});
    frames(1);
    EXPECT_EQ(w.steps.back(), "z.end@61") << "a zero wait still ends in a later frame";
}

TEST_F(Fixture, StoppingANameStopsEveryInstanceOfItOnly) {
    w.startSequence("a", w.Steps("a1", 0.5));
    w.startSequence("a", w.Steps("a2", 0.5));
    w.startSequence("b", w.Steps("b", 0.5));
    EXPECT_EQ(w.runningSequenceCount(), 3);
    w.stopSequence("a");
    // 0.5 s is 30 frames, so within 40 the two stopped sequences would have logged their ends too.
    frames(40);
    EXPECT_EQ(w.steps, (std::vector<std::string>{"a1.begin@0", "a2.begin@0", "b.begin@0", "b.end@30"}));
}

TEST_F(Fixture, ASequenceStoppedFromItsOwnBodyRunsOnToItsNextWaitOnly) {
    w.startSequence("self", w.StopsItself());
    // Frame 1 resumes the body, which stops itself; in frame 2 a sequence still alive would log
    // self.never.
    frames(3);
    EXPECT_EQ(w.steps, (std::vector<std::string>{"self.begin", "self.after-stop"}));
    EXPECT_EQ(w.runningSequenceCount(), 0);
}

TEST_F(Fixture, TimeScaleZeroFreezesScaledWaitsButNotRealtimeOnes) {
    w.startSequence("a", w.Steps("a", 0.5));
    w.startSequence("r", w.Realtime(0.5));
    // Frames are still counted at scale 0, so the realtime wait ends at frame 30, while the scaled
    // one still has its full 30 frames to go at frame 60 and ends at 90.
    rt.time().timeScale = 0;
    frames(60);
    EXPECT_EQ(w.steps, (std::vector<std::string>{"a.begin@0", "real@30"}));
    rt.time().timeScale = 1;
    frames(30);
    EXPECT_EQ(w.steps.back(), "a.end@90");
}

TEST_F(Fixture, SequencesEndWithTheirObjectAndDoNotComeBackOnReactivation) {
    w.startSequence("a", w.Steps("a", 0.5));
    bool flag = false;
    w.startSequence("u", w.Until(&flag));
    w.object().setActive(false);
    EXPECT_EQ(w.runningSequenceCount(), 0);
    w.object().setActive(true);
    // Raised only after reactivation, so either old sequence would log within the 60 frames had it
    // survived.
    flag = true;
    frames(60);
    EXPECT_EQ(w.steps, std::vector<std::string>{"a.begin@0"});
    // The flag is already true, yet the sequence started at frame 60 logs 61: a met condition
    // still waits for a later frame.
    w.startSequence("u", w.Until(&flag));
    frames(1);
    EXPECT_EQ(w.steps.back(), "until@61");
}

// Scene fields are floats: 0.4f is a hair over 0.4, and a wait of it must still end at the frame that
// 0.4 s of play reaches, for waits and delayed calls alike.
TEST_F(Fixture, AWaitReadsAFloatFieldAsTheDecimalWritten) {
    struct Case {
        float seconds;
        int frames;
    };
    // Frames are seconds times 60, as 12.9 * 60 = 774. The floats lie on both sides of their
    // decimals: 0.4f and 0.1f above, 0.7f, 1.3f and 12.9f below, so both late and early endings
    // are caught.
    for (const Case c : {Case{0.4f, 24}, Case{0.1f, 6}, Case{0.7f, 42}, Case{1.3f, 78}, Case{12.9f, 774}}) {
        SCOPED_TRACE(c.seconds);
        w.steps.clear();
        const long start = rt.time().frameCount;
        w.startSequence("f", w.Steps("f", c.seconds));
        frames(c.frames - 1);
        EXPECT_EQ(w.steps.size(), 1u) << "not before its time";
        frames(1);
        EXPECT_EQ(w.steps.back(), "f.end@" + std::to_string(start + c.frames));
    }
    Journal::clear();
    auto& r = rt.createObject("R").add<Recorder>();
    r.label = "r";
    Journal::clear();
    r.invoke("Ping", 0.4f);
    const auto pings = [] { return std::count(Journal::lines().begin(), Journal::lines().end(), "r.ping"); };
    frames(23);
    EXPECT_EQ(pings(), 0);
    frames(1);
    EXPECT_EQ(pings(), 1);
}

TEST_F(Fixture, DelayedCallsCallTheOperationByNameAndCanBeCancelled) {
    Journal::clear();
    Object& o = rt.createObject("R");
    auto& r = o.add<Recorder>();
    r.label = "r";
    Journal::clear();
    r.invoke("Ping", 0.25);
    r.invoke("Ping", 0.5);
    EXPECT_TRUE(r.isInvoking("Ping"));
    // Frame 15 is 0.25 s, so the first call has fired and the second, due at frame 30, is
    // cancelled; the next 30 frames run past that point.
    frames(15);
    r.cancelInvoke("Ping");
    frames(30);
    auto pings = std::count(Journal::lines().begin(), Journal::lines().end(), "r.ping");
    EXPECT_EQ(pings, 1);
    EXPECT_FALSE(r.isInvoking("Ping"));
}

TEST_F(Fixture, ADestroyedOwnerTakesItsSequencesWithIt) {
    w.startSequence("a", w.Steps("a", 0.1));
    // From here w refers to a component that is gone and must not be used. The wait was due at
    // frame 6, well within the 20 frames.
    rt.destroy(w.object());
    frames(20);  // ASan would catch a resumed frame of a freed component
    SUCCEED();
}

}  // namespace
