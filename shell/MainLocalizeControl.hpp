#pragma once
// The language of a scene: swaps its language-dependent pictures and reads its texts for the device's
// language from the scene's text table. The scene's own controller places the texts on its labels.

#include <memory>
#include <string>
#include <vector>

#include "common/Language.hpp"
#include "engine/core/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/render/Font.hpp"
#include "engine/render/Sprite.hpp"

namespace engine {
class UiText;
}

class MainLocalizeControl : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> ChangeObject;
    std::vector<std::shared_ptr<engine::Sprite>> KorSprite;
    std::vector<std::shared_ptr<engine::Sprite>> EngSprite;
    std::vector<std::shared_ptr<engine::Sprite>> VitSprite;
    std::string filename;
    std::string SceneName;
    std::vector<std::string> TextBend;
    std::vector<std::shared_ptr<engine::Font>> NationFont;
    std::shared_ptr<engine::Font> CurrentFont;
    int LanguageNumber = 0;

    void onCreate() override;
    void ImageSetting();
    void TextSetting();

    Language language() const { return languageOf(LanguageNumber); }
    // Reads `rows` rows of the scene's text table into TextBend (TextSetting for that many labels).
    void ReadTexts(size_t rows);
    // Reads one row per label and puts each row's text, with the language's font, on the label's
    // UiText; a label with an entry in `positions` moves there. Returns the labels' texts in order
    // (nullptr where a label is gone or has none), for the sizes each scene sets itself.
    std::vector<engine::UiText*> FillTexts(const std::vector<engine::Ref<engine::Object>>& labels,
                                           const std::vector<engine::Vec3>& positions = {});
    std::vector<engine::UiText*> FillTexts(const std::vector<engine::Ref<engine::UiText>>& labels,
                                           const std::vector<engine::Vec3>& positions = {});
    // "_korean", "_english" or "_vitnam": the column suffix of a language number.
    static const char* ColumnSuffix(int languageNumber);
};
