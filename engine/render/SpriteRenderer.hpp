#pragma once
// Draws a sprite in the world, tinted by `color` and mirrored by the flips, centred on its object.
// A sprite is kPixelsPerUnit pixels to a world unit.

#include <memory>

#include "engine/math/Math.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Sprite.hpp"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    static constexpr float kPixelsPerUnit = 100;
    static constexpr const char* kShader = "Sprites/Default";

    std::shared_ptr<Sprite> sprite;
    Color color{1, 1, 1, 1};
    bool flipX = false;
    bool flipY = false;

    // The sprite's rectangle through the object's world matrix; a point at the object without a
    // sprite. Flipping mirrors the picture inside the same rectangle.
    Bounds bounds() const override;

protected:
    std::shared_ptr<Material> makeMaterial() const override;
};

}  // namespace engine
