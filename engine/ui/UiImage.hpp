#pragma once
// A UI picture: a sprite tinted by a colour. Only images with `raycastTarget` set take pointer events.

#include <memory>

#include "engine/core/Component.hpp"
#include "engine/math/Math.hpp"
#include "engine/render/Sprite.hpp"

namespace engine {

class UiImage : public Component {
public:
    std::shared_ptr<Sprite> sprite;
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;
    float fillAmount = 1;  // 0..1, for filled images (meters, progress)
};

}  // namespace engine
