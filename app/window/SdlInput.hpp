#pragma once
// Turns the window's SDL events into the runtime's input for the next frame: the left mouse button
// as the primary pointer, fingers as touches, Escape and the Android back key as the back key.
// Without a touch screen the mouse is also the first finger, as in the headless runner, so
// activities that read only the touch list can be played with a mouse.
//
// Events arrive between frames in bursts; a press and a release (of the button or of a finger) that
// land in the same burst are reported over two frames, so a quick tap is never lost.

#include <SDL.h>

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/input/Input.hpp"
#include "engine/math/Math.hpp"

namespace window {

class SdlInput {
public:
    explicit SdlInput(engine::Input& input) : input_(input) {}

    // The size of the drawing area in pixels, and how many pixels one window coordinate is (2 on a
    // high-density screen), so event positions land on the runtime's screen.
    void setScreen(int width, int height, float pixelsPerPoint = 1);

    // Takes one event; events that are not input are ignored.
    void handle(const SDL_Event& event);
    // Writes this burst's input into the runtime's next frame. Call once before each frame.
    void flush();

    int fingersDown() const;

private:
    enum class Step { Press, Move, Release };
    struct Pending {
        Step step;
        engine::Vec2 position;
    };
    // Adds a step, folding a move into the move or release before it so a burst never queues more
    // than the transitions that matter.
    static void push(std::deque<Pending>& queue, Step step, engine::Vec2 position);

    struct Finger {
        SDL_FingerID sdlId = 0;
        int id = 0;
        bool down = false;  // as last reported to the runtime
        engine::Vec2 reported{0, 0};
        std::deque<Pending> pending;
    };

    engine::Vec2 fromWindow(float x, float y) const;
    engine::Vec2 fromTouch(float x, float y) const;
    Finger* finger(SDL_FingerID sdlId);
    int freeFingerId() const;

    engine::Input& input_;
    int width_ = 1, height_ = 1;
    float pixelsPerPoint_ = 1;

    std::deque<Pending> pointer_;
    bool pointerHeld_ = false;
    engine::Vec2 pointerAt_{0, 0};

    std::vector<Finger> fingers_;
    bool mouseFingerDown_ = false;  // the mouse is being reported as a finger
    engine::Vec2 mouseFingerAt_{0, 0};
};

}  // namespace window
