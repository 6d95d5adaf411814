#pragma once
// The one encoder of PNG files: the child's kept pictures. It only makes the bytes; where they go
// (a temporary file, flushed and renamed) is the picture store's business.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/PngReader.hpp"

namespace engine {

class PngWriter {
public:
    // RGBA8 rows, top first, as PngReader gives them; nullopt with the reason for a picture whose
    // size does not match its pixels or is past PngReader's limits (it could not be read back).
    static std::optional<std::vector<std::uint8_t>> encode(const PngImage& image, std::string& error);
};

}  // namespace engine
