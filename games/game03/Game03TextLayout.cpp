#include "games/game03/Game03TextLayout.hpp"

#include "engine/ui/UiText.hpp"
#include "shell/MainLocalizeControl.hpp"

int Game03TextLayout::SizeOf(Language language, size_t label) {
    switch (language) {
        case Language::Korean: return 0;
        case Language::English: return label == 6 ? 30 : label == 7 ? 23 : 0;
        case Language::Vietnamese: break;
    }
    switch (label) {
        case 0: case 6: case 9: return 25;
        case 1: case 3: return 20;
        case 4: return 18;
        case 5: return 27;
        case 7: case 10: case 11: return 16;
        default: return 0;
    }
}

void Game03TextLayout::Apply(MainLocalizeControl& localize, const std::vector<engine::Ref<engine::UiText>>& labels) {
    const Language language = localize.language();
    if (language == Language::Korean) {
        localize.ReadTexts(labels.size());
        return;
    }
    const std::vector<engine::UiText*> texts = localize.FillTexts(labels);
    for (size_t i = 0; i < texts.size(); ++i) {
        engine::UiText* t = texts[i];
        if (!t) continue;
        if (language == Language::Vietnamese && i == 2 && !localize.NationFont.empty() && localize.NationFont[0])
            t->font = localize.NationFont[0];
        if (const int size = SizeOf(language, i)) t->fontSize = size;
    }
}
