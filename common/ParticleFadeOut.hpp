#pragma once
// Fades a particle effect by its maximum particle count: on enable the count drops to 0 and climbs
// by `fadeCount` a frame (once `fadeTime_Interval` has passed) up to `fadeMax`; FadeOut brings it
// down the same way. Each end tells `controller` ("EndFadeIn", "EndFadeOut").

#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/render/ParticleSystem.hpp"

class ParticleFadeOut : public engine::Component {
  public:
    engine::Ref<engine::ParticleSystem> particle;  // its own when not set
    std::string controllerName;
    engine::Ref<engine::Object> controller;  // found by controllerName when not set
    float fadeTime_Interval = 0.01f;
    int fadeCount = 1;
    int fadeMax = 0;
    bool isFadeOut = false;
    bool isFadeIn = false;
    float fadeTime = 0;

    void onCreate() override;
    void onFirstFrame() override;
    void onEnable() override;
    void onFrame() override;

    void FadeIn();
    void FadeOut();
    void EndFadeIn();
    void EndFadeOut();
};
