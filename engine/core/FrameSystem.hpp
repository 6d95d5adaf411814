#pragma once
// A runtime service that takes part in the frame at one of the fixed stages (tweens, pointer events,
// 2D physics). Systems are made on first use through Runtime::system<T>().

namespace engine {

class Runtime;

class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void step(Runtime& runtime) = 0;
    // The current scene is about to be replaced.
    virtual void sceneUnloading(Runtime&) {}
};

}  // namespace engine
