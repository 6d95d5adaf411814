/*
 * Fetches one pack, from the cache if a matching copy is there, otherwise by a libcurl download
 * that advances only while poll is called. The constructor tries the cache and then start; poll
 * drives the transfer, during which onWrite puts each chunk in both the temporary file and memory.
 * finish verifies the bytes in memory and commits the file, while errors go through fail. Both set
 * done_, after which poll does nothing, and both use release to give up the curl handles and the
 * file.
 */
#include "engine/packs/PackRequest.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

namespace engine {

namespace {

// curl_global_init must run before other libcurl use; call_once makes later requests skip it and
// simultaneous ones wait for it.
void globalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

std::shared_ptr<PackRequest> PackRequest::failed(std::string address, int version, std::string error) {
    std::shared_ptr<PackRequest> r(new PackRequest());
    r->address_ = std::move(address);
    r->version_ = version;
    r->done_ = true;
    r->error_ = std::move(error);
    return r;
}

PackRequest::PackRequest(std::string address, int version, PackDigest expected, PackCache cache,
                         PackTimeouts timeouts)
    : address_(std::move(address)),
      version_(version),
      expected_(std::move(expected)),
      cache_(std::make_unique<PackCache>(std::move(cache))) {
    // A cache hit ends here, with no curl handle or temporary file made. On a miss note_ may still
    // say why a cached file was dropped.
    if (auto cached = cache_->read(address_, version_, expected_, note_)) {
        bytes_ = std::move(*cached);
        fromCache_ = true;
        done_ = true;
        progress_ = 1;
        return;
    }
    start(timeouts);
}

PackRequest::~PackRequest() { release(); }

void PackRequest::start(PackTimeouts timeouts) {
    std::string error;
    if (!cache_->prepare(error)) return fail(error);
    temporary_ = cache_->temporaryFile(address_, version_, error);
    if (temporary_.empty()) return fail(error);
    out_ = std::fopen(temporary_.c_str(), "wb");
    if (!out_) return fail("cannot write in the pack cache " + cache_->folder().string());

    globalInit();
    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    // Both handles are stored before the null test so that fail, through release, frees whichever
    // one was created.
    easy_ = easy;
    multi_ = multi;
    if (!easy || !multi) return fail("cannot start a download (out of memory)");
    curl_easy_setopt(easy, CURLOPT_URL, address_.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    // Makes an HTTP status of 400 or above a failed transfer instead of delivering the error page
    // as pack bytes.
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, timeouts.connectSeconds);
    // Together with the next option this gives up on a transfer that stays below lowSpeedBytes per
    // second for lowSpeedSeconds.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, timeouts.lowSpeedSeconds);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, timeouts.lowSpeedBytes);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, curlError_);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &PackRequest::onWrite);
    // curl keeps this pointer and the one to curlError_, so the request must stay at its address
    // while the handle exists.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    // A pack is stored as it is; a server's own compression would only hide its real size.
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, nullptr);
    // This only registers the transfer; data starts to move with curl_multi_perform in poll.
    curl_multi_add_handle(multi, easy);
    bytes_.reserve(expected_.size);
    totalSeconds_ = timeouts.totalSeconds;
    started_ = std::chrono::steady_clock::now();
}

// Returning fewer bytes than offered makes curl abort with a general write error, so a flag
// records the real cause for finish. With 1000 bytes expected and 900 held, a chunk of 101 is
// refused whole.
size_t PackRequest::onWrite(char* data, size_t size, size_t count, void* self) {
    auto* r = static_cast<PackRequest*>(self);
    const size_t n = size * count;
    // The shipped size is the cap: a server that keeps sending is cut off at the first byte too many.
    if (r->bytes_.size() + n > r->expected_.size) {
        r->overCap_ = true;
        return 0;
    }
    if (std::fwrite(data, 1, n, r->out_) != n) {
        r->writeFailed_ = true;
        return 0;
    }
    r->bytes_.append(data, n);
    return n;
}

void PackRequest::poll() {
    if (done_ || !multi_) return;
    auto* multi = static_cast<CURLM*>(multi_);
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    // finish destroys the handles that own msg, so the loop must return at once. Checking for
    // completion before the time limit lets a download that has just ended still count.
    while (CURLMsg* msg = curl_multi_info_read(multi, &left))
        if (msg->msg == CURLMSG_DONE) return finish(msg->data.result);
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    if (elapsed > static_cast<double>(totalSeconds_))
        return fail("the download did not finish within " + std::to_string(totalSeconds_) + " s");
    // Progress is the larger of the byte share and the time share: 200 of 1000 bytes after 30 of
    // 60 s shows 0.5, so the bar moves even when data stalls. It stops at 0.999 because 1 is kept
    // for a verified pack.
    const double got = expected_.size ? static_cast<double>(bytes_.size()) / static_cast<double>(expected_.size) : 0;
    progress_ = static_cast<float>(std::min(0.999, std::max(got, elapsed / static_cast<double>(totalSeconds_))));
}

void PackRequest::finish(int curlCode) {
    const auto code = static_cast<CURLcode>(curlCode);
    // Our own flags come first, since curl's code would only report a write error for both.
    if (overCap_) return fail("the server sent more than the " + std::to_string(expected_.size) + " bytes of this pack");
    if (writeFailed_) return fail("cannot write in the pack cache " + cache_->folder().string());
    if (code != CURLE_OK) return fail(curlError_[0] ? curlError_ : curl_easy_strerror(code));
    std::string error;
    // Bytes still in the stdio buffer must be in the file before commit syncs and renames it by
    // path.
    if (std::fflush(out_) != 0 || std::fclose(out_) != 0) {
        out_ = nullptr;
        return fail("cannot write in the pack cache " + cache_->folder().string());
    }
    out_ = nullptr;
    if (!PackManifest::matches(bytes_, expected_, error)) return fail(error);
    if (!cache_->commit(temporary_, address_, version_, error)) return fail(error);
    // The rename used up the temporary name, so release has nothing left to delete.
    temporary_.clear();
    release();
    done_ = true;
    progress_ = 1;
}

// Drops the partial bytes, so a failed request holds an error and no data.
void PackRequest::fail(std::string error) {
    release();
    bytes_.clear();
    error_ = std::move(error);
    done_ = true;
}

// May run repeatedly, as each resource is cleared once freed. libcurl wants the easy handle
// detached and cleaned up before the multi handle, and out_ is closed after both because onWrite
// writes to it.
void PackRequest::release() {
    if (easy_) {
        if (multi_) curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(easy_));
        curl_easy_cleanup(static_cast<CURL*>(easy_));
        easy_ = nullptr;
    }
    if (multi_) {
        curl_multi_cleanup(static_cast<CURLM*>(multi_));
        multi_ = nullptr;
    }
    if (out_) {
        std::fclose(out_);
        out_ = nullptr;
    }
    if (!temporary_.empty()) {
        std::error_code ec;
        std::filesystem::remove(temporary_, ec);
        temporary_.clear();
    }
}

}  // namespace engine
