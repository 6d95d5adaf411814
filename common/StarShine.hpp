#pragma once
// A UI star that shines while it is shown: it grows from nothing to full size and back, 1.5 s each
// way, over and over, its image fading in and out alongside (ease-out quadratic). Switched off it
// stops, shrinks to nothing and turns transparent, so the next time it is lit it starts from dark.

#include "engine/core/Component.hpp"

class StarShine : public engine::Component {
  public:
    static constexpr float kHalfTime = 1.5f;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    // The pulse's steps, called back by its tweens.
    void Pulse();
    void PulseShrink();
    void PulseFadeOut();
};
