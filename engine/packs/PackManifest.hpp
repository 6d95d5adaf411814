#pragma once
// The pack versions this build of the app expects, with the size and SHA-256 digest of each
// (content/packs.json, written by tools/make_packs.py):
//
//   { "packs": [ { "name": "Final_Consonant_00", "version": 2, "size": 123, "sha256": "..." } ] }
//
// A pack is used only when its bytes match, wherever they came from, so a server can never show a
// child anything this build did not ship.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct PackDigest {
    std::string name;
    int version = 0;
    size_t size = 0;
    std::string sha256;  // lower-case hex
};

class PackManifest {
public:
    // The manifest under a content root; nothing with a reason when missing or malformed.
    static std::optional<PackManifest> load(const std::filesystem::path& contentRoot, std::string& error);
    static std::optional<PackManifest> parse(const std::string& text, std::string& error);

    // The shipped digest of that pack version, if this build knows it.
    const PackDigest* find(const std::string& name, int version) const;
    const std::vector<PackDigest>& packs() const { return packs_; }

    // Whether `bytes` are exactly the pack `expected` describes; `error` says how they differ.
    static bool matches(const std::string& bytes, const PackDigest& expected, std::string& error);

private:
    std::vector<PackDigest> packs_;
};

}  // namespace engine
