#pragma once
// The language of a scene: swaps its language-dependent pictures and reads its texts for the device's
// language from the scene's text table. The scene's own controller places the texts on its labels.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/render/Font.hpp"
#include "engine/render/Sprite.hpp"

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
    // "_korean", "_english" or "_vitnam": the column suffix of a language number.
    static const char* ColumnSuffix(int languageNumber);
};
