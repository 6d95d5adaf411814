#pragma once
// Slides a picture into place along one axis at a fixed step per frame, recoils `shakeCount` times,
// and then makes it touchable. The logo's train uses it; other scenes may carry it on their pictures.

#include <string>

#include "engine/audio/AudioSource.hpp"
#include "engine/core/Component.hpp"
#include "engine/math/Math.hpp"

class AppearUIObject : public engine::Component {
public:
    engine::Ref<engine::Object> targetObject;
    std::string axisType = "x";
    engine::Vec3 posArrival{0, 0, 0};
    float gapMove = 2;
    float shakeGapRate = 0.2f;
    int shakeCount = 1;
    bool isAbleToTouch = false;
    bool isActiveAwake = true;
    engine::Ref<engine::AudioSource> sndAppear;

    engine::Vec3 posOriginal{0, 0, 0};
    engine::Vec3 posMove{0, 0, 0};
    engine::Vec3 posNow{0, 0, 0};
    float gapNow = 0;
    float shakeValue = 0;
    int count = 0;
    bool isAbleToTouch_Original = false;
    bool isMove = false;

    void onCreate() override;
    void onEnable() override;
    void onFrame() override;
    void onDisable() override;

    void MoveObject();
    void EndMoveObject();
    void EndFixObject();

private:
    int axis() const { return axisType == "y" ? 1 : 0; }
    void setTouchable(bool touchable);
    void placeTarget(const engine::Vec3& anchored);
};
