// The authored content as shipped: every scene of the build loads and can be left, and the menu's
// text table has a text in every language for every label.

#include <filesystem>
#include <fstream>

#include "ShellFixture.hpp"
#include "engine/ui/UiText.hpp"
#include "engine/app/Application.hpp"
#include "shell/CSVParser.hpp"
#include "shell/LoadingCtrl.hpp"
#include "shell/MainTouchControl.hpp"

namespace {

// Runs on the shipped content folder in place of test scenes, so a failure here points at the
// content as well as at the code.
class Content : public ShellFixture {
protected:
    void SetUp() override {
        rt.setContentRoot(HANGUL_CONTENT_DIR);
        // Drops what is registered under this name, so that Main is read from the shipped content
        // like the other scenes.
        rt.scenes().forget("Main");
    }
};

TEST_F(Content, EverySceneOfTheBuildLoadsAndCarriesAnOverlayThatCannotHideItsOwnWait) {
    std::string error;
    EXPECT_EQ(rt.scenes().firstScene(error), "Logo") << error;
    for (const char* name : {"Logo", "Main", "HangulTrace_00", "HangulTrace_01", "HangulTrace_02", "Game_01", "Game_02",
                             "Game_03", "ColoringExercise", "Final_Consonant_00"}) {
        // Static fields outlive a scene, so without the reset each scene would start from what the
        // one before it left behind.
        MainTouchControl::ResetStaticFields();
        ASSERT_TRUE(rt.loadSceneNow(name, &error)) << name << ": " << error;
        engine::Object* loading = rt.findWithTag("Loading");
        ASSERT_NE(loading, nullptr) << name;
        auto* overlay = loading->get<LoadingCtrl>();
        ASSERT_NE(overlay, nullptr) << name;
        for (auto& part : overlay->objsLoading) {
            ASSERT_TRUE(part) << name;
            // Goes from the overlay's object up through its parents. If one of these were a listed
            // part, hiding that part would also switch off the object that runs the wait.
            for (engine::Object* o = loading; o; o = o->parent()) EXPECT_NE(part.get(), o) << name;
        }
        // Lets the scene run briefly, so that the next load leaves one that has already started.
        frames(2);
    }
}

TEST_F(Content, TheMenuTableHasEveryLabelInEveryLanguage) {
    MainTouchControl::ResetStaticFields();
    ASSERT_TRUE(rt.loadSceneNow("Main"));
    const auto* menu = rt.findComponent<MainTouchControl>();
    const auto rows = CSVParser::Read("main_menu");
    // Labels and rows are matched by position, so the table may have more rows than the menu has
    // labels but not fewer.
    ASSERT_GE(rows.size(), menu->TMtext.size());
    for (size_t i = 0; i < menu->TMtext.size(); ++i)
        for (const char* column : {"main_korean", "main_english", "main_vitnam"}) {
            // A short row leaves its last columns out altogether, so a missing text shows up as a
            // missing key and not as an empty cell.
            auto cell = rows[i].find(column);
            ASSERT_NE(cell, rows[i].end()) << "row " << i << " " << column;
            EXPECT_FALSE(CSVParser::CellText(cell->second).empty()) << "row " << i << " " << column;
        }
    EXPECT_EQ(MainTouchControl::LinkAddresses().size(), 7u);
    for (const auto& address : MainTouchControl::LinkAddresses()) EXPECT_TRUE(engine::LinkOpener::IsAllowed(address)) << address;
}

TEST_F(Content, NoEnglishOrVietnameseTextOfATableIsAKoreanWord) {
    // Letters (jamo) stand in every language's texts, since they are what is taught; a Hangul word
    // where a translation belongs is a child's screen in a language they may not read.
    const auto hangulWord = [](const std::string& s) {
        for (size_t i = 0; i + 2 < s.size(); ++i) {
            const auto b = [&](size_t k) { return static_cast<unsigned char>(s[i + k]); };
            const unsigned cp = ((b(0) & 0x0Fu) << 12) | ((b(1) & 0x3Fu) << 6) | (b(2) & 0x3Fu);
            if ((b(0) & 0xF0u) == 0xE0u && cp >= 0xAC00 && cp <= 0xD7A3) return true;
        }
        return false;
    };
    std::vector<std::filesystem::path> tables;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(HANGUL_CONTENT_DIR) / "tables"))
        tables.push_back(e.path());
    ASSERT_FALSE(tables.empty());
    for (const auto& file : tables)
        for (const CSVParser::Row& row : CSVParser::Read(file.stem().string()))
            for (const auto& [column, cell] : row) {
                if (!column.ends_with("_english") && !column.ends_with("_vitnam")) continue;
                EXPECT_FALSE(hangulWord(CSVParser::CellText(cell))) << file.filename() << " " << column << ": "
                                                                   << CSVParser::CellText(cell);
            }
}

TEST_F(Content, TheWordsOnScreenAreSpelledAsEachLanguageSpellsThem) {
    // Vietnamese reads a Korean word by Vietnamese spelling; English says macaron; every game calls
    // the menu the home screen and the child's score "Điểm của con".
    struct Wrong {
        const char* text;
        const char* instead;
    };
    const Wrong wrongs[] = {{"ma-nyo", "ma-nhơ"},           {"su-bak", "su-bác"},
                            {"si-ột", "si-ốt"},             {"chữ tròn ieung", "i-ưng"},
                            {"chữ hieut", "hi-ứt"},         {"chhi-ứt", "chi-ứt"},
                            {"Mình cùng xem viết", "Mình cùng xem cách viết"},
                            {"Điểm của em", "Điểm của con"}, {",macaroon,", "macaron"},
                            {"start screen", "home screen"}, {",Từ trên quả cầu lửa", "Tìm từ trên quả cầu lửa"}};
    const std::filesystem::path content(HANGUL_CONTENT_DIR);
    std::vector<std::filesystem::path> files;
    for (const char* dir : {"tables", "templates"})
        for (const auto& e : std::filesystem::directory_iterator(content / dir)) files.push_back(e.path());
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (const Wrong& w : wrongs)
            EXPECT_EQ(text.find(w.text), std::string::npos) << file.filename() << " says " << w.text << ", not " << w.instead;
    }

    // One name for the syllables in Games 1 and 3, in each language.
    const auto cellOf = [](const char* table, const char* column, const std::string& korean) {
        for (const CSVParser::Row& row : CSVParser::Read(table))
            if (auto k = row.find(std::string(table).substr(0, 6) + "_korean");
                k != row.end() && CSVParser::CellText(k->second) == korean)
                return CSVParser::CellText(row.at(std::string(table).substr(0, 6) + column));
        return std::string("(none)");
    };
    for (const char* column : {"_korean", "_english", "_vitnam"})
        EXPECT_EQ(cellOf("game01", column, "가 나 다"), cellOf("game03", column, "가 나 다")) << column;
}

TEST_F(Content, AStandInSaysComingSoonInTheChildsLanguageAndFont) {
    // The stand-ins are replaced scene by scene as the activities land; any one still standing in
    // has the ComingSoon text.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"Korean", "곧 열려요!", "NanumSquareRoundB"}, {"French", "Coming soon!", "NanumSquareRoundB"},
        {"Vietnamese", "Sắp ra mắt!", "NanumSquareRoundB"}};
    for (const char* scene : {"Game_01", "Game_02", "Game_03", "Final_Consonant_00"}) {
        for (auto [device, text, font] : cases) {
            MainTouchControl::ResetStaticFields();
            rt.app().systemLanguage = device;
            ASSERT_TRUE(rt.loadSceneNow(scene));
            engine::Object* soon = rt.findPath("Canvas/ComingSoon");
            if (!soon) break;  // the activity itself has landed
            frames(1);
            const auto* label = soon->get<engine::UiText>();
            EXPECT_EQ(label->text, text) << scene << " " << device;
            EXPECT_EQ(label->font->name, font) << scene << " " << device;
        }
    }
    // The final consonants are 받침 in Vietnamese too: the caption keeps the Hangul font.
    MainTouchControl::ResetStaticFields();
    rt.app().systemLanguage = "Vietnamese";
    ASSERT_TRUE(rt.loadSceneNow("Final_Consonant_00"));
    if (engine::Object* caption = rt.findPath("Canvas/Caption")) {
        frames(1);
        EXPECT_EQ(caption->get<engine::UiText>()->text, "받침");
        EXPECT_EQ(caption->get<engine::UiText>()->font->name, "NanumSquareRoundB");
    }
}

}  // namespace
