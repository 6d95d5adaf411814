// Character reactions: the surprise mark, laughter, the dropping box's cloud, rings and circles made
// from templates, the cycling text, shader swaps and the one-shot trigger.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/ActiveObjectCtrl.hpp"
#include "common/ChangeShader.hpp"
#include "common/ChangeTimeText.hpp"
#include "common/DropBoxScript.hpp"
#include "common/LaughterScript.hpp"
#include "common/SurpriseScript.hpp"
#include "common/figure_spring.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/reflect/TypeInfo.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/scene/SceneRegistry.hpp"
#include "engine/ui/UiText.hpp"
#include "support/TestRuntime.hpp"

namespace {

class ReactionProbe : public engine::Component {
  public:
    // Counts the messages received, so the tests can tell one delivery from a repeated one.
    int woken = 0;
    void WakeUp() { ++woken; }
};

}  // namespace

HANGUL_REGISTER(ReactionProbe) {
    type.op("WakeUp", &ReactionProbe::WakeUp);
}

namespace {

class Reactions : public TestRuntime {
  protected:
    // Returns null for an object that is gone, which is how the tests see a removal. Paths that go
    // on to be dereferenced must exist.
    engine::Object* obj(const char* path) { return rt.findPath(path); }
    // Fixed steps of 0.02 s, one a frame (a component's first comes in its second frame: the fixed
    // steps run before the first-frame step).
    void steps(int n) {
        for (int i = 0; i < n; ++i) rt.frame(0.02);
    }
};

TEST_F(Reactions, TheSurpriseMarkFadesAfterPointFourSecondsAndGoesOnTheTwentyFirstStep) {
    load(R"({"id": "wow", "components": [{"type": "SurpriseScript", "square": "sq", "exclamation": "ex"}]},
            {"id": "sq", "parent": "wow", "components": [{"type": "SpriteRenderer"}]},
            {"id": "ex", "parent": "wow", "components": [{"type": "SpriteRenderer", "materialName": "Marks"}]},
            {"id": "other", "components": [{"type": "SpriteRenderer", "materialName": "Marks"}]})");
    // Of the 21 frames the first has no fixed step for the component, so 20 steps have passed.
    steps(21);  // 0.4 s
    EXPECT_FLOAT_EQ(obj("wow")->get<SurpriseScript>()->alphacolor, 255);
    // Twenty fading steps later the mark is at 0.8 s and still there; the single step further down
    // is the twenty-first and removes it.
    steps(20);
    ASSERT_NE(obj("wow"), nullptr);
    // The colour is written on a scale of 255 and is not divided down to the 0 to 1 range, so red
    // reads 255 while an untouched material has an alpha of 1.
    const engine::Color c = obj("wow/ex")->get<engine::SpriteRenderer>()->sharedMaterial()->color();
    EXPECT_FLOAT_EQ(c.r, 255) << "the numbers as written";
    EXPECT_LT(c.a, 255);
    // Both renderers name the same material, so a change made to the shared one would show here.
    EXPECT_FLOAT_EQ(obj("other")->get<engine::SpriteRenderer>()->sharedMaterial()->color().a, 1)
        << "only the mark's own material changes";
    steps(1);
    EXPECT_EQ(obj("wow"), nullptr);
}

TEST_F(Reactions, LaughingMarksSpreadAndDropThenCloseAndRiseEveryPointTwoSeconds) {
    load(R"({"id": "ha", "components": [{"type": "LaughterScript", "laught_left": "l", "laught_right": "r"}]},
            {"id": "l", "parent": "ha"}, {"id": "r", "parent": "ha"})");
    // Twelve frames are eleven fixed steps, 0.22 s, so one move has been made and the second is
    // not yet due.
    steps(12);  // past 0.2 s
    EXPECT_NEAR(obj("ha/l")->transform().localPosition.x, 0.02f, 1e-6) << "closing and rising first";
    EXPECT_NEAR(obj("ha/r")->transform().localPosition.y, 0.04f, 1e-6);
    // Now at 0.44 s: the second move undoes the first exactly, so the marks swing between two
    // places and do not drift.
    steps(11);
    EXPECT_NEAR(obj("ha/l")->transform().localPosition.x, 0, 1e-6);
    EXPECT_NEAR(obj("ha/r")->transform().localPosition.y, 0, 1e-6);
}

TEST_F(Reactions, TheCloudWaitsThenGrowsThreeTimesFasterBeforeOneSecondAndIsGoneAfterOneAndAHalf) {
    load(
        R"({"id": "box", "components": [{"type": "DropBoxScript", "bigmotion": "motion", "bigcloud": "cloud"}]},
            {"id": "motion", "parent": "box"}, {"id": "cloud", "parent": "box"})");
    auto scale = [&] { return obj("box/cloud")->transform().localScale.x; };
    // Ten fixed steps have passed and the cloud has not begun to grow, so the scale taken here is
    // the base for the early growth.
    steps(11);  // 0.2 s
    EXPECT_FALSE(obj("box/motion")->activeSelf());
    EXPECT_FLOAT_EQ(scale(), 1);
    const float at02 = scale();
    steps(20);  // 0.2 .. 0.6 s
    const float early = scale() - at02;
    // Carries the cloud past the change of speed at one second, so that the late window lies
    // wholly in the slow part.
    steps(30);  // to 1.2 s
    const float at12 = scale();
    steps(10);                                // 1.2 .. 1.4 s
    // The late window is 0.2 s and the early one 0.4 s; doubling makes the two comparable before
    // the ratio is taken.
    const float late = (scale() - at12) * 2;  // per 0.4 s
    EXPECT_NEAR(early / late, 3, 1e-3);
    // That makes 76 frames, or 75 fixed steps: exactly 1.5 s. The box goes only when the time is
    // greater, one step later.
    steps(5);
    ASSERT_NE(obj("box"), nullptr) << "1.5 s is not yet past";
    steps(1);
    EXPECT_EQ(obj("box"), nullptr);
}

TEST_F(Reactions, TheCyclingTextStopsOnAnErrorWordingAndASingleWordingNeverCycles) {
    load(R"({"id": "loading", "components": [{"type": "UiRect"}, {"type": "UiText"},
              {"type": "ChangeTimeText", "aryChangeTexts": ["Loading", "Loading.", "Loading.."], "isAwakePlay": true}]},
            {"id": "still", "components": [{"type": "UiRect"}, {"type": "UiText"},
              {"type": "ChangeTimeText", "aryChangeTexts": ["Wait"], "isAwakePlay": true}]})");
    auto text = [&](const char* p) { return obj(p)->get<engine::UiText>()->text; };
    auto* cycling = obj("loading")->get<ChangeTimeText>();
    EXPECT_EQ(text("loading"), "Loading");
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        // Thirty frames are half a second, the time one wording stays. Four rounds over three
        // wordings also show the wrap back to the first.
        for (int f = 0; f < 30; ++f) rt.frame(1.0 / 60);
        seen.push_back(text("loading"));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Loading.", "Loading..", "Loading", "Loading."}));
    EXPECT_EQ(text("still"), "Wait");
    EXPECT_EQ(obj("still")->get<ChangeTimeText>()->count, 0);

    cycling->SetNetworkError(2);
    // A full second would bring two more wordings if the cycling were still running.
    for (int f = 0; f < 60; ++f) rt.frame(1.0 / 60);
    EXPECT_EQ(text("loading"), "Loading.") << "an unknown error keeps the wording, and the cycling stops";
    // Codes 1 and 0 have wordings of their own, for a network error and a file reading error; they
    // replace the text at once, without a frame.
    cycling->SetNetworkError(1);
    EXPECT_EQ(text("loading"), "네트워크 오류");
    cycling->SetNetworkError(0);
    EXPECT_EQ(text("loading"), "파일읽기 오류");
    // Switching off puts the first wording back and sets isLoading again, so an earlier error does
    // not linger into the next use.
    obj("loading")->setActive(false);
    EXPECT_EQ(text("loading"), "Loading");
    EXPECT_TRUE(cycling->isLoading);
}

TEST_F(Reactions, ATriggerAlreadyActiveAtEnableSendsItsMessageInTheFirstFrameOnce) {
    load(
        R"({"id": "ctl", "components": [{"type": "ActiveObjectCtrl", "objTrigger": "door", "objActive": "cat", "msgSend": "WakeUp"}]},
            {"id": "door"}, {"id": "cat", "components": [{"type": "ReactionProbe"}]})");
    auto* probe = obj("cat")->get<ReactionProbe>();
    rt.frame(1.0 / 60);
    EXPECT_EQ(probe->woken, 1);
    // The door stays active all this time; the message goes out once and is not repeated while the
    // trigger holds.
    for (int f = 0; f < 10; ++f) rt.frame(1.0 / 60);
    EXPECT_EQ(probe->woken, 1);
    // Arms the trigger again while the door is still active, so the door is closed before the next
    // frame runs. That frame then shows the wait, and opening the door sends the second message.
    obj("ctl")->get<ActiveObjectCtrl>()->SetInit();
    obj("door")->setActive(false);
    rt.frame(1.0 / 60);
    EXPECT_EQ(probe->woken, 1) << "armed again, it waits for the door";
    obj("door")->setActive(true);
    rt.frame(1.0 / 60);
    EXPECT_EQ(probe->woken, 2);
}

TEST_F(Reactions, AShaderSwapGivesEachObjectItsOwnMaterialWithTheNewShader) {
    load(
        R"({"id": "swap", "components": [{"type": "ChangeShader", "objs": ["a"], "shaderChange": "Custom/Grayscale"}]},
            {"id": "a", "components": [{"type": "SpriteRenderer", "materialName": "Shared"}]},
            {"id": "b", "components": [{"type": "SpriteRenderer", "materialName": "Shared"}]})");
    auto* swap = obj("swap")->get<ChangeShader>();
    // The flag is a request: the next frame carries out the swap and clears it.
    swap->isChange = true;
    rt.frame(1.0 / 60);
    EXPECT_FALSE(swap->isChange);
    EXPECT_EQ(obj("a")->get<engine::SpriteRenderer>()->sharedMaterial()->shader, "Custom/Grayscale");
    // Both objects name the same material, so b keeping the default shader shows that a was given
    // a separate one.
    EXPECT_EQ(obj("b")->get<engine::SpriteRenderer>()->sharedMaterial()->shader,
              engine::SpriteRenderer::kShader);
}

TEST_F(Reactions, EffectObjectsRemoveThemselvesAtTheEndOfTheirAnimation) {
    load(R"({"id": "spring", "components": [{"type": "figure_spring"}]})");
    // As the effect's animation calls them: by name.
    EXPECT_EQ(engine::sendMessage(*obj("spring"), "FadeOuts"), 1);
    // The fade message alone does not remove the object, even after a frame has run.
    rt.frame(1.0 / 60);
    ASSERT_NE(obj("spring"), nullptr);
    EXPECT_EQ(engine::sendMessage(*obj("spring"), "EndEffect"), 1);
    // The removal is checked after a frame, not straight after the message.
    rt.frame(1.0 / 60);
    EXPECT_EQ(obj("spring"), nullptr);
}

}  // namespace
