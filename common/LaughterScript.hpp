#pragma once
// Two laughing marks that jiggle: every 0.2 s they spread and drop, then close and rise again. They
// face the camera.

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"

class LaughterScript : public engine::Component {
  public:
    engine::Ref<engine::Object> laught_left, laught_right;
    float _fDeltatime = 0;
    bool _isRepeat = false;

    void onFrame() override;
    void onFixedStep() override;
};
