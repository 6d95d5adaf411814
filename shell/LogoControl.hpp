#pragma once
// The logo scene shown at launch: a voice, a pulsing title and a train that slides in, then a short
// darkening and the move to the menu.

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/render/Sprite.hpp"

class LogoControl : public engine::Component {
public:
    engine::Ref<engine::Object> objTrain;
    engine::Ref<engine::Object> objTitle;
    engine::Ref<engine::AudioSource> sndZumzumHangul;
    engine::Vec3 scaleTitle{1, 1, 1};
    float scaleTime_Title = 1;
    int maxCount_Title = 2;
    float delayTime_Train = 1;
    engine::Ref<engine::Object> objFadeOut;
    float gapColorAlpha = 0.01f;
    bool isCheck = true;
    bool isFadeOut = false;
    engine::Color colorFadeOut{0, 0, 0, 0};
    int count = 0;
    int LanguageNumber = 0;
    std::vector<engine::Ref<engine::Object>> ChangeObj;
    std::vector<std::shared_ptr<engine::Sprite>> KorSprite;
    std::vector<std::shared_ptr<engine::Sprite>> EngSprite;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    engine::Sequence AcitveLogo();
    void ActiveScaleTitle(engine::Vec3 scalePos);
    void EndScaleTitle();
    void ActiveFadeOut();

private:
    void ChangeLanguagePictures();
};
