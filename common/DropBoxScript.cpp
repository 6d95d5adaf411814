/*
 * Growth and lifetime are counted in fixed steps through _fDeltatime, while the turn toward the
 * camera is done every drawn frame.
 */
#include "common/DropBoxScript.hpp"

#include "common/CameraFacing.hpp"
#include "common/EffectTime.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"

void DropBoxScript::onFirstFrame() {
    engine::show(bigmotion, false);
}

void DropBoxScript::onFrame() {
    CameraFacing::turn(transform());
}

void DropBoxScript::onFixedStep() {
    const float dt = static_cast<float>(runtime().time().fixedDeltaTime);
    _fDeltatime += dt;
    if (EffectTime::above(_fDeltatime, 0.2f)) {
        if (engine::Object* cloud = bigcloud.get()) {
            // The rate is scaled by the step: 0.02 s adds 0.0006 to each axis before 1 s and
            // 0.0002 from then on.
            const float grow = dt * (EffectTime::reached(_fDeltatime, 1.0f) ? 0.01f : 0.03f);
            cloud->transform().localScale += engine::Vec3(grow, grow, grow);
        }
    }
    // Destroys the whole object, not just this component.
    if (EffectTime::above(_fDeltatime, 1.5f)) runtime().destroy(object());
}

HANGUL_REGISTER(DropBoxScript) {
    type.field("bigmotion", &DropBoxScript::bigmotion)
        .field("bigcloud", &DropBoxScript::bigcloud)
        .field("_fDeltatime", &DropBoxScript::_fDeltatime);
}
