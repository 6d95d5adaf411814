#pragma once
// A UI element's rectangle, in canvas units: its anchored position is measured from its anchor in the
// parent rect (the centre unless the scene says otherwise) to its pivot.

#include "engine/core/Component.hpp"
#include "engine/math/Math.hpp"

namespace engine {

class UiRect : public Component {
public:
    Vec3 anchoredPosition{0, 0, 0};
    Vec2 size{100, 100};           // width, height
    Vec2 anchorMin{0.5f, 0.5f};    // fractions of the parent rect
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};        // fractions of this rect

    float width() const { return size.x; }
    float height() const { return size.y; }
};

}  // namespace engine
