#pragma once
// Triangles in an object's local space: positions, one texture coordinate per position (or none),
// and three position indices per triangle. A triangle is seen from the side on which its corners
// run clockwise (the engine's axes are left-handed).

#include <memory>
#include <vector>

#include "engine/math/Math.hpp"
#include "engine/render/Bounds.hpp"

namespace engine {

class Mesh {
public:
    std::vector<Vec3> positions;
    std::vector<Vec2> uvs;       // empty, or one per position
    std::vector<int> triangles;  // three indices per triangle

    // The unit quad: 1 x 1 in the xy plane around the origin, seen from -z (its front faces a default
    // camera placed behind it), uv (0, 0) at its lower left and (1, 1) at its upper right. Shared and
    // never changed.
    static std::shared_ptr<const Mesh> quad();

    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
    bool hasUvs() const { return !uvs.empty() && uvs.size() == positions.size(); }
    // True when every index names a position.
    bool valid() const;
    Bounds localBounds() const;
};

}  // namespace engine
