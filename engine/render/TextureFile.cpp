/*
 * Moves pictures between PNG files and textures: load decodes a file and hands the result to
 * fromImage, and toImage goes the other way. Both directions flip the rows, so an RGBA8 texture
 * survives a round trip unchanged.
 */
#include "engine/render/TextureFile.hpp"

#include <cstring>

#include "engine/render/PngReader.hpp"

namespace engine {

std::shared_ptr<Texture> TextureFile::load(const std::filesystem::path& file, std::string& error) {
    std::optional<PngImage> png = PngReader::read(file, error);
    if (!png) return nullptr;
    const int w = png->width, h = png->height;
    // The Texture constructor would clamp a larger size and fromImage would then return a blank
    // texture, so refuse it here with a reason.
    if (w > Texture::kMaxSize || h > Texture::kMaxSize) {
        error = file.string() + ": not a readable PNG (larger than a texture may be)";
        return nullptr;
    }
    return fromImage(*png);
}

std::shared_ptr<Texture> TextureFile::fromImage(const PngImage& image) {
    const int w = image.width, h = image.height;
    auto t = std::make_shared<Texture>(w, h, TextureFormat::RGBA8);
    const size_t rowBytes = static_cast<size_t>(t->width()) * 4;
    // A pixel count that doesn't fit the texture's clamped size leaves it transparent black; a 2
    // by 2 picture needs 16 bytes.
    if (image.rgba.size() != rowBytes * static_cast<size_t>(t->height())) return t;
    std::uint8_t* out = t->bytes().data();
    // With h = 3, texture row 0 takes picture row 2.
    for (int y = 0; y < h; ++y)
        std::memcpy(out + static_cast<size_t>(y) * rowBytes, image.rgba.data() + static_cast<size_t>(h - 1 - y) * rowBytes,
                    rowBytes);
    return t;
}

PngImage TextureFile::toImage(const Texture& texture) {
    PngImage image;
    image.width = texture.width();
    image.height = texture.height();
    image.rgba.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            // getPixel reads either format, and an unreadable texture as transparent black.
            const Color c = texture.getPixel(x, image.height - 1 - y);
            std::uint8_t* px = &image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)) * 4];
            // Float channels outside 0..1 are clamped here: 1.5 becomes 255.
            px[0] = Texture::toByte(c.r);
            px[1] = Texture::toByte(c.g);
            px[2] = Texture::toByte(c.b);
            px[3] = Texture::toByte(c.a);
        }
    return image;
}

}  // namespace engine
