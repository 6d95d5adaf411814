// Controller files: a fault anywhere is refused on load with the file, the JSON path and the reason,
// so a running animator never meets a dangling state or parameter; files load by name like any asset.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/anim/AnimatorController.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/scene/AssetStore.hpp"
#include "engine/scene/SceneRegistry.hpp"

using engine::AnimatorController;

namespace {

TEST(AnimatorControllerFile, FaultsAreRefusedWithTheirPathAndReason) {
    // One parameter of each type, so a case can pair a condition with the type that makes it
    // wrong: "Go" for a trigger, "N" for an int, "F" for a float and "B" for a bool.
    const std::string p = R"("parameters": [{"name": "Go", "type": "trigger"}, {"name": "N", "type": "int"},
                                              {"name": "F", "type": "float"}, {"name": "B", "type": "bool"}], )";
    // Adds the opening brace and the parameters only; the case itself closes everything it opened.
    const auto with = [&](const std::string& rest) { return "{" + p + rest; };
    // Stops in the middle of the state, after its length. Each case adds one member and ends with
    // "}]}" for the state, the list and the file.
    const std::string one = R"("states": [{"name": "A", "length": 1, )";
    // Pairs of input and full message, where "c" is the name given to parse. A default of 1e12 is
    // whole but gets the same refusal as 1.5. The last input is a valid JSON string of kMaxBytes
    // characters plus two quotes, 1048578 bytes; it is refused for its size and not for failing to
    // be an object, so the size is checked first. The 40 nested lists are likewise refused for
    // their depth.
    const std::string cases[][2] = {
        {"[1, 2]", "c: /: expected an object"},
        {"{\"states\": [{\"name\": \"A\", \"length\": 1}], \"colour\": 1}", "c: /colour: unknown key"},
        {"{}", "c: /states: missing"},
        {"{\"states\": []}", "c: /states: expected a list of at least one state"},
        {"{\"states\": [{\"name\": \"A\", \"length\": 1}, {\"name\": \"A\", \"length\": 1}]}", "c: /states/1/name: duplicate state 'A'"},
        {"{\"states\": [{\"name\": \"A\", \"length\": 0}]}", "c: /states/0/length: must be from 0.001 to 3600 s"},
        {"{\"states\": [{\"name\": \"A\"}]}", "c: /states/0/length: missing"},
        {"{\"states\": [{\"name\": \"A\", \"length\": 1}], \"defaultState\": \"B\"}", "c: /defaultState: no state 'B'"},
        {"{\"parameters\": [{\"name\": \"X\", \"type\": \"int\"}, {\"name\": \"X\", \"type\": \"bool\"}], \"states\": [{\"name\": \"A\", \"length\": 1}]}",
         "c: /parameters/1/name: duplicate parameter 'X'"},
        {"{\"parameters\": [{\"name\": \"X\", \"type\": \"string\"}], \"states\": [{\"name\": \"A\", \"length\": 1}]}",
         "c: /parameters/0/type: expected int, float, bool or trigger"},
        {"{\"parameters\": [{\"name\": \"X\", \"type\": \"int\", \"default\": 1.5}], \"states\": [{\"name\": \"A\", \"length\": 1}]}",
         "c: /parameters/0/default: expected an integer"},
        {"{\"parameters\": [{\"name\": \"X\", \"type\": \"int\", \"default\": 1e12}], \"states\": [{\"name\": \"A\", \"length\": 1}]}",
         "c: /parameters/0/default: expected an integer"},
        {"{\"parameters\": [{\"name\": \"X\", \"type\": \"trigger\", \"default\": true}], \"states\": [{\"name\": \"A\", \"length\": 1}]}",
         "c: /parameters/0/default: a trigger starts unset"},
        {with(one + R"("events": [{"time": 1.5, "op": "Ping"}]}]})"), "c: /states/0/events/0/time: outside the state (0 to 1 s)"},
        {with(one + R"("events": [{"time": 0.5}]}]})"), "c: /states/0/events/0/op: missing"},
        {with(one + R"("events": [{"time": 0.5, "op": "Ping", "arg": [1]}]}]})"), "c: /states/0/events/0/arg: expected a string, number or bool"},
        {with(one + R"("transitions": [{"to": "Z", "exitTime": 1}]}]})"), "c: /states/0/transitions/0/to: no state 'Z'"},
        {with(one + R"("transitions": [{"to": "A"}]}]})"), "c: /states/0/transitions/0: needs conditions or an exit time"},
        {with(one + R"("transitions": [{"to": "A", "exitTime": -1}]}]})"), "c: /states/0/transitions/0/exitTime: must not be negative"},
        {with(one + R"("transitions": [{"to": "A", "conditions": [{"param": "Q"}]}]}]})"),
         "c: /states/0/transitions/0/conditions/0/param: no parameter 'Q'"},
        {with(one + R"("transitions": [{"to": "A", "conditions": [{"param": "Go", "value": true}]}]}]})"),
         "c: /states/0/transitions/0/conditions/0/value: a trigger condition has no value"},
        {with(one + R"("transitions": [{"to": "A", "conditions": [{"param": "B", "mode": "equals"}]}]}]})"),
         "c: /states/0/transitions/0/conditions/0/mode: a bool condition has no mode; give \"value\""},
        {with(one + R"("transitions": [{"to": "A", "conditions": [{"param": "F", "mode": "equals", "value": 1}]}]}]})"),
         "c: /states/0/transitions/0/conditions/0/mode: expected greater or less"},
        {with(one + R"("transitions": [{"to": "A", "conditions": [{"param": "N", "mode": "greater"}]}]}]})"),
         "c: /states/0/transitions/0/conditions/0/value: missing"},
        {with(one + R"("transitions": [{"to": "A", "conditions": [{"param": "N", "mode": "less", "value": 0.5}]}]}]})"),
         "c: /states/0/transitions/0/conditions/0/value: expected an integer"},
        {"{\"states\": [{\"name\": \"A\", \"length\": 1}]", "c: not valid JSON"},
        {std::string(40, '[') + std::string(40, ']'), "c: nested deeper than 16 levels"},
        {"\"" + std::string(AnimatorController::kMaxBytes, 'x') + "\"", "c: file too large (1048578 bytes)"},
    };
    for (const auto& [json, want] : cases) {
        // Names the failing case in the output. The cut at 200 characters keeps the oversized
        // input from flooding it.
        SCOPED_TRACE(json.substr(0, 200));
        // A new string for each case, so an old message cannot pass for a new one.
        std::string error;
        EXPECT_EQ(AnimatorController::parse(json, "c", error), nullptr);
        EXPECT_EQ(error, want);
    }
}

TEST(AnimatorControllerFile, AGoodFileKeepsWhatItSays) {
    std::string error;
    // Written out of order on purpose: the later event comes first, and the default state is the
    // second one, so neither file order nor "first state" can give the right answers by luck.
    auto c = AnimatorController::parse(R"({
        "parameters": [{"name": "Go", "type": "trigger"}, {"name": "Lives", "type": "int", "default": 3},
                       {"name": "Shy", "type": "bool", "default": true}],
        "defaultState": "B",
        "states": [
          {"name": "A", "length": 2, "loop": true,
           "events": [{"time": 1.5, "op": "Late"}, {"time": 0.5, "op": "Early", "arg": 7}],
           "transitions": [{"to": "B", "exitTime": 1.5, "conditions": [{"param": "Shy", "value": false}]}]},
          {"name": "B", "length": 0.25}]})",
                                       "c", error);
    // Fatal, because everything below reads through the pointer.
    ASSERT_NE(c, nullptr) << error;
    // States are referred to by index once parsed, and B is the second, so 1. Reordering the
    // states in the text changes this number and the transition target below.
    EXPECT_EQ(c->defaultState, 1);
    ASSERT_EQ(c->parameters.size(), 3u);
    EXPECT_EQ(c->parameters[1].defaultValue, 3);
    // A default is kept as a number whatever the parameter's type, so true is stored as 1.
    EXPECT_EQ(c->parameters[2].defaultValue, 1);
    const auto& a = c->states[0];
    EXPECT_TRUE(a.loop);
    ASSERT_EQ(a.events.size(), 2u);
    EXPECT_EQ(a.events[0].op, "Early") << "events are kept in time order";
    EXPECT_EQ(a.events[0].arg.asNumber(), 7);
    // The "Late" event gives no argument. It is kept as null, which stays distinct from a 0 or an
    // empty text.
    EXPECT_TRUE(a.events[1].arg.isNull());
    ASSERT_EQ(a.transitions.size(), 1u);
    EXPECT_EQ(a.transitions[0].target, 1);
    // Kept as written although it is above 1. Exit times count passes through the state, so on
    // this looping one it means halfway through the second pass.
    EXPECT_EQ(a.transitions[0].exitTime, 1.5);
    // A bool condition carries no mode in the file; its value picks one, and false becomes IfNot.
    EXPECT_EQ(a.transitions[0].conditions[0].mode, AnimatorController::Mode::IfNot);
}

TEST(AnimatorControllerFile, ControllersLoadByNameFromTheAnimatorsFolder) {
    // The process id in the folder name keeps test processes running side by side apart.
    const auto root = std::filesystem::temp_directory_path() / ("hangul-anim-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "animators");
    std::ofstream(root / "animators" / "Cat.json") << R"({"states": [{"name": "Sit", "length": 1}]})";
    // This state has neither a length nor a clip, which is what makes the file faulty.
    std::ofstream(root / "animators" / "Broken.json") << R"({"states": [{"name": "Sit"}]})";

    engine::AssetStore store;
    store.setContentRoot(root);
    std::string error;
    // Only the bare name is given; the store adds the "animators" folder and the ".json" ending.
    auto cat = store.load<AnimatorController>("Cat", error);
    ASSERT_NE(cat, nullptr) << error;
    EXPECT_EQ(cat->name, "Cat");
    // The same pointer, not an equal copy. Animators that use the same name share one controller,
    // so changing a loaded one reaches all of them.
    EXPECT_EQ(store.load<AnimatorController>("Cat", error), cat);

    EXPECT_EQ(store.load<AnimatorController>("Broken", error), nullptr);
    // Where parse was given "c" in the tests above, a file loaded through the store is named by
    // its full path.
    EXPECT_EQ(error, (root / "animators" / "Broken.json").string() + ": /states/0/length: missing");
    EXPECT_EQ(store.load<AnimatorController>("Dog", error), nullptr);
    // A file that is not there gets a different message from a faulty one: the name that was asked
    // for, then the place where it was looked for.
    EXPECT_EQ(error, "missing animator 'Dog' (" + (root / "animators" / "Dog.json").string() + ")");
    // The path would lead back to Cat.json, which exists and has just been loaded. Getting null
    // shows that such a name is refused as a name, not for want of a file.
    EXPECT_EQ(store.load<AnimatorController>("../animators/Cat", error), nullptr);

    // A scene naming a controller that is not there is a bad scene, not a silent animator.
    engine::Runtime rt;
    // The runtime has its own asset store, so it needs the content root as well; the one set on
    // the store above does not reach it.
    rt.setContentRoot(root.string());
    rt.scenes().registerText("S", R"({"objects": [{"id": "a", "components": [{"type": "Animator", "controller": "Dog"}]}]})");
    EXPECT_FALSE(rt.loadSceneNow("S", &error));
    // Searched for rather than compared, since the scene loader may put its own text around the
    // reason.
    EXPECT_NE(error.find("missing animator 'Dog'"), std::string::npos) << error;

    std::filesystem::remove_all(root);
}

}  // namespace
