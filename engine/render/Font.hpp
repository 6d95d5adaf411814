#pragma once

#include "engine/scene/Asset.hpp"

namespace engine {

// A font from content/fonts (NAME.ttf or NAME.otf). Texts name it; the window draws with it.
class Font final : public Asset {
public:
    static constexpr const char* kKind = "font";
    const char* kind() const override { return kKind; }
    std::string file;
};

}  // namespace engine
