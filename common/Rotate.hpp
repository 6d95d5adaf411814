#pragma once
// Spins its object about y at 100 degrees per second, for ever (a turning star or wheel).

#include "engine/core/Component.hpp"
#include "engine/math/Math.hpp"

class Rotate : public engine::Component {
public:
    engine::Vec3 angle{0, 0, 0};  // euler angles, degrees

    void onFirstFrame() override;
    void onFrame() override;
};
