/*
 * Adds a fading sine offset to the local position. A Start method records the time and resting
 * position through start and raises the flag of its axis; onFixedStep then moves each flagged axis
 * until shakeAxis returns false. Both axes share startTime, position and offset, so starting one
 * also restarts the clock the other is measured by.
 */
#include "common/ShakeCamera.hpp"

#include <cmath>

#include "engine/core/Runtime.hpp"
#include "engine/core/Transform.hpp"
#include "engine/reflect/Registration.hpp"

float ShakeCamera::start(float decay) {
    const engine::Time& clock = runtime().time();
    startTime = static_cast<float>(clock.time);
    // Taken without the offset of a shake still running, so the end does not leave it displaced.
    position = transform().localPosition - offset;
    // Corrects for fixedTime differing from time. With time 10.01, fixedTime 10.00 and a decay of
    // 0.5 this gives 0.49, so the shake ends when fixedTime reaches 10.50.
    return static_cast<float>(clock.fixedTime + decay - startTime);
}

void ShakeCamera::StartUpDownShake(float decay) {
    updownDecaytime = start(decay);
    updown = true;
}

void ShakeCamera::StartLeftRightShake(float decay) {
    leftrightDecaytime = start(decay);
    leftright = true;
}

// Read afresh in every step, so new values also change a shake already running.
void ShakeCamera::SetOption(float newAmp, float newFreq) {
    amp = newAmp;
    freq = newFreq;
}

bool ShakeCamera::shakeAxis(int axis, float decayTime) {
    const float t = static_cast<float>(runtime().time().fixedTime - startTime);
    // A decay of zero (or one already past) ends at once rather than dividing by it.
    if (decayTime <= 0 || t >= decayTime) {
        transform().localPosition = position;
        offset = engine::Vec3(0);
        return false;
    }
    // Removing the last offset before adding the new one keeps the offsets from piling up.
    const engine::Vec3 rest = transform().localPosition - offset;
    // The reach falls in a straight line to zero: with amp 0.3 and a decay of 1, it is at most
    // 0.15 at t = 0.5.
    offset[axis] = std::sin(phase + t * freq * 6.28318f) * amp * (decayTime - t) / decayTime;
    transform().localPosition = rest + offset;
    return true;
}

void ShakeCamera::onFixedStep() {
    if (updown) updown = shakeAxis(1, updownDecaytime);
    if (leftright) leftright = shakeAxis(0, leftrightDecaytime);
}

HANGUL_REGISTER(ShakeCamera) {
    type.field("updownDecaytime", &ShakeCamera::updownDecaytime)
        .field("leftrightDecaytime", &ShakeCamera::leftrightDecaytime)
        .field("offset", &ShakeCamera::offset)
        .field("position", &ShakeCamera::position)
        .field("startTime", &ShakeCamera::startTime)
        .field("amp", &ShakeCamera::amp)
        .field("freq", &ShakeCamera::freq)
        .field("phase", &ShakeCamera::phase)
        .field("updown", &ShakeCamera::updown)
        .field("leftright", &ShakeCamera::leftright)
        .op("StartUpDownShake", &ShakeCamera::StartUpDownShake)
        .op("StartLeftRightShake", &ShakeCamera::StartLeftRightShake)
        .op("SetOption", &ShakeCamera::SetOption);
}
