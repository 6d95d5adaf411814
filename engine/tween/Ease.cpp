#include "engine/tween/Ease.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

float outBounce(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// One table of the three directions from the "in" curve: out(t) = 1 - in(1 - t), and in-out joins
// in on the first half to out on the second.
float inCurve(int family, float t) {
    switch (family) {
        case 0: return t * t;
        case 1: return t * t * t;
        case 2: return t * t * t * t;
        case 3: return t * t * t * t * t;
        case 4: return 1 - std::cos(t * kPi / 2);
        case 5: return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
        case 6: return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
        case 7: return t * t * ((kBack + 1) * t - kBack);
        case 8: {
            if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
            return -std::pow(2.0f, 10 * (t - 1)) * std::sin((t - 1.075f) * (2 * kPi) / 0.3f);
        }
        case 9: return 1 - outBounce(1 - t);
    }
    return t;
}
}  // namespace

float ease(Ease curve, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (curve == Ease::Linear) return t;
    const int index = static_cast<int>(curve) - 1;
    const int family = index / 3;
    const int direction = index % 3;  // 0 in, 1 out, 2 in-out
    if (family == 5) {  // expo has exact end points by definition
        if (direction == 0) return std::pow(2.0f, 10 * (t - 1));
        if (direction == 1) return 1 - std::pow(2.0f, -10 * t);
        return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    }
    if (family == 7 && direction == 2) {  // back in-out uses the larger overshoot constant
        const float s = kBackInOut;
        if (t < 0.5f) {
            const float u = 2 * t;
            return u * u * ((s + 1) * u - s) / 2;
        }
        const float u = 2 * t - 2;
        return (u * u * ((s + 1) * u + s) + 2) / 2;
    }
    switch (direction) {
        case 0: return inCurve(family, t);
        case 1: return 1 - inCurve(family, 1 - t);
        default: return t < 0.5f ? inCurve(family, 2 * t) / 2 : 1 - inCurve(family, 2 - 2 * t) / 2;
    }
}

}  // namespace engine
