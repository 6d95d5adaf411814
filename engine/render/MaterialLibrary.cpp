/*
 * Shares materials by name: the first one added under a name stays.
 */
#include "engine/render/MaterialLibrary.hpp"

namespace engine {

std::shared_ptr<Material> MaterialLibrary::find(std::string_view name) const {
    auto it = materials_.find(name);
    return it == materials_.end() ? nullptr : it->second;
}

// Callers should go on with the returned pointer, which may differ from the one passed.
std::shared_ptr<Material> MaterialLibrary::add(std::shared_ptr<Material> material) {
    if (!material) return nullptr;
    auto [it, added] = materials_.try_emplace(material->name, material);
    return it->second;
}

}  // namespace engine
