#pragma once
// The working texture every painter paints into: a writable copy of the surface's authored texture,
// shown through the surface's shared material, so the authored texture is never written.

#include <memory>

namespace engine {
class Object;
class Texture;
}  // namespace engine

class WorkingTexture {
public:
    // A writable copy of `authored`; nullptr without one (or when it keeps no pixels to copy).
    static std::shared_ptr<engine::Texture> CopyOf(const std::shared_ptr<engine::Texture>& authored);
    // Puts `working` into the shared material of `surface`'s renderer, so every renderer of that
    // material shows it; false when there is no surface or it has no renderer.
    static bool ShowOn(engine::Object* surface, const std::shared_ptr<engine::Texture>& working);
    // What every painter says when its surface has no texture to paint on.
    static void LogMissing();
};
