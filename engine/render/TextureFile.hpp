#pragma once
// Reads a PNG into a readable RGBA8 texture (any PNG colour type: grey, palette and RGB pictures
// get alpha 1). Rows are turned over on the way in: a PNG's first row is the top of the picture,
// and a texture's row 0 is its bottom (texture coordinate v = 0).

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/PngReader.hpp"
#include "engine/render/Texture.hpp"

namespace engine {

class TextureFile {
public:
    // nullptr with "FILE: not a readable PNG (reason)" when it is missing, damaged or too large.
    static std::shared_ptr<Texture> load(const std::filesystem::path& file, std::string& error);
    // A decoded picture as a texture, and a texture back as a picture (rows turned over both ways).
    static std::shared_ptr<Texture> fromImage(const PngImage& image);
    static PngImage toImage(const Texture& texture);
};

}  // namespace engine
