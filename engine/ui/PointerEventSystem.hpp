#pragma once
// Works out the pointer events of each frame (see PointerEvents.hpp for their order) and delivers
// them to the topmost UI element under each pointer. Touches drive it when there are any; otherwise
// the primary pointer does (a mouse, or a runner script's press and release).

#include <map>
#include <vector>

#include "engine/core/FrameSystem.hpp"
#include "engine/core/Lifecycle.hpp"
#include "engine/ui/PointerEvents.hpp"

namespace engine {

class Runtime;

class PointerEventSystem final : public FrameSystem {
public:
    static constexpr FrameStage kStage = FrameStage::Input;
    explicit PointerEventSystem(Runtime& runtime) : runtime_(runtime) {}

    void step(Runtime& runtime) override;
    void sceneUnloading(Runtime&) override {
        pointers_.clear();
        paused_ = false;
    }
    // While the scene's event system is switched off no pointer event is delivered; a press, drag or
    // release in that time is forgotten, so nothing half-done arrives when it comes back.
    void setPaused(bool paused);
    bool paused() const { return paused_; }

    // The topmost element under a screen point that takes pointer events, or nullptr.
    Object* raycast(Vec2 screen) const;
    // Every element that takes pointer events, bottom first (drawing order).
    std::vector<Object*> targets() const;
    // Every active UI element of the canvases, bottom first (drawing order).
    std::vector<Object*> drawn() const;
    int dragThreshold() const;

private:
    struct Pointer {
        PointerEventData data;
        bool down = false;
    };
    std::vector<Object*> walk(bool targetsOnly) const;
    void process(int id, Vec2 position, bool pressed, bool released, bool isTouch);
    void updateHover(PointerEventData& data, Object* hit);

    Runtime& runtime_;
    std::map<int, Pointer> pointers_;
    bool paused_ = false;
};

}  // namespace engine
