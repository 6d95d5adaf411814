#pragma once
// A tweened pulse: the object grows by `scaleRate` and shrinks back, `maxCount` times (-1: for
// ever), waiting `delayTime` before every grow. Other parts start it with the named message
// "ActiveScale" to draw the child's eye to a picture.

#include "engine/core/Component.hpp"
#include "engine/math/Math.hpp"

class ScaleObject : public engine::Component {
public:
    engine::Ref<engine::Object> objScale;
    float scaleRate = 1.2f;
    float showTime = 1;  // one grow plus one shrink
    float delayTime = 0;
    int maxCount = 1;
    bool isAwakePlay = false;

    engine::Vec3 scaleRate_Org{1, 1, 1};
    int count = 0;

    void onEnable() override;
    void onDisable() override;

    void ActiveScale();
    void EndScale();

protected:
    virtual engine::Vec3 peakScale() const;
};
