/*
 * Borrows the scene localizer for one text: makes its shared list long enough to reach this row,
 * has it read the table, then copies that row and the font onto this object.
 */
#include "shell/LocalizedText.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/ui/UiText.hpp"
#include "shell/MainLocalizeControl.hpp"

void LocalizedText::onFirstFrame() {
    auto* localize = engine::Ref<engine::Object>(runtime().findWithTag("LocalizeControl")).component<MainLocalizeControl>();
    auto* text = object().get<engine::UiText>();
    if (!localize || !text || row < 0) {
        engine::log("LocalizedText :: " + object().name() + " has no text, no row or no LocalizeControl........");
        return;
    }
    // TextSetting fills only slots that already exist, so row 4 needs a list of five. The assign
    // also drops whatever the shared TextBend held before.
    localize->TextBend.assign(static_cast<size_t>(row) + 1, std::string());
    localize->TextSetting();
    // A table without the row keeps the scene's own text rather than showing nothing.
    if (!localize->TextBend[static_cast<size_t>(row)].empty()) text->text = localize->TextBend[static_cast<size_t>(row)];
    if (localize->CurrentFont && !keepFont) text->font = localize->CurrentFont;
}

HANGUL_REGISTER(LocalizedText) { type.field("row", &LocalizedText::row).field("keepFont", &LocalizedText::keepFont); }
