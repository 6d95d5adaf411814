#pragma once
// What every drawn component has: a world-space bounding box and a shared material.
//
// Materials in scene files: a renderer either describes its own material inline (MeshRenderer's
// "mainTexture", "color", "shader"), or also gives it a "materialName". Renderers of one scene that
// give the same name share one Material: the first of them to be created (in file order; a renderer
// on an inactive object when it is first asked for its material) makes it from its inline fields,
// and the others use it as it is, whatever their own inline fields say. A renderer without a name
// has a material of its own.

#include <memory>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/render/Bounds.hpp"
#include "engine/render/Material.hpp"

namespace engine {

class Renderer : public Component {
public:
    std::string materialName;

    void onCreate() override { sharedMaterial(); }

    // Made (or found by name) on first use, so it is there even before on-create.
    const std::shared_ptr<Material>& sharedMaterial();
    void setSharedMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    virtual Bounds bounds() const = 0;

protected:
    // A fresh material from this renderer's inline fields.
    virtual std::shared_ptr<Material> makeMaterial() const = 0;

private:
    std::shared_ptr<Material> material_;
};

}  // namespace engine
