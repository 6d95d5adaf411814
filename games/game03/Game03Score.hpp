#pragma once
// Game 3's score and lives, with no scene. Ten hits defeat the monster, three misses lose the game. A
// hit earns 10 plus 10 for every hit in a row before it; a miss costs a heart and 5 points (never
// below 0) and breaks the row; the right bubble tapped outside the zone earns 5 and keeps the row.

struct Game03Score {
    static constexpr int kHitsToWin = 10;
    static constexpr int kHearts = 3;

    int CurrentCorrect = 0;  // hits on the monster
    int CurrentScore = 0;
    int ComboNum = 0;
    int RemainHeart = kHearts;

    void NewGame();
    // Each returns the points it changed the score by.
    int Hit();
    int Miss();
    int OutsideTouch();
    bool Defeated() const { return CurrentCorrect >= kHitsToWin; }
    bool Lost() const { return RemainHeart < 1; }
};
