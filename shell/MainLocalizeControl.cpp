/*
 * Holds the scene's language number and uses it to choose pictures, texts and a font. onCreate
 * reads the number, so ImageSetting and TextSetting give the right language only after it has run.
 * Neither runs by itself: a caller sizes TextBend, calls TextSetting and then takes the results
 * from TextBend and CurrentFont.
 */
#include "shell/MainLocalizeControl.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/prefs/PrefsStore.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/ui/UiImage.hpp"
#include "shell/CSVParser.hpp"
#include "shell/PlayerPrefsDataControl.hpp"

void MainLocalizeControl::onCreate() {
    // Derived anew in every scene, so a device whose language changed between launches follows it.
    PlayerPrefsDataControl::LanguageSetting();
    LanguageNumber = runtime().prefs().getInt("Language");
}

const char* MainLocalizeControl::ColumnSuffix(int languageNumber) {
    // Any number other than 0 and 2 falls back to English, and ImageSetting chooses its sprites by
    // the same rule.
    return languageNumber == 0 ? "_korean" : languageNumber == 2 ? "_vitnam" : "_english";
}

void MainLocalizeControl::ImageSetting() {
    const auto& sprites = LanguageNumber == 0 ? KorSprite : LanguageNumber == 2 ? VitSprite : EngSprite;
    // The shorter list sets the limit, so objects without a sprite keep their picture.
    for (size_t i = 0; i < ChangeObject.size() && i < sprites.size(); ++i) {
        engine::Object* o = ChangeObject[i].get();
        if (auto* image = o ? o->get<engine::UiImage>() : nullptr) image->sprite = sprites[i];
    }
}

void MainLocalizeControl::TextSetting() {
    const std::vector<CSVParser::Row> rows = CSVParser::Read(filename);
    // The column is named after the scene, not the file: a SceneName of "Menu" with language 1
    // reads "Menu_english".
    const std::string column = SceneName + ColumnSuffix(LanguageNumber);
    // A table shorter than the labels, or without the column, leaves those texts empty.
    for (size_t a = 0; a < TextBend.size() && a < rows.size(); ++a) {
        // Entries match table rows by position, so TextBend[3] takes the fourth data row, and
        // reordering the table moves the texts.
        auto cell = rows[a].find(column);
        if (cell != rows[a].end()) TextBend[a] = CSVParser::CellText(cell->second);
    }
    // A language without a font leaves CurrentFont as it was, which may be null.
    if (LanguageNumber >= 0 && LanguageNumber < static_cast<int>(NationFont.size())) CurrentFont = NationFont[LanguageNumber];
}

HANGUL_REGISTER(MainLocalizeControl) {
    type.field("ChangeObject", &MainLocalizeControl::ChangeObject)
        .field("KorSprite", &MainLocalizeControl::KorSprite)
        .field("EngSprite", &MainLocalizeControl::EngSprite)
        .field("VitSprite", &MainLocalizeControl::VitSprite)
        .field("filename", &MainLocalizeControl::filename)
        .field("SceneName", &MainLocalizeControl::SceneName)
        .field("TextBend", &MainLocalizeControl::TextBend)
        .field("NationFont", &MainLocalizeControl::NationFont)
        .field("CurrentFont", &MainLocalizeControl::CurrentFont)
        .field("LanguageNumber", &MainLocalizeControl::LanguageNumber)
        .op("ImageSetting", &MainLocalizeControl::ImageSetting)
        .op("TextSetting", &MainLocalizeControl::TextSetting);
}
