// The animator: parameters and triggers move it between states in the late step, triggers are used
// up by the transition that fires, keyed events fire once per pass, and a missing controller turns
// every call into a plain record.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/scene/AssetStore.hpp"
#include "engine/scene/SceneRegistry.hpp"
#include "support/TestRuntime.hpp"

using engine::Animator;
using engine::AnimatorController;
using engine::Value;

namespace {

// Hears the animator's events, stamped with the frame they arrive in.
class AnimEventListener : public engine::Component {
public:
    // One entry per call in order of arrival, such as "blink@30" for Blink in frame 30.
    std::vector<std::string> heard;
    // Must be set before an event calls Swap, which passes it on as it is.
    std::shared_ptr<AnimatorController> swapTo;

    void Mark(const std::string& what) { heard.push_back(what + "@" + frame()); }
    void Blink() { heard.push_back("blink@" + frame()); }
    void Swap() {
        heard.push_back("swap@" + frame());
        // Runs while the animator is still handing out its events, so the controller is changed
        // under the walk. It needs an Animator on the same object.
        object().get<Animator>()->setController(swapTo);
    }

private:
    std::string frame() const { return std::to_string(runtime().time().frameCount); }
};

}  // namespace

// Controller events name these ops as text, so the names here must match the "op" entries in the
// JSON.
HANGUL_REGISTER(AnimEventListener) {
    type.op("Mark", &AnimEventListener::Mark).op("Blink", &AnimEventListener::Blink).op("Swap", &AnimEventListener::Swap);
}

namespace {

// Hop is listed first so that starting in Idle shows defaultState is honoured.
constexpr const char* kCat = R"json({
  "parameters": [
    {"name": "Jump", "type": "trigger"},
    {"name": "Stars", "type": "int", "default": 1},
    {"name": "Speed", "type": "float"},
    {"name": "Sleepy", "type": "bool"}],
  "defaultState": "Idle",
  "states": [
    {"name": "Hop", "length": 0.5,
     "events": [{"time": 0.5, "op": "Mark", "arg": "hop-end"}, {"time": 0, "op": "Mark", "arg": "hop-start"},
                {"time": 0.25, "op": "Mark", "arg": "hop-top"}],
     "transitions": [{"to": "Idle", "exitTime": 1}]},
    {"name": "Idle", "length": 1, "loop": true, "events": [{"time": 0.5, "op": "Blink"}],
     "transitions": [
       {"to": "Hop", "conditions": [{"param": "Jump"}]},
       {"to": "Cheer", "conditions": [{"param": "Stars", "mode": "greater", "value": 2}, {"param": "Sleepy", "value": false}]},
       {"to": "Run", "conditions": [{"param": "Speed", "mode": "greater", "value": 0.5}]},
       {"to": "Nap", "conditions": [{"param": "Sleepy"}]}]},
    {"name": "Run", "length": 1, "loop": true,
     "transitions": [{"to": "Idle", "conditions": [{"param": "Speed", "mode": "less", "value": 0.5}]}]},
    {"name": "Cheer", "length": 1,
     "transitions": [{"to": "Idle", "conditions": [{"param": "Stars", "mode": "notEqual", "value": 3}]}]},
    {"name": "Nap", "length": 2, "loop": true, "events": [{"time": 0, "op": "Nobody"}]}
  ]})json";

// Parses and names a controller. The name is what scenes ask the store for and what log lines and
// the call history show. On a fault it reports and returns null.
std::shared_ptr<AnimatorController> controllerFrom(const std::string& json, const std::string& name) {
    std::string error;
    auto c = AnimatorController::parse(json, name, error);
    EXPECT_NE(c, nullptr) << error;
    if (c) c->name = name;
    return c;
}

class AnimatorFixture : public TestRuntime {
protected:
    void SetUp() override {
        // Must come before the scene is loaded, because the scene's Animator asks the store for
        // "Cat".
        rt.assets().add(controllerFrom(kCat, "Cat"));
        // A fatal failure inside loadText would only leave loadText. This wrapper makes SetUp stop
        // as well, before the lookups below use a scene that is not there.
        ASSERT_NO_FATAL_FAILURE(loadText("Garden", R"({"objects": [
            {"id": "cat", "name": "Cat", "components": [{"type": "AnimEventListener"}, {"type": "Animator", "controller": "Cat"}]},
            {"id": "flag", "name": "Flag", "components": [{"type": "Animator"}]}]})"));
        anim = rt.findPath("Cat")->get<Animator>();
        ears = rt.findPath("Cat")->get<AnimEventListener>();
        // This Animator names no controller, for the test of that case.
        flag = rt.findPath("Flag")->get<Animator>();
        ASSERT_TRUE(anim && ears && flag);
        // Some tests count log lines or expect none at all, so whatever loading wrote is dropped.
        log->clear();
    }

    Animator* anim = nullptr;
    AnimEventListener* ears = nullptr;
    Animator* flag = nullptr;
};

TEST_F(AnimatorFixture, ParameterConditionsPickTheFirstTransitionWhoseConditionsAllHold) {
    struct Case {
        const char* what;
        std::function<void(Animator&)> set;
        const char* state;
    };
    // Each case starts in Idle with Stars 1, Speed 0 and Sleepy false. Stars 2 is not greater than
    // 2, so Idle stays. With Sleepy true the second condition of Cheer fails and the search goes
    // on down to Nap. With Speed 1 and Stars 5 both Cheer and Run hold, and Cheer is listed first.
    const Case cases[] = {
        {"float above", [](Animator& a) { a.SetFloat("Speed", 0.6f); }, "Run"},
        {"float not above", [](Animator& a) { a.SetFloat("Speed", 0.5f); }, "Idle"},
        {"int above with bool false", [](Animator& a) { a.SetInteger("Stars", 3); }, "Cheer"},
        {"greater is strict", [](Animator& a) { a.SetInteger("Stars", 2); }, "Idle"},
        {"one condition of two fails",
         [](Animator& a) {
             a.SetInteger("Stars", 3);
             a.SetBool("Sleepy", true);
         },
         "Nap"},
        {"earlier transition wins",
         [](Animator& a) {
             a.SetFloat("Speed", 1);
             a.SetInteger("Stars", 5);
         },
         "Cheer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts parameters and state back to their defaults, so no case inherits values from the
        // one before.
        anim->Rebind();
        frames(1);
        c.set(*anim);
        EXPECT_TRUE(anim->IsInState("Idle")) << "nothing moves before the animator's late step";
        frames(1);
        EXPECT_EQ(anim->currentState(), c.state);
    }

    anim->Rebind();
    anim->SetFloat("Speed", 1);
    frames(1);
    ASSERT_TRUE(anim->IsInState("Run"));
    // The way back needs less than 0.5 and the way out more than 0.5, so a speed of exactly 0.5
    // would move neither state.
    anim->SetFloat("Speed", 0.2f);
    frames(1);
    EXPECT_TRUE(anim->IsInState("Idle")) << "and back when the way back holds";
    // Stars 3 leads into Cheer and also keeps it there, since its way out asks for a value other
    // than 3.
    anim->SetInteger("Stars", 3);
    frames(1);
    ASSERT_TRUE(anim->IsInState("Cheer"));
    // Two seconds in a state that lasts one and does not loop: the normalized time stops at 1.
    frames(120);
    EXPECT_TRUE(anim->IsInState("Cheer")) << "a finished state without a way out holds";
    EXPECT_DOUBLE_EQ(anim->normalizedTime(), 1.0);
    // 4 is not 3, so Cheer is left. 4 is also greater than 2 and would lead back to Cheer, but
    // only in the next frame, so Idle is what shows after this one.
    anim->SetInteger("Stars", 4);
    frames(1);
    EXPECT_TRUE(anim->IsInState("Idle"));
}

TEST_F(AnimatorFixture, ATriggerStaysSetUntilATransitionUsesItAndIsUsedUpByIt) {
    anim->SetTrigger("Jump");
    // GetBool reads triggers as well as bools, which is how a test can see whether one is still
    // waiting.
    EXPECT_TRUE(anim->GetBool("Jump"));
    frames(1);
    EXPECT_TRUE(anim->IsInState("Hop"));
    EXPECT_FALSE(anim->GetBool("Jump"));
    // Hop lasts 0.5 s, or 30 frames, and its exit time of 1 means one full pass, not one second.
    frames(30);
    EXPECT_TRUE(anim->IsInState("Idle")) << "Hop leaves at its exit time";
    frames(60);
    EXPECT_TRUE(anim->IsInState("Idle")) << "the used trigger does not hop again";

    // Run has no use for Jump: it waits, set, until a state that has one is reached.
    anim->SetFloat("Speed", 1);
    frames(1);
    ASSERT_TRUE(anim->IsInState("Run"));
    anim->SetTrigger("Jump");
    // Ten frames in a state with no transition on Jump must not use the trigger up.
    frames(10);
    EXPECT_TRUE(anim->GetBool("Jump"));
    // Takes two frames to play out: the first goes from Run to Idle, and the second finds the
    // waiting trigger in Idle and goes on to Hop.
    anim->SetFloat("Speed", 0);
    frames(1);
    EXPECT_TRUE(anim->IsInState("Idle")) << "one transition a frame";
    frames(1);
    EXPECT_TRUE(anim->IsInState("Hop"));

    // Enough for the half second of Hop to end and Idle to return, so the next trigger is set in a
    // state that would react to it.
    frames(31);
    anim->SetTrigger("Jump");
    anim->ResetTrigger("Jump");
    frames(1);
    EXPECT_TRUE(anim->IsInState("Idle")) << "a reset trigger fires nothing";
}

TEST_F(AnimatorFixture, EventsFireOnceAtTheirTimeAndOnALoopingStateOncePerLoop) {
    // 160 frames are about 2.67 s of a 1 s loop with its event at 0.5 s, so it fires at 0.5, 1.5
    // and 2.5 s.
    frames(160);
    EXPECT_EQ(ears->heard, (std::vector<std::string>{"blink@30", "blink@90", "blink@150"}));

    ears->heard.clear();
    anim->Play("Hop");  // between frames 160 and 161
    // Counted from frame 160: the start event comes with the first frame, the one at 0.25 s after
    // 15 frames and the one at 0.5 s after 30.
    frames(45);
    EXPECT_EQ(ears->heard, (std::vector<std::string>{"hop-start@161", "hop-top@175", "hop-end@190"}))
        << "in time order whatever the file's order, the state's start and end included, none twice while it holds";
    EXPECT_TRUE(anim->IsInState("Idle"));

    // One long frame covering several loops still fires every loop's event.
    anim->Rebind();
    ears->heard.clear();
    // 1/3 s at ten times the speed covers 3.33 s of Idle, which holds the events at 0.5, 1.5 and
    // 2.5 s but not 3.5. All three arrive in the same frame, 160 + 45 + 1 = 206.
    anim->speed = 10;
    rt.frame(1.0 / 3);  // 3.33 s of Idle
    EXPECT_EQ(ears->heard, (std::vector<std::string>{"blink@206", "blink@206", "blink@206"}));

    anim->speed = 0;
    ears->heard.clear();
    // Two seconds that would bring two blinks at normal speed.
    frames(120);
    EXPECT_TRUE(ears->heard.empty()) << "speed 0 holds the state";
}

TEST_F(AnimatorFixture, PlayJumpsToAStateByNameAndLogsAnUnknownOne) {
    anim->Play("Nap");
    EXPECT_TRUE(anim->IsInState("Nap")) << "at once, not at the next evaluation";
    frames(30);
    EXPECT_NEAR(anim->stateTime(), 0.5, 1e-9);
    anim->Play("Nap");
    EXPECT_NEAR(anim->stateTime(), 0.5, 1e-9) << "asking for the state it is in lets it play on";
    // The second argument is a share of the state's length, not seconds: 0.75 × 2 s = 1.5 s.
    anim->Play("Nap", 0.75f);
    EXPECT_NEAR(anim->stateTime(), 1.5, 1e-9);
    // Logged once, when the first frame passed the event at time 0. Jumping to 0.75 does not pass
    // the start, so it adds nothing.
    EXPECT_EQ(countLines("Animator :: Cat event Nobody has no receiver"), 1);
    // An explicit 0 does restart the state, unlike a Play without a time. The start event waits
    // for the next frame, so the count rises only after the frame run below.
    anim->Play("Nap", 0);
    EXPECT_EQ(anim->stateTime(), 0);

    anim->Play("Nowhere");
    EXPECT_EQ(countLines("Animator :: Cat has no state Nowhere"), 1);
    EXPECT_TRUE(anim->IsInState("Nap"));

    frames(1);
    EXPECT_EQ(countLines("Animator :: Cat event Nobody has no receiver"), 2) << "a restart passes the start again";
    // A setter of the wrong type is logged and leaves the value alone: Speed still reads 0, not 2.
    anim->SetInteger("Speed", 2);
    anim->SetBool("Missing", true);
    EXPECT_EQ(anim->GetFloat("Speed"), 0);
    EXPECT_EQ(countLines("Animator :: Cat parameter Speed is of type float, not int"), 1);
    EXPECT_EQ(countLines("Animator :: Cat has no parameter Missing"), 1);
}

TEST_F(AnimatorFixture, RebindAndAControllerSwapStartOverFromTheDefaults) {
    anim->SetInteger("Stars", 3);
    anim->SetTrigger("Jump");
    // Both Jump and Stars 3 offer a way out of Idle here. Hop is listed before Cheer, so it is the
    // state reached.
    frames(5);
    ASSERT_TRUE(anim->IsInState("Hop"));
    anim->Rebind();
    // True without running a frame: Rebind acts at once, as setController does below.
    EXPECT_TRUE(anim->IsInState("Idle"));
    EXPECT_EQ(anim->GetInteger("Stars"), 1);
    EXPECT_FALSE(anim->GetBool("Jump"));
    EXPECT_EQ(anim->stateTime(), 0);

    auto bird = controllerFrom(R"({"parameters": [{"name": "Stars", "type": "int", "default": 9}],
                                   "states": [{"name": "Perch", "length": 1}, {"name": "Fly", "length": 1}]})",
                               "Bird");
    // The call by name further down passes only the text "Bird", so the controller has to be in
    // the store to be found.
    rt.assets().add(bird);
    anim->SetInteger("Stars", 3);
    anim->setController(bird);
    EXPECT_TRUE(anim->IsInState("Perch")) << "the first state when the file names no default";
    EXPECT_EQ(anim->GetInteger("Stars"), 9);

    // Assigned directly, the controller is picked up by the next call.
    std::string error;
    anim->controller = rt.assets().load<AnimatorController>("Cat", error);
    anim->Play("Hop");
    EXPECT_TRUE(anim->IsInState("Hop"));

    // As a script or a button would: by name, arguments as text.
    std::vector<Value> args{Value("Bird")};
    // The last two arguments are null because neither a result nor an error text is wanted here;
    // the check on the state shows whether the call worked.
    ASSERT_TRUE(engine::callOperation(*anim, "setController", args, engine::runtimeDecodeContext(), nullptr, nullptr));
    EXPECT_TRUE(anim->IsInState("Perch"));
    Value result;
    args = {Value("Stars")};
    ASSERT_TRUE(engine::callOperation(*anim, "GetInteger", args, engine::runtimeDecodeContext(), &result, nullptr));
    EXPECT_EQ(result.asNumber(), 9);

    std::vector<std::string> asked;
    // The history keeps what was asked of the animator, whether called directly or by name. Reads
    // such as GetInteger and the direct assignment to the controller field are not in it, and
    // Rebind does not clear it.
    for (auto& r : anim->history()) asked.push_back(Animator::describe(r));
    EXPECT_EQ(asked, (std::vector<std::string>{"SetInteger Stars 3", "SetTrigger Jump", "Rebind", "SetInteger Stars 3",
                                               "SetController Bird", "Play Hop", "SetController Bird"}));
}

TEST_F(AnimatorFixture, AnEventThatMovesTheAnimatorEndsTheOldStatesEvents) {
    // Held only by the animator: if the evaluation let go of it, the swap would free it mid-walk.
    anim->setController(controllerFrom(R"({"states": [{"name": "Wind", "length": 1, "events": [
        {"time": 0.1, "op": "Swap"}, {"time": 0.1, "op": "Mark", "arg": "old"}, {"time": 0.2, "op": "Mark", "arg": "old"}]}]})",
                                       "Wind"));
    ears->swapTo = controllerFrom(R"({"states": [{"name": "Calm", "length": 1, "events": [{"time": 0, "op": "Mark", "arg": "calm"}]}]})",
                                  "Calm");
    // One frame of 0.25 s reaches all three events. The swap comes first, so the one at the same
    // 0.1 s and the one at 0.2 s must be dropped, because their state is gone.
    rt.frame(0.25);
    EXPECT_EQ(ears->heard, (std::vector<std::string>{"swap@1"}));
    EXPECT_TRUE(anim->IsInState("Calm"));
    // The new state's event at time 0 is not fired within the frame of the swap but in the next,
    // hence frame 2.
    frames(1);
    EXPECT_EQ(ears->heard.back(), "calm@2");
}

TEST_F(AnimatorFixture, DisablingFreezesAndForgetsTheStateAndEnablingStartsOver) {
    frames(10);
    // Below the 0.5 that leads to Run, so Idle stays and the value only serves to show that
    // disabling forgets it.
    anim->SetFloat("Speed", 0.3f);
    anim->setEnabled(false);
    frames(100);
    EXPECT_TRUE(ears->heard.empty()) << "Idle would have blinked at frame 30";
    anim->setEnabled(true);
    EXPECT_TRUE(anim->IsInState("Idle"));
    EXPECT_EQ(anim->GetFloat("Speed"), 0);
    // The blink comes 30 frames after enabling: 10 + 100 + 30 = 140. Had the first 10 frames
    // counted, it would come at 130.
    frames(30);
    EXPECT_EQ(ears->heard, (std::vector<std::string>{"blink@140"})) << "from the start of Idle, disabled time not counted";
}

// Off (component disabled or object inactive), the animator records what it is asked and drops it: a
// trigger set then must not fire when it comes back on.
TEST_F(AnimatorFixture, WhatIsAskedWhileOffIsDroppedWhenItComesBackOn) {
    struct Case {
        const char* what;
        std::function<void()> ask;
    } asks[] = {{"trigger", [&] { anim->SetTrigger("Jump"); }},
                {"int", [&] { anim->SetInteger("Stars", 3); }},
                {"float", [&] { anim->SetFloat("Speed", 0.8f); }},
                {"play", [&] { anim->Play("Hop"); }}};
    for (bool byObject : {false, true})
        for (const Case& c : asks) {
            SCOPED_TRACE(std::string(c.what) + (byObject ? " object inactive" : " component disabled"));
            // The argument is the new on state, so off(false) switches the animator off and
            // off(true) switches it back on.
            auto off = [&](bool on) { byObject ? anim->object().setActive(on) : anim->setEnabled(on); };
            off(false);
            const size_t before = anim->history().size();
            c.ask();
            EXPECT_EQ(anim->history().size(), before + 1) << "still recorded";
            off(true);
            // The second frame gives a request that was wrongly kept one more chance to show.
            frames(2);
            EXPECT_TRUE(anim->IsInState("Idle")) << anim->currentState();
            EXPECT_EQ(anim->GetInteger("Stars"), 1);
            EXPECT_FALSE(anim->GetBool("Jump"));
        }
    // Back on, it hears again.
    anim->SetTrigger("Jump");
    frames(1);
    EXPECT_TRUE(anim->IsInState("Hop"));
}

TEST_F(AnimatorFixture, WithoutAControllerEveryCallIsRecordedAndNothingElseHappens) {
    flag->SetTrigger("Go");
    flag->SetInteger("Count", 3);
    flag->SetFloat("Speed", 0.5f);
    flag->SetBool("On", true);
    flag->Play("Hop");
    flag->ResetTrigger("Go");
    flag->Rebind();
    frames(10);
    std::vector<std::string> asked;
    for (auto& r : flag->history()) asked.push_back(Animator::describe(r));
    EXPECT_EQ(asked, (std::vector<std::string>{"SetTrigger Go", "SetInteger Count 3", "SetFloat Speed 0.5", "SetBool On true",
                                               "Play Hop", "ResetTrigger Go", "Rebind"}));
    // The history holds the value itself beside the text form, so a test can check a number
    // without parsing it.
    EXPECT_EQ(flag->history()[1].value.asNumber(), 3);
    EXPECT_EQ(flag->GetInteger("Count"), 0);
    EXPECT_FALSE(flag->GetBool("On"));
    EXPECT_EQ(flag->currentState(), "");
    // The current state reads as empty text, yet asking for the empty name is still false: being
    // in no state matches no name.
    EXPECT_FALSE(flag->IsInState(""));
    // With no controller there is no list to check names against, so unknown parameters and states
    // are not logged as they are for Cat.
    EXPECT_TRUE(log->records().empty());
}

}  // namespace

TEST_F(AnimatorFixture, AControllerMadeInCodeWithNoStatesLeavesTheAnimatorInNone) {
    // Files always have a state; a controller built by code may not, and must not be read past.
    anim->setController(std::make_shared<AnimatorController>());
    anim->SetTrigger("Jump");
    anim->Play("Hop");
    frames(5);
    EXPECT_EQ(anim->currentState(), "");
    // Without a state there is no length to divide by, so the normalized time has to be a plain 0.
    EXPECT_EQ(anim->normalizedTime(), 0);
}
