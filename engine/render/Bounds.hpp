#pragma once

#include <glm/common.hpp>

#include "engine/math/Math.hpp"

namespace engine {

// An axis-aligned box: a centre and the full size along each axis.
struct Bounds {
    Vec3 center{0, 0, 0};
    Vec3 size{0, 0, 0};

    Vec3 min() const { return center - size * 0.5f; }
    Vec3 max() const { return center + size * 0.5f; }
    Vec3 extents() const { return size * 0.5f; }

    static Bounds fromMinMax(const Vec3& lo, const Vec3& hi) { return {(lo + hi) * 0.5f, hi - lo}; }
    bool operator==(const Bounds&) const = default;
};

}  // namespace engine
