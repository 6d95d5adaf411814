/*
 * Converts between screen pixels and world positions through the viewport, the projection and the
 * camera's transform. Screen points first become -1 to 1 across the viewport, then halfExtent
 * scales them into the camera's frame, and rotation and position take them to the world;
 * worldToScreenPoint runs the same path backwards. Both directions use z as depth in front of the
 * camera.
 */
#include "engine/render/Camera.hpp"

#include <cmath>

#include "engine/app/Application.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"

namespace engine {

Vec4 Camera::pixelRect() const {
    const Application& app = runtime().app();
    const float w = static_cast<float>(app.screenWidth), h = static_cast<float>(app.screenHeight);
    return {rect.x * w, rect.y * h, rect.z * w, rect.w * h};
}

// A viewport without height gives 1, which avoids dividing by zero.
float Camera::aspect() const {
    const Vec4 p = pixelRect();
    return p.w > 0 ? p.z / p.w : 1.0f;
}

namespace {
// Half the view's width and height at distance 1 (perspective) or in world units (orthographic).
Vec2 halfExtent(const Camera& c) {
    if (c.orthographic) return {c.orthographicSize * c.aspect(), c.orthographicSize};
    // A field of view of 60 gives tan(30 degrees), about 0.577, as the half height at distance 1.
    const float t = std::tan(glm::radians(c.fieldOfView) * 0.5f);
    return {t * c.aspect(), t};
}

// With a viewport 800 pixels wide starting at 0, x = 600 gives 0.5. An empty axis gives 0, the
// middle of the view.
Vec2 toNormalised(const Camera& c, const Vec3& screen) {
    const Vec4 p = c.pixelRect();
    return {p.z > 0 ? (screen.x - p.x) / p.z * 2 - 1 : 0, p.w > 0 ? (screen.y - p.y) / p.w * 2 - 1 : 0};
}
}  // namespace

Ray Camera::screenPointToRay(const Vec3& screen) const {
    const Vec2 n = toNormalised(*this, screen);
    const Vec2 half = halfExtent(*this);
    const Quat rot = transform().rotation();
    const Vec3 pos = transform().position();
    Ray r;
    if (orthographic) {
        r.origin = pos + rot * Vec3(n.x * half.x, n.y * half.y, nearClipPlane);
        r.direction = rot * Vec3(0, 0, 1);
    } else {
        const Vec3 local = glm::normalize(Vec3(n.x * half.x, n.y * half.y, 1));
        r.direction = rot * local;
        // Dividing by local.z puts the origin on the near plane rather than at the near distance
        // along the ray: near 0.3 with local.z 0.6 starts 0.5 away.
        r.origin = pos + r.direction * (nearClipPlane / local.z);
    }
    return r;
}

Vec3 Camera::worldToScreenPoint(const Vec3& world) const {
    const Vec3 local = glm::inverse(transform().rotation()) * (world - transform().position());
    const Vec2 half = halfExtent(*this);
    Vec2 n;
    if (orthographic) {
        n = {local.x / half.x, local.y / half.y};
    } else {
        // A point level with the camera would divide by zero, so a tiny depth stands in; the
        // returned z is still the real one.
        const float z = local.z != 0 ? local.z : 1e-6f;
        n = {local.x / (z * half.x), local.y / (z * half.y)};
    }
    const Vec4 p = pixelRect();
    return {p.x + (n.x + 1) * 0.5f * p.z, p.y + (n.y + 1) * 0.5f * p.w, local.z};
}

Vec3 Camera::screenToWorldPoint(const Vec3& screen) const {
    const Vec2 n = toNormalised(*this, screen);
    const Vec2 half = halfExtent(*this);
    // In perspective the offset grows with depth, so a z of 0 gives the camera's own position for
    // any pixel.
    const Vec3 local = orthographic ? Vec3(n.x * half.x, n.y * half.y, screen.z)
                                    : Vec3(n.x * half.x * screen.z, n.y * half.y * screen.z, screen.z);
    return transform().position() + transform().rotation() * local;
}

Camera* Camera::main() {
    Runtime* rt = Runtime::currentOrNull();
    if (!rt) return nullptr;
    for (Object* o : rt->findAllWithTag("MainCamera"))
        if (auto* c = o->get<Camera>(); c && c->isActiveAndEnabled()) return c;
    return nullptr;
}

}  // namespace engine

using engine::Camera;

HANGUL_REGISTER(Camera) {
    type.field("orthographic", &Camera::orthographic)
        .field("orthographicSize", &Camera::orthographicSize)
        .field("fieldOfView", &Camera::fieldOfView)
        .field("nearClipPlane", &Camera::nearClipPlane)
        .field("farClipPlane", &Camera::farClipPlane)
        .field("rect", &Camera::rect)
        .field("depth", &Camera::depth)
        .field("backgroundColor", &Camera::backgroundColor);
}
