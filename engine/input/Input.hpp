#pragma once
// The input of one frame: the touch list, the primary pointer and the device's back key. The window
// or the runner writes the next frame's input; Runtime::frame makes it current at the frame's start,
// so every component of a frame sees the same input.

#include <vector>

#include "engine/math/Math.hpp"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0, 0};       // screen pixels, origin lower left
    Vec2 deltaPosition{0, 0};  // since the finger's last entry
};

class Input {
public:
    // --- read by the game during a frame ---
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    Vec2 pointerPosition() const { return pointer_; }
    bool pointerHeld() const { return held_; }
    bool pointerPressedThisFrame() const { return held_ && !heldBefore_; }
    bool pointerReleasedThisFrame() const { return !held_ && heldBefore_; }
    bool backKeyDown() const { return backDown_; }

    // --- written for the next frame ---
    void setPointer(Vec2 position, bool held) {
        nextPointer_ = position;
        nextHeld_ = held;
    }
    void addTouch(const Touch& touch) { nextTouches_.push_back(touch); }
    void pressBackKey() { nextBack_ = true; }

    void beginFrame();

private:
    std::vector<Touch> touches_, nextTouches_;
    Vec2 pointer_{0, 0}, nextPointer_{0, 0};
    bool held_ = false, heldBefore_ = false, nextHeld_ = false;
    bool backDown_ = false, nextBack_ = false;
};

}  // namespace engine
