/*
 * Supplies the SDL textures the window draws with: decoded pictures, their greyed versions, copies
 * of textures painted at run time, a white pixel and a soft dot. Pictures and greyed versions
 * share textures_, where a null entry records a failure so that it is not tried again. Painted
 * copies sit in painted_ by the source's address and are brought up to date whenever they are
 * requested. The cache owns all of them and hands out raw pointers, which callers must not
 * destroy.
 */
#include "app/window/TextureCache.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/render/PngReader.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Texture.hpp"

namespace window {

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
    white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (white_) {
        // With all bits set, the pixel is opaque white whatever the byte order.
        const Uint32 pixel = 0xffffffffu;
        SDL_UpdateTexture(white_, nullptr, &pixel, 4);
        SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
    } else {
        engine::log(std::string("TextureCache :: cannot make the white texture: ") + SDL_GetError());
    }
}

// This has to run while the renderer still exists, since destroying a renderer destroys its
// textures too.
TextureCache::~TextureCache() {
    for (auto& [file, texture] : textures_)
        if (texture) SDL_DestroyTexture(texture);
    for (auto& [key, p] : painted_)
        if (p.texture) SDL_DestroyTexture(p.texture);
    if (white_) SDL_DestroyTexture(white_);
    if (dot_) SDL_DestroyTexture(dot_);
}

namespace {

// A content pack's picture is in memory, never in a file.
std::optional<engine::PngImage> decode(const std::string& file, const std::string* bytes, std::string& why) {
    // Null bytes mean the picture is read from the file; otherwise `file` only goes along as a
    // name. On failure, callers log `why`.
    if (!bytes) return engine::PngReader::read(file, why);
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes->data());
    return engine::PngReader::decode(std::span<const std::uint8_t>(data, bytes->size()), file, why);
}

}  // namespace

SDL_Texture* TextureCache::greyed(const engine::Sprite& sprite) {
    // The suffix keeps the greyed picture apart from the plain one that load() stores in the same
    // map under the bare file name.
    const std::string key = sprite.file + "\n(greyed)";
    if (auto it = textures_.find(key); it != textures_.end()) return it->second;
    SDL_Texture* texture = nullptr;
    std::string why;
    if (std::optional<engine::PngImage> png = decode(sprite.file, sprite.bytes.get(), why)) {
        for (std::size_t i = 0; i + 3 < png->rgba.size(); i += 4) {
            std::uint8_t* px = &png->rgba[i];
            // The weights add up to 256, so the shift keeps white at 255, while pure red gives 255
            // * 77 >> 8 = 76. Alpha is left as it was.
            const auto luma = static_cast<std::uint8_t>((px[0] * 77 + px[1] * 150 + px[2] * 29) >> 8);
            px[0] = px[1] = px[2] = luma;
        }
        texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, png->width, png->height);
        if (texture) SDL_UpdateTexture(texture, nullptr, png->rgba.data(), png->width * 4);
    } else {
        engine::log("TextureCache :: cannot load " + why);
    }
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    // A null result is stored as well, so a picture that failed is neither decoded nor logged
    // again.
    textures_.emplace(key, texture);
    return texture;
}

SDL_Texture* TextureCache::dot() {
    // Built on the first call. If creation fails, dot_ stays null and the next call tries again.
    if (dot_) return dot_;
    constexpr int n = 32;
    std::vector<Uint8> px(n * n * 4);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Pixel centres are mapped to -1..1, which keeps the disc symmetric: x = 0 gives
            // -0.96875 and x = 31 gives 0.96875.
            const float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
            const float r = std::sqrt(dx * dx + dy * dy);
            // Corners lie beyond radius 1 (about 1.37), so without the clamp their negative value
            // would turn positive when squared.
            const float a = std::clamp(1.0f - r, 0.0f, 1.0f);
            Uint8* p = &px[static_cast<size_t>(y * n + x) * 4];
            // Transparent pixels are white too, so linear filtering does not darken the rim.
            p[0] = p[1] = p[2] = 255;
            // Squaring softens the falloff: halfway out, a is 0.5 and alpha is 64 rather than 128.
            p[3] = static_cast<Uint8>(std::lround(a * a * 255));
        }
    dot_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, n, n);
    if (dot_) {
        SDL_UpdateTexture(dot_, nullptr, px.data(), n * 4);
        SDL_SetTextureBlendMode(dot_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(dot_, SDL_ScaleModeLinear);
    }
    return dot_;
}

SDL_Texture* TextureCache::get(const std::string& file) { return load(file, nullptr); }

// Both this and the file overload use the file name as key, so whichever loads first serves the
// other. The bytes are only read during the call.
SDL_Texture* TextureCache::get(const engine::Sprite& sprite) { return load(sprite.file, sprite.bytes.get()); }

SDL_Texture* TextureCache::load(const std::string& file, const std::string* bytes) {
    if (auto it = textures_.find(file); it != textures_.end()) return it->second;
    // The engine's reader, not SDL_image: one decoder with one set of limits for every picture.
    std::string why;
    SDL_Texture* texture = nullptr;
    if (std::optional<engine::PngImage> png = decode(file, bytes, why)) {
        texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, png->width, png->height);
        if (texture) {
            SDL_UpdateTexture(texture, nullptr, png->rgba.data(), png->width * 4);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        } else {
            // Replaces the empty decoding message, so the one log line below serves both kinds of
            // failure.
            why = file + ": " + SDL_GetError();
        }
    }
    if (!texture) engine::log("TextureCache :: cannot load " + why);
    textures_.emplace(file, texture);
    return texture;
}

namespace {

// Copies a rectangle of the texture into the window's texture (rows as stored: row 0 is v = 0, which
// the quads' texture coordinates follow).
void upload(SDL_Texture* target, engine::Texture& source, const engine::PixelRect& r) {
    // An unchanged texture has an empty dirty rectangle and costs no upload.
    if (r.empty()) return;
    const SDL_Rect area{r.x, r.y, r.width, r.height};
    const int w = source.width();
    if (!source.bytes().empty()) {
        // The pitch is a full source row, so SDL can step through the rectangle without a copy. In
        // a texture 64 wide, a rectangle at (2, 3) starts at byte (3 * 64 + 2) * 4 = 776.
        SDL_UpdateTexture(target, &area, source.bytes().data() + (static_cast<size_t>(r.y) * w + r.x) * 4, w * 4);
        return;
    }
    // Without a byte buffer, the pixels are converted from float colours into a tightly packed
    // block, whose pitch is the rectangle's own width.
    std::vector<Uint8> rows(static_cast<size_t>(r.width) * r.height * 4);
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x) {
            const engine::Color c = source.getPixel(r.x + x, r.y + y);
            Uint8* px = &rows[(static_cast<size_t>(y) * r.width + x) * 4];
            const float ch[4] = {c.r, c.g, c.b, c.a};
            // Adding 0.5 before the cast rounds to nearest; the clamp keeps the result within 0 to
            // 255.
            for (int k = 0; k < 4; ++k) px[k] = static_cast<Uint8>(std::clamp(ch[k], 0.0f, 1.0f) * 255 + 0.5f);
        }
    SDL_UpdateTexture(target, &area, rows.data(), r.width * 4);
}

}  // namespace

SDL_Texture* TextureCache::get(const std::shared_ptr<engine::Texture>& texture) {
    if (!texture || !texture->hasPixels()) return nullptr;
    Painted& p = painted_[texture.get()];
    // The weak pointer tells whether the entry still belongs to this texture. If another one now
    // has the address, the old copy may have the wrong size and is replaced.
    if (p.texture && p.source.lock() != texture) {
        SDL_DestroyTexture(p.texture);
        p.texture = nullptr;
    }
    if (!p.texture) {
        p.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture->width(),
                                      texture->height());
        if (!p.texture) {
            engine::log(std::string("TextureCache :: cannot make a texture: ") + SDL_GetError());
            // The entry keeps its null texture, so the next request tries again.
            return nullptr;
        }
        SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeLinear);
        p.source = texture;
        // The whole texture is uploaded next, which covers whatever was dirty, so the rectangle is
        // taken and discarded.
        texture->takeDirtyRect();
        upload(p.texture, *texture, {0, 0, texture->width(), texture->height()});
        return p.texture;
    }
    upload(p.texture, *texture, texture->takeDirtyRect());
    return p.texture;
}

}  // namespace window
