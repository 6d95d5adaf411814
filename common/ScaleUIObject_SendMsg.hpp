#pragma once
// A pulse stepped by frame time: the object (or its UI size) grows to `scaleMaXRate` and shrinks
// back, `maxCount` times (-1: for ever). After the last pulse it tells `objSend` with the named
// message "EndScaleUIObject" and its `sendIndex`, then switches itself off, so a controller can
// hand the pulse on to the next picture.

#include "engine/core/Component.hpp"
#include "engine/math/Math.hpp"

class ScaleUIObject_SendMsg : public engine::Component {
public:
    engine::Ref<engine::Object> objScale;
    engine::Ref<engine::Object> objSend;
    int sendIndex = 0;
    float scaleMaXRate = 1.2f;  // the absolute scale at the peak
    float scaleSpeed = 1;       // scale units per second
    int maxCount = 1;
    bool isAwakePlay = false;
    bool isGrowBig = true;
    bool isSizeDelta = false;
    bool isActiveScale = false;

    engine::Vec3 scaleOrg{1, 1, 1};
    engine::Vec3 scaleMove{1, 1, 1};
    engine::Vec2 sizeDeltaOrg{0, 0};
    engine::Vec2 sizeDeltalMove{0, 0};
    int count = 0;

    void onEnable() override;
    void onFrame() override;
    void onDisable() override;

    void ActiveScale();
    void EndScale();
    void EndScale_SendMessage();

private:
    void apply();
};
