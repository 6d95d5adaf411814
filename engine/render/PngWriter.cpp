/*
 * Encodes an RGBA8 picture as PNG bytes in memory, under the same side and pixel limits the reader
 * applies, so a picture too large to read back is refused here. The input is checked first, then
 * libpng runs twice, once to measure and once to write.
 */
#include "engine/render/PngWriter.hpp"

#include <png.h>

namespace engine {

std::optional<std::vector<std::uint8_t>> PngWriter::encode(const PngImage& image, std::string& error) {
    // Negative sides count as 0, since casting them straight to size_t would give a huge product.
    const std::size_t pixels = static_cast<std::size_t>(image.width > 0 ? image.width : 0) *
                               static_cast<std::size_t>(image.height > 0 ? image.height : 0);
    if (image.width <= 0 || image.height <= 0 || image.width > PngReader::kMaxSide ||
        image.height > PngReader::kMaxSide || pixels > PngReader::kMaxPixels) {
        error = "cannot encode a picture of " + std::to_string(image.width) + " x " + std::to_string(image.height);
        return std::nullopt;
    }
    // libpng takes the buffer's length on trust from width and height; a 2 x 3 picture must hold
    // exactly 24 bytes.
    if (image.rgba.size() != pixels * 4) {
        error = "the picture's pixels do not match its size";
        return std::nullopt;
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    // The first call only measures; the second writes into a buffer of that size.
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.rgba.data(), 0, nullptr)) {
        error = png.message[0] ? png.message : "cannot encode the picture";
        png_image_free(&png);
        return std::nullopt;
    }
    std::vector<std::uint8_t> out(size);
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, image.rgba.data(), 0, nullptr)) {
        error = png.message[0] ? png.message : "cannot encode the picture";
        png_image_free(&png);
        return std::nullopt;
    }
    // The second call sets `size` to the bytes actually written, so any unused tail is dropped.
    out.resize(size);
    png_image_free(&png);
    return out;
}

}  // namespace engine
