#pragma once
// The animation stage of the frame (after the tweens, before on-late-frame; engine/core/Lifecycle.hpp):
// every live animator and clip player moves on and shows its clip, each once a frame, in the order
// they were enabled. So a clip has the last word over a tween on the same property, and whatever runs
// in on-late-frame (cameras, trails) sees the pose of this frame.

#include <cstddef>
#include <vector>

#include "engine/core/FrameSystem.hpp"
#include "engine/core/Lifecycle.hpp"

namespace engine {

// What the stage drives.
class Animated {
  public:
    virtual ~Animated() = default;
    virtual void animate() = 0;
};

class AnimationSystem final : public FrameSystem {
  public:
    static constexpr FrameStage kStage = FrameStage::Animation;
    explicit AnimationSystem(Runtime&) {}

    void step(Runtime&) override;
    void add(Animated& a);
    void remove(Animated& a);
    size_t count() const;

  private:
    std::vector<Animated*> players_;
    bool stepping_ = false;
    bool removed_ = false;
};

}  // namespace engine
