// Clips: how curves read between their keys, how a clip is laid onto an object tree by the clip
// player and by animator states, and that a bad clip file is refused whole, naming the file, the
// JSON path and the reason, when the scene that uses it loads.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/anim/ClipPlayer.hpp"
#include "engine/anim/EventTrack.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/scene/AssetStore.hpp"
#include "engine/scene/SceneRegistry.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiRect.hpp"
#include "support/TestRuntime.hpp"

using engine::AnimationClip;
using engine::ClipPlayer;

namespace {

// Test component that writes down each Step call as "argument@frame", so one string comparison
// checks what was sent, when, and how often. An event with arg 1 that arrives in frame 30 reads
// "1@30".
class ClipEars : public engine::Component {
  public:
    std::vector<std::string> heard;
    void Step(float n) {
        // The cast drops the fraction. Without it std::to_string would write 1 as "1.000000" and
        // the expected strings would not match.
        heard.push_back(std::to_string(static_cast<int>(n)) + "@" +
                        std::to_string(runtime().time().frameCount));
    }
};

}  // namespace

// Scene text names the component "ClipEars" and clip events name the op "Step". Both are found
// through this registration, so renaming either means changing the JSON in the tests too.
HANGUL_REGISTER(ClipEars) {
    type.op("Step", &ClipEars::Step);
}

namespace {

// Builds a curve by writing JSON and parsing it, so the keys meet the same checks as those of a
// file: they must be in time order and lie within the length of 10. A parse failure is reported
// and gives an empty list.
std::vector<AnimationClip::Key> keys(
    std::initializer_list<std::tuple<float, float, AnimationClip::Tangent>> list) {
    std::string error;
    std::string json = R"({"length": 10, "curves": [{"property": "localPosition.x", "keys": [)";
    bool first = true;
    for (auto& [t, v, tangent] : list) {
        // Whatever is neither Constant nor Linear is written as "smooth", so a new tangent kind
        // would need its own branch here.
        const char* mode = tangent == AnimationClip::Tangent::Constant ? "constant"
                           : tangent == AnimationClip::Tangent::Linear ? "linear"
                                                                       : "smooth";
        // std::to_string keeps six decimals, which is plenty for the whole numbers used below; a
        // finer time or value would be rounded. The comma goes in front of each key but the first,
        // because JSON allows none after the last.
        json += std::string(first ? "" : ",") + R"({"time": )" + std::to_string(t) + R"(, "value": )" +
                std::to_string(v) + R"(, "tangent": ")" + mode + "\"}";
        first = false;
    }
    json += "]}]}";
    auto clip = AnimationClip::parse(json, "k", {}, error);
    // EXPECT rather than ASSERT, because GoogleTest's fatal checks can only be used in functions
    // that return void. The next line therefore has to handle a null clip itself.
    EXPECT_TRUE(clip) << error;
    return clip ? clip->curves[0].keys : std::vector<AnimationClip::Key>{};
}

TEST(AnimationClipCurves, EachTangentShapesTheStretchThatLeavesItsKey) {
    using T = AnimationClip::Tangent;
    // The tangent of a key governs the stretch after it. The second key here is linear, yet at
    // 0.99 the curve still reads 2, because the first key is constant; at exactly 1 the second key
    // takes over with 4.
    const auto constant = keys({{0, 2, T::Constant}, {1, 4, T::Linear}});
    const auto linear = keys({{0, 2, T::Linear}, {1, 4, T::Linear}});
    // With only two smooth keys both ends are flat, so the curve is 3t² - 2t³. At 0.25 that is
    // 0.1875 - 0.03125 = 0.15625, and at 0.5 it is 0.5.
    const auto smooth = keys({{0, 0, T::Smooth}, {1, 1, T::Smooth}});
    // An inner smooth key takes the slope of its neighbours (0 to 2 over two seconds: 1 a second).
    const auto through = keys({{0, 0, T::Smooth}, {1, 1, T::Smooth}, {2, 2, T::Smooth}});
    // The table points at the curves above instead of copying them, so they have to be declared
    // before it and outlive the loop.
    struct Case {
        const char* what;
        const std::vector<AnimationClip::Key>* curve;
        float time, value;
    } cases[] = {
        {"constant holds", &constant, 0.99f, 2},
        {"constant reaches the next key", &constant, 1, 4},
        {"linear halfway", &linear, 0.5f, 3},
        {"before the first key", &linear, -1, 2},
        {"after the last key", &linear, 5, 4},
        {"smooth halfway", &smooth, 0.5f, 0.5f},
        {"smooth eases out of a flat end", &smooth, 0.25f, 0.15625f},
    };
    for (const Case& c : cases) EXPECT_NEAR(AnimationClip::sample(*c.curve, c.time), c.value, 1e-5) << c.what;
    const float e = 1e-3f;
    // Measures the slope across the middle key from one sample on each side, 0.002 s apart. A key
    // that flattened the curve would give nearly 0 here, while the neighbours' slope, (2 - 0) / 2
    // s, gives 1.
    EXPECT_NEAR((AnimationClip::sample(through, 1 + e) - AnimationClip::sample(through, 1 - e)) / (2 * e), 1,
                1e-2)
        << "an inner smooth key is passed without a kink";
}

TEST(AnimationClipFile, AFaultRefusesTheWholeFileWithItsPathAndReason) {
    // A valid curve, put ahead of a faulty part in two of the cases. It shows that a good track
    // does not save the clip, and that the path counts entries from 0: the bad second curve is
    // /curves/1.
    const std::string ok = R"({"property": "localScale.x", "keys": [{"time": 0, "value": 1}]})";
    struct Case {
        std::string body, error;
    } cases[] = {
        {R"({"length": 1, "curves": [{"property": "wobble", "keys": [{"time": 0, "value": 1}]}]})",
         "c.json: /curves/0/property: unknown property 'wobble'"},
        {R"({"length": 1, "curves": [{"property": "localScale.x", "keys": []}]})",
         "c.json: /curves/0/keys: a track needs at least one key"},
        {R"({"length": 1, "curves": [)" + ok +
             R"(, {"property": "alpha", "keys": [{"time": 0.5, "value": 1}, {"time": 0.2, "value": 0}]}]})",
         "c.json: /curves/1/keys/1/time: keys out of time order"},
        {R"({"length": 1, "curves": [{"property": "alpha", "keys": [{"time": 0, "value": "NaN"}]}]})",
         "c.json: /curves/0/keys/0/value: expected a number"},
        {R"({"length": 1, "curves": [{"property": "alpha", "keys": [{"time": 2, "value": 1}]}]})",
         "c.json: /curves/0/keys/0/time: outside the clip (0 to 1 s)"},
        {R"({"length": 1, "sprites": [{"keys": [{"time": 0, "sprite": "nowhere"}]}]})",
         "c.json: /sprites/0/keys/0/sprite: missing sprite 'nowhere'"},
        {R"({"length": 1, "curves": [)" + ok + R"(], "blend": true})", "c.json: /blend: unknown key"},
        {R"({"length": 0})", "c.json: /length: must be from 0.001 to 3600 s"},
    };
    // Finds no sprite and leaves its error argument alone, so the text "missing sprite 'nowhere'"
    // has to come from the parser.
    auto noSprites = [](const std::string&, std::string&) { return std::shared_ptr<engine::Sprite>(); };
    for (const Case& c : cases) {
        // Declared inside the loop, so a message left by one case cannot satisfy the next.
        std::string error;
        EXPECT_EQ(AnimationClip::parse(c.body, "c.json", noSprites, error), nullptr) << c.body;
        // Compared whole, not searched, so the file name, path and wording are all fixed by this
        // test.
        EXPECT_EQ(error, c.error);
    }
}

// A length too short to play (or longer than an hour) is refused when the file is read, for clips and
// for controller states alike, whatever the clip loops or keys; a short one that is never read from a file (made in code) still
// plays with every frame's event passes bounded and its time inside the clip.
TEST(AnimationClipFile, TooShortALengthIsRefusedOnReadAndBoundedWhenMadeInCode) {
    auto noSprites = [](const std::string&, std::string&) { return std::shared_ptr<engine::Sprite>(); };
    // The lengths are text so that the number reading is tested too. 5e-324 is the smallest
    // positive double, so a plain check for "greater than 0" would let it through. 3600.001 is
    // just past the upper limit, and 1e308 is huge but still finite.
    for (const char* len : {"1e-30", "1e-300", "5e-324", "1e-9", "3600.001", "1e308"})
        for (bool loop : {false, true})
            for (bool event : {false, true}) {
                // The closing brace is left off on purpose: the same body is closed with "}" as a
                // clip, and spliced into a state for the controller.
                const std::string body = std::string(R"({"length": )") + len + ", \"loop\": " +
                                         (loop ? "true" : "false") +
                                         (event ? R"(, "events": [{"time": 0, "op": "Step", "arg": 1}])" : "");
                std::string error;
                EXPECT_EQ(AnimationClip::parse(body + "}", "c.json", noSprites, error), nullptr) << body;
                EXPECT_EQ(error, "c.json: /length: must be from 0.001 to 3600 s") << body;
                // Cleared so that the controller check below cannot pass on the message the clip
                // parser left behind.
                error.clear();
                // substr(1) drops the body's opening brace, so its members continue the state
                // object that already holds the name: {"name": "A", "length": 1e-30, "loop": false
                // and so on. The "}]}" then closes state, list and file.
                EXPECT_EQ(engine::AnimatorController::parse(R"({"states": [{"name": "A", )" + body.substr(1) + "}]}",
                                                            "a.json", error),
                          nullptr)
                    << body;
                EXPECT_EQ(error, "a.json: /states/0/length: must be from 0.001 to 3600 s") << body;
            }
    std::string error;
    // Both limits are themselves allowed, so the range check must be inclusive at each end.
    for (const char* len : {"0.001", "3600"})
        EXPECT_NE(AnimationClip::parse(std::string(R"({"length": )") + len + "}", "c.json", noSprites, error), nullptr)
            << error;

    // Each length gets its own runtime, so frame counts, assets and recorded events start fresh.
    for (double len : {1e-30, 1e-300, 5e-324, 1e-9}) {
        engine::Runtime rt;
        auto clip = AnimationClip::parse(
            R"({"length": 1, "loop": true, "events": [{"time": 0, "op": "Step", "arg": 1}],
                "curves": [{"property": "localPosition.x", "keys": [{"time": 0, "value": 0, "tangent": "linear"}, {"time": 1, "value": 10}]}]})",
            "flicker", noSprites, error);
        ASSERT_TRUE(clip) << error;
        clip->name = "flicker";
        // Set after parsing, because parse refuses such a length. The curve's last key, at 1 s,
        // now lies far beyond the end of the clip.
        clip->length = len;
        rt.assets().add(clip);
        auto ctl = engine::AnimatorController::parse(
            R"({"states": [{"name": "A", "length": 1, "loop": true, "events": [{"time": 0, "op": "Step", "arg": 2}]}]})",
            "tiny", error);
        ASSERT_TRUE(ctl) << error;
        ctl->name = "tiny";
        // The same change for the controller, so that the animator's own handling of a tiny
        // looping state is tested as well as the clip player's.
        ctl->states[0].length = len;
        rt.assets().add(ctl);
        rt.scenes().registerText("S", R"({"objects": [
            {"id": "a", "name": "A", "components": [{"type": "ClipEars"}, {"type": "Animation", "clip": "F", "clips": [{"name": "F", "clip": "flicker"}]}]},
            {"id": "b", "name": "B", "components": [{"type": "ClipEars"}, {"type": "Animator", "controller": "tiny"}]}]})");
        ASSERT_TRUE(rt.loadSceneNow("S", &error)) << error;
        // One frame of 1/60 s spans about 16.7 million loops of a 1e-9 s clip, and vastly more of
        // the shorter ones. Firing the event for each loop would all but hang the test.
        for (int i = 0; i < 3; ++i) rt.frame(1.0 / 60);
        // Each object has one event per loop, so three frames may bring at most three times
        // kMaxLoopPasses + 1 calls.
        for (const char* who : {"A", "B"})
            EXPECT_LE(rt.findPath(who)->get<ClipEars>()->heard.size(),
                      3u * (engine::EventTrack::kMaxLoopPasses + 1))
                << who << " at " << len;
        // The keys run from 0 to 10, so x outside that range means the time left the clip. A NaN
        // fails both comparisons and is caught as well.
        const float x = rt.findPath("A")->transform().localPosition.x;
        EXPECT_TRUE(x >= 0 && x <= 10) << x << " at " << len;
    }
}

// A scene whose clip player names a bad clip file, or whose animator's controller names one, does not
// load, and the scene before it stays.
TEST(AnimationClipFile, ASceneUsingABadClipOrControllerDoesNotLoad) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const auto root = std::filesystem::temp_directory_path() / ("hangul_clips_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "clips");
    std::filesystem::create_directories(root / "animators");
    // The stream is a temporary, so the file is flushed and closed at the end of the statement and
    // is complete before a scene reads it.
    std::ofstream(root / "clips" / "bad.json")
        << R"({"length": 1, "curves": [{"property": "alpha", "keys": []}]})";
    std::ofstream(root / "clips" / "good.json")
        << R"({"length": 1, "curves": [{"property": "localScale.x", "keys": [{"time": 0, "value": 2}]}]})";
    // Puts the fault two steps from the scene: the scene names the controller, and the
    // controller's state names the bad clip.
    std::ofstream(root / "animators" / "ctl.json") << R"({"states": [{"name": "A", "clip": "bad"}]})";

    engine::Runtime rt;
    rt.setContentRoot(root.string());
    rt.scenes().registerText(
        "Fine",
        R"({"objects": [{"id": "a", "components": [{"type": "Animation", "clip": "G", "clips": [{"name": "G", "clip": "good"}]}]}]})");
    // This player lists the bad clip but does not ask to play it. Being listed is enough to refuse
    // the scene.
    rt.scenes().registerText(
        "BadClip",
        R"({"objects": [{"id": "a", "components": [{"type": "Animation", "clips": [{"name": "B", "clip": "bad"}]}]}]})");
    rt.scenes().registerText(
        "BadState",
        R"({"objects": [{"id": "a", "components": [{"type": "Animator", "controller": "ctl"}]}]})");
    std::string error;
    // A good scene has to be running first, or there would be nothing to show that a refused load
    // leaves it in place. The scale of 2 proves that its clip was read and applied.
    ASSERT_TRUE(rt.loadSceneNow("Fine", &error)) << error;
    rt.frame(1.0 / 60);
    EXPECT_FLOAT_EQ(rt.findPath("a")->transform().localScale.x, 2);

    for (const char* scene : {"BadClip", "BadState"}) {
        error.clear();
        EXPECT_FALSE(rt.loadSceneNow(scene, &error)) << scene;
        // In both scenes the message names the clip's own file, even when it was reached through
        // ctl.json. It is searched for, so other text may stand around it.
        EXPECT_NE(error.find((root / "clips" / "bad.json").string() +
                             ": /curves/0/keys: a track needs at least one key"),
                  std::string::npos)
            << error;
        EXPECT_EQ(rt.sceneName(), "Fine");
    }
    std::filesystem::remove_all(root);
}

// Loads a stage with a clip player and an animator. The order in SetUp matters: sprites, then
// clips, then the controller, then the scene, since each step looks up by name what the earlier
// ones added to the asset store.
class ClipSceneFixture : public TestRuntime {
  protected:
    void SetUp() override {
        for (const char* name : {"face_0", "face_1"}) {
            auto s = std::make_shared<engine::Sprite>();
            s->name = name;
            rt.assets().add(s);
        }
        auto sprites = [this](const std::string& name, std::string& err) {
            return rt.assets().load<engine::Sprite>(name, err);
        };
        // Tracks without a path act on the object that holds the player, while "Face" and "Spark"
        // are its children. Most curves are linear over 1 s, so the expected values can be worked
        // out by hand: anchoredPosition.y is 60 times the time into the pass.
        add("blink", R"({"length": 1, "loop": true,
            "curves": [{"path": "Face", "property": "color.a", "keys": [{"time": 0, "value": 1, "tangent": "linear"}, {"time": 0.5, "value": 0, "tangent": "linear"}, {"time": 1, "value": 1}]},
                       {"property": "anchoredPosition.y", "keys": [{"time": 0, "value": 0, "tangent": "linear"}, {"time": 1, "value": 60}]},
                       {"property": "alpha", "keys": [{"time": 0, "value": 0.5}]},
                       {"property": "localEulerAngles.z", "keys": [{"time": 0, "value": 0, "tangent": "linear"}, {"time": 1, "value": 90}]}],
            "sprites": [{"path": "Face", "keys": [{"time": 0, "sprite": "face_0"}, {"time": 0.5, "sprite": "face_1"}]}],
            "active": [{"path": "Spark", "keys": [{"time": 0, "value": false}, {"time": 0.75, "value": true}]}],
            "events": [{"time": 0.5, "op": "Step", "arg": 1}]})",
            sprites);
        add("hop",
            R"({"length": 0.5, "curves": [{"property": "localScale.y", "keys": [{"time": 0, "value": 1, "tangent": "linear"}, {"time": 0.5, "value": 2}]}]})",
            sprites);
        add("sway",
            R"({"length": 1, "loop": true, "curves": [{"property": "localPosition.x", "keys": [{"time": 0, "value": 0, "tangent": "linear"}, {"time": 1, "value": 10}]}]})",
            sprites);
        std::string error;
        // The states name clips and give no length of their own. Hop has no exit time, so only
        // Dance being 1 leads out of it.
        auto ctl = engine::AnimatorController::parse(
            R"({"parameters": [{"name": "Dance", "type": "int"}],
            "states": [{"name": "Hop", "clip": "hop", "transitions": [{"to": "Sway", "conditions": [{"param": "Dance", "mode": "equals", "value": 1}]}]},
                       {"name": "Sway", "clip": "sway"}]})",
            "dance",
            [this](const std::string& n, std::string& e) { return rt.assets().load<AnimationClip>(n, e); },
            error);
        ASSERT_TRUE(ctl) << error;
        ctl->name = "dance";
        rt.assets().add(ctl);
        rt.scenes().registerText("Stage", R"({"objects": [
            {"id": "star", "name": "Star", "components": [{"type": "UiRect"}, {"type": "CanvasGroup"}, {"type": "ClipEars"},
               {"type": "Animation", "clip": "Blink", "clips": [{"name": "Blink", "clip": "blink"}, {"name": "Hop", "clip": "hop"}]}]},
            {"id": "face", "name": "Face", "parent": "star", "components": [{"type": "UiRect"}, {"type": "UiImage"}]},
            {"id": "spark", "name": "Spark", "parent": "star"},
            {"id": "dancer", "name": "Dancer", "components": [{"type": "Animator", "controller": "dance"}]}]})");
        ASSERT_TRUE(rt.loadSceneNow("Stage", &error)) << error;
        star = rt.findPath("Star");
        face = rt.findPath("Star/Face");
    }
    void add(const char* name, const char* json, const AnimationClip::SpriteResolver& sprites) {
        std::string error;
        auto clip = AnimationClip::parse(json, name, sprites, error);
        ASSERT_TRUE(clip) << error;
        clip->name = name;
        rt.assets().add(clip);
    }

    engine::Object* star = nullptr;
    engine::Object* face = nullptr;
};

TEST_F(ClipSceneFixture, APlayingClipDrivesEveryKindOfTrackOnItsObjectAndChildren) {
    // A quarter second in: color.a is halfway from 1 to 0, y is 60 × 0.25 = 15 and the angle is 90
    // × 0.25 = 22.5.
    frames(15);  // 0.25 s
    auto* img = face->get<engine::UiImage>();
    EXPECT_NEAR(img->color.a, 0.5f, 1e-4);
    EXPECT_NEAR(star->get<engine::UiRect>()->anchoredPosition.y, 15, 1e-3);
    EXPECT_NEAR(star->get<engine::CanvasGroup>()->alpha, 0.5f, 1e-6);
    EXPECT_NEAR(star->transform().localEulerAngles().z, 22.5f, 1e-3);
    EXPECT_EQ(img->sprite->name, "face_0");
    EXPECT_FALSE(rt.findPath("Star/Spark")->activeSelf());
    // 45 frames in all. Spark's key sits at exactly 0.75 s, so this also checks that a key counts
    // from its own time on.
    frames(30);  // 0.75 s
    EXPECT_EQ(img->sprite->name, "face_1");
    EXPECT_TRUE(rt.findPath("Star/Spark")->activeSelf());
    EXPECT_NEAR(img->color.a, 0.5f, 1e-4);
    frames(30);  // 1.25 s: the loop has come round
    EXPECT_NEAR(star->get<engine::UiRect>()->anchoredPosition.y, 15, 1e-3);
    EXPECT_EQ(img->sprite->name, "face_0");
    EXPECT_FALSE(rt.findPath("Star/Spark")->activeSelf());
    // 135 frames in all, or 2.25 s, so the third pass has not reached its event yet.
    frames(60);
    // The event at 0.5 s fires once a pass: at 0.5, 1.5 s (frames 30 and 90).
    EXPECT_EQ(star->get<ClipEars>()->heard, (std::vector<std::string>{"1@30", "1@90"}));
}

TEST_F(ClipSceneFixture, AClampedClipHoldsItsLastPoseAndStoppingLeavesThePictureWhereItWas) {
    auto* player = star->get<ClipPlayer>();
    // Blink has been playing since the scene loaded; Play replaces it. Hop lasts 0.5 s, so 15
    // frames take the scale halfway from 1 to 2.
    ASSERT_TRUE(player->Play("Hop"));
    frames(15);
    EXPECT_NEAR(star->transform().localScale.y, 1.5f, 1e-3);
    frames(60);
    EXPECT_FLOAT_EQ(star->transform().localScale.y, 2);
    EXPECT_FALSE(player->isPlaying());
    player->Play("Blink");
    frames(10);
    // Kept as read, because the point is that the value does not change after Stop, neither going
    // on nor jumping back to the start.
    const float y = star->get<engine::UiRect>()->anchoredPosition.y;
    player->Stop();
    frames(10);
    EXPECT_FLOAT_EQ(star->get<engine::UiRect>()->anchoredPosition.y, y);
    EXPECT_FLOAT_EQ(star->transform().localScale.y, 2) << "a property the new clip does not animate stays";
}

TEST_F(ClipSceneFixture, AnimatorStatesShowTheirClipsAndSwitchWithoutBlending) {
    engine::Object* dancer = rt.findPath("Dancer");
    auto* anim = dancer->get<engine::Animator>();
    frames(15);
    EXPECT_NEAR(dancer->transform().localScale.y, 1.5f, 1e-3);
    anim->SetInteger("Dance", 1);
    // The switch and the first step of Sway share this frame: 10 × 1/60 = 1/6. Hop does not
    // advance in it, or the scale would be 1 + 16/30, about 1.533, instead of 1.5.
    frames(1);
    EXPECT_TRUE(anim->IsInState("Sway"));
    EXPECT_NEAR(dancer->transform().localPosition.x, 1.0f / 6, 1e-3)
        << "the new state starts at its own beginning";
    EXPECT_NEAR(dancer->transform().localScale.y, 1.5f, 1e-3) << "the old pose stays, unblended";
    // 31 frames in Sway so far, so x is 10 × 31/60 = 31/6.
    frames(30);
    EXPECT_NEAR(dancer->transform().localPosition.x, 31.0f / 6, 1e-3);
}

}  // namespace
