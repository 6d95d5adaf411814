#pragma once
// A UI picture: a sprite tinted by a colour. Only images with `raycastTarget` set take pointer events.

#include <memory>

#include "engine/core/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture.hpp"
#include "engine/ui/UiRect.hpp"

namespace engine {

class UiImage : public Component {
public:
    std::shared_ptr<Sprite> sprite;
    // A texture the game paints into, drawn instead of the sprite when set (row 0 at the bottom, as
    // on a painted surface): the trace scenes show their demonstration painter's page this way.
    std::shared_ptr<Texture> texture;
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;
    float fillAmount = 1;  // 0..1, for filled images (meters, progress)
    // Draw the sprite as large as fits the rect with the sprite's own proportions, centred, instead
    // of stretched over the rect: a picture that changes with the language has no single shape.
    bool preserveAspect = false;
    // A background: the picture keeps its place and size in the layout, and its outermost rows and
    // columns run on to the screen's edges, so the scene reaches every edge of any screen's shape.
    bool bleed = false;

    // The part of the rect (in its own frame, see UiRect::localRect) that the picture covers.
    Rect drawnRect() const;
};

}  // namespace engine
