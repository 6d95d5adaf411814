/*
 * Finds a named text under the content root's tables folder and returns its bytes. The
 * one-argument load takes the root from the current runtime and hands over to the other, which
 * checks the name, picks a file, checks its size and reads it. Each failure is logged and gives
 * nullopt.
 */
#include "engine/app/TextResources.hpp"

#include <fstream>
#include <system_error>

#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/scene/AssetStore.hpp"

namespace engine {

namespace {

// The explicit length 3 keeps the NUL in the search set; a plain literal would end before it. Two
// dots are refused anywhere, so "a..b" fails as well as "..".
bool safeName(std::string_view name) {
    return !name.empty() && name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}

// Makes a NUL visible as \0, so a refused name can be read in the log.
std::string printable(std::string_view name) {
    std::string out;
    for (char c : name) out += (c == '\0') ? std::string("\\0") : std::string(1, c);
    return out;
}

}  // namespace

std::optional<std::string> TextResources::load(std::string_view name) {
    Runtime* rt = Runtime::currentOrNull();
    if (!rt) {
        log("TextResources :: no runtime to read '" + printable(name) + "' from");
        return std::nullopt;
    }
    return load(rt->assets().contentRoot(), name);
}

std::optional<std::string> TextResources::load(const std::filesystem::path& contentRoot, std::string_view name) {
    if (!safeName(name)) {
        log("TextResources :: refused the name '" + printable(name) + "'");
        return std::nullopt;
    }
    const std::filesystem::path folder = contentRoot / "tables";
    std::filesystem::path file;
    std::error_code ec;
    // The order is a priority: when both files exist, the .csv one wins.
    for (const char* ext : {".csv", ".txt"}) {
        std::filesystem::path candidate = folder / (std::string(name) + ext);
        // The error_code overload does not throw; a candidate that cannot be examined is passed
        // over like a missing one.
        if (std::filesystem::is_regular_file(candidate, ec)) {
            file = std::move(candidate);
            break;
        }
    }
    if (file.empty()) {
        log("TextResources :: missing '" + std::string(name) + "' (no " + (folder / name).string() + ".csv or .txt)");
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) {
        log("TextResources :: cannot read " + file.string() + ": " + ec.message());
        return std::nullopt;
    }
    // A file of exactly kMaxBytes is still accepted.
    if (size > kMaxBytes) {
        log("TextResources :: " + file.string() + " is " + std::to_string(size) + " bytes, over the limit of " +
            std::to_string(kMaxBytes));
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string text(static_cast<size_t>(size), '\0');
    // The read must deliver every byte measured above, so a file that shrank in between fails. An
    // empty file succeeds and gives an empty string, which differs from nullopt.
    if (!in || !in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
        log("TextResources :: cannot read " + file.string());
        return std::nullopt;
    }
    // Editors on some systems put a byte-order mark in front; it is not part of the text and would
    // otherwise stick to the first column's name.
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}

}  // namespace engine
