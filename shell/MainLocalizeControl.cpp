/*
 * Turns the stored language number into the pictures, texts and font of one scene. Creation sets
 * the number, and the other methods depend on it, so they belong after that step. TextSetting does
 * the reading, into however many slots TextBend has at that moment; ReadTexts sizes the list
 * first, and both FillTexts forms go through one helper that reads and then writes to the labels.
 */
#include "shell/MainLocalizeControl.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/prefs/PrefsStore.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/ui/UiImage.hpp"
#include "engine/ui/UiRect.hpp"
#include "engine/ui/UiText.hpp"
#include "shell/CSVParser.hpp"
#include "shell/PlayerPrefsDataControl.hpp"

void MainLocalizeControl::onCreate() {
    // Derived anew in every scene, so a device whose language changed between launches follows it.
    PlayerPrefsDataControl::LanguageSetting();
    LanguageNumber = runtime().prefs().getInt("Language");
}

// English leaves the switch for the last return. Without a default case, a compiler can warn when
// a new Language value is not handled here.
const char* MainLocalizeControl::ColumnSuffix(int languageNumber) {
    switch (languageOf(languageNumber)) {
        case Language::Korean: return "_korean";
        case Language::Vietnamese: return "_vitnam";
        case Language::English: break;
    }
    return "_english";
}

void MainLocalizeControl::ImageSetting() {
    const auto& sprites = language() == Language::Korean ? KorSprite : language() == Language::Vietnamese ? VitSprite : EngSprite;
    // Objects and sprites are paired by index up to the shorter list; objects beyond it keep their
    // picture.
    for (size_t i = 0; i < ChangeObject.size() && i < sprites.size(); ++i)
        if (auto* image = ChangeObject[i].component<engine::UiImage>()) image->sprite = sprites[i];
}

// The length of TextBend on entry decides how many rows are used. The column is SceneName plus the
// suffix, so a SceneName of "Main" in English reads "Main_english". A slot whose cell is not found
// keeps its old content, which is why callers clear the list first.
void MainLocalizeControl::TextSetting() {
    const std::vector<CSVParser::Row> rows = CSVParser::Read(filename);
    const std::string column = SceneName + ColumnSuffix(LanguageNumber);
    // A table shorter than the labels, or without the column, leaves those texts empty.
    for (size_t a = 0; a < TextBend.size() && a < rows.size(); ++a) {
        auto cell = rows[a].find(column);
        if (cell != rows[a].end()) TextBend[a] = CSVParser::CellText(cell->second);
    }
    // Fonts are indexed by the raw number. One outside the list leaves CurrentFont as it was,
    // possibly null, so users of it test it first.
    if (LanguageNumber >= 0 && LanguageNumber < static_cast<int>(NationFont.size())) CurrentFont = NationFont[LanguageNumber];
}

void MainLocalizeControl::ReadTexts(size_t rows) {
    TextBend.assign(rows, std::string());
    TextSetting();
}

namespace {

// Entry i takes row i, and a null entry still uses up its row, so the labels after it do not
// shift. Positions may be fewer than labels; the rest stay where they are. Unlike the font, the
// text is written even when its row is empty.
std::vector<engine::UiText*> fill(MainLocalizeControl& localize, std::vector<engine::UiText*> texts,
                                  const std::vector<engine::Vec3>& positions) {
    localize.ReadTexts(texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        engine::UiText* text = texts[i];
        if (!text) continue;
        if (i < positions.size()) engine::place(text->object(), positions[i]);
        if (localize.CurrentFont) text->font = localize.CurrentFont;
        text->text = localize.TextBend[i];
    }
    return texts;
}

}  // namespace

std::vector<engine::UiText*> MainLocalizeControl::FillTexts(const std::vector<engine::Ref<engine::Object>>& labels,
                                                            const std::vector<engine::Vec3>& positions) {
    std::vector<engine::UiText*> texts;
    // A missing label is pushed as null and not left out, because the index is also the row
    // number.
    for (const auto& label : labels) texts.push_back(label.component<engine::UiText>());
    return fill(*this, std::move(texts), positions);
}

std::vector<engine::UiText*> MainLocalizeControl::FillTexts(const std::vector<engine::Ref<engine::UiText>>& labels,
                                                            const std::vector<engine::Vec3>& positions) {
    std::vector<engine::UiText*> texts;
    for (const auto& label : labels) texts.push_back(label.get());
    return fill(*this, std::move(texts), positions);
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
