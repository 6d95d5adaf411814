// Any bytes as a PNG: decoded within the limits, or refused with a reason; never a crash or a
// giant allocation.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/render/PngReader.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    auto image = engine::PngReader::decode({data, size}, "fuzz.png", error);
    if (image) {
        if (image->rgba.size() != static_cast<std::size_t>(image->width) * image->height * 4) std::abort();
    } else if (error.find("not a readable PNG (") == std::string::npos) {
        std::abort();
    }
    return 0;
}
