#pragma once
// The pulse of ScaleObject that can also grow to a scale of its own per axis (`isVector`), for
// pictures that should stretch more one way than the other.

#include "common/ScaleObject.hpp"

class ScaleObject2 : public ScaleObject {
public:
    engine::Vec3 scaleRate_vector{1, 1, 1};
    bool isVector = false;

protected:
    engine::Vec3 peakScale() const override;
};
