#pragma once

#include "engine/math/Math.hpp"

namespace engine {

// A half-line: origin and a unit direction (both zero for "no ray").
struct Ray {
    Vec3 origin{0, 0, 0};
    Vec3 direction{0, 0, 0};
    Vec3 at(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
