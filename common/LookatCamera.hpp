#pragma once
// Keeps its object turned toward `LookAtpos` (its +z pointing there, world up kept up).

#include "engine/core/Component.hpp"

class LookatCamera : public engine::Component {
public:
    engine::Ref<engine::Object> LookAtpos;

    // Late, so the target has finished moving for the frame (tweens run after the frame step).
    void onLateFrame() override;
};
