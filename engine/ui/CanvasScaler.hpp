#pragma once
// Scales a canvas so a layout made for `referenceResolution` fits the screen: the factor is the
// screen's width ratio, its height ratio, or a geometric blend of the two (`matchWidthOrHeight`,
// 0 = width, 1 = height).

#include "engine/core/Component.hpp"
#include "engine/math/Math.hpp"

namespace engine {

class CanvasScaler : public Component {
public:
    Vec2 referenceResolution{800, 600};
    float matchWidthOrHeight = 0;

    float scaleFactor() const;
};

}  // namespace engine
