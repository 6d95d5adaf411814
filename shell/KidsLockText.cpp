/*
 * Puts the words of one table column into the picture check when the object is created. The
 * language number chooses both the column and the font; labels find their words by object name,
 * while the popup's message and picture names are overwritten in place for its next question to
 * use.
 */
#include "shell/KidsLockText.hpp"

#include <fmt/format.h>

#include <map>

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/prefs/PrefsStore.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/ui/UiText.hpp"
#include "shell/CSVParser.hpp"
#include "shell/KidsLockPopupCtrl.hpp"
#include "shell/MainLocalizeControl.hpp"
#include "shell/PlayerPrefsDataControl.hpp"

void KidsLockText::onCreate() {
    PlayerPrefsDataControl::LanguageSetting();
    const int language = runtime().prefs().getInt("Language");
    const std::string column = filename + MainLocalizeControl::ColumnSuffix(language);
    std::map<std::string, std::string> words;
    for (const CSVParser::Row& row : CSVParser::Read(filename)) {
        // Rows without a key or without this language's column are skipped; a repeated key keeps
        // its last row.
        auto key = row.find("key");
        auto cell = row.find(column);
        if (key != row.end() && cell != row.end())
            words[CSVParser::CellText(key->second)] = CSVParser::CellText(cell->second);
    }
    if (words.empty()) {
        engine::log("KidsLockText :: no words in table " + filename + " for " + column + "........");
        // With no words at all, the authored texts and fonts stay.
        return;
    }
    // A language without a font here keeps each label's own.
    const std::shared_ptr<engine::Font> font =
        language >= 0 && language < static_cast<int>(fonts.size()) ? fonts[language] : nullptr;
    for (const auto& ref : texts) {
        auto* text = ref.component<engine::UiText>();
        if (!text) continue;
        if (font) text->font = font;
        if (auto it = words.find(text->object().name()); it != words.end()) text->text = it->second;
    }
    KidsLockPopupCtrl* popup = popupCtrl.get();
    if (!popup) return;
    // Only message 0, the one for SelectFood, is replaced.
    if (auto it = words.find("board"); it != words.end() && !popup->strBoardMessage.empty())
        popup->strBoardMessage[0] = it->second;
    for (size_t i = 0; i < popup->selectNames.size(); ++i) {
        // Keys are padded to two digits: "name_08" replaces entry 8, "Strawberry" by default.
        // Names without a row stay.
        if (auto it = words.find(fmt::format("name_{:02}", i)); it != words.end())
            popup->selectNames[i] = it->second;
    }
}

HANGUL_REGISTER(KidsLockText) {
    type.field("filename", &KidsLockText::filename)
        .field("texts", &KidsLockText::texts)
        .field("fonts", &KidsLockText::fonts)
        .field("popupCtrl", &KidsLockText::popupCtrl);
}
