// What the recorder keeps of a child's play, read back as the grown-ups' corner does, and the daily
// play time on a test clock: counted per day, written as it goes, and said goodbye to at the next
// scene change once used up.

#include <ctime>
#include <string>

#include "ShellFixture.hpp"
#include "engine/app/Application.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/prefs/PrefsStore.hpp"
#include "shell/GrownUpSettings.hpp"
#include "shell/LoadingCtrl.hpp"
#include "shell/ProgressRecorder.hpp"

namespace {

// Sunday 3 January 2027, noon, in the machine's own time zone.
std::time_t noon() {
    std::tm t{};
    t.tm_year = 127;
    t.tm_mon = 0;
    t.tm_mday = 3;
    t.tm_hour = 12;
    t.tm_isdst = -1;
    return std::mktime(&t);
}

class Recorder : public ShellFixture {
protected:
    Recorder() {
        recorder.clock = [this] { return now; };
        rt.scenes().registerText("PlayTimeOver", R"({"objects": [)" + overlay() + "]}");
        rt.scenes().registerText("Game_01", R"({"objects": [)" + overlay() + "]}");
        std::string why;
        EXPECT_TRUE(rt.loadSceneNow("Main", &why)) << why;
    }
    void play(double seconds) { frames(static_cast<int>(seconds * 60)); }
    // Through the overlay, as every button that leaves a scene goes.
    void goTo(const std::string& scene) {
        rt.findWithTag("Loading")->get<LoadingCtrl>()->IsActive(true, scene);
        play(1.2);
    }

    std::time_t now = noon();
    ProgressRecorder& recorder = ProgressRecorder::current();
};

}  // namespace

TEST_F(Recorder, KeepsLettersGamesAndMissesAsThePagesReadThem) {
    recorder.LetterTraced(0, 0);
    now += 60;
    recorder.LetterTraced(0, 0);
    recorder.LetterTraced(2, 15);  // the last letter of the third trace scene
    recorder.LetterTraced(1, 10);  // the vowels have ten: no such letter
    EXPECT_TRUE(logged("ProgressRecorder :: no letter 10 in trace scene 1"));
    EXPECT_EQ(recorder.Read(ProgressRecorder::kTraced, "ㄱ"), 2);
    EXPECT_EQ(recorder.Read(ProgressRecorder::kFirstTraced, "ㄱ"), noon());
    EXPECT_EQ(recorder.Read(ProgressRecorder::kLastTraced, "ㄱ"), noon() + 60);
    EXPECT_EQ(recorder.Read(ProgressRecorder::kTraced, "ㅢ"), 1);
    EXPECT_EQ(recorder.Read(ProgressRecorder::kTraced).size(), 2u);

    // A best score only rises, level by level; a first game of 0 is still a best.
    for (auto [level, score] : {std::pair{1, 0}, {1, 120}, {1, 80}, {2, 40}}) recorder.GamePlayed("Game_03", level, score);
    EXPECT_EQ(recorder.Read(ProgressRecorder::kPlays, "Game_03"), 4);
    EXPECT_EQ(recorder.Read(ProgressRecorder::kBest, "Game_03/1"), 120);
    EXPECT_EQ(recorder.Read(ProgressRecorder::kBest, "Game_03/2"), 40);

    for (const char* answer : {"ㅂ", "여우", "ㅂ", "ㅂ", "여우", "ㅏ"}) recorder.AnswerMissed("Game_01", answer);
    recorder.AnswerMissed("Game_02", "여우");
    const auto misses = recorder.MostMissed(2);
    ASSERT_EQ(misses.size(), 2u);
    EXPECT_EQ(misses[0].answer, "ㅂ");
    EXPECT_EQ(misses[0].times, 3);
    EXPECT_EQ(misses[1].game, "Game_01");
    EXPECT_EQ(misses[1].answer, "여우");
    EXPECT_TRUE(rt.prefs().durable());
}

TEST_F(Recorder, PlayTimeIsCountedPerDayAndAUsedUpDaySaysGoodbyeAtTheNextSceneChange) {
    rt.prefs().setInt(GrownUpSettings::kPlayMinutes, 2);
    play(31);
    // Written every half minute of play, so a killed game loses at most that much.
    EXPECT_EQ(rt.prefs().getProgress(ProgressRecorder::kPlayed, ProgressRecorder::Day(now)), 30);
    goTo("Game_01");
    EXPECT_EQ(rt.sceneName(), "Game_01");
    play(90);
    EXPECT_TRUE(recorder.PlayTimeIsUp());
    // Nothing is cut short in the middle of a game; the next scene change says goodbye.
    EXPECT_EQ(rt.sceneName(), "Game_01");
    goTo("Main");
    EXPECT_EQ(rt.sceneName(), "PlayTimeOver");
    EXPECT_TRUE(logged("today's play time is used up; saying goodbye instead of Main"));
    // A grown-up may still go to the corner.
    EXPECT_EQ(recorder.SceneAfter("GrownUpCorner"), "GrownUpCorner");

    // The next day starts from nothing; yesterday's time is kept for the week's chart.
    const std::time_t yesterday = now;
    now += 24 * 3600;
    EXPECT_FALSE(recorder.PlayTimeIsUp());
    EXPECT_EQ(recorder.SceneAfter("Main"), "Main");
    EXPECT_GE(recorder.SecondsPlayed(yesterday), 120);
    EXPECT_LE(recorder.SecondsPlayed(yesterday), 125);

    // No limit, no goodbye.
    now = yesterday;
    rt.prefs().setInt(GrownUpSettings::kPlayMinutes, 0);
    EXPECT_EQ(recorder.SceneAfter("Main"), "Main");
}

TEST_F(Recorder, SettingsAreSavedAndAppliedAtOnce) {
    rt.app().systemLanguage = "Korean";
    engine::Object& o = rt.createObject("sounds");
    auto* music = &o.add<engine::AudioSource>();
    music->loop = true;
    auto* voice = &rt.createObject("voice").add<engine::AudioSource>();
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = "voice";
    music->clip = voice->clip = clip;

    EXPECT_TRUE(GrownUpSettings::Set(rt, GrownUpSettings::kMusicVolume, 25));
    EXPECT_TRUE(GrownUpSettings::Set(rt, GrownUpSettings::kVoiceVolume, 150));  // clamped
    EXPECT_EQ(rt.prefs().getInt(GrownUpSettings::kVoiceVolume), 100);
    music->Play();
    voice->Play();
    EXPECT_FLOAT_EQ(music->history().back().volume, 0.25f);
    EXPECT_FLOAT_EQ(voice->history().back().volume, 1.0f);

    struct Case {
        int choice;
        int number;  // the game's language number
    };
    for (auto [choice, number] : {Case{3, 2}, Case{2, 1}, Case{1, 0}, Case{0, 0}}) {
        SCOPED_TRACE(choice);
        GrownUpSettings::Set(rt, GrownUpSettings::kLanguage, choice);
        PlayerPrefsDataControl::LanguageSetting();
        EXPECT_EQ(PlayerPrefsDataControl::LanguageNum, number);
    }
    rt.app().systemLanguage = "Vietnamese";
    PlayerPrefsDataControl::LanguageSetting();
    EXPECT_EQ(PlayerPrefsDataControl::LanguageNum, 2) << "\"device\" follows the device";
}
