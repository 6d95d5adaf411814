#include "engine/render/Mesh.hpp"

namespace engine {

std::shared_ptr<const Mesh> Mesh::quad() {
    static const std::shared_ptr<const Mesh> q = [] {
        auto m = std::make_shared<Mesh>();
        m->positions = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}};
        m->uvs = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
        // Clockwise seen from -z: lower left, upper right, lower right; then upper right, lower left, upper
        // left.
        m->triangles = {0, 3, 1, 3, 0, 2};
        return m;
    }();
    return q;
}

bool Mesh::valid() const {
    if (triangles.size() % 3 != 0) return false;
    for (int i : triangles)
        if (i < 0 || static_cast<size_t>(i) >= positions.size()) return false;
    return true;
}

Bounds Mesh::localBounds() const {
    if (positions.empty()) return {};
    Vec3 lo = positions[0], hi = positions[0];
    for (const Vec3& p : positions) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Bounds::fromMinMax(lo, hi);
}

}  // namespace engine
