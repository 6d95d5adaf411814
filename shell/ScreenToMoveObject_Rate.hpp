#pragma once
// Stretches one authored 16:9 coordinate to the screen's shape.

#include "shell/ScreenToMoveBase.hpp"

class ScreenToMoveObject_Rate : public ScreenToMoveBase {
public:
    float screenRate_Plus = 0;  // short side / long side
    float screenRate_Mius = 0;  // long side / short side
    float objectPos_16by9 = 0;
    float objectPos_Other = 0;

    void ScreenToMovePos() override;
};
