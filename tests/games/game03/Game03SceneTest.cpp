// Game 3 as it ships: the app's scene places the "Game_03" pack's root; its lists, voices and clips are
// all there, and a bubble flying through the real touch zone is a hit. The monster speaks each of the
// three languages, a miss included.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/app/Application.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/UiText.hpp"
#include "games/game03/BubbleMoving.hpp"
#include "games/game03/Game03_MainCtrl.hpp"
#include "games/game03/Game03_MonsterSet.hpp"
#include "games/game03/Game03_QuestionCtrl.hpp"
#include "shell/MainTouchControl.hpp"
#include "shell/PlayerPrefsDataControl.hpp"
#include "support/ContentScene.hpp"

namespace {

struct Language {
    const char* device;
    const char* lines;  // how the monster's clip names end
};

class Game03Scene : public ContentScene, public ::testing::WithParamInterface<Language> {};

TEST_P(Game03Scene, ThePackScenePlaysWithEveryClipAndAHitInTheZone) {
    seed(11);
    const std::string lines = GetParam().lines;
    ASSERT_NO_FATAL_FAILURE(open("Game_03", GetParam().device));
    run(0.1);
    auto* ctrl = rt.findComponent<Game03_MainCtrl>();
    ASSERT_NE(ctrl, nullptr) << "the pack's root is placed";
    EXPECT_EQ(ctrl->SceneProblem(), "");
    for (int step = 1; step <= 3; ++step) EXPECT_GE(ctrl->QuestionCtrl->StepList(step)->size(), 10u);

    ctrl->SelectElement("StepBtn_3");
    ctrl->SelectElement("LevelBtn_2");
    ctrl->Btn_Click("StartBtn");
    run(3.3);
    ASSERT_FALSE(ctrl->CurrentQuestion.empty());
    BubbleMoving* right = nullptr;
    for (int i = 0; i < 60 * 10 && !right; ++i) {
        for (const auto& ref : ctrl->BubbleBend)
            if (auto* b = ref->get<BubbleMoving>();
                ref->activeSelf() && b->IsCheckBoxIn && b->GetText->text == ctrl->CurrentQuestion)
                right = b;
        if (!right) rt.frame(1.0 / 60);
    }
    ASSERT_NE(right, nullptr) << "the right bubble flies through the zone";
    right->BubbleClick();
    run(0.6);
    EXPECT_EQ(ctrl->CurrentScore, 10);
    EXPECT_EQ(ctrl->CurrentCorrect, 1);
    // A miss: a wrong bubble in the zone.
    BubbleMoving* wrong = nullptr;
    for (int i = 0; i < 60 * 10 && !wrong; ++i) {
        for (const auto& ref : ctrl->BubbleBend)
            if (auto* b = ref->get<BubbleMoving>(); ref->activeSelf() && b->IsCheckBoxIn && !ctrl->IsTouch &&
                                                    !b->GetText->text.empty() && b->GetText->text != ctrl->CurrentQuestion)
                wrong = b;
        if (!wrong) rt.frame(1.0 / 60);
    }
    ASSERT_NE(wrong, nullptr);
    wrong->BubbleClick();
    run(0.1);
    EXPECT_EQ(ctrl->RemainHeart, 2);
    // The monster's lines in the device's language: its greeting, its look after a hit, and a kind word
    // after the miss.
    for (const char* line : {"_Appear", "_Hit01", "_Hp90", "_Smile01"}) {
        const std::string clip = "plays Mungchi" + std::string(line) + lines;
        EXPECT_TRUE(std::any_of(log->records().begin(), log->records().end(),
                                [&](const auto& r) { return r.text.ends_with(clip); }))
            << clip;
    }
    EXPECT_FALSE(log->contains("is not there....")) << "every clip the game asked for is in the pack";
    EXPECT_FALSE(log->contains("cannot be played"));
}

// The monster waits to rise below the play area; upright, where the scene fills the screen above and
// below the play area, it waits below the screen instead of showing under the selection panel.
TEST(Game03Screen, TheMonsterWaitsOutOfSightOnEveryShape) {
    for (auto [w, h] : {std::pair{1920, 1080}, std::pair{1024, 768}, std::pair{1080, 1920}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        PlayerPrefsDataControl::ResetStaticFields();
        MainTouchControl::ResetStaticFields();
        engine::Runtime rt;
        rt.setContentRoot(HANGUL_CONTENT_DIR);
        rt.app().screenWidth = w;
        rt.app().screenHeight = h;
        std::string error;
        ASSERT_TRUE(rt.loadSceneNow("Game_03", &error)) << error;
        for (int i = 0; i < 6; ++i) rt.frame(1.0 / 60);
        auto* ctrl = rt.findComponent<Game03_MainCtrl>();
        ASSERT_NE(ctrl, nullptr);
        ASSERT_NE(ctrl->MonsterCtrl.get(), nullptr);
        for (const auto* objs : {&ctrl->MonsterCtrl->Monster1Obj, &ctrl->MonsterCtrl->Monster2Obj}) {
            ASSERT_FALSE(objs->empty());
            engine::Object* monster = (*objs)[0].get();
            ASSERT_NE(monster, nullptr);
            const auto* rect = monster->get<engine::UiRect>();
            ASSERT_NE(rect, nullptr);
            engine::Vec2 c[4];
            rect->screenCorners(c);
            for (const engine::Vec2& v : c) EXPECT_LE(v.y, 0) << monster->name() << ": a corner of the waiting monster is on screen";
            if (w * 9 == h * 16) {
                EXPECT_EQ(engine::placeOf(*monster).y, -540) << "where a 16:9 screen has it";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Game03, Game03Scene,
                         ::testing::Values(Language{"Korean", ""}, Language{"English", "_en"}, Language{"Vietnamese", "_vi"}),
                         [](const auto& p) { return std::string(p.param.device); });

}  // namespace
