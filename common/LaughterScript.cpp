/*
 * Moves the two marks by fixed offsets on the fixed step, with _isRepeat choosing the direction
 * and flipping each time, while every drawn frame turns the object to the camera.
 */
#include "common/LaughterScript.hpp"

#include "common/CameraFacing.hpp"
#include "common/EffectTime.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"

namespace {
void nudge(engine::Object* o, float dx, float dy) {
    if (!o) return;
    o->transform().localPosition.x += dx;
    o->transform().localPosition.y += dy;
}
}  // namespace

void LaughterScript::onFrame() {
    CameraFacing::turn(transform());
}

void LaughterScript::onFixedStep() {
    _fDeltatime += static_cast<float>(runtime().time().fixedDeltaTime);
    if (!EffectTime::above(_fDeltatime, 0.2f)) return;
    // From false, the left mark moves by (0.02, 0.04) and the right by (-0.02, 0.04); the next
    // move is the exact opposite, so the marks do not wander off.
    const float side = _isRepeat ? 1.0f : -1.0f;  // spreading and dropping, or closing and rising
    nudge(laught_left.get(), -0.02f * side, -0.04f * side);
    nudge(laught_right.get(), 0.02f * side, -0.04f * side);
    _fDeltatime = 0;
    _isRepeat = !_isRepeat;
}

HANGUL_REGISTER(LaughterScript) {
    type.field("laught_left", &LaughterScript::laught_left)
        .field("laught_right", &LaughterScript::laught_right)
        .field("_fDeltatime", &LaughterScript::_fDeltatime)
        .field("_isRepeat", &LaughterScript::_isRepeat);
}
