/*
 * Turns what happens in the activities into counters, times and best scores in the progress table,
 * addressed by a kind and a subject. The activity hooks read the present value, work out the new
 * one and write it at once. Play time takes another path: step gathers frame time in unsaved_, and
 * SavePlayTime moves its whole seconds into the day's total. SecondsPlayed adds both parts, and
 * PlayTimeIsUp and SceneAfter build on that sum.
 */
#include "shell/ProgressRecorder.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/prefs/PrefsStore.hpp"

// The order is tied to kSceneStart: 14 consonants, 10 vowels and 16 others. Moving a letter
// changes which one a scene's button records.
const std::array<std::string_view, 40> ProgressRecorder::kLetters = {
    "ㄱ", "ㄴ", "ㄷ", "ㄹ", "ㅁ", "ㅂ", "ㅅ", "ㅇ", "ㅈ", "ㅊ", "ㅋ", "ㅌ", "ㅍ", "ㅎ",             // consonants
    "ㅏ", "ㅑ", "ㅓ", "ㅕ", "ㅗ", "ㅛ", "ㅜ", "ㅠ", "ㅡ", "ㅣ",                                   // vowels
    "ㄲ", "ㄸ", "ㅃ", "ㅆ", "ㅉ", "ㅐ", "ㅒ", "ㅔ", "ㅖ", "ㅘ", "ㅙ", "ㅚ", "ㅝ", "ㅞ", "ㅟ", "ㅢ"};  // the rest

namespace {
// Where each trace scene's letters start in kLetters.
constexpr int kSceneStart[] = {0, 14, 24, 40};
}  // namespace

// Only a reference is kept, so the runtime must outlive the recorder.
ProgressRecorder::ProgressRecorder(engine::Runtime& runtime) : runtime_(runtime) {}

ProgressRecorder& ProgressRecorder::current() { return engine::Runtime::current().system<ProgressRecorder>(); }

void ProgressRecorder::Count(std::string_view kind, std::string_view subject) {
    engine::PrefsStore& prefs = runtime_.prefs();
    prefs.setProgress(kind, subject, prefs.getProgress(kind, subject) + 1);
}

void ProgressRecorder::LetterTraced(int sceneIndex, int letterIndex) {
    // The closing 40 in kSceneStart gives scene 2 an end, so its size is 40 - 24 = 16. The scene
    // test comes first because it guards the array reads after it. Scene 1, letter 2 passes and
    // becomes 14 + 2 = 16, which is ㅓ.
    if (sceneIndex < 0 || sceneIndex > 2 || letterIndex < 0 ||
        letterIndex >= kSceneStart[sceneIndex + 1] - kSceneStart[sceneIndex]) {
        engine::log(fmt::format("ProgressRecorder :: no letter {} in trace scene {}........", letterIndex, sceneIndex));
        return;
    }
    LetterTraced(kLetters[static_cast<size_t>(kSceneStart[sceneIndex] + letterIndex)]);
}

void ProgressRecorder::LetterTraced(std::string_view letter) {
    engine::PrefsStore& prefs = runtime_.prefs();
    const long long now = clock();
    const long long times = prefs.getProgress(kTraced, letter) + 1;
    std::vector<engine::PrefsStore::ProgressCell> cells = {{std::string(kTraced), std::string(letter), times},
                                                           {std::string(kLastTraced), std::string(letter), now}};
    // The first time is added only when the count reaches 1, so later tracings leave it alone. The
    // cells go to the store in a single call.
    if (times == 1) cells.push_back({std::string(kFirstTraced), std::string(letter), now});
    prefs.setProgress(cells);
    engine::log(fmt::format("ProgressRecorder :: traced {} ({} times)", letter, times));
}

void ProgressRecorder::StoryFinished(std::string_view story) {
    Count(kStory, story);
    engine::log(fmt::format("ProgressRecorder :: story {} finished", story));
}

void ProgressRecorder::PaintingFinished(std::string_view painting) {
    Count(kPainting, painting);
    engine::log(fmt::format("ProgressRecorder :: painting {} finished", painting));
}

void ProgressRecorder::GamePlayed(std::string_view game, int level, int score) {
    engine::PrefsStore& prefs = runtime_.prefs();
    const std::string best = fmt::format("{}/{}", game, level);
    std::vector<engine::PrefsStore::ProgressCell> cells = {
        {std::string(kPlays), std::string(game), prefs.getProgress(kPlays, game) + 1}};
    // The contains test lets a first score in even when it is 0 or less. After that only a
    // strictly higher score replaces the best, and a tie changes nothing.
    if (!prefs.progress(kBest).contains(best) || score > prefs.getProgress(kBest, best))
        cells.push_back({std::string(kBest), best, score});
    prefs.setProgress(cells);
    engine::log(fmt::format("ProgressRecorder :: {} played at level {}, score {}", game, level, score));
}

void ProgressRecorder::AnswerMissed(std::string_view game, std::string_view answer) {
    // MostMissed splits this subject at its first slash, so the game name must not contain one;
    // the answer may.
    Count(kMissed, fmt::format("{}/{}", game, answer));
    engine::log(fmt::format("ProgressRecorder :: {} missed {}", game, answer));
}

std::string ProgressRecorder::Day(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 127 and 0 give "2027-01". Zero padding makes
    // the text sort in date order.
    return fmt::format("{:04}-{:02}-{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

long long ProgressRecorder::SecondsPlayed(std::time_t when) const {
    const std::string day = Day(when);
    long long seconds = runtime_.prefs().getProgress(kPlayed, day);
    // Drops the fraction just as SavePlayTime does, so a write within the day leaves the sum
    // unchanged: 100 stored plus 12.7 unsaved reads 112, and 112 plus 0.7 still reads 112.
    if (Day(clock()) == day) seconds += static_cast<long long>(unsaved_);
    return seconds;
}

bool ProgressRecorder::PlayTimeIsUp() const {
    const int minutes = runtime_.prefs().getInt("PlayMinutesPerDay");
    // With a limit of 20, time is up from 1200 seconds on; zero or a negative number sets no
    // limit.
    return minutes > 0 && SecondsPlayedToday() >= minutes * 60LL;
}

std::string ProgressRecorder::SceneAfter(const std::string& requested) const {
    // These scenes pass by name before the limit is looked at, so they open even when time is up.
    if (requested == kGoodbyeScene || requested == "GrownUpCorner" || requested == "MyPicturesManage" ||
        !PlayTimeIsUp())
        return requested;
    engine::log("ProgressRecorder :: today's play time is used up; saying goodbye instead of " + requested);
    return std::string(kGoodbyeScene);
}

void ProgressRecorder::SavePlayTime() {
    const long long whole = static_cast<long long>(unsaved_);
    if (whole <= 0) return;
    const std::string day = Day(clock());
    engine::PrefsStore& prefs = runtime_.prefs();
    prefs.setProgress(kPlayed, day, prefs.getProgress(kPlayed, day) + whole);
    // Keeps the fraction for the next write: 30.4 writes 30 and leaves 0.4, so frequent saves lose
    // no time.
    unsaved_ -= static_cast<double>(whole);
}

void ProgressRecorder::step(engine::Runtime& runtime) {
    unsaved_ += runtime.time().unscaledDeltaTime;
    if (unsaved_ >= kSaveEvery) SavePlayTime();
}

// Writes early at a scene change, whatever the half-minute count; less than a second stays in
// memory.
void ProgressRecorder::sceneUnloading(engine::Runtime&) { SavePlayTime(); }

std::map<std::string, long long, std::less<>> ProgressRecorder::Read(std::string_view kind) const {
    return runtime_.prefs().progress(kind);
}

long long ProgressRecorder::Read(std::string_view kind, std::string_view subject) const {
    return runtime_.prefs().getProgress(kind, subject);
}

std::vector<ProgressRecorder::Miss> ProgressRecorder::MostMissed(size_t count) const {
    std::vector<Miss> out;
    for (const auto& [subject, times] : Read(kMissed)) {
        const size_t slash = subject.find('/');
        if (slash == std::string::npos) continue;
        out.push_back({subject.substr(0, slash), subject.substr(slash + 1), times});
    }
    // The map yields subjects in key order and the stable sort keeps that order among equal
    // counts, so ties come out the same way each time.
    std::stable_sort(out.begin(), out.end(), [](const Miss& a, const Miss& b) { return a.times > b.times; });
    if (out.size() > count) out.resize(count);
    return out;
}
