// The simple clip player ("Animation"): one clip at a time, for its length on scaled time or until
// stopped when it loops, the default clip at on-enable, and nothing while switched off.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/ClipPlayer.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/scene/SceneRegistry.hpp"
#include "support/TestRuntime.hpp"

using engine::ClipPlayer;

namespace {

// The two players cover both ways of starting. Kite's default clip Bob loops and may start by
// itself, while Still has playAutomatically off and knows only the half-second Wave. Both pointers
// are borrowed from objects of the loaded scene.
class ClipPlayerFixture : public TestRuntime {
protected:
    void SetUp() override {
        // An assertion that fails inside a helper only leaves that helper, so this wrapper also
        // ends SetUp before the lookups below dereference objects that were not loaded.
        ASSERT_NO_FATAL_FAILURE(loadText("Sky", R"({"objects": [
            {"id": "kite", "name": "Kite", "components": [{"type": "Animation", "clip": "Bob",
              "clips": [{"name": "Wave", "length": 0.5}, {"name": "Bob", "length": 1, "loop": true}]}]},
            {"id": "still", "name": "Still", "components": [{"type": "Animation", "clip": "Wave", "playAutomatically": false,
              "clips": [{"name": "Wave", "length": 0.5}]}]}]})"));
        kite = rt.findPath("Kite")->get<ClipPlayer>();
        still = rt.findPath("Still")->get<ClipPlayer>();
        ASSERT_TRUE(kite && still);
    }

    ClipPlayer* kite = nullptr;
    ClipPlayer* still = nullptr;
};

TEST_F(ClipPlayerFixture, TheDefaultClipStartsAtEnableAndALoopingClipPlaysUntilStopped) {
    EXPECT_TRUE(kite->IsPlaying("Bob"));
    EXPECT_FALSE(still->isPlaying()) << "playAutomatically off";
    // At 1/60 s a frame this is ten seconds, ten times Bob's length, so only looping can keep it
    // playing.
    frames(600);
    EXPECT_TRUE(kite->IsPlaying("Bob"));
    kite->Stop("Wave");
    EXPECT_TRUE(kite->IsPlaying("Bob")) << "stopping another clip leaves this one";
    kite->Stop("Bob");
    EXPECT_FALSE(kite->isPlaying());
}

TEST_F(ClipPlayerFixture, AClipPlaysForItsLengthOnScaledTimeAndStopsTheOneBefore) {
    EXPECT_TRUE(kite->Play("Wave"));
    EXPECT_FALSE(kite->IsPlaying("Bob"));
    // 29 frames come to about 0.483 s, just short of Wave's 0.5 s, so this check and the next pin
    // the end to one frame.
    frames(29);
    EXPECT_TRUE(kite->IsPlaying("Wave"));
    frames(1);
    EXPECT_FALSE(kite->IsPlaying("Wave")) << "thirty frames of 1/60 s make its half second";
    EXPECT_EQ(kite->playingClip(), "");

    kite->Play("Wave");
    frames(10);
    // Ten frames are played before the pause and nineteen after it, 29 in all, and the hundred at
    // time scale 0 add nothing. The thirtieth counted frame then ends the clip.
    rt.time().timeScale = 0;
    frames(100);
    EXPECT_TRUE(kite->IsPlaying("Wave")) << "a paused game holds the clip";
    rt.time().timeScale = 1;
    frames(19);
    EXPECT_TRUE(kite->IsPlaying("Wave"));
    frames(1);
    EXPECT_FALSE(kite->IsPlaying("Wave"));

    kite->Play("Wave");
    EXPECT_FALSE(kite->Play("Kiteflip"));
    EXPECT_TRUE(log->contains("Animation :: Kite has no clip Kiteflip"));
    EXPECT_TRUE(kite->IsPlaying("Wave")) << "an unknown clip changes nothing";
    kite->Stop();
    EXPECT_FALSE(kite->isPlaying());
}

TEST_F(ClipPlayerFixture, SwitchedOffItPlaysNothingAndSwitchedOnItStartsTheDefaultAgain) {
    frames(10);
    kite->setEnabled(false);
    EXPECT_FALSE(kite->isPlaying());
    EXPECT_FALSE(kite->Play("Wave"));
    EXPECT_FALSE(kite->isPlaying());
    // Enabling starts the default clip afresh. The Wave refused while switched off is not
    // remembered and started now.
    kite->setEnabled(true);
    EXPECT_TRUE(kite->IsPlaying("Bob"));

    rt.findPath("Still")->setActive(false);
    EXPECT_FALSE(still->Play("Wave")) << "nor on an inactive object";

    // The history holds requests rather than results: the refused Wave is in it, and so are both
    // starts made by on-enable. Switching off ends Bob without leaving a Stop entry.
    std::vector<std::string> asked;
    for (auto& r : kite->history())
        asked.push_back((r.request == ClipPlayer::Request::Play ? "Play " : "Stop ") + r.clip);
    EXPECT_EQ(asked, (std::vector<std::string>{"Play Bob", "Play Wave", "Play Bob"}));
}

TEST(ClipPlayerScene, BadClipEntriesAreSceneErrors) {
    // Each entry breaks one rule, and the text beside it needs to be only a part of the error.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"name": "W"})", "length: missing"},
        {R"({"length": 1})", "name: missing"},
        {R"({"name": "", "length": 1})", "name: must not be empty"},
        {R"({"name": "W", "length": -1})", "length: must not be negative"},
        {R"({"name": "W", "length": 1, "speed": 2})", "speed: unknown key"},
        {R"({"name": "W", "length": 1, "loop": "often"})", "loop: "},
        {R"("W")", "a clip"},
    };
    for (const auto& [clip, reason] : cases) {
        SCOPED_TRACE(clip);
        // A fresh runtime for each case keeps one bad scene from affecting the next.
        engine::Runtime rt;
        rt.scenes().registerText("S", std::string(R"({"objects": [{"id": "a", "components": [{"type": "Animation", "clips": [)") +
                                          clip + "]}]}]}");
        std::string error;
        EXPECT_FALSE(rt.loadSceneNow("S", &error));
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
}

}  // namespace
