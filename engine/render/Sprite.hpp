#pragma once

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
};

}  // namespace engine
