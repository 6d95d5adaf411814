/*
 * Loads a PNG through PngReader and copies its rows, last first, into a new texture.
 */
#include "engine/render/TextureFile.hpp"

#include <cstring>

#include "engine/render/PngReader.hpp"

namespace engine {

std::shared_ptr<Texture> TextureFile::load(const std::filesystem::path& file, std::string& error) {
    std::optional<PngImage> png = PngReader::read(file, error);
    if (!png) return nullptr;
    const int w = png->width, h = png->height;
    // The texture constructor clamps its size, so a larger picture would make the copy below run
    // past the buffer.
    if (w > Texture::kMaxSize || h > Texture::kMaxSize) {
        error = file.string() + ": not a readable PNG (larger than a texture may be)";
        return nullptr;
    }
    auto t = std::make_shared<Texture>(w, h, TextureFormat::RGBA8);
    const size_t rowBytes = static_cast<size_t>(w) * 4;
    std::uint8_t* out = t->bytes().data();
    // Both sides are tightly packed, so one row size steps through both; with h = 3, texture row 0
    // takes picture row 2.
    for (int y = 0; y < h; ++y)
        std::memcpy(out + static_cast<size_t>(y) * rowBytes, png->rgba.data() + static_cast<size_t>(h - 1 - y) * rowBytes,
                    rowBytes);
    return t;
}

}  // namespace engine
