#pragma once
// What the animation files (controllers, clips) share when they are read: the size and depth guards,
// the JSON path of the first fault, and readers of the few value kinds they hold. Every reader
// returns false after recording where and why, so a file is refused whole at its first fault.

#include <filesystem>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/anim/KeyedEvent.hpp"

namespace engine {

class ContentReader {
  public:
    using json = nlohmann::json;

    // Shorter clips and states are refused: a looping one would pass more often per frame than
    // anything can play, and its pass count would outgrow what a double counts exactly. Longer ones
    // are refused too: nothing plays for an hour, and key times are kept as floats.
    static constexpr double kMinLength = 0.001;
    static constexpr double kMaxLength = 3600;

    std::string failPath, failReason;

    bool fail(const std::string& path, std::string reason);
    bool keys(const json& j, const std::string& path, std::initializer_list<const char*> allowed);
    bool string(const json& j, const std::string& path, std::string& out);  // non-empty
    bool number(const json& j, const std::string& path, double& out);       // finite
    bool integer(const json& j, const std::string& path, double& out);
    bool boolean(const json& j, const std::string& path, bool& out);
    // A clip's or a state's length in seconds, kMinLength to kMaxLength.
    bool length(const json& j, const std::string& path, double& out);
    // {"time", "op", "arg"} within 0..length.
    bool event(const json& j, const std::string& path, double length, KeyedEvent& out);
    // "WHERE: /path: reason".
    std::string message(const std::string& where) const;

    // The file's text, or nothing with `error` set ("FILE: cannot be read", "FILE: file too large").
    static std::optional<std::string> readFile(const std::filesystem::path& file, size_t maxBytes,
                                               std::string& error);
    // Parsed JSON, or nothing with `error` set; deep nesting is refused before parsing, because
    // tearing a deep tree down recurses.
    static std::optional<json> parse(const std::string& text, const std::string& where, size_t maxBytes,
                                     int maxDepth, std::string& error);
};

}  // namespace engine
