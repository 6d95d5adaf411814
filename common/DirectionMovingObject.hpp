#pragma once
// Nudges a picture out along one axis and back, `moveCount` times, to hint that it can be touched.
// The nudge advances a fixed step per frame and reaches a share of the picture's own width (or
// height), so small and large pictures wobble alike.

#include <string>

#include "engine/core/Component.hpp"
#include "engine/math/Math.hpp"

class DirectionMovingObject : public engine::Component {
public:
    engine::Ref<engine::Object> targetObject;
    std::string axisType = "x";
    float gapMove = 2;
    float gapMove_LimitRate = 0.1f;
    int moveCount = 1;
    bool isActiveAwake = true;

    engine::Vec3 posOriginal{0, 0, 0};
    engine::Vec3 posMove{0, 0, 0};
    float gapNow = 0;
    float gapMove_LimitValue = 0;
    int count = 0;
    bool isMove = false;
    bool isMoveOriginal = false;

    void onCreate() override;
    void onEnable() override;
    void onFrame() override;
    void onDisable() override;

    void MoveObject();

private:
    int axis() const { return axisType == "y" ? 1 : 0; }
    void takeStartingPoint();
    void begin();
    engine::Vec3 targetPosition() const;
    void placeTarget(const engine::Vec3& position);
};
