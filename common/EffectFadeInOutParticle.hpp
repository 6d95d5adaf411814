#pragma once
// Fades or blinks a particle effect through its material's "_TintColor" alpha. Fading moves the
// alpha by `speed` a second between the two limits (with bAutoPlay, in and out for ever); blink
// mode jumps between them every `speed` seconds in the timed sequence TimeCheck, one more running
// sequence for every FadeIn or FadeOut call.

#include <memory>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

namespace engine {
class Material;
}

class EffectFadeInOutParticle : public engine::Component {
  public:
    static constexpr const char* kTintColor = "_TintColor";

    engine::Ref<engine::Object> target;  // its own object when not set
    float minAlphaValue = 0;
    float maxAlphaValue = 1;
    float speed = 1;  // alpha a second when fading; seconds a step when blinking
    bool bAutoPlay = true;
    bool bBlinkEffectMode = false;
    bool bFadeInMode = false;
    bool bFadeOutMode = false;
    float a = 0, r = 0, g = 0, b = 0;  // the tint now

    void onFirstFrame() override;
    void onFrame() override;

    void FadeIn();
    void FadeOut();
    void SetTintColorAlphaValue(float alphaValue);
    engine::Sequence TimeCheck();

  private:
    void tint(float alpha);
    std::shared_ptr<engine::Material> material_;
};
