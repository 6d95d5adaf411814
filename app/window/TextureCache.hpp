#pragma once
// The pictures the window draws, one texture per file, loaded on first use and kept for the
// renderer's life (the game's sprites are few and small). A file that cannot be read is logged once
// and then drawn as nothing.

#include <SDL.h>

#include <string>
#include <unordered_map>

namespace window {

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture of a picture file, or nullptr if it cannot be loaded.
    SDL_Texture* get(const std::string& file);
    // One white pixel: what an image without a sprite is drawn with, so its colour still shows.
    SDL_Texture* white() const { return white_; }
    size_t size() const { return textures_.size(); }

private:
    SDL_Renderer* renderer_;
    SDL_Texture* white_ = nullptr;
    std::unordered_map<std::string, SDL_Texture*> textures_;  // nullptr for files that failed
};

}  // namespace window
