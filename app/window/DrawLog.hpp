#pragma once
// What the window's renderers asked SDL to do in one frame: clears, filled rectangles, clip changes
// and textured geometry, in order, with each texture's blend mode at the time. Replayed on its own it
// is the same frame drawn by a bare SDL2 program, the baseline the frame benchmark measures the
// scene renderer against.

#include <SDL.h>

#include <vector>

namespace window {

class DrawLog {
  public:
    void clear(SDL_Color colour);
    void fill(const SDL_FRect& rect, SDL_Color colour);
    void clip(const SDL_Rect* rect);
    void geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                  const int* indices, int indexCount);

    void replay(SDL_Renderer* renderer) const;
    size_t size() const { return calls_.size(); }
    size_t triangles() const;

  private:
    enum class Kind { Clear, Fill, Clip, Unclip, Geometry };
    struct Call {
        explicit Call(Kind k) : kind(k) {}
        Kind kind;
        SDL_Color colour{};
        SDL_FRect rect{};
        SDL_Rect clip{};
        SDL_Texture* texture = nullptr;
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };
    std::vector<Call> calls_;
};

// The renderers draw through these: straight to SDL, and into `log` as well when one is given.
void drawClear(SDL_Renderer* renderer, DrawLog* log, SDL_Color colour);
void drawFill(SDL_Renderer* renderer, DrawLog* log, const SDL_FRect& rect, SDL_Color colour);
void drawClip(SDL_Renderer* renderer, DrawLog* log, const SDL_Rect* rect);
void drawGeometry(SDL_Renderer* renderer, DrawLog* log, SDL_Texture* texture, const SDL_Vertex* vertices,
                  int vertexCount, const int* indices, int indexCount);

}  // namespace window
