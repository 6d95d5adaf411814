/*
 * Turns the bytes of a pack into assets and object templates. open unpacks the archive, takes the
 * name from pack.json and registers pictures and sounds with the runtime's asset store;
 * objectTemplate later parses a template against an asset store, so it should be given the same
 * runtime.
 */
#include "engine/packs/PackContent.hpp"

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/scene/AssetStore.hpp"
#include "engine/scene/SceneDesc.hpp"
#include "engine/scene/SceneFile.hpp"

namespace engine {

namespace {

// "sprites/cat.png" with folder "sprites/" and extension ".png" -> "cat".
std::optional<std::string> stem(const std::string& entry, std::string_view folder, std::string_view extension) {
    // The size test refuses "sprites/.png", which passes both other tests but leaves no name
    // between them (12 characters, 8 + 4).
    if (!entry.starts_with(folder) || !entry.ends_with(extension) || entry.size() <= folder.size() + extension.size())
        return std::nullopt;
    return entry.substr(folder.size(), entry.size() - folder.size() - extension.size());
}

}  // namespace

std::optional<PackContent> PackContent::open(const std::string& bytes, Runtime& runtime, std::string& error) {
    auto archive = PackArchive::read(bytes, error);
    if (!archive) return std::nullopt;
    PackContent pack(std::move(*archive));
    const std::string* info = pack.archive_.find("pack.json");
    // With exceptions off, bad JSON gives a discarded value, which is not an object, so a missing
    // and a malformed pack.json end in the same error.
    const nlohmann::json j = info ? nlohmann::json::parse(*info, nullptr, false) : nlohmann::json();
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) {
        error = "the pack has no pack.json naming it";
        return std::nullopt;
    }
    pack.name_ = j["name"].get<std::string>();
    for (const auto& [entry, data] : pack.archive_.entries()) {
        const char* kind = nullptr;
        std::optional<std::string> asset;
        if ((asset = stem(entry, "sprites/", ".png")))
            kind = Sprite::kKind;
        else if ((asset = stem(entry, "sounds/", ".wav")))
            kind = AudioClip::kKind;
        // Other entries, such as pack.json and the templates, are skipped here and stay in the
        // archive.
        if (!kind) continue;
        // The data is copied into a string of its own, so the asset does not depend on the archive
        // staying alive.
        if (!runtime.assets().addBytes(kind, *asset, std::make_shared<const std::string>(data),
                                       pack.name_ + ":" + entry, error))
            return std::nullopt;
    }
    return pack;
}

std::shared_ptr<const SceneDesc> PackContent::objectTemplate(const std::string& objectName, Runtime& runtime,
                                                             std::string& error) const {
    const std::string entry = "templates/" + objectName + ".json";
    // The check covers the whole entry name, so an object name with ".." is reported like an
    // absent one.
    const std::string* text = PackArchive::safeEntryName(entry) ? archive_.find(entry) : nullptr;
    if (!text) {
        error = "the pack " + name_ + " holds no object " + objectName;
        return nullptr;
    }
    auto desc = SceneFile::parse(*text, name_ + ":" + entry, runtime.assets(), true, error);
    // The name asked for replaces whatever name the parsed file gave.
    if (desc) desc->name = objectName;
    return desc;
}

}  // namespace engine
