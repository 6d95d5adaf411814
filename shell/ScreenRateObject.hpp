#pragma once
// Gives an object a wider scale on 16:9 and wider screens.

#include "engine/core/Component.hpp"
#include "engine/math/Math.hpp"

class ScreenRateObject : public engine::Component {
public:
    float screenRate = 0;
    engine::Vec3 scale16by9{10, 5.7f, 1};

    void onFirstFrame() override { CheckScreenRate(); }
    void CheckScreenRate();
};
