/*
 * Keeps the running counts, combo and points of one game.
 */
#include "games/game02/Game02Score.hpp"

void Game02Score::NewGame() { InCorrectNum = TotalCorrectNum = CurrentNum = CurScore = Combo = 0; }

std::optional<int> Game02Score::RightAnswer(float seconds) {
    CurrentNum += 1;
    TotalCorrectNum += 1;
    Combo += 1;
    // Exactly 0.7 s already earns ScoreUp2. The combo includes this answer: 0.5 s on a second
    // right answer adds 10 + 4.
    const std::optional<int> base = seconds < 0.7f ? ScoreUp1 : seconds < 1.5f ? ScoreUp2 : seconds < 3.0f ? std::optional<int>(ScoreUp3) : std::nullopt;
    if (base) CurScore += *base + Combo * 2;
    return base;
}

// InCorrectNum is left to CountMiss.
void Game02Score::Missed() {
    CurrentNum += 1;
    Combo = 0;
}
