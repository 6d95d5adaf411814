/*
 * Two independent clocks advance in the fixed step, one reversing the scaling and one making the
 * copies, while the turn to the camera is redone in onFrame.
 */
#include "common/RuraMoveEff_moveScript.hpp"

#include "common/CameraFacing.hpp"
#include "common/EffectCopies.hpp"
#include "common/EffectTime.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"

void RuraMoveEff_moveScript::onFirstFrame() {
    EffectCopies::besideSelf(*this, circle);
}

void RuraMoveEff_moveScript::onFrame() {
    CameraFacing::turn(transform());
}

void RuraMoveEff_moveScript::onFixedStep() {
    const float dt = static_cast<float>(runtime().time().fixedDeltaTime);
    _fDeltaTime += dt;
    if (EffectTime::above(_fDeltaTime, 0.2f)) {
        // Flipped before the step is worked out, so the step that passes 0.2 s already moves the
        // new way.
        _bIsRepeat = !_bIsRepeat;
        _fDeltaTime = 0;
    }
    // At the default 0.2 a step of 0.02 s changes each axis by 0.004. With _bIsRepeat false the
    // object shrinks first.
    const float step = dt * _fScaleAccel * (_bIsRepeat ? 1.0f : -1.0f);
    transform().localScale += engine::Vec3(step, step, step);
    _fStartDeltaTime += dt;
    if (EffectTime::above(_fStartDeltaTime, 1.4f)) {
        EffectCopies::besideSelf(*this, circle);
        _fStartDeltaTime = 0;
    }
}

HANGUL_REGISTER(RuraMoveEff_moveScript) {
    using R = RuraMoveEff_moveScript;
    type.field("circle", &R::circle)
        .field("_fDeltaTime", &R::_fDeltaTime)
        .field("_fStartDeltaTime", &R::_fStartDeltaTime)
        .field("_bIsRepeat", &R::_bIsRepeat)
        .field("_fScaleAccel", &R::_fScaleAccel);
}
