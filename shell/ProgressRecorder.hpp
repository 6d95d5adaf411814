#pragma once
// What the child has done, recorded as it happens into the progress table of the saved preferences:
// each letter's tracings (how many, first and last time), the stories and paintings finished, each
// game's plays, best score per level and the answers most often missed, and the time played per day.
// Every record is one durable write. The activities call it with one line where they already know
// the outcome; the grown-ups' corner reads it back. Nothing here leaves the device.
//
// It is a frame system, so it also counts the time played (unscaled frame time, written every half
// minute and at each scene change) and knows when the grown-ups' daily play time is used up.

#include <array>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FrameSystem.hpp"
#include "engine/core/Lifecycle.hpp"

namespace engine {
class Runtime;
}

class ProgressRecorder : public engine::FrameSystem {
public:
    static constexpr engine::FrameStage kStage = engine::FrameStage::EndOfFrame;
    // The kinds of the progress table.
    static constexpr std::string_view kTraced = "traced", kFirstTraced = "first_traced",
                                      kLastTraced = "last_traced", kStory = "story", kPainting = "painting", kPlays = "plays", kBest = "best", kMissed = "missed",
                                      kPlayed = "played";
    // The 40 letters in the order of the three trace scenes' buttons.
    static const std::array<std::string_view, 40> kLetters;
    static constexpr double kSaveEvery = 30;  // seconds of play between writes of the day's time
    // The scene that says goodbye once the day's play time is used up.
    static constexpr std::string_view kGoodbyeScene = "PlayTimeOver";

    explicit ProgressRecorder(engine::Runtime& runtime);
    // The recorder of the running game (made on first use).
    static ProgressRecorder& current();

    // --- the activities' hooks ---
    void LetterTraced(int sceneIndex, int letterIndex);
    void LetterTraced(std::string_view letter);
    void StoryFinished(std::string_view story);
    void PaintingFinished(std::string_view painting);
    // A game ended with this score at this level (each game's own numbering of its levels).
    void GamePlayed(std::string_view game, int level, int score);
    // The child chose wrongly when `answer` (a letter or word) was asked.
    void AnswerMissed(std::string_view game, std::string_view answer);

    // --- play time ---
    // Seconds played on the day of `when` (today by default), the part not yet written included.
    long long SecondsPlayed(std::time_t when) const;
    long long SecondsPlayedToday() const { return SecondsPlayed(clock()); }
    // "2027-01-03": the local day of a moment.
    static std::string Day(std::time_t when);
    // The grown-ups' daily limit ("PlayMinutesPerDay", 0 for none) has been reached today.
    bool PlayTimeIsUp() const;
    // The scene a scene change goes to: the goodbye once play time is up (the grown-ups' corner and
    // the goodbye itself excepted), else the one asked for.
    std::string SceneAfter(const std::string& requested) const;
    // Writes the time not yet written.
    void SavePlayTime();

    // --- reading back (the corner) ---
    std::map<std::string, long long, std::less<>> Read(std::string_view kind) const;
    long long Read(std::string_view kind, std::string_view subject) const;
    // "Game_01/ㄱ" -> the most missed answers first, at most `count`, as (game, answer, times).
    struct Miss {
        std::string game;
        std::string answer;
        long long times = 0;
    };
    std::vector<Miss> MostMissed(size_t count) const;

    // The wall clock; tests replace it.
    std::function<std::time_t()> clock = [] { return std::time(nullptr); };

    void step(engine::Runtime& runtime) override;
    void sceneUnloading(engine::Runtime& runtime) override;

private:
    void Count(std::string_view kind, std::string_view subject);

    engine::Runtime& runtime_;
    double unsaved_ = 0;  // seconds played since the last write
    std::time_t unsavedSince_ = 0;
};
