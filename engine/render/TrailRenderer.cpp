/*
 * Records where an object has been as points stamped with their time, oldest first, and derives
 * width and colour from a point's age. On each late frame expired points go first, then the newest
 * is moved or another is added. widthAt and colorAt measure age against the `now_` stored there,
 * so they answer for the last late frame.
 */
#include "engine/render/TrailRenderer.hpp"

#include <algorithm>

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/reflect/Registration.hpp"
#include "engine/render/EffectSpace.hpp"

namespace engine {

Vec3 TrailRenderer::here() const {
    return Vec3(EffectSpace::emitterToSpace(object()) * Vec4(0, 0, 0, 1));
}

void TrailRenderer::onEnable() {
    // A trail switched back on starts from where the object is, not with a streak across the screen.
    Clear();
}

void TrailRenderer::Clear() {
    points_.clear();
}

void TrailRenderer::onLateFrame() {
    now_ = runtime().time().time;
    const float life = std::max(time, 0.0f);
    // Points are in time order, so everything before the first one still young enough has expired.
    points_.erase(points_.begin(), std::find_if(points_.begin(), points_.end(),
                                                [&](const Point& p) { return now_ - p.born < life; }));
    // Tested after the expiry, so a trail that stops emitting still fades away.
    if (!emitting) return;
    const Vec3 p = here();
    // The head follows the object; a new point is laid once it is far enough from the one before.
    if (points_.size() >= 2 && glm::length(p - points_[points_.size() - 2].position) < minVertexDistance) {
        // The distance is taken from the last settled point, as the final one is the moving head.
        // With a minimum of 0.1 and a settled point at 0, a head at 0.04 moves on to 0.08; at 0.12
        // it stays at 0.08 and a new head is added.
        points_.back() = {p, static_cast<float>(now_)};
        return;
    }
    points_.push_back({p, static_cast<float>(now_)});
    // Over the cap the oldest point is given up, shortening the tail early.
    if (points_.size() > kMaxPoints) points_.erase(points_.begin());
}

float TrailRenderer::widthAt(const Point& p) const {
    // Age as a fraction of `time`: 0.5 s of 2 s gives 0.25, so a width going from 1 to 0 is 0.75.
    // A `time` of zero or less gives the end width and avoids the division.
    const float t = time > 0 ? std::clamp(static_cast<float>(now_ - p.born) / time, 0.0f, 1.0f) : 1.0f;
    return startWidth + (endWidth - startWidth) * t;
}

Color TrailRenderer::colorAt(const Point& p) const {
    const float t = time > 0 ? std::clamp(static_cast<float>(now_ - p.born) / time, 0.0f, 1.0f) : 1.0f;
    return {startColor.r + (endColor.r - startColor.r) * t, startColor.g + (endColor.g - startColor.g) * t,
            startColor.b + (endColor.b - startColor.b) * t, startColor.a + (endColor.a - startColor.a) * t};
}

Bounds TrailRenderer::bounds() const {
    return {transform().position(), {0, 0, 0}};
}

std::shared_ptr<Material> TrailRenderer::makeMaterial() const {
    return std::make_shared<Material>(kShader);
}

}  // namespace engine

using engine::TrailRenderer;

HANGUL_REGISTER(TrailRenderer) {
    type.base<engine::Renderer>()
        .field("time", &TrailRenderer::time)
        .field("startWidth", &TrailRenderer::startWidth)
        .field("endWidth", &TrailRenderer::endWidth)
        .field("startColor", &TrailRenderer::startColor)
        .field("endColor", &TrailRenderer::endColor)
        .field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .field("emitting", &TrailRenderer::emitting)
        .field("sprite", &TrailRenderer::sprite)
        .op("Clear", &TrailRenderer::Clear)
        .op("positionCount", &TrailRenderer::positionCount);
}
