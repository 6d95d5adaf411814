#include "common/Rotate.hpp"

#include <cmath>

#include "engine/core/Runtime.hpp"
#include "engine/core/Transform.hpp"
#include "engine/reflect/Registration.hpp"

namespace {
constexpr float kDegreesPerSecond = 100;
}

void Rotate::onFirstFrame() { angle = transform().localEulerAngles(); }

void Rotate::onFrame() {
    // Kept within one turn: a spin left on for hours would otherwise lose float precision and stutter.
    angle.y = std::fmod(angle.y + runtime().time().deltaTime * kDegreesPerSecond, 360.0f);
    transform().setLocalEulerAngles(angle);
}

HANGUL_REGISTER(Rotate) { type.field("angle", &Rotate::angle); }
