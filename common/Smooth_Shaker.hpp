#pragma once
// Wobbles a picture about one axis (or all three, Axis "a"): out by `rotateValue`, then full swings
// of twice that either side, `shakeCount` times (-1: for ever), and back to where it started. Its
// tweens run under `tweenName` so a stop or a restart can end them; at the end `GameController`
// gets the named message "EndShake".

#include <string>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/math/Math.hpp"

class Smooth_Shaker : public engine::Component {
public:
    engine::Ref<engine::Object> GameController;
    engine::Ref<engine::Object> shaker;
    float rotateValue = 0;                      // degrees
    engine::Vec3 rotateValueVector{0, 0, 0};    // degrees, for Axis "a"
    float cycleTime = 0;
    int shakeCount = 3;
    std::string Axis = "z";                     // "x", "y", "z" or "a"
    bool playOnAwake = false;
    engine::Ref<engine::AudioSource> sndShaker;

    engine::Vec3 originRotate{0, 0, 0};
    bool bActionStart = false;
    bool bRightActionPlay = false;
    bool bLeftActionPlay = false;
    int count = 0;
    float shakeAngle = 0;
    engine::Vec3 shakeAngleVector{0, 0, 0};
    std::string tweenName = "shakeAnimation";

    void onFirstFrame() override;
    void onFrame() override;

    void ActionStartShaker();
    void OnCompleteRight();
    void OnCompleteLeft();
    void ActionStop();

private:
    bool allAxes() const { return Axis == "a"; }
    int axisIndex() const { return Axis == "x" ? 0 : Axis == "y" ? 1 : 2; }
    // The resting angles moved by `swings` times the swing (the one angle of Axis, or all three).
    engine::Vec3 swingGoal(float swings) const;
    void swingTo(const engine::Vec3& goal, float duration, const char* then);

    // Where the last swing was sent, in unwrapped degrees; the axes that do not swing keep their start.
    engine::Vec3 lastGoal_{0, 0, 0};
};
