/*
 * Gives a renderer a material that can be changed without touching others. An unnamed material
 * with a single holder counts as already its own and is returned as it is.
 */
#include "common/EffectMaterial.hpp"

#include "engine/core/Object.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Renderer.hpp"

std::shared_ptr<engine::Material> EffectMaterial::own(engine::Object& object) {
    auto* r = object.get<engine::Renderer>();
    return r ? own(*r) : nullptr;
}

std::shared_ptr<engine::Material> EffectMaterial::own(engine::Renderer& renderer) {
    const auto& shared = renderer.sharedMaterial();
    if (shared && shared.use_count() == 1 && shared->name.empty()) return shared;  // nobody else has it
    auto copy = shared ? std::make_shared<engine::Material>(*shared) : std::make_shared<engine::Material>();
    // The empty name is what marks the copy as private.
    copy->name.clear();
    renderer.setSharedMaterial(copy);
    return copy;
}
