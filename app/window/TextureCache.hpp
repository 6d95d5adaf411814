#pragma once
// The pictures the window draws, one texture per file, loaded on first use and kept for the
// renderer's life (the game's sprites are few and small). A file that cannot be read is logged once
// and then drawn as nothing.

#include <SDL.h>

#include <memory>
#include <string>
#include <unordered_map>

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

namespace window {

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The texture of a picture file, or nullptr if it cannot be loaded.
    SDL_Texture* get(const std::string& file);
    // The texture of a sprite, from its file or, for a content pack's sprite, from its bytes.
    SDL_Texture* get(const engine::Sprite& sprite);
    // The window's copy of a texture the game paints into. Only what changed since the last frame
    // (the texture's dirty rectangle) is uploaded. nullptr for a texture without pixels.
    SDL_Texture* get(const std::shared_ptr<engine::Texture>& texture);
    // The picture's brightness only, for the greyed look; nullptr if it cannot be loaded.
    SDL_Texture* greyed(const engine::Sprite& sprite);
    // One white pixel: what an image without a sprite is drawn with, so its colour still shows.
    SDL_Texture* white() const { return white_; }
    // A soft white disc: what a particle without a sprite is drawn with.
    SDL_Texture* dot();
    size_t size() const { return textures_.size(); }

private:
    SDL_Texture* load(const std::string& file, const std::string* bytes);
    SDL_Renderer* renderer_;
    SDL_Texture* white_ = nullptr;
    SDL_Texture* dot_ = nullptr;
    std::unordered_map<std::string, SDL_Texture*> textures_;  // nullptr for files that failed
    struct Painted {
        std::weak_ptr<engine::Texture> source;  // a freed texture's address may be reused
        SDL_Texture* texture = nullptr;
    };
    std::unordered_map<const engine::Texture*, Painted> painted_;
};

}  // namespace window
