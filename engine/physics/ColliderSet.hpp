#pragma once
// The live colliders of one runtime, in the order they were enabled: what a ray cast walks.

#include <vector>

#include "engine/core/FrameSystem.hpp"
#include "engine/core/Lifecycle.hpp"

namespace engine {

class Collider;

class ColliderSet final : public FrameSystem {
public:
    static constexpr FrameStage kStage = FrameStage::EndOfFrame;
    explicit ColliderSet(Runtime&) {}

    void step(Runtime&) override {}

    void add(Collider* c);
    void remove(Collider* c);
    const std::vector<Collider*>& colliders() const { return colliders_; }

private:
    std::vector<Collider*> colliders_;
};

}  // namespace engine
