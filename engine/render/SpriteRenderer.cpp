/*
 * Works out the world box of a sprite from its pixel size and the object's matrix, and registers
 * the fields that scene files can set.
 */
#include "engine/render/SpriteRenderer.hpp"

#include "engine/core/Object.hpp"
#include "engine/reflect/Registration.hpp"

namespace engine {

Bounds SpriteRenderer::bounds() const {
    const Vec3 origin = transform().position();
    if (!sprite) return {origin, {0, 0, 0}};
    // Half sizes, as the sprite is centred: 200 x 100 pixels give hx = 1 and hy = 0.5.
    const float hx = static_cast<float>(sprite->width) / kPixelsPerUnit * 0.5f;
    const float hy = static_cast<float>(sprite->height) / kPixelsPerUnit * 0.5f;
    const glm::mat4 m = transform().worldMatrix();
    Vec3 lo{0, 0, 0}, hi{0, 0, 0};
    bool first = true;
    for (const Vec2 corner : {Vec2(-hx, -hy), Vec2(hx, -hy), Vec2(-hx, hy), Vec2(hx, hy)}) {
        const Vec3 w = Vec3(m * Vec4(corner.x, corner.y, 0, 1));
        // The first corner sets both ends. Starting from the zeros would stretch the box to the
        // world origin.
        lo = first ? w : glm::min(lo, w);
        hi = first ? w : glm::max(hi, w);
        first = false;
    }
    return Bounds::fromMinMax(lo, hi);
}

std::shared_ptr<Material> SpriteRenderer::makeMaterial() const {
    return std::make_shared<Material>(kShader);
}

}  // namespace engine

using engine::SpriteRenderer;

HANGUL_REGISTER(SpriteRenderer) {
    type.base<engine::Renderer>()
        .field("sprite", &SpriteRenderer::sprite)
        .field("color", &SpriteRenderer::color)
        .field("flipX", &SpriteRenderer::flipX)
        .field("flipY", &SpriteRenderer::flipY);
}
