/*
 * Turns a transform against the main camera's view by rebuilding its rotation from the camera's
 * backward and up directions.
 */
#include "common/CameraFacing.hpp"

#include "engine/core/Transform.hpp"
#include "engine/render/Camera.hpp"

void CameraFacing::turn(engine::Transform& transform) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Quat view = camera->transform().rotation();
    const engine::Vec3 back = view * engine::Vec3(0, 0, -1);
    const engine::Vec3 up = view * engine::Vec3(0, 1, 0);
    transform.setRotation(glm::quatLookAtLH(back, up));
}
