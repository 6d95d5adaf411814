/*
 * Turns particles and trail points into triangles in screen space and sends them out as one
 * geometry call per system or trail. A View supplies the projection, the viewer's axes and an
 * extra alpha, so the same drawing code serves camera and UI effects. Both draw methods build into
 * the same vertex and index buffers, clearing them first. They set the texture's blend mode before
 * drawing and return it to plain blending afterwards, because the textures come from a shared
 * cache.
 */
#include "app/window/EffectRenderer.hpp"

#include <algorithm>
#include <cmath>

#include "app/window/TextureCache.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/EffectSpace.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/MaterialLook.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/TrailRenderer.hpp"
#include "engine/ui/UiRect.hpp"

namespace window {

namespace {
Uint8 channel(float v) {
    // Values outside 0 to 1 are clamped before rounding, so 1.7 gives 255 and cannot wrap around
    // in the byte; 0.5 gives 128.
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}
constexpr float kDegrees = 3.14159265358979f / 180;

SDL_Texture* pictureOf(TextureCache& textures, const std::shared_ptr<engine::Sprite>& sprite,
                       engine::MaterialLook look) {
    // Null means there is no picture to load; the callers then use a dot for particles or plain
    // white for trails.
    if (!sprite || (sprite->file.empty() && !sprite->bytes)) return nullptr;
    return look == engine::MaterialLook::Greyed ? textures.greyed(*sprite) : textures.get(*sprite);
}
}  // namespace

EffectRenderer::View EffectRenderer::worldView(const engine::Camera& camera) {
    View v;
    const engine::Quat q = camera.transform().rotation();
    v.right = q * engine::Vec3(1, 0, 0);
    v.up = q * engine::Vec3(0, 1, 0);
    const engine::Camera* cam = &camera;
    // The lambda keeps a pointer to the camera, so the view must not be used after the camera is
    // gone. Points at or before the near plane are rejected.
    v.project = [cam](const engine::Vec3& p, engine::Vec2& out) {
        const engine::Vec3 s = cam->worldToScreenPoint(p);
        out = {s.x, s.y};
        return s.z > cam->nearClipPlane;
    };
    return v;
}

// On success this sets the projection and alpha but leaves `right` and `up` as they were, so it
// expects a freshly made View. The frame matrix is copied, so later layout changes do not reach
// this view. On failure `out` is untouched.
bool EffectRenderer::uiView(const engine::Object& object, float alpha, View& out) {
    const engine::Object* root = engine::EffectSpace::uiRoot(object);
    if (!root) return false;
    const glm::mat4 m = root->get<engine::UiRect>()->frameToScreen();
    out.project = [m](const engine::Vec3& p, engine::Vec2& o) {
        o = engine::Vec2(m * engine::Vec4(p, 1));
        return true;
    };
    out.alpha = alpha;
    return true;
}

int EffectRenderer::draw(engine::ParticleSystem& system, const View& view, float screenHeight) {
    const int n = system.particleCount();
    if (n == 0) return 0;
    const auto& material = system.sharedMaterial();
    const engine::MaterialLook look = engine::MaterialLooks::of(material->shader);
    const engine::Color tint = material->hasColor(engine::ParticleSystem::kTintColor)
                                   ? material->getColor(engine::ParticleSystem::kTintColor)
                                   : engine::Color{1, 1, 1, 1};
    SDL_Texture* texture = pictureOf(textures_, system.sprite, look);
    if (!texture) texture = textures_.dot();
    if (!texture) return 0;
    // Either the system's own blend setting or its material is enough to make it additive.
    const bool additive =
        system.blend == engine::ParticleBlend::Additive || look == engine::MaterialLook::Additive;

    const glm::mat4 toSpace = system.particlesToSpace();
    vertices_.clear();
    indices_.clear();
    vertices_.reserve(static_cast<size_t>(n) * 4);
    indices_.reserve(static_cast<size_t>(n) * 6);
    // The corners run from bottom left counter-clockwise. The bottom ones take v = 1 and the top
    // ones v = 0, which keeps the picture upright after y is flipped for SDL.
    static const float us[4] = {0, 1, 1, 0}, vs[4] = {1, 1, 0, 0};
    static const float cx[4] = {-1, 1, 1, -1}, cy[4] = {-1, -1, 1, 1};
    int drawn = 0;
    for (int i = 0; i < n; ++i) {
        const engine::ParticleSystem::Drawn d = system.drawn(i);
        const engine::Color c{d.color.r * tint.r, d.color.g * tint.g, d.color.b * tint.b,
                              d.color.a * tint.a * view.alpha};
        // Fully transparent or sizeless particles are left out and not counted.
        if (c.a <= 0 || d.size <= 0) continue;
        const SDL_Color colour{channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
        const engine::Vec3 centre = engine::Vec3(toSpace * engine::Vec4(d.position, 1));
        const float h = d.size * 0.5f;
        const float cs = std::cos(d.rotation * kDegrees), sn = std::sin(d.rotation * kDegrees);
        const int base = static_cast<int>(vertices_.size());
        bool visible = true;
        for (int k = 0; k < 4; ++k) {
            // Rotates the corner, then scales it by half the size. For size 2 and 90 degrees,
            // corner (1, 1) lands at (-1, 1): a counter-clockwise turn along the viewer's axes.
            const float ox = (cx[k] * cs - cy[k] * sn) * h, oy = (cx[k] * sn + cy[k] * cs) * h;
            engine::Vec2 s;
            visible &= view.project(centre + view.right * ox + view.up * oy, s);
            // The projection has y going up and SDL has it going down: on a screen 600 high, y =
            // 100 becomes 500.
            vertices_.push_back({{s.x, screenHeight - s.y}, colour, {us[k], vs[k]}});
        }
        // If any corner is rejected, the whole quad is dropped by cutting the buffer back to where
        // it began, so `base` stays right for the next particle.
        if (!visible) {
            vertices_.resize(static_cast<size_t>(base));
            continue;
        }
        // Two triangles share the diagonal; with base 4 the indices are 4, 5, 6 and 4, 6, 7.
        for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
        ++drawn;
    }
    if (drawn == 0) return 0;
    // Must come before drawGeometry, which logs the mode the texture has at that time.
    SDL_SetTextureBlendMode(texture, additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    drawGeometry(renderer_, log_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return drawn;
}

int EffectRenderer::draw(engine::TrailRenderer& trail, const View& view, float screenHeight) {
    const auto& points = trail.points();
    if (points.size() < 2) return 0;
    const auto& material = trail.sharedMaterial();
    const engine::MaterialLook look = engine::MaterialLooks::of(material->shader);
    SDL_Texture* texture = pictureOf(textures_, trail.sprite, look);
    if (!texture) texture = textures_.white();
    // Projected once; the ribbon's half width on screen follows how big a space unit looks there.
    std::vector<engine::Vec2> screen(points.size()), unit(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        engine::Vec2 a, b;
        // One rejected point drops the whole trail. The second projection, one unit along `up`,
        // shows how many pixels a space unit covers at that point.
        if (!view.project(points[i].position, a) || !view.project(points[i].position + view.up, b)) return 0;
        screen[i] = a;
        unit[i] = b - a;
    }
    vertices_.clear();
    indices_.clear();
    for (size_t i = 0; i < points.size(); ++i) {
        // The direction runs from the previous point to the next, which smooths the joints; at the
        // two ends the point itself stands in for the missing neighbour.
        const engine::Vec2 along = screen[std::min(i + 1, points.size() - 1)] - screen[i > 0 ? i - 1 : 0];
        const float len = glm::length(along);
        // The perpendicular at unit length: along (3, 4) gives (-0.8, 0.6). Coinciding points have
        // no direction, so a fixed one avoids dividing by zero.
        const engine::Vec2 side = len > 0 ? engine::Vec2(-along.y, along.x) / len : engine::Vec2(0, 1);
        // A width of 0.2 where a unit covers 100 pixels gives a half width of 10 pixels.
        const float half = trail.widthAt(points[i]) * 0.5f * glm::length(unit[i]);
        engine::Color c = trail.colorAt(points[i]);
        c.a *= view.alpha;
        const SDL_Color colour{channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
        const float u = static_cast<float>(i) / static_cast<float>(points.size() - 1);
        const engine::Vec2 l = screen[i] + side * half, r = screen[i] - side * half;
        vertices_.push_back({{l.x, screenHeight - l.y}, colour, {u, 0}});
        vertices_.push_back({{r.x, screenHeight - r.y}, colour, {u, 1}});
        if (i > 0) {
            // Each point adds two vertices, so `b` is this point's first. For i = 1 the piece uses
            // 0, 1, 3 and 0, 3, 2, joining it to the previous pair.
            const int b = static_cast<int>(2 * i);
            for (int k : {b - 2, b - 1, b + 1, b - 2, b + 1, b}) indices_.push_back(k);
        }
    }
    const bool additive = look == engine::MaterialLook::Additive;
    SDL_SetTextureBlendMode(texture, additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    drawGeometry(renderer_, log_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return static_cast<int>(points.size() - 1);
}

}  // namespace window
