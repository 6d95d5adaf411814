/*
 * Carries the ray into the box's own axes and clips it against three pairs of parallel faces. The
 * latest entry and the earliest exit decide the result, which is written to `hit` only when every
 * test has passed.
 */
#include "engine/physics/BoxCollider.hpp"

#include <cmath>

#include "engine/core/Object.hpp"
#include "engine/reflect/Registration.hpp"

namespace engine {

bool BoxCollider::raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const glm::mat4 world = transform().worldMatrix();
    if (std::fabs(glm::determinant(glm::mat3(world))) < 1e-12f)
        return false;  // squashed flat: nothing to hit
    // In local space the ray keeps its parameter: a point at t there is the world point at distance t.
    const glm::mat4 toLocal = glm::inverse(world);
    const Vec3 o = Vec3(toLocal * Vec4(ray.origin, 1));
    // The zero w keeps translation out of the direction. It must not be normalised here, or t
    // would stop being a world distance.
    const Vec3 d = Vec3(toLocal * Vec4(ray.direction, 0));
    const Vec3 lo = center - glm::abs(size) * 0.5f, hi = center + glm::abs(size) * 0.5f;
    float tNear = -INFINITY, tFar = INFINITY;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces never crosses them, so its origin alone decides, without a
        // division by zero.
        if (d[axis] == 0) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis]) return false;
            continue;
        }
        // With o = -3, d = 1 and faces at -0.5 and 0.5, the ray is inside from 2.5 to 3.5.
        float t1 = (lo[axis] - o[axis]) / d[axis], t2 = (hi[axis] - o[axis]) / d[axis];
        if (t1 > t2) std::swap(t1, t2);
        tNear = std::fmax(tNear, t1);
        tFar = std::fmin(tFar, t2);
    }
    if (!(tNear <= tFar) || tNear < 0 || tNear > maxDistance) return false;
    hit.object = Ref<Object>(&object());
    hit.collider = Ref<Collider>(const_cast<BoxCollider*>(this));
    hit.distance = tNear;
    hit.point = ray.at(tNear);
    hit.textureCoord = {0, 0};
    return true;
}

}  // namespace engine

using engine::BoxCollider;

HANGUL_REGISTER(BoxCollider) {
    type.base<engine::Collider>().field("center", &BoxCollider::center).field("size", &BoxCollider::size);
}
