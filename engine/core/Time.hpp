#pragma once
// The clocks of one frame. Scaled time stops at time scale 0 (pausing the game), unscaled and real
// time do not. The headless runner advances a fixed delta; the window the measured one.

namespace engine {

class Time {
public:
    double time = 0;                  // scaled game time at this frame, seconds
    double unscaledTime = 0;          // game time ignoring the time scale
    double realtimeSinceStartup = 0;  // real time; advances with every frame's unscaled delta
    double fixedTime = 0;             // time of the current (or last) fixed step
    float deltaTime = 0;              // scaled delta of this frame
    float unscaledDeltaTime = 0;      // delta of this frame, ignoring the time scale
    float smoothDeltaTime = 0;        // delta smoothed over recent frames (for frame-rate displays)
    float fixedDeltaTime = 0.02f;     // length of one fixed step
    float maximumDeltaTime = 1.0f / 3;  // a longer frame (a stall) counts as this long
    float timeScale = 1;
    long frameCount = 0;

    // Moves the clocks to the next frame. `unscaledDelta` is the real length of the last frame.
    void beginFrame(double unscaledDelta);
};

}  // namespace engine
