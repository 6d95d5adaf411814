#pragma once
// Draws particle systems and trails: each system's particles as one batch of textured quads (its
// sprite, or a soft dot), facing the viewer, tinted by their colour and the material's "_TintColor",
// blended as alpha or additive; each trail as a ribbon that narrows and fades from its head to its
// tail. World effects are seen through a camera; UI effects through their UI root's frame.

#include <SDL.h>

#include <functional>
#include <vector>

#include "app/window/DrawLog.hpp"
#include "engine/math/Math.hpp"

namespace engine {
class Camera;
class Object;
class ParticleSystem;
class TrailRenderer;
}  // namespace engine

namespace window {

class TextureCache;

class EffectRenderer {
  public:
    // How the effect space reaches the screen (runtime pixels, y up).
    struct View {
        std::function<bool(const engine::Vec3&, engine::Vec2&)> project;  // false: behind the viewer
        engine::Vec3 right{1, 0, 0}, up{0, 1, 0};                         // the viewer's axes in the space
        float alpha = 1;                                                  // canvas groups above
    };
    static View worldView(const engine::Camera& camera);
    // The view of a UI effect, or nothing for an object outside a UI tree.
    static bool uiView(const engine::Object& object, float alpha, View& out);

    EffectRenderer(SDL_Renderer* renderer, TextureCache& textures)
        : renderer_(renderer), textures_(textures) {}

    // Quads drawn (one per particle, one per ribbon piece).
    int draw(engine::ParticleSystem& system, const View& view, float screenHeight);
    int draw(engine::TrailRenderer& trail, const View& view, float screenHeight);
    void record(DrawLog* log) { log_ = log; }

  private:
    SDL_Renderer* renderer_;
    TextureCache& textures_;
    DrawLog* log_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace window
