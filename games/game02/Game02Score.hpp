#pragma once
// Game 2's score and lives, with no scene. A game is ten questions, or ends at the third miss. A
// right tap earns its speed's base points (ScoreUp1 within 0.7 s, ScoreUp2 within 1.5 s, ScoreUp3
// within 3 s, nothing later) plus twice the combo, the run of right answers counting this one.

#include <optional>

struct Game02Score {
    static constexpr int kQuestionsPerGame = 10;
    static constexpr int kMaxMisses = 3;

    int CurrentNum = 0;  // questions played
    int TotalCorrectNum = 0;
    int InCorrectNum = 0;  // misses
    int CurScore = 0;
    int Combo = 0;
    int ScoreUp1 = 10;
    int ScoreUp2 = 7;
    int ScoreUp3 = 5;

    void NewGame();
    // The base points a right tap `seconds` after the question earned, none when it was too slow.
    std::optional<int> RightAnswer(float seconds);
    // A wrong tap or a ball at Zodo: the question is played and the run ends.
    void Missed();
    // The miss lands on Zodo.
    void CountMiss() { InCorrectNum += 1; }
    bool IsOver() const { return CurrentNum >= kQuestionsPerGame || InCorrectNum >= kMaxMisses; }
};
