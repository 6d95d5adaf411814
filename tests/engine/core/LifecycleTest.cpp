// The order of lifecycle steps, scene loads and deferred destruction.

#include <gtest/gtest.h>

#include "Recorder.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/TypeInfo.hpp"
#include "engine/scene/SceneRegistry.hpp"

using engine::Object;
using engine::Runtime;

namespace {

constexpr double kFrame = 0.02;  // one fixed step per frame keeps the journal readable

// Returns the steps logged since the last call and empties the journal, so each expectation sees
// only its own stretch. Tests also call it for the emptying alone, to drop the steps of their
// setup.
std::vector<std::string> take() {
    auto out = Journal::lines();
    Journal::clear();
    return out;
}

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        // The journal is static and outlives a test, so lines from an earlier one have to go
        // first.
        Journal::clear();
        // None of these objects has a name, yet the tests look them up as "a" and "off", so the id
        // serves as the name. In file order b comes after off, although its parent is a.
        rt.scenes().registerText("Two", R"({"objects": [
            {"id": "a", "components": [{"type": "Recorder", "label": "a1"}, {"type": "Recorder", "label": "a2"}]},
            {"id": "off", "active": false, "components": [{"type": "Recorder", "label": "off"}]},
            {"id": "b", "parent": "a", "components": [{"type": "Recorder", "label": "b"}]}]})");
        rt.scenes().registerText("Empty", R"({"objects": []})");
    }
    Runtime rt;
};

TEST_F(Lifecycle, SceneLoadRunsCreateAndEnableInFileOrderThenFirstFrameNextFrame) {
    ASSERT_TRUE(rt.loadSceneNow("Two"));
    EXPECT_EQ(take(), (std::vector<std::string>{"a1.create", "a1.enable", "a2.create", "a2.enable", "b.create", "b.enable"}));
    // This frame has no fixed steps although it is a full step long. They run before the
    // first-frame step, and these components have not had theirs yet.
    rt.frame(kFrame);
    EXPECT_EQ(take(), (std::vector<std::string>{"a1.first", "a2.first", "b.first", "a1.frame", "a2.frame", "b.frame",
                                                "a1.late", "a2.late", "b.late"}));
    rt.frame(kFrame);
    EXPECT_EQ(take(), (std::vector<std::string>{"a1.fixed", "a2.fixed", "b.fixed", "a1.frame", "a2.frame", "b.frame",
                                                "a1.late", "a2.late", "b.late"}));
}

TEST_F(Lifecycle, InactiveObjectWaitsForActivationAndReactivationOnlyEnables) {
    ASSERT_TRUE(rt.loadSceneNow("Two"));
    rt.frame(kFrame);
    take();
    Object* off = rt.findPath("off");
    ASSERT_NE(off, nullptr);
    EXPECT_EQ(rt.find("off"), nullptr) << "inactive objects are not found by name";
    off->setActive(true);
    EXPECT_EQ(take(), (std::vector<std::string>{"off.create", "off.enable"}));
    // Switching off and on before the first frame must not lead to a second first-frame step,
    // which the count below checks.
    off->setActive(false);
    off->setActive(true);
    EXPECT_EQ(take(), (std::vector<std::string>{"off.disable", "off.enable"}));
    rt.frame(kFrame);
    auto j = take();
    EXPECT_EQ(std::count(j.begin(), j.end(), "off.first"), 1);
    EXPECT_EQ(std::find(j.begin(), j.end(), "off.first") < std::find(j.begin(), j.end(), "off.frame"), true);
}

TEST_F(Lifecycle, DeactivatingAParentDisablesItsChildrenAndHidesThemFromFrames) {
    ASSERT_TRUE(rt.loadSceneNow("Two"));
    rt.frame(kFrame);
    take();
    rt.findPath("a")->setActive(false);
    // One switch on the parent reaches the child's component as well, after the parent's own.
    EXPECT_EQ(take(), (std::vector<std::string>{"a1.disable", "a2.disable", "b.disable"}));
    rt.frame(kFrame);
    EXPECT_TRUE(take().empty());
}

TEST_F(Lifecycle, ReplacingTheSceneDisablesAllThenDestroysAllAtTheEndOfTheFrame) {
    ASSERT_TRUE(rt.loadSceneNow("Two"));
    // Created outside the scene and marked keep-alive, so it shows what goes on running while the
    // scene around it is replaced.
    Object& kept = rt.createObject("Kept");
    kept.add<Recorder>().label = "k";
    rt.keepAlive(kept);
    rt.frame(kFrame);
    take();
    engine::Ref<Object> a = rt.findPath("a")->ref();
    // This only notes the request. The old scene still gets the remaining steps of the next frame,
    // and the swap comes after them.
    rt.requestScene("Empty");
    rt.frame(kFrame);
    auto j = take();
    ASSERT_GE(j.size(), 6u);
    // The requesting frame runs to its end (k.late is its last step), then the old scene leaves;
    // "off" was never activated, so it was never created and gets no destruction step.
    std::vector<std::string> tail(j.end() - 7, j.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"k.late", "a1.disable", "a2.disable", "b.disable", "a1.destroy",
                                              "a2.destroy", "b.destroy"}));
    EXPECT_FALSE(a) << "a reference to a destroyed object reads empty";
    EXPECT_EQ(rt.sceneName(), "Empty");
    rt.frame(kFrame);
    EXPECT_EQ(take(), (std::vector<std::string>{"k.fixed", "k.frame", "k.late"})) << "keep-alive objects go on";
}

TEST_F(Lifecycle, ABadSceneKeepsTheCurrentOne) {
    ASSERT_TRUE(rt.loadSceneNow("Two"));
    take();
    // The unknown component type is found before the current scene is taken down, which is why the
    // failed load leaves no disable or destroy step in the journal.
    rt.scenes().registerText("Broken", R"({"objects": [{"id": "x", "components": [{"type": "NoSuchThing"}]}]})");
    std::string error;
    EXPECT_FALSE(rt.loadSceneNow("Broken", &error));
    EXPECT_NE(error.find("unknown component 'NoSuchThing'"), std::string::npos) << error;
    EXPECT_EQ(rt.sceneName(), "Two");
    EXPECT_TRUE(take().empty()) << "nothing of the current scene was touched";
}

TEST_F(Lifecycle, CopiesRunCreateAndEnableInsideTheCallAndStartNextFrame) {
    struct Copier : engine::Component {
        engine::Ref<Object> made;
        void onFrame() override {
            // The copy is made once. Without this guard every later frame would add another
            // prototype and copy, and their steps would fill the journal.
            if (made) return;
            Object& proto = runtime().createObject("Proto");
            // The prototype is switched off before its Recorder is added, so that Recorder never
            // gets create or enable. The single p.create in the journal therefore belongs to the
            // copy.
            proto.setActive(false);
            proto.add<Recorder>().label = "p";
            Journal::add("copy.begin");
            made = runtime().copy(proto).ref();
            // The copy starts out inactive like its prototype, and this call runs its create and
            // enable before returning. That puts both between copy.begin and copy.end.
            made->setActive(true);
            Journal::add("copy.end");
        }
    };
    rt.createObject("Copier").add<Copier>();
    rt.frame(kFrame);
    // There is no p.first, p.frame or p.late yet: a component made during a frame step sits out
    // the rest of that frame.
    EXPECT_EQ(take(), (std::vector<std::string>{"copy.begin", "p.create", "p.enable", "copy.end"}));
    rt.frame(kFrame);
    EXPECT_EQ(take(), (std::vector<std::string>{"p.first", "p.frame", "p.late"}))
        << "fixed steps come before the first-frame step, so a new component's first fixed step is a frame later";
}

TEST_F(Lifecycle, DestructionIsDeferredToTheEndOfTheFrame) {
    Object& victim = rt.createObject("Victim");
    victim.add<Recorder>().label = "v";
    struct Killer : engine::Component {
        engine::Ref<Object> target;
        void onFrame() override {
            // The reference reads null once the victim is gone, so in later frames this does
            // nothing.
            if (Object* t = target.get()) {
                runtime().destroy(*t);
                Journal::add(std::string("still there: ") + (target ? "yes" : "no"));
            }
        }
    };
    // The victim was created first, so its frame step comes before the killer's. Its late step
    // still runs after destroy was called, and disable and destroy follow at the end of the frame.
    rt.createObject("Killer").add<Killer>().target = victim.ref();
    engine::Ref<Object> ref = victim.ref();
    EXPECT_NE(ref.component<Recorder>(), nullptr);
    EXPECT_EQ(ref.component<Killer>(), nullptr) << "an object without the component gives none";
    take();
    rt.frame(kFrame);
    EXPECT_EQ(take(), (std::vector<std::string>{"v.first", "v.frame", "still there: yes", "v.late", "v.disable", "v.destroy"}));
    EXPECT_FALSE(ref);
    // A dead or empty reference gives no component and switching it is a no-op.
    EXPECT_EQ(ref.component<Recorder>(), nullptr);
    EXPECT_EQ(engine::Ref<Object>().component<Recorder>(), nullptr);
    engine::show(ref, true);
}

// The runtime walks its own list of the components it may call; switching one on or off in the
// middle of a step must still decide, at once, whether it is called in that step. Two types in
// turn, so the walk crosses from one type's run to the next.
TEST_F(Lifecycle, SwitchingOthersDuringAStepDecidesTheirCallInThatStep) {
    // Behaves just like Recorder but is a type of its own, so placing one between two Recorders
    // makes the walk change type.
    struct Marker : Recorder {};
    // Applies the switches queued by the test from inside its own frame step, while the runtime is
    // in the middle of its walk.
    struct Switcher : engine::Component {
        std::vector<std::pair<Object*, bool>> next;
        void onFrame() override {
            Journal::add("s.frame");
            for (auto [o, on] : next) o->setActive(on);
            // Each batch is applied once. If it stayed queued, the last frame of this test would
            // switch the objects again.
            next.clear();
        }
    };
    // The tag is an empty value that only carries the component type into the lambda, which adds
    // that component and labels it with the object's name.
    auto make = [&](const char* name, auto tag) -> Object& {
        Object& o = rt.createObject(name);
        o.add<typename decltype(tag)::type>().label = name;
        return o;
    };
    // The creation order a, s, b, c, d matters: it is the order of the walk, so a has already been
    // called when the switcher runs, while b is still to come.
    Object& a = make("a", std::type_identity<Recorder>{});
    Switcher& s = rt.createObject("s").add<Switcher>();
    Object& b = make("b", std::type_identity<Recorder>{});
    make("c", std::type_identity<Marker>{});
    make("d", std::type_identity<Recorder>{});
    // Uses up the first-frame steps, so that the journals below hold only fixed, frame and late
    // steps.
    rt.frame(kFrame);
    take();

    s.next = {{&a, false}, {&b, false}};
    rt.frame(kFrame);
    // Both had their fixed step before being switched off. a also had its frame step, b loses it,
    // and neither gets a late step.
    EXPECT_EQ(take(), (std::vector<std::string>{"a.fixed", "b.fixed", "c.fixed", "d.fixed", "a.frame", "s.frame",
                                                "a.disable", "b.disable", "c.frame", "d.frame", "c.late", "d.late"}));
    // Back on: b, still ahead of the walk, is called in this very step; a, already passed, is not.
    s.next = {{&a, true}, {&b, true}};
    rt.frame(kFrame);
    // a and b were off during the fixed steps and so have none. Neither gets a second first-frame
    // step, and both are back in time for the late steps.
    EXPECT_EQ(take(), (std::vector<std::string>{"c.fixed", "d.fixed", "s.frame", "a.enable", "b.enable", "b.frame",
                                                "c.frame", "d.frame", "a.late", "b.late", "c.late", "d.late"}));
    rt.frame(kFrame);
    // With nothing queued the full creation order is back, so objects switched off and on keep
    // their old places instead of moving to the end.
    EXPECT_EQ(take(), (std::vector<std::string>{"a.fixed", "b.fixed", "c.fixed", "d.fixed", "a.frame", "s.frame",
                                                "b.frame", "c.frame", "d.frame", "a.late", "b.late", "c.late", "d.late"}));
}

TEST_F(Lifecycle, LookupsSeeOnlyActiveObjectsInCreationOrder) {
    Object& a = rt.createObject("Same");
    a.setTag("T");
    Object& b = rt.createObject("Same");
    b.setTag("T");
    EXPECT_EQ(rt.find("Same"), &a);
    a.setActive(false);
    EXPECT_EQ(rt.find("Same"), &b);
    EXPECT_EQ(rt.findAllWithTag("T"), std::vector<Object*>{&b});
    // The child can still be created under an inactive parent, but the parent's state decides
    // whether find sees it.
    Object& child = rt.createObject("Child", &a);
    EXPECT_EQ(rt.find("Child"), nullptr) << "active itself but under an inactive parent";
    // A path lookup also goes through inactive objects, and of the two named Same it reaches the
    // first, which holds the child.
    EXPECT_EQ(rt.findPath("Same/Child"), &child);
}

TEST_F(Lifecycle, NamedMessagesReachEveryReceiverAndNeedNone) {
    Object& o = rt.createObject("O");
    o.add<Recorder>().label = "x";
    o.add<Recorder>().label = "y";
    take();
    // The result is the number of components that took the message. Both Recorders sit on one
    // object and each counts, and a name without a receiver gives 0 rather than an error.
    EXPECT_EQ(engine::sendMessage(o, "Ping"), 2);
    engine::Value arg(7);
    // The span lends the single value for the length of the call, and the 7 shows up in ping7.
    EXPECT_EQ(engine::sendMessage(o, "Ping", std::span(&arg, 1)), 2);
    EXPECT_EQ(engine::sendMessage(o, "Nobody"), 0);
    EXPECT_EQ(take(), (std::vector<std::string>{"x.ping", "y.ping", "x.ping7", "y.ping7"}));
}

}  // namespace
