/*
 * Keeps colours by property name, with the main colour present from construction.
 */
#include "engine/render/Material.hpp"

namespace engine {

Material::Material(std::string shaderName) : shader(std::move(shaderName)) {
    colors_[kMainColor] = Color{1, 1, 1, 1};
}

void Material::setColor(std::string_view property, const Color& c) {
    // The map compares string views directly, so a std::string key is built only when the property
    // is new.
    if (auto it = colors_.find(property); it != colors_.end())
        it->second = c;
    else
        colors_.emplace(std::string(property), c);
}

Color Material::getColor(std::string_view property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? Color{0, 0, 0, 0} : it->second;
}

bool Material::hasColor(std::string_view property) const {
    return colors_.find(property) != colors_.end();
}

}  // namespace engine
