#pragma once
// The runtime's content-pack facility: where packs come from (a content server through the pack
// cache, or the app's own data folder), the digests this build ships (content/packs.json), and the
// requests in flight, which it polls once a frame on the main thread (before on-first-frame and
// on-frame, so everything that reads a request in a frame sees the same state).

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/FrameSystem.hpp"
#include "engine/core/Lifecycle.hpp"
#include "engine/packs/PackCache.hpp"
#include "engine/packs/PackManifest.hpp"
#include "engine/packs/PackRequest.hpp"

namespace engine {

class PackService : public FrameSystem {
public:
    static constexpr FrameStage kStage = FrameStage::Input;
    explicit PackService(Runtime& runtime) : runtime_(runtime) {}

    // The content server's base address; empty: packs ship in the app's data folder.
    std::string serverBase;
    std::filesystem::path cacheFolder = PackCache::defaultFolder();
    PackTimeouts timeouts;

    void step(Runtime& runtime) override;

    // The pack `name` at `version` from `address`, through the cache. The request is polled by this
    // service while its holder keeps it; dropping it ends the transfer.
    std::shared_ptr<PackRequest> request(const std::string& name, const std::string& address, int version);
    // The app's own copy of a pack (content/AssetBundles/NAME), checked against its shipped digest.
    std::optional<std::string> readShipped(const std::string& name, std::string& error);
    // The shipped digests; nullptr with a reason when content/packs.json is missing or bad.
    const PackManifest* manifest(std::string& error);

private:
    Runtime& runtime_;
    std::optional<PackManifest> manifest_;
    std::vector<std::weak_ptr<PackRequest>> live_;
};

}  // namespace engine
