/*
 * Adds up frame time and, once past 1.1 s, places a copy and restarts the count from zero, so any
 * overshoot is not carried over.
 */
#include "common/HearingScript.hpp"

#include "common/EffectCopies.hpp"
#include "common/EffectTime.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"

void HearingScript::onFrame() {
    _fDeltaTime += static_cast<float>(runtime().time().deltaTime);
    if (!EffectTime::above(_fDeltaTime, 1.1f)) return;
    EffectCopies::besideSelf(*this, hearing_1);
    _fDeltaTime = 0;
}

HANGUL_REGISTER(HearingScript) {
    type.field("hearing_1", &HearingScript::hearing_1).field("_fDeltaTime", &HearingScript::_fDeltaTime);
}
