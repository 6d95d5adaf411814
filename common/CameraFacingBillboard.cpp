#include "common/CameraFacingBillboard.hpp"

#include "engine/core/Object.hpp"
#include "engine/math/Math.hpp"
#include "engine/reflect/Registration.hpp"

void CameraFacingBillboard::onLateFrame() {
    engine::Camera* camera = m_Camera.get();
    if (!camera) return;
    const engine::Quat view = camera->transform().rotation();
    const engine::Vec3 forward = view * engine::Vec3(0, 0, 1);
    const engine::Vec3 up = view * engine::Vec3(0, 1, 0);
    // Looking at our own position plus the camera's forward is looking along that forward.
    transform().setRotation(glm::quatLookAtLH(forward, up));
}

HANGUL_REGISTER(CameraFacingBillboard) { type.field("m_Camera", &CameraFacingBillboard::m_Camera); }
