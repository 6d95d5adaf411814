#pragma once
// Triangles rays can hit: `sharedMesh` when code sets one, else the mesh of the object's
// MeshRenderer, else the unit quad. Only a triangle's front face is hit (the side from which its
// corners run clockwise; mirrored by a negative scale, as the picture is). A hit reads the texture
// coordinate interpolated across the triangle, (0, 0) on a mesh without any.

#include <memory>

#include "engine/physics/Collider.hpp"
#include "engine/render/Mesh.hpp"

namespace engine {

class MeshCollider : public Collider {
public:
    std::shared_ptr<const Mesh> sharedMesh;

    // The mesh rays are cast against.
    std::shared_ptr<const Mesh> mesh() const;
    bool raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
};

}  // namespace engine
