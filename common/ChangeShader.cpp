/*
 * Writes shaderChange into the own material of the listed objects, either on a direct Changed()
 * call or from onFrame once isChange is raised.
 */
#include "common/ChangeShader.hpp"

#include "common/EffectMaterial.hpp"
#include "engine/core/Object.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MaterialLook.hpp"

void ChangeShader::onFrame() {
    if (!isChange) return;
    // Cleared before the swap, so raising the flag once gives one swap, not one per frame.
    isChange = false;
    Changed();
}

void ChangeShader::Changed() {
    // Asked here, so an unknown name is reported where it is set, headless runs included.
    engine::MaterialLooks::of(shaderChange);
    for (auto& ref : objs)
        if (engine::Object* o = ref.get())
            if (auto material = EffectMaterial::own(*o)) material->shader = shaderChange;
}

HANGUL_REGISTER(ChangeShader) {
    type.field("objs", &ChangeShader::objs)
        .field("shaderChange", &ChangeShader::shaderChange)
        .field("isChange", &ChangeShader::isChange)
        .op("Changed", &ChangeShader::Changed);
}
