/*
 * Keeps PNG pictures under names made from the clock, in a folder or, when folder_ is empty, in a
 * map in memory. save() encodes the image, then fills the map or hands the bytes to
 * saveToFolder(), which writes, syncs and closes a temporary file before renaming it to the first
 * free name. list(), load() and remove() deal in names of the shape isPictureName() accepts, so a
 * leftover temporary file is invisible to them. Failures to save, load or remove come back as
 * text.
 */
#include "engine/prefs/PictureStore.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <system_error>

#include <fmt/format.h>

#include "engine/prefs/PrefsStore.hpp"
#include "engine/render/PngWriter.hpp"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kSuffix = ".png";
// The counter is printed as two digits, so 100 tries cover 00 to 99; a third digit would make a
// name that isPictureName() rejects.
constexpr int kCountersPerStamp = 100;

std::string errnoText(int e) { return std::error_code(e, std::generic_category()).message(); }

// write(2) may take fewer bytes than offered, so the loop goes on from done: if 4 of 10 bytes are
// taken, the next call offers the last 6. Empty input succeeds without a call.
bool writeAll(int fd, std::span<const std::uint8_t> bytes, std::string& why) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // Zero also ends the loop, which could otherwise spin without progress; errno is not set
        // then, hence the fixed text.
        if (n <= 0) {
            why = n < 0 ? errnoText(errno) : "nothing written";
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The new name is taken only if nothing has it: a picture is never replaced, even by another copy
// of the game saving at the same moment.
int renameNoReplace(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    // Only these two codes lead to the link fallback; others, EEXIST among them, go straight back
    // to the caller, which tries its next counter on EEXIST.
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A file system without that rename: a hard link fails the same way on a taken name.
    if (::link(from.c_str(), to.c_str()) != 0) return errno;
    ::unlink(from.c_str());
    return 0;
}

// Makes a rename or removal durable by syncing the directory that holds the name. Errors are not
// reported, as the change itself has already happened.
void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

PictureStore::PictureStore(fs::path folder) : folder_(std::move(folder)), writer_(writeAll),
    clock_([] { return std::chrono::system_clock::now(); }) {}

std::unique_ptr<PictureStore> PictureStore::openFolder(fs::path folder) {
    // An empty path would mean memory; a folder always has a name.
    if (folder.empty()) folder = ".";
    return std::unique_ptr<PictureStore>(new PictureStore(std::move(folder)));
}

std::unique_ptr<PictureStore> PictureStore::openMemory() { return std::unique_ptr<PictureStore>(new PictureStore({})); }

fs::path PictureStore::defaultFolder() { return PrefsStore::defaultPath().parent_path() / "pictures"; }

bool PictureStore::isPictureName(std::string_view name) {
    // YYYYMMDD-HHMMSS-mmm-NN.png
    constexpr std::string_view shape = "dddddddd-dddddd-ddd-dd";
    // The length is checked first, which keeps name[i] in range below.
    if (name.size() != shape.size() + kSuffix.size() || !name.ends_with(kSuffix)) return false;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const char c = name[i];
        // A 'd' stands for one ASCII digit, other characters for themselves. Only the form is
        // tested, so a month of 99 passes.
        if (shape[i] == 'd' ? (c < '0' || c > '9') : c != shape[i]) return false;
    }
    return true;
}

std::string PictureStore::stampNow() const {
    const auto now = clock_();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    // Integer division rounds toward zero, so times before 1970 need a step down: -1 ms gives
    // second -1 and milli 999, while 1500 ms gives 1 and 500.
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000 - (ms % 1000 < 0 ? 1 : 0));
    const long milli = static_cast<long>(((ms % 1000) + 1000) % 1000);
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}-{:03}", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                       utc.tm_hour, utc.tm_min, utc.tm_sec, milli);
}

bool PictureStore::exists(const std::string& name) const {
    if (inMemory()) return memory_.contains(name);
    std::error_code ec;
    return fs::symlink_status(folder_ / name, ec).type() != fs::file_type::not_found;
}

PictureSave PictureStore::save(const PngImage& image) {
    PictureSave result;
    std::optional<std::vector<std::uint8_t>> bytes = PngWriter::encode(image, result.failure);
    if (!bytes) return result;
    if (!inMemory()) return saveToFolder(*bytes);
    const std::string stamp = stampNow();
    for (int n = 0; n < kCountersPerStamp; ++n) {
        std::string name = fmt::format("{}-{:02}.png", stamp, n);
        if (memory_.contains(name)) continue;
        // The bytes are moved only once the name is known to be free, since a taken name sends the
        // loop round again still needing them.
        memory_.emplace(name, std::move(*bytes));
        result.saved = true;
        result.name = std::move(name);
        return result;
    }
    result.failure = "too many pictures in one moment";
    return result;
}

PictureSave PictureStore::saveToFolder(std::span<const std::uint8_t> bytes) {
    PictureSave result;
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec || !fs::is_directory(folder_, ec)) {
        result.failure = "cannot make the folder " + folder_.string() + " (" +
                         (ec ? ec.message() : std::string("not a folder")) + ")";
        return result;
    }
    // Made in the target folder because neither a rename nor a hard link can cross file systems.
    // mkostemp fills in the X characters in place, so temp then holds the real name.
    std::string temp = (folder_ / ".picture-XXXXXX").string();
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        result.failure = "cannot write in " + folder_.string() + " (" + errnoText(errno) + ")";
        return result;
    }
    std::string why;
    bool ok = writer_(fd, bytes, why);
    // Synced before the rename, so that a crash cannot leave the final name on a file whose
    // contents never reached the disk.
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        why = errnoText(errno);
    }
    // Closed even after a failed write, to release the descriptor; its own error counts only if
    // nothing failed earlier, which keeps the first reason in why.
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = errnoText(errno);
    }
    if (!ok) {
        ::unlink(temp.c_str());
        result.failure = "cannot write the picture in " + folder_.string() + " (" + why + ")";
        return result;
    }
    const std::string stamp = stampNow();
    for (int n = 0; n < kCountersPerStamp; ++n) {
        std::string name = fmt::format("{}-{:02}.png", stamp, n);
        const int e = renameNoReplace(temp, folder_ / name);
        // With 00 and 01 taken in this millisecond, two EEXIST results lead to 02.
        if (e == EEXIST) continue;
        if (e != 0) {
            ::unlink(temp.c_str());
            result.failure = "cannot name the picture in " + folder_.string() + " (" + errnoText(e) + ")";
            return result;
        }
        syncFolder(folder_);
        result.saved = true;
        result.name = std::move(name);
        return result;
    }
    ::unlink(temp.c_str());
    result.failure = "too many pictures in one moment";
    return result;
}

std::vector<std::string> PictureStore::list() const {
    std::vector<std::string> names;
    if (inMemory()) {
        for (const auto& [name, bytes] : memory_) names.push_back(name);
    } else {
        std::error_code ec;
        // A folder not made yet sets ec at once and gives an empty list; an error midway keeps the
        // names found so far.
        for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
            std::string name = it->path().filename().string();
            std::error_code typeError;
            if (isPictureName(name) && it->is_regular_file(typeError)) names.push_back(std::move(name));
        }
    }
    // Fixed-width fields make text order time order, so descending order puts the newest first.
    std::sort(names.begin(), names.end(), std::greater<>());
    return names;
}

std::optional<PngImage> PictureStore::load(std::string_view name, std::string& error) const {
    if (!isPictureName(name)) {
        error = std::string(name) + ": not a picture's name";
        return std::nullopt;
    }
    if (!inMemory()) return PngReader::read(folder_ / std::string(name), error);
    auto it = memory_.find(name);
    if (it == memory_.end()) {
        error = std::string(name) + ": no such picture";
        return std::nullopt;
    }
    return PngReader::decode(it->second, it->first, error);
}

bool PictureStore::remove(std::string_view name, std::string& error) {
    if (!isPictureName(name)) {
        error = std::string(name) + ": not a picture's name";
        return false;
    }
    if (inMemory()) {
        auto it = memory_.find(name);
        if (it == memory_.end()) {
            error = std::string(name) + ": no such picture";
            return false;
        }
        memory_.erase(it);
        return true;
    }
    std::error_code ec;
    // fs::remove returns false with ec clear when nothing had that name, which is how a missing
    // picture is told from a failed removal.
    if (!fs::remove(folder_ / std::string(name), ec)) {
        error = std::string(name) + ": " + (ec ? ec.message() : std::string("no such picture"));
        return false;
    }
    syncFolder(folder_);
    return true;
}

}  // namespace engine
