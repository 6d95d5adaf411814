#pragma once
// A picture whose pixels the game can read and write (painting surfaces, brushes), loaded from
// content/textures (NAME.png) or made in code. The renderer uploads it to the screen after apply(),
// and only the rectangle that changed since its last upload.
//
// Bytes and colours: an RGBA8 texture stores each channel as a byte. A colour goes in clamped to
// 0..1 and v * 255 rounded to the nearest byte, an exact half to the even one (the processor's own
// rounding, which vector loops get in one instruction). A byte comes out as byte times the float
// nearest 1/255 (a multiplication rather than a division, for the same reason; it may differ from
// byte / 255 in the last bit, and every byte still comes back as itself).
// An RGBA32F texture stores the four floats exactly as given.
//
// Positions outside the texture fold back by the wrap mode, for reading and writing alike: Clamp
// moves them to the nearest edge pixel, Repeat wraps them around. A new texture is transparent black.

#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Math.hpp"
#include "engine/render/PixelRect.hpp"
#include "engine/scene/Asset.hpp"

namespace engine {

enum class TextureFormat { RGBA8, RGBA32F };
enum class TextureWrapMode { Clamp, Repeat };

class Texture final : public Asset {
public:
    static constexpr const char* kKind = "texture";
    static constexpr int kMaxSize = 16384;

    // Sizes are clamped to 0..kMaxSize. A texture made not readable keeps no pixels in memory: it
    // reads as transparent black, ignores writes and cannot be copied.
    Texture(int width, int height, TextureFormat format = TextureFormat::RGBA8,
            TextureWrapMode wrap = TextureWrapMode::Clamp, bool readable = true);
    const char* kind() const override { return kKind; }

    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }
    TextureWrapMode wrapMode() const { return wrap_; }
    void setWrapMode(TextureWrapMode wrap) { wrap_ = wrap; }
    bool isReadable() const { return readable_; }
    bool hasPixels() const { return readable_ && width_ > 0 && height_ > 0; }

    // The pixel a column or row index lands on under the wrap mode (0 for an empty texture).
    int foldX(int x) const { return fold(x, width_); }
    int foldY(int y) const { return fold(y, height_); }

    Color getPixel(int x, int y) const;
    void setPixel(int x, int y, const Color& c);
    void fill(const Color& c);

    // Raw pixels for loops that touch many at once: rows of 4 bytes per pixel (r, g, b, a) in an
    // RGBA8 texture, rows of Colors in an RGBA32F one; empty for the other format or an unreadable
    // texture. Row y starts at y * width. Whoever writes through these calls markChanged.
    std::span<std::uint8_t> bytes() { return bytes_; }
    std::span<const std::uint8_t> bytes() const { return bytes_; }
    std::span<Color> floats() { return floats_; }
    std::span<const Color> floats() const { return floats_; }
    void markChanged(const PixelRect& r);

    // A new, readable texture with the same size, format, wrap mode, name and pixels, sharing
    // nothing with this one; nullptr when this one is not readable.
    std::shared_ptr<Texture> copy() const;

    // Asks for an upload of what changed. The renderer then takes the dirty rectangle: the pixels
    // written since its last upload (all of them for a texture never uploaded).
    void apply() {
        ++applyCount_;
        uploadRequested_ = true;
    }
    bool uploadRequested() const { return uploadRequested_; }
    long applyCount() const { return applyCount_; }
    PixelRect dirtyRect() const { return dirty_; }
    // The dirty rectangle, cleared; the upload request with it.
    PixelRect takeDirtyRect();

    // How many pixels have an alpha strictly above `threshold` (compared as the colour getPixel gives).
    int countAlphaAbove(float threshold) const;

    static std::uint8_t toByte(float v) {
        v = v > 0.0f ? v : 0.0f;  // also turns NaN into 0
        v = v < 1.0f ? v : 1.0f;
        return static_cast<std::uint8_t>(std::nearbyint(v * 255.0f));
    }
    static constexpr float kByteScale = 1.0f / 255.0f;
    static float toFloat(std::uint8_t b) { return static_cast<float>(b) * kByteScale; }

private:
    int fold(int i, int size) const {
        if (static_cast<unsigned>(i) < static_cast<unsigned>(size)) return i;
        if (size <= 0) return 0;
        if (wrap_ == TextureWrapMode::Clamp) return i < 0 ? 0 : size - 1;
        const int m = i % size;
        return m < 0 ? m + size : m;
    }
    void touch(int x, int y);

    int width_ = 0, height_ = 0;
    TextureFormat format_;
    TextureWrapMode wrap_;
    bool readable_;
    std::vector<std::uint8_t> bytes_;
    std::vector<Color> floats_;
    PixelRect dirty_;
    bool uploadRequested_ = true;
    long applyCount_ = 0;
};

}  // namespace engine
