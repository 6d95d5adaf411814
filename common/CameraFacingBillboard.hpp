#pragma once
// Keeps a flat picture facing the way `m_Camera` faces, upright with the camera, so it never shows
// its edge as the camera moves.

#include "engine/core/Component.hpp"
#include "engine/render/Camera.hpp"

class CameraFacingBillboard : public engine::Component {
public:
    engine::Ref<engine::Camera> m_Camera;

    // Late, so the camera has finished moving for the frame (tweens run after the frame step).
    void onLateFrame() override;
};
