#pragma once
// The one reader of PNG files, for the window's pictures, the painted textures and the sprites' sizes.
// Pictures will also come from downloaded packs, so a file is distrusted until decoded: its size is
// checked against fixed limits before a byte of pixels is allocated, and every fault is a clear
// "FILE: not a readable PNG (reason)", never a crash.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width x height RGBA8, the picture's top row first
};

class PngReader {
public:
    static constexpr int kMaxSide = 16384;                          // pixels, either side
    static constexpr std::size_t kMaxPixels = 4096u * 4096u;        // 64 MiB of RGBA
    static constexpr std::uintmax_t kMaxFileBytes = 64u << 20;      // far above any such picture

    // Decodes any PNG colour type to RGBA8; `where` names the source in the error.
    static std::optional<PngImage> decode(std::span<const std::uint8_t> data, const std::string& where,
                                          std::string& error);
    static std::optional<PngImage> read(const std::filesystem::path& file, std::string& error);

    // Only the header: the size a picture will have, refused by the same limits as a full read.
    static bool readSize(const std::filesystem::path& file, int& width, int& height, std::string& error);
    // The same for a picture already in memory (a content pack's); `where` names it in the error.
    static bool decodeSize(std::span<const std::uint8_t> data, const std::string& where, int& width, int& height,
                           std::string& error);
};

}  // namespace engine
