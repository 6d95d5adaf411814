#pragma once
// The effects count time in float sums of fixed steps or frames, which land a hair either side of
// round numbers (twenty steps of 0.02 s make 0.4000001). "Above 0.4 s" must mean the step after
// 0.4 s, whatever the rounding, so the limits are compared with a margin.

class EffectTime {
  public:
    static constexpr float kEpsilon = 1e-5f;
    static bool above(float t, float limit) { return t > limit + kEpsilon; }
    static bool reached(float t, float limit) { return t + kEpsilon >= limit; }
};
