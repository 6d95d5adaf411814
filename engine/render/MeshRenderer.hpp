#pragma once
// Draws a mesh (the unit quad unless code gives another) with its shared material. The inline
// material fields are read once, when the material is made (see Renderer.hpp).

#include <memory>
#include <string>

#include "engine/math/Math.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/Texture.hpp"

namespace engine {

class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Texture> mainTexture;
    Color color{1, 1, 1, 1};
    std::string shader = Material::kDefaultShader;

    std::shared_ptr<const Mesh> mesh = Mesh::quad();

    // The mesh's corners through the object's world matrix (rotation and scale included).
    Bounds bounds() const override;

protected:
    std::shared_ptr<Material> makeMaterial() const override;
};

}  // namespace engine
