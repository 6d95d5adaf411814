#pragma once
// Draws what the runtime holds: black, then the backdrop canvases (ordered below 0), then each live camera (by depth) into its viewport: its
// background colour, then the meshes and sprites it sees, farthest first (painted textures upload
// only their dirty rectangles); then the UI, inside the band the cameras show together (the whole
// screen without a camera): every canvas by sorting order, its tree in drawing order
// (parents before children, siblings in order), images as tinted quads and texts through the text
// renderer (a bleeding background's edges run on to the screen's edges), faded by the canvas groups
// above them, and the particles and trails UI objects carry. A
// UI tree without a canvas (laid out on the screen itself) draws as a canvas of order 0. Each
// material's shader picks one of the window's looks (engine/render/MaterialLook): normal, additive,
// tinted by "_TintColor", or greyed.

#include <SDL.h>

#include <string>
#include <vector>

#include "app/window/DrawLog.hpp"
#include "app/window/EffectRenderer.hpp"
#include "app/window/TextRenderer.hpp"
#include "engine/math/Math.hpp"

namespace engine {
class Camera;
class Object;
class Runtime;
}  // namespace engine

namespace window {

class TextureCache;

class SceneRenderer {
public:
    SceneRenderer(SDL_Renderer* renderer, TextureCache& textures, TextRenderer& texts);

    // Draws the current frame into the renderer's target (without presenting it).
    void draw(engine::Runtime& runtime);

    // Every later draw also goes into `log` (nullptr: no more), for the frame benchmark's baseline.
    void record(DrawLog* log);

    // Quads drawn by the last draw (images and pieces of text).
    int quadCount() const { return quads_; }

private:
    void drawTree(const engine::Object& object, float alpha, float canvasScale);
    void drawWorld(engine::Runtime& runtime, const engine::Camera& camera);
    // Loads the pictures of every image in the scene, shown or not, so a panel that appears later
    // (the loading overlay) does not stall its first frame decoding them.
    void warm(const engine::Object& object);
    void drawQuad(SDL_Texture* texture, const engine::Vec2 corners[4], float uRight, SDL_Color colour);
    void drawBleed(SDL_Texture* texture, const engine::Vec2 corners[4], SDL_Color colour);
    // The particles and trails a UI object carries.
    void drawUiEffects(const engine::Object& object, float alpha);

    SDL_Renderer* renderer_;
    TextureCache& textures_;
    TextRenderer& texts_;
    EffectRenderer effects_;
    float screenHeight_ = 0, screenWidth_ = 0;
    std::string warmedScene_;
    int quads_ = 0;
    DrawLog* log_ = nullptr;
    std::vector<TextRenderer::Piece> pieces_;
};

}  // namespace window
