/*
 * Flattens a painting to opaque pixels, blends another image over it in integer arithmetic, reads
 * a sprite's pixels and hands a picture to the store. The functions share no state, so a caller
 * can pass one RGBA image from one to the next. Failures come back as an unchanged picture, an
 * empty one or false.
 */
#include "pictures/KeptPicture.hpp"

#include <algorithm>
#include <span>

#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/prefs/PictureStore.hpp"
#include "engine/render/TextureFile.hpp"
#include "pictures/PictureNote.hpp"

engine::PngImage KeptPicture::OnPaper(const engine::Texture& painted) {
    engine::PngImage picture = engine::TextureFile::toImage(painted);
    // Testing i + 3 keeps all four bytes of a pixel inside the buffer and skips an empty one.
    for (size_t i = 0; i + 3 < picture.rgba.size(); i += 4) {
        std::uint8_t* px = &picture.rgba[i];
        const unsigned a = px[3];
        // Adding 127 rounds the division to the nearest value: black at alpha 128 becomes (0 + 255
        // * 127 + 127) / 255 = 127.
        for (int c = 0; c < 3; ++c) px[c] = static_cast<std::uint8_t>((px[c] * a + 255u * (255u - a) + 127u) / 255u);
        px[3] = 255;
    }
    return picture;
}

void KeptPicture::Lay(engine::PngImage& picture, const engine::PngImage& over) {
    const int w = picture.width, h = picture.height, ow = over.width, oh = over.height;
    // The reads below index `over` by its width and height, so a buffer of another length leaves
    // the picture unchanged.
    if (w <= 0 || h <= 0 || ow <= 0 || oh <= 0 || over.rgba.size() != static_cast<size_t>(ow) * static_cast<size_t>(oh) * 4)
        return;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The mean of the outline's pixels that fall on this one (colours weighted by their alpha),
            // so a line drawn at twice the size stays smooth at half of it.
            const int x0 = x * ow / w, x1 = std::max(x0 + 1, (x + 1) * ow / w);
            // The max gives each pixel at least one source row when `over` is smaller: 2 rows on 4
            // give y = 1 the range 0 to 1.
            const int y0 = y * oh / h, y1 = std::max(y0 + 1, (y + 1) * oh / h);
            unsigned long sum[4] = {0, 0, 0, 0};
            unsigned long n = 0;
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx) {
                    const std::uint8_t* s = &over.rgba[(static_cast<size_t>(sy) * static_cast<size_t>(ow) + static_cast<size_t>(sx)) * 4];
                    for (int c = 0; c < 3; ++c) sum[c] += static_cast<unsigned long>(s[c]) * s[3];
                    sum[3] += s[3];
                    ++n;
                }
            // Nothing visible falls here, and the colour mean below divides by this sum.
            if (sum[3] == 0) continue;
            std::uint8_t* px = &picture.rgba[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
            // One opaque and one clear pixel give (255 + 1) / 2 = 128.
            const unsigned long a = (sum[3] + n / 2) / n;  // the mean alpha, 0..255
            for (int c = 0; c < 3; ++c) {
                const unsigned long colour = (sum[c] + sum[3] / 2) / sum[3];
                px[c] = static_cast<std::uint8_t>((colour * a + px[c] * (255 - a) + 127) / 255);
            }
            // An opaque pixel stays opaque: a + 255 * (255 - a) / 255 is 255.
            px[3] = static_cast<std::uint8_t>(a + px[3] * (255 - a) / 255);
        }
}

engine::PngImage KeptPicture::PixelsOf(const engine::Sprite& sprite) {
    std::string error;
    std::optional<engine::PngImage> png;
    if (sprite.bytes) {
        const auto* data = reinterpret_cast<const std::uint8_t*>(sprite.bytes->data());
        png = engine::PngReader::decode(std::span(data, sprite.bytes->size()), sprite.file, error);
    } else {
        png = engine::PngReader::read(sprite.file, error);
    }
    if (!png) {
        engine::log("KeptPicture :: " + error);
        return {};
    }
    // Moving hands over the pixel buffer without copying it.
    return std::move(*png);
}

bool KeptPicture::Keep(const engine::PngImage& picture, PictureNote* note) {
    engine::PictureSave saved = engine::Runtime::current().pictures().save(picture);
    if (saved.saved) {
        engine::log("KeptPicture :: kept " + saved.name);
        return true;
    }
    engine::log("KeptPicture :: not kept (" + saved.failure + ")");
    // The note is optional; without one the refusal is only logged and returned.
    if (note) note->Say();
    return false;
}
