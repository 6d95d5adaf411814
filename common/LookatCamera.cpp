#include "common/LookatCamera.hpp"

#include "engine/core/Object.hpp"
#include "engine/math/Math.hpp"
#include "engine/reflect/Registration.hpp"

void LookatCamera::onLateFrame() {
    engine::Object* target = LookAtpos.get();
    if (!target) return;
    const engine::Vec3 toTarget = target->transform().position() - transform().position();
    // Standing on the target there is no way to face; keep the last turn.
    if (glm::length(toTarget) < 1e-6f) return;
    const engine::Vec3 forward = glm::normalize(toTarget);
    // Straight above or below, world up says nothing about roll: tip over from the way it faced.
    auto parallel = [&](const engine::Vec3& up) { return glm::length(glm::cross(forward, up)) < 1e-6f; };
    engine::Vec3 up{0, 1, 0};
    if (parallel(up)) up = transform().rotation() * engine::Vec3(0, 0, forward.y > 0 ? -1 : 1);
    if (parallel(up)) up = engine::Vec3(0, 0, 1);
    transform().setRotation(glm::quatLookAtLH(forward, up));
}

HANGUL_REGISTER(LookatCamera) { type.field("LookAtpos", &LookatCamera::LookAtpos); }
