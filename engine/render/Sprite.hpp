#pragma once

#include <memory>
#include <string>

#include "engine/scene/Asset.hpp"

namespace engine {

// A picture from content/sprites (PNG). The pixels are read when something draws or paints it.
class Sprite final : public Asset {
public:
    static constexpr const char* kKind = "sprite";
    const char* kind() const override { return kKind; }
    int width = 0;   // pixels
    int height = 0;  // pixels
    std::string file;
    // The file's bytes when it came from a content pack rather than the content folder (`file` then
    // only names it).
    std::shared_ptr<const std::string> bytes;
};

}  // namespace engine
