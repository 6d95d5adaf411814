// Game 3's score and hearts on their own, no scene: hits in a row, misses down to the last heart, the
// right bubble outside the zone, and the two endings.

#include <gtest/gtest.h>

#include <string>

#include "games/game03/Game03Score.hpp"

namespace {

TEST(Game03Score, HitsRiseWithTheRowAMissCostsFiveAndAHeartAndAnOutsideTouchKeepsTheRow) {
    struct Case {
        const char* taps;  // h hit, m miss, o right bubble outside the zone
        int score, row, hearts;
    } cases[] = {
        {"h", 10, 1, 3},     {"hhh", 60, 3, 3},  {"hhmh", 35, 1, 2},  {"m", 0, 0, 2},
        {"hm", 5, 0, 2},     {"hohh", 65, 3, 3}, {"omo", 5, 0, 2},    {"hmmm", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taps);
        Game03Score score;
        for (const char* t = c.taps; *t; ++t) {
            if (*t == 'h') score.Hit();
            else if (*t == 'm') score.Miss();
            else score.OutsideTouch();
        }
        EXPECT_EQ(score.CurrentScore, c.score);
        EXPECT_EQ(score.ComboNum, c.row);
        EXPECT_EQ(score.RemainHeart, c.hearts);
        EXPECT_EQ(score.Lost(), c.hearts == 0);
    }
}

TEST(Game03Score, TenHitsDefeatTheMonsterThreeMissesLoseAndANewGameStartsFull) {
    Game03Score score;
    for (int hit = 1; hit <= Game03Score::kHitsToWin; ++hit) {
        EXPECT_FALSE(score.Defeated()) << hit;
        EXPECT_EQ(score.Hit(), 10 * hit);
    }
    EXPECT_TRUE(score.Defeated());
    EXPECT_EQ(score.CurrentScore, 550);
    for (int miss = 1; miss <= Game03Score::kHearts; ++miss) {
        EXPECT_FALSE(score.Lost()) << miss;
        EXPECT_EQ(score.Miss(), -5);
    }
    EXPECT_TRUE(score.Lost());
    score.NewGame();
    EXPECT_EQ(score.CurrentScore + score.CurrentCorrect + score.ComboNum, 0);
    EXPECT_EQ(score.RemainHeart, Game03Score::kHearts);
    EXPECT_FALSE(score.Defeated() || score.Lost());
}

}  // namespace
