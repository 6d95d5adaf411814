// Game 3 as it ships: the app's scene places the "Game_03" pack's root; its lists, voices and clips are
// all there, and a bubble flying through the real touch zone is a hit.

#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/ui/UiText.hpp"
#include "games/game03/BubbleMoving.hpp"
#include "games/game03/Game03_MainCtrl.hpp"
#include "games/game03/Game03_QuestionCtrl.hpp"
#include "shell/MainTouchControl.hpp"
#include "shell/PlayerPrefsDataControl.hpp"

namespace {

// Loads the shipped scene by name into a fresh runtime and plays one question through its
// controller, at fixed steps and with a seeded random source. The controller is first asked
// whether its scene is usable; the choices and the start button follow, then a bubble that carries
// the asked text inside the zone is clicked. The log sink is added before the load, so the two
// checks at the end cover loading as well as play.
TEST(Game03Scene, ThePackScenePlaysWithEveryClipAndAHitInTheZone) {
    PlayerPrefsDataControl::ResetStaticFields();
    MainTouchControl::ResetStaticFields();
    auto log = std::make_shared<engine::MemoryLogSink>();
    engine::Log::instance().addSink(log);
    engine::Random::shared().seed(11);
    engine::Runtime rt;
    rt.setContentRoot(HANGUL_CONTENT_DIR);
    std::string error;
    ASSERT_TRUE(rt.loadSceneNow("Game_03", &error)) << error;
    auto frames = [&](double seconds) {
        // Adding 0.5 rounds to the nearest whole frame: 3.3 s gives 198 frames, even if the
        // product lands just below 198.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) rt.frame(1.0 / 60);
    };
    frames(0.1);
    auto* ctrl = rt.findComponent<Game03_MainCtrl>();
    ASSERT_NE(ctrl, nullptr) << "the pack's root is placed";
    EXPECT_EQ(ctrl->SceneProblem(), "");
    for (int step = 1; step <= 3; ++step) EXPECT_GE(ctrl->QuestionCtrl->StepList(step)->size(), 10u);

    ctrl->SelectElement("StepBtn_3");
    ctrl->SelectElement("LevelBtn_2");
    ctrl->Btn_Click("StartBtn");
    frames(3.3);
    ASSERT_FALSE(ctrl->CurrentQuestion.empty());
    BubbleMoving* right = nullptr;
    // Looks before each step, for at most 600 frames, and stops stepping once a bubble is found,
    // so the click happens while it is still in the zone.
    for (int i = 0; i < 60 * 10 && !right; ++i) {
        for (const auto& ref : ctrl->BubbleBend)
            if (auto* b = ref->get<BubbleMoving>();
                ref->activeSelf() && b->IsCheckBoxIn && b->GetText->text == ctrl->CurrentQuestion)
                right = b;
        if (!right) rt.frame(1.0 / 60);
    }
    ASSERT_NE(right, nullptr) << "the right bubble flies through the zone";
    right->BubbleClick();
    frames(0.6);
    EXPECT_EQ(ctrl->CurrentScore, 10);
    EXPECT_EQ(ctrl->CurrentCorrect, 1);
    EXPECT_FALSE(log->contains("is not there....")) << "every clip the game asked for is in the pack";
    EXPECT_FALSE(log->contains("cannot be played"));
    engine::Log::instance().removeSink(log);
}

}  // namespace
