#include "engine/physics/MeshCollider.hpp"

#include <cmath>

#include "engine/core/Object.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/render/MeshRenderer.hpp"

namespace engine {

std::shared_ptr<const Mesh> MeshCollider::mesh() const {
    if (sharedMesh) return sharedMesh;
    if (auto* r = object().get<MeshRenderer>(); r && r->mesh) return r->mesh;
    return Mesh::quad();
}

bool MeshCollider::raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const std::shared_ptr<const Mesh> m = mesh();
    const glm::mat4 world = transform().worldMatrix();
    // A mirroring transform turns the corners' order around; swapping two corners turns it back.
    const bool mirrored = glm::determinant(glm::mat3(world)) < 0;
    const size_t count = m->positions.size();
    const bool withUvs = m->hasUvs();
    float best = INFINITY;
    Vec2 bestUv{0, 0};
    for (size_t t = 0; t + 2 < m->triangles.size(); t += 3) {
        int ia = m->triangles[t], ib = m->triangles[t + 1], ic = m->triangles[t + 2];
        if (ia < 0 || ib < 0 || ic < 0 || static_cast<size_t>(ia) >= count ||
            static_cast<size_t>(ib) >= count || static_cast<size_t>(ic) >= count)
            continue;
        if (mirrored) std::swap(ib, ic);
        const Vec3 a = Vec3(world * Vec4(m->positions[ia], 1));
        const Vec3 e1 = Vec3(world * Vec4(m->positions[ib], 1)) - a;
        const Vec3 e2 = Vec3(world * Vec4(m->positions[ic], 1)) - a;
        // Möller-Trumbore. The determinant is positive exactly when the ray meets the front face.
        const Vec3 p = glm::cross(ray.direction, e2);
        const float det = glm::dot(e1, p);
        if (!(det > 0)) continue;
        // Neighbouring triangles overlap by a hair, so a ray along a shared edge (the quad's diagonal
        // runs through its centre) cannot slip between them through rounding.
        constexpr float kEdge = 1e-5f;
        const Vec3 s = ray.origin - a;
        const float u = glm::dot(s, p) / det;
        if (u < -kEdge || u > 1 + kEdge) continue;
        const Vec3 q = glm::cross(s, e1);
        const float v = glm::dot(ray.direction, q) / det;
        if (v < -kEdge || u + v > 1 + kEdge) continue;
        const float dist = glm::dot(e2, q) / det;
        if (dist < 0 || dist > maxDistance || !(dist < best)) continue;
        best = dist;
        bestUv = withUvs ? m->uvs[ia] * (1 - u - v) + m->uvs[ib] * u + m->uvs[ic] * v : Vec2(0, 0);
    }
    if (best == INFINITY) return false;
    hit.object = Ref<Object>(&object());
    hit.collider = Ref<Collider>(const_cast<MeshCollider*>(this));
    hit.distance = best;
    hit.point = ray.at(best);
    hit.textureCoord = bestUv;
    return true;
}

}  // namespace engine

using engine::MeshCollider;

HANGUL_REGISTER(MeshCollider) {
    type.base<engine::Collider>();
}
