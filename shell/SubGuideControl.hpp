#pragma once
// The guide pages of the menu: one picture at a time, with arrows to page left and right.

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/ui/UiImage.hpp"

class SubGuideControl : public engine::Component {
public:
    engine::Ref<engine::UiImage> imgGuide;
    std::vector<std::shared_ptr<engine::Sprite>> spritesGuide;
    engine::Ref<engine::Object> btnLeft;
    engine::Ref<engine::Object> btnRight;
    int guideIndex = 0;
    float delayTime = 0.51f;
    engine::Ref<engine::AudioSource> sndButtonTouch;
    std::vector<std::shared_ptr<engine::Sprite>> KoreaGuide;
    std::vector<std::shared_ptr<engine::Sprite>> VitnamGuide;
    engine::Ref<engine::Object> LocalizeCtrl;

    void onFirstFrame() override { GuideSetting(); }

    void GuideSetting();
    void SetGuide(int index);
    void OnTouchLeft();
    void ONTouchRight();
    engine::Sequence ActiveGuide(int index);
};
