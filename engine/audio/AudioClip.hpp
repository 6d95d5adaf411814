#pragma once

#include <memory>
#include <string>

#include "engine/scene/Asset.hpp"

namespace engine {

// A sound from content/sounds (WAV). Sources only need its length to keep their own clock; the
// window's mixer reads the samples from `file`.
class AudioClip final : public Asset {
public:
    static constexpr const char* kKind = "sound";
    const char* kind() const override { return kKind; }
    double length = 0;  // seconds
    std::string file;
    // The file's bytes when it came from a content pack rather than the content folder (`file` then
    // only names it).
    std::shared_ptr<const std::string> bytes;
};

}  // namespace engine
