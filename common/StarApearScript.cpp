/*
 * Fades a material's alpha frame by frame in a loop, fetching the material on the first frame that
 * can supply one.
 */
#include "common/StarApearScript.hpp"

#include "common/EffectMaterial.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/render/Material.hpp"

void StarApearScript::onFrame() {
    _fCloudAlpha *= 0.832f;
    if (!material_) material_ = EffectMaterial::own(object());
    if (material_)
        material_->setColor(engine::Material::kMainColor, engine::Color{255, 255, 255, _fCloudAlpha});
    // Done after the write, so the next value written is 255 * 0.832 = 212.16.
    if (_fCloudAlpha <= 0.1f) _fCloudAlpha = 255;
}

HANGUL_REGISTER(StarApearScript) {
    type.field("_fCloudAlpha", &StarApearScript::_fCloudAlpha);
}
