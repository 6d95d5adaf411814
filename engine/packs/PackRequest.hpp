#pragma once
// One cached-pack request: the pack of an address and version, from the cache when it holds that
// version whole and matching, else downloaded with libcurl's multi interface. Nothing blocks: the
// owner (PackService, once a frame on the main thread) calls poll(), which moves the transfer on
// as far as it can without waiting. A download is cut off past the pack's shipped size, on a
// connection or low-speed time-out, past its overall deadline (a server that drips a few bytes a
// second is not "stalled" but would never end), and on a redirect to anything but http or https; it goes to a
// temporary file, is synced, verified against the shipped digest and only then renamed into the
// cache. Dropping the request before it is done ends the transfer and leaves nothing behind.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/packs/PackCache.hpp"
#include "engine/packs/PackManifest.hpp"

namespace engine {

struct PackTimeouts {
    long connectSeconds = 10;
    // A transfer slower than lowSpeedBytes a second for lowSpeedSeconds has stalled.
    long lowSpeedSeconds = 15;
    long lowSpeedBytes = 1;
    // The whole download, however steadily the bytes come.
    long totalSeconds = 300;
};

class PackRequest {
public:
    // A request that is already done with an error (no digest shipped, no cache folder, ...).
    static std::shared_ptr<PackRequest> failed(std::string address, int version, std::string error);

    PackRequest(std::string address, int version, PackDigest expected, PackCache cache, PackTimeouts timeouts);
    ~PackRequest();
    PackRequest(const PackRequest&) = delete;
    PackRequest& operator=(const PackRequest&) = delete;

    void poll();

    const std::string& address() const { return address_; }
    int version() const { return version_; }
    bool isDone() const { return done_; }
    // 0 to 1: the share of the pack's bytes that has arrived, or of the deadline that has passed when
    // that is more, so a bar filled by it reaches its end when the download must (1 once done without
    // error).
    float progress() const { return progress_; }
    // Empty when done without error; else the reason, with the network library's own words.
    const std::string& error() const { return error_; }
    // The verified pack, once done without error.
    const std::string& bytes() const { return bytes_; }
    bool cameFromCache() const { return fromCache_; }
    // Lines worth a log line that happened on the way (a bad cache entry removed).
    const std::string& note() const { return note_; }

private:
    PackRequest() = default;
    void start(PackTimeouts timeouts);
    void finish(int curlCode);
    void fail(std::string error);
    void release();
    static size_t onWrite(char* data, size_t size, size_t count, void* self);

    std::string address_;
    int version_ = 0;
    PackDigest expected_;
    std::unique_ptr<PackCache> cache_;
    bool done_ = false;
    float progress_ = 0;
    std::string error_, bytes_, note_;
    bool fromCache_ = false;
    bool overCap_ = false;
    bool writeFailed_ = false;
    long totalSeconds_ = 0;
    std::chrono::steady_clock::time_point started_;

    void* multi_ = nullptr;  // CURLM*
    void* easy_ = nullptr;   // CURL*
    char curlError_[256] = {};
    std::filesystem::path temporary_;
    std::FILE* out_ = nullptr;
};

}  // namespace engine
