/*
 * Holds one game's numbers and changes them by plain calls: SetQuestion, OpenQuestion, Tick, then
 * one answer or time-out.
 */
#include "games/game01/Game01Rules.hpp"

void Game01Rules::NewGame() {
    Score = 0;
    Question_Count = 1;
    HeartCount = kStartGrapes;
    Combo = 0;
    GameStart = false;
}

void Game01Rules::SetQuestion() {
    PlayTime = kQuestionTime;
    Nomal_Score = HardMode ? 70 : 50;
}

bool Game01Rules::OpenQuestion() {
    if (Question_Count <= kQuestions) GameStart = true;
    return GameStart;
}

void Game01Rules::Tick(float seconds) {
    if (GameStart && PlayTime >= 1) PlayTime -= seconds * static_cast<float>(HungryTime);
}

// The combo is updated before the points are worked out, so the third quick answer already
// multiplies: Combo 2, base 50 and 5 seconds left give 3 * 50 + 5 = 155.
int Game01Rules::RightAnswer(int secondsLeft) {
    if (HeartCount < kMostGrapes) HeartCount += 1;
    Combo = secondsLeft > 3 ? Combo + 1 : 0;
    GameStart = false;
    const int points = (Combo < 3 ? Nomal_Score : Combo * Nomal_Score) + secondsLeft;
    Score += points;
    return points;
}

void Game01Rules::LoseGrape() {
    if (HeartCount > 0) HeartCount -= 1;
    Combo = 0;
    GameStart = false;
}

// Score stays as it is; only RightAnswer changes it.
void Game01Rules::WrongAnswer() { LoseGrape(); }

void Game01Rules::TimeOut() { LoseGrape(); }

bool Game01Rules::CheckHunger() {
    Hungry = HeartCount == 0;
    HungryTime = Hungry ? 2 : 1;
    return Hungry;
}
