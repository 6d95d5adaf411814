/*
 * Measures a mesh in world space and builds a material from the inline fields that the
 * registration exposes.
 */
#include "engine/render/MeshRenderer.hpp"

#include "engine/core/Object.hpp"
#include "engine/reflect/Registration.hpp"

namespace engine {

Bounds MeshRenderer::bounds() const {
    const Vec3 origin = transform().position();
    // Without corners the box is a point at the object's position.
    if (!mesh || mesh->positions.empty()) return {origin, {0, 0, 0}};
    const glm::mat4 m = transform().worldMatrix();
    Vec3 lo = Vec3(m * Vec4(mesh->positions[0], 1)), hi = lo;
    for (const Vec3& p : mesh->positions) {
        // Corners are transformed before measuring, so the box fits the turned mesh: a unit quad
        // turned 45 degrees about z measures about 1.41 both ways.
        const Vec3 w = Vec3(m * Vec4(p, 1));
        lo = glm::min(lo, w);
        hi = glm::max(hi, w);
    }
    return Bounds::fromMinMax(lo, hi);
}

std::shared_ptr<Material> MeshRenderer::makeMaterial() const {
    auto m = std::make_shared<Material>(shader);
    m->mainTexture = mainTexture;
    m->setColor(color);
    return m;
}

}  // namespace engine

using engine::MeshRenderer;

HANGUL_REGISTER(MeshRenderer) {
    type.base<engine::Renderer>()
        .field("mainTexture", &MeshRenderer::mainTexture)
        .field("color", &MeshRenderer::color)
        .field("shader", &MeshRenderer::shader);
}
