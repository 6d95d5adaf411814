/*
 * Draws through SDL and, when a log is given, keeps a list of the same calls that can be played
 * back later. The draw functions issue the SDL call first and then append to the log; replay walks
 * the list in order and repeats the calls. Geometry is copied into the log but textures are held
 * by pointer, so they must stay alive until the last replay.
 */
#include "app/window/DrawLog.hpp"

namespace window {

void DrawLog::clear(SDL_Color colour) {
    Call& c = calls_.emplace_back(Kind::Clear);
    c.colour = colour;
}

void DrawLog::fill(const SDL_FRect& rect, SDL_Color colour) {
    Call& c = calls_.emplace_back(Kind::Fill);
    c.colour = colour;
    c.rect = rect;
}

void DrawLog::clip(const SDL_Rect* rect) {
    // A null rectangle means clipping is off. The entry stores its rectangle by value and cannot
    // hold a null, so that case gets its own kind.
    Call& c = calls_.emplace_back(rect ? Kind::Clip : Kind::Unclip);
    if (rect) c.clip = *rect;
}

void DrawLog::geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                       const int* indices, int indexCount) {
    Call& c = calls_.emplace_back(Kind::Geometry);
    c.texture = texture;
    // Reads the mode the texture has at this moment, so a caller must set it before drawing and
    // may change it back only after the call is logged.
    if (texture) SDL_GetTextureBlendMode(texture, &c.blend);
    // Copies the arrays, which lets callers reuse their buffers for the next batch.
    c.vertices.assign(vertices, vertices + vertexCount);
    c.indices.assign(indices, indices + indexCount);
}

size_t DrawLog::triangles() const {
    size_t n = 0;
    // Three indices make a triangle, so a quad with 6 indices counts as 2. The other kinds have no
    // indices and add nothing.
    for (const Call& c : calls_) n += c.indices.size() / 3;
    return n;
}

void DrawLog::replay(SDL_Renderer* renderer) const {
    for (const Call& c : calls_) {
        switch (c.kind) {
            case Kind::Clear:
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(renderer, c.colour.r, c.colour.g, c.colour.b, c.colour.a);
                SDL_RenderClear(renderer);
                break;
            case Kind::Fill:
                // Fills do not set a draw blend mode. Within a replay only Clear does, so fills
                // after it are written unblended.
                SDL_SetRenderDrawColor(renderer, c.colour.r, c.colour.g, c.colour.b, c.colour.a);
                SDL_RenderFillRectF(renderer, &c.rect);
                break;
            case Kind::Clip: SDL_RenderSetClipRect(renderer, &c.clip); break;
            case Kind::Unclip: SDL_RenderSetClipRect(renderer, nullptr); break;
            case Kind::Geometry:
                if (c.texture) SDL_SetTextureBlendMode(c.texture, c.blend);
                SDL_RenderGeometry(renderer, c.texture, c.vertices.data(), static_cast<int>(c.vertices.size()),
                                   c.indices.data(), static_cast<int>(c.indices.size()));
                // Puts the texture back to ordinary blending, so that an additive entry does not
                // affect later users of the same texture.
                if (c.texture && c.blend != SDL_BLENDMODE_BLEND) SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
                break;
        }
    }
}

void drawClear(SDL_Renderer* renderer, DrawLog* log, SDL_Color colour) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderClear(renderer);
    if (log) log->clear(colour);
}

void drawFill(SDL_Renderer* renderer, DrawLog* log, const SDL_FRect& rect, SDL_Color colour) {
    SDL_SetRenderDrawColor(renderer, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRectF(renderer, &rect);
    if (log) log->fill(rect, colour);
}

void drawClip(SDL_Renderer* renderer, DrawLog* log, const SDL_Rect* rect) {
    SDL_RenderSetClipRect(renderer, rect);
    if (log) log->clip(rect);
}

void drawGeometry(SDL_Renderer* renderer, DrawLog* log, SDL_Texture* texture, const SDL_Vertex* vertices,
                  int vertexCount, const int* indices, int indexCount) {
    SDL_RenderGeometry(renderer, texture, vertices, vertexCount, indices, indexCount);
    if (log) log->geometry(texture, vertices, vertexCount, indices, indexCount);
}

}  // namespace window
