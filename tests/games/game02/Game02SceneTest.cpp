// Game 2 as it ships (content/scenes/Game_02.json), played through its buttons: whole games at every
// level and mode (all right and fast, three wrong taps, balls left to reach the limit line), the
// points by answer time and the combo bonus, the monster's dusting, Zodo's aim, pause and leave, the
// replay, the result's sounds by score, the stars, and a scene whose table cannot be played.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/app/Application.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/SceneRegistry.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/UiText.hpp"
#include "games/game02/Game2ButtonCtrl.hpp"
#include "games/game02/GameCtrl_02.hpp"
#include "games/game02/LevelCtrl.hpp"
#include "games/game02/LimitCheck.hpp"
#include "games/game02/ZodoActionCtrl.hpp"
#include "shell/CSVParser.hpp"
#include "support/ContentScene.hpp"

using engine::Object;

namespace {

class Game02 : public ContentScene {
protected:
    void SetUp() override { seed(7); }

    void load(const std::string& scene = "Game_02") {
        ASSERT_NO_FATAL_FAILURE(open(scene));
        ctrl = rt.findComponent<GameCtrl_02>();
        ASSERT_NE(ctrl, nullptr);
        frame();
    }
    // The shipped scene with some fields of the controller changed.
    void loadChanged(const nlohmann::json& fields) {
        std::ifstream in(std::string(HANGUL_CONTENT_DIR) + "/scenes/Game_02.json");
        nlohmann::json doc = nlohmann::json::parse(in);
        for (auto& o : doc["objects"])
            for (auto& c : o.value("components", nlohmann::json::array()))
                if (c["type"] == "GameCtrl_02") {
                    auto& comp = o["components"];
                    for (auto& cc : comp)
                        if (cc["type"] == "GameCtrl_02") cc.update(fields);
                }
        rt.scenes().registerText("Game_02_changed", doc.dump());
        load("Game_02_changed");
    }
    void afterFrame() override {
        if (watch) watch();
    }
    // Runs until the condition holds; fails the test (instead of hanging) after `limit` seconds.
    void runUntil(const std::function<bool()>& done, double limit = 60) {
        for (long i = std::lround(limit / kFrame); i > 0; --i) {
            if (done()) return;
            frame();
        }
        FAIL() << "still waiting after " << limit << " s";
    }
    Object& ball(int i) const { return *ctrl->Fire[i]; }

    // Level and mode count from 0 and are part of the button names. The level is tapped before the
    // mode.
    void choose(int level, int mode) {
        run(0.2);
        tap("Canvas/SelectLevel/Level_" + std::to_string(level));
        tap("Canvas/SelectLevel/Mode_" + std::to_string(mode));
    }
    // Until the balls of the next question can be tapped.
    void waitForQuestion() { runUntil([&] { return ctrl->isQuestion && !ctrl->Notclear; }); }
    // Both halves are needed: the plane may already be showing while ScoreEvent is still running,
    // and the final text and sounds are only settled once that sequence is over.
    bool ended() const { return ctrl->ResultPlane->activeInHierarchy() && !ctrl->isSequenceRunning("ScoreEvent"); }
    // Gives ball 1 if the answer is ball 0, else ball 0. Both exist at each level, since the
    // smallest question has two balls.
    int wrongBall() const { return ctrl->correctNum == 0 ? 1 : 0; }

    // The lines containing any of `texts`, in order.
    std::vector<std::string> played(const std::vector<std::string>& texts) const {
        std::vector<std::string> out;
        for (auto& r : log->records())
            for (auto& t : texts)
                if (r.text == "SceneCtrl::LoadObject:: " + t + " is there.... storageObject.soundClip[" +
                                  r.text.substr(r.text.find('[') + 1, r.text.find(']') - r.text.find('[') - 1) +
                                  "].name=" + t)
                    out.push_back(t);
        return out;
    }
    static size_t triggers(const engine::Animator& a, const std::string& name) {
        size_t n = 0;
        for (auto& r : a.history()) n += r.request == engine::Animator::Request::SetTrigger && r.name == name;
        return n;
    }
    engine::Animator& zodo() const { return *at("Canvas/Zodo").get<engine::Animator>(); }
    engine::Animator& monster() const { return *at("Canvas/Monster").get<engine::Animator>(); }

    GameCtrl_02* ctrl = nullptr;
    std::function<void()> watch;
};

// ---------------------------------------------------------------- whole games

struct LevelMode {
    int level, mode;
};
// Turns {2, 1} into "Level2Mode1". GoogleTest accepts only letters, digits and underscores here,
// and the names must differ within the suite.
std::string name(const ::testing::TestParamInfo<LevelMode>& p) {
    return "Level" + std::to_string(p.param.level) + "Mode" + std::to_string(p.param.mode);
}
const auto kEveryLevelAndMode = ::testing::Values(LevelMode{0, 0}, LevelMode{0, 1}, LevelMode{0, 2}, LevelMode{1, 0},
                                                  LevelMode{1, 1}, LevelMode{1, 2}, LevelMode{2, 0}, LevelMode{2, 1},
                                                  LevelMode{2, 2});
// Balls in a question, indexed by level: level 0 has 2, level 2 has 5.
const int kBalls[] = {2, 3, 5};

class WholeGame : public Game02, public ::testing::WithParamInterface<LevelMode> {};

TEST_P(WholeGame, EveryAnswerRightAndFastWins) {
    load();
    const auto [level, mode] = GetParam();
    std::vector<int> dustedAt;
    size_t dustings = 0;
    int dustingFrames = 0;
    watch = [&] {
        if (triggers(monster(), "Dusting") > dustings) dustedAt.push_back(ctrl->CurrentNum), ++dustings;
        dustingFrames += monster().IsInState("Dusting");
    };
    choose(level, mode);
    for (int q = 0; q < 10; ++q) {
        waitForQuestion();
        EXPECT_EQ(ctrl->QuestionNum, kBalls[level]);
        EXPECT_EQ(ctrl->ModeNum, mode);
        // The word shown and the word on the answer ball are the word whose voice was played.
        EXPECT_EQ(ctrl->TMPBend[ctrl->correctNum]->text, ctrl->sizeUp + ctrl->CurrentAnswer + "</size>");
        const int voice = ctrl->CorrectIndex + 12 * mode;
        EXPECT_EQ(at("QuestionSound").get<engine::AudioSource>()->clip->name,
                  "game02_word_" + std::to_string(mode) + "_" + (ctrl->CorrectIndex < 10 ? "0" : "") +
                      std::to_string(ctrl->CorrectIndex))
            << voice;
        tap(ball(ctrl->correctNum));
        if (q == 2) {
            run(0.9);
            EXPECT_EQ(ctrl->TMPComboBend[ctrl->correctNum]->text, "3Combo!");
        }
    }
    EXPECT_FALSE(logged("is not there"));
    run(1.5);
    log->clear();
    runUntil([&] { return ended(); });
    // Ten fast answers: 10 points each and 2 for each answer of the run, 2 + 4 + ... + 20.
    EXPECT_EQ(ctrl->CurScore, 10 * 10 + 110);
    EXPECT_EQ(ctrl->ResultText->text, "210");
    EXPECT_EQ(ctrl->TotalCorrectNum, 10);
    EXPECT_EQ(ctrl->InCorrectNum, 0);
    EXPECT_EQ(triggers(zodo(), "Win"), 1u);
    EXPECT_EQ(triggers(monster(), "Lose"), 1u);
    EXPECT_EQ(triggers(zodo(), "Lose"), 0u);
    // The monster shakes itself off after the breath of questions 1, 3 and 7 only.
    EXPECT_EQ(dustedAt, (std::vector<int>{0, 2, 6}));
    // Each dust-off is seen for its 0.7 s, not a frame.
    EXPECT_NEAR(dustingFrames * kFrame, 3 * 0.7, 0.1);
    for (auto& segment : ctrl->TopScoreObject) EXPECT_TRUE(segment->object().activeInHierarchy());
    EXPECT_EQ(played({"event_appear_003", "B-51"}), (std::vector<std::string>{"event_appear_003", "B-51"}));
    EXPECT_FALSE(logged("is not there"));
    EXPECT_TRUE(ctrl->ResultButton[3]->get<engine::Button>()->interactable);
    EXPECT_FALSE(ctrl->ButtonCtrl->isTouchButton);
}

TEST_P(WholeGame, ThreeWrongTapsEndEarlyAndZodoLoses) {
    load();
    const auto [level, mode] = GetParam();
    choose(level, mode);
    for (int q = 0; q < 3; ++q) {
        waitForQuestion();
        tap(ball(wrongBall()));
        EXPECT_TRUE(logged("Oh no....."));
    }
    runUntil([&] { return ended(); });
    EXPECT_EQ(ctrl->CurrentNum, 3);
    EXPECT_EQ(ctrl->InCorrectNum, 3);
    EXPECT_EQ(countLogged("QuestionSetting On"), 3);
    EXPECT_EQ(triggers(zodo(), "Lose"), 1u);
    EXPECT_EQ(triggers(monster(), "Win"), 1u);
    EXPECT_EQ(triggers(zodo(), "Win"), 0u);
    for (auto& mark : ctrl->BottomScoreObject) EXPECT_TRUE(mark->object().activeInHierarchy());
    // Nothing scored: the result stays at "00" and goes straight to the end.
    EXPECT_EQ(ctrl->ResultText->text, "00");
    EXPECT_EQ(played({"event_sillysound", "B-68"}), (std::vector<std::string>{"event_sillysound", "B-68"}));
    EXPECT_FALSE(logged("is not there"));
}

TEST_P(WholeGame, BallsReachingTheLimitLineAreMisses) {
    load();
    const auto [level, mode] = GetParam();
    choose(level, mode);
    for (int q = 0; q < 3; ++q) {
        waitForQuestion();
        // Taken in game time in the first frame in which the balls can be tapped, so the measured
        // span is exact to about a frame.
        const double opened = rt.time().time;
        runUntil([&] { return !ctrl->isQuestion; }, 5);
        // The line lies past the slowest band of points, before the balls reach Zodo.
        const double reached = rt.time().time - opened;
        EXPECT_GT(reached, 2.3);
        EXPECT_LT(reached, 3.0);
        EXPECT_TRUE(ctrl->LimitCtrl->isChecking);
        EXPECT_TRUE(ctrl->LimitCtrl->isDangerChecking);
    }
    runUntil([&] { return ended(); });
    EXPECT_EQ(ctrl->InCorrectNum, 3);
    EXPECT_EQ(ctrl->CurrentNum, 3);
    EXPECT_EQ(triggers(zodo(), "Lose"), 1u);
    // The warning sounds once a question.
    EXPECT_EQ(played({"Danger"}).size(), 3u);
    EXPECT_FALSE(logged("is not there"));
}

INSTANTIATE_TEST_SUITE_P(Game02, WholeGame, kEveryLevelAndMode, name);

// The line's colliders follow the drawn line on every screen shape, so the balls reach it after the
// same time on a tablet, a long phone and a window taller than wide.
TEST_F(Game02, TheLimitLineHoldsOnEveryScreenShape) {
    struct Shape {
        int w, h;
    } shapes[] = {{1024, 768}, {1280, 800}, {2340, 1080}, {1080, 1920}};
    // One runtime serves all four shapes and SetUp runs only once, so the static touch state is
    // reset by hand. The size is set before load so that the scene is laid out for it from the
    // start.
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(std::to_string(shape.w) + "x" + std::to_string(shape.h));
        MainTouchControl::ResetStaticFields();
        rt.app().screenWidth = shape.w;
        rt.app().screenHeight = shape.h;
        load();
        choose(2, 1);
        waitForQuestion();
        const double opened = rt.time().time;
        runUntil([&] { return ctrl->LimitCtrl->isChecking; }, 5);
        const double reached = rt.time().time - opened;
        EXPECT_GT(reached, 2.3);
        EXPECT_LT(reached, 3.0);
        EXPECT_TRUE(ctrl->LimitCtrl->isDangerChecking);
    }
}

// ---------------------------------------------------------------- points

TEST_F(Game02, PointsFollowTheAnswerTime) {
    // The cases sit on both sides of each edge, and an edge belongs to the slower band: below 0.7
    // s gives 10, from 0.7 gives 7, from 1.5 gives 5, and from 3.0 nothing.
    struct Case {
        float seconds;
        int points;  // 0: no points and no burst
    } cases[] = {{0.69f, 10}, {0.7f, 7}, {1.49f, 7}, {1.5f, 5}, {2.99f, 5}, {3.0f, 0}, {4.0f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        load();
        choose(0, 0);
        waitForQuestion();
        // The line would end the question first; the clock is what is judged.
        ctrl->QuestionTime = c.seconds;
        // The judging method is called directly because a tap takes two frames: 0.69 s would
        // become more than 0.7 and fall into the next band.
        ctrl->CorrectUmpire(ctrl->correctNum);
        // A first right answer adds a combo bonus of 2, so 7 points make 9. Without points there
        // is no bonus either, though the answer still counts as right below.
        EXPECT_EQ(ctrl->CurScore, c.points ? c.points + 2 : 0);
        EXPECT_EQ(ctrl->TotalCorrectNum, 1);
        EXPECT_EQ(ctrl->isSequenceRunning("PungEventStart"), c.points != 0);
        run(0.8);
        EXPECT_EQ(ctrl->TMPFireScoreBend[ctrl->correctNum]->text,
                  c.points ? ctrl->sizeUp + "+" + std::to_string(c.points) + "</size>" : "");
    }
}

TEST_F(Game02, ACombosBonusGrowsWithTheRunAndAMissEndsIt) {
    load();
    choose(1, 1);
    // Running totals for fast answers: 10 points plus 2, 4 and 6 for the run, giving 12, then 26,
    // then 42.
    const int expected[] = {12, 12 + 14, 26 + 16};
    for (int q = 0; q < 3; ++q) {
        waitForQuestion();
        tap(ball(ctrl->correctNum));
        EXPECT_EQ(ctrl->Combo, q + 1);
        EXPECT_EQ(ctrl->CurScore, expected[q]);
    }
    waitForQuestion();
    tap(ball(wrongBall()));
    // The miss resets the run but takes no points away. The next right answer starts again at a
    // bonus of 2, hence 42 + 12, and CurrentNum counts the miss along with the four right answers.
    run(0.5);
    EXPECT_EQ(ctrl->Combo, 0);
    EXPECT_EQ(ctrl->CurScore, 42);
    waitForQuestion();
    tap(ball(ctrl->correctNum));
    EXPECT_EQ(ctrl->CurScore, 42 + 12);
    EXPECT_EQ(ctrl->CurrentNum, 5);
}

TEST_F(Game02, AQuestionIsJudgedOnce) {
    load();
    choose(2, 0);
    waitForQuestion();
    // Two taps in the same frame, then the ball stopped on the line: one answer, no miss.
    ctrl->CorrectUmpire(ctrl->correctNum);
    ctrl->CorrectUmpire(wrongBall());
    ctrl->limitActive();
    // Half a second gives a late effect of the two ignored calls time to show before the counters
    // are read.
    run(0.5);
    EXPECT_EQ(ctrl->CurrentNum, 1);
    EXPECT_EQ(ctrl->InCorrectNum, 0);
    EXPECT_EQ(ctrl->TotalCorrectNum, 1);
    EXPECT_FALSE(ctrl->isSequenceRunning("FastFire"));
}

// After a right tap every other ball bursts where it stands and is put away: on the first right answer
// of a game, after a miss, and in a row.
TEST_F(Game02, AfterARightTapTheOtherBallsBurst) {
    load();
    choose(2, 0);
    for (const char* when : {"first answer", "in a row", "after a miss"}) {
        SCOPED_TRACE(when);
        if (std::string(when) == "after a miss") {
            waitForQuestion();
            tap(ball(wrongBall()));
        }
        waitForQuestion();
        const int answer = ctrl->correctNum;
        tap(ball(answer));
        run(0.5);
        for (int i = 0; i < ctrl->QuestionNum; ++i) {
            if (i == answer) continue;
            SCOPED_TRACE(i);
            EXPECT_TRUE(ball(i).get<engine::Animator>()->IsInState("Pung"));
            EXPECT_LT(ball(i).get<engine::UiImage>()->color.a, 0.9f) << "fading";
        }
        run(0.8);
        for (int i = 0; i < ctrl->QuestionNum; ++i) {
            if (i == answer) continue;
            EXPECT_FALSE(ball(i).activeSelf()) << i;
        }
    }
}

TEST_F(Game02, ZodoAimsAtTheAnswerBallsPlace) {
    struct Case {
        int balls, answer;
        float blend;
        const char* jet;
    } cases[] = {{2, 0, 3, "Up"},     {2, 1, 5, "Down"},   {3, 0, 3, "Up"},     {3, 1, 4, "Middle"},
                 {3, 2, 5, "Down"},   {5, 0, 3, "Up"},     {5, 1, 3, "Up"},     {5, 2, 4, "Middle"},
                 {5, 3, 5, "Down"},   {5, 4, 5, "Down"}};
    load();
    // Zodo walks in before any question; hidden, his animator would hear nothing.
    at("Canvas/Zodo").setActive(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.balls) + " balls, answer " + std::to_string(c.answer));
        ctrl->QuestionNum = c.balls;
        ctrl->correctNum = c.answer;
        Object& water = at("Canvas/WaterEffect");
        const size_t before = triggers(*water.get<engine::Animator>(), c.jet);
        ctrl->startSequence("PungEventStart", ctrl->PungEventStart(10));
        run(0.05 * c.balls + 0.55);
        EXPECT_EQ(zodo().GetFloat("Blend"), c.blend);
        EXPECT_EQ(triggers(*water.get<engine::Animator>(), c.jet), before + 1);
        run(1.5);
    }
}

// ---------------------------------------------------------------- pause and leave

TEST_F(Game02, PausedTheBallsStopAndTheLimitIsNotReported) {
    load();
    choose(0, 2);
    waitForQuestion();
    tap("Canvas/PauseButton");
    EXPECT_EQ(rt.time().timeScale, 0);
    const engine::Vec3 where = ball(0).get<engine::UiRect>()->anchoredPosition;
    EXPECT_FALSE(ball(0).get<engine::Button>()->interactable);
    // Ten seconds is more than three times what a ball needs to reach the line, so a ball or a
    // limit check that ignored the pause would show up here.
    run(10);
    EXPECT_EQ(ball(0).get<engine::UiRect>()->anchoredPosition.x, where.x);
    EXPECT_EQ(ctrl->InCorrectNum, 0);
    EXPECT_FALSE(ctrl->LimitCtrl->isChecking);
    tap("Canvas/PlayButton");
    EXPECT_EQ(rt.time().timeScale, 1);
    EXPECT_TRUE(ball(0).get<engine::Button>()->interactable);
    tap(ball(ctrl->correctNum));
    EXPECT_EQ(ctrl->TotalCorrectNum, 1);
}

TEST_F(Game02, ResumingBetweenQuestionsLeavesTheBallsUntappable) {
    load();
    choose(0, 0);
    waitForQuestion();
    tap(ball(ctrl->correctNum));
    run(1.5);  // the next question is being set up
    // Makes sure the pause really falls between two questions. Resuming must go by this flag and
    // not simply switch the balls back on, or a child could tap one before the question is open.
    ASSERT_FALSE(ctrl->ButtonCtrl->isFireTouch);
    tap("Canvas/PauseButton");
    tap("Canvas/PlayButton");
    for (auto& b : ctrl->Fire) EXPECT_FALSE(b->get<engine::Button>()->interactable);
}

TEST_F(Game02, TheLeaveQuestionKeepsAPauseAndLeavingSilencesEverySound) {
    load();
    choose(0, 0);
    // Short enough to still be inside the countdown, where a tap on Home must open nothing.
    run(1.2);
    // Before the countdown has ended the buttons only log.
    tap("Canvas/HomeButton");
    EXPECT_TRUE(logged("TraceButtonControl :: OnHome - TouchButton Disable!!!"));
    EXPECT_FALSE(at("Canvas/PausePlane").activeSelf());
    waitForQuestion();
    tap("Canvas/PauseButton");
    tap("Canvas/HomeButton");
    EXPECT_TRUE(at("Canvas/PausePlane/PauseHome").activeSelf());
    EXPECT_FALSE(ctrl->TextList[0]->activeSelf());
    tap("Canvas/PausePlane/NoButton");
    // Still paused by the pause button.
    EXPECT_EQ(rt.time().timeScale, 0);
    EXPECT_TRUE(ctrl->TextList[0]->activeSelf());
    tap("Canvas/BackButton");
    EXPECT_TRUE(at("Canvas/PausePlane/PauseBack").activeSelf());
    // Leaving has to lift the pause and silence the sources at once. The volumes are read before
    // the wait below, because ctrl belongs to the game scene, which is gone once Main is loaded.
    tap("Canvas/PausePlane/YesButton");
    EXPECT_EQ(rt.time().timeScale, 1);
    for (auto& source : ctrl->ButtonCtrl->SoundBend) EXPECT_EQ(source->get<engine::AudioSource>()->volume, 0);
    runUntil([&] { return rt.sceneName() == "Main"; }, 5);
    // A static field, so it survives the change of scene and can still be read in Main.
    EXPECT_EQ(PlayerPrefsDataControl::mainMenuType, PlayerPrefsDataControl::MAIN_MENU_TYPE::Game);
}

// ---------------------------------------------------------------- the end

TEST_F(Game02, AReplaySkipsTheEntranceAndKeepsTheMode) {
    load();
    choose(0, 2);
    for (int q = 0; q < 3; ++q) {
        waitForQuestion();
        tap(ball(wrongBall()));
    }
    runUntil([&] { return ended(); });
    ASSERT_TRUE(ctrl->ResultEffect->activeSelf());
    tap("Canvas/ResultPlane/ResultLevel_2");
    log->clear();
    tap("Canvas/ResultPlane/ReplayButton");
    waitForQuestion();
    // What the result showed went with it: its rays, its confetti, its stars.
    EXPECT_FALSE(ctrl->ResultEffect->activeInHierarchy());
    EXPECT_FALSE(ctrl->VictoryEffect->activeInHierarchy());
    EXPECT_TRUE(ctrl->StarParent->children().empty());
    EXPECT_FALSE(logged("C-49"));
    EXPECT_TRUE(logged("C-07"));
    EXPECT_EQ(ctrl->ModeNum, 2);
    EXPECT_EQ(ctrl->TotalStageNum, 2);
    EXPECT_EQ(ctrl->QuestionNum, 5);
    EXPECT_EQ(ctrl->InCorrectNum, 0);
    EXPECT_FALSE(ctrl->ResultPlane->activeSelf());
}

TEST_F(Game02, TheResultsSoundsFollowTheScore) {
    // The cases mark the edges: up to 50 the poor result, 51 to 120 the middle one, from 121 the
    // best. The two upper ones share the first sound and differ in the second.
    struct Case {
        int score;
        const char* first;
        const char* second;
    } cases[] = {{0, "event_sillysound", "B-68"},   {50, "event_sillysound", "B-68"}, {51, "event_appear_003", "B-53"},
                 {120, "event_appear_003", "B-53"}, {121, "event_appear_003", "B-51"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        load();
        // Loading comes first and the clear after it, so only sounds of the sequence started next
        // are compared.
        log->clear();
        ctrl->startSequence("ScoreEvent", ctrl->ScoreEvent(c.score));
        runUntil([&] { return !ctrl->isSequenceRunning("ScoreEvent"); }, 30);
        EXPECT_EQ(ctrl->ResultText->text, c.score ? std::to_string(c.score) : "00");
        EXPECT_EQ(played({"event_sillysound", "event_appear_003", "B-68", "B-53", "B-51"}),
                  (std::vector<std::string>{c.first, c.second}));
    }
}

TEST_F(Game02, TheResultStarsSetOffInTwoBursts) {
    load();
    std::vector<double> setOff;
    Object* stars = nullptr;
    // Stars are noted in index order, and the loop stops at the first one still inactive. Several
    // set off in the same frame get the same time, so a gap of 0 is possible. The parent object is
    // searched for until it exists.
    watch = [&] {
        if (!stars) stars = rt.find("Stars");
        if (!stars) return;
        for (size_t i = setOff.size(); i < 8; ++i) {
            if (!stars->findChild("Star_" + std::to_string(i))->activeSelf()) break;
            setOff.push_back(rt.time().time);
        }
    };
    ctrl->startSequence("ScoreEvent", ctrl->ScoreEvent(0));
    run(3);
    ASSERT_EQ(setOff.size(), 8u);
    for (size_t i = 1; i < 8; ++i) {
        SCOPED_TRACE(i);
        const double gap = setOff[i] - setOff[i - 1];
        // Stars 0 to 5 form the first burst and 6 and 7 the second, so only the step from 5 to 6
        // is a full second. Two frames of tolerance allow for times being read once a frame.
        if (i == 6)
            EXPECT_NEAR(gap, 1.0, 2 * kFrame);
        else
            EXPECT_LT(gap, 0.02 + 2 * kFrame);
    }
    // A tapped star stops where it is.
    Object& star = *stars->findChild("Star_0");
    const engine::Vec3 where = star.get<engine::UiRect>()->anchoredPosition;
    // The position was read before the tap, so the star may not move even during the tap's own two
    // frames.
    tap(star);
    run(1);
    EXPECT_EQ(star.get<engine::UiRect>()->anchoredPosition, where);
}

// ---------------------------------------------------------------- a table that cannot be played

TEST_F(Game02, ATableThatCannotBePlayedIsRefusedWhenTheSceneLoads) {
    // Each case spoils a single field, so the reason logged can only come from that one. Modes and
    // levels in the messages count from 0: "mode 1" is the second entry of ModeTotalNum.
    struct Case {
        nlohmann::json fields;
        const char* reason;
    } cases[] = {
        {{{"ModeTotalNum", {12, 4, 12}}}, "mode 1 has 4 words, a question needs 5 different ones"},
        {{{"ModeTotalNum", {12, 12, 40}}}, "mode 2 counts 40 words, the table has 30 rows"},
        {{{"ModeString", {"Word1", "Word9", "Word3"}}}, "mode 1 has no word in column Word9 of row 1"},
        {{{"EntireStageNum", 11}}, "level 2 has no row for question 9"},
        {{{"filename", "no_such_table"}}, "it has no rows"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // Cleared before loading, because the reason is logged while the scene loads.
        log->clear();
        loadChanged(c.fields);
        EXPECT_TRUE(logged(std::string("cannot be played: ") + c.reason));
        choose(2, 1);
        // Waits 15 s after the choice, so the absence of a question means the start was refused
        // and not just that it had not come yet.
        run(15);
        EXPECT_TRUE(logged("GameCtrl_02 :: the game cannot start"));
        EXPECT_FALSE(logged("QuestionSetting On"));
    }
}

TEST_F(Game02, TheShippedTableCanBePlayedAndEveryWordCanBeAsked) {
    load();
    EXPECT_EQ(ctrl->CheckTable(), "");
    // Fifty balls of a five-ball game: each question's words are distinct words of the mode, and the
    // draws reach the mode's last word too, which has its voice like every other.
    std::set<std::string> seen;
    choose(2, 0);
    for (int q = 0; q < 10; ++q) {
        waitForQuestion();
        std::set<std::string> question;
        for (int i = 0; i < ctrl->QuestionNum; ++i) question.insert(ctrl->TMPBend[i]->text);
        EXPECT_EQ(question.size(), 5u);
        seen.insert(question.begin(), question.end());
        tap(ball(ctrl->correctNum));
    }
    const std::string last = CSVParser::CellText(ctrl->data[ctrl->ModeTotalNum[0] - 1].at(ctrl->ModeString[0]));
    EXPECT_EQ(seen.count(ctrl->sizeUp + last + "</size>"), 1u);
    EXPECT_LE(seen.size(), 12u);
}

// How a word sounds, near enough to tell which words a child cannot tell apart by ear: ㅐ and ㅔ (and
// their kin) have merged, and a final consonant is heard as one of seven.
std::u32string Sound(const std::string& word) {
    std::u32string out;
    for (size_t i = 0; i < word.size();) {
        const auto b = static_cast<unsigned char>(word[i]);
        const int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        char32_t c = n == 1 ? b : b & (0x7F >> n);
        for (int k = 1; k < n; ++k) c = (c << 6) | (static_cast<unsigned char>(word[i + k]) & 0x3F);
        i += n;
        if (c < 0xAC00 || c > 0xD7A3) {
            out += c;
            continue;
        }
        const int s = static_cast<int>(c - 0xAC00), lead = s / (21 * 28);
        int vowel = s / 28 % 21, tail = s % 28;
        static const int kVowelHeard[21] = {0, 5, 2, 7, 4, 5, 6, 7, 8, 9, 11, 11, 12, 13, 14, 11, 16, 17, 18, 19, 20};
        // Finals are heard as ㄱ ㄴ ㄷ ㄹ ㅁ ㅂ ㅇ: ㄲ ㄳ ㄺ ㅋ as ㄱ; ㄵ ㄶ as ㄴ; ㅅ ㅆ ㅈ ㅊ ㅌ ㅎ as ㄷ;
        // ㄼ ㄽ ㄾ ㅀ as ㄹ; ㄻ as ㅁ; ㄿ ㅄ ㅍ as ㅂ.
        static const int kTailHeard[28] = {0, 1, 1, 1, 4, 4, 4, 7, 8, 1, 16, 8, 8, 8, 17, 8, 16, 17, 17, 7, 7, 21, 7, 7, 1, 7, 17, 7};
        vowel = kVowelHeard[vowel];
        tail = kTailHeard[tail];
        out += static_cast<char32_t>(0xAC00 + (lead * 21 + vowel) * 28 + tail);
    }
    return out;
}

// A listening game never asks a child to tell apart words that sound the same (개 and 게).
TEST_F(Game02, NoTwoWordsOfAModeSoundAlike) {
    EXPECT_EQ(Sound("게"), Sound("개"));
    EXPECT_EQ(Sound("낮"), Sound("낫"));
    EXPECT_NE(Sound("귀"), Sound("쥐"));
    load();
    for (size_t m = 0; m < ctrl->ModeString.size(); ++m) {
        std::map<std::u32string, std::string> heard;
        for (int w = 0; w < ctrl->ModeTotalNum[m]; ++w) {
            const std::string word = CSVParser::CellText(ctrl->data[w].at(ctrl->ModeString[m]));
            const auto [it, fresh] = heard.emplace(Sound(word), word);
            EXPECT_TRUE(fresh) << "mode " << m << ": " << word << " sounds like " << it->second;
        }
    }
}

}  // namespace
