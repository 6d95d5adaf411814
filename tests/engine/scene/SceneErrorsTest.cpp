// Bad scene and template files: each is refused with a message that says which file, where in it
// and what is wrong, and the scene that was running goes on as if nothing had happened.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Probe.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/scene/AssetStore.hpp"
#include "engine/scene/SceneRegistry.hpp"
#include "support/TestRuntime.hpp"

using engine::Object;
using engine::Ref;
using engine::Runtime;

namespace {

// Wraps the text of one or more objects, separated by commas, into a complete scene file. The
// tests register such text under a name, try to load it over a scene that is already running, and
// check both the message and that the running scene is unchanged. Templates go through the same
// registry under names starting with templates/.
std::string objects(const std::string& body) { return R"({"objects": [)" + body + "]}"; }

// Object 2 carries the Probe, so field errors sit under /objects/2/components/0.
std::string probeWith(const std::string& fields) {
    // The fields are pasted in right after a comma, so at least one must be given and none may end
    // in a comma. The object plain has no components, which lets a case name an object that exists
    // but lacks the component asked for.
    return objects(R"({"id": "plain"}, {"id": "img", "components": [{"type": "UiImage"}]},
                      {"id": "p", "components": [{"type": "Probe", )" + fields + "}]}");
}

// Only brackets, one pair a level: nested(3) gives [[[]]].
std::string nested(int levels) { return std::string(levels, '[') + std::string(levels, ']'); }

// One broken file and what its message must contain. The path has to follow the file name
// directly, while the reason may stand anywhere in the message.
struct BadCase {
    const char* what;
    std::string text;
    std::string path;  // "" where the fault has no place in the tree (the text is not JSON at all)
    const char* reason;
};

// Some cases sit at the edge of a range: 1e12 is a whole number too large for the int field, and
// 1e300 and -1e39 fit a double but not a float, whose limit is about 3.4e38. Where several objects
// take part in a fault, the path picks one: a duplicated id is reported at its second use, and a
// cycle at its first member in file order, so the cycle of three is at /objects/1 because top, at
// 0, is not in it.
std::vector<BadCase> badCases() {
    // Gives the path of a Probe field, for example /objects/2/components/0/count.
    auto at = [](const char* field) { return std::string("/objects/2/components/0/") + field; };
    return {
        {"not JSON", R"({"objects": [{"id": "a"})", "", "not valid JSON"},
        {"not JSON: trailing comma", R"({"objects": [{"id": "a"},]})", "", "not valid JSON"},
        {"too deep", probeWith(R"("targets": )" + nested(100)), "", "nested deeper than 64 levels"},
        {"root not an object", "[1, 2]", "/", "the file must hold a JSON object"},
        {"no objects array", R"({"objects": {}})", "/objects", "expected an array of objects"},
        {"unknown top-level key", R"({"objects": [], "lights": []})", "/lights", "unknown key"},
        {"int given 1.5", probeWith(R"("count": 1.5)"), at("count"), "expected an integer, got a number 1.5"},
        {"int out of range", probeWith(R"("count": 1e12)"), at("count"), "integer out of range"},
        {"float given a word", probeWith(R"("speed": "fast")"), at("speed"), "expected a number, got a string fast"},
        {"float past a float's range", probeWith(R"("speed": 1e300)"), at("speed"), "number out of range: 1e+300"},
        {"vector past a float's range", probeWith(R"("offset": [1, -1e39, 3])"), at("offset"), "expected a 3-vector"},
        {"position past a float's range", objects(R"({"id": "a", "position": [0, 1e300, 0]})"), "/objects/0/position", "expected [x, y, z]"},
        {"bool given yes", probeWith(R"("visible": "yes")"), at("visible"), "expected true or false, got a string yes"},
        {"string given a number", probeWith(R"("label": 7)"), at("label"), "expected a string"},
        {"enum unknown name", probeWith(R"("mood": "Grumpy")"), at("mood"), "expected one of Calm, Happy, Sleepy, got a string Grumpy"},
        {"vector with 2 numbers", probeWith(R"("offset": [1, 2])"), at("offset"), "expected a 3-vector [x, y, z]"},
        {"vector with 4 numbers", probeWith(R"("offset": [1, 2, 3, 4])"), at("offset"), "expected a 3-vector [x, y, z]"},
        {"vector with a word", probeWith(R"("offset": [1, "two", 3])"), at("offset"), "expected a 3-vector [x, y, z]"},
        {"colour bad hex digit", probeWith(R"("tint": "#12345G")"), at("tint"), "bad hex colour #12345G"},
        {"colour short hex", probeWith(R"("tint": "#1234")"), at("tint"), "expected #RRGGBB or #RRGGBBAA"},
        {"colour 2 numbers", probeWith(R"("tint": [1, 0])"), at("tint"), "expected a colour"},
        {"list given one id", probeWith(R"("targets": "plain")"), at("targets"), "expected a list"},
        {"unknown component", objects(R"({"id": "a", "components": [{"type": "Nope"}]})"), "/objects/0/components/0/type",
         "unknown component 'Nope'"},
        {"component without type", objects(R"({"id": "a", "components": [{"count": 1}]})"), "/objects/0/components/0/type",
         "every component needs a type"},
        {"unknown field", probeWith(R"("bogus": 1)"), at("bogus"), "unknown field 'bogus' of Probe"},
        {"enabled not a bool", probeWith(R"("enabled": "no")"), at("enabled"), "expected true or false"},
        {"missing object", probeWith(R"("buddy": "ghost")"), at("buddy"), "no object with id 'ghost' in this file"},
        {"missing object in a list", probeWith(R"("targets": ["plain", "ghost"])"), at("targets"),
         "[1]: no object with id 'ghost' in this file"},
        {"object reference not an id", probeWith(R"("buddy": 3)"), at("buddy"), "expected an object id"},
        {"component on an object without it", probeWith(R"("image": "plain")"), at("image"), "object 'plain' has no UiImage"},
        {"component reference to a missing object", probeWith(R"("image": "ghost")"), at("image"), "no object with id 'ghost'"},
        {"missing asset", probeWith(R"("sprite": "nope")"), at("sprite"), "missing sprite 'nope'"},
        {"asset name climbing out", probeWith(R"("sprite": "../nope")"), at("sprite"), "bad sprite name '../nope'"},
        {"asset name with a folder", probeWith(R"("sprite": "a/b")"), at("sprite"), "bad sprite name 'a/b'"},
        {"parent cycle", objects(R"({"id": "a", "parent": "b"}, {"id": "b", "parent": "a"})"), "/objects/0/parent",
         "parent cycle through 'a'"},
        {"parent cycle of three", objects(R"({"id": "top"}, {"id": "a", "parent": "c"}, {"id": "b", "parent": "a"},
                                            {"id": "c", "parent": "b"})"),
         "/objects/1/parent", "parent cycle through 'a'"},
        {"own parent", objects(R"({"id": "a"}, {"id": "b", "parent": "b"})"), "/objects/1/parent", "parent cycle through 'b'"},
        {"missing parent", objects(R"({"id": "a", "parent": "ghost"})"), "/objects/0/parent", "no object with id 'ghost'"},
        {"duplicated id", objects(R"({"id": "a"}, {"id": "b"}, {"id": "a"})"), "/objects/2/id", "duplicated id 'a'"},
        {"empty id", objects(R"({"id": ""})"), "/objects/0/id", "every object needs a non-empty string id"},
        {"unknown object key", objects(R"({"id": "a", "colour": "red"})"), "/objects/0/colour", "unknown key"},
        {"position with 2 numbers", objects(R"({"id": "a", "position": [1, 2]})"), "/objects/0/position", "expected [x, y, z]"},
        {"active not a bool", objects(R"({"id": "a", "active": 1})"), "/objects/0/active", "expected true or false"},
    };
}

// Keeps a good scene with one Probe running while a test tries to load something bad over it. The
// Probe's journal then shows whether the failed load created, disabled or destroyed anything.
class BadScenes : public ::testing::Test {
protected:
    void SetUp() override {
        rt.scenes().registerText("Good", objects(R"({"id": "keeper", "components": [{"type": "Probe", "label": "keeper"}]})"));
        ASSERT_TRUE(rt.loadSceneNow("Good"));
        // A handle rather than a plain pointer, because it can be tested after its object is gone;
        // that is how a wrongly destroyed scene is noticed.
        keeper = rt.findPath("keeper")->ref();
        // Throws away the journal lines written by loading the good scene, so that whatever
        // appears later was caused by the bad one.
        ProbeJournal::take();
    }

    // Can be called repeatedly, as reading the journal also empties it. The handle is checked
    // before it is used; if it is dead, the function returns there, though the calling test goes
    // on.
    void expectUntouched() {
        EXPECT_EQ(rt.sceneName(), "Good");
        ASSERT_TRUE(keeper) << "the running scene's objects must survive a failed load";
        // The bad file may have had valid objects before the faulty one, so this also catches a
        // load that created part of the file and then gave up.
        EXPECT_EQ(rt.objectCount(), 1u) << "nothing of the bad file may be left behind";
        EXPECT_TRUE(keeper->get<Probe>()->isActiveAndEnabled());
        EXPECT_EQ(ProbeJournal::take(), std::vector<std::string>{}) << "no lifecycle step may run";
    }

    // Declared before the handle, so at the end of a test the handle is destroyed first and the
    // runtime after it.
    Runtime rt;
    Ref<Object> keeper;
};

TEST_F(BadScenes, EachFaultIsNamedByFilePathAndReasonAndTheRunningSceneStays) {
    for (const BadCase& c : badCases()) {
        SCOPED_TRACE(c.what);
        // The same name is registered again on each turn, and the load that follows has to see the
        // new text.
        rt.scenes().registerText("Bad", c.text);
        std::string error;
        EXPECT_FALSE(rt.loadSceneNow("Bad", &error));
        // For a bad count this is "<Bad>: /objects/2/components/0/count: ". With an empty path
        // only "<Bad>: " is demanded.
        const std::string where = "<Bad>: " + (c.path.empty() ? "" : c.path + ": ");
        // Searching backwards from position 0 can match only at the very start, so this is a test
        // for a prefix.
        EXPECT_EQ(error.rfind(where, 0), 0u) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // Checked inside the loop so that damage to the running scene is pinned to the case that
        // did it, not found after the last one.
        expectUntouched();
    }
}

TEST_F(BadScenes, AFileOnDiskIsNamedByItsPath) {
    rt.setContentRoot(HANGUL_TEST_DIR "/engine/scene/fixtures");
    std::string error;
    EXPECT_FALSE(rt.loadSceneNow("Broken", &error));
    // Looked for anywhere in the message, since the folder in front of fixtures depends on where
    // the tests were built.
    EXPECT_NE(error.find("fixtures/scenes/Broken.json: /objects/1/components/0/count: expected an integer, got a string many"),
              std::string::npos)
        << error;
    // A name with no file behind it gets a message of its own, with no path inside a file.
    EXPECT_FALSE(rt.loadSceneNow("Absent", &error));
    EXPECT_NE(error.find("no scene named 'Absent'"), std::string::npos) << error;
    expectUntouched();
}

TEST_F(BadScenes, SceneNamesCannotLeaveTheScenesFolder) {
    rt.setContentRoot(HANGUL_TEST_DIR "/engine/scene/fixtures");
    // "../scenes/Broken" would otherwise reach a real file: scenes/../scenes/Broken.json.
    for (const char* name : {"../scenes/Broken", "a/b", "..", "a\\b"}) {
        SCOPED_TRACE(name);
        std::string error;
        EXPECT_FALSE(rt.loadSceneNow(name, &error));
        // The whole message is compared. A name that was merely looked up and not found would give
        // a different text, so this proves that the name itself was refused.
        EXPECT_EQ(error, std::string("bad scene name '") + name + "'");
        // Templates are found by name too, so the same names must fail there; this call returns
        // null and hands back no message.
        EXPECT_EQ(rt.instantiateTemplate(name), nullptr);
    }
    expectUntouched();
}

// The depth check runs before the tree exists, so it cannot say where the deep part is; the file
// header promises a JSON path for every fault, this one included.
TEST_F(BadScenes, TooDeepNamesWhereTheDeepPartIs) {
    rt.scenes().registerText("Bad", probeWith(R"("targets": )" + nested(100)));
    std::string error;
    EXPECT_FALSE(rt.loadSceneNow("Bad", &error));
    EXPECT_NE(error.find("/objects/2/components/0/targets"), std::string::npos) << error;
}

TEST_F(BadScenes, ANumberTooLargeForADoubleIsAnErrorNotAnException) {
    // A double ends at about 1.8e308, so 1e309 cannot even be held as a number, unlike the 1e300
    // in the table, which is read and then found too large for a float.
    rt.scenes().registerText("Bad", objects(R"({"id": "a", "position": [1e309, 0, 0]})"));
    std::string error;
    // Starts as true so that, if the call threw and never assigned it, the check for a refused
    // load would fail as well.
    bool loaded = true;
    EXPECT_NO_THROW(loaded = rt.loadSceneNow("Bad", &error));
    EXPECT_FALSE(loaded);
    EXPECT_EQ(error.rfind("<Bad>: ", 0), 0u) << error;
    expectUntouched();
}

// The label is a trap: it holds 70 opening brackets, then an escaped quote and one more. A count
// that included brackets in strings, or took the escaped quote for the end of the string, would
// pass 64 and refuse the file for the wrong reason.
TEST_F(BadScenes, TheDepthLimitCountsSixtyFourLevelsAndNotBracketsInStrings) {
    // 64 levels in all: the file's object, "objects", the object, "components", the component, then 59.
    rt.scenes().registerText("Deep", probeWith(R"("label": ")" + std::string(70, '[') + R"( \" [", "offset": )" +
                                               std::string(59, '[') + "1, 2, 3" + std::string(59, ']')));
    std::string error;
    // Past the depth check the vector codec refuses nested arrays; what matters is the reason.
    EXPECT_FALSE(rt.loadSceneNow("Deep", &error));
    // The complaint is about the vector, which shows that the file got through the depth check
    // with 5 + 59 = 64 levels.
    EXPECT_NE(error.find("/objects/2/components/0/offset: expected a 3-vector"), std::string::npos) << error;
    // One bracket more makes 5 + 60 = 65 levels, the first depth that is refused.
    rt.scenes().registerText("Deep", probeWith(R"("offset": )" + std::string(60, '[') + "1, 2, 3" + std::string(60, ']')));
    EXPECT_FALSE(rt.loadSceneNow("Deep", &error));
    EXPECT_NE(error.find("nested deeper than 64 levels"), std::string::npos) << error;
    expectUntouched();
}

TEST_F(BadScenes, ATemplateNeedsExactlyOneRoot) {
    // Must exist before instantiateTemplate is called below, as that call reports its refusal only
    // through the log.
    LogCapture capture;
    // Registered with the templates/ prefix but asked for by the bare name:
    // prepareTemplate("Pair") finds templates/Pair.
    rt.scenes().registerText("templates/Pair", objects(R"({"id": "a"}, {"id": "b"})"));
    rt.scenes().registerText("templates/Single", objects(R"({"id": "a"}, {"id": "b", "parent": "a"})"));
    std::string error;
    EXPECT_EQ(rt.scenes().prepareTemplate("Pair", rt.assets(), error), nullptr);
    // The path names the whole array, because no single object is at fault. Roots are counted, not
    // objects: Single also holds two, but b hangs under a.
    EXPECT_EQ(error, "<templates/Pair>: /objects: a template must have exactly one root object, found 2");
    EXPECT_EQ(rt.instantiateTemplate("Pair"), nullptr);
    EXPECT_TRUE(capture.logged("a template must have exactly one root object")) << "the refusal is logged";

    // The same two objects make a fine scene, and a single tree a fine template.
    rt.scenes().registerText("Pair", objects(R"({"id": "a"}, {"id": "b"})"));
    // This is the scene called Pair, registered without the prefix and so separate from the
    // template of that name.
    EXPECT_NE(rt.scenes().prepare("Pair", rt.assets(), error), nullptr) << error;
    EXPECT_NE(rt.scenes().prepareTemplate("Single", rt.assets(), error), nullptr) << error;
    // Holds even though two of the calls succeeded: preparing a scene or a template places nothing
    // in the running one.
    expectUntouched();
}

}  // namespace
