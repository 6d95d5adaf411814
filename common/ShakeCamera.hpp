#pragma once
// Shakes its object (usually the camera) up and down or left and right, fading out over a given
// time, then puts it back. It steps at the fixed rate so a shake looks the same at any frame rate.

#include "engine/core/Component.hpp"
#include "engine/math/Math.hpp"

class ShakeCamera : public engine::Component {
public:
    float updownDecaytime = 0;
    float leftrightDecaytime = 0;
    engine::Vec3 offset{0, 0, 0};
    engine::Vec3 position{0, 0, 0};
    float startTime = 0;
    float amp = 0.3f;
    float freq = 10;  // swings per second
    float phase = 0;  // radians
    bool updown = false;
    bool leftright = false;

    void onFixedStep() override;

    void StartUpDownShake(float decay);
    void StartLeftRightShake(float decay);
    void SetOption(float amp, float freq);

private:
    float start(float decay);
    // One axis of the shake; false once its time is over.
    bool shakeAxis(int axis, float decayTime);
};
