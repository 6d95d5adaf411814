// Game 2's score and misses on their own, no scene: the points by answer time and combo, a miss
// ending the run, and the two ways a game ends.

#include <gtest/gtest.h>

#include <optional>

#include "games/game02/Game02Score.hpp"

namespace {

// Each boundary time belongs to the slower band, so 0.7 s already earns a base of 7 and 3.0 s
// earns none. With the run at 1 the points are the base plus 2, as in 10 + 2 = 12. Without a base
// the bonus is dropped too, hence 0 and not 2.
TEST(Game02Score, ARightTapEarnsItsSpeedsBasePlusTwiceTheRunAndASlowOneOnlyCounts) {
    struct Case {
        float seconds;
        std::optional<int> base;
        int points;  // as the first answer of a run
    } cases[] = {{0, 10, 12}, {0.69f, 10, 12}, {0.7f, 7, 9}, {1.49f, 7, 9}, {1.5f, 5, 7}, {2.99f, 5, 7}, {3.0f, std::nullopt, 0}, {8, std::nullopt, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        Game02Score score;
        EXPECT_EQ(score.RightAnswer(c.seconds), c.base);
        EXPECT_EQ(score.CurScore, c.points);
        EXPECT_EQ(score.TotalCorrectNum, 1);
        EXPECT_EQ(score.CurrentNum, 1);
        EXPECT_EQ(score.Combo, 1) << "a slow answer still keeps the run";
    }
}

TEST(Game02Score, TheRunGrowsTheBonusUntilAMissAndThreeMissesOrTenQuestionsEndTheGame) {
    Game02Score score;
    int expected = 0;
    for (int q = 1; q <= 3; ++q) {
        score.RightAnswer(0.2f);
        // The run is already raised when the bonus is added: 12, 14 and 16 points, 42 after three
        // answers.
        expected += 10 + 2 * q;
        EXPECT_EQ(score.CurScore, expected);
    }
    for (int miss = 1; miss <= Game02Score::kMaxMisses; ++miss) {
        EXPECT_FALSE(score.IsOver());
        score.Missed();
        EXPECT_EQ(score.Combo, 0);
        // Missed() only ends the run; InCorrectNum stays at miss - 1 until CountMiss().
        EXPECT_FALSE(score.InCorrectNum >= miss) << "counted when it lands";
        score.CountMiss();
    }
    EXPECT_TRUE(score.IsOver()) << "the third miss";
    // Three right answers and three misses make six questions, so here the misses ended the game,
    // not the question count.
    EXPECT_EQ(score.CurrentNum, 6);
    score.RightAnswer(0.2f);
    EXPECT_EQ(score.CurScore, expected + 12) << "the run starts over";

    score.NewGame();
    EXPECT_EQ(score.CurScore + score.CurrentNum + score.InCorrectNum + score.TotalCorrectNum + score.Combo, 0);
    for (int q = 1; q <= Game02Score::kQuestionsPerGame; ++q) {
        EXPECT_FALSE(score.IsOver()) << q;
        // Questions 4 and 8 are missed, which stays below three misses, so only the tenth question
        // can end this game.
        if (q % 4) score.RightAnswer(1);
        else score.Missed(), score.CountMiss();
    }
    EXPECT_TRUE(score.IsOver()) << "ten questions, two misses";
    EXPECT_EQ(score.InCorrectNum, 2);
}

}  // namespace
