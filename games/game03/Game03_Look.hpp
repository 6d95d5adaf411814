#pragma once
// A monster part's picture per look. The look's animator controller calls Face at the start of its
// states, so swapping the controller (the health bands) swaps the picture.

#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/render/Sprite.hpp"

class Game03_Look : public engine::Component {
public:
    std::vector<std::shared_ptr<engine::Sprite>> faces;

    void Face(int look);
};
