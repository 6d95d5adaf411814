/*
 * Reads the list of expected packs from JSON and checks pack bytes against its entries. load
 * passes the text of packs.json to parse, which accepts the whole list or nothing. find then picks
 * an entry by name and version, and matches compares bytes with such an entry.
 */
#include "engine/packs/PackManifest.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/packs/Sha256.hpp"

namespace engine {

std::optional<PackManifest> PackManifest::load(const std::filesystem::path& contentRoot, std::string& error) {
    const std::filesystem::path file = contentRoot / "packs.json";
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto manifest = parse(text.str(), error);
    // parse reports only the place inside the JSON, so the message becomes, for example,
    // ".../packs.json: /packs/3/sha256: expected ...".
    if (!manifest) error = file.string() + ": " + error;
    return manifest;
}

std::optional<PackManifest> PackManifest::parse(const std::string& text, std::string& error) {
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    // An empty list passes and gives a manifest in which find has nothing to return.
    if (j.is_discarded() || !j.is_object() || !j.contains("packs") || !j["packs"].is_array()) {
        error = "/packs: expected a list of packs";
        return std::nullopt;
    }
    PackManifest out;
    for (size_t i = 0; i < j["packs"].size(); ++i) {
        const nlohmann::json& p = j["packs"][i];
        const std::string where = "/packs/" + std::to_string(i);
        // Each contains must come before its lookup, because [] on a const JSON object is
        // undefined for a missing key. A negative size is refused by the unsigned test.
        if (!p.is_object() || !p.contains("name") || !p["name"].is_string() || !p.contains("version") ||
            !p["version"].is_number_integer() || !p.contains("size") || !p["size"].is_number_unsigned() ||
            !p.contains("sha256") || !p["sha256"].is_string()) {
            error = where + ": expected name, version, size and sha256";
            return std::nullopt;
        }
        PackDigest d{p["name"].get<std::string>(), p["version"].get<int>(), p["size"].get<size_t>(),
                     p["sha256"].get<std::string>()};
        // matches compares digests as text, so one spelling is enforced here; the same digest in
        // capitals is refused.
        if (d.sha256.size() != 64 || d.sha256.find_first_not_of("0123456789abcdef") != std::string::npos) {
            error = where + "/sha256: expected 64 lower-case hex digits";
            return std::nullopt;
        }
        out.packs_.push_back(std::move(d));
    }
    return out;
}

// The pointer leads into packs_, so it is good only while this manifest lives unchanged. With
// duplicates the first entry wins.
const PackDigest* PackManifest::find(const std::string& name, int version) const {
    for (const PackDigest& d : packs_)
        if (d.name == name && d.version == version) return &d;
    return nullptr;
}

bool PackManifest::matches(const std::string& bytes, const PackDigest& expected, std::string& error) {
    // Size goes first because it is cheap: a truncated pack is refused without hashing, and the
    // message gives both lengths.
    if (bytes.size() != expected.size) {
        error = "the pack " + expected.name + " has " + std::to_string(bytes.size()) + " bytes, not the " +
                std::to_string(expected.size) + " this app expects";
        return false;
    }
    if (Sha256::hex(bytes) != expected.sha256) {
        error = "the pack " + expected.name + " is not the one this app expects (its SHA-256 differs)";
        return false;
    }
    return true;
}

}  // namespace engine
