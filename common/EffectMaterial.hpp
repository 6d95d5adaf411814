#pragma once
// An effect that recolours or reshades "its own material" must not change every other renderer that
// shares the scene's material: the first time it asks, the renderer gets a copy of its own.

#include <memory>

namespace engine {
class Material;
class Object;
class Renderer;
}  // namespace engine

class EffectMaterial {
  public:
    // The object's first renderer's own material, or nullptr when it has no renderer.
    static std::shared_ptr<engine::Material> own(engine::Object& object);
    static std::shared_ptr<engine::Material> own(engine::Renderer& renderer);
};
