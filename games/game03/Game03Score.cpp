#include "games/game03/Game03Score.hpp"

#include <algorithm>

void Game03Score::NewGame() {
    CurrentCorrect = CurrentScore = ComboNum = 0;
    RemainHeart = kHearts;
}

int Game03Score::Hit() {
    ++CurrentCorrect;
    const int points = 10 + 10 * ComboNum;
    CurrentScore += points;
    ++ComboNum;
    return points;
}

int Game03Score::Miss() {
    ComboNum = 0;
    --RemainHeart;
    const int before = CurrentScore;
    CurrentScore = std::max(0, CurrentScore - 5);
    return CurrentScore - before;
}

int Game03Score::OutsideTouch() {
    CurrentScore += 5;
    return 5;
}
