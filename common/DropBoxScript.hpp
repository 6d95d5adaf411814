#pragma once
// The cloud of a dropped box: after 0.2 s it grows by 0.03 a second, from 1 s on by 0.01, and at
// 1.5 s the effect removes itself. `bigmotion` is hidden from the start. It faces the camera.

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

class DropBoxScript : public engine::Component {
  public:
    engine::Ref<engine::Object> bigmotion, bigcloud;
    float _fDeltatime = 0;

    void onFirstFrame() override;
    void onFrame() override;
    void onFixedStep() override;
};
