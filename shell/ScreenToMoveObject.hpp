#pragma once
// Puts an object at one authored coordinate on 16:10-like screens and another on wider ones.

#include "shell/ScreenToMoveBase.hpp"

class ScreenToMoveObject : public ScreenToMoveBase {
public:
    float screenRate = 0;
    float objectPosY_16by10 = 0;
    float objectPosY_16by9 = 0;

    void ScreenToMovePos() override;
};
