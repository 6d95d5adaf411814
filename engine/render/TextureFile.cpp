#include "engine/render/TextureFile.hpp"

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

// The decoder is compiled here and nowhere else; content textures are PNG only.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_MAX_DIMENSIONS 16384
#include <stb/stb_image.h>

namespace engine {

std::shared_ptr<Texture> TextureFile::load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file.string();
        return nullptr;
    }
    // A 16384 x 16384 picture compresses to far less than this; anything larger is not a texture.
    constexpr std::uintmax_t kMaxFileBytes = 256u << 20;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec || size > kMaxFileBytes) {
        error = "texture file too large or unreadable: " + file.string();
        return nullptr;
    }
    const std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(data.data(), static_cast<int>(data.size()), &w, &h, &channels, 4);
    if (!pixels) {
        error = std::string("not a readable PNG (") + stbi_failure_reason() + "): " + file.string();
        return nullptr;
    }
    if (w <= 0 || h <= 0 || w > Texture::kMaxSize || h > Texture::kMaxSize) {
        stbi_image_free(pixels);
        error = "PNG with an unusable size: " + file.string();
        return nullptr;
    }
    auto t = std::make_shared<Texture>(w, h, TextureFormat::RGBA8);
    const size_t rowBytes = static_cast<size_t>(w) * 4;
    std::uint8_t* out = t->bytes().data();
    for (int y = 0; y < h; ++y)
        std::memcpy(out + static_cast<size_t>(y) * rowBytes,
                    pixels + static_cast<size_t>(h - 1 - y) * rowBytes, rowBytes);
    stbi_image_free(pixels);
    return t;
}

}  // namespace engine
