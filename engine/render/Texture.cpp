/*
 * Keeps pixels in one of two arrays, `bytes_` for RGBA8 and `floats_` for RGBA32F, together with
 * the rectangle changed since the last upload. Single-pixel access folds the position, then
 * indexes the array the format selects. Writes grow the dirty rectangle, and takeDirtyRect hands
 * it over and clears it. An unreadable texture leaves both arrays empty, so hasPixels must be
 * checked before indexing.
 */
#include "engine/render/Texture.hpp"

#include <algorithm>

namespace engine {

// `dirty_` is built from the clamped members, which works because width_ and height_ are declared
// before it.
Texture::Texture(int width, int height, TextureFormat format, TextureWrapMode wrap, bool readable)
    : width_(std::clamp(width, 0, kMaxSize)),
      height_(std::clamp(height, 0, kMaxSize)),
      format_(format),
      wrap_(wrap),
      readable_(readable),
      dirty_{0, 0, width_, height_} {
    if (!readable_) return;
    const size_t count = static_cast<size_t>(width_) * static_cast<size_t>(height_);
    if (format_ == TextureFormat::RGBA8)
        bytes_.assign(count * 4, 0);
    else
        floats_.assign(count, Color{0, 0, 0, 0});
}

Color Texture::getPixel(int x, int y) const {
    if (!hasPixels()) return {0, 0, 0, 0};
    // Pixels run row by row: in a texture 4 wide, (1, 2) is pixel 9 and its bytes start at 36.
    const size_t i =
        static_cast<size_t>(foldY(y)) * static_cast<size_t>(width_) + static_cast<size_t>(foldX(x));
    if (format_ == TextureFormat::RGBA32F) return floats_[i];
    const std::uint8_t* p = &bytes_[i * 4];
    return {toFloat(p[0]), toFloat(p[1]), toFloat(p[2]), toFloat(p[3])};
}

void Texture::setPixel(int x, int y, const Color& c) {
    if (!hasPixels()) return;
    // Folded in place so that touch marks the pixel really written: with Repeat and width 8, x =
    // -1 becomes 7.
    x = foldX(x);
    y = foldY(y);
    const size_t i = static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
    if (format_ == TextureFormat::RGBA32F) {
        floats_[i] = c;
    } else {
        std::uint8_t* p = &bytes_[i * 4];
        p[0] = toByte(c.r);
        p[1] = toByte(c.g);
        p[2] = toByte(c.b);
        p[3] = toByte(c.a);
    }
    touch(x, y);
}

void Texture::fill(const Color& c) {
    if (!hasPixels()) return;
    if (format_ == TextureFormat::RGBA32F) {
        std::fill(floats_.begin(), floats_.end(), c);
    } else {
        const std::uint8_t px[4] = {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
        for (size_t i = 0; i < bytes_.size(); i += 4) std::copy(px, px + 4, &bytes_[i]);
    }
    markChanged({0, 0, width_, height_});
}

void Texture::touch(int x, int y) {
    // The result is one bounding box, so writes at (0, 0) and (9, 9) mark all 10 x 10 pixels.
    dirty_ = dirty_.united({x, y, 1, 1});
}

void Texture::markChanged(const PixelRect& r) {
    // Clipped to the texture, not folded: {-2, 0, 5, 4} on an 8 x 8 texture becomes {0, 0, 3, 4},
    // and a rectangle wholly outside adds nothing.
    const int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
    const int x1 = std::min(r.x + r.width, width_), y1 = std::min(r.y + r.height, height_);
    if (x1 > x0 && y1 > y0) dirty_ = dirty_.united({x0, y0, x1 - x0, y1 - y0});
}

std::shared_ptr<Texture> Texture::copy() const {
    if (!readable_) return nullptr;
    // Made empty to avoid filling pixels that are replaced just below; its size and dirty
    // rectangle must then be set by hand.
    auto t = std::make_shared<Texture>(0, 0, format_, wrap_, true);
    t->name = name;
    t->width_ = width_;
    t->height_ = height_;
    t->bytes_ = bytes_;
    t->floats_ = floats_;
    t->dirty_ = {0, 0, width_, height_};
    return t;
}

PixelRect Texture::takeDirtyRect() {
    const PixelRect r = dirty_;
    dirty_ = {};
    uploadRequested_ = false;
    return r;
}

int Texture::countAlphaAbove(float threshold) const {
    if (!hasPixels()) return 0;
    int count = 0;
    if (format_ == TextureFormat::RGBA32F) {
        for (const Color& c : floats_) count += c.a > threshold;
        return count;
    }
    // The first byte whose colour value is above the threshold; bytes compare in the same order.
    int first = 0;
    while (first < 256 && !(toFloat(static_cast<std::uint8_t>(first)) > threshold)) ++first;
    // No byte passes, and 256 would wrap to 0 in the cast below and count every pixel. For a
    // threshold of 0.5 the search stops at 128, since 127 / 255 is about 0.498.
    if (first == 256) return 0;
    const std::uint8_t* p = bytes_.data();
    const size_t n = bytes_.size();
    const auto limit = static_cast<std::uint8_t>(first);
    for (size_t i = 3; i < n; i += 4) count += p[i] >= limit;
    return count;
}

}  // namespace engine
