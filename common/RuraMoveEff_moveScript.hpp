#pragma once
// Pulsing circles under a moving character: a copy of `circle` at the start and every 1.4 s after,
// while the object itself swells and shrinks by `_fScaleAccel` a second, turning every 0.2 s. It
// faces the camera.

#include "engine/core/Component.hpp"
#include "engine/scene/Prefab.hpp"

class RuraMoveEff_moveScript : public engine::Component {
  public:
    engine::Prefab circle;
    float _fDeltaTime = 0;
    float _fStartDeltaTime = 0;
    bool _bIsRepeat = false;
    float _fScaleAccel = 0.2f;

    void onFirstFrame() override;
    void onFrame() override;
    void onFixedStep() override;
};
