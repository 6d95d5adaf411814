// Game 1 as it ships (content/scenes/Game_01.json), played through the pointer as a child plays it:
// whole games in normal and hard mode scored by the rules, time-outs and hunger, wrong drops, popped
// tiles and the bonus heart, the clock, the count-up and its voices, pause and leaving, the layout per
// language, and a stage kind with too few letters.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/Application.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/UiText.hpp"
#include "games/game01/GameManager.hpp"
#include "games/game01/SoundManager.hpp"
#include "games/game01/TouchObj_Drop.hpp"
#include "games/game01/objMove.hpp"
#include "support/ContentScene.hpp"

using engine::Object;
using engine::Vec2;

namespace {

// Plays the shipped scene with a simulated pointer and reads the results from the manager's
// fields, the texts and sprites on screen, and the log. A test calls load, then usually start,
// which ends with a question open and its tiles in place; from there it taps or drags tiles and
// calls untilOpen to reach the next question. The helpers find tiles afresh on each call, because
// which ones are in play and which holds the answer changes during a question.
class Game01 : public ContentScene {
protected:
    // May be called more than once in a test. Each call opens the scene anew and replaces both
    // pointers, so tiles kept from before it are no longer good. The log is cleared before the
    // opening, so counts cover this scene alone.
    void load(const std::string& language = "Korean", unsigned seed = 1) {
        ContentScene::seed(seed);
        log->clear();
        ASSERT_NO_FATAL_FAILURE(open("Game_01", language));
        game = rt.findComponent<GameManager>();
        drop = rt.findComponent<TouchObj_Drop>();
        ASSERT_TRUE(game && drop);
        frame();
    }
    // Level window -> countdown -> first question open.
    void start(int kind, bool hard) {
        // The mode goes first, because Level sets the countdown and the first question going.
        game->difficulty(hard ? 1 : 0);
        game->Level(kind);
        ASSERT_TRUE(untilOpen());
    }
    bool untilOpen(double limit = 20) {
        for (long i = std::lround(limit * 60); i > 0 && !game->GameStart; --i) frame();
        // Let every tile come in.
        run(0.6);
        // Checked again after the wait, since the question's clock has been running meanwhile and
        // could have closed it.
        return game->GameStart;
    }
    // Gives null for a slot outside the list as well as for an empty one, so callers can probe any
    // number.
    objMove* tile(int slot) const {
        const auto& tiles = game->TouchObj;
        Object* o = slot >= 0 && static_cast<size_t>(slot) < tiles.size() ? tiles[static_cast<size_t>(slot)].get() : nullptr;
        return o ? o->get<objMove>() : nullptr;
    }
    std::vector<objMove*> tilesInPlay() const {
        std::vector<objMove*> out;
        // Slots beyond the count of the current question are left alone, and popped tiles drop out
        // because they are inactive.
        for (int i = 0; i < game->hangul_Word_ArrCount; ++i)
            if (objMove* t = tile(i); t && t->object().activeInHierarchy()) out.push_back(t);
        return out;
    }
    // Popping the answer tile hands the answer to another one, so ask again after each pop.
    objMove* answerTile() const {
        for (objMove* t : tilesInPlay())
            if (t->Letter() == game->AnswerNum) return t;
        return nullptr;
    }
    // Null once the answer is the one tile left.
    objMove* wrongTile() const {
        for (objMove* t : tilesInPlay())
            if (t->Letter() != game->AnswerNum) return t;
        return nullptr;
    }
    Vec2 fish() const { return centre(drop->object()); }

    GameManager* game = nullptr;
    TouchObj_Drop* drop = nullptr;
};

// The points of one right answer, by the rules: the base, times the combo from three in a row given
// with 4 or more whole seconds left, plus the whole seconds left.
struct Scorer {
    int base, combo = 0, score = 0;
    void right(int secondsLeft) {
        // With base 50, the third fast answer in a row with 6 seconds left adds 3 * 50 + 6 = 156.
        // A slow one clears the run entirely, so the next fast answer counts as the first.
        combo = secondsLeft > 3 ? combo + 1 : 0;
        score += (combo < 3 ? base : combo * base) + secondsLeft;
    }
};

TEST_F(Game01, AWholeGameOfRightAnswersScoresByTheRulesInNormalAndHardMode) {
    for (bool hard : {false, true}) {
        SCOPED_TRACE(hard ? "hard" : "normal");
        load("Korean", hard ? 5 : 3);
        start(hard ? 2 : 0, hard);
        // Keeps its own score by the written rule, so the game's total is compared with a second
        // calculation and not with itself.
        Scorer expected{hard ? 70 : 50};
        std::vector<std::string> captions;
        for (int q = 1; q <= 10; ++q) {
            SCOPED_TRACE("question " + std::to_string(q));
            ASSERT_TRUE(game->GameStart);
            EXPECT_EQ(game->Question_Count, q);
            const auto tiles = tilesInPlay();
            ASSERT_EQ(tiles.size(), hard ? 5u : 3u);
            std::set<int> letters;
            for (auto* t : tiles) {
                letters.insert(t->Letter());
                EXPECT_EQ(sprite(t->object()), game->LetterSprite(t->Letter())->name);
            }
            EXPECT_EQ(letters.size(), tiles.size()) << "a letter shown twice";
            // Every fourth answer waits until 3 or fewer whole seconds are left, which ends the combo.
            if (q % 4 == 0) {
                ASSERT_TRUE(until([&] { return game->PlayTime < 3.5f; }, 10));
            }
            objMove* answer = answerTile();
            ASSERT_NE(answer, nullptr);
            drag(answer->object(), fish());
            ASSERT_FALSE(game->GameStart) << "the drop was not judged";
            // The drop has closed the question and stopped the clock, so the time read here is
            // still the time the answer was judged by.
            expected.right(static_cast<int>(game->PlayTime));
            frame();
            captions.push_back(drop->ComboText.get()->get<engine::UiText>()->text);
            // The caption shows from the second right answer in a row until the fish has eaten.
            const auto& combo = drop->ComboText.get()->get<engine::UiRect>()->anchoredPosition;
            // Waiting at questions 4 and 8 makes the combo run 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, which
            // is 2 or more at exactly these five. An x of 1000 or beyond means the caption is
            // parked out of view.
            EXPECT_EQ(combo.x < 1000, q == 2 || q == 3 || q == 6 || q == 7 || q == 10) << combo.x;
            if (q < 10) {
                ASSERT_TRUE(untilOpen());
            }
        }
        ASSERT_TRUE(until([&] { return game->isGameOver; }, 10));
        // The grapes begin at 2 and stop at 3 however many right answers follow. The count of 11
        // means ten questions were finished.
        EXPECT_EQ(game->Score, expected.score);
        EXPECT_EQ(game->Question_Count, 11);
        EXPECT_EQ(game->HeartCount, 3);
        EXPECT_EQ(captions[1], "2 Combo!");
        // Lets the result window count up to the full score before its text is read.
        run(8);
        EXPECT_EQ(text(game->Result_Score), std::to_string(game->Score));
        EXPECT_EQ(countLogged("SoundManager plays game01_right"), 10);
        EXPECT_EQ(countLogged("SoundManager plays game01_wrong"), 0);
    }
}

TEST_F(Game01, WrongDropsPopsAndTheBonusHeartInHungryMode) {
    load("Korean", 11);
    start(1, false);
    // Two wrong drops empty the grapes; the meter shows it at once.
    for (int k = 0; k < 2; ++k) {
        objMove* wrong = wrongTile();
        ASSERT_NE(wrong, nullptr);
        drag(wrong->object(), fish());
        // A game starts with 2 grapes, so the two wrong drops leave 1 and then 0.
        EXPECT_EQ(game->HeartCount, 1 - k);
        EXPECT_EQ(sprite(game->Heart_Grape.get()->object()), "game01_grape_" + std::to_string(1 - k));
        EXPECT_EQ(game->Combo, 0);
        ASSERT_TRUE(untilOpen());
    }
    EXPECT_TRUE(game->Hungry);
    EXPECT_EQ(game->HungryTime, 2);

    // Tapping the answer tile twice only bounces it; the third tap pops it and another tile takes the answer.
    objMove* answer = answerTile();
    ASSERT_NE(answer, nullptr);
    tap(answer->object());
    tap(answer->object());
    EXPECT_TRUE(answer->object().activeSelf());
    tap(answer->object());
    EXPECT_FALSE(answer->object().activeSelf());
    objMove* heir = answerTile();
    ASSERT_NE(heir, nullptr);
    EXPECT_NE(heir, answer);
    EXPECT_EQ(sprite(heir->object()), game->LetterSprite(game->AnswerNum)->name);
    // Pop down to one tile: the last one never pops.
    while (tilesInPlay().size() > 1) {
        // The front tile may be the answer itself. Its pop passes the answer on, so the tile left
        // at the end always holds it.
        objMove* t = tilesInPlay().front();
        for (int k = 0; k < 3; ++k) tap(t->object());
    }
    objMove* last = tilesInPlay().front();
    for (int k = 0; k < 3; ++k) tap(last->object());
    EXPECT_TRUE(last->object().activeSelf());
    EXPECT_EQ(last->Letter(), game->AnswerNum);
    drag(last->object(), fish());
    // One right answer brings the grapes from none back to 1, which ends the hunger.
    EXPECT_EQ(game->HeartCount, 1);

    // Wrong again to be hungry, until a question offers the heart; tapping it leaves only the answer.
    bool offered = false;
    while (!offered && game->Question_Count <= 10) {
        ASSERT_TRUE(untilOpen());
        // The heart is looked for while no grapes are left. With some left, this round is spent on
        // a wrong drop that empties them.
        if (game->HeartCount > 0) {
            drag(wrongTile()->object(), fish());
            continue;
        }
        offered = game->Heart.get()->activeSelf();
        // No heart this time, so another wrong drop closes the question while the grapes stay at
        // 0.
        if (!offered) drag(wrongTile()->object(), fish());
    }
    ASSERT_TRUE(offered) << "no question offered the heart";
    tap(*game->Heart.get());
    EXPECT_FALSE(game->Heart.get()->activeSelf());
    const auto tiles = tilesInPlay();
    ASSERT_EQ(tiles.size(), 1u);
    EXPECT_TRUE(tiles[0]->IsSkill);
    EXPECT_EQ(tiles[0]->Letter(), game->AnswerNum);
    EXPECT_EQ(tiles[0]->localPosition(), Vec2(0, 0));
    // The other tiles drift about while they wait. This one has to stay exactly at the centre.
    run(1);
    EXPECT_EQ(tiles[0]->localPosition(), Vec2(0, 0)) << "the heart's tile drifted";
    const int before = game->Score;
    drag(tiles[0]->object(), fish());
    EXPECT_GT(game->Score + 1, before);
    EXPECT_EQ(game->HeartCount, 1);
}

TEST_F(Game01, TheClockShowsWholeSecondsTicksOnceAndRunsOutBelowOneSecond) {
    load();
    start(0, false);
    EXPECT_EQ(text(game->Time_Text), "8");
    int ticks = 0;
    std::string lastShown;
    while (game->GameStart) {
        // Read before each frame, so the loop ends with the text of the last frame in which the
        // question was open. Decimals are dropped, so anything below one second shows as 0.
        lastShown = text(game->Time_Text);
        frame();
    }
    EXPECT_EQ(lastShown, "0");
    ticks = countLogged("TicToc plays game01_tictoc");
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(game->HeartCount, 1);
    EXPECT_EQ(game->Question_Count, 1) << "counted only when the time-over has run";
    // The grape is lost at once, but the question is counted when the time-over sequence has
    // finished, a little over half a second later.
    run(0.6);
    EXPECT_EQ(game->Question_Count, 2);
    // Until the next question opens the text keeps its value; the hand jumped an eighth a second.
    EXPECT_EQ(text(game->Time_Text), "0");
    ASSERT_TRUE(untilOpen());
    // The next question has just opened and has not ticked yet: the tick belongs to the late part
    // of a question and is armed again for each one.
    EXPECT_EQ(countLogged("TicToc plays game01_tictoc"), 1);
    run(5);
    EXPECT_EQ(countLogged("TicToc plays game01_tictoc"), 2);
    const float z = game->Second_hand.get()->transform().localEulerAngles().z;
    // The remainder is the distance to the nearest multiple of 45, so 135 gives 0 and 130 gives
    // -5. Smooth turning would be caught between two steps.
    EXPECT_NEAR(std::remainder(z, 45.0f), 0, 0.01f);
    EXPECT_GT(z, 0);
}

TEST_F(Game01, ReleasedTilesStayInsideThePlayAreaAndGoBackFromOutsideAndADragIsCancelledNearTheEnd) {
    load();
    start(0, false);
    objMove* t = tilesInPlay().front();
    const Vec2 begun = t->localPosition();
    // Out of the area, well away from the fish: back to where the drag began, with clip 2.
    Vec2 out = centre(tile(0)->object());
    out.y = 5;
    out.x = 5;
    const int backs = countLogged("SoundManager plays game01_back");
    drag(t->object(), out);
    EXPECT_EQ(countLogged("SoundManager plays game01_back"), backs + 1);
    // Tiles keep drifting, so the return is checked within 12 units and not exactly.
    EXPECT_NEAR(t->localPosition().x, begun.x, 12);
    EXPECT_TRUE(t->object().get<engine::Collider2D>()->enabled());
    EXPECT_FALSE(t->Picking);
    // Inside: it stays near where it was let go.
    const Vec2 middle = centre(*rt.findPath("Canvas/GamePanel"));
    drag(t->object(), middle);
    EXPECT_LT(std::abs(t->localPosition().x), 40);
    EXPECT_EQ(countLogged("SoundManager plays game01_back"), backs + 1);
    // Held past the last second: the drag is cancelled, no end of drag, and the time-over puts it right.
    ASSERT_TRUE(until([&] { return game->PlayTime < 1.5f; }, 10));
    const Vec2 from = centre(t->object());
    pointer(from, true);
    // Closing takes about 30 frames from here, as the clock has to fall from just under 1.5 to
    // below 1. The bound of 60 stops the loop if it does not close.
    for (int k = 0; k < 60 && game->GameStart; ++k) pointer(from + Vec2(0, static_cast<float>(k)), true);
    EXPECT_FALSE(game->GameStart);
    EXPECT_FALSE(t->TouchOn() && t->Picking);
    // The release comes after the question closed and must not be taken as a drop. The tile then
    // ends up hidden and at its slot's starting place.
    pointer(from, false);
    run(0.6);
    EXPECT_FALSE(t->object().activeSelf());
    EXPECT_EQ(t->localPosition(), drop->Obj_Postion[static_cast<size_t>(t->index)]);
}

TEST_F(Game01, TheFishTakesOneTapIn0Point8SecondsAndADropAfterTheQuestionClosedJudgesNothing) {
    load();
    start(0, false);
    const int giggles = countLogged("plays game01_giggle");
    tap(drop->object());
    run(0.3);
    tap(drop->object());
    EXPECT_EQ(countLogged("plays game01_giggle"), giggles + 1);
    // This makes at least 0.9 seconds since the tap that was accepted, just past the 0.8 during
    // which others are ignored.
    run(0.6);
    tap(drop->object());
    EXPECT_EQ(countLogged("plays game01_giggle"), giggles + 2);

    // Closes the question by hand while the tiles stay on screen, so the drop reaches the fish
    // with nothing to judge. With the grapes put at 3, the meter must show that number, unchanged
    // by the drop.
    game->GameStart = false;
    game->HeartCount = 3;
    const int questions = game->Question_Count;
    drag(tilesInPlay().front()->object(), fish());
    EXPECT_EQ(game->Question_Count, questions);
    EXPECT_EQ(sprite(game->Heart_Grape.get()->object()), "game01_grape_3");
    EXPECT_EQ(countLogged("SoundManager plays game01_right") + countLogged("SoundManager plays game01_wrong"), 0);
}

TEST_F(Game01, TheCountUpTicksTheLastFiftyAndTheVoiceFollowsTheScore) {
    load();
    game->Score = 120;
    game->StartGameOver();
    run(1);
    frame();
    // The last fifty points are counted one by one: for 120 that starts from 70, so the first step
    // on show is 71.
    EXPECT_EQ(text(game->Result_Score), "71");
    std::vector<std::pair<double, std::string>> shown;
    for (int i = 0; i < 200; ++i) {
        frame();
        // Keeps the moment at which each new number first appears, so the pace can be read from
        // the differences.
        if (shown.empty() || shown.back().second != text(game->Result_Score)) shown.push_back({rt.time().time, text(game->Result_Score)});
    }
    ASSERT_EQ(shown.back().second, "120");
    auto when = [&](const std::string& v) {
        for (auto& [t, s] : shown)
            if (s == v) return t;
        // If both numbers were missing, the difference would be 0, which still fails the 0.03
        // check with its tolerance of 0.02.
        return -1.0;
    };
    EXPECT_NEAR(when("116") - when("115"), 0.03, 0.02);
    // The count slows towards its end: a step of about 0.03 seconds around 115 has grown to about
    // 0.1 at the last one.
    EXPECT_NEAR(when("120") - when("119"), 0.1, 0.02);

    struct Band {
        int score;
        std::vector<std::string> clips;
    } bands[] = {{0, {"game01_result_0"}}, {300, {"game01_result_0"}}, {301, {"game01_result_1"}},
                 {1000, {"game01_result_2"}}, {2500, {"game01_result_3"}}, {2501, {"game01_result_4", "game01_result_5"}}};
    for (const Band& b : bands) {
        SCOPED_TRACE(b.score);
        // A fresh load for each score also clears the log, so a voice from the band before is not
        // counted.
        load();
        game->Score = b.score;
        game->StartGameOver();
        if (b.score == 0) {
            // A score below fifty must not make the count start from a negative number, so 0
            // simply shows 0.
            run(1.05);
            EXPECT_EQ(text(game->Result_Score), "0");
        }
        run(b.score > 100 ? 12 : 4);
        int played = 0;
        // The counts of a band's clips are added up, so the top band passes with either of its two
        // voices but not with both.
        for (const auto& c : b.clips) played += countLogged("SoundManager plays " + c);
        EXPECT_EQ(played, 1);
    }
    // A stage kind outside the three says nothing.
    const int voices = countLogged("Sound :: WordSound plays");
    // Valid kinds are 0 to 2, so these two calls sit just outside on either side.
    game->Sound_Manager.get()->WordSound(3, 0, 0);
    game->Sound_Manager.get()->WordSound(-1, 0, 0);
    EXPECT_EQ(countLogged("Sound :: WordSound plays"), voices);
}

TEST_F(Game01, PauseAndLeavingAreRefusedWhileATileIsHeldAndOtherwiseStopTheGame) {
    load();
    start(0, false);
    objMove* t = tilesInPlay().front();
    const Vec2 from = centre(t->object());
    pointer(from, true);
    // Moves in steps of 8 units with the button down, so that the press becomes a drag and the
    // tile counts as held.
    for (int k = 1; k <= 3; ++k) pointer(from + Vec2(0, 8.0f * k), true);
    ASSERT_TRUE(t->TouchOn());
    game->Pause();
    game->Quit(1);
    EXPECT_FALSE(game->Is_pause);
    EXPECT_FALSE(game->Quit_Panel.get()->activeSelf());
    pointer(from, false);

    game->Pause();
    EXPECT_TRUE(game->Is_pause);
    EXPECT_EQ(rt.time().timeScale, 0);
    const float left = game->PlayTime;
    // Frames still pass while the game is paused, but with the time scale at 0 they take nothing
    // off the question's clock.
    run(2);
    EXPECT_EQ(game->PlayTime, left);
    // The number says where to go and picks the question asked: 2 returns to the choice of games,
    // 1 goes to the first screen.
    game->Quit(2);
    EXPECT_TRUE(game->Quit_Panel.get()->activeSelf());
    EXPECT_EQ(text(game->Quit_Text), "놀이 고르기로 돌아갈까요?");
    // Closing the panel must respect a pause that was there before it opened. Time runs again
    // after the next call to Pause, which works as a switch.
    game->QuitPanel_Off();
    EXPECT_EQ(rt.time().timeScale, 0) << "still paused";
    game->Pause();
    EXPECT_EQ(rt.time().timeScale, 1);
    game->Quit(1);
    EXPECT_EQ(text(game->Quit_Text), "처음 화면으로 갈까요?");
    game->Quit_Yes();
    run(2);
    EXPECT_EQ(rt.sceneName(), "Main");
}

TEST_F(Game01, EachLanguageGetsItsTextsAndVietnameseSharesOneRowForTheMarks) {
    struct Case {
        const char* language;
        const char* yes;
        int captionSize;
    } cases[] = {{"Korean", "네", 30}, {"English", "Yes", 28}, {"Vietnamese", "Có", 28}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        load(c.language);
        EXPECT_EQ(game->TMtext[9].get()->text, c.yes);
        EXPECT_EQ(game->TMtext[2].get()->fontSize, c.captionSize);
        EXPECT_EQ(game->Quit_String[0], game->TMtext[0].get()->text);
    }
    // Runs on the scene left open by the last case, so Vietnamese has to stay at the end of the
    // list.
    const auto a = game->SelectCheck[0].get()->get<engine::UiRect>()->anchoredPosition;
    const auto b = game->SelectCheck[1].get()->get<engine::UiRect>()->anchoredPosition;
    EXPECT_EQ(a.x, -88);
    EXPECT_EQ(b.x, 88);
    EXPECT_EQ(a.y, b.y);
}

TEST_F(Game01, TheAnswerLandsInEverySlotAlikeAndFewerLettersThanTilesNeverHangs) {
    load();
    game->HardMode = true;
    std::map<int, int> slots;
    // No frame runs in this loop; each pass only deals a new question. The sequence is stopped by
    // hand so that none is left over when the next question is dealt.
    for (int i = 0; i < 2000; ++i) {
        game->StartQuestion();
        for (int s = 0; s < game->hangul_Word_ArrCount; ++s)
            if (tile(s)->Letter() == game->AnswerNum) ++slots[s];
        game->stopSequence("Question_Sound");
    }
    ASSERT_EQ(slots.size(), 5u);
    // An even spread over five slots gives 2000 / 5 = 400 each. The standard deviation is about
    // 18, so a margin of 80 leaves chance ample room and still catches a favoured slot.
    for (auto [slot, n] : slots) EXPECT_NEAR(n, 400, 80) << "slot " << slot;

    // A stage kind of three letters in hard mode plays three different letters, and says so.
    game->vowel.resize(3);
    game->EntireStageNum = 1;
    game->StartQuestion();
    EXPECT_EQ(game->hangul_Word_ArrCount, 3);
    std::set<int> shown;
    for (int s = 0; s < 3; ++s) shown.insert(tile(s)->Letter());
    EXPECT_EQ(shown, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(countLogged("GameManager :: Init - 3 letters and 5 tiles for 5 places; showing 3 tiles"), 1);
    // None at all: the level does not start.
    game->vowel.clear();
    game->stopSequence("Question_Sound");
    // An empty list is turned down when the level is chosen, before the countdown. The five
    // seconds that follow show that no question opens later on.
    game->Level(1);
    EXPECT_EQ(countLogged("GameManager :: Ready_Window - stage 1 has no letters; nothing to play"), 1);
    run(5);
    EXPECT_FALSE(game->GameStart);
}

}  // namespace

namespace {

TEST_F(Game01, ReplayStartsOverInTheModeChosenOnTheResultWindow) {
    load();
    start(0, false);
    drag(answerTile()->object(), fish());
    // Set while the fish is still eating, before this answer has been counted. The count then goes
    // from 10 to 11 and ends the game after one question.
    game->Question_Count = 10;
    // Waits for the input system as well as the end of the game, because taps on the result window
    // do nothing until it is active again.
    ASSERT_TRUE(until([&] { return game->isGameOver && game->EventSystem.get()->activeSelf(); }, 15));
    EXPECT_GT(game->Score, 0);
    // The result window's hard pill: its looks swap and the caption says hard.
    tap(game->Result_Check[1].get()->object());
    EXPECT_TRUE(game->HardMode);
    EXPECT_EQ(sprite(game->Result_Check[0].get()->object()), "game01_mode");
    EXPECT_EQ(sprite(game->Result_Check[1].get()->object()), "game01_mode_on");
    EXPECT_FALSE(game->TMtext[2].get()->object().activeSelf());
    EXPECT_TRUE(game->TMtext[3].get()->object().activeSelf());
    tap(*rt.findPath("Canvas/Result_Window/Replay"));
    EXPECT_FALSE(game->Result_Window.get()->activeSelf());
    EXPECT_EQ(game->Score, 0);
    EXPECT_EQ(game->Question_Count, 1);
    EXPECT_EQ(game->HeartCount, 2);
    EXPECT_EQ(game->Combo, 0);
    EXPECT_EQ(text(game->Time_Text), "5");
    ASSERT_TRUE(untilOpen());
    EXPECT_EQ(tilesInPlay().size(), 5u);
    // The base of 70 shows that the mode chosen on the result window reached the new game's
    // scoring, as the five tiles show it reached the dealing.
    EXPECT_EQ(game->Nomal_Score, 70);
    // After a replay this flag is already set, so waiting on it would return at once and cannot
    // tell when the second game ends.
    EXPECT_TRUE(game->isGameOver) << "never cleared within the scene";
}

}  // namespace
