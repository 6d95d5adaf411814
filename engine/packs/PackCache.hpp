#pragma once
// The folder packs are kept in once downloaded, one file per address and version:
// KEY-VERSION.pack, KEY the first 32 hex digits of the address's SHA-256 (an address may hold
// anything; a file name must not). A pack only ever enters under its final name by a rename of a
// whole, synced and verified file, so a crash leaves either the old state or the new one.

#include <filesystem>
#include <optional>
#include <string>

#include "engine/packs/PackManifest.hpp"

namespace engine {

class PackCache {
public:
    explicit PackCache(std::filesystem::path folder) : folder_(std::move(folder)) {}
    // $XDG_CACHE_HOME/hangul/packs, else ~/.cache/hangul/packs (relative XDG values are ignored, as
    // the XDG rules say).
    static std::filesystem::path defaultFolder();

    const std::filesystem::path& folder() const { return folder_; }
    std::filesystem::path fileFor(const std::string& address, int version) const;

    // The cached pack's bytes when they match `expected`. A cached file that does not match is
    // deleted (so the next visit fetches it again) and `note` says why; a missing one is just absent.
    std::optional<std::string> read(const std::string& address, int version, const PackDigest& expected,
                                    std::string& note) const;

    // Makes the folder if needed and checks that a file can be written in it.
    bool prepare(std::string& error) const;
    // A fresh temporary file in the folder for a download of that address; empty path on failure.
    std::filesystem::path temporaryFile(const std::string& address, int version, std::string& error) const;
    // Moves a finished, verified download into place (synced first), then removes the address's older
    // versions. The temporary file is gone afterwards either way.
    bool commit(const std::filesystem::path& temporary, const std::string& address, int version,
                std::string& error) const;

private:
    static std::string keyOf(const std::string& address);
    std::filesystem::path folder_;
};

}  // namespace engine
