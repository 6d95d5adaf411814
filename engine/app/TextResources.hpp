#pragma once
// Text packed into the app: tables and word lists under content/tables/, NAME.csv or NAME.txt,
// asked for by NAME alone. The bytes come back as they are on disk (minus a UTF-8 byte-order mark),
// so a table in any encoding can be read; what the text means is the caller's business.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class TextResources {
public:
    // Anything this big is a packaging mistake, not a table; refusing it keeps a bad build from
    // taking the device's memory.
    static constexpr std::uintmax_t kMaxBytes = 64u << 20;

    // The text of NAME under the current runtime's content root. Nothing (and a log line) when the
    // name is refused (empty, '/', '\\', ".."), the file is missing or unreadable, or too large.
    static std::optional<std::string> load(std::string_view name);
    // The same under an explicit content root (tools and benchmarks without a runtime).
    static std::optional<std::string> load(const std::filesystem::path& contentRoot, std::string_view name);
};

}  // namespace engine
