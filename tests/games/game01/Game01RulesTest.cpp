// Game 1's rules on their own, no scene: the points of a right answer by the seconds left and the
// combo, the grapes up and down with hunger, the clock, and the end of a game.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/game01/Game01Rules.hpp"

namespace {

// Checks the scoring, grapes, clock and question count by calling the rules directly, with no
// scene or frames. A question goes through SetQuestion, which fills the clock, OpenQuestion, which
// lets it run, one of the three outcomes, which closes it, and CountQuestion, which moves the game
// on. The helper hands out rules with the first question already open, and sets the mode before
// the question is prepared. Time passes only through Tick, so the results are exact.
Game01Rules opened(bool hard = false) {
    Game01Rules rules;
    rules.HardMode = hard;
    rules.SetQuestion();
    EXPECT_TRUE(rules.OpenQuestion());
    return rules;
}

TEST(Game01Rules, ARightAnswerEarnsTheBaseTimesTheComboFromTheThirdFastOneInARowPlusTheSecondsLeft) {
    struct Case {
        const char* what;
        bool hard;
        std::vector<int> secondsLeft;  // one right answer each
        std::vector<int> points;       // what each earns
        int combo;
    } cases[] = {
        {"one, all the time left", false, {8}, {58}, 1},
        {"one, with no time left", false, {0}, {50}, 0},
        {"hard mode's base", true, {5}, {75}, 1},
        {"three fast in a row: the third is tripled", false, {8, 7, 6}, {58, 57, 156}, 3},
        {"4 seconds still counts as fast", false, {4, 4, 4, 4}, {54, 54, 154, 204}, 4},
        {"3 seconds breaks the run", false, {8, 8, 3, 8, 8}, {58, 58, 53, 58, 58}, 2},
        {"hard mode, a run of three", true, {6, 6, 6}, {76, 76, 216}, 3},
    };
    for (const Case& c : cases) {
        // The combo multiplies the base and leaves the seconds alone: the third answer with 6 left
        // earns 3 * 50 + 6 = 156, or 3 * 70 + 6 = 216 in hard mode. A slow answer sets the combo
        // to 0, so after 8, 8, 3 the next two bring it back to 2 and earn the plain base.
        SCOPED_TRACE(c.what);
        Game01Rules rules = opened(c.hard);
        int total = 0;
        for (size_t i = 0; i < c.secondsLeft.size(); ++i) {
            // Each answer closes its question, so the next one needs it open again. CountQuestion
            // is not called here, which keeps the run clear of the ten-question limit.
            rules.OpenQuestion();
            EXPECT_EQ(rules.RightAnswer(c.secondsLeft[i]), c.points[i]) << "answer " << i + 1;
            EXPECT_FALSE(rules.GameStart) << "the answer closes the question";
            total += c.points[i];
        }
        EXPECT_EQ(rules.Score, total);
        EXPECT_EQ(rules.Combo, c.combo);
    }
}

TEST(Game01Rules, GrapesGoUpToThreeAndDownToNoneAndNoneMakesTheFishHungryAndTheClockTwiceAsFast) {
    Game01Rules rules = opened();
    ASSERT_EQ(rules.HeartCount, 2);
    struct Step {
        char what;  // R right, W wrong, T time out
        int grapes;
        bool hungry;
    } steps[] = {{'R', 3, false}, {'R', 3, false}, {'W', 2, false}, {'T', 1, false},
                 {'W', 0, true},  {'W', 0, true},  {'T', 0, true},  {'R', 1, false}};
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(1, s.what));
        rules.OpenQuestion();
        if (s.what == 'R') {
            rules.RightAnswer(8);
        } else {
            // Gives the miss a run to end; otherwise the combo could already be 0 and the check
            // would show nothing.
            rules.Combo = 2;
            if (s.what == 'W') rules.WrongAnswer();
            else rules.TimeOut();
            EXPECT_EQ(rules.Combo, 0) << "a miss ends the run";
        }
        EXPECT_FALSE(rules.GameStart);
        EXPECT_EQ(rules.HeartCount, s.grapes);
        // Asked before the clock's speed is read on the next line, because this call is what
        // brings the speed in line with the grapes.
        EXPECT_EQ(rules.CheckHunger(), s.hungry);
        EXPECT_EQ(rules.HungryTime, s.hungry ? 2 : 1);
    }
    // The right answers before the first miss reach a combo of 2, and the last one starts again at
    // 1, so none is multiplied.
    EXPECT_EQ(rules.Score, 58 + 58 + 58);
}

TEST(Game01Rules, TheClockRunsOnlyWhileAQuestionIsOpenAndIsUpBelowOneSecond) {
    Game01Rules rules;
    rules.Tick(5);
    EXPECT_EQ(rules.PlayTime, Game01Rules::kQuestionTime) << "no question open";
    rules.SetQuestion();
    rules.OpenQuestion();
    // A full clock is 9 seconds, so 7.5 leaves 1.5. Another 0.6 leaves 0.9, which is below one
    // second and therefore up.
    rules.Tick(7.5f);
    EXPECT_FLOAT_EQ(rules.PlayTime, 1.5f);
    EXPECT_FALSE(rules.TimeIsUp());
    rules.Tick(0.6f);
    EXPECT_TRUE(rules.TimeIsUp());
    rules.Tick(0.6f);
    EXPECT_FLOAT_EQ(rules.PlayTime, 0.9f) << "the clock stops once it is up";

    rules.HeartCount = 0;
    rules.CheckHunger();
    // Refills the clock to 9 while the question stays open. Two seconds at double speed take 4
    // away and leave 5.
    rules.SetQuestion();
    rules.Tick(2);
    EXPECT_FLOAT_EQ(rules.PlayTime, 5) << "hungry: twice as fast";
    rules.TimeOut();
    EXPECT_FALSE(rules.TimeIsUp());
}

TEST(Game01Rules, TenQuestionsMakeAGameAndANewGameStartsFromNothing) {
    Game01Rules rules = opened(true);
    for (int q = 1; q <= Game01Rules::kQuestions; ++q) {
        EXPECT_FALSE(rules.IsOver()) << q;
        ASSERT_TRUE(rules.OpenQuestion()) << q;
        // Right and wrong take turns, so the combo never passes 1 and each of the five right
        // answers earns 70 + 6 = 76.
        if (q % 2) rules.RightAnswer(6);
        else rules.WrongAnswer();
        // The count starts at 1 and stands at 11 after the tenth question. It moves here and not
        // in the answer, so the game is not over until this call.
        rules.CountQuestion();
    }
    EXPECT_TRUE(rules.IsOver());
    EXPECT_FALSE(rules.OpenQuestion()) << "no eleventh question";
    EXPECT_EQ(rules.Score, 5 * 76);

    rules.NewGame();
    EXPECT_EQ(rules.Score, 0);
    EXPECT_EQ(rules.Question_Count, 1);
    EXPECT_EQ(rules.HeartCount, 2);
    EXPECT_EQ(rules.Combo, 0);
    EXPECT_FALSE(rules.GameStart);
    EXPECT_TRUE(rules.HardMode) << "the mode is the child's choice, kept";
}

}  // namespace
