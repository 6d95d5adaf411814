/*
 * Advances the clocks from one raw delta, clamped first and scaled second.
 */
#include "engine/core/Time.hpp"

#include <algorithm>

namespace engine {

void Time::beginFrame(double unscaledDelta) {
    const double raw = std::max(0.0, unscaledDelta);
    const double clamped = std::min(raw, static_cast<double>(maximumDeltaTime));
    ++frameCount;
    // Real time takes the unclamped delta: a stall of 0.5 s adds 0.5 here but about 0.333 to
    // unscaledTime.
    realtimeSinceStartup += raw;
    unscaledDeltaTime = static_cast<float>(clamped);
    unscaledTime += clamped;
    const double scale = std::max(0.0f, timeScale);
    deltaTime = static_cast<float>(clamped * scale);
    time += clamped * scale;
    smoothDeltaTime = frameCount == 1 ? deltaTime : smoothDeltaTime + (deltaTime - smoothDeltaTime) * 0.2f;
}

}  // namespace engine
