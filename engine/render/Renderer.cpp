/*
 * Settles a renderer's material on first request and keeps it in `material_`, so later calls
 * return at once.
 */
#include "engine/render/Renderer.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/render/MaterialLibrary.hpp"

namespace engine {

const std::shared_ptr<Material>& Renderer::sharedMaterial() {
    if (material_) return material_;
    if (materialName.empty()) {
        material_ = makeMaterial();
        return material_;
    }
    MaterialLibrary& library = runtime().system<MaterialLibrary>();
    material_ = library.find(materialName);
    // The first renderer to ask for this name supplies the material; what the library's add
    // returns is kept, since `made` has been moved from.
    if (!material_) {
        auto made = makeMaterial();
        made->name = materialName;
        material_ = library.add(std::move(made));
    }
    return material_;
}

}  // namespace engine

using engine::Renderer;

HANGUL_REGISTER(Renderer) {
    type.field("materialName", &Renderer::materialName);
}
