#pragma once
// Diagnostic: the smoothed frame time and frame rate in a corner, "16.7 ms (60 fps)".

#include "engine/core/Component.hpp"
#include "engine/ui/UiText.hpp"

class FPSTest : public engine::Component {
  public:
    float delTime = 0;  // seconds, smoothed
    engine::Ref<engine::UiText> TTT;

    void onLateFrame() override;
};
