#pragma once
// Game 1's rules, with no scene: the score, the grapes and hunger, the question count, the question's
// clock and whether a question is open. GameManager holds them; the drop zone and the tiles ask it.
//
// A game is ten questions. The grapes start at 2 and hold at most 3: a right answer adds one, a wrong
// answer or a time-out takes one. With none left the fish is hungry and the clock runs twice as fast.
// A right answer earns the base points (50, or 70 in hard mode), times the combo from the third right
// answer in a row given with 4 or more whole seconds left, plus the whole seconds left.

struct Game01Rules {
    static constexpr int kQuestions = 10;
    static constexpr float kQuestionTime = 9;
    static constexpr int kStartGrapes = 2;
    static constexpr int kMostGrapes = 3;

    int Score = 0;
    int Question_Count = 1;
    int HeartCount = kStartGrapes;
    bool Hungry = false;
    int HungryTime = 1;
    bool GameStart = false;
    // The question's clock in seconds; the question closes once fewer than 1 is left.
    float PlayTime = kQuestionTime;
    bool HardMode = false;
    int Combo = 0;
    // The base points of the question now open (its mode's, taken when it opened).
    int Nomal_Score = 50;

    void NewGame();
    // A question's letters are out: the clock starts over and the base points follow the mode.
    void SetQuestion();
    // The question opens when the game still has one (false after the tenth).
    bool OpenQuestion();
    // The clock moves on by `seconds` (twice as fast when hungry) while the question is open.
    void Tick(float seconds);
    bool TimeIsUp() const { return GameStart && PlayTime < 1; }
    // Each closes the open question; RightAnswer returns the points it earned.
    int RightAnswer(int secondsLeft);
    void WrongAnswer();
    void TimeOut();
    // The closed question is counted once its sequence has run.
    void CountQuestion() { Question_Count += 1; }
    bool IsOver() const { return Question_Count > kQuestions; }
    // Hunger follows the grapes when a question comes in: true when the fish is hungry.
    bool CheckHunger();

private:
    void LoseGrape();
};
