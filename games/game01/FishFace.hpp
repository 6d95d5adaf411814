#pragma once
// The fish's picture for each of its reactions. The fish's animator states call Face at their start
// (an animation event), so each reaction shows its own look until the fish is idle again.

#include <memory>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/render/Sprite.hpp"

class FishFace : public engine::Component {
public:
    // 0 idle, then the reactions in the order of MonsterFish::kParameters.
    std::vector<std::shared_ptr<engine::Sprite>> faces;

    void Face(int look);
};
