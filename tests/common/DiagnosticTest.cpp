// The developers' test components: dragging onto zones, the letter shuffle and the frame-time text.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/FPSTest.hpp"
#include "common/Test_Random.hpp"
#include "common/TouchTest.hpp"
#include "engine/app/Application.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/SceneRegistry.hpp"
#include "engine/ui/UiText.hpp"
#include "support/TestRuntime.hpp"

namespace {

using engine::TouchPhase;

// Scenes here are small JSON texts built around one component under test, and time moves by whole
// frames. finger() hands the input one touch and runs the single frame that sees it, so a gesture
// is a series of calls in the order Began, Moved, Ended.
class Diagnostic : public TestRuntime {
  protected:
    void finger(TouchPhase phase, float x, float y) {
        rt.input().addTouch({0, phase, {x, y}, {0, 0}});
        rt.frame(1.0 / 60);
    }
};

// An orthographic camera 10 in front of the z = 0 plane, 100 pixels to a unit on 1920 x 1080: world
// (x, y) is on screen at (960 + 100x, 540 + 100y). Two pictures, two plates behind them, and a
// "TargetPoint" that is not in the list.
class Dragging : public Diagnostic {
  protected:
    // The screen gets its size first: a height of 1080 over 2 x 5.4 units gives the 100 pixels to
    // a unit that drag() counts on. The plates lie at z = 1, behind the pictures at z = 0, so a
    // ray from the camera meets a picture first. List order gives the indices: a and z0 are 0, b
    // and z1 are 1.
    void SetUp() override {
        rt.app().screenWidth = 1920;
        rt.app().screenHeight = 1080;
        loadAs("Touch", R"(
            {"id": "cam", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 5.4}]},
            {"id": "a", "tag": "TargetPoint", "position": [-4, 2, 0], "components": [{"type": "BoxCollider", "size": [1, 1, 0.2]}]},
            {"id": "b", "tag": "TargetPoint", "position": [4, 2, 0], "components": [{"type": "BoxCollider", "size": [1, 1, 0.2]}]},
            {"id": "stray", "tag": "TargetPoint", "position": [0, 4, 0], "components": [{"type": "BoxCollider", "size": [1, 1, 0.2]}]},
            {"id": "z0", "tag": "SuccessZone", "position": [-4, -2, 1], "components": [{"type": "BoxCollider", "size": [2, 2, 0.2]}]},
            {"id": "z1", "tag": "SuccessZone", "position": [4, -2, 1], "components": [{"type": "BoxCollider", "size": [2, 2, 0.2]}]},
            {"id": "test", "components": [{"type": "TouchTest", "isInputUser": true, "GameCamera": "cam",
                "targetObject": ["a", "b"], "successObject": ["z0", "z1"]}]})");
        test = rt.findComponent<TouchTest>();
        frames(1);
    }
    engine::Vec3 at(const char* name) { return rt.find(name)->transform().position(); }
    // A finger from one world point to another in a few moves, lifted at the end.
    void drag(engine::Vec2 from, engine::Vec2 to) {
        auto screen = [](engine::Vec2 w) { return engine::Vec2{960 + 100 * w.x, 540 + 100 * w.y}; };
        finger(TouchPhase::Began, screen(from).x, screen(from).y);
        // Quarter steps: from (-4, 2) to (4, -2) the moves land at x = -2, 0, 2 and 4, so the
        // finger is already at its goal when it lifts.
        for (int i = 1; i <= 4; ++i) {
            const engine::Vec2 p = screen(from + (to - from) * (i / 4.0f));
            finger(TouchPhase::Moved, p.x, p.y);
        }
        finger(TouchPhase::Ended, screen(to).x, screen(to).y);
    }
    TouchTest* test = nullptr;
};

TEST_F(Dragging, APictureFollowsTheFingerAndTheZoneItIsDroppedOnIsReported) {
    drag({-4, 2}, {4, -2});
    EXPECT_EQ(test->targetIndex, 0);
    EXPECT_EQ(test->successIndex, 1);
    EXPECT_FALSE(test->isMove);
    EXPECT_NEAR(at("a").x, 4, 1e-3);
    EXPECT_NEAR(at("a").y, -2, 1e-3);
    EXPECT_NEAR(at("a").z, 0, 1e-3) << "it stays in its own plane";
}

TEST_F(Dragging, ADropOutsideEveryZoneKeepsTheLastZone) {
    drag({4, 2}, {-4, -2});
    ASSERT_EQ(test->successIndex, 0);
    drag({-4, -2}, {0, -4});  // picture b, now lying over zone 0, to open ground
    EXPECT_EQ(test->targetIndex, 1);
    // (0, -4) is outside both plates, which span y -3 to -1 and x 3 to 5 on either side.
    // successIndex therefore tells the last plate hit, not whether the last drop was on one.
    EXPECT_EQ(test->successIndex, 0);
    EXPECT_NEAR(at("b").x, 0, 1e-3);
}

TEST_F(Dragging, AStrayTargetPointAndATouchOnAPausedGameMoveNothing) {
    drag({0, 4}, {4, -2});
    EXPECT_FALSE(test->isMove);
    // Having the tag is not enough: stray is missing from targetObject, so nothing is picked up
    // and the index stays -1, though the drag ends over z1.
    EXPECT_EQ(test->targetIndex, -1);
    EXPECT_NEAR(at("stray").y, 4, 1e-6);

    rt.time().timeScale = 0;
    drag({-4, 2}, {-4, -2});
    EXPECT_EQ(test->targetIndex, -1);
    EXPECT_NEAR(at("a").y, 2, 1e-6);
    EXPECT_EQ(test->successIndex, -1);
}

class Shuffle : public Diagnostic {
  protected:
    // Called again for each seed, so it has to find both pointers anew in the scene it has just
    // loaded.
    void SetUp() override {
        loadAs("Random", R"(
            {"id": "text", "components": [{"type": "UiRect"}, {"type": "UiText"}]},
            {"id": "shuffle", "components": [{"type": "Test_Random", "AlphabetList": ["ㄱ", "ㄴ", "ㄷ", "ㄹ", "ㅁ"], "AppearText": "text"}]})");
        shuffle = rt.findComponent<Test_Random>();
        text = rt.find("text")->get<engine::UiText>();
    }
    Test_Random* shuffle = nullptr;
    engine::UiText* text = nullptr;
};

TEST_F(Shuffle, EveryRunOfFiveStepsShowsEveryLetterOnceThenItSlowsDownAndEnds) {
    for (std::uint64_t seed : {1u, 7u, 42u}) {
        // The seed is set before the scene is loaded, so the whole shuffle draws from it, and the
        // log is emptied so that the counts below belong to this run alone.
        engine::Random::shared().seed(seed);
        log->clear();
        rt.scenes().forget("Random");
        SetUp();
        std::vector<std::string> shown;
        // 1800 frames, 30 seconds, is the limit should the final line fail to come.
        for (int f = 0; f < 60 * 30 && countLines("FinalRandom") == 0; ++f) {
            rt.frame(1.0 / 60);
            // Neighbouring steps never show the same letter (the order repeats whole), so a change is a step.
            if (shown.empty() || shown.back() != text->text) shown.push_back(text->text);
        }
        ASSERT_EQ(countLines("FinalRandom"), 1) << seed;
        int ran = 0;
        for (auto& r : log->records())
            if (!r.text.empty() && r.text.find_first_not_of("0123456789") == std::string::npos) {
                ran = std::stoi(r.text);
                break;
            }
        EXPECT_GE(ran, 70);
        EXPECT_LT(ran, 80);
        ASSERT_EQ(static_cast<int>(shown.size()), ran) << seed;
        // Whole runs only: with 73 steps the last block starts at 65, and the three letters after
        // it are left unchecked.
        for (size_t i = 0; i + 5 <= shown.size(); i += 5)
            EXPECT_EQ(std::set<std::string>(shown.begin() + i, shown.begin() + i + 5).size(), 5u)
                << seed << " at " << i;
        EXPECT_EQ(countLines("ran-20"), 7);
        EXPECT_EQ(countLines("ran-10"), 4);
        EXPECT_EQ(countLines("ran-5"), 2);
        // One match here although ran-10 was logged four times, so countLines() does not count a
        // line that merely begins with the text.
        EXPECT_EQ(countLines("ran-1"), 1);
        frames(60 * 6);
        EXPECT_EQ(countLines("AppearText:" + text->text), 1) << seed;
    }
}

TEST_F(Diagnostic, TheFrameTextSettlesOnTwentyMillisecondsAtFiftyFramesASecond) {
    loadAs("Fps", R"({"id": "text", "components": [{"type": "UiRect"}, {"type": "UiText"}]},
                   {"id": "fps", "components": [{"type": "FPSTest", "TTT": "text"}]})");
    // 200 frames of 0.02 s are four seconds, enough for delTime to settle. The text follows from
    // it: 0.02 s is 20.0 ms, and 1 / 0.02 gives the 50.
    frames(200, 1.0 / 50);
    EXPECT_NEAR(rt.findComponent<FPSTest>()->delTime, 0.02, 1e-6);
    EXPECT_EQ(rt.find("text")->get<engine::UiText>()->text, "20.0 ms (50 fps)");
}

}  // namespace
