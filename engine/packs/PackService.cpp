/*
 * Hands out pack requests and drives the unfinished ones. request finds the digest for a name and
 * version, creates a PackRequest and lists it in live_ unless it is done at once; step forgets
 * those whose holders let go and polls the rest. readShipped instead reads a pack from the content
 * root. Both get their digests through manifest.
 */
#include "engine/packs/PackService.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/Runtime.hpp"
#include "engine/scene/AssetStore.hpp"

namespace engine {

void PackService::step(Runtime&) {
    // A request polled here may finish; its holder reads it after this step.
    std::erase_if(live_, [](const std::weak_ptr<PackRequest>& w) { return w.expired(); });
    // Looping over a copy stays valid even if live_ changes during a poll. The copy holds weak
    // pointers, so it keeps no request alive.
    const auto snapshot = live_;
    for (const auto& w : snapshot)
        if (auto r = w.lock()) r->poll();
}

const PackManifest* PackService::manifest(std::string& error) {
    // Only a successful load is kept; after a failure the next call tries the file again.
    if (!manifest_) manifest_ = PackManifest::load(runtime_.assets().contentRoot(), error);
    return manifest_ ? &*manifest_ : nullptr;
}

std::shared_ptr<PackRequest> PackService::request(const std::string& name, const std::string& address, int version) {
    std::string error;
    const PackManifest* shipped = manifest(error);
    if (!shipped) return PackRequest::failed(address, version, error);
    const PackDigest* expected = shipped->find(name, version);
    if (!expected)
        return PackRequest::failed(address, version,
                                   "this app ships no digest for the pack " + name + " version " + std::to_string(version));
    // The folder and time-outs are copied in, so changing them affects later requests only.
    auto r = std::make_shared<PackRequest>(address, version, *expected, PackCache(cacheFolder), timeouts);
    if (!r->isDone()) live_.push_back(r);
    return r;
}

std::optional<std::string> PackService::readShipped(const std::string& name, std::string& error) {
    const PackManifest* shipped = manifest(error);
    if (!shipped) return std::nullopt;
    const PackDigest* expected = nullptr;
    // The last entry of that name wins, by place in the list and not by number: versions 1, 3, 2
    // in that order give 2.
    for (const PackDigest& d : shipped->packs())
        if (d.name == name) expected = &d;
    if (!expected) {
        error = "this app ships no pack named " + name;
        return std::nullopt;
    }
    const std::filesystem::path file = runtime_.assets().contentRoot() / "AssetBundles" / name;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::string data = bytes.str();
    if (!PackManifest::matches(data, *expected, error)) return std::nullopt;
    return data;
}

}  // namespace engine
