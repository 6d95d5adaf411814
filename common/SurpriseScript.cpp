/*
 * Splits the work between two clocks: the frame step turns the mark, while the fixed step waits,
 * fades it and at last destroys the object. Both materials share one alpha, so the two parts fade
 * alike.
 */
#include "common/SurpriseScript.hpp"

#include "common/CameraFacing.hpp"
#include "common/EffectMaterial.hpp"
#include "common/EffectTime.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/render/Material.hpp"

void SurpriseScript::onFrame() {
    CameraFacing::turn(transform());
}

void SurpriseScript::onFixedStep() {
    _fDeltaTime += static_cast<float>(runtime().time().fixedDeltaTime);
    if (!EffectTime::above(_fDeltaTime, 0.4f)) return;
    alphacolor *= 0.763f;
    const engine::Color c{255, 255, 255, alphacolor};
    // Fetched only once the fade has begun; a part that is not wired is skipped while the alpha
    // goes on falling.
    if (!squareMaterial_ && square) squareMaterial_ = EffectMaterial::own(*square);
    if (!exclamationMaterial_ && exclamation) exclamationMaterial_ = EffectMaterial::own(*exclamation);
    if (squareMaterial_) squareMaterial_->setColor(engine::Material::kMainColor, c);
    if (exclamationMaterial_) exclamationMaterial_->setColor(engine::Material::kMainColor, c);
    // About 1.14 after 20 fading steps goes on, about 0.87 after 21 ends it.
    if (alphacolor <= 1) runtime().destroy(object());
}

HANGUL_REGISTER(SurpriseScript) {
    type.field("square", &SurpriseScript::square)
        .field("exclamation", &SurpriseScript::exclamation)
        .field("_fDeltaTime", &SurpriseScript::_fDeltaTime)
        .field("alphacolor", &SurpriseScript::alphacolor);
}
