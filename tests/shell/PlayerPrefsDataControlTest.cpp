/*
 * Checks PlayerPrefsDataControl from three sides at once: the number in the preference store, the
 * static field that mirrors it, and the log line. Loading fills a field from the store, or creates
 * the key with its first value when it is missing; the one-argument save writes the field's value,
 * and the two-argument save writes the number it is given. The last tests load small scenes and
 * leave them through GoBack and GoHome, which save the menu panel to return to.
 */
#include "ShellFixture.hpp"
#include "engine/app/Application.hpp"
#include "engine/prefs/PrefsStore.hpp"

using P = PlayerPrefsDataControl;

namespace {

class PrefsData : public ShellFixture {};

// Loading a missing key also saves it, which is why a Saved line is expected beside the Created
// line. The 13 is the stored number of NonSelect.
TEST_F(PrefsData, AFreshInstallCreatesTheMenuKeysWithTheirFirstValues) {
    P::LoadPrefsData("MainButtonType");
    P::LoadPrefsData("SubButtonType");
    EXPECT_TRUE(logged("PlayerPrefsDataControl::LoadPrefsData - MainButtonType Created... main=Home sub=Non traceNo=-999 colorSelIndex=-999"));
    EXPECT_TRUE(logged("PlayerPrefsDataControl::SavePrefsData1 - MainButtonType Saved... main=Home sub=Non traceNo=-999 colorSelIndex=-999"));
    EXPECT_TRUE(logged("PlayerPrefsDataControl::LoadPrefsData - SubButtonType Created... main=Home sub=NonSelect"));
    EXPECT_EQ(rt.prefs().getInt("MainButtonType"), 0);
    EXPECT_TRUE(rt.prefs().hasKey("MainButtonType"));
    EXPECT_EQ(rt.prefs().getInt("SubButtonType"), 13);

    // A second launch with the same store reads them back.
    P::ResetStaticFields();
    // Changed after the reset, so only a real read can give Coloring (3); the first value would be
    // Home (0).
    rt.prefs().setInt("MainButtonType", 3);
    P::LoadPrefsData("MainButtonType");
    EXPECT_EQ(P::mainMenuType, P::MAIN_MENU_TYPE::Coloring);
    EXPECT_TRUE(logged("PlayerPrefsDataControl::LoadPrefsData - MainButtonType Loaded... main=Coloring"));
}

TEST_F(PrefsData, TheThreeTraceKeysShareOneFieldAndEachIsCreatedOnItsOwn) {
    rt.prefs().setInt("TraceNumber_00", 7);
    P::LoadPrefsData("TraceNumber_00");
    EXPECT_EQ(P::traceNumber, 7);
    P::LoadPrefsData("TraceNumber_01");
    // The missing key brings its first value into the shared field and replaces the 7, while the
    // stored 7 stays. Code that reads traceNumber must therefore load the key it wants first.
    EXPECT_EQ(P::traceNumber, 0);
    EXPECT_TRUE(rt.prefs().hasKey("TraceNumber_01"));
    EXPECT_EQ(rt.prefs().getInt("TraceNumber_00"), 7);
}

// The log says Created and Saved even though nothing is stored, so hasKey is the check that
// counts.
TEST_F(PrefsData, KeysOutsideTheTableOnlyLog) {
    P::LoadPrefsData("Game3DownCheck");
    EXPECT_FALSE(rt.prefs().hasKey("Game3DownCheck"));
    EXPECT_TRUE(logged("PlayerPrefsDataControl::LoadPrefsData - Game3DownCheck Created... main=Non"));
    P::SavePrefsData("Game3DownCheck");
    EXPECT_FALSE(rt.prefs().hasKey("Game3DownCheck"));
    EXPECT_TRUE(logged("PlayerPrefsDataControl::SavePrefsData1 - Game3DownCheck Saved..."));
}

// Afterwards store and field disagree, 4 against 2, until the key is loaded again.
TEST_F(PrefsData, TheTwoArgumentSaveWritesAnyKeyAndLeavesTheFields) {
    P::coloringImageIndex = 2;
    P::SavePrefsData("ColoringImageIndex", 4);
    EXPECT_EQ(rt.prefs().getInt("ColoringImageIndex"), 4);
    EXPECT_EQ(P::coloringImageIndex, 2);
    EXPECT_TRUE(logged("PlayerPrefsDataControl::SavePrefsData2 - ColoringImageIndex Saved... keyValue=4"));
}

TEST_F(PrefsData, TheLanguageFollowsTheDeviceAndEverythingElseIsEnglish) {
    // LanguageString keeps the device's own name even where the number falls back to English:
    // French gives "French" and 1.
    const std::pair<const char*, int> cases[] = {{"Korean", 0}, {"Vietnamese", 2}, {"English", 1}, {"French", 1}, {"Unknown", 1}};
    for (auto [language, number] : cases) {
        rt.app().systemLanguage = language;
        P::LanguageSetting();
        EXPECT_EQ(P::LanguageNum, number) << language;
        EXPECT_EQ(P::LanguageString, language);
        EXPECT_EQ(rt.prefs().getInt("Language"), number) << language;
    }
}

TEST_F(PrefsData, GoBackSavesThePanelOfTheSceneItLeavesAndAlwaysSwitchesToMain) {
    // The number is the panel expected in MainButtonType; -1 marks a scene that saves none.
    const std::pair<const char*, int> cases[] = {{"HangulTrace_00", 1}, {"HangulTrace_02", 1}, {"Game_01", 2}, {"Game_03", 2},
                                                 {"ColoringExercise", 3}, {"Final_Consonant_00", 8}, {"Elsewhere", -1}};
    for (auto [scene, panel] : cases) {
        rt.scenes().registerText(scene, R"({"objects": [)" + overlay() + "]}");
        ASSERT_TRUE(rt.loadSceneNow(scene));
        // 42 is none of the panels above, so a key left alone can be told from one that was
        // written.
        rt.prefs().setInt("MainButtonType", 42);
        P::GoBack();
        // Read before any frame runs, so nothing that Main does on loading can have changed the
        // key.
        EXPECT_EQ(rt.prefs().getInt("MainButtonType"), panel < 0 ? 42 : panel) << scene;
        frames(61);
        EXPECT_EQ(rt.sceneName(), "Main") << scene;
    }
}

// A store the disk refuses (here a folder where the file should be) keeps the value for the session;
// the log says so instead of "Saved...".
TEST_F(PrefsData, ASaveTheStoreRefusesIsLoggedAsNotSaved) {
    // The process id keeps test runs at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("hangul-notsaved-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    rt.setPrefs(engine::PrefsStore::openFile(folder));
    P::mainMenuType = P::MAIN_MENU_TYPE::Game;
    P::SavePrefsData("MainButtonType");
    P::SavePrefsData("SubButtonType", 2);
    // Each prefix ends at the bracket because the text after it gives the reason, which is not
    // compared.
    for (const std::string line : {"PlayerPrefsDataControl::SavePrefsData1 - MainButtonType Not saved (",
                                   "PlayerPrefsDataControl::SavePrefsData2 - SubButtonType Not saved ("}) {
        bool found = false;
        for (const auto& r : log->records()) found |= r.text.starts_with(line) && r.text.find("kept for this session") != std::string::npos;
        EXPECT_TRUE(found) << line;
    }
    for (const auto& r : log->records()) EXPECT_EQ(r.text.find("Saved..."), std::string::npos) << r.text;
    EXPECT_EQ(rt.prefs().getInt("SubButtonType"), 2);
    std::filesystem::remove_all(folder);
}

// GoHome goes through the two-argument save, so the store says Home (0) while the field still says
// Game.
TEST_F(PrefsData, GoHomeSavesHomeWithoutTouchingTheStaticField) {
    rt.scenes().registerText("Game_02", R"({"objects": [)" + overlay() + "]}");
    ASSERT_TRUE(rt.loadSceneNow("Game_02"));
    P::mainMenuType = P::MAIN_MENU_TYPE::Game;
    P::GoHome();
    EXPECT_EQ(rt.prefs().getInt("MainButtonType"), 0);
    EXPECT_EQ(P::mainMenuType, P::MAIN_MENU_TYPE::Game);
    EXPECT_TRUE(logged("PlayerPrefsDataControl::SavePrefsData2 - MainButtonType Saved... keyValue=0"));
}

}  // namespace
